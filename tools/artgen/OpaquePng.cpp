/*
 * Checks whether a cairo image has any transparency and writes an opaque one as a PNG built by
 * hand. The writer copies the pixels into unfiltered RGB rows, compresses them in one go with
 * zlib, wraps the result in chunks and writes the file with a single call. Both functions read the
 * pixel memory directly as 32-bit words, and failures in compressing or writing are thrown as
 * std::runtime_error.
 */
#include "OpaquePng.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {

namespace {

// Most significant byte first, whatever the machine's own order: 1080 is 0x438 and becomes 0, 0,
// 4, 0x38.
void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void putChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // Kept as an index, because the inserts below may move the vector's storage. The length counts
  // the data alone, while the checksum covers the type as well, hence the 4 added to its size.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const auto crc = crc32(0, out.data() + typeAt, static_cast<uInt>(data.size() + 4));
  putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The stride is in bytes and may exceed four times the width, so it is applied before the cast to
// 32-bit pixels.
const std::uint32_t* rowOf(cairo_surface_t* image, int y) {
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image) +
                                                static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(image));
}

}  // namespace

bool isOpaque(cairo_surface_t* image) {
  // The top byte of an RGB24 pixel is unused, so it must not be read as alpha.
  if (cairo_image_surface_get_format(image) == CAIRO_FORMAT_RGB24) return true;
  const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = rowOf(image, y);
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> 24) != 0xff) return false;
    }
  }
  return true;
}

void writeOpaquePng(cairo_surface_t* image, const std::filesystem::path& file) {
  // Finishes pending drawing before the pixels are read behind cairo's back.
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
  // Each row: filter type 0 (none), then red, green and blue.
  std::vector<unsigned char> raw;
  raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const std::uint32_t* row = rowOf(image, y);
    for (int x = 0; x < width; ++x) {
      // Cairo stores colours multiplied by alpha. At full alpha that changes nothing, so the bytes
      // can be copied as they are.
      raw.push_back(static_cast<unsigned char>(row[x] >> 16));
      raw.push_back(static_cast<unsigned char>(row[x] >> 8));
      raw.push_back(static_cast<unsigned char>(row[x]));
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("compressing " + file.string());
  }
  // compress2 has replaced the worst-case size with the real one. Without this cut the unused tail
  // would end up in the image data.
  packed.resize(packedSize);

  std::vector<unsigned char> header;
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, not interlaced
  std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", {});
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // A file that could not be opened leaves the stream failed too, so this one check covers both
  // cases.
  if (!out) throw std::runtime_error("writing " + file.string());
}

}  // namespace artgen
