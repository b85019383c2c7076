/*
 * Runs submitted work on one to four threads that share one queue, oldest first; mutex_ guards the
 * queue and stopping_.
 */
#include "platform/sdl/TaskPool.h"

#include <algorithm>

namespace platform::sdl {

TaskPool::TaskPool() {
  // Enough for a screen's pictures and texts; the window's own thread draws meanwhile.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { serve(); });
}

TaskPool::~TaskPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    // Destroying a waiting task breaks its promise, so its future throws instead of blocking
    // forever.
    queue_.clear();
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void TaskPool::serve() {
  for (;;) {
    std::function<void()> next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs unlocked, so other threads can take or submit work meanwhile.
    next();
  }
}

}  // namespace platform::sdl
