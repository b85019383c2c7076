#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Texts come from the store, word lists and scripts, so any byte may turn up.
// Ill-formed UTF-8 (stray continuation bytes, overlong forms, surrogates,
// code points beyond U+10FFFF, cut-off sequences) is replaced as Unicode
// advises: one U+FFFD for each maximal part that could have begun a
// character, as Python's "replace" does.

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

struct Utf8Character {
  std::size_t length = 0;  // bytes it takes, at least one for a non-empty text
  bool valid = false;      // false: an ill-formed part that one U+FFFD stands for
  char32_t codePoint = 0;  // when valid
};

// The character a non-empty text starts with.
Utf8Character firstUtf8Character(std::string_view text);

bool isValidUtf8(std::string_view text);

// The text with each ill-formed part replaced by U+FFFD.
std::string validUtf8(std::string_view text);

// A text as a log line may quote it: cut to that many characters with "…",
// backslashes doubled, control characters and bytes that are not UTF-8
// written as \xNN, so that the line stays one short line of text.
std::string printableExcerpt(std::string_view text, std::size_t characters = 80);

// C0 controls, DEL and C1 controls: what a terminal or JSON must not get raw.
constexpr bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace platform
