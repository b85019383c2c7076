/*
 * Holds the boards, time limits and colours of the ladder and of the fixed levels as constant
 * tables. A lookup finds a row by ladder index or by nivel, and choose then picks one of the row's
 * boards by the aspect ratio. The two kinds treat an unknown level differently: the ladder falls
 * back to its last row, while the fixed levels give nothing.
 */
#include "memory/LevelTable.h"

#include <algorithm>
#include <array>

namespace memory {

namespace {

// The shape tests widen the single-precision ratio and compare it with
// these double constants, strictly.
constexpr double kWide = 0.6;
constexpr double kNarrow = 0.55;

// Tells choose which of a row's boards are in use and which ratio divides them.
enum class Rule { OneBoard, Wider06, Wider055, ThreeBoards };

// Only ladderTimeLimit reads seconds, and only from ladder rows, so the fixed rows leave it at 0.
struct Row {
  Rule rule;
  Board first;   // wide board; the one for 0.55 < r < 0.6 in a three-board row
  Board second;  // other board; the one for r > 0.6 in a three-board row
  Board third;   // three-board rows only: r at most 0.55 (or 0.6 exactly)
  float seconds;
};

// Indexed by level from 0. The last row also serves every index outside the table, so a row added
// at the end changes those levels too. Each board's two numbers have an even product, which a
// board of pairs needs.
constexpr std::array<Row, 15> kLadder{{
    {Rule::Wider06, {3, 2}, {2, 3}, {}, 50},
    {Rule::Wider06, {4, 3}, {3, 4}, {}, 60},
    {Rule::OneBoard, {4, 4}, {4, 4}, {}, 70},
    {Rule::Wider06, {5, 4}, {4, 5}, {}, 80},
    {Rule::Wider06, {6, 4}, {4, 6}, {}, 90},
    {Rule::Wider055, {7, 4}, {4, 7}, {}, 120},
    {Rule::Wider06, {6, 5}, {5, 6}, {}, 130},
    {Rule::OneBoard, {6, 6}, {6, 6}, {}, 150},
    {Rule::Wider06, {8, 5}, {5, 8}, {}, 170},
    {Rule::Wider06, {7, 6}, {6, 7}, {}, 180},
    {Rule::Wider06, {8, 6}, {6, 8}, {}, 200},
    {Rule::Wider06, {9, 6}, {6, 9}, {}, 240},
    {Rule::Wider06, {8, 7}, {6, 9}, {}, 240},
    {Rule::ThreeBoards, {6, 9}, {8, 8}, {6, 10}, 270},
    {Rule::ThreeBoards, {6, 9}, {9, 8}, {6, 10}, 300},
}};

struct Fixed {
  int nivel;
  Row row;
  Rgb background;
};

constexpr std::array<Fixed, 4> kFixed{{
    {1, {Rule::Wider06, {4, 3}, {3, 4}, {}, 0}, Rgb{136, 212, 237, 0}},
    {2, {Rule::Wider06, {5, 4}, {4, 5}, {}, 0}, Rgb{204, 217, 157, 0}},
    {3, {Rule::ThreeBoards, {5, 6}, {6, 5}, {4, 7}, 0}, Rgb{235, 170, 144, 0}},
    {4, {Rule::Wider06, {7, 6}, {6, 7}, {}, 0}, Rgb{223, 157, 188, 0}},
}};

struct Look {
  int nivel;
  CardLook look;
};

// Keyed by the same nivel values as kFixed but searched separately: a new level needs a row in
// both, or it has a board and no card look.
constexpr std::array<Look, 4> kFixedLooks{{
    {1, {Rgb{44, 105, 177}, "fondo_nivel1"}},
    {2, {Rgb{102, 155, 60}, "fondo_nivel2"}},
    {3, {Rgb{220, 72, 41}, "fondo_nivel3"}},
    {4, {Rgb{238, 5, 114}, "fondo_nivel4"}},
}};

Board choose(const Row& row, float aspectRatio) {
  // Widening matters at the limits: 0.6f becomes about 0.60000002 and so counts as greater than
  // 0.6.
  const double r = aspectRatio;
  switch (row.rule) {
    case Rule::OneBoard:
      return row.first;
    case Rule::Wider06:
      return r > kWide ? row.first : row.second;
    case Rule::Wider055:
      return r > kNarrow ? row.first : row.second;
    case Rule::ThreeBoards:
      break;
  }
  // With the fixed row for nivel 3, a ratio of 0.5625 gives {5, 6}, 0.75 gives {6, 5} and 0.5
  // gives {4, 7}.
  if (r > kNarrow && r < kWide) return row.first;
  if (r > kWide) return row.second;
  return row.third;
}

const Row& ladderRow(int levelIndex) {
  // A negative index takes the last row as well: both -1 and 15 give the 300-second level.
  const bool inTable = levelIndex >= 0 && levelIndex < static_cast<int>(kLadder.size());
  return kLadder[inTable ? static_cast<std::size_t>(levelIndex) : kLadder.size() - 1];
}

// The pointer leads into the constant table, so it stays valid; null means no such nivel, which
// callers turn into an empty optional.
const Fixed* fixedRow(int nivel) {
  const auto it = std::find_if(kFixed.begin(), kFixed.end(), [&](const Fixed& f) { return f.nivel == nivel; });
  return it == kFixed.end() ? nullptr : &*it;
}

}  // namespace

// At a ratio of 0.5625, index 4 gives the tall {4, 6}, but index 5, divided at 0.55, gives the
// wide {7, 4}.
Board ladderBoard(int levelIndex, float aspectRatio) { return choose(ladderRow(levelIndex), aspectRatio); }

float ladderTimeLimit(int levelIndex) { return ladderRow(levelIndex).seconds; }

std::optional<Board> fixedBoard(int nivel, float aspectRatio) {
  const Fixed* row = fixedRow(nivel);
  if (row == nullptr) return std::nullopt;
  return choose(row->row, aspectRatio);
}

std::optional<Rgb> fixedBackground(int nivel) {
  const Fixed* row = fixedRow(nivel);
  if (row == nullptr) return std::nullopt;
  return row->background;
}

Rgb ladderBackground() { return Rgb{189, 229, 212, 0}; }

CardLook ladderCardLook() { return {Rgb{236, 239, 5}, "fondo_nivelextra"}; }

std::optional<CardLook> fixedCardLook(int nivel) {
  const auto it = std::find_if(kFixedLooks.begin(), kFixedLooks.end(), [&](const Look& l) { return l.nivel == nivel; });
  if (it == kFixedLooks.end()) return std::nullopt;
  return it->look;
}

}  // namespace memory
