#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::sdl {

// A few threads for the work a drawing hands off: pictures decoded, texts
// laid out. Each lays texts out with its own Pango font map, which Pango
// keeps per thread.
class TaskPool {
 public:
  // As many threads as a screen's pictures and texts can use, or that many.
  TaskPool();
  explicit TaskPool(unsigned threads);
  ~TaskPool();  // drops what has not started, waits for what has
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  template <class Work>
  auto submit(Work work) -> std::future<decltype(work())> {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    {
      const std::lock_guard lock(mutex_);
      queue_.emplace_back([task] { (*task)(); });
    }
    wake_.notify_one();
    return result;
  }

 private:
  void serve();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform::sdl
