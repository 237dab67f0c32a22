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
  drawMesh(canvas, canvas.from, map, light, {}, 48, 8);
}

}  // namespace engine::transitions
