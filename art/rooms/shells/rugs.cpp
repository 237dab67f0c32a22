// Rugs on the floor plane: one way of laying them (shadow, perspective, fringe, wear and form) and a family of
// patterns to weave them in, so that the rug of one room is not the rug of the next.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "props/symbols.h"
#include "rooms/shells/shells.h"

namespace art {

using namespace palette;

namespace {

// A rug painted flat: `r` is its cloth (inside the fringes), `accent` the theme's.
struct Cloth {
  Canvas& cv;
  Rect r;
  bool round;
  Color field, trim, accent;

  Shape ring(double d) const {
    Rect q = r.inset(d);
    return round ? ellipseIn(q) : roundRect(q, 1);
  }
  Rng& rng() const { return cv.rng(); }
  // Border bands from the edge in: each filled ring inset by its distance, the next laid over it.
  void bands(std::initializer_list<std::pair<double, Color>> rings) const {
    for (const auto& [d, colour] : rings) cv.fill(ring(d), colour);
  }
};

void lozenge(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  c.bands({{0, darken(c.field, .25)}, {3, c.trim}, {5, c.accent}});
  cv.stroke(c.ring(10), c.trim, 3.6, .1);
  c.bands({{15, c.trim}, {17, c.field}});
  cv.stroke(c.ring(21), lighten(c.field, .35), 1, 3);
  cv.at(r.centerX(), r.centerY(), 0, 1, [&] {
    Shape figure = polygon({{-38, 0}, {0, -27}, {38, 0}, {0, 27}});
    cv.fill(figure, c.trim);
    cv.at(0, 0, 0, .8, [&] { cv.fill(figure, c.accent); });
    cv.at(0, 0, 0, .45, [&] { cv.fill(figure, c.trim); });
    cv.at(0, 0, 0, .25, [&] { cv.fill(figure, c.field); });
    cv.mirror(0, [&] { cv.at(25, 0, 0, (r.w / 2 - 52) / 29, [&] { flourish(cv, c.trim.alpha(.85), 1.1); }); });
  });
}

// Bands across the rug of seeded widths, the same on both sides of its middle, some edged with a pinstripe.
void stripes(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  cv.fill(c.ring(0), c.field);
  const Color bands[] = {c.trim, darken(c.field, .35), c.accent, lighten(c.field, .2)};
  cv.clip(c.ring(0), [&] {
    cv.mirror(r.centerX(), [&] {
      Rng& rng = c.rng();
      int k = 0;
      for (double x = r.centerX() + r.w * rng.uniform(.03, .06); x < r.right(); k++) {
        const double w = r.w * rng.uniform(.025, .07), gap = r.w * rng.uniform(.02, .06);
        const Color band = bands[k % 4];
        cv.fill(roundRect({x, r.y, w, r.h}), band);
        if (k % 2 == 0)
          for (double e : {x - 1.6, x + w + .6}) cv.fill(roundRect({e, r.y, 1, r.h}), darken(band, .3));
        x += w + gap;
      }
    });
  });
  cv.stroke(c.ring(1.5), darken(c.field, .3), 3);
}

// Plaited bands wound round and round from the edge to the middle, each a colour of the rug.
void braided(const Cloth& c) {
  Canvas& cv = c.cv;
  const Color bands[] = {darken(c.field, .25), c.trim, c.field, c.accent, c.field, darken(c.trim, .2)};
  cv.fill(c.ring(0), c.field);
  const double step = 4.6;
  int k = 0;
  for (double d = step / 2; 2 * d < std::min(c.r.w, c.r.h) - step; d += step, k++) {
    const Color band = bands[k % 6];
    cv.stroke(c.ring(d), band, step + .3);
    // The plait: short slanted lights along the band.
    cv.stroke(c.ring(d - .8), lighten(band, .3).alpha(.55), 1.3, 1.6);
    cv.stroke(c.ring(d + 1.2), darken(band, .35).alpha(.45), .9, 1.6);
  }
}

// A row of small octagonal guls along the rug, each quartered in two colours, inside a border.
void guls(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  c.bands({{0, darken(c.field, .3)}, {3, c.trim}, {6.5, darken(c.field, .15)}});
  cv.stroke(c.ring(9.5), c.accent, 1.6, 2.2);
  cv.fill(c.ring(12), c.field);
  const Rect in = r.inset(12);
  // Never a number to read: two staggered rows (three on a deep rug) that run on under the border at both ends, so
  // no row holds a whole count of guls.
  const int rows = in.h > 60 ? 3 : 2;
  const double rx = std::min(in.h / rows * .42, 13.0) * 1.25, ry = rx / 1.25, pitch = rx * 2.4;
  auto octagon = [](double a, double b) {
    std::vector<Point> p;
    for (int i = 0; i < 8; i++) {
      const double t = (22.5 + 45 * i) * M_PI / 180;
      p.push_back({a * std::cos(t), b * std::sin(t)});
    }
    return polygon(p);
  };
  cv.clip(c.ring(12), [&] {
    for (int row = 0; row < rows; row++) {
      const double y = in.y + in.h * (row + .5) / rows, shift = row % 2 ? pitch / 2 : 0;
      for (double x = in.x - pitch * .35 + shift; x < in.right() + pitch; x += pitch)
        cv.at(x, y, 0, 1, [&] {
          cv.fill(octagon(rx, ry), c.trim);
          cv.fill(octagon(rx * .82, ry * .82), c.accent);
          cv.clip(octagon(rx * .82, ry * .82), [&] {
            cv.fill(roundRect({-rx, -ry, rx, ry}), darken(c.field, .2));
            cv.fill(roundRect({0, 0, rx, ry}), darken(c.field, .2));
          });
          cv.stroke(segment(-rx * .82, 0, rx * .82, 0), c.trim, 1.4);
          cv.stroke(segment(0, -ry * .82, 0, ry * .82), c.trim, 1.4);
          cv.fill(octagon(rx * .3, ry * .3), c.trim);
        });
    }
  });
}

// Fine threads crossing on the diagonal over the whole field, a bead of colour where they cross.
void trellis(const Cloth& c) {
  Canvas& cv = c.cv;
  c.bands({{0, darken(c.field, .3)}, {2.5, c.trim}, {7, lighten(c.field, .06)}});
  const Rect r = c.r.inset(7);
  const double s = std::clamp(r.w / 14, 8.0, 13.0);
  cv.clip(c.ring(7), [&] {
    for (double m = -r.h - s; m < r.w + s; m += s) {
      cv.stroke(segment(r.x + m, r.y, r.x + m + r.h, r.bottom()), c.trim.alpha(.75), .9);
      cv.stroke(segment(r.x + m, r.bottom(), r.x + m + r.h, r.y), c.trim.alpha(.75), .9);
    }
    for (int a = 0; a * s / 2 <= r.w; a++)
      for (int b = a % 2; b * s / 2 <= r.h; b += 2)
        cv.fill(ellipse(r.x + a * s / 2, r.y + b * s / 2, 1.3), c.accent);
  });
  cv.stroke(c.ring(7), darken(c.field, .25), 1.2);
}

// Zigzag bands running the length of the rug, stacked from its far edge to its near one.
void chevron(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  cv.fill(c.ring(0), c.field);
  const Color bands[] = {c.trim, darken(c.field, .3), c.accent, c.field, darken(c.trim, .25), c.field};
  const int rows = std::clamp(static_cast<int>(r.h / 14), 4, 9);
  const double bh = r.h / rows, amp = bh * .55, period = std::clamp(r.w / 9, 14.0, 26.0);
  auto line = [&](double y0, std::vector<Point>& p, bool back) {
    const int n = static_cast<int>(std::ceil((r.w + 2 * period) / (period / 2)));
    for (int i = 0; i <= n; i++) {
      const int j = back ? n - i : i;
      p.push_back({r.x - period + j * period / 2, y0 + (j % 2 ? amp : 0)});
    }
  };
  cv.clip(c.ring(0), [&] {
    for (int k = -1; k <= rows; k++) {
      std::vector<Point> p;
      line(r.y + k * bh - amp / 2, p, false);
      line(r.y + (k + .55) * bh - amp / 2, p, true);
      cv.fill(polygon(p), bands[(k + 1) % 6]);
    }
  });
  cv.stroke(c.ring(1.5), darken(c.field, .3), 3);
}

// A pressed felt: the field plain but for its mottling, a wide border of blocks and two fine rules.
void felt(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  const double bw = std::clamp(std::min(r.w, r.h) * .2, 9.0, 22.0);
  cv.fill(c.ring(0), darken(c.trim, .15));
  cv.stroke(c.ring(bw / 2), c.accent, bw * .45, bw * .35);
  cv.stroke(c.ring(2), darken(c.field, .3), 1);
  cv.fill(c.ring(bw), darken(c.field, .35));
  cv.fill(c.ring(bw + 1.5), c.field);
  Rng& rng = c.rng();
  cv.clip(c.ring(bw + 1.5), [&] {
    for (int i = 0; i < 160; i++)
      cv.fill(ellipse(rng.uniform(r.x, r.right()), rng.uniform(r.y, r.bottom()), rng.uniform(4, 12), rng.uniform(3, 8)),
              (i % 2 ? lighten(c.field, .25) : darken(c.field, .2)).alpha(.12));
  });
}

// A runner: plain down its length between two thin rules, and at both ends a panel of bars in the trim.
void runner(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  cv.fill(c.ring(0), c.field);
  const double end = std::clamp(r.w * .14, 12.0, 44.0);
  cv.clip(c.ring(0), [&] {
    cv.mirror(r.centerX(), [&] {
      cv.fill(roundRect({r.x, r.y, end, r.h}), c.trim);
      for (int i = 0; i < 3; i++)
        cv.fill(roundRect({r.x + end * (.12 + .3 * i), r.y, end * .14, r.h}), i == 1 ? c.accent : darken(c.field, .2));
      cv.fill(roundRect({r.x + end, r.y, 2, r.h}), darken(c.trim, .4));
    });
    for (double y : {r.y + r.h * .18, r.bottom() - r.h * .18 - 1.6})
      cv.fill(roundRect({r.x + end + 4, y, r.w - 2 * end - 8, 1.6}), c.trim.alpha(.8));
  });
  cv.stroke(c.ring(1), darken(c.field, .3), 2);
}

// A deep pile of tufts, no pattern at all: only the trim flecked through it.
void shag(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  cv.fill(c.ring(0), darken(c.field, .2));
  Rng& rng = c.rng();
  const int tufts = std::clamp(static_cast<int>(r.w * r.h / 5), 600, 9000);
  cv.clip(c.ring(1), [&] {
    for (int i = 0; i < tufts; i++) {
      const double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom());
      const double a = rng.uniform(0, 2 * M_PI), l = rng.uniform(1.5, 3.5);
      const double t = rng.uniform();
      const Color tuft = t < .12 ? mix(c.field, c.trim, .5) : t < .55 ? lighten(c.field, .22) : darken(c.field, .15);
      cv.stroke(segment(x, y, x + l * std::cos(a), y + l * std::sin(a)), tuft.alpha(.8), 1.3);
    }
  });
}

// An oval medallion with a pendant at each end, spandrels filling the corners of the field, inside a border.
void spandrels(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  c.bands({{0, darken(c.field, .3)}, {2.5, c.accent}, {7, c.trim}, {9.5, c.field}});
  const Rect in = r.inset(9.5);
  if (!c.round)
    cv.clip(c.ring(9.5), [&] {
      for (double x : {in.x, in.right()})
        for (double y : {in.y, in.bottom()}) {
          cv.fill(ellipse(x, y, in.w * .2, in.h * .38), c.trim);
          cv.fill(ellipse(x, y, in.w * .2 - 3, in.h * .38 - 3), darken(c.field, .25));
        }
    });
  const double rx = std::min(in.w * .24, in.h * 1.1), ry = in.h * .34;
  cv.at(in.centerX(), in.centerY(), 0, 1, [&] {
    cv.mirror(0, [&] {
      cv.fill(ellipse(rx + 6, 0, 6, ry * .35), c.trim);
      cv.fill(ellipse(rx + 6, 0, 3, ry * .18), c.accent);
    });
    cv.fill(ellipse(0, 0, rx, ry), c.trim);
    cv.fill(ellipse(0, 0, rx * .84, ry * .8), c.accent);
    cv.fill(ellipse(0, 0, rx * .6, ry * .55), darken(c.field, .2));
    cv.fill(ellipse(0, 0, rx * .28, ry * .25), c.trim);
  });
}

// Wide bands across whose edges are feathered, each row of the weft ending a little off from the last.
void ikat(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  cv.fill(c.ring(0), lighten(c.field, .05));
  const Color bands[] = {c.trim, darken(c.field, .4), c.accent};
  Rng& rng = c.rng();
  const int n = std::clamp(static_cast<int>(r.w / 48), 2, 6);
  cv.clip(c.ring(0), [&] {
    for (int k = 0; k < n; k++) {
      const double mid = r.x + r.w * (k + .5) / n, half = r.w / n * rng.uniform(.18, .28);
      const Color band = bands[k % 3];
      for (double y = r.y; y < r.bottom(); y += 2.2) {
        const double bleed = half * (.25 + .25 * std::sin((y - r.y) / r.h * M_PI * 3 + k));
        const double a = mid - half - bleed * rng.uniform(.3, 1), b = mid + half + bleed * rng.uniform(.3, 1);
        cv.fill(roundRect({a, y, b - a, 2.4}), band.alpha(.55));
        cv.fill(roundRect({mid - half * .7, y, half * 1.4, 2.4}), band.alpha(.6));
      }
    }
  });
  cv.stroke(c.ring(1.5), darken(c.field, .3), 3);
}

// A plaid: broad and narrow bands of the trim and the accent crossing one another over the field, laid thin so
// that where they cross they deepen.
void tartan(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  cv.fill(c.ring(0), c.field);
  const double unit = std::clamp(r.h / 5, 10.0, 24.0);
  cv.clip(c.ring(0), [&] {
    for (bool across : {true, false})
      for (double p = across ? r.x : r.y; p < (across ? r.right() : r.bottom()); p += unit) {
        auto band = [&](double at, double w, Color col) {
          cv.fill(roundRect(across ? Rect{at, r.y, w, r.h} : Rect{r.x, at, r.w, w}), col);
        };
        band(p, unit * .42, darken(c.field, .4).alpha(.45));
        band(p + unit * .6, unit * .08, c.trim.alpha(.8));
        band(p + unit * .78, unit * .05, c.accent.alpha(.8));
      }
  });
  cv.stroke(c.ring(1), darken(c.field, .35), 2);
}

// A natural mat of sisal in a herringbone weave, bound round its edge in the trim.
void sisal(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  const Color straw = mix(c.field, Color::hex(0xc8ac7a), .6);
  cv.fill(c.ring(0), straw);
  const double col = 6;
  cv.clip(c.ring(5), [&] {
    for (double x = r.x; x < r.right(); x += col)
      for (double y = r.y - col; y < r.bottom(); y += 2.4) {
        const bool up = static_cast<int>((x - r.x) / col) % 2;
        cv.stroke(segment(x, y + (up ? col * .6 : 0), x + col, y + (up ? 0 : col * .6)), darken(straw, .28), 1);
      }
  });
  cv.stroke(c.ring(2.5), c.trim, 5);
  cv.stroke(c.ring(2.5), darken(c.trim, .3).alpha(.6), .8, 2);
}

// Smooth waves running the rug's length, each a band of its own colour.
void waves(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  cv.fill(c.ring(0), c.field);
  const Color bands[] = {c.trim, c.field, c.accent, darken(c.field, .3)};
  const int rows = std::clamp(static_cast<int>(r.h / 16), 3, 8);
  const double bh = r.h / rows, amp = bh * .4, period = std::clamp(r.w / 6, 24.0, 60.0);
  auto wave = [&](double y0, std::vector<Point>& p, bool back) {
    for (int i = 0; i <= 60; i++) {
      const double x = back ? r.right() - r.w * i / 60 : r.x + r.w * i / 60;
      p.push_back({x, y0 + amp * std::sin((x - r.x) / period * 2 * M_PI)});
    }
  };
  cv.clip(c.ring(3), [&] {
    for (int k = -1; k <= rows; k++) {
      std::vector<Point> p;
      wave(r.y + k * bh, p, false);
      wave(r.y + (k + .5) * bh, p, true);
      cv.fill(polygon(p), bands[(k + 1) % 4]);
    }
  });
  cv.stroke(c.ring(1.5), darken(c.trim, .2), 3);
}

// Stripes on the bias, slanting corner to corner across a plain border.
void bias(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  cv.fill(c.ring(0), darken(c.field, .3));
  cv.fill(c.ring(4), c.field);
  const double s = std::clamp(r.w / 10, 12.0, 28.0);
  const Color bands[] = {c.trim, c.accent, darken(c.field, .25)};
  cv.clip(c.ring(6), [&] {
    int k = 0;
    for (double m = -r.h - s; m < r.w + s; m += s, k++)
      cv.fill(polygon({{r.x + m, r.bottom()}, {r.x + m + s * .45, r.bottom()}, {r.x + m + s * .45 + r.h, r.y},
                       {r.x + m + r.h, r.y}}),
              bands[k % 3]);
  });
  cv.stroke(c.ring(6), darken(c.trim, .2), 1.2);
}

// A flat tweed: the field flecked all over with the trim and the accent, a bound edge, no figure.
void tweed(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  cv.fill(c.ring(0), mix(c.field, c.trim, .12));
  Rng& rng = c.rng();
  const int flecks = std::clamp(static_cast<int>(r.w * r.h / 9), 400, 5000);
  cv.clip(c.ring(2), [&] {
    for (int i = 0; i < flecks; i++) {
      const double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom());
      const double t = rng.uniform();
      const Color f = t < .3 ? c.trim : t < .45 ? c.accent : t < .75 ? darken(c.field, .3) : lighten(c.field, .25);
      cv.stroke(segment(x, y, x + rng.uniform(1, 2.2), y), f.alpha(.7), 1);
    }
  });
  cv.stroke(c.ring(1.2), darken(c.field, .45), 2.4);
}

