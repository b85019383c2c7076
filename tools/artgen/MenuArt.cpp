/*
 * Turns tables of names, sizes, colours and icons into the list of menu pictures that menuPictures
 * returns. An entry pairs a name and a pixel size with a callback, and the drawing waits until
 * that callback is given a cairo context. The callbacks keep references into the constant tables,
 * which outlive the returned list. The table of menu buttons is split by position: its leading
 * kDifficulties rows share one label size per language, while the later rows are sized on their
 * own.
 */
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Cards.h"
#include "Icons.h"
#include "LabelledButton.h"
#include "Languages.h"
#include "Painter.h"
#include "Picture.h"
#include "RoundButton.h"
#include "Title.h"

// The main menu: difficulty buttons, the title, the round and the puzzle
// shortcut buttons, and the background behind them.
namespace artgen {

namespace {

struct MenuButton {
  std::string_view name;
  int width, height;
  Swatch swatch;
  Icon icon;  // drawn left of the label when set
  Colour iconInk;
  Localized labels;
};

// The four difficulties must stay in front, because menuPictures and difficultyLabelSize pick them
// by an index below kDifficulties. A row inserted among them would join the shared sizing and push
// another one out of it.
const std::array<MenuButton, 6> kMenuButtons{{
    {"botoneasy", 450, 190, swatch::easy, nullptr, {}, words::easy},
    {"botonmedium", 450, 190, swatch::medium, nullptr, {}, words::medium},
    {"botonhard", 450, 190, swatch::hard, nullptr, {}, words::hard},
    {"botonveryhard", 450, 190, swatch::veryHard, nullptr, {}, words::veryHard},
    {"botonextra", 930, 190, swatch::extra, icons::risingStars, palette::darkBrown,
     {"EXTRA LEVELS", "NIVELES EXTRA", "NIVEAUX EXTRA", "EXTRA-STUFEN", "LIVELLI EXTRA", "NÍVEIS EXTRA"}},
    {"botonscores", 930, 160, swatch::records, icons::trophy, palette::extraYellow, words::records},
}};

constexpr Localized kSubtitles{"Memory Puzzle", "Juego de Memoria", "Jeu de Mémoire",
                               "Memory-Spiel",  "Gioco di Memoria", "Jogo da Memória"};

struct RoundButton {
  std::string_view name;
  Icon icon;
  Colour ink;
};

const std::array<RoundButton, 4> kRoundButtons{{
    {"boton_settings", icons::gear, palette::neutralDark},
    {"boton_signin", icons::gamepad, palette::neutralDark},
    {"boton_leaderboards", icons::risingBarsWithCrown, palette::neutralDark},
    {"boton_achievements", icons::starMedal, palette::neutralDark},
}};

struct ShortcutButton {
  std::string_view name;
  Icon icon;
};

constexpr std::array<ShortcutButton, 4> kShortcutButtons{{
    {"boton_sliding", icons::slidingTiles},
    {"boton_sudoku", icons::sudokuGrid},
    {"boton_tictactoe", icons::ticTacToe},
    {"boton_wordsearch", icons::wordSearch},
}};

constexpr std::array<Colour, 5> kSoftColours{palette::softEasy, palette::softMedium, palette::softHard,
                                             palette::softVeryHard, palette::softLadder};

// Room around a button for its shadow, more below where the shadow falls.
Box buttonBody(int width, int height) { return {10, 6, width - 20.0, height - 24.0}; }

constexpr double kLabelPadding = 44;
// The four difficulties stand in two rows of one size: per language their
// labels share the size the longest of them fits at.
constexpr std::size_t kDifficulties = 4;

void drawMenuButton(cairo_t* cr, const MenuButton& button, std::string_view label, double largestSize = 0) {
  // A 450 by 190 picture gets a body of 430 by 166 at (10, 6), which leaves 10 px at either side,
  // 6 px above and 18 px below.
  drawLabelledButton(cr, buttonBody(button.width, button.height), 40, button.swatch,
                     {label, button.icon, button.iconInk}, kLabelPadding, largestSize);
}

// Measures the label of each difficulty on its own button and keeps the smallest result. If the
// four fitted at 80, 72, 90 and 60, all of them would be drawn at 60.
double difficultyLabelSize(cairo_t* cr, std::size_t language) {
  double size = 0;
  for (std::size_t i = 0; i < kDifficulties; ++i) {
    const MenuButton& button = kMenuButtons[i];
    const double own = buttonLabelSize(cr, buttonBody(button.width, button.height), button.swatch,
                                       button.labels[language], kLabelPadding);
    // The first size has to replace the starting 0, which would otherwise win every comparison.
    size = i == 0 ? own : std::min(size, own);
  }
  return size;
}

void drawShortcutButton(cairo_t* cr, const ShortcutButton& button) {
  const Box body{12, 5, 186, 122};
  drawButton(cr, body, 30, swatch::dark);
  // The face is shorter than the body by the edge strip, here about 6.7 px, so centring on it puts
  // the icon some 3 px higher than the body's own centre.
  const Box face = buttonFace(body);
  drawIcon(cr, Box::centredAt(face.centreX(), face.centreY(), 92, 92), button.icon, palette::white);
}

void drawMenuBackground(cairo_t* cr, int width, int height) {
  cairo_rectangle(cr, 0, 0, width, height);
  setVerticalGradient(cr, 0, height, palette::skyTop, palette::mintBottom);
  cairo_fill(cr);
  // The area for the cards reaches 60 px past each side of the picture: for 1080 by 1920 it is
  // 1200 by 2040.
  scatterCards(cr, {-60, -60, width + 120.0, height + 120.0}, 5, 9, kSoftColours, 0.35, 7);
}

}  // namespace

std::vector<Picture> menuPictures() {
  std::vector<Picture> pictures;
  for (std::size_t i = 0; i < kDifficulties; ++i) {
    const MenuButton& button = kMenuButtons[i];
    // One index picks both the name's suffix and the label, so kLanguages and the Localized tables
    // must keep their languages in the same order.
    for (std::size_t language = 0; language < kLanguages.size(); ++language) {
      // The callback captures the language rather than the label, because the shared size depends
      // on all four labels of that language and can only be measured once there is a context.
      pictures.push_back({std::string(button.name) + "_" + std::string(kLanguages[language]), button.width,
                          button.height, [&button, language](cairo_t* cr) {
                            drawMenuButton(cr, button, button.labels[language], difficultyLabelSize(cr, language));
                          }});
    }
  }
  for (std::size_t i = kDifficulties; i < kMenuButtons.size(); ++i) {
    const MenuButton& button = kMenuButtons[i];
    addLocalizedPictures(pictures, button.name, button.width, button.height, button.labels,
                         [&button](cairo_t* cr, std::string_view label) { drawMenuButton(cr, button, label); });
  }
  addLocalizedPictures(pictures, "titulo", 900, 320, kSubtitles, drawTitle);
  for (const auto& button : kRoundButtons) {
    pictures.push_back({std::string(button.name), kRoundButtonSize, kRoundButtonSize,
                        [&button](cairo_t* cr) { drawRoundButton(cr, button.icon, button.ink); }});
  }
  for (const auto& button : kShortcutButtons) {
    pictures.push_back(
        {std::string(button.name), 210, 150, [&button](cairo_t* cr) { drawShortcutButton(cr, button); }});
  }
  // The size is given twice, for the picture and for the gradient, and the two must agree for the
  // gradient to end at the bottom edge.
  pictures.push_back({"fondo_menu", 1080, 1920, [](cairo_t* cr) { drawMenuBackground(cr, 1080, 1920); }});
  return pictures;
}

}  // namespace artgen
