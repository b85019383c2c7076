/*
 * Encodes samples as a WAV file in memory and then writes the bytes in one go. The sizes are
 * worked out before anything is appended, because the header states them ahead of the data. The
 * writer only appends, so the order of its calls is the layout of the file.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace artgen {

namespace {

constexpr int kBytesPerSample = 2;

// Keeps a reference to the vector, which must outlive the writer.
class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  void tag(std::string_view fourLetters) {
    for (char letter : fourLetters) bytes_.push_back(static_cast<std::uint8_t>(letter));
  }
  void u16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xff));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void u32(std::uint32_t value) {
    u16(static_cast<std::uint16_t>(value & 0xffff));
    u16(static_cast<std::uint16_t>(value >> 16));
  }

 private:
  std::vector<std::uint8_t>& bytes_;
};

// Clamping comes before the scaling, so 1.5 gives 32767 instead of overflowing 16 bits; -1 gives
// -32767.
std::int16_t toPcm(double sample) {
  return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
}

}  // namespace

std::vector<std::uint8_t> wavFile(std::span<const double> samples, int sampleRate) {
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  constexpr std::uint32_t formatSize = 16;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + dataSize);
  LittleEndianWriter out(bytes);
  out.tag("RIFF");
  // Counts what follows this field: 100 samples give 4 + 24 + 208 = 236, in a file of 244 bytes.
  out.u32(4 + (8 + formatSize) + (8 + dataSize));
  out.tag("WAVE");
  out.tag("fmt ");
  out.u32(formatSize);
  out.u16(1);  // PCM
  out.u16(1);  // mono
  out.u32(static_cast<std::uint32_t>(sampleRate));
  out.u32(static_cast<std::uint32_t>(sampleRate * kBytesPerSample));
  out.u16(kBytesPerSample);
  out.u16(8 * kBytesPerSample);
  out.tag("data");
  out.u32(dataSize);
  for (double sample : samples) out.u16(static_cast<std::uint16_t>(toPcm(sample)));
  return bytes;
}

void writeWav(const std::filesystem::path& file, std::span<const double> samples, int sampleRate) {
  const std::vector<std::uint8_t> bytes = wavFile(samples, sampleRate);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so this one check catches a failed open, write or flush.
  out.close();
  if (!out) throw std::runtime_error("writing " + file.string() + " failed");
}

}  // namespace artgen
