#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Media.h"

namespace platform {

class Element;

// Where an element sits in its parent, in canvas units with y upward.
// Width = parent width × (anchorMax.x − anchorMin.x) + sizeDelta.x, and the
// same for the height. anchoredPosition is the pivot's offset from the point
// between the anchors that the pivot picks.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec3 localScale{1, 1, 1};
  Vec3 localRotation{0, 0, 0};  // degrees; x and y turn the element about its axes

  // Fills the parent, less the given margins.
  static RectTransform stretched(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // A fixed size at an anchor point of the parent; the pivot is the same
  // point of the element unless given.
  static RectTransform at(Vec2 anchor, Vec2 position, Vec2 size);
  static RectTransform at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot);
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct Text {
  std::string content;
  Color color{0, 0, 0, 1};
  float fontSize = 48;
  bool bold = false;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = true;
  // When above 0 a text too big for its box shrinks, down to this size.
  float minFontSize = 0;
  // Texts shown with the same group name show at one size, the smallest
  // any of them needs: the labels of a row of buttons.
  std::string sizeGroup = {};

  friend bool operator==(const Text&, const Text&) = default;

  // The fields a dump of the tree shows, in order.
  template <class Fields>
  void describe(Fields& f) const {
    f("text", content);
    f("textColor", color);
  }
};

enum class FillMethod { None, Horizontal, Vertical };
// How a picture meets its rectangle: stretched to it, whole inside it with
// its proportions, or covering it with its proportions and cut at the edges.
enum class ImageFit { Stretch, Contain, Cover };

// Shows a picture tinted by its colour; without a picture, a plain rectangle
// of the colour.
struct Image {
  Picture picture;
  Color color{1, 1, 1, 1};
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  ImageFit fit = ImageFit::Stretch;
  float cornerRadius = 0;  // rounds a plain rectangle

  template <class Fields>
  void describe(Fields& f) const {
    f("picture", picture);
    f("imageColor", color);
    f("fill", fillAmount);
  }
};

using ClickAction = std::function<void(Element self)>;

// Clicks on a release over the same button while interactable. Actions get
// the clicked element, so a template's actions still aim at each copy.
struct Button {
  bool interactable = true;
  std::vector<ClickAction> onClick;
  bool pressed = false;  // held down under the pointer, for drawing
  // Multiplied into the colour of the element's own image when drawn.
  Color pressedTint{0.82f, 0.82f, 0.82f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  // The pointer held the original down, not the copy.
  void onCopied() { pressed = false; }

  template <class Fields>
  void describe(Fields& f) const {
    f("interactable", interactable);
  }
};

struct Padding {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// Lays the active children out in rows from the top-left corner.
struct GridLayout {
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Padding padding;
};

// Stacks the shown children top down, each at its own height with the
// spacing between, the whole block centred in the element's height: a
// hidden child leaves no gap. A child keeps its place across.
struct ColumnLayout {
  float spacing = 0;
};

// An alpha applied to an element and everything under it.
struct FadeGroup {
  float alpha = 1;

  template <class Fields>
  void describe(Fields& f) const {
    f("alpha", alpha);
  }
};

struct Outline {
  bool shown = false;
  Color color{1, 0.85f, 0.2f, 1};
  float width = 8;

  template <class Fields>
  void describe(Fields& f) const {
    f("outline", shown);
  }
};

using SliderAction = std::function<void(Element self, float value)>;

// A horizontal control with a value. The pointer sets the value along the
// element's width; the layout pass moves the handle child and stretches the
// fill child to match.
struct Slider {
  float value = 0;
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  int handleChild = -1;
  int fillChild = -1;
  std::vector<SliderAction> onValueChanged;

  float normalized() const { return max > min ? (value - min) / (max - min) : 0; }

  template <class Fields>
  void describe(Fields& f) const {
    f("slider", value);
  }
};

}  // namespace platform
