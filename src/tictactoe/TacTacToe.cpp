#include "tictactoe/TacTacToe.h"

#include <array>

#include "platform/Engine.h"
#include "shell/Keys.h"
#include "shell/SoundEffects.h"
#include "shell/ScreenNames.h"
#include "tictactoe/ClockText.h"
#include "tictactoe/DevicePlayer.h"
#include "tictactoe/Keys.h"
#include "tictactoe/TicTacToeTexts.h"

namespace tictactoe {

namespace {

using platform::Element;

constexpr int kOnePlayerMode = 1;

Element markOf(Element cellElement) { return cellElement.child(0); }

}  // namespace

// Start ----------------------------------------------------------------------------

void TacTacToe::start() {
  element().parent().setFlag("game over", false);
  onePlayer = prefs().getInt(keys::mode) == kOnePlayerMode;
  showMode();
  fitCells();
  startSequence(loadGrid());
}

// The board took the new window's size; the cells follow it at this
// frame's layout, marks and all.
void TacTacToe::resized() { fitCells(); }

// Three square cells and their two spacings fill the board's width.
void TacTacToe::fitCells() {
  auto* layout = element().part<platform::GridLayout>();
  if (layout == nullptr) return;
  const float width = element().size().x;
  const float side = width / 3 + layout->spacing.x * -2 / 3 -
                     static_cast<float>(layout->padding.left + layout->padding.right) / 3;
  layout->cellSize = {side, side};
}

void TacTacToe::showMode() {
  twoPlayersButton.setPicture(onePlayer ? otherMode : chosenMode);
  onePlayerButton.setPicture(onePlayer ? chosenMode : otherMode);
  computerStartsButton.setActive(onePlayer);
  playerTurnLabel.findText().setText(std::string(onePlayer ? texts::kYourTurn : texts::kPlayerOnesTurn));
}

platform::Sequence TacTacToe::loadGrid() {
  for (int i = 0; i < 9; ++i) {
    const Element copy = cell.copyUnder(element()).setName(std::to_string(i)).setActive(true);
    copy.onClick([i](Element self) {
      if (auto* game = self.tree()->findBehaviour<TacTacToe>()) game->cellAction(self, i);
    });
    markOf(copy).setActive(false);
    cellElements.push_back(copy);
    co_await platform::wait(effectTime / 9);
  }
}

// Every frame ------------------------------------------------------------------------

void TacTacToe::update() {
  if (input().backPressed()) {
    quit();
    return;
  }
  if (turn) {
    engine().requestFrameIn(0);  // the label spins on its own
    const platform::Vec3 r = playerTurnLabel.localRotation();
    playerTurnLabel.setLocalRotation({r.x + 720 * time().frameTime(), r.y, r.z});
  }
  if (gaming) time_ += time().frameTime();
}

// Moves ----------------------------------------------------------------------------

void TacTacToe::cellAction(Element, int cellIndex) {
  // The game-over view covers a finished board; a late tap must not start
  // the clock again.
  if (over || computerToMove()) return;
  if (cellIndex < 0 || cellIndex >= 9 || cells[static_cast<std::size_t>(cellIndex)] != 0) return;
  place(cellIndex);
  if (computerToMove()) startSequence(computerMove(computerThinkingTime));
}

void TacTacToe::place(int cellIndex) {
  computerStartsButton.setActive(false);
  gaming = true;
  const Element mark = markOf(cellElements.at(static_cast<std::size_t>(cellIndex)));
  const int player = toMove();
  mark.setImageColor(player == 1 ? spriteColor : spriteColor2).setActive(true);
  cells[static_cast<std::size_t>(cellIndex)] = player;
  mark.setPicture(player == 1 ? player1 : player2);
  player1Turn = !player1Turn;
  playerTurnLabel.findText().setText(turnText());
  shell::playEffect(engine(), markSound);
  startSequence(turnlabelEffect());
  checkCells();
}

std::string TacTacToe::turnText() const {
  if (!onePlayer) return std::string(player1Turn ? texts::kPlayerOnesTurn : texts::kPlayerTwosTurn);
  return std::string(toMove() == computer ? texts::kComputersTurn : texts::kYourTurn);
}

void TacTacToe::computerStarts() {
  if (!onePlayer || gaming || over) return;
  computer = 1;
  computerStartsButton.setActive(false);
  startSequence(computerMove(0.1f));
}

platform::Sequence TacTacToe::computerMove(float thinking) {
  co_await platform::wait(thinking);
  // Its cell may not be on the board yet while the board is still built.
  while (cellElements.size() < 9) co_await platform::nextFrame();
  if (!computerToMove()) co_return;
  const int choice = chooseMove(cells, computer, [this](int min, int max) { return engine().random().range(min, max); });
  if (choice >= 0) place(choice);
}

// Lines and the end ------------------------------------------------------------------

void TacTacToe::checkCells() {
  const Outcome outcome = tictactoe::checkCells(cells);
  if (outcome.result == Result::Playing) return;
  if (outcome.result == Result::Won) startSequence(markSprites(outcome.line));
  gameWon(outcome.winner);
}

void TacTacToe::gameWon(int player) {
  gaming = false;
  over = true;
  const Ending ending = endingOf(player, onePlayer, computer);
  const std::string result = resultText(ending, player);
  winLabel.findText().setText(result);
  timeLabel.findText().setText(std::string(texts::kTime) + clockText(time_));
  const std::array<platform::Picture, 3> badges{drawPicture, winPicture, computerWinPicture};  // by Ending
  resultBadge.setPicture(badges.at(static_cast<std::size_t>(ending)));
  log().info("TicTacToe: " + result + " in " + clockText(time_));
  startSequence(endGame());
}

std::string TacTacToe::resultText(Ending ending, int player) const {
  if (ending == Ending::Draw) return std::string(texts::kDraw);
  if (ending == Ending::ComputerWins) return std::string(texts::kComputerWins);
  return onePlayer ? std::string(texts::kYouWin) : texts::playerWins(player);
}

platform::Sequence TacTacToe::turnlabelEffect() {
  turn = true;
  co_await platform::wait(0.5);
  turn = false;
  playerTurnLabel.setLocalRotation({0, 0, 0});
}

platform::Sequence TacTacToe::markSprites(Line line) {
  for (const int index : line) {
    co_await platform::wait(markEffectTime / 3);
    markOf(cellElements.at(static_cast<std::size_t>(index))).setImageColor(markColor);
  }
}

platform::Sequence TacTacToe::endGame() {
  co_await platform::wait(markEffectTime + 0.5f);
  shell::playEffect(engine(), endSound);
  element().parent().setFlag("game over", true);
}

void TacTacToe::restart() { screens().reload(); }

void TacTacToe::quit() { screens().load(shell::screens::inicio); }

void TacTacToe::chooseOnePlayer(bool one) {
  prefs().setInt(keys::mode, one ? kOnePlayerMode : 0);
  restart();
}

}  // namespace tictactoe
