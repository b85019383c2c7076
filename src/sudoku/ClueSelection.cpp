#include "sudoku/ClueSelection.h"

#include <algorithm>

#include "sudoku/ClueRemoval.h"
#include "sudoku/Groups.h"
#include "sudoku/SolutionCounter.h"
#include "sudoku/SolvedGrid.h"

namespace sudoku {

namespace {

// Swaps to another puzzle of as many clues, on one solution, before a new
// solution is drawn: a solution whose puzzles near the best stay at one size
// after that many seldom gives a smaller one.
constexpr int kSwapsPerSolution = 128;

void makeClue(cell& c) {
  c.clue = true;
  c.label = c.solution;
}

int cluesIn(const std::vector<cell>& cells, const Group& group) {
  return static_cast<int>(std::count_if(group.begin(), group.end(), [&](int m) { return cells[m].clue; }));
}

RemovalOrder orderOf(clueGenerator type) {
  return type == clueGenerator::simple ? RemovalOrder::random : RemovalOrder::mostSurroundedFirst;
}

void showClues(std::vector<cell>& cells, CellSet clues) {
  for (int i = 0; i < kCells; ++i) {
    cells[i].clue = clues.has(i);
    cells[i].label = cells[i].clue ? cells[i].solution : 0;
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
  ClueChecks checks(SolvedGrid::of(cells));
  ClueRemoval(CellSet::all(), CellSet::all(), orderOf(type))
      .run(checks, draw, ClueRemoval::kNoLimit, [&cells](int index) {
        cells[index].clue = false;
        cells[index].label = 0;
      });
}

void showPuzzle(std::vector<cell>& cells) {
  for (cell& c : cells) c.label = c.clue ? c.solution : 0;
}

ClueSelection::ClueSelection(clueGenerator type, int maxClues, int maxAttempts, long maxSteps)
    : type_(type), maxClues_(maxClues), maxAttempts_(maxAttempts), maxSteps_(maxSteps) {}

// One clue above the limit is often a little more search from it.
bool ClueSelection::done(const std::vector<cell>& cells) const {
  const long stepBound = bestClues_ == maxClues_ + 1 ? 3 * maxSteps_ : maxSteps_;
  return sudoku::clues(cells) <= maxClues_ || attempts_ >= maxAttempts_ || steps() >= stepBound;
}

void ClueSelection::attempt(std::vector<cell>& cells, const IntDraw& draw) {
  ++attempts_;
  // A new solution and the first pass over it take an attempt each.
  if (phase_ == Phase::newSolution) {
    drawNewSolution(cells, draw);
    earlierSteps_ += checks_->steps();
    startOn(cells);
    showClues(cells, puzzle_);
    return;
  }
  if (!checks_) startOn(cells);
  if (phase_ == Phase::pass) {
    pass(draw);
  } else {
    searchNear(draw);
  }
  showClues(cells, puzzle_);
  if (puzzle_.size() >= bestClues_) return;
  bestClues_ = puzzle_.size();
  best_ = cells;
}

void ClueSelection::startOn(const std::vector<cell>& cells) {
  checks_.emplace(SolvedGrid::of(cells));
  ++solutions_;
  puzzle_ = CellSet::all();
  phase_ = Phase::pass;
}

void ClueSelection::pass(const IntDraw& draw) {
  ClueRemoval removal(CellSet::all(), CellSet::all(), orderOf(type_));
  removal.run(*checks_, draw);
  puzzle_ = removal.clues();
  if (type_ != clueGenerator::efficient) return;
  near_.start(puzzle_, draw);
  swaps_ = 0;
  phase_ = Phase::exchange;
}

// Moves that search nothing, such as a swap with no cell to take, go on to
// the next in the same slice.
void ClueSelection::searchNear(const IntDraw& draw) {
  const long stepLimit = checks_->steps() + kStepsPerAttempt;
  while (checks_->steps() < stepLimit && puzzle_.size() > maxClues_) {
    if (phase_ == Phase::exchange) {
      exchange(draw, stepLimit);
    } else if (phase_ == Phase::tidy) {
      tidy(draw, stepLimit);
    } else {
      return;
    }
  }
}

void ClueSelection::exchange(const IntDraw& draw, long stepLimit) {
  switch (near_.run(*checks_, stepLimit)) {
    case ClueExchange::Outcome::paused:
      return;
    case ClueExchange::Outcome::fewer:
      swaps_ = 0;
      tidying_.emplace(near_.puzzle(), near_.puzzle(), orderOf(type_));
      phase_ = Phase::tidy;
      return;
    case ClueExchange::Outcome::exhausted:
      if (swaps_ == kSwapsPerSolution) {
        phase_ = Phase::newSolution;
        return;
      }
      ++swaps_;
      if (const auto swapped = near_.swapOne(*checks_, draw, stepLimit)) {
        tidying_.emplace(*swapped, *swapped, orderOf(type_));
        phase_ = Phase::tidy;
      }
      return;
  }
}

// A puzzle an exchange finds may hold clues it no longer needs.
void ClueSelection::tidy(const IntDraw& draw, long stepLimit) {
  if (!tidying_->run(*checks_, draw, stepLimit)) return;
  puzzle_ = tidying_->clues();
  tidying_.reset();
  near_.start(puzzle_, draw);
  phase_ = Phase::exchange;
}

bool ClueSelection::finish(std::vector<cell>& cells) {
  if (sudoku::clues(cells) <= maxClues_) return true;
  if (!best_.empty()) cells = best_;
  return false;
}

}  // namespace sudoku
