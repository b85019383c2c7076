/*
 * Turns a stream of puzzle lines into a stream of ratings. Each line is trimmed, parsed into
 * givens, rated and printed before the next one is read, so no results pile up in memory. Ratings
 * go to one stream, errors and the closing summary to another, which keeps the ratings fit for a
 * pipe. The command-line entry refuses arguments, then runs the same loop on standard input.
 */
#include "sudoku/RateCommand.h"

#include <chrono>
#include <iostream>
#include <string>
#include <string_view>

#include "sudoku/PuzzleLine.h"
#include "sudoku/Rating.h"

namespace sudoku {

namespace {

constexpr const char* kOption = "--sudoku-rate";
constexpr const char* kUsage = "< PUZZLES (one a line: 81 characters, '.' for an empty cell)";

// The result is a view into the caller's text and holds only while that text does. For " ab\r"
// first is 1 and the last match 2, so the length is 2 - 1 + 1 = 2.
std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

void printRating(const Rating& rating, std::ostream& out) {
  out << difficultyName(rating.difficulty) << '\t' << rating.solutions << '\t';
  for (std::size_t k = 0; k < rating.techniques.size(); ++k) {
    out << (k > 0 ? "," : "") << techniqueName(rating.techniques[k]);
  }
  out << '\n';
}

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  if (!arguments.empty()) {
    err << "zelquor " << kOption << ": takes no arguments\nusage: zelquor " << kOption << " " << kUsage << "\n";
    // Status 2 tells wrong usage apart from 1, which means that some lines were no puzzle.
    return 2;
  }
  return ratePuzzles(std::cin, out, err);
}

}  // namespace

int ratePuzzles(std::istream& in, std::ostream& out, std::ostream& err) {
  int rated = 0;
  int invalid = 0;
  int lineNumber = 0;
  const auto started = std::chrono::steady_clock::now();
  for (std::string text; std::getline(in, text);) {
    // Counted before any line is skipped, so that an error names the line as an editor numbers it.
    ++lineNumber;
    const std::string_view line = trimmed(text);
    if (line.empty() || line.front() == '#') continue;
    const PuzzleLine puzzle = readPuzzleLine(line);
    if (!puzzle.givens) {
      ++invalid;
      out << "invalid\t0\t\n";
      err << "zelquor " << kOption << ": line " << lineNumber << " is no puzzle: it " << puzzle.problem << "\n";
      continue;
    }
    printRating(rate(*puzzle.givens), out);
    ++rated;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  err << "rated " << rated << " puzzles in " << took.count() << " s";
  // Without a rated puzzle there is nothing to divide by. The mean spreads the whole run, reading
  // included: 2 s for 400 puzzles gives 5 ms each.
  if (rated > 0) err << " (" << took.count() * 1000 / rated << " ms each)";
  if (invalid > 0) err << "; " << invalid << " lines were no puzzle";
  err << '\n';
  return invalid > 0 ? 1 : 0;
}

platform::CommandLineTool rateCommand() { return {kOption, kUsage, run}; }

}  // namespace sudoku
