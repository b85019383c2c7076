/*
 * Renders the memory game's card faces and backs and compares the finished pixels, not the drawing
 * calls. One test holds the alpha of each card against the first face, so that the outlines agree;
 * the other two measure the mean colour difference of each pair of faces and each pair of backs.
 * Each test renders its own set, and the rendered pictures own the surfaces the comparisons read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Picture.h"
#include "memory/MemoryArt.h"
#include "Pixels.h"
#include "Render.h"

namespace artgen {
namespace {

std::vector<RenderedPicture> renderAll(const std::vector<Picture>& pictures) {
  std::vector<RenderedPicture> rendered;
  for (const auto& picture : pictures) rendered.push_back(render(picture));
  return rendered;
}

// How far apart two pictures of one size look: the mean difference of their
// channels, 0 to 255.
double meanDifference(cairo_surface_t* first, cairo_surface_t* second) {
  const int width = cairo_image_surface_get_width(first);
  const int height = cairo_image_surface_get_height(first);
  double sum = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t a = testing::pixelAt(first, x, y);
      const std::uint32_t b = testing::pixelAt(second, x, y);
      // Alpha counts as a fourth channel, hence the 4.0 in the divisor. Two pictures that differ
      // by 8 in one channel of every pixel, and nowhere else, score 2.
      for (int shift = 0; shift < 32; shift += 8) {
        sum += std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
      }
    }
  }
  return sum / (4.0 * width * height);
}

TEST(CardArt, FacesAndBacksShareOneOutline) {
  // Otherwise a card would change shape as it turns over.
  std::vector<RenderedPicture> cards = renderAll(memory::cardFacePictures());
  for (auto& back : renderAll(memory::cardBackPictures())) cards.push_back(std::move(back));
  cairo_surface_t* reference = cards.front().image.get();
  const int width = cairo_image_surface_get_width(reference);
  const int height = cairo_image_surface_get_height(reference);
  for (const auto& card : cards) {
    // These stop the test on a mismatch, because the loops below use the first face's size to read
    // both surfaces.
    ASSERT_EQ(cairo_image_surface_get_width(card.image.get()), width) << card.name;
    ASSERT_EQ(cairo_image_surface_get_height(card.image.get()), height) << card.name;
    // The largest gap, not the mean: a single pixel off by 3 is enough to fail.
    int largestGap = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        largestGap = std::max(largestGap, std::abs(testing::alphaAt(card.image.get(), x, y) -
                                                   testing::alphaAt(reference, x, y)));
      }
    }
    EXPECT_LE(largestGap, 2) << card.name;
  }
}

TEST(CardArt, NoTwoFacesLookAlike) {
  // On the same white card, two different emoji still differ by several
  // levels on average; one emoji drawn twice, by nothing.
  constexpr double alike = 4;
  const std::vector<RenderedPicture> faces = renderAll(memory::cardFacePictures());
  ASSERT_EQ(faces.size(), 45u);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    // Starting at i + 1 skips a face against itself, which would score 0, and takes each pair
    // once: 990 pairs for 45 faces.
    for (std::size_t j = i + 1; j < faces.size(); ++j) {
      EXPECT_GT(meanDifference(faces[i].image.get(), faces[j].image.get()), alike)
          << faces[i].name << " and " << faces[j].name;
    }
  }
}

TEST(CardArt, NoTwoBacksLookAlike) {
  constexpr double alike = 4;
  const std::vector<RenderedPicture> backs = renderAll(memory::cardBackPictures());
  for (std::size_t i = 0; i < backs.size(); ++i) {
    for (std::size_t j = i + 1; j < backs.size(); ++j) {
      EXPECT_GT(meanDifference(backs[i].image.get(), backs[j].image.get()), alike)
          << backs[i].name << " and " << backs[j].name;
    }
  }
}

}  // namespace
}  // namespace artgen
