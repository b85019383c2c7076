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

// The card waits `delay` seconds after the flag is set, so what the player
// just did stays in view a moment.
ResultCard resultCard(platform::Element root, const ResultCardNames& names, platform::Vec2 cardSize, float delay = 0);
// The same in a holder of the caller's that stretches over the screen: the
// card comes over what the holder already shows.
ResultCard resultCardIn(platform::Element holder, const ResultCardNames& names, platform::Vec2 cardSize,
                        float delay = 0);

}  // namespace shell
