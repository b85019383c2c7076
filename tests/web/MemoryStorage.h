#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/web/KeyValueStorage.h"

namespace testing_support {

// The browser's storage as a map that can be told to refuse writes: all of
// them, as a turned-off storage does, or one part-way through, as a storage
// that fills up does. Putting back what was there before fits again then.
class MemoryStorage final : public platform::web::KeyValueStorage {
 public:
  static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

  void refuseAll(std::string reason) {
    refusing_ = true;
    reason_ = std::move(reason);
  }
  // Of the writes from now on, the one after the first `accepted` is refused.
  void refuseOneAfter(std::size_t accepted, std::string reason) {
    untilRefusal_ = accepted;
    reason_ = std::move(reason);
  }
  void acceptAll() {
    refusing_ = false;
    untilRefusal_ = kNever;
  }
  std::optional<std::string> get(std::string_view key) override {
    const auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::optional<std::string> set(std::string_view key, std::string_view value) override {
    if (refusing_) return reason_;
    if (untilRefusal_ == 0) {
      untilRefusal_ = kNever;
      return reason_;
    }
    if (untilRefusal_ != kNever) --untilRefusal_;
    values_.insert_or_assign(std::string(key), std::string(value));
    return std::nullopt;
  }
  void remove(std::string_view key) override {
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
  }
  bool lasting() const override { return lasting_; }

  void setLasting(bool lasting) { lasting_ = lasting; }
  const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
  bool refusing_ = false;
  std::size_t untilRefusal_ = kNever;
  std::string reason_;
  bool lasting_ = true;
};

}  // namespace testing_support
