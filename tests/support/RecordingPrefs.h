#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Prefs.h"

namespace testing_support {

// A store that notes every write, in order ("setInt Memory Puzzle Level 0"),
// and passes everything to the store it wraps. Keys written together are
// noted one by one, in the order given.
class RecordingPrefs final : public platform::Prefs {
 public:
  explicit RecordingPrefs(std::shared_ptr<platform::Prefs> inner) : inner_(std::move(inner)) {}

  std::vector<std::string> writes;
  // How many keys each write held, in order.
  std::vector<std::size_t> groups;

  std::optional<std::int32_t> findInt(std::string_view key) override { return inner_->findInt(key); }
  std::optional<float> findFloat(std::string_view key) override { return inner_->findFloat(key); }
  std::optional<std::string> findString(std::string_view key) override { return inner_->findString(key); }
  bool setAll(const std::vector<platform::PrefWrite>& entries) override {
    for (const platform::PrefWrite& entry : entries) writes.push_back(std::visit(Noted{entry.key}, entry.value));
    groups.push_back(entries.size());
    return inner_->setAll(entries);
  }

 private:
  struct Noted {
    const std::string& key;
    std::string operator()(std::int32_t value) const { return "setInt " + key + " " + std::to_string(value); }
    std::string operator()(float value) const { return "setFloat " + key + " " + std::to_string(value); }
    std::string operator()(const std::string& value) const { return "setString " + key + " " + value; }
  };

  std::shared_ptr<platform::Prefs> inner_;
};

}  // namespace testing_support
