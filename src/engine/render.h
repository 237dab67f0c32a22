#pragma once
// What a node needs while it paints: the renderer, the target's size, and the transform helpers.

#include "engine/platform.h"
#include "engine/types.h"

namespace engine {

class Node;

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine identity() { return {}; }
  static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Clockwise in a y-up space (counter-clockwise on a y-down target).
  static Affine rotationClockwise(float degrees);
  Affine operator*(const Affine& inner) const;  // this after inner
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

// A node's colour with its painted opacity (0..1) as the alpha.
inline Color4 withOpacity(Color3 c, float opacity) {
  return {c.r, c.g, c.b, static_cast<uint8_t>(opacity * 255.0f + 0.5f)};
}

class RenderContext {
 public:
  RenderContext(Renderer& renderer, int targetWidth, int targetHeight)
      : renderer_(renderer), width_(targetWidth), height_(targetHeight) {}
  Renderer& renderer() { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Engine space (origin bottom left, y up) to target pixels (origin top left, y down).
  Affine rootTransform() const { return Affine{1, 0, 0, -1, 0, static_cast<float>(height_)}; }
  // Draws a texture's rectangle (in the node's local space, y up) through the transform.
  void drawQuad(TextureId texture, float width, float height, const Affine& transform, Color4 color, bool flipX,
                bool flipY);
  int quads() const { return quads_; }

 private:
  Renderer& renderer_;
  int width_;
  int height_;
  int quads_ = 0;
};

// Clears the target to black and paints the tree into it at width x height pixels; a null root leaves it black.
void paintTree(Renderer& renderer, Node* root, int width, int height, TextureId target);

}  // namespace engine
