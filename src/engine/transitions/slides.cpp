/*
 * Moves the old and new pictures, whole or in four bands, by offsets linear in t.
 */
#include "engine/transitions/effects.h"

namespace engine::transitions {

void Slide::compose(const Canvas& canvas, float t) const {
  float dx = static_cast<float>(dx_) * canvas.width;
  float dy = static_cast<float>(dy_) * canvas.height;
  float pushed = push_ ? t : 0.0f;
  drawPlaced(canvas, canvas.from, 1, 0, -dx * pushed, -dy * pushed);
  // With dx_ -1 and width 800, t = 0.25 puts the new picture at -600 and a pushed old one at 200,
  // edge to edge.
  drawPlaced(canvas, canvas.to, 1, 0, dx * (1 - t), dy * (1 - t));
}

void SplitRows::compose(const Canvas& canvas, float t) const {
  constexpr int kRows = 4;
  drawInPlace(canvas, canvas.to);
  for (int row = 0; row < kRows; ++row) {
    float side = row % 2 == 0 ? -1.0f : 1.0f;
    UvRect band{0, static_cast<float>(row) / kRows, 1, static_cast<float>(row + 1) / kRows};
    drawPlaced(canvas, canvas.from, 1, 0, side * t * canvas.width, 0, {}, band);
  }
}

}  // namespace engine::transitions
