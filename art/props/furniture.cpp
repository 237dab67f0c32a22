/*
 * Paints a room's fittings, each into the rectangle it is given and from back to front, so a later
 * shape hides the joins of an earlier one. Books, shelf, window and porthole work straight in r's
 * coordinates, while the cabinet and each curtain are drawn in a fixed design box that is fitted
 * to its place. Symmetrical parts are described once, on the left, and repeated by cv.mirror. The
 * books take their sizes, colours and styles from the canvas's random stream, so the order of
 * those draws is part of the picture.
 */
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/decor.h"
#include "props/symbols.h"

namespace art {

using namespace palette;

namespace {
// spine picks from this list with below(7); that number has to follow the length of the list.
constexpr Color kSpines[] = {Color::hex(0xa8433a), Color::hex(0x2f6f73), Color::hex(0xd9a441), Color::hex(0x3c4f7d),
                             Color::hex(0x6f8a4a), Color::hex(0xe3d2ae), Color::hex(0x7a3f5c)};

void spine(Canvas& cv, Rect b) {
  Color c = kSpines[cv.rng().below(7)];
  int style = cv.rng().below(3);
  shade(cv, roundRect(b, .8), c, {.bevel = 1.1}, [&] {
    for (double y : {b.y + 2.5, b.bottom() - 3.2})
      cv.fill(roundRect({b.x, y, b.w, .8}), lighten(kBrass, .2).alpha(.85));
    if (style == 0) cv.fill(roundRect({b.x + 1, b.y + 5.5, b.w - 2, b.h * .22}, .4), darken(c, .55));
    if (style == 1) cv.fill(star(b.centerX(), b.centerY(), 1.7, .7, 4), kBrass);
    // This line runs from 6 under the top to 7 above the foot, so a book must be over 13 high. The
    // lowest is .72 of r.h, which asks for an r a little over 18 high.
    if (style == 2) cv.stroke(segment(b.centerX(), b.y + 6, b.centerX(), b.bottom() - 7), kBrass.alpha(.8), .7, 1);
  });
}
}  // namespace

void books(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "books", r);
  double x = r.x;
  // The last book starts more than 8 short of the right edge and is at most 6.8 wide, so the row
  // never passes r. An r 8 wide or less gets no books.
  while (x < r.right() - 8) {
    double w = cv.rng().uniform(3.8, 6.8), h = r.h * cv.rng().uniform(.72, 1);
    spine(cv, {x, r.bottom() - h, w, h});
    x += w;
  }
}

void wallShelf(Canvas& cv, const Theme& t, Rect r) {
  const DrawnHere drawn(cv, "wall shelf", r);
  castShadow(cv, 1.5, 3, 2, .4, [&] {
    cv.mirror(r.centerX(), [&] {
      cv.at(r.x + 7, r.y + 3, 0, 1,
            [&] { shade(cv, svgPath("M0 0 L4.5 0 L4.5 5 Q4 9 2.2 10 Q.5 9 0 5Z"), darken(t.timber, .2)); });
    });
    // Painted last to hide the bracket tops: the board covers r.y to r.y + 3.8 and they start at
    // r.y + 3. The height of r changes neither the board's thickness nor the brackets.
    wood(cv, roundRect({r.x, r.y, r.w, 3.8}, 1.2), r, t.timber, Grain::Across);
  });
}

