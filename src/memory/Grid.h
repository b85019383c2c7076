#pragma once

#include "platform/Behaviour.h"

namespace memory {

// Fills its rectangle with x × y copies of a template, one after another
// over effectTime seconds; the cells are as wide as x of them fill the width.
class Grid : public platform::BehaviourOf<Grid> {
 public:
  platform::Element cell;
  int x = 1;
  int y = 1;
  float effectTime = 0;
  bool square = false;

  void start() override;
  void resized() override { sizeCells(); }

 private:
  // Whether there is a grid to fill; measured anew at every change of its shape.
  bool sizeCells();
  platform::Sequence fill();
};

}  // namespace memory
