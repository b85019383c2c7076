/*
 * Splits text into UTF-8 characters and builds checking, repair and log quoting on that one step.
 * firstUtf8Character reads one character or one ill-formed part from the front, and the other
 * functions call it in a loop and cut off the length it reports. Those loops end because that
 * length is at least 1 for a non-empty text.
 */
#include "platform/ValidUtf8.h"

#include <cstdio>

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The well-formed byte sequences: each lead byte fixes the length and the
// range of the second byte; every later byte lies in 80..BF.
struct LeadBytes {
  unsigned char first, last;
  std::size_t length;
  unsigned char secondLow, secondHigh;
  char32_t payloadMask;  // the lead byte's bits that belong to the code point
};

// The lead bytes 80..C1 and F5..FF are in no row, so they can never begin a character.
constexpr std::array<LeadBytes, 9> kLeadBytes{{
    {0x00, 0x7F, 1, 0x00, 0x00, 0x7F},
    {0xC2, 0xDF, 2, 0x80, 0xBF, 0x1F},
    {0xE0, 0xE0, 3, 0xA0, 0xBF, 0x0F},  // shorter forms are overlong
    {0xE1, 0xEC, 3, 0x80, 0xBF, 0x0F},
    {0xED, 0xED, 3, 0x80, 0x9F, 0x0F},  // A0..BF would be surrogates
    {0xEE, 0xEF, 3, 0x80, 0xBF, 0x0F},
    {0xF0, 0xF0, 4, 0x90, 0xBF, 0x07},  // shorter forms are overlong
    {0xF1, 0xF3, 4, 0x80, 0xBF, 0x07},
    {0xF4, 0xF4, 4, 0x80, 0x8F, 0x07},  // 90..BF would pass U+10FFFF
}};

constexpr unsigned char kContinuationLow = 0x80;
constexpr unsigned char kContinuationHigh = 0xBF;

std::string escapedBytes(std::string_view bytes) {
  std::string out;
  for (const char byte : bytes) {
    char escaped[8];
    // The inner cast keeps a byte such as E2 from being sign-extended to FFFFFFE2 where char is
    // signed. The result is four characters and a terminator, which fits the buffer.
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
    out += escaped;
  }
  return out;
}

}  // namespace

Utf8Character firstUtf8Character(std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text.front());
  const auto* kind = std::find_if(kLeadBytes.begin(), kLeadBytes.end(),
                                  [lead](const LeadBytes& k) { return lead >= k.first && lead <= k.last; });
  if (kind == kLeadBytes.end()) return {1, false, 0};

  char32_t codePoint = lead & kind->payloadMask;
  for (std::size_t i = 1; i < kind->length; ++i) {
    // The text ends inside the character, so the bytes there are form one ill-formed part.
    if (i >= text.size()) return {i, false, 0};
    const unsigned char low = i == 1 ? kind->secondLow : kContinuationLow;
    const unsigned char high = i == 1 ? kind->secondHigh : kContinuationHigh;
    const auto byte = static_cast<unsigned char>(text[i]);
    // The offending byte is not counted, because it may begin a character itself: E2 82 41 gives a
    // part of length 2, and the 41 is then read as "A".
    if (byte < low || byte > high) return {i, false, 0};
    // Each later byte adds six bits. For E2 82 AC the value goes from 2 to 0x82 and then to
    // 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  return {kind->length, true, codePoint};
}

bool isValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const Utf8Character c = firstUtf8Character(text);
    if (!c.valid) return false;
    text.remove_prefix(c.length);
  }
  return true;
}

std::string validUtf8(std::string_view text) {
  std::string out;
  // Only a first estimate: a single bad byte grows to the three bytes of U+FFFD.
  out.reserve(text.size());
  while (!text.empty()) {
    const Utf8Character c = firstUtf8Character(text);
    if (c.valid) {
      out.append(text.substr(0, c.length));
    } else {
      out.append(kReplacementCharacter);
    }
    text.remove_prefix(c.length);
  }
  return out;
}

std::string printableExcerpt(std::string_view text, std::size_t characters) {
  std::string out;
  for (std::size_t shown = 0; !text.empty(); ++shown) {
    // Reached only while text is left, so a text of exactly this many characters gets no "…". An
    // escaped part counts as one character however long its escape is.
    if (shown == characters) return out + "…";
    const Utf8Character c = firstUtf8Character(text);
    const std::string_view bytes = text.substr(0, c.length);
    text.remove_prefix(c.length);
    if (!c.valid || isControlCharacter(c.codePoint)) {
      out += escapedBytes(bytes);
    } else {
      out += c.codePoint == '\\' ? "\\\\" : bytes;
    }
  }
  return out;
}

}  // namespace platform
