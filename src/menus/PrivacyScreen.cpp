/*
 * Lays out the privacy question on a card: title, three paragraphs, two page buttons and the two
 * answers. The elements go into the fields of Privacy, whose start() supplies the paragraphs and
 * replaces the title and answer labels written here.
 */
#include "menus/MenuLayout.h"
#include "menus/MenuScreens.h"
#include "menus/Privacy.h"
#include "platform/Design.h"

namespace menus {

namespace design = platform::design;
using layout::onSheet;
using platform::Element;

void privacyScreen(Element root, platform::Engine& engine) {
  Element sheet = layout::menuSheet(root, engine);
  auto* screen = root.addBehaviour<Privacy>();
  // Centred at 770 and 1500 high, the card covers 20 to 1520 of the sheet's 1580.
  design::panel(sheet, "card", onSheet(0, 770, {1000, 1500}), layout::kPanel, 56);
  // The shield sits beside the title so the paragraphs get the height.
  design::picture(sheet, "icon", onSheet(-250, 125, {150, 150}), engine.resources().picture("icon_privacy"));
  screen->titulo = design::label(sheet, "titulo", onSheet(70, 125, {560, 120}), "Zelquor", 92, layout::kInk);

  const auto paragraph = [&](const char* name, float yFromTop, float height, float size, bool bold) {
    Element text = design::label(sheet, name, onSheet(0, yFromTop, {900, height}), "", size, layout::kInk,
                                 platform::HorizontalAlign::Center, bold);
    // The text arrives later and its length varies by language, so its smallest size is set to 60
    // percent of the normal one, 25.2 for 42.
    text.part<platform::Text>()->minFontSize = size * 0.6f;
    return text;
  };
  // The paragraphs cover 205 to 395, 405 to 595 and 605 to 955, and the page buttons begin at 978.
  // Making one taller means moving what lies below it.
  screen->textoPrivacy1 = paragraph("textoPrivacy1", 300, 190, 42, false);
  screen->textoPrivacy2 = paragraph("textoPrivacy2", 500, 190, 48, true);
  screen->textoPrivacy3 = paragraph("textoPrivacy3", 780, 350, 38, false);

  screen->botonTerms = layout::pill(sheet, "botonTerms", onSheet(-230, 1040, {430, 124}), engine, "pill_white",
                                    "Terms of Use", 38, layout::kInk);
  screen->botonPrivacy = layout::pill(sheet, "botonPrivacy", onSheet(230, 1040, {430, 124}), engine, "pill_white",
                                      "Privacy Policy", 38, layout::kInk);
  // A long page name takes two lines rather than small type.
  for (Element page : {screen->botonTerms, screen->botonPrivacy}) page.findText().part<platform::Text>()->wrap = true;
  // The two buttons stand side by side, so they share one text size even when one label is much
  // longer.
  design::sameTextSize({screen->botonTerms, screen->botonPrivacy}, "privacyPages");
  screen->botonAceptar =
      layout::pill(sheet, "botonAceptar", onSheet(0, 1220, {780, 160}), engine, "pill_green", "Accept", 60);
  screen->botonRechazar =
      layout::pill(sheet, "botonRechazar", onSheet(0, 1410, {780, 130}), engine, "pill_grey", "Not Now", 50);
}

}  // namespace menus
