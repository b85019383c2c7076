/*
 * Runs the tic-tac-toe screen around one game state. A tap or the computer's choice goes through
 * play(), which hands the move to the state, then draws the mark and the turn and looks for an
 * end. Building the board, the computer's thinking and the closing effects are sequences that wait
 * between steps while update() keeps the clock and the spin going. A new game or another mode
 * reloads the screen; the fields are not reset by hand.
 */
#include "tictactoe/TacTacToe.h"

#include <array>

#include "platform/Engine.h"
#include "puzzle/PlayTime.h"
#include "shell/Keys.h"
#include "shell/SoundEffects.h"
#include "shell/ScreenNames.h"
#include "tictactoe/ComputerRecord.h"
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
  // Read before showMode and showRecord, which both go by it.
  state_.onePlayer = prefs().getInt(keys::mode) == kOnePlayerMode;
  showMode();
  showRecord();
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
  // A board 960 wide with spacing 22 and padding 44 on each side gives 320 - 14.67 - 29.33 = 276,
  // and 3 × 276 + 44 + 88 is 960 again.
  const float side = width / 3 + layout->spacing.x * -2 / 3 -
                     static_cast<float>(layout->padding.left + layout->padding.right) / 3;
  layout->cellSize = {side, side};
}

void TacTacToe::showMode() {
  const bool onePlayer = state_.onePlayer;
  twoPlayersButton.setPicture(onePlayer ? otherMode : chosenMode);
  onePlayerButton.setPicture(onePlayer ? chosenMode : otherMode);
  computerStartsButton.setActive(onePlayer);
  playerTurnLabel.findText().setText(std::string(onePlayer ? texts::kYourTurn : texts::kPlayerOnesTurn));
}

void TacTacToe::showRecord() {
  recordLabel.setActive(state_.onePlayer);
  if (!state_.onePlayer) return;
  const ComputerRecord record = storedRecord(prefs());
  recordLabel.findText().setText(texts::record(record.wins, record.losses, record.draws));
}

platform::Sequence TacTacToe::loadGrid() {
  for (int i = 0; i < 9; ++i) {
    const Element copy = cell.copyUnder(element()).setName(std::to_string(i)).setActive(true);
    copy.onClick([i](Element self) {
      if (auto* game = self.tree()->findBehaviour<TacTacToe>()) game->cellAction(self, i);
    });
    markOf(copy).setActive(false);
    // Added in order 0 to 8, so the position in the list is the cell's index; showMark and
    // markSprites rely on that.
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
    // At 720 a second, the half second that turnlabelEffect keeps `turn` set adds up to 360, one
    // full turn.
    playerTurnLabel.setLocalRotation({r.x + 720 * time().frameTime(), r.y, r.z});
  }
  tick(state_, time().frameTime());
}

// Moves ----------------------------------------------------------------------------

void TacTacToe::cellAction(Element, int cellIndex) {
  // The game-over view covers a finished board, so the state refuses a
  // late tap: it must not start the clock again.
  if (computerToMove(state_) || !legal(state_, {cellIndex})) return;
  play({cellIndex});
  if (computerToMove(state_)) startSequence(computerMove(computerThinkingTime));
}

// Taps and the computer's choices both come through here. The state takes the move first, because
// the mark, the turn text and the check for an end all read it afterwards; a refused move leaves
// the screen and the sound alone.
void TacTacToe::play(TicTacToeMove move) {
  if (!apply(state_, move)) return;
  computerStartsButton.setActive(false);
  showMark(move.cell);
  playerTurnLabel.findText().setText(turnText());
  shell::playEffect(engine(), markSound);
  startSequence(turnlabelEffect());
  checkCells();
}

// A mark as it is placed, in its player's colour.
void TacTacToe::showMark(int cellIndex) {
  // Read back from the state, so the move must already be applied.
  const int player = state_.cells.at(static_cast<std::size_t>(cellIndex));
  const Element mark = markOf(cellElements.at(static_cast<std::size_t>(cellIndex)));
  mark.setImageColor(player == 1 ? spriteColor : spriteColor2).setActive(player != 0);
  mark.setPicture(player == 1 ? player1 : player2);
}

