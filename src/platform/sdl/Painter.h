#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/ElementTree.h"
#include "platform/Log.h"
#include "platform/sdl/BilinearScaler.h"
#include "platform/sdl/DecodedSize.h"
#include "platform/sdl/PicturePaths.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Sprite.h"

namespace platform::sdl {

class FontThreads;
class TaskPool;

// Carries a frame's draw commands out on a surface, inside the damaged boxes
// only, and there from the last command that hides the whole box. A picture
// is scaled and tinted once for the size and colour at which it is shown, a
// text laid out once, and each is kept as a sprite while the list shows it;
// then a frame is mostly plain copies. Turned quads go through SDL's
// software triangles. Background threads decode every picture in the tree,
// shown or not yet, and lay out the texts a drawing needs.
class Painter {
 public:
  // Texts are laid out on fontThreads where given, else on its own workers.
  Painter(PicturePaths picturePaths, Log& log, FontThreads* fontThreads = nullptr);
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
  // A picture read from its file, in the format its variants are made in,
  // kept no bigger than the window needs (see decodedSize).
  struct Decoded {
    SurfacePtr surface;  // null: could not load
    PixelSize file;      // the picture's own size, which draw commands count in
    bool opaque = false;
    std::string error;
  };
  struct Shown {
    std::unique_ptr<Sprite> sprite;  // null: nothing to draw
    SDL_Point at{};                  // where the sprite's pixels start in the command's box
    std::uint64_t lastUsed = 0;
  };
  // The whole untinted picture, text or shape, for SDL's triangles.
  struct Turned {
    SDL_Texture* texture = nullptr;
    PixelSize file;  // of a picture: the size its part is counted in
    std::uint64_t lastUsed = 0;
  };

  void awaitTarget();
  void paintBox(const DrawList& list, const PixelBox& box, SDL_Color background);
  bool paintInBands(const DrawList& list, const PixelBox& box, SDL_Color background);
  void draw(const DrawCommand& command, const SDL_Rect& clip);
  void drawUpright(const DrawCommand& command, const Shown* shown, const SDL_Rect& clip, const Cover& cover) const;
  void drawTurned(const DrawCommand& command);
  std::optional<SDL_Rect> hiddenBeneath(const DrawCommand& command);
  static std::uint64_t shownKey(const DrawCommand& command, int width, int height);
  const Shown& shownFor(const DrawCommand& command, int width, int height);
  SDL_Texture* turnedTexture(const DrawCommand& command, SDL_FRect& uv);
  void keepUsed(const DrawList& list);
  void dropUnused();
  void flushTriangles();

  std::unique_ptr<Sprite> scaledPicture(const DrawCommand& command, int width, int height, SDL_Color tint);
  void layOutOnWorkers(const std::vector<const DrawCommand*>& texts);
  // A picture or shape being made on a worker for the shown variant of its key.
  struct MadeSprite;
  struct BandedPicture;
  std::vector<MadeSprite> makeOnWorkers(const std::vector<const DrawCommand*>& commands);
  MadeSprite scaleInBands(std::uint64_t key, const BilinearScaler::Source& source, SDL_Rect box, SDL_Color tint);
  void keepMade(std::vector<MadeSprite>& made);
  Pixels rasterOf(const DrawCommand& command);
  const Decoded& decoded(const std::string& name);
  Pixels takeLayout(std::uint64_t key, const DrawCommand& command);
  static Decoded decode(const std::filesystem::path& file, PixelSize window);
  static SurfacePtr smallerCopy(const SDL_Surface& picture, PixelSize size);
  PixelSize windowSize() const;
  static std::optional<BilinearScaler::Source> partOf(const Decoded& picture, const DrawCommand& command);
  void requestPictures(Element element, std::set<std::string_view>& named, std::vector<std::string_view>& wanted) const;

  PicturePaths picturePaths_;
  Log& log_;
  SDL_Surface* target_ = nullptr;
  PixelSize treeWindow_;  // the window the tree was last laid out for, before there is a target
  std::future<void> targetReady_;  // the target's memory made ready for writing, on a worker
  std::vector<Uint32> spareRows_;  // of the biggest picture the last drawing let go
  SurfacePtr canvas_;                 // drawn on when the target's format is not ours, then copied
  SDL_Surface* drawnOn_ = nullptr;    // the target or the canvas
  SDL_Renderer* triangles_ = nullptr;  // SDL's software renderer on drawnOn_, for turned quads
  bool trianglesQueued_ = false;
  Cover cover_;  // of the box being drawn
  std::map<std::string, Decoded, std::less<>> pictures_;
  std::size_t decodedBytes_ = 0;
  std::map<std::string, std::future<Decoded>, std::less<>> decoding_;  // by picture name
  std::unordered_map<std::uint64_t, std::future<Pixels>> layingOut_;  // by layout key
  std::unordered_map<std::uint64_t, Shown> shown_;                     // by variant key
  std::unordered_map<std::uint64_t, Turned> turned_;
  std::uint64_t paintCount_ = 0;
  FontThreads* fontThreads_;
  std::unique_ptr<TaskPool> workers_;  // last: stops before what it fills goes
};

}  // namespace platform::sdl
