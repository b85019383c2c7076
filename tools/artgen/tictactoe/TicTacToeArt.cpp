#include <vector>

#include "Picture.h"

namespace artgen::tictactoe {

std::vector<Picture> pictures() { return {}; }

}  // namespace artgen::tictactoe
