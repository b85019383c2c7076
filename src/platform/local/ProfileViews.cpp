/*
 * Builds the leaderboards and achievements views as modal cards over the dimmed game, and formats
 * the dates and times they list. Both builders start from modalCard(), fill the card with named
 * children and add the view's behaviour to the outermost element last. The leaderboards builder
 * leaves its rows blank; showTab() finds them by name and fills them from the chosen board. The
 * achievements view is filled once as it is built, from the list it is given. Clicks reach a view
 * by climbing from the clicked element to its behaviour.
 */
#include "platform/local/ProfileViews.h"

#include <algorithm>
#include <ctime>

#include "platform/Design.h"
#include "platform/Engine.h"
#include "platform/FitToParent.h"

namespace platform::local {

namespace {

using design::kTop;
using design::kTopLeft;
using design::kTopRight;

constexpr Vec2 kPanelSize{980, 1260};
constexpr Color kDim = Color::rgb255(10, 14, 24, 0.6f);
constexpr Color kCard = Color::rgb255(250, 251, 255);
constexpr Color kInk = Color::rgb255(40, 48, 66);
constexpr Color kQuiet = Color::rgb255(120, 128, 146);
constexpr Color kChosen = Color::rgb255(44, 105, 177);
constexpr Color kUnchosen = Color::rgb255(222, 226, 236);
constexpr Color kEarned = Color::rgb255(60, 150, 70);
constexpr float kRowHeight = 80;
constexpr float kRowsTop = -330;
constexpr float kTabsLeft = 45;
// 980 less 45 on both sides leaves 890 for the tabs and their gaps.
constexpr float kTabsWidth = kPanelSize.x - 2 * kTabsLeft;
constexpr float kTabGap = 10;
constexpr float kAchievementPitch = 124;
constexpr float kAchievementsTop = -198;  // below the progress line
// The offset is negative, so this is 1260 - 198 - 60 = 1002: room for eight achievement rows at
// the full pitch of 124.
constexpr float kAchievementsHeight = kPanelSize.y + kAchievementsTop - 60;

// The dimmed screen, the card in its middle and its close button; the card
// keeps its design size and scales to fit any window.
Element modalCard(Element overlay, Engine& engine, std::string name, std::string title, ClickAction close) {
  Element view = design::box(overlay, std::move(name), RectTransform::stretched());
  view.setModal(true).setBlocksPointer(true);
  design::veil(view, "ProfileShade", kDim);
  // Above the banner, which stays shown.
  Element area = design::box(view, "area", RectTransform::stretched(30, kBannerHeight + 20, 30, 40));
  Element card = design::panel(area, "card", RectTransform::at(design::kCenter, {0, 0}, kPanelSize), kCard, 48);
  card.addBehaviour<FitToParent>(kPanelSize);
  design::label(card, "title", RectTransform::at(kTop, {0, -50}, {700, 90}), std::move(title), 64, kInk);
  design::button(card, "ProfileClose", RectTransform::at(kTopRight, {-24, -24}, {110, 110}),
                 engine.resources().picture("overlay_close"))
      .onClick(std::move(close));
  // The card lies two levels below the view: view, area, card. Both builders climb two parents to
  // reach the view and a tab climbs three, so another level here would break those steps.
  return card;
}

// Makes a click handler that climbs from the clicked element to the nearest one with this
// behaviour and closes it. The search happens at the click because modalCard() creates the button
// before the builder adds the behaviour. Without a match the click does nothing.
template <class View>
ClickAction closeView() {
  return [](Element self) {
    for (Element e = self; e; e = e.parent()) {
      if (auto* view = e.behaviour<View>()) return view->close();
    }
  };
}

}  // namespace

// Gives the day in the machine's local time zone, so one moment near midnight can show different
// dates in different zones. A moment that cannot be converted, or whose year is outside 1 to 9999,
// shows as "-".
std::string shownDate(std::int64_t secondsSinceEpoch) {
  constexpr int kFirstYear = 1, kLastYear = 9999;  // four digits fill the column
  const std::time_t when = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm parts{};
  if (localtime_r(&when, &parts) == nullptr) return "-";
  // tm_year counts from 1900, so 124 means 2024. The range is tested before formatting, which
  // keeps the text to ten characters and its end mark, within the 16 bytes below.
  const long year = static_cast<long>(parts.tm_year) + 1900;
  if (year < kFirstYear || year > kLastYear) return "-";
  char text[16];
  if (std::strftime(text, sizeof text, "%Y-%m-%d", &parts) == 0) return "-";
  return text;
}

// 83456 gives 1 minute, 83 % 60 = 23 seconds and 456 milliseconds: "01:23.456". Minutes do not
// roll over into hours, so 3600000 reads "60:00.000".
std::string formatMilliseconds(std::int64_t milliseconds) {
  // A negative time shows as "00:00.000"; otherwise the remainders below would carry minus signs
  // of their own.
  const std::int64_t total = std::max<std::int64_t>(0, milliseconds);
  // Even the largest 64-bit value needs only 15 digits of minutes and 7 more characters, so 32
  // bytes hold the text.
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld.%03lld", static_cast<long long>(total / 60000),
                static_cast<long long>(total / 1000 % 60), static_cast<long long>(total % 1000));
  return text;
}

