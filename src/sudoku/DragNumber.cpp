/*
 * Moves a number under the pointer and settles what becomes of it on release. A drop on an
 * accepting cell fills that cell and runs a short timed sequence that ends at home; other drops
 * and cancelled drags start a glide that update() carries on. returnToStart and dropping_ mark
 * these two ways home, and beginDrag() ends whichever is running.
 */
#include "sudoku/DragNumber.h"

#include <algorithm>
#include <limits>

#include "platform/Engine.h"
#include "sudoku/CellName.h"
#include "sudoku/Sudoku.h"

namespace sudoku {

namespace {

using platform::Element;
using platform::Vec2;

constexpr float kAtHome = 1e-10f;  // squared distance

}  // namespace

void DragNumber::start() {
  findSudoku();
  startPosition = place.worldPosition();
}

// A glide restarts from where the number is now, so its length and clock match the new home.
void DragNumber::resized() {
  startPosition = place.worldPosition();
  if (returnToStart) {
    glideHome();
    return;
  }
  // The cell it shows its drop on has moved too.
  if (dropping_.valid()) endDrop();
  element().setWorldPosition(startPosition);
}

void DragNumber::findSudoku() {
  if (sudoku == nullptr) sudoku = engine().tree().findBehaviour<Sudoku>();
}

void DragNumber::beginDrag(Vec2) {
  returnToStart = false;
  lift = input().touchCount() > 0 ? Vec2{0, touchLift} : Vec2{};
  // A number picked up again while it shows its drop is carried at once.
  if (dropping_.valid()) endDrop();
}

// Does early what the tail of reset() would have done, except moving the number, which is left to
// the caller.
void DragNumber::endDrop() {
  stopSequence(dropping_);
  dropping_ = {};
  element().setFlag("end", false);
}

// The search inside acceptingCell() clears every outline first, so at most the current target
// stays lit.
void DragNumber::drag(Vec2 position) {
  element().setWorldPosition(position + lift);
  if (const Element target = acceptingCell()) target.setOutlineShown(true);
}

void DragNumber::endDrag(Vec2 position) {
  // Moved first, because acceptingCell() measures from the element's own position.
  element().setWorldPosition(position + lift);
  if (const Element target = acceptingCell()) {
    if (sudoku != nullptr) sudoku->fill(cellIndexOf(target), element().child(0).findText().text());
    dropping_ = startSequence(reset(target.worldPosition()));
    return;
  }
  glideHome();
}

void DragNumber::cancelDrag(Vec2) {
  getClosestCell();  // its outlines off
  glideHome();
}

void DragNumber::glideHome() {
  startTime = time().gameTime();
  lerpStart = element().worldPosition();
  journeyLength = distance(lerpStart, startPosition);
  returnToStart = true;
}

// Without a Sudoku no cell accepts, so each drop glides home.
Element DragNumber::acceptingCell() const {
  const Element nearest = getClosestCell();
  if (!nearest || sudoku == nullptr) return {};
  if (distance(element().worldPosition(), nearest.worldPosition()) > maxDropDistance) return {};
  const int index = cellIndexOf(nearest);
  if (index < 0 || sudoku->isClue(index)) return {};
  return nearest;
}

Element DragNumber::getClosestCell() const {
  Element closest;
  float best = std::numeric_limits<float>::infinity();
  const Vec2 here = element().worldPosition();
  for (const Element candidate : engine().tree().findAllWithTag("cell")) {
    candidate.setOutlineShown(false);
    const float d = distance(here, candidate.worldPosition());
    if (d < best) {
      best = d;
      closest = candidate;
    }
  }
  return closest;
}

void DragNumber::update() {
  if (!returnToStart) return;
  engine().requestFrameIn(0);  // on its way home, frame by frame
  const double speed = static_cast<double>(resetSpeed) * 100;
  // At resetSpeed 30 a 600-unit journey takes 0.2 s, so 0.1 s in, t is 0.5. A journey of no length
  // counts as finished, which avoids dividing by zero.
  const double t = journeyLength > 0 ? (time().gameTime() - startTime) * speed / journeyLength : 1;
  const float along = static_cast<float>(std::clamp(t, 0.0, 1.0));
  const Vec2 at = lerpStart + (startPosition - lerpStart) * along;
  element().setWorldPosition(at);
  if (platform::lengthSquared(at - startPosition) < kAtHome) returnToStart = false;
}

platform::Sequence DragNumber::reset(Vec2 cellPosition) {
  element().setWorldPosition(cellPosition);
  element().setFlag("end", true);
  co_await platform::wait(0.3);
  element().setWorldPosition(startPosition);
  element().setFlag("end", false);
  dropping_ = {};
}

}  // namespace sudoku
