/*
 * Builds the hidden shade and the card inside it, then gives the holder an animator that shows
 * both once the flag is set. resultCard makes its own holder and hands it to resultCardIn, which
 * does the work for both.
 */
#include "shell/ResultCard.h"

#include "platform/Animator.h"
#include "platform/Design.h"
#include "platform/FitToParent.h"

namespace shell {

namespace {

using platform::Color;
using platform::RectTransform;
using platform::Tween;
namespace design = platform::design;

constexpr Color kShade = Color::rgb255(20, 26, 40, 0.55f);
constexpr float kFitMargin = 40;

}  // namespace

ResultCard resultCard(platform::Element root, const ResultCardNames& names, platform::Vec2 cardSize, float delay) {
  return resultCardIn(design::box(root, names.holder, RectTransform::stretched()), names, cardSize, delay);
}

ResultCard resultCardIn(platform::Element holder, const ResultCardNames& names, platform::Vec2 cardSize, float delay) {
  // Read before the shade is added, so it is the index the shade will get: in a holder with two
  // children the tweens address child 2.
  const int shadeIndex = holder.childCount();
  platform::Element shade = design::box(holder, names.shade, RectTransform::stretched()).setBlocksPointer(true);
  design::veil(shade, "veil", kShade);
  // Hidden until the flag's first tween shows it, after the delay that the tweens share.
  shade.setActive(false);
  platform::Element fit = design::box(shade, "fit", RectTransform::at(design::kCenter, {0, 60}, cardSize));
  // The margin is part of the size to fit, so a card of 600 by 400 is fitted as 640 by 440.
  fit.addBehaviour<platform::FitToParent>(cardSize + platform::Vec2{kFitMargin, kFitMargin});
  platform::Element card = design::panel(fit, "card", RectTransform::stretched(), design::kWhite, 48).setBlocksPointer(true);
  platform::Animator animator;
  animator.bind(names.flag, true,
                {Tween::shown({shadeIndex}, true, delay), Tween::alpha({shadeIndex}, 1, 0.3f, delay).startingAt({0, 0, 0, 0}),
                 Tween::scale({shadeIndex, 0, 0}, {1, 1}, 0.45f, delay)
                     .startingAt({0.6f, 0.6f, 1, 0})
                     .easing(platform::Ease::OutBack)});
  holder.addPart(std::move(animator));
  return {holder, card};
}

}  // namespace shell
