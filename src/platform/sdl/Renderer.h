#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/ElementTree.h"
#include "platform/Log.h"
#include "platform/sdl/PicturePaths.h"

namespace platform::sdl {

// Draws the element tree with an SDL renderer: the canvas's width fills the
// output's width, y upward. One texture per picture; texts are laid out by
// Pango into textures that are kept while they are shown.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, PicturePaths picturePaths, Log& log);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void draw(const ElementTree& tree, Color background);

 private:
  struct Corners {
    SDL_FPoint point[4];  // lower-left, lower-right, upper-right, upper-left, in pixels
  };
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastDrawn = 0;
  };

  void drawElement(Element element, const ElementFrame& frame, float alpha);
  void drawImage(const Image& image, Color tint, const ElementFrame& frame, float alpha);
  void drawText(const Text& text, const ElementFrame& frame, float alpha);
  void drawOutline(const Outline& outline, const ElementFrame& frame, float alpha);
  void fillQuad(const Corners& corners, SDL_Texture* texture, SDL_FRect uv, Color color);
  Corners toPixels(const ElementFrame& frame, const Rect& local) const;
  Vec2 pixelScaleOf(const ElementFrame& frame) const;

  SDL_Texture* pictureTexture(const std::string& name);
  SDL_Texture* roundedTexture(int width, int height, int radius);
  SDL_Texture* textTexture(const Text& text, int width, int height, float pixelsPerUnit);
  SDL_Texture* upload(int width, int height, const std::uint32_t* argb);
  void dropUnused(std::map<std::string, CachedTexture>& cache);

  SDL_Renderer* renderer_;
  PicturePaths picturePaths_;
  Log& log_;
  std::map<std::string, SDL_Texture*, std::less<>> pictures_;  // null: could not load
  std::set<SDL_Texture*> opaque_;
  std::map<std::string, CachedTexture> texts_;
  std::map<std::string, CachedTexture> rounded_;
  std::uint64_t drawCount_ = 0;
  float pixelsPerUnit_ = 1;
  float outputHeight_ = 0;
};

}  // namespace platform::sdl
