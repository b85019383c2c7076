#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Animator.h"
#include "platform/Math.h"
#include "platform/Parts.h"
#include "platform/TextFit.h"

namespace platform {

class Behaviour;
class ElementTree;
struct Node;

// A weak handle to an element of the tree. It is checked against the slot's
// generation on every use, so the handle of a destroyed element reads as gone
// and every operation through it does nothing and returns a default. Setters
// return the handle so that designs can chain them.
class Element {
 public:
  Element() = default;

  bool alive() const { return node() != nullptr; }
  explicit operator bool() const { return alive(); }
  friend bool operator==(const Element&, const Element&) = default;

  // Identity
  std::string name() const;
  Element setName(std::string name) const;
  std::string tag() const;
  Element setTag(std::string tag) const;

  // Hierarchy
  bool activeSelf() const;
  bool visible() const;  // active, and every ancestor active
  Element setActive(bool active) const;
  Element parent() const;
  int childCount() const;
  Element child(int index) const;
  std::vector<Element> children() const;
  int siblingIndex() const;
  // Makes this the last child of the new parent, keeping its local layout values.
  Element setParent(Element parent) const;
  Element addChild(std::string name) const;
  // A copy of this subtree, parts and behaviours included, as the last child of parent.
  Element copyUnder(Element parent) const;
  // Deferred to the end of the frame; the behaviours and their sequences end with it.
  void destroy() const;
  bool destroying() const;
  // The first descendant of that name, depth first.
  Element findChild(std::string_view name) const;
  // This element if it has a text, else the first descendant with one, depth first.
  Element findText() const;

  // Rectangle transform
  RectTransform transform() const;
  Element setTransform(const RectTransform& transform) const;
  Vec2 anchoredPosition() const;
  Element setAnchoredPosition(Vec2 position) const;
  Vec2 sizeDelta() const;
  Element setSizeDelta(Vec2 sizeDelta) const;
  Element setAnchors(Vec2 min, Vec2 max) const;
  Element setPivot(Vec2 pivot) const;
  Vec3 localScale() const;
  Element setLocalScale(Vec3 scale) const;
  Vec3 localRotation() const;
  Element setLocalRotation(Vec3 degrees) const;
  Vec2 size() const;  // the rectangle's width and height
  Element setSize(Vec2 size) const;  // through sizeDelta, for the current anchors
  Vec2 worldPosition() const;  // the pivot, in canvas units
  Element setWorldPosition(Vec2 position) const;
  Rect worldRect() const;  // bounding box on the canvas

  // Pointer
  bool blocksPointer() const;
  Element setBlocksPointer(bool blocks) const;  // a panel that stops the pointer
  // Laid out on the whole window instead of its parent, past the play
  // area's sides: a screen's background, a dimming veil.
  bool reachesWindowEdges() const;
  Element setReachesWindowEdges(bool reaches) const;
  bool modal() const;
  Element setModal(bool modal) const;  // on the overlay: takes all input while shown

  // Parts, for designs and controllers. Null when gone or absent; never
  // keep the pointer past the current frame.
  template <class P>
  P* part() const;
  template <class P>
  const P* view() const;  // reads without noting a change
  template <class P>
  bool has() const {
    return view<P>() != nullptr;
  }
  template <class P>
  Element addPart(P value) const;
  // A text part's content is bounded as setText bounds it.
  Element addPart(Text text) const;

  // Text
  std::string text() const;
  Element setText(std::string content) const;
  // How the text shows once the layout has fitted it to its box, with a
  // front end that measures texts; nothing before that.
  std::optional<FittedText> fittedText() const;
  // The size it shows at: its own until fitted.
  float shownFontSize() const;
  // Where its ink lies on the canvas, once fitted.
  std::optional<Rect> textInk() const;
  Color textColor() const;
  Element setTextColor(Color color) const;

  // Image
  Picture picture() const;
  Element setPicture(Picture picture) const;
  Color imageColor() const;
  Element setImageColor(Color color) const;
  float fillAmount() const;
  Element setFillAmount(float amount) const;

  // Button
  Element onClick(ClickAction action) const;
  bool interactable() const;
  Element setInteractable(bool interactable) const;

  // Animator
  bool flag(const std::string& name) const;
  Element setFlag(const std::string& name, bool value) const;
  Element setAnimatorEnabled(bool enabled) const;

  // Fade group
  float alpha() const;
  Element setAlpha(float alpha) const;

  // Outline
  bool outlineShown() const;
  Element setOutlineShown(bool shown) const;

  // Slider; setting a new value runs the change actions.
  float sliderValue() const;
  Element setSliderValue(float value) const;

  // Behaviours
  template <class T>
  T* behaviour() const;
  template <class T, class... Args>
  T* addBehaviour(Args&&... args) const;
  std::vector<Behaviour*> behaviours() const;

  ElementTree* tree() const { return tree_; }
  std::uint32_t index() const { return index_; }

 private:
  friend class ElementTree;
  Element(ElementTree* tree, std::uint32_t index, std::uint32_t generation)
      : tree_(tree), index_(index), generation_(generation) {}

  Node* node() const;
  Node* changing() const;  // node(), noting that what is drawn may change
  template <class P>
  P* mutablePart() const;  // part() without noting a change; the caller notes it
  Behaviour* attach(std::unique_ptr<Behaviour> behaviour) const;

  ElementTree* tree_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace platform

#include "platform/Node.h"

namespace platform {

template <class P>
P* Element::part() const {
  Node* n = changing();
  if (n == nullptr) return nullptr;
  auto& slot = n->slot<P>();
  return slot ? &*slot : nullptr;
}

template <class P>
P* Element::mutablePart() const {
  Node* n = node();
  if (n == nullptr) return nullptr;
  auto& slot = n->slot<P>();
  return slot ? &*slot : nullptr;
}

template <class P>
const P* Element::view() const {
  const Node* n = node();
  if (n == nullptr) return nullptr;
  const auto& slot = n->slot<P>();
  return slot ? &*slot : nullptr;
}

template <class P>
Element Element::addPart(P value) const {
  if (Node* n = changing()) n->slot<P>() = std::move(value);
  return *this;
}

template <class T>
T* Element::behaviour() const {
  const Node* n = node();
  if (n == nullptr) return nullptr;
  for (const auto& b : n->behaviours) {
    if (auto* typed = dynamic_cast<T*>(b.get())) return typed;
  }
  return nullptr;
}

template <class T, class... Args>
T* Element::addBehaviour(Args&&... args) const {
  static_assert(std::is_base_of_v<Behaviour, T>);
  if (node() == nullptr) return nullptr;
  return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

}  // namespace platform
