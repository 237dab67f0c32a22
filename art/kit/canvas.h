// The canvas of one picture: its pixels, its light map and the glow mask that the developing step reads. Every paint
// function takes the canvas it draws on; nothing is global, so pictures paint side by side on many threads.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/color.h"
#include "kit/geometry.h"
#include "kit/paint.h"
#include "kit/random.h"
#include "kit/shape.h"

namespace art {

using Fn = std::function<void()>;

// Where a prop was drawn on a picture, for the look's checks: the model it was painted from ("" for a design fitted
// by a room's own painter) and its box in the picture's units. A prop drawn inside another is recorded one level in.
// A member of a colour match is recorded the same way with its set named: a socket or keyhole, or the item or clue
// that fits it (`role`), with the member's name in `model`.
struct DrawnProp {
  std::string model;
  Rect box;
  int depth = 0;
  std::string matchSet, role;  // empty for a prop
};

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Pixels per logical unit.
inline constexpr double kPixelsPerUnit = 2;

class Canvas {
 public:
  // A canvas of `width` x `height` pixels, drawn on in logical units.
  Canvas(int width, int height, uint32_t seed);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  Rng& rng() { return rng_; }
  int width() const { return width_; }
  int height() const { return height_; }
  cairo_surface_t* surface() const { return surface_.get(); }

  // Basic marks.
  void fill(const Shape& s, const Paint& p);
  void stroke(const Shape& s, const Paint& p, double width, double dash = 0);
  // Run `f` with drawing limited to the shape.
  void clip(const Shape& s, const Fn& f);
  // Run `f` translated to (x, y), turned by `degrees` and scaled.
  void at(double x, double y, double degrees, double scale, const Fn& f);
  // Run `f` translated to (x, y) and scaled by sx across and sy down; a negative factor mirrors.
  void place(double x, double y, double sx, double sy, const Fn& f);
  // Run `f` so that a design box of `w` x `h` fills `r` (stretching if the ratios differ).
  void fit(Rect r, double w, double h, const Fn& f);
  const std::vector<DrawnProp>& drawnProps() const { return drawn_; }
  // Records that member `member` of the colour match `set` is drawn on `r` as its `role` ("socket" or "item"), so
  // that the look's checks can tell the set's members apart in grey; nothing is drawn.
  void recordMatch(const char* set, const char* member, const char* role, Rect r);
  // Run `f`, then again mirrored about the vertical line at x.
  void mirror(double x, const Fn& f);
  // Run `f` mirrored about the vertical line at x (only the mirrored copy).
  void flipped(double x, const Fn& f);

  // Geometry helpers.
  double zoom() const;  // device pixels per current unit
  Point toDevice(Point p) const;
  Point toUser(Point p) const;
  Rect deviceBounds(const Shape& s) const;  // in device pixels
  cairo_matrix_t matrix() const;

  // Paint `f` into a fresh transparent surface of the canvas size with the current transform; the canvas is unchanged.
  Surface paintAside(const Fn& f, cairo_format_t format = CAIRO_FORMAT_ARGB32);
  Surface paintAside(int w, int h, const cairo_matrix_t& m, const Fn& f, cairo_format_t format = CAIRO_FORMAT_ARGB32);
  // Draw a surface at device position (x, y).
  void blit(cairo_surface_t* s, double x, double y, double alpha = 1);

  // Light: the map that multiplies the plain colours when the picture is developed (see kit/light.h).
  std::vector<float>& lightMap() { return light_; }
  void addLight(int x, int y, Color c, float k);
  // Glow: shapes that shine by themselves are not darkened by the light map and feed the bloom.
  cairo_t* glowContext() const { return glowCr_; }
  bool hasGlow() const { return glowUsed_; }
  // `light`: the shape is a light of the room (a lamp, a flame, a lit pane), recorded for the look's checks.
  void markGlow(const Shape& s, bool on, bool light = false);
  // Records the bounds of `s` under `model` at `depth` (-1 a light, -2 the fitting that holds lights).
  void recordLight(const char* model, const Shape& s, int depth);
  cairo_surface_t* glowSurface() const { return glow_.get(); }
  // Work that must happen after developing (haze, motes), kept with the transform it was asked under.
  void later(const Fn& f);
  void runLater();

 private:
  int width_;
  int height_;
  Rng rng_;
  Surface surface_;
  cairo_t* base_ = nullptr;
  cairo_t* cr_ = nullptr;
  std::vector<float> light_;
  Surface glow_;
  cairo_t* glowCr_ = nullptr;
  bool glowUsed_ = false;
  std::vector<Fn> afterDevelop_;
  std::vector<DrawnProp> drawn_;
  int propDepth_ = 0;
  void record(const char* model, Rect r);
  friend class DrawnHere;
};

// Records, for as long as it lives, that the prop `model` is being drawn on `r`; nothing is drawn differently.
class DrawnHere {
 public:
  DrawnHere(Canvas& cv, const char* model, Rect r) : cv_(cv) {
    cv.record(model, r);
    ++cv.propDepth_;
  }
  ~DrawnHere() { --cv_.propDepth_; }
  DrawnHere(const DrawnHere&) = delete;
  DrawnHere& operator=(const DrawnHere&) = delete;

 private:
  Canvas& cv_;
};

}  // namespace art