void window(Canvas& cv, const Theme& t, Rect r, bool night) {
  const DrawnHere drawn(cv, "window", r);
  double rise = night ? r.w / 2 : 22;
  Rect g = r.inset(6);
  Shape pane = arch(g, rise - 5);
  castShadow(cv, 1, 2, 2, .4, [&] { shade(cv, arch(r, rise), lighten(t.panel, .15), {.bevel = 1.6}); });
  cv.clip(pane, [&] {
    // Keeps the view at least 1.2 times as wide as it is high, so a narrow window crops it instead
    // of squeezing it. A pane 60 by 100 gets a view 120 wide, with 30 clipped off at either side.
    double w = std::max(g.w, g.h * 1.2);
    landscape(cv, {g.centerX() - w / 2, g.y, w, g.h}, night);
    if (night) {
      Point m{g.x + g.w * .68, g.y + g.h * .24};
      cv.fill(pane, Paint::radial(m, 34, {{0, Color::hex(0xcfe0ff, .7)}, {1, Color::hex(0xcfe0ff, 0)}}));
      cv.fill(ellipse(m.x, m.y, 9), Color::hex(0xfbf8e4));
    }
  });
  glow(cv, pane);
  innerShadow(cv, pane, 1, 1.2, .4);
  // Counts the panes across, so there are n - 1 uprights. By day, a pane 60 wide has them centred
  // at 20 and 40.
  int n = night ? 2 : 3;
  cv.clip(pane, [&] {
    shade(cv, roundRect({g.x, g.y + g.h * .43, g.w, 2.2}), t.panel, {.bevel = .7});
    for (int i = 1; i < n; i++)
      shade(cv, roundRect({g.x + g.w * i / n - 1.5, g.y - 1, 3, g.h + 2}), t.panel, {.bevel = .8});
  });
  castShadow(cv, 0, 3, 2, .4, [&] {
    // The sill reaches 5 past r on both sides, so leave that much room round the window.
    shade(cv, roundRect({r.x - 5, r.bottom() - 6, r.w + 10, 6}, 1.5), lighten(t.panel, .2), {.bevel = 1.2});
  });
}

void curtains(Canvas& cv, const Theme& t, Rect r) {
  const DrawnHere drawn(cv, "curtains", r);
  castShadow(cv, 2, 2, 2.4, .4, [&] {
    tube(cv, segment(r.x - 3, r.y + 2, r.right() + 3, r.y + 2), kBrass, 2.2);
    cv.mirror(r.centerX(), [&] {
      stud(cv, r.x - 4, r.y + 2, 3.2);
      // A curtain takes 27% of the width, leaving 46% open between the pair. From an r about 148
      // wide it stays at 40.
      cv.fit({r.x, r.y, std::min(40.0, r.w * .27), r.h}, 40, 130, [&] {
        // Counts down from the middle of the window to its side, so each fold overlaps the one
        // painted before it.
        for (int i = 5; i >= 0; i--) {
          // One fold line at k, from 0 at the side to about 1 at the inner edge: a start point and
          // two cubic curves. It narrows from 40k at the rod to 4 + 13k at height 84, where the
          // brass tie crosses.
          auto edge = [](double k) {
            return std::vector<Point>{{k * 40, 4},      {k * 39, 38},  {2 + k * 30, 66},          {4 + k * 13, 84},
                                      {2 + k * 19, 98}, {k * 24, 115}, {-1 + k * 26, 129 - k * 3}};
          };
          // A step of 1.2 and not 1 makes neighbouring folds overlap, so no gap opens between
          // them.
          auto a = edge(i / 6.0), b = edge((i + 1.2) / 6.0);
          fabric(
              cv,
              [&](cairo_t* cr) {
                auto to = [&](Point p, Point q, Point s) { cairo_curve_to(cr, p.x, p.y, q.x, q.y, s.x, s.y); };
                cairo_move_to(cr, a[0].x, a[0].y);
                to(a[1], a[2], a[3]);
                to(a[4], a[5], a[6]);
                to({a[6].x, a[6].y + 3}, {b[6].x, b[6].y + 3}, b[6]);
                // Climbs the second line with its points in reverse order, as the curves need when
                // run backwards.
                to(b[5], b[4], b[3]);
                to(b[2], b[1], b[0]);
                cairo_close_path(cr);
              },
              darken(t.cloth, i % 2 * .13), 2.4);
        }
        tube(cv, svgPath("M2.5 80 Q10 87 18 84"), kBrass, 2);
      });
    });
  });
}

