#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Cards.h"
#include "Icons.h"
#include "Painter.h"
#include "Picture.h"
#include "RoundButton.h"
#include "Title.h"

// The main menu: difficulty buttons, the title, the round and the puzzle
// shortcut buttons, and the background behind them.
namespace artgen {

namespace {

constexpr std::array<std::string_view, 6> kLanguages{"en", "es", "fr", "de", "it", "pt"};

// One text per language, in the order of kLanguages.
using Localized = std::array<std::string_view, kLanguages.size()>;

struct MenuButton {
  std::string_view name;
  int width, height;
  Swatch swatch;
  Icon icon;  // drawn left of the label when set
  Colour iconInk;
  Localized labels;
};

const std::array<MenuButton, 6> kMenuButtons{{
    {"botoneasy", 450, 190, swatch::easy, nullptr, {},
     {"EASY", "FÁCIL", "FACILE", "LEICHT", "FACILE", "FÁCIL"}},
    {"botonmedium", 450, 190, swatch::medium, nullptr, {},
     {"MEDIUM", "MEDIO", "MOYEN", "MITTEL", "MEDIO", "MÉDIO"}},
    {"botonhard", 450, 190, swatch::hard, nullptr, {},
     {"HARD", "DIFÍCIL", "DIFFICILE", "SCHWER", "DIFFICILE", "DIFÍCIL"}},
    {"botonveryhard", 450, 190, swatch::veryHard, nullptr, {},
     {"VERY HARD", "MUY DIFÍCIL", "TRÈS DIFFICILE", "SEHR SCHWER", "MOLTO DIFFICILE", "MUITO DIFÍCIL"}},
    {"botonextra", 930, 190, swatch::extra, icons::risingStars, palette::darkBrown,
     {"EXTRA LEVELS", "NIVELES EXTRA", "NIVEAUX EXTRA", "EXTRA-STUFEN", "LIVELLI EXTRA", "NÍVEIS EXTRA"}},
    {"botonscores", 930, 160, swatch::records, icons::trophy, palette::extraYellow,
     {"RECORDS", "RÉCORDS", "RECORDS", "REKORDE", "RECORD", "RECORDES"}},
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

void drawMenuButton(cairo_t* cr, const MenuButton& button, std::string_view label) {
  const Box body = buttonBody(button.width, button.height);
  drawButton(cr, body, 40, button.swatch);
  const Box face = buttonFace(body);
  const double padding = 44;
  Box labelArea = face.inset(padding, face.height * 0.16);
  if (button.icon) {
    const double iconSize = face.height * 0.8;
    const Box iconBox = Box::centredAt(face.x + padding + iconSize / 2, face.centreY(), iconSize, iconSize);
    drawIcon(cr, iconBox, button.icon, button.iconInk);
    labelArea.x = iconBox.right() + 24;
    labelArea.width = face.right() - padding - labelArea.x;
  }
  drawFittedText(cr, label, labelArea, buttonLabelStyle(button.swatch, face.height * 0.54));
}

void drawShortcutButton(cairo_t* cr, const ShortcutButton& button) {
  const Box body{12, 5, 186, 122};
  drawButton(cr, body, 30, swatch::dark);
  const Box face = buttonFace(body);
  drawIcon(cr, Box::centredAt(face.centreX(), face.centreY(), 92, 92), button.icon, palette::white);
}

void drawMenuBackground(cairo_t* cr, int width, int height) {
  cairo_rectangle(cr, 0, 0, width, height);
  setVerticalGradient(cr, 0, height, palette::skyTop, palette::mintBottom);
  cairo_fill(cr);
  scatterCards(cr, {-60, -60, width + 120.0, height + 120.0}, 5, 9, kSoftColours, 0.35, 7);
}

}  // namespace

std::vector<Picture> menuPictures() {
  std::vector<Picture> pictures;
  for (const auto& button : kMenuButtons) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
      const std::string_view label = button.labels[i];
      pictures.push_back({std::string(button.name) + "_" + std::string(kLanguages[i]), button.width, button.height,
                          [&button, label](cairo_t* cr) { drawMenuButton(cr, button, label); }});
    }
  }
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string_view subtitle = kSubtitles[i];
    pictures.push_back({"titulo_" + std::string(kLanguages[i]), 900, 320,
                        [subtitle](cairo_t* cr) { drawTitle(cr, subtitle); }});
  }
  for (const auto& button : kRoundButtons) {
    pictures.push_back({std::string(button.name), kRoundButtonSize, kRoundButtonSize,
                        [&button](cairo_t* cr) { drawRoundButton(cr, button.icon, button.ink); }});
  }
  for (const auto& button : kShortcutButtons) {
    pictures.push_back(
        {std::string(button.name), 210, 150, [&button](cairo_t* cr) { drawShortcutButton(cr, button); }});
  }
  pictures.push_back({"fondo_menu", 1080, 1920, [](cairo_t* cr) { drawMenuBackground(cr, 1080, 1920); }});
  return pictures;
}

}  // namespace artgen
