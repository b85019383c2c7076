#pragma once

#include <vector>

#include "sudoku/SolutionFill.h"
#include "sudoku/cell.h"

// Clue selection: cells are taken away one at a time, each removal kept only
// while the clues still have exactly one completion.
namespace sudoku {

enum class clueGenerator { simple = 0, efficient = 1, automatic = 2 };

// The screen's choice of where automatic turns from efficient to simple.
inline constexpr int kSimpleClueGeneratorMinClues = 30;

// Under automatic, limits below simpleMinClues use efficient, the others simple.
clueGenerator resolveAutomatic(clueGenerator type, int maxClues, int simpleMinClues);

int clues(const std::vector<cell>& cells);
// The clues in the cell's row, column and box; the cell itself counts in all three.
int surroundingClueCount(const std::vector<cell>& cells, int index);
// Takes the cell away and keeps it away when the clues have one completion.
// Returns whether the removal stands. The clues before the call complete
// only to the solution, as they do from a board of clues on.
bool checkForClue(std::vector<cell>& cells, int index);
// One attempt: every cell a clue again, then each tried once in the
// strategy's order.
void generateClues(std::vector<cell>& cells, clueGenerator type, const IntDraw& draw);
// The puzzle as the player sees it: clues show their digit, the rest nothing.
void showPuzzle(std::vector<cell>& cells);

// Attempts until the clues are at most the limit. A limit that no attempt
// reaches ends after kMaxAttempts with the attempt that left the fewest clues.
// Run it attempt by attempt to spread the work over frames.
class ClueSelection {
 public:
  static constexpr int kMaxAttempts = 1000;
  static constexpr int kAttemptsPerSolution = 30;

  ClueSelection(clueGenerator type, int maxClues, int maxAttempts = kMaxAttempts);

  bool done(const std::vector<cell>& cells) const;
  void attempt(std::vector<cell>& cells, const IntDraw& draw);
  // Once done: puts back the best attempt when the limit was not reached.
  // Returns whether the limit was reached.
  bool finish(std::vector<cell>& cells);

  int attempts() const { return attempts_; }
  int clueAttempts() const { return clueAttempts_; }
  // The limit it works to, whatever the slider says since it began.
  int limit() const { return maxClues_; }

 private:
  clueGenerator type_;
  int maxClues_;
  int maxAttempts_;
  int attempts_ = 0;
  int clueAttempts_ = 0;
  std::vector<cell> best_;
};

}  // namespace sudoku
