#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/Cover.h"

namespace platform::sdl {

// A picture, text or shape at the size and colour at which it is shown,
// trimmed to the pixels that show, and cut per row into runs that hide what
// lies beneath (copied) and runs that let it through (blended); pixels that
// show nothing are skipped, and a run of one colour is filled with it.
// Drawing it is then mostly plain copies and fills.
class Sprite {
 public:
  // From 0xAARRGGBB pixels, not premultiplied, rows top down.
  Sprite(const std::uint32_t* pixels, int width, int height, int pitchInPixels);
  // The same from rows packed without a gap, which an opaque picture keeps
  // as they are instead of copying them.
  Sprite(std::vector<std::uint32_t>&& pixels, int width, int height);

  bool empty() const { return width_ == 0; }
  int left() const { return left_; }  // where the trimmed pixels start in the source
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool opaque() const { return opaque_; }
  // A rectangle of its trimmed pixels that hides what lies beneath, about its
  // middle (a button's face, a card without its rounded corners); empty if none.
  const SDL_Rect& opaqueCore() const { return core_; }
  // The room its pixels take, and those pixels taken away for another
  // sprite to reuse; this one is left empty.
  std::size_t pixelCapacity() const { return pixels_.capacity(); }
  std::vector<std::uint32_t> takePixels();

  // Draws it with its top-left trimmed pixel at (x, y) on an opaque
  // 0x00RRGGBB target, inside clip, faded by alpha, where nothing drawn
  // later covers it.
  void draw(SDL_Surface* target, int x, int y, std::uint8_t alpha, const SDL_Rect& clip,
            const Cover& cover = {}) const;

 private:
  void findOpaqueCore();
  void takeOpaque(std::vector<std::uint32_t> pixels, int width, int height);

  struct Run {
    std::uint16_t start;
    std::uint16_t length;
    bool opaque;
    bool uniform;  // every pixel the same: drawn as one colour, without reading them
  };

  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool opaque_ = true;
  SDL_Rect core_{};
  std::vector<std::uint32_t> pixels_;  // width_ × height_
  std::vector<Run> runs_;
  std::vector<std::uint32_t> rowRuns_;  // first run of each row, and one past the last
};

// Whether the surface is one these drawings write to directly.
bool isDirectTarget(const SDL_Surface* surface);

// Fills a rectangle, blending a colour that lets the target through.
void fillRectangle(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip,
                   const Cover& cover = {});

}  // namespace platform::sdl
