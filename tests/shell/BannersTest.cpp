/*
 * Loads a screen that carries the banner behaviour and compares the recorded ad calls: the first
 * load makes one request, and loading the same screen again adds a second.
 */
#include <gtest/gtest.h>

#include "TestHost.h"
#include "shell/Banners.h"

namespace {

TEST(Banners, AsksForTheAdaptiveBannerAtTheBottomOnceWhenItsScreenStarts) {
  testing_support::HostOptions options;
  options.screens = [](platform::ScreenRegistry& registry) {
    registry.add("Advertised", [](platform::Element root, platform::Engine&) { root.addBehaviour<shell::Banners>(); });
  };
  testing_support::TestHost host(options);
  host.load("Advertised");
  host.advance(1);
  EXPECT_EQ(host.ads().calls, (std::vector<std::string>{"showBanner Bottom Adaptive"}));
  host.load("Advertised");
  host.advance(1);
  EXPECT_EQ(host.ads().calls.size(), 2u) << "each screen start asks again; nothing hides it";
}

}  // namespace
