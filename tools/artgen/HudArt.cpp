#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Icons.h"
#include "Painter.h"
#include "Picture.h"

// The small pictures beside the clock, the score and the best result on the
// game screens: free-standing icons with a shadow and a sheen.
namespace artgen {

namespace {

struct HudIcon {
  std::string_view name;
  Icon icon;
  Colour ink;
  double sheen;  // how white the gloss is at its top; less on dark, which it would grey
};

constexpr std::array<HudIcon, 3> kHudIcons{{
    {"icon_clock", icons::alarmClock, palette::neutralDark, 0.3},
    {"icon_star", icons::roundedStar, palette::gold, 0.7},
    {"icon_trophy", icons::trophy, palette::gold, 0.6},
}};

constexpr int kHudIconSize = 96;

void drawHudIcon(cairo_t* cr, const HudIcon& hud) {
  const Box box{8, 5, kHudIconSize - 16.0, kHudIconSize - 16.0};
  cairo_push_group(cr);
  drawIcon(cr, box, hud.icon, hud.ink);
  const Pattern icon(cairo_pop_group(cr));

  softShadow(cr, [&](cairo_t* shadowCr) {
    cairo_set_source(shadowCr, icon.get());
    cairo_paint(shadowCr);
  }, {0, 3, 2, palette::neutralDark.withAlpha(0.4)});
  cairo_set_source(cr, icon.get());
  cairo_paint(cr);
  // A sheen over the upper part, like the buttons' gloss; the icon's
  // coverage is the mask, so that it lies only on the icon.
  cairo_save(cr);
  cairo_save(cr);
  cairo_translate(cr, box.centreX(), box.y + box.height * 0.2);
  cairo_scale(cr, box.width * 0.6, box.height * 0.3);
  circlePath(cr, 0, 0, 1);
  cairo_restore(cr);
  cairo_clip(cr);
  setVerticalGradient(cr, box.y, box.y + box.height * 0.5, palette::white.withAlpha(hud.sheen),
                      palette::white.withAlpha(hud.sheen * 0.3));
  cairo_mask(cr, icon.get());
  cairo_restore(cr);
}

}  // namespace

std::vector<Picture> hudPictures() {
  std::vector<Picture> pictures;
  for (const auto& hud : kHudIcons) {
    pictures.push_back(
        {std::string(hud.name), kHudIconSize, kHudIconSize, [&hud](cairo_t* cr) { drawHudIcon(cr, hud); }});
  }
  return pictures;
}

}  // namespace artgen
