#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ElementTree.h"
#include "platform/Log.h"
#include "platform/sdl/PicturePaths.h"
#include "platform/sdl/Raster.h"

namespace platform::sdl {

class TaskPool;

// Draws the element tree with an SDL renderer: the canvas's width fills the
// output's width, y upward. One texture per picture; texts are laid out by
// Pango into textures that are kept while they are shown. Background threads
// decode every picture in the tree, shown or not yet, and lay out the texts
// a drawing needs, so that a new screen waits for the slowest of them rather
// than for all of them one after another.
class Renderer {
 public:
  // The output may come later (null here, then setOutput): a window's
  // renderer takes a while to start, and the pictures can decode meanwhile.
  Renderer(SDL_Renderer* renderer, PicturePaths picturePaths, Log& log);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void setOutput(SDL_Renderer* renderer);
  // Starts decoding every picture in the tree; drawing does it too.
  void prefetch(const ElementTree& tree);
  // Nothing is drawn before there is an output.
  void draw(const ElementTree& tree, Color background);

 private:
  struct Corners {
    SDL_FPoint point[4];  // lower-left, lower-right, upper-right, upper-left, in pixels
  };
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastDrawn = 0;
  };
  struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  // A picture read from its file, in the format its texture will have.
  struct DecodedPicture {
    std::unique_ptr<SDL_Surface, FreeSurface> surface;  // null: could not load
    bool opaque = false;
    std::string error;
  };
  struct TextBox {
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 1;
  };

  void prepare(const ElementTree& tree);
  void requestPictures(Element element, std::set<std::string_view>& named);
  void requestText(const Text& text, const ElementFrame& frame);
  TextBox textBoxOf(const ElementFrame& frame) const;
  Pixels takeText(const std::string& key, const Text& text, int width, int height, float pixelsPerUnit);
  DecodedPicture takePicture(const std::string& name);
  static DecodedPicture decodePicture(const std::filesystem::path& file, const std::vector<Uint32>& formats);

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

  SDL_Renderer* renderer_ = nullptr;
  PicturePaths picturePaths_;
  Log& log_;
  std::map<std::string, SDL_Texture*, std::less<>> pictures_;  // null: could not load
  std::set<SDL_Texture*> opaque_;
  std::map<std::string, CachedTexture> texts_;
  std::map<std::string, CachedTexture> rounded_;
  std::vector<Uint32> textureFormats_;  // what the renderer takes, best first
  std::map<std::string, std::future<DecodedPicture>, std::less<>> decoding_;  // by picture name
  std::map<std::string, std::future<Pixels>> layingOut_;                    // by text key
  std::uint64_t drawCount_ = 0;
  float pixelsPerUnit_ = 1;
  float outputHeight_ = 0;
  std::unique_ptr<TaskPool> workers_;  // last: stops before what it fills goes
};

}  // namespace platform::sdl
