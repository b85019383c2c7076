#pragma once

// The game's colours. Every picture takes its colours from here so that the
// whole set keeps one look.
namespace artgen {

struct Colour {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  static constexpr Colour rgb(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

  constexpr Colour mixedWith(const Colour& other, double amount) const {
    return {red + (other.red - red) * amount, green + (other.green - green) * amount,
            blue + (other.blue - blue) * amount, alpha};
  }
  constexpr Colour lighter(double amount) const { return mixedWith({1, 1, 1, 1}, amount); }
  constexpr Colour darker(double amount) const { return mixedWith({0, 0, 0, 1}, amount); }
  constexpr Colour withAlpha(double a) const { return {red, green, blue, a}; }
};

namespace palette {

inline constexpr Colour easyBlue = Colour::rgb(44, 105, 177);
inline constexpr Colour mediumGreen = Colour::rgb(102, 155, 60);
inline constexpr Colour hardRed = Colour::rgb(220, 72, 41);
inline constexpr Colour veryHardPink = Colour::rgb(238, 5, 114);
inline constexpr Colour extraYellow = Colour::rgb(236, 239, 5);
inline constexpr Colour recordsTeal = Colour::rgb(46, 160, 150);
inline constexpr Colour neutralDark = Colour::rgb(40, 48, 66);
inline constexpr Colour darkBrown = Colour::rgb(92, 64, 0);
inline constexpr Colour gold = Colour::rgb(250, 190, 30);
inline constexpr Colour quietGrey = Colour::rgb(150, 158, 172);
inline constexpr Colour slateGrey = Colour::rgb(120, 128, 146);
inline constexpr Colour paleGrey = Colour::rgb(238, 241, 246);
inline constexpr Colour rimGrey = Colour::rgb(196, 204, 218);
inline constexpr Colour white = Colour::rgb(255, 255, 255);

inline constexpr Colour softEasy = Colour::rgb(136, 212, 237);
inline constexpr Colour softMedium = Colour::rgb(204, 217, 157);
inline constexpr Colour softHard = Colour::rgb(235, 170, 144);
inline constexpr Colour softVeryHard = Colour::rgb(223, 157, 188);
inline constexpr Colour softLadder = Colour::rgb(189, 229, 212);

inline constexpr Colour skyTop = Colour::rgb(200, 235, 250);
inline constexpr Colour mintBottom = Colour::rgb(205, 240, 222);

// The contact sheet's backdrop: grey, so that white and dark art both show.
inline constexpr Colour reviewGrey = Colour::rgb(128, 132, 140);

}  // namespace palette

// A colour with what goes with it: the ink for labels and icons on it, the
// darker edge under buttons, and the thin line around its labels. The ink is
// white everywhere but on the yellow and the pale grey, where white would not
// read.
struct Swatch {
  Colour base;
  Colour ink;
  Colour edge;
  Colour inkOutline;
};

namespace swatch {

inline constexpr Swatch easy{palette::easyBlue, palette::white, palette::easyBlue.darker(0.3),
                             palette::easyBlue.darker(0.45)};
inline constexpr Swatch medium{palette::mediumGreen, palette::white, palette::mediumGreen.darker(0.3),
                               palette::mediumGreen.darker(0.45)};
inline constexpr Swatch hard{palette::hardRed, palette::white, palette::hardRed.darker(0.3),
                             palette::hardRed.darker(0.45)};
inline constexpr Swatch veryHard{palette::veryHardPink, palette::white, palette::veryHardPink.darker(0.3),
                                 palette::veryHardPink.darker(0.45)};
inline constexpr Swatch extra{palette::extraYellow, palette::darkBrown,
                              palette::extraYellow.mixedWith(palette::darkBrown, 0.4), palette::extraYellow.lighter(0.7)};
inline constexpr Swatch records{palette::recordsTeal, palette::white, palette::recordsTeal.darker(0.3),
                                palette::recordsTeal.darker(0.45)};
inline constexpr Swatch slate{palette::slateGrey, palette::white, palette::slateGrey.darker(0.3),
                              palette::slateGrey.darker(0.45)};
inline constexpr Swatch light{palette::paleGrey, palette::neutralDark, palette::rimGrey, palette::white};
inline constexpr Swatch dark{palette::neutralDark, palette::white, palette::neutralDark.darker(0.45),
                             palette::neutralDark.darker(0.5)};

}  // namespace swatch

}  // namespace artgen
