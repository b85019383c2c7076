#pragma once

#include <gtest/gtest.h>

#include "TestHost.h"
#include "platform/Design.h"

namespace testing_support {

// Host options with an empty screen named "Test" beside the game's own.
inline HostOptions withBlankScreen() {
  HostOptions options;
  options.screens = [](platform::ScreenRegistry& registry) {
    registry.add("Test", [](platform::Element, platform::Engine&) {});
  };
  return options;
}

// For engine tests that build their own elements: a host on the blank screen.
class BlankScreenTest : public ::testing::Test {
 protected:
  BlankScreenTest() : host(withBlankScreen()) { host.load("Test"); }
  platform::Element root() { return host.engine().tree().screenRoot(); }

  TestHost host;
};

}  // namespace testing_support
