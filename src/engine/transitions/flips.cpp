#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/transitions/effects.h"

namespace engine::transitions {

void Flip::compose(const Canvas& canvas, float t) const {
  constexpr float kPi = std::numbers::pi_v<float>;
  // The old picture turns edge-on over the first half; the new one turns in from edge-on over the second.
  bool first = t < 0.5f;
  float theta = first ? t * kPi : (t - 1) * kPi;
  float axis = axisDegrees_ * kPi / 180.0f;
  float kx = std::cos(axis);
  float ky = std::sin(axis);
  float scale = zoom_ ? 1 - 0.5f * std::sin(kPi * t) : 1.0f;
  float distance = 2 * std::max(canvas.width, canvas.height);
  float cs = std::cos(theta);
  float sn = std::sin(theta);
  auto map = [&](float u, float v) {
    float x = (u - 0.5f) * canvas.width * scale;
    float y = (v - 0.5f) * canvas.height * scale;
    float along = kx * x + ky * y;  // rotation about the axis (kx, ky, 0), then a perspective divide
    float rx = x * cs + kx * along * (1 - cs);
    float ry = y * cs + ky * along * (1 - cs);
    float rz = (kx * y - ky * x) * sn;
    float f = distance / (distance + rz);
    return Vec2{canvas.width / 2 + rx * f, canvas.height / 2 + ry * f};
  };
  Color4 light = shade(0.6f + 0.4f * std::abs(cs));
  drawMesh(
      canvas, first ? canvas.from : canvas.to, map, [light](float, float) { return light; }, {}, 16, 16);
}

}  // namespace engine::transitions
