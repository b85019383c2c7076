/*
 * Checks which candidate dataFolder picks: a chosen folder as it stands, else an absolute XDG path
 * or the home folder, each with zelquor appended.
 */
#include <gtest/gtest.h>

#include "platform/local/DataFolder.h"

namespace {

using platform::local::dataFolder;

TEST(DataFolder, ChosenFolderThenXdgThenHome) {
  EXPECT_EQ(dataFolder(std::string("/tmp/run1"), "/x", "/home/p"), "/tmp/run1");
  EXPECT_EQ(dataFolder(std::nullopt, "/x/data", "/home/p"), "/x/data/zelquor");
  EXPECT_EQ(dataFolder(std::nullopt, nullptr, "/home/p"), "/home/p/.local/share/zelquor");
  EXPECT_EQ(dataFolder(std::nullopt, "", "/home/p"), "/home/p/.local/share/zelquor");
  EXPECT_EQ(dataFolder(std::nullopt, "relative/dir", "/home/p"), "/home/p/.local/share/zelquor");
  // An empty choice counts as none, so the XDG path wins.
  EXPECT_EQ(dataFolder(std::string(""), "/x", "/home/p"), "/x/zelquor");
  EXPECT_EQ(dataFolder(std::nullopt, nullptr, nullptr), "zelquor-data");
}

}  // namespace
