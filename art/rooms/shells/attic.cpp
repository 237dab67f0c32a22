// An attic: the roof slopes down on both sides in rafters and boards, the gable wall is plaster between timber posts,
// the floor is wide boards.
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/shells/shells.h"

namespace art {

using namespace palette;

void atticShell(Canvas& cv, const Theme& t) {
  atticShell(cv, t, kShellFloor);
}

void atticShell(Canvas& cv, const Theme& t, const FloorPlane& floor) {
  const double f = floor.wallY;
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.timber, .55));
  ShellStyle boards{t, Wallpaper::Stripes, FloorKind::Planks};
  floor.paint(cv, 10, 470, -.01, 1.01, [&] { flatFloor(cv, boards, 460, 200); });
  // The gable wall: plaster, a tie beam, posts and a king post.
  plaster(cv, {40, 0, 400, f}, t.wall);
  for (double x : {40.0, 150.0, 240.0, 330.0, 440.0}) {
    double w = x == 240 ? 14 : 10;
    castShadow(cv, 2, 0, 2, .35, [&] {
      wood(cv, roundRect({x - w / 2, 0, w, f}), {x - w / 2, 0, w, f}, t.timber, Grain::Along, 1.2);
    });
  }
  castShadow(cv, 0, 3, 3, .45, [&] {
    wood(cv, roundRect({30, 58, 420, 13}, 1), {30, 58, 420, 13}, t.timber, Grain::Across, 1.5);
  });
  cv.mirror(240, [&] {  // braces from the posts up to the tie beam
    castShadow(cv, 1.5, 1.5, 1.5, .35, [&] {
      wood(cv, polygon({{150, 104}, {150, 118}, {106, 71}, {120, 71}}), {100, 70, 52, 50}, darken(t.timber, .08),
           Grain::Across, 1);
    });
  });
  cv.fill(roundRect({40, f - 14, 400, 14}), darken(t.timber, .2));
  shadeBelow(cv, {40, 71, 400, 16}, .3);
  // The two roof slopes, boards with rafters, coming down to the floor at the sides.
  cv.mirror(240, [&] {
    Shape slope = polygon({{-10, 0}, {150, 0}, {40, 170}, {40, f}, {-10, f + 22}});
    cv.clip(slope, [&] {
      // Boards run along the ridge, into the room, so they meet towards the vanishing point.
      const Point vanish{240, 140};
      for (double y = -260; y < 300; y += 16) {
        double y2 = y + 16;
        Shape board = polygon({{-10, y}, vanish, {-10, y2}});
        Color c = mix(t.floor, t.floorAlt, cv.rng().uniform());
        shade(cv, board, darken(c, .15), {.bevel = .6});
      }
      // Rafters run down the slope, parallel to the gable's edge; nearer ones lie further out and look thicker.
      for (double d : {34.0, 78.0, 132.0}) {
        double w = 7 + d * .06;
        Point top{150 - d * 1.15, -10}, foot{40 - d * 1.45, 170 + d * .55};
        Shape rafter = polygon({top, {top.x + w, top.y}, {foot.x + w, foot.y}, foot});
        castShadow(cv, 3, 2, 2.5, .45, [&] { wood(cv, rafter, {-60, -10, 220, 300}, t.timber, Grain::Along, 1.6); });
      }
    });
    cv.fill(slope, Paint::linear({0, 0}, {150, 0}, {{0, kPlum.alpha(.42)}, {1, kPlum.alpha(.12)}}));
    softShape(cv, polygon({{150, 0}, {154, 0}, {44, 170}, {44, f}, {40, f}, {40, 170}}), kPlum.alpha(.5), 3);
  });
}

}  // namespace art
