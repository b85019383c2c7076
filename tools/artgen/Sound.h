#pragma once

#include <span>
#include <string_view>

#include "Synth.h"

namespace artgen {

// One WAV to write: its file name without ".wav" and how to make its
// samples, at synth::kSampleRate.
struct Sound {
  std::string_view name;
  synth::Samples (*synthesise)();
};

std::span<const Sound> allSounds();

}  // namespace artgen
