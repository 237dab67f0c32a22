/*
 * Uncovers the new picture over the old without moving either. RadialWipe turns a hand around the
 * centre, copying finished quarters and building a triangle fan for the rest; RegionWipe draws one
 * rectangle whose edges follow t.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/transitions/effects.h"

namespace engine::transitions {

void RadialWipe::compose(const Canvas& canvas, float t) const {
  drawInPlace(canvas, canvas.from);
  constexpr float kTau = 2 * std::numbers::pi_v<float>;
  constexpr float kQuarter = kTau / 4;
  float sweep = t * kTau;
  float hw = canvas.width / 2;
  float hh = canvas.height / 2;
  // A quarter turn sweeps a quarter of the picture, from the centre to its corner: those are plain copies, and only
  // the quarter being swept is a fan.
  const float side = clockwise_ ? 1.0f : -1.0f;
  // At t = 0.6 the sweep is 2.4 quarters: two are copied and 0.4 is left for the fan. The cap
  // covers t = 1.
  int quarters = std::min(4, static_cast<int>(sweep / kQuarter));
  for (int q = 0; q < quarters; ++q) {
    // Clockwise goes top right, bottom right, bottom left, top left; the other direction mirrors
    // left and right.
    bool right = (q < 2) == clockwise_;
    bool bottom = q == 1 || q == 2;
    float u0 = right ? 0.5f : 0.0f, v0 = bottom ? 0.5f : 0.0f;
    drawInPlace(canvas, canvas.to, {u0, v0, u0 + 0.5f, v0 + 0.5f});
  }
  float from = static_cast<float>(quarters) * kQuarter;
  if (sweep <= from) return;
  // Angles from twelve o'clock; the corners are included so that the fan's edge follows the picture's border.
  std::vector<float> angles;
  constexpr int kSteps = 16;
  for (int i = 0; i <= kSteps; ++i) angles.push_back(from + (sweep - from) * static_cast<float>(i) / kSteps);
  float corner = std::atan2(hw, hh);
  for (float a : {corner, kTau / 2 - corner, kTau / 2 + corner, kTau - corner}) {
    // Strict bounds, since the loop above already added both ends.
    if (a > from && a < sweep) angles.push_back(a);
  }
  // The corners were appended last; the fan needs neighbouring angles side by side.
  std::sort(angles.begin(), angles.end());
  std::vector<Vertex> vertices{{hw, hh, 0.5f, 0.5f, {}}};
  for (float a : angles) {
    float dx = std::sin(a) * side;
    float dy = -std::cos(a);
    // The nearer border along the ray wins. A direction component near zero gets a huge reach
    // instead of a division by zero, so the other axis decides.
    float reach =
        std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e9f, std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e9f);
    float x = hw + dx * reach;
    float y = hh + dy * reach;
    vertices.push_back({x, y, x / canvas.width, y / canvas.height, {}});
  }
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  canvas.renderer.drawTriangles(canvas.to, vertices, indices, BlendMode::kAlpha);
}

void RegionWipe::compose(const Canvas& canvas, float t) const {
  switch (shape_) {
    case Shape::kEdgesInward:
      drawInPlace(canvas, canvas.to);
      // At t = 0.5 the old picture keeps the range 0.25 to 0.75 on both axes.
      drawInPlace(canvas, canvas.from, {t / 2, t / 2, 1 - t / 2, 1 - t / 2});
      return;
    case Shape::kLeftToRight:
      drawInPlace(canvas, canvas.from);
      drawInPlace(canvas, canvas.to, {0, 0, t, 1});
      return;
    case Shape::kBottomToTop:
      drawInPlace(canvas, canvas.from);
      drawInPlace(canvas, canvas.to, {0, 1 - t, 1, 1});
      return;
    case Shape::kCentreOutward:
      drawInPlace(canvas, canvas.from);
      drawInPlace(canvas, canvas.to, {0.5f - t / 2, 0.5f - t / 2, 0.5f + t / 2, 0.5f + t / 2});
      return;
  }
}

}  // namespace engine::transitions
