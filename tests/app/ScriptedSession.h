#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "TempDir.h"
#include "app/Automation.h"
#include "app/Game.h"

namespace testing_support {

// The game headless on a fresh store, taken from screen to screen by
// automation commands, with its log kept for failure messages.
class ScriptedSession {
 public:
  explicit ScriptedSession(int windowWidth = 540, int windowHeight = 960,
                           platform::local::AdAvailability ads = platform::local::AdAvailability::Never) {
    app::Options options;
    options.headless = true;
    options.dataDir = data_.path().string();
    options.seed = 1;
    options.artDir = ZELQUOR_ART_DIR;
    options.ads = ads;
    options.windowWidth = windowWidth;
    options.windowHeight = windowHeight;
    game_ = std::make_unique<app::Game>(options, app::Game::Mode::Headless, log_);
    automation_ = std::make_unique<app::Automation>(*game_, windowWidth, windowHeight);
    automation_->start();
  }
  bool run(std::string_view script) { return automation_->runLines(script); }
  // The store writes on its own thread in real time, while a script's waits
  // take none: its reports would come in at any later frame. They are
  // written, and handed to the game in one frame, before the script goes on.
  bool settleStore() {
    game_->waitUntilStored();
    return run("wait 0");
  }
  platform::Engine& engine() { return game_->engine(); }
  std::string log() const { return log_.str(); }

 private:
  TempDir data_;
  std::ostringstream log_;
  std::unique_ptr<app::Game> game_;
  std::unique_ptr<app::Automation> automation_;
};

}  // namespace testing_support
