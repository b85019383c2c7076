#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::web {

// Strings by key that a write may be refused, as the browser's local
// storage refuses one when it is full or turned off.
class KeyValueStorage {
 public:
  virtual ~KeyValueStorage() = default;

  virtual std::optional<std::string> get(std::string_view key) = 0;
  // The reason when the storage refused the write; nothing changed then.
  virtual std::optional<std::string> set(std::string_view key, std::string_view value) = 0;
  virtual void remove(std::string_view key) = 0;
  // Whether what is kept outlives the page.
  virtual bool lasting() const = 0;
};

}  // namespace platform::web
