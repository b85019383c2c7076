#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/ElementParts.h"
#include "platform/TextFit.h"

namespace platform {

class Behaviour;

// The stored state of one element. Only the tree and the handle touch it.
struct Node {
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  Node();
  ~Node();

  std::string name;
  std::string tag;
  bool activeSelf = true;
  bool destroying = false;
  bool blocksPointer = false;
  bool reachesWindowEdges = false;
  bool modal = false;
  std::uint32_t parent = kNone;
  std::vector<std::uint32_t> children;
  RectTransform transform;

  ElementParts::Slots parts;

  // How the text was last fitted to its box, and for what.
  struct TextFitting {
    Text text;
    Vec2 box;
    float pixelsPerUnit = 0;
    FittedText own;    // alone in its box
    FittedText shown;  // with its group
  };
  std::optional<TextFitting> fitting;

  std::vector<std::unique_ptr<Behaviour>> behaviours;

  template <class P>
  std::optional<P>& slot() {
    static_assert(ElementParts::contains<P>, "not an element part: list it in ElementParts");
    return std::get<std::optional<P>>(parts);
  }
  template <class P>
  const std::optional<P>& slot() const {
    static_assert(ElementParts::contains<P>, "not an element part: list it in ElementParts");
    return std::get<std::optional<P>>(parts);
  }
};

}  // namespace platform
