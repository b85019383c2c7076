#include "platform/sdl/Sprite.h"

#include <algorithm>
#include <cstring>

namespace platform::sdl {

namespace {

// Blends one pixel over another, red with blue and green alone in one
// multiply each; every channel is divided by 255 with rounding.
inline std::uint32_t blend(std::uint32_t source, std::uint32_t alpha, std::uint32_t target) {
  const std::uint32_t keep = 255 - alpha;
  std::uint32_t rb = (source & 0xff00ffu) * alpha + (target & 0xff00ffu) * keep + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
  std::uint32_t g = (source & 0xff00u) * alpha + (target & 0xff00u) * keep + 0x8000u;
  g = ((g + (g >> 8)) >> 8) & 0xff00u;
  return 0xff000000u | rb | g;
}

// x / 255, rounded, for x up to 255 × 255.
inline std::uint32_t divide255(std::uint32_t x) { return ((x + 128) * 257) >> 16; }

inline std::uint32_t* rowOf(SDL_Surface* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

SDL_Rect clipped(const SDL_Rect& rect, const SDL_Rect& clip, const SDL_Surface* target) {
  const SDL_Rect all{0, 0, target->w, target->h};
  SDL_Rect within{}, result{};
  if (!SDL_IntersectRect(&clip, &all, &within) || !SDL_IntersectRect(&rect, &within, &result)) return {};
  return result;
}

}  // namespace

Sprite::Sprite(const std::uint32_t* pixels, int width, int height, int pitchInPixels) {
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitchInPixels;
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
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
    rowRuns_.push_back(static_cast<std::uint32_t>(runs_.size()));
    for (int x = 0; x < width_;) {
      const std::uint32_t alpha = own[x] >> 24;
      if (alpha == 0) {
        ++x;
        continue;
      }
      const bool solid = alpha == 255;
      const int start = x;
      while (x < width_ && (own[x] >> 24) != 0 && ((own[x] >> 24) == 255) == solid) ++x;
      runs_.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(x - start), solid});
      opaque_ = opaque_ && solid;
    }
  }
  rowRuns_.push_back(static_cast<std::uint32_t>(runs_.size()));
  // Opaque means every trimmed pixel hides what lies beneath.
  for (int y = 0; y < height_ && opaque_; ++y) {
    int covered = 0;
    for (std::uint32_t i = rowRuns_[y]; i < rowRuns_[y + 1]; ++i) covered += runs_[i].length;
    opaque_ = covered == width_;
  }
}

void Sprite::draw(SDL_Surface* target, int x, int y, std::uint8_t alpha, const SDL_Rect& clip) const {
  if (empty() || alpha == 0) return;
  const SDL_Rect area = clipped({x, y, width_, height_}, clip, target);
  if (area.w <= 0 || area.h <= 0) return;
  const int clipLeft = area.x - x, clipRight = area.x + area.w - x;
  for (int row = area.y - y; row < area.y + area.h - y; ++row) {
    std::uint32_t* out = rowOf(target, y + row) + x;
    const std::uint32_t* own = pixels_.data() + static_cast<std::size_t>(row) * width_;
    for (std::uint32_t i = rowRuns_[row]; i < rowRuns_[row + 1]; ++i) {
      const Run& run = runs_[i];
      const int start = std::max<int>(run.start, clipLeft);
      const int end = std::min<int>(run.start + run.length, clipRight);
      if (start >= end) continue;
      if (run.opaque && alpha == 255) {
        std::memcpy(out + start, own + start, static_cast<std::size_t>(end - start) * 4);
        continue;
      }
      if (alpha == 255) {
        for (int k = start; k < end; ++k) out[k] = blend(own[k], own[k] >> 24, out[k]);
        continue;
      }
      for (int k = start; k < end; ++k) out[k] = blend(own[k], divide255((own[k] >> 24) * alpha), out[k]);
    }
  }
}

bool isDirectTarget(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0x00ff0000u && f->Gmask == 0x0000ff00u && f->Bmask == 0x000000ffu;
}

void fillRectangle(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip) {
  if (color.a == 0) return;
  const SDL_Rect area = clipped(rect, clip, target);
  if (area.w <= 0 || area.h <= 0) return;
  const std::uint32_t pixel = 0xff000000u | (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint32_t* out = rowOf(target, y) + area.x;
    if (color.a == 255) {
      std::fill_n(out, area.w, pixel);
      continue;
    }
    for (int k = 0; k < area.w; ++k) out[k] = blend(pixel, color.a, out[k]);
  }
}

}  // namespace platform::sdl
