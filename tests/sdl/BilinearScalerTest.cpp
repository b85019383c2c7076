#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "CaseNames.h"
#include "platform/sdl/BilinearScaler.h"

namespace {

using platform::sdl::BilinearScaler;

// A picture's pixels in rows wider than it, each pixel its own colour and
// alpha; past the width lies a colour no scaled pixel may show.
struct Picture {
  static constexpr std::uint32_t kPastTheRow = 0x00ff00ffu;

  Picture(int width, int height, unsigned seed) : width(width), height(height), pitch(width + 3) {
    std::mt19937 random(seed);
    pixels.assign(static_cast<std::size_t>(pitch) * height, kPastTheRow);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y) * pitch + x] = static_cast<std::uint32_t>(random());
    }
  }
  BilinearScaler::Source source() const { return {pixels.data(), width, height, pitch}; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * pitch + x]; }

  int width, height, pitch;
  std::vector<std::uint32_t> pixels;
};

std::vector<std::uint32_t> scaled(const BilinearScaler& scaler) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(scaler.width()) * scaler.height());
  scaler.writeRows(0, scaler.height(), out.data());
  return out;
}

int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

// Bilinear filtering worked out in floating point, pixel centres lined up
// and the edges held: what the scaler must give within rounding.
double expectedChannel(const Picture& p, int width, int height, int x, int y, int shift) {
  const auto along = [](int i, int from, int to) {
    return std::clamp((i + 0.5) * from / to - 0.5, 0.0, from - 1.0);
  };
  const double sx = along(x, p.width, width), sy = along(y, p.height, height);
  const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
  const int x1 = std::min(x0 + 1, p.width - 1), y1 = std::min(y0 + 1, p.height - 1);
  const double fx = sx - x0, fy = sy - y0;
  const auto c = [&](int px, int py) { return static_cast<double>(channel(p.at(px, py), shift)); };
  return (c(x0, y0) * (1 - fx) + c(x1, y0) * fx) * (1 - fy) + (c(x0, y1) * (1 - fx) + c(x1, y1) * fx) * fy;
}

struct ScaleCase {
  const char* name;
  int fromWidth, fromHeight, toWidth, toHeight;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

// Widths that are odd, or not a multiple of the two or four pixels done at
// once, leave a remainder done one at a time.
const ScaleCase kScales[] = {
    {"same_size_copies", 13, 9, 13, 9},
    {"twice_as_big", 7, 5, 14, 10},
    {"up_by_an_odd_factor", 9, 6, 31, 17},
    {"down_by_half", 40, 24, 20, 12},
    {"down_by_an_odd_factor", 53, 37, 11, 7},
    {"wider_and_shorter", 12, 30, 45, 8},
    {"one_pixel_to_many", 1, 1, 9, 5},
    {"one_column_tall", 1, 20, 3, 41},
    {"one_row_wide", 20, 1, 37, 2},
    {"to_one_pixel", 16, 16, 1, 1},
};

class Scaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scaling, EveryChannelIsTheBilinearMixOfTheFourPixelsAboutItWithinRounding) {
  const ScaleCase& c = GetParam();
  const Picture picture(c.fromWidth, c.fromHeight, 7);
  const std::vector<std::uint32_t> out = scaled(BilinearScaler(picture.source(), c.toWidth, c.toHeight));
  int worst = 0;
  for (int y = 0; y < c.toHeight; ++y) {
    for (int x = 0; x < c.toWidth; ++x) {
      for (const int shift : {0, 8, 16, 24}) {
        const double expected = expectedChannel(picture, c.toWidth, c.toHeight, x, y, shift);
        const int got = channel(out[static_cast<std::size_t>(y) * c.toWidth + x], shift);
        worst = std::max(worst, static_cast<int>(std::ceil(std::abs(got - expected) - 1e-9)));
      }
    }
  }
  // Weights in 256ths, rounded twice: a level or two off at most.
  EXPECT_LE(worst, 2);
}

