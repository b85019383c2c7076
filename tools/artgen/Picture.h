#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artgen {

// One PNG to write: its file name without ".png", its size in pixels, and
// how to draw it onto a transparent surface of that size.
struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::function<void(cairo_t*)> draw;
};

// The families of pictures shared by the menus and overlays. A new family is
// one more function here and one more line in allPictures(); a game's own
// pictures live in its folder (tools/artgen/<game>/) and are found through
// gamePictures().
std::vector<Picture> menuPictures();
std::vector<Picture> overlayPictures();
std::vector<Picture> gameButtonPictures();
std::vector<Picture> hudPictures();
std::vector<Picture> screenTitlePictures();
std::vector<Picture> recordCaptionPictures();
std::vector<Picture> wideButtonPictures();
std::vector<Picture> emblemPictures();
std::vector<Picture> appIconPictures();

// Every declared game's own pictures; the build writes this list.
std::vector<Picture> gamePictures();

std::vector<Picture> allPictures();

}  // namespace artgen
