#include "memory/MemoryScreens.h"

#include <algorithm>
#include <vector>

#include "memory/LadderEndChoice.h"
#include "memory/MemoryGame.h"
#include "memory/MemoryTile.h"
#include "platform/Design.h"
#include "platform/FitToParent.h"
#include "platform/ScreenLayout.h"
#include "shell/Banners.h"
#include "shell/Colours.h"
#include "shell/ScreenNames.h"

namespace memory {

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
constexpr Color kShade = Color::rgb255(20, 26, 40, 0.45f);
// Darker before the start, so the card dealt already reads as waiting under
// the panel.
constexpr Color kStartShade = Color::rgb255(20, 26, 40, 0.62f);
constexpr float kEndSpacing = 22;
constexpr Color kGold = Color::rgb255(214, 150, 0);
constexpr Color kCardFallback = Color::rgb255(120, 130, 150);
constexpr float kHeaderHeight = 390;  // from the top: buttons, clock and the bar or line
constexpr float kBoardMargin = 20;
constexpr int kFaces = 45;

Element pill(Element parent, std::string name, const RectTransform& place, platform::Engine& engine,
             const char* picture, std::string text, float fontSize, Color ink = design::kWhite) {
  return design::labelledButton(parent, std::move(name), place, engine.resources().picture(picture), std::move(text),
                                fontSize, ink);
}

// The buttons along the top: back and new at the left, the sound at the right.
void header(Element root, platform::Engine& engine, MemoryGame& game) {
  game.botonBack = pill(root, "botonBack", fromTop(design::kTopLeft, 30, 30, {250, 110}, {0, 1}), engine,
                        "pill_blue", "« Back", 44);
  game.botonBack.onClick([](Element self) {
    if (auto* memory = self.tree()->findBehaviour<MemoryGame>()) memory->quit();
  });
  game.botonNew = pill(root, "botonNew", fromTop(design::kTopLeft, 300, 30, {250, 110}, {0, 1}), engine,
                       "pill_green", "NEW", 44);
  game.botonNew.onClick([](Element self) {
    if (auto* memory = self.tree()->findBehaviour<MemoryGame>()) memory->newGame();
  });
  design::sameTextSize({game.botonBack, game.botonNew}, "memoryHeader");
  game.botonSound = design::button(root, "botonSound", fromTop(design::kTopRight, -30, 20, {130, 130}, {1, 1}), {});
}

// The clock's panel: its caption and the time.
void clockPanel(Element root, MemoryGame& game, bool withScore) {
  Element panel = design::panel(root, "clock", fromTop(design::kTop, 0, 170, {1000, 140}, {0.5f, 1}), kPanel, 36);
  const float clockX = withScore ? 40 : 0;
  const auto align = withScore ? platform::HorizontalAlign::Left : platform::HorizontalAlign::Center;
  const Vec2 anchor = withScore ? design::kTopLeft : design::kTop;
  const Vec2 pivot = withScore ? Vec2{0, 1} : Vec2{0.5f, 1};
  game.timerTxt = design::label(panel, "timerTxt", RectTransform::at(anchor, {clockX, -12}, {560, 44}, pivot),
                                "Time:", 34, kInk, align, false);
  game.timerLabel = design::label(panel, "timerLabel", RectTransform::at(anchor, {clockX, -54}, {560, 76}, pivot),
                                  withScore ? "00:00" : "00:00.000", 68, kInk, align);
  if (!withScore) return;
  game.scoreLabel = design::label(panel, "scoreLabel", RectTransform::at(design::kRight, {-40, 0}, {420, 80}, {1, 0.5f}),
                                  "Score: 0", 50, kInk, platform::HorizontalAlign::Right);
}

// Where everything that follows the canvas lies: the board's rectangle is
// the room between the header and the banner, never wider than tall, so
// that every board's square cells fit; the covers lie over it.
struct Layout {
  RectTransform board;

