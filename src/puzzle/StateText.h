#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace puzzle {

// A game's state as one short line that a store can keep: a tag naming the
// game and the version of its form, then fields written key=value. Numbers
// are plain decimals, lists are comma-separated, and words are escaped so
// that no space, comma or equals sign of theirs is read as a separator.
class StateWriter {
 public:
  StateWriter(std::string_view tag, int version);

  StateWriter& integer(std::string_view key, long long value);
  StateWriter& integers(std::string_view key, const std::vector<int>& values);
  StateWriter& seconds(std::string_view key, double value);
  StateWriter& word(std::string_view key, std::string_view value);
  // A list of words reads back without its empty words.
  StateWriter& words(std::string_view key, const std::vector<std::string>& values);

  const std::string& text() const { return text_; }

 private:
  StateWriter& field(std::string_view key, std::string_view value);
  std::string text_;
};

// Reads what StateWriter wrote, trusting nothing: a text that is too long,
// carries another tag or version, repeats a key or breaks the form is no
// state at all, and every value is checked against the range its caller
// gives before it is handed over.
class StateReader {
 public:
  static constexpr std::size_t kMaxText = 64 * 1024;
  // Longer than any game's clock can honestly run.
  static constexpr double kMaxSeconds = 1e7;

  static std::optional<StateReader> read(std::string_view text, std::string_view tag, int version);

  std::optional<int> integer(std::string_view key, int min, int max) const;
  std::optional<std::vector<int>> integers(std::string_view key, int min, int max, std::size_t maxCount) const;
  // Finite, from 0 up to kMaxSeconds.
  std::optional<double> seconds(std::string_view key) const;
  std::optional<std::string> word(std::string_view key, std::size_t maxLength) const;
  std::optional<std::vector<std::string>> words(std::string_view key, std::size_t maxCount,
                                                std::size_t maxLength) const;

 private:
  const std::string* find(std::string_view key) const;
  std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace puzzle
