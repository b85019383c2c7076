#pragma once

#include <optional>
#include <string>

#include "platform/Device.h"

namespace platform::web {

// The browser as a device: its first preferred language, pages in a new
// tab, a finger where the main pointer is coarse.
class WebDevice final : public Device {
 public:
  // language: the one the page's address names, over the browser's.
  explicit WebDevice(std::optional<std::string> language) : language_(std::move(language)) {}

  std::string language() override;
  void openUrl(std::string_view url) override;
  void setBackgroundColor(Color color) override { background_ = color; }
  Color backgroundColor() override { return background_; }
  bool touchScreen() override;

 private:
  std::optional<std::string> language_;
  Color background_{0.78f, 0.9f, 0.95f, 1};
};

}  // namespace platform::web
