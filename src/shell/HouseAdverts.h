#pragma once

#include <array>
#include <string_view>

namespace shell {

// The studio's puzzles that the house adverts show, in turn, by the names in
// their advert pictures.
inline constexpr std::array<std::string_view, 5> kHouseAdverts{"memory", "sliding", "sudoku", "tictactoe",
                                                               "wordsearch"};

}  // namespace shell
