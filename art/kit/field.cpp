#include "kit/field.h"

#include <algorithm>
#include <cmath>

namespace art {

void Field::blur(double sigma) {
  if (sigma <= 0 || w == 0 || h == 0) return;
  double radius = std::sqrt(sigma * sigma + .25) - .5;
  int n = static_cast<int>(radius);
  float frac = static_cast<float>(radius - n);
  float norm = static_cast<float>(1 / (2 * radius + 1));
  std::vector<float> out(v.size());
  std::vector<float> sum;
  for (int pass = 0; pass < 2; pass++) {
    for (int round = 0; round < 3; round++) {
      auto row = [&](int j) { return &v[static_cast<size_t>(std::clamp(j, 0, h - 1)) * w]; };
      sum.assign(w, 0);
      for (int j = -n; j <= n; j++) {
        const float* p = row(j);
        for (int i = 0; i < w; i++) sum[i] += p[i];
      }
      for (int j = 0; j < h; j++) {
        const float* before = row(j - n - 1);
        const float* after = row(j + n + 1);
        const float* leaving = row(j - n);
        float* o = &out[static_cast<size_t>(j) * w];
        for (int i = 0; i < w; i++) {
          o[i] = (sum[i] + frac * (before[i] + after[i])) * norm;
          sum[i] += after[i] - leaving[i];
        }
      }
      v.swap(out);
    }
    // Transpose so the second pass blurs the other direction with the same column code.
    for (int j = 0; j < h; j++)
      for (int i = 0; i < w; i++) out[static_cast<size_t>(i) * h + j] = v[static_cast<size_t>(j) * w + i];
    v.swap(out);
    std::swap(w, h);
  }
}

Field shapeMask(Canvas& cv, const Shape& s, double pad) {
  Rect b = cv.deviceBounds(s).inset(-pad - 2);
  // A shape that reaches far past the surface being painted (a roof board seen close) needs its mask only where it
  // can show: the surface, and beyond its edges as far again as the caller's blur and offsets reach, so that what
  // they carry into view comes out the same as from the whole mask.
  cairo_surface_t* target = cairo_get_group_target(cv.cr());
  if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
    const double reach = 2 * pad + 8;
    const double x0 = std::max(b.x, -reach), y0 = std::max(b.y, -reach);
    const double x1 = std::min(b.right(), cairo_image_surface_get_width(target) + reach);
    const double y1 = std::min(b.bottom(), cairo_image_surface_get_height(target) + reach);
    b = {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
  }
  Field f;
  f.x = static_cast<int>(std::floor(b.x));
  f.y = static_cast<int>(std::floor(b.y));
  f.w = static_cast<int>(b.w) + 2;
  f.h = static_cast<int>(b.h) + 2;
  cairo_matrix_t m = cv.matrix();
  m.x0 -= f.x;
  m.y0 -= f.y;
  Surface a = cv.paintAside(
      f.w, f.h, m,
      [&] {
        cairo_new_path(cv.cr());
        s(cv.cr());
        cairo_fill(cv.cr());
      },
      CAIRO_FORMAT_A8);
  const unsigned char* p = cairo_image_surface_get_data(a.get());
  int stride = cairo_image_surface_get_stride(a.get());
  f.v.resize(static_cast<size_t>(f.w) * f.h);
  for (int j = 0; j < f.h; j++)
    for (int i = 0; i < f.w; i++) f.at(i, j) = p[j * stride + i] / 255.f;
  return f;
}

void stampField(Canvas& cv, const Field& f, const Paint& p, double dx, double dy) {
  Surface a(cairo_image_surface_create(CAIRO_FORMAT_A8, f.w, f.h));
  unsigned char* d = cairo_image_surface_get_data(a.get());
  int stride = cairo_image_surface_get_stride(a.get());
  for (int j = 0; j < f.h; j++)
    for (int i = 0; i < f.w; i++)
      d[j * stride + i] = static_cast<unsigned char>(std::clamp(f.v[static_cast<size_t>(j) * f.w + i], 0.f, 1.f) * 255);
  cairo_surface_mark_dirty(a.get());
  cairo_t* cr = cv.cr();
  cairo_save(cr);
  p.apply(cr);
  cairo_identity_matrix(cr);
  cairo_mask_surface(cr, a.get(), f.x + std::round(dx), f.y + std::round(dy));
  cairo_restore(cr);
}

}  // namespace art
