/*
 * Checks how a Sprite trims a picture, finds its opaque core and blends onto an SDL surface, along
 * with fillRectangle and isDirectTarget. SourcePixels builds the input picture and Target the
 * surface, both with rows longer than their width so that a step past a row's end shows up.
 * Drawing and filling are compared with over(), a plain one-pixel-at-a-time reference, applied to
 * an untouched twin of the target. Most groups are tables of named cases run through one
 * parameterised test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "CaseNames.h"
#include "platform/sdl/Sprite.h"

namespace {

using platform::sdl::fillRectangle;
using platform::sdl::Sprite;

struct Dot {
  int x;
  int y;
  std::uint32_t argb;
};

// 0xAARRGGBB pixels with rows wider than the picture: what lies past the
// width is opaque, so reading it as picture shows at once.
struct SourcePixels {
  static constexpr std::uint32_t kPastTheRow = 0xff123456u;

  // The whole memory starts as the opaque filler, then the picture's own part of each row is
  // cleared, then the dots are set. Dots are applied in order, so a later one at the same place
  // replaces an earlier one.
  SourcePixels(int width, int height, int pitch, const std::vector<Dot>& dots)
      : width(width), height(height), pitch(pitch), pixels(static_cast<std::size_t>(pitch) * height, kPastTheRow) {
    for (int y = 0; y < height; ++y) std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * pitch, width, 0u);
    for (const Dot& dot : dots) at(dot.x, dot.y) = dot.argb;
  }
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * pitch + x]; }
  // Several tests call this on a temporary SourcePixels and use the sprite after the temporary is
  // gone, so they rely on the Sprite not pointing into these pixels.
  Sprite sprite() const { return Sprite(pixels.data(), width, height, pitch); }

  int width, height, pitch;
  std::vector<std::uint32_t> pixels;
};

// Trimming ------------------------------------------------------------------

struct TrimCase {
  const char* name;
  std::vector<Dot> dots;  // on a 5 × 4 picture
  // When set, the test checks only that the sprite is empty and its width is 0, and leaves the
  // other expectations unread.
  bool empty;
  int left, top, width, height;
  // True when every pixel inside the trimmed bounds has full alpha; clear pixels outside those
  // bounds don't count against it.
  bool opaque;
};
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class Trimming : public ::testing::TestWithParam<TrimCase> {};

TEST_P(Trimming, KeepsOnlyTheShownPixelsAndKnowsWhetherTheyHideAll) {
  const TrimCase& c = GetParam();
  // With a pitch of 8 for a width of 5, three opaque filler pixels follow each row. Taking them
  // for picture would widen the bounds and fail the case.
  const Sprite sprite = SourcePixels(5, 4, 8, c.dots).sprite();
  EXPECT_EQ(sprite.empty(), c.empty);
  EXPECT_EQ(sprite.width(), c.width);
  if (c.empty) return;
  EXPECT_EQ(sprite.left(), c.left);
  EXPECT_EQ(sprite.top(), c.top);
  EXPECT_EQ(sprite.height(), c.height);
  EXPECT_EQ(sprite.opaque(), c.opaque);
}

// Both corners are included: block(1, 1, 3, 2) gives 3 x 2 = 6 dots.
std::vector<Dot> block(int x0, int y0, int x1, int y1, std::uint32_t argb) {
  std::vector<Dot> dots;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) dots.push_back({x, y, argb});
  }
  return dots;
}

// The added dot comes last and so overrides the block beneath it, which is how the cases punch a
// hole or a translucent spot into a solid area.
std::vector<Dot> with(std::vector<Dot> dots, Dot dot) {
  dots.push_back(dot);
  return dots;
}

// The bounds depend on alpha alone. In "holes_inside", dots at (1, 1) and (3, 2) span 3 x 2 pixels
// from (1, 1), four of them clear, so the sprite isn't opaque. An alpha of 1 is enough to hold a
// corner of the bounds, while white with alpha 0 counts as nothing.
INSTANTIATE_TEST_SUITE_P(
    Sprite, Trimming,
    ::testing::Values(TrimCase{"one_pixel", {{3, 2, 0xff00ff00u}}, false, 3, 2, 1, 1, true},
                      TrimCase{"block_inside", block(1, 1, 3, 2, 0xffabcdefu), false, 1, 1, 3, 2, true},
                      TrimCase{"whole_picture", block(0, 0, 4, 3, 0xff000000u), false, 0, 0, 5, 4, true},
                      TrimCase{"one_pixel_lets_through", with(block(1, 1, 3, 2, 0xffabcdefu), {2, 2, 0x80abcdefu}),
                               false, 1, 1, 3, 2, false},
                      TrimCase{"holes_inside", {{1, 1, 0xffffffffu}, {3, 2, 0xffffffffu}}, false, 1, 1, 3, 2, false},
                      TrimCase{"a_row_with_a_gap", with(block(0, 0, 1, 0, 0xffffffffu), {3, 0, 0xffffffffu}), false,
                               0, 0, 4, 1, false},
                      TrimCase{"faintest_pixel_shows", {{0, 3, 0x01ffffffu}, {4, 0, 0xffffffffu}}, false, 0, 0, 5, 4,
                               false},
                      TrimCase{"clear_colour_shows_nothing", block(0, 0, 4, 3, 0x00ffffffu), true, 0, 0, 0, 0, false},
                      TrimCase{"nothing_at_all", {}, true, 0, 0, 0, 0, false}),
    testing_support::ByName{});

// The opaque core ------------------------------------------------------------

struct CoreCase {
  const char* name;
  std::vector<Dot> dots;  // on a 10 × 8 picture
  SDL_Rect core;          // in the trimmed pixels; empty for none
};
void PrintTo(const CoreCase& c, std::ostream* os) { *os << c.name; }

class OpaqueCore : public ::testing::TestWithParam<CoreCase> {};

// Only pixels that hide what lies beneath may be in it: what is drawn
// before the sprite is skipped there.
TEST_P(OpaqueCore, CoversOnlyPixelsThatHideWhatLiesBeneath) {
  const CoreCase& c = GetParam();
  const SourcePixels source(10, 8, 12, c.dots);
  const Sprite sprite = source.sprite();
  const SDL_Rect& core = sprite.opaqueCore();
  EXPECT_EQ(core.x, c.core.x);
  EXPECT_EQ(core.y, c.core.y);
  EXPECT_EQ(core.w, c.core.w);
  EXPECT_EQ(core.h, c.core.h);
  for (int y = core.y; y < core.y + core.h; ++y) {
    for (int x = core.x; x < core.x + core.w; ++x) {
      // The core is counted from the trimmed corner, so top() and left() are added to get back to
      // the source picture, whose pitch is 12.
      const std::uint32_t pixel = source.pixels[static_cast<std::size_t>(y + sprite.top()) * 12 + x + sprite.left()];
      EXPECT_EQ(pixel >> 24, 0xffu) << "at " << x << ", " << y;
    }
  }
}

// A button's face: opaque but for see-through corners and a soft edge.
std::vector<Dot> button() {
  // The full block comes first, then its corners and bottom row are overwritten. Rows 0 to 6 stay
  // opaque from column 1 to 8, which is the expected core of 8 x 7.
  std::vector<Dot> dots = block(0, 0, 9, 7, 0xff3366ccu);
  for (const auto& [x, y] : {std::pair{0, 0}, {9, 0}, {0, 7}, {9, 7}}) dots.push_back({x, y, 0x00000000u});
  for (int x = 1; x < 9; ++x) dots.push_back({x, 7, 0x803366ccu});
  return dots;
}

// The core need not be the largest opaque rectangle. In the button, rows 1 to 6 across all ten
// columns would hold 60 pixels against the core's 56. A hole at (5, 4), the middle of the picture,
// gives no core at all although rows 0 to 3 are solid, and so does a frame with only its top row
// filled.
INSTANTIATE_TEST_SUITE_P(
    Sprite, OpaqueCore,
    ::testing::Values(CoreCase{"all_opaque", block(0, 0, 9, 7, 0xff000000u), {0, 0, 10, 8}},
                      CoreCase{"button_face_without_corners_and_soft_edge", button(), {1, 0, 8, 7}},
                      CoreCase{"see_through_everywhere", block(0, 0, 9, 7, 0x80ffffffu), {0, 0, 0, 0}},
                      CoreCase{"hole_in_the_middle", with(block(0, 0, 9, 7, 0xffffffffu), {5, 4, 0x00000000u}),
                               {0, 0, 0, 0}},
                      CoreCase{"thin_frame", with(with(block(0, 0, 9, 0, 0xffffffffu), {0, 7, 0xffffffffu}),
                                                  {9, 7, 0xffffffffu}),
                               {0, 0, 0, 0}}),
    testing_support::ByName{});

// Blending reference --------------------------------------------------------

std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xffu; }

// Since 255 is odd, a whole number divided by it never lands exactly on a half, so the reference
// doesn't depend on how ties are rounded.
std::uint32_t divideRounded(std::uint32_t x) { return static_cast<std::uint32_t>(std::lround(x / 255.0)); }

// The source over the target at the given alpha, each channel rounded.
std::uint32_t over(std::uint32_t source, std::uint32_t alpha, std::uint32_t target) {
  std::uint32_t result = 0;
  for (const int shift : {0, 8, 16}) {
    // The two weights add up to 255, so a channel never exceeds 255 and can't spill into the next
    // one. The top byte of the result stays 0.
    result |= divideRounded(channel(source, shift) * alpha + channel(target, shift) * (255 - alpha)) << shift;
  }
  return result;
}

// A 0x00RRGGBB surface whose rows run past its width; what lies past the
// width must stay as it was.
class Target {
 public:
  static constexpr std::uint32_t kPastTheRow = 0xdeadbeefu;
  static constexpr int kSpare = 3;

  Target(int width, int height, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_ARGB8888)
      : width_(width), height_(height), memory_(static_cast<std::size_t>(width + kSpare) * height, kPastTheRow) {
    // SDL draws straight into memory_ and doesn't own it. The pitch is in bytes, hence the four
    // per pixel, and it covers the spare pixels too.
    surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(memory_.data(), width, height, 32, (width + kSpare) * 4, format));
    for (int y = 0; y < height; ++y) {
      // The multiplier grows by 1 along a row and by 7 down a column, so adjoining pixels differ
      // and blending with the wrong one shows: (0, 0) holds 0x010203 and (1, 0) holds 0x020406.
      // Two targets of one size start out equal, which lets the tests use the second as the
      // picture before drawing.
      for (int x = 0; x < width; ++x) at(x, y) = 0x00010203u * static_cast<std::uint32_t>(x + 7 * y + 1) & 0xffffffu;
    }
  }
  SDL_Surface* surface() const { return surface_.get(); }
  std::uint32_t& at(int x, int y) { return memory_[static_cast<std::size_t>(y) * (width_ + kSpare) + x]; }
  // The top byte carries no colour on this surface, so comparisons leave it out and a draw may
  // write what it likes there.
  std::uint32_t colourAt(int x, int y) { return at(x, y) & 0xffffffu; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  void expectSpareUntouched() {
    for (int y = 0; y < height_; ++y) {
      for (int x = width_; x < width_ + kSpare; ++x) ASSERT_EQ(at(x, y), kPastTheRow) << "past row " << y;
    }
  }

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  int width_, height_;
  // Must stay declared before surface_: members are destroyed in reverse order, so the surface is
  // freed while the pixels it points to still exist.
  std::vector<std::uint32_t> memory_;
  std::unique_ptr<SDL_Surface, FreeSurface> surface_;
};

// The right and lower edges lie outside, so a rectangle with no width or height holds no point and
// an empty clip expects no change.
bool within(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// Drawing -------------------------------------------------------------------

// 6 × 5 with a clear border: its shown part is 4 × 3 from (1, 1), with
// opaque, translucent and clear pixels in every row.
SourcePixels mixedSource() {
  return SourcePixels(6, 5, 7,
                      {{1, 1, 0xff102030u}, {2, 1, 0xff405060u}, {3, 1, 0x80ffffffu}, {4, 1, 0xffa0b0c0u},
                       {1, 2, 0x40ff8000u}, {2, 2, 0x00ffffffu}, {3, 2, 0xff00ff00u}, {4, 2, 0xc00080ffu},
                       {1, 3, 0x01ffffffu}, {2, 3, 0xfe7f7f7fu}, {3, 3, 0xff000000u}, {4, 3, 0x20204080u}});
}

struct DrawCase {
  const char* name;
  // Where the upper left corner of the trimmed part lands, not that of the whole picture.
  int x, y;
  // A fade for the whole sprite, applied on top of each pixel's own alpha.
  std::uint8_t alpha;
  SDL_Rect clip;
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class Drawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(Drawing, ChangesOnlyTheSpritesPixelsInsideTheClipAndBlendsExactly) {
  const DrawCase& c = GetParam();
  SourcePixels source = mixedSource();
  const Sprite sprite = source.sprite();
  ASSERT_EQ(sprite.left(), 1);
  ASSERT_EQ(sprite.top(), 1);
  Target target(12, 10);
  Target before(12, 10);
  sprite.draw(target.surface(), c.x, c.y, c.alpha, c.clip);

  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      // Position within the trimmed sprite; left() and top() are added below to reach the source.
      // With the sprite drawn at (3, 2), target pixel (3, 2) shows source pixel (1, 1).
      const int u = x - c.x, v = y - c.y;
      std::uint32_t expected = before.colourAt(x, y);
      if (within(c.clip, x, y) && u >= 0 && v >= 0 && u < sprite.width() && v < sprite.height()) {
        const std::uint32_t pixel = source.at(u + sprite.left(), v + sprite.top());
        // Rounding happens twice: first the pixel's alpha times the fade, then each blended
        // channel. Alpha 0xc0 at fade 200 gives 38400 / 255 = 150.6, so the blend uses 151.
        // Rounding only once at the end could differ by one.
        expected = over(pixel, divideRounded((pixel >> 24) * c.alpha), expected);
      }
      EXPECT_EQ(target.colourAt(x, y), expected) << "at " << x << ", " << y;
    }
  }
  target.expectSpareUntouched();
}

// The shown part is 4 x 3, so at (3, 2) it covers columns 3 to 6 and rows 2 to 4, and the clip {4,
// 3, 2, 1} leaves just columns 4 and 5 of row 3. At (-2, -1) and at (10, 8) only a 2 x 2 corner
// lands on the 12 x 10 surface. Clips larger than the surface check that its own edges still bound
// the drawing.
INSTANTIATE_TEST_SUITE_P(Sprite, Drawing,
                         ::testing::Values(DrawCase{"inside", 3, 2, 255, {0, 0, 12, 10}},
                                           DrawCase{"faded", 3, 2, 128, {0, 0, 12, 10}},
                                           DrawCase{"barely_there", 3, 2, 1, {0, 0, 12, 10}},
                                           DrawCase{"clip_cuts_every_side", 3, 2, 255, {4, 3, 2, 1}},
                                           DrawCase{"clip_cuts_a_faded_one", 3, 2, 200, {5, 2, 7, 2}},
                                           DrawCase{"clip_past_the_surface", 3, 2, 255, {-5, -5, 100, 100}},
                                           DrawCase{"off_the_upper_left", -2, -1, 255, {0, 0, 12, 10}},
                                           DrawCase{"off_the_lower_right", 10, 8, 255, {0, 0, 12, 10}},
                                           DrawCase{"off_the_lower_right_clip_past_it", 9, 9, 255, {0, 0, 50, 50}},
                                           DrawCase{"wholly_off", 20, 3, 255, {0, 0, 100, 100}},
                                           DrawCase{"wholly_above", 3, -10, 255, {-100, -100, 300, 300}},
                                           DrawCase{"clip_elsewhere", 3, 2, 255, {9, 0, 3, 10}},
                                           DrawCase{"empty_clip", 3, 2, 255, {4, 3, 0, 0}},
                                           DrawCase{"fully_faded", 3, 2, 0, {0, 0, 12, 10}}),
                         testing_support::ByName{});

// A picture with no see-through pixel (a backdrop) takes a quicker road,
// from rows with a gap or packed rows it keeps: it must come out as the
// general one would, whole, hiding all beneath, each pixel copied.
TEST(Sprite, AnOpaquePictureKeepsEveryPixelAndHidesAllBeneathFromEitherRows) {
  constexpr int kWidth = 5, kHeight = 3, kPitch = 7;
  // The gaps stay fully clear, so a reader that took them for picture would find see-through
  // pixels and no longer call the sprite opaque.
  std::vector<std::uint32_t> gapped(static_cast<std::size_t>(kPitch) * kHeight, 0u);
  std::vector<std::uint32_t> packed;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Each pixel has its own green value, at most 2 * 40 + 4 * 7 = 108, so swapped rows or
      // columns can't go unnoticed.
      const std::uint32_t pixel = 0xff000000u | static_cast<std::uint32_t>(y * 40 + x * 7) << 8;
      gapped[static_cast<std::size_t>(y) * kPitch + x] = pixel;
      packed.push_back(pixel);
    }
  }
  // Copied now because packed is moved into a sprite below.
  const std::vector<std::uint32_t> expected = packed;
  const Sprite fromGapped(gapped.data(), kWidth, kHeight, kPitch);
  const Sprite fromPacked(std::move(packed), kWidth, kHeight);
  for (const Sprite* sprite : {&fromGapped, &fromPacked}) {
    EXPECT_TRUE(sprite->opaque());
    EXPECT_EQ(sprite->left(), 0);
    EXPECT_EQ(sprite->width(), kWidth);
    EXPECT_EQ(sprite->height(), kHeight);
    const SDL_Rect core = sprite->opaqueCore();
    EXPECT_EQ(core.w * core.h, kWidth * kHeight);
    Target target(kWidth, kHeight);
    sprite->draw(target.surface(), 0, 0, 255, {0, 0, kWidth, kHeight});
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        EXPECT_EQ(target.colourAt(x, y), expected[static_cast<std::size_t>(y) * kWidth + x] & 0xffffffu);
      }
    }
  }
}

// One see-through pixel sends a packed picture down the general road.
TEST(Sprite, APackedPictureWithASeeThroughPixelIsTrimmedAsEver) {
  std::vector<std::uint32_t> pixels(12, 0xffffffffu);
  pixels[0] = 0;
  pixels[3] = 0;
  pixels[4] = 0;
  pixels[8] = 0;  // of a 4 × 3 picture: the left column and the top right corner are clear
  const Sprite sprite(std::move(pixels), 4, 3);
  EXPECT_EQ(sprite.left(), 1);
  EXPECT_EQ(sprite.width(), 3);
  EXPECT_EQ(sprite.height(), 3);
  // Trimming drops column 0, but index 3 is column 3 of row 0, which stays inside the 3 x 3
  // bounds.
  EXPECT_FALSE(sprite.opaque()) << "the corner lets what lies beneath through";
}

TEST(Sprite, FullyClearSourceDrawsNothing) {
  const Sprite sprite = SourcePixels(4, 4, 4, {}).sprite();
  Target target(6, 6);
  Target before(6, 6);
  sprite.draw(target.surface(), 0, 0, 255, {0, 0, 6, 6});
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(target.colourAt(x, y), before.colourAt(x, y));
  }
}

TEST(Sprite, HalfWhiteOverBlackIsHalfAndAFadeHalvesItAgain) {
  struct Case {
    std::uint32_t pixel;
    std::uint8_t fade;
    std::uint32_t expected;
  };
  // Over black, each channel ends up equal to the combined alpha: 128 * 255 / 255 = 128, or 0x80,
  // and 128 * 128 / 255 = 64.25, rounded to 64, or 0x40.
  for (const Case& c : {Case{0x80ffffffu, 255, 0x808080u}, Case{0xffffffffu, 128, 0x808080u},
                        Case{0x80ffffffu, 128, 0x404040u}, Case{0xffffffffu, 255, 0xffffffu}}) {
    const Sprite sprite = SourcePixels(1, 1, 1, {{0, 0, c.pixel}}).sprite();
    Target target(1, 1);
    target.at(0, 0) = 0;
    sprite.draw(target.surface(), 0, 0, c.fade, {0, 0, 1, 1});
    EXPECT_EQ(target.colourAt(0, 0), c.expected) << std::hex << c.pixel << " faded to " << std::dec << int{c.fade};
  }
}

// Every source alpha, over several colours, at several fades: each channel
// on its own, rounded, with no carry from one into the next.
TEST(Sprite, BlendingIsExactForEveryAlpha) {
  // Neighbouring channels are set close to 0 and to 255 so that a carry from one would change the
  // next. White over white must stay white at every alpha, as 255 * 255 / 255 is again 255.
  const std::pair<std::uint32_t, std::uint32_t> colours[] = {
      {0xffffff, 0x000000}, {0x000000, 0xffffff}, {0x01fe7f, 0xfe0180}, {0x20a0f0, 0xf01040}, {0xffffff, 0xffffff}};
  for (const auto& [source, beneath] : colours) {
    SourcePixels pixels(256, 1, 256, {});
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha) pixels.at(static_cast<int>(alpha), 0) = alpha << 24 | source;
    // The clear first pixel is trimmed; start at alpha 1.
    const Sprite sprite = pixels.sprite();
    ASSERT_EQ(sprite.left(), 1);
    // A fade of 1 tests rounding near nothing: a pixel alpha of 127 comes to 0 and one of 128
    // comes to 1.
    for (const int fade : {255, 254, 128, 77, 1}) {
      Target target(256, 1);
      for (int x = 0; x < 256; ++x) target.at(x, 0) = beneath;
      // The first shown pixel has alpha 1 and is drawn at column 1, so each target column again
      // equals the alpha of the pixel drawn there.
      sprite.draw(target.surface(), 1, 0, static_cast<std::uint8_t>(fade), {0, 0, 256, 1});
      for (std::uint32_t alpha = 1; alpha < 256; ++alpha) {
        const std::uint32_t expected = over(source, divideRounded(alpha * static_cast<std::uint32_t>(fade)), beneath);
        ASSERT_EQ(target.colourAt(static_cast<int>(alpha), 0), expected)
            << std::hex << source << " over " << beneath << std::dec << " alpha " << alpha << " fade " << fade;
      }
    }
  }
}

// Rectangles ----------------------------------------------------------------

struct FillCase {
  const char* name;
  SDL_Rect rect;
  SDL_Color color;
  SDL_Rect clip;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class Filling : public ::testing::TestWithParam<FillCase> {};

TEST_P(Filling, FillsOnlyTheRectangleInsideTheClipAndTheSurface) {
  const FillCase& c = GetParam();
  Target target(10, 8);
  Target before(10, 8);
  fillRectangle(target.surface(), c.rect, c.color, c.clip);
  // Packed as 0x00RRGGBB to match the target; the fill's alpha goes to over() separately, and at
  // 255 it gives back exactly this colour.
  const std::uint32_t colour = std::uint32_t{c.color.r} << 16 | std::uint32_t{c.color.g} << 8 | c.color.b;
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      std::uint32_t expected = before.colourAt(x, y);
      // The loops visit only pixels of the surface, so its own bounds need no test here; writes
      // past the row's end are caught by the check that follows them.
      if (within(c.rect, x, y) && within(c.clip, x, y)) expected = over(colour, c.color.a, expected);
      EXPECT_EQ(target.colourAt(x, y), expected) << "at " << x << ", " << y;
    }
  }
  target.expectSpareUntouched();
}

constexpr SDL_Color kSolid{200, 100, 50, 255};
constexpr SDL_Color kHalf{255, 255, 255, 128};
// Matches the size of the Target in the test above; the two must change together.
constexpr SDL_Rect kEverywhere{0, 0, 10, 8};

// {-5, -3, 8, 6} leaves only the 3 x 3 pixels at the upper left. "wholly_off" starts at column 10,
// exactly where the spare pixels begin, under a clip that allows it, so only the surface's own
// width keeps the fill out of them.
INSTANTIATE_TEST_SUITE_P(Sprite, Filling,
                         ::testing::Values(FillCase{"solid_inside", {2, 1, 5, 4}, kSolid, kEverywhere},
                                           FillCase{"translucent_inside", {2, 1, 5, 4}, kHalf, kEverywhere},
                                           FillCase{"barely_there", {2, 1, 5, 4}, {255, 0, 0, 1}, kEverywhere},
                                           FillCase{"clear_changes_nothing", {0, 0, 10, 8}, {255, 0, 0, 0}, kEverywhere},
                                           FillCase{"whole_surface", {0, 0, 10, 8}, kSolid, kEverywhere},
                                           FillCase{"off_the_upper_left", {-5, -3, 8, 6}, kSolid, kEverywhere},
                                           FillCase{"off_the_lower_right", {7, 6, 20, 20}, kHalf, kEverywhere},
                                           FillCase{"larger_than_the_surface", {-50, -50, 200, 200}, kHalf,
                                                    {-50, -50, 200, 200}},
                                           FillCase{"wholly_off", {10, 0, 5, 8}, kSolid, {-50, -50, 200, 200}},
                                           FillCase{"wholly_off_to_the_left", {-6, 0, 6, 8}, kSolid, kEverywhere},
                                           FillCase{"clip_cuts_it", {1, 1, 8, 6}, kSolid, {3, 2, 3, 3}},
                                           FillCase{"clip_past_the_surface", {5, 5, 10, 10}, kHalf,
                                                    {4, 4, 100, 100}},
                                           FillCase{"empty_rectangle", {3, 3, 0, 4}, kSolid, kEverywhere}),
                         testing_support::ByName{});

// Targets -------------------------------------------------------------------

struct FormatCase {
  const char* name;
  SDL_PixelFormatEnum format;
  bool direct;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class Formats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formats, OnlyFourBytesRedGreenBlueFromTheTopAreDrawnOnDirectly) {
  const FormatCase& c = GetParam();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, SDL_BITSPERPIXEL(c.format), c.format);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  // An EXPECT lets the test go on after a failure, so the surface is still freed.
  EXPECT_EQ(platform::sdl::isDirectTarget(surface), c.direct);
  SDL_FreeSurface(surface);
}

// RGB888 pads each pixel to four bytes with the top one unused, while RGB24 takes three and RGB565
// two. The ABGR and BGR formats have four bytes but red lowest, and RGBA8888 puts red in the top
// byte, where ARGB8888 has its alpha.
INSTANTIATE_TEST_SUITE_P(Sprite, Formats,
                         ::testing::Values(FormatCase{"argb8888", SDL_PIXELFORMAT_ARGB8888, true},
                                           FormatCase{"rgb888", SDL_PIXELFORMAT_RGB888, true},
                                           FormatCase{"abgr8888", SDL_PIXELFORMAT_ABGR8888, false},
                                           FormatCase{"bgr888", SDL_PIXELFORMAT_BGR888, false},
                                           FormatCase{"rgba8888", SDL_PIXELFORMAT_RGBA8888, false},
                                           FormatCase{"rgb24", SDL_PIXELFORMAT_RGB24, false},
                                           FormatCase{"rgb565", SDL_PIXELFORMAT_RGB565, false}),
                         testing_support::ByName{});

}  // namespace
