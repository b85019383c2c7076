/*
 * Keeps a tree of elements in numbered slots and turns their anchors, sizes and scales into frames
 * on the canvas. The top-level elements are the screen, the ones kept across loads and the
 * overlay; layout, drawing and hit testing walk them in that order, so later ones lie on top. A
 * slot's generation rises when its element is released, which is how old handles come to read as
 * gone. destroyLater only marks elements, which those walks then skip, and destroyMarked frees
 * them. layout places children from the top down and then fits texts to the resulting boxes;
 * drawing and hit testing work from the values it leaves, so it has to run before them. changed_
 * gathers changes until takeChanged reads and clears it.
 */
#include "platform/ElementTree.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Behaviour.h"

namespace platform {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Being a button or a slider is enough, whether or not it is interactable. An element with none of
// these traits lets the pointer through to what lies below it.
bool takesPointer(const Node& node) {
  if (node.slot<Button>() || node.slot<Slider>() || node.blocksPointer) return true;
  return std::any_of(node.behaviours.begin(), node.behaviours.end(),
                     [](const auto& b) { return dynamic_cast<const DragHandler*>(b.get()) != nullptr; });
}

// The point is taken into the frame's own space, so rotated and scaled elements are tested exactly
// and not by their bounding box. A transform without an inverse, such as a scale of zero, contains
// no point.
bool contains(const ElementFrame& frame, Vec2 point) {
  const auto inverse = frame.world.inverse();
  return inverse && frame.local.contains(inverse->apply(point));
}

// The point between the anchors that the pivot picks, in the parent's space.
Vec2 anchorReference(const Rect& parent, const RectTransform& t) {
  // With a parent from x = -100, 200 wide, and anchors at 0.25 and 0.75, a pivot of 0 gives -50
  // and a pivot of 0.5 gives 0. When both anchors coincide the span is zero and the pivot plays no
  // part.
  const Vec2 span = t.anchorMax - t.anchorMin;
  return {parent.x + parent.width * (t.anchorMin.x + span.x * t.pivot.x),
          parent.y + parent.height * (t.anchorMin.y + span.y * t.pivot.y)};
}

// Reports whether the value differed, so that callers raise changed_ only for a real change.
// Laying out an unchanged tree therefore does not ask for a redraw.
template <class T>
bool assign(T& target, const T& value) {
  if (target == value) return false;
  target = value;
  return true;
}

}  // namespace

// Defined here, where Behaviour is a complete type, because a node owns its behaviours through
// unique_ptr and has to be able to delete them.
Node::Node() = default;
Node::~Node() = default;

// Both roots exist from here on, which lets topLevel and the searches use them without a check.
// The first screen is made the same way as every later one, with an empty name.
ElementTree::ElementTree(Engine* engine) : engine_(engine) {
  overlayRoot_ = create("Overlay", Node::kNone);
  at(overlayRoot_).transform = RectTransform::stretched();
  replaceScreenRoot("");
}

ElementTree::~ElementTree() {
  // Behaviours may reach the tree while they end, so end them while it stands.
  if (screenRoot_ != Node::kNone) release(screenRoot_);
  // Iterates over a copy, because release calls detach, which erases the index from persistent_.
  for (std::uint32_t index : std::vector(persistent_)) release(index);
  release(overlayRoot_);
}

void ElementTree::setPlayArea(const PlayArea& area) {
  // Compared before the assignment below overwrites the old area. Only a new canvas size counts as
  // a resize; a change in the window or the pixel density just marks the tree as changed.
  if (!(area.canvas == area_.canvas)) resized_ = true;
  if (assign(area_, area)) changed_ = true;
}

Element ElementTree::handle(std::uint32_t index) const {
  if (index == Node::kNone || index >= slots_.size() || !slots_[index].node) return {};
  // The const_cast lets const queries return handles through which the element can still be
  // changed.
  return Element(const_cast<ElementTree*>(this), index, slots_[index].generation);
}

