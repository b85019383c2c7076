/*
 * Plays one picture of the sliding puzzle, from a saved or shuffled board to the end panel. start
 * chooses the picture, addBaseTiles makes the slots and waits a frame, then addTiles makes state_
 * and the pieces, and spawn reveals them. Each frame update feeds the pointer to press, hold and
 * release; a landed tile goes through moved, undo and redo through change, and both end in
 * afterMove, which saves the board or starts endGame. state_ decides where tiles stand and the
 * elements follow it; before it exists and once completed_ is set, only the back press is
 * answered.
 */
#include "sliding/SlidingPuzzle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/SaturatingMath.h"
#include "puzzle/PlayTime.h"
#include "shell/Keys.h"
#include "shell/PuzzleHeader.h"
#include "shell/ScreenNames.h"
#include "shell/SoundEffects.h"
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

int millisecondsOf(double seconds) {
  // A best of 0 would read as none.
  const double ms = std::max(1.0, std::round(seconds * 1000));
  // Clamped before the cast, since converting a double beyond the range of int is undefined.
  // 12.3456 seconds become 12346.
  return ms < std::numeric_limits<int>::max() ? static_cast<int>(ms) : std::numeric_limits<int>::max();
}

}  // namespace

platform::GridLayout* SlidingPuzzle::grid() const { return element().part<platform::GridLayout>(); }

// Takes the spacing from designSpacing, not from the grid, whose own spacing endGame sets to zero.
// Slot centres therefore stay put when the gaps close.
GridMetrics SlidingPuzzle::metrics() const {
  const platform::GridLayout& layout = *element().view<platform::GridLayout>();
  const Vec2 side = element().size();
  return {side.x, side.y, designSpacing.x, designSpacing.y, layout.padding.left, layout.padding.right};
}

// cellWidth is the open-gap width even after the gaps close; only the grid's cellSize switches to
// the closed side. slotPlace and pieceSize both build on that unchanged width.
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

// With cells of 100 and gaps of 10 the centres lie 110 apart, and closed pieces measure 110.
Vec2 SlidingPuzzle::pieceSize() const {
  // Grown by the spacing once the gaps close, so that neighbours meet.
  return Vec2{cellWidth, cellWidth} + (gapsClosed ? designSpacing : Vec2{});
}