  static Layout of(Vec2 canvas) {
    const float height = std::max(200.0f, canvas.y - kHeaderHeight - platform::kBannerHeight - 2 * kBoardMargin);
    const float width = std::min(canvas.x - 2 * kBoardMargin, height);
    return {RectTransform::at(design::kBottom, {0, platform::kBannerHeight + kBoardMargin}, {width, height}, {0.5f, 0})};
  }
};

// What the layout places: the board and the covers over it.
struct Placed {
  Element board;
  std::vector<Element> covers;
};

void place(const Placed& placed, const Layout& layout) {
  placed.board.setTransform(layout.board);
  for (const Element& cover : placed.covers) cover.setTransform(layout.board);
}

void layOut(Element root, platform::Engine& engine, Placed placed) {
  platform::layOutFromCanvas(root, engine, [placed = std::move(placed)](Vec2 canvas) { place(placed, Layout::of(canvas)); });
}

// A shade over the board with a card in the middle, scaled down to fit a
// narrow board; the card takes the taps that land on it, and the shade those
// on the board when it blocks. The card is child 0 of child 0.
Element boardCover(Element root, std::string name, Vec2 cardSize, bool blocksBoard, Color shade) {
  Element cover = design::panel(root, std::move(name), RectTransform{}, shade, 40).setBlocksPointer(blocksBoard);
  Element fit = design::box(cover, "fit", RectTransform::at(design::kCenter, {0, 0}, cardSize));
  fit.addBehaviour<platform::FitToParent>(Vec2{cardSize.x + 40, cardSize.y + 40});
  design::panel(fit, "card", RectTransform::stretched(20, 20, 20, 20), design::kWhite, 48).setBlocksPointer(true);
  return cover;
}

// The end panel. Its animator sits on a holder that is always shown, since a
// hidden element's animations stand still: "game over" shows the panel and
// pops its card in. Returns the holder; the card is three children down.
Element endPanel(Element root, Vec2 cardSize) {
  Element holder = design::box(root, "gameOverAnimator", RectTransform::stretched());
  boardCover(holder, "endPanel", cardSize, true, kShade).setActive(false);
  platform::Animator animator;
  animator.bind("game over", true,
                {Tween::shown({0}, true), Tween::alpha({0}, 1, 0.25f).startingAt({0, 0, 0, 0}),
                 Tween::scale({0, 0, 0}, {1, 1}, 0.4f).startingAt({0.6f, 0.6f, 1, 0}).easing(Ease::OutBack)});
  holder.addPart(animator);
  return holder;
}

// The end card stacks what it shows: a hidden record title or button
// leaves no gap.
void fixedEndTexts(Element card, MemoryGame& game) {
  card.addPart(platform::ColumnLayout{kEndSpacing});
  game.tituloGameOver = design::label(card, "tituloGameOver", RectTransform::at(design::kTop, {0, -60}, {760, 110}, {0.5f, 1}),
                                      "Well Done!!", 84, kInk);
  game.tituloRecord = design::label(card, "tituloRecord", RectTransform::at(design::kTop, {0, -180}, {760, 70}, {0.5f, 1}),
                                    "New High Score!!", 52, kGold)
                          .setActive(false);
  game.txtTime = design::label(card, "txtTime", RectTransform::at(design::kTop, {0, -270}, {760, 100}, {0.5f, 1}), "",
                               72, kInk);
}

// Card templates ------------------------------------------------------------------------

// A card: the grid cell, which takes the tap, holding the card object with
// its back (child 0) and its face (child 1).
Element cardTemplate(Element holder, std::string name, platform::Animator animator) {
  Element cellRoot = design::box(holder, std::move(name), RectTransform::at(design::kCenter, {0, 0}, {200, 200}));
  cellRoot.setTag("cell").addPart(platform::Button{}).onClick([](Element self) {
    if (auto* tile = self.child(0).behaviour<MemoryTile>()) tile->flip();
  });
  Element card = design::panel(cellRoot, "card", RectTransform::stretched(), kCardFallback, 22);
  card.addBehaviour<MemoryTile>();
  card.addPart(std::move(animator));
  design::picture(card, "back", RectTransform::stretched(7, 7, 7, 7), {}).part<platform::Image>()->fit =
      platform::ImageFit::Stretch;
  design::picture(card, "face", RectTransform::stretched(7, 7, 7, 7), {}).setActive(false).part<platform::Image>()->fit =
      platform::ImageFit::Stretch;
  return cellRoot;
}

// With animations off the face shows at once.
platform::Animator plainCard() {
  platform::Animator animator;
  animator.bind("image visible", true, {Tween::shown({0}, false), Tween::shown({1}, true)});
  animator.bind("image visible", false, {Tween::shown({0}, true), Tween::shown({1}, false)});
  animator.bind("remove tile", true, {Tween::alpha({}, 0, 0.15f, 0.8f)});
  return animator;
}

// With animations on the card turns over, and a matched pair pops and goes.
platform::Animator animatedCard() {
  const auto turn = [](bool faceUp) {
    return std::vector<Tween>{Tween::scale({}, {0, 1}, 0.13f).easing(Ease::InOutCubic),
                              Tween::shown({0}, !faceUp, 0.13f), Tween::shown({1}, faceUp, 0.13f),
                              Tween::scale({}, {1, 1}, 0.15f, 0.13f).easing(Ease::OutBack)};
  };
  platform::Animator animator;
  animator.bind("image visible", true, turn(true));
  animator.bind("image visible", false, turn(false));
  animator.bind("remove tile", true,
                {Tween::scale({}, {1.12f, 1.12f}, 0.18f, 0.2f).easing(Ease::OutBack),
                 Tween::scale({}, {0, 0}, 0.3f, 0.6f).easing(Ease::InOutCubic).startingAt({1.12f, 1.12f, 1, 0}),
                 Tween::rotation({}, {0, 0, 25}, 0.3f, 0.6f), Tween::alpha({}, 0, 0.3f, 0.6f)});
  return animator;
}

// Both screens --------------------------------------------------------------------------

MemoryGame& board(Element root, platform::Engine& engine, bool useLevels) {
  Element templates = design::box(root, "templates", RectTransform::stretched()).setActive(false);
  Element area = design::box(root, "board", RectTransform{});
  area.addPart(platform::GridLayout{{100, 100}, {12, 12}, {10, 10, 10, 10}});
  MemoryGame& game = *area.addBehaviour<MemoryGame>();
  game.useLevels = useLevels;
  game.center = true;
  game.effectTime = 1.2f;
  game.x = 4;
  game.y = 4;
  game.cell = cardTemplate(templates, "cell", plainCard());
  game.cell_animacion = cardTemplate(templates, "cell_animacion", animatedCard());
  platform::Resources& art = engine.resources();
  for (int i = 0; i < kFaces; ++i) {
    game.images.push_back(art.picture((i < 10 ? "face_0" : "face_") + std::to_string(i)));
  }
  game.audioCarta = art.sound("sonido_carta");
  game.audioWelldone = art.sound("sonido_pareja");
  game.audioGameover = art.sound("sonido_fin");
  return game;
}

}  // namespace

