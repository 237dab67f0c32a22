/*
 * Turns a node tree into textured triangles. paintTree selects and clears the target, then starts
 * the visit at the root with full opacity and a transform that flips engine space into target
 * pixels. drawQuad puts a rectangle's corners through the transform it is given and sends them off
 * as two triangles.
 */
#include "engine/render.h"

#include <cmath>
#include <numbers>

#include "engine/node.h"

namespace engine {

Affine Affine::operator*(const Affine& in) const {
  // The inner transform applies first: translation(10, 0) * scaling(2, 2) takes (1, 1) to (2, 2)
  // and then to (12, 2).
  return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
          b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

Affine Affine::rotationClockwise(float degrees) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(r);
  float sn = std::sin(r);
  // At 90 degrees this takes (0, 1) to (1, 0), so up turns to the right.
  return {cs, -sn, sn, cs, 0, 0};
}

void RenderContext::drawQuad(TextureId texture, float width, float height, const Affine& transform, Color4 color,
                             bool flipX, bool flipY) {
  // Local y grows upwards while texture rows run downwards, so the top edge (y = height) samples v = 0.
  float u0 = flipX ? 1.0f : 0.0f;
  float u1 = 1.0f - u0;
  float vBottom = flipY ? 0.0f : 1.0f;
  float vTop = 1.0f - vBottom;
  struct Corner {
    float x, y, u, v;
  };
  const Corner corners[4] = {
      {0, 0, u0, vBottom}, {width, 0, u1, vBottom}, {width, height, u1, vTop}, {0, height, u0, vTop}};
  Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = transform.apply({corners[i].x, corners[i].y});
    vertices[i] = {p.x, p.y, corners[i].u, corners[i].v, color};
  }
  // Both triangles share the diagonal from corner 0 to corner 2.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  renderer_.drawTriangles(texture, vertices, kIndices, BlendMode::kAlpha);
  ++quads_;
}

void paintTree(Renderer& renderer, Node* root, int width, int height, TextureId target) {
  renderer.setTarget(target);
  renderer.clear({0, 0, 0, 255});
  if (!root) return;
  RenderContext context(renderer, width, height);
  root->visit(context, context.rootTransform(), 1.0f);
}

}  // namespace engine
