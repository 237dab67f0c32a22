/*
 * Paints a papered, panelled wall face and sets such faces into a room in perspective. wallFace
 * lays the paper first, then the wainscot and cornice, which hide the motifs' loose ends.
 * backAndSideWalls hands a painter the back wall's area and then a side area, warped and mirrored
 * about x 240; onSideWall sends other drawing through the same warp. roomDepth only adds shade, so
 * it must follow the walls.
 */
#include <cmath>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/symbols.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

using namespace palette;

void wallpaper(Canvas& cv, const ShellStyle& style, Rect area, double bottom) {
  const Theme& t = style.theme;
  cv.fill(roundRect({area.x, area.y, area.w, bottom - area.y}), t.wall);
  int column = 0;
  // Two columns make 41.2, the width of a wainscot panel, so paper and panelling keep step: ten
  // pairs on a back wall of 412, two on a side of 82.4. The extra 20 allows a column on the right
  // edge itself, halved by the clip.
  for (double x = area.x; x < area.right() + 20; x += 20.6, column++) {
    bool odd = column % 2;
    if (style.paper == Wallpaper::Stripes) {
      if (odd) cv.fill(roundRect({x - 10.3, area.y, 20.6, bottom - area.y}), lighten(t.wall, .12));
      cv.stroke(segment(x, area.y, x, bottom), t.motif.alpha(.25), .6);
      continue;
    }
    if (style.paper == Wallpaper::Sprigs) {
      if (odd) cv.fill(roundRect({x - 10.3, area.y, 20.6, bottom - area.y}), lighten(t.wall, .1));
      cv.stroke(segment(x + 10.3, area.y, x + 10.3, bottom), t.motif.alpha(.22), .5);
    }
    // Odd columns start 17 lower, half a row. Motifs hanging below `bottom` are covered by
    // wallFace's panel fill.
    for (double y = area.y + 12 + odd * 17; y < bottom + 15; y += 34)
      cv.at(x, y, 0, 1, [&] {
        Color m = mix(t.wall, t.motif, .45);
        Color stem = darken(t.wall, .17);
        if (style.paper == Wallpaper::Sprigs && odd) {
          cv.stroke(svgPath("M0 9 Q-1.5 3 0 -3"), stem, .55);
          // These points are not positions: x places the leaf along the stem and y is its turn in
          // degrees.
          for (Point k : {Point{7, 55}, Point{5, -55}, Point{2, 45}})
            cv.at(-.5, k.x, k.y, 1, [&] { cv.fill(leaf(6, 2.3), stem); });
          flower(cv, 0, -4, 3.5, m, mix(t.wall, kBrass, .7));
        } else if (style.paper == Wallpaper::Sprigs) {
          cv.fill(star(0, 0, 2.6, .9, 4), m.alpha(.8));
          cv.fill(ellipse(0, 17, .7), m.alpha(.7));
        } else {  // damask
          // The outline spans one column to each side and half a row up and down, so its tips
          // touch the sides of its neighbours' outlines. It has to change with the loops' steps.
          cv.stroke(svgPath("M0 -17 C4 -9 20.6 -8 20.6 0 C20.6 8 4 9 0 17"), m.alpha(.5), .6);
          cv.stroke(svgPath("M0 -17 C-4 -9 -20.6 -8 -20.6 0 C-20.6 8 -4 9 0 17"), m.alpha(.5), .6);
          cv.at(0, 2, 0, 1, [&] { cv.fill(leaf(11, 4), m); });
          cv.fill(roundRect({-3, 2.4, 6, 1.2}, .6), m);
          cv.mirror(0, [&] {
            cv.stroke(svgPath("M1.4 2 C3 -5 9 -4 8 0 C7.4 2 5 1.4 5.4 0 M1.2 4.4 Q2 7.4 4.4 6.4"), m, 1.1);
          });
          cv.at(0, 5, 180, 1, [&] { cv.fill(leaf(5, 2.2), m); });
        }
      });
  }
}

}  // namespace