// Rows of overlapping scallops, like scales, each rimmed in the trim.
void scales(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  cv.fill(c.ring(0), darken(c.field, .3));
  const double w = std::clamp(r.w / 12, 10.0, 20.0), h = w * .7;
  const Color fills[] = {c.field, lighten(c.field, .15), mix(c.field, c.accent, .45)};
  cv.clip(c.ring(5), [&] {
    int row = 0;
    for (double y = r.y - h; y < r.bottom() + h; y += h * .55, row++)
      for (double x = r.x - w + (row % 2) * w / 2; x < r.right() + w; x += w) {
        cv.fill(ellipse(x, y, w / 2, h * .75), c.trim);
        cv.fill(ellipse(x, y, w / 2 - 1.3, h * .75 - 1.3), fills[(row + static_cast<int>(x / w)) % 3 == 0 ? 2 : row % 2]);
      }
  });
  cv.stroke(c.ring(3), c.trim, 4);
  cv.stroke(c.ring(5), darken(c.field, .35), 1);
}

// Dip-dyed: the field shading from the trim at one end through the field to the accent at the other, in a plain
// dark border.
void ombre(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  cv.fill(c.ring(0), darken(c.field, .35));
  cv.clip(c.ring(5), [&] {
    const int steps = 40;
    for (int i = 0; i < steps; i++) {
      const double t = (i + .5) / steps;
      const Color col = t < .5 ? mix(mix(c.trim, c.field, .35), c.field, t * 2) : mix(c.field, c.accent, (t - .5) * 1.6);
      cv.fill(roundRect({r.x + r.w * i / steps, r.y, r.w / steps + .6, r.h}), col);
    }
  });
  cv.stroke(c.ring(5), lighten(c.field, .3).alpha(.6), 1);
}

