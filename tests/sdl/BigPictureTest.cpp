#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "BlankScreen.h"
#include "platform/Design.h"
#include "platform/sdl/BilinearScaler.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace {

using platform::Color;
using platform::Element;
using platform::RectTransform;
using platform::sdl::BilinearScaler;
namespace design = platform::design;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kPictureWidth = 8, kPictureHeight = 96;

// A picture whose every row differs, written where the painter finds it:
// a band of rows scaled or placed wrongly shows at once.
std::filesystem::path writeRowsPicture(std::vector<std::uint32_t>& pixels) {
  pixels.resize(kPictureWidth * kPictureHeight);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const std::uint32_t r = 255 - x * 30, g = y * 255 / (kPictureHeight - 1), b = (y * 37) % 256;
      pixels[y * kPictureWidth + x] = 0xff000000u | (r << 16) | (g << 8) | b;
    }
  }
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zelquor-rows-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bmp");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kPictureWidth, kPictureHeight, 32,
                                                            kPictureWidth * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SaveBMP(surface, file.c_str());
  SDL_FreeSurface(surface);
  return file;
}

// A picture as big as the window, a backdrop, is scaled in bands of rows
// on several threads, into rows another backdrop may have held before.
class BigPictureTest : public testing_support::BlankScreenTest {
 protected:
  BigPictureTest()
      : file(writeRowsPicture(pixels)),
        canvas(kWidth, kHeight, [this](std::string_view) { return file; }, host.log()) {}
  ~BigPictureTest() override { std::filesystem::remove(file); }

  // The backdrop's lower-left corner at the canvas's, at one pixel a unit.
  Element backdrop(int width, int height) {
    return design::box(root(), "backdrop", RectTransform::at({0, 0}, {0, 0}, {static_cast<float>(width), static_cast<float>(height)}))
        .addPart(platform::Image{platform::Picture::whole("rows", kPictureWidth, kPictureHeight)});
  }
  void draw() {
    host.frame();
    canvas.draw(host.engine().tree(), Color{0, 0, 1, 1});
  }

  // Every row, every fifth column, against the picture scaled whole at once
  // and tinted.
  ::testing::AssertionResult showsScaled(int width, int height, std::uint8_t tintGreen = 255) const {
    const BilinearScaler scaler({pixels.data(), kPictureWidth, kPictureHeight, kPictureWidth}, width, height);
    std::vector<std::uint32_t> expected(static_cast<std::size_t>(width) * height);
    scaler.writeRows(0, height, expected.data());
    const int top = kHeight - height;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; x += 5) {
        const std::uint32_t e = expected[static_cast<std::size_t>(y) * width + x];
        const int r = (e >> 16) & 0xff, g = ((e >> 8) & 0xff) * tintGreen / 255, b = e & 0xff;
        const Color c = canvas.pixel(x, top + y);
        const int gotR = static_cast<int>(std::lround(c.r * 255)), gotG = static_cast<int>(std::lround(c.g * 255)),
                  gotB = static_cast<int>(std::lround(c.b * 255));
        if (gotR != r || gotG != g || gotB != b) {
          return ::testing::AssertionFailure() << "at (" << x << ", " << y << ") of the picture: rgb(" << gotR << ", "
                                               << gotG << ", " << gotB << ") not rgb(" << r << ", " << g << ", " << b << ")";
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  std::vector<std::uint32_t> pixels;
  std::filesystem::path file;
  platform::sdl::OffscreenCanvas canvas;
};

TEST_F(BigPictureTest, ScaledInBandsItShowsThePictureScaledWholeAndTinted) {
  Element picture = backdrop(kWidth, kHeight);
  draw();
  EXPECT_TRUE(showsScaled(kWidth, kHeight));
  picture.setImageColor(Color{1, 0.5f, 1, 1});
  draw();
  EXPECT_TRUE(showsScaled(kWidth, kHeight, 128));
  EXPECT_TRUE(host.errorLines().empty());
}

// As a window is dragged to new sizes, each backdrop takes the rows of the
// one before: none of their old pixels may show.
TEST_F(BigPictureTest, EachNewSizeShowsOnlyItsOwnPixels) {
  Element picture = backdrop(kWidth, kHeight);
  draw();
  for (const auto& [width, height] : {std::pair{1000, 1800}, {1060, 1900}, {900, 1300}, {1080, 1920}, {1075, 1915}}) {
    picture.setSize({static_cast<float>(width), static_cast<float>(height)});
    draw();
    EXPECT_TRUE(showsScaled(width, height)) << width << "x" << height;
  }
}

}  // namespace