// If slot 7 is released at generation 2 it moves on to 3, so a handle that holds 2 gets null here
// even after another element has taken the slot.
Node* ElementTree::resolve(std::uint32_t index, std::uint32_t generation) const {
  if (index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[index];
  return slot.generation == generation ? slot.node.get() : nullptr;
}

std::uint32_t ElementTree::create(std::string name, std::uint32_t parent) {
  std::uint32_t index;
  // The slot freed last is reused first. Its generation was already raised by release, so nothing
  // needs resetting here.
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  // Each node has its own allocation, so references to other nodes stay valid when slots_ grows;
  // references to a Slot do not.
  slots_[index].node = std::make_unique<Node>();
  at(index).name = std::move(name);
  if (parent != Node::kNone) attachChild(parent, index);
  changed_ = true;
  return index;
}

// Detaching first keeps an element in one list at most, and also ends its stay among the
// persistent roots. The parent must not lie inside the child's own subtree, or walks up the
// parents would never end.
void ElementTree::attachChild(std::uint32_t parent, std::uint32_t child) {
  detach(child);
  at(parent).children.push_back(child);
  at(child).parent = parent;
  changed_ = true;
}

// Leaves the element without a parent and outside the top level, where no walk reaches it. The
// caller has to attach it, list it as persistent or release it.
void ElementTree::detach(std::uint32_t index) {
  Node& node = at(index);
  if (node.parent != Node::kNone) {
    std::erase(at(node.parent).children, index);
    node.parent = Node::kNone;
  }
  std::erase(persistent_, index);
}

std::vector<Element> ElementTree::persistentRoots() const {
  std::vector<Element> roots;
  for (std::uint32_t index : persistent_) roots.push_back(handle(index));
  return roots;
}

Element ElementTree::replaceScreenRoot(std::string name) {
  if (screenRoot_ != Node::kNone) {
    const std::uint32_t old = screenRoot_;
    screenRoot_ = Node::kNone;
    // The whole old screen is marked before any of it is released, so a behaviour that ends early
    // already sees the rest as being destroyed.
    markDestroyed(old);
    release(old);
    // Elements of the old screen may still be waiting in marked_. They must be dropped before
    // create below reuses their slots, or destroyMarked would release a new element in place of
    // the old one.
    std::erase_if(marked_, [&](std::uint32_t index) { return !slots_[index].node; });
  }
  screenRoot_ = create(std::move(name), Node::kNone);
  at(screenRoot_).transform = RectTransform::stretched();
  return handle(screenRoot_);
}

// Does nothing for a dead handle, one from another tree, either root, or an element already kept.
// A kept element loses its parent and is laid out on the canvas from then on.
void ElementTree::keepAcrossLoads(Element element) {
  if (element.tree_ != this || !element.alive()) return;
  const std::uint32_t index = element.index_;
  if (index == screenRoot_ || index == overlayRoot_) return;
  if (std::find(persistent_.begin(), persistent_.end(), index) != persistent_.end()) return;
  detach(index);
  persistent_.push_back(index);
  changed_ = true;
}

// Listed from back to front. Drawing relies on this order, and so does hit testing, where the last
// match wins.
std::vector<std::uint32_t> ElementTree::topLevel() const {
  std::vector<std::uint32_t> roots;
  roots.push_back(screenRoot_);
  roots.insert(roots.end(), persistent_.begin(), persistent_.end());
  roots.push_back(overlayRoot_);
  return roots;
}

// Reads only activeSelf, so an element marked for destruction still counts as visible until it is
// released.
bool ElementTree::visible(std::uint32_t index) const {
  for (std::uint32_t i = index; i != Node::kNone; i = at(i).parent) {
    if (!at(i).activeSelf) return false;
  }
  return true;
}

// Queries ------------------------------------------------------------------

Element ElementTree::findIn(std::uint32_t index, std::string_view name, bool shownOnly) const {
  // A skipped element hides its whole subtree from the search. The name is compared before the
  // children are visited, so an ancestor wins over a descendant of the same name.
  const Node& node = at(index);
  if (node.destroying || (shownOnly && !node.activeSelf)) return {};
  if (node.name == name) return handle(index);
  for (std::uint32_t child : node.children) {
    if (Element found = findIn(child, name, shownOnly)) return found;
  }
  return {};
}

// The screen is searched before the persistent roots, so its element wins when both hold the name.
// The overlay is not searched, here or in findAllWithTag.
Element ElementTree::find(std::string_view name) const {
  if (Element found = findIn(screenRoot_, name, true)) return found;
  for (std::uint32_t index : persistent_) {
    if (Element found = findIn(index, name, true)) return found;
  }
  return {};
}

void ElementTree::collectTagged(std::uint32_t index, std::string_view tag, std::vector<Element>& out) const {
  const Node& node = at(index);
  if (node.destroying || !node.activeSelf) return;
  if (node.tag == tag) out.push_back(handle(index));
  for (std::uint32_t child : node.children) collectTagged(child, tag, out);
}

std::vector<Element> ElementTree::findAllWithTag(std::string_view tag) const {
  std::vector<Element> found;
  collectTagged(screenRoot_, tag, found);
  for (std::uint32_t index : persistent_) collectTagged(index, tag, found);
  return found;
}

// Only direct children of the overlay root are looked at; a modal flag deeper down or on the
// screen has no effect here.
bool ElementTree::modalOpen() const {
  const Node& overlay = at(overlayRoot_);
  return std::any_of(overlay.children.begin(), overlay.children.end(), [&](std::uint32_t child) {
    const Node& node = at(child);
    return node.modal && node.activeSelf && !node.destroying;
  });
}

// Includes the roots and elements that are marked but not yet released.
std::size_t ElementTree::elementCount() const {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.node != nullptr; }));
}

