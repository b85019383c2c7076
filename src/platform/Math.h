#pragma once

#include <cmath>
#include <optional>

namespace platform {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

inline float lengthSquared(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float distance(Vec2 a, Vec2 b) { return std::sqrt(lengthSquared(a - b)); }

// Two element positions count as the same place when they are this close.
inline bool samePosition(Vec2 a, Vec2 b) { return lengthSquared(a - b) < 1e-10f; }

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(Vec3 a, Vec3 b) = default;
};

// Colour channels are fractions from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color rgb255(int r, int g, int b, float alpha = 1) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, alpha};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(Color a, Color b) = default;
};

// An axis-aligned rectangle: lower-left corner and size, y upward.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  friend bool operator==(const Rect& a, const Rect& b) = default;
};

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotationDegrees(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }

  // None when the map squashes the plane flat (a card turned edge-on).
  std::optional<Affine> inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace platform
