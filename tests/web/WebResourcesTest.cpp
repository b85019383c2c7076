/*
 * Checks that WebResources finds pictures and sounds through the text of an art index and texts in
 * a content folder. Whatever it cannot give comes back as a picture without pixels, an invalid
 * sound or nullopt, and the log names it. A damaged index line costs only its own entry, not those
 * after it.
 */
#include "platform/web/WebResources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "platform/Log.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::Picture;
using platform::web::WebResources;

// The index as the web build writes it, with the kinds of damage a hand
// edit or a cut-off download could leave.
constexpr const char* kIndex =
    "picture botoneasy_en 450 190\n"
    "picture face_00 256 256\n"
    "sound sonido_fin\n"
    "picture broken 12\n"
    "picture zero 0 10\n"
    "thing other 1 1\n"
    "\n"
    "picture last 8 4";  // no newline at the end

TEST(WebResources, PicturesComeWithTheSizesTheIndexGives) {
  Log log;
  // The folder need not exist here: sizes and sound names come from the index text alone.
  WebResources resources(kIndex, "/nowhere", log);
  EXPECT_EQ(resources.picture("botoneasy_en"), Picture::whole("botoneasy_en", 450, 190));
  EXPECT_EQ(resources.picture("last"), Picture::whole("last", 8, 4));
  EXPECT_TRUE(resources.sound("sonido_fin").valid());
  EXPECT_TRUE(log.lines().empty());
}

TEST(WebResources, WhatTheIndexLacksOrCannotSayIsMissingWithOneLineEach) {
  Log log;
  WebResources resources(kIndex, "/nowhere", log);
  // In turn: one size missing, a width of zero, an unknown kind, a sound asked for as a picture,
  // and a path around a listed name.
  for (const char* name : {"broken", "zero", "other", "sonido_fin", "../face_00"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(resources.picture(name).hasPixels());
    EXPECT_EQ(resources.picture(name).name, name) << "a missing picture keeps its name";
    EXPECT_TRUE(log.contains(LogLevel::Error, std::string("Missing picture \"") + name + "\""));
  }
  EXPECT_FALSE(resources.sound("face_00").valid());
  EXPECT_TRUE(log.contains(LogLevel::Error, "Missing sound \"face_00\""));
  // Five pictures asked for twice and one sound would make 11 lines without that rule.
  EXPECT_EQ(log.lines().size(), 6u) << "asked twice, each name is reported once";
}

TEST(WebResources, TextsComeFromTheContentFolderAndUnsafeNamesAreRefused) {
  testing_support::TempDir dir;
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // it is read.
  std::ofstream(dir.path() / "words_en.txt") << "CAT DOG";
  Log log;
  WebResources resources("", dir.path(), log);
  EXPECT_EQ(resources.text("words_en.txt"), "CAT DOG");
  EXPECT_EQ(resources.text("../words_en.txt"), std::nullopt);
  EXPECT_EQ(resources.text("words_de.txt"), std::nullopt);
  EXPECT_TRUE(log.contains(LogLevel::Error, "Missing text \"words_de.txt\""));
}

TEST(WebResources, AMissingIndexFileIsAnErrorLineAndNoArt) {
  Log log;
  // An empty index is valid input for WebResources, as the test above uses it.
  EXPECT_EQ(platform::web::readArtIndex("/nowhere/index.txt", log), "");
  EXPECT_TRUE(log.contains(LogLevel::Error, "Missing the art index /nowhere/index.txt; no pictures or sounds"));
}

}  // namespace
