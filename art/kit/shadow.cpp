#include "kit/shadow.h"

#include <algorithm>

#include "kit/field.h"

namespace art {

using palette::kPlum;

void softShape(Canvas& cv, const Shape& s, Color c, double blur) {
  double z = cv.zoom();
  Field f = shapeMask(cv, s, blur * z * 3);
  f.blur(blur * z);
  stampField(cv, f, c);
}

void innerShadow(Canvas& cv, const Shape& s, double dy, double blur, double alpha) {
  double z = cv.zoom();
  Field f = shapeMask(cv, s, (blur * 3 + dy) * z);
  for (float& x : f.v) x = 1 - x;
  f.blur(blur * z);
  cv.clip(s, [&] { stampField(cv, f, kPlum.alpha(alpha), dy * z * .5, dy * z); });
}

void castShadow(Canvas& cv, double dx, double dy, double blur, double alpha, const Fn& f) {
  Surface aside = cv.paintAside(f);
  cairo_surface_t* s = aside.get();
  int w = cairo_image_surface_get_width(s);
  int h = cairo_image_surface_get_height(s);
  const uint32_t* p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
  // Find the painted box, so the blur only covers what was drawn.
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (int j = 0; j < h; j++) {
    const uint32_t* row = p + static_cast<size_t>(j) * w;
    int a = 0;
    while (a < w && !row[a]) a++;
    if (a == w) continue;
    int b = w - 1;
    while (!row[b]) b--;
    x0 = std::min(x0, a);
    x1 = std::max(x1, b);
    y0 = std::min(y0, j);
    y1 = j;
  }
  if (x1 >= 0) {
    double z = cv.zoom();
    int pad = static_cast<int>(blur * z * 3) + 2;
    Field m;
    m.x = x0 - pad;
    m.y = y0 - pad;
    m.w = x1 - x0 + 2 * pad;
    m.h = y1 - y0 + 2 * pad;
    m.v.assign(static_cast<size_t>(m.w) * m.h, 0);
    for (int j = y0; j <= y1; j++)
      for (int i = x0; i <= x1; i++) m.at(i - m.x, j - m.y) = (p[static_cast<size_t>(j) * w + i] >> 24) / 255.f;
    // A tight dark core near the prop and a wide soft falloff.
    m.blur(blur * z * .3);
    stampField(cv, m, kPlum.alpha(alpha * .7), dx * z * .35, dy * z * .35);
    m.blur(blur * z * .9);
    stampField(cv, m, kPlum.alpha(alpha), dx * z, dy * z);
  }
  cv.blit(s, 0, 0);
}

// A warm dark brown rather than plum: under a prop on a lit floor the shadow takes the floor's own warmth.
constexpr Color kGround = Color::hex(0x3a2412);

void contactShadow(Canvas& cv, double cx, double y, double rx, double ry) {
  // However thin a caller asks for, the patch is at least a seventh of its half-width deep: a hairline under a wide
  // prop reads as the prop floating over the floor.
  const double depth = std::max(ry * 1.2, rx * .15);
  softShape(cv, ellipse(cx + 1.5, y + depth * .15, rx * 1.1, depth), kGround.alpha(.55), 1.2 + depth * .4);
  softShape(cv, ellipse(cx, y, rx * .92, depth * .45), kGround.alpha(.6), .8 + depth * .1);
}

void floorShadow(Canvas& cv, double cx, double y, double width, double length, double lightX, double alpha) {
  const double lean = std::clamp((cx - lightX) / 160, -1.2, 1.2) * length;
  const double reach = length * .32, w = width / 2;
  const Shape wedge = polygon({{cx - w, y - 1}, {cx + w, y - 1}, {cx + lean + w * .8, y + reach}, {cx + lean - w * .8, y + reach}});
  softShape(cv, wedge, kPlum.alpha(alpha), 2 + width * .12);
  contactShadow(cv, cx, y, w * 1.05, std::max(2.0, w * .18));
}

void shadeBelow(Canvas& cv, Rect r, double alpha) {
  cv.fill(roundRect(r),
          Paint::vertical(r, {{0, kPlum.alpha(alpha)}, {.4, kPlum.alpha(alpha * .35)}, {1, kPlum.alpha(0)}}));
}

void silhouette(Canvas& cv, Color c, const Fn& f) {
  Surface s = cv.paintAside(f);
  cairo_save(cv.cr());
  cairo_identity_matrix(cv.cr());
  cairo_set_source_rgba(cv.cr(), c.r, c.g, c.b, c.a);
  cairo_mask_surface(cv.cr(), s.get(), 0, 0);
  cairo_restore(cv.cr());
}

}  // namespace art
