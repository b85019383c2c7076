#include "sudoku/SudokuScreen.h"

#include <algorithm>
#include <array>

#include "platform/Design.h"
#include "platform/Engine.h"
#include "platform/ScreenLayout.h"
#include "shell/Banners.h"
#include "shell/Colours.h"
#include "shell/PuzzleHeader.h"
#include "shell/ResultCard.h"
#include "shell/UndoButtons.h"
#include "sudoku/ClueLimit.h"
#include "sudoku/DragNumber.h"
#include "sudoku/NumberSlot.h"
#include "sudoku/Sudoku.h"

namespace sudoku {

namespace {

using platform::Color;
using platform::Ease;
using platform::Element;
using platform::RectTransform;
using platform::Tween;
using platform::Vec2;
namespace design = platform::design;
using design::fromTop;

using shell::colours::kInk;
using shell::colours::kPanel;
constexpr Color kBackground = Color::rgb255(226, 232, 248);
constexpr Color kBestInk = Color::rgb255(214, 120, 20);
constexpr Color kHintInk = Color::rgb255(30, 90, 170);
constexpr Color kMarkInk = Color::rgb255(90, 104, 132);
constexpr Color kChosenRing = Color::rgb255(255, 196, 40);
constexpr Color kUsedUpInk = Color::rgb255(40, 150, 70);

// Spacing of the boxes on the board and of the cells in a box: the outline
// of a lit cell fills the gap around it.
constexpr float kBoxSpacing = 12;
constexpr float kCellSpacing = 6;
constexpr int kBoxPadding = 8;
constexpr float kOutlineWidth = 6;
constexpr float kRingWidth = 5;  // the chosen cell's ring, inside the cell

constexpr float kUndoSize = 110;
constexpr float kUndoGap = 16;
constexpr float kMargin = 20;
constexpr float kStatusTop = 283;  // the puzzle's rating and clues, the clock
constexpr float kLineHeight = 54;
constexpr float kTouchLift = 110;         // a fingertip is about as wide as a tile
constexpr float kDigitOfCell = 0.62f;     // a cell's digit, of the cell's side
constexpr float kMarkOfCell = 0.25f;      // a pencil mark, of the cell's side
constexpr float kDropReachOfCell = 0.6f;  // how near a cell's centre a drop counts, of its side
constexpr int kTools = 3;                 // notes, auto notes, hint

// Under the board, a tall canvas: the hint line, the numbers in a row, the
// tools, and the solution and new-puzzle buttons.
namespace stacked {
constexpr float kTop = kStatusTop + kLineHeight + 63;  // the best time under the status
constexpr float kTile = 100;
constexpr float kTileGap = 4;
constexpr float kToolHeight = 100;
constexpr float kButtonHeight = 120;
constexpr float kGap = 16;
constexpr float kBelowBoard = 4 + kLineHeight + 8 + kTile + kGap + kToolHeight + kGap + kButtonHeight;
// A board smaller than this is better beside its panel.
constexpr float kSmallestBoard = 720;
}  // namespace stacked

// Beside the board, a short canvas: the numbers three by three, the eraser
// under them, the tools and the two buttons, in one column.
namespace beside {
constexpr float kTop = kStatusTop + kLineHeight + 12;
constexpr float kColumn = 320;
constexpr float kTile = 96;
constexpr float kTileStep = 104;
constexpr float kToolHeight = 80;
constexpr float kToolStep = 90;
constexpr float kButtonHeight = 90;
constexpr float kButtonStep = 98;
}  // namespace beside

struct Box {
  Vec2 centre;  // from the canvas's top-left, y downward
  Vec2 size;
};

// Where the board and what goes with it lie, from the canvas: the board as
// large as the shape allows, the numbers and buttons under it on a tall
// canvas and beside it on a short one.
struct Layout {
  float board = 0;
  Vec2 boardTopCentre;
  float cell = 0;
  Box hint, best, loading;
  std::array<Box, 10> numbers;  // 1 to 9, then the eraser
  std::array<Box, kTools> tools;
  Box solution, newPuzzle;

  static Layout of(Vec2 canvas) {
    const float free = canvas.y - stacked::kTop - platform::kBannerHeight - kMargin;
    const float board = std::min(free - stacked::kBelowBoard, canvas.x - 2 * kMargin);
    Layout l = board >= stacked::kSmallestBoard ? underBoard(canvas, board, free) : besideBoard(canvas);
    const float box = (l.board - 2 * kBoxSpacing) / 3;
    l.cell = (box - 2 * kCellSpacing - 2 * kBoxPadding) / 3;
    return l;
  }

