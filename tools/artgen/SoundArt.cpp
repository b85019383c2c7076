#include <algorithm>
#include <array>
#include <span>

#include "Sound.h"
#include "Synth.h"

// The memory game's sound effects: a card turned over, a pair found and a
// level finished. Soft and short, all peaking at the same level.
namespace artgen {

namespace {

using namespace synth;

constexpr double kPeakBelowFullScale = 6;  // decibels
// Silence before and after, so that playback starts and stops on nothing.
constexpr double kLeadIn = 0.002;
constexpr double kTail = 0.004;

// Bell-like: the upper partials, a little out of tune, fade first.
constexpr std::array<Partial, 3> kBell{{{1.0, 1.0, 1.0}, {2.0, 0.28, 1.7}, {2.76, 0.14, 2.5}}};
// Mellow: a triangle wave's odd harmonics (a ninth, a twenty-fifth) and a soft
// octave for warmth.
constexpr std::array<Partial, 4> kMellow{{{1.0, 1.0, 1.0}, {2.0, 0.18, 1.5}, {3.0, 0.11, 2.0}, {5.0, 0.04, 3.0}}};

struct Note {
  double frequency;
  double start;  // seconds after the lead-in
  double level;
  Envelope envelope;  // attack, decay, length
};

Samples playNotes(std::span<const Note> notes, std::span<const Partial> timbre) {
  double end = 0;
  for (const auto& note : notes) end = std::max(end, note.start + note.envelope.length);
  Samples out = silence(kLeadIn + end + kTail);
  for (const auto& note : notes) {
    addTone(out, {.frequency = note.frequency, .start = kLeadIn + note.start, .level = note.level,
                  .envelope = note.envelope, .partials = timbre});
  }
  normalise(out, kPeakBelowFullScale);
  return out;
}

// A quick papery flick: noise whose colour falls, over a soft woody knock.
Samples cardTurned() {
  constexpr Envelope flick{.attack = 0.003, .decay = 0.018, .length = 0.08};
  constexpr Envelope knock{.attack = 0.002, .decay = 0.012, .length = 0.05};
  Samples out = silence(kLeadIn + flick.length + kTail);
  addNoiseBurst(out, {.fromFrequency = 4200, .toFrequency = 1400, .damping = 0.45, .start = kLeadIn, .level = 1.0,
                      .envelope = flick, .seed = 7});
  addGlide(out, {.fromFrequency = 1500, .toFrequency = 650, .start = kLeadIn, .level = 0.5, .envelope = knock});
  normalise(out, kPeakBelowFullScale);
  return out;
}

// Two bright bell notes a fifth apart: E6, then B6.
Samples pairFound() {
  constexpr std::array<Note, 2> notes{{
      // Hz, start, level, {attack, decay, length}
      {1318.51, 0.0, 0.8, {0.004, 0.09, 0.26}},
      {1975.53, 0.1, 0.9, {0.004, 0.11, 0.31}},
  }};
  return playNotes(notes, kBell);
}

// A rising C major arpeggio, C5 E5 G5 C6, the last note ringing out.
Samples levelFinished() {
  constexpr std::array<Note, 4> notes{{
      // Hz, start, level, {attack, decay, length}
      {523.25, 0.0, 1.0, {0.006, 0.14, 0.42}},
      {659.26, 0.12, 0.85, {0.006, 0.14, 0.42}},
      {783.99, 0.24, 0.75, {0.006, 0.14, 0.42}},
      {1046.50, 0.36, 0.8, {0.006, 0.26, 0.62}},
  }};
  return playNotes(notes, kMellow);
}

constexpr std::array<Sound, 3> kSounds{{
    {"sonido_carta", cardTurned},
    {"sonido_pareja", pairFound},
    {"sonido_fin", levelFinished},
}};

}  // namespace

std::span<const Sound> allSounds() { return kSounds; }

}  // namespace artgen
