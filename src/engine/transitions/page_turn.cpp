#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/transitions/effects.h"

namespace engine::transitions {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kBand = 2;        // target rows drawn as one, with the fold where it crosses their middle
constexpr int kCurlStrips = 8;  // strips across each half of the curl, each at its own light

// In target pixels. The fold leans so that the bottom-right corner lifts first; it runs from beyond the right edge
// to where even the curl has left the picture. Row v (0 top, 1 bottom) lies flat left of at(v); a point d past the
// fold goes round the curl (radius r) while d <= pi r and then lies on the back, running left.
struct Fold {
  float radius, lean, base;
  float at(float v) const { return base - lean * (v - 0.5f); }
};

Fold foldAt(const Canvas& canvas, float t) {
  const float w = canvas.width;
  const float radius = 0.08f * w;
  const float lean = 0.3f * w;
  const float start = w + lean / 2;
  const float end = -radius - lean / 2;
  return {radius, lean, start + (end - start) * t};
}

int px(float x) {
  return static_cast<int>(std::lround(x));
}

// Columns x0..x1 of rows y0..y1 of the picture, stretched onto target columns d0..d1 of the same rows: one quad,
// which the renderer copies as a rectangle.
void strip(const Canvas& canvas, TextureId picture, int x0, int x1, int y0, int y1, int d0, int d1, Color4 tint) {
  if (x1 <= x0 || d1 <= d0 || y1 <= y0 || picture == 0) return;
  const float u0 = static_cast<float>(x0) / canvas.width, u1 = static_cast<float>(x1) / canvas.width;
  const float v0 = static_cast<float>(y0) / canvas.height, v1 = static_cast<float>(y1) / canvas.height;
  const auto l = static_cast<float>(d0), r = static_cast<float>(d1);
  const auto t = static_cast<float>(y0), b = static_cast<float>(y1);
  const Vertex quad[4] = {{l, t, u0, v0, tint}, {r, t, u1, v0, tint}, {r, b, u1, v1, tint}, {l, b, u0, v1, tint}};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  canvas.renderer.drawTriangles(picture, quad, kQuad, BlendMode::kNone);
}

}  // namespace

void PageTurn::prepare(const Canvas& canvas, float t) const {
  Spare* spare = canvas.spare;
  if (!spare) return;
  const Fold fold = foldAt(canvas, t);
  const int width = static_cast<int>(canvas.width);
  // Old columns at or right of the lowest row's crest may be seen from the back; the spare's column k is old
  // column width - 1 - k.
  const int wanted = std::clamp(width - static_cast<int>(std::floor(fold.at(1) + kPi * fold.radius / 2)) + 1, 0, width);
  if (wanted <= spare->done) return;
  if (!spare->picture) spare->picture = canvas.renderer.createTarget(width, static_cast<int>(canvas.height));
  if (!spare->picture) return;
  canvas.renderer.setTarget(spare->picture);
  const int height = static_cast<int>(canvas.height);
  for (int k = spare->done; k < wanted; ++k)
    strip(canvas, canvas.from, width - 1 - k, width - k, 0, height, k, k + 1, {});
  spare->done = wanted;
}

void PageTurn::compose(const Canvas& canvas, float t) const {
  drawInPlace(canvas, canvas.to);
  const Fold fold = foldAt(canvas, t);
  const float r = fold.radius;
  const float arc = kPi * r;
  const int width = static_cast<int>(canvas.width);
  const int height = static_cast<int>(canvas.height);
  const TextureId mirrored = canvas.spare ? canvas.spare->picture : 0;
  // Band by band, in three passes: the flat front, the curl's front half, then what is seen from the back over
  // both. Draws of one picture at one light follow each other, which the renderer copies fastest.
  struct Band {
    int y0, y1;
    float f;       // the fold
    float length;  // of the page past the fold
    float first;   // where past the fold the page begins: its left edge may have gone past the fold already
    int lands(float d, float radius) const { return px(f + radius * std::sin(d / radius)); }
  };
  std::vector<Band> bands;
  for (int y0 = 0; y0 < height; y0 += kBand) {
    const int y1 = std::min(height, y0 + kBand);
    const float f = fold.at(0.5f * static_cast<float>(y0 + y1) / canvas.height);
    bands.push_back({y0, y1, f, canvas.width - f, std::max(0.0f, -f)});
  }
  for (const Band& band : bands) {
    const int flat = std::clamp(px(band.f), 0, width);
    strip(canvas, canvas.from, 0, flat, band.y0, band.y1, 0, flat, {});
  }
  // Round the curl the page darkens from the flat front's light to the back's: each strip at its middle's.
  auto light = [&](int strip) { return shade(0.95f - 0.45f * (static_cast<float>(strip) + 0.5f) / (2 * kCurlStrips)); };
  auto edge = [&](int strip) { return arc / 2 * static_cast<float>(strip) / kCurlStrips; };
  for (int i = 0; i < kCurlStrips; ++i) {
    for (const Band& band : bands) {
      // Where the back half covers all of the front half, the front half is left out.
      if (band.length >= arc) continue;
      const float end = std::min(band.length, arc / 2);
      const float d0 = std::max(band.first, edge(i)), d1 = std::min(end, edge(i + 1));
      if (d0 < d1)
        strip(canvas, canvas.from, px(band.f + d0), px(band.f + d1), band.y0, band.y1, band.lands(d0, r),
              band.lands(d1, r), light(i));
    }
  }
  if (!mirrored) return;
  for (int i = kCurlStrips; i < 2 * kCurlStrips; ++i) {
    for (const Band& band : bands) {
      // The back half, turning over: old columns f + d0 .. f + d1 are the mirrored picture's width - that.
      const float d0 = std::max(band.first, edge(i)), d1 = std::min(band.length, edge(i + 1));
      if (d0 < d1)
        strip(canvas, mirrored, width - px(band.f + d1), width - px(band.f + d0), band.y0, band.y1, band.lands(d1, r),
              band.lands(d0, r), light(i));
    }
  }
  for (const Band& band : bands) {
    // The back, flat again and at one light, running left from the fold. Old column f + arc + s lands s left of the
    // fold; the page's left edge may have passed that point.
    if (band.length <= arc) continue;
    const int crest = px(band.f + arc);
    const int from = std::max(crest, 0);
    const int shown = width - from;
    const int right = px(band.f) - (from - crest);
    strip(canvas, mirrored, 0, shown, band.y0, band.y1, right - shown, right, shade(0.5f));
  }
}

}  // namespace engine::transitions
