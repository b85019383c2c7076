/*
 * Makes the undo and redo buttons under a given parent and switches each on or off. Both start
 * disabled and stay so until the screen passes its history's state to showUndoState, which it must
 * repeat after each change.
 */
#include "shell/UndoButtons.h"

#include "platform/Design.h"
#include "platform/Engine.h"

namespace shell {

UndoButtons undoButtons(platform::Element parent, platform::Engine& engine) {
  namespace design = platform::design;
  UndoButtons buttons{
      design::button(parent, "undoButton", platform::RectTransform{}, engine.resources().picture("boton_undo")),
      design::button(parent, "redoButton", platform::RectTransform{}, engine.resources().picture("boton_redo"))};
  showUndoState(buttons, false, false);
  return buttons;
}

void showUndoState(const UndoButtons& buttons, bool canUndo, bool canRedo) {
  // A button that is not interactable is drawn faded.
  buttons.undo.setInteractable(canUndo);
  buttons.redo.setInteractable(canRedo);
}

}  // namespace shell
