/*
 * Paints an element tree into a surface in memory, which can then be written to a file or read
 * back by the pixel. Each drawing turns the tree into a draw list, has the damage tracker pick the
 * changed boxes and paints those. Without a surface or a painter bound to it, drawing does
 * nothing.
 */
#include "platform/sdl/OffscreenCanvas.h"

#include <SDL.h>

#include <cstring>

#include "platform/Damage.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/PictureFile.h"

namespace platform::sdl {

struct OffscreenCanvas::Impl {
  Impl(int width, int height, PicturePaths picturePaths, Log& log) : log(log) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
      log.error(std::string("Cannot draw offscreen: ") + SDL_GetError());
      return;
    }
    painter = std::make_unique<Painter>(std::move(picturePaths), log);
    if (!painter->setTarget(surface)) painter.reset();
  }
  ~Impl() {
    // Before the surface is freed: the painter's renderer draws on it, and as a member it would
    // otherwise outlive this body.
    painter.reset();
    if (surface) SDL_FreeSurface(surface);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  Log& log;
  SDL_Surface* surface = nullptr;
  std::unique_ptr<Painter> painter;
  DamageTracker damage;
};

OffscreenCanvas::OffscreenCanvas(int width, int height, PicturePaths picturePaths, Log& log)
    : impl_(std::make_unique<Impl>(width, height, std::move(picturePaths), log)) {}

OffscreenCanvas::~OffscreenCanvas() = default;

bool OffscreenCanvas::ready() const { return impl_->painter != nullptr; }

void OffscreenCanvas::draw(const ElementTree& tree, Color background) {
  if (!impl_->painter) return;
  impl_->damage.forget();
  drawChanges(tree, background);
}

std::vector<PixelBox> OffscreenCanvas::drawChanges(const ElementTree& tree, Color background) {
  if (!impl_->painter) return {};
  // Starts decoding new pictures on the painter's workers, so that painting waits less for them.
  impl_->painter->prefetch(tree);
  auto boxes = impl_->damage.update(drawListOf(tree, impl_->surface->w, impl_->surface->h, background));
  impl_->painter->paint(impl_->damage.current(), boxes);
  return boxes;
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file) {
  if (impl_->surface == nullptr) return false;
  std::string error;
  if (!savePicture(*impl_->surface, file, error)) {
    impl_->log.error("Cannot write " + file.string() + ": " + error);
    return false;
  }
  return true;
}

Color OffscreenCanvas::pixel(int x, int y) const {
  const SDL_Surface* surface = impl_->surface;
  if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {0, 0, 0, 0};
  // The pitch counts bytes and may exceed four times the width. With a pitch of 400, pixel (2, 3)
  // starts at byte 3 * 400 + 2 * 4 = 1208.
  const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
  Uint32 value = 0;
  std::memcpy(&value, row + x * 4, 4);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
  return Color::rgb255(r, g, b, a / 255.0f);
}

}  // namespace platform::sdl
