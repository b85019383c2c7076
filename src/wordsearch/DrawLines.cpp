#include "wordsearch/DrawLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "platform/Engine.h"
#include "wordsearch/WordSearch.h"

namespace wordsearch {

namespace {

using platform::Element;
using platform::Vec2;

// A bar's name: its start and end cell indexes joined by "-".
std::optional<std::pair<int, int>> endsIn(const std::string& name) {
  const char* first = name.data();
  const char* last = first + name.size();
  int a = 0;
  int b = 0;
  const auto [dash, errorA] = std::from_chars(first, last, a);
  // The first number must be followed by a dash and the second must reach the end of the name, so
  // "12-15" gives 12 and 15 while "12" or "12-15x" gives nothing.
  if (errorA != std::errc() || dash == last || *dash != '-') return std::nullopt;
  const auto [end, errorB] = std::from_chars(dash + 1, last, b);
  if (errorB != std::errc() || end != last) return std::nullopt;
  return std::pair{a, b};
}

// Three draws as hue, saturation and brightness, the last two kept high: a
// bar of any draw shows on the light tiles and lets the letters through.
platform::Color lively(float hue, float saturation, float brightness) {
  // Inputs from 0 to 1 give a saturation of 0.55 to 0.9 and a brightness of 0.72 to 0.92.
  const float s = 0.55f + 0.35f * saturation;
  const float v = 0.72f + 0.2f * brightness;
  const float h = hue * 6;
  // Each channel falls from v to v * (1 - s) depending on its distance from the hue. Hue 0 leaves
  // red at v and puts green and blue at the low end.
  const auto channel = [&](float n) {
    const float k = std::fmod(n + h, 6.0f);
    return v - v * s * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
  };
  return {channel(5), channel(3), channel(1), 1};
}

// A line's colour keeps 8 bits a channel; its alpha is the design's.
int packed(platform::Color colour) {
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
  return channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

platform::Color unpacked(int colour, float alpha) {
  return platform::Color::rgb255(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF).withAlpha(alpha);
}

}  // namespace

void DrawLines::start() {
  if (wordSearch == nullptr) wordSearch = engine().tree().findBehaviour<WordSearch>();
}

void DrawLines::update() {
  if (wordSearch == nullptr) return;
  if (input().undoPressed()) undo();
  const Pointer now = pointer();
  switch (now.gesture) {
    case Gesture::Start:
      // The end panel covers a finished board.
      if (wordSearch->levelDone()) return;
      begin(now.position);
      if (now.endsToo) finish();
      return;
    case Gesture::Drag:
      if (drawing) follow(now.position);
      return;
    case Gesture::End:
      finish();
      return;
    case Gesture::Cancel:
      discard();
      return;
    case Gesture::None:
      return;
  }
}

std::optional<int> DrawLines::closestCharacter(Vec2 position) const {
  std::optional<int> best;
  float bestDistance = std::numeric_limits<float>::infinity();
  const auto& labels = wordSearch->labels;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    if (!labels[k]) continue;
    const float d = distance(position, labels[k].worldPosition());
    // The strict comparison keeps the lower index when two letters are equally near.
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(k);
    }
  }
  // With no labels the distance is still infinite, so this also covers an empty grid.
  if (bestDistance > catchRadius()) return std::nullopt;
  return best;
}

Element DrawLines::cellElement(int index) const {
  // Labels sit inside their cells, and the cell is what has a position in the layout space of the
  // bars. An index outside the list throws.
  return wordSearch->labels.at(static_cast<std::size_t>(index)).parent();
}

void DrawLines::begin(Vec2 position) {
  startCharacterCell = closestCharacter(position);
  if (!startCharacterCell) return;
  // A bar left over from a gesture that never ended goes first.
  if (currentLine) currentLine.destroy();
  // Each gesture starts afresh: a release without a drag must not reuse the
  // end of an earlier line.
  endCharacterCell.reset();
  currentLine = line.copyUnder(element()).setActive(true);
  if (randomColors) {
    auto& random = engine().random();
    const float r = random.range(0.0f, 1.0f);
    const float g = random.range(0.0f, 1.0f);
    const float b = random.range(0.0f, 1.0f);
    const platform::Color colour = lively(r, g, b).withAlpha(lineTransparency);
    currentLine.setImageColor(colour);
    wordSearch->lastColor = colour;
  }
  shape(currentLine, *startCharacterCell, *startCharacterCell);
  drawing = true;
}