// Leaderboards -----------------------------------------------------------------------

void LeaderboardsView::update() {
  if (input().modalBackPressed()) close();
}

// Redraws the card for one board in place: tab colours, value heading, rows and the empty note.
// The children are looked up by the names buildLeaderboards() gave them, so the two must change
// together.
void LeaderboardsView::showTab(int tab) {
  const Element card = element().findChild("card");
  const std::vector<LeaderboardInfo>& boards = boards_->boards();
  // An index outside the list leaves the card as it was; with no boards at all, that covers every
  // index.
  if (tab < 0 || tab >= static_cast<int>(boards.size())) return;
  const LeaderboardInfo& board = boards[static_cast<std::size_t>(tab)];
  const bool times = board.kind == ScoreKind::Milliseconds;
  for (int i = 0; i < static_cast<int>(boards.size()); ++i) {
    card.findChild("Tab" + std::to_string(i)).setImageColor(i == tab ? kChosen : kUnchosen);
    card.findChild("Tab" + std::to_string(i)).findText().setTextColor(i == tab ? design::kWhite : kInk);
  }
  card.findChild("valueHeading").setText(times ? timeHeading_ : scoreHeading_);
  const auto entries = boards_->best(board.name, kListedResults);
  // Goes through every row, not just the filled ones, so that a board with three results hides
  // what a longer one left in the fourth row and below.
  for (int row = 0; row < kListedResults; ++row) {
    const Element line = card.findChild("Row" + std::to_string(row));
    const bool filled = row < static_cast<int>(entries.size());
    line.setActive(filled);
    // A hidden row keeps its old texts; they are overwritten before it is shown again.
    if (!filled) continue;
    const LeaderboardEntry& entry = entries[static_cast<std::size_t>(row)];
    line.findChild("rank").setText(std::to_string(row + 1) + ".");
    line.findChild("value").setText(times ? formatMilliseconds(entry.value) : std::to_string(entry.value));
    line.findChild("date").setText(shownDate(entry.submittedAt));
  }
  card.findChild("emptyNote").setActive(entries.empty());
}

Element buildLeaderboards(Element overlay, Engine& engine, LocalLeaderboards* leaderboards, const ProfileTexts& texts,
                          std::string_view language) {
  Element card = modalCard(overlay, engine, "LeaderboardsView", texts.leaderboards.in(language),
                           closeView<LeaderboardsView>());
  const std::vector<LeaderboardInfo>& boards = leaderboards->boards();
  // The tabs share the card's width; five of them are 170 wide.
  const float count = static_cast<float>(std::max<std::size_t>(1, boards.size()));
  // The gaps are taken off before the width is divided: two tabs get (890 - 10) / 2 = 440 each.
  // The count is at least 1, so an empty list does not divide by zero.
  const float tabWidth = (kTabsWidth - kTabGap * (count - 1)) / count;
  for (int i = 0; i < static_cast<int>(boards.size()); ++i) {
    Element tab = design::panel(card, "Tab" + std::to_string(i),
                                RectTransform::at(kTopLeft, {kTabsLeft + i * (tabWidth + kTabGap), -160}, {tabWidth, 86}),
                                kUnchosen, 43);
    // The index is captured by value, since the handler runs long after the loop. The three
    // parents are the card, the area and the view, whose behaviour is added at the end of this
    // function and so is looked up at the click.
    tab.addPart(Button{}).onClick([i](Element self) {
      if (auto* view = self.parent().parent().parent().behaviour<LeaderboardsView>()) view->showTab(i);
    });
    const std::string title = boards[static_cast<std::size_t>(i)].title.in(language);
    design::label(tab, "label", RectTransform::stretched(8, 8, 8, 8), title, 34, kInk);
    design::sameTextSize({tab}, "leaderboardTabs");
  }
  design::label(card, "rankHeading", RectTransform::at(kTopLeft, {70, -270}, {120, 50}), "#", 34, kQuiet,
                HorizontalAlign::Left);
  design::label(card, "valueHeading", RectTransform::at(kTop, {-60, -270}, {300, 50}), texts.time.in(language), 34,
                kQuiet);
  design::label(card, "dateHeading", RectTransform::at(kTopRight, {-70, -270}, {260, 50}, {1, 1}),
                texts.date.in(language), 34, kQuiet, HorizontalAlign::Right);
  for (int row = 0; row < kListedResults; ++row) {
    // Rows are 80 apart and 72 high, leaving gaps of 8; row 3 is placed at -330 - 3 * 80 = -570.
    Element line = design::box(card, "Row" + std::to_string(row),
                               RectTransform::at(kTop, {0, kRowsTop - row * kRowHeight}, {880, kRowHeight - 8}));
    if (row % 2 == 0) line.addPart(Image{{}, Color::rgb255(238, 241, 248), FillMethod::None, 1, ImageFit::Stretch, 20});
    design::label(line, "rank", RectTransform::at(design::kLeft, {30, 0}, {120, 60}), "", 40, kInk,
                  HorizontalAlign::Left);
    design::label(line, "value", RectTransform::at(design::kCenter, {-60, 0}, {320, 60}), "", 44, kInk);
    design::label(line, "date", RectTransform::at(design::kRight, {-30, 0}, {260, 60}, {1, 0.5f}), "", 34, kQuiet,
                  HorizontalAlign::Right);
  }
  design::label(card, "emptyNote", RectTransform::at(kTop, {0, -520}, {800, 200}), texts.noResults.in(language), 44,
                kQuiet)
      .setActive(false);
  Element view = card.parent().parent();
  // Added once the tabs, headings, rows and note exist, because showTab() expects to find them
  // all. The headings are passed in the language given here, so switching tabs needs no further
  // lookup of texts.
  view.addBehaviour<LeaderboardsView>(leaderboards, texts.time.in(language), texts.score.in(language));
  return view;
}

