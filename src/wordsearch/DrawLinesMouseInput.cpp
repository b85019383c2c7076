/*
 * Reduces the mouse state of a frame to the one gesture that the base class acts on, and derives
 * the catch distance from the cell width.
 */
#include "wordsearch/DrawLinesMouseInput.h"

#include "platform/Input.h"
#include "wordsearch/WordSearch.h"

namespace wordsearch {

DrawLines::Pointer DrawLinesMouseInput::pointer() const {
  const platform::Input& mouse = input();
  const platform::Vec2 at = mouse.mousePosition();
  // The press is tested first so that a click within one frame still counts as a start, with its
  // release passed along in endsToo.
  if (mouse.mouseDown()) return {Gesture::Start, at, mouse.mouseUp()};
  if (mouse.mouseUp()) return {Gesture::End, at};
  if (mouse.mouseHeld()) return {Gesture::Drag, at};
  return {Gesture::None, at};
}

float DrawLinesMouseInput::catchRadius() const { return wordSearch->width * 0.5f; }

}  // namespace wordsearch
