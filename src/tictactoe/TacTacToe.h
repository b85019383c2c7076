#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "tictactoe/Ending.h"
#include "tictactoe/Lines.h"
#include "tictactoe/TicTacToeState.h"

namespace tictactoe {

// Tic-tac-toe for two players on one device, or one player against the
// computer. Its element is the board: its grid layout places the nine cells,
// and its parent carries the flag "game over". The game itself is one
// TicTacToeState: taps and the computer's choices become its moves, and
// what it holds is drawn into the cells and labels.
class TacTacToe : public platform::BehaviourOf<TacTacToe> {
 public:
  // Settings of the screen's design.
  platform::Element cell;  // a button; its child 0 is the mark
  float effectTime = 0.9f;
  platform::Picture player1;
  platform::Picture player2;
  platform::Color spriteColor{1, 1, 1, 1};   // player one's marks as they are placed
  platform::Color spriteColor2{1, 1, 1, 1};  // player two's
  platform::Color markColor{1, 1, 1, 1};
  float markEffectTime = 0.9f;
  float computerThinkingTime = 0.5f;
  platform::Element playerTurnLabel;  // "player turn text"; it spins when the turn passes
  platform::Element winLabel;         // "win text"
  platform::Element timeLabel;        // "game time label"
  platform::Element twoPlayersButton;
  platform::Element onePlayerButton;
  platform::Element computerStartsButton;
  platform::Picture chosenMode;  // the mode buttons' pictures
  platform::Picture otherMode;
  platform::Element recordLabel;  // the games against the computer, in that mode only
  platform::Element resultBadge;
  platform::Picture winPicture;
  platform::Picture drawPicture;
  platform::Picture computerWinPicture;
  platform::Sound markSound;
  platform::Sound endSound;

  void start() override;
  void update() override;
  void resized() override;

  // A cell's click action. Refused once the game is over, and while the
  // computer is to move.
  void cellAction(platform::Element cell, int cellIndex);
  // Reloads the screen for a fresh game.
  void restart();
  void quit();
  // Two players or one against the computer, kept for the next game; a new
  // game starts.
  void chooseOnePlayer(bool onePlayer);
  // Before the first move of a one-player game: the computer opens.
  void computerStarts();

  // For tests and dumps.
  const TicTacToeState& state() const { return state_; }
  const CellStates& cellStates() const { return state_.cells; }
  bool onePlayerMode() const { return state_.onePlayer; }
  int computerPlayer() const { return state_.computer; }
  bool ended() const { return state_.over; }
  bool playing() const { return clockRunning(state_); }
  float playTime() const { return static_cast<float>(state_.seconds); }
  bool spinning() const { return turn; }

 private:
  void showMode();
  void showRecord();
  void fitCells();
  platform::Sequence loadGrid();
  void play(TicTacToeMove move);
  void showMark(int cellIndex);
  std::string turnText() const;
  std::string resultText(Ending ending, int player) const;
  void checkCells();
  void gameWon(int player);
  void countGame(Ending ending);
  platform::Sequence turnlabelEffect();
  platform::Sequence markSprites(Line line);
  platform::Sequence endGame();
  platform::Sequence computerMove(float thinking);

  std::vector<platform::Element> cellElements;
  bool turn = false;
  TicTacToeState state_;
};

}  // namespace tictactoe
