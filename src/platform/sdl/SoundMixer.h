#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::sdl {

// Interleaved stereo samples, 16 bits each, at the device's rate.
using Samples = std::vector<std::int16_t>;

// One-shot sounds mixed into the device's buffer: each started sound plays
// once from its start, over whatever plays; the sum is clipped, not wrapped.
// With every voice busy, the one furthest along gives way to the new sound.
class SoundMixer {
 public:
  static constexpr std::size_t kVoices = 16;

  void start(std::shared_ptr<const Samples> sound);
  // Fills `count` samples (both channels counted) and moves every voice on.
  void mix(std::int16_t* out, std::size_t count);
  bool playing() const;
  void stopAll();

 private:
  struct Voice {
    std::shared_ptr<const Samples> sound;  // null: free
    std::size_t next = 0;
  };
  std::array<Voice, kVoices> voices_;
};

}  // namespace platform::sdl
