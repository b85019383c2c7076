#include <array>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "Cards.h"
#include "Icons.h"
#include "Painter.h"
#include "Picture.h"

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

struct TitleLetter {
  std::string_view letter;
  Colour colour;
  Colour rim;      // a thin line between the letter and its white border
  double degrees;  // a little tilt each way makes the word bounce
  double lift;
};

const std::array<TitleLetter, 7> kTitleLetters{{
    {"Z", palette::easyBlue, swatch::easy.edge, -6, 2},
    {"E", palette::mediumGreen, swatch::medium.edge, 4, -6},
    {"L", palette::hardRed, swatch::hard.edge, -3, 3},
    {"Q", palette::veryHardPink, swatch::veryHard.edge, 5, -5},
    {"U", palette::extraYellow, palette::darkBrown, -4, 3},
    {"O", palette::recordsTeal, swatch::records.edge, 3, -6},
    {"R", palette::easyBlue, swatch::easy.edge, -5, 2},
}};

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

constexpr const char* kBoldFont = "DejaVu Sans, WenQuanYi Micro Hei Bold";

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

struct PlacedLetter {
  TextOutline outline;
  double pivotX, pivotY;  // the middle of the letter's capital height
  double capMiddle;       // the same, from the outline's origin
  const TitleLetter* letter;
};

std::vector<PlacedLetter> placeTitleLetters(cairo_t* cr, const Box& area) {
  constexpr double trialSize = 100;
  double trialWidth = 0;
  for (const auto& letter : kTitleLetters) trialWidth += textOutline(cr, letter.letter, kBoldFont, trialSize).advance;
  const double size = trialSize * area.width / trialWidth;
  // Centring on the capital height rather than each letter's ink keeps the
  // tail of the Q from lifting it.
  const Box capital = textOutline(cr, "H", kBoldFont, size).ink;
  const double capMiddle = capital.centreY();

  std::vector<PlacedLetter> placed;
  double x = area.x;
  for (const auto& letter : kTitleLetters) {
    TextOutline outline = textOutline(cr, letter.letter, kBoldFont, size);
    const double advance = outline.advance;
    placed.push_back({std::move(outline), x + advance / 2, area.centreY() + letter.lift, capMiddle, &letter});
    x += advance;
  }
  return placed;
}

// Runs `paint` with the letter's outline as the current path, in place.
void withLetterPath(cairo_t* cr, const PlacedLetter& placed, const std::function<void()>& paint) {
  cairo_save(cr);
  cairo_translate(cr, placed.pivotX, placed.pivotY);
  cairo_rotate(cr, placed.letter->degrees * std::numbers::pi / 180);
  cairo_translate(cr, -placed.outline.advance / 2, -placed.capMiddle);
  cairo_new_path(cr);
  cairo_append_path(cr, placed.outline.path.get());
  paint();
  cairo_restore(cr);
}

void strokeAndFill(cairo_t* cr, double width) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void drawTitleWord(cairo_t* cr, const Box& area) {
  const std::vector<PlacedLetter> letters = placeTitleLetters(cr, area);
  constexpr double rounding = 7, rim = 3, border = 11, outerLine = 2.5;

  softShadow(cr, [&](cairo_t* shadowCr) {
    for (const auto& placed : letters) {
      withLetterPath(shadowCr, placed, [&] { strokeAndFill(shadowCr, 2 * (rounding + rim + border + outerLine)); });
    }
  }, {0, 8, 5, palette::neutralDark.withAlpha(0.45)});

  for (const auto& placed : letters) {
    withLetterPath(cr, placed, [&] {
      setSource(cr, palette::neutralDark.withAlpha(0.55));
      strokeAndFill(cr, 2 * (rounding + rim + border + outerLine));
    });
  }
  for (const auto& placed : letters) {
    withLetterPath(cr, placed, [&] {
      setSource(cr, palette::white);
      strokeAndFill(cr, 2 * (rounding + rim + border));
    });
  }
  for (const auto& placed : letters) {
    const TitleLetter& letter = *placed.letter;
    const Box& ink = placed.outline.ink;
    withLetterPath(cr, placed, [&] {
      setSource(cr, letter.rim);
      strokeAndFill(cr, 2 * (rounding + rim));
    });
    withLetterPath(cr, placed, [&] {
      cairo_push_group(cr);
      cairo_append_path(cr, placed.outline.path.get());
      setVerticalGradient(cr, ink.y, ink.bottom(), letter.colour.lighter(0.4), letter.colour);
      strokeAndFill(cr, 2 * rounding);
      // A sheen over the upper half, kept on the letter.
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      cairo_rectangle(cr, ink.x - 20, ink.y - 20, ink.width + 40, ink.height * 0.45 + 20);
      setVerticalGradient(cr, ink.y - rounding, ink.y + ink.height * 0.45, palette::white.withAlpha(0.55),
                          palette::white.withAlpha(0.1));
      cairo_fill(cr);
      cairo_pop_group_to_source(cr);
      cairo_paint(cr);
    });
  }
}

