/*
 * Splits each frame into what the game sees and what a modal view gets.
 */
#include "platform/Input.h"

namespace platform {

void Input::begin(const InputFrame& frame, bool modalOpen) {
  raw_ = frame;
  modalBack_ = modalOpen && frame.back;
  if (!modalOpen) {
    game_ = frame;
    return;
  }
  game_ = InputFrame{};
  // The pointer's position stays readable under a modal view.
  game_.mouse.position = frame.mouse.position;
}

}  // namespace platform
