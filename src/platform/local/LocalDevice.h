#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Device.h"

namespace platform::local {

// The desktop as a device: the language chosen on the command line, else the
// first of the environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); pages open
// through the function given.
class LocalDevice final : public Device {
 public:
  using UrlOpener = std::function<void(std::string_view url)>;
  LocalDevice(std::optional<std::string> language, UrlOpener openUrl)
      : language_(std::move(language)), openUrl_(std::move(openUrl)) {}

  std::string language() override;
  void openUrl(std::string_view url) override { openUrl_(url); }
  void setBackgroundColor(Color color) override { background_ = color; }
  Color backgroundColor() override { return background_; }
  // A desktop points with the mouse.
  bool touchScreen() override { return false; }

 private:
  std::optional<std::string> language_;
  UrlOpener openUrl_;
  Color background_{0.78f, 0.9f, 0.95f, 1};
};

// The first language named by those environment values, in that order.
std::string languageFromEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                                    const char* lang);

}  // namespace platform::local
