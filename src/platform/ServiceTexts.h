#pragma once

#include <functional>
#include <string>

#include "platform/Prefs.h"
#include "platform/Wording.h"

// What the outside services' own views say: the house adverts and the
// player's profile. The words are the game's, so the game hands them over
// with the way to read the language its screens show.
namespace platform {

// The language code the screens show now, read from the store as the game keeps it.
using ShownLanguage = std::function<std::string(Prefs& prefs)>;

// One of the game's puzzles as its house advert shows it; the name also
// names its pictures.
struct HouseAdvert {
  std::string name;
  Wording title;
  Wording tagline;
};

// The words around each advert's own.
struct AdvertTexts {
  Wording tag;           // marks an advert as one
  Wording bannerTitle;   // "{title}": the advert's title
  Wording play;          // the banner's button
  Wording playFree;      // the interstitial's button
  Wording rewardIn;      // the countdown; "{seconds}": the whole seconds left
  Wording rewardEarned;  // once the video has run
  Wording collect;       // the button that takes the reward
};

struct ProfileTexts {
  Wording leaderboards;  // the views' titles
  Wording achievements;
  Wording time;          // the value column's heading, for times and for points
  Wording score;
  Wording date;
  Wording noResults;     // a leaderboard without results
  Wording progress;      // "{earned}" of "{total}" achievements
  Wording earned;        // an achievement's state
  Wording locked;
};

}  // namespace platform