// Puts each piece where state_ says it is, so it must follow any board change that did not move
// the elements itself. tiles stays empty until addTiles has made state_, so a resize before that
// does not read the board.
void SlidingPuzzle::placePieces() {
  for (const tile& each : tiles) {
    each.mainTile.setAnchoredPosition(slotPlace(state_->board.slotOf(each.number))).setSize(pieceSize());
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
  // Returning here leaves state_ unmade, so update goes on answering the back press and nothing
  // else.
  if (puzzles.empty() || grid() == nullptr) {
    log().error("Sliding Puzzle: the screen has no pictures to play");
    return;
  }
  // Kept as stored, before levelIndex brings it into range, because done passes this raw value to
  // movedOnFrom.
  storedLevel_ = prefs().getInt(keys::level);
  level_ = levelIndex(storedLevel_, static_cast<int>(puzzles.size()));
  saved_ = savedState();
  // A saved board overrides the stored level. This must come before the bests, label, size and
  // image are looked up by level_.
  if (saved_) level_ = saved_->level;
  best_ = storedBest(prefs(), level_);
  levelLabel.setText(sliding::levelLabel(level_));
  size = puzzles[static_cast<std::size_t>(level_)].size;
  sourceImage = puzzles[static_cast<std::size_t>(level_)].image;
  totalLength = size * size;
  // fitBoard reads this through metrics, so it is copied first.
  designSpacing = grid()->spacing;
  fitBoard();
  endPicture.setPicture(visiblePart());
  preview.setPicture(visiblePart());
  startSequence(addBaseTiles());
}

void SlidingPuzzle::setTexts() {
  shell::showTexts(prefs().getString(shell::keys::idioma), {{titulo, texts::kTitle},
                                                            {botonBack, texts::kBack},
                                                            {endTitle, texts::kComplete},
                                                            {endNext, texts::kNextPicture},
                                                            {endBack, texts::kBack}});
}

std::optional<SlidingState> SlidingPuzzle::savedState() {
  const std::string text = prefs().getString(keys::board);
  if (text.empty()) return std::nullopt;
  std::optional<SlidingState> saved = slidingStateFromText(text);
  // A saved board fits only while its picture is still in the list and still cut to the same size:
  // a 3 × 3 board is dropped if its picture is now played as 4 × 4.
  const auto fits = [this](const SlidingState& state) {
    return state.level < static_cast<int>(puzzles.size()) &&
           puzzles[static_cast<std::size_t>(state.level)].size == state.board.size();
  };
  if (saved && fits(*saved)) return saved;
  log().error("Sliding Puzzle: the saved board cannot be read; a new one starts");
  prefs().setString(keys::board, "");
  return std::nullopt;
}

void SlidingPuzzle::save() { prefs().setString(keys::board, toText(*state_)); }

// tick adds seconds without saving them, so the time since the last move would be lost without
// this. A finished board is left out, or it would bring back the text that done cleared.
void SlidingPuzzle::hiddenFromView() {
  if (state_ && !completed_) save();
}

// An empty text is what savedState takes as no board in play. The write is skipped when the text
// is already empty.
void SlidingPuzzle::endBoard() {
  if (!prefs().getString(keys::board).empty()) prefs().setString(keys::board, "");
}

void SlidingPuzzle::showStats() {
  const std::string language = prefs().getString(shell::keys::idioma);
  statsLabel.setText(std::string(texts::kMoves.in(language)) + std::to_string(moves()) + " · " +
                     ::puzzle::playTimeText(playTime()));
  bestLabel.setText(bestText(language));
}

std::string SlidingPuzzle::bestText(std::string_view language) const {
  std::string best;
  if (best_.moves) best = std::to_string(*best_.moves);
  // The separator appears only after a move count, and 1000.0 keeps the fraction of a second that
  // integer division would drop.
  if (best_.milliseconds) best += (best.empty() ? "" : " · ") + ::puzzle::playTimeText(*best_.milliseconds / 1000.0);
  return best.empty() ? std::string() : std::string(texts::kBest.in(language)) + best;
}

void SlidingPuzzle::showUndo() {
  // False until addTiles has made state_, which also keeps the history from being read too early.
  const bool open = state_ && !completed_;
  shell::showUndoState(undoButtons, open && state_->history.canUndo(), open && state_->history.canRedo());
}

void SlidingPuzzle::showMode() {
  const std::string language = prefs().getString(shell::keys::idioma);
  modeButton.setPicture(slide ? dragModePicture : tapModePicture);
  modeButton.findText().setText(std::string((slide ? texts::kDrag : texts::kTap).in(language)));
}

// The new mode counts from the next press. A drag under way still finishes, because hold and
// release look at canMove and not at slide.
void SlidingPuzzle::toggleMode() {
  slide = !slide;
  prefs().setInt(keys::mode, slide ? 0 : kTapMode);
  showMode();
}

void SlidingPuzzle::resized() {
  // Zero means start has not chosen a picture, so there is no board to fit.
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
    // An element's index in baseTiles is its slot number on the board: 0 to 8 at size 3, with 8
    // the solved board's free slot. slotIndex and the moves rely on this order.
    baseTiles.push_back(baseTile.copyUnder(element()).setName("slot" + std::to_string(k)).setActive(true));
  }
  // The grid places the slots at the end of this frame.
  co_await platform::nextFrame();
  addTiles();
  // Kept so that endGame can stop the reveal if the picture is finished first.
  spawning = startSequence(spawn());
}