// Copies and behaviours ----------------------------------------------------

std::uint32_t ElementTree::copySubtree(std::uint32_t source, std::uint32_t parent) {
  // This reference survives the create call below, since growing slots_ moves only the pointers to
  // nodes. The destroying mark and the text fitting are not carried over, so a copied text is
  // fitted on its own at a later layout.
  const Node& original = at(source);
  const std::uint32_t index = create(original.name, parent);
  Node& copy = at(index);
  copy.tag = original.tag;
  copy.activeSelf = original.activeSelf;
  copy.blocksPointer = original.blocksPointer;
  copy.reachesWindowEdges = original.reachesWindowEdges;
  copy.modal = original.modal;
  copy.transform = original.transform;
  copy.parts = copiedParts(original.parts);
  // Each clone is registered afresh, which points it at the new element instead of the original's.
  for (const auto& behaviour : original.behaviours) attachBehaviour(index, behaviour->clone());
  // A copy made under its own template must not copy itself again.
  const std::vector<std::uint32_t> children = original.children;
  for (std::uint32_t child : children) copySubtree(child, index);
  return index;
}

// The node owns the behaviour, while behaviours_ holds a plain pointer to it. registryIndex_ is
// the position it is about to take there, which release uses to clear the entry without a search.
// The behaviour must not be null.
Behaviour* ElementTree::attachBehaviour(std::uint32_t index, std::unique_ptr<Behaviour> behaviour) {
  Behaviour* raw = behaviour.get();
  raw->element_ = handle(index);
  raw->engine_ = engine_;
  raw->registryIndex_ = behaviours_.size();
  behaviours_.push_back(raw);
  at(index).behaviours.push_back(std::move(behaviour));
  return raw;
}

// Destruction --------------------------------------------------------------

void ElementTree::markDestroyed(std::uint32_t index) {
  Node& node = at(index);
  if (node.destroying) return;
  node.destroying = true;
  for (std::uint32_t child : node.children) markDestroyed(child);
}

