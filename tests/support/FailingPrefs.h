#pragma once

#include <cstddef>
#include <limits>
#include <memory>

#include "platform/Prefs.h"

namespace testing_support {

// A store that stops, as a crash would, at one key write: once armed, the
// write that holds the failing key and every write after it change nothing.
// Counts keys written while armed, so a first run tells a test how many
// writes a session makes.
class FailingPrefs final : public platform::Prefs {
 public:
  static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

  explicit FailingPrefs(std::shared_ptr<platform::Prefs> inner) : inner_(std::move(inner)) {}

  // Key writes from now on are counted from 1; the failing one is refused.
  void arm(std::size_t failingKey) {
    failingKey_ = failingKey;
    armed_ = true;
  }
  std::size_t keysWritten() const { return keysWritten_; }
  bool stopped() const { return stopped_; }

  std::optional<std::int32_t> findInt(std::string_view key) override { return inner_->findInt(key); }
  std::optional<float> findFloat(std::string_view key) override { return inner_->findFloat(key); }
  std::optional<std::string> findString(std::string_view key) override { return inner_->findString(key); }
  bool setAll(const std::vector<platform::PrefWrite>& writes) override {
    if (!armed_) return inner_->setAll(writes);
    stopped_ = stopped_ || keysWritten_ + writes.size() >= failingKey_;
    if (stopped_) return false;
    keysWritten_ += writes.size();
    return inner_->setAll(writes);
  }

 private:
  std::shared_ptr<platform::Prefs> inner_;
  std::size_t failingKey_ = kNever;
  std::size_t keysWritten_ = 0;
  bool armed_ = false;
  bool stopped_ = false;
};

}  // namespace testing_support
