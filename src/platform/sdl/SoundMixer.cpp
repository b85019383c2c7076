/*
 * Keeps a fixed array of voices in which a null sound marks a free one. Starting a sound fills a
 * voice; mixing adds each busy voice into the output and frees those that reach their end. Between
 * calls a busy voice holds a sound that is not empty, with its position below the sound's size.
 */
#include "platform/sdl/SoundMixer.h"

#include <algorithm>
#include <limits>

namespace platform::sdl {

void SoundMixer::start(std::shared_ptr<const Samples> sound) {
  if (!sound || sound->empty()) return;
  auto voice = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.sound; });
  if (voice == voices_.end()) {
    // With 300 of 400 samples played against 500 of 1000, 300 × 1000 exceeds 500 × 400, so the
    // first is replaced.
    voice = std::max_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
      return a.next * b.sound->size() < b.next * a.sound->size();  // the share played, without dividing
    });
  }
  *voice = {std::move(sound), 0};
}

void SoundMixer::mix(std::int16_t* out, std::size_t count) {
  // In slices on the stack: the device's thread must not wait on the allocator.
  constexpr std::size_t kSlice = 512;
  constexpr std::int32_t kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr std::int32_t kHighest = std::numeric_limits<std::int16_t>::max();
  for (std::size_t start = 0; start < count; start += kSlice) {
    const std::size_t length = std::min(kSlice, count - start);
    // Starts at zero, so voices that end early leave silence; sixteen voices reach at most 16 ×
    // 32768 = 524288, well inside 32 bits.
    std::array<std::int32_t, kSlice> sum{};
    for (Voice& voice : voices_) {
      if (!voice.sound) continue;
      const Samples& samples = *voice.sound;
      const std::size_t take = std::min(length, samples.size() - voice.next);
      for (std::size_t i = 0; i < take; ++i) sum[i] += samples[voice.next + i];
      voice.next += take;
      if (voice.next == samples.size()) voice = {};
    }
    for (std::size_t i = 0; i < length; ++i)
      out[start + i] = static_cast<std::int16_t>(std::clamp(sum[i], kLowest, kHighest));
  }
}

bool SoundMixer::playing() const {
  return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.sound != nullptr; });
}

void SoundMixer::stopAll() { voices_.fill({}); }

}  // namespace platform::sdl