void wallFace(Canvas& cv, const ShellStyle& style, Rect area, WallLines lines) {
  const Theme& t = style.theme;
  cv.clip(roundRect(area), [&] {
    wallpaper(cv, style, {area.x, lines.top, area.w, lines.dado - lines.top}, lines.dado);
    cv.fill(roundRect({area.x, lines.dado, area.w, lines.floor - lines.dado}), t.panel);
    // By default 240 - 186 - 26 gives 28: panels from 196 to 224, clear of the skirting at 228.
    // The dado must be more than 26 above the floor.
    double panelH = lines.floor - lines.dado - 26;
    for (double x = area.x; x < area.right(); x += 41.2) {
      Rect p{x + 5, lines.dado + 10, 31.2, panelH};
      shade(cv, roundRect(p, 1), darken(t.panel, .1), {.bevel = -1.2});
      shade(cv, roundRect(p.inset(3.5), .5), t.panel, {.bevel = .8});
    }
    shadeBelow(cv, {area.x, lines.dado + 3, area.w, 6}, .35);
    // Mouldings overrun the area by 5 at both ends so that the clip cuts off their bevelled ends.
    shade(cv, roundRect({area.x - 5, lines.dado - 2, area.w + 10, 5.5}), lighten(t.panel, .15), {.bevel = 1.2});
    shade(cv, roundRect({area.x - 5, lines.floor - 11, area.w + 10, 11}), darken(t.panel, .06), {.bevel = 1});
    shade(cv, roundRect({area.x - 5, lines.floor - 12, area.w + 10, 3}), t.panel, {.bevel = .8});
    // The cornice along the top, with dentils, and its shadow on the paper.
    shadeBelow(cv, {area.x, lines.top + 14, area.w, 22}, .38);
    shade(cv, roundRect({area.x - 5, lines.top + 4, area.w + 10, 11}), darken(t.panel, .08), {.bevel = 1.4});
    for (double x = area.x + 1; x < area.right(); x += 6)
      cv.fill(roundRect({x, lines.top + 8, 2, 4.5}, 1), darken(t.panel, .36));
    // Laid over the dentils to hide their top unit. With `top` at 40 it starts at 43, exactly
    // where the areas from backAndSideWalls begin.
    shade(cv, roundRect({area.x - 5, lines.top + 3, area.w + 10, 6}), t.panel, {.bevel = 1.2});
    if (lines.top > area.y) cv.fill(roundRect({area.x, area.y, area.w, lines.top + 3 - area.y}), darken(t.panel, .25));
  });
}

}  // namespace art

namespace art {

void backAndSideWalls(Canvas& cv, const std::function<void(Rect)>& face) {
  face({34, 43, 412, 197});
  cv.mirror(240, [&] {
    // The slanting edges lie on rays from (240, 140): going 242/206 times as far out takes y 43 to
    // about 26 and y 240 to 257.5. The shift by -43 lets `face` use the back wall's heights.
    warpInto(cv, {34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}, 82.4, 197, [&] {
      cv.at(0, -43, 0, 1, [&] { face({0, 43, 82.4, 197}); });
    });
    cv.fill(polygon({{34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}}),
            Paint::linear({34, 0}, {0, 0}, {{0, palette::kPlum.alpha(.4)}, {1, palette::kPlum.alpha(.22)}}));
  });
}

void onSideWall(Canvas& cv, Side side, const Fn& flat) {
  // The corners, box and shift must match backAndSideWalls, or the drawing leaves the wall.
  // Painted after it, this lies over the side shade and is not darkened by it.
  auto paint = [&] {
    warpInto(cv, {34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}, 82.4, 197, [&] { cv.at(0, -43, 0, 1, flat); });
  };
  if (side == Side::Left)
    paint();
  else if (side == Side::Right)
    cv.flipped(240, paint);
  else
    cv.mirror(240, paint);
}

void roomDepth(Canvas& cv, double strength) {
  // `away` keeps its default `far` of 0, so only the ceiling and corner shades apply.
  fallOff(cv, {.ceiling = {43, 26, .3 * strength},
               .corners = {.28 * strength, .28 * strength, 14},
               .wallLeft = 34,
               .wallRight = 446});
  cv.fill(
      roundRect({34, 222, 412, 18}),
      Paint::vertical({34, 222, 412, 18}, {{0, palette::kPlum.alpha(0)}, {1, palette::kPlum.alpha(.22 * strength)}}));
  // Begins at 240, where the wall's shade ends, and widens towards the viewer as the floor does.
  softShape(cv, polygon({{34, 240}, {446, 240}, {470, 252}, {10, 252}}), palette::kPlum.alpha(.25 * strength), 6);
}

}  // namespace art
