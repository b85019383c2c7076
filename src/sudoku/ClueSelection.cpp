/*
 * Turns a solved board into a puzzle by taking clues away while the solution stays the only
 * completion. generateClues makes one pass over the board, giving each cell to checkForClue once,
 * in the order the strategy picks. ClueSelection repeats such passes through attempt until done
 * says stop, and finish then settles which board stays.
 */
#include "sudoku/ClueSelection.h"

#include <algorithm>

#include "sudoku/Groups.h"
#include "sudoku/SolutionCounter.h"

namespace sudoku {

namespace {

void makeClue(cell& c) {
  c.clue = true;
  c.label = c.solution;
}

int cluesIn(const std::vector<cell>& cells, const Group& group) {
  return static_cast<int>(std::count_if(group.begin(), group.end(), [&](int m) { return cells[m].clue; }));
}

std::vector<int> allIndexes() {
  std::vector<int> indexes(kCells);
  for (int i = 0; i < kCells; ++i) indexes[i] = i;
  return indexes;
}

void removeInRandomOrder(std::vector<cell>& cells, const IntDraw& draw) {
  std::vector<int> candidates = allIndexes();
  std::vector<int> order;
  while (!candidates.empty()) {
    // The draw's upper bound has to be exclusive: with 81 candidates k must lie in 0 to 80.
    const int k = draw(0, static_cast<int>(candidates.size()));
    order.push_back(candidates[k]);
    candidates.erase(candidates.begin() + k);
  }
  // One try per cell is enough: a clue refused now would be refused later too, since having fewer
  // clues never rules out a completion.
  for (const int index : order) checkForClue(cells, index);
}

// Always a cell whose groups hold the most clues, ties drawn at random.
void removeMostSurroundedFirst(std::vector<cell>& cells, const IntDraw& draw) {
  // The scores are worked out afresh each round because every removal lowers those around it. On a
  // full board each cell scores 9 + 9 + 9 = 27, so the first pick is a draw among all 81.
  std::vector<int> candidates = allIndexes();
  std::vector<int> ties;
  while (!candidates.empty()) {
    // Starting at 0 and matching by equality lets a cell with no clues around it into the ties, so
    // the draw below never gets an empty list.
    int best = 0;
    ties.clear();
    for (const int c : candidates) {
      const int s = surroundingClueCount(cells, c);
      if (s == best) ties.push_back(c);
      if (s > best) {
        ties.assign(1, c);
        best = s;
      }
    }
    const int taken = ties[draw(0, static_cast<int>(ties.size()))];
    candidates.erase(std::find(candidates.begin(), candidates.end(), taken));
    checkForClue(cells, taken);
  }
}

}  // namespace

clueGenerator resolveAutomatic(clueGenerator type, int maxClues, int simpleMinClues) {
  if (type != clueGenerator::automatic) return type;
  return maxClues < simpleMinClues ? clueGenerator::efficient : clueGenerator::simple;
}

int clues(const std::vector<cell>& cells) {
  return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const cell& c) { return c.clue; }));
}

int surroundingClueCount(const std::vector<cell>& cells, int index) {
  return cluesIn(cells, rowGroup(index)) + cluesIn(cells, columnGroup(index)) + cluesIn(cells, boxGroup(index));
}

bool checkForClue(std::vector<cell>& cells, int index) {
  cell& c = cells[index];
  // Blanked before the test, so that hasOtherCompletion judges the board without this clue. A
  // refused removal is undone from the solution field, which must therefore be filled beforehand.
  c.clue = false;
  c.label = 0;
  if (!hasOtherCompletion(cells, index)) return true;
  makeClue(c);
  return false;
}

void generateClues(std::vector<cell>& cells, clueGenerator type, const IntDraw& draw) {
  for (cell& c : cells) makeClue(c);
  // Anything but simple takes the other branch, so automatic has to go through resolveAutomatic
  // first: attempt draws new solutions for efficient alone.
  if (type == clueGenerator::simple) {
    removeInRandomOrder(cells, draw);
  } else {
    removeMostSurroundedFirst(cells, draw);
  }
}

void showPuzzle(std::vector<cell>& cells) {
  for (cell& c : cells) c.label = c.clue ? c.solution : 0;
}

ClueSelection::ClueSelection(clueGenerator type, int maxClues, int maxAttempts)
    : type_(type), maxClues_(maxClues), maxAttempts_(maxAttempts) {}

bool ClueSelection::done(const std::vector<cell>& cells) const {
  return clues(cells) <= maxClues_ || attempts_ >= maxAttempts_;
}

void ClueSelection::attempt(std::vector<cell>& cells, const IntDraw& draw) {
  ++attempts_;
  ++clueAttempts_;
  // With 30 attempts per solution, attempts 1 to 29 use the board's first solution and attempt 30
  // draws a new one before its pass, as do 60, 90 and so on.
  if (clueAttempts_ >= kAttemptsPerSolution && type_ == clueGenerator::efficient) {
    clueAttempts_ = 0;
    drawNewSolution(cells, draw);
  }
  generateClues(cells, type_, draw);
  // Whole cells are kept, not just the clue flags, because the solution may change between
  // attempts. On a tie the earlier board stays.
  if (best_.empty() || clues(cells) < clues(best_)) best_ = cells;
}

bool ClueSelection::finish(std::vector<cell>& cells) {
  if (clues(cells) <= maxClues_) return true;
  if (!best_.empty()) cells = best_;
  return false;
}

}  // namespace sudoku
