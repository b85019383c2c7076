/*
 * Answers for the device by asking the page, except that a language given at construction wins.
 */
#include "platform/web/WebDevice.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/web/Browser.h"

namespace platform::web {

std::string WebDevice::language() {
  if (language_) return *language_;
  // The page's string is owned here and released with free; null becomes an empty language.
  std::unique_ptr<char, decltype(&std::free)> tag(zq_language(), &std::free);
  return tag ? std::string(tag.get()) : std::string();
}

void WebDevice::openUrl(std::string_view url) { zq_open_url(std::string(url).c_str()); }

bool WebDevice::touchScreen() { return zq_touch_screen() != 0; }

}  // namespace platform::web
