// The mode pills as they are drawn: each icon and label inside its pill's
// body, clear of its round ends, in every language at a tall and a short
// window, with the chosen mode's pill apart from the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "TicTacToeHarness.h"
#include "platform/DrawList.h"
#include "tictactoe/Keys.h"

namespace {

using platform::DrawCommand;
using platform::DrawKind;
using platform::Element;
using platform::Vec2;
using tictactoe_testing::TicTacToeScreen;
using tictactoe_testing::TicTacToeSetup;

// Where the body of a pill picture lies in it (tools/artgen/GameButtonArt.cpp
// draws them 480 by 150): the rest is room for the shadow, most of it below.
constexpr float kBodySide = 10.0f / 480, kBodyTop = 6.0f / 150, kBodyBottom = 24.0f / 150;
// How far inside the body an icon or a label must stay.
constexpr float kMargin = 8;

// Output pixels, rows from the top.
struct Box {
  float left, top, right, bottom;
  float width() const { return right - left; }
  float height() const { return bottom - top; }
};

Box boxOf(const DrawCommand& command) {
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vec2 corner : command.corners) {
    box = {std::min(box.left, corner.x), std::min(box.top, corner.y), std::max(box.right, corner.x),
           std::max(box.bottom, corner.y)};
  }
  return box;
}

// The one command drawing that picture or text.
const DrawCommand* findOne(const platform::DrawList& list, DrawKind kind, const std::string& what) {
  const DrawCommand* found = nullptr;
  for (const DrawCommand& command : list.commands) {
    if (command.kind != kind || (kind == DrawKind::Text ? command.text.content : command.picture) != what) continue;
    if (found != nullptr) ADD_FAILURE() << what << " drawn twice";
    found = &command;
  }
  if (found == nullptr) ADD_FAILURE() << what << " not drawn";
  return found;
}

// Whether a point lies inside the pill's body shrunk by the margin: within
// the body's half height less the margin of the line between the centres
// of its two round ends.
bool insideBody(Vec2 p, const Box& body) {
  const float radius = body.height() / 2;
  const float y = body.top + radius;
  const float x = std::clamp(p.x, body.left + radius, body.right - radius);
  return std::hypot(p.x - x, p.y - y) <= radius - kMargin;
}

void expectInside(const Box& shown, const Box& body, const std::string& what) {
  const Vec2 corners[] = {{shown.left, shown.top}, {shown.right, shown.top}, {shown.right, shown.bottom}, {shown.left, shown.bottom}};
  for (const Vec2 corner : corners) {
    EXPECT_TRUE(insideBody(corner, body)) << what << " reaches past the pill at (" << corner.x << ", " << corner.y
                                          << "); the body is " << body.left << ".." << body.right << " by " << body.top
                                          << ".." << body.bottom;
  }
}

using PillCase = std::tuple<const char*, Vec2, bool>;  // language, canvas, against the computer

class ModePills : public testing::TestWithParam<PillCase> {};

TEST_P(ModePills, HoldTheirIconAndLabelInsideWithAMargin) {
  const auto& [language, canvas, againstComputer] = GetParam();
  TicTacToeSetup setup;
  setup.strings["idioma"] = language;
  setup.ints[std::string(tictactoe::keys::mode)] = againstComputer ? 1 : 0;
  setup.canvas = canvas;
  TicTacToeScreen screen(setup);
  screen.open();
  const auto& tree = screen.host().engine().tree();
  const platform::DrawList list =
      platform::drawListOf(tree, static_cast<int>(canvas.x), static_cast<int>(canvas.y), platform::Color{});
  auto& game = screen.game();
  for (const char* name : {"twoPlayers", "onePlayer"}) {
    SCOPED_TRACE(name);
    const Element pill = screen.host().find(name);
    ASSERT_TRUE(pill);
    const bool chosen = (std::string(name) == "onePlayer") == againstComputer;
    EXPECT_EQ(pill.picture().name, (chosen ? game.chosenMode : game.otherMode).name);
    const DrawCommand* drawn = findOne(list, DrawKind::Picture, pill.picture().name);
    const DrawCommand* icon = findOne(list, DrawKind::Picture, pill.findChild("icon").picture().name);
    const DrawCommand* label = findOne(list, DrawKind::Text, pill.findText().text());
    ASSERT_TRUE(drawn && icon && label);
    const Box shown = boxOf(*drawn);
    const Box body{shown.left + shown.width() * kBodySide, shown.top + shown.height() * kBodyTop,
                   shown.right - shown.width() * kBodySide, shown.bottom - shown.height() * kBodyBottom};
    const Box iconBox = boxOf(*icon), labelBox = boxOf(*label);
    expectInside(iconBox, body, "the icon");
    expectInside(labelBox, body, "the label");
    EXPECT_GE(labelBox.left, iconBox.right + kMargin) << "the label clear of the icon";
    EXPECT_GE(labelBox.width(), body.width() / 2) << "room for the label";
  }
  EXPECT_NE(game.chosenMode.name, game.otherMode.name) << "the chosen mode reads apart";
}

std::string pillCaseName(const testing::TestParamInfo<PillCase>& info) {
  const auto& [language, canvas, againstComputer] = info.param;
  return std::string(language) + "_" + std::to_string(static_cast<int>(canvas.y)) +
         (againstComputer ? "_vsComputer" : "_twoPlayers");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, ModePills,
                         testing::Combine(testing::Values("en", "es", "fr", "de", "it", "pt"),
                                          testing::Values(Vec2{1080, 1920}, Vec2{1080, 1440}), testing::Bool()),
                         pillCaseName);

}  // namespace
