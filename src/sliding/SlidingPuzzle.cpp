#include "sliding/SlidingPuzzle.h"

#include <limits>

#include "platform/Engine.h"
#include "platform/SaturatingMath.h"
#include "shell/Keys.h"
#include "shell/SoundEffects.h"
#include "shell/ScreenNames.h"
#include "sliding/DragRule.h"
#include "sliding/Keys.h"
#include "sliding/Levels.h"
#include "sliding/Shuffle.h"
#include "sliding/SlidingTexts.h"

namespace sliding {

namespace {

using platform::Element;
using platform::Vec2;

constexpr int kTapMode = 1;

Point pointOf(Vec2 v) { return {v.x, v.y}; }

}  // namespace

platform::GridLayout* SlidingPuzzle::grid() const { return element().part<platform::GridLayout>(); }

GridMetrics SlidingPuzzle::metrics() const {
  const platform::GridLayout& layout = *element().view<platform::GridLayout>();
  const Vec2 side = element().size();
  return {side.x, side.y, designSpacing.x, designSpacing.y, layout.padding.left, layout.padding.right};
}

void SlidingPuzzle::fitBoard() {
  const GridMetrics board = metrics();
  cellWidth = sliding::cellWidth(board, size);
  if (centerVertically) grid()->padding.top = centredTopPadding(board, cellWidth, size);
  const float side = gapsClosed ? closedCellSide(board, size) : cellWidth;
  grid()->cellSize = {side, side};
}

Vec2 SlidingPuzzle::slotPlace(int index) const {
  const Point at = slotCentre(metrics(), cellWidth, element().view<platform::GridLayout>()->padding.top, size, index);
  return {at.x, at.y};
}

Vec2 SlidingPuzzle::pieceSize() const {
  // Grown by the spacing once the gaps close, so that neighbours meet.
  return Vec2{cellWidth, cellWidth} + (gapsClosed ? designSpacing : Vec2{});
}

void SlidingPuzzle::placePieces() {
  for (const tile& each : tiles) {
    each.mainTile.setAnchoredPosition(slotPlace(board_->slotOf(each.number))).setSize(pieceSize());
  }
  // Before the end there is no last piece, and this does nothing.
  lastPiece.setAnchoredPosition(slotPlace(totalLength - 1)).setSize(pieceSize());
}

// Start ----------------------------------------------------------------------------

void SlidingPuzzle::start() {
  animator.setFlag("end game", false);
  slide = prefs().getInt(keys::mode) != kTapMode;
  setTexts();
  showMode();
  if (puzzles.empty() || grid() == nullptr) {
    log().error("Sliding Puzzle: the screen has no pictures to play");
    return;
  }
  storedLevel_ = prefs().getInt(keys::level);
  level_ = levelIndex(storedLevel_, static_cast<int>(puzzles.size()));
  levelLabel.setText(sliding::levelLabel(level_));
  size = puzzles[static_cast<std::size_t>(level_)].size;
  sourceImage = puzzles[static_cast<std::size_t>(level_)].image;
  totalLength = size * size;
  designSpacing = grid()->spacing;
  fitBoard();
  endPicture.setPicture(visiblePart());
  preview.setPicture(visiblePart());
  startSequence(addBaseTiles());
}

void SlidingPuzzle::setTexts() {
  const std::string language = prefs().getString(shell::keys::idioma);
  const auto show = [&](Element element, const shell::Localized& text) {
    element.findText().setText(std::string(text.in(language)));
  };
  show(titulo, texts::kTitle);
  show(botonBack, texts::kBack);
  show(endTitle, texts::kComplete);
  show(endNext, texts::kNextPicture);
  show(endBack, texts::kBack);
}

void SlidingPuzzle::showMode() {
  const std::string language = prefs().getString(shell::keys::idioma);
  modeButton.setPicture(slide ? dragModePicture : tapModePicture);
  modeButton.findText().setText(std::string((slide ? texts::kDrag : texts::kTap).in(language)));
}

void SlidingPuzzle::toggleMode() {
  slide = !slide;
  prefs().setInt(keys::mode, slide ? 0 : kTapMode);
  showMode();
}

void SlidingPuzzle::resized() {
  if (totalLength == 0) return;
  // The platform takes the pointer away: the tile lands where a cancelled
  // touch would leave it, measured on the board it was dragged on.
  release();
  fitBoard();
  // The grid moves the slots only as the frame ends; a press in this frame
  // must already find them in their new places.
  if (!gapsClosed) {
    for (int k = 0; k < totalLength; ++k) baseTiles.at(static_cast<std::size_t>(k)).setAnchoredPosition(slotPlace(k));
  }
  placePieces();
}

// Board build and spawn ------------------------------------------------------------

platform::Sequence SlidingPuzzle::addBaseTiles() {
  for (int k = 0; k < totalLength; ++k) {
    baseTiles.push_back(baseTile.copyUnder(element()).setName("slot" + std::to_string(k)).setActive(true));
  }
  // The grid places the slots at the end of this frame.
  co_await platform::nextFrame();
  addTiles();
  spawning = startSequence(spawn());
}

platform::Sequence SlidingPuzzle::spawn() {
  for (const tile& each : tiles) {
    // Over the slots, not the tiles: the last slot's share is the free one's.
    co_await platform::wait(spawnEffectTime / static_cast<float>(totalLength));
    if (!displayNumbers) each.mainTile.child(0).setActive(false);
    each.mainTile.child(1).setImageColor(borderEffectColor);
    each.mainTile.child(2).setImageColor(borderEffectColor);
    each.mainTile.setActive(true);
  }
}

Element SlidingPuzzle::newPiece(platform::PixelRect rect) {
  const Element piece = mainTile.copyUnder(tilesPanel);
  piece.setSize({cellWidth, cellWidth}).setPicture(platform::cutPicture(sourceImage, rect));
  return piece;
}

// The shuffle is drawn until it can be solved before any tile is made.
void SlidingPuzzle::addTiles() {
  const StartSlots start = shuffle(size, [this](int min, int max) { return engine().random().range(min, max); });
  board_.emplace(size, start);
  // In reading order, the bottom-right piece left out.
  for (int count = 0; count < totalLength - 1; ++count) {
    const auto piece = pieceRect(sourceImage.width(), sourceImage.height(), size, count / size, count % size);
    const Element copy = newPiece({piece.x, piece.y, piece.width, piece.height});
    copy.setName(std::to_string(count)).setActive(false);
    copy.child(0).child(0).setText(std::to_string(count + 1));
    const Element startSlot = baseTiles.at(static_cast<std::size_t>(start.at(static_cast<std::size_t>(count))));
    copy.setAnchoredPosition(startSlot.anchoredPosition());
    tiles.push_back({baseTiles.at(static_cast<std::size_t>(count)), copy, count + 1});
  }
}

// Moves ----------------------------------------------------------------------------

void SlidingPuzzle::update() {
  if (input().backPressed()) {
    quit();
    return;
  }
  // The end panel covers a finished board: nothing moves after the last tile.
  if (completed_ || !board_) return;
  Vec2 pointer;
  bool pressed = false;
  bool held = false;
  bool released = false;
  if (mouseInput) {
    pointer = input().mousePosition();
    pressed = input().mouseDown();
    held = input().mouseHeld();
    released = input().mouseUp();
  } else {
    if (input().touchCount() == 0) return;
    const platform::Touch& finger = input().touch(0);
    pointer = finger.position;
    pressed = finger.phase == platform::TouchPhase::Began;
    held = finger.phase == platform::TouchPhase::Moved;
    // A touch the system takes away ends the drag as a release does.
    released = finger.phase == platform::TouchPhase::Ended || finger.phase == platform::TouchPhase::Cancelled;
  }
  if (pressed) press(pointer);
  if (held) hold(pointer);
  if (released) release();
}

void SlidingPuzzle::press(Vec2 pointer) {
  // A drag whose release never came ends before the next one starts.
  if (canMove) release();
  if (completed_) return;
  clickedMainTile = {};
  closestBaseTile = {};
  startDragPosition = pointer;
  float best = std::numeric_limits<float>::infinity();
  for (const Element slot : baseTiles) {
    const float d = distance(pointer, slot.worldPosition());
    if (d >= best) continue;
    best = d;
    if (d < cellWidth / 1.2f) closestBaseTile = slot;
  }
  const int slot = slotIndex(closestBaseTile);
  if (slot >= 0 && board_->tileAt(slot) != 0) clickedMainTile = tiles.at(static_cast<std::size_t>(board_->tileAt(slot) - 1)).mainTile;
  const std::optional<Vec2> target = clickedMainTile ? emptyPosition() : std::nullopt;
  canMove = false;
  if (!target) return;
  if (!slide) {
    clickedMainTile.setAnchoredPosition(*target);
    moved(slot, slot + emptyBaseTileIndex);
    return;
  }
  clickedMainTile.setAnimatorEnabled(false).setLocalScale(dragTileScale);
  // Drawn last, so the dragged tile passes over its neighbours.
  clickedMainTile.setParent(tilesPanel);
  clickedMainTileStartPosition = clickedMainTile.anchoredPosition();
  canMove = true;
}

void SlidingPuzzle::hold(Vec2 pointer) {
  if (!canMove) return;
  const platform::GridLayout* layout = element().view<platform::GridLayout>();
  const Drag drag{emptyBaseTileIndex, pointOf(startDragPosition), pointOf(clickedMainTileStartPosition),
                  cellWidth + layout->spacing.x, cellWidth + layout->spacing.y};
  if (const std::optional<Point> at = heldPosition(drag, pointOf(pointer))) {
    clickedMainTile.setAnchoredPosition({at->x, at->y});
  }
}

void SlidingPuzzle::release() {
  if (!canMove) return;
  canMove = false;
  clickedMainTile.setAnimatorEnabled(true);
  const Vec2 at = clickedMainTile.anchoredPosition();
  int nearest = -1;
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t k = 0; k < baseTiles.size(); ++k) {
    const float d = distance(at, baseTiles[k].anchoredPosition());
    if (d < best) {
      best = d;
      nearest = static_cast<int>(k);
    }
  }
  const int from = slotIndex(closestBaseTile);
  const int to = from + emptyBaseTileIndex;
  // The tile can only have gone as far as the free slot.
  const int landed = nearest == to ? to : from;
  clickedMainTile.setAnchoredPosition(baseTiles.at(static_cast<std::size_t>(landed)).anchoredPosition())
      .setLocalScale({1, 1, 1});
  if (landed == to) moved(from, to);
}

