/*
 * Lays out the ladder's start screen and hands its elements to a SelectLevel behaviour, which
 * replaces the English button labels with localized ones when it starts.
 */
#include "menus/MenuLayout.h"
#include "menus/MenuScreens.h"
#include "menus/SelectLevel.h"
#include "platform/Design.h"
#include "shell/Banners.h"

namespace menus {

namespace design = platform::design;
using layout::onSheet;

void selectLevelScreen(platform::Element root, platform::Engine& engine) {
  platform::Element sheet = layout::menuSheet(root, engine);
  auto* screen = root.addBehaviour<SelectLevel>();
  screen->botonBack = layout::backButton(sheet, engine);
  screen->titulo = design::picture(sheet, "titulo", onSheet(0, 380, {700, 320}), engine.resources().picture("emblema_extra"));
  screen->botonNew = layout::pill(sheet, "botonNew", onSheet(0, 760, {760, 180}), engine, "pill_green", "New Game", 64);
  // Taller than the pill above because its label has two lines. The two run from 670 to 850 and
  // from 895 to 1125, leaving 45 between them.
  screen->botonContinue = layout::pill(sheet, "botonContinue", onSheet(0, 1010, {760, 230}), engine, "pill_yellow",
                                       "Continue Game\nLevel: 1", 56, layout::kInk);
  root.addBehaviour<shell::Banners>();
}

}  // namespace menus
