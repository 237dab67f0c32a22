// A railway carriage seen across the aisle: its side wall holds three windows on the country and a brass luggage
// rack over them, mahogany panels below; the end partitions rise into the curve of the roof, and ribs follow that
// curve over the viewer.
#include <cmath>
#include <vector>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/shells/shell_parts.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

using namespace palette;

constexpr double kCant = 78;  // the top of the side wall, where the roof springs
constexpr Point kVanish{240, 140};

// The curve of the roof at the left end, from the top of the side wall to the edge of the picture.
std::vector<Point> endCurve() {
  std::vector<Point> p;
  for (double s = 0; s <= 1.001; s += .05) {
    double u = 1 - s;
    p.push_back({u * u * 34 + 2 * u * s * 6 + s * s * -6, u * u * kCant + 2 * u * s * 50 + s * s * 6});
  }
  return p;
}

Shape polyline(std::vector<Point> points) {
  return [points = std::move(points)](cairo_t* cr) {
    cairo_move_to(cr, points.front().x, points.front().y);
    for (Point p : points) cairo_line_to(cr, p.x, p.y);
  };
}

// Mahogany panels with inlaid lines, filling `area`.
void panelling(Canvas& cv, const Theme& t, Rect area, double pitch) {
  cv.fill(roundRect(area), t.wall);
  woodGrain(cv, area, t.wall, Grain::Across);
  for (double x = area.x + 4; x + pitch - 8 <= area.right() + .1; x += pitch) {
    Rect p{x, area.y + 6, pitch - 8, area.h - 12};
    shade(cv, roundRect(p, 1), darken(t.wall, .12), {.bevel = -1});
    cv.stroke(roundRect(p.inset(3), 1), t.motif.alpha(.55), .6);
  }
}

void sideWall(Canvas& cv, const Theme& t) {
  Rect wall{34, kCant, 412, 240 - kCant};
  panelling(cv, t, {wall.x, 188, wall.w, 52}, 41.2);
  cv.fill(roundRect({wall.x, kCant, wall.w, 110}), t.wall);
  cv.clip(roundRect({wall.x, kCant, wall.w, 110}), [&] {
    woodGrain(cv, {wall.x, kCant, wall.w, 110}, t.wall, Grain::Across);
  });
  // The windows, each with its green blind rolled up under the frame's top.
  for (double cx : {107.0, 240.0, 373.0}) {
    Rect frame{cx - 56, 110, 112, 74};
    shade(cv, roundRect(frame, 9), darken(t.panel, .05), {.bevel = 1.6});
    Rect pane = frame.inset(6);
    outdoors(cv, pane, Color::hex(0x6a9a50));
    glass(cv, roundRect(pane, 6), Color::hex(0xc8e4e8));
    innerShadow(cv, roundRect(pane, 6), 2, 2, .5);
    fabric(cv, roundRect({pane.x - 2, pane.y - 1, pane.w + 4, 9}, 3), t.cloth, 1.4);
    shade(cv, roundRect({cx - 7, pane.y + 7, 14, 3}, 1.5), kBrass, {.bevel = .5, .gloss = .5});
  }
  shade(cv, roundRect({wall.x - 5, 186, wall.w + 10, 5}), t.panel, {.bevel = 1});  // the window rail
  shadeBelow(cv, {wall.x, 191, wall.w, 8}, .4);
  shade(cv, roundRect({wall.x - 5, 232, wall.w + 10, 8}), darken(t.panel, .2), {.bevel = .8});
  // The luggage rack: a back rail on the wall, a front rail nearer, netting between, and brackets under them.
  shadeBelow(cv, {wall.x, 100, wall.w, 10}, .35);
  cv.clip(roundRect({wall.x, 86, wall.w, 12}), [&] {
    for (double x = wall.x - 12; x < wall.right() + 12; x += 5) {
      cv.stroke(segment(x, 86, x + 12, 98), t.accent.alpha(.5), .6);
      cv.stroke(segment(x + 12, 86, x, 98), t.accent.alpha(.5), .6);
    }
  });
  for (double x = wall.x + 20; x < wall.right(); x += 68.6)
    castShadow(cv, 1, 3, 2, .4, [&] {
      tube(cv, svgPath("M" + std::to_string(x) + " 84 Q" + std::to_string(x) + " 98 " + std::to_string(x + 3) + " 100"),
           kBrass, 2);
    });
  tube(cv, segment(wall.x - 4, 86, wall.right() + 4, 86), kBrass, 2);
  castShadow(cv, 0, 4, 3, .45, [&] { tube(cv, segment(wall.x - 6, 99, wall.right() + 6, 99), kBrass, 2.6); });
}

// The ceiling from the top of the side wall over the viewer: cream boards with ribs that follow the roof's curve.
void ceiling(Canvas& cv, const Theme& t) {
  Color cream = lighten(t.motif, .35);
  cv.fill(roundRect({-4, -4, 488, kCant + 8}),
          Paint::vertical({0, 0, 480, kCant}, {{0, darken(cream, .18)}, {1, cream}}));
  std::vector<Point> end = endCurve();
  for (double x = 34; x <= 446.1; x += 41.2) {  // a rib: the end's curve, moved along the carriage
    std::vector<Point> rib;
    for (Point p : end) rib.push_back({kVanish.x + (x - kVanish.x) * (p.x - kVanish.x) / (34 - kVanish.x), p.y});
    cv.stroke(polyline(rib), darken(cream, .35).alpha(.5), 1.6);
  }
  shade(cv, roundRect({30, kCant - 5, 420, 6}), darken(t.panel, .1), {.bevel = 1});  // the cornice
}

// The end partition at the left, a panelled wall whose top follows the roof; mirrored for the right.
void endWall(Canvas& cv, const Theme& t) {
  std::vector<Point> outline = endCurve();
  outline.push_back({-6, 262});
  outline.push_back({34, 240});
  cv.clip(polygon(outline), [&] {
    warpInto(cv, {34, 0}, {-6, -27}, {-6, 262}, {34, 240}, 82, 240, [&] {
      panelling(cv, t, {0, 0, 82, 240}, 41);
      for (double y : {78.0, 188.0}) shade(cv, roundRect({-2, y, 86, 5}), t.panel, {.bevel = 1});
    });
    cv.fill(polygon(outline), Paint::linear({34, 0}, {0, 0}, {{0, kPlum.alpha(.4)}, {1, kPlum.alpha(.2)}}));
  });
  cv.stroke(polyline(endCurve()), darken(t.panel, .3), 2);
  softShape(cv, polygon({{34, 240}, {-6, 261}, {0, 264}, {40, 241}}), kPlum.alpha(.5), 2);
}

}  // namespace

void carriageShell(Canvas& cv, const CarriageStyle& style) {
  const Theme& t = style.theme;
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.timber, .5));
  layFloor(cv, t, style.floor);
  ceiling(cv, t);
  sideWall(cv, t);
  cv.mirror(240, [&] { endWall(cv, t); });
}

}  // namespace art