void DrawLines::follow(Vec2 position) {
  endCharacterCell = closestCharacter(position);
  if (!endCharacterCell || !startCharacterCell || !currentLine) return;
  shape(currentLine, *startCharacterCell, *endCharacterCell);
}

void DrawLines::shape(Element bar, int from, int to) {
  const Vec2 s = cellElement(from).anchoredPosition();
  const Vec2 e = cellElement(to).anchoredPosition();
  const float cell = wordSearch->width;
  const float thickness = lineWithCellWidth ? cell : lineWidth;
  bar.setSize({distance(s, e) + cell * lineEndLength, thickness});
  if (auto* image = bar.part<platform::Image>()) image->cornerRadius = thickness / 2;
  bar.setAnchoredPosition((s + e) * 0.5f);
  const platform::Vec3 turned = bar.localRotation();
  const float angle = std::atan2(e.y - s.y, e.x - s.x) * 180 / std::numbers::pi_v<float>;
  bar.setLocalRotation({turned.x, turned.y, angle});
}

void DrawLines::resized() {
  if (wordSearch == nullptr) return;
  // With its bar gone the pointer still held draws nothing: a drag needs a
  // line in progress, and its release finds no bar to register.
  discard();
  // The word search, made before the lines, has its cells in their new places.
  for (const Element bar : lines) {
    if (const auto ends = endsIn(bar.name())) shape(bar, ends->first, ends->second);
  }
}

void DrawLines::finish() {
  drawing = false;
  if (!startCharacterCell || !endCharacterCell || *startCharacterCell == *endCharacterCell || !currentLine) {
    discard();
    return;
  }
  const int a = *startCharacterCell;
  const int b = *endCharacterCell;
  // Only a board with no room left for a line refuses one.
  if (!wordSearch->takesLine(a, b)) {
    discard();
    return;
  }
  const Element bar = currentLine;
  currentLine = {};
  bar.setName(std::to_string(a) + "-" + std::to_string(b));
  lines.push_back(bar);
  wordSearch->drewNewLine(a, b, false, cellElement(b).anchoredPosition(), colourOf(bar));
}

int DrawLines::colourOf(Element bar) const {
  const auto* image = bar.view<platform::Image>();
  if (!randomColors || image == nullptr) return kOwnColour;
  return packed(image->color);
}

void DrawLines::drawAgain(const std::vector<Line>& saved) {
  if (wordSearch == nullptr) wordSearch = engine().tree().findBehaviour<WordSearch>();
  if (wordSearch == nullptr) return;
  for (const Line& each : saved) {
    const Element bar = line.copyUnder(element()).setActive(true);
    if (each.colour != kOwnColour) bar.setImageColor(unpacked(each.colour, lineTransparency));
    bar.setName(std::to_string(each.start) + "-" + std::to_string(each.end));
    shape(bar, each.start, each.end);
    lines.push_back(bar);
  }
  // The next word found shows in the newest line's colour, as it would have.
  if (!saved.empty() && saved.back().colour != kOwnColour) {
    wordSearch->lastColor = unpacked(saved.back().colour, lineTransparency);
  }
}

// Drops the unfinished bar without telling the word search, and does nothing when there is none.
void DrawLines::discard() {
  drawing = false;
  if (currentLine) currentLine.destroy();
  currentLine = {};
}

void DrawLines::undo() {
  if (lines.empty()) return;
  const Element bar = lines.back();
  lines.pop_back();
  // The ends must be read before the bar is destroyed. The flag true marks the report as a
  // removal, and a name that does not parse still loses its bar, only without a report.
  if (const auto ends = endsIn(bar.name()); ends && wordSearch != nullptr) {
    wordSearch->drewNewLine(ends->first, ends->second, true, {0, 0});
  }
  bar.destroy();
}

}  // namespace wordsearch
