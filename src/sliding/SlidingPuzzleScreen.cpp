#include "sliding/SlidingPuzzleScreen.h"

#include <algorithm>

#include "platform/Design.h"
#include "platform/Engine.h"
#include "platform/ScreenLayout.h"
#include "shell/Banners.h"
#include "shell/Colours.h"
#include "shell/PuzzleHeader.h"
#include "shell/ResultCard.h"
#include "shell/UndoButtons.h"
#include "sliding/Levels.h"
#include "sliding/SlidingPuzzle.h"

namespace sliding {

namespace {

using platform::Color;
using platform::Element;
using platform::RectTransform;
using platform::Tween;
using platform::Vec2;
namespace design = platform::design;
using design::fromTop;

using shell::colours::kInk;
using shell::colours::kPanel;
constexpr Color kBackground = Color::rgb255(252, 226, 204);
constexpr Color kBorderTint = Color::rgb255(255, 248, 236);
constexpr Color kBestInk = Color::rgb255(200, 96, 20);

constexpr float kHeaderBottom = shell::kPuzzleHeaderBottom;
// Just above the board: undo and redo, the level label and the mode button,
// and under them the moves, the play time and the bests.
constexpr float kLevelRow = 200;
constexpr float kStatsTop = 140;
constexpr float kRowButton = 90;
constexpr float kMargin = 40;
constexpr float kSpacing = 8;
constexpr int kPadding = 14;
// The whole picture under the board, where the window is tall enough.
constexpr float kPreviewGap = 40;
constexpr float kSmallestPreview = 200;
constexpr float kLargestPreview = 380;

// The board as large as the width and the height allow, with the level row
// on it and the preview under it where there is room; all of it centred
// between the header and the banner.
struct Layout {
  float rowTop = 0;  // all from the top of the canvas
  float board = 0;
  float boardTop = 0;
  float preview = 0;  // 0: no room for one
  float previewTop = 0;

