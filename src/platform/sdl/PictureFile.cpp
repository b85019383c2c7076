/*
 * Tells a PNG by its first bytes, not its file name, and hands any other file to SDL's BMP reader.
 * Both ways of loading end in a new ARGB8888 surface, which the caller must free, or in null with
 * `error` set. Saving writes the same pixel layout back out through libpng.
 */
#include "platform/sdl/PictureFile.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform::sdl {

namespace {

// 0xAARRGGBB in memory: B, G, R, A on a little-endian machine.
constexpr png_uint_32 kPngFormat = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// A file that cannot be opened or has fewer than eight bytes counts as no PNG, so the BMP reader
// gives the reason.
bool isPng(const std::filesystem::path& file) {
  std::unique_ptr<std::FILE, CloseFile> in(std::fopen(file.c_str(), "rb"));
  std::array<unsigned char, 8> signature{};
  return in && std::fread(signature.data(), 1, signature.size(), in.get()) == signature.size() &&
         png_sig_cmp(signature.data(), 0, signature.size()) == 0;
}

SDL_Surface* loadPng(const std::filesystem::path& file, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    error = image.message;
    return nullptr;
  }
  // Set after the header is read, which fills in the file's own format, so that libpng converts
  // grey or palette pictures too.
  image.format = kPngFormat;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                        static_cast<int>(image.height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    error = SDL_GetError();
    // Needed only when leaving between the two read calls: the finishing one frees libpng's state
    // itself, even when it fails.
    png_image_free(&image);
    return nullptr;
  }
  // libpng counts the stride in channels, SDL in bytes; at one byte a channel they agree, 40 for
  // ten pixels.
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    error = image.message;
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

SDL_Surface* loadBmp(const std::filesystem::path& file, std::string& error) {
  SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
  if (loaded == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  // The conversion made its own copy, so the loaded surface goes whether it worked or not.
  SDL_FreeSurface(loaded);
  if (converted == nullptr) error = SDL_GetError();
  return converted;
}

}  // namespace

SDL_Surface* loadPicture(const std::filesystem::path& file, std::string& error) {
  return isPng(file) ? loadPng(file, error) : loadBmp(file, error);
}

bool savePicture(const SDL_Surface& surface, const std::filesystem::path& file, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.w);
  image.height = static_cast<png_uint_32>(surface.h);
  image.format = kPngFormat;
  if (!png_image_write_to_file(&image, file.c_str(), 0, surface.pixels, surface.pitch, nullptr)) {
    error = image.message;
    return false;
  }
  return true;
}

}  // namespace platform::sdl
