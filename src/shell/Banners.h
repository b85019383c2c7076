#pragma once

#include "platform/Behaviour.h"

namespace shell {

// On a screen that shows an advert: asks for the adaptive banner at the
// bottom when the screen starts. The banner stays; it is the network's.
class Banners : public platform::BehaviourOf<Banners> {
 public:
  void start() override;
};

}  // namespace shell
