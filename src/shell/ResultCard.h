#pragma once

#include <string>

#include "platform/Element.h"

namespace shell {

// A white card over the dimmed screen, for the end of a puzzle. Its holder
// stretches over the screen and stays shown, since a hidden element's
// animations stand still; setting the flag on the holder shows the shade and
// pops the card in. The card shrinks to fit a small window.
struct ResultCard {
  platform::Element holder;  // carries the flag
  platform::Element card;    // for the card's content
};

struct ResultCardNames {
  std::string holder;
  std::string shade;  // the shade takes every touch on the screen below
  std::string flag;
};

ResultCard resultCard(platform::Element root, const ResultCardNames& names, platform::Vec2 cardSize);

}  // namespace shell
