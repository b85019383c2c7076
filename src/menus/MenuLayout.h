#pragma once

#include <string>

#include "platform/Engine.h"
#include "shell/Colours.h"

// What the menu screens share: the background, and the sheet laid out at
// 1080 × 1580 that scales to fit the room above the banner.
namespace menus::layout {

inline constexpr platform::Vec2 kSheet{1080, 1580};
using shell::colours::kInk;
inline constexpr platform::Color kPanel = platform::Color::rgb255(255, 255, 255, 0.78f);

// Builds the background and returns the sheet.
platform::Element menuSheet(platform::Element root, platform::Engine& engine);
// A place on the sheet: x from its centre, y of the element's centre from its top.
platform::RectTransform onSheet(float x, float yFromTop, platform::Vec2 size);
// The back button at the sheet's top-left corner.
platform::Element backButton(platform::Element sheet, platform::Engine& engine);
// A labelled pill button of one of the art's pill pictures.
platform::Element pill(platform::Element parent, std::string name, const platform::RectTransform& place,
                       platform::Engine& engine, const char* picture, std::string text, float fontSize,
                       platform::Color ink = platform::Color{1, 1, 1, 1});

}  // namespace menus::layout
