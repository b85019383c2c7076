/*
 * Places words in a square grid by trial and error. generate runs attempts through
 * placedCharacters, which handles the words in order and hands each to validDirection with an
 * anchor cell, either a matching letter in the grid or a random start. canAddCharacter checks and
 * writes one letter at a time into characters_, and validDirection takes the letters back when a
 * direction fails. fillEmptyCells belongs after a successful generate, because filler letters
 * count as occupied cells.
 */
#include "wordsearch/PuzzleGenerator.h"

#include "wordsearch/Utf8.h"

namespace wordsearch {

const std::array<std::string_view, 26> PuzzleGenerator::alphabet{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                                 "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                                 "S", "T", "U", "V", "W", "X", "Y", "Z"};

PuzzleGenerator::PuzzleGenerator(int size, std::vector<std::string> words, DirectionFlags enabledDirections,
                                 int triesBeforeResetting, IntDraw draw)
    : size_(size),
      words_(std::move(words)),
      enabledDirections_(enabledDirections),
      triesBeforeResetting_(triesBeforeResetting),
      draw_(std::move(draw)),
      possibleDirections_(directionTable(size)) {
  // Reads the member, since the parameter has been moved from. Both lists are filled in word
  // order, so one wordIndex fits words_, letters_ and allWordData_.
  for (const std::string& word : words_) {
    letters_.push_back(lettersOf(word));
    allWordData_.push_back({word, false, 0, 0});
  }
}

bool PuzzleGenerator::generate() {
  resetCharacters();
  // resetCount_ rises by one with each failed attempt and is not set back here, so the limit spans
  // repeated calls.
  while (resetCount_ < kResetLimit) {
    if (placedCharacters()) return true;
  }
  return false;
}

void PuzzleGenerator::fillEmptyCells() {
  for (characterCell& cell : characters_) {
    if (cell.character.empty()) cell.character = alphabet[static_cast<std::size_t>(draw_(0, 26))];
  }
}

void PuzzleGenerator::resetCharacters() {
  characters_.clear();
  for (int y = 0; y < size_; ++y) {
    // Pushing row by row makes a cell's index equal y * size_ + x, which the direction steps rely
    // on.
    for (int x = 0; x < size_; ++x) characters_.push_back({"", x, y});
  }
}

bool PuzzleGenerator::placedCharacters() {
  for (int i = 0; i < static_cast<int>(words_.size()); ++i) {
    // The first word finds no letters in the empty grid, so it goes on to the random tries.
    if (addedWordUsingCorrespondingCharacter(i)) continue;
    while (tries_ < triesBeforeResetting_) {
      if (addedWordRandomly(i)) break;
      ++tries_;
    }
    // At or past the limit: a negative limit allows no try either.
    if (tries_ >= triesBeforeResetting_) {
      resetCharacters();
      tries_ = 0;
      ++resetCount_;
      return false;
    }
    // Each word gets the full number of tries, whatever the one before it used.
    tries_ = 0;
  }
  return true;
}

bool PuzzleGenerator::addedWordUsingCorrespondingCharacter(int wordIndex) {
  const auto& letters = letters_[static_cast<std::size_t>(wordIndex)];
  Crossings crossings;
  for (int p = 0; p < static_cast<int>(letters.size()); ++p) {
    for (int k = 0; k < size_ * size_; ++k) {
      // For the word CAT and an A on cell 14, this pairs cell 14 with letter position 1.
      if (characters_[static_cast<std::size_t>(k)].character != letters[static_cast<std::size_t>(p)]) continue;
      crossings.correspondingCharacterPositions.push_back(k);
      crossings.correspondingCharacterPositionsInWords.push_back(p);
    }
  }
  // The first crossing that fits wins. Each one gets its own draw of directions, so a crossing can
  // fail although a direction left undrawn would have fitted.
  for (int J = 0; J < static_cast<int>(crossings.correspondingCharacterPositions.size()); ++J) {
    if (validDirection(wordIndex, false, crossings, 0, J)) return true;
  }
  return false;
}

bool PuzzleGenerator::addedWordRandomly(int wordIndex) {
  const int start = draw_(0, size_ * size_);
  return validDirection(wordIndex, true, {}, start, 0);
}

bool PuzzleGenerator::validDirection(int wordIndex, bool randomPosition, const Crossings& crossings, int start, int J) {
  const auto& letters = letters_[static_cast<std::size_t>(wordIndex)];
  // shuffledDirections takes entries out of the list, so every call builds a new one.
  std::vector<int> directions = enabledSteps(possibleDirections_, enabledDirections_);
  const int length = static_cast<int>(letters.size());
  // The word runs through the anchor cell with its letter `anchorLetter` on it.
  const int anchor = randomPosition ? start : crossings.correspondingCharacterPositions[static_cast<std::size_t>(J)];
  const int anchorLetter =
      randomPosition ? 0 : crossings.correspondingCharacterPositionsInWords[static_cast<std::size_t>(J)];
  for (const int d : shuffledDirections(directions, draw_)) {
    std::vector<int> written;
    std::vector<std::string> previous;
    for (int t = 0; t < length; ++t) {
      // In a grid of size 6, with anchor 14, anchorLetter 1 and step 1, a three-letter word covers
      // cells 13, 14 and 15.
      const int b = anchor + (t - anchorLetter) * d;
      // Saved before canAddCharacter overwrites the cell; b may lie outside the grid, where there
      // is nothing to read.
      previous.push_back(inGrid(b) ? characters_[static_cast<std::size_t>(b)].character : std::string());
      if (!canAddCharacter(letters[static_cast<std::size_t>(t)], d, b, b - d, t)) {
        // Letters this step wrote go back to what the cells held.
        for (std::size_t n = 0; n < written.size(); ++n) {
          characters_[static_cast<std::size_t>(written[n])].character = previous[n];
        }
        break;
      }
      written.push_back(b);
      if (t == length - 1) {
        wordData& data = allWordData_[static_cast<std::size_t>(wordIndex)];
        data.startPosition = anchor - anchorLetter * d;
        data.endPosition = b;
        return true;
      }
    }
  }
  // A word without letters also ends here, so it can never be placed.
  return false;
}

// Writes the letter when it fits, so a caller that gives up on the word must restore the cell.
bool PuzzleGenerator::canAddCharacter(const std::string& character, int direction, int characterPosition,
                                      int previousCharacterPosition, int indexInWord) {
  if (!inGrid(characterPosition)) return false;
  characterCell& cell = characters_[static_cast<std::size_t>(characterPosition)];
  // A cell that already holds the same letter is accepted, which is what lets words cross.
  if (!cell.character.empty() && cell.character != character) return false;
  if (indexInWord > 0 && inGrid(previousCharacterPosition)) {
    // A step that crossed a side edge lands in the wrong row.
    const int y = cell.y;
    const int previousY = characters_[static_cast<std::size_t>(previousCharacterPosition)].y;
    // With size 6, up-right from cell 11 adds -5 and lands on cell 6, still in row 1, so it is
    // refused.
    if ((direction == 1 - size_ || direction == size_ - 1) && y == previousY) return false;
    // A horizontal step must stay in its row: from cell 5 to cell 6 it would wrap to the next one.
    if ((direction == 1 || direction == -1) && y != previousY) return false;
    // Down-right from cell 11 adds 7 and lands on cell 18 in row 3 instead of row 2. Straight up
    // and down need no test, as they cannot leave their column.
    if (direction == size_ + 1 && y != previousY + 1) return false;
    if (direction == -(size_ + 1) && y != previousY - 1) return false;
  }
  cell.character = character;
  return true;
}

}  // namespace wordsearch
