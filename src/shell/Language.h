#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Wording.h"

namespace platform {
class Log;
class Prefs;
}

namespace shell {

// The language code stored at the first start for a device language such as
// "fr", "pt-BR", "de_DE.UTF-8" or "German": one of the game's six, English
// for any other.
std::string languageForDevice(std::string_view deviceLanguage);

// The screens' texts, by the stored code compared exactly with "es", then
// "fr", "de", "it" and "pt"; English for anything else, the empty code too.
enum class Language { es, fr, de, it, pt, en };
Language languageOf(std::string_view code);

// One text in each language, in the order es, fr, de, it, pt, en.
struct Localized {
  std::array<std::string_view, 6> texts;
  std::string_view operator[](Language language) const { return texts[static_cast<std::size_t>(language)]; }
  std::string_view in(std::string_view code) const { return (*this)[languageOf(code)]; }
};

// The stored code that every screen shows its texts in; it also tells the
// outside services' views which language to speak.
std::string storedLanguage(platform::Prefs& prefs);

// The texts as a wording for the outside services' views, picked by the
// same rule when a view opens.
platform::Wording wording(const Localized& texts);

// The code a screen's localised pictures are named with: the stored code
// when the game has pictures for it, else "en", with one error line.
std::string pictureLanguage(std::string_view code, platform::Log& log);

// A localised picture's resource name: the prefix followed by the code that
// pictureLanguage gave.
inline std::string localizedPicture(std::string_view prefix, std::string_view pictureCode) {
  return std::string(prefix) + std::string(pictureCode);
}

}  // namespace shell
