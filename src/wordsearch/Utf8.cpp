#include "wordsearch/Utf8.h"

#include <array>
#include <optional>

namespace wordsearch {

namespace {

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid sequence that starts at `at`, or 1 for a stray byte.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 1;
  if (at + length > text.size()) return 1;
  if (length == 1) return 1;
  // The second byte's range shuts out overlong forms, surrogates and values
  // past U+10FFFF.
  const auto second = static_cast<unsigned char>(text[at + 1]);
  const bool secondFits = lead == 0xE0   ? second >= 0xA0
                          : lead == 0xED ? second <= 0x9F
                          : lead == 0xF0 ? second >= 0x90
                          : lead == 0xF4 ? second <= 0x8F
                                         : true;
  if (!secondFits) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if (!continuation(static_cast<unsigned char>(text[at + i]))) return 1;
  }
  return length;
}

std::optional<char32_t> codePoint(std::string_view letter) {
  if (letter.size() == 1) {
    const auto byte = static_cast<unsigned char>(letter[0]);
    // A byte above 0x7F alone is no letter of UTF-8.
    return byte < 0x80 ? std::optional<char32_t>(byte) : std::nullopt;
  }
  if (letter.size() != 2 || sequenceLength(letter, 0) != 2) return std::nullopt;
  return static_cast<char32_t>(((static_cast<unsigned char>(letter[0]) & 0x1F) << 6) |
                               (static_cast<unsigned char>(letter[1]) & 0x3F));
}

std::string encoded(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

// Ranges of Latin Extended-A where upper and lower case alternate: the upper
// case sits on the even or on the odd code points.
struct AlternatingRange {
  char32_t first, last;
  bool upperIsEven;
};
constexpr std::array kAlternating{AlternatingRange{0x100, 0x137, true}, AlternatingRange{0x139, 0x148, false},
                                  AlternatingRange{0x14A, 0x177, true}, AlternatingRange{0x179, 0x17E, false}};

char32_t upper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;   // ÿ
  if (c == 0x131) return 'I';    // dotless i
  if (c == 0x17F) return 'S';    // long s
  for (const AlternatingRange& range : kAlternating) {
    if (c < range.first || c > range.last) continue;
    const bool isUpper = (c % 2 == 0) == range.upperIsEven;
    return isUpper ? c : c - 1;
  }
  return c;
}

}  // namespace

std::vector<std::string> lettersOf(std::string_view text) {
  std::vector<std::string> letters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(text, at);
    letters.emplace_back(text.substr(at, length));
    at += length;
  }
  return letters;
}

int letterCount(std::string_view text) { return static_cast<int>(lettersOf(text).size()); }

std::string upperCased(std::string_view letter) {
  const auto c = codePoint(letter);
  if (!c || *c >= 0x180) return std::string(letter);
  return encoded(upper(*c));
}

}  // namespace wordsearch
