#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Developer log: information and error lines, echoed to a stream (standard
// error in the game) as "I <line>" and "E <line>". Only the most recent lines
// are kept, for tests to read: a long session must not grow with its log.
class Log {
 public:
  static constexpr std::size_t kKeptLines = 1024;

  explicit Log(std::ostream* echo = nullptr, std::size_t kept = kKeptLines) : echo_(echo), kept_(kept) {}

  void info(std::string_view text) { write(LogLevel::Info, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }

  const std::deque<LogLine>& lines() const { return lines_; }
  std::vector<std::string> lines(LogLevel level) const;
  bool contains(LogLevel level, std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  void write(LogLevel level, std::string_view text);

  std::ostream* echo_;
  std::size_t kept_;
  std::deque<LogLine> lines_;
};

// Numbers as the game's log lines and labels write them: the shortest text
// that reads back as the same value ("0.5625", "42.5", "300").
std::string formatFloat(float value);
std::string formatBool(bool value);  // "True" or "False"

}  // namespace platform