// A long cartouche with rounded ends along the middle, a band inside it and a plain border.
void cartouche(const Cloth& c) {
  Canvas& cv = c.cv;
  const Rect r = c.r;
  c.bands({{0, c.trim}, {3.5, darken(c.field, .2)}, {8, c.field}});
  const Rect in = r.inset(8);
  const double ch = in.h * .5, cw = std::max(in.w * .62, ch * 1.5);
  const Rect box{in.centerX() - cw / 2, in.centerY() - ch / 2, cw, ch};
  // A panel of the field's own darker shade edged in a fine line, not a bright ring that reads as a letter or a hole.
  cv.fill(roundRect(box, ch / 2), darken(c.field, .12));
  cv.stroke(roundRect(box.inset(1.5), ch / 2 - 1.5), c.trim.alpha(.7), 1.2);
  const Rect core = box.inset(ch * .22);
  cv.fill(roundRect(core, ch * .25), darken(c.field, .28));
  // A twisted cord runs the length of it, so the cartouche reads as woven ornament and not as a ring or a letter.
  cv.clip(roundRect(core, ch * .22), [&] {
    for (double phase : {0.0, M_PI}) {
      std::vector<Point> cord;
      for (double x = core.x - 4; x <= core.right() + 4; x += 1.5)
        cord.push_back({x, core.centerY() + core.h * .28 * std::sin((x - core.x) / (core.h * .55) + phase)});
      for (size_t k = 1; k < cord.size(); k++)
        cv.stroke(segment(cord[k - 1].x, cord[k - 1].y, cord[k].x, cord[k].y), phase == 0 ? c.trim : c.accent, 1.6);
    }
  });
  cv.stroke(c.ring(11.5), c.trim.alpha(.8), 1.2);
}

