#pragma once

#include <span>
#include <vector>

// Building blocks for short sound effects: tones of a few sine partials and
// bursts of filtered noise, each under a smooth envelope that starts and ends
// at nothing, mixed into one buffer of samples between -1 and 1.
namespace artgen::synth {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<double>;

// A buffer of silence this long, to mix sounds into.
Samples silence(double seconds);

// How a sound's level moves: a smooth rise over `attack`, then a fall by a
// factor of e every `decay` seconds, and a smooth close to nothing at `length`.
struct Envelope {
  double attack;
  double decay;
  double length;
};

// One sine of a tone: its frequency as a multiple of the note's, its level,
// and how many times faster than the note it dies away.
struct Partial {
  double ratio;
  double level;
  double decaySpeed;
};

struct Tone {
  double frequency;  // Hz
  double start;      // seconds into the buffer
  double level;
  Envelope envelope;
  std::span<const Partial> partials;
};
void addTone(Samples& out, const Tone& tone);

// A sine sliding from one pitch to another, for ticks and knocks.
struct Glide {
  double fromFrequency, toFrequency;  // Hz, slid along evenly in pitch
  double start;
  double level;
  Envelope envelope;
};
void addGlide(Samples& out, const Glide& glide);

// White noise through a resonant band-pass filter whose centre slides.
struct NoiseBurst {
  double fromFrequency, toFrequency;  // the filter's centre, Hz
  double damping;                     // the filter's width: lower rings more
  double start;
  double level;
  Envelope envelope;
  unsigned seed;  // the same seed makes the same noise
};
void addNoiseBurst(Samples& out, const NoiseBurst& burst);

// Scales the buffer so that its loudest sample sits that far below full scale.
void normalise(Samples& samples, double decibelsBelowFullScale);

}  // namespace artgen::synth
