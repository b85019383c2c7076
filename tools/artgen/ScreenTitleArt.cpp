#include <array>
#include <string_view>
#include <vector>

#include "Icons.h"
#include "Languages.h"
#include "Picture.h"
#include "TitleLettering.h"

// The titles at the head of the records and settings screens: the screen's
// name in the game title's lettering, after a badge with the screen's icon.
namespace artgen {

namespace {

struct ScreenTitle {
  std::string_view name;
  TitleBadge badge;
  Localized words;
};

const std::array<ScreenTitle, 2> kScreenTitles{{
    {"tituloscores", {swatch::records, icons::trophy, palette::gold}, words::records},
    {"titulosettings",
     {swatch::dark, icons::gear, palette::white},
     {"SETTINGS", "AJUSTES", "PARAMÈTRES", "EINSTELLUNGEN", "IMPOSTAZIONI", "CONFIGURAÇÕES"}},
}};

constexpr int kTitleWidth = 900;
constexpr int kTitleHeight = 240;
// Where the capitals go, with room around them for accents, the sticker and
// the shadow.
constexpr Box kCapitals{56, 78, kTitleWidth - 112.0, 84};

}  // namespace

std::vector<Picture> screenTitlePictures() {
  std::vector<Picture> pictures;
  for (const auto& title : kScreenTitles) {
    addLocalizedPictures(pictures, title.name, kTitleWidth, kTitleHeight, title.words,
                         [&title](cairo_t* cr, std::string_view word) { drawTitleWord(cr, word, kCapitals, title.badge); });
  }
  return pictures;
}

}  // namespace artgen
