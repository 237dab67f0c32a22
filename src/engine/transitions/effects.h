#pragma once
// The transition effects and the drawing helpers they share. Pictures are addressed by (u, v) in 0..1 with v
// running down; placements are in target pixels, y down.

#include <functional>

#include "engine/transitions/transition.h"
#include "engine/types.h"

namespace engine::transitions {

struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Where a point (u, v) of a picture lands on the target.
using Mapping = std::function<Vec2(float u, float v)>;
// The tint of a point (u, v); lets bent pictures carry their shading.
using Shading = std::function<Color4(float u, float v)>;

float clamp01(float x);
// White scaled by brightness, with an alpha; both 0..1.
Color4 shade(float brightness, float alpha = 1);
// The region as a grid of cols x rows cells whose corners are placed by the mapping. Both pictures are opaque, so
// a single cell at the picture's own scale and upright, opaque everywhere (copyAsIs), is copied without blending: the
// same pixels for far fewer operations.
void drawMesh(const Canvas& canvas, TextureId picture, const Mapping& map, const Shading& tint, UvRect region = {},
              int cols = 1, int rows = 1, bool copyAsIs = false);
// The region where it lies in the full picture.
void drawInPlace(const Canvas& canvas, TextureId picture, UvRect region = {}, Color4 tint = {});
// The region of the picture scaled about the picture's centre, turned (degrees, clockwise on screen) and moved by
// (dx, dy) pixels.
void drawPlaced(const Canvas& canvas, TextureId picture, float scale, float degrees, float dx, float dy,
                Color4 tint = {}, UvRect region = {});

// 1, 2: the new picture revealed by a sweep around the centre, starting at twelve o'clock.
class RadialWipe : public Effect {
 public:
  explicit RadialWipe(bool clockwise) : clockwise_(clockwise) {}
  void compose(const Canvas& canvas, float t) const override;

 private:
  bool clockwise_;
};

// 3, 11, 12, 13: the new picture revealed through a growing region, or the old one kept in a shrinking one.
class RegionWipe : public Effect {
 public:
  enum class Shape { kEdgesInward, kLeftToRight, kBottomToTop, kCentreOutward };
  explicit RegionWipe(Shape shape) : shape_(shape) {}
  void compose(const Canvas& canvas, float t) const override;

 private:
  Shape shape_;
};

// 4: the old page curls away from the right edge, showing its shaded back, and uncovers the new one. What is seen
// from the back is copied from a mirrored old picture in the spare, made a few columns a frame as the fold moves.
class PageTurn : public Effect {
 public:
  void prepare(const Canvas& canvas, float t) const override;
  void compose(const Canvas& canvas, float t) const override;
};

// 5..9: the old picture cut into tiles that fade out in an order, or switch off in a fixed shuffled order.
class TileFade : public Effect {
 public:
  enum class Order { kFromBottomLeft, kFromTopRight, kFromBottom, kFromTop, kShuffled };
  explicit TileFade(Order order) : order_(order) {}
  void compose(const Canvas& canvas, float t) const override;

 private:
  // When the tile starts to go (0..1) as a share of the whole.
  float start(int col, int row) const;
  Order order_;
};

// 10: the old picture darkens to black, then the new one brightens out of it.
class FadeThroughBlack : public Effect {
 public:
  void compose(const Canvas& canvas, float t) const override;
};

// 14, 16, 25, 26 (pushing the old one out) and 27..30 (moving in over it): the new picture enters from a side.
// (dx, dy) is the side it comes from, as a unit step on screen (y down).
class Slide : public Effect {
 public:
  Slide(int dx, int dy, bool push) : dx_(dx), dy_(dy), push_(push) {}
  void compose(const Canvas& canvas, float t) const override;

 private:
  int dx_, dy_;
  bool push_;
};

// 15: the old picture splits into rows that slide out to alternate sides.
class SplitRows : public Effect {
 public:
  void compose(const Canvas& canvas, float t) const override;
};

// 17..22: the picture turns about an axis through the centre (old for the first half, new for the second), seen in
// perspective; with zoom it also backs away in the middle. axisDegrees: 90 vertical, 0 horizontal, 45 diagonal.
class Flip : public Effect {
 public:
  Flip(float axisDegrees, bool zoom) : axisDegrees_(axisDegrees), zoom_(zoom) {}
  void compose(const Canvas& canvas, float t) const override;

 private:
  float axisDegrees_;
  bool zoom_;
};

// 23: the old picture shrinks away while the new one grows over it.
class ShrinkGrow : public Effect {
 public:
  void compose(const Canvas& canvas, float t) const override;
};

// 24: the old picture spins and shrinks to nothing, then the new one spins and grows in.
class SpinZoom : public Effect {
 public:
  void compose(const Canvas& canvas, float t) const override;
};

// 31: the old picture shrinks and jumps out to the left; the new one jumps in from the right and grows.
class JumpZoom : public Effect {
 public:
  void compose(const Canvas& canvas, float t) const override;
};

}  // namespace engine::transitions
