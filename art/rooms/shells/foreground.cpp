// Silhouettes near the viewer. Each is drawn for the left corners and mirrored for the right; all keep inside
// y 66..140 above the arrows, and the fronds below them start under y 182.
#include <cmath>
#include <string>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

using namespace palette;

std::string pt(double x, double y) {
  return std::to_string(x) + " " + std::to_string(y);
}

// A beam overhead, close and seen from below: its underside runs out of the top corner, its side shows along it.
void beam(Canvas& cv, const Theme& t) {
  Color c = darken(t.timber, .55);
  Shape side = polygon({{-4, 138}, {150, 66}, {164, 66}, {-4, 141}});
  Shape under = polygon({{-4, 100}, {92, 66}, {150, 66}, {-4, 138}});
  softShape(cv, under + side, kPlum.alpha(.45), 4);
  shade(cv, side, darken(c, .35), {.bevel = .4});
  wood(cv, under, {-60, 40, 240, 110}, c, Grain::Across, 1.6);
  cv.stroke(segment(-4, 137.4, 150, 65.4), lighten(c, .45).alpha(.5), .8);  // the light catches its lower arris
  for (Point p : {Point{30, 108}, Point{78, 86}}) stud(cv, p.x, p.y, 1.8, darken(t.timber, .2));
}

// The swag of a heavy curtain gathered to the wall's edge, under a pelmet, its folds running down to the gather and
// a fringe along the hem; a cord and tassel hold it.
void curtainEdge(Canvas& cv, const Theme& t) {
  Color c = darken(t.cloth, .3);
  Shape swag = svgPath("M-4 66 L158 66 C128 76 66 98 24 134 L-4 139 Z");
  softShape(cv, swag, kPlum.alpha(.45), 4);
  fabric(cv, swag, c, 2.4);
  cv.clip(swag, [&] {
    for (int i = 0; i < 8; i++) {
      double x = 6 + i * 21;
      std::string fold = "M" + pt(x, 66) + " C" + pt(x * .85, 84) + " " + pt(x * .35 + 8, 112) + " " + pt(12, 136);
      cv.stroke(svgPath(fold), darken(c, .45).alpha(.6), 4);
      cv.at(3, -1, 0, 1, [&] { cv.stroke(svgPath(fold), lighten(c, .35).alpha(.3), 1.6); });
    }
  });
  for (double s = 0; s < 1; s += .045) {  // the fringe along the hem
    double u = 1 - s;
    double x = u * u * u * 158 + 3 * u * u * s * 128 + 3 * u * s * s * 66 + s * s * s * 24;
    double y = u * u * u * 66 + 3 * u * u * s * 76 + 3 * u * s * s * 98 + s * s * s * 134;
    cv.stroke(segment(x, y, x - 1, y + 3.2), mix(kBrass, c, .35), 1.3);
  }
  fabric(cv,
         svgPath("M-4 64 L166 64 L166 71 Q150 76 136 71 Q120 76 104 71 Q88 76 72 71 Q56 76 40 71 Q24 76 8 71 "
                 "L-4 71 Z"),
         darken(c, .15), 1.4);
  tube(cv, svgPath("M2 130 Q14 128 18 134"), mix(kBrass, c, .3), 1.6);
  shade(cv, svgPath("M15 133 C19 134 20 139 18 140 L13 140 C12 137 12 134 15 133 Z"), mix(kBrass, c, .3),
        {.bevel = .6});
}

// Leaves: a mass of foliage hanging from the top corner, and broad fronds rising from the lower corner.
void leaves(Canvas& cv, const Theme& t) {
  Rng& rng = cv.rng();
  Color c = darken(mix(kLeaf, t.motif, .2), .45);
  auto leafAt = [&](double x, double y, double degrees, double len, Color k) {
    cv.at(x, y, degrees, 1, [&] {
      shade(cv, leaf(len, len * .4), k, {.bevel = .7});
      cv.stroke(segment(0, 0, 0, -len * .9), lighten(k, .3).alpha(.45), .5);
    });
  };
  // The shade under the mass, kept below the top bar so that its soft edge is not cut there.
  softShape(cv, ellipse(30, 96, 70, 22), kPlum.alpha(.4), 8);
  for (int layer = 0; layer < 3; layer++)
    for (int i = 0; i < 12; i++) {
      double x = rng.uniform(-6, 120 - layer * 25), y = 64 + rng.uniform(0, 36 - x * .22);
      double a = 180 + rng.uniform(-60, 60) + (x > 60 ? 25 : 0), len = rng.uniform(13, 22);
      double tipY = y - len * std::cos(a * M_PI / 180);
      if (tipY > 138) len *= (138 - y) / (tipY - y);
      Color k = darken(mix(c, lighten(c, .25), layer / 2.0), rng.uniform(0, .15));
      leafAt(x, y, a, len, k);
    }
  // Fronds from below the frame, fanned up and in, their tips under the arrows' band.
  for (int i = 0; i < 6; i++) {
    double a = 8 + i * 13 + rng.uniform(-4, 4), len = 70 + rng.uniform(0, 40);
    double x = -6 + i * 7, y = 336;
    double tipY = y - len * std::cos(a * M_PI / 180);
    if (tipY < 184) len = (y - 184) / std::cos(a * M_PI / 180);
    leafAt(x, y, a, len, mix(c, darken(c, .3), rng.uniform()));
  }
}

}  // namespace

void foreground(Canvas& cv, const Theme& t, Foreground kind, Side side) {
  auto paint = [&] {
    switch (kind) {
      case Foreground::Beam:
        beam(cv, t);
        break;
      case Foreground::CurtainEdge:
        curtainEdge(cv, t);
        break;
      case Foreground::Leaves:
        leaves(cv, t);
        break;
    }
  };
  // Their soft edges spread a little: the clip keeps even those off the top bar and the arrows.
  Shape clear = roundRect({-10, -10, 500, 340}) + roundRect({-10, -10, 500, 76}) + roundRect({-10, 142, 62, 36}) +
                roundRect({428, 142, 62, 36});
  cv.clip(clear, [&] {
    if (side == Side::Left) paint();
    if (side == Side::Right) cv.flipped(240, paint);
    if (side == Side::Both) cv.mirror(240, paint);
  });
}

}  // namespace art
