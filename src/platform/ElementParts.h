#pragma once

#include <optional>
#include <tuple>
#include <type_traits>

#include "platform/Animator.h"
#include "platform/Parts.h"

namespace platform {

// A list of part types and what an element holds of them: at most one of each.
template <class... P>
struct PartSet {
  using Slots = std::tuple<std::optional<P>...>;

  template <class T>
  static constexpr bool contains = (std::is_same_v<T, P> || ...);

  // Calls visit(std::type_identity<P>{}) for each type, in the order of the list.
  template <class Visit>
  static void forEach(Visit&& visit) {
    (visit(std::type_identity<P>{}), ...);
  }
};

// Every kind of part an element may hold. The order is the order of the
// parts' fields in the tree dump: a part shows fields there with
// `template <class Fields> void describe(Fields& f) const`, calling
// f(key, field) for each; a part without it shows none.
using ElementParts = PartSet<Text, Image, Button, GridLayout, ColumnLayout, FadeGroup, Animator, Outline, Slider>;

// A part that must change when its element is copied says so with
// `void onCopied()`; the rest copy as they are.
template <class P>
concept ChangesOnCopy = requires(P& part) { part.onCopied(); };

// The parts of a copy of an element.
inline ElementParts::Slots copiedParts(const ElementParts::Slots& original) {
  ElementParts::Slots copy = original;
  ElementParts::forEach([&copy](auto type) {
    using P = typename decltype(type)::type;
    if constexpr (ChangesOnCopy<P>) {
      if (auto& slot = std::get<std::optional<P>>(copy)) slot->onCopied();
    }
  });
  return copy;
}

}  // namespace platform
