/*
 * Builds the element tree of the records screen and hands its parts to a Records behaviour. One
 * table of rows drives both the layout and the wiring, so each caption and value is created and
 * stored in its field in the same pass. Caption pictures start empty and values start as "-",
 * until Records::start puts in the real content.
 */
#include <array>

#include "menus/MenuLayout.h"
#include "menus/MenuScreens.h"
#include "menus/Records.h"
#include "platform/Design.h"
#include "platform/Parts.h"
#include "shell/Banners.h"

namespace menus {

namespace {

namespace design = platform::design;
using layout::onSheet;
using platform::Element;

// The member pointers say which Records fields receive the two elements created for the row.
struct Row {
  const char* caption;
  const char* value;
  Element Records::*captionField;
  Element Records::*valueField;
  float height;
};

// Five rows; the ladder's record takes two lines.
constexpr std::array<Row, 5> kRows{{
    {"imagenEasy", "TimeEasy", &Records::imagenEasy, &Records::TimeEasy, 150},
    {"imagenMedium", "TimeMedium", &Records::imagenMedium, &Records::TimeMedium, 150},
    {"imagenHard", "TimeHard", &Records::imagenHard, &Records::TimeHard, 150},
    {"imagenVeryHard", "TimeVeryHard", &Records::imagenVeryHard, &Records::TimeVeryHard, 150},
    {"imagenExtra", "TimeExtra", &Records::imagenExtra, &Records::TimeExtra, 210},
}};

}  // namespace

void recordsScreen(Element root, platform::Engine& engine) {
  Element sheet = layout::menuSheet(root, engine);
  auto* screen = root.addBehaviour<Records>();
  screen->botonBack = layout::backButton(sheet, engine);
  screen->tituloScores = design::picture(sheet, "tituloScores", onSheet(0, 280, {900, 240}), {});

  float top = 440;
  // Four rows of 174 and one of 234, gaps included, make 930, and 36 more gives 966. The panel is
  // centred at 440 + 483 - 30 = 893, so it runs from 410 to 1376. The rows run from 440 to 1346,
  // which leaves 30 above and below them.
  const float tableHeight = [] {
    float sum = 0;
    for (const Row& row : kRows) sum += row.height + 24;
    return sum + 36;
  }();
  design::panel(sheet, "table", onSheet(0, top + tableHeight / 2 - 30, {980, tableHeight}), layout::kPanel, 48);
  for (const Row& row : kRows) {
    const float middle = top + row.height / 2;
    screen->*row.captionField = design::picture(sheet, row.caption, onSheet(-260, middle, {340, 120}), {});
    Element value = design::label(sheet, row.value, onSheet(190, middle, {520, row.height}), "-", 62, layout::kInk);
    // A long word like "Punktestand" shrinks instead of breaking the ladder's record onto a third line.
    value.part<platform::Text>()->wrap = false;
    screen->*row.valueField = value;
    top += row.height + 24;
  }
  root.addBehaviour<shell::Banners>();
}

}  // namespace menus
