/*
 * Draws shapes through cairo onto one picture and gathers beside it what developing needs: a float
 * light map, a glow mask, the boxes of drawn props and a queue of late work. Marks go through
 * `cr_`, which is the picture's own context except during paintAside, when it points at a side
 * surface. Helpers that take a function change the context, run the function and restore the
 * context, so they nest. The developing step reads the maps, then calls runLater to paint on the
 * finished pixels.
 */
#include "kit/canvas.h"

#include <cmath>

namespace art {
namespace {

// Cairo keeps these settings per context, so a new context needs them again. Even-odd filling lets
// an inner outline cut a hole, whichever way it winds.
void setDrawingDefaults(cairo_t* cr) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

}  // namespace

Canvas::Canvas(int width, int height, uint32_t seed)
    : width_(width),
      height_(height),
      rng_(seed),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      light_(static_cast<size_t>(width) * height * 3, 1.0f),
      glow_(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)) {
  base_ = cairo_create(surface_.get());
  cairo_scale(base_, kPixelsPerUnit, kPixelsPerUnit);
  setDrawingDefaults(base_);
  // `cr_` only borrows a context: paintAside swaps it, so the destructor releases `base_` instead.
  cr_ = base_;
  glowCr_ = cairo_create(glow_.get());
}

Canvas::~Canvas() {
  cairo_destroy(glowCr_);
  cairo_destroy(base_);
}

void Canvas::fill(const Shape& s, const Paint& p) {
  cairo_new_path(cr_);
  s(cr_);
  p.apply(cr_);
  cairo_fill(cr_);
}

void Canvas::stroke(const Shape& s, const Paint& p, double width, double dash) {
  cairo_new_path(cr_);
  s(cr_);
  p.apply(cr_);
  cairo_set_line_width(cr_, width);
  // Round caps add half the width to both ends of a dash, so the gap is widened by one width: dash
  // 6 and width 2 give 6 on, 8 off, which looks like 6 and 6.
  double pattern[2] = {dash, dash + width};
  cairo_set_dash(cr_, pattern, dash > 0 ? 2 : 0, 0);
  cairo_stroke(cr_);
  cairo_set_dash(cr_, nullptr, 0, 0);
}

void Canvas::clip(const Shape& s, const Fn& f) {
  cairo_save(cr_);
  cairo_new_path(cr_);
  s(cr_);
  cairo_clip(cr_);
  f();
  cairo_restore(cr_);
}

// Cairo applies the last transform to a point first: it is scaled, turned, then moved. With
// at(100, 50, 90, 2), the point (1, 0) becomes (2, 0), then (0, 2), then (100, 52).
void Canvas::at(double x, double y, double degrees, double scale, const Fn& f) {
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_rotate(cr_, degrees * M_PI / 180);
  cairo_scale(cr_, scale, scale);
  f();
  cairo_restore(cr_);
}

void Canvas::place(double x, double y, double sx, double sy, const Fn& f) {
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, sx, sy);
  f();
  cairo_restore(cr_);
}

void Canvas::record(const char* model, Rect r) {
  Rect px = deviceBounds(roundRect(r));
  drawn_.push_back({model,
                    {px.x / kPixelsPerUnit, px.y / kPixelsPerUnit, px.w / kPixelsPerUnit, px.h / kPixelsPerUnit},
                    propDepth_,
                    {},
                    {}});
}

void Canvas::recordMatch(const char* set, const char* member, const char* role, Rect r) {
  Rect px = deviceBounds(roundRect(r));
  drawn_.push_back({member,
                    {px.x / kPixelsPerUnit, px.y / kPixelsPerUnit, px.w / kPixelsPerUnit, px.h / kPixelsPerUnit},
                    propDepth_,
                    set,
                    role});
}

void Canvas::fit(Rect r, double w, double h, const Fn& f) {
  // A fitted design outside any prop is a room's own prop; inside one it is a part of it.
  if (propDepth_ == 0) record("", r);
  ++propDepth_;
  cairo_save(cr_);
  cairo_translate(cr_, r.x, r.y);
  cairo_scale(cr_, r.w / w, r.h / h);
  f();
  cairo_restore(cr_);
  --propDepth_;
}

void Canvas::mirror(double x, const Fn& f) {
  f();
  flipped(x, f);
}

