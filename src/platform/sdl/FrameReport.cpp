/*
 * Writes the recorded start-up steps and frames as tab-separated text in one pass. Start-up rows
 * count from the launch, while a frame's durations are the gaps between its own successive time
 * points.
 */
#include "platform/sdl/FrameReport.h"

#include <algorithm>
#include <fstream>
#include <iomanip>

namespace platform::sdl {

namespace {

using Clock = FrameReport::Clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

bool FrameReport::write() const {
  std::ofstream out(file_);
  out << std::fixed << std::setprecision(3);
  const auto firstPainted = std::find_if(frames_.begin(), frames_.end(), [](const Frame& f) { return f.painted; });
  out << "# zelquor frame report, milliseconds\n";
  // Subtracting the clock's epoch gives the raw steady-clock reading, which can be compared only
  // with other readings of that clock.
  out << "launched-steady-ms\t" << millisecondsBetween(Clock::time_point{}, launched_) << "\n";
  for (const auto& [step, at] : steps_) out << step << "-ms\t" << millisecondsBetween(launched_, at) << "\n";
  // With no painted frame the row is left out, not written as zero.
  if (firstPainted != frames_.end()) {
    out << "first-present-ms\t" << millisecondsBetween(launched_, firstPainted->presented) << "\n";
  }
  out << "frame\tat\tengine\tdraw\tpresent\ttotal\tpainted\tscreen\n";
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    const Frame& f = frames_[i];
    // Begun at 10, updated at 12, drawn at 15 and presented at 16 gives 2, 3, 1 and a total of 6.
    out << i + 1 << "\t" << millisecondsBetween(launched_, f.begun) << "\t" << millisecondsBetween(f.begun, f.updated)
        << "\t" << millisecondsBetween(f.updated, f.drawn) << "\t" << millisecondsBetween(f.drawn, f.presented)
        << "\t" << millisecondsBetween(f.begun, f.presented) << "\t" << (f.painted ? 1 : 0) << "\t" << f.screen
        << "\n";
  }
  // A file that did not open leaves the stream failed through every write, so one test here is
  // enough to report it.
  return static_cast<bool>(out);
}

}  // namespace platform::sdl