// Reveals the tiles one by one in number order. Input is not held back meanwhile: state_ exists
// already, so even a tile still hidden can be moved.
platform::Sequence SlidingPuzzle::spawn() {
  for (const tile& each : tiles) {
    // Over the slots, not the tiles: the last slot's share is the free one's.
    co_await platform::wait(spawnEffectTime / static_cast<float>(totalLength));
    if (!displayNumbers) each.mainTile.child(0).setActive(false);
    each.mainTile.child(1).setImageColor(borderEffectColor);
    each.mainTile.child(2).setImageColor(borderEffectColor);
    each.mainTile.setActive(true);
  }
  // A picture that was being played goes on being timed once it is all back.
  if (resumed_ && (state_->moves > 0 || state_->seconds > 0)) clockRunning_ = true;
}

Element SlidingPuzzle::newPiece(platform::PixelRect rect) {
  const Element piece = mainTile.copyUnder(tilesPanel);
  piece.setSize({cellWidth, cellWidth}).setPicture(platform::cutPicture(sourceImage, rect));
  return piece;
}

// The shuffle is drawn until it can be solved before any tile is made; a
// saved picture continues as it was left.
void SlidingPuzzle::addTiles() {
  resumed_ = saved_.has_value();
  if (resumed_) {
    state_ = std::move(saved_);
    // A moved-from optional still counts as holding a value, so it has to be emptied explicitly.
    saved_.reset();
    log().info("Sliding Puzzle: picture " + std::to_string(level_ + 1) + " continues after " +
               std::to_string(state_->moves) + " moves");
  } else {
    const StartSlots start = shuffle(size, [this](int min, int max) { return engine().random().range(min, max); });
    state_ = SlidingState{level_, Board(size, start), 0, 0, {}};
  }
  // Saved before any move, so if the app ends now the same arrangement comes back instead of a new
  // shuffle.
  save();
  showStats();
  showUndo();
  // In reading order, the bottom-right piece left out.
  for (int count = 0; count < totalLength - 1; ++count) {
    // At size 3, count 5 is row 1, column 2 of the picture and becomes tile 6.
    const auto piece = pieceRect(sourceImage.width(), sourceImage.height(), size, count / size, count % size);
    const Element copy = newPiece({piece.x, piece.y, piece.width, piece.height});
    copy.setName(std::to_string(count)).setActive(false);
    copy.child(0).child(0).setText(std::to_string(count + 1));
    const Element startSlot = baseTiles.at(static_cast<std::size_t>(state_->board.slotOf(count + 1)));
    copy.setAnchoredPosition(startSlot.anchoredPosition());
    // Tile n lands at index n - 1, which press uses to find a piece from its number. The first
    // entry is the tile's home slot, not the slot it starts on.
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
  if (completed_ || !state_) return;
  if (input().undoPressed()) undoMove();
  if (input().redoPressed()) redoMove();
  // An undo or redo press first lands a held tile, which may finish the picture. done has then
  // stopped the clock, and press checks completed_ again for the same reason.
  if (clockRunning_) tick();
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
  // A click can go down and up within one frame; in this order the drag begins before it ends.
  if (pressed) press(pointer);
  if (held) hold(pointer);
  if (released) release();
}

// Finds the slot nearest the pointer and the tile on it, then either moves that tile at once in
// tap mode or begins a drag. canMove is true only while a drag is under way.
void SlidingPuzzle::press(Vec2 pointer) {
  // A drag whose release never came ends before the next one starts.
  if (canMove) release();
  // The release above may have put the last tile in place.
  if (completed_) return;
  clickedMainTile = {};
  closestBaseTile = {};
  startDragPosition = pointer;
  float best = std::numeric_limits<float>::infinity();
  for (const Element slot : baseTiles) {
    const float d = distance(pointer, slot.worldPosition());
    if (d >= best) continue;
    best = d;
    // The nearest slot counts only if it is close enough: a cell of 120 takes presses less than
    // 100 from its centre, which covers its corners, about 85 away.
    if (d < cellWidth / 1.2f) closestBaseTile = slot;
  }
  const int slot = slotIndex(closestBaseTile);
  // A press away from the slots and a press on the free slot both give 0, and so no tile.
  const int number = slot >= 0 ? state_->board.tileAt(slot) : 0;
  if (number != 0) clickedMainTile = tiles.at(static_cast<std::size_t>(number - 1)).mainTile;
  // emptyPosition also sets emptyBaseTileIndex, which the tap below and hold and release later use
  // as the step.
  const std::optional<Vec2> target = clickedMainTile ? emptyPosition() : std::nullopt;
  canMove = false;
  if (!target) return;
  // canMove stays false here, so the rest of this touch does nothing in hold and release.
  if (!slide) {
    clickedMainTile.setAnchoredPosition(*target);
    moved(slot, slot + emptyBaseTileIndex);
    return;
  }
  // Only release turns the animator back on and resets the scale, so every drag has to end there.
  clickedMainTile.setAnimatorEnabled(false).setLocalScale(dragTileScale);
  // Drawn last, so the dragged tile passes over its neighbours.
  clickedMainTile.setParent(tilesPanel);
  clickedMainTileStartPosition = clickedMainTile.anchoredPosition();
  canMove = true;
}

void SlidingPuzzle::hold(Vec2 pointer) {
  if (!canMove) return;
  const platform::GridLayout* layout = element().view<platform::GridLayout>();
  // The reach is the distance between neighbouring slots: cells of 100 with gaps of 10 give 110.
  const Drag drag{emptyBaseTileIndex, pointOf(startDragPosition), pointOf(clickedMainTileStartPosition),
                  cellWidth + layout->spacing.x, cellWidth + layout->spacing.y};
  if (const std::optional<Point> at = heldPosition(drag, pointOf(pointer))) {
    clickedMainTile.setAnchoredPosition({at->x, at->y});
  }
}

// Snaps the dragged tile to the free slot if its own position, not the pointer's, is nearest to
// that slot, and otherwise back to where it came from. Without a drag it does nothing, so callers
// may use it freely before changing the board.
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
  // From slot 4 with step 3 the target is 7: a tile left nearest to 7 makes the move, and one left
  // nearest to any other slot returns to 4.
  const int to = from + emptyBaseTileIndex;
  // The tile can only have gone as far as the free slot.
  const int landed = nearest == to ? to : from;
  clickedMainTile.setAnchoredPosition(baseTiles.at(static_cast<std::size_t>(landed)).anchoredPosition())
      .setLocalScale({1, 1, 1});
  // The piece already stands on its new slot, since moved changes the board but no element.
  if (landed == to) moved(from, to);
}

