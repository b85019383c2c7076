/*
 * Holds the wording of the memory game's two screens as compile-time tables, one Localized value
 * per text. A string's position decides its language, so a swapped pair would still compile and
 * simply show the wrong one. Wording that the rest of the shell also uses, here the back label, is
 * taken from the shared texts by a using-declaration, so it has one definition.
 */
#pragma once

#include "shell/CommonTexts.h"
#include "shell/Language.h"

// Every text of the memory screens, in the order es, fr, de, it, pt, en.
namespace memory::texts {

using shell::Localized;

// Both screens.
inline constexpr Localized kNewRecord{{"¡Nuevo Récord!", "Nouveau Meilleur Score!!", "Neuer HighScore!!",
                                       "Nuovo Miglior Punteggio!!", "Nova Melhor Pontuação!!", "New High Score!!"}};
inline constexpr Localized kNew{{"NUEVO", "NOUVEAU", "NEU", "NUOVO", "NOVO", "NEW"}};
using shell::texts::kBack;
inline constexpr Localized kWellDone{{"¡Bien Hecho!", "Bien Joué!!", "Gut Gemacht!!", "Molto Bene!!", "Bem Feito!!",
                                      "Well Done!!"}};

// The fixed difficulties.
inline constexpr Localized kTime{{"Tiempo:", "Temps:", "Zeit:", "Tempo:", "Tempo:", "Time:"}};
inline constexpr Localized kPlayAgain{{"Jugar de Nuevo", "Rejouer", "Nochmal Abspielen", "Gioca di Nuovo",
                                       "Jogar de Novo", "Play Again"}};

// The extra ladder.
inline constexpr Localized kTimeLeft{{"Tiempo Restante:", "Temps Restant:", "Übrige Zeit:", "Tempo Rimasto:",
                                      "Tempo Restante:", "Time Left:"}};
inline constexpr Localized kNextLevel{{"Siguiente Nivel", "Niveau Suivant", "Nächste Stufe", "Livello Successivo",
                                       "Próximo Nível", "Next Level"}};
// Each string carries one line break, placed where that language's phrase divides, so whatever
// shows it needs room for two lines.
inline constexpr Localized kWatchVideo{{"Ver un vídeo para\nrepetir el nivel", "Regarder une vidéo\npour rejouer le niveau",
                                        "Sehen Sie sich ein Video an,\num das Level erneut abzuspielen",
                                        "Guarda un video per\nrigiocare il livello", "Assista a um vídeo\npara repetir o nível",
                                        "Watch a video ad to\nreplay the level"}};
// The capital form of kNextLevel is a text of its own: a plain ASCII conversion would miss letters
// such as Ä in NÄCHSTE and Ó in PRÓXIMO. New wording there has to be repeated here.
inline constexpr Localized kNextLevelCaps{{"SIGUIENTE NIVEL", "NIVEAU SUIVANT", "NÄCHSTE STUFE", "LIVELLO SUCCESSIVO",
                                           "PRÓXIMO NÍVEL", "NEXT LEVEL"}};
inline constexpr Localized kPlay{{"JUGAR", "JOUER", "SPIELEN", "GIOCARE", "JOGAR", "PLAY"}};
// The trailing space belongs to the text, so a number can be appended directly: "LEVEL " and 3
// read "LEVEL 3".
inline constexpr Localized kLevelPrefix{{"NIVEL ", "NIVEAU ", "STUFE ", "LIVELLO ", "NÍVEL ", "LEVEL "}};
inline constexpr Localized kLevelLine{{"Nivel: ", "Niveau: ", "Stufe: ", "Livello: ", "Nível: ", "Level: "}};
// Ends in a space, as kLevelLine does, whereas kTime and kTimeLeft stop at the colon and bring no
// gap before a value.
inline constexpr Localized kScore{{"Puntos: ", "Points: ", "Punktestand: ", "Punteggio: ", "Pontuação: ", "Score: "}};

// Kept for the end of a ladder level.
inline constexpr Localized kGameOver{{"Juego Terminado", "Jeu Terminé", "Spiel Vorbei", "Gioco Finito", "Fim de Jogo",
                                      "Game Over"}};
inline constexpr Localized kTimeUp{{"Se acabó el tiempo", "Le temps est écoulé", "Die Zeit ist um", "Tempo scaduto",
                                    "Acabou o tempo", "Time's Up"}};
inline constexpr Localized kLevelCompleted{{"¡Nivel Completado!", "Niveau Terminé!!", "Level Abgeschlossen!!",
                                            "Livello Completato!!", "Nível Completo!!", "Level Completed!!"}};

}  // namespace memory::texts