// Only the top of the marked subtree is queued, as release takes the descendants with it. A second
// call for the same element does nothing.
void ElementTree::destroyLater(std::uint32_t index) {
  if (at(index).destroying) return;
  markDestroyed(index);
  marked_.push_back(index);
}

void ElementTree::destroyMarked() {
  while (!marked_.empty()) {
    // Behaviours that end may destroy further elements. Taking the list away first lets them add
    // to marked_ without disturbing this loop, and the outer loop then handles what they added.
    const std::vector<std::uint32_t> batch = std::exchange(marked_, {});
    for (std::uint32_t index : batch) {
      // An entry may already have gone together with an ancestor released earlier in the batch.
      if (slots_[index].node) release(index);
    }
  }
  // Compacting waits until more than half the entries are empty: with 10 entries, 5 ended ones
  // stay and 6 trigger it. This spreads the cost of renumbering over many removals.
  if (endedBehaviours_ > behaviours_.size() / 2) compactBehaviours();
}

// Releases children before their parent. The list is moved out and each child's parent cleared
// first, so the child's own detach does not search or alter a list that is being walked.
void ElementTree::release(std::uint32_t index) {
  detach(index);
  std::vector<std::uint32_t> children = std::move(at(index).children);
  for (std::uint32_t child : children) {
    at(child).parent = Node::kNone;
    release(child);
  }
  Node& node = at(index);
  node.destroying = true;
  for (const auto& behaviour : node.behaviours) {
    // The entry is cleared before the behaviour is deleted, so the registry never holds a pointer
    // to a deleted one. The gap stays, which keeps the other behaviours' indices right.
    behaviours_[behaviour->registryIndex_] = nullptr;
    ++endedBehaviours_;
  }
  // Behaviours end before the slot is reused, so their handles still resolve
  // to the element (marked as ending) while they are destroyed.
  node.behaviours.clear();
  slots_[index].node.reset();
  // Raised only once the node is gone, and before the slot is offered for reuse, so no old handle
  // can match its next element.
  ++slots_[index].generation;
  freeSlots_.push_back(index);
  changed_ = true;
}

// The survivors keep their order. Each must be renumbered, because release trusts registryIndex_
// to be the exact position.
void ElementTree::compactBehaviours() {
  std::erase(behaviours_, nullptr);
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = i;
  endedBehaviours_ = 0;
}

// Geometry -----------------------------------------------------------------

ElementFrame ElementTree::canvasFrame() const { return {Affine{}, {0, 0, area_.canvas.x, area_.canvas.y}}; }

ElementFrame ElementTree::childFrame(const ElementFrame& inParent, const Node& child) const {
  // A backdrop lies on the whole window, past the play area's sides.
  const ElementFrame window{Affine{}, area_.window};
  // The window frame carries the identity transform, so the position, scale and rotation of the
  // ancestors do not affect such a child.
  const ElementFrame& parent = child.reachesWindowEdges ? window : inParent;
  const RectTransform& t = child.transform;
  // The size is a share of the parent plus sizeDelta. In a parent 400 wide, anchors at 0 and 1
  // with a sizeDelta of -20 give 380; with both anchors at one point, sizeDelta is the size
  // itself.
  const Vec2 span = t.anchorMax - t.anchorMin;
  const Vec2 size{parent.local.width * span.x + t.sizeDelta.x, parent.local.height * span.y + t.sizeDelta.y};
  const Vec2 pivotAt = anchorReference(parent.local, t) + t.anchoredPosition;
  // Turning about x or y is shown as a squash along the other axis.
  const float sx = t.localScale.x * std::cos(t.localRotation.y * kDegreesToRadians);
  // A turn of 60 degrees halves the extent, and one of 180 degrees gives -1, which mirrors it.
  const float sy = t.localScale.y * std::cos(t.localRotation.x * kDegreesToRadians);
  // Points are scaled first, then rotated, then moved, so both act about the pivot, which is the
  // origin of the local rectangle. A width of 380 with a pivot of 0.5 thus runs from -190 to 190.
  // The scale lives in the transform and not in the rectangle, and children inherit it through
  // world.
  const Affine local =
      Affine::translation(pivotAt) * Affine::rotationDegrees(t.localRotation.z) * Affine::scaling(sx, sy);
  return {parent.world * local, {-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y}};
}

