#pragma once

#include "platform/ServiceTexts.h"

namespace shell {

// What the player's profile views say around the games' own leaderboard and
// achievement names.
platform::ProfileTexts profileTexts();

}  // namespace shell
