/*
 * Checks which pixel boxes must be redrawn when one draw list follows another. Small helpers build
 * lists out of fills with whole-pixel bounds, and a table of before and after lists runs through
 * damageBetween. The tracker tests then pass lists one at a time to a DamageTracker, which
 * compares each with the one it was given before, so the order of their calls decides every
 * result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "CaseNames.h"
#include "platform/Damage.h"

// Boxes show as numbers in failures; found by argument lookup.
namespace platform {
static void PrintTo(const PixelBox& b, std::ostream* os) {
  *os << "{" << b.x << ", " << b.y << ", " << b.width << ", " << b.height << "}";
}
}  // namespace platform

namespace {

using platform::Color;
using platform::DrawCommand;
using platform::DrawList;
using platform::PixelBox;
using platform::Vec2;

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// A plain fill of exactly these pixels.
DrawCommand fill(PixelBox box, Color color = kRed) {
  DrawCommand command;
  const auto left = static_cast<float>(box.x), right = static_cast<float>(box.right());
  const auto top = static_cast<float>(box.y), bottom = static_cast<float>(box.bottom());
  // Corners run lower-left, lower-right, upper-right, upper-left, and y grows downward, so the
  // bottom has the larger y. The box {10, 10, 40, 40} gives (10, 50), (50, 50), (50, 10), (10,
  // 10).
  command.corners = {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
  command.color = color;
  return command;
}

// A square turned by 45°, its corners on the middles of this box's edges.
DrawCommand diamond(PixelBox box, Color color = kRed) {
  DrawCommand command;
  const float cx = static_cast<float>(box.x) + static_cast<float>(box.width) / 2;
  const float cy = static_cast<float>(box.y) + static_cast<float>(box.height) / 2;
  // Starts at the bottom middle and goes on to right, top and left. For {100, 100, 50, 30} the
  // centre is (125, 115) and the corners are (125, 130), (150, 115), (125, 100), (100, 115), so
  // the bounds are still the whole box.
  command.corners = {Vec2{cx, static_cast<float>(box.bottom())}, Vec2{static_cast<float>(box.right()), cy},
                     Vec2{cx, static_cast<float>(box.y)}, Vec2{static_cast<float>(box.x), cy}};
  command.color = color;
  return command;
}

DrawList listOf(std::vector<DrawCommand> commands, int width = 540, int height = 960, Color background = kGrey) {
  DrawList list;
  list.width = width;
  list.height = height;
  list.background = background;
  list.commands = std::move(commands);
  return list;
}

DrawList withBackground(DrawList list, Color background) {
  // The list came in by value, so the shared kThree stays as it is for the other cases.
  list.background = background;
  return list;
}

DrawList resized(DrawList list, int width, int height) {
  list.width = width;
  list.height = height;
  return list;
}

// Three squares far apart from each other.
constexpr PixelBox kA{10, 10, 40, 40}, kB{200, 300, 40, 40}, kC{400, 800, 40, 40};
// Three different colours, so that exchanging two commands or recolouring one leaves a list that
// compares as different.
const DrawList kThree = listOf({fill(kA, kRed), fill(kB, kGreen), fill(kC, kBlue)});

// Small squares far enough apart that none is joined with another.
std::vector<DrawCommand> scattered(int count, Color color) {
  std::vector<DrawCommand> commands;
  // Three to a row: index 7 lands at (200, 500) and index 8 at (400, 500). Nine squares therefore
  // span 410 by 510 pixels, the single box expected once there are more than eight.
  for (int i = 0; i < count; ++i) commands.push_back(fill({200 * (i % 3), 250 * (i / 3), 10, 10}, color));
  return commands;
}

struct DamageCase {
  const char* name;
  DrawList before;
  DrawList after;
  // In any order; an empty list means that nothing needs drawing again.
  std::vector<PixelBox> expected;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class Damage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(Damage, BoxesAreWhereThePixelsMayDiffer) {
  const DamageCase& c = GetParam();
  EXPECT_THAT(platform::damageBetween(c.before, c.after), ::testing::UnorderedElementsAreArray(c.expected));
}

// A changed command costs its old and its new bounds. In the small move these are 200..240 and
// 210..250 across, which join to one box 50 wide; in the far move they stay two. Commands that
// match on both sides of an insertion or removal cost nothing, although their index shifts. Boxes
// are cut to the output: 500..600 by 900..1000 on 540 × 960 leaves 40 × 60. A new size or
// background changes every pixel, so the answer is the whole output, or nothing when that has no
// area.
std::vector<DamageCase> damageCases() {
  return {
      {"identical_lists", kThree, kThree, {}},
      {"colour_change", kThree, listOf({fill(kA, kRed), fill(kB, kRed), fill(kC, kBlue)}), {kB}},
      {"small_move_is_one_box", kThree, listOf({fill(kA, kRed), fill({210, 300, 40, 40}, kGreen), fill(kC, kBlue)}),
       {{200, 300, 50, 40}}},
      {"far_move_is_two_boxes", kThree, listOf({fill(kA, kRed), fill({400, 50, 40, 40}, kGreen), fill(kC, kBlue)}),
       {kB, {400, 50, 40, 40}}},
      {"insertion_in_the_middle", kThree,
       listOf({fill(kA, kRed), fill({100, 500, 20, 20}), fill(kB, kGreen), fill(kC, kBlue)}),
       {{100, 500, 20, 20}}},
      {"removal_in_the_middle", kThree, listOf({fill(kA, kRed), fill(kC, kBlue)}), {kB}},
      {"all_removed", kThree, listOf({}), {kA, kB, kC}},
      {"first_added", listOf({}), listOf({fill(kA)}), {kA}},
      {"change_under_an_unchanged_command", listOf({fill(kA, kRed), fill({20, 20, 40, 40}, kBlue)}),
       listOf({fill(kA, kGreen), fill({20, 20, 40, 40}, kBlue)}), {kA}},
      {"unchanged_between_two_changes_costs_nothing", kThree,
       listOf({fill(kA, kGreen), fill(kB, kGreen), fill(kC, kRed)}), {kA, kC}},
      {"swapped_order", kThree, listOf({fill(kA, kRed), fill(kC, kBlue), fill(kB, kGreen)}), {kB, kC}},
      {"turned_command", listOf({diamond({100, 100, 50, 30})}), listOf({diamond({100, 100, 50, 30}, kBlue)}),
       {{100, 100, 50, 30}}},
      // 10 pixels apart the join adds 400 pixels; 40 apart it adds 1600.
      {"close_changes_are_joined", listOf({fill(kA), fill({60, 10, 40, 40})}),
       listOf({fill(kA, kBlue), fill({60, 10, 40, 40}, kBlue)}), {{10, 10, 90, 40}}},
      {"changes_further_apart_are_not", listOf({fill(kA), fill({90, 10, 40, 40})}),
       listOf({fill(kA, kBlue), fill({90, 10, 40, 40}, kBlue)}), {kA, {90, 10, 40, 40}}},
      {"eight_scattered_changes_stay_apart", listOf(scattered(8, kRed)), listOf(scattered(8, kBlue)),
       {{0, 0, 10, 10}, {200, 0, 10, 10}, {400, 0, 10, 10}, {0, 250, 10, 10}, {200, 250, 10, 10}, {400, 250, 10, 10},
        {0, 500, 10, 10}, {200, 500, 10, 10}}},
      {"nine_scattered_changes_make_one_box", listOf(scattered(9, kRed)), listOf(scattered(9, kBlue)),
       {{0, 0, 410, 510}}},
      {"clipped_to_the_lower_right", listOf({fill({500, 900, 100, 100})}),
       listOf({fill({500, 900, 100, 100}, kBlue)}), {{500, 900, 40, 60}}},
      {"clipped_to_the_upper_left", listOf({fill({-20, -30, 40, 40})}), listOf({fill({-20, -30, 40, 40}, kBlue)}),
       {{0, 0, 20, 10}}},
      {"wholly_off_the_output", listOf({fill({600, 1000, 10, 10})}), listOf({fill({600, 1000, 10, 10}, kBlue)}), {}},
      {"moved_off_the_output", kThree, listOf({fill(kA, kRed), fill({-100, -100, 40, 40}, kGreen), fill(kC, kBlue)}),
       {kB}},
      {"new_size_is_all_of_it", kThree, resized(kThree, 600, 1000), {{0, 0, 600, 1000}}},
      {"new_background_is_all_of_it", kThree, withBackground(kThree, kBlue), {{0, 0, 540, 960}}},
      {"nothing_to_draw_on", kThree, resized(kThree, 0, 0), {}},
  };
}

INSTANTIATE_TEST_SUITE_P(DamageBetween, Damage, ::testing::ValuesIn(damageCases()), testing_support::ByName{});

TEST(DamageTracker, FirstListAndAForgottenOutputAreDrawnWhole) {
  platform::DamageTracker tracker;
  // With no earlier list to compare against, the whole output counts as changed. The call also
  // stores the list, which is why repeating it below gives nothing.
  EXPECT_THAT(tracker.update(kThree), ::testing::ElementsAre(PixelBox{0, 0, 540, 960}));
  EXPECT_TRUE(tracker.update(kThree).empty()) << "nothing changed";

  const DrawList moved = listOf({fill(kA, kRed), fill(kB, kRed), fill(kC, kBlue)});
  // Compared with kThree from the calls before: only the middle square changed colour.
  EXPECT_THAT(tracker.update(moved), ::testing::ElementsAre(kB));
  EXPECT_EQ(tracker.current().commands, moved.commands);

  // After this the same list must come back as the whole output, although its commands equal those
  // last seen.
  tracker.forget();
  EXPECT_THAT(tracker.update(moved), ::testing::ElementsAre(PixelBox{0, 0, 540, 960}));
  EXPECT_TRUE(tracker.update(moved).empty()) << "known again";
}

TEST(DamageTracker, NewSizeIsDrawnWholeAndAnEmptyOutputNotAtAll) {
  platform::DamageTracker tracker;
  // An output without area yields no box even on the first call, where a list would otherwise be
  // drawn whole.
  EXPECT_TRUE(tracker.update(listOf({fill(kA)}, 0, 0)).empty());
  EXPECT_THAT(tracker.update(listOf({fill(kA)}, 300, 200)), ::testing::ElementsAre(PixelBox{0, 0, 300, 200}));
  // Only 20 columns were added, yet all 320 are expected and not just the new strip.
  EXPECT_THAT(tracker.update(listOf({fill(kA)}, 320, 200)), ::testing::ElementsAre(PixelBox{0, 0, 320, 200}));
  EXPECT_EQ(tracker.current().width, 320);
}

}  // namespace
