#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestHost.h"
#include "shell/SoundEffects.h"

namespace {

// Only "on" plays: "off", a missing switch and a damaged value stay silent.
TEST(SoundEffects, PlayOnlyWhileTheSoundSwitchIsOn) {
  struct Case {
    const char* stored;  // nullptr: never stored
    bool plays;
  };
  for (const Case& c : {Case{"on", true}, Case{"off", false}, Case{nullptr, false}, Case{"ON", false}}) {
    SCOPED_TRACE(c.stored ? c.stored : "missing");
    testing_support::TestHost host;
    if (c.stored) host.prefs().setString("sonido", c.stored);
    shell::playEffect(host.engine(), {"sonido_carta"});
    EXPECT_EQ(host.audio().played, c.plays ? std::vector<std::string>{"sonido_carta"} : std::vector<std::string>{});
  }
}

}  // namespace
