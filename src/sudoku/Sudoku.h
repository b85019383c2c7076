#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Prefs.h"
#include "shell/UndoButtons.h"
#include "sudoku/ClueBands.h"
#include "sudoku/ClueSelection.h"
#include "sudoku/Highlights.h"
#include "sudoku/SudokuState.h"
#include "sudoku/TapChoice.h"
#include "sudoku/cell.h"

namespace sudoku {

// The sudoku screen. Its element is the board: its rectangle and grid layout
// hold the nine boxes. It makes a solution, builds the board cell by cell,
// selects the clues and reveals the puzzle; the numbers dropped by
// DragNumber, taps on cells and numbers, pencil marks and hints are moves on
// the puzzle's state, which the cells show with the highlights of the
// player's choice.
// A puzzle in play is saved after every move and continues when the screen
// opens again; leaving, a new puzzle, the solution or solving it ends it.
class Sudoku : public platform::BehaviourOf<Sudoku> {
 public:
  // Settings of the screen's design.
  clueGenerator clueGeneratorType = clueGenerator::automatic;
  int simpleClueGeneratorMinClues = 30;
  // A limit out of reach ends after this many attempts, or sooner once the
  // selection's search bound is spent, with the fewest clues found.
  int maxAttempts = ClueSelection::kMaxAttempts;
  // Selection yields to the next frame after this many attempts (each a
  // short slice of search), or sooner when a slow device has used its
  // frame's share of time.
  int attemptsPerFrame = 64;
  float effectTime = 1.5f;
  float fadeSpeed = 2;
  platform::Color clueColor, clueLabelColor, emptyColor, labelColor, correctColor, wrongColor, conflictColor;
  // Mixed into a cell's colour by how it stands to the choice; the chosen
  // cell also shows a ring, a conflict a ring of its colour.
  platform::Color highlightColor, chosenRingColor;
  platform::Picture cellBackground;
  platform::Element cell;
  platform::Element cellGrid;
  platform::Element loadingText;
  platform::Element numbers;
  platform::Element newButton;
  platform::Element maxCluesText;
  platform::Element maxCluesSlider;
  platform::Element maxCluesHandle;
  platform::Element solvedPanel;  // carries the flag "solved"
  platform::Element solvedTitle;
  platform::Element solvedTime;
  platform::Element solvedNew;
  platform::Element solvedBest;  // shown when the solve time is the band's best
  platform::Element bestTimeText;
  platform::Element ratingText;  // the puzzle's difficulty and clues
  platform::Element timerLabel;
  platform::Element hintText;
  platform::Element notesButton;
  platform::Element autoNotesButton;
  platform::Element hintButton;
  shell::UndoButtons undoButtons;
  // Labelled by the stored language.
  platform::Element titulo;
  platform::Element cluesCaption;
  platform::Element botonBack;
  platform::Element botonSolution;
  platform::Sound dropSound;
  platform::Sound solvedSound;

  std::vector<sudoku::cell> cells;

  void start() override;
  void update() override;
  // The board has a new size: its boxes and cells, and the digits in them, follow.
  void resized() override;
  // The clock's time since the last move is saved too.
  void hiddenFromView() override { save(); }

  // The slider's change action.
  void updateMaxClues();
  // The solution button: every cell the player fills shows its digit,
  // coloured by whether the player had it right.
  void showSolution();
  // The new-puzzle button: a new screen once the puzzle is ready.
  void restart();
  void quit();
  // Takes the last entry back, or makes the last one taken back again.
  // Nothing once the puzzle is solved.
  void undoMove();
  void redoMove();

  // Taps on a cell and on a number tile of the panel (its child 0 holds the digit).
  void tapCell(platform::Element cellElement);
  void tapNumber(platform::Element number);
  // The notes switch: digits tapped in go in as pencil marks.
  void toggleNotes();
  // Every empty cell marked with the digits its row, column and box allow.
  void autoNotes();
  // A wrong entry pointed out, or one cell filled that can be seen now, with
  // a line that says how.
  void giveHint();

  bool isClue(int index) const;
  // A dropped number: the cell shows the text's digit, or nothing for "".
  void fill(int index, const std::string& text);

  // For tests and dumps.
  int maxCluesNow() const { return maxClues; }
  bool ready() const { return revealed_; }
  bool selecting() const { return selecting_; }
  const std::optional<SudokuState>& state() const { return state_; }
  bool resumed() const { return resumed_; }
  bool newBest() const { return newBest_; }
  const TapChoice& choice() const { return choice_; }

 private:
  void setTexts();
  void limitSetUp();
  void tintHandle();
  void generate();
  // A saved puzzle in play, or nothing; one that cannot be read is dropped
  // with an error line.
  std::optional<SudokuState> savedBoard();
  void continueBoard(SudokuState saved);
  void revealPuzzle();
  void showPuzzle();
  void drawBoard();
  void drawCell(int index, const std::vector<bool>& clash, Highlight look);
  void drawNumbers();
  void showClock();
  void showNotes();
  void act(const TapAction& action);
  void showRating();
  void showHint(const std::string& line);
  // A move of the player's own, by whatever input.
  void play(const SudokuMove& move);
  // Until it is solved; a shown solution still takes drops.
  bool takesMoves() const;
  void afterMove();
  void tickClock();
  void save();
  void endBoard();
  void showUndo();
  void showBest();
  void showSolved();
  void recordBest();
  void bestRevised(const std::vector<platform::PrefWrite>& written, const ClueBand& band);
  platform::Sequence loadGrid();
  platform::Sequence getClues();
  platform::Sequence showNumbers();
  platform::Sequence solution();

  platform::Element grid() const { return element(); }
  std::vector<platform::Element> labels;
  TapChoice choice_;
  int maxClues = 0;
  bool fade = false;
  bool revealed_ = false;
  bool selecting_ = false;
  std::optional<SudokuState> state_;
  bool resumed_ = false;
  bool boardShown_ = false;  // the clock runs from the reveal
  bool newBest_ = false;
  // The clock takes each frame's time once, in update() or at a solve
  // during the frame's input, whichever comes first.
  std::uint64_t tickedFrame_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace sudoku
