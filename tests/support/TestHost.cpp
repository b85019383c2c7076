/*
 * Builds a whole game for a test around an engine with no window, and plays it through pointer,
 * touch and back input. The constructor gathers screens and services, hands them to the engine and
 * puts a headless front end on top. Input then goes through that front end, and time moves only
 * when a method runs frames. The input methods run a frame after each event, so a test can look at
 * the result as soon as they return.
 */
#include "TestHost.h"

#include <gtest/gtest.h>

#include "app/AllGames.h"
#include "platform/local/SqlitePrefs.h"
#include "platform/local/SqliteScores.h"
#include "shell/ScreenNames.h"

namespace testing_support {

TestHost::TestHost(HostOptions options)
    : prefs_(options.prefs ? options.prefs : std::shared_ptr<platform::Prefs>(platform::local::SqlitePrefs::inMemory(log_))) {
  device_.deviceLanguage = options.deviceLanguage;
  platform::GameCatalogue catalogue = app::allGames();
  for (const auto& registerGame : options.games) registerGame(catalogue);
  // Runs after the games have registered, so a test can add to or take from their screens, and
  // before the registry is moved into the engine.
  if (options.screens) options.screens(catalogue.screens);
  platform::AdService* ads = &ads_;
  platform::GameServices* games = &games_;
  if (options.localServices) {
    using platform::local::LocalLeaderboards;
    using platform::local::SqliteDatabase;
    using platform::local::SqliteScores;
    localAds_ = std::make_unique<platform::local::LocalAdService>(
        results_, options.adAvailability, catalogue.houseAdverts, catalogue.advertTexts, catalogue.shownLanguage);
    auto db = options.scoresFile.empty() ? SqliteDatabase::inMemory(SqliteScores::kSchema, log_)
                                         : SqliteDatabase::open(options.scoresFile, SqliteScores::kSchema, log_);
    localGames_ = std::make_unique<platform::local::LocalGameServices>(
        results_, LocalLeaderboards(std::make_unique<SqliteScores>(std::move(db)), catalogue.leaderboards),
        catalogue.achievements, *prefs_, catalogue.profileTexts, catalogue.shownLanguage);
    // From here the engine gets the local services, and the fakes record none of its calls.
    ads = localAds_.get();
    games = localGames_.get();
  }
  engine_ = std::make_unique<platform::Engine>(
      platform::EngineServices{*prefs_, *ads, *games, resources_, device_, audio_, log_, results_}, std::move(catalogue.screens),
      options.seed);
  // The engine's constructor needs the services, so they can be given the engine only once it
  // exists.
  if (localAds_) localAds_->attach(*engine_);
  if (localGames_) localGames_->attach(*engine_);
  engine_->tree().setCanvasSize(options.canvas);
  frontEnd_ = std::make_unique<platform::headless::HeadlessFrontEnd>(*engine_, options.frameStep);
}

TestHost::~TestHost() = default;

void TestHost::boot() {
  load(shell::screens::startup);
  // Stops after ten frames even if the startup screen is still up, so a test must check where it
  // landed.
  for (int i = 0; i < 10 && screen() == shell::screens::startup; ++i) frame();
}

void TestHost::load(std::string_view name) {
  engine_->screens().load(name);
  frame();
}

void TestHost::frame(int count) {
  for (int i = 0; i < count; ++i) frontEnd_->frame();
}

void TestHost::advance(double seconds) { frontEnd_->run(seconds); }

void TestHost::tap(std::string_view name) {
  const platform::Element target = find(name);
  if (!target) {
    // Marks the test failed but lets it run on, with no press sent.
    ADD_FAILURE() << "no shown element named \"" << name << "\" on " << screen();
    return;
  }
  tapAt(target.worldRect().center());
}

void TestHost::tapAt(platform::Vec2 point) {
  frontEnd_->mouseDown(point);
  frame();
  frontEnd_->mouseUp(point);
  frame();
}

void TestHost::drag(platform::Vec2 from, platform::Vec2 to, double seconds) {
  frontEnd_->mouseDown(from);
  frame();
  // With a step of 0.03, 0.1 seconds gives 3 moves, at 1/3, 2/3 and the full way. Zero seconds
  // still gives one move, straight to the end.
  const int steps = std::max(1, static_cast<int>(seconds / frontEnd_->step()));
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    frontEnd_->mouseMove(from + (to - from) * t);
    frame();
  }
  frontEnd_->mouseUp(to);
  frame();
}

void TestHost::touchDrag(platform::Vec2 from, platform::Vec2 to, double seconds, bool cancelled) {
  constexpr int kFinger = 1;
  frontEnd_->touchBegin(kFinger, from);
  frame();
  const int steps = std::max(1, static_cast<int>(seconds / frontEnd_->step()));
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    frontEnd_->touchMove(kFinger, from + (to - from) * t);
    frame();
  }
  // The last move has already reached the end point, so a cancelled drag differs from a finished
  // one only in this event.
  if (cancelled) {
    frontEnd_->touchCancel(kFinger, to);
  } else {
    frontEnd_->touchEnd(kFinger, to);
  }
  frame();
}

void TestHost::pressBack() {
  frontEnd_->back();
  frame();
}

platform::Element TestHost::find(std::string_view name) const {
  platform::ElementTree& tree = engine_->tree();
  if (platform::Element found = tree.find(name)) return found;
  // The overlay is searched only when the tree's own search finds nothing, and a hidden element
  // there counts as missing.
  const platform::Element onOverlay = tree.overlayRoot().findChild(name);
  return onOverlay.visible() ? onOverlay : platform::Element();
}

std::string TestHost::text(std::string_view name) const { return find(name).text(); }

std::string TestHost::picture(std::string_view name) const { return find(name).picture().name; }

}  // namespace testing_support
