/*
 * Checks a UTF-8 decoder, the repair of ill-formed text and two text formatters against tables and
 * exhaustive sweeps. The decoder is held to encoded(), a small encoder with its own arithmetic:
 * one sweep goes from code point to bytes and back, the other from raw bytes to code point and
 * back. The validity check and the repair are tested as a pair: valid text must come back
 * unchanged, and repaired text must be valid. The last tests show that the formatters treat bad
 * bytes differently, one escaping them and the other replacing them.
 */
#include "platform/ValidUtf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/headless/TreeDump.h"

namespace {

using namespace std::string_view_literals;
using platform::firstUtf8Character;
using platform::isValidUtf8;
using platform::validUtf8;

// A std::string rather than a view, so that the tables can join it to literals and to itself with
// +.
const std::string fffd(platform::kReplacementCharacter);

// Does not refuse surrogates, so callers must skip or check them. U+20AC takes the three-byte
// branch: 0x20AC >> 12 is 2, giving E2; the middle six bits are 2, giving 82; the low six are
// 0x2C, giving AC.
std::string encoded(char32_t c) {
  std::string out;
  const auto byte = [&out](char32_t b) { out += static_cast<char>(b); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
  return out;
}

TEST(ValidUtf8, KeepsWellFormedTextAsItIs) {
  // The sv suffix keeps the length, so "a\0b" is three bytes and does not end at its NUL. The
  // escaped rows are the first and last characters of each length, with U+D7FF and U+E000 on
  // either side of the surrogates.
  const std::string_view cases[] = {
      ""sv, "plain"sv, "a\0b"sv, "01:23.456"sv, "Atrás «»"sv, "€"sv, "記録 기록"sv, "😀🃏"sv,
      "\xC2\x80"sv, "\xDF\xBF"sv, "\xE0\xA0\x80"sv, "\xED\x9F\xBF"sv, "\xEE\x80\x80"sv, "\xEF\xBF\xBF"sv,
      "\xF0\x90\x80\x80"sv, "\xF4\x8F\xBF\xBF"sv};
  for (const std::string_view text : cases) {
    EXPECT_TRUE(isValidUtf8(text)) << text;
    EXPECT_EQ(validUtf8(text), text);
  }
}

// Each maximal part that could begin a character becomes one U+FFFD, as
// Python's bytes.decode("utf-8", "replace") does.
TEST(ValidUtf8, ReplacesEachIllFormedPart) {
  // E2 82 could still begin a character, so the pair becomes one U+FFFD. ED allows only 80 to 9F
  // next, so in ED A0 80 the A0 cannot continue it and each byte is replaced alone. The literal
  // before "cd" is split because c and d would otherwise be read as more hex digits of \xFF.
  const struct {
    const char* what;
    std::string_view bytes;
    std::string repaired;
  } cases[] = {
      {"stray continuation byte", "\x80"sv, fffd},
      {"two stray continuation bytes", "a\xBF\x80z"sv, "a" + fffd + fffd + "z"},
      {"bytes that never occur", "ab\xFE\xFF" "cd"sv, "ab" + fffd + fffd + "cd"},
      {"overlong slash in two bytes", "\xC0\xAF"sv, fffd + fffd},
      {"overlong NUL", "\xC0\x80"sv, fffd + fffd},
      {"overlong slash in three bytes", "\xE0\x80\xAF"sv, fffd + fffd + fffd},
      {"overlong slash in four bytes", "\xF0\x80\x80\xAF"sv, fffd + fffd + fffd + fffd},
      {"first surrogate", "\xED\xA0\x80"sv, fffd + fffd + fffd},
      {"last surrogate", "\xED\xBF\xBF"sv, fffd + fffd + fffd},
      {"just past U+10FFFF", "\xF4\x90\x80\x80"sv, fffd + fffd + fffd + fffd},
      {"lead byte past U+10FFFF", "\xF5\x80\x80\x80"sv, fffd + fffd + fffd + fffd},
      {"cut-off two-byte character at the end", "ok\xC3"sv, "ok" + fffd},
      {"cut-off three-byte character at the end", "a\xE2\x82"sv, "a" + fffd},
      {"cut-off four-byte character at the end", "\xF0\x9F\x98"sv, fffd},
      {"cut-off character before ASCII", "\xE2\x82z"sv, fffd + "z"},
      {"cut-off character before a whole one", "\xE2\x82\xE2\x82\xAC"sv, fffd + "€"},
      {"continuation byte after a whole character", "\xF0\x9F\x98\x80\x80"sv, "😀" + fffd},
      {"stored time with a Latin-1 byte", "01:2\xE9.456"sv, "01:2" + fffd + ".456"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(isValidUtf8(c.bytes)) << c.what;
    EXPECT_EQ(validUtf8(c.bytes), c.repaired) << c.what;
    EXPECT_TRUE(isValidUtf8(validUtf8(c.bytes))) << c.what;
  }
}

TEST(ValidUtf8, DecodesEveryScalarValue) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    // encoded() would turn a surrogate into three bytes that the decoder must reject.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string bytes = encoded(c);
    const platform::Utf8Character decoded = firstUtf8Character(bytes);
    // ASSERT ends the sweep at the first bad value; with EXPECT a broken decoder could report over
    // a million failures.
    ASSERT_TRUE(decoded.valid) << std::hex << static_cast<std::uint32_t>(c);
    ASSERT_EQ(static_cast<std::uint32_t>(decoded.codePoint), static_cast<std::uint32_t>(c));
    ASSERT_EQ(decoded.length, bytes.size());
  }
}

// Every sequence of that length after the lead bytes of that length: well
// formed exactly when it is the shortest encoding of a scalar value, so no
// overlong form or surrogate slips through.
int wellFormedSequences(std::size_t length, int firstLead, int lastLead) {
  int count = 0;
  // One value for each combination of the bytes after the lead: 256 for length 2, 65536 for length
  // 3. An int is wide enough up to length 4; at length 5 the shift would be by 32 bits.
  const int tails = 1 << (8 * (length - 1));
  for (int lead = firstLead; lead <= lastLead; ++lead) {
    for (int tail = 0; tail < tails; ++tail) {
      std::string bytes(1, static_cast<char>(lead));
      // Highest byte first: with length 3, tail 0x82AC gives 82 and then AC. The tails are not
      // limited to continuation bytes, so wrong second and third bytes are tried too.
      for (std::size_t i = length - 1; i > 0; --i) bytes += static_cast<char>(tail >> (8 * (i - 1)));
      const platform::Utf8Character c = firstUtf8Character(bytes);
      if (!c.valid) continue;
      ++count;
      // An overlong form fails here: if C0 AF were accepted as U+002F, encoding it again would
      // give the single byte 2F.
      EXPECT_EQ(encoded(c.codePoint), bytes);
      const auto codePoint = static_cast<std::uint32_t>(c.codePoint);
      EXPECT_FALSE(codePoint >= 0xD800 && codePoint <= 0xDFFF) << std::hex << codePoint;
    }
  }
  return count;
}

TEST(ValidUtf8, AcceptsOnlyShortestEncodingsOfScalarValues) {
  // The counts catch valid sequences that are refused, which the checks inside the loop skip. Two
  // bytes cover U+0080 to U+07FF, 1920 values; three cover U+0800 to U+FFFF less the 0x800
  // surrogates, 61440 values.
  EXPECT_EQ(wellFormedSequences(2, 0xC0, 0xDF), 0x800 - 0x80);
  EXPECT_EQ(wellFormedSequences(3, 0xE0, 0xEF), 0x10000 - 0x800 - 0x800);
}

TEST(ValidUtf8, ControlCharactersAreC0DelAndC1) {
  for (const char32_t c : {U'\0', U'\a', U'\n', U'\x1F', U'\x7F', U'\x80', U'\x9B', U'\x9F'}) {
    EXPECT_TRUE(platform::isControlCharacter(c)) << std::hex << static_cast<int>(c);
  }
  for (const char32_t c : {U' ', U'~', U'\xA0', U'é', U'\uFFFD', U'\U0001F600'}) {
    EXPECT_FALSE(platform::isControlCharacter(c)) << std::hex << static_cast<int>(c);
  }
}

// The dump's strings are the repair's main user: a stored text of any bytes
// must still give JSON that a driver can parse.
TEST(PrintableExcerpt, StaysOneShortLineWhateverTheTextHolds) {
  // The backslash is doubled so that a typed one cannot be mistaken for the start of an escape.
  // U+0085 is well formed but a control character, so it is shown as its two bytes, just as
  // ill-formed bytes are.
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"back\\slash", "back\\\\slash"},
      {"bell\a esc\x1B[2J", "bell\\x07 esc\\x1B[2J"},
      {"next\xC2\x85line", "next\\xC2\\x85line"},
      {"bad \xFF\xC0\xAF", "bad \\xFF\\xC0\\xAF"},
      {std::string(100, 'x'), std::string(80, 'x') + "\u2026"},
      {"\u00e9t\u00e9", "\u00e9t\u00e9"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(platform::printableExcerpt(text), shown) << text;
  // The limit counts characters, not bytes: two of these take six bytes, and the ellipsis comes on
  // top of the limit.
  EXPECT_EQ(platform::printableExcerpt("\u540d\u540d\u540d", 2), "\u540d\u540d\u2026") << "never cut inside a character";
}

TEST(DumpJsonString, IsValidJsonWhateverTheTextHolds) {
  // Here U+0085 is escaped by code point, not by byte, and ill-formed bytes become U+FFFD because
  // JSON has no escape for a raw byte.
  const struct {
    std::string_view text;
    std::string json;
  } cases[] = {
      {"01:23.456"sv, R"("01:23.456")"},
      {"say \"hi\" \\ bye"sv, R"("say \"hi\" \\ bye")"},
      {"two\nlines\ttab"sv, R"("two\nlines\u0009tab")"},
      {"nul\0bell\a"sv, R"("nul\u0000bell\u0007")"},
      {"del\x7F c1\xC2\x85"sv, R"("del\u007f c1\u0085")"},
      {"Atrás 記録 😀"sv, R"("Atrás 記録 😀")"},
      {"01:2\xE9.4\xFF"sv, "\"01:2" + fffd + ".4" + fffd + "\""},
      {"\xED\xA0\x80\xC0\xAF"sv, "\"" + fffd + fffd + fffd + fffd + fffd + "\""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::headless::jsonString(c.text), c.json) << c.json;
}

}  // namespace
