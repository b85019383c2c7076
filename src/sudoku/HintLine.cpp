/*
 * Turns a hint into a sentence by picking a text template, taking its wording in the asked
 * language and filling its placeholders. The template follows from the hint's kind, technique and,
 * for hidden singles, house.
 */
#include <array>
#include <optional>

#include "sudoku/Hint.h"
#include "sudoku/HintTexts.h"

namespace sudoku {

namespace {

using shell::Localized;

struct Line {
  Technique technique;
  std::optional<HouseKind> house;  // none: the line fits any house
  const Localized* text;
};

// hiddenSingle has three entries, one for each kind of house, where the others have one; hence the
// + 2.
constexpr std::array<Line, kTechniqueCount + 2> kLines{{
    {Technique::nakedSingle, std::nullopt, &texts::kNakedSingle},
    {Technique::hiddenSingle, HouseKind::row, &texts::kHiddenSingleRow},
    {Technique::hiddenSingle, HouseKind::column, &texts::kHiddenSingleColumn},
    {Technique::hiddenSingle, HouseKind::box, &texts::kHiddenSingleBox},
    {Technique::nakedPair, std::nullopt, &texts::kNakedPair},
    {Technique::hiddenPair, std::nullopt, &texts::kHiddenPair},
    {Technique::pointing, std::nullopt, &texts::kPointing},
    {Technique::boxLineReduction, std::nullopt, &texts::kBoxLineReduction},
    {Technique::nakedTriple, std::nullopt, &texts::kNakedTriple},
    {Technique::hiddenTriple, std::nullopt, &texts::kHiddenTriple},
    {Technique::nakedQuad, std::nullopt, &texts::kNakedQuad},
    {Technique::hiddenQuad, std::nullopt, &texts::kHiddenQuad},
    {Technique::xWing, std::nullopt, &texts::kXWing},
    {Technique::xyWing, std::nullopt, &texts::kXyWing},
    {Technique::swordfish, std::nullopt, &texts::kSwordfish},
    {Technique::xyzWing, std::nullopt, &texts::kXyzWing},
    {Technique::simpleColouring, std::nullopt, &texts::kSimpleColouring},
    {Technique::jellyfish, std::nullopt, &texts::kJellyfish},
    {Technique::guess, std::nullopt, &texts::kGuess},
}};

// By HouseKind: a cell has no phrase of its own.
constexpr std::array<const Localized*, 4> kWhere{nullptr, &texts::kInThisRow, &texts::kInThisColumn,
                                                 &texts::kInThisBox};

// A wrong entry is settled first, whatever technique the hint carries. Otherwise the first match
// wins: a hidden single in a column passes over the row entry and takes the next.
const Localized& lineFor(const Hint& hint) {
  if (hint.kind == HintKind::wrongEntry) return texts::kWrongEntry;
  for (const Line& line : kLines) {
    if (line.technique == hint.technique && (!line.house || *line.house == hint.house)) return *line.text;
  }
  // A single in a cell's own house cannot be hidden; it is the cell's only digit.
  return texts::kNakedSingle;
}

// The search resumes after the inserted value, so a value containing the name could not make it
// loop forever.
void replaceAll(std::string& text, std::string_view name, std::string_view value) {
  for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
    text.replace(at, name.size(), value);
  }
}

}  // namespace

std::string hintLine(const Hint& hint, std::string_view language) {
  std::string line(lineFor(hint).in(language));
  // Indexed by the enum's number, so kWhere must keep the order of HouseKind. The null entry for a
  // cell makes {where} vanish from the line.
  const Localized* where = kWhere[static_cast<int>(hint.house)];
  replaceAll(line, "{where}", where != nullptr ? where->in(language) : "");
  replaceAll(line, "{via}", std::to_string(hint.patternDigit));
  replaceAll(line, "{digit}", std::to_string(hint.digit));
  return line;
}

}  // namespace sudoku
