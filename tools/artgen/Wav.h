#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace artgen {

// The bytes of a mono, 16-bit PCM WAV file: samples from -1 to 1, rounded to
// the nearest step; anything beyond is clipped.
std::vector<std::uint8_t> wavFile(std::span<const double> samples, int sampleRate);

void writeWav(const std::filesystem::path& file, std::span<const double> samples, int sampleRate);

}  // namespace artgen
