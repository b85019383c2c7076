#include "platform/sdl/BilinearScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::sdl {

namespace {

// a and b mixed by weight out of 256, red with blue and alpha with green in
// one multiply each, rounded.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t rb = (((a & 0xff00ffu) * keep + (b & 0xff00ffu) * weight + 0x800080u) >> 8) & 0xff00ffu;
  const std::uint32_t ag = (((a >> 8) & 0xff00ffu) * keep + ((b >> 8) & 0xff00ffu) * weight + 0x800080u) & 0xff00ff00u;
  return ag | rb;
}

// Row b mixed into row a by weight out of 256, four pixels at a time where
// SSE2 is there, with the same rounding as one at a time.
void mixRows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t weight, std::uint32_t* out, int count) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  const __m128i by = _mm_set1_epi16(static_cast<short>(weight)), keep = _mm_set1_epi16(static_cast<short>(256 - weight));
  // Each 16-bit lane at most 255 × 256 + 128, so nothing overflows.
  const auto two = [&](__m128i p, __m128i q) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(p, keep), _mm_mullo_epi16(q, by)), half), 8);
  };
  for (; x + 4 <= count; x += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
    const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
    const __m128i low = two(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero));
    const __m128i high = two(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
  }
#endif
  for (; x < count; ++x) out[x] = mix(a[x], b[x], weight);
}

}  // namespace

BilinearScaler::BilinearScaler(Source source, int width, int height)
    : source_(source), width_(std::max(width, 0)), height_(std::max(height, 0)) {
  if (source_.width < 1 || source_.height < 1 || width_ == 0 || height_ == 0) width_ = height_ = 0;
  columns_ = tapsFor(source_.width, width_);
  rows_ = tapsFor(source_.height, height_);
  // The columns are in order, so those whose pair lies inside the row come first.
  pairedColumns_ = static_cast<int>(std::partition_point(columns_.begin(), columns_.end(), [this](const Tap& c) {
                                      return c.first + 1 < source_.width;
                                    }) - columns_.begin());
}

std::vector<BilinearScaler::Tap> BilinearScaler::tapsFor(int from, int to) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(to, 0)));
  const double step = static_cast<double>(from) / std::max(to, 1);
  for (int i = 0; i < to; ++i) {
    const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(from - 1));
    const int first = static_cast<int>(at);
    const auto weight = static_cast<std::uint32_t>(std::lround((at - first) * 256));
    // A weight rounded up to a whole pixel is that next pixel alone.
    if (weight == 256) {
      taps[i] = {first + 1, first + 1, 0};
      continue;
    }
    taps[i] = {first, std::min(first + 1, from - 1), weight};
  }
  return taps;
}

// Two result pixels at a time where SSE2 is there: each from one load of
// the two source pixels it mixes, while that pair lies inside the row.
void BilinearScaler::mixAcross(const std::uint32_t* row, std::uint32_t* out) const {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  for (; x + 2 <= pairedColumns_; x += 2) {
    const Tap& c0 = columns_[x];
    const Tap& c1 = columns_[x + 1];
    const __m128i p0 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + c0.first)), zero);
    const __m128i p1 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + c1.first)), zero);
    const auto weighted = [](__m128i pair, std::uint32_t weight) {  // keep × first + weight × next, in the low half
      const auto keep = static_cast<short>(256 - weight), by = static_cast<short>(weight);
      const __m128i products = _mm_mullo_epi16(pair, _mm_set_epi16(by, by, by, by, keep, keep, keep, keep));
      return _mm_add_epi16(products, _mm_srli_si128(products, 8));
    };
    const __m128i both = _mm_unpacklo_epi64(weighted(p0, c0.weight), weighted(p1, c1.weight));
    const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(both, half), 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(mixed, zero));
  }
#endif
  for (; x < width_; ++x) {
    const Tap& c = columns_[x];
    out[x] = mix(row[c.first], row[c.next], c.weight);
  }
}

// Each source row a band needs is scaled across once, then each result row
// mixes the two rows about it.
void BilinearScaler::writeRows(int top, int bottom, std::uint32_t* out) const {
  top = std::max(top, 0);
  bottom = std::min(bottom, height_);
  std::vector<std::uint32_t> across(static_cast<std::size_t>(width_) * 2);
  std::uint32_t* upper = across.data();
  std::uint32_t* lower = upper + width_;
  int upperRow = -1, lowerRow = -1;
  const auto scaleAcross = [this](int y, std::uint32_t* into) {
    const std::uint32_t* row = sourceRow(y);
    if (width_ == source_.width) {
      std::memcpy(into, row, static_cast<std::size_t>(width_) * 4);
      return;
    }
    mixAcross(row, into);
  };
  for (int y = top; y < bottom; ++y, out += width_) {
    const Tap& row = rows_[y];
    if (row.first == lowerRow) {
      std::swap(upper, lower);
      std::swap(upperRow, lowerRow);
    }
    if (row.first != upperRow) {
      scaleAcross(row.first, upper);
      upperRow = row.first;
    }
    if (row.weight == 0) {
      std::memcpy(out, upper, static_cast<std::size_t>(width_) * 4);
      continue;
    }
    if (row.next != lowerRow) {
      scaleAcross(row.next, lower);
      lowerRow = row.next;
    }
    mixRows(upper, lower, row.weight, out, width_);
  }
}

}  // namespace platform::sdl
