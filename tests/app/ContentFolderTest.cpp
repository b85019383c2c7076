#include "app/ContentFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A prefix laid out as an install or a build leaves it: bin/zelquor with the
// content beside it or in share/zelquor/.
struct Tree {
  testing_support::TempDir root;
  fs::path bin = root / "bin";
  fs::path source = root / "source" / "assets";
  Tree() {
    fs::create_directories(bin);
    fs::create_directories(source);
  }
};

TEST(ContentFolder, BesideTheProgramComesFirst) {
  Tree tree;
  fs::create_directories(tree.bin / "assets");
  fs::create_directories(tree.root / "share" / "zelquor" / "assets");
  EXPECT_EQ(contentFolder(tree.bin, "assets", tree.source), tree.bin / "assets");
}

TEST(ContentFolder, AnInstalledGameReadsShare) {
  Tree tree;
  fs::create_directories(tree.root / "share" / "zelquor" / "art");
  EXPECT_EQ(contentFolder(tree.bin, "art"), tree.root / "share" / "zelquor" / "art");
}

TEST(ContentFolder, ABuildRunInPlaceReadsTheSourceTree) {
  Tree tree;
  EXPECT_EQ(contentFolder(tree.bin, "assets", tree.source), tree.source);
}

TEST(ContentFolder, NoneFoundNamesThePlaceBesideTheProgram) {
  Tree tree;
  fs::remove_all(tree.source);
  EXPECT_EQ(contentFolder(tree.bin, "assets", tree.source), tree.bin / "assets");
  // A file of that name is no folder.
  std::ofstream(tree.bin / "art") << "not a folder";
  EXPECT_EQ(contentFolder(tree.bin, "art"), tree.bin / "art");
}

}  // namespace
}  // namespace app
