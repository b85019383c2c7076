#pragma once

#include <string_view>

#include "platform/Prefs.h"

namespace testing_support {

// Whether the store holds the key with any type at all.
inline bool storesAnything(platform::Prefs& prefs, std::string_view key) {
  return prefs.findInt(key) || prefs.findFloat(key) || prefs.findString(key);
}

}  // namespace testing_support
