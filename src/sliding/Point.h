#pragma once

namespace sliding {

// A point on the canvas, y growing upward.
struct Point {
  float x = 0;
  float y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace sliding
