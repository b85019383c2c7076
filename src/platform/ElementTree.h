#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Element.h"
#include "platform/Math.h"
#include "platform/PlayArea.h"
#include "platform/TextFit.h"

namespace platform {

class Behaviour;
class Engine;

// Where an element lies: the map from its own space (origin at its pivot) to
// the canvas, and its rectangle in its own space.
struct ElementFrame {
  Affine world;
  Rect local;
};

// The retained tree of elements. It has three kinds of top-level element:
// the screen's root, which a screen load replaces; the persistent elements,
// which survive loads; and the overlay, drawn above everything, where the
// outside services show their views.
class ElementTree {
 public:
  explicit ElementTree(Engine* engine = nullptr);
  ~ElementTree();
  ElementTree(const ElementTree&) = delete;
  ElementTree& operator=(const ElementTree&) = delete;

  Vec2 canvasSize() const { return area_.canvas; }
  // A window exactly the canvas, as tests and benchmarks use.
  void setCanvasSize(Vec2 size) { setPlayArea(PlayArea::ofCanvas(size)); }
  const PlayArea& playArea() const { return area_; }
  void setPlayArea(const PlayArea& area);
  // Whether the canvas changed size since the last call: the screen is to
  // be laid out again.
  bool takeResized() { return std::exchange(resized_, false); }

  Element screenRoot() const { return handle(screenRoot_); }
  Element overlayRoot() const { return handle(overlayRoot_); }
  std::vector<Element> persistentRoots() const;
  // Destroys the screen's root at once and starts an empty one.
  Element replaceScreenRoot(std::string name);
  // Moves the element out of the screen so that it survives screen loads.
  void keepAcrossLoads(Element element);

  // Queries over the shown elements of the screen, then of the persistent ones.
  Element find(std::string_view name) const;
  std::vector<Element> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findBehaviour() const;
  // Every shown modal element on the overlay, topmost last.
  bool modalOpen() const;

  // Calls fn on each behaviour not yet ending, in creation order. Behaviours
  // added meanwhile are visited too.
  template <class F>
  void forEachBehaviour(F fn) const;

  // Frame step: destroys what was marked during the frame.
  void destroyMarked();
  // Frame step: places grid children and slider parts, and fits texts to
  // their boxes when a front end measures them; moves animations on.
  void layout();
  // The front end's text layout, or none: texts then show at their own size.
  void setTextMeasure(const TextMeasure* measure);
  void advanceAnimations(float dt);
  bool animating() const;

  // Whether anything that is drawn may have changed since the last call.
  bool takeChanged();
  void noteChanged() { changed_ = true; }

  // Visits the shown elements in drawing order (parents before children,
  // later siblings on top) with their frames and inherited alpha.
  using Visitor = std::function<void(Element, const ElementFrame&, float alpha)>;
  void visitDrawOrder(const Visitor& visit) const;
  // The topmost shown element under the point that takes pointer events.
  Element hitTest(Vec2 point) const;

  std::size_t elementCount() const;
  // What the tree's own lists hold, live or waiting for reuse: each stays
  // within what one screen needs, however long the session.
  std::size_t slotCount() const { return slots_.size(); }
  std::size_t behaviourSlotCount() const { return behaviours_.size(); }

 private:
  friend class Element;

  struct Slot {
    std::unique_ptr<Node> node;
    std::uint32_t generation = 1;
  };

  Element handle(std::uint32_t index) const;
  Node* resolve(std::uint32_t index, std::uint32_t generation) const;
  Node& at(std::uint32_t index) const { return *slots_[index].node; }
  std::uint32_t create(std::string name, std::uint32_t parent);
  std::uint32_t copySubtree(std::uint32_t source, std::uint32_t parent);
  void attachChild(std::uint32_t parent, std::uint32_t child);
  void detach(std::uint32_t index);
  void destroyLater(std::uint32_t index);
  void markDestroyed(std::uint32_t index);
  void release(std::uint32_t index);
  void compactBehaviours();
  Behaviour* attachBehaviour(std::uint32_t index, std::unique_ptr<Behaviour> behaviour);

  bool visible(std::uint32_t index) const;
  std::vector<std::uint32_t> topLevel() const;
  ElementFrame frameOf(std::uint32_t index) const;
  ElementFrame childFrame(const ElementFrame& parent, const Node& child) const;
  ElementFrame canvasFrame() const;
  void setWorldPosition(std::uint32_t index, Vec2 position);
  void layoutNode(std::uint32_t index);
  bool stackColumn(std::uint32_t index, const ColumnLayout& column);
  struct TextsToFit;
  void fitTexts();
  void collectTexts(std::uint32_t index, const ElementFrame& parent, TextsToFit& texts);
  void visitNode(std::uint32_t index, const ElementFrame& parent, float alpha, const Visitor& visit) const;
  void hitNode(std::uint32_t index, const ElementFrame& parent, Vec2 point, std::uint32_t& hit) const;
  // A slider's handle may reach past its track; all of it takes presses.
  bool onSliderHandle(const Node& node, const ElementFrame& frame, Vec2 point) const;
  Element findIn(std::uint32_t index, std::string_view name, bool shownOnly) const;
  void collectTagged(std::uint32_t index, std::string_view tag, std::vector<Element>& out) const;

  Engine* engine_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::uint32_t screenRoot_ = Node::kNone;
  std::uint32_t overlayRoot_ = Node::kNone;
  std::vector<std::uint32_t> persistent_;
  std::vector<std::uint32_t> marked_;
  std::vector<Behaviour*> behaviours_;  // creation order; null once ended
  std::size_t endedBehaviours_ = 0;
  const TextMeasure* measure_ = nullptr;
  PlayArea area_ = PlayArea::ofCanvas({PlayArea::kCanvasWidth, 1920});
  bool changed_ = true;
  bool resized_ = false;
};

template <class F>
void ElementTree::forEachBehaviour(F fn) const {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b != nullptr && !b->ending()) fn(*b);
  }
}

template <class T>
T* ElementTree::findBehaviour() const {
  for (Behaviour* b : behaviours_) {
    if (b == nullptr || b->ending() || !b->element().visible()) continue;
    if (auto* typed = dynamic_cast<T*>(b)) return typed;
  }
  return nullptr;
}

}  // namespace platform
