/*
 * Builds and runs a puzzle screen that one button wins. standInScreen lays out the title and
 * button, then attaches the behaviour and hands it the button; start hooks the click that submits
 * the fixed score and relabels the button.
 */
#include "standin/StandInPuzzle.h"

#include "platform/Design.h"
#include "platform/Engine.h"
#include "shell/ScreenNames.h"

namespace standin {

void StandInPuzzle::start() {
  botonWin.onClick(guard([this](platform::Element) {
    engine().gameServices().submitScore(kLeaderboard, kWinningScore);
    botonWin.findText().setText("Won");
  }));
}

void StandInPuzzle::update() {
  if (input().backPressed()) screens().load(shell::screens::inicio);
}

void standInScreen(platform::Element root, platform::Engine& engine) {
  namespace design = platform::design;
  design::label(root, "standInTitle", platform::RectTransform::at(design::kTop, {0, -200}, {900, 120}),
                "Stand-in puzzle", 64, {0, 0, 0, 1});
  platform::Element win = design::labelledButton(
      root, "botonWin", platform::RectTransform::at(design::kCenter, {0, 0}, {500, 160}),
      engine.resources().picture("standin_button"), "Win", 56, design::kWhite);
  // start reads botonWin, so the button has to be in place before the behaviour starts.
  root.addBehaviour<StandInPuzzle>()->botonWin = win;
}

}  // namespace standin
