/*
 * Turns a line of text into givens or into a reason for refusing it. Length is checked first, then
 * characters, then clashes, and the first failure ends the reading, so a line with several faults
 * reports one. Each reason is a phrase that begins with "has", for the caller to put a subject
 * before.
 */
#include "sudoku/PuzzleLine.h"

#include "sudoku/Groups.h"

namespace sudoku {

namespace {

// A character as the person sees it: quoted when printable, else by its code.
std::string shown(char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Without the cast a byte above 0x7F could be negative and index outside kHex.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7F) return std::string{'\'', c, '\''};
  return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

std::string place(int index) {
  return "row " + std::to_string(gridRow(index) + 1) + ", column " + std::to_string(gridColumn(index) + 1);
}

// Another given of the same digit in the cell's row, column or box; -1
// when there is none.
int clashWith(const Digits& givens, int index) {
  // The order of the groups decides which clash is named when there are several: row before column
  // before box.
  for (const Group* group : {&rowGroup(index), &columnGroup(index), &boxGroup(index)}) {
    for (const int other : *group) {
      if (other != index && givens[other] == givens[index]) return other;
    }
  }
  return -1;
}

}  // namespace

PuzzleLine readPuzzleLine(std::string_view text) {
  if (text.size() != kCells) {
    return {std::nullopt, "has " + std::to_string(text.size()) + " characters, not " + std::to_string(kCells)};
  }
  Digits givens{};
  for (int at = 0; at < kCells; ++at) {
    const char c = text[at];
    if (c == '.' || c == '0') continue;
    if (c < '1' || c > '9') {
      return {std::nullopt,
              "has " + shown(c) + " as character " + std::to_string(at + 1) + ": a cell is '.', '0' or a digit 1 to 9"};
    }
    // Text runs by rows but givens are box-major: character 4 of the line goes to index 9.
    givens[indexAt(at / 9, at % 9)] = c - '0';
  }
  // Needs a pass of its own, as a clash can only be judged with all givens in place. Empty cells
  // are skipped because two zeros would count as equal.
  for (int at = 0; at < kCells; ++at) {
    const int index = indexAt(at / 9, at % 9);
    if (givens[index] == 0) continue;
    const int other = clashWith(givens, index);
    if (other < 0) continue;
    const std::string digit = std::to_string(givens[index]);
    return {std::nullopt,
            "has the " + digit + " at " + place(index) + " clashing with the " + digit + " at " + place(other)};
  }
  return {givens, ""};
}

}  // namespace sudoku
