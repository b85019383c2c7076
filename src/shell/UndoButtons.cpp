#include "shell/UndoButtons.h"

#include "platform/Design.h"
#include "platform/Engine.h"

namespace shell {

namespace {

// Faded well below a live button, yet still there to find.
constexpr float kInertAlpha = 0.35f;

void showLive(platform::Element button, bool live) {
  button.setInteractable(live).setImageColor(button.imageColor().withAlpha(live ? 1 : kInertAlpha));
}

}  // namespace

UndoButtons undoButtons(platform::Element parent, platform::Engine& engine) {
  namespace design = platform::design;
  UndoButtons buttons{
      design::button(parent, "undoButton", platform::RectTransform{}, engine.resources().picture("boton_undo")),
      design::button(parent, "redoButton", platform::RectTransform{}, engine.resources().picture("boton_redo"))};
  showUndoState(buttons, false, false);
  return buttons;
}

void showUndoState(const UndoButtons& buttons, bool canUndo, bool canRedo) {
  showLive(buttons.undo, canUndo);
  showLive(buttons.redo, canRedo);
}

}  // namespace shell
