#pragma once

#include "platform/GameCatalogue.h"

namespace wordsearch {

// The word-search screen.
void registerGame(platform::GameCatalogue& catalogue);

}  // namespace wordsearch
