/*
 * Gives the rest of the program its handle on one node of an ElementTree. A handle holds the tree,
 * an index and a generation, and looks its node up again on each use, so it can outlive the node.
 * Once the node is gone, readers answer with a default and setters do nothing. Setters return the
 * handle itself, so calls can be chained, and they are const because they change the node and not
 * the handle. Setters that alter the drawing tell the tree through noteChanged(), mostly only when
 * the value really differs.
 */
#include "platform/Element.h"

#include <algorithm>
#include <cmath>

#include "platform/Behaviour.h"
#include "platform/ElementTree.h"
#include "platform/TextBounds.h"

namespace platform {

// Null for a handle without a tree or one whose node is gone. A result that is not null also
// proves that tree_ is set, which is why the methods below use tree_ freely after this check.
Node* Element::node() const { return tree_ == nullptr ? nullptr : tree_->resolve(index_, generation_); }

// Notes the change before the caller has written anything and without comparing, so use it only
// where a write surely follows. Setters that may repeat a value go through assignTracked instead.
Node* Element::changing() const {
  Node* n = node();
  if (n != nullptr) tree_->noteChanged();
  return n;
}

namespace {
// Notes a change only when the value differs, so that code which sets the
// same value every frame does not make a still screen redraw.
template <class T>
void assignTracked(T& field, const T& value, ElementTree& tree) {
  // Both arguments share one type T, so a value of another type must be converted by the caller
  // before it is compared.
  if (field == value) return;
  field = value;
  tree.noteChanged();
}
}  // namespace

// Identity -------------------------------------------------------------------

std::string Element::name() const {
  const Node* n = node();
  return n ? n->name : std::string();
}

Element Element::setName(std::string name) const {
  if (Node* n = node()) n->name = std::move(name);
  return *this;
}

std::string Element::tag() const {
  const Node* n = node();
  return n ? n->tag : std::string();
}

Element Element::setTag(std::string tag) const {
  if (Node* n = node()) n->tag = std::move(tag);
  return *this;
}

// Hierarchy ------------------------------------------------------------------

bool Element::activeSelf() const {
  const Node* n = node();
  return n && n->activeSelf;
}

// Asks the tree, because activeSelf() knows only the element's own flag and nothing of its
// parents.
bool Element::visible() const { return node() != nullptr && tree_->visible(index_); }

Element Element::setActive(bool active) const {
  Node* n = node();
  if (n != nullptr && n->activeSelf != active) {
    n->activeSelf = active;
    tree_->noteChanged();
  }
  return *this;
}

// setParent climbs through this until it gets an empty handle, so the parent of a root must come
// back as one.
Element Element::parent() const {
  const Node* n = node();
  return n ? tree_->handle(n->parent) : Element();
}

int Element::childCount() const {
  const Node* n = node();
  return n ? static_cast<int>(n->children.size()) : 0;
}

Element Element::child(int index) const {
  const Node* n = node();
  if (n == nullptr || index < 0 || index >= static_cast<int>(n->children.size())) return {};
  return tree_->handle(n->children[index]);
}

// A list of handles made at the time of the call, so the caller may add, move or destroy children
// while walking it.
std::vector<Element> Element::children() const {
  std::vector<Element> result;
  if (const Node* n = node()) {
    for (std::uint32_t child : n->children) result.push_back(tree_->handle(child));
  }
  return result;
}

// A root and a dead handle give 0, the same as a first child. Siblings waiting to be destroyed
// count as long as they are in the list.
int Element::siblingIndex() const {
  const Node* n = node();
  if (n == nullptr || n->parent == Node::kNone) return 0;
  const auto& siblings = tree_->at(n->parent).children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), index_) - siblings.begin());
}

Element Element::setParent(Element parent) const {
  if (node() == nullptr || parent.tree_ != tree_ || !parent.alive() || parent == *this) return *this;
  // Climbs from the new parent to the root. With A above B above C, A.setParent(C) visits C, then
  // B, then A and stops there; attaching would have closed a ring with no root. A refused move
  // returns the same handle as a done one, so compare parent() to tell them apart.
  for (Element above = parent; above; above = above.parent()) {
    if (above == *this) return *this;  // a parent may not move under its own child
  }
  tree_->attachChild(parent.index_, index_);
  return *this;
}

