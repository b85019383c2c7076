#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "wordsearch/Directions.h"
#include "wordsearch/IntDraw.h"
#include "wordsearch/characterCell.h"
#include "wordsearch/wordData.h"

namespace wordsearch {

// Lays a level's words into a square grid of letters: each word first
// through a letter already placed, else from random start cells, along a
// random half of the enabled directions; a word that finds no place in
// triesBeforeResetting random tries empties the grid for a new attempt.
// Cell k is column k mod size, row k div size, row 0 on top.
class PuzzleGenerator {
 public:
  static constexpr int kResetLimit = 3000;
  static constexpr std::string_view kNoArrangementMessage =
      "Could not create puzzle, please allow more directions, add shorter words, increase grid size or use less words";
  static const std::array<std::string_view, 26> alphabet;

  // The cells where a word could cross the grid, by letter position of the
  // word, then by cell index; the two lists run in parallel.
  struct Crossings {
    std::vector<int> correspondingCharacterPositions;        // cell indexes
    std::vector<int> correspondingCharacterPositionsInWords;  // letter positions in the word
  };

  PuzzleGenerator(int size, std::vector<std::string> words, DirectionFlags enabledDirections, int triesBeforeResetting,
                  IntDraw draw);

  // Attempts until every word is placed, at most kResetLimit of them. True
  // when placed; the empty cells still need their filler letters.
  bool generate();
  // The filler letters, "A" to "Z", for every cell still empty.
  void fillEmptyCells();

  // The steps of an attempt, open for tests.
  void resetCharacters();
  bool placedCharacters();
  bool addedWordUsingCorrespondingCharacter(int wordIndex);
  bool addedWordRandomly(int wordIndex);
  bool validDirection(int wordIndex, bool randomPosition, const Crossings& crossings, int start, int J);
  bool canAddCharacter(const std::string& character, int direction, int characterPosition,
                       int previousCharacterPosition, int indexInWord);

  int size() const { return size_; }
  const std::vector<std::string>& words() const { return words_; }
  const std::vector<characterCell>& characters() const { return characters_; }
  const std::vector<wordData>& allWordData() const { return allWordData_; }
  const std::array<int, kDirections>& possibleDirections() const { return possibleDirections_; }
  int resetCount() const { return resetCount_; }

 private:
  bool inGrid(int index) const { return index >= 0 && index < size_ * size_; }

  int size_;
  std::vector<std::string> words_;
  std::vector<std::vector<std::string>> letters_;  // of each word
  DirectionFlags enabledDirections_;
  int triesBeforeResetting_;
  IntDraw draw_;
  std::array<int, kDirections> possibleDirections_;
  std::vector<characterCell> characters_;
  std::vector<wordData> allWordData_;
  int tries_ = 0;
  int resetCount_ = 0;
};

}  // namespace wordsearch
