/*
 * Makes a single banner request to the engine's adverts and keeps no state.
 */
#include "shell/Banners.h"

#include "platform/Engine.h"

namespace shell {

void Banners::start() {
  engine().ads().showBanner(platform::BannerPosition::Bottom, platform::BannerType::Adaptive);
}

}  // namespace shell
