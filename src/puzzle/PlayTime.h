#pragma once

#include <string>

namespace puzzle {

// Play time as m:ss in whole seconds, rounded down; minutes grow past 59. A
// time below zero or not a number reads 0:00.
std::string playTimeText(double seconds);

// Real seconds until the shown play time next changes, from `seconds`.
double untilNextSecond(double seconds);

}  // namespace puzzle