std::optional<Vec2> SlidingPuzzle::emptyPosition() {
  const int slot = slotIndex(closestBaseTile);
  const std::optional<int> step = board_->freeStep(slot);
  if (!step) return std::nullopt;
  emptyBaseTileIndex = *step;
  return baseTiles.at(static_cast<std::size_t>(slot + *step)).anchoredPosition();
}

int SlidingPuzzle::slotIndex(Element slot) const {
  if (!slot) return -1;
  for (std::size_t k = 0; k < baseTiles.size(); ++k) {
    if (baseTiles[k] == slot) return static_cast<int>(k);
  }
  return -1;
}

void SlidingPuzzle::moved(int from, int to) {
  if (!board_->move(from, to)) return;
  moves_ = platform::saturatingAdd(moves_, 1);
  shell::playEffect(engine(), moveSound);
  if (done()) startSequence(endGame());
}

bool SlidingPuzzle::done() {
  if (!board_->solved()) return false;
  completed_ = true;
  // The next picture; past the last one the start goes back to the first.
  prefs().update(platform::movedOnFrom(std::string(keys::level), storedLevel_, platform::saturatingAdd(level_, 1)));
  log().info("Sliding Puzzle: picture " + std::to_string(level_ + 1) + " done in " + std::to_string(moves_) + " moves");
  return true;
}

