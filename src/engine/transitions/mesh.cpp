/*
 * Draws pictures as textured triangle grids. drawMesh asks a mapping where each grid corner lands
 * and leaves the inside of the cells to the renderer; drawPlaced supplies a mapping that scales,
 * turns and moves, and drawInPlace is drawPlaced with nothing changed.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/transitions/effects.h"

namespace engine::transitions {

float clamp01(float x) {
  return std::clamp(x, 0.0f, 1.0f);
}

Color4 shade(float brightness, float alpha) {
  // Adding 0.5 rounds to the nearest level, so 0.5 gives 128; clamping first keeps the cast within
  // 0..255.
  auto level = static_cast<uint8_t>(clamp01(brightness) * 255.0f + 0.5f);
  return {level, level, level, static_cast<uint8_t>(clamp01(alpha) * 255.0f + 0.5f)};
}

void drawMesh(const Canvas& canvas, TextureId picture, const Mapping& map, const Shading& tint, UvRect region, int cols,
              int rows, bool copyAsIs) {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(static_cast<size_t>((cols + 1) * (rows + 1)));
  bool opaque = true;
  for (int r = 0; r <= rows; ++r) {
    // Both cols and rows must be at least 1, as they are divisors here.
    float v = region.v0 + (region.v1 - region.v0) * static_cast<float>(r) / static_cast<float>(rows);
    for (int c = 0; c <= cols; ++c) {
      float u = region.u0 + (region.u1 - region.u0) * static_cast<float>(c) / static_cast<float>(cols);
      Vec2 p = map(u, v);
      vertices.push_back({p.x, p.y, u, v, tint ? tint(u, v) : Color4{}});
      // One corner that is not fully opaque makes the whole mesh blend.
      opaque = opaque && vertices.back().color.a == 255;
    }
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // Cells share corners: with 2 columns, cell 1 of row 0 has i = 1 and j = 4, giving triangles
      // 1, 2, 5 and 1, 5, 4.
      int i = r * (cols + 1) + c;
      int j = i + cols + 1;
      indices.insert(indices.end(), {i, i + 1, j + 1, i, j + 1, j});
    }
  }
  canvas.renderer.drawTriangles(picture, vertices, indices, copyAsIs && opaque ? BlendMode::kNone : BlendMode::kAlpha);
}

void drawPlaced(const Canvas& canvas, TextureId picture, float scale, float degrees, float dx, float dy, Color4 tint,
                UvRect region) {
  float angle = degrees * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(angle) * scale;
  float sn = std::sin(angle) * scale;
  float cx = canvas.width / 2;
  float cy = canvas.height / 2;
  auto map = [&](float u, float v) {
    // Measured from the full picture's centre, not the region's, so separately drawn tiles still
    // fit together.
    float x = u * canvas.width - cx;
    float y = v * canvas.height - cy;
    return Vec2{cx + dx + x * cs - y * sn, cy + dy + x * sn + y * cs};
  };
  // Scaled or turned copies keep blending, and with it the sampling they have always had.
  drawMesh(
      canvas, picture, map, [tint](float, float) { return tint; }, region, 1, 1, scale == 1 && degrees == 0);
}

void drawInPlace(const Canvas& canvas, TextureId picture, UvRect region, Color4 tint) {
  drawPlaced(canvas, picture, 1, 0, 0, 0, tint, region);
}

}  // namespace engine::transitions
