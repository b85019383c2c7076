/*
 * Maps language codes to the game's six languages and picks texts by them. languageForDevice reads
 * a device's loose spelling and gives a short code; languageOf then compares codes exactly, and
 * both wording and pictureLanguage rely on it.
 */
#include "shell/Language.h"

#include <algorithm>
#include <cctype>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "shell/Keys.h"

namespace shell {

namespace {

struct DeviceLanguage {
  std::string_view code;
  std::string_view englishName;
};

constexpr std::array<DeviceLanguage, 5> kDeviceLanguages{{
    {"fr", "french"},
    {"de", "german"},
    {"es", "spanish"},
    {"pt", "portuguese"},
    {"it", "italian"},
}};

// In the order of Language, because languageOf casts the index found here to the enum. English is
// left out, being the fallback.
constexpr std::array<std::string_view, 5> kScreenCodes{"es", "fr", "de", "it", "pt"};
constexpr std::string_view kEnglish = "en";

std::string lowercase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

std::string languageForDevice(std::string_view deviceLanguage) {
  // "pt-BR", "de_DE.UTF-8" and "fr@euro" all name their language first.
  const std::string lower = lowercase(deviceLanguage);
  // With no separator the search gives npos, and substr keeps the whole name, such as "german".
  const std::string primary = lower.substr(0, lower.find_first_of("-_.@"));
  for (const auto& [code, name] : kDeviceLanguages) {
    if (primary == code || primary == name) return std::string(code);
  }
  return "en";
}

std::string pictureLanguage(std::string_view code, platform::Log& log) {
  // languageOf gives English for unknown codes as well, so "en" itself is tested first.
  if (code == kEnglish || languageOf(code) != Language::en) return std::string(code);
  log.error("No pictures for the language \"" + std::string(code).substr(0, 16) + "\"; showing the English ones");
  return std::string(kEnglish);
}

std::string storedLanguage(platform::Prefs& prefs) { return prefs.getString(keys::idioma); }

platform::Wording wording(const Localized& texts) {
  // The lambda keeps its own copy of the table, so the wording may outlive the argument.
  return platform::Wording([texts](std::string_view code) { return std::string(texts.in(code)); });
}

Language languageOf(std::string_view code) {
  for (std::size_t i = 0; i < kScreenCodes.size(); ++i) {
    if (code == kScreenCodes[i]) return static_cast<Language>(i);
  }
  return Language::en;
}

}  // namespace shell
