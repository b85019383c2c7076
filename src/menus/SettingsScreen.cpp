/*
 * Builds the settings screen's elements and hands them to a Settings behaviour through its public
 * fields. The fields must be filled before the behaviour's first frame, when start() reads them.
 * What depends on the stored language or switches is left empty or provisional here, and start()
 * replaces it.
 */
#include <array>

#include "menus/MenuLayout.h"
#include "menus/MenuScreens.h"
#include "menus/Settings.h"
#include "platform/Design.h"
#include "shell/Banners.h"

namespace menus {

namespace {

namespace design = platform::design;
using layout::onSheet;
using platform::Element;

// Each language button names its language in that language.
struct LanguageButton {
  const char* name;
  const char* label;
  // Where the finished button is stored, so that the loop below can fill six different fields.
  Element Settings::*field;
};
constexpr std::array<LanguageButton, 6> kLanguages{{{"botonEN", "English", &Settings::botonEN},
                                                    {"botonES", "Español", &Settings::botonES},
                                                    {"botonFR", "Français", &Settings::botonFR},
                                                    {"botonDE", "Deutsch", &Settings::botonDE},
                                                    {"botonIT", "Italiano", &Settings::botonIT},
                                                    {"botonPT", "Português", &Settings::botonPT}}};

// A wide switch: its picture's badge on the left, its label on the right.
Element wideButton(Element sheet, const char* name, float yFromTop, const char* picture, platform::Engine& engine) {
  // The label stays empty until start() sets it. The margins run left, bottom, right, top: the
  // text gets 900 - 190 - 40 = 670 by 160 - 20 - 28 = 112, clear of the badge.
  return design::labelledButton(sheet, name, onSheet(0, yFromTop, {900, 160}), engine.resources().picture(picture), "",
                                54, design::kWhite, {190, 20, 40, 28});
}

}  // namespace

void settingsScreen(Element root, platform::Engine& engine) {
  Element sheet = layout::menuSheet(root, engine);
  auto* screen = root.addBehaviour<Settings>();
  screen->botonBack = layout::backButton(sheet, engine);
  screen->tituloSettings = design::picture(sheet, "tituloSettings", onSheet(0, 280, {900, 240}), {});
  // The picture is provisional: start() swaps it for the one that matches the stored sound switch.
  screen->botonSound = wideButton(sheet, "botonSound", 500, "botonsonido_on", engine);
  screen->botonAnimaciones = wideButton(sheet, "botonAnimaciones", 690, "boton_animaciones", engine);
  screen->botonPrivacy = wideButton(sheet, "botonPrivacy", 880, "boton_privacidad", engine);

  // The chosen language's pill turns blue and wears a tick on its corner.
  screen->chosenPicture = engine.resources().picture("pill_blue");
  screen->chosenInk = design::kWhite;
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    // Three columns at -300, 0 and 300. The cast comes before the subtraction because i is
    // unsigned, and 0 - 1 would wrap round. For i = 4, x is 0 and y is 1110 + 150 = 1260.
    const float x = (static_cast<float>(i % 3) - 1) * 300;
    const float y = 1110 + static_cast<float>(i / 3) * 150;
    const Element button = layout::pill(sheet, kLanguages[i].name, onSheet(x, y, {280, 120}), engine, "pill_white",
                                        kLanguages[i].label, 44, layout::kInk);
    // Hidden under the name start() searches for. Its centre sits 16 left of and 8 below the
    // pill's top right corner, so half of 78 reaches 23 past the side and 31 above the top.
    design::picture(button, std::string(Settings::kChosenMark),
                    platform::RectTransform::at(design::kTopRight, {-16, -8}, {78, 78}, {0.5f, 0.5f}),
                    engine.resources().picture("mark_chosen"))
        .setActive(false);
    // Each pill joins the group by its name as it is made; the switches use another name, so the
    // two sets are sized apart.
    design::sameTextSize({button}, "languages");
    screen->*kLanguages[i].field = button;
  }
  design::sameTextSize({screen->botonSound, screen->botonAnimaciones, screen->botonPrivacy}, "settingsSwitches");
  root.addBehaviour<shell::Banners>();
}

}  // namespace menus
