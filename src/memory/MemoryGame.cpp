/*
 * Runs one level of the memory game from the deal to the stored result. start reads the stored
 * settings, chooses the board and sets loadGrid going. Turned cards arrive at tileFlipped, which
 * hands two different ones to checkTiles, and the last pair found leads through done to GameOver.
 * Meanwhile update moves the clock and, on the ladder, ends a level that runs out of time through
 * timeOut. Both endings set gameOver, while gameOverLevel marks a loss, which makes newGame and
 * quit put the stored ladder back to its beginning.
 */
#include "memory/MemoryGame.h"

#include <cmath>

#include "memory/BoardGeometry.h"
#include "memory/ClockText.h"
#include "memory/LevelTable.h"
#include "memory/MemoryTexts.h"
#include "memory/MemoryTile.h"
#include "memory/Results.h"
#include "platform/Engine.h"
#include "platform/SaturatingMath.h"
#include "shell/Keys.h"
#include "shell/ScreenNames.h"

namespace memory {

namespace {

namespace keys = shell::keys;
using platform::Element;
using platform::saturatingAdd;

platform::Color toColor(Rgb c) { return platform::Color::rgb255(c.r, c.g, c.b, c.alpha); }

std::string describe(platform::Color c) {
  // Rounds instead of truncating, since a byte turned into a fraction can come back slightly below
  // its whole number and would then be logged one too low.
  const auto byte = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 255))); };
  return byte(c.r) + ", " + byte(c.g) + ", " + byte(c.b);
}

}  // namespace

// Start ----------------------------------------------------------------------------

void MemoryGame::start() {
  // Has to happen before the first sizeCells, which overwrites the left, right and top paddings;
  // later measurements start from this copy.
  if (const auto* grid = element().view<platform::GridLayout>()) designPadding = grid->padding;
  const platform::Vec2 size = element().size();
  const float ratio = size.x / size.y;
  log().info("PROPORCION: " + platform::formatFloat(ratio));
  if (useLevels) {
    setUpLadder(ratio);
  } else {
    setUpFixedDifficulty(ratio);
  }
  setTexts();
  setUpSound();
  // A count of -1 stands for none stored; GameOver then passes on no count at all.
  numpartidas = prefs().findInt(keys::numpartidas).value_or(-1);
  if ((x * y) % 2 != 0) log().error("Odd number of tiles");
  sizeCells();
  // A board of 4 by 5 starts with 10 pairs. A resize can leave this alone, because refit keeps the
  // number of cards.
  if (x > 0) pairsLeft = x * y / 2;
  startSequence(loadGrid());
  // The ladder has stopped time behind its start panel by now; a fixed difficulty has no such
  // panel, so it sets the normal pace itself.
  if (!useLevels) time().setTimeScale(1);
}

void MemoryGame::resized() {
  const auto* grid = element().view<platform::GridLayout>();
  if (grid == nullptr || x <= 0) return;
  const platform::Vec2 size = element().size();
  // Without a board from the tables, x and y stay as they are and just the cells are measured
  // anew.
  if (const std::optional<Board> forShape = boardForShape(size.x / size.y)) {
    const Board board = refit({x, y}, *forShape, size.x, size.y, designGaps(*grid));
    x = board.x;
    y = board.y;
  }
  sizeCells();
}

// nivelExtra counts from 1 and the table from 0, so level 1 looks up row 0. The setup methods must
// therefore set nivelExtra, or nivel and nivelStored, before they call this.
std::optional<Board> MemoryGame::boardForShape(float ratio) const {
  // The level is the one this screen opened with, whatever the store says by now.
  if (useLevels) return ladderBoard(saturatingAdd(nivelExtra, -1), ratio);
  if (!nivelStored) return std::nullopt;
  return fixedBoard(nivel, ratio);
}

GridGaps MemoryGame::designGaps(const platform::GridLayout& grid) const {
  // The spacing can be read from the live grid, as nothing here changes it. The paddings cannot:
  // feeding sizeCells its own last result would shift the board further with each resize.
  return {grid.spacing.x,       grid.spacing.y,      designPadding.left,
          designPadding.right, designPadding.top, designPadding.bottom};
}

