#include "sudoku/SudokuScreen.h"

#include <algorithm>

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

// Spacing of the boxes on the board and of the cells in a box: the outline
// of a lit cell fills the gap around it.
constexpr float kBoxSpacing = 12;
constexpr float kCellSpacing = 6;
constexpr int kBoxPadding = 8;
constexpr float kOutlineWidth = 6;

constexpr float kTopBand = 345;  // back button, title, undo and redo, the clue-limit slider, the best time
constexpr float kUndoSize = 110;
constexpr float kUndoGap = 16;
constexpr float kMargin = 20;
constexpr float kTileSize = 100;
constexpr float kTileGap = 4;
constexpr float kButtonHeight = 140;
constexpr float kTouchLift = 110;  // a fingertip is about as wide as a tile
constexpr float kDigitOfCell = 0.62f;     // a cell's digit, of the cell's side
constexpr float kDropReachOfCell = 0.6f;  // how near a cell's centre a drop counts, of its side
constexpr float kBelowBoard = 30 + kTileSize + 20 + kButtonHeight;

// Where the board and the panel below it go: the board as large as the
// width and the height allow, the pair centred between the top band and the
// banner, so a tall window keeps the numbers close under the board.
struct Layout {
  float board = 0;
  float boardTop = 0;  // from the top of the canvas
  float cell = 0;
  float panelTop = 0;      // the numbers, and the loading text in their place
  float newButtonTop = 0;  // beside the solution button, under the numbers

  static Layout of(Vec2 canvas) {
    Layout l;
    const float free = canvas.y - kTopBand - platform::kBannerHeight - kMargin;
    l.board = std::clamp(free - kBelowBoard, 300.0f, canvas.x - 2 * kMargin);
    l.boardTop = kTopBand + std::max(0.0f, (free - kBelowBoard - l.board) / 2);
    const float box = (l.board - 2 * kBoxSpacing) / 3;
    l.cell = (box - 2 * kCellSpacing - 2 * kBoxPadding) / 3;
    l.panelTop = l.boardTop + l.board + 30;
    l.newButtonTop = l.panelTop + kTileSize + 20;
    return l;
  }
};

// What the layout sizes and moves when the canvas changes.
struct Placed {
  Element board;
  Element cell;  // the template: every cell built after a change is made at its size
  Element loadingText;
  Element numberSlots;
  Element numbers;
  Element newButton;
};

// One cell: its background with the outline and the tag, the label (child
// 0) and the cover (child 1).
Element cellTemplate(Element holder, platform::Engine& engine) {
  Element root = design::panel(holder, "cell", RectTransform{}, design::kWhite, 14);
  root.setTag("cell").addPart(platform::Outline{false, Color::rgb255(250, 190, 30), kOutlineWidth});
  Element label = design::label(root, "label", RectTransform::stretched(), "", 0, kInk);
  label.part<platform::Text>()->wrap = false;
  design::picture(root, "cover", RectTransform::stretched(-2, -2, -2, -2), engine.resources().picture("sudoku_cover"));
  return root;
}

Element boxTemplate(Element holder, platform::Engine& engine) {
  Element box = design::picture(holder, "cellGrid", RectTransform::at(design::kCenter, {0, 0}, {300, 300}),
                                engine.resources().picture("sudoku_box"));
  box.addPart(platform::GridLayout{{90, 90}, {kCellSpacing, kCellSpacing},
                                   {kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding}});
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
  game.cluesCaption = design::label(row, "cluesCaption", RectTransform::at(design::kLeft, {30, 0}, {250, 80}, {0, 0.5f}),
                                    "Max clues", 40, kInk, platform::HorizontalAlign::Left, false);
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
  game.maxCluesText = design::label(row, "maxCluesText", RectTransform::at(design::kRight, {-30, 0}, {110, 80}, {1, 0.5f}),
                                    "50", 52, kInk, platform::HorizontalAlign::Right);
  // The best time of the puzzle's band, under the limit that chose it.
  game.bestTimeText = design::label(root, "bestTimeText", fromTop(design::kTop, 0, 283, {1000, 54}, {0.5f, 1}), "", 38,
                                    kInk, platform::HorizontalAlign::Center, false);
  game.bestTimeText.part<platform::Text>()->wrap = false;
  game.bestTimeText.part<platform::Text>()->minFontSize = 24;
}

// Where a number sits in the panel, centred like a cell, so the number's
// place and a cell's are measured alike.
RectTransform numberPlace(int slot) {
  const float x = static_cast<float>(slot) * (kTileSize + kTileGap) + kTileSize / 2;
  return RectTransform::at(design::kTopLeft, {x, -kTileSize / 2}, {kTileSize, kTileSize}, {0.5f, 0.5f});
}

