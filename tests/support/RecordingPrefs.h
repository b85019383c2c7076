#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Prefs.h"

namespace testing_support {

// A store that notes every write, in order ("setInt Memory Puzzle Level 0"),
// and passes everything to the store it wraps.
class RecordingPrefs final : public platform::Prefs {
 public:
  explicit RecordingPrefs(std::shared_ptr<platform::Prefs> inner) : inner_(std::move(inner)) {}

  std::vector<std::string> writes;

  std::int32_t getInt(std::string_view key) override { return inner_->getInt(key); }
  float getFloat(std::string_view key) override { return inner_->getFloat(key); }
  std::string getString(std::string_view key) override { return inner_->getString(key); }
  bool has(std::string_view key) override { return inner_->has(key); }
  void setInt(std::string_view key, std::int32_t value) override {
    writes.push_back("setInt " + std::string(key) + " " + std::to_string(value));
    inner_->setInt(key, value);
  }
  void setFloat(std::string_view key, float value) override {
    writes.push_back("setFloat " + std::string(key) + " " + std::to_string(value));
    inner_->setFloat(key, value);
  }
  void setString(std::string_view key, std::string_view value) override {
    writes.push_back("setString " + std::string(key) + " " + std::string(value));
    inner_->setString(key, value);
  }

 private:
  std::shared_ptr<platform::Prefs> inner_;
};

}  // namespace testing_support
