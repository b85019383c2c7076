/*
 * Turns the tree's shown elements into a flat list of draw commands in output pixels. drawListOf()
 * sets the scale and walks the tree, and a builder appends the commands for each element's image,
 * text and outline, so the order in the list is the order of painting. Element space counts y
 * upward and the output counts rows downward; toPixels() makes that turn for all corners. The box
 * functions and the comparison of commands serve the search for what changed between two frames.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/ElementTree.h"

namespace platform {

PixelBox intersection(const PixelBox& a, const PixelBox& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const int right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
  // Boxes that only touch share no pixel: columns 0 to 4 and 4 to 8 give x = 4 and right = 4, so
  // the result is empty.
  if (right <= x || bottom <= y) return {};
  return {x, y, right - x, bottom - y};
}

PixelBox unionOf(const PixelBox& a, const PixelBox& b) {
  // An empty box adds nothing, so a loop can gather a union starting from a default box without
  // pulling in the point 0, 0.
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

bool DrawCommand::upright() const {
  const auto& p = corners;
  // Corners run lower-left, lower-right, upper-right, upper-left, and rows count downward, so the
  // upper edge has the smaller y. The strict comparisons also turn away boxes without width or
  // height.
  return p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x && p[0].x < p[1].x &&
         p[3].y < p[0].y;
}

PixelBox DrawCommand::bounds() const {
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const Vec2& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Rounds outward so that partly covered pixels count: 10.2 to 12.1 becomes x = 10 with a width
  // of 3.
  const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
  return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

// damageBetween() redraws nothing for equal commands, so a new field that affects the pixels must
// be compared here too, or stale pixels stay on the output.
bool operator==(const DrawCommand& a, const DrawCommand& b) {
  return a.kind == b.kind && a.corners == b.corners && a.color == b.color && a.picture == b.picture &&
         a.source == b.source && a.width == b.width && a.height == b.height && a.radius == b.radius &&
         a.text == b.text;
}

namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Fits a picture's shape into a rectangle, centred, keeping its proportions.
Rect contained(const Rect& box, float pictureWidth, float pictureHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || box.width <= 0 || box.height <= 0) return box;
  // The smaller ratio lets both sides fit: a 50 by 50 picture in a 200 by 100 box is scaled by 2,
  // not 4, and gets 50 free on the left and right.
  const float scale = std::min(box.width / pictureWidth, box.height / pictureHeight);
  const float w = pictureWidth * scale, h = pictureHeight * scale;
  return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

// The part of the source that covers the rectangle with its proportions, centred.
Rect covering(const Rect& source, const Rect& box) {
  if (source.width <= 0 || source.height <= 0 || box.width <= 0 || box.height <= 0) return source;
  const float boxAspect = box.width / box.height, pictureAspect = source.width / source.height;
  Rect cut = source;
  // Cuts the side that is too long: a 200 by 100 source for a square box keeps a width of 200 * 1
  // / 2 = 100, starting 50 in.
  if (pictureAspect > boxAspect) {
    cut.width = source.width * boxAspect / pictureAspect;
    cut.x = source.x + (source.width - cut.width) / 2;
  } else {
    cut.height = source.height * pictureAspect / boxAspect;
    cut.y = source.y + (source.height - cut.height) / 2;
  }
  return cut;
}

// Appends to a list it holds by reference, so the list must outlive the builder, and its height
// must be set first because toPixels() reads it.
class DrawListBuilder {
 public:
  DrawListBuilder(DrawList& list, const Rect& window, float pixelsPerUnit)
      : list_(list), window_(window), pixelsPerUnit_(pixelsPerUnit) {}

  void add(Element element, const ElementFrame& frame, float alpha) {
    if (alpha <= 0) return;
    // Later commands paint over earlier ones: the text lies on the image, and the outline on both.
    if (const auto* image = element.view<Image>()) addImage(*image, tintOf(element), frame, alpha);
    if (const auto* text = element.view<Text>()) addText(*text, element.fittedText(), frame, alpha);
    if (const auto* outline = element.view<Outline>(); outline && outline->shown) addOutline(*outline, frame, alpha);
  }

 private:
  static Color tintOf(Element element) {
    const auto* button = element.view<Button>();
    if (button == nullptr) return {1, 1, 1, 1};
    // Tested before pressed, so a disabled button keeps its disabled tint even while held down.
    if (!button->interactable) return button->disabledTint;
    if (button->pressed) return button->pressedTint;
    return {1, 1, 1, 1};
  }

  Vec2 pixelScaleOf(const ElementFrame& frame) const {
    const Affine& m = frame.world;
    // Taking the lengths of the axes leaves rotation and mirroring out: an axis of (0, 2) at 3
    // pixels per unit gives 6.
    return {std::hypot(m.a, m.b) * pixelsPerUnit_, std::hypot(m.c, m.d) * pixelsPerUnit_};
  }

  std::array<Vec2, 4> toPixels(const ElementFrame& frame, const Rect& local) const {
    const Vec2 corners[4] = {{local.x, local.y},
                             {local.x + local.width, local.y},
                             {local.x + local.width, local.y + local.height},
                             {local.x, local.y + local.height}};
    std::array<Vec2, 4> result{};
    const auto outputHeight = static_cast<float>(list_.height);
    for (int i = 0; i < 4; ++i) {
      const Vec2 world = frame.world.apply(corners[i]);
      // With 2 pixels per unit, a window starting at y = -50 and 600 output rows, a world y of 50
      // lands on row 600 - 100 * 2 = 400.
      result[i] = {(world.x - window_.x) * pixelsPerUnit_, outputHeight - (world.y - window_.y) * pixelsPerUnit_};
    }
    return result;
  }

  DrawCommand& push(DrawKind kind, const ElementFrame& frame, const Rect& area, Color color) {
    // The returned reference points into the vector and holds only until the next command is
    // added.
    DrawCommand& command = list_.commands.emplace_back();
    command.kind = kind;
    command.corners = toPixels(frame, area);
    command.color = color;
    return command;
  }

  void addImage(const Image& image, Color tint, const ElementFrame& frame, float alpha) {
    Color color = multiply(image.color, tint);
    color.a *= alpha;
    // An alpha that rounds to 0 of 255 shows nothing: 0.001 gives 0.255 and is dropped, 0.002
    // gives 0.51 and is kept.
    if (color.a * 255 < 0.5f) return;
    Rect area = frame.local;
    Rect source;
    DrawKind kind = DrawKind::Fill;
    const Picture& p = image.picture;
    if (p.valid()) {
      // A picture that is named but has no pixels draws nothing, rather than a plain rectangle in
      // its place.
      if (!p.hasPixels()) return;
      kind = DrawKind::Picture;
      // Regions count y up from the bottom; a picture's rows run down from the top.
      source = {static_cast<float>(p.region.x), static_cast<float>(p.sourceHeight - p.region.y - p.region.height),
                static_cast<float>(p.region.width), static_cast<float>(p.region.height)};
      if (image.fit == ImageFit::Contain) area = contained(area, source.width, source.height);
      if (image.fit == ImageFit::Cover) source = covering(source, area);
    } else if (image.cornerRadius > 0) {
      kind = DrawKind::RoundedFill;
    }

    // The fill comes after the fit, so it cuts the fitted picture and not the free space round it.
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.fillMethod == FillMethod::Horizontal) {
      area.width *= fill;
      source.width *= fill;
    } else if (image.fillMethod == FillMethod::Vertical) {
      area.height *= fill;
      // Keeps the lower part. Source rows run down, so its start moves: of 80 rows a fill of 0.25
      // skips 60 and keeps 20. The area's y stays, as it already is the lower edge.
      source.y += source.height * (1 - fill);
      source.height *= fill;
    }
    if (area.width <= 0 || area.height <= 0) return;
    DrawCommand& command = push(kind, frame, area, color);
    command.source = source;
    if (kind == DrawKind::Picture) command.picture = p.name;
    if (kind == DrawKind::RoundedFill) {
      const Vec2 scale = pixelScaleOf(frame);
      command.width = static_cast<int>(std::lround(area.width * scale.x));
      command.height = static_cast<int>(std::lround(area.height * scale.y));
      // The smaller scale keeps the corners within bounds on both axes when the element is
      // stretched unevenly.
      command.radius = static_cast<int>(std::lround(image.cornerRadius * std::min(scale.x, scale.y)));
      // Takes back the command just pushed; the reference to it must not be used after this.
      if (command.width < 1 || command.height < 1) list_.commands.pop_back();
    }
  }

  // A fitted text shows at its fitted size and lines; the front end still
  // shrinks it should the element's own scale round it out of its box.
  void addText(const Text& text, const std::optional<FittedText>& fitted, const ElementFrame& frame, float alpha) {
    if (text.content.empty()) return;
    const Vec2 scale = pixelScaleOf(frame);
    const int width = static_cast<int>(std::lround(frame.local.width * scale.x));
    const int height = static_cast<int>(std::lround(frame.local.height * scale.y));
    if (width < 1 || height < 1) return;
    Color color = text.color;
    color.a *= alpha;
    if (color.a * 255 < 0.5f) return;
    DrawCommand& command = push(DrawKind::Text, frame, frame.local, color);
    command.width = width;
    command.height = height;
    command.text = text;
    if (fitted) {
      command.text.fontSize = fitted->fontSize;
      command.text.wrap = fitted->wrap;
    }
    // Scaled only after the fitted size is in place, as that is in element units too: 20 at a
    // scale of 2 becomes 40 pixels.
    command.text.fontSize *= scale.y;
    command.text.minFontSize *= scale.y;
    // The faded colour is already in command.color. Left here as well, it would make texts that
    // draw alike compare as different.
    command.text.color = {};
  }

  void addOutline(const Outline& outline, const ElementFrame& frame, float alpha) {
    Color color = outline.color;
    color.a *= alpha;
    if (color.a * 255 < 0.5f) return;
    const Rect r = frame.local;
    const float w = outline.width;
    // The bands lie outside the rectangle and do not overlap, so a translucent outline has no
    // darker corners: round 100 by 40 with a width of 2, two are 104 by 2 and two are 2 by 40.
    const Rect edges[4] = {{r.x - w, r.y - w, r.width + 2 * w, w},
                           {r.x - w, r.y + r.height, r.width + 2 * w, w},
                           {r.x - w, r.y, w, r.height},
                           {r.x + r.width, r.y, w, r.height}};
    for (const Rect& edge : edges) push(DrawKind::Fill, frame, edge, color);
  }

  DrawList& list_;
  Rect window_;
  float pixelsPerUnit_;
};

}  // namespace

DrawList drawListOf(const ElementTree& tree, int pixelWidth, int pixelHeight, Color background) {
  DrawList list;
  list.width = pixelWidth;
  list.height = pixelHeight;
  list.background = background;
  const Rect& window = tree.playArea().window;
  // Leaves a list with only its size and background, and keeps the division below away from zero.
  if (pixelWidth <= 0 || pixelHeight <= 0 || window.width <= 0) return list;
  // The width alone sets the scale for both axes: 1080 pixels over 540 units give 2.
  DrawListBuilder builder(list, window, static_cast<float>(pixelWidth) / window.width);
  tree.visitDrawOrder([&builder](Element element, const ElementFrame& frame, float alpha) {
    builder.add(element, frame, alpha);
  });
  return list;
}

}  // namespace platform