// Finds the free slot beside the pressed one and remembers the step to it. Nothing when the tile
// is blocked on every side, and the old step then stays.
std::optional<Vec2> SlidingPuzzle::emptyPosition() {
  const int slot = slotIndex(closestBaseTile);
  const std::optional<int> step = state_->board.freeStep(slot);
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
  // A move the board refuses plays no sound, counts for nothing and is not saved.
  if (!sliding::apply(*state_, {from, to})) return;
  shell::playEffect(engine(), moveSound);
  afterMove();
}

void SlidingPuzzle::undoMove() { change(sliding::undo); }

void SlidingPuzzle::redoMove() { change(sliding::redo); }

// Shared by undo and redo, which differ only in the step they take on the state.
void SlidingPuzzle::change(bool (*step)(SlidingState&)) {
  if (!state_ || completed_) return;
  // The dragged tile lands first, which may itself finish the picture.
  release();
  if (completed_ || !step(*state_)) return;
  // Unlike a tap or a drag, the step changed only the state, so the pieces must be moved to match.
  placePieces();
  shell::playEffect(engine(), moveSound);
  afterMove();
}

// The clock of a new board starts here, with its first move. done must run before any save,
// because it clears the stored text and a later save would bring the finished board back.
void SlidingPuzzle::afterMove() {
  clockRunning_ = true;
  if (done()) {
    startSequence(endGame());
  } else {
    save();
  }
  showStats();
  showUndo();
}

