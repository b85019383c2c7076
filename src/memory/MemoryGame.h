#pragma once

#include <optional>
#include <string>
#include <vector>

#include "memory/BoardGeometry.h"
#include "memory/StoredResults.h"
#include "platform/Behaviour.h"
#include "platform/Parts.h"
#include "platform/Prefs.h"

namespace memory {

// A declared level record; the boards come from the level tables instead.
struct level {
  int x = 0;
  int y = 0;
  std::vector<platform::Picture> images;
};

// One memory level per screen load: on "Memory game" a fixed difficulty with
// a clock that counts up, on "Memory game levels" one level of the extra
// ladder with a countdown and a running score. Its element is the board:
// its rectangle and grid layout hold the cards.
class MemoryGame : public platform::BehaviourOf<MemoryGame> {
 public:
  // How often a running clock's label is shown anew when nothing else moves.
  static constexpr double kClockRefreshSeconds = 1.0 / 20;

  // Settings of the screen's design.
  std::vector<level> levels;
  bool useLevels = false;
  platform::Element cell;
  platform::Element cell_animacion;
  platform::Element newGameButton;
  platform::Element newGameButtonSmall;
  platform::Element startLevelUI;
  platform::Element gameOverAnimator;
  platform::Element levelLabel;
  platform::Element timerLabel;
  platform::Element levelTxtLabel;
  platform::Element scoreLabel;
  float effectTime = 1;
  bool center = false;
  platform::Element timerTxt;
  platform::Element tituloGameOver;
  platform::Element tituloRecord;
  platform::Element botonNew;
  platform::Element botonBack;
  platform::Element botonPlayAgain;
  platform::Element botonSound;
  platform::Element botonStart;
  platform::Element botonRewardedAd;
  platform::Element txtTime;
  platform::Element linea;
  platform::Element timerBar;
  platform::Sound audioCarta;
  platform::Sound audioWelldone;
  platform::Sound audioGameover;
  std::vector<platform::Picture> images;
  // Used when no difficulty is stored.
  int nivel = 0;
  int x = 0;
  int y = 0;

  void start() override;
  void update() override;
  // The board has a new shape: its cards lie anew, as they would have been
  // dealt in it, and nothing of the level changes.
  void resized() override;

  void tileFlipped(platform::Element card);
  void startLevel();
  void openLevelUI();
  std::vector<platform::Picture> getRandomSprites(int pairs);

  void done();
  void GameOver();
  void InterstitialClosed() { GameOver(); }
  void GameOverLevel();
  void ShowRewardedVideo();
  void CompleteMethod(bool completed);
  void newGame();
  void quit();
  void cambiarSonidoJuego();

  // For tests and dumps.
  int pairsLeftNow() const { return pairsLeft; }
  int score() const { return puntos; }
  float elapsed() const { return static_cast<float>(time_); }
  float secondsLeft() const { return timeExtra; }

 private:
  void setUpLadder(float ratio);
  void setUpFixedDifficulty(float ratio);
  void setLadderTexts(std::string_view language);
  void setTexts();
  void setUpSound();
  std::optional<Board> boardForShape(float ratio) const;
  GridGaps designGaps(const platform::GridLayout& grid) const;
  void sizeCells();
  void ladderGameOver(const WonLevel& won);
  void fixedGameOver(const WonLevel& won);
  void recordRevised(const std::vector<platform::PrefWrite>& written, std::string_view recordKey);
  void moveLadderFromStart(LadderProgress to);
  void timeOut();
  void play(const platform::Sound& sound);
  void resetLadderAfterLoss();
  platform::Sequence loadGrid();
  platform::Sequence checkTiles(platform::Element tile1, platform::Element tile2);

  // The grid's paddings as the design gave them, before centring moved them.
  platform::Padding designPadding;
  // A fixed difficulty's board comes from the table only when one is stored.
  bool nivelStored = false;
  float maxTime = 0;
  float tiempoRecord = 0;
  int nivelRecord = 0;
  int puntosRecord = 0;
  int nivelExtra = 0;
  // The ladder as it stood when this level opened.
  LadderProgress ladderStart;
  std::string sonido;
  int numpartidas = -1;
  bool gameOver = false;
  bool gameOverLevel = false;
  std::string txtPuntos;
  std::string txtPlayAgain;
  std::string txtGameOver;
  std::string txtTimeUp;
  std::string txtLevelCompleted;
  platform::Element flippedTile;
  int pairsLeft = 0;
  bool timer = false;
  // Summed in double so that an hour of frames does not drift; shown, stored
  // and submitted as the float it rounds to.
  double time_ = 0;
  float timeExtra = 0;
  bool levelUpdated = false;
  int puntos = 0;
};

}  // namespace memory