  static Layout underBoard(Vec2 canvas, float board, float free) {
    using namespace stacked;
    Layout l;
    l.board = board;
    const float top = kTop + std::max(0.0f, (free - kBelowBoard - board) / 2);
    l.boardTopCentre = {canvas.x / 2, top};
    l.best = {{canvas.x / 2, kStatusTop + kLineHeight + 4 + kLineHeight / 2}, {1000, kLineHeight}};
    float y = top + board + 4;
    l.hint = {{canvas.x / 2, y + kLineHeight / 2}, {canvas.x - 2 * kMargin, kLineHeight}};
    y += kLineHeight + 8;
    const float row = 10 * kTile + 9 * kTileGap;
    for (int slot = 0; slot < 10; ++slot) {
      const float x = (canvas.x - row) / 2 + static_cast<float>(slot) * (kTile + kTileGap) + kTile / 2;
      l.numbers[slot] = {{x, y + kTile / 2}, {kTile, kTile}};
    }
    l.loading = {{canvas.x / 2, y + kTile / 2}, {1000, kTile}};
    y += kTile + kGap;
    const float toolWidth = (row - 2 * kGap) / kTools;
    for (int t = 0; t < kTools; ++t) {
      const float x = (canvas.x - row) / 2 + static_cast<float>(t) * (toolWidth + kGap) + toolWidth / 2;
      l.tools[t] = {{x, y + kToolHeight / 2}, {toolWidth, kToolHeight}};
    }
    y += kToolHeight + kGap;
    const float buttonWidth = (row - kGap) / 2;
    l.solution = {{(canvas.x - row) / 2 + buttonWidth / 2, y + kButtonHeight / 2}, {buttonWidth, kButtonHeight}};
    l.newPuzzle = {{(canvas.x + row) / 2 - buttonWidth / 2, y + kButtonHeight / 2}, {buttonWidth, kButtonHeight}};
    return l;
  }

