#pragma once

#include <cairo.h>

#include <optional>
#include <string_view>

#include "Icons.h"
#include "Palette.h"
#include "Painter.h"

// Words in the lettering of the game's title: bold capitals, each in the
// next colour of the palette and tilted and lifted a little each way, on one
// white sticker with a dark line round it and a soft shadow.
namespace artgen {

// A disc set before the word like one more letter, with an icon on it.
struct TitleBadge {
  Swatch swatch;
  Icon icon;
  Colour iconInk;
};

// Draws `word` centred in `area`, as large as its letters' advances fit the
// width and its capitals fit the height. Accents, the sticker and the shadow
// reach beyond the area: about a third of the capitals' height above and below.
void drawTitleWord(cairo_t* cr, std::string_view word, const Box& area, std::optional<TitleBadge> badge = {});

}  // namespace artgen
