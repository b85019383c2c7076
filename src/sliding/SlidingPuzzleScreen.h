/*
 * Builds the sliding puzzle's screen under the given root element.
 */
#pragma once

#include "platform/Element.h"

namespace platform {
class Engine;
}

namespace sliding {

void slidingPuzzleScreen(platform::Element root, platform::Engine& engine);

}  // namespace sliding
