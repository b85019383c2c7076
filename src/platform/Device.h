#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"

namespace platform {

// What the game asks of the device it runs on.
class Device {
 public:
  virtual ~Device() = default;

  // The first preferred language, as a tag such as "de", "pt-BR" or "de_DE.UTF-8".
  virtual std::string language() = 0;
  virtual void openUrl(std::string_view url) = 0;
  virtual void setBackgroundColor(Color color) = 0;
  virtual Color backgroundColor() = 0;
  // Whether the player points with a finger (a phone or a tablet) rather
  // than with a mouse.
  virtual bool touchScreen() = 0;
};

}  // namespace platform