std::string TacTacToe::turnText() const {
  const bool playerOne = state_.toMove == 1;
  if (!state_.onePlayer) return std::string(playerOne ? texts::kPlayerOnesTurn : texts::kPlayerTwosTurn);
  return std::string(state_.toMove == state_.computer ? texts::kComputersTurn : texts::kYourTurn);
}

void TacTacToe::computerStarts() {
  // The state has to hand the computer the turn first, since computerMove gives up when it is not
  // to move.
  if (!letComputerOpen(state_)) return;
  computerStartsButton.setActive(false);
  startSequence(computerMove(0.1f));
}

platform::Sequence TacTacToe::computerMove(float thinking) {
  co_await platform::wait(thinking);
  // Its cell may not be on the board yet while the board is still built.
  while (cellElements.size() < 9) co_await platform::nextFrame();
  // Asked after the waits, as the state can have changed while they ran.
  if (!computerToMove(state_)) co_return;
  const auto draw = [this](int min, int max) { return engine().random().range(min, max); };
  const int choice = chooseMove(state_.cells, state_.computer, draw);
  // A full board gives −1, which is no cell to play.
  if (choice >= 0) play({choice});
}

// Lines and the end ------------------------------------------------------------------

void TacTacToe::checkCells() {
  const Outcome result = outcome(state_);
  if (result.result == Result::Playing) return;
  if (result.result == Result::Won) startSequence(markSprites(result.line));
  gameWon(result.winner);
}

// The state has stopped the clock and takes no more moves.
void TacTacToe::gameWon(int player) {
  const Ending ending = endingOf(player, state_.onePlayer, state_.computer);
  const std::string result = resultText(ending, player);
  winLabel.findText().setText(result);
  timeLabel.findText().setText(std::string(texts::kTime) + puzzle::playTimeText(state_.seconds));
  const std::array<platform::Picture, 3> badges{drawPicture, winPicture, computerWinPicture};  // by Ending
  // Indexed by the enum's value: Draw 0, PlayerWins 1, ComputerWins 2. A new order there needs the
  // same change in this list and in the count keys of the record.
  resultBadge.setPicture(badges.at(static_cast<std::size_t>(ending)));
  log().info("TicTacToe: " + result + " in " + puzzle::playTimeText(state_.seconds));
  if (state_.onePlayer) countGame(ending);
  startSequence(endGame());
}

// The store may hold games that a second copy finished meanwhile; the line
// shows the counts as they end up.
void TacTacToe::countGame(Ending ending) {
  prefs().update(recordDecision(ending), guard([this](const std::vector<platform::PrefWrite>&) { showRecord(); }));
  showRecord();
}

std::string TacTacToe::resultText(Ending ending, int player) const {
  if (ending == Ending::Draw) return std::string(texts::kDraw);
  if (ending == Ending::ComputerWins) return std::string(texts::kComputerWins);
  // The player's number is named only when two people share the device.
  return state_.onePlayer ? std::string(texts::kYouWin) : texts::playerWins(player);
}

platform::Sequence TacTacToe::turnlabelEffect() {
  turn = true;
  co_await platform::wait(0.5);
  turn = false;
  // Frames rarely add up to exactly one turn, so the label is set level again.
  playerTurnLabel.setLocalRotation({0, 0, 0});
}

platform::Sequence TacTacToe::markSprites(Line line) {
  for (const int index : line) {
    // Each mark waits a third of the effect: with 0.9 s they change colour at about 0.3, 0.6 and
    // 0.9 s.
    co_await platform::wait(markEffectTime / 3);
    markOf(cellElements.at(static_cast<std::size_t>(index))).setImageColor(markColor);
  }
}

platform::Sequence TacTacToe::endGame() {
  // Runs alongside markSprites, so it waits out the whole effect and half a second more: with 0.9
  // s the view comes at about 1.4 s, after the last mark has changed. A draw waits as long.
  co_await platform::wait(markEffectTime + 0.5f);
  shell::playEffect(engine(), endSound);
  element().parent().setFlag("game over", true);
}

void TacTacToe::restart() { screens().reload(); }

void TacTacToe::quit() { screens().load(shell::screens::inicio); }

void TacTacToe::chooseOnePlayer(bool one) {
  // Stored before the reload, because start() reads the mode back from there. Choosing the mode
  // already in use also begins a new game.
  prefs().setInt(keys::mode, one ? kOnePlayerMode : 0);
  restart();
}

}  // namespace tictactoe