ElementFrame ElementTree::frameOf(std::uint32_t index) const {
  // The chain is gathered upwards and applied downwards, since each frame needs its parent's.
  // Walks over the whole tree pass frames along instead of calling this for each element.
  std::vector<std::uint32_t> chain;
  for (std::uint32_t i = index; i != Node::kNone; i = at(i).parent) chain.push_back(i);
  ElementFrame frame = canvasFrame();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = childFrame(frame, at(*it));
  return frame;
}

void ElementTree::setWorldPosition(std::uint32_t index, Vec2 position) {
  const Node& node = at(index);
  const ElementFrame parent =
      node.parent == Node::kNone ? canvasFrame() : frameOf(node.parent);
  const auto inverse = parent.world.inverse();
  // A parent flattened to nothing maps every position to the same line or point, so no answer
  // exists and the element stays where it is.
  if (!inverse) return;
  const Vec2 local = inverse->apply(position);
  if (assign(at(index).transform.anchoredPosition, local - anchorReference(parent.local, node.transform))) {
    changed_ = true;
  }
}

// Frame steps --------------------------------------------------------------

void ElementTree::layout() {
  // All roots are placed before any text is fitted, because the fits depend on the final boxes.
  for (std::uint32_t root : topLevel()) layoutNode(root);
  fitTexts();
}

// Every fit came from the previous measure, so all are dropped, those of hidden texts included.
// With a null measure the texts stay unfitted.
void ElementTree::setTextMeasure(const TextMeasure* measure) {
  measure_ = measure;
  for (Slot& slot : slots_) {
    if (slot.node) slot.node->fitting.reset();
  }
  changed_ = true;
}

// The smallest size each group's texts fit at, and the texts in groups.
// The shown texts in drawing order, and those of them to fit afresh.
struct ElementTree::TextsToFit {
  std::vector<std::uint32_t> shown;
  std::vector<std::uint32_t> stale;
  std::vector<FitRequest> requests;  // one for each stale text
};

void ElementTree::fitTexts() {
  if (measure_ == nullptr) return;
  TextsToFit texts;
  for (std::uint32_t root : topLevel()) collectTexts(root, canvasFrame(), texts);
  // All at once, so that a front end may fit them side by side (every text after a resize).
  const std::vector<FittedText> fitted = measure_->fitAll(texts.requests);
  for (std::size_t i = 0; i < texts.stale.size(); ++i) {
    const FitRequest& r = texts.requests[i];
    // The own fit is kept beside the shown one, so a text can grow back when its group no longer
    // holds it down.
    at(texts.stale[i]).fitting = Node::TextFitting{r.text, r.box, r.pixelsPerUnit, fitted[i], fitted[i]};
    changed_ = true;
  }
  std::map<std::string, float, std::less<>> groupSizes;
  std::vector<std::uint32_t> members;
  for (std::uint32_t index : texts.shown) {
    // Every shown text has a fitting by now: it either kept a current one or was given one in the
    // loop above.
    const Node::TextFitting& fitting = *at(index).fitting;
    if (fitting.text.sizeGroup.empty()) continue;
    // Texts that fit at 24, 18 and 30 in one group all show at 18. If the second is hidden, the
    // next layout finds 24 for the other two. Hidden texts are not collected and so have no say.
    auto [group, added] = groupSizes.try_emplace(fitting.text.sizeGroup, fitting.own.fontSize);
    if (!added) group->second = std::min(group->second, fitting.own.fontSize);
    members.push_back(index);
  }
  for (std::uint32_t index : members) {
    Node::TextFitting& fitting = *at(index).fitting;
    const float size = std::min(groupSizes.at(fitting.text.sizeGroup), fitting.own.fontSize);
    // A group that has settled is left alone, so it is neither measured again nor marked as
    // changed.
    if (fitting.shown.fontSize == size) continue;
    fitting.shown = fittedAt(fitting.text, fitting.own, size, fitting.box, fitting.pixelsPerUnit, *measure_);
    changed_ = true;
  }
}

