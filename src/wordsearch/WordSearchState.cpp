/*
 * Holds the rules of a word-search level as free functions over a WordSearchState. A move goes
 * through apply, which asks legal first, then changes the lines and last updates the found flags
 * of the words the line joins. Whether the level is complete is worked out from the lines and
 * flags rather than stored, and once it is, neither a move nor the clock changes the state.
 * wellFormed judges a whole state at once, such as one read back from text, by the same line
 * limits as the moves.
 */
#include "wordsearch/WordSearchState.h"

#include <algorithm>
#include <cstdlib>

#include "puzzle/StateText.h"
#include "wordsearch/Utf8.h"

namespace wordsearch {

namespace {

constexpr int kBrightest = 0xFFFFFF;

int cellCount(const WordSearchState& state) { return state.size * state.size; }

bool inGrid(const WordSearchState& state, int cell) { return cell >= 0 && cell < cellCount(state); }

// Direction does not matter: a word lying from 12 to 45 is joined by a line from 12 to 45 and by
// one from 45 to 12, but not by one from 12 to 34.
bool joins(const wordData& word, int start, int end) {
  return start != end && (word.startPosition == start || word.startPosition == end) &&
         (word.endPosition == start || word.endPosition == end);
}

int sign(int value) { return (value > 0) - (value < 0); }

// The word's letters stand on the cells from its first to its last, one
// step at a time along a row, a column or a diagonal.
bool readsInGrid(const WordSearchState& state, const wordData& word) {
  if (!inGrid(state, word.startPosition) || !inGrid(state, word.endPosition)) return false;
  const std::vector<std::string> letters = lettersOf(word.word);
  if (letters.empty()) return false;
  // span counts steps, one less than the letters. With size 10, a four-letter word from 12 to 45
  // has span 3, dx 3 and dy 3, so step is 11 and the cells read are 12, 23, 34 and 45.
  const int span = static_cast<int>(letters.size()) - 1;
  const int dx = word.endPosition % state.size - word.startPosition % state.size;
  const int dy = word.endPosition / state.size - word.startPosition / state.size;
  const bool straight = (dx == 0 || std::abs(dx) == span) && (dy == 0 || std::abs(dy) == span);
  if (!straight || (span > 0 && dx == 0 && dy == 0)) return false;
  const int step = sign(dy) * state.size + sign(dx);
  for (int i = 0; i <= span; ++i) {
    const auto cell = static_cast<std::size_t>(word.startPosition + i * step);
    // The cells between two ends inside the grid are inside it too, but the index also relies on
    // wellFormed having checked that letters has one entry per cell.
    if (state.letters[cell] != letters[static_cast<std::size_t>(i)]) return false;
  }
  return true;
}

bool lineFits(const WordSearchState& state, const Line& line) {
  return inGrid(state, line.start) && inGrid(state, line.end) && line.start != line.end && line.colour >= kOwnColour &&
         line.colour <= kBrightest;
}

// A word is found only by a line, and only taking that line back un-marks it.
bool foundByALine(const WordSearchState& state, const wordData& word) {
  return std::any_of(state.lines.begin(), state.lines.end(),
                     [&](const Line& line) { return joins(word, line.start, line.end); });
}

void mark(WordSearchState& state, int start, int end, bool found) {
  for (wordData& word : state.allWordData) {
    if (joins(word, start, end)) word.found = found;
  }
}

}  // namespace

std::vector<int> wordsJoinedBy(const WordSearchState& state, int start, int end) {
  std::vector<int> joined;
  for (std::size_t i = 0; i < state.allWordData.size(); ++i) {
    if (joins(state.allWordData[i], start, end)) joined.push_back(static_cast<int>(i));
  }
  return joined;
}

bool legal(const WordSearchState& state, const DrawLine& move) {
  return !complete(state) && state.lines.size() < WordSearchState::kMostLines &&
         lineFits(state, {move.start, move.end, move.colour});
}

bool legal(const WordSearchState& state, const UndoLine& move) {
  if (complete(state) || state.lines.empty()) return false;
  return state.lines.back().start == move.start && state.lines.back().end == move.end;
}

bool apply(WordSearchState& state, const DrawLine& move) {
  if (!legal(state, move)) return false;
  state.lines.push_back({move.start, move.end, move.colour});
  mark(state, move.start, move.end, true);
  return true;
}

bool apply(WordSearchState& state, const UndoLine& move) {
  if (!legal(state, move)) return false;
  state.lines.pop_back();
  mark(state, move.start, move.end, false);
  return true;
}

bool complete(const WordSearchState& state) {
  if (state.lines.empty()) return false;
  return std::all_of(state.allWordData.begin(), state.allWordData.end(), [](const wordData& w) { return w.found; });
}

void tick(WordSearchState& state, double seconds) {
  // Written as a negation so that NaN is dropped along with zero and negative time.
  if (complete(state) || !(seconds > 0)) return;
  state.seconds = std::min(state.seconds + seconds, puzzle::StateReader::kMaxSeconds);
}

bool wellFormed(const WordSearchState& state) {
  // Size is tested before the words because readsInGrid divides by it.
  if (state.category < 0 || state.level < 0 || state.size < 1) return false;
  if (state.letters.size() != static_cast<std::size_t>(cellCount(state))) return false;
  const bool oneLetterEach = std::all_of(state.letters.begin(), state.letters.end(),
                                         [](const std::string& letter) { return lettersOf(letter).size() == 1; });
  if (!oneLetterEach || state.lines.size() > WordSearchState::kMostLines) return false;
  for (const Line& line : state.lines) {
    if (!lineFits(state, line)) return false;
  }
  for (const wordData& word : state.allWordData) {
    if (!readsInGrid(state, word)) return false;
    if (word.found && !foundByALine(state, word)) return false;
  }
  if (!(state.seconds >= 0 && state.seconds <= puzzle::StateReader::kMaxSeconds)) return false;
  return !complete(state);
}

}  // namespace wordsearch
