#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A text the player reads in the language the screens show. The engine knows
// no language: the game gives its wording for a language code and its own
// rule picks, when a view opens.
class Wording {
 public:
  using Pick = std::function<std::string(std::string_view language)>;

  Wording() = default;
  explicit Wording(Pick pick) : pick_(std::move(pick)) {}
  // The same text in every language, as a name reads.
  static Wording same(std::string text) {
    return Wording([text = std::move(text)](std::string_view) { return text; });
  }

  // Empty for a wording that was never given.
  std::string in(std::string_view language) const { return pick_ ? pick_(language) : std::string(); }

 private:
  Pick pick_;
};

// The text with every "{field}" in it replaced by the value, so that each
// language puts a number where its grammar wants it.
std::string fillIn(std::string text, std::string_view field, std::string_view value);

}  // namespace platform
