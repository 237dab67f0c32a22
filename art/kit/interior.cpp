/*
 * Paints hollow spaces as flat four-sided faces, each a differently darkened tone of one lining
 * colour. Both painters work out the inner corners, lay the faces, draw dark lines along the inner
 * edges and finish with an inner shadow, which must come last to fall across all of them.
 */
#include "kit/interior.h"

#include <algorithm>

#include "kit/shading.h"
#include "kit/shadow.h"

namespace art {

namespace {

// The extreme starting values give way to the first point, so the list must not be empty.
Rect boundsOf(std::initializer_list<Point> ps) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (Point p : ps) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Points must go round the face in order, or its outline crosses itself.
void surface(Canvas& cv, std::initializer_list<Point> ps, Color c, bool grain) {
  Shape s = polygon(std::vector<Point>(ps));
  Rect box = boundsOf(ps);
  if (grain)
    wood(cv, s, box, c, Grain::Across, 0);
  else
    shade(cv, s, c, {.bevel = 0});
}

}  // namespace

double openingFloorBack(const Opening& o) {
  // Larger y is lower, so on a slanted rim the lower back corner counts: heights 100 and 104 with
  // depth 30 give 134, which is on the floor at both ends.
  return std::max(o.backLeft.y, o.backRight.y) + o.depth;
}

void openInterior(Canvas& cv, const Opening& o, Color lining, bool grain) {
  // With the default lean, a depth of 30 moves each back floor corner 10.5 inwards and each front
  // one 4.2. The back edge must be wider than twice the full shift, or the floor corners cross.
  const double in = o.depth * o.lean;
  const Point fbl{o.backLeft.x + in, o.backLeft.y + o.depth}, fbr{o.backRight.x - in, o.backRight.y + o.depth};
  const Point ffl{o.frontLeft.x + in * .4, o.frontLeft.y}, ffr{o.frontRight.x - in * .4, o.frontRight.y};
  // The floor brightens towards the viewer; the far wall stands in the box's own shade, the wall facing the light
  // (the right one) is the lighter of the two sides.
  surface(cv, {fbl, fbr, ffr, ffl}, darken(lining, .18), grain);
  // Darkening by .55 leaves about .62 of the lining's red and .54 of its green; the floor's .18
  // leaves about .87 and .85.
  surface(cv, {o.backLeft, o.backRight, fbr, fbl}, darken(lining, .55), grain);
  surface(cv, {o.backLeft, fbl, ffl, o.frontLeft}, darken(lining, .45), grain);
  surface(cv, {o.backRight, o.frontRight, ffr, fbr}, darken(lining, .25), grain);
  const Shape all = polygon(std::vector<Point>{o.backLeft, o.backRight, o.frontRight, o.frontLeft});
  const Rect box = boundsOf({o.backLeft, o.backRight, o.frontRight, o.frontLeft});
  // The corners where walls meet the floor, and the shade that gathers under the rim at the back.
  for (auto [a, b] : {std::pair{fbl, fbr}, std::pair{fbl, ffl}, std::pair{fbr, ffr}})
    cv.stroke(segment(a.x, a.y, b.x, b.y), darken(lining, .7).alpha(.6), 1.2);
  cv.clip(all, [&] {
    cv.fill(all,
            Paint::vertical(
                box, {{0, palette::kPlum.alpha(.45)}, {.55, palette::kPlum.alpha(.08)}, {1, palette::kPlum.alpha(0)}}));
  });
  innerShadow(cv, all, o.depth * .25, o.depth * .2, .55);
}

void recess(Canvas& cv, Rect mouth, Rect back, Color lining, bool grain) {
  // Corners run clockwise from the top left, and `ba` to `bd` match `a` to `d`, so each side face
  // joins a mouth edge to its partner on the back wall.
  const Point a{mouth.x, mouth.y}, b{mouth.right(), mouth.y}, c{mouth.right(), mouth.bottom()},
      d{mouth.x, mouth.bottom()};
  const Point ba{back.x, back.y}, bb{back.right(), back.y}, bc{back.right(), back.bottom()}, bd{back.x, back.bottom()};
  surface(cv, {ba, bb, bc, bd}, darken(lining, .5), grain);
  surface(cv, {a, b, bb, ba}, darken(lining, .7), grain);
  surface(cv, {a, ba, bd, d}, darken(lining, .45), grain);
  surface(cv, {b, c, bc, bb}, darken(lining, .28), grain);
  surface(cv, {bd, bc, c, d}, darken(lining, .1), grain);
  for (auto [p, q] : {std::pair{ba, bb}, std::pair{bb, bc}, std::pair{bc, bd}, std::pair{bd, ba}})
    cv.stroke(segment(p.x, p.y, q.x, q.y), darken(lining, .75).alpha(.5), 1.2);
  // The shadow follows the visible ceiling: a back wall starting 20 below the mouth's top gives
  // 16.
  innerShadow(cv, roundRect(mouth), (back.y - mouth.y) * .8, 6, .6);
}

}  // namespace art
