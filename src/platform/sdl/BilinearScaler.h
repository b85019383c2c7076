#pragma once

#include <cstdint>
#include <vector>

namespace platform::sdl {

// Scales 0xAARRGGBB pixels by bilinear filtering, each channel on its own
// as SDL's linear stretch does, with pixel centres lined up so that the
// edges of the source meet the edges of the result. It is made once for a
// picture and a size; any band of rows can then be written on any thread,
// so a picture the size of the window is scaled on several at once.
class BilinearScaler {
 public:
  struct Source {
    const std::uint32_t* pixels;  // the top-left pixel of the part scaled
    int width;
    int height;
    int pitchInPixels;
  };

  BilinearScaler(Source source, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Rows [top, bottom) of the result into out, width() pixels each, packed.
  void writeRows(int top, int bottom, std::uint32_t* out) const;

 private:
  // A result pixel blends source pixel `first` with the next by `weight`
  // out of 256.
  struct Tap {
    int first;
    int next;
    std::uint32_t weight;
  };
  static std::vector<Tap> tapsFor(int from, int to);
  void mixAcross(const std::uint32_t* row, std::uint32_t* out) const;
  const std::uint32_t* sourceRow(int y) const { return source_.pixels + static_cast<std::ptrdiff_t>(y) * source_.pitchInPixels; }

  Source source_;
  int width_;
  int height_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  int pairedColumns_ = 0;  // the first columns, whose two source pixels lie side by side
};

}  // namespace platform::sdl
