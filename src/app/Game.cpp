/*
 * Puts the desktop game together: it finds the data folder, opens the store and the scores there,
 * builds the resources, sound, device, adverts and game services, and hands them by reference to
 * the engine. Members are built in the order the header declares them, and that order matters,
 * since later ones use earlier ones. The adverts, the game services, the store and the scores
 * share one callback queue, which the engine also receives.
 */
#include "app/Game.h"

#include <cstdlib>
#include <random>

#include "app/AllGames.h"
#include "app/ContentFolder.h"
#include "platform/local/DataFolder.h"
#include "platform/local/SqliteScores.h"
#include "platform/sdl/DeviceAudio.h"
#include "platform/sdl/WebPage.h"

namespace app {

namespace {

using platform::local::LocalLeaderboards;
using platform::local::SqliteDatabase;
using platform::local::SqliteScores;

// The window's sound looks names up through a reference to the resources, so these must outlive
// it; Game declares them first and so destroys them last.
std::unique_ptr<platform::Audio> makeAudio(Game::Mode mode, platform::FileResources& resources, platform::Log& log) {
  if (mode == Game::Mode::Headless) return std::make_unique<platform::SilentAudio>();
  return platform::sdl::makeDeviceAudio([&resources](std::string_view name) { return resources.soundPath(name); }, log);
}

}  // namespace

// Resolves the link to the running program, so that starting it through a symbolic link still
// gives the real folder. If that fails, the current folder stands in.
std::filesystem::path programFolder() {
  std::error_code error;
  const auto self = std::filesystem::canonical("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : self.parent_path();
}

Game::Game(const Options& options, Mode mode, std::ostream& logStream)
    : Game(options, mode, logStream, allGames()) {}

Game::Game(const Options& options, Mode mode, std::ostream& logStream, platform::GameCatalogue catalogue)
    : log_(&logStream, 0),  // the stream has every line; the game reads none back
      dataFolder_(platform::local::dataFolder(options.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))),
      prefs_(platform::local::SqlitePrefs::open(dataFolder_ / "store.db", log_, &results_)),
      resources_(options.artDir ? std::filesystem::path(*options.artDir) : contentFolder(programFolder(), "art"),
                 contentFolder(programFolder(), "assets", std::filesystem::path(ZELQUOR_SOURCE_ASSETS)), log_),
      audio_(makeAudio(mode, resources_, log_)),
      device_(options.deviceLanguage,
              [this, mode](std::string_view url) {
                // Tests and scripts must not start a browser; they read the line instead.
                if (mode == Mode::Headless) {
                  log_.info("Opening page: " + std::string(url));
                  return;
                }
                platform::sdl::openWebPage(url, log_);
              }),
      ads_(results_, options.ads, std::move(catalogue.houseAdverts), std::move(catalogue.advertTexts),
           catalogue.shownLanguage),
      games_(results_,
             LocalLeaderboards(openScores(), std::move(catalogue.leaderboards)),
             std::move(catalogue.achievements), *prefs_, std::move(catalogue.profileTexts), catalogue.shownLanguage),
      textMeasure_(mode == Mode::Window) {
  // The random device is asked only when no seed was given, so a given seed, 0 included, is used
  // as it is.
  const std::uint32_t seed = options.seed ? *options.seed : std::random_device{}();
  engine_ = std::make_unique<platform::Engine>(
      platform::EngineServices{*prefs_, ads_, games_, resources_, device_, *audio_, log_, results_},
      std::move(catalogue.screens),
      seed);
  // The engine needs references to both services, so they are built before it and learn of it only
  // here.
  ads_.attach(*engine_);
  games_.attach(*engine_);
  engine_->tree().setPlayArea(platform::PlayArea::forWindow(options.windowWidth, options.windowHeight));
  engine_->tree().setTextMeasure(&textMeasure_);
}

Game::~Game() = default;

std::unique_ptr<SqliteScores> Game::openScores() {
  // The plain pointer is kept before ownership passes to the leaderboards, so that waitUntilStored
  // can still reach the scores. This runs while games_ is being built; scores_ must stay declared
  // before games_, or its nullptr initialiser would run later and wipe the pointer.
  auto scores = std::make_unique<SqliteScores>(
      SqliteDatabase::open(dataFolder_ / "scores.db", SqliteScores::kSchema, log_), &results_);
  scores_ = scores.get();
  return scores;
}

void Game::waitUntilStored() {
  prefs_->waitUntilWritten();
  scores_->waitUntilWritten();
}

}  // namespace app
