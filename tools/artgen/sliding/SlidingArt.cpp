#include <vector>

#include "Picture.h"

namespace artgen::sliding {

std::vector<Picture> pictures() { return {}; }

}  // namespace artgen::sliding
