#pragma once

#include <string>

namespace tictactoe {

// Play time as minutes without leading zeros, a colon and two digits of
// seconds, both rounded down: 65.7 s is "1:05". A time below zero or not a
// number reads as 0:00.
std::string clockText(double seconds);

}  // namespace tictactoe