void memoryGameScreen(Element root, platform::Engine& engine) {
  MemoryGame& game = board(root, engine, false);
  header(root, engine, game);
  clockPanel(root, game, false);
  game.linea = design::picture(root, "linea", fromTop(design::kTop, 0, 335, {1000, 28}, {0.5f, 1}), {});

  Element end = endPanel(root, {860, 620});
  game.gameOverAnimator = end;
  Element card = end.child(0).child(0).child(0);
  fixedEndTexts(card, game);
  game.botonPlayAgain = pill(card, "botonPlayAgain", RectTransform::at(design::kBottom, {0, 60}, {500, 150}, {0.5f, 0}),
                             engine, "pill_blue", "Play Again", 52);
  game.botonPlayAgain.onClick([](Element self) {
    if (auto* memory = self.tree()->findBehaviour<MemoryGame>()) memory->newGame();
  });
  layOut(root, engine, {game.element(), {end.child(0)}});
  root.addBehaviour<shell::Banners>();
}

void memoryGameLevelsScreen(Element root, platform::Engine& engine) {
  MemoryGame& game = board(root, engine, true);
  header(root, engine, game);
  game.newGameButtonSmall = pill(root, "newGameButtonSmall", fromTop(design::kTopRight, -180, 30, {300, 110}, {1, 1}),
                                 engine, "pill_yellow", "LEVEL 1", 44, kInk);
  game.newGameButtonSmall.part<platform::Button>()->disabledTint = design::kWhite;
  clockPanel(root, game, true);
  design::panel(root, "timerTrack", fromTop(design::kTop, 0, 330, {1000, 34}, {0.5f, 1}), kPanel, 17);
  game.timerBar = design::panel(root, "timerBar", fromTop(design::kTop, 0, 330, {1000, 34}, {0.5f, 1}),
                                Color::rgb255(46, 160, 150), 17);
  game.timerBar.part<platform::Image>()->fillMethod = platform::FillMethod::Horizontal;

  // The card dealt while the level waits for its start can be turned already.
  Element start = boardCover(root, "startLevelUI", {640, 460}, false, kStartShade);
  Element startCard = start.child(0).child(0);
  game.startLevelUI = start;
  game.levelLabel = design::label(startCard, "levelLabel", RectTransform::at(design::kTop, {0, -50}, {580, 120}, {0.5f, 1}),
                                  "LEVEL 1", 96, kInk);
  design::picture(startCard, "clockIcon", RectTransform::at(design::kCenter, {0, 20}, {96, 96}),
                  engine.resources().picture("icon_clock"));
  game.botonStart = pill(startCard, "botonStart", RectTransform::at(design::kBottom, {0, 45}, {440, 140}, {0.5f, 0}),
                         engine, "pill_yellow", "PLAY", 62, kInk);
  game.botonStart.onClick([](Element self) {
    if (auto* memory = self.tree()->findBehaviour<MemoryGame>()) memory->startLevel();
  });

  Element end = endPanel(root, {860, 820});
  game.gameOverAnimator = end;
  Element card = end.child(0).child(0).child(0);
  fixedEndTexts(card, game);
  game.levelTxtLabel = design::label(card, "levelTxtLabel", RectTransform::at(design::kTop, {0, -380}, {760, 60}, {0.5f, 1}),
                                     "Level: 1", 44, kInk, platform::HorizontalAlign::Center, false);
  const auto next = [](Element self) {
    if (auto* memory = self.tree()->findBehaviour<MemoryGame>()) memory->newGame();
  };
  game.newGameButton = pill(card, "newGameButton", RectTransform::at(design::kBottom, {0, 70}, {520, 150}, {0.5f, 0}),
                            engine, "pill_green", "NEXT LEVEL", 54);
  game.newGameButton.onClick(next);
  game.botonPlayAgain = pill(card, "botonPlayAgain", RectTransform::at(design::kBottom, {0, 240}, {500, 140}, {0.5f, 0}),
                             engine, "pill_blue", "Next Level", 50);
  game.botonPlayAgain.onClick(next).setActive(false);
  game.botonRewardedAd = pill(card, "botonRewardedAd", RectTransform::at(design::kBottom, {0, 50}, {720, 160}, {0.5f, 0}),
                              engine, "pill_yellow", "Watch a video ad to\nreplay the level", 40, kInk)
                             .setActive(false);
  game.botonRewardedAd.onClick([](Element self) {
    if (auto* memory = self.tree()->findBehaviour<MemoryGame>()) memory->ShowRewardedVideo();
  });
  // After the game's own updates, every frame, so the end panel never shows the wrong choice.
  root.addBehaviour<LadderEndChoice>(game.botonRewardedAd, game.newGameButton, game.botonPlayAgain);
  layOut(root, engine, {game.element(), {start, end.child(0)}});
  root.addBehaviour<shell::Banners>();
}

}  // namespace memory