void MemoryGame::setUpLadder(float ratio) {
  const int index = prefs().getInt(keys::memoryPuzzleLevel);
  log().info("Level: " + std::to_string(index));
  nivelExtra = saturatingAdd(index, 1);
  puntos = prefs().getInt(keys::memoryPuzzleScore);
  // Keeps the stored score before matched pairs add to puntos; later writes to the ladder compare
  // the store with this pair of values.
  ladderStart = {index, puntos};
  // The ladder branch of boardForShape returns a board for any index, so there is no empty case to
  // handle.
  const Board board = *boardForShape(ratio);
  x = board.x;
  y = board.y;
  // timeExtra counts down from here, while maxTime keeps the full length that the bar is measured
  // against.
  timeExtra = maxTime = ladderTimeLimit(index);

  setLadderTexts(prefs().getString(keys::idioma));
  timerLabel.setText(countdownText(maxTime));
  nivelRecord = prefs().findInt(keys::levelarcade).value_or(0);
  log().info("Nivel Record: " + std::to_string(nivelRecord));
  puntosRecord = prefs().findInt(keys::scorearcade).value_or(0);
  log().info("Puntos Record: " + std::to_string(puntosRecord));
  engine().device().setBackgroundColor(toColor(ladderBackground()));
  openLevelUI();
}

void MemoryGame::setUpFixedDifficulty(float ratio) {
  if (const auto stored = prefs().findInt(keys::nivel)) {
    nivel = *stored;
    nivelStored = true;
    log().info("Nivel: " + std::to_string(nivel));
    // A stored number outside the table gives no board, which leaves the design's x, y and
    // background in place.
    if (const auto board = boardForShape(ratio)) {
      x = board->x;
      y = board->y;
      engine().device().setBackgroundColor(toColor(*fixedBackground(nivel)));
    }
    linea.setPicture(picture("linea_nivel" + std::to_string(nivel)));
  }
  // Stands outside the branch, so that without a stored difficulty the record of the design's own
  // nivel is read. A tiempoRecord of 0 means there is none.
  const std::string recordKey = keys::time(nivel);
  tiempoRecord = prefs().findFloat(recordKey).value_or(0.0f);
  log().info("Record: " + platform::formatFloat(tiempoRecord));
}

void MemoryGame::setLadderTexts(std::string_view language) {
  const std::string level = std::string(texts::kLevelPrefix.in(language)) + std::to_string(nivelExtra);
  newGameButtonSmall.child(0).setText(level);
  newGameButtonSmall.setInteractable(false);
  newGameButton.child(0).setText(std::string(texts::kNextLevelCaps.in(language)));
  botonStart.child(0).setText(std::string(texts::kPlay.in(language)));
  levelLabel.setText(level);
  levelTxtLabel.setText(std::string(texts::kLevelLine.in(language)) + std::to_string(nivelExtra));
  // Kept without a number, because the score is appended anew after a matched pair and at the
  // level's end.
  txtPuntos = texts::kScore.in(language);
  scoreLabel.setText(txtPuntos + std::to_string(puntos));
}

void MemoryGame::setTexts() {
  const std::string language = prefs().getString(keys::idioma);
  tituloRecord.setText(std::string(texts::kNewRecord.in(language)));
  botonNew.findText().setText(std::string(texts::kNew.in(language)));
  botonBack.findText().setText(std::string(texts::kBack.in(language)));
  tituloGameOver.setText(std::string(texts::kWellDone.in(language)));
  if (!useLevels) {
    timerTxt.setText(std::string(texts::kTime.in(language)));
    botonPlayAgain.findText().setText(std::string(texts::kPlayAgain.in(language)));
    return;
  }
  timerTxt.setText(std::string(texts::kTimeLeft.in(language)));
  botonPlayAgain.findText().setText(std::string(texts::kNextLevel.in(language)));
  // These texts are held back for the ending: timeOut swaps the captions set above for those of a
  // loss, and ladderGameOver shows txtLevelCompleted.
  txtPlayAgain = texts::kPlayAgain.in(language);
  txtGameOver = texts::kGameOver.in(language);
  txtTimeUp = texts::kTimeUp.in(language);
  txtLevelCompleted = texts::kLevelCompleted.in(language);
  botonRewardedAd.findText().setText(std::string(texts::kWatchVideo.in(language)));
}

