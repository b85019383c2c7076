#include <array>
#include <cstdint>

#include "sudoku/Finders.h"

namespace sudoku {

namespace {

// The cells joined to one start by houses where the digit has exactly two
// places, coloured in turn: in each such house one colour holds the digit,
// so across the chain one colour holds it everywhere and the other nowhere.
struct Chain {
  std::array<std::uint8_t, kCells> members{};
  int size = 0;
  std::array<std::int8_t, kCells> colour{};  // 0 or 1 for a member, -1 for any other cell
};

struct Links {
  std::array<std::array<std::uint8_t, 3>, kCells> to{};
  std::array<std::uint8_t, kCells> count{};
};

Links linksOf(const CandidateGrid& grid, Mask digit) {
  Links links;
  for (const House& house : houses()) {
    int found = 0;
    std::array<int, 2> ends{};
    for (const int cell : house.cells) {
      if ((grid.candidates[cell] & digit) == 0) continue;
      if (found < 2) ends[found] = cell;
      ++found;
    }
    if (found != 2) continue;
    links.to[ends[0]][links.count[ends[0]]++] = static_cast<std::uint8_t>(ends[1]);
    links.to[ends[1]][links.count[ends[1]]++] = static_cast<std::uint8_t>(ends[0]);
  }
  return links;
}

void grow(const Links& links, int start, Chain& chain) {
  chain.colour.fill(-1);
  chain.size = 0;
  chain.colour[start] = 0;
  chain.members[chain.size++] = static_cast<std::uint8_t>(start);
  for (int k = 0; k < chain.size; ++k) {
    const int from = chain.members[k];
    for (int l = 0; l < links.count[from]; ++l) {
      const int to = links.to[from][l];
      if (chain.colour[to] >= 0) continue;
      chain.colour[to] = static_cast<std::int8_t>(1 - chain.colour[from]);
      chain.members[chain.size++] = static_cast<std::uint8_t>(to);
    }
  }
}

// Two cells of one colour in a house: that colour cannot hold the digit.
int wrongColour(const Chain& chain) {
  for (int i = 0; i < chain.size; ++i) {
    for (int j = i + 1; j < chain.size; ++j) {
      const int a = chain.members[i];
      const int b = chain.members[j];
      if (chain.colour[a] == chain.colour[b] && sees(a, b)) return chain.colour[a];
    }
  }
  return -1;
}

// A cell off the chain that sees both colours cannot hold the digit.
void ruleOutSeeingBoth(const CandidateGrid& grid, const Chain& chain, Mask digit, Step& step) {
  std::array<std::array<bool, kCells>, 2> seen{};
  for (int k = 0; k < chain.size; ++k) {
    const int member = chain.members[k];
    for (const int peer : peers(member)) seen[chain.colour[member]][peer] = true;
  }
  for (const int cell : readingOrder()) {
    if ((grid.candidates[cell] & digit) != 0 && chain.colour[cell] < 0 && seen[0][cell] && seen[1][cell]) {
      step.ruleOut(cell, digit);
    }
  }
}

bool colourOn(const CandidateGrid& grid, int d, Step& step) {
  const Mask digit = digitBit(d);
  const Links links = linksOf(grid, digit);
  std::array<bool, kCells> visited{};
  Chain chain;
  for (const int start : readingOrder()) {
    if (links.count[start] == 0 || visited[start]) continue;
    grow(links, start, chain);
    for (int k = 0; k < chain.size; ++k) visited[chain.members[k]] = true;
    step.reset();
    const int wrong = wrongColour(chain);
    for (int k = 0; k < chain.size; ++k) {
      const int member = chain.members[k];
      if (chain.colour[member] == wrong) step.ruleOut(member, digit);
    }
    if (wrong < 0) ruleOutSeeingBoth(grid, chain, digit, step);
    if (step.removalCount == 0) continue;
    step.technique = Technique::simpleColouring;
    step.houseKind = HouseKind::cell;
    step.house = start;
    step.digits = digit;
    for (int k = 0; k < chain.size; ++k) step.addToPattern(chain.members[k]);
    return true;
  }
  return false;
}

}  // namespace

bool findSimpleColouring(const CandidateGrid& grid, Step& step) {
  for (int d = 1; d <= 9; ++d) {
    if (colourOn(grid, d, step)) return true;
  }
  return false;
}

}  // namespace sudoku
