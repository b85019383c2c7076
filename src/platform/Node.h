#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Animator.h"
#include "platform/Parts.h"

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
  bool modal = false;
  std::uint32_t parent = kNone;
  std::vector<std::uint32_t> children;
  RectTransform transform;

  std::optional<Text> text;
  std::optional<Image> image;
  std::optional<Button> button;
  std::optional<GridLayout> grid;
  std::optional<FadeGroup> fade;
  std::optional<Animator> animator;
  std::optional<Outline> outline;
  std::optional<Slider> slider;

  std::vector<std::unique_ptr<Behaviour>> behaviours;

  template <class P>
  std::optional<P>& slot() {
    if constexpr (std::is_same_v<P, Text>) return text;
    else if constexpr (std::is_same_v<P, Image>) return image;
    else if constexpr (std::is_same_v<P, Button>) return button;
    else if constexpr (std::is_same_v<P, GridLayout>) return grid;
    else if constexpr (std::is_same_v<P, FadeGroup>) return fade;
    else if constexpr (std::is_same_v<P, Animator>) return animator;
    else if constexpr (std::is_same_v<P, Outline>) return outline;
    else {
      static_assert(std::is_same_v<P, Slider>, "not an element part");
      return slider;
    }
  }
  template <class P>
  const std::optional<P>& slot() const {
    return const_cast<Node*>(this)->slot<P>();
  }
};

}  // namespace platform