namespace {

// Whether two texts lay out alike: a new colour or a fade needs no new fit.
bool laysOutAlike(const Text& a, const Text& b) {
  // A field of Text that affects its layout has to be compared here, or a change to it would leave
  // the old fit in place. sizeGroup is included because grouping reads it from the stored copy.
  return a.content == b.content && a.fontSize == b.fontSize && a.minFontSize == b.minFontSize && a.bold == b.bold &&
         a.horizontal == b.horizontal && a.vertical == b.vertical && a.wrap == b.wrap && a.sizeGroup == b.sizeGroup;
}

}  // namespace

// A shown text is fitted afresh only when it or its box changed.
void ElementTree::collectTexts(std::uint32_t index, const ElementFrame& parent, TextsToFit& texts) {
  Node& node = at(index);
  if (!node.activeSelf || node.destroying) return;
  const ElementFrame frame = childFrame(parent, node);
  if (const auto& text = node.slot<Text>()) {
    // The box is in local units, before scaling, so an animated scale does not cause a new fit.
    const Vec2 box = frame.local.size();
    const float pixelsPerUnit = area_.pixelsPerUnit;
    const auto& fitting = node.fitting;
    if (!fitting || !laysOutAlike(fitting->text, *text) || !(fitting->box == box) || fitting->pixelsPerUnit != pixelsPerUnit) {
      texts.stale.push_back(index);
      texts.requests.push_back({*text, box, pixelsPerUnit});
    }
    texts.shown.push_back(index);
  }
  for (std::uint32_t child : node.children) collectTexts(child, frame, texts);
}

bool ElementTree::stackColumn(std::uint32_t index, const ColumnLayout& column) {
  const Node& node = at(index);
  // Sums the heights of the shown children; hidden ones take neither room nor spacing. sizeDelta.y
  // is the full height once both vertical anchors are set to 1 below.
  float total = 0;
  int shown = 0;
  for (std::uint32_t child : node.children) {
    const Node& c = at(child);
    if (!c.activeSelf || c.destroying) continue;
    total += c.transform.sizeDelta.y;
    ++shown;
  }
  if (shown == 0) return false;
  total += column.spacing * static_cast<float>(shown - 1);
  const float height = frameOf(index).local.height;
  // Centres the stack, measured down from the parent's top edge. With a height of 100, children of
  // 20 and 30 and a spacing of 10, the total is 60 and the tops lie at -20 and -50. A stack taller
  // than the parent starts above its top and overflows equally at both ends.
  float top = -(height - total) / 2;
  bool moved = false;
  for (std::uint32_t child : node.children) {
    Node& c = at(child);
    if (!c.activeSelf || c.destroying) continue;
    // The single | evaluates every assignment. With || the first change would skip the remaining
    // ones.
    moved |= assign(c.transform.anchorMin.y, 1.0f) | assign(c.transform.anchorMax.y, 1.0f) |
             assign(c.transform.pivot.y, 1.0f) | assign(c.transform.anchoredPosition.y, top);
    top -= c.transform.sizeDelta.y + column.spacing;
  }
  return moved;
}

