#include "tictactoe/ComputerRecord.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/SaturatingMath.h"
#include "tictactoe/Keys.h"

namespace tictactoe {

namespace {

// The count each ending adds to, by Ending.
constexpr std::array<std::string_view, 3> kCountKeys{keys::draws, keys::wins, keys::losses};

// A count below zero was never played: it counts as none.
std::int32_t countOf(platform::PrefReader& stored, std::string_view key) {
  return std::max(stored.getInt(key), std::int32_t{0});
}

}  // namespace

ComputerRecord storedRecord(platform::PrefReader& stored) {
  return {countOf(stored, keys::wins), countOf(stored, keys::losses), countOf(stored, keys::draws)};
}

platform::PrefDecision recordDecision(Ending ending) {
  const std::string key(kCountKeys.at(static_cast<std::size_t>(ending)));
  return [key](platform::PrefReader& stored) -> std::vector<platform::PrefWrite> {
    return {{key, platform::saturatingAdd(countOf(stored, key), 1)}};
  };
}

}  // namespace tictactoe
