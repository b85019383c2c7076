/*
 * Checks how large a decoded picture is kept for a given window, when a kept copy still suffices,
 * and that drawing from such a copy looks right. The size rules are tested as plain arithmetic on
 * tables and pairs of sizes. The drawing tests write a large picture to a temporary file, show it
 * on a canvas a tenth its size each way, and compare the pixels with the picture scaled directly
 * or with the colour of the quadrant asked for.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "BlankScreen.h"
#include "platform/Design.h"
#include "platform/sdl/BilinearScaler.h"
#include "platform/sdl/DecodedSize.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace {

using platform::Color;
using platform::Element;
using platform::RectTransform;
using platform::sdl::PixelSize;
namespace design = platform::design;

// The sizes of the picture and the window, and the size the picture should be kept at.
struct SizeCase {
  const char* what;
  PixelSize picture;
  PixelSize window;
  PixelSize kept;
};

const SizeCase kSizeCases[] = {
    {"a phone's backdrop in a window half its size", {1080, 1920}, {540, 960}, {540, 960}},
    {"a backdrop in a wider window covers its width", {1080, 1920}, {600, 960}, {600, 1067}},
    {"a banner as wide as the phone is never taller than it needs", {1080, 160}, {540, 960}, {1080, 160}},
    {"within a quarter of the covering size it stays whole", {1080, 1920}, {810, 1440}, {1080, 1920}},
    {"a picture smaller than the window stays whole", {150, 150}, {540, 960}, {150, 150}},
    {"a window not known yet keeps it whole", {1080, 1920}, {0, 0}, {1080, 1920}},
};

TEST(DecodedSize, KeepsAPictureNoBiggerThanCoversTheWindow) {
  for (const SizeCase& c : kSizeCases) {
    EXPECT_EQ(platform::sdl::decodedSize(c.picture, c.window), c.kept) << c.what;
  }
}

TEST(DecodedSize, AKeptPictureCoversOnlyWindowsUpToItsSize) {
  const PixelSize picture{1080, 1920}, kept{540, 960};
  EXPECT_TRUE(platform::sdl::coversWindow(picture, kept, {540, 960}));
  // Covering this window takes a scale of 400 / 1080 = 0.37, about 400 × 711, which the kept 540 ×
  // 960 still holds.
  EXPECT_TRUE(platform::sdl::coversWindow(picture, kept, {400, 700}));
  EXPECT_FALSE(platform::sdl::coversWindow(picture, kept, {541, 960})) << "a wider window needs more of it";
  EXPECT_TRUE(platform::sdl::coversWindow(picture, picture, {2160, 3840})) << "whole, it is all there is";
}

// The painter keeps a big picture small for a small window: what it draws
// is the picture scaled from its whole size, and a part of it shows that
// part, counted in the picture's own pixels.
constexpr int kWindowWidth = 108, kWindowHeight = 192;
// Ten times the window each way, far past the point where a picture is kept whole.
constexpr int kPictureWidth = 1080, kPictureHeight = 1920;

class SmallWindowTest : public testing_support::BlankScreenTest {
 protected:
  // The canvas gets a lookup that returns the path, and the file itself is written in the body
  // below, before a test draws.
  SmallWindowTest()
      : file(std::filesystem::temp_directory_path() /
             ("zelquor-quadrants-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bmp")),
        canvas(
            kWindowWidth, kWindowHeight, [this](std::string_view) { return file; }, host.log()) {
    // Four quadrants of their own colour, with a gradient in each, so that
    // a part taken from the wrong place, or scaled wrongly, shows.
    pixels.resize(static_cast<std::size_t>(kPictureWidth) * kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) {
        // Red and green tell the quadrant, and blue rises from 0 at the left to 254 at the right,
        // so the two never mix.
        pixels[static_cast<std::size_t>(y) * kPictureWidth + x] =
            0xff000000u | quadrantColour(x, y) | ((x * 255 / kPictureWidth) & 0xff);
      }
    }
    // The surface borrows the pixel memory and does not copy it, so the vector must stay as it is
    // until the surface is freed. Freeing the surface leaves the vector alone, and the tests use
    // it again.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kPictureWidth, kPictureHeight, 32,
                                                              kPictureWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SaveBMP(surface, file.c_str());
    SDL_FreeSurface(surface);
  }
  ~SmallWindowTest() override { std::filesystem::remove(file); }

  // Rows count from the top here, so the upper right is 0xc02000: high red for right, low green
  // for upper.
  static std::uint32_t quadrantColour(int x, int y) {
    const bool right = x >= kPictureWidth / 2, low = y >= kPictureHeight / 2;
    return (right ? 0xc00000u : 0x200000u) | (low ? 0x00c000u : 0x002000u);
  }

  void draw() {
    host.frame();
    canvas.draw(host.engine().tree(), Color{0, 0, 1, 1});
  }

  // Packs the colour as red, green and blue without alpha, the form the expected values are masked
  // to.
  std::uint32_t drawn(int x, int y) const {
    const Color c = canvas.pixel(x, y);
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(std::lround(channel * 255)); };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
  }

  std::vector<std::uint32_t> pixels;
  std::filesystem::path file;
  platform::sdl::OffscreenCanvas canvas;
};

TEST_F(SmallWindowTest, ABackdropShowsThePictureScaledFromItsWholeSize) {
  design::box(root(), "backdrop", RectTransform::stretched())
      .addPart(platform::Image{platform::Picture::whole("quadrants", kPictureWidth, kPictureHeight)});
  draw();
  // The expected pixels come from the full picture in one step, 1080 × 1920 to 108 × 192, so
  // scaling twice on the way to the canvas would show as a difference.
  const platform::sdl::BilinearScaler scaler({pixels.data(), kPictureWidth, kPictureHeight, kPictureWidth},
                                             kWindowWidth, kWindowHeight);
  std::vector<std::uint32_t> expected(static_cast<std::size_t>(kWindowWidth) * kWindowHeight);
  scaler.writeRows(0, kWindowHeight, expected.data());
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      ASSERT_EQ(drawn(x, y), expected[static_cast<std::size_t>(y) * kWindowWidth + x] & 0xffffffu) << x << ", " << y;
    }
  }
  EXPECT_TRUE(host.errorLines().empty());
}

TEST_F(SmallWindowTest, APartShowsThatPartOfThePicture) {
  // The upper-right quadrant (a cut counts its rows from the bottom), over the whole window.
  const platform::Picture whole = platform::Picture::whole("quadrants", kPictureWidth, kPictureHeight);
  // The cut starts at (540, 960) and is 540 × 960, measured in the full picture even though a
  // smaller copy may be kept. Counted from the bottom, row 960 begins the upper half.
  design::box(root(), "part", RectTransform::stretched())
      .addPart(platform::Image{
          platform::cutPicture(whole, {kPictureWidth / 2, kPictureHeight / 2, kPictureWidth / 2, kPictureHeight / 2})});
  draw();
  // Within a pixel of the edges the neighbouring quadrant may blend in.
  for (int y = 1; y < kWindowHeight - 1; ++y) {
    for (int x = 1; x < kWindowWidth - 1; ++x) {
      // The mask drops blue, which varies along the row, and leaves the two channels that name the
      // quadrant.
      ASSERT_EQ(drawn(x, y) & 0xffff00u, 0xc02000u) << x << ", " << y;
    }
  }
}

}  // namespace