TEST_P(Scaling, BandsWrittenApartGiveTheRowsWrittenAtOnce) {
  const ScaleCase& c = GetParam();
  const Picture picture(c.fromWidth, c.fromHeight, 11);
  const BilinearScaler scaler(picture.source(), c.toWidth, c.toHeight);
  const std::vector<std::uint32_t> whole = scaled(scaler);
  std::vector<std::uint32_t> banded(whole.size(), 0xdeadbeefu);
  // Bands of uneven heights, in no particular order.
  std::vector<int> cuts{0, c.toHeight / 3, c.toHeight / 3 + 1, c.toHeight};
  for (int band = 2; band >= 0; --band) {
    const int top = std::min(cuts[band], c.toHeight), bottom = std::min(cuts[band + 1], c.toHeight);
    if (top < bottom) scaler.writeRows(top, bottom, banded.data() + static_cast<std::size_t>(top) * c.toWidth);
  }
  EXPECT_EQ(banded, whole);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Scaling, ::testing::ValuesIn(kScales), testing_support::ByName{});

TEST(BilinearScaler, TheSameSizeIsAnExactCopyOfThePart) {
  const Picture picture(10, 6, 3);
  // The part from (2, 1), 5 × 4, read through the picture's own pitch.
  const BilinearScaler::Source part{picture.pixels.data() + picture.pitch + 2, 5, 4, picture.pitch};
  const std::vector<std::uint32_t> out = scaled(BilinearScaler(part, 5, 4));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(out[static_cast<std::size_t>(y) * 5 + x], picture.at(x + 2, y + 1));
  }
}

TEST(BilinearScaler, AnEdgeIsHeldAndTheMiddleMixedByDistance) {
  // Two pixels, black and white, made four wide: a quarter and three
  // quarters of the way, each edge pixel its own colour.
  const std::vector<std::uint32_t> two{0xff000000u, 0xffffffffu};
  const std::vector<std::uint32_t> out = scaled(BilinearScaler({two.data(), 2, 1, 2}, 4, 1));
  EXPECT_EQ(out, (std::vector<std::uint32_t>{0xff000000u, 0xff404040u, 0xffbfbfbfu, 0xffffffffu}));
}

TEST(BilinearScaler, AlphaIsMixedLikeAnyChannel) {
  const std::vector<std::uint32_t> two{0x00ff0000u, 0xffff0000u};
  const std::vector<std::uint32_t> out = scaled(BilinearScaler({two.data(), 2, 1, 2}, 1, 1));
  EXPECT_EQ(out, (std::vector<std::uint32_t>{0x80ff0000u}));
}

TEST(BilinearScaler, NothingPastThePartIsRead) {
  // A part of one colour inside a picture of another: every scaled pixel,
  // at any size, is the part's colour alone.
  constexpr std::uint32_t kPart = 0xff336699u, kAround = 0x00ff00ffu;
  const int pitch = 12;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pitch) * 10, kAround);
  for (int y = 2; y < 7; ++y) std::fill_n(pixels.begin() + y * pitch + 3, 6, kPart);
  const BilinearScaler::Source part{pixels.data() + 2 * pitch + 3, 6, 5, pitch};
  for (const auto& [width, height] : {std::pair{6, 5}, {17, 3}, {2, 11}, {1, 1}, {40, 40}}) {
    const std::vector<std::uint32_t> out = scaled(BilinearScaler(part, width, height));
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint32_t p) { return p == kPart; })) << width << "x" << height;
  }
}

// Rows packed without a gap end with the memory they lie in, where the
// sanitizers' build sees any read past the last pixel.
TEST(BilinearScaler, APackedPictureIsNotReadPastItsLastPixel) {
  constexpr std::uint32_t kColour = 0xff112233u;
  const std::vector<std::uint32_t> packed(5 * 3, kColour);
  const std::vector<std::uint32_t> out = scaled(BilinearScaler({packed.data(), 5, 3, 5}, 23, 7));
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint32_t p) { return p == kColour; }));
}

TEST(BilinearScaler, AnEmptyPictureOrSizeScalesToNothing) {
  const Picture picture(4, 4, 1);
  for (const auto& [from, width, height] :
       {std::tuple{BilinearScaler::Source{picture.pixels.data(), 0, 4, 4}, 5, 5}, {picture.source(), 0, 5}, {picture.source(), 5, 0}}) {
    const BilinearScaler scaler(from, width, height);
    EXPECT_EQ(scaler.width() * scaler.height(), 0);
    scaler.writeRows(0, 5, nullptr);  // nothing is written
  }
}

}  // namespace
