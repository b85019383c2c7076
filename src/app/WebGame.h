#pragma once

#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"
#include "platform/CallbackQueue.h"
#include "platform/Engine.h"
#include "platform/GameCatalogue.h"
#include "platform/local/LocalAdService.h"
#include "platform/local/LocalGameServices.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/CanvasTextMeasure.h"
#include "platform/web/StoragePrefs.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebResources.h"

namespace app {

// The game in a browser: the store and the profile in the page's storage,
// the art the page serves, the local adverts and game services, and the
// engine that runs every screen.
class WebGame {
 public:
  // options: the seed and the device language, when the page names them.
  WebGame(std::ostream& logStream, const Options& options);

  platform::Engine& engine() { return *engine_; }

 private:
  WebGame(std::ostream& logStream, const Options& options, platform::GameCatalogue catalogue);

  platform::Log log_;
  platform::CallbackQueue results_;
  platform::web::BrowserStorage storage_;
  platform::web::StoragePrefs prefs_;
  platform::web::WebResources resources_;
  platform::web::WebAudio audio_;
  platform::web::WebDevice device_;
  platform::local::LocalAdService ads_;
  platform::local::LocalGameServices games_;
  platform::web::CanvasTextMeasure textMeasure_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace app
