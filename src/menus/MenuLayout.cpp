/*
 * Provides the frame and building blocks of the menu screens: a screen first calls menuSheet(),
 * then places elements on the returned sheet with onSheet().
 */
#include "menus/MenuLayout.h"

#include "platform/Design.h"
#include "platform/FitToParent.h"

namespace menus::layout {

namespace design = platform::design;
using platform::Element;
using platform::RectTransform;

Element menuSheet(Element root, platform::Engine& engine) {
  design::backdrop(root, "fondo", engine.resources().picture("fondo_menu"));
  Element room = design::box(root, "room", RectTransform::stretched(0, platform::kBannerHeight, 0, 0));
  Element sheet = design::box(room, "menu", RectTransform::at(design::kCenter, {0, 0}, kSheet));
  // The sheet is fitted to its parent, the room, and not to the root, which is what keeps the
  // banner's height out of the scaling.
  sheet.addBehaviour<platform::FitToParent>(kSheet);
  return sheet;
}

RectTransform onSheet(float x, float yFromTop, platform::Vec2 size) {
  // Offsets from the top edge are negative downwards, hence the sign. With a centred pivot,
  // yFromTop 95 and height 150 cover 20 to 170.
  return RectTransform::at(design::kTop, {x, -yFromTop}, size, {0.5f, 0.5f});
}

Element backButton(Element sheet, platform::Engine& engine) {
  return pill(sheet, "botonBack", RectTransform::at(design::kTopLeft, {30, -30}, {260, 110}, {0, 1}), engine,
              "pill_blue", "« Back", 44);
}

Element pill(Element parent, std::string name, const RectTransform& place, platform::Engine& engine,
             const char* picture, std::string text, float fontSize, platform::Color ink) {
  return design::labelledButton(parent, std::move(name), place, engine.resources().picture(picture), std::move(text),
                                fontSize, ink);
}

}  // namespace menus::layout
