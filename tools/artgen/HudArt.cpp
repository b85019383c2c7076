#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Icons.h"
#include "Painter.h"
#include "Picture.h"

// Free-standing icons with a shadow and a sheen: the small ones beside the
// clock, the score and the best result on the game screens, and the privacy
// screen's shield.
namespace artgen {

namespace {

struct HudIcon {
  std::string_view name;
  Icon icon;
  Colour ink;
  double sheen;  // how white the gloss is at its top; less on dark, which it would grey
  int size;
};

constexpr std::array<HudIcon, 4> kHudIcons{{
    {"icon_clock", icons::alarmClock, palette::neutralDark, 0.3, 96},
    {"icon_star", icons::roundedStar, palette::gold, 0.7, 96},
    {"icon_trophy", icons::trophy, palette::gold, 0.6, 96},
    {"icon_privacy", icons::shieldWithTick, palette::easyBlue, 0.6, 200},
}};

void drawHudIcon(cairo_t* cr, const HudIcon& hud) {
  // Margins and shadow are drawn to the 96 px icons, and scale with the size.
  const double scale = hud.size / 96.0;
  const Box box{8 * scale, 5 * scale, hud.size - 16 * scale, hud.size - 16 * scale};
  cairo_push_group(cr);
  drawIcon(cr, box, hud.icon, hud.ink);
  const Pattern icon(cairo_pop_group(cr));

  softShadow(cr, [&](cairo_t* shadowCr) {
    cairo_set_source(shadowCr, icon.get());
    cairo_paint(shadowCr);
  }, {0, 3 * scale, static_cast<int>(2 * scale), palette::neutralDark.withAlpha(0.4)});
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
        {std::string(hud.name), hud.size, hud.size, [&hud](cairo_t* cr) { drawHudIcon(cr, hud); }});
  }
  return pictures;
}

}  // namespace artgen
