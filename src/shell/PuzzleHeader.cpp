/*
 * Builds a puzzle screen's back button and title under the given root, and sets texts on elements
 * in a chosen language.
 */
#include "shell/PuzzleHeader.h"

#include "platform/Design.h"
#include "platform/Engine.h"
#include "shell/Colours.h"
#include "shell/CommonTexts.h"

namespace shell {

PuzzleHeader puzzleHeader(platform::Element root, platform::Engine& engine, const TitleLook& title) {
  namespace design = platform::design;
  using design::fromTop;
  PuzzleHeader header;
  header.back = design::labelledButton(root, "botonBack", fromTop(design::kTopLeft, 30, 30, {250, 110}, {0, 1}),
                                       engine.resources().picture("pill_blue"), std::string(texts::kBack.in("en")), 44,
                                       design::kWhite);
  header.title = design::label(root, "titulo", fromTop(design::kTop, title.offset, 30, {title.width, 110}, {0.5f, 1}),
                               title.text, title.fontSize, colours::kInk);
  // Keeps the title on one line even when it is wider than its box.
  header.title.part<platform::Text>()->wrap = false;
  return header;
}

// ShownText only refers to its Localized, which must last until this returns; setText is given a
// new string.
void showTexts(std::string_view language, std::initializer_list<ShownText> texts) {
  for (const ShownText& shown : texts) shown.element.findText().setText(std::string(shown.text.in(language)));
}

}  // namespace shell
