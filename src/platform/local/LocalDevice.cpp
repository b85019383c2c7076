/*
 * Works out the player's language: one given at construction wins, otherwise the environment is
 * read anew on each call. Values are returned as written, so "de_DE.UTF-8" keeps its encoding
 * suffix.
 */
#include "platform/local/LocalDevice.h"

#include <cstdlib>

namespace platform::local {

std::string languageFromEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                                    const char* lang) {
  // LANGUAGE is a list in order of preference, such as "pt_BR:pt:en".
  if (language != nullptr && language[0] != '\0') {
    const std::string list = language;
    // Without a colon, find() gives npos and substr() keeps the whole value.
    return list.substr(0, list.find(':'));
  }
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "";
}

std::string LocalDevice::language() {
  if (language_) return *language_;
  return languageFromEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                 std::getenv("LANG"));
}

}  // namespace platform::local
