/*
 * Keeps six complete wordings for one screen in a compile-time table and picks one by language
 * code. A lookup walks the table from the front and hands back a reference to the matching set, or
 * to the last set when nothing matches, so a caller gets a full set and has no failure to handle.
 * The table is constant and its views point at string literals, so the reference and the texts
 * stay valid for the whole run. The wording of the privacy button on the settings screen is kept
 * separately in Settings.cpp, so a change here does not reach it.
 */
#pragma once

#include <array>
#include <string_view>

// The privacy screen's texts. The title is the product's name everywhere.
namespace menus::privacy_texts {

// The table fills these fields by position, and all seven have the same type. Two texts in the
// wrong order still compile and simply appear in each other's place, and a text left out leaves
// the last field empty, so a new field has to be added at the same position in all six sets.
struct TextSet {
  std::string_view titulo;
  std::string_view textoPrivacy1;
  std::string_view textoPrivacy2;
  std::string_view textoPrivacy3;
  std::string_view privacyLabel;
  std::string_view acceptLabel;
  std::string_view declineLabel;
};

struct Entry {
  std::string_view code;  // empty: English, for every other code
  TextSet texts;
};

// The entry with the empty code must stay last, because textsFor takes its fallback from back().
// The size must also match the number of entries: with 7 here and six sets below, the seventh
// would be filled with empty views and become the fallback, leaving the screen without texts.
inline constexpr std::array<Entry, 6> kTextSets{{
    {"es",
     {"Zelquor",
      "Nos preocupamos por su privacidad y seguridad de datos. Mantenemos las aplicaciones gratuitas al mostrar anuncios.",
      "¿Podemos seguir usando sus datos para personalizar sus anuncios?",
      "Puede cambiar su elección en cualquier momento en la configuración de la aplicación. Nuestros socios recopilarán "
      "datos y utilizarán un identificador único en su dispositivo para mostrarle anuncios. Obtenga más información "
      "sobre cómo esta aplicación y nuestros socios recopilan y usan datos:",
      "Privacidad de datos", "Aceptar", "Ahora no"}},
    {"it",
     {"Zelquor",
      "Teniamo molto alla tua privacy e sicurezza dei dati. Manteniamo le app gratuite mostrando annunci.",
      "Possiamo continuare a utilizzare i tuoi dati per personalizzare gli annunci per te?",
      "Puoi cambiare la tua scelta in qualsiasi momento nelle impostazioni dell'app. I nostri partner raccoglieranno "
      "dati e useranno un identificatore univoco sul tuo dispositivo per mostrarti annunci. Scopri di più su come questa "
      "app e i nostri partner raccolgono e usano dati:",
      "Privacy dei dati", "Accettare", "Non adesso"}},
    {"fr",
     {"Zelquor",
      "Nous nous soucions de votre confidentialité et de la sécurité de vos données. Nous gardons les applications "
      "gratuites en diffusant des annonces.",
      "Pouvons-nous continuer à utiliser vos données pour personnaliser les annonces pour vous?",
      "Vous pouvez modifier votre choix à tout moment dans les paramètres de l'application. Nos partenaires collecteront "
      "des données et utiliseront un identifiant unique sur votre appareil pour vous montrer des annonces. "
      "Apprenez-en davantage sur la façon dont cette application et nos partenaires collectent et utilisent données:",
      "Confidentialité des données", "Accepter", "Pas maintenant"}},
    {"de",
     {"Zelquor",
      "Wir kümmern uns um Ihre Privatsphäre und Datensicherheit. Wir halten Apps frei, indem wir Anzeigen schalten.",
      "Können wir Ihre Daten weiterhin verwenden, um Anzeigen für Sie anzupassen?",
      "Sie können Ihre Auswahl jederzeit in den App-Einstellungen ändern. Unsere Partner sammeln Daten und verwenden "
      "eine eindeutige Kennung auf Ihrem Gerät, um Ihnen Anzeigen zu zeigen. Erfahren Sie mehr darüber, wie diese App "
      "und unsere Partner sammeln und verwenden Daten:",
      "Datenprivatsphäre", "Annehmen", "Nicht jetzt"}},
    {"pt",
     {"Zelquor",
      "Preocupamo-nos com sua privacidade e segurança de dados. Mantemos os aplicativos livres exibindo anúncios.",
      "Podemos continuar usando seus dados para personalizar anúncios para você?",
      "Você pode alterar sua escolha a qualquer momento nas configurações do aplicativo. Nossos parceiros coletam dados "
      "e usam identificadores exclusivos no seu dispositivo para exibir anúncios. Veja mais sobre como esse aplicativo "
      "e nossos parceiros coletam e usam dados:",
      "Dados privados", "Aceitar", "Agora não"}},
    {"",
     {"Zelquor", "We care about your privacy and data security. We keep apps free by showing ads.",
      "Can we continue to use your data to tailor ads for you?",
      "You can change your choice anytime in the app settings. Our partners will collect data and use unique "
      "identifier on your device to show you ads. Learm more about how this app and our partners collect and use data :",
      "Privacy Policy", "Accept", "Not Now"}},
}};

// The set for a stored code, compared exactly; English for anything else.
inline const TextSet& textsFor(std::string_view code) {
  // "es" matches the first entry and returns at once. "en", "ES" and "pt-BR" equal none of the
  // codes, so they run through the whole loop.
  for (const Entry& entry : kTextSets) {
    if (!entry.code.empty() && entry.code == code) return entry.texts;
  }
  // Reached by an empty code as well, since the loop leaves the entry without a code out of the
  // comparison.
  return kTextSets.back().texts;
}

}  // namespace menus::privacy_texts
