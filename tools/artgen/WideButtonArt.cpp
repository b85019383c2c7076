#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Icons.h"
#include "Painter.h"
#include "Picture.h"
#include "RoundButton.h"

// The wide buttons of the settings and privacy screens: a glossy pill with a
// white badge at its left end. The game writes each label on the right part.
namespace artgen {

namespace {

struct WideButton {
  std::string_view name;
  Swatch swatch;
  Icon icon;
};

constexpr std::array<WideButton, 4> kWideButtons{{
    {"botonsonido_on", swatch::records, icons::speakerWithWaves},
    {"botonsonido_off", swatch::slate, icons::speakerMuted},
    {"boton_animaciones", swatch::veryHard, icons::cardsTurning},
    {"boton_privacidad", swatch::easy, icons::shieldWithTick},
}};

constexpr int kWideButtonWidth = 900;
constexpr int kWideButtonHeight = 160;

void drawWideButton(cairo_t* cr, const WideButton& button) {
  // Room for the shadow, more below where it falls.
  const Box body{10, 6, kWideButtonWidth - 20.0, kWideButtonHeight - 24.0};
  drawButton(cr, body, body.height / 2, button.swatch);
  // The badge sits in the pill's rounded end, clear of the label, which
  // starts 190 px in.
  const Box face = buttonFace(body);
  const double radius = face.height * 0.4;
  drawRoundBadge(cr, face.x + face.height / 2, face.centreY(), radius, button.icon, palette::neutralDark);
}

}  // namespace

std::vector<Picture> wideButtonPictures() {
  std::vector<Picture> pictures;
  for (const auto& button : kWideButtons) {
    pictures.push_back({std::string(button.name), kWideButtonWidth, kWideButtonHeight,
                        [&button](cairo_t* cr) { drawWideButton(cr, button); }});
  }
  return pictures;
}

}  // namespace artgen
