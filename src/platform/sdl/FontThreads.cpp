#include "platform/sdl/FontThreads.h"

#include <algorithm>
#include <cstdint>

namespace platform::sdl {

FontThreads::FontThreads() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  for (unsigned i = 0; i < count; ++i) {
    lanes_.push_back(std::make_unique<Lane>());
    Lane& lane = *lanes_.back();
    lane.thread = std::thread([&lane] { serve(lane); });
  }
}

FontThreads::~FontThreads() {
  for (auto& lane : lanes_) {
    {
      const std::lock_guard lock(lane->mutex);
      lane->stopping = true;
      lane->queue.clear();
    }
    lane->wake.notify_all();
  }
  for (auto& lane : lanes_) lane->thread.join();
}

// Pango sizes a font in 1024ths of a pixel: sizes alike there share a thread.
std::size_t FontThreads::threadFor(bool bold, float pixels) const {
  const auto size = static_cast<std::uint64_t>(std::max(1.0f, pixels) * 1024);
  const std::uint64_t mixed = (size * 2 + (bold ? 1 : 0)) * 0x9e3779b97f4a7c15ull;
  return static_cast<std::size_t>(mixed >> 32) % lanes_.size();
}

void FontThreads::serve(Lane& lane) {
  for (;;) {
    std::function<void()> next;
    {
      std::unique_lock lock(lane.mutex);
      lane.wake.wait(lock, [&lane] { return lane.stopping || !lane.queue.empty(); });
      if (lane.stopping) return;
      next = std::move(lane.queue.front());
      lane.queue.pop_front();
    }
    next();
  }
}

}  // namespace platform::sdl
