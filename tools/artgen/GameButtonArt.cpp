#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Icons.h"
#include "Painter.h"
#include "Picture.h"
#include "RoundButton.h"

// The buttons of the game screens: blank pills whose labels the game writes
// at run time, the tick that marks a chosen one, and the round back, restart,
// undo, redo and sound buttons.
namespace artgen {

namespace {

struct Pill {
  std::string_view name;
  Swatch swatch;
  Colour rim = {0, 0, 0, 0};  // a line round the face, for pills as pale as what they lie on
};

constexpr std::array<Pill, 8> kPills{{
    {"pill_blue", swatch::easy},
    {"pill_green", swatch::medium},
    {"pill_red", swatch::hard},
    {"pill_pink", swatch::veryHard},
    {"pill_yellow", swatch::extra},
    {"pill_teal", swatch::records},
    {"pill_white", swatch::light, palette::rimGrey},
    {"pill_grey", swatch::slate},
}};

constexpr int kPillWidth = 480;
constexpr int kPillHeight = 150;

struct RoundButton {
  std::string_view name;
  Icon icon;
};

constexpr std::array<RoundButton, 7> kRoundButtons{{
    {"boton_back", icons::backArrow},
    {"boton_new", icons::restartArrow},
    {"boton_undo", icons::undoArrow},
    {"boton_redo", icons::redoArrow},
    {"iconosonido_on", icons::speakerWithWaves},
    {"iconosonido_off", icons::speakerMuted},
    {"iconosonido_", icons::speakerWithQuietWaves},
}};

void drawPill(cairo_t* cr, const Pill& pill) {
  // Room left and right for the shadow's blur, more below where it falls.
  const Box body{10, 6, kPillWidth - 20.0, kPillHeight - 30.0};
  drawButton(cr, body, body.height / 2, pill.swatch);
  if (pill.rim.alpha == 0) return;
  roundedRectPath(cr, body.inset(1), body.height / 2 - 1);
  setSource(cr, pill.rim);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

constexpr int kMarkSize = 104;  // room for the shadow below the disc

// A green disc in a white ring with a white tick, raised like the buttons it sits on.
void drawChosenMark(cairo_t* cr) {
  constexpr double centre = kMarkSize / 2.0, outer = 40, inner = 33;
  softShadow(cr, [&](cairo_t* shadowCr) {
    circlePath(shadowCr, centre, centre - 2, outer);
    cairo_fill(shadowCr);
  }, {0, 4, 3, palette::neutralDark.withAlpha(0.45)});
  circlePath(cr, centre, centre - 2, outer);
  setSource(cr, palette::white);
  cairo_fill(cr);
  circlePath(cr, centre, centre - 2, inner);
  setVerticalGradient(cr, centre - inner, centre + inner, swatch::medium.base.lighter(0.3), swatch::medium.base);
  cairo_fill(cr);
  drawIcon(cr, Box::centredAt(centre, centre - 2, 44, 44), icons::tick, palette::white);
}

}  // namespace

std::vector<Picture> gameButtonPictures() {
  std::vector<Picture> pictures;
  for (const auto& pill : kPills) {
    pictures.push_back(
        {std::string(pill.name), kPillWidth, kPillHeight, [&pill](cairo_t* cr) { drawPill(cr, pill); }});
  }
  pictures.push_back({"mark_chosen", kMarkSize, kMarkSize, drawChosenMark});
  for (const auto& button : kRoundButtons) {
    pictures.push_back({std::string(button.name), kRoundButtonSize, kRoundButtonSize,
                        [&button](cairo_t* cr) { drawRoundButton(cr, button.icon, palette::neutralDark); }});
  }
  return pictures;
}

}  // namespace artgen