void MemoryGame::setUpSound() {
  // With nothing stored the sounds play. The store is read again for the picture, since value_or
  // hides whether a value was there.
  sonido = prefs().findString(keys::sonido).value_or(std::string(keys::on));
  log().info("Sonido: " + sonido);
  botonSound.onClick(guard([this](Element) { cambiarSonidoJuego(); }));
  // An absent switch has a picture of its own; any other stored value shows as on or off.
  const auto stored = prefs().findString(keys::sonido);
  botonSound.setPicture(picture("iconosonido_" + (stored ? keys::switchState(*stored) : std::string())));
  log().info("Sonido: " + sonido);
}

// Measured anew at every change of the board's shape.
void MemoryGame::sizeCells() {
  auto* grid = element().part<platform::GridLayout>();
  if (grid == nullptr || x <= 0) return;
  const platform::Vec2 size = element().size();
  const BoardFit fit = fitCells(size.x, size.y, {x, y}, designGaps(*grid));
  grid->cellSize = {fit.cell, fit.cell};
  // Written even when the width sets the cell size, which puts the design's paddings back after a
  // taller board had been centred with wider ones.
  grid->padding.left = fit.left;
  grid->padding.right = fit.right;
  // At a height of 1000, four rows of 200 with a spacing of 10 count as 840, so the top padding is
  // 80.
  if (center) grid->padding.top = centredTopPadding(size.y, fit.cell, grid->spacing.y, y);
}

// Dealing ----------------------------------------------------------------------------

std::vector<platform::Picture> MemoryGame::getRandomSprites(int pairs) {
  std::vector<platform::Picture> faces;
  // Stops early when the images run out, so the result can be shorter than asked for; loadGrid
  // checks the supply beforehand.
  for (int i = 0; i < pairs && !images.empty(); ++i) {
    const int pick = engine().random().range(0, static_cast<int>(images.size()));
    faces.push_back(images[static_cast<std::size_t>(pick)]);
    // Taking the entry out keeps it from being drawn for a second pair.
    images.erase(images.begin() + pick);
  }
  return faces;
}

platform::Sequence MemoryGame::loadGrid() {
  const int n = x * y;
  // The integer division drops an odd card: a board of 3 by 3 needs 4 faces and gets 8 cards.
  if (static_cast<int>(images.size()) < n / 2) {
    log().error("Not enough images");
    co_return;
  }
  const std::vector<platform::Picture> faces = getRandomSprites(n / 2);
  // A difficulty without a look of its own leaves the cards with the colour and back of their
  // template.
  const std::optional<CardLook> look = useLevels ? std::optional(ladderCardLook()) : fixedCardLook(nivel);

  std::vector<Element> pending;
  for (int pair = 0; pair < n / 2; ++pair) {
    for (int copy = 0; copy < 2; ++copy) {
      const bool animated = prefs().getString(keys::animaciones) == keys::on;
      const Element card = (animated ? cell_animacion : cell).copyUnder(element());
      const Element tile = card.child(0);
      if (look) {
        tile.setImageColor(toColor(look->color));
        tile.child(0).setPicture(picture(look->back));
      }
      log().info("Card colour: " + describe(tile.imageColor()));
      // Both copies carry the same number, which is all that checkTiles compares; 16 cards are
      // numbered 0 to 7.
      if (auto* memoryTile = tile.behaviour<MemoryTile>()) memoryTile->pairIndex = pair;
      tile.child(1).setPicture(faces[static_cast<std::size_t>(pair)]);
      // Hidden until the loop below places it, so the whole deck can be built at once and still
      // appear card by card.
      card.setActive(false);
      pending.push_back(card);
    }
  }

  // Placing the cards in a random order is the shuffle: the grid lays its
  // children out in order.
  for (int placed = 0; placed < n && !pending.empty(); ++placed) {
    const int pick = engine().random().range(0, static_cast<int>(pending.size()));
    const Element card = pending[static_cast<std::size_t>(pick)];
    // The card already hangs under this element; setting the parent again is what gives it its
    // place in the order.
    card.setActive(true).setParent(element());
    pending.erase(pending.begin() + pick);
    // An effectTime of 1.2 and 16 cards give one card every 0.075 seconds.
    co_await platform::wait(effectTime / static_cast<float>(n));
  }
}

