/*
 * Keeps each leaderboard as one growing string under its own key. Adding reads the whole string,
 * appends a line and writes it all back. The best list and the count both parse that string
 * through the same reading, so they agree on which lines are scores. No scores are held between
 * calls: each call works from what the storage returns at that moment.
 */
#include "platform/web/StorageScores.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/Log.h"

namespace platform::web {

namespace {

using local::LeaderboardEntry;

std::string storageKey(std::string_view leaderboard) { return std::string("zelquor.scores.").append(leaderboard); }

std::string lineOf(std::int64_t value, std::int64_t submittedAt) {
  return std::to_string(value) + " " + std::to_string(submittedAt) + "\n";
}

// The whole text as one number, or nothing when it is not one.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Stopping before the end refuses the text: "-5" gives -5, but "12x", " 12" and an empty text
  // give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<LeaderboardEntry> parseLine(std::string_view line) {
  // Splits at the first space, so "120 17" gives 120 and 17, while in "120 17 3" the second part
  // is "17 3" and the line is refused.
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const auto value = wholeNumber(line.substr(0, space));
  const auto submittedAt = wholeNumber(line.substr(space + 1));
  if (!value || !submittedAt) return std::nullopt;
  return LeaderboardEntry{*value, *submittedAt};
}

std::string skipped(std::string_view leaderboard, std::size_t unreadable) {
  const std::string scores = "Stored scores of \"" + std::string(leaderboard) + "\" hold ";
  if (unreadable == 1) return scores + "a line that is not a score; skipping it";
  return scores + std::to_string(unreadable) + " lines that are not scores; skipping them";
}

}  // namespace

bool StorageScores::add(std::string_view leaderboard, std::int64_t value, std::int64_t submittedAt) {
  const std::string key = storageKey(leaderboard);
  std::string stored = storage_.get(key).value_or(std::string());
  // A last line cut short stays a line of its own rather than swallowing this one.
  if (!stored.empty() && stored.back() != '\n') stored += '\n';
  // One write replaces the whole string, so a refusal leaves the earlier scores as they were.
  const auto refusal = storage_.set(key, stored + lineOf(value, submittedAt));
  if (!refusal) return true;
  log_.error("Cannot keep the score for " + std::string(leaderboard) + ": " + *refusal);
  return false;
}

std::vector<LeaderboardEntry> StorageScores::read(std::string_view leaderboard) {
  const std::string stored = storage_.get(storageKey(leaderboard)).value_or(std::string());
  std::vector<LeaderboardEntry> entries;
  std::size_t unreadable = 0;
  std::string_view rest = stored;
  while (!rest.empty()) {
    // Without a newline find returns npos, which min turns into the length: an unfinished last
    // line is still parsed. An empty line counts as unreadable.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    if (const auto entry = parseLine(rest.substr(0, end))) {
      entries.push_back(*entry);
    } else {
      ++unreadable;
    }
    // Drops the newline too, but never more than is left: "5 1\n6 2" loses 4 characters, then the
    // last 3.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  if (unreadable > 0) log_.error(skipped(leaderboard, unreadable));
  return entries;
}

std::vector<LeaderboardEntry> StorageScores::best(std::string_view leaderboard, bool lowestFirst, int count) {
  // Must come before the casts below, where a negative count would turn into a huge size.
  if (count <= 0) return {};
  std::vector<LeaderboardEntry> entries = read(leaderboard);
  // Stable, so that among equal values and times the one added first leads.
  std::stable_sort(entries.begin(), entries.end(), [lowestFirst](const LeaderboardEntry& a, const LeaderboardEntry& b) {
    if (a.value != b.value) return lowestFirst ? a.value < b.value : a.value > b.value;
    // The earlier result leads among equal values, whichever way the values are sorted.
    return a.submittedAt < b.submittedAt;
  });
  if (entries.size() > static_cast<std::size_t>(count)) entries.resize(static_cast<std::size_t>(count));
  return entries;
}

std::int64_t StorageScores::count(std::string_view leaderboard) {
  if (!leaderboard.empty()) return static_cast<std::int64_t>(read(leaderboard).size());
  std::int64_t total = 0;
  // Only the names given at construction are summed; results under another name are left out.
  for (const std::string& name : leaderboards_) total += static_cast<std::int64_t>(read(name).size());
  return total;
}

}  // namespace platform::web
