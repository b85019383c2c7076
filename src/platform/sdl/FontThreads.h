#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::sdl {

// Threads that lay texts out, the texts of one weight and size always on
// the same one. Pango keeps its fonts per thread and finds a font anew for
// each size a thread meets, which costs far more than laying a text out:
// a size the layout measured on one of them is at hand there when the
// drawing lays the text out for its pixels.
class FontThreads {
 public:
  FontThreads();
  ~FontThreads();  // drops what has not started, waits for what has
  FontThreads(const FontThreads&) = delete;
  FontThreads& operator=(const FontThreads&) = delete;

  // The thread for a weight and a size in pixels.
  std::size_t threadFor(bool bold, float pixels) const;

  template <class Work>
  auto submit(std::size_t thread, Work work) -> std::future<decltype(work())> {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    Lane& lane = *lanes_[thread % lanes_.size()];
    {
      const std::lock_guard lock(lane.mutex);
      lane.queue.emplace_back([task] { (*task)(); });
    }
    lane.wake.notify_one();
    return result;
  }

 private:
  struct Lane {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    std::thread thread;
  };
  static void serve(Lane& lane);

  std::vector<std::unique_ptr<Lane>> lanes_;
};

}  // namespace platform::sdl
