#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/web/KeyValueStorage.h"

namespace platform::web {

// The browser's local storage. Where the page may not use it (storage
// turned off, a private window that refuses it), an error line says so and
// the game keeps its values in memory for this visit. Where it can be read
// but refuses changes (full at load), what it holds is read and the changes
// it refuses are kept in memory over it for this visit.
class BrowserStorage final : public KeyValueStorage {
 public:
  explicit BrowserStorage(Log& log);

  std::optional<std::string> get(std::string_view key) override;
  std::optional<std::string> set(std::string_view key, std::string_view value) override;
  void remove(std::string_view key) override;
  bool lasting() const override { return reach_ == Reach::Kept; }

 private:
  enum class Reach { None, ReadOnly, Kept };

  Reach reach_;
  // This visit's values the browser does not keep; none: removed.
  std::map<std::string, std::optional<std::string>, std::less<>> memory_;
};

}  // namespace platform::web