void MemoryGame::openLevelUI() {
  startLevelUI.setActive(true);
  // At a scale of 0 loadGrid gets no further than the wait after its first card; startLevel sets
  // the scale back to 1 and the rest follow.
  time().setTimeScale(0);
}

void MemoryGame::startLevel() {
  startLevelUI.setActive(false);
  time().setTimeScale(1);
}

// Turning and matching -------------------------------------------------------------

void MemoryGame::tileFlipped(Element card) {
  // The first card turned starts the clock, so neither the deal nor a look at the board beforehand
  // costs time.
  timer = true;
  play(audioCarta);
  // A remembered card that has since been destroyed does not count as the first of a pair, nor
  // does the same card reported twice.
  if (flippedTile.alive() && !(flippedTile == card)) {
    startSequence(checkTiles(card, flippedTile));
    // Cleared at once, so that a card turned while this pair is still being checked begins a new
    // pair.
    flippedTile = {};
    return;
  }
  flippedTile = card;
}

platform::Sequence MemoryGame::checkTiles(Element tile1, Element tile2) {
  const MemoryTile* first = tile1.behaviour<MemoryTile>();
  const MemoryTile* second = tile2.behaviour<MemoryTile>();
  if (first == nullptr || second == nullptr) co_return;
  if (first->pairIndex == second->pairIndex) {
    --pairsLeft;
    tile1.setFlag("remove tile", true);
    tile2.setFlag("remove tile", true);
    play(audioWelldone);
    // Leaves the removal animation time to run before the cards are destroyed.
    co_await platform::wait(1);
    tile1.destroy();
    tile2.destroy();
    // Time may have run out during the wait; the level is then lost and this pair adds no points.
    if (useLevels && !gameOver) {
      puntos = scoreAfterPair(puntos);
      scoreLabel.setText(txtPuntos + std::to_string(puntos));
    }
  } else {
    tile1.setFlag("image visible", false);
    tile2.setFlag("image visible", false);
  }
  // Checks of two pairs can overlap during the wait. The one that first finds pairsLeft at 0 calls
  // done, and gameOver holds the other back.
  if (pairsLeft == 0 && !gameOver) done();
}

// The clock and the back key --------------------------------------------------------

void MemoryGame::update() {
  if (timer) {
    // The clock moves on its own, so it asks for its frames; past the tenths
    // its digits are a blur, and twenty new texts a second keep those
    // stepping while a still board costs a third of a full frame rate.
    engine().requestFrameIn(kClockRefreshSeconds);
    const float dt = time().frameTime();
    if (useLevels) {
      timeExtra -= dt;
      // With 15 of 60 seconds left the bar is a quarter full; a limit of zero empties it instead
      // of dividing by zero.
      timerBar.setFillAmount(maxTime > 0 ? timeExtra / maxTime : 0);
      if (timeExtra > 0) {
        timerLabel.setText(countdownText(timeExtra));
      } else {
        // This ends in GameOverLevel, which clears timer, so the next frame does not come here
        // again.
        timeOut();
      }
    } else {
      time_ += time().frameTimeExact();
      timerLabel.setText(elapsedText(elapsed()));
    }
  }
  // Stands outside the clock's branch so that the back key also works before the first card and
  // after the end.
  if (input().backPressed()) quit();
}

