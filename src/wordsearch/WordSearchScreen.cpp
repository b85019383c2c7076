#include "wordsearch/WordSearchScreen.h"

#include <algorithm>

#include "platform/Design.h"
#include "platform/Engine.h"
#include "platform/ScreenLayout.h"
#include "shell/Banners.h"
#include "shell/Colours.h"
#include "shell/PuzzleHeader.h"
#include "shell/Keys.h"
#include "shell/ResultCard.h"
#include "wordsearch/Categories.h"
#include "wordsearch/DrawLinesMouseInput.h"
#include "wordsearch/DrawLinesTouchInput.h"
#include "wordsearch/WordSearch.h"

namespace wordsearch {

namespace {

using platform::Color;
using platform::Element;
using platform::RectTransform;
using platform::Vec2;
namespace design = platform::design;
using design::fromTop;

using shell::colours::kInk;
using shell::colours::kPanel;
constexpr Color kBackground = Color::rgb255(214, 240, 236);
// A new best stands out on the end card.
constexpr Color kBestInk = Color::rgb255(200, 96, 20);

constexpr float kMargin = 20;
constexpr float kHeaderBottom = shell::kPuzzleHeaderBottom;
constexpr float kLevelRow = 110;      // clock, level label and undo button
constexpr float kClockWidth = 220;
constexpr float kBoardTop = kHeaderBottom + kLevelRow + 20;
constexpr float kCellSpacing = 6;
constexpr float kChipHeight = 76;
constexpr float kChipSpacing = 12;
// Layout reserves list rows for this many words; a level with more would need rows the board has
// already taken.
constexpr int kMostWords = 10;

constexpr float kCategoryHeight = 128;
constexpr float kCategorySpacing = 18;
constexpr float kChooseTitle = 120;

// Where the board and the word list go: the board as large as the width and
// the height allow once the list below it has its rows; a short window gives
// the list a fourth column.
struct Layout {
  float board = 0;
  float wordsTop = 0;
  int wordColumns = 3;
  int categoryColumns = 1;

