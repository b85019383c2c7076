#pragma once

#include <array>

#include "shell/Language.h"
#include "sudoku/Rating.h"

// The difficulties as a player reads them, in the order es, fr, de, it, pt, en.
namespace sudoku::texts {

using shell::Localized;

inline constexpr Localized kEasy{{"Fácil", "Facile", "Leicht", "Facile", "Fácil", "Easy"}};
inline constexpr Localized kMedium{{"Medio", "Moyen", "Mittel", "Medio", "Médio", "Medium"}};
inline constexpr Localized kHard{{"Difícil", "Difficile", "Schwer", "Difficile", "Difícil", "Hard"}};
inline constexpr Localized kExpert{{"Experto", "Expert", "Experte", "Esperto", "Especialista", "Expert"}};
inline constexpr Localized kExtreme{{"Extremo", "Extrême", "Extrem", "Estremo", "Extremo", "Extreme"}};

inline const Localized& difficultyText(Difficulty difficulty) {
  static constexpr std::array<const Localized*, 5> kByDifficulty{&kEasy, &kMedium, &kHard, &kExpert, &kExtreme};
  return *kByDifficulty[static_cast<int>(difficulty)];
}

}  // namespace sudoku::texts
