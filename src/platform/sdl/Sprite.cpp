/*
 * Turns a block of ARGB pixels into a trimmed copy with a list of runs per row, then paints it
 * onto a 32-bit surface. Building first tests for a fully opaque picture, which gets one run a
 * row; anything else is trimmed, cut into runs and searched for an opaque core. Drawing clips to
 * the surface, skips what the cover hides, and picks a fill, a copy or a blend for each run. The
 * blending helpers take alpha as a separate argument and write 255 into the target's top byte.
 * Rectangles of one colour follow the same path without a sprite.
 */
#include "platform/sdl/Sprite.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::sdl {

namespace {

// Blends one pixel over another, red with blue and green alone in one
// multiply each; every channel is divided by 255 with rounding.
inline std::uint32_t blend(std::uint32_t source, std::uint32_t alpha, std::uint32_t target) {
  const std::uint32_t keep = 255 - alpha;
  // Each channel's sum is at most 255 × 255 + 128 = 65153, below 65536, so blue never carries into
  // red in the half above it. Adding the sum's own high byte before the shift makes the division
  // by 256 one by 255.
  std::uint32_t rb = (source & 0xff00ffu) * alpha + (target & 0xff00ffu) * keep + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
  std::uint32_t g = (source & 0xff00u) * alpha + (target & 0xff00u) * keep + 0x8000u;
  g = ((g + (g >> 8)) >> 8) & 0xff00u;
  return 0xff000000u | rb | g;
}

// x / 255, rounded, for x up to 255 × 255.
inline std::uint32_t divide255(std::uint32_t x) { return ((x + 128) * 257) >> 16; }

// Pixels over the target, each with its own alpha times a fade (255: none).
// Four at a time where SSE2 is there, with the same rounding as one at a time.
void blendRow(const std::uint32_t* source, std::uint32_t* target, int count, std::uint32_t fade) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
  const __m128i fadeBy = _mm_set1_epi16(static_cast<short>(fade));
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const auto divide = [&](__m128i x) {  // each lane x / 255, rounded, x ≤ 255 × 255
    x = _mm_add_epi16(x, half);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  const auto two = [&](__m128i s, __m128i d) {  // two pixels as eight 16-bit lanes
    // Spreads each pixel's alpha, the highest of its four lanes, over all four, so that one
    // multiply weighs every channel. The alpha lane's own result is of no use and is overwritten
    // when the opaque mask is put in.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    if (fade != 255) a = divide(_mm_mullo_epi16(a, fadeBy));
    return divide(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
  };
  for (; k + 4 <= count; k += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + k));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + k));
    const __m128i low = two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + k), _mm_or_si128(_mm_packus_epi16(low, high), opaque));
  }
#endif
  // The last one to three pixels, or the whole row without SSE2.
  for (; k < count; ++k) {
    const std::uint32_t a = fade == 255 ? source[k] >> 24 : divide255((source[k] >> 24) * fade);
    target[k] = blend(source[k], a, target[k]);
  }
}

// One colour over the target.
void blendRow(std::uint32_t colour, std::uint32_t alpha, std::uint32_t* target, int count) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  const __m128i a = _mm_set1_epi16(static_cast<short>(alpha)), keep = _mm_set1_epi16(static_cast<short>(255 - alpha));
  // The colour's share is the same for the whole row, so it is multiplied once and only the
  // target's share is worked out per pixel.
  const __m128i scaled = _mm_mullo_epi16(c, a);
  const auto mix = [&](__m128i d) {
    __m128i x = _mm_add_epi16(_mm_add_epi16(scaled, _mm_mullo_epi16(d, keep)), half);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  for (; k + 4 <= count; k += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + k));
    const __m128i out = _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero)), mix(_mm_unpackhi_epi8(d, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + k), _mm_or_si128(out, opaque));
  }
#endif
  for (; k < count; ++k) target[k] = blend(colour, alpha, target[k]);
}

inline std::uint32_t* rowOf(SDL_Surface* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

SDL_Rect clipped(const SDL_Rect& rect, const SDL_Rect& clip, const SDL_Surface* target) {
  // The surface's own bounds take part whatever clip the caller gives, because the rows are then
  // written through raw pointers. No overlap gives a rectangle of zeros, which callers test by its
  // width and height.
  const SDL_Rect all{0, 0, target->w, target->h};
  SDL_Rect within{}, result{};
  if (!SDL_IntersectRect(&clip, &all, &within) || !SDL_IntersectRect(&rect, &within, &result)) return {};
  return result;
}

}  // namespace

namespace {

// Whether every pixel hides what lies beneath, read in one plain pass that
// the compiler vectorises: a backdrop the size of the window is tested far
// faster than the general trimming below takes it apart.
bool everyPixelOpaque(const std::uint32_t* pixels, int width, int height, int pitchInPixels) {
  // An AND over all pixels keeps the top byte at 255 only if every alpha is 255; the colour bits
  // are masked off after each row, and the first row that fails ends the pass.
  std::uint32_t all = 0xff000000u;
  for (int y = 0; y < height && all == 0xff000000u; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitchInPixels;
    for (int x = 0; x < width; ++x) all &= row[x];
    all &= 0xff000000u;
  }
  return all == 0xff000000u;
}

}  // namespace