  static Layout of(Vec2 canvas) {
    Layout l;
    const float free = canvas.y - kHeaderBottom - kLevelRow - platform::kBannerHeight - kMargin;
    l.board = std::clamp(free, 300.0f, canvas.x - 2 * kMargin);
    const float left = free - l.board;
    if (left >= kPreviewGap + kSmallestPreview) l.preview = std::min(left - kPreviewGap, kLargestPreview);
    const float below = l.preview > 0 ? kPreviewGap + l.preview : 0;
    l.rowTop = kHeaderBottom + std::max(0.0f, (free - l.board - below) / 2);
    l.boardTop = l.rowTop + kLevelRow;
    l.previewTop = l.boardTop + l.board + kPreviewGap;
    return l;
  }
};

// What the canvas size places: the rest keeps to its anchors.
struct Placed {
  Element levelLabel;
  Element statsLabel;
  Element bestLabel;
  Element undoButton;
  Element redoButton;
  Element modeButton;
  Element boardBacking;
  Element board;
  Element finishedPicture;
  Element tilesPanel;
  Element previewFrame;
};

void header(Element root, platform::Engine& engine, SlidingPuzzle& game, Placed& placed) {
  const shell::PuzzleHeader top = shell::puzzleHeader(root, engine, {"Sliding Puzzle", 130, 760, 72});
  game.botonBack = top.back;
  game.titulo = top.title;
  design::bindClick<SlidingPuzzle>(game.botonBack, [](SlidingPuzzle& puzzle) { puzzle.quit(); });
  game.levelLabel = design::label(root, "levelLabel", RectTransform{}, "", 56, kInk);
  game.levelLabel.part<platform::Text>()->wrap = false;
  placed.levelLabel = game.levelLabel;
  game.statsLabel = design::label(root, "statsLabel", RectTransform{}, "", 36, kInk, platform::HorizontalAlign::Left);
  game.bestLabel = design::label(root, "bestLabel", RectTransform{}, "", 36, kInk, platform::HorizontalAlign::Right);
  for (const Element line : {game.statsLabel, game.bestLabel}) {
    line.part<platform::Text>()->wrap = false;
    line.part<platform::Text>()->minFontSize = 22;
  }
  placed.statsLabel = game.statsLabel;
  placed.bestLabel = game.bestLabel;
  game.undoButtons = shell::undoButtons(root, engine);
  design::bindClick<SlidingPuzzle>(game.undoButtons.undo, [](SlidingPuzzle& puzzle) { puzzle.undoMove(); });
  design::bindClick<SlidingPuzzle>(game.undoButtons.redo, [](SlidingPuzzle& puzzle) { puzzle.redoMove(); });
  placed.undoButton = game.undoButtons.undo;
  placed.redoButton = game.undoButtons.redo;
  // The mode button: its picture shows the mode, its caption names it.
  game.modeButton =
      design::button(root, "modeButton", RectTransform{}, engine.resources().picture("sliding_mode_drag"));
  Element caption = design::label(game.modeButton, "modeCaption",
                                  RectTransform::at(design::kBottom, {0, -2}, {220, 32}, {0.5f, 1}), "", 28, kInk);
  caption.part<platform::Text>()->wrap = false;
  placed.modeButton = game.modeButton;
  game.dragModePicture = engine.resources().picture("sliding_mode_drag");
  game.tapModePicture = engine.resources().picture("sliding_mode_tap");
  design::bindClick<SlidingPuzzle>(game.modeButton, [](SlidingPuzzle& puzzle) { puzzle.toggleMode(); });
}

// A tile: its piece of the picture, the number on its badge (child 0, its
// text child 0), the border and the shine (children 1 and 2). "effect"
// makes the finished picture breathe once.
Element tileTemplate(Element holder, platform::Engine& engine) {
  Element tile = design::picture(
      holder, "mainTile", RectTransform::at(design::kTopLeft, {0, 0}, {100, 100}, {0.5f, 0.5f}), platform::Picture());
  // The badge keeps to the tile's corner at every board size.
  RectTransform corner;
  corner.anchorMin = {0.05f, 0.67f};
  corner.anchorMax = {0.33f, 0.95f};
  corner.sizeDelta = {0, 0};
  Element badge = design::picture(tile, "number", corner, engine.resources().picture("sliding_number"));
  Element number = design::label(badge, "text", RectTransform::stretched(2, 4, 2, 2), "", 30, design::kWhite);
  number.part<platform::Text>()->wrap = false;
  number.part<platform::Text>()->minFontSize = 10;
  design::picture(tile, "border", RectTransform::stretched(), engine.resources().picture("sliding_tile_border"));
  design::picture(tile, "shine", RectTransform::stretched(), engine.resources().picture("sliding_tile_shine"));
  platform::Animator animator;
  animator.bind("effect", true,
                {Tween::scale({}, {1.06f, 1.06f}, 0.18f).easing(platform::Ease::OutCubic),
                 Tween::scale({}, {1, 1}, 0.3f, 0.18f).easing(platform::Ease::InOutCubic)});
  tile.addPart(std::move(animator));
  return tile;
}

std::vector<puzzle> shippedPuzzles(platform::Engine& engine) {
  std::vector<puzzle> all;
  for (const Level& level : kLevels) all.push_back({engine.resources().picture(level.picture), level.size});
  return all;
}

SlidingPuzzle& board(Element root, platform::Engine& engine, Element templates, Placed& placed) {
  placed.boardBacking = design::panel(root, "boardBacking", RectTransform{}, kPanel, 40);
  placed.board = design::box(root, "board", RectTransform{});
  placed.board.addPart(
      platform::GridLayout{{100, 100}, {kSpacing, kSpacing}, {kPadding, kPadding, kPadding, kPadding}});
  SlidingPuzzle& game = *placed.board.addBehaviour<SlidingPuzzle>();
  // The whole picture under the finished one: where two pieces meet at a
  // fraction of a pixel, the seam shows the picture, not the tray.
  game.finishedPicture =
      design::picture(root, "finishedPicture", RectTransform{}, platform::Picture()).setActive(false);
  placed.finishedPicture = game.finishedPicture;
  // Over the slots with the same rectangle: a tile moved to a slot's
  // anchored position lies on it.
  game.tilesPanel = design::box(root, "tilesPanel", RectTransform{});
  placed.tilesPanel = game.tilesPanel;
  game.puzzles = shippedPuzzles(engine);
  game.dragTileScale = {1.07f, 1.07f, 1};
  game.spawnEffectTime = 1.2f;
  game.borderEffectColor = kBorderTint;
  game.displayNumbers = true;
  game.slide = true;
  game.centerVertically = true;
  game.mouseInput = !engine.device().touchScreen();
  game.baseTile =
      design::picture(templates, "baseTile", RectTransform::at(design::kTopLeft, {0, 0}, {100, 100}, {0.5f, 0.5f}),
                      engine.resources().picture("sliding_slot"));
  game.mainTile = tileTemplate(templates, engine);
  game.moveSound = engine.resources().sound("sonido_carta");
  game.doneSound = engine.resources().sound("sonido_fin");
  return game;
}

// The picture being put together, small, under the board.
void preview(Element root, SlidingPuzzle& game, Placed& placed) {
  placed.previewFrame = design::panel(root, "previewFrame", RectTransform{}, kPanel, 24);
  game.preview =
      design::picture(placed.previewFrame, "preview", RectTransform::stretched(12, 12, 12, 12), platform::Picture());
}

void place(const Placed& placed, const Layout& layout) {
  placed.levelLabel.setTransform(fromTop(design::kTop, 0, layout.rowTop + 10, {520, 90}, {0.5f, 1}));
  placed.undoButton.setTransform(fromTop(design::kTopLeft, 56, layout.rowTop, {kRowButton, kRowButton}, {0, 1}));
  placed.redoButton.setTransform(
      fromTop(design::kTopLeft, 56 + kRowButton + 16, layout.rowTop, {kRowButton, kRowButton}, {0, 1}));
  placed.modeButton.setTransform(fromTop(design::kTopRight, -56, layout.rowTop, {kRowButton, kRowButton}, {1, 1}));
  // The two lines share the board's width, each from its own edge.
  const float half = layout.board / 2 - 10;
  placed.statsLabel.setTransform(
      fromTop(design::kTop, -layout.board / 2, layout.rowTop + kStatsTop, {half, 50}, {0, 1}));
  placed.bestLabel.setTransform(fromTop(design::kTop, layout.board / 2, layout.rowTop + kStatsTop, {half, 50}, {1, 1}));
  placed.boardBacking.setTransform(
      fromTop(design::kTop, 0, layout.boardTop - 10, {layout.board + 20, layout.board + 20}, {0.5f, 1}));
  const RectTransform board = fromTop(design::kTop, 0, layout.boardTop, {layout.board, layout.board}, {0.5f, 1});
  placed.board.setTransform(board);
  placed.tilesPanel.setTransform(board);
  const float picture = layout.board - 2 * kPadding;
  placed.finishedPicture.setTransform(
      fromTop(design::kTop, 0, layout.boardTop + kPadding, {picture, picture}, {0.5f, 1}));
  placed.previewFrame.setActive(layout.preview > 0)
      .setTransform(fromTop(design::kTop, 0, layout.previewTop, {layout.preview, layout.preview}, {0.5f, 1}));
}

// The end panel: "end game" brings its card in once the finished picture
// has had a moment on its own.
void endPanel(Element root, platform::Engine& engine, SlidingPuzzle& game) {
  const shell::ResultCard panel = shell::resultCard(root, {"endPanel", "endShade", "end game"}, {860, 1090}, 1.4f);
  game.endPicture = design::picture(
      panel.card, "endPicture", RectTransform::at(design::kTop, {0, -50}, {380, 380}, {0.5f, 1}), platform::Picture());
  design::picture(panel.card, "badge", RectTransform::at(design::kTop, {300, -24}, {130, 130}, {0.5f, 1}),
                  engine.resources().picture("sliding_done"));
  game.endTitle =
      design::label(panel.card, "endTitle", RectTransform::at(design::kTop, {0, -450}, {800, 110}, {0.5f, 1}),
                    "Picture complete!", 72, kInk);
  game.endTitle.part<platform::Text>()->wrap = false;
  game.endMoves =
      design::label(panel.card, "endMoves", RectTransform::at(design::kTop, {0, -565}, {780, 70}, {0.5f, 1}), "", 50,
                    kInk, platform::HorizontalAlign::Center, false);
  game.endBest = design::label(panel.card, "endBest", RectTransform::at(design::kTop, {0, -640}, {780, 60}, {0.5f, 1}),
                               "", 44, kBestInk);
  game.endNext =
      design::labelledButton(panel.card, "endNext", RectTransform::at(design::kBottom, {0, 210}, {600, 140}, {0.5f, 0}),
                             engine.resources().picture("pill_green"), "Next picture", 52, design::kWhite);
  design::bindClick<SlidingPuzzle>(game.endNext, [](SlidingPuzzle& puzzle) { puzzle.reload(); });
  game.endBack =
      design::labelledButton(panel.card, "endBack", RectTransform::at(design::kBottom, {0, 50}, {600, 130}, {0.5f, 0}),
                             engine.resources().picture("pill_blue"), "« Back", 48, design::kWhite);
  design::bindClick<SlidingPuzzle>(game.endBack, [](SlidingPuzzle& puzzle) { puzzle.quit(); });
  game.animator = panel.holder;
}

}  // namespace

void slidingPuzzleScreen(Element root, platform::Engine& engine) {
  engine.device().setBackgroundColor(kBackground);
  design::backdrop(root, "fondo", engine.resources().picture("fondo_sliding"));
  Element templates = design::box(root, "templates", RectTransform::stretched()).setActive(false);
  Placed placed;
  SlidingPuzzle& game = board(root, engine, templates, placed);
  header(root, engine, game, placed);
  preview(root, game, placed);
  endPanel(root, engine, game);
  platform::layOutFromCanvas(root, engine, [placed](Vec2 canvas) { place(placed, Layout::of(canvas)); });
  root.addBehaviour<shell::Banners>();
}

}  // namespace sliding
