#pragma once

#include <string>

namespace puzzle {

// Play time as m:ss in whole seconds, rounded down; minutes grow past 59. A
// time below zero or not a number reads 0:00.
std::string playTimeText(double seconds);

// Whether the shown play time differs between two readings of the clock:
// a clock that runs every frame redraws its text only then.
bool showsAnotherSecond(double before, double after);

// Real seconds until the shown play time next changes, from `seconds`.
double untilNextSecond(double seconds);

}  // namespace puzzle
