#include "sudoku/CompletionSearch.h"

#include <bit>

#include "sudoku/Groups.h"

namespace sudoku {

namespace {

constexpr std::uint32_t kBand = (std::uint32_t{1} << 27) - 1;
constexpr std::uint32_t kRow = 0x1FF;
constexpr std::array<std::uint32_t, 3> kBoxInBand = {0x1C0E07, 0xE07038, 0x70381C0};

struct Place {
  int band;
  std::uint32_t bit;
};

constexpr Place placeOf(int index) {
  return {gridRow(index) / 3, std::uint32_t{1} << (9 * (gridRow(index) % 3) + gridColumn(index))};
}

// The box-major index of each band's bits.
constexpr std::array<std::array<std::uint8_t, 27>, 3> kIndexAt = [] {
  std::array<std::array<std::uint8_t, 27>, 3> table{};
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      table[row / 3][9 * (row % 3) + column] = static_cast<std::uint8_t>(indexAt(row, column));
    }
  }
  return table;
}();

// [band][bit]: the other cells of the row, column and box, band by band.
constexpr std::array<std::array<std::array<std::uint32_t, 3>, 27>, 3> kBandPeers = [] {
  std::array<std::array<std::array<std::uint32_t, 3>, 27>, 3> table{};
  for (int band = 0; band < 3; ++band) {
    for (int bit = 0; bit < 27; ++bit) {
      const int row = bit / 9;
      const int column = bit % 9;
      for (int other = 0; other < 3; ++other) table[band][bit][other] = std::uint32_t{0x40201} << column;
      table[band][bit][band] |= kRow << (9 * row);
      table[band][bit][band] |= kBoxInBand[column / 3];
      table[band][bit][band] &= ~(std::uint32_t{1} << bit);
    }
  }
  return table;
}();

}  // namespace

CompletionSearch::CompletionSearch() {
  for (Bands& bands : start_.digit) bands.fill(kBand);
  start_.filled.fill(0);
}

bool CompletionSearch::give(int index, int digit) {
  const Place at = placeOf(index);
  if ((start_.digit[digit - 1][at.band] & at.bit) == 0 || (start_.filled[at.band] & at.bit) != 0) clash_ = true;
  if (!clash_) start_.place(digit - 1, at.band, at.bit);
  return !clash_;
}

void CompletionSearch::exclude(int index, int digit) {
  const Place at = placeOf(index);
  if ((start_.filled[at.band] & at.bit) == 0) start_.digit[digit - 1][at.band] &= ~at.bit;
}

int CompletionSearch::count(int limit) {
  completions_ = 0;
  Board board = start_;
  if (!clash_ && limit > 0) search(board, limit);
  return completions_;
}

CompletionSearch::DigitCells CompletionSearch::found() const {
  DigitCells cells{};
  for (int d = 0; d < 9; ++d) {
    for (int band = 0; band < 3; ++band) {
      for (std::uint32_t bits = first_.digit[d][band] & first_.filled[band]; bits != 0; bits &= bits - 1) {
        cells[d].add(kIndexAt[band][std::countr_zero(bits)]);
      }
    }
  }
  return cells;
}

void CompletionSearch::Board::place(int d, int band, std::uint32_t bit) {
  filled[band] |= bit;
  for (Bands& bands : digit) bands[band] &= ~bit;
  const auto& peers = kBandPeers[band][std::countr_zero(bit)];
  for (int b = 0; b < 3; ++b) digit[d][b] &= ~peers[b];
  digit[d][band] |= bit;
}

// False when an empty cell has no digit left.
bool CompletionSearch::Board::fillNakedSingles(bool& placed) {
  for (int band = 0; band < 3; ++band) {
    std::uint32_t once = 0;
    std::uint32_t twice = 0;
    for (const Bands& bands : digit) {
      twice |= once & bands[band];
      once |= bands[band];
    }
    const std::uint32_t empty = kBand & ~filled[band];
    if ((empty & ~once) != 0) return false;
    for (std::uint32_t singles = empty & ~twice; singles != 0; singles &= singles - 1) {
      const std::uint32_t bit = singles & (~singles + 1);
      int d = 0;
      while (d < 9 && (digit[d][band] & bit) == 0) ++d;
      // A place made before it in this pass took its one digit.
      if (d == 9) return false;
      place(d, band, bit);
      placed = true;
    }
  }
  return true;
}