void ElementTree::layoutNode(std::uint32_t index) {
  Node& node = at(index);
  if (!node.activeSelf || node.destroying) return;
  bool moved = false;
  if (const auto& ownGrid = node.slot<GridLayout>()) {
    const GridLayout& grid = *ownGrid;
    const float width = frameOf(index).local.width;
    const float available = width - static_cast<float>(grid.padding.left + grid.padding.right);
    // One spacing is added to the available width because the last cell needs none after it. A
    // width of 310 with paddings of 10 leaves 290; with cells of 90 and a spacing of 10, (290 +
    // 10) / 100 gives 3 columns. A pitch that is not positive puts all children in one row.
    const float pitchX = grid.cellSize.x + grid.spacing.x;
    // The tolerance keeps a row that was sized to fit exactly from wrapping
    // early on a rounding error.
    const int columns = pitchX > 0 ? std::max(1, static_cast<int>(std::floor((available + grid.spacing.x) / pitchX + 1e-4f)))
                                   : std::max<int>(1, static_cast<int>(node.children.size()));
    int placed = 0;
    for (std::uint32_t child : node.children) {
      Node& c = at(child);
      // Only shown children are counted, so the cells close up when one is hidden.
      if (!c.activeSelf || c.destroying) continue;
      const int column = placed % columns;
      const int row = placed / columns;
      ++placed;
      RectTransform t = c.transform;
      t.anchorMin = t.anchorMax = {0, 1};
      t.pivot = {0.5f, 0.5f};
      t.sizeDelta = grid.cellSize;
      // This is the cell's centre, from the parent's top left corner with y pointing up. With 3
      // columns, left padding 10, cell width 90 and pitch 100, the fifth child is in column 1, row
      // 1, and its x is 10 + 100 + 45 = 155.
      t.anchoredPosition = {static_cast<float>(grid.padding.left) + column * pitchX + grid.cellSize.x / 2,
                            -(static_cast<float>(grid.padding.top) + row * (grid.cellSize.y + grid.spacing.y) +
                              grid.cellSize.y / 2)};
      moved |= assign(c.transform.anchorMin, t.anchorMin) | assign(c.transform.anchorMax, t.anchorMax) |
               assign(c.transform.pivot, t.pivot) | assign(c.transform.sizeDelta, t.sizeDelta) |
               assign(c.transform.anchoredPosition, t.anchoredPosition);
    }
  }
  // Runs after the grid, so on an element with both layouts the column decides the vertical
  // placement.
  if (const auto& column = node.slot<ColumnLayout>()) moved |= stackColumn(index, *column);
  if (const auto& ownSlider = node.slot<Slider>()) {
    const Slider& slider = *ownSlider;
    const float at01 = std::clamp(slider.normalized(), 0.0f, 1.0f);
    const auto childAt = [&](int i) -> Node* {
      return i >= 0 && i < static_cast<int>(node.children.size()) ? &at(node.children[i]) : nullptr;
    };
    // The handle travels inside the track: its left edge on the track's at
    // the least value, its right edge on the track's at the most.
    if (Node* knob = childAt(slider.handleChild)) {
      // On a track 200 wide with a handle of 40, a value of 0.25 puts the anchor at 50 and the
      // offset at 10, so the handle spans 40 to 80. At 0 it spans 0 to 40, and at 1 it spans 160
      // to 200.
      const float centreOffset = (0.5f - at01) * knob->transform.sizeDelta.x;
      moved |= assign(knob->transform.anchorMin.x, at01) | assign(knob->transform.anchorMax.x, at01) |
               assign(knob->transform.pivot.x, 0.5f) | assign(knob->transform.anchoredPosition.x, centreOffset);
    }
    // Only the right anchor follows the value; the left one stays as designed.
    if (Node* fill = childAt(slider.fillChild)) moved |= assign(fill->transform.anchorMax.x, at01);
  }
  if (moved) changed_ = true;
  // Children come last, because their own layouts measure themselves through frameOf, which needs
  // this element's placement of them to be final.
  for (std::uint32_t child : node.children) layoutNode(child);
}

