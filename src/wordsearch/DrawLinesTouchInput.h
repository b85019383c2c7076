#pragma once

#include "wordsearch/DrawLines.h"

namespace wordsearch {

// Lines drawn with the first finger on the screen, caught within 1/1.2 of a
// cell, which a fingertip needs.
class DrawLinesTouchInput : public platform::BehaviourOf<DrawLinesTouchInput, DrawLines> {
 protected:
  Pointer pointer() const override;
  float catchRadius() const override;
};

}  // namespace wordsearch
