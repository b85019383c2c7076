#pragma once

#include <vector>

#include "sliding/IntDraw.h"

namespace sliding {

// A starting arrangement: entry c is the slot where the tile numbered c + 1
// starts. The bottom-right slot, size × size − 1, is always the free one.
using StartSlots = std::vector<int>;

// A random order of the slots 0 to slots − 2: each draw takes one of the
// entries left.
StartSlots drawStartSlots(int slots, const IntDraw& draw);

// The tile numbers read slot by slot from the top-left, the free slot left out.
std::vector<int> readingOrder(const StartSlots& start);

// Pairs of the list in the wrong order.
long long inversions(const std::vector<int>& numbers);

// With the free slot in its home corner an arrangement can be solved exactly
// when its reading order has an even number of inversions.
bool solvable(const StartSlots& start);
bool alreadySolved(const StartSlots& start);

// Draws until the arrangement can be solved and is not solved already, so
// every arrangement the player can meet is equally likely.
StartSlots shuffle(int size, const IntDraw& draw);

}  // namespace sliding
