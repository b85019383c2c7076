#pragma once

#include <optional>
#include <vector>

#include "platform/Behaviour.h"
#include "wordsearch/WordSearchState.h"

namespace wordsearch {

class WordSearch;

// Draws the player's lines over the letter grid: a bar from the letter where
// a gesture starts to the letter nearest the pointer, reported to the
// word search when let go over another letter, and kept until undone. Its
// element overlays the grid with the same rectangle and anchoring, so the
// bars share the cells' layout space. The mouse and touch components only
// say what the pointer did this frame.
class DrawLines : public platform::Behaviour {
 public:
  // Settings of the screen's design.
  platform::Element line;  // a bar, its anchored position its centre, sized directly
  float lineWidth = 40;
  bool lineWithCellWidth = true;
  float lineEndLength = 1;  // added to the bar's length, in cells
  float lineTransparency = 0.5f;
  bool randomColors = true;

  WordSearch* wordSearch = nullptr;
  std::optional<int> startCharacterCell;  // cell indexes
  std::optional<int> endCharacterCell;
  bool drawing = false;
  platform::Element currentLine;
  std::vector<platform::Element> lines;  // finished bars, oldest first

  void start() override;
  void update() override;
  // The cells moved: the finished bars lie on them again, and a line in
  // progress ends as a cancelled touch ends it.
  void resized() override;
  // Takes the newest finished line back.
  void undo();
  // The lines of a board continued from where it was left, oldest first,
  // each in its own colour, over cells already in their places.
  void drawAgain(const std::vector<Line>& saved);

  enum class Gesture { None, Start, Drag, End, Cancel };
  struct Pointer {
    Gesture gesture = Gesture::None;
    platform::Vec2 position;
    bool endsToo = false;  // a press and its release in the same frame
  };

 protected:
  virtual Pointer pointer() const = 0;
  // How far from a letter's centre the pointer still catches it.
  virtual float catchRadius() const = 0;

 private:
  std::optional<int> closestCharacter(platform::Vec2 position) const;
  void begin(platform::Vec2 position);
  void follow(platform::Vec2 position);
  void finish();
  void discard();
  void shape(platform::Element bar, int from, int to);
  // The bar's colour as a line keeps it.
  int colourOf(platform::Element bar) const;
  platform::Element cellElement(int index) const;
};

}  // namespace wordsearch