void porthole(Canvas& cv, Rect r, bool night) {
  const DrawnHere drawn(cv, "porthole", r);
  castShadow(cv, 1, 2, 2, .45, [&] {
    Point c = r.center();
    double rad = std::min(r.w, r.h) / 2;
    metal(cv, ellipse(c.x, c.y, rad) + ellipse(c.x, c.y, rad * .74), kBrass, 1.6);
    for (int i = 0; i < 8; i++) {
      double a = i * M_PI / 4;
      // .87 is midway between the glass at .74 and the rim at 1, which centres the studs on the
      // ring.
      stud(cv, c.x + rad * .87 * std::cos(a), c.y + rad * .87 * std::sin(a), rad * .06);
    }
    Shape pane = ellipse(c.x, c.y, rad * .74);
    cv.clip(pane, [&] {
      cv.fill(pane, night ? Paint::vertical(r, {{0, Color::hex(0x1a2454)}, {1, Color::hex(0x3a5a9a)}})
                          : Paint::vertical(r, {{0, Color::hex(0x8cc8e8)},
                                                {.55, Color::hex(0xe8f4f0)},
                                                {.56, Color::hex(0x3f8aa8)},
                                                {1, Color::hex(0x2a5a7a)}}));
      for (int i = 0; i < 6; i++) {
        // In a square r the first line falls on the day sky's horizon: with r 100 high both lie at
        // 55. The rest follow every tenth of the radius, and the clip trims their ends.
        double y = c.y + rad * (.1 + i * .1);
        cv.stroke(segment(c.x - rad, y, c.x + rad, y), kCream.alpha(.25), .6, 3);
      }
    });
    glow(cv, pane);
    innerShadow(cv, pane, 1.2, 1.4, .5);
  });
}

void cabinet(Canvas& cv, const Theme& t, Rect r) {
  const DrawnHere drawn(cv, "cabinet", r);
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .52, 5);
  castShadow(cv, 3, 0, 2.6, .45, [&] {
    cv.fit(r, 100, 50, [&] {
      Color c = t.timber;
      cv.mirror(50, [&] {
        shade(cv, svgPath("M7 43 L16 43 C17 47 14 48 13.5 50 L9.5 50 C9 48 6 47 7 43Z"), darken(c, .25));
      });
      wood(cv, roundRect({3, 7, 94, 36}, 1), {3, 7, 94, 36}, darken(c, .12), Grain::Along);
      cv.mirror(50, [&] {
        Rect d{6.5, 11, 29, 28};
        wood(cv, roundRect(d, 1), d, c, Grain::Along);
        shade(cv, arch(d.inset(4), 5), t.accent, {.bevel = -1.2});
        flower(cv, 21, 22.5, 4, kCream, kBrass);
        stud(cv, 33.4, 25, 1.5);
      });
      wood(cv, roundRect({37.5, 11, 25, 28}, 1), {37, 11, 26, 28}, c, Grain::Along);
      metal(cv, ellipse(50, 25, 10.5), kBrass);
      shade(cv, ellipse(50, 25, 8.6), darken(t.accent, .4), {.bevel = -1});
      // Shade cast by the overhanging top, laid on the doors before the top itself is painted.
      shadeBelow(cv, {3, 8, 94, 5}, .5);
      shade(cv, polygon({{4, 0}, {96, 0}, {100, 5}, {0, 5}}), lighten(c, .22), {.bevel = 0}, [&] {
        woodGrain(cv, {0, 0, 100, 5}, c, Grain::Across);
      });
      // Starts at 4.9, just inside the top's front edge at 5, so no seam shows.
      wood(cv, roundRect({0, 4.9, 100, 3.6}, 1.5), {0, 0, 100, 9}, c, Grain::Across, .9);
    });
  });
}

}  // namespace art