void SlidingPuzzle::tick() {
  const double before = state_->seconds;
  state_->seconds += time().frameTimeExact();
  // The label is rewritten only when the second it shows changes, not on each frame.
  if (::puzzle::showsAnotherSecond(before, state_->seconds)) showStats();
  // Asks for a frame at the next full second, so the time goes on while the player touches
  // nothing.
  engine().requestFrameIn(::puzzle::untilNextSecond(state_->seconds));
}

// More than a question: on a solved board it closes play, moves the stored level on and records
// the result. Doing this at the last move, not on leaving the end panel, keeps the progress
// however the player leaves.
bool SlidingPuzzle::done() {
  if (!state_->board.solved()) return false;
  completed_ = true;
  clockRunning_ = false;
  endBoard();
  // The next picture; past the last one the start goes back to the first.
  prefs().update(platform::movedOnFrom(std::string(keys::level), storedLevel_, platform::saturatingAdd(level_, 1)));
  const int milliseconds = millisecondsOf(state_->seconds);
  // Compared before the write below, while best_ still holds the earlier bests.
  newBest_ = betters(best_, state_->moves, milliseconds);
  prefs().update(bestDecision(level_, state_->moves, milliseconds));
  best_ = storedBest(prefs(), level_);
  log().info("Sliding Puzzle: picture " + std::to_string(level_ + 1) + " done in " + std::to_string(state_->moves) +
             " moves");
  return true;
}

// End ------------------------------------------------------------------------------

platform::Sequence SlidingPuzzle::endGame() {
  const std::string language = prefs().getString(shell::keys::idioma);
  endMoves.setText(std::string(texts::kMoves.in(language)) + std::to_string(moves()) + " · " +
                   ::puzzle::playTimeText(playTime()));
  // A result that betters nothing is shown beside the bests it did not reach.
  endBest.setText(newBest_ ? std::string(texts::kNewBest.in(language)) : bestText(language));
  animator.setFlag("end game", true);
  shell::playEffect(engine(), doneSound);
  co_await platform::wait(0.2);
  // The last move can come before all tiles are revealed; spawn must not go on recolouring them,
  // and the loop below shows the ones it had not reached.
  stopSequence(spawning);
  // Set before fitBoard and placePieces, which both choose their sizes by it.
  gapsClosed = true;
  grid()->spacing = {0, 0};
  fitBoard();
  for (const tile& each : tiles) {
    each.mainTile.setActive(true);
    // Child 0 carries the number and 1 and 2 the tinted borders, so only the picture remains.
    for (int child = 0; child < 3; ++child) each.mainTile.child(child).setActive(false);
    each.mainTile.setFlag("effect", true);
  }
  // newPiece uses the open-gap size and sets no place, so the last piece must exist before
  // placePieces runs.
  loadLastTile();
  placePieces();
  finishedPicture.setPicture(visiblePart()).setActive(true);
}

void SlidingPuzzle::loadLastTile() {
  const int width = sourceImage.width() / size;
  const int height = sourceImage.height() / size;
  // The bottom-right piece, with y 0 at the picture's bottom edge: a 300 × 300 picture at size 3
  // gives x 200, y 0.
  lastPiece = newPiece({width * (size - 1), 0, width, height});
  lastPiece.setName("last").setActive(true);
  for (int child = 0; child < 3; ++child) lastPiece.child(child).setActive(false);
  lastPiece.setFlag("effect", true);
}

// Cuts off the pixels that belong to no piece, so the whole picture matches the joined tiles: 100
// × 100 at size 3 becomes 99 × 99.
platform::Picture SlidingPuzzle::visiblePart() const {
  const int width = sourceImage.width() / size;
  const int height = sourceImage.height() / size;
  return platform::cutPicture(sourceImage, {0, 0, width * size, height * size});
}

// start resumes whatever board is stored, so the text is cleared before the screen loads again.
void SlidingPuzzle::reload() {
  endBoard();
  screens().reload();
}

// Leaving for the menu gives up the board in play, while one merely hidden from view is saved.
void SlidingPuzzle::quit() {
  endBoard();
  screens().load(shell::screens::inicio);
}

}  // namespace sliding
