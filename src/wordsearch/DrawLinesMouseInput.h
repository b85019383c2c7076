#pragma once

#include "wordsearch/DrawLines.h"

namespace wordsearch {

// Lines drawn with the mouse's primary button, caught within half a cell.
class DrawLinesMouseInput : public platform::BehaviourOf<DrawLinesMouseInput, DrawLines> {
 protected:
  Pointer pointer() const override;
  float catchRadius() const override;
};

}  // namespace wordsearch
