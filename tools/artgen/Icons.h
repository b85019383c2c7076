#pragma once

#include <cairo.h>

#include "Painter.h"

// Simple vector icons, each drawn in a 100 × 100 square in one main colour,
// the ink; a few add touches of the palette. Holes are cut out, so an icon
// shows whatever lies beneath it.
namespace artgen {

using Icon = void (*)(cairo_t* cr, const Colour& ink);

// Draws the icon as large as fits in `box`, centred.
void drawIcon(cairo_t* cr, const Box& box, Icon icon, const Colour& ink);

namespace icons {

// The puzzles.
void memoryCards(cairo_t* cr, const Colour& ink);
void slidingTiles(cairo_t* cr, const Colour& ink);
void sudokuGrid(cairo_t* cr, const Colour& ink);
void ticTacToe(cairo_t* cr, const Colour& ink);
void wordSearch(cairo_t* cr, const Colour& ink);

// The menus.
void gear(cairo_t* cr, const Colour& ink);
void gamepad(cairo_t* cr, const Colour& ink);
void risingBarsWithCrown(cairo_t* cr, const Colour& ink);
void starMedal(cairo_t* cr, const Colour& ink);
void trophy(cairo_t* cr, const Colour& ink);
void risingStars(cairo_t* cr, const Colour& ink);

// The overlays and badges.
void cross(cairo_t* cr, const Colour& ink);
void playTriangle(cairo_t* cr, const Colour& ink);
void lightbulb(cairo_t* cr, const Colour& ink);
void hexNut(cairo_t* cr, const Colour& ink);
void crown(cairo_t* cr, const Colour& ink);
void stopwatch(cairo_t* cr, const Colour& ink);
void ladder(cairo_t* cr, const Colour& ink);
void starPlus(cairo_t* cr, const Colour& ink);
void heart(cairo_t* cr, const Colour& ink);

// The game screens' buttons and decorations.
void backArrow(cairo_t* cr, const Colour& ink);
void restartArrow(cairo_t* cr, const Colour& ink);
void undoArrow(cairo_t* cr, const Colour& ink);
void redoArrow(cairo_t* cr, const Colour& ink);
void speakerWithWaves(cairo_t* cr, const Colour& ink);
// Waves in a quiet grey: sound plays, but nobody has chosen so yet.
void speakerWithQuietWaves(cairo_t* cr, const Colour& ink);
void speakerMuted(cairo_t* cr, const Colour& ink);
void alarmClock(cairo_t* cr, const Colour& ink);
void roundedStar(cairo_t* cr, const Colour& ink);

// The settings and privacy screens.
void cardsTurning(cairo_t* cr, const Colour& ink);
void shieldWithTick(cairo_t* cr, const Colour& ink);
// A bold tick on its own: the mark of the chosen language.
void tick(cairo_t* cr, const Colour& ink);

}  // namespace icons

}  // namespace artgen