// The end of a level ----------------------------------------------------------------

void MemoryGame::done() {
  // Both flags are set before an ad can open: the clock must not run behind it, and an overlapping
  // checkTiles must not end the level twice.
  timer = false;
  gameOver = true;
  // LadderEndChoice takes a visible video button for a loss, so hiding it makes the end panel
  // offer the next level.
  if (useLevels) botonRewardedAd.setActive(false);
  const int parity = shownLevelParity(prefs().getInt(keys::memoryPuzzleLevel));
  log().info("Remain: " + std::to_string(parity));
  platform::AdService& ads = engine().ads();
  // Without an ad GameOver follows directly; otherwise it waits for InterstitialClosed, so that
  // the end panel comes after the ad.
  if (!ads.interstitialReady() || !interstitialMayFollow(useLevels, parity)) {
    GameOver();
    return;
  }
  ads.showInterstitial(guard([this] { InterstitialClosed(); }));
  if (useLevels) log().info("Show Interstitial");
}

void MemoryGame::GameOver() {
  gameOverAnimator.setFlag("game over", true);
  play(audioGameover);
  // Everything a win leaves in the store is kept, or lost, as one.
  const WonLevel won{numpartidas >= 0 ? std::optional(numpartidas) : std::nullopt};
  if (useLevels) {
    ladderGameOver(won);
  } else {
    fixedGameOver(won);
  }
  if (numpartidas >= 0) log().info("NumPartidas: " + std::to_string(prefs().getInt(keys::numpartidas)));
}

void MemoryGame::ladderGameOver(const WonLevel& won) {
  // The score must be final before LadderWin copies it, as the stored record and the leaderboard
  // get the same number.
  puntos = scoreAtLevelEnd(puntos, timeExtra);
  scoreLabel.setText(txtPuntos + std::to_string(puntos));
  // The stored level advances at most once per screen load.
  const LadderWin win{won, puntos, nivelExtra, levelUpdated ? std::nullopt : std::optional(ladderStart)};
  levelUpdated = true;
  // The returned writes are this screen's own decision and settle the record title at once;
  // recordRevised corrects it if the store ends up keeping something else.
  const auto writes = prefs().update([win](platform::PrefReader& stored) { return ladderWinWrites(stored, win); },
                                     guard([this](const std::vector<platform::PrefWrite>& written) {
                                       recordRevised(written, keys::scorearcade);
                                     }));
  if (platform::writesKey(writes, keys::scorearcade)) {
    log().info("Nuevo Record Puntos: " + std::to_string(puntos));
    log().info("Nuevo Record Level: " + std::to_string(nivelExtra));
    tituloRecord.setActive(true);
  }
  txtTime.setText(txtLevelCompleted);
  engine().gameServices().submitScore(kLadderLeaderboard, puntos);
}

void MemoryGame::fixedGameOver(const WonLevel& won) {
  // Read first, because time_ changes its unit further down.
  const float seconds = elapsed();
  const FixedWin win{won, nivel, seconds, timerLabel.text()};
  const std::string recordKey = keys::time(nivel);
  const auto writes = prefs().update([win](platform::PrefReader& stored) { return fixedWinWrites(stored, win); },
                                     guard([this, recordKey](const std::vector<platform::PrefWrite>& written) {
                                       recordRevised(written, recordKey);
                                     }));
  if (platform::writesKey(writes, recordKey)) {
    // Named from the best read at the start; a store that has lost that best since holds none.
    TimeRecord record = timeRecord(tiempoRecord, seconds);
    if (record == TimeRecord::none) record = TimeRecord::first;
    const std::string prefix(recordLogPrefix(record));
    log().info(prefix + platform::formatFloat(seconds));
    log().info(prefix + timerLabel.text());
    tituloRecord.setActive(true);
  }
  txtTime.setText(elapsedText(seconds));
  const float millisecondsShown = millisecondsOf(seconds);
  // From here on elapsed gives milliseconds, so code that needs seconds must use the local value
  // taken at the top.
  time_ = millisecondsShown;
  const std::int64_t milliseconds = submittedMilliseconds(millisecondsShown);
  // An empty name means this difficulty has no leaderboard, and nothing is submitted.
  if (const std::string_view board = fixedLeaderboard(nivel); !board.empty()) {
    engine().gameServices().submitScore(board, milliseconds);
  }
  log().info("TIME: " + platform::formatFloat(millisecondsShown));
  log().info("TIME LONG: " + std::to_string(milliseconds));
}

