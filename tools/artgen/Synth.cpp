/*
 * Mixes short sounds into a buffer of doubles. A caller makes the buffer with silence, adds tones,
 * glides and noise bursts to it, and scales it last with normalise, since overlapping sounds may
 * sum past 1. Each adder finds its first sample, cuts its length to what the buffer still holds
 * and shapes its samples with the same envelope function. The buffer never grows, so sound past
 * its end is dropped.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace artgen::synth {

namespace {

constexpr double kPi = std::numbers::pi;
// The close at the end of every envelope: long enough not to click.
constexpr double kLongestClose = 0.02;

double smoothStep(double progress) { return 0.5 - 0.5 * std::cos(kPi * std::clamp(progress, 0.0, 1.0)); }

double level(const Envelope& envelope, double time, double decaySpeed = 1) {
  if (time < 0 || time >= envelope.length) return 0;
  const double rise = envelope.attack > 0 ? smoothStep(time / envelope.attack) : 1;
  // Envelopes shorter than 60 ms close over their last third instead: a length of 0.03 s closes
  // over 0.01 s.
  const double close = std::min(kLongestClose, envelope.length / 3);
  // The clamp in smoothStep holds this at 1 until the close begins.
  const double fall = 1 - smoothStep((time - (envelope.length - close)) / close);
  return rise * std::exp(-time * decaySpeed / envelope.decay) * fall;
}

std::size_t firstSample(double start) {
  return static_cast<std::size_t>(std::max(0.0, std::round(start * kSampleRate)));
}

std::size_t sampleCount(const Samples& out, double start, const Envelope& envelope) {
  const std::size_t first = firstSample(start);
  // Also keeps the unsigned subtraction below from wrapping round.
  if (first >= out.size()) return 0;
  return std::min(out.size() - first, static_cast<std::size_t>(std::ceil(envelope.length * kSampleRate)));
}

// Exponential, so that the slide sounds even to the ear.
double slidAlong(double from, double to, double progress) { return from * std::pow(to / from, progress); }

// xorshift32: tiny, fast and the same on every machine.
class Noise {
 public:
  // A zero state would stay zero for ever, so seed 0 becomes 1.
  explicit Noise(unsigned seed) : state_(seed == 0 ? 1 : seed) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state runs from 1 to 4294967295, so the result stays strictly between -1 and 1.
    return state_ / 2147483648.0 - 1;
  }

 private:
  std::uint32_t state_;
};

}  // namespace

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(std::round(seconds * kSampleRate)), 0.0); }

void addTone(Samples& out, const Tone& tone) {
  const std::size_t first = firstSample(tone.start);
  const std::size_t count = sampleCount(out, tone.start, tone.envelope);
  for (std::size_t i = 0; i < count; ++i) {
    const double time = double(i) / kSampleRate;
    double sum = 0;
    for (const auto& partial : tone.partials) {
      sum += partial.level * level(tone.envelope, time, partial.decaySpeed) *
             std::sin(2 * kPi * tone.frequency * partial.ratio * time);
    }
    out[first + i] += tone.level * sum;
  }
}

void addGlide(Samples& out, const Glide& glide) {
  const std::size_t first = firstSample(glide.start);
  const std::size_t count = sampleCount(out, glide.start, glide.envelope);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = double(i) / kSampleRate;
    const double frequency = slidAlong(glide.fromFrequency, glide.toFrequency, time / glide.envelope.length);
    out[first + i] += glide.level * level(glide.envelope, time) * std::sin(phase);
    // Adding up the phase in steps keeps the wave continuous while the frequency moves;
    // multiplying the current frequency by the time would bend the pitch.
    phase += 2 * kPi * frequency / kSampleRate;
  }
}

void addNoiseBurst(Samples& out, const NoiseBurst& burst) {
  const std::size_t first = firstSample(burst.start);
  const std::size_t count = sampleCount(out, burst.start, burst.envelope);
  Noise noise(burst.seed);
  // A state-variable filter: its band-pass output rings at the centre.
  double low = 0, band = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = double(i) / kSampleRate;
    const double centre = slidAlong(burst.fromFrequency, burst.toFrequency, time / burst.envelope.length);
    // The filter's step per sample: a centre of 4200 Hz gives about 0.59.
    const double tuning = 2 * std::sin(kPi * centre / kSampleRate);
    low += tuning * band;
    // Takes the low output just updated but the band output of the sample before, so the order of
    // these steps matters.
    const double high = noise.next() - low - burst.damping * band;
    band += tuning * high;
    out[first + i] += burst.level * level(burst.envelope, time) * band;
  }
}

void normalise(Samples& samples, double decibelsBelowFullScale) {
  double peak = 0;
  for (double sample : samples) peak = std::max(peak, std::abs(sample));
  // A silent or empty buffer has no peak to divide by and stays as it is.
  if (peak == 0) return;
  // For 6 decibels the target is about 0.501, so a peak of 2 gives a gain of about 0.25.
  const double gain = std::pow(10.0, -decibelsBelowFullScale / 20) / peak;
  for (double& sample : samples) sample *= gain;
}

}  // namespace artgen::synth