// The cells alone in a row, box or column for the digit are its places. They
// are read before any is filled; one that a fill before it rules out is
// skipped, and its unit is found empty in the next pass. False when a unit
// has no place for the digit.
bool CompletionSearch::Board::fillHiddenSingles(int d, bool& placed) {
  const Bands& cells = digit[d];
  if (((cells[0] & ~filled[0]) | (cells[1] & ~filled[1]) | (cells[2] & ~filled[2])) == 0) return true;
  // Each part of a row or a box is kept when it is one cell.
  const auto alone = [](std::uint32_t part) { return (part & (part - 1)) == 0 ? part : 0; };
  Bands places{};
  bool emptyUnit = false;
  std::uint32_t once = 0;
  std::uint32_t twice = 0;
  for (int band = 0; band < 3; ++band) {
    const std::uint32_t word = cells[band];
    const std::uint32_t rows[3] = {word & kRow, (word >> 9) & kRow, word >> 18};
    const std::uint32_t boxes[3] = {word & kBoxInBand[0], word & kBoxInBand[1], word & kBoxInBand[2]};
    for (int k = 0; k < 3; ++k) {
      emptyUnit |= rows[k] == 0 || boxes[k] == 0;
      places[band] |= (alone(rows[k]) << (9 * k)) | alone(boxes[k]);
      twice |= once & rows[k];
      once |= rows[k];
    }
  }
  if (emptyUnit || once != kRow) return false;
  const std::uint32_t columns = (once & ~twice) * 0x40201;
  for (int band = 0; band < 3; ++band) {
    for (std::uint32_t bits = (places[band] | (cells[band] & columns)) & ~filled[band]; bits != 0; bits &= bits - 1) {
      const std::uint32_t bit = bits & (~bits + 1);
      if ((digit[d][band] & bit) == 0) continue;
      place(d, band, bit);
      placed = true;
    }
  }
  return true;
}

// A digit whose cells have not changed since its last look has no new single.
bool CompletionSearch::Board::fillSingles() {
  std::array<Bands, 9> looked{};
  for (;;) {
    bool placed = false;
    if (!fillNakedSingles(placed)) return false;
    if (placed) continue;
    for (int d = 0; d < 9; ++d) {
      if (digit[d] == looked[d]) continue;
      looked[d] = digit[d];
      if (!fillHiddenSingles(d, placed)) return false;
    }
    if (!placed) return true;
  }
}

std::pair<int, std::uint32_t> CompletionSearch::Board::guessCell() const {
  // [band]: the empty cells with exactly two digits left, and with three.
  Bands pairs{};
  Bands triples{};
  for (int band = 0; band < 3; ++band) {
    std::uint32_t one = 0, two = 0, three = 0, four = 0;
    for (const Bands& bands : digit) {
      four |= three & bands[band];
      three |= two & bands[band];
      two |= one & bands[band];
      one |= bands[band];
    }
    const std::uint32_t empty = kBand & ~filled[band];
    pairs[band] = empty & two & ~three;
    triples[band] = empty & three & ~four;
  }
  for (const Bands* cells : {&pairs, &triples}) {
    for (int band = 0; band < 3; ++band) {
      if ((*cells)[band] != 0) return {band, (*cells)[band] & (~(*cells)[band] + 1)};
    }
  }
  for (int band = 0; band < 3; ++band) {
    const std::uint32_t empty = kBand & ~filled[band];
    if (empty != 0) return {band, empty & (~empty + 1)};
  }
  return {0, 0};
}

void CompletionSearch::search(Board& board, int limit) {
  ++steps_;
  if (!board.fillSingles()) return;
  if ((board.filled[0] & board.filled[1] & board.filled[2]) == kBand) {
    if (completions_++ == 0) first_ = board;
    return;
  }
  const auto [band, bit] = board.guessCell();
  const int preferred = preferred_ == nullptr ? 0 : (*preferred_)[kIndexAt[band][std::countr_zero(bit)]];
  const int from = preferred >= 1 && preferred <= 9 ? preferred - 1 : 0;
  for (int k = 0; k < 9 && completions_ < limit; ++k) {
    const int d = (from + k) % 9;
    if ((board.digit[d][band] & bit) == 0) continue;
    Board guess = board;
    guess.place(d, band, bit);
    search(guess, limit);
  }
}

}  // namespace sudoku