// The store kept otherwise than this screen decided: another copy of the game
// wrote a better record in the meantime, and this result is not one.
void MemoryGame::recordRevised(const std::vector<platform::PrefWrite>& written, std::string_view recordKey) {
  const bool record = platform::writesKey(written, recordKey);
  if (!record) log().info("Another copy of the game holds a better record; this result is not one");
  tituloRecord.setActive(record);
}

void MemoryGame::timeOut() {
  tituloGameOver.setText(txtGameOver);
  txtTime.setText(txtTimeUp);
  botonPlayAgain.findText().setText(txtPlayAgain);
  // The visible button also makes LadderEndChoice replace the next level with a new ladder.
  botonRewardedAd.setActive(true);
  // A loss goes past done and GameOver, so no win is written and no interstitial is shown.
  GameOverLevel();
}

void MemoryGame::GameOverLevel() {
  for (const Element card : engine().tree().findAllWithTag("cell")) card.destroy();
  timer = false;
  gameOver = true;
  gameOverLevel = true;
  gameOverAnimator.setFlag("game over", true);
  play(audioGameover);
}

// Rewards and leaving --------------------------------------------------------------

void MemoryGame::ShowRewardedVideo() {
  platform::AdService& ads = engine().ads();
  if (!ads.rewardedVideoReady()) return;
  // Keeps a second tap from asking for another video.
  botonRewardedAd.setInteractable(false);
  ads.showRewardedVideo(guard([this](bool completed) { CompleteMethod(completed); }));
}

void MemoryGame::CompleteMethod(bool completed) {
  if (!completed) {
    log().info("No Reward");
    return;
  }
  log().info("Reward");
  // A level shown as 5 is stored as index 4, so the reload opens the same level again, with the
  // points gathered so far.
  moveLadderFromStart({saturatingAdd(nivelExtra, -1), puntos});
  // Cleared so that a newGame or quit arriving before the reload does not send the rewarded ladder
  // back to zero.
  gameOverLevel = false;
  screens().reload();
}

void MemoryGame::resetLadderAfterLoss() {
  // Leaving in the middle of a level or after a win keeps the stored ladder; a level lost to the
  // clock starts it over at index 0 with no points.
  if (!useLevels || !gameOverLevel) return;
  moveLadderFromStart({0, 0});
}

// Only while the ladder stands where this level began: another copy of the
// game may have taken it further meanwhile.
void MemoryGame::moveLadderFromStart(LadderProgress to) {
  // Both positions are captured by value, so the comparison with the store does not depend on this
  // object's later state.
  prefs().update([from = ladderStart, to](platform::PrefReader& stored) { return ladderMoveWrites(stored, from, to); });
}

void MemoryGame::newGame() {
  // Must come before the reload, because start reads the level and score from the store.
  resetLadderAfterLoss();
  screens().reload();
}

void MemoryGame::quit() {
  resetLadderAfterLoss();
  screens().load(shell::screens::inicio);
}

void MemoryGame::cambiarSonidoJuego() {
  const std::string_view next = prefs().getString(keys::sonido) == keys::on ? keys::off : keys::on;
  prefs().setString(keys::sonido, next);
  log().info("Nuevo Sonido: " + prefs().getString(keys::sonido));
  // play looks at this copy, so the new setting holds from the next sound on.
  sonido = prefs().getString(keys::sonido);
  botonSound.setPicture(picture("iconosonido_" + keys::switchState(sonido)));
}

void MemoryGame::play(const platform::Sound& sound) {
  if (sonido == keys::on) engine().audio().play(sound);
}

}  // namespace memory