struct Family {
  RugPattern pattern;
  const char* model;
  void (*weave)(const Cloth&);
  bool fringed;  // a rectangular one has fringes at its ends
  bool forRound, forSquare;  // chosen by default for that form
};

constexpr Family kFamilies[] = {
    {RugPattern::Lozenge, "rug lozenge", lozenge, true, true, true},
    {RugPattern::Stripes, "rug stripes", stripes, true, true, true},
    {RugPattern::Braided, "rug braided", braided, false, true, false},
    {RugPattern::Guls, "rug guls", guls, true, false, true},
    {RugPattern::Trellis, "rug trellis", trellis, true, true, true},
    {RugPattern::Chevron, "rug chevron", chevron, true, true, true},
    {RugPattern::Felt, "rug felt", felt, false, true, true},
    {RugPattern::Runner, "rug runner", runner, true, false, true},
    {RugPattern::Shag, "rug shag", shag, false, true, true},
    {RugPattern::Spandrels, "rug spandrels", spandrels, true, true, true},
    {RugPattern::Ikat, "rug ikat", ikat, true, true, true},
    {RugPattern::Tartan, "rug tartan", tartan, true, true, true},
    {RugPattern::Sisal, "rug sisal", sisal, false, false, true},
    {RugPattern::Waves, "rug waves", waves, true, true, true},
    {RugPattern::Bias, "rug bias", bias, true, true, true},
    {RugPattern::Tweed, "rug tweed", tweed, false, true, true},
    {RugPattern::Scales, "rug scales", scales, true, true, true},
    {RugPattern::Ombre, "rug ombre", ombre, true, false, true},
    {RugPattern::Cartouche, "rug cartouche", cartouche, true, false, true},
};

