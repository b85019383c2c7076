#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace platform::sdl {

// A PNG (the game's art) or a BMP file as a surface of 0xAARRGGBB pixels;
// null, with the reason in `error`, when it cannot be read.
SDL_Surface* loadPicture(const std::filesystem::path& file, std::string& error);

// A surface of 0xAARRGGBB pixels as a PNG file; false, with the reason in
// `error`, when it cannot be written.
bool savePicture(const SDL_Surface& surface, const std::filesystem::path& file, std::string& error);

}  // namespace platform::sdl