// End ------------------------------------------------------------------------------

platform::Sequence SlidingPuzzle::endGame() {
  const std::string language = prefs().getString(shell::keys::idioma);
  endMoves.setText(std::string(texts::kMoves.in(language)) + std::to_string(moves_));
  animator.setFlag("end game", true);
  shell::playEffect(engine(), doneSound);
  co_await platform::wait(0.2);
  stopSequence(spawning);
  gapsClosed = true;
  grid()->spacing = {0, 0};
  fitBoard();
  for (const tile& each : tiles) {
    each.mainTile.setActive(true);
    for (int child = 0; child < 3; ++child) each.mainTile.child(child).setActive(false);
    each.mainTile.setFlag("effect", true);
  }
  loadLastTile();
  placePieces();
  finishedPicture.setPicture(visiblePart()).setActive(true);
}

void SlidingPuzzle::loadLastTile() {
  const int width = sourceImage.width() / size;
  const int height = sourceImage.height() / size;
  lastPiece = newPiece({width * (size - 1), 0, width, height});
  lastPiece.setName("last").setActive(true);
  for (int child = 0; child < 3; ++child) lastPiece.child(child).setActive(false);
  lastPiece.setFlag("effect", true);
}

platform::Picture SlidingPuzzle::visiblePart() const {
  const int width = sourceImage.width() / size;
  const int height = sourceImage.height() / size;
  return platform::cutPicture(sourceImage, {0, 0, width * size, height * size});
}

void SlidingPuzzle::reload() { screens().reload(); }

void SlidingPuzzle::quit() { screens().load(shell::screens::inicio); }

}  // namespace sliding
