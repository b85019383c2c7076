#pragma once

#include <cairo.h>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "Picture.h"

// The languages the pictures are drawn in, and the words that more than one
// family of pictures shares.
namespace artgen {

inline constexpr std::array<std::string_view, 6> kLanguages{"en", "es", "fr", "de", "it", "pt"};

// One text per language, in the order of kLanguages.
using Localized = std::array<std::string_view, kLanguages.size()>;

namespace words {

inline constexpr Localized easy{"EASY", "FÁCIL", "FACILE", "LEICHT", "FACILE", "FÁCIL"};
inline constexpr Localized medium{"MEDIUM", "MEDIO", "MOYEN", "MITTEL", "MEDIO", "MÉDIO"};
inline constexpr Localized hard{"HARD", "DIFÍCIL", "DIFFICILE", "SCHWER", "DIFFICILE", "DIFÍCIL"};
inline constexpr Localized veryHard{"VERY HARD", "MUY DIFÍCIL", "TRÈS DIFFICILE",
                                    "SEHR SCHWER", "MOLTO DIFFICILE", "MUITO DIFÍCIL"};
inline constexpr Localized records{"RECORDS", "RÉCORDS", "RECORDS", "REKORDE", "RECORD", "RECORDES"};

}  // namespace words

// Adds one picture per language to `pictures`, named `prefix` + "_" + the
// language's code, each drawn with that language's text.
void addLocalizedPictures(std::vector<Picture>& pictures, std::string_view prefix, int width, int height,
                          const Localized& texts, const std::function<void(cairo_t*, std::string_view)>& draw);

}  // namespace artgen
