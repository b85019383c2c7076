/*
 * Turns a level in play into text and back. Writing flattens the words and lines into parallel
 * lists; reading takes each list within its limits, checks that the word lists match in length,
 * rebuilds the state and accepts it only if wellFormed does. A failed step gives nullopt, not a
 * partly filled state. Both directions share the field names and the order within the lists, so
 * these must change together.
 */
#include "wordsearch/WordSearchStateText.h"

#include <vector>

#include "puzzle/StateText.h"

namespace wordsearch {

namespace {

constexpr std::string_view kTag = "wordsearch";
constexpr int kVersion = 1;
constexpr int kMostCategories = 1000;
constexpr int kMostLevels = 1000;
constexpr int kLargestSize = 40;
constexpr std::size_t kMostWords = 100;
// A letter is one code point: at most four bytes.
constexpr std::size_t kLongestLetter = 4;
constexpr std::size_t kLongestWord = kLargestSize * kLongestLetter;
constexpr int kNumbersPerLine = 3;

std::vector<int> flattened(const std::vector<Line>& lines) {
  std::vector<int> numbers;
  for (const Line& line : lines) numbers.insert(numbers.end(), {line.start, line.end, line.colour});
  return numbers;
}

// Reverses flattened: 3, 7, -1 becomes one line from cell 3 to cell 7 in the template's own
// colour. The length test keeps i + 2 inside the list, so seven numbers are refused, while an
// empty list gives a board without lines.
std::optional<std::vector<Line>> linesOf(const std::vector<int>& numbers) {
  if (numbers.size() % kNumbersPerLine != 0) return std::nullopt;
  std::vector<Line> lines;
  for (std::size_t i = 0; i < numbers.size(); i += kNumbersPerLine) {
    lines.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
  }
  return lines;
}

template <class Field>
std::vector<int> each(const std::vector<wordData>& words, Field field) {
  // The cast turns the bool found into 0 or 1, so it can share this helper with the positions.
  std::vector<int> values;
  for (const wordData& word : words) values.push_back(static_cast<int>(word.*field));
  return values;
}

std::vector<std::string> wordsOf(const std::vector<wordData>& words) {
  std::vector<std::string> values;
  for (const wordData& word : words) values.push_back(word.word);
  return values;
}

}  // namespace

std::string toText(const WordSearchState& state) {
  return puzzle::StateWriter(kTag, kVersion)
      .integer("category", state.category)
      .integer("level", state.level)
      .integer("size", state.size)
      .words("letters", state.letters)
      .words("words", wordsOf(state.allWordData))
      .integers("starts", each(state.allWordData, &wordData::startPosition))
      .integers("ends", each(state.allWordData, &wordData::endPosition))
      .integers("found", each(state.allWordData, &wordData::found))
      .integers("lines", flattened(state.lines))
      .seconds("seconds", state.seconds)
      .text();
}

std::optional<WordSearchState> wordSearchStateFromText(std::string_view text) {
  const std::optional<puzzle::StateReader> reader = puzzle::StateReader::read(text, kTag, kVersion);
  if (!reader) return std::nullopt;
  const auto category = reader->integer("category", 0, kMostCategories - 1);
  const auto level = reader->integer("level", 0, kMostLevels - 1);
  const auto size = reader->integer("size", 1, kLargestSize);
  if (!category || !level || !size) return std::nullopt;
  // The limits below follow from the size, so it is read first: size 10 gives lastCell 99 and
  // cells 100.
  const int lastCell = *size * *size - 1;
  const auto cells = static_cast<std::size_t>(lastCell + 1);
  const auto letters = reader->words("letters", cells, kLongestLetter);
  const auto words = reader->words("words", kMostWords, kLongestWord);
  const auto starts = reader->integers("starts", 0, lastCell, kMostWords);
  const auto ends = reader->integers("ends", 0, lastCell, kMostWords);
  const auto found = reader->integers("found", 0, 1, kMostWords);
  const auto lines = reader->integers("lines", kOwnColour, 0xFFFFFF, kNumbersPerLine * WordSearchState::kMostLines);
  const auto seconds = reader->seconds("seconds");
  if (!letters || !words || !starts || !ends || !found || !lines || !seconds) return std::nullopt;
  const std::size_t count = words->size();
  // Entry i of all four lists describes one word, so the loop below would run past the end of a
  // shorter list.
  if (starts->size() != count || ends->size() != count || found->size() != count) return std::nullopt;
  const std::optional<std::vector<Line>> drawn = linesOf(*lines);
  if (!drawn) return std::nullopt;

  WordSearchState state{*category, *level, *size, *letters, {}, *drawn, *seconds};
  for (std::size_t i = 0; i < count; ++i) {
    state.allWordData.push_back({(*words)[i], (*found)[i] == 1, (*starts)[i], (*ends)[i]});
  }
  // The limits above test values one by one; here letters, words and lines are held against each
  // other.
  if (!wellFormed(state)) return std::nullopt;
  return state;
}

}  // namespace wordsearch
