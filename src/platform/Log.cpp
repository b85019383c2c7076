#include "platform/Log.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace platform {

void Log::write(LogLevel level, std::string_view text) {
  lines_.push_back({level, std::string(text)});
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
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string formatBool(bool value) { return value ? "True" : "False"; }

}  // namespace platform
