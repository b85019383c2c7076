#pragma once

#include <string>
#include <vector>

#include "platform/local/ScoreStore.h"
#include "platform/web/KeyValueStorage.h"

namespace platform::web {

// The scores over the browser's storage: each leaderboard is one key,
// "zelquor.scores.<leaderboard>", holding one "<value> <submittedAt>" line
// per result in the order added.
class StorageScores final : public local::ScoreStore {
 public:
  // The leaderboards' names, so that an empty name counts the results of all.
  StorageScores(KeyValueStorage& storage, std::vector<std::string> leaderboards, Log& log)
      : storage_(storage), leaderboards_(std::move(leaderboards)), log_(log) {}

  bool add(std::string_view leaderboard, std::int64_t value, std::int64_t submittedAt) override;
  std::vector<local::LeaderboardEntry> best(std::string_view leaderboard, bool lowestFirst, int count) override;
  std::int64_t count(std::string_view leaderboard) override;
  bool lasting() const override { return storage_.lasting(); }
  Log& log() override { return log_; }

 private:
  // The results a leaderboard holds in the order added; lines that are not
  // scores are left out, with one error line.
  std::vector<local::LeaderboardEntry> read(std::string_view leaderboard);

  KeyValueStorage& storage_;
  std::vector<std::string> leaderboards_;
  Log& log_;
};

}  // namespace platform::web
