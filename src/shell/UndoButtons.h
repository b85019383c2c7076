#pragma once

#include "platform/Element.h"

namespace platform {
class Engine;
}

namespace shell {

// The round undo and redo buttons a puzzle screen shows side by side. The
// screen places them and binds their clicks.
struct UndoButtons {
  platform::Element undo;
  platform::Element redo;
};

UndoButtons undoButtons(platform::Element parent, platform::Engine& engine);

// A button with nothing to take back or make again looks and is inert.
void showUndoState(const UndoButtons& buttons, bool canUndo, bool canRedo);

}  // namespace shell
