/*
 * Feeds short runs of samples to SoundMixer and compares what it mixes with sums worked out by
 * hand. The helper sound() wraps samples in the shared pointer that start() takes, and mixed()
 * pulls the next stretch as an audio callback would. Each pull moves the playing sounds on, so the
 * order of the start and mixed calls decides every expected value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sdl/SoundMixer.h"

namespace {

using platform::sdl::Samples;
using platform::sdl::SoundMixer;

std::shared_ptr<const Samples> sound(Samples samples) { return std::make_shared<const Samples>(std::move(samples)); }

Samples mixed(SoundMixer& mixer, std::size_t count) {
  Samples out(count, 99);  // whatever the device's buffer held before
  mixer.mix(out.data(), count);
  return out;
}

TEST(SoundMixer, PlaysASoundOnceFromItsStartThenSilence) {
  SoundMixer mixer;
  mixer.start(sound({1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(mixer.playing());
  EXPECT_EQ(mixed(mixer, 4), (Samples{1, 2, 3, 4}));
  EXPECT_EQ(mixed(mixer, 4), (Samples{5, 6, 0, 0}));
  EXPECT_FALSE(mixer.playing());
  EXPECT_EQ(mixed(mixer, 2), (Samples{0, 0}));
}

TEST(SoundMixer, SoundsOverEachOtherAddUpAndClipInsteadOfWrapping) {
  SoundMixer mixer;
  mixer.start(sound({30000, -30000, 100, 7}));
  mixer.start(sound({30000, -30000, 200}));
  EXPECT_EQ(mixed(mixer, 4), (Samples{32767, -32768, 300, 7}));
}

TEST(SoundMixer, TheSameSoundStartedTwicePlaysTwiceOver) {
  SoundMixer mixer;
  const auto click = sound({10, 20, 30});
  mixer.start(click);
  EXPECT_EQ(mixed(mixer, 1), (Samples{10}));
  mixer.start(click);
  // The first click is one sample ahead of the second: 20 + 10, 30 + 20, then 30 alone.
  EXPECT_EQ(mixed(mixer, 3), (Samples{30, 50, 30}));
}

TEST(SoundMixer, WithEveryVoiceBusyTheOneFurthestAlongGivesWay) {
  SoundMixer mixer;
  mixer.start(sound(Samples(8, 1)));  // will be half played
  mixed(mixer, 4);
  // Fills the remaining voices with silence, which adds nothing to the sum. They all start at
  // zero, so the first sound, four samples in, stays the furthest along.
  for (std::size_t k = 1; k < SoundMixer::kVoices; ++k) mixer.start(sound(Samples(100, 0)));
  mixer.start(sound(Samples(8, 1000)));
  // Were the old sound still mixed in, each sample would be 1001.
  EXPECT_EQ(mixed(mixer, 2), (Samples{1000, 1000})) << "the half-played sound no longer sounds";
}

TEST(SoundMixer, ABufferLongerThanASliceIsMixedWhole) {
  SoundMixer mixer;
  Samples ramp(3000);
  // Every sample differs from its neighbours, so a slice skipped, repeated or misplaced would
  // show; the largest, 2999, fits 16 bits.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i);
  mixer.start(sound(ramp));
  EXPECT_EQ(mixed(mixer, 3000), ramp);
  EXPECT_FALSE(mixer.playing());
}

TEST(SoundMixer, StoppingSilencesEverything) {
  SoundMixer mixer;
  mixer.start(sound({5, 5, 5}));
  mixer.stopAll();
  EXPECT_FALSE(mixer.playing());
  EXPECT_EQ(mixed(mixer, 2), (Samples{0, 0}));
}

}  // namespace
