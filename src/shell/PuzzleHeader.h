#pragma once

#include <initializer_list>
#include <string>

#include "platform/Element.h"
#include "shell/Language.h"

namespace platform {
class Engine;
}

namespace shell {

// What every puzzle screen shows at its top: the back button on the left and
// the title beside it. The screen binds the back button.
struct PuzzleHeader {
  platform::Element back;   // "botonBack"
  platform::Element title;  // "titulo"
};

// Where a screen's title sits: its centre's offset from the middle of the
// width, so that it clears the back button, its box's width and its size.
struct TitleLook {
  std::string text;
  float offset = 0;
  float width = 700;
  float fontSize = 76;
};

inline constexpr float kPuzzleHeaderBottom = 150;

PuzzleHeader puzzleHeader(platform::Element root, platform::Engine& engine, const TitleLook& title);

// A text of the screen in the stored language, on the element's first text.
struct ShownText {
  platform::Element element;
  const Localized& text;
};

void showTexts(std::string_view language, std::initializer_list<ShownText> texts);

}  // namespace shell
