#pragma once

#include "platform/Behaviour.h"

namespace sudoku {

class Sudoku;

// A number of the panel that the player drags onto a cell. Dropped near a
// cell that is not a clue it writes its text there; anywhere else it glides
// home. Its child 0 holds the text it writes. Its world position is its
// centre, as a cell's is, so the cell it is drawn over is the one it fills.
class DragNumber : public platform::BehaviourOf<DragNumber>, public platform::DragHandler {
 public:
  // Settings of the screen's design.
  float maxDropDistance = 60;
  int resetSpeed = 30;  // the glide covers resetSpeed × 100 units a second
  // A finger would hide the number it carries: under a finger the number
  // rides this far above it.
  float touchLift = 0;
  // Its place in the panel, which the design lays out: home is its centre.
  platform::Element place;

  void start() override;
  void update() override;
  // Home has moved: a number on its way glides on there from where it is
  // drawn now, one showing its drop is home at once.
  void resized() override;
  void beginDrag(platform::Vec2 position) override;
  void drag(platform::Vec2 position) override;
  void endDrag(platform::Vec2 position) override;
  // A drag the system cancelled writes nothing: the number glides home.
  void cancelDrag(platform::Vec2 position) override;

  // The nearest cell by x and y, every outline switched off on the way.
  platform::Element getClosestCell() const;

  bool gliding() const { return returnToStart; }
  bool dropping() const { return dropping_.valid(); }
  platform::Vec2 home() const { return startPosition; }

 private:
  // The cell that would take a drop here, if any.
  platform::Element acceptingCell() const;
  void findSudoku();
  void glideHome();
  void endDrop();
  platform::Sequence reset(platform::Vec2 cellPosition);

  bool returnToStart = false;
  double startTime = 0;
  float journeyLength = 0;
  platform::Vec2 lerpStart;
  Sudoku* sudoku = nullptr;
  platform::Vec2 startPosition;
  platform::SequenceHandle dropping_;
  platform::Vec2 lift;
};

}  // namespace sudoku
