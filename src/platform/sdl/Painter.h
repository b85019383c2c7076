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
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/ElementTree.h"
#include "platform/Log.h"
#include "platform/sdl/PicturePaths.h"
#include "platform/sdl/Raster.h"

namespace platform::sdl {

class TaskPool;

// Carries a frame's draw commands out on a surface with SDL's software
// renderer, inside the damaged boxes only. A picture is scaled and tinted
// once for the size and colour at which it is shown, a text laid out once,
// and each is kept, trimmed to its visible pixels, while the list shows it;
// then every frame is plain copies. Background threads decode every picture
// in the tree, shown or not yet, and lay out the texts a drawing needs.
class Painter {
 public:
  Painter(PicturePaths picturePaths, Log& log);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Draws on this surface from now on (a window's surface is made anew when
  // it is resized); what was kept for the last one goes. False, with an
  // error line, when nothing can be drawn on it.
  bool setTarget(SDL_Surface* surface);
  // Starts decoding every picture in the tree; painting does it too.
  void prefetch(const ElementTree& tree);
  // Draws the list inside the boxes, each clipped to its box.
  void paint(const DrawList& list, const std::vector<PixelBox>& boxes);

 private:
  struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;
  // A picture read from its file, in the format its variants are made in.
  struct Decoded {
    SurfacePtr surface;  // null: could not load
    bool opaque = false;
    std::string error;
  };
  // A picture, text or shape at the size and colour shown, trimmed to its
  // visible pixels: drawn with one copy.
  struct Shown {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    SDL_Rect placed{};               // where in the command's box, and how big
    bool opaque = false;
    std::uint64_t lastUsed = 0;
  };

  void request(const DrawCommand& command);
  void draw(const DrawCommand& command);
  void drawTurned(const DrawCommand& command);
  Shown* shownFor(const DrawCommand& command, int width, int height);
  SDL_Texture* turnedTexture(const DrawCommand& command, SDL_FRect& uv);
  void keepUsed(const DrawList& list);
  void dropUnused();

  SurfacePtr scaledPicture(const DrawCommand& command, int width, int height);
  SurfacePtr rasterOf(const DrawCommand& command);
  Shown makeShown(SurfacePtr pixels, SDL_Color color);
  const Decoded& decoded(const std::string& name);
  Pixels takeLayout(std::uint64_t key, const DrawCommand& command);
  static Decoded decode(const std::filesystem::path& file);
  void requestPictures(Element element, std::set<std::string_view>& named);

  PicturePaths picturePaths_;
  Log& log_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // software, drawing on target_
  std::map<std::string, Decoded, std::less<>> pictures_;
  std::size_t decodedBytes_ = 0;
  std::map<std::string, std::future<Decoded>, std::less<>> decoding_;  // by picture name
  std::unordered_map<std::uint64_t, std::future<Pixels>> layingOut_;  // by layout key
  std::unordered_map<std::uint64_t, Shown> shown_;                     // by variant key
  std::unordered_map<std::uint64_t, Shown> turned_;                    // whole, untinted, for turned quads
  std::uint64_t paintCount_ = 0;
  std::unique_ptr<TaskPool> workers_;  // last: stops before what it fills goes
};

}  // namespace platform::sdl
