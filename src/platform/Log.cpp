/*
 * Keeps the latest log lines in memory for queries, echoes them to a stream if there is one, and
 * turns floats and bools into text.
 */
#include "platform/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace platform {

void Log::write(LogLevel level, std::string_view text) {
  // With kept_ at 0 nothing is stored, yet the line is still echoed.
  if (kept_ > 0) {
    if (lines_.size() == kept_) lines_.pop_front();
    lines_.push_back({level, std::string(text)});
  }
  if (echo_ == nullptr) return;
  *echo_ << (level == LogLevel::Info ? "I " : "E ") << text << '\n';
  echo_->flush();
}

std::vector<std::string> Log::lines(LogLevel level) const {
  std::vector<std::string> result;
  for (const auto& line : lines_) {
    if (line.level == level) result.push_back(line.text);
  }
  return result;
}

bool Log::contains(LogLevel level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return line.level == level && line.text == text; });
}

std::string formatFloat(float value) {
  char buffer[32];
#if defined(__cpp_lib_to_chars)
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating null, so the end comes from result.ptr.
  return std::string(buffer, result.ptr);
#else
  // The libc++ of Debian's Emscripten has no float to_chars: the fewest
  // digits that read back as the same float.
  for (int digits = 1;; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    // Nine significant digits identify any finite float, and the bound also ends the loop for NaN,
    // which never equals itself. 0.1f returns after one digit, as "0.1".
    if (digits >= 9 || std::strtof(buffer, nullptr) == value) return buffer;
  }
#endif
}

std::string formatBool(bool value) { return value ? "True" : "False"; }

}  // namespace platform