void drawSubtitle(cairo_t* cr, std::string_view subtitle, const Box& ribbon) {
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, ribbon, ribbon.height / 2);
    cairo_fill(shadowCr);
  }, {0, 4, 4, palette::neutralDark.withAlpha(0.35)});
  roundedRectPath(cr, ribbon, ribbon.height / 2);
  setVerticalGradient(cr, ribbon.y, ribbon.bottom(), palette::white, palette::white.darker(0.06));
  cairo_fill(cr);
  TextStyle style;
  style.largestSize = ribbon.height * 0.62;
  style.fill = palette::neutralDark;
  drawFittedText(cr, subtitle, ribbon.inset(ribbon.height * 0.6, ribbon.height * 0.14), style);
}

void drawTitleCard(cairo_t* cr, double centreX, double centreY, double degrees, const Colour& colour) {
  constexpr double width = 48;
  softShadow(cr, [&](cairo_t* shadowCr) { drawCard(shadowCr, centreX, centreY, width + 8, degrees, palette::white); },
             {0, 4, 3, palette::neutralDark.withAlpha(0.35)});
  drawCard(cr, centreX, centreY, width + 8, degrees, palette::white);
  drawCard(cr, centreX, centreY, width, degrees, colour);
}

void drawTitle(cairo_t* cr, std::string_view subtitle) {
  const Box ribbon{210, 238, 480, 62};
  drawTitleWord(cr, {62, 36, 776, 160});
  drawTitleCard(cr, ribbon.x - 62, ribbon.centreY() - 12, -16, palette::veryHardPink);
  drawTitleCard(cr, ribbon.right() + 62, ribbon.centreY() - 12, 14, palette::recordsTeal);
  drawSubtitle(cr, subtitle, ribbon);
}

void drawRoundButton(cairo_t* cr, const RoundButton& button) {
  constexpr double centreX = 75, centreY = 69, radius = 62;
  softShadow(cr, [&](cairo_t* shadowCr) {
    circlePath(shadowCr, centreX, centreY, radius);
    cairo_fill(shadowCr);
  }, {0, 5, 4, palette::neutralDark.withAlpha(0.4)});
  circlePath(cr, centreX, centreY, radius);
  setVerticalGradient(cr, centreY - radius, centreY + radius, palette::white, Colour::rgb(226, 233, 242));
  cairo_fill_preserve(cr);
  setSource(cr, Colour::rgb(200, 210, 224));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  drawIcon(cr, Box::centredAt(centreX, centreY, 78, 78), button.icon, button.ink);
}

void drawShortcutButton(cairo_t* cr, const ShortcutButton& button) {
  const Box body{8, 5, 194, 126};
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
    pictures.push_back({std::string(button.name), 150, 150, [&button](cairo_t* cr) { drawRoundButton(cr, button); }});
  }
  for (const auto& button : kShortcutButtons) {
    pictures.push_back(
        {std::string(button.name), 210, 150, [&button](cairo_t* cr) { drawShortcutButton(cr, button); }});
  }
  pictures.push_back({"fondo_menu", 1080, 1920, [](cairo_t* cr) { drawMenuBackground(cr, 1080, 1920); }});
  return pictures;
}

}  // namespace artgen
