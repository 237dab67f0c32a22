// A field is a float mask in device pixels: the coverage of a shape, blurred for soft shadows, glows and bevels.
#pragma once

#include <vector>

#include "kit/canvas.h"

namespace art {

struct Field {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  std::vector<float> v;

  float& at(int i, int j) { return v[static_cast<size_t>(j) * w + i]; }
  // Gaussian-like blur by three box passes each way.
  void blur(double sigma);
};

// Coverage of a shape under the canvas transform, with `pad` device pixels of room around it.
Field shapeMask(Canvas& cv, const Shape& s, double pad);
// Paint through a field, offset by (dx, dy) device pixels.
void stampField(Canvas& cv, const Field& f, const Paint& p, double dx = 0, double dy = 0);

}  // namespace art
