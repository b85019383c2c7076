/*
 * Declares the word-search entry point; Engine is passed by reference, so a forward declaration
 * suffices.
 */
#pragma once

#include "platform/Element.h"

namespace platform {
class Engine;
}

namespace wordsearch {

void wordSearchScreen(platform::Element root, platform::Engine& engine);

}  // namespace wordsearch
