#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Media.h"

namespace platform {

// Pictures, sounds and texts by resource name. A missing one writes an error
// line and gives a picture without pixels, an empty sound or no text.
class Resources {
 public:
  virtual ~Resources() = default;

  virtual Picture picture(std::string_view name) = 0;
  virtual Sound sound(std::string_view name) = 0;
  virtual std::optional<std::string> text(std::string_view name) = 0;
};

}  // namespace platform
