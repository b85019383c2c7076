#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

// Results of outside services wait here until a later frame delivers them,
// so that no result ever runs inside the call that asked for it, nor in the
// frame that asked. A service's own thread may post too: the waker, when the
// front end sets one, brings a sleeping frame loop round for it.
class CallbackQueue {
 public:
  using Batch = std::vector<std::function<void()>>;

  void post(std::function<void()> callback) {
    std::function<void()> wake;
    {
      const std::lock_guard lock(mutex_);
      pending_.push_back(std::move(callback));
      wake = waker_;
    }
    if (wake) wake();
  }

  // At the start of a frame: what was posted before it, to deliver in it.
  Batch takeDue() {
    const std::lock_guard lock(mutex_);
    return std::exchange(pending_, {});
  }

  bool empty() const {
    const std::lock_guard lock(mutex_);
    return pending_.empty();
  }

  std::size_t size() const {
    const std::lock_guard lock(mutex_);
    return pending_.size();
  }

  // Called from the posting thread after each post; none to stop.
  void setWaker(std::function<void()> waker) {
    const std::lock_guard lock(mutex_);
    waker_ = std::move(waker);
  }

 private:
  mutable std::mutex mutex_;
  Batch pending_;
  std::function<void()> waker_;
};

}  // namespace platform
