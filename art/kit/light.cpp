#include "kit/light.h"

#include <algorithm>
#include <cmath>

#include "kit/field.h"

namespace art {

void ambient(Canvas& cv, Color c) {
  std::vector<float>& map = cv.lightMap();
  for (size_t i = 0; i < map.size(); i += 3) {
    map[i] = static_cast<float>(c.r);
    map[i + 1] = static_cast<float>(c.g);
    map[i + 2] = static_cast<float>(c.b);
  }
}

void lightPool(Canvas& cv, double x, double y, double rx, double ry, Color c, double strength) {
  Point p = cv.toDevice({x, y});
  double z = cv.zoom();
  int w = cv.width();
  int h = cv.height();
  std::vector<float> across(w);
  for (int i = 0; i < w; i++) across[i] = static_cast<float>(std::exp(-std::pow((i - p.x) / (rx * z), 2)));
  for (int j = 0; j < h; j++) {
    float down = static_cast<float>(strength * std::exp(-std::pow((j - p.y) / (ry * z), 2)));
    if (down > .002f)
      for (int i = 0; i < w; i++) cv.addLight(i, j, c, across[i] * down);
  }
}

void lightPatch(Canvas& cv, const Shape& s, Color c, double strength, double blur) {
  Field f = shapeMask(cv, s, blur * cv.zoom() * 3);
  f.blur(blur * cv.zoom());
  for (int j = std::max(0, f.y); j < std::min(cv.height(), f.y + f.h); j++)
    for (int i = std::max(0, f.x); i < std::min(cv.width(), f.x + f.w); i++)
      cv.addLight(i, j, c, static_cast<float>(strength) * f.at(i - f.x, j - f.y));
}

void glow(Canvas& cv, const Shape& s) {
  cv.markGlow(s, true);
}

void haze(Canvas& cv, const Shape& s, const Paint& p, double blur) {
  cv.later([&cv, s, p, blur] {
    Field f = shapeMask(cv, s, blur * cv.zoom() * 3);
    f.blur(blur * cv.zoom());
    cairo_save(cv.cr());
    cairo_set_operator(cv.cr(), CAIRO_OPERATOR_SCREEN);
    stampField(cv, f, p);
    cairo_restore(cv.cr());
  });
}

void motes(Canvas& cv, Rect r, int count) {
  cv.later([&cv, r, count] {
    Rng& rng = cv.rng();
    for (int i = 0; i < count; i++) {
      double x = rng.uniform(r.x, r.right());
      double y = rng.uniform(r.y, r.bottom());
      double k = rng.uniform(.6, 1.4);
      Color mote = Color::hex(0xfff6d8, rng.uniform(.3, .8));
      cv.fill(ellipse(x, y, k), Paint::radial({x, y}, k, {{0, mote}, {1, mote.alpha(0)}}));
    }
  });
}

void develop(Canvas& cv, Develop options) {
  cairo_surface_t* s = cv.surface();
  cairo_surface_flush(s);
  uint32_t* p = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  cairo_surface_flush(cv.glowSurface());
  const unsigned char* glowPixels = cairo_image_surface_get_data(cv.glowSurface());
  int glowStride = cairo_image_surface_get_stride(cv.glowSurface());
  int w = cv.width();
  int h = cv.height();
  const std::vector<float>& light = cv.lightMap();
  size_t n = static_cast<size_t>(w) * h;

  // Bloom: the squared colour of glowing pixels, blurred wide.
  Field bloom[3];
  if (cv.hasGlow() && options.bloom > 0) {
    for (int c = 0; c < 3; c++) {
      bloom[c] = {0, 0, w, h, std::vector<float>(n)};
      for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) {
          float v = ((p[j * w + i] >> (16 - 8 * c)) & 255) / 255.f;
          bloom[c].v[j * w + i] = v * v * glowPixels[j * glowStride + i] / 255;
        }
      bloom[c].blur(14);
    }
  }
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) {
      size_t k = static_cast<size_t>(j) * w + i;
      uint32_t px = p[k];
      float alpha = (px >> 24) / 255.f;
      if (alpha <= 0) continue;
      float x = 2.f * i / w - 1;
      float y = 2.f * j / h - 1;
      float r2 = (x * x + y * y) / 2;
      float shine = glowPixels[j * glowStride + i] / 255.f;
      float grain =
          static_cast<float>(1 + options.grain * (.016 * valueNoise(i / 23., j / 17.) +
                                                  .014 * valueNoise(i / 2.5, j / 2.5) + .012 * latticeHash(i, j)));
      uint32_t out = static_cast<uint32_t>(px >> 24);
      for (int c = 0; c < 3; c++) {
        float v = ((px >> (16 - 8 * c)) & 255) / 255.f / alpha;  // unpremultiply
        v *= light[3 * k + c] * (1 - shine) + shine * 1.05f;
        if (!bloom[c].v.empty())
          v += bloom[c].v[k] * .5f * static_cast<float>(options.bloom) * (1 - shine * .85f) * std::max(0.f, 1.1f - v);
        // The vignette leans to plum: green falls a little faster than red.
        float tint = c == 1 ? 1.05f : c ? 1.f : .85f;
        v *= grain * (1 - static_cast<float>(options.vignette) * r2 * std::sqrt(r2) * tint);
        if (v > .8f) v = .8f + .2f * std::tanh((v - .8f) * 5);  // highlights roll off to cream, never clip
        out = (out << 8) | static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * alpha * 255);
      }
      p[k] = out;
    }
  cairo_surface_mark_dirty(s);
  cv.runLater();
}

}  // namespace art
