#pragma once

#include "platform/GameCatalogue.h"

namespace standin {

// Takes the sudoku's place on the main menu, with a leaderboard and an achievement.
void registerGame(platform::GameCatalogue& catalogue);

}  // namespace standin