const Family* familyOf(RugPattern p) {
  for (const Family& f : kFamilies)
    if (f.pattern == p) return &f;
  return nullptr;
}

// The default for a rug: seeded by its own colours and form, so that the same rug is woven alike wherever it is
// seen (a wall and its close-ups) while the rugs of other colours spread over the patterns.
RugPattern chosenFor(const Theme& theme, Color field, Color trim, bool round) {
  uint32_t seed = round ? 0x5bd1e995u : 0x27d4eb2fu;
  for (Color c : {field, trim, theme.accent})
    for (double v : {c.r, c.g, c.b}) seed = (seed ^ static_cast<uint32_t>(std::lround(v * 255))) * 0x01000193u;
  std::vector<RugPattern> fits;
  for (const Family& f : kFamilies)
    if (round ? f.forRound : f.forSquare) fits.push_back(f.pattern);
  Rng pick(seed);
  return fits[pick.below(static_cast<int>(fits.size()))];
}

}  // namespace

const char* rugModel(RugPattern pattern) {
  const Family* f = familyOf(pattern);
  return f ? f->model : "";
}

void rug(Canvas& cv, RugPattern pattern, const Theme& theme, double x1, double x2, double d1, double d2, Color field,
         Color trim, bool round, const FloorPlane& floor) {
  if (pattern == RugPattern::Chosen) pattern = chosenFor(theme, field, trim, round);
  const Family& family = *familyOf(pattern);
  const Point a = floor.at(x1, d1), b = floor.at(x2, d1), c = floor.at(x2, d2), d = floor.at(x1, d2);
  const double left = std::min(a.x, d.x), top = std::min(a.y, b.y);
  const DrawnHere drawn(cv, family.model, {left, top, std::max(b.x, c.x) - left, std::max(c.y, d.y) - top});
  castShadow(cv, 0, 1.6, 1, .5, [&] {
    floor.paint(cv, x1, x2, d1, d2, [&] {
      Rect r{0, 0, x2 - x1, (d2 - d1) * 190};
      Rng& rng = cv.rng();
      if (!round && family.fringed) {
        const double reach = pattern == RugPattern::Runner ? 12 : 9;
        for (double y = 2; y < r.h - 1; y += 3)
          cv.mirror(r.centerX(),
                    [&] { cv.stroke(segment(rng.uniform(0, 2), y + rng.uniform(-1, 1), reach, y), kCream, 1.5); });
        r.x += reach - 2;
        r.w -= 2 * (reach - 2);
      }
      const Cloth cloth{cv, r, round, field, trim, theme.accent};
      family.weave(cloth);
      // Wear: a fine nap of light and shade over every pattern.
      cv.clip(cloth.ring(0), [&] {
        for (int i = 0; i < 2500; i++) {
          double x = rng.uniform(r.x, r.right()), y = rng.uniform(0, r.h);
          cv.stroke(segment(x, y, x + 2.5, y), i % 2 ? kPlum.alpha(.1) : kCream.alpha(.08), .9);
        }
      });
      form(cv, cloth.ring(0));
    });
  });
}

void rug(Canvas& cv, const Theme& theme, double x1, double x2, double d1, double d2, Color field, Color trim,
         bool round, const FloorPlane& floor) {
  rug(cv, RugPattern::Chosen, theme, x1, x2, d1, d2, field, trim, round, floor);
}

}  // namespace art
