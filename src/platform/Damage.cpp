#include "platform/Damage.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Beyond this many boxes one box round them all costs less than the seams.
constexpr std::size_t kMostBoxes = 8;
// Two boxes are drawn as one when that adds no more than this many pixels.
constexpr std::int64_t kJoinSlack = 32 * 32;

std::int64_t areaOf(const PixelBox& box) { return static_cast<std::int64_t>(box.width) * box.height; }

bool worthJoining(const PixelBox& a, const PixelBox& b) {
  if (!intersection(a, b).empty()) return true;
  return areaOf(unionOf(a, b)) <= areaOf(a) + areaOf(b) + kJoinSlack;
}

void join(std::vector<PixelBox>& boxes) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < boxes.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (!worthJoining(boxes[i], boxes[j])) continue;
        boxes[i] = unionOf(boxes[i], boxes[j]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
        break;
      }
    }
  }
  if (boxes.size() <= kMostBoxes) return;
  PixelBox all;
  for (const PixelBox& box : boxes) all = unionOf(all, box);
  boxes.assign(1, all);
}

}  // namespace

std::vector<PixelBox> damageBetween(const DrawList& before, const DrawList& after) {
  const PixelBox area = after.area();
  if (before.width != after.width || before.height != after.height || !(before.background == after.background)) {
    return area.empty() ? std::vector<PixelBox>{} : std::vector<PixelBox>{area};
  }
  const auto& old = before.commands;
  const auto& now = after.commands;
  // What stayed at the start and at the end of the lists.
  std::size_t head = 0;
  while (head < old.size() && head < now.size() && old[head] == now[head]) ++head;
  std::size_t tail = 0;
  while (tail < old.size() - head && tail < now.size() - head && old[old.size() - 1 - tail] == now[now.size() - 1 - tail]) {
    ++tail;
  }
  std::vector<PixelBox> boxes;
  const auto add = [&](const DrawCommand& command) {
    const PixelBox box = intersection(command.bounds(), area);
    if (!box.empty()) boxes.push_back(box);
  };
  const std::size_t oldCount = old.size() - head - tail, newCount = now.size() - head - tail;
  if (oldCount == newCount) {
    // The same number in between: a command that kept its place and its
    // drawing costs nothing.
    for (std::size_t i = head; i < head + oldCount; ++i) {
      if (old[i] == now[i]) continue;
      add(old[i]);
      add(now[i]);
    }
  } else {
    for (std::size_t i = head; i < head + oldCount; ++i) add(old[i]);
    for (std::size_t i = head; i < head + newCount; ++i) add(now[i]);
  }
  join(boxes);
  return boxes;
}

std::vector<PixelBox> DamageTracker::update(DrawList next) {
  std::vector<PixelBox> boxes;
  if (!known_) {
    if (!next.area().empty()) boxes.push_back(next.area());
  } else {
    boxes = damageBetween(current_, next);
  }
  current_ = std::move(next);
  known_ = true;
  return boxes;
}

}  // namespace platform
