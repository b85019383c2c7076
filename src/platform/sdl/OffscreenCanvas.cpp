#include "platform/sdl/OffscreenCanvas.h"

#include <SDL_image.h>

#include <cstring>

namespace platform::sdl {

OffscreenCanvas::OffscreenCanvas(int width, int height, PicturePaths picturePaths, Log& log) : log_(log) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    log_.error(std::string("Cannot draw offscreen: ") + SDL_GetError());
    return;
  }
  painter_ = std::make_unique<Renderer>(renderer_, std::move(picturePaths), log);
}

OffscreenCanvas::~OffscreenCanvas() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(const ElementTree& tree, Color background) {
  if (!painter_) return;
  painter_->draw(tree, background);
  SDL_RenderPresent(renderer_);
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file) {
  if (surface_ == nullptr) return false;
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    log_.error("Cannot write " + file.string() + ": " + SDL_GetError());
    return false;
  }
  return true;
}

Color OffscreenCanvas::pixel(int x, int y) const {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  Uint32 value = 0;
  std::memcpy(&value, row + x * 4, 4);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return Color::rgb255(r, g, b, a / 255.0f);
}

}  // namespace platform::sdl
