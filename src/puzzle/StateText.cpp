/*
 * Writes a game's state into one line and reads it back strictly. StateWriter appends the fields
 * in call order; numbers, lists and escaped words all end in field, which adds them as they are.
 * StateReader::read checks size, tag and version, then splits the line into a map of raw strings.
 * A value is parsed only when its getter is called, so a malformed number fails that getter and
 * not the read. The getters give nothing for an absent key, a broken form or a value out of range.
 */
#include "puzzle/StateText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace puzzle {

namespace {

bool plain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

// Each byte outside the plain set becomes % and two hex digits: a space (0x20) turns into %20, a
// comma into %2C.
std::string escaped(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : value) {
    if (plain(c)) {
      out += c;
      continue;
    }
    // Where char is signed, a byte above 127 is negative and its shift would index before kHex.
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  }
  return out;
}

// Capitals only, as escaped writes them; %2c is refused.
std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Reverses escaped; a raw character that escaped would have encoded makes the whole value invalid.
std::optional<std::string> unescaped(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (plain(value[i])) {
      out += value[i];
      continue;
    }
    // Two digits must follow the percent sign: "%20" passes with 2 < 3, while "%2" fails with 2 >=
    // 2.
    if (value[i] != '%' || i + 2 >= value.size()) return std::nullopt;
    const std::optional<int> high = hexDigit(value[i + 1]);
    const std::optional<int> low = hexDigit(value[i + 2]);
    if (!high || !low) return std::nullopt;
    out += static_cast<char>(*high * 16 + *low);
    i += 2;
  }
  return out;
}

// The parts are views into text, which must outlive them. Empty text gives no parts, so an empty
// list reads back empty; "a,,b" gives three, the middle one empty.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(separator, from);
    // On the last part at is npos, and substr cuts the oversized length to what is left.
    parts.push_back(text.substr(from, at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

std::optional<double> decimalOf(std::string_view text) {
  // Plain decimals only: no white space, hexadecimal, infinity or NaN.
  const bool plainDecimal = !text.empty() && text.size() < 40 && text.find_first_not_of("0123456789.eE+-") == text.npos;
  if (!plainDecimal) return std::nullopt;
  // strtod needs a terminating zero, which a view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // The character check lets "1.5-2" through; strtod stops at the minus sign, so it is refused
  // here.
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

template <class Number>
std::optional<Number> numberOf(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for the type sets error, and trailing characters leave end short of the
  // text's end.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string integerText(long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

StateWriter::StateWriter(std::string_view tag, int version) : text_(tag) {
  text_ += ' ';
  text_ += integerText(version);
}

// Neither key nor value is escaped here, so callers must pass keys without spaces or equals signs
// and values already in their final form.
StateWriter& StateWriter::field(std::string_view key, std::string_view value) {
  text_ += ' ';
  text_ += key;
  text_ += '=';
  text_ += value;
  return *this;
}

StateWriter& StateWriter::integer(std::string_view key, long long value) { return field(key, integerText(value)); }

StateWriter& StateWriter::integers(std::string_view key, const std::vector<int>& values) {
  std::string list;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) list += ',';
    list += integerText(values[i]);
  }
  return field(key, list);
}

// The browser's C++ library has no floating-point to_chars or from_chars, so
// seconds go through the C library, which every front end has.
StateWriter& StateWriter::seconds(std::string_view key, double value) {
  char buffer[40];
  // The shortest text that reads back as the same number.
  for (int precision = 15; precision <= 17; ++precision) {
    // 0.1 reads back at 15 digits as "0.1"; 0.1 + 0.2 needs 17. Seventeen are enough for every
    // finite IEEE double, so such a value leaves the loop exact.
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  return field(key, buffer);
}

StateWriter& StateWriter::word(std::string_view key, std::string_view value) { return field(key, escaped(value)); }

StateWriter& StateWriter::words(std::string_view key, const std::vector<std::string>& values) {
  std::string list;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) list += ',';
    list += escaped(values[i]);
  }
  return field(key, list);
}

std::optional<StateReader> StateReader::read(std::string_view text, std::string_view tag, int version) {
  if (text.size() > kMaxText) return std::nullopt;
  const std::vector<std::string_view> parts = split(text, ' ');
  // The version is compared as text, so "01" does not match version 1.
  if (parts.size() < 2 || parts[0] != tag || parts[1] != integerText(version)) return std::nullopt;
  StateReader reader;
  for (std::size_t i = 2; i < parts.size(); ++i) {
    // Only the first equals sign divides key from value. Two spaces in a row make an empty part,
    // which has none and is refused.
    const std::size_t equals = parts[i].find('=');
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    const auto [at, added] =
        reader.fields_.emplace(std::string(parts[i].substr(0, equals)), std::string(parts[i].substr(equals + 1)));
    if (!added) return std::nullopt;
  }
  return reader;
}

// The pointer leads into fields_ and is good only while this reader lives.
const std::string* StateReader::find(std::string_view key) const {
  const auto at = fields_.find(key);
  return at == fields_.end() ? nullptr : &at->second;
}

std::optional<int> StateReader::integer(std::string_view key, int min, int max) const {
  const std::string* text = find(key);
  if (text == nullptr) return std::nullopt;
  const std::optional<int> value = numberOf<int>(*text);
  if (!value || *value < min || *value > max) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> StateReader::integers(std::string_view key, int min, int max,
                                                      std::size_t maxCount) const {
  const std::string* text = find(key);
  if (text == nullptr) return std::nullopt;
  const std::vector<std::string_view> parts = split(*text, ',');
  // An empty value passes as an empty list, but "1,,2" fails below, since its middle part is no
  // number.
  if (parts.size() > maxCount) return std::nullopt;
  std::vector<int> values;
  for (const std::string_view part : parts) {
    const std::optional<int> value = numberOf<int>(part);
    if (!value || *value < min || *value > max) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::optional<double> StateReader::seconds(std::string_view key) const {
  const std::string* text = find(key);
  if (text == nullptr) return std::nullopt;
  const std::optional<double> value = decimalOf(*text);
  // "1e999" has only permitted characters, yet strtod makes it infinity, so finiteness is tested
  // here.
  if (!value || !std::isfinite(*value) || *value < 0 || *value > kMaxSeconds) return std::nullopt;
  return value;
}

std::optional<std::string> StateReader::word(std::string_view key, std::size_t maxLength) const {
  const std::string* text = find(key);
  if (text == nullptr) return std::nullopt;
  std::optional<std::string> value = unescaped(*text);
  // The length counts bytes after unescaping: "%20" counts as one.
  if (!value || value->size() > maxLength) return std::nullopt;
  return value;
}

std::optional<std::vector<std::string>> StateReader::words(std::string_view key, std::size_t maxCount,
                                                           std::size_t maxLength) const {
  const std::string* text = find(key);
  if (text == nullptr) return std::nullopt;
  const std::vector<std::string_view> parts = split(*text, ',');
  // Empty parts count towards the limit although they are skipped below: "a,,b" needs a maxCount
  // of 3 to give its two words.
  if (parts.size() > maxCount) return std::nullopt;
  std::vector<std::string> values;
  for (const std::string_view part : parts) {
    if (part.empty()) continue;
    std::optional<std::string> value = unescaped(part);
    if (!value || value->size() > maxLength) return std::nullopt;
    values.push_back(std::move(*value));
  }
  return values;
}

}  // namespace puzzle
