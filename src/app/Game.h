#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"
#include "platform/Engine.h"
#include "platform/GameCatalogue.h"
#include "platform/FileResources.h"
#include "platform/local/LocalAdService.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalGameServices.h"
#include "platform/local/SqlitePrefs.h"
#include "platform/local/SqliteScores.h"
#include "platform/sdl/PangoTextMeasure.h"

namespace app {

// The game on this machine: the store and the profile in the data folder,
// the art beside the program, the local adverts and game services, and the
// engine that runs every screen.
class Game {
 public:
  enum class Mode { Window, Headless };
  Game(const Options& options, Mode mode, std::ostream& logStream);
  ~Game();

  platform::Engine& engine() { return *engine_; }
  platform::Log& log() { return log_; }
  platform::FileResources& resources() { return resources_; }
  const platform::sdl::PangoTextMeasure& textMeasure() const { return textMeasure_; }
  // Waits until the files hold every change made so far, or refuse the one
  // first in line.
  void waitUntilStored();

 private:
  Game(const Options& options, Mode mode, std::ostream& logStream, platform::GameCatalogue catalogue);
  std::unique_ptr<platform::local::SqliteScores> openScores();

  platform::Log log_;
  platform::CallbackQueue results_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<platform::local::SqlitePrefs> prefs_;
  platform::local::SqliteScores* scores_ = nullptr;  // owned by the leaderboards
  platform::FileResources resources_;
  std::unique_ptr<platform::Audio> audio_;
  platform::local::LocalDevice device_;
  platform::local::LocalAdService ads_;
  platform::local::LocalGameServices games_;
  // Both modes lay texts out with Pango, so the layout fits them as drawn;
  // the window fits a screen's texts on helper threads too, the headless
  // game, started afresh by every test, on its own thread.
  platform::sdl::PangoTextMeasure textMeasure_;
  std::unique_ptr<platform::Engine> engine_;
};

// The folder that holds the running program.
std::filesystem::path programFolder();

}  // namespace app
