#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FakeDevice.h"
#include "FakeServices.h"
#include "platform/Engine.h"
#include "platform/GameCatalogue.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/local/LocalAdService.h"
#include "platform/local/LocalGameServices.h"

namespace testing_support {

struct HostOptions {
  std::string deviceLanguage = "en";
  std::uint32_t seed = 1;
  platform::Vec2 canvas{1080, 1920};
  double frameStep = platform::headless::HeadlessFrontEnd::kDefaultStep;
  // Give two hosts the same store to play a later start of the app.
  std::shared_ptr<platform::Prefs> prefs;
  // Games added after the program's own, registered as the build registers a game.
  std::vector<std::function<void(platform::GameCatalogue&)>> games;
  // Stand-in screens, added after the game's own (and replacing any of the same name).
  std::function<void(platform::ScreenRegistry&)> screens;
  // Run the desktop's own advertising and game services in place of the
  // scripted fakes; the profile keeps its scores in this file, or in memory.
  bool localServices = false;
  platform::local::AdAvailability adAvailability = platform::local::AdAvailability::Network;
  std::filesystem::path scoresFile;
};

// The game on the headless front end with scripted services: boot it, load
// screens, advance game time frame by frame, tap, drag and press back, and
// read what the screen shows, the store, the log and the services' calls.
class TestHost {
 public:
  explicit TestHost(HostOptions options = {});
  ~TestHost();

  platform::Engine& engine() { return *engine_; }
  platform::Prefs& prefs() { return *prefs_; }
  platform::Log& log() { return log_; }
  FakeAdService& ads() { return ads_; }
  FakeGameServices& games() { return games_; }
  // With localServices only.
  platform::local::LocalAdService& localAds() { return *localAds_; }
  platform::local::LocalGameServices& localGames() { return *localGames_; }
  FakeDevice& device() { return device_; }
  RecordingAudio& audio() { return audio_; }
  FakeResources& resources() { return resources_; }
  platform::headless::HeadlessFrontEnd& frontEnd() { return *frontEnd_; }

  // Opens the start-up screen and runs frames until it has handed over.
  void boot();
  // Asks for the screen and runs the frame that loads it.
  void load(std::string_view screen);
  void frame(int count = 1);
  void advance(double seconds);

  // A press on one frame and the release on the next, at the centre of the
  // first shown element of that name. A screen the tap asks for loads on the
  // frame after.
  void tap(std::string_view name);
  void tapAt(platform::Vec2 point);
  void drag(platform::Vec2 from, platform::Vec2 to, double seconds);
  // The same with a finger; a cancelled touch ends as the system's cancel does.
  void touchDrag(platform::Vec2 from, platform::Vec2 to, double seconds, bool cancelled = false);
  void pressBack();

  // Shown elements of the screen, the persistent objects and the overlay.
  platform::Element find(std::string_view name) const;
  // Any element of the screen of that name, hidden ones too.
  platform::Element findOnScreen(std::string_view name) const {
    return engine_->tree().screenRoot().findChild(name);
  }
  std::string text(std::string_view name) const;
  std::string picture(std::string_view name) const;
  bool visible(std::string_view name) const { return static_cast<bool>(find(name)); }
  std::string screen() { return engine_->screens().active(); }
  template <class T>
  T* behaviour() const {
    return engine_->tree().findBehaviour<T>();
  }

  std::vector<std::string> infoLines() const { return log_.lines(platform::LogLevel::Info); }
  std::vector<std::string> errorLines() const { return log_.lines(platform::LogLevel::Error); }
  bool logged(std::string_view line) const { return log_.contains(platform::LogLevel::Info, line); }
  bool loggedError(std::string_view line) const { return log_.contains(platform::LogLevel::Error, line); }

 private:
  platform::Log log_;
  platform::CallbackQueue results_;
  std::shared_ptr<platform::Prefs> prefs_;
  FakeAdService ads_{results_};
  FakeGameServices games_{results_};
  FakeDevice device_;
  RecordingAudio audio_;
  FakeResources resources_{log_};
  std::unique_ptr<platform::local::LocalAdService> localAds_;
  std::unique_ptr<platform::local::LocalGameServices> localGames_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::headless::HeadlessFrontEnd> frontEnd_;
};

}  // namespace testing_support
