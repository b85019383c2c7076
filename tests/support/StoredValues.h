#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/Prefs.h"

namespace testing_support {

using Stored = std::map<std::string, platform::PrefValue, std::less<>>;

// A store's values as a decision reads them when it writes: each present
// only for its own type.
class StoredValues final : public platform::PrefReader {
 public:
  explicit StoredValues(Stored values) : values_(std::move(values)) {}
  std::optional<std::int32_t> findInt(std::string_view key) override { return find<std::int32_t>(key); }
  std::optional<float> findFloat(std::string_view key) override { return find<float>(key); }
  std::optional<std::string> findString(std::string_view key) override { return find<std::string>(key); }

 private:
  template <class T>
  std::optional<T> find(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
  }
  Stored values_;
};

}  // namespace testing_support
