#pragma once

#include <string>

namespace memory {

// The countdown as mm:ss, whole seconds, minutes in at least two digits.
std::string countdownText(float secondsLeft);
// The count-up clock as mm:ss.mmm.
std::string elapsedText(float seconds);

}  // namespace memory
