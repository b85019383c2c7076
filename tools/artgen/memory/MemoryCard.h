#pragma once

#include <cairo.h>

#include <functional>

#include "Painter.h"

// The memory game's card, shared by every face and back so that a card
// turns over in place: its size, where its body lies and its shadow.
namespace artgen {

inline constexpr int kMemoryCardSize = 256;
inline constexpr double kMemoryCardRadius = 28;

// The card's body: the whole picture but for a thin margin for the shadow,
// a little wider below where the shadow falls.
Box memoryCardBody();

// The shadow, then whatever `paintFace` paints cut to the body's rounded
// shape, so that every card has exactly the same outline.
void drawMemoryCard(cairo_t* cr, const std::function<void(const Box& body)>& paintFace);

// Fills the whole body with a gradient running down from `top` to `bottom`.
void fillBody(cairo_t* cr, const Box& body, const Colour& top, const Colour& bottom);

}  // namespace artgen
