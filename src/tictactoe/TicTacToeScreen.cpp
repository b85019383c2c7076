#include "tictactoe/TicTacToeScreen.h"

#include <algorithm>
#include <array>

#include "platform/Design.h"
#include "platform/Engine.h"
#include "platform/ScreenLayout.h"
#include "shell/Banners.h"
#include "shell/Colours.h"
#include "shell/PuzzleHeader.h"
#include "shell/ResultCard.h"
#include "tictactoe/TacTacToe.h"
#include "tictactoe/TicTacToeTexts.h"

namespace tictactoe {

namespace {

using platform::Color;
using platform::Element;
using platform::RectTransform;
using platform::Vec2;
namespace design = platform::design;
using design::fromTop;

using shell::colours::kInk;
constexpr Color kBackground = Color::rgb255(214, 232, 250);
// A blue and an orange that colour-blind eyes tell apart too, and a green
// for the winning line that stands out from both.
constexpr Color kPlayerOneInk = Color::rgb255(0, 114, 190);
constexpr Color kPlayerTwoInk = Color::rgb255(232, 110, 0);
constexpr Color kHighlight = Color::rgb255(0, 168, 96);

constexpr float kHeaderBottom = shell::kPuzzleHeaderBottom;
constexpr float kModeTop = kHeaderBottom + 10;
constexpr float kModeRow = 130;
constexpr float kModeGap = 40;
constexpr float kTurnTop = kModeTop + kModeRow + 30;
constexpr float kTurnHeight = 130;
constexpr float kBoardTop = kTurnTop + kTurnHeight + 40;
constexpr float kButtonRow = 150;
constexpr float kButtonHeight = 130;
constexpr float kRecordHeight = 50;
constexpr float kMargin = 40;
constexpr float kCellSpacing = 22;
constexpr int kBoardPadding = 44;

// Where the body of the pill pictures (drawn 480 by 150) lies, in fractions
// of the picture; the rest is room for its shadow, most of it below.
constexpr float kPillSide = 10.0f / 480;
constexpr float kPillTop = 6.0f / 150;
constexpr float kPillBottom = 24.0f / 150;

// A mode pill's icon and label, inside its body: the icon in the round left
// end, the label between it and the round right end, both centred on the
// body rather than on the picture, whose shadow hangs below.
struct ModePill {
  Vec2 size;
  float iconLeft = 0;  // from the pill's left edge
  float iconSide = 0;
  float bodyMiddle = 0;  // the body's centre above the pill's centre
  std::array<float, 4> labelMargins{};  // left, bottom, right, top

  static ModePill of(Vec2 size) {
    ModePill p;
    p.size = size;
    const float side = size.x * kPillSide;
    const float bottom = size.y * kPillBottom;
    const float body = size.y * (1 - kPillTop - kPillBottom);
    p.iconSide = body * 0.66f;
    p.iconLeft = side + body * 0.26f;
    p.bodyMiddle = bottom + body / 2 - size.y / 2;
    const float labelLeft = p.iconLeft + p.iconSide + body * 0.14f;
    const float labelRight = side + body * 0.32f;
    const float labelBottom = bottom + body * 0.2f;
    p.labelMargins = {labelLeft, labelBottom, labelRight, size.y - labelBottom - body * 0.6f};
    return p;
  }
};

// The two mode pills side by side under the title; the board as large as
// the width and the height allow, the turn label on it and the row of
// buttons under it, the three centred below the modes. The games against
// the computer go in the room left between the buttons and the banner.
struct Layout {
  ModePill mode;
  float modeX = 0;  // each pill's centre from the canvas's middle
  float turnTop = 0;  // all three from the top of the canvas
  float boardTop = 0;
  float recordMiddle = 0;
  float board = 0;