void Canvas::flipped(double x, const Fn& f) {
  cairo_save(cr_);
  // Together with the scale below, this maps a point to 2 * x minus itself: about x = 50, 30 lands
  // on 70.
  cairo_translate(cr_, 2 * x, 0);
  cairo_scale(cr_, -1, 1);
  f();
  cairo_restore(cr_);
}

cairo_matrix_t Canvas::matrix() const {
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  return m;
}

// The root of the area factor averages uneven scales: 2 across and 8 down give 4. The absolute
// value keeps mirrored transforms, whose determinant is negative, from failing.
double Canvas::zoom() const {
  cairo_matrix_t m = matrix();
  return std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
}

Point Canvas::toDevice(Point p) const {
  cairo_user_to_device(cr_, &p.x, &p.y);
  return p;
}

Point Canvas::toUser(Point p) const {
  cairo_device_to_user(cr_, &p.x, &p.y);
  return p;
}

Rect Canvas::deviceBounds(const Shape& s) const {
  double x1, y1, x2, y2;
  cairo_new_path(cr_);
  s(cr_);
  cairo_save(cr_);
  // Extents come back in user space, so the identity matrix makes them device pixels; the path
  // itself was already fixed in device space when `s` built it. Any path in progress on the
  // context is lost.
  cairo_identity_matrix(cr_);
  cairo_path_extents(cr_, &x1, &y1, &x2, &y2);
  cairo_restore(cr_);
  cairo_new_path(cr_);
  return {x1, y1, x2 - x1, y2 - y1};
}

Surface Canvas::paintAside(const Fn& f, cairo_format_t format) {
  return paintAside(width_, height_, matrix(), f, format);
}

Surface Canvas::paintAside(int w, int h, const cairo_matrix_t& m, const Fn& f, cairo_format_t format) {
  Surface s(cairo_image_surface_create(format, w, h));
  // Only `cr_` is redirected: light, glow and recorded boxes still go to the canvas. `f` must
  // fetch cr() afresh to draw on the side surface, and the local copy lets such calls nest.
  cairo_t* saved = cr_;
  cr_ = cairo_create(s.get());
  cairo_set_matrix(cr_, &m);
  setDrawingDefaults(cr_);
  f();
  cairo_destroy(cr_);
  cr_ = saved;
  cairo_surface_flush(s.get());
  return s;
}

void Canvas::blit(cairo_surface_t* s, double x, double y, double alpha) {
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_set_source_surface(cr_, s, x, y);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

void Canvas::addLight(int x, int y, Color c, float k) {
  // Three floats a pixel, row by row; x and y must lie inside the canvas, as nothing is checked
  // here.
  float* l = &light_[3 * (static_cast<size_t>(y) * width_ + x)];
  l[0] += static_cast<float>(c.r) * k;
  l[1] += static_cast<float>(c.g) * k;
  l[2] += static_cast<float>(c.b) * k;
}

void Canvas::recordLight(const char* model, const Shape& s, int depth) {
  const Rect px = deviceBounds(s);
  drawn_.push_back({model,
                    {px.x / kPixelsPerUnit, px.y / kPixelsPerUnit, px.w / kPixelsPerUnit, px.h / kPixelsPerUnit},
                    depth,
                    {},
                    {}});
}

void Canvas::markGlow(const Shape& s, bool on, bool light) {
  if (on) glowUsed_ = true;
  // A shining shape is a light in the room: recorded apart from the props (depth -1), so that the look's checks can
  // find the pool each light lays around itself.
  if (on && light) recordLight("light", s, -1);
  cairo_matrix_t m = matrix();
  cairo_set_matrix(glowCr_, &m);
  // Switching off erases the mask inside the shape, so something drawn in front of a lamp can hide
  // its glow; `glowUsed_` stays set.
  cairo_set_operator(glowCr_, on ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_CLEAR);
  cairo_set_fill_rule(glowCr_, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_new_path(glowCr_);
  s(glowCr_);
  cairo_fill(glowCr_);
}

void Canvas::later(const Fn& f) {
  cairo_matrix_t m = matrix();
  afterDevelop_.push_back([this, m, f] {
    cairo_save(cr_);
    cairo_set_matrix(cr_, &m);
    f();
    cairo_restore(cr_);
  });
}

void Canvas::runLater() {
  // The queue is emptied before running, so work that queues more work cannot disturb the loop;
  // the new entries wait for another call.
  auto work = std::move(afterDevelop_);
  afterDevelop_.clear();
  for (auto& f : work) f();
}

}  // namespace art
