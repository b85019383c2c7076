#pragma once

#include <cstdint>

namespace memory {

// A colour as the level tables give it: channels 0-255 and an alpha from 0
// (transparent) to 1.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  float alpha = 1;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace memory