// Returns the new child, not this element, so calls chained after it act on the child.
Element Element::addChild(std::string name) const {
  if (node() == nullptr) return {};
  return tree_->handle(tree_->create(std::move(name), index_));
}

// Both elements must belong to one tree, since an index means nothing in another. The result is
// the copy, or an empty handle when refused.
Element Element::copyUnder(Element parent) const {
  if (node() == nullptr || parent.tree_ != tree_ || !parent.alive()) return {};
  return tree_->handle(tree_->copySubtree(index_, parent.index_));
}

// Only asks the tree to remove the element later; destroying() tells of the time in between.
void Element::destroy() const {
  if (node() != nullptr) tree_->destroyLater(index_);
}

bool Element::destroying() const {
  const Node* n = node();
  // A dead handle counts as destroying too, so one test covers both states.
  return n == nullptr || n->destroying;
}

// Searches below this element, never the element itself, and finishes one child's whole branch
// before the next child. If the first child holds a grandchild "x" and the second child is itself
// "x", the grandchild wins. Hidden elements are found as well; a branch being destroyed is passed
// over whole.
Element Element::findChild(std::string_view name) const {
  const Node* n = node();
  if (n == nullptr) return {};
  for (std::uint32_t child : n->children) {
    Element c = tree_->handle(child);
    if (c.destroying()) continue;
    if (tree_->at(child).name == name) return c;
    if (Element found = c.findChild(name)) return found;
  }
  return {};
}

// Unlike findChild it starts with the element itself, so it works for a label as well as for a
// button that has its label somewhere below.
Element Element::findText() const {
  const Node* n = node();
  if (n == nullptr) return {};
  if (n->slot<Text>()) return *this;
  for (std::uint32_t child : n->children) {
    if (Element found = tree_->handle(child).findText()) return found;
  }
  return {};
}

// Rectangle transform ----------------------------------------------------------

RectTransform Element::transform() const {
  const Node* n = node();
  return n ? n->transform : RectTransform{};
}

Element Element::setTransform(const RectTransform& transform) const {
  if (Node* n = node()) {
    // Written and noted without a comparison, so code that runs every frame does better with the
    // single setters below, which stay quiet on an equal value.
    n->transform = transform;
    tree_->noteChanged();
  }
  return *this;
}

Vec2 Element::anchoredPosition() const { return transform().anchoredPosition; }

Element Element::setAnchoredPosition(Vec2 position) const {
  if (Node* n = node()) assignTracked(n->transform.anchoredPosition, position, *tree_);
  return *this;
}

Vec2 Element::sizeDelta() const { return transform().sizeDelta; }

Element Element::setSizeDelta(Vec2 sizeDelta) const {
  if (Node* n = node()) assignTracked(n->transform.sizeDelta, sizeDelta, *tree_);
  return *this;
}

Element Element::setAnchors(Vec2 min, Vec2 max) const {
  if (Node* n = node()) {
    assignTracked(n->transform.anchorMin, min, *tree_);
    assignTracked(n->transform.anchorMax, max, *tree_);
  }
  return *this;
}

Element Element::setPivot(Vec2 pivot) const {
  if (Node* n = node()) assignTracked(n->transform.pivot, pivot, *tree_);
  return *this;
}

Vec3 Element::localScale() const { return transform().localScale; }

Element Element::setLocalScale(Vec3 scale) const {
  if (Node* n = node()) assignTracked(n->transform.localScale, scale, *tree_);
  return *this;
}

Vec3 Element::localRotation() const { return transform().localRotation; }

Element Element::setLocalRotation(Vec3 degrees) const {
  if (Node* n = node()) assignTracked(n->transform.localRotation, degrees, *tree_);
  return *this;
}

// The size after layout, which for anchors that stretch with the parent is not sizeDelta.
Vec2 Element::size() const {
  if (node() == nullptr) return {};
  return tree_->frameOf(index_).local.size();
}

Element Element::setSize(Vec2 size) const {
  Node* n = node();
  if (n == nullptr) return *this;
  // The parameter hides the method's name, hence this->.
  const Vec2 current = this->size();
  // Adds only the missing difference, which keeps the part that the anchors contribute. An element
  // shown 860 wide with a sizeDelta of -40 gets -40 + (900 - 860) = 0 when asked to be 900 wide.
  setSizeDelta(n->transform.sizeDelta + (size - current));
  return *this;
}

