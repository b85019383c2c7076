#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Results of outside services wait here until a later frame delivers them,
// so that no result ever runs inside the call that asked for it, nor in the
// frame that asked.
class CallbackQueue {
 public:
  using Batch = std::vector<std::function<void()>>;

  void post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }

  // At the start of a frame: what was posted before it, to deliver in it.
  Batch takeDue() { return std::exchange(pending_, {}); }

  bool empty() const { return pending_.empty(); }

 private:
  Batch pending_;
};

}  // namespace platform
