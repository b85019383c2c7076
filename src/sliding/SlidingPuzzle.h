#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "shell/UndoButtons.h"
#include "sliding/Board.h"
#include "sliding/Geometry.h"
#include "sliding/PersonalBest.h"
#include "sliding/SlidingState.h"

namespace sliding {

// One level of the screen's design: the picture and its tiles per row.
struct puzzle {
  platform::Picture image;
  int size = 3;
};

// A tile on the board: the slot it belongs on, its element and its place
// in the solved picture, counted from 1 in reading order.
struct tile {
  platform::Element originalBaseTile;
  platform::Element mainTile;
  int number = 0;
};

// The sliding puzzle. Its element is the board: its grid layout places the
// slots, and the tiles laid over it on `tilesPanel` share its layout space.
// The state says which tile stands where; the elements follow it. A picture
// in play is saved after every move and continues when the app opens again;
// leaving by the back button or finishing it ends it.
class SlidingPuzzle : public platform::BehaviourOf<SlidingPuzzle> {
 public:
  // Settings of the screen's design.
  std::vector<puzzle> puzzles;
  platform::Vec3 dragTileScale{1.08f, 1.08f, 1};
  float spawnEffectTime = 1;
  platform::Color borderEffectColor{1, 1, 1, 1};
  bool displayNumbers = true;
  bool slide = true;
  bool centerVertically = true;
  bool mouseInput = true;
  platform::Element baseTile;
  platform::Element mainTile;
  platform::Element tilesPanel;
  platform::Element levelLabel;
  platform::Element statsLabel;  // moves and play time
  platform::Element bestLabel;   // the picture's personal bests
  shell::UndoButtons undoButtons;
  platform::Element animator;         // carries the flag "end game"
  platform::Element finishedPicture;  // shown under the pieces once they meet
  platform::Element preview;          // the whole picture, where the window has room
  // Labelled by the stored language.
  platform::Element titulo;
  platform::Element botonBack;
  platform::Element modeButton;  // its picture and caption (child 0) follow the mode
  platform::Picture dragModePicture;
  platform::Picture tapModePicture;
  platform::Element endTitle;
  platform::Element endMoves;
  platform::Element endBest;  // a new best, or the bests the result did not reach
  platform::Element endPicture;
  platform::Element endNext;
  platform::Element endBack;
  platform::Sound moveSound;
  platform::Sound doneSound;

  std::vector<platform::Element> baseTiles;
  std::vector<tile> tiles;
  int size = 0;
  int totalLength = 0;
  float cellWidth = 0;
  platform::Picture sourceImage;

  void start() override;
  void update() override;
  // The board follows the window: a drag in progress ends as a cancelled
  // touch does, and every slot and piece takes its place on the new board.
  void resized() override;
  // The clock's time since the last move is saved too.
  void hiddenFromView() override;

  // The end panel's button: the next picture once one is done, else the
  // same picture shuffled again.
  void reload();
  void quit();
  // Drag mode and tap mode, kept for the next picture.
  void toggleMode();
  // Takes the last move back, or makes the last one taken back again; a
  // drag in progress lands first. Nothing once the picture is done.
  void undoMove();
  void redoMove();

  // For tests and dumps.
  const Board* board() const { return state_ ? &state_->board : nullptr; }
  const std::optional<SlidingState>& state() const { return state_; }
  int level() const { return level_; }
  int moves() const { return state_ ? state_->moves : 0; }
  double playTime() const { return state_ ? state_->seconds : 0; }
  bool resumed() const { return resumed_; }
  bool completed() const { return completed_; }
  bool dragging() const { return canMove && clickedMainTile; }

 private:
  void setTexts();
  void showMode();
  platform::Sequence addBaseTiles();
  platform::Sequence spawn();
  void addTiles();
  platform::Element newPiece(platform::PixelRect rect);
  void press(platform::Vec2 pointer);
  void hold(platform::Vec2 pointer);
  void release();
  // Where the pressed tile can go; sets the step to it.
  std::optional<platform::Vec2> emptyPosition();
  int slotIndex(platform::Element slot) const;
  void moved(int from, int to);
  void change(bool (*step)(SlidingState&));
  void afterMove();
  bool done();
  void tick();
  // A saved picture that this screen can still show, or nothing; one that
  // cannot be read is dropped with an error line.
  std::optional<SlidingState> savedState();
  void save();
  void endBoard();
  void showStats();
  std::string bestText(std::string_view language) const;
  void showUndo();
  platform::Sequence endGame();
  void loadLastTile();
  // What the pieces show of the picture: whole pieces only.
  platform::Picture visiblePart() const;

  platform::GridLayout* grid() const;
  // The board with the gaps it opened with, at its present size.
  GridMetrics metrics() const;
  // Cell side and top padding from the board's present size.
  void fitBoard();
  // Where a slot of the board with its gaps lies: tiles stand there, and
  // stay there while the gaps close at the end.
  platform::Vec2 slotPlace(int index) const;
  platform::Vec2 pieceSize() const;
  void placePieces();
  std::optional<SlidingState> state_;
  std::optional<SlidingState> saved_;  // until the board is built from it
  bool resumed_ = false;
  // The clock runs from the first move until the picture is done.
  bool clockRunning_ = false;
  PersonalBest best_;
  bool newBest_ = false;
  int storedLevel_ = 0;  // as read at the start, past the last picture or not
  int level_ = 0;
  bool completed_ = false;
  platform::SequenceHandle spawning;
  platform::Vec2 designSpacing;  // the grid's spacing until the gaps close
  bool gapsClosed = false;
  platform::Element lastPiece;

  // The press in progress.
  bool canMove = false;
  int emptyBaseTileIndex = 0;
  platform::Vec2 clickedMainTileStartPosition;
  platform::Element clickedMainTile;
  platform::Element closestBaseTile;
  platform::Vec2 startDragPosition;
};

}  // namespace sliding
