#pragma once

#include <cstdint>
#include <functional>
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
  friend bool operator==(const PrefWrite&, const PrefWrite&) = default;
};

// The store's values as a question sees them. A key is present only with the
// type it is asked for and a value that type can hold: a value stored with
// another type, or out of its type's range, is absent for every question,
// with an error line, and stays stored until the game writes that key. A
// missing key reads 0, 0.0 or "".
class PrefReader {
 public:
  virtual ~PrefReader() = default;

  virtual std::optional<std::int32_t> findInt(std::string_view key) = 0;
  virtual std::optional<float> findFloat(std::string_view key) = 0;
  virtual std::optional<std::string> findString(std::string_view key) = 0;

  std::int32_t getInt(std::string_view key) { return findInt(key).value_or(0); }
  float getFloat(std::string_view key) { return findFloat(key).value_or(0.0f); }
  std::string getString(std::string_view key) { return findString(key).value_or(std::string()); }
};

// The writes a change makes, decided from the values stored when it is made.
// It may be asked more than once, from any thread, so it holds its own copies.
using PrefDecision = std::function<std::vector<PrefWrite>(PrefReader& stored)>;
// Told, in a later frame, what a decided change really wrote when the store
// had changed meanwhile (another copy of the game wrote first) and the
// decision came out otherwise than it did at first.
using PrefRevision = std::function<void(const std::vector<PrefWrite>& written)>;

// The persistent key-value store. Every write is kept at once for this run
// and reaches the store as soon as the store takes it.
class Prefs : public PrefReader {
 public:
  // Keys that belong together are written all at once or, when the store
  // refuses any of them, not at all: false then, with an error line.
  virtual bool setAll(const std::vector<PrefWrite>& writes) = 0;

  // A change that depends on what is stored, such as a record that only a
  // better result replaces: decided now from what this run sees, and again
  // from what the store holds in the same step that writes it, so that a
  // second copy of the game on the same store never has its better record
  // overwritten. The writes as decided now.
  virtual std::vector<PrefWrite> update(const PrefDecision& decide, PrefRevision /*revised*/ = {}) {
    std::vector<PrefWrite> writes = decide(*this);
    setAll(writes);
    return writes;
  }

  bool setInt(std::string_view key, std::int32_t value) { return setAll({{std::string(key), value}}); }
  bool setFloat(std::string_view key, float value) { return setAll({{std::string(key), value}}); }
  bool setString(std::string_view key, std::string_view value) {
    return setAll({{std::string(key), std::string(value)}});
  }
};

// Progress that moves on only from where this run found it: another copy of
// the game on the same store may have moved it further since.
inline PrefDecision movedOnFrom(std::string key, std::int32_t from, std::int32_t to) {
  return [key = std::move(key), from, to](PrefReader& stored) -> std::vector<PrefWrite> {
    if (stored.getInt(key) != from) return {};
    return {{key, to}};
  };
}

// Whether a change writes that key.
inline bool writesKey(const std::vector<PrefWrite>& writes, std::string_view key) {
  for (const PrefWrite& write : writes) {
    if (write.key == key) return true;
  }
  return false;
}

}  // namespace platform
