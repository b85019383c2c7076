#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Prefs.h"

namespace testing_support {

// A store that, when the test asks, says a decided change came out otherwise
// than decided, as a second copy of the game writing first on the same file
// makes it.
class RevisingPrefs final : public platform::Prefs {
 public:
  explicit RevisingPrefs(std::unique_ptr<platform::Prefs> inner) : inner_(std::move(inner)) {}
  std::optional<std::int32_t> findInt(std::string_view key) override { return inner_->findInt(key); }
  std::optional<float> findFloat(std::string_view key) override { return inner_->findFloat(key); }
  std::optional<std::string> findString(std::string_view key) override { return inner_->findString(key); }
  bool setAll(const std::vector<platform::PrefWrite>& writes) override { return inner_->setAll(writes); }
  std::vector<platform::PrefWrite> update(const platform::PrefDecision& decide,
                                          platform::PrefRevision revised) override {
    revised_ = std::move(revised);
    return Prefs::update(decide);
  }
  void revise(const std::vector<platform::PrefWrite>& written) { revised_(written); }

 private:
  std::unique_ptr<platform::Prefs> inner_;
  platform::PrefRevision revised_;
};

}  // namespace testing_support
