#pragma once

#include <functional>

namespace tictactoe {

// The integer draw of the shared generator: a value in [min, max), max excluded.
using IntDraw = std::function<int(int min, int max)>;

}  // namespace tictactoe
