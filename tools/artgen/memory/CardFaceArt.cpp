/*
 * Makes one picture per emoji, named by its position in the table, with a callback that paints a
 * pale gradient, a thin rim and the emoji on the shared card shape.
 */
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Emoji.h"
#include "Painter.h"
#include "Picture.h"
#include "memory/MemoryArt.h"
#include "memory/MemoryCard.h"

// The faces of the memory game's cards: one emoji on a white card each. The
// game tells pairs apart by number, face_00 onwards, in this order.
namespace artgen::memory {

namespace {

// The position is the card's number, so inserting or reordering entries renumbers the faces after
// them, while appending leaves the others alone.
constexpr std::array<std::string_view, 45> kFaceEmoji{
    "🐶", "🐱", "🦊", "🐼", "🐨", "🐯", "🦁", "🐮", "🐷", "🐸", "🐵", "🐔", "🐧", "🐦", "🦉",
    "🐝", "🦋", "🐢", "🐙", "🦀", "🐬", "🐳", "🍎", "🍊", "🍋", "🍉", "🍇", "🍓", "🍒", "🍑",
    "🍍", "🥝", "🥕", "🌽", "🍄", "🌻", "🌈", "⭐", "🌙", "⚽", "🎈", "🎁", "🚀", "🎸", "💎",
};

constexpr double kEmojiSize = 170;
constexpr Colour kFaceTop = palette::white;
constexpr Colour kFaceBottom = Colour::rgb(234, 239, 246);
constexpr Colour kFaceRim = Colour::rgb(208, 216, 228);

// Pads to two digits, so 7 becomes face_07 and 44 becomes face_44.
std::string faceName(std::size_t index) {
  char name[16];
  std::snprintf(name, sizeof name, "face_%02zu", index);
  return name;
}

void drawFace(cairo_t* cr, std::string_view emoji) {
  drawMemoryCard(cr, [&](const Box& body) {
    fillBody(cr, body, kFaceTop, kFaceBottom);
    // Inset by half the stroke's width, so the whole rim lies inside the body; on the edge itself,
    // its outer half would be cut off.
    roundedRectPath(cr, body.inset(1), kMemoryCardRadius - 1);
    setSource(cr, kFaceRim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawEmoji(cr, emoji, Box::centredAt(body.centreX(), body.centreY(), kEmojiSize, kEmojiSize));
  });
}

}  // namespace

std::vector<Picture> cardFacePictures() {
  std::vector<Picture> pictures;
  for (std::size_t i = 0; i < kFaceEmoji.size(); ++i) {
    const std::string_view emoji = kFaceEmoji[i];
    pictures.push_back({faceName(i), kMemoryCardSize, kMemoryCardSize, [emoji](cairo_t* cr) { drawFace(cr, emoji); }});
  }
  return pictures;
}

}  // namespace artgen::memory
