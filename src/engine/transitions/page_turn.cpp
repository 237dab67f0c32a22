#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/transitions/effects.h"

namespace engine::transitions {

void PageTurn::compose(const Canvas& canvas, float t) const {
  constexpr float kPi = std::numbers::pi_v<float>;
  float w = canvas.width;
  float radius = 0.08f * w;
  float lean = 0.3f * w;  // the fold leans so that the bottom-right corner lifts first
  // The fold line runs from beyond the right edge to where even the curl has left the picture.
  float start = w + lean / 2;
  float end = -radius - lean / 2;
  float base = start + (end - start) * t;
  auto fold = [&](float u, float v) { return u * w - (base - lean * (v - 0.5f)); };
  drawInPlace(canvas, canvas.to);
  auto map = [&](float u, float v) {
    float d = fold(u, v);
    float c = u * w - d;
    float x = d <= 0 ? u * w : d <= kPi * radius ? c + radius * std::sin(d / radius) : c - (d - kPi * radius);
    return Vec2{x, v * canvas.height};
  };
  // Flat front at full light, darkening round the curl, the back of the page dim.
  auto light = [&](float u, float v) {
    float d = fold(u, v);
    if (d <= 0) return shade(1);
    if (d <= kPi * radius) return shade(0.95f - 0.45f * d / (kPi * radius));
    return shade(0.5f);
  };
  // Row by row: the cells still lying flat are a plain copy, the mesh bends only the rest.
  constexpr int kCols = 48, kRows = 8;
  for (int row = 0; row < kRows; ++row) {
    float v0 = static_cast<float>(row) / kRows, v1 = static_cast<float>(row + 1) / kRows;
    float flatUntil = base - lean * (v1 - 0.5f);  // the fold's nearest point to the left edge within the row
    int flat = std::clamp(static_cast<int>(std::floor(flatUntil / w * kCols)), 0, kCols);
    float u = static_cast<float>(flat) / kCols;
    if (flat > 0) drawInPlace(canvas, canvas.from, {0, v0, u, v1});
    if (flat < kCols) drawMesh(canvas, canvas.from, map, light, {u, v0, 1, v1}, kCols - flat, 1);
  }
}

}  // namespace engine::transitions
