/*
 * Builds fills as plain values and turns them into a cairo source only in `apply`, which sets that
 * source on the context but draws nothing itself. A solid fill keeps its colour as the first stop,
 * so `apply` needs a non-empty stop list for it.
 */
#include "kit/paint.h"

namespace art {

Paint Paint::linear(Point from, Point to, std::vector<ColorStop> stops) {
  Paint p;
  p.kind_ = Kind::Linear;
  p.from_ = from;
  p.to_ = to;
  p.stops_ = std::move(stops);
  return p;
}

Paint Paint::radial(Point center, double radius, std::vector<ColorStop> stops) {
  Paint p;
  p.kind_ = Kind::Radial;
  p.from_ = center;
  p.to_ = {radius, 0};
  p.stops_ = std::move(stops);
  return p;
}

Paint Paint::vertical(Rect r, std::vector<ColorStop> stops) {
  // Both ends lie at x 0, so the colour changes with y alone.
  return linear({0, r.y}, {0, r.bottom()}, std::move(stops));
}

void Paint::apply(cairo_t* cr) const {
  if (kind_ == Kind::Solid) {
    const Color& c = stops_.front().color;
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    return;
  }
  cairo_pattern_t* g = kind_ == Kind::Linear
                           ? cairo_pattern_create_linear(from_.x, from_.y, to_.x, to_.y)
                           : cairo_pattern_create_radial(from_.x, from_.y, 0, from_.x, from_.y, to_.x);
  for (const ColorStop& s : stops_)
    cairo_pattern_add_color_stop_rgba(g, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
  cairo_set_source(cr, g);
  // The context holds its own reference since cairo_set_source, so the pattern lives on there.
  cairo_pattern_destroy(g);
}

}  // namespace art