void ElementTree::advanceAnimations(float dt) {
  std::vector<std::uint32_t> pending = topLevel();
  while (!pending.empty()) {
    const std::uint32_t index = pending.back();
    pending.pop_back();
    Node& node = at(index);
    // The animators of a hidden element and of everything below it stand still until it is shown
    // again.
    if (!node.activeSelf || node.destroying) continue;
    if (auto& animator = node.slot<Animator>(); animator && animator->running()) {
      animator->advance(handle(index), dt);
      changed_ = true;
    }
    // The children are read after the animator has advanced, so one that it has just shown or
    // hidden is treated by its new state in this same step.
    pending.insert(pending.end(), node.children.begin(), node.children.end());
  }
}

bool ElementTree::animating() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const Slot& slot) {
    if (!slot.node) return false;
    const auto& animator = slot.node->slot<Animator>();
    return animator && animator->running();
  });
}

// Reading clears the flag, so a second call without a change in between returns false.
bool ElementTree::takeChanged() { return std::exchange(changed_, false); }

// Drawing order and hit testing ----------------------------------------------

void ElementTree::visitDrawOrder(const Visitor& visit) const {
  const ElementFrame canvas = canvasFrame();
  for (std::uint32_t root : topLevel()) visitNode(root, canvas, 1.0f, visit);
}

void ElementTree::visitNode(std::uint32_t index, const ElementFrame& parent, float alpha,
                            const Visitor& visit) const {
  const Node& node = at(index);
  if (!node.activeSelf || node.destroying) return;
  const ElementFrame frame = childFrame(parent, node);
  const auto& fade = node.slot<FadeGroup>();
  // Fades multiply down the tree: a group at 0.5 inside another at 0.5 shows at 0.25. Fully faded
  // elements are still visited.
  const float own = alpha * (fade ? std::clamp(fade->alpha, 0.0f, 1.0f) : 1.0f);
  visit(handle(index), frame, own);
  for (std::uint32_t child : node.children) visitNode(child, frame, own, visit);
}

Element ElementTree::hitTest(Vec2 point) const {
  const ElementFrame canvas = canvasFrame();
  std::uint32_t hit = Node::kNone;
  // While a modal is open only the overlay is searched, so a point outside the modal does not
  // reach the screen behind it.
  if (modalOpen()) {
    hitNode(overlayRoot_, canvas, point, hit);
  } else {
    for (std::uint32_t root : topLevel()) hitNode(root, canvas, point, hit);
  }
  return handle(hit);
}

void ElementTree::hitNode(std::uint32_t index, const ElementFrame& parent, Vec2 point, std::uint32_t& hit) const {
  const Node& node = at(index);
  if (!node.activeSelf || node.destroying) return;
  const ElementFrame frame = childFrame(parent, node);
  // The walk follows the drawing order and overwrites earlier hits, so the topmost element wins.
  // Children are tested even when the point lies outside this element, since they may stick out of
  // it. Fading plays no part.
  if (takesPointer(node) && (contains(frame, point) || onSliderHandle(node, frame, point))) hit = index;
  for (std::uint32_t child : node.children) hitNode(child, frame, point, hit);
}

// Lets a handle taller than its track be grabbed where it sticks out. The hit goes to the slider,
// not to the handle's own element. A negative or too large handleChild means there is no handle.
bool ElementTree::onSliderHandle(const Node& node, const ElementFrame& frame, Vec2 point) const {
  const auto& slider = node.slot<Slider>();
  if (!slider || slider->handleChild < 0 || slider->handleChild >= static_cast<int>(node.children.size())) return false;
  const Node& knob = at(node.children[static_cast<std::size_t>(slider->handleChild)]);
  return knob.activeSelf && contains(childFrame(frame, knob), point);
}

}  // namespace platform
