/*
 * Arranges the screen directly first, because the function is then moved into the root's
 * behaviour.
 */
#include "platform/ScreenLayout.h"

#include "platform/Engine.h"

namespace platform {

void layOutFromCanvas(Element root, Engine& engine, ScreenLayout::Arrange arrange) {
  arrange(engine.tree().canvasSize());
  root.addBehaviour<ScreenLayout>(std::move(arrange));
}

}  // namespace platform