// The vector is taken over only when the picture is opaque; otherwise the other constructor copies
// the trimmed part out of it.
Sprite::Sprite(std::vector<std::uint32_t>&& pixels, int width, int height) {
  if (width > 0 && height > 0 && everyPixelOpaque(pixels.data(), width, height, width)) {
    takeOpaque(std::move(pixels), width, height);
    return;
  }
  *this = Sprite(pixels.data(), width, height, width);
}

Sprite::Sprite(const std::uint32_t* pixels, int width, int height, int pitchInPixels) {
  if (width > 0 && height > 0 && everyPixelOpaque(pixels, width, height, pitchInPixels)) {
    // Copied row by row to drop any gap between source rows, since the sprite's own rows lie
    // exactly its width apart.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      std::memcpy(rows.data() + static_cast<std::size_t>(y) * width, pixels + static_cast<std::ptrdiff_t>(y) * pitchInPixels,
                  static_cast<std::size_t>(width) * 4);
    }
    takeOpaque(std::move(rows), width, height);
    return;
  }
  // Each row read from both ends inwards to its first pixel that shows.
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitchInPixels;
    int first = 0;
    while (first < width && (row[first] >> 24) == 0) ++first;
    if (first == width) continue;
    // Needs no bound: the row has a pixel that shows at first, where the scan stops at the latest.
    int last = width - 1;
    while ((row[last] >> 24) == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  // Also reached with a zero width or height; the width stays 0, which is what marks a sprite as
  // empty.
  if (right < left) return;  // nothing shows
  left_ = left;
  top_ = top;
  width_ = right - left + 1;
  height_ = bottom - top + 1;
  pixels_.resize(static_cast<std::size_t>(width_) * height_);
  rowRuns_.reserve(static_cast<std::size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* source = pixels + static_cast<std::ptrdiff_t>(y + top_) * pitchInPixels + left_;
    std::uint32_t* own = pixels_.data() + static_cast<std::size_t>(y) * width_;
    std::memcpy(own, source, static_cast<std::size_t>(width_) * 4);
    // Pushed even for a row without runs, whose range between this entry and the next is then
    // empty.
    rowRuns_.push_back(static_cast<std::uint32_t>(runs_.size()));
    // A run ends at a clear pixel or where solid turns to see-through or back. Two solid reds, a
    // solid blue and a half-clear pixel give an opaque run of 3 that is not uniform, as the one
    // colour ended at 2, then a blended uniform run of 1.
    for (int x = 0; x < width_;) {
      const std::uint32_t alpha = own[x] >> 24;
      if (alpha == 0) {
        ++x;
        continue;
      }
      const bool solid = alpha == 255;
      const int start = x;
      // The pixels of the run's first colour, all of it in a shape's or a panel's run.
      while (x < width_ && own[x] == own[start]) ++x;
      const int sameColourEnd = x;
      while (x < width_ && (own[x] >> 24) != 0 && ((own[x] >> 24) == 255) == solid) ++x;
      runs_.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(x - start), solid, x == sameColourEnd});
      opaque_ = opaque_ && solid;
    }
  }
  rowRuns_.push_back(static_cast<std::uint32_t>(runs_.size()));
  // Opaque means every trimmed pixel hides what lies beneath.
  for (int y = 0; y < height_ && opaque_; ++y) {
    // Clear pixels make no run, so solid runs alone do not prove a row opaque: runs of 3 and 4 in
    // a width of 10 cover 7 and clear the flag.
    int covered = 0;
    for (std::uint32_t i = rowRuns_[y]; i < rowRuns_[y + 1]; ++i) covered += runs_[i].length;
    opaque_ = covered == width_;
  }
  findOpaqueCore();
}

std::vector<std::uint32_t> Sprite::takePixels() {
  // The assignment that follows resets size, runs and core along with the pixels, so nothing still
  // refers to the storage given away.
  std::vector<std::uint32_t> pixels = std::move(pixels_);
  *this = Sprite(nullptr, 0, 0, 0);
  return pixels;
}

// All of it shows and hides what lies beneath: one copied run a row.
void Sprite::takeOpaque(std::vector<std::uint32_t> pixels, int width, int height) {
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  runs_.reserve(static_cast<std::size_t>(height));
  rowRuns_.reserve(static_cast<std::size_t>(height) + 1);
  for (int y = 0; y < height; ++y) {
    rowRuns_.push_back(static_cast<std::uint32_t>(runs_.size()));
    // Marked as not uniform without comparing colours, so at full alpha the row is copied.
    runs_.push_back({0, static_cast<std::uint16_t>(width), true, false});
  }
  rowRuns_.push_back(static_cast<std::uint32_t>(runs_.size()));
  core_ = {0, 0, width, height};
}