  static Layout of(Vec2 canvas) {
    Layout l;
    const float pillWidth = std::min((canvas.x - 2 * kMargin - kModeGap) / 2, 520.0f);
    l.mode = ModePill::of({pillWidth, kModeRow});
    l.modeX = (pillWidth + kModeGap) / 2;
    const float free = canvas.y - kBoardTop - kButtonRow - 30 - platform::kBannerHeight - kMargin;
    l.board = std::clamp(free, 360.0f, std::min(canvas.x - 2 * kMargin, 960.0f));
    l.boardTop = kBoardTop + std::max(0.0f, (free - l.board) / 2);
    l.turnTop = l.boardTop - 40 - kTurnHeight;
    const float rowBottom = l.boardTop + l.board + 30 + kButtonHeight;
    l.recordMiddle = (rowBottom + canvas.y - platform::kBannerHeight) / 2;
    return l;
  }
};

// What the layout places: everything whose size or place follows the canvas.
struct Placed {
  Element twoPlayers;
  Element onePlayer;
  Element turnLabel;
  Element boardTray;
  Element board;
  Element computerStarts;
  Element restart;
  Element record;
};

Element pillButton(Element parent, std::string name, const RectTransform& place, platform::Picture picture,
                   std::string_view text, Color ink, float fontSize = 48) {
  return design::labelledButton(parent, std::move(name), place, std::move(picture), std::string(text), fontSize, ink);
}

void header(Element root, platform::Engine& engine) {
  const shell::PuzzleHeader top = shell::puzzleHeader(root, engine, {std::string(texts::kTitle), 110, 700, 76});
  design::bindClick<TacTacToe>(top.back, [](TacTacToe& game) { game.quit(); });
}

// A mode: a pill with its icon at the left end and its name; its shape
// comes with the layout.
Element modeButton(Element root, platform::Engine& engine, std::string name, const char* icon, std::string_view text) {
  Element button = design::labelledButton(root, std::move(name), RectTransform{}, engine.resources().picture("pill_white"),
                                          std::string(text), 42, kInk);
  button.findText().part<platform::Text>()->minFontSize = platform::kSmallestText;
  design::picture(button, "icon", RectTransform{}, engine.resources().picture(icon));
  return button;
}

void placeModeButton(Element button, const ModePill& pill, float x) {
  button.setTransform(fromTop(design::kTop, x, kModeTop, pill.size, {0.5f, 1}));
  const auto& [left, bottom, right, top] = pill.labelMargins;
  button.findChild("label").setTransform(RectTransform::stretched(left, bottom, right, top));
  button.findChild("icon").setTransform(
      RectTransform::at(design::kLeft, {pill.iconLeft, pill.bodyMiddle}, {pill.iconSide, pill.iconSide}, {0, 0.5f}));
}

// The turn label: a plate that spins about its horizontal axis as the turn
// passes, with the text on it.
Element turnLabel(Element root, platform::Engine& engine) {
  Element plate = design::picture(root, "player turn text", RectTransform{}, engine.resources().picture("tictactoe_turn"));
  Element text = design::label(plate, "turnText", RectTransform::stretched(40, 20, 40, 14), "", 52, kInk);
  text.part<platform::Text>()->wrap = false;
  return plate;
}

void placeTurnLabel(Element plate, const Layout& layout) {
  // The pivot in the plate's middle, so the spin turns it in place; a spin
  // under way goes on.
  RectTransform place = RectTransform::at(design::kTop, {0, -layout.turnTop - kTurnHeight / 2}, {720, kTurnHeight}, {0.5f, 0.5f});
  place.localRotation = plate.localRotation();
  plate.setTransform(place);
}

Element cellTemplate(Element holder, platform::Engine& engine) {
  Element cell = design::button(holder, "cell", RectTransform::at(design::kTopLeft, {0, 0}, {100, 100}),
                                engine.resources().picture("tictactoe_cell"));
  // Must stay the cell's first child, because TacTacToe finds the mark as child 0. It has no
  // picture of its own; place() sets the cross or the nought.
  design::picture(cell, "mark", RectTransform::stretched(14, 18, 14, 10), platform::Picture());
  return cell;
}

// The game-over view: the result, the time and a new game, on a card that
// covers the board.
void gameOverView(Element holder, platform::Engine& engine, TacTacToe& game) {
  // The flag's name must match the one TacTacToe sets on its parent, and the holder must be that
  // parent, or the card would not appear.
  const shell::ResultCard view = shell::resultCardIn(holder, {"gameOverView", "gameOverShade", "game over"}, {860, 800});
  // A starting picture only: gameWon() replaces it with the win or the draw picture before the
  // card shows.
  game.resultBadge = design::picture(view.card, "resultBadge", RectTransform::at(design::kTop, {0, -40}, {220, 220}, {0.5f, 1}),
                                     engine.resources().picture("tictactoe_win"));
  game.winLabel = design::label(view.card, "win text", RectTransform::at(design::kTop, {0, -280}, {800, 110}, {0.5f, 1}), "", 80, kInk);
  game.winLabel.part<platform::Text>()->wrap = false;
  game.timeLabel = design::label(view.card, "game time label", RectTransform::at(design::kTop, {0, -395}, {780, 80}, {0.5f, 1}),
                                 "", 56, kInk, platform::HorizontalAlign::Center, false);
  Element again = pillButton(view.card, "playAgain", RectTransform::at(design::kBottom, {0, 200}, {600, 140}, {0.5f, 0}),
                             engine.resources().picture("pill_green"), texts::kPlayAgain, design::kWhite, 52);
  design::bindClick<TacTacToe>(again, [](TacTacToe& t) { t.restart(); });
  // Stands 50 above the card's bottom and is 130 high, so it ends at 180, 20 below the play-again
  // button at 200.
  Element back = pillButton(view.card, "gameOverBack", RectTransform::at(design::kBottom, {0, 50}, {600, 130}, {0.5f, 0}),
                            engine.resources().picture("pill_blue"), texts::kBack, design::kWhite, 48);
  design::bindClick<TacTacToe>(back, [](TacTacToe& t) { t.quit(); });
}

// The board: its tray, and the area whose grid places the cells and which
// carries the game.
TacTacToe& board(Element holder, platform::Engine& engine, Placed& placed, Element templates) {
  placed.boardTray = design::picture(holder, "boardTray", RectTransform{}, engine.resources().picture("tictactoe_board"));
  placed.board = design::box(holder, "board", RectTransform{});
  placed.board.addPart(platform::GridLayout{{100, 100}, {kCellSpacing, kCellSpacing},
                                            {kBoardPadding, kBoardPadding, kBoardPadding, kBoardPadding}});
  TacTacToe& game = *placed.board.addBehaviour<TacTacToe>();
  game.cell = cellTemplate(templates, engine);
  game.effectTime = 0.9f;
  game.player1 = engine.resources().picture("tictactoe_x");
  game.player2 = engine.resources().picture("tictactoe_o");
  game.spriteColor = kPlayerOneInk;
  game.spriteColor2 = kPlayerTwoInk;
  game.markColor = kHighlight;
  game.markEffectTime = 0.9f;
  game.computerThinkingTime = 0.55f;
  game.chosenMode = engine.resources().picture("pill_yellow");
  game.otherMode = engine.resources().picture("pill_white");
  game.winPicture = engine.resources().picture("tictactoe_win");
  game.drawPicture = engine.resources().picture("tictactoe_draw");
  game.computerWinPicture = engine.resources().picture("tictactoe_computer_wins");
  game.markSound = engine.resources().sound("sonido_carta");
  game.endSound = engine.resources().sound("sonido_fin");
  return game;
}

void buttonRow(Element root, platform::Engine& engine, Placed& placed) {
  placed.computerStarts = pillButton(root, "computerStarts", RectTransform{}, engine.resources().picture("pill_teal"),
                                     texts::kComputerStarts, design::kWhite, 44);
  design::bindClick<TacTacToe>(placed.computerStarts, [](TacTacToe& t) { t.computerStarts(); });
  placed.restart = pillButton(root, "restart", RectTransform{}, engine.resources().picture("pill_green"), texts::kNewGame,
                              design::kWhite, 48);
  design::bindClick<TacTacToe>(placed.restart, [](TacTacToe& t) { t.restart(); });
  placed.record = design::label(root, "recordLabel", RectTransform{}, "", 36, kInk);
  placed.record.part<platform::Text>()->wrap = false;
}

void place(const Placed& placed, const Layout& layout) {
  placeModeButton(placed.twoPlayers, layout.mode, -layout.modeX);
  placeModeButton(placed.onePlayer, layout.mode, layout.modeX);
  placeTurnLabel(placed.turnLabel, layout);
  const RectTransform board = fromTop(design::kTop, 0, layout.boardTop, {layout.board, layout.board}, {0.5f, 1});
  placed.boardTray.setTransform(board);
  placed.board.setTransform(board);
  const float rowTop = layout.boardTop + layout.board + 30;
  placed.computerStarts.setTransform(fromTop(design::kTop, -255, rowTop, {470, kButtonHeight}, {0.5f, 1}));
  placed.restart.setTransform(fromTop(design::kTop, 255, rowTop, {470, kButtonHeight}, {0.5f, 1}));
  placed.record.setTransform(fromTop(design::kTop, 0, layout.recordMiddle, {980, kRecordHeight}, {0.5f, 0.5f}));
}

}  // namespace

void ticTacToeScreen(Element root, platform::Engine& engine) {
  engine.device().setBackgroundColor(kBackground);
  design::backdrop(root, "fondo", engine.resources().picture("fondo_tictactoe"));
  Element templates = design::box(root, "templates", RectTransform::stretched()).setActive(false);
  header(root, engine);
  Placed placed;
  placed.twoPlayers = modeButton(root, engine, "twoPlayers", "tictactoe_mode_two", texts::kTwoPlayers);
  placed.onePlayer = modeButton(root, engine, "onePlayer", "tictactoe_mode_one", texts::kOnePlayer);
  design::sameTextSize({placed.twoPlayers, placed.onePlayer}, "modes");
  placed.turnLabel = turnLabel(root, engine);
  buttonRow(root, engine, placed);
  // The board's parent carries "game over": its view comes over the board
  // and everything above it.
  Element game = design::box(root, "game", RectTransform::stretched());
  TacTacToe& controller = board(game, engine, placed, templates);
  controller.twoPlayersButton = placed.twoPlayers;
  controller.onePlayerButton = placed.onePlayer;
  controller.playerTurnLabel = placed.turnLabel;
  controller.computerStartsButton = placed.computerStarts;
  controller.recordLabel = placed.record;
  design::bindClick<TacTacToe>(placed.twoPlayers, [](TacTacToe& t) { t.chooseOnePlayer(false); });
  design::bindClick<TacTacToe>(placed.onePlayer, [](TacTacToe& t) { t.chooseOnePlayer(true); });
  gameOverView(game, engine, controller);
  platform::layOutFromCanvas(root, engine, [placed](Vec2 canvas) { place(placed, Layout::of(canvas)); });
  root.addBehaviour<shell::Banners>();
}

}  // namespace tictactoe