// Achievements -----------------------------------------------------------------------

void AchievementsView::update() {
  if (input().modalBackPressed()) close();
}

Element buildAchievements(Element overlay, Engine& engine, const std::vector<Achievement>& achievements,
                          const ProfileTexts& texts, std::string_view language) {
  Element card = modalCard(overlay, engine, "AchievementsView", texts.achievements.in(language),
                           closeView<AchievementsView>());
  const auto earned = std::count_if(achievements.begin(), achievements.end(), [](const Achievement& a) { return a.earned; });
  // The inner call puts in the earned count and the outer one then puts the total into its result.
  const std::string progress = fillIn(fillIn(texts.progress.in(language), "earned", std::to_string(earned)), "total",
                                      std::to_string(achievements.size()));
  design::label(card, "progress", RectTransform::at(kTop, {0, -140}, {700, 60}), progress, 38, kQuiet);
  const std::string earnedState = texts.earned.in(language);
  const std::string lockedState = texts.locked.in(language);
  // Rows keep their design size while they fit the card; more of them shrink together.
  const float rows = static_cast<float>(std::max<std::size_t>(1, achievements.size()));
  // Up to eight rows keep the pitch of 124. Ten get 1002 / 10 = 100.2 and a scale of about 0.81;
  // the floor of 1 on the count keeps an empty list from dividing by zero.
  const float pitch = std::min(kAchievementPitch, kAchievementsHeight / rows);
  const float scale = pitch / kAchievementPitch;
  for (std::size_t i = 0; i < achievements.size(); ++i) {
    const Achievement& a = achievements[i];
    // Half a pitch leads from a row's upper edge to its middle: at full size the first row is
    // placed at -198 - 62 = -260 and the second at -384.
    const float middle = kAchievementsTop - static_cast<float>(i) * pitch - pitch / 2;
    // The box keeps its design height of 116 and is shrunk by the scale below, so the badge and
    // texts inside shrink with it and their offsets need no change. The achievement's id names
    // both the row and its badge picture.
    Element line = design::box(card, a.id, RectTransform::at(kTop, {0, middle}, {880, kAchievementPitch - 8}));
    line.setLocalScale({scale, scale, 1});
    // A locked achievement uses the same picture, greyed and made partly transparent by the tint.
    const Color badgeTint = a.earned ? design::kWhite : Color{0.55f, 0.55f, 0.6f, 0.45f};
    design::picture(line, "badge", RectTransform::at(design::kLeft, {10, 0}, {104, 104}, {0, 0.5f}),
                    engine.resources().picture(a.id), badgeTint);
    // The state shares the title's line, so the description has the row's width.
    design::label(line, "title", RectTransform::at(design::kLeft, {140, 20}, {490, 56}, {0, 0.5f}),
                  a.title.in(language), 42, a.earned ? kInk : kQuiet, HorizontalAlign::Left);
    design::label(line, "description", RectTransform::at(design::kLeft, {140, -28}, {730, 46}, {0, 0.5f}),
                  a.description.in(language), 30, kQuiet, HorizontalAlign::Left, false);
    // With its right edge 10 from the row's end, the state spans 650 to 870 of the 880. The title
    // ends at 140 + 490 = 630, so the two stay 20 apart.
    design::label(line, "state", RectTransform::at(design::kRight, {-10, 20}, {220, 56}, {1, 0.5f}),
                  a.earned ? earnedState : lockedState, 34, a.earned ? kEarned : kQuiet, HorizontalAlign::Right);
  }
  Element view = card.parent().parent();
  view.addBehaviour<AchievementsView>();
  return view;
}

}  // namespace platform::local
