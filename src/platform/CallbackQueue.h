#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Results of outside services wait here until the next frame delivers them,
// so that no result ever runs inside the call that asked for it.
class CallbackQueue {
 public:
  void post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }

  // Runs what was posted before this call; what those post waits a frame.
  void deliver() {
    auto ready = std::exchange(pending_, {});
    for (auto& callback : ready) callback();
  }

  bool empty() const { return pending_.empty(); }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace platform
