/*
 * Checks that fillIn() replaces each mention of one named field in a text, and that a Wording
 * gives its text by language code.
 */
#include <gtest/gtest.h>

#include "platform/Wording.h"

namespace {

using platform::fillIn;
using platform::Wording;

TEST(FillIn, PutsTheValueWhereverTheTextNamesItsField) {
  struct Case {
    const char* text;
    const char* value;
    const char* filled;
  };
  const Case cases[] = {
      {"Reward in {seconds}", "3", "Reward in 3"},
      {"{seconds} s", "10", "10 s"},
      {"{seconds} and {seconds}", "1", "1 and 1"},
      {"no field here", "7", "no field here"},
      {"{second}", "7", "{second}"},         // another field's name is left alone
      {"{seconds}!", "{seconds}", "{seconds}!"},  // a value that looks like the field is not filled again
      {"", "7", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fillIn(c.text, "seconds", c.value), c.filled) << c.text;
}

TEST(Wording, PicksByTheLanguageAndReadsEmptyWhenNeverGiven) {
  // The function itself decides what an unknown code gets, here "Hello". A Wording made by same()
  // needs no such choice, and a default one gives an empty text.
  const Wording greeting([](std::string_view code) { return code == "de" ? std::string("Hallo") : "Hello"; });
  EXPECT_EQ(greeting.in("de"), "Hallo");
  EXPECT_EQ(greeting.in("xx"), "Hello");
  EXPECT_EQ(Wording::same("Zelquor").in("fr"), "Zelquor");
  EXPECT_EQ(Wording().in("en"), "");
}

}  // namespace