  static Layout of(Vec2 canvas) {
    Layout l;
    // With ten words, three columns need 4 rows of 88 units and four columns need 3, so the extra
    // column gives a short window 88 units back for the board.
    l.wordColumns = canvas.y < 1700 ? 4 : 3;
    const int rows = (kMostWords + l.wordColumns - 1) / l.wordColumns;
    const float words = static_cast<float>(rows) * (kChipHeight + kChipSpacing);
    const float free = canvas.y - kBoardTop - 30 - words - platform::kBannerHeight - 2 * kMargin;
    // On a 1080 by 1920 canvas free is 1920 - 280 - 30 - 352 - 40 = 1218 less the banner's height,
    // and the width caps the board at 1080 - 80 = 1000. The clamp needs a canvas at least 480
    // wide, or its bounds would cross.
    l.board = std::clamp(free, 400.0f, canvas.x - 4 * kMargin);
    l.wordsTop = kBoardTop + l.board + 30;
    const float listHeight = canvas.y - kHeaderBottom - platform::kBannerHeight - kChooseTitle - 2 * kMargin;
    const float oneColumn = static_cast<float>(content::kCategories.size()) * (kCategoryHeight + kCategorySpacing);
    // A category takes 128 + 18 = 146 units, so eight of them would need 1168. If the total is
    // more than the room under the title, the list gets two columns with smaller buttons.
    l.categoryColumns = oneColumn <= listHeight ? 1 : 2;
    return l;
  }
};

// What the layout places: everything whose size or place follows the canvas.
struct Placed {
  Element boardBacking;
  Element board;
  Element lines;
  Element wordLabelList;
  Element categoryList;
  Element categoryButton;  // the template; its copies are in categoryList
};

void header(Element root, platform::Engine& engine, WordSearch& game) {
  const shell::PuzzleHeader top = shell::puzzleHeader(root, engine, {"Word Search", 60, 640, 76});
  game.botonBack = top.back;
  game.titulo = top.title;
  design::bindClick<WordSearch>(game.botonBack, [](WordSearch& ws) { ws.back(); });
  // The level between the clock and the undo button, centred under the title.
  game.levelLabel = design::label(root, "levelLabel",
                                  fromTop(design::kTop, 0, kHeaderBottom + 10, {560, 90}, {0.5f, 1}), "", 52, kInk);
  game.levelLabel.part<platform::Text>()->wrap = false;
  // The play time, and under it the category's best, on a pill left of the level.
  const Element clock = design::panel(
      root, "clockPanel", fromTop(design::kTopLeft, 30, kHeaderBottom + 6, {kClockWidth, 98}, {0, 1}), kPanel, 30);
  game.clockLabel = design::label(clock, "clockLabel", RectTransform::stretched(12, 38, 12, 4), "", 44, kInk);
  game.bestLabel = design::label(clock, "bestLabel", RectTransform::stretched(12, 6, 12, 62), "", 26, kInk,
                                 platform::HorizontalAlign::Center, false);
  for (const Element line : {game.clockLabel, game.bestLabel}) {
    line.part<platform::Text>()->wrap = false;
    line.part<platform::Text>()->minFontSize = 24;
  }
}

// The letter cell: its tile, the letter (child 0) sized by the controller.
Element cellTemplate(Element holder, platform::Engine& engine) {
  Element cell = design::picture(holder, "cell", RectTransform::at(design::kTopLeft, {0, 0}, {100, 100}),
                                 engine.resources().picture("wordsearch_cell"));
  cell.part<platform::Image>()->fit = platform::ImageFit::Stretch;
  // The size 60 does not last: loadGrid() sets it to the cell width times letterSize, so a
  // 94.6-wide cell gets 94.6 * 0.58, about 54.9.
  Element letter = design::label(cell, "letter", RectTransform::stretched(0, 4, 0, 0), "", 60, kInk);
  letter.part<platform::Text>()->wrap = false;
  letter.part<platform::Text>()->minFontSize = 0;
  return cell;
}

// A word of the list: the chip, the word (child 0) and the check mark (child
// 0 of child 1) in the chip's corner.
Element wordTemplate(Element holder, platform::Engine& engine) {
  Element chip = design::picture(holder, "wordLabel", RectTransform::at(design::kTopLeft, {0, 0}, {300, kChipHeight}),
                                 engine.resources().picture("wordsearch_word"));
  chip.part<platform::Image>()->fit = platform::ImageFit::Stretch;
  // Made before the corner box, since addWordLabels() reaches the word and the check mark by child
  // position.
  Element word = design::label(chip, "word", RectTransform::stretched(18, 4, 18, 4), "", 40, kInk);
  word.part<platform::Text>()->wrap = false;
  Element corner = design::box(chip, "mark", RectTransform::at(design::kRight, {-8, 0}, {52, 52}, {1, 0.5f}));
  design::picture(corner, "check", RectTransform::stretched(), engine.resources().picture("wordsearch_check"));
  return chip;
}

// A category: its tinted pill, the name with its level (child 0) and the
// icon (child 1). The layout sets the name's size.
Element categoryTemplate(Element holder, platform::Engine& engine) {
  Element button = design::button(holder, "category", RectTransform::at(design::kTopLeft, {0, 0}, {900, kCategoryHeight}),
                                  engine.resources().picture("wordsearch_category"));
  button.part<platform::Image>()->fit = platform::ImageFit::Stretch;
  Element name = design::label(button, "name", RectTransform::stretched(136, 8, 20, 8), "", 50, kInk,
                               platform::HorizontalAlign::Left);
  name.part<platform::Text>()->wrap = false;
  name.part<platform::Text>()->sizeGroup = "categories";
  design::picture(button, "icon", RectTransform::at(design::kLeft, {24, 0}, {96, 96}, {0, 0.5f}), platform::Picture());
  return button;
}

// The panel the player picks a category on; it fades away once a level is
// ready and covers the board until then.
Element startPanel(Element root, WordSearch& game) {
  Element panel = design::panel(root, "startLevelUI",
                                RectTransform::stretched(0, platform::kBannerHeight, 0, kHeaderBottom), kBackground)
                      .setBlocksPointer(true);
  panel.addPart(platform::FadeGroup{});
  game.chooseTitle = design::label(panel, "chooseTitle", fromTop(design::kTop, 0, 10, {1000, 100}, {0.5f, 1}),
                                   "Choose a category", 60, kInk);
  game.categoryList = design::box(panel, "categoryList", RectTransform{});
  game.categoryList.addPart(platform::GridLayout{{}, {kCategorySpacing, kCategorySpacing}, {}});
  game.startLevelUI = panel;
  return panel;
}

// One column of wide buttons when they fit the panel's height, else two of
// narrower ones with smaller names; the buttons already out change with it.
void placeCategories(const Placed& placed, const Layout& layout) {
  const int columns = layout.categoryColumns;
  const float buttonWidth = columns == 1 ? 900 : 520;
  const float buttonHeight = columns == 1 ? kCategoryHeight : 120;
  const float listWidth = static_cast<float>(columns) * buttonWidth + static_cast<float>(columns - 1) * kCategorySpacing;
  placed.categoryList.setTransform(fromTop(design::kTop, 0, kChooseTitle + 10, {listWidth, 1400}, {0.5f, 1}));
  placed.categoryList.part<platform::GridLayout>()->cellSize = {buttonWidth, buttonHeight};
  const float fontSize = columns == 1 ? 50 : 36;
  placed.categoryButton.child(0).part<platform::Text>()->fontSize = fontSize;
  for (const Element button : placed.categoryList.children()) {
    if (auto* name = button.child(0).part<platform::Text>()) name->fontSize = fontSize;
  }
}

Element wordList(Element root) {
  Element list = design::box(root, "wordLabelList", RectTransform{});
  list.addPart(platform::GridLayout{{}, {kChipSpacing, kChipSpacing}, {}});
  return list;
}

// Below the board, in as many columns as the layout gives.
void placeWordList(Element list, const Layout& layout) {
  const float width = 1040;
  list.setTransform(fromTop(design::kTop, 0, layout.wordsTop, {width, 400}, {0.5f, 1}));
  const float columns = static_cast<float>(layout.wordColumns);
  const float chip = (width - (columns - 1) * kChipSpacing) / columns;
  list.part<platform::GridLayout>()->cellSize = {chip, kChipHeight};
}

// The end panel: "done" pops its card in over the board.
Element endPanel(Element root, platform::Engine& engine, WordSearch& game) {
  const shell::ResultCard panel = shell::resultCard(root, {"endPanel", "endShade", "done"}, {860, 920});
  design::picture(panel.card, "badge", RectTransform::at(design::kTop, {0, -40}, {220, 220}, {0.5f, 1}),
                  engine.resources().picture("wordsearch_done"));
  game.endTitle = design::label(panel.card, "endTitle", RectTransform::at(design::kTop, {0, -280}, {800, 110}, {0.5f, 1}),
                                "Well done!", 76, kInk);
  game.endTitle.part<platform::Text>()->wrap = false;
  game.endTime = design::label(panel.card, "endTime", RectTransform::at(design::kTop, {0, -400}, {780, 66}, {0.5f, 1}),
                               "", 48, kInk, platform::HorizontalAlign::Center, false);
  game.endBest = design::label(panel.card, "endBest", RectTransform::at(design::kTop, {0, -470}, {780, 56}, {0.5f, 1}),
                               "", 42, kBestInk);
  for (const Element line : {game.endTime, game.endBest}) line.part<platform::Text>()->wrap = false;
  game.endNextButton =
      design::labelledButton(panel.card, "endNext", RectTransform::at(design::kBottom, {0, 230}, {600, 140}, {0.5f, 0}),
                             engine.resources().picture("pill_green"), "Next level", 52, design::kWhite);
  design::bindClick<WordSearch>(game.endNextButton, [](WordSearch& ws) { ws.newGame(false); });
  game.endCategoriesButton = design::labelledButton(
      panel.card, "endCategories", RectTransform::at(design::kBottom, {0, 60}, {600, 140}, {0.5f, 0}),
      engine.resources().picture("pill_blue"), "Categories", 52, design::kWhite);
  design::bindClick<WordSearch>(game.endCategoriesButton, [](WordSearch& ws) { ws.newGame(true); });
  game.endPanelAnimator = panel.holder;
  return panel.holder;
}

// Puts together each category's name, word list, levels, icon and tint. The order matters: a
// category's index is its position here, and the stored category and level are kept by that index,
// so reordering kCategories would hand one category's progress to another.
std::vector<category> shippedCategories(platform::Engine& engine) {
  const std::string language = engine.prefs().getString(shell::keys::idioma);
  std::vector<category> all;
  for (const content::ShippedCategory& shipped : content::kCategories) {
    std::string words = content::wordListName(shipped.key, language);
    // A language without this list plays the English one.
    if (!engine.resources().text(words)) words = content::wordListName(shipped.key, "en");
    all.push_back({std::string(shipped.name.in(language)), std::move(words), content::levels(),
                   engine.resources().picture(content::iconName(shipped.key)), shipped.tint});
  }
  return all;
}

WordSearch& board(Element root, platform::Engine& engine, Element templates) {
  Element area = design::box(root, "board", RectTransform{});
  area.addPart(platform::GridLayout{{100, 100}, {kCellSpacing, kCellSpacing}, {}});
  WordSearch& game = *area.addBehaviour<WordSearch>();
  game.categories = shippedCategories(engine);
  game.textFileWords = true;
  game.includeWordsWithSameLength = content::kIncludeWordsWithSameLength;
  game.enabledDirections = content::kAllDirections;
  game.triesBeforeResetting = content::kTriesBeforeResetting;
  game.characterCell = cellTemplate(templates, engine);
  game.categoryButton = categoryTemplate(templates, engine);
  game.wordLabel = wordTemplate(templates, engine);
  game.effectTime = 0.8f;
  game.center = true;
  game.fadespeed = 2.5f;
  game.wordEffects = true;
  game.newWordEffectTime = 1.1f;
  game.wordEffectSpeed = 140;
  game.letterSize = 0.58f;
  game.foundSound = engine.resources().sound("sonido_pareja");
  game.doneSound = engine.resources().sound("sonido_fin");
  return game;
}

// The lines over the board: the same rectangle and anchoring as the board, so
// the bars and the floating word share the cells' layout space.
Element lineLayer(Element root, platform::Engine& engine, WordSearch& game, Element templates) {
  Element layer = design::box(root, "lines", RectTransform{});
  DrawLines& lines = engine.device().touchScreen() ? static_cast<DrawLines&>(*layer.addBehaviour<DrawLinesTouchInput>())
                                                   : static_cast<DrawLines&>(*layer.addBehaviour<DrawLinesMouseInput>());
  lines.line = design::panel(templates, "line", RectTransform::at(design::kTopLeft, {0, 0}, {100, 100}, {0.5f, 0.5f}),
                             Color{1, 0.8f, 0.2f, 0.5f}, 50);
  lines.lineWidth = 60;
  lines.lineWithCellWidth = true;
  lines.lineEndLength = 0.9f;
  lines.lineTransparency = 0.5f;
  lines.randomColors = true;
  game.wordEffectLabel = design::label(layer, "wordEffectLabel",
                                       RectTransform::at(design::kTopLeft, {0, 0}, {900, 110}, {0.5f, 0.5f}), "", 80, kInk);
  game.wordEffectLabel.part<platform::Text>()->wrap = false;
  Element undo = design::button(root, "undo", fromTop(design::kTopRight, -30, kHeaderBottom + 5, {100, 100}, {1, 1}),
                                engine.resources().picture("wordsearch_undo"));
  design::bindClick<DrawLines>(undo, [](DrawLines& drawLines) { drawLines.undo(); });
  return layer;
}

// The board as large as the room allows, its backing around it and the
// lines over it in the same rectangle; the word list below.
void arrange(const Placed& placed, Vec2 canvas) {
  const Layout layout = Layout::of(canvas);
  const RectTransform square = fromTop(design::kTop, 0, kBoardTop, {layout.board, layout.board}, {0.5f, 1});
  placed.board.setTransform(square);
  placed.lines.setTransform(square);
  placed.boardBacking.setTransform(
      fromTop(design::kTop, 0, kBoardTop - 14, {layout.board + 28, layout.board + 28}, {0.5f, 1}));
  placeWordList(placed.wordLabelList, layout);
  placeCategories(placed, layout);
}

}  // namespace

void wordSearchScreen(Element root, platform::Engine& engine) {
  engine.device().setBackgroundColor(kBackground);
  design::backdrop(root, "fondo", engine.resources().picture("fondo_wordsearch"));
  Element templates = design::box(root, "templates", RectTransform::stretched()).setActive(false);
  Placed placed;
  placed.boardBacking = design::panel(root, "boardBacking", RectTransform{}, kPanel, 36);
  WordSearch& game = board(root, engine, templates);
  placed.board = game.element();
  placed.lines = lineLayer(root, engine, game, templates);
  game.wordLabelList = placed.wordLabelList = wordList(root);
  header(root, engine, game);
  startPanel(root, game);
  placed.categoryList = game.categoryList;
  placed.categoryButton = game.categoryButton;
  endPanel(root, engine, game);
  root.addBehaviour<shell::Banners>();
  platform::layOutFromCanvas(root, engine, [placed](Vec2 canvas) { arrange(placed, canvas); });
}

}  // namespace wordsearch
