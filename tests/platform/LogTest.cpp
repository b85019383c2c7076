/*
 * Checks that a log echoes each line it is given, with a letter for its level, but keeps no more
 * than its limit.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace {

using platform::Log;
using platform::LogLevel;

TEST(Log, KeepsOnlyTheMostRecentLinesAndEchoesEveryOne) {
  std::ostringstream echo;
  Log log(&echo, 3);
  for (int k = 1; k <= 5; ++k) log.info("line " + std::to_string(k));
  log.error("trouble");

  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines().front().text, "line 4");
  EXPECT_EQ(log.lines(LogLevel::Error), std::vector<std::string>{"trouble"});
  EXPECT_FALSE(log.contains(LogLevel::Info, "line 3")) << "an old line is let go";
  EXPECT_EQ(echo.str(), "I line 1\nI line 2\nI line 3\nI line 4\nI line 5\nE trouble\n");
}

TEST(Log, KeepingNoLinesStillEchoes) {
  std::ostringstream echo;
  Log log(&echo, 0);
  log.error("gone");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(echo.str(), "E gone\n");
}

}  // namespace
