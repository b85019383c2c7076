/*
 * Puts the list of declared boards in front of the score store: submitted names are checked
 * against it, and a board's kind decides which end of the scores counts as best.
 */
#include "platform/local/LocalLeaderboards.h"

#include <string>

#include "platform/Log.h"

namespace platform::local {

const LeaderboardInfo* LocalLeaderboards::find(std::string_view leaderboard) const {
  for (const LeaderboardInfo& board : boards_) {
    if (board.name == leaderboard) return &board;
  }
  return nullptr;
}

bool LocalLeaderboards::submit(std::string_view leaderboard, std::int64_t value, std::int64_t submittedAt) {
  if (find(leaderboard) == nullptr) {
    store_->log().error("Unknown leaderboard \"" + std::string(leaderboard) + "\"; score not kept");
    return false;
  }
  return store_->add(leaderboard, value, submittedAt);
}

std::vector<LeaderboardEntry> LocalLeaderboards::best(std::string_view leaderboard, int count) {
  const LeaderboardInfo* board = find(leaderboard);
  if (board == nullptr || count <= 0) return {};
  // For a Milliseconds board 61000 ranks ahead of 65000; for other kinds the higher value leads.
  return store_->best(leaderboard, board->kind == ScoreKind::Milliseconds, count);
}

// Not checked against boards_, because the empty name that counts everything must reach the store.
std::int64_t LocalLeaderboards::count(std::string_view leaderboard) { return store_->count(leaderboard); }

}  // namespace platform::local