Vec2 Element::worldPosition() const {
  if (node() == nullptr) return {};
  return tree_->frameOf(index_).world.apply({0, 0});
}

Element Element::setWorldPosition(Vec2 position) const {
  if (node() != nullptr) tree_->setWorldPosition(index_, position);
  return *this;
}

namespace {

// The canvas box around a rectangle of an element's own space.
Rect boundingBox(const ElementFrame& frame, const Rect& r) {
  // All four corners are needed, because any of them may be the outermost once the element is
  // turned. A square of 100 turned by 45 degrees gives a box about 141 wide.
  const Vec2 corners[] = {frame.world.apply({r.x, r.y}), frame.world.apply({r.x + r.width, r.y}),
                          frame.world.apply({r.x, r.y + r.height}),
                          frame.world.apply({r.x + r.width, r.y + r.height})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

Rect Element::worldRect() const {
  if (node() == nullptr) return {};
  const ElementFrame frame = tree_->frameOf(index_);
  return boundingBox(frame, frame.local);
}

// Reads the fitting kept on the node and lays nothing out itself, so a text that has not been
// fitted yet gives no value.
std::optional<FittedText> Element::fittedText() const {
  const Node* n = node();
  if (n == nullptr || !n->slot<Text>() || !n->fitting) return std::nullopt;
  return n->fitting->shown;
}

float Element::shownFontSize() const {
  const Node* n = node();
  if (n == nullptr || !n->slot<Text>()) return 0;
  // Until a fitting exists the size asked for stands in for the size shown.
  return n->fitting ? n->fitting->shown.fontSize : n->slot<Text>()->fontSize;
}

std::optional<Rect> Element::textInk() const {
  const auto fitted = fittedText();
  if (!fitted) return std::nullopt;
  const ElementFrame frame = tree_->frameOf(index_);
  const Rect& box = frame.local;
  // With a box from y = -50 to 50 and ink 10 below its top and 30 high, the lower edge is -50 +
  // 100 - 10 - 30 = 10. The ink then reaches up to 40, which is 10 below the top.
  const Rect& ink = fitted->extent.ink;
  // The ink counts down from the box's top; the element's space counts up.
  return boundingBox(frame, {box.x + ink.x, box.y + box.height - ink.y - ink.height, ink.width, ink.height});
}

// Pointer ----------------------------------------------------------------------

bool Element::blocksPointer() const {
  const Node* n = node();
  return n && n->blocksPointer;
}

Element Element::setBlocksPointer(bool blocks) const {
  // Written without noting a change, as in setModal: a DrawCommand has no field for either.
  if (Node* n = node()) n->blocksPointer = blocks;
  return *this;
}

bool Element::reachesWindowEdges() const {
  const Node* n = node();
  return n && n->reachesWindowEdges;
}

Element Element::setReachesWindowEdges(bool reaches) const {
  if (Node* n = node(); n && n->reachesWindowEdges != reaches) {
    n->reachesWindowEdges = reaches;
    tree_->noteChanged();
  }
  return *this;
}

bool Element::modal() const {
  const Node* n = node();
  return n && n->modal;
}

Element Element::setModal(bool modal) const {
  if (Node* n = node()) n->modal = modal;
  return *this;
}

// Parts ------------------------------------------------------------------------

std::string Element::text() const {
  const auto* t = view<Text>();
  return t ? t->content : std::string();
}

// Bounded on the way in, so that no copy, hash or layout of it costs more
// than a frame allows.
Element Element::setText(std::string content) const {
  // Cut to its bound before the comparison, so an overlong text set every frame still equals the
  // stored one and notes nothing.
  if (auto* t = mutablePart<Text>()) assignTracked(t->content, boundedText(std::move(content)), *tree_);
  return *this;
}

Element Element::addPart(Text text) const {
  // Bounded here as well, since this way in bypasses setText. The new part replaces whatever Text
  // the element had.
  text.content = boundedText(std::move(text.content));
  if (Node* n = changing()) n->slot<Text>() = std::move(text);
  return *this;
}

Color Element::textColor() const {
  const auto* t = view<Text>();
  return t ? t->color : Color{};
}

Element Element::setTextColor(Color color) const {
  if (auto* t = mutablePart<Text>()) assignTracked(t->color, color, *tree_);
  return *this;
}

Picture Element::picture() const {
  const auto* image = view<Image>();
  return image ? image->picture : Picture{};
}

Element Element::setPicture(Picture picture) const {
  if (auto* image = mutablePart<Image>()) assignTracked(image->picture, picture, *tree_);
  return *this;
}

Color Element::imageColor() const {
  const auto* image = view<Image>();
  return image ? image->color : Color{};
}

Element Element::setImageColor(Color color) const {
  if (auto* image = mutablePart<Image>()) assignTracked(image->color, color, *tree_);
  return *this;
}

float Element::fillAmount() const {
  const auto* image = view<Image>();
  return image ? image->fillAmount : 0.0f;
}

Element Element::setFillAmount(float amount) const {
  // Clamped before the comparison: 1.4 is stored as 1, and a second 1.4 changes nothing.
  if (auto* image = mutablePart<Image>()) assignTracked(image->fillAmount, std::clamp(amount, 0.0f, 1.0f), *tree_);
  return *this;
}

Element Element::onClick(ClickAction action) const {
  // Adds to the actions already there and replaces none, so hooking up the same button twice runs
  // both. Empty actions are dropped.
  if (auto* button = part<Button>(); button && action) button->onClick.push_back(std::move(action));
  return *this;
}

bool Element::interactable() const {
  const auto* button = view<Button>();
  return button && button->interactable;
}

Element Element::setInteractable(bool interactable) const {
  if (auto* button = mutablePart<Button>()) assignTracked(button->interactable, interactable, *tree_);
  return *this;
}

bool Element::flag(const std::string& name) const {
  const auto* animator = view<Animator>();
  return animator && animator->flag(name);
}

Element Element::setFlag(const std::string& name, bool value) const {
  // setFlag tells whether the flag really changed, so setting the same value again neither plays
  // tweens nor notes a change.
  if (auto* animator = mutablePart<Animator>(); animator && animator->setFlag(name, value)) tree_->noteChanged();
  return *this;
}

Element Element::setAnimatorEnabled(bool enabled) const {
  if (auto* animator = mutablePart<Animator>()) animator->enabled = enabled;
  return *this;
}

float Element::alpha() const {
  const auto* fade = view<FadeGroup>();
  // Without a fade group the element is fully opaque, hence 1 and not 0.
  return fade ? fade->alpha : 1.0f;
}

Element Element::setAlpha(float alpha) const {
  if (auto* fade = mutablePart<FadeGroup>()) assignTracked(fade->alpha, alpha, *tree_);
  return *this;
}

bool Element::outlineShown() const {
  const auto* outline = view<Outline>();
  return outline && outline->shown;
}

Element Element::setOutlineShown(bool shown) const {
  if (auto* outline = mutablePart<Outline>()) assignTracked(outline->shown, shown, *tree_);
  return *this;
}

float Element::sliderValue() const {
  const auto* slider = view<Slider>();
  return slider ? slider->value : 0.0f;
}

// Runs the change actions only when the value that would be stored differs. On a slider of whole
// numbers from 0 to 10, 12.6 becomes 10 and 3.6 becomes 4; a following 4.2 rounds to 4 again and
// calls nothing.
Element Element::setSliderValue(float value) const {
  auto* slider = part<Slider>();
  if (slider == nullptr) return *this;
  value = std::clamp(value, slider->min, slider->max);
  if (slider->wholeNumbers) value = std::round(value);
  if (value == slider->value) return *this;
  // Stored before the actions run, so that they read the new value, and an action that sets the
  // same value again returns at the check above instead of looping.
  slider->value = value;
  // The actions may change the tree; run copies.
  const auto actions = slider->onValueChanged;
  for (const auto& action : actions) action(*this, value);
  return *this;
}

// Behaviours ---------------------------------------------------------------------

std::vector<Behaviour*> Element::behaviours() const {
  // Plain pointers to behaviours the node owns; they must not be kept beyond the element's life.
  std::vector<Behaviour*> result;
  if (const Node* n = node()) {
    for (const auto& b : n->behaviours) result.push_back(b.get());
  }
  return result;
}

// Hands ownership to the tree and returns what the tree gives back. The element must be in a tree,
// as tree_ is used directly.
Behaviour* Element::attach(std::unique_ptr<Behaviour> behaviour) const {
  return tree_->attachBehaviour(index_, std::move(behaviour));
}

}  // namespace platform
