/*
 * Runs submitted work on a fixed set of threads that sleep on one condition variable and take
 * tasks oldest first.
 */
#include "platform/sdl/TaskPool.h"

#include <algorithm>

namespace platform::sdl {

// Enough for a screen's pictures and texts; the window's own thread draws meanwhile.
TaskPool::TaskPool() : TaskPool(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) {}

TaskPool::TaskPool(unsigned threads) {
  for (unsigned i = 0; i < std::max(threads, 1u); ++i) threads_.emplace_back([this] { serve(); });
}

TaskPool::~TaskPool() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, or a thread about to sleep could miss the wake-up and hang join.
    stopping_ = true;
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
    // Runs unlocked, so other threads can queue and take work.
    next();
  }
}

}  // namespace platform::sdl
