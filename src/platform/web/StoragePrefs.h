#pragma once

#include "platform/Prefs.h"
#include "platform/web/KeyValueStorage.h"

namespace platform {
class Log;
}

namespace platform::web {

// The store over the browser's storage: each key is "zelquor.pref.<key>",
// its value the type and the value, as "int:42", "float:0.25" or
// "string:any text".
class StoragePrefs final : public Prefs {
 public:
  StoragePrefs(KeyValueStorage& storage, Log& log) : storage_(storage), log_(log) {}

  std::optional<std::int32_t> findInt(std::string_view key) override;
  std::optional<float> findFloat(std::string_view key) override;
  std::optional<std::string> findString(std::string_view key) override;
  bool setAll(const std::vector<PrefWrite>& writes) override;

 private:
  KeyValueStorage& storage_;
  Log& log_;
};

}  // namespace platform::web
