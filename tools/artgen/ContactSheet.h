#pragma once

#include <vector>

#include "Render.h"

namespace artgen {

// Every picture scaled into a cell of a grid with its name under it, on a
// neutral grey, to review the whole set at a glance.
Surface contactSheet(const std::vector<RenderedPicture>& pictures);

}  // namespace artgen
