// The memory screens' texts in each language.
#include <gtest/gtest.h>

#include "MemoryHarness.h"

namespace {

using memory_testing::Memory;
using memory_testing::MemorySetup;

// The zero-based level is stored for the ladder only; for a fixed game the argument has no effect.
MemorySetup inLanguage(const char* code, bool ladder, int level = 0) {
  MemorySetup setup;
  setup.ladder = ladder;
  setup.strings["idioma"] = code;
  if (ladder) setup.ints["Memory Puzzle Level"] = level;
  return setup;
}

// Stored level 4 must appear as 5 in the badge, the level label and the end panel, which each have
// their own wording.
TEST(MemoryTexts, GermanLadderAtLevelFive) {
  Memory memory(inLanguage("de", true, 4));
  memory.open();
  auto& host = memory.host();
  EXPECT_EQ(host.findOnScreen("newGameButtonSmall").child(0).text(), "STUFE 5");
  EXPECT_FALSE(host.findOnScreen("newGameButtonSmall").interactable()) << "a badge, not a button";
  EXPECT_EQ(host.findOnScreen("levelLabel").text(), "STUFE 5");
  EXPECT_EQ(host.findOnScreen("levelTxtLabel").text(), "Stufe: 5");
  EXPECT_EQ(host.findOnScreen("botonStart").child(0).text(), "SPIELEN");
  EXPECT_EQ(host.findOnScreen("timerTxt").text(), "Übrige Zeit:");
  EXPECT_EQ(host.findOnScreen("scoreLabel").text(), "Punktestand: 0");
  EXPECT_EQ(host.findOnScreen("newGameButton").child(0).text(), "NÄCHSTE STUFE");
  // The end panel is read before the level has been played. At load it holds the texts for a win,
  // so this button already offers the next level.
  EXPECT_EQ(host.findOnScreen("botonPlayAgain").findText().text(), "Nächste Stufe");
  EXPECT_EQ(host.findOnScreen("botonBack").findText().text(), "« Zurück");
  EXPECT_EQ(host.findOnScreen("botonNew").findText().text(), "NEU");
  EXPECT_EQ(host.findOnScreen("tituloGameOver").text(), "Gut Gemacht!!");
  EXPECT_EQ(host.findOnScreen("botonRewardedAd").findText().text(),
            "Sehen Sie sich ein Video an,\num das Level erneut abzuspielen");
}

// The same button that offers the next level on the ladder offers a new game here, because a fixed
// difficulty has no next level.
TEST(MemoryTexts, PortugueseFixedDifficulty) {
  Memory memory(inLanguage("pt", false));
  memory.open();
  EXPECT_EQ(memory.host().findOnScreen("timerTxt").text(), "Tempo:");
  EXPECT_EQ(memory.host().findOnScreen("botonPlayAgain").findText().text(), "Jogar de Novo");
  EXPECT_EQ(memory.host().findOnScreen("tituloRecord").text(), "Nova Melhor Pontuação!!");
}

// Each code gets a fresh screen, as the language is stored before loading. The code is printed
// with a failure to show which one went wrong.
TEST(MemoryTexts, AnyOtherCodeIsEnglish) {
  for (const char* code : {"ko", "", "EN"}) {
    Memory memory(inLanguage(code, true));
    memory.open();
    EXPECT_EQ(memory.host().findOnScreen("timerTxt").text(), "Time Left:") << code;
    EXPECT_EQ(memory.host().findOnScreen("levelLabel").text(), "LEVEL 1") << code;
  }
}

// A time-out replaces the win texts the panel was loaded with. This covers the title, the line
// below it and the button.
TEST(MemoryTexts, SpanishTimeOutTexts) {
  Memory memory(inLanguage("es", true));
  memory.open();
  memory.host().tap("botonStart");
  memory.dealAll();
  memory.tap(memory.cards().front());
  // The tapped card starts the countdown after 0.2 s. The first level lasts 50 s, so 52 s run past
  // its end.
  memory.host().advance(52);
  EXPECT_EQ(memory.host().findOnScreen("tituloGameOver").text(), "Juego Terminado");
  EXPECT_EQ(memory.host().findOnScreen("txtTime").text(), "Se acabó el tiempo");
  EXPECT_EQ(memory.host().findOnScreen("botonPlayAgain").findText().text(), "Jugar de Nuevo");
}

}  // namespace
