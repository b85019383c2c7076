/*
 * Puts the browser game together over the page's storage, which serves both the preferences and
 * the scores. As the members refer to one another, their order in the header is the order they
 * must be built in. The engine comes last, takes references to the services, and is then attached
 * to the adverts and game services.
 */
#include "app/WebGame.h"

#include <random>

#include "app/AllGames.h"
#include "platform/web/StorageScores.h"

namespace app {

namespace {

// Copies the names and leaves the boards whole. The constructor passes the same list to the
// leaderboards in one call, where the order of the arguments is not fixed, so moving the list
// there could empty it before it is read here.
std::vector<std::string> namesOf(const std::vector<platform::LeaderboardInfo>& boards) {
  std::vector<std::string> names;
  for (const auto& board : boards) names.push_back(board.name);
  return names;
}

}  // namespace

WebGame::WebGame(std::ostream& logStream, const Options& options) : WebGame(logStream, options, allGames()) {}

// The art index and the word lists are built into the program's files.
WebGame::WebGame(std::ostream& logStream, const Options& options, platform::GameCatalogue catalogue)
    : log_(&logStream, 0),  // the stream has every line; the game reads none back
      storage_(log_),
      prefs_(storage_, log_),
      resources_(platform::web::readArtIndex("/art/index.txt", log_), "/assets", log_),
      device_(options.deviceLanguage),
      ads_(results_, platform::local::AdAvailability::Network, std::move(catalogue.houseAdverts),
           std::move(catalogue.advertTexts), catalogue.shownLanguage),
      games_(results_,
             platform::local::LocalLeaderboards(
                 std::make_unique<platform::web::StorageScores>(storage_, namesOf(catalogue.leaderboards), log_),
                 catalogue.leaderboards),
             std::move(catalogue.achievements), prefs_, std::move(catalogue.profileTexts), catalogue.shownLanguage) {
  engine_ = std::make_unique<platform::Engine>(
      platform::EngineServices{prefs_, ads_, games_, resources_, device_, audio_, log_, results_},
      std::move(catalogue.screens), options.seed ? *options.seed : std::random_device{}());
  ads_.attach(*engine_);
  games_.attach(*engine_);
  engine_->tree().setTextMeasure(&textMeasure_);
}

}  // namespace app
