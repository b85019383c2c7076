#include "platform/TextBounds.h"

#include <string_view>

#include "platform/ValidUtf8.h"

namespace platform {

std::string boundedText(std::string text) {
  if (text.size() <= kLongestText) return text;
  constexpr std::string_view kEllipsis = "…";
  const std::size_t room = kLongestText - kEllipsis.size();
  std::size_t kept = 0;
  for (;;) {
    const std::size_t length = firstUtf8Character(std::string_view(text).substr(kept)).length;
    if (kept + length > room) break;
    kept += length;
  }
  text.resize(kept);
  return text.append(kEllipsis);
}

}  // namespace platform
