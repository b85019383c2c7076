#pragma once

#include <optional>
#include <string_view>

#include "memory/Rgb.h"

namespace memory {

// Columns and rows of cards.
struct Board {
  int x = 0;
  int y = 0;
  friend bool operator==(const Board&, const Board&) = default;
};

// A ladder level's board for the board rectangle's shape, and its time
// limit. The level index counts from 0; beyond the table, or below it, the
// last row holds: the ladder never ends.
Board ladderBoard(int levelIndex, float aspectRatio);
float ladderTimeLimit(int levelIndex);

// A fixed difficulty's board (1 easy … 4 very hard); none for another number.
std::optional<Board> fixedBoard(int nivel, float aspectRatio);

// The screen's background colour: per fixed difficulty, and for the ladder.
std::optional<Rgb> fixedBackground(int nivel);
Rgb ladderBackground();

// The colour and back picture of every card.
struct CardLook {
  Rgb color;
  std::string_view back;
};
CardLook ladderCardLook();
std::optional<CardLook> fixedCardLook(int nivel);

}  // namespace memory
