#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// One stored value with its type.
using PrefValue = std::variant<std::int32_t, float, std::string>;

struct PrefWrite {
  std::string key;
  PrefValue value;
};

// The persistent key-value store. A key is present only with the type it is
// asked for and a value that type can hold: a value stored with another type,
// or out of its type's range, is absent for every question, with an error
// line, and stays stored until the game writes that key. A missing key reads
// 0, 0.0 or "". Every write is kept at once.
class Prefs {
 public:
  virtual ~Prefs() = default;

  virtual std::optional<std::int32_t> findInt(std::string_view key) = 0;
  virtual std::optional<float> findFloat(std::string_view key) = 0;
  virtual std::optional<std::string> findString(std::string_view key) = 0;

  // Keys that belong together are written all at once or, when the store
  // refuses any of them, not at all: false then, with an error line.
  virtual bool setAll(const std::vector<PrefWrite>& writes) = 0;

  std::int32_t getInt(std::string_view key) { return findInt(key).value_or(0); }
  float getFloat(std::string_view key) { return findFloat(key).value_or(0.0f); }
  std::string getString(std::string_view key) { return findString(key).value_or(std::string()); }
  bool setInt(std::string_view key, std::int32_t value) { return setAll({{std::string(key), value}}); }
  bool setFloat(std::string_view key, float value) { return setAll({{std::string(key), value}}); }
  bool setString(std::string_view key, std::string_view value) { return setAll({{std::string(key), std::string(value)}}); }
};

}  // namespace platform
