#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/web/KeyValueStorage.h"

namespace platform::web {

// The browser's local storage. Where the page may not use it (storage
// turned off, a private window that refuses it), an error line says so and
// the game keeps its values in memory for this visit.
class BrowserStorage final : public KeyValueStorage {
 public:
  explicit BrowserStorage(Log& log);

  std::optional<std::string> get(std::string_view key) override;
  std::optional<std::string> set(std::string_view key, std::string_view value) override;
  void remove(std::string_view key) override;
  bool lasting() const override { return available_; }

 private:
  bool available_;
  std::map<std::string, std::string, std::less<>> memory_;  // when the browser's is not available
};

}  // namespace platform::web
