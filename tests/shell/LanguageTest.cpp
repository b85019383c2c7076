/*
 * Sets two rules side by side: a device's language is read loosely, ignoring case, region and
 * encoding, while a stored code must match exactly, and both fall back to English. The last test
 * picks texts and a picture name by stored code.
 */
#include <gtest/gtest.h>

#include "shell/Language.h"

namespace {

using shell::Language;

TEST(LanguageForDevice, MapsTheFiveLanguagesAndEverythingElseToEnglish) {
  // "German" gives German, but "frisian" does not give French, so the first two letters alone do
  // not decide.
  const std::pair<const char*, const char*> cases[] = {
      {"fr", "fr"},         {"de", "de"},     {"es", "es"},          {"pt", "pt"},      {"it", "it"},
      {"pt-BR", "pt"},      {"de_DE.UTF-8", "de"}, {"fr@euro", "fr"}, {"ES", "es"},      {"German", "de"},
      {"ca", "en"},         {"ja", "en"},     {"ko-KR", "en"},       {"en-GB", "en"},   {"", "en"},
      {"C", "en"},          {"POSIX", "en"},  {"frisian", "en"},     {"dE-at", "de"}};
  for (const auto& [device, code] : cases) EXPECT_EQ(shell::languageForDevice(device), code) << device;
}

TEST(LanguageOf, ComparesTheStoredCodeExactly) {
  const std::pair<const char*, Language> cases[] = {
      {"es", Language::es}, {"fr", Language::fr}, {"de", Language::de}, {"it", Language::it},
      {"pt", Language::pt}, {"en", Language::en}, {"", Language::en},   {"ES", Language::en},
      {"ja", Language::en}, {"ko", Language::en}, {"es ", Language::en}};
  for (const auto& [code, language] : cases) EXPECT_EQ(shell::languageOf(code), language) << "\"" << code << "\"";
}

TEST(Localized, PicksTheTextOfTheStoredCode) {
  // The order of the texts is fixed: es, fr, de, it, pt and last en, which also serves unknown
  // codes.
  constexpr shell::Localized back{{"« Atrás", "« Retour", "« Zurück", "« Indietro", "« Voltar", "« Back"}};
  EXPECT_EQ(back.in("de"), "« Zurück");
  EXPECT_EQ(back.in("pt"), "« Voltar");
  EXPECT_EQ(back.in("ko"), "« Back");
  EXPECT_EQ(shell::localizedPicture("titulo_", "fr"), "titulo_fr");
}

}  // namespace
