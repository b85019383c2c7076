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

// The families of pictures. A new family is one more function here and one
// more line in allPictures().
std::vector<Picture> menuPictures();
std::vector<Picture> overlayPictures();
std::vector<Picture> cardFacePictures();
std::vector<Picture> cardBackPictures();
std::vector<Picture> decorativeLinePictures();
std::vector<Picture> gameButtonPictures();
std::vector<Picture> hudPictures();
std::vector<Picture> screenTitlePictures();
std::vector<Picture> recordCaptionPictures();
std::vector<Picture> wideButtonPictures();
std::vector<Picture> emblemPictures();

std::vector<Picture> allPictures();

}  // namespace artgen
