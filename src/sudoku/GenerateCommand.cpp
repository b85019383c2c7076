/*
 * Parses the arguments into a Request, then makes the puzzles one after another and prints each as
 * a line. A single random generator feeds both the filling of the board and the choice of clues,
 * so each puzzle depends on the draws made before it. Puzzles go to one stream, errors and the
 * closing summary to the other, which keeps the output usable as plain data.
 */
#include "sudoku/GenerateCommand.h"

#include <charconv>
#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <random>

#include "platform/Random.h"
#include "sudoku/ClueLimit.h"
#include "sudoku/ClueSelection.h"
#include "sudoku/Groups.h"
#include "sudoku/SolutionFill.h"

namespace sudoku {

namespace {

constexpr const char* kUsage = "N [--max-clues L] [--strategy simple|efficient|automatic] [--seed S]";
constexpr int kMostPuzzles = 1000000;

struct Request {
  int count = 0;
  int maxClues = kDefaultMaxClues;
  clueGenerator strategy = clueGenerator::automatic;
  // Drawn afresh for each Request; --seed overwrites it.
  std::uint32_t seed = std::random_device{}();
};

// Accepts the text only when the whole of it is a number that fits T: "12x", an empty text and,
// for a 32-bit unsigned T, "4294967296" or "-1" all give nothing.
template <class T>
std::optional<T> numberIn(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

const std::map<std::string, clueGenerator, std::less<>> kStrategies{
    {"simple", clueGenerator::simple}, {"efficient", clueGenerator::efficient}, {"automatic", clueGenerator::automatic}};

// Returns an error, or nothing when the request is complete.
std::optional<std::string> parse(const std::vector<std::string>& arguments, Request& request) {
  if (arguments.empty()) return "needs the number of puzzles";
  const auto count = numberIn<int>(arguments[0]);
  if (!count || *count < 1 || *count > kMostPuzzles) return "the number of puzzles must be 1 to 1000000";
  request.count = *count;
  // Options come as name and value pairs after the count, hence the step of 2. A repeated option
  // keeps its last value.
  for (std::size_t i = 1; i < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    if (i + 1 >= arguments.size()) return option + " needs a value";
    const std::string& value = arguments[i + 1];
    if (option == "--max-clues") {
      const auto limit = numberIn<int>(value);
      if (!limit || *limit < 0 || *limit > kSliderMax) return "--max-clues must be 0 to 81";
      request.maxClues = limitFromStored(*limit);
    } else if (option == "--strategy") {
      const auto strategy = kStrategies.find(value);
      if (strategy == kStrategies.end()) return "--strategy must be simple, efficient or automatic";
      request.strategy = strategy->second;
    } else if (option == "--seed") {
      const auto seed = numberIn<std::uint32_t>(value);
      if (!seed) return "--seed must be a whole number";
      request.seed = *seed;
    } else {
      return "unknown option " + option;
    }
  }
  return std::nullopt;
}

// Cells are stored box by box, so row 0, column 3 is read from index 9 but written at position 3.
// Cells that are not clues keep their '.'.
std::string readingOrder(const std::vector<cell>& cells) {
  std::string line(kCells, '.');
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      const cell& c = cells[indexAt(row, column)];
      if (c.clue) line[9 * row + column] = static_cast<char>('0' + c.solution);
    }
  }
  return line;
}

// Returns 2 when the arguments are refused, before anything is made, and 0 otherwise, even if some
// puzzles missed the limit.
int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  Request request;
  if (const auto error = parse(arguments, request)) {
    err << "zelquor --sudoku-generate: " << *error << "\nusage: zelquor --sudoku-generate " << kUsage << "\n";
    return 2;
  }
  platform::Random random(request.seed);
  const IntDraw draw = [&random](int min, int max) { return random.range(min, max); };
  // Depends on the request alone, so it is settled once for all puzzles.
  const clueGenerator strategy = resolveAutomatic(request.strategy, request.maxClues, kSimpleClueGeneratorMinClues);
  int missed = 0;
  std::vector<cell> cells;
  const auto started = std::chrono::steady_clock::now();
  for (int made = 0; made < request.count; ++made) {
    generate(cells, draw);
    // A fresh selection for each board: it attempts until done, and finish() then tells whether
    // the puzzle counts as missed. A missed one is still printed.
    ClueSelection selection(strategy, request.maxClues);
    while (!selection.done(cells)) selection.attempt(cells, draw);
    if (!selection.finish(cells)) ++missed;
    out << readingOrder(cells) << '\n';
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  // The count is at least 1 after parsing, so the division holds: 50 puzzles in 2 s give 40 ms
  // each.
  err << "made " << request.count << " puzzles in " << took.count() << " s (" << took.count() * 1000 / request.count
      << " ms each)";
  if (missed > 0) err << "; " << missed << " above the limit of " << request.maxClues << ", the search bound spent";
  err << '\n';
  return 0;
}

}  // namespace

platform::CommandLineTool generateCommand() { return {"--sudoku-generate", kUsage, run}; }

}  // namespace sudoku