  static Layout besideBoard(Vec2 canvas) {
    using namespace beside;
    Layout l;
    const float high = canvas.y - kTop - platform::kBannerHeight - kMargin - 2 * kLineHeight;
    l.board = std::max(300.0f, std::min(canvas.x - 3 * kMargin - kColumn, high));
    l.boardTopCentre = {kMargin + l.board / 2, kTop};
    l.hint = {{l.boardTopCentre.x, kTop + l.board + 4 + kLineHeight / 2}, {l.board, kLineHeight}};
    l.best = {{l.boardTopCentre.x, l.hint.centre.y + kLineHeight}, {l.board, kLineHeight}};
    const float column = 2 * kMargin + l.board + kColumn / 2;
    for (int slot = 0; slot < 9; ++slot) {
      const float x = column + static_cast<float>(slot % 3 - 1) * kTileStep;
      l.numbers[slot] = {{x, kTop + static_cast<float>(slot / 3) * kTileStep + kTile / 2}, {kTile, kTile}};
    }
    l.numbers[9] = {{column, kTop + 3 * kTileStep + kTile / 2}, {kTile, kTile}};
    l.loading = {{column, kTop + 2 * kTileStep}, {kColumn, 4 * kTileStep}};
    float y = kTop + 4 * kTileStep + 8;
    for (int t = 0; t < kTools; ++t, y += kToolStep)
      l.tools[t] = {{column, y + kToolHeight / 2}, {kColumn, kToolHeight}};
    l.solution = {{column, y + kButtonHeight / 2}, {kColumn, kButtonHeight}};
    l.newPuzzle = {{column, y + kButtonStep + kButtonHeight / 2}, {kColumn, kButtonHeight}};
    return l;
  }
};

// Centred on its place, as a cell is, so that a number's place and a cell's
// are measured alike.
RectTransform rectOf(const Box& box) {
  return RectTransform::at(design::kTopLeft, {box.centre.x, -box.centre.y}, box.size, {0.5f, 0.5f});
}

// What the layout sizes and moves when the canvas changes.
struct Placed {
  Element board;
  Element cell;  // the template: every cell built after a change is made at its size
  Element loadingText;
  Element hintText;
  Element bestText;
  std::array<Element, 10> numbers;
  std::array<Element, 10> slots;
  std::array<Element, kTools> tools;
  Element solution;
  Element newButton;
};

// One cell: its background with the outline and the tag, the label (child
// 0), the cover (child 1), the pencil marks (child 2) and the ring that
// shows the chosen cell and a conflict beside their colours (child 3).
Element cellTemplate(Element holder, platform::Engine& engine) {
  Element root = design::panel(holder, "cell", RectTransform{}, design::kWhite, 14);
  root.setTag("cell").addPart(platform::Outline{false, Color::rgb255(250, 190, 30), kOutlineWidth});
  Element label = design::label(root, "label", RectTransform::stretched(), "", 0, kInk);
  label.part<platform::Text>()->wrap = false;
  design::picture(root, "cover", RectTransform::stretched(-2, -2, -2, -2), engine.resources().picture("sudoku_cover"));
  Element marks = design::label(root, "marks", RectTransform::stretched(2, 2, 2, 2), "", 0, kMarkInk);
  auto& markText = *marks.part<platform::Text>();
  markText.wrap = false;
  markText.bold = false;
  Element ring = design::box(root, "ring", RectTransform::stretched(kRingWidth, kRingWidth, kRingWidth, kRingWidth));
  ring.addPart(platform::Outline{false, kInk, kRingWidth});
  root.addPart(platform::Button{});
  root.onClick([](Element self) {
    if (auto* sudoku = self.tree()->findBehaviour<Sudoku>()) sudoku->tapCell(self);
  });
  return root;
}

Element boxTemplate(Element holder, platform::Engine& engine) {
  Element box = design::picture(holder, "cellGrid", RectTransform::at(design::kCenter, {0, 0}, {300, 300}),
                                engine.resources().picture("sudoku_box"));
  box.addPart(platform::GridLayout{
      {90, 90}, {kCellSpacing, kCellSpacing}, {kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding}});
  return box;
}

void header(Element root, platform::Engine& engine, Sudoku& game) {
  const shell::PuzzleHeader top = shell::puzzleHeader(root, engine, {"Sudoku", 0, 480, 84});
  game.botonBack = top.back;
  game.titulo = top.title;
  design::bindClick<Sudoku>(game.botonBack, [](Sudoku& sudoku) { sudoku.quit(); });
  // Across from the back button, redo at the edge.
  game.undoButtons = shell::undoButtons(root, engine);
  game.undoButtons.redo.setTransform(fromTop(design::kTopRight, -30, 30, {kUndoSize, kUndoSize}, {1, 1}));
  game.undoButtons.undo.setTransform(
      fromTop(design::kTopRight, -30 - kUndoSize - kUndoGap, 30, {kUndoSize, kUndoSize}, {1, 1}));
  design::bindClick<Sudoku>(game.undoButtons.undo, [](Sudoku& sudoku) { sudoku.undoMove(); });
  design::bindClick<Sudoku>(game.undoButtons.redo, [](Sudoku& sudoku) { sudoku.redoMove(); });
}

// The clue limit: its caption, the slider with its tinted handle, its number.
void limitRow(Element root, platform::Engine& engine, Sudoku& game) {
  Element row = design::panel(root, "maxCluesRow", fromTop(design::kTop, 0, 165, {1000, 110}, {0.5f, 1}), kPanel, 36);
  game.cluesCaption =
      design::label(row, "cluesCaption", RectTransform::at(design::kLeft, {30, 0}, {250, 80}, {0, 0.5f}), "Max clues",
                    40, kInk, platform::HorizontalAlign::Left, false);
  game.cluesCaption.part<platform::Text>()->wrap = false;
  game.cluesCaption.part<platform::Text>()->minFontSize = 24;
  Element slider = design::picture(row, "maxCluesSlider", RectTransform::at(design::kCenter, {50, 0}, {520, 40}),
                                   engine.resources().picture("sudoku_slider_track"));
  game.maxCluesHandle = design::picture(slider, "maxCluesHandle", RectTransform::at(design::kLeft, {0, 0}, {84, 84}),
                                        engine.resources().picture("sudoku_slider_handle"));
  platform::Slider part;
  part.min = static_cast<float>(kSliderMin);
  part.max = static_cast<float>(kSliderMax);
  part.wholeNumbers = true;
  part.handleChild = 0;
  part.onValueChanged.push_back([](Element self, float) {
    if (auto* sudoku = self.tree()->findBehaviour<Sudoku>()) sudoku->updateMaxClues();
  });
  slider.addPart(part);
  game.maxCluesSlider = slider;
  game.maxCluesText =
      design::label(row, "maxCluesText", RectTransform::at(design::kRight, {-30, 0}, {110, 80}, {1, 0.5f}), "50", 52,
                    kInk, platform::HorizontalAlign::Right);
}

Element line(Element root, std::string name, const RectTransform& place, float fontSize, Color ink,
             platform::HorizontalAlign align) {
  Element label = design::label(root, std::move(name), place, "", fontSize, ink, align, false);
  label.part<platform::Text>()->wrap = false;
  label.part<platform::Text>()->minFontSize = 24;
  return label;
}

// Under the limit: the puzzle's rating and its clues, and the clock; the
// best time of the puzzle's band and the hint line go where the layout says.
void statusLines(Element root, Sudoku& game, Placed& placed) {
  game.ratingText = line(root, "ratingText", fromTop(design::kTopLeft, 40, kStatusTop, {760, kLineHeight}, {0, 1}), 40,
                         kInk, platform::HorizontalAlign::Left);
  game.timerLabel = line(root, "timerLabel", fromTop(design::kTopRight, -40, kStatusTop, {240, kLineHeight}, {1, 1}),
                         44, kInk, platform::HorizontalAlign::Right);
  game.timerLabel.part<platform::Text>()->bold = true;
  game.bestTimeText = line(root, "bestTimeText", RectTransform{}, 36, kInk, platform::HorizontalAlign::Center);
  game.hintText = line(root, "hintText", RectTransform{}, 38, kHintInk, platform::HorizontalAlign::Center);
  placed.bestText = game.bestTimeText;
  placed.hintText = game.hintText;
}

// A number of the panel: its tile, its text (child 0) and how it drops; a
// tap chooses it. A mark on it shows when its digit is used up.
Element numberTile(Element panel, platform::Engine& engine, std::string name, const char* picture, std::string text) {
  Element tile = design::box(panel, std::move(name), RectTransform{});
  Element face = design::picture(tile, "tile", RectTransform::stretched(), engine.resources().picture(picture));
  face.addPart(platform::Outline{false, kChosenRing, 5});
  Element label =
      design::label(face, "digit", RectTransform::stretched(0, 10, 0, 4), std::move(text), 64, design::kWhite);
  label.part<platform::Text>()->wrap = false;
  Element used = design::label(face, "usedUp", RectTransform::at(design::kTopRight, {-4, -4}, {44, 44}, {1, 1}), "✓",
                               34, kUsedUpInk);
  used.setActive(false);
  DragNumber& drag = *tile.addBehaviour<DragNumber>();
  drag.resetSpeed = 30;
  drag.touchLift = kTouchLift;
  platform::Animator animator;
  animator.bind("end", true,
                {Tween::scale({}, {0.55f, 0.55f}, 0.25f).easing(Ease::InOutCubic), Tween::alpha({}, 0, 0.25f, 0.05f)});
  animator.bind("end", false, {Tween::scale({}, {1, 1}, 0), Tween::alpha({}, 1, 0)});
  tile.addPart(std::move(animator));
  tile.addPart(platform::Button{});
  tile.onClick([](Element self) {
    if (auto* sudoku = self.tree()->findBehaviour<Sudoku>()) sudoku->tapNumber(self);
  });
  return tile;
}

// Behind the numbers, the places they come back to, which take a number up
// again while it is still away.
void numberSlots(Element slots, Element panel, Placed& placed) {
  for (int slot = 0; slot < 10; ++slot) {
    Element place = design::box(slots, "slot" + std::to_string(slot), RectTransform{});
    const Element number = panel.child(slot + 1);
    place.addBehaviour<NumberSlot>()->number = number;
    number.behaviour<DragNumber>()->place = place;
    placed.slots[slot] = place;
    placed.numbers[slot] = number;
  }
}

Element toolButton(Element panel, platform::Engine& engine, std::string name, const char* picture, Color ink) {
  Element button = design::labelledButton(panel, std::move(name), RectTransform{}, engine.resources().picture(picture),
                                          "", 40, ink, {16, 8, 16, 12});
  auto& text = *button.findText().part<platform::Text>();
  text.minFontSize = 22;
  text.sizeGroup = "sudokuTools";
  return button;
}

// Child 0 the solution button, children 1 to 9 the digits, child 10 the
// eraser, then the tools: notes, auto notes, hint. The panel spans the
// canvas; the layout places each of them.
void numbersPanel(Element root, platform::Engine& engine, Sudoku& game, Placed& placed) {
  Element slots = design::box(root, "numberSlots", RectTransform::stretched());
  Element panel = design::box(root, "numbers", RectTransform::stretched());
  game.botonSolution =
      design::labelledButton(panel, "botonSolution", RectTransform{}, engine.resources().picture("sudoku_solution"),
                             "Solution", 50, kInk, {130, 14, 24, 20});
  design::bindClick<Sudoku>(game.botonSolution, [](Sudoku& sudoku) { sudoku.showSolution(); });
  for (int digit = 1; digit <= 9; ++digit) {
    numberTile(panel, engine, "number" + std::to_string(digit), "sudoku_tile", std::to_string(digit));
  }
  numberTile(panel, engine, "eraser", "sudoku_eraser", "");
  numberSlots(slots, panel, placed);
  game.notesButton = toolButton(panel, engine, "botonNotes", "pill_white", kInk);
  game.autoNotesButton = toolButton(panel, engine, "botonAutoNotes", "pill_teal", design::kWhite);
  game.hintButton = toolButton(panel, engine, "botonHint", "pill_yellow", kInk);
  design::bindClick<Sudoku>(game.notesButton, [](Sudoku& sudoku) { sudoku.toggleNotes(); });
  design::bindClick<Sudoku>(game.autoNotesButton, [](Sudoku& sudoku) { sudoku.autoNotes(); });
  design::bindClick<Sudoku>(game.hintButton, [](Sudoku& sudoku) { sudoku.giveHint(); });
  game.numbers = panel;
  placed.tools = {game.notesButton, game.autoNotesButton, game.hintButton};
  placed.solution = game.botonSolution;
}

Element newPuzzleButton(Element root, platform::Engine& engine) {
  Element button = design::labelledButton(root, "newButton", RectTransform{}, engine.resources().picture("sudoku_new"),
                                          "New", 50, design::kWhite, {130, 14, 24, 20});
  design::bindClick<Sudoku>(button, [](Sudoku& sudoku) { sudoku.restart(); });
  return button;
}

// The solved panel: "solved" pops its card in over the board, so no number
// can be picked up after that.
Element solvedPanel(Element root, platform::Engine& engine, Sudoku& game) {
  const shell::ResultCard panel = shell::resultCard(root, {"solvedAnimator", "solvedPanel", "solved"}, {860, 800});
  design::picture(panel.card, "badge", RectTransform::at(design::kTop, {0, -40}, {200, 200}, {0.5f, 1}),
                  engine.resources().picture("sudoku_solved"));
  game.solvedTitle =
      design::label(panel.card, "solvedTitle", RectTransform::at(design::kTop, {0, -250}, {780, 110}, {0.5f, 1}),
                    "Solved!", 84, kInk);
  game.solvedTime =
      design::label(panel.card, "solvedTime", RectTransform::at(design::kTop, {0, -370}, {780, 80}, {0.5f, 1}), "", 60,
                    kInk, platform::HorizontalAlign::Center, false);
  game.solvedBest =
      design::label(panel.card, "solvedBest", RectTransform::at(design::kTop, {0, -465}, {780, 70}, {0.5f, 1}),
                    "New best time!", 52, kBestInk);
  game.solvedNew = design::labelledButton(
      panel.card, "solvedNew", RectTransform::at(design::kBottom, {0, 60}, {560, 150}, {0.5f, 0}),
      engine.resources().picture("pill_green"), "Another puzzle", 52, design::kWhite);
  design::bindClick<Sudoku>(game.solvedNew, [](Sudoku& sudoku) { sudoku.restart(); });
  game.solvedPanel = panel.holder;
  return panel.holder;
}

Sudoku& board(Element root, platform::Engine& engine, Placed& placed) {
  Element templates = design::box(root, "templates", RectTransform::stretched()).setActive(false);
  Element area = design::box(root, "board", RectTransform{});
  area.addPart(platform::GridLayout{{100, 100}, {kBoxSpacing, kBoxSpacing}, {}});
  Sudoku& game = *area.addBehaviour<Sudoku>();
  game.cell = cellTemplate(templates, engine);
  placed.board = area;
  placed.cell = game.cell;
  game.cellGrid = boxTemplate(templates, engine);
  game.clueGeneratorType = clueGenerator::automatic;
  game.simpleClueGeneratorMinClues = kSimpleClueGeneratorMinClues;
  game.effectTime = 1.6f;
  game.fadeSpeed = 2.5f;
  game.clueColor = Color::rgb255(214, 222, 240);
  game.clueLabelColor = kInk;
  game.emptyColor = design::kWhite;
  game.labelColor = Color::rgb255(44, 105, 177);
  game.correctColor = Color::rgb255(190, 238, 196);
  game.wrongColor = Color::rgb255(250, 196, 190);
  game.conflictColor = Color::rgb255(220, 60, 40);
  game.highlightColor = Color::rgb255(66, 133, 244);
  game.chosenRingColor = Color::rgb255(30, 80, 170);
  game.cellBackground = engine.resources().picture("sudoku_cell");
  game.dropSound = engine.resources().sound("sonido_carta");
  game.solvedSound = engine.resources().sound("sonido_pareja");
  return game;
}

// A number goes along with its home, wherever it is drawn now: on its way
// home or showing a drop, it carries on from there.
void moveNumber(Element number, const RectTransform& oldHome, const RectTransform& home) {
  RectTransform moved = number.transform();
  const bool laidOut = oldHome.anchorMin == home.anchorMin && oldHome.pivot == home.pivot;
  if (!laidOut) {
    number.setTransform(home);
    return;
  }
  moved.anchoredPosition = moved.anchoredPosition + (home.anchoredPosition - oldHome.anchoredPosition);
  moved.sizeDelta = home.sizeDelta;
  number.setTransform(moved);
}

// Every size and place that follows the canvas.
void place(const Placed& placed, const Layout& layout) {
  placed.board.setTransform(fromTop(design::kTopLeft, layout.boardTopCentre.x, layout.boardTopCentre.y,
                                    {layout.board, layout.board}, {0.5f, 1}));
  placed.cell.setTransform(RectTransform::at(design::kCenter, {0, 0}, {layout.cell, layout.cell}));
  auto& digit = *placed.cell.child(0).part<platform::Text>();
  digit.fontSize = layout.cell * kDigitOfCell;
  digit.minFontSize = digit.fontSize / 2;  // as a label of the design shrinks
  placed.cell.child(2).part<platform::Text>()->fontSize = layout.cell * kMarkOfCell;
  placed.loadingText.setTransform(rectOf(layout.loading));
  placed.hintText.setTransform(rectOf(layout.hint));
  placed.bestText.setTransform(rectOf(layout.best));
  for (int slot = 0; slot < 10; ++slot) {
    const RectTransform home = rectOf(layout.numbers[slot]);
    moveNumber(placed.numbers[slot], placed.slots[slot].transform(), home);
    placed.slots[slot].setTransform(home);
    placed.numbers[slot].behaviour<DragNumber>()->maxDropDistance = layout.cell * kDropReachOfCell;
  }
  for (int t = 0; t < kTools; ++t) placed.tools[t].setTransform(rectOf(layout.tools[t]));
  placed.solution.setTransform(rectOf(layout.solution));
  placed.newButton.setTransform(rectOf(layout.newPuzzle));
}

}  // namespace

void sudokuScreen(Element root, platform::Engine& engine) {
  engine.device().setBackgroundColor(kBackground);
  // A soft gradient: stretched to any window, it still reads right.
  design::backdrop(root, "fondo", engine.resources().picture("fondo_sudoku"));
  Placed placed;
  Sudoku& game = board(root, engine, placed);
  header(root, engine, game);
  limitRow(root, engine, game);
  statusLines(root, game, placed);
  // Where the numbers will come, so the board's build stays in view.
  game.loadingText = design::label(root, "loadingText", RectTransform{}, "Making your puzzle…", 56, kInk);
  placed.loadingText = game.loadingText;
  numbersPanel(root, engine, game, placed);
  game.newButton = newPuzzleButton(root, engine);
  placed.newButton = game.newButton;
  solvedPanel(root, engine, game);
  platform::layOutFromCanvas(root, engine, [placed](Vec2 canvas) { place(placed, Layout::of(canvas)); });
  root.addBehaviour<shell::Banners>();
}

}  // namespace sudoku
