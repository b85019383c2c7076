#pragma once

#include "platform/Math.h"

// The colours every game screen shares, so that their texts and panels match.
namespace shell::colours {

inline constexpr platform::Color kInk = platform::Color::rgb255(40, 48, 66);
// The translucent white behind clocks and rows of controls.
inline constexpr platform::Color kPanel = platform::Color::rgb255(255, 255, 255, 0.72f);

}  // namespace shell::colours
