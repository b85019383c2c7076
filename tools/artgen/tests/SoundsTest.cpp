/*
 * Takes sounds by name from allSounds(), writes each to a temporary WAV file, reads it back with a
 * small parser of its own and checks what a player would get. The parameterised tests all go
 * through made(), which looks up, synthesises, writes, parses and deletes, so they judge the
 * stored file and not the samples in memory. They cover the header, the length, the peak level,
 * the quiet ends and the mean. A last test compares the list of names with the expected three.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Sound.h"
#include "Wav.h"

namespace artgen {
namespace {

// The largest positive 16-bit sample, the 0 dB reference for the level checks.
constexpr int kFullScale = 32767;

struct WavContents {
  int format = 0, channels = 0, sampleRate = 0, byteRate = 0, blockAlign = 0, bitsPerSample = 0;
  std::vector<std::int16_t> samples;
};

// Starts at the highest byte and shifts it up as lower ones arrive: 44 AC 00 00 in hex gives
// 0xAC44, which is 44100. Reading past the end throws, since at() checks its index.
std::uint32_t readLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes.at(at + i);
  return value;
}

// Reads the file as a player would: checks the RIFF frame, then walks the
// chunks for "fmt " and "data". Empty where the file is not a WAV.
std::optional<WavContents> readWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto tagAt = [&](std::size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
  // The size test must come first, because tagAt does not check its range. A file that could not
  // be opened reads as empty and ends here too.
  if (bytes.size() < 12 || tagAt(0) != "RIFF" || tagAt(8) != "WAVE") return std::nullopt;
  // The RIFF size leaves out its own eight bytes of tag and length, so a file of 1044 bytes must
  // say 1036.
  if (readLittleEndian(bytes, 4, 4) != bytes.size() - 8) return std::nullopt;

  WavContents wav;
  bool sawFormat = false, sawData = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string tag = tagAt(at);
    const std::uint32_t size = readLittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // A chunk that claims more bytes than the file holds makes the whole file invalid.
    if (body + size > bytes.size()) return std::nullopt;
    if (tag == "fmt ") {
      wav.format = static_cast<int>(readLittleEndian(bytes, body, 2));
      wav.channels = static_cast<int>(readLittleEndian(bytes, body + 2, 2));
      wav.sampleRate = static_cast<int>(readLittleEndian(bytes, body + 4, 4));
      wav.byteRate = static_cast<int>(readLittleEndian(bytes, body + 8, 4));
      wav.blockAlign = static_cast<int>(readLittleEndian(bytes, body + 12, 2));
      wav.bitsPerSample = static_cast<int>(readLittleEndian(bytes, body + 14, 2));
      sawFormat = true;
    } else if (tag == "data") {
      // Stops before an odd last byte, which cannot form a sample. The cast restores the sign:
      // 0xFFFF becomes -1.
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(readLittleEndian(bytes, body + i, 2)));
      }
      sawData = true;
    }
    // Chunks start at even offsets, and the padding byte is not counted in the size: a body of 5
    // bytes moves on by 6. Unknown tags are skipped the same way.
    at = body + size + size % 2;
  }
  if (!sawFormat || !sawData) return std::nullopt;
  return wav;
}

struct ExpectedSound {
  std::string name;
  double shortest, longest;  // seconds
};

// GoogleTest finds this by argument lookup, so it must stay in the type's namespace. Failure
// messages then show the sound's name.
void PrintTo(const ExpectedSound& sound, std::ostream* out) { *out << sound.name; }

class Sounds : public ::testing::TestWithParam<ExpectedSound> {
 protected:
  // Written to a file and read back, as the game will.
  static WavContents made(const std::string& name) {
    const auto& sounds = allSounds();
    const auto sound = std::find_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.name == name; });
    // ADD_FAILURE records the failure without returning, so an empty WavContents goes back to the
    // test.
    if (sound == sounds.end()) {
      ADD_FAILURE() << "no sound is named " << name;
      return {};
    }
    // The process id keeps test processes that run side by side from sharing a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zelquor-sound-" + std::to_string(::getpid()) + "-" + name + ".wav");
    writeWav(file, sound->synthesise(), synth::kSampleRate);
    const std::optional<WavContents> wav = readWav(file);
    std::filesystem::remove(file);
    if (!wav) ADD_FAILURE() << name << " is not a readable WAV file";
    return wav.value_or(WavContents{});
  }

  // Loudest absolute value in [from, to), with `to` cut to the sample count. Widening to int first
  // lets -32768 become 32768.
  static int peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int loudest = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
      loudest = std::max(loudest, std::abs(int(samples[i])));
    }
    return loudest;
  }
};

// Format 1 is plain PCM. One channel of two bytes gives a block of 2, and 44100 blocks a second
// give 88200 bytes.
TEST_P(Sounds, IsA16BitMonoPcmWavAt44100) {
  const WavContents wav = made(GetParam().name);
  EXPECT_EQ(wav.format, 1);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.sampleRate, 44100);
  EXPECT_EQ(wav.bitsPerSample, 16);
  EXPECT_EQ(wav.blockAlign, 2);
  EXPECT_EQ(wav.byteRate, 88200);
}

TEST_P(Sounds, LastsAsLongAsItShould) {
  const WavContents wav = made(GetParam().name);
  const double seconds = double(wav.samples.size()) / 44100;
  EXPECT_GE(seconds, GetParam().shortest);
  EXPECT_LE(seconds, GetParam().longest);
}

// Within 1 dB of -6 means a peak from about 14600 to 18400. The assertion keeps zero out of the
// logarithm.
TEST_P(Sounds, PeaksNearMinusSixDecibelsWithoutClipping) {
  const WavContents wav = made(GetParam().name);
  const int loudest = peak(wav.samples, 0, wav.samples.size());
  ASSERT_GT(loudest, 0);
  EXPECT_LT(loudest, kFullScale);
  EXPECT_NEAR(20 * std::log10(double(loudest) / kFullScale), -6, 1);
}

TEST_P(Sounds, StartsAndEndsInSilenceWithoutAClick) {
  const std::vector<std::int16_t> samples = made(GetParam().name).samples;
  // More than 10 ms of sound, so that taking a millisecond off the unsigned size cannot wrap
  // round.
  ASSERT_GT(samples.size(), 441u);
  const std::size_t millisecond = 44;
  EXPECT_LE(peak(samples, 0, millisecond), 1);
  EXPECT_LE(peak(samples, samples.size() - millisecond, samples.size()), 1);

  // Out of the silence the sound rises, and into it falls, smoothly: half a
  // millisecond from either end it is still far below its peak.
  const auto audible = [](std::int16_t sample) { return std::abs(int(sample)) > 1; };
  const std::size_t first = std::find_if(samples.begin(), samples.end(), audible) - samples.begin();
  // One past the last audible sample: for 0 0 5 7 0, first is 2 and last is 4.
  const std::size_t last = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible);
  const int loudest = peak(samples, 0, samples.size());
  EXPECT_LT(peak(samples, first, first + millisecond / 2), loudest / 4);
  EXPECT_LT(peak(samples, last - millisecond / 2, last), loudest / 4);
}

TEST_P(Sounds, HasNoOffsetFromZero) {
  // An offset thumps when playback starts and stops.
  const std::vector<std::int16_t> samples = made(GetParam().name).samples;
  ASSERT_FALSE(samples.empty());
  double sum = 0;
  for (std::int16_t sample : samples) sum += sample;
  // The mean may stray about 164 steps from zero.
  EXPECT_LT(std::abs(sum / samples.size()), 0.005 * kFullScale);
}

INSTANTIATE_TEST_SUITE_P(Memory, Sounds,
                         ::testing::Values(ExpectedSound{"sonido_carta", 0.07, 0.11},
                                           ExpectedSound{"sonido_pareja", 0.35, 0.45},
                                           ExpectedSound{"sonido_fin", 0.8, 1.1}),
                         [](const ::testing::TestParamInfo<ExpectedSound>& info) { return info.param.name; });

TEST(SoundList, EverySoundTheGameLoadsIsMadeOnce) {
  // A multiset keeps duplicates, so a sound listed twice counts 2 and fails. The size check then
  // rules out extra names.
  std::multiset<std::string> made;
  for (const auto& sound : allSounds()) made.insert(std::string(sound.name));
  for (const char* name : {"sonido_carta", "sonido_pareja", "sonido_fin"}) EXPECT_EQ(made.count(name), 1u) << name;
  EXPECT_EQ(made.size(), 3u);
}

}  // namespace
}  // namespace artgen
