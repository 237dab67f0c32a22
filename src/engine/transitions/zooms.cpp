/*
 * Scales, turns, hops or darkens the pictures. ShrinkGrow draws both at once; the others split t
 * into phases that draw one picture each.
 */
#include <cmath>
#include <numbers>

#include "engine/transitions/effects.h"

namespace engine::transitions {

void ShrinkGrow::compose(const Canvas& canvas, float t) const {
  drawPlaced(canvas, canvas.from, 1 - t, 0, 0, 0);
  drawPlaced(canvas, canvas.to, t, 0, 0, 0);
}

void SpinZoom::compose(const Canvas& canvas, float t) const {
  if (t < 0.5f) {
    float p = 2 * t;
    drawPlaced(canvas, canvas.from, 1 - p, 360 * p, 0, 0);
  } else {
    float p = 2 * t - 1;
    // The angle runs from -360 to 0, so the picture lands upright: t = 0.75 gives half size at
    // -180.
    drawPlaced(canvas, canvas.to, p, -360 * (1 - p), 0, 0);
  }
}

void JumpZoom::compose(const Canvas& canvas, float t) const {
  // Four quarters: the old shrinks to half, jumps out left; the new jumps in from the right, grows to full.
  float quarter = std::floor(t * 4);
  float q = t * 4 - quarter;
  // Half a sine wave per quarter: zero at both ends, with a peak of 0.3 of the height at q = 0.5.
  float hop = -std::sin(std::numbers::pi_v<float> * q) * canvas.height * 0.3f;
  switch (static_cast<int>(quarter)) {
    case 0:
      return drawPlaced(canvas, canvas.from, 1 - 0.5f * q, 0, 0, 0);
    case 1:
      return drawPlaced(canvas, canvas.from, 0.5f, 0, -q * canvas.width, hop);
    case 2:
      return drawPlaced(canvas, canvas.to, 0.5f, 0, (1 - q) * canvas.width, hop);
    default:
      return drawPlaced(canvas, canvas.to, 0.5f + 0.5f * q, 0, 0, 0);
  }
}

void FadeThroughBlack::compose(const Canvas& canvas, float t) const {
  if (t < 0.5f) {
    drawInPlace(canvas, canvas.from, {}, shade(1 - 2 * t));
  } else {
    // Both shades reach 0 at t = 0.5, so the pictures swap in black.
    drawInPlace(canvas, canvas.to, {}, shade(2 * t - 1));
  }
}

}  // namespace engine::transitions
