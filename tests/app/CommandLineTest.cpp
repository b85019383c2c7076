/*
 * Checks how app::parseCommandLine treats --frame-report, running a table of accepted and refused
 * argument lists and comparing the error text of each.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, FrameReportIsForTheWindowAlone) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;  // empty: accepted
  };
  // An empty value and a missing value are different errors, so each has its own case.
  const Case cases[] = {
      {{"--frame-report", "frames.tsv"}, ""},
      {{"--window", "540x960", "--frame-report", "frames.tsv"}, ""},
      {{"--frame-report", ""}, "bad value for --frame-report: "},
      {{"--frame-report"}, "--frame-report needs a value"},
      {{"--headless", "--script", "-", "--frame-report", "frames.tsv"}, "--frame-report runs only in a window"},
  };
  for (const Case& c : cases) {
    const app::ParsedCommandLine parsed = app::parseCommandLine(c.arguments);
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    EXPECT_EQ(parsed.error, c.error);
    // Options are read just for accepted cases, and the ASSERT guards the dereference below it.
    if (c.error.empty()) {
      ASSERT_TRUE(parsed.options);
      EXPECT_EQ(parsed.options->frameReport, "frames.tsv");
    }
  }
  EXPECT_FALSE(app::parseCommandLine({}).options->frameReport) << "off unless asked for";
}

}  // namespace