// A number of the panel: its tile, its text (child 0) and how it drops.
Element numberTile(Element panel, platform::Engine& engine, int slot, std::string name, const char* picture,
                   std::string text) {
  Element tile = design::box(panel, std::move(name), numberPlace(slot));
  Element face = design::picture(tile, "tile", RectTransform::stretched(), engine.resources().picture(picture));
  Element label = design::label(face, "digit", RectTransform::stretched(0, 10, 0, 4), std::move(text), 64, design::kWhite);
  label.part<platform::Text>()->wrap = false;
  DragNumber& drag = *tile.addBehaviour<DragNumber>();
  drag.resetSpeed = 30;
  drag.touchLift = kTouchLift;
  platform::Animator animator;
  animator.bind("end", true,
                {Tween::scale({}, {0.55f, 0.55f}, 0.25f).easing(Ease::InOutCubic), Tween::alpha({}, 0, 0.25f, 0.05f)});
  animator.bind("end", false, {Tween::scale({}, {1, 1}, 0), Tween::alpha({}, 1, 0)});
  tile.addPart(std::move(animator));
  return tile;
}

// Behind the numbers, the places they come back to, which take a number up
// again while it is still away.
void numberSlots(Element slots, Element panel) {
  for (int slot = 0; slot < 10; ++slot) {
    Element place = design::box(slots, "slot" + std::to_string(slot), numberPlace(slot));
    const Element number = panel.child(slot + 1);
    place.addBehaviour<NumberSlot>()->number = number;
    number.behaviour<DragNumber>()->place = place;
  }
}

// Child 0 the solution button, children 1 to 9 the digits, child 10 the eraser.
void numbersPanel(Element root, platform::Engine& engine, Sudoku& game, Placed& placed) {
  Element slots = design::box(root, "numberSlots", RectTransform{});
  Element panel = design::box(root, "numbers", RectTransform{});
  game.botonSolution = design::labelledButton(
      panel, "botonSolution", RectTransform::at(design::kBottomLeft, {0, 0}, {500, kButtonHeight}, {0, 0}),
      engine.resources().picture("sudoku_solution"), "Solution", 50, kInk, {130, 14, 24, 20});
  design::bindClick<Sudoku>(game.botonSolution, [](Sudoku& sudoku) { sudoku.showSolution(); });
  for (int digit = 1; digit <= 9; ++digit) {
    numberTile(panel, engine, digit - 1, "number" + std::to_string(digit), "sudoku_tile", std::to_string(digit));
  }
  numberTile(panel, engine, 9, "eraser", "sudoku_eraser", "");
  numberSlots(slots, panel);
  game.numbers = panel;
  placed.numberSlots = slots;
  placed.numbers = panel;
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
  game.solvedTitle = design::label(panel.card, "solvedTitle", RectTransform::at(design::kTop, {0, -250}, {780, 110}, {0.5f, 1}),
                                   "Solved!", 84, kInk);
  game.solvedTime = design::label(panel.card, "solvedTime", RectTransform::at(design::kTop, {0, -370}, {780, 80}, {0.5f, 1}),
                                  "", 60, kInk, platform::HorizontalAlign::Center, false);
  game.solvedBest =
      design::label(panel.card, "solvedBest", RectTransform::at(design::kTop, {0, -465}, {780, 70}, {0.5f, 1}),
                    "New best time!", 52, kBestInk);
  game.solvedNew = design::labelledButton(panel.card, "solvedNew",
                                          RectTransform::at(design::kBottom, {0, 60}, {560, 150}, {0.5f, 0}),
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
  game.cellBackground = engine.resources().picture("sudoku_cell");
  game.dropSound = engine.resources().sound("sonido_carta");
  game.solvedSound = engine.resources().sound("sonido_pareja");
  return game;
}

// Every size and place that follows the canvas.
void place(const Placed& placed, const Layout& layout) {
  placed.board.setTransform(fromTop(design::kTop, 0, layout.boardTop, {layout.board, layout.board}, {0.5f, 1}));
  placed.cell.setTransform(RectTransform::at(design::kCenter, {0, 0}, {layout.cell, layout.cell}));
  auto& digit = *placed.cell.child(0).part<platform::Text>();
  digit.fontSize = layout.cell * kDigitOfCell;
  digit.minFontSize = digit.fontSize / 2;  // as a label of the design shrinks
  placed.loadingText.setTransform(fromTop(design::kTop, 0, layout.panelTop, {1000, kTileSize}, {0.5f, 1}));
  const float width = 10 * kTileSize + 9 * kTileGap;
  const RectTransform panel =
      fromTop(design::kTop, 0, layout.panelTop, {width, kTileSize + 20 + kButtonHeight}, {0.5f, 1});
  placed.numberSlots.setTransform(panel);
  placed.numbers.setTransform(panel);
  for (const Element number : placed.numbers.children()) {
    if (auto* drag = number.behaviour<DragNumber>()) drag->maxDropDistance = layout.cell * kDropReachOfCell;
  }
  placed.newButton.setTransform(
      fromTop(design::kTop, width / 2 - 250, layout.newButtonTop, {500, kButtonHeight}, {0.5f, 1}));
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