// From the middle row outwards, the rows whose opaque run through the middle
// column spans most of the width; the core is what all of them cover.
void Sprite::findOpaqueCore() {
  const int middle = width_ / 2;
  const auto spanAt = [&](int y) -> std::pair<int, int> {
    for (std::uint32_t i = rowRuns_[y]; i < rowRuns_[y + 1]; ++i) {
      const Run& run = runs_[i];
      if (run.opaque && run.start <= middle && middle < run.start + run.length) return {run.start, run.start + run.length};
    }
    return {0, 0};
  };
  // At least four fifths of the width: for a width of 100, a span of 80 passes and 79 does not.
  const auto wide = [&](std::pair<int, int> span) { return (span.second - span.first) * 5 >= width_ * 4; };
  const int centre = height_ / 2;
  std::pair<int, int> shared = spanAt(centre);
  if (!wide(shared)) return;
  int top = centre, bottom = centre;
  // Takes a row in only if what it shares with all rows so far is still wide, and changes nothing
  // when it refuses. Each direction stops at its first refusal, so the rows of the core are
  // contiguous.
  const auto narrowTo = [&](int y) {
    const auto span = spanAt(y);
    if (!wide(span)) return false;
    const std::pair<int, int> both{std::max(shared.first, span.first), std::min(shared.second, span.second)};
    if (!wide(both)) return false;
    shared = both;
    return true;
  };
  while (top > 0 && narrowTo(top - 1)) --top;
  while (bottom + 1 < height_ && narrowTo(bottom + 1)) ++bottom;
  core_ = {shared.first, top, shared.second - shared.first, bottom - top + 1};
}

void Sprite::draw(SDL_Surface* target, int x, int y, std::uint8_t alpha, const SDL_Rect& clip,
                  const Cover& cover) const {
  if (empty() || alpha == 0) return;
  const SDL_Rect area = clipped({x, y, width_, height_}, clip, target);
  if (area.w <= 0 || area.h <= 0) return;
  if (cover.hides(area)) return;
  const Cover here = cover.within(area);
  for (int row = area.y - y; row < area.y + area.h - y; ++row) {
    // Points at where the sprite's column 0 would fall, so sprite columns index both rows; with a
    // negative x that lies before the row, and the clipped start keeps writes inside.
    std::uint32_t* out = rowOf(target, y + row) + x;
    const std::uint32_t* own = pixels_.data() + static_cast<std::size_t>(row) * width_;
    here.forEachShown(y + row, area.x, area.x + area.w, [&](int shownFrom, int shownTo) {
      const int clipLeft = shownFrom - x, clipRight = shownTo - x;
      for (std::uint32_t i = rowRuns_[row]; i < rowRuns_[row + 1]; ++i) {
        const Run& run = runs_[i];
        const int start = std::max<int>(run.start, clipLeft);
        const int end = std::min<int>(run.start + run.length, clipRight);
        if (start >= end) continue;
        if (run.uniform) {
          const std::uint32_t colour = own[run.start];
          // Comes to 255 only if the pixel and the fade both are: 254 × 255 gives 254 and blends.
          const std::uint32_t a = divide255((colour >> 24) * alpha);
          if (a == 255) {
            std::fill(out + start, out + end, colour | 0xff000000u);
          } else {
            blendRow(colour, a, out + start, end - start);
          }
          continue;
        }
        // Without a fade, solid pixels can be copied as they stand; under one, even they must
        // blend.
        if (run.opaque && alpha == 255) {
          std::memcpy(out + start, own + start, static_cast<std::size_t>(end - start) * 4);
          continue;
        }
        blendRow(own + start, out + start, end - start, alpha);
      }
    });
  }
}

// Asks for four bytes a pixel with red, green and blue in the places the blending assumes; a top
// byte used for alpha is accepted too. Drawing does not test this itself, so it is for the caller
// to ask first.
bool isDirectTarget(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0x00ff0000u && f->Gmask == 0x0000ff00u && f->Bmask == 0x000000ffu;
}

void fillRectangle(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip,
                   const Cover& cover) {
  if (color.a == 0) return;
  const SDL_Rect area = clipped(rect, clip, target);
  if (area.w <= 0 || area.h <= 0 || cover.hides(area)) return;
  const Cover here = cover.within(area);
  const std::uint32_t pixel = 0xff000000u | (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint32_t* row = rowOf(target, y);
    here.forEachShown(y, area.x, area.x + area.w, [&](int from, int to) {
      if (color.a == 255) {
        std::fill(row + from, row + to, pixel);
        return;
      }
      // The pixel's top byte is already 255, so the colour's real alpha has to go in separately.
      blendRow(pixel, color.a, row + from, to - from);
    });
  }
}

}  // namespace platform::sdl
