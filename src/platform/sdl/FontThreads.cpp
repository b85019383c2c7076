#include "platform/sdl/FontThreads.h"

#include <algorithm>
#include <cstdint>
#include <thread>

namespace platform::sdl {

FontThreads::FontThreads() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  for (unsigned i = 0; i < count; ++i) threads_.push_back(std::make_unique<TaskPool>(1));
}

// Pango sizes a font in 1024ths of a pixel: sizes alike there share a thread.
std::size_t FontThreads::threadFor(bool bold, float pixels) const {
  const auto size = static_cast<std::uint64_t>(std::max(1.0f, pixels) * 1024);
  const std::uint64_t mixed = (size * 2 + (bold ? 1 : 0)) * 0x9e3779b97f4a7c15ull;
  return static_cast<std::size_t>(mixed >> 32) % threads_.size();
}

}  // namespace platform::sdl
