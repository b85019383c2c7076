#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdl {

// How long each frame's work took: the engine's frame, the drawing and the
// present, but not the wait for input before it; written as a table of
// milliseconds when the window closes.
class FrameReport {
 public:
  using Clock = std::chrono::steady_clock;

  struct Frame {
    Clock::time_point begun, updated, drawn, presented;
    std::string screen;
    bool painted = false;
  };

  FrameReport(std::filesystem::path file, Clock::time_point launched) : file_(std::move(file)), launched_(launched) {}

  const std::filesystem::path& file() const { return file_; }

  void add(Frame frame) { frames_.push_back(std::move(frame)); }
  // A step of start-up, such as the window open, timed from the process start.
  void mark(std::string step, Clock::time_point at = Clock::now()) { steps_.emplace_back(std::move(step), at); }

  // Times are milliseconds; "at" counts from the process start.
  bool write() const;

 private:
  std::filesystem::path file_;
  Clock::time_point launched_;
  std::vector<std::pair<std::string, Clock::time_point>> steps_;
  std::vector<Frame> frames_;
};

}  // namespace platform::sdl
