#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <vector>

#include "platform/sdl/TaskPool.h"

namespace platform::sdl {

// Threads that lay texts out, the texts of one weight and size always on
// the same one. Pango keeps its fonts per thread and finds a font anew for
// each size a thread meets, which costs far more than laying a text out:
// a size the layout measured on one of them is at hand there when the
// drawing lays the text out for its pixels.
class FontThreads {
 public:
  FontThreads();

  // The thread for a weight and a size in pixels.
  std::size_t threadFor(bool bold, float pixels) const;

  // Work on that thread, after what it was given before.
  template <class Work>
  auto submit(std::size_t thread, Work work) -> std::future<decltype(work())> {
    return threads_[thread % threads_.size()]->submit(std::move(work));
  }

 private:
  std::vector<std::unique_ptr<TaskPool>> threads_;  // of one thread each
};

}  // namespace platform::sdl
