// A mountain chalet: walls of round logs laid one on another with notched corners, a ceiling of boards under a
// ridge beam, and one of the quiet floors.
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

using namespace palette;

// Horizontal logs filling `area`, each rounded by its own light and dark, with checking cracks and a chinked seam.
void logCourses(Canvas& cv, const Theme& t, Rect area, double height) {
  for (double y = area.y; y < area.bottom(); y += height) {
    Rect log{area.x, y, area.w, height};
    Color c = mix(t.wall, darken(t.wall, .18), cv.rng().uniform());
    cv.fill(roundRect(log), Paint::vertical(log, {{0, lighten(c, .2)}, {.35, c}, {1, darken(c, .5)}}));
    cv.clip(roundRect(log), [&] { woodGrain(cv, log.inset(2), c, Grain::Across); });
    for (int k = 0; k < 3; k++) {
      double x = area.x + cv.rng().uniform() * area.w, len = 20 + cv.rng().uniform() * 50;
      cv.stroke(segment(x, y + height * .45, x + len, y + height * .48), darken(c, .45).alpha(.5), .6);
    }
    // The chinking between two logs: a pale band of mortar in a dark seam.
    cv.fill(roundRect({area.x, y + height - 1.6, area.w, 2.2}), darken(t.motif, .1));
    softShape(cv, roundRect({area.x, y + height + .4, area.w, 1.6}), kPlum.alpha(.35), 1.2);
  }
}

// The ceiling over a room of backAndSideWalls, brought down over the logs' top so that it shows under the top bar:
// boards seen from below, joists running from the back wall towards the viewer, and the wall plate log the back
// wall's courses rest on.
void cornerCeiling(Canvas& cv, const Theme& t) {
  constexpr double kBack = 64, kVanishY = 170;
  auto toward = [&](double x, double y) { return 240 + (x - 240) * (kVanishY - y) / (kVanishY - kBack); };
  const Shape ceiling = polygon({{-2, 0}, {482, 0}, {482, 48}, {446, kBack}, {34, kBack}, {-2, 48}});
  cv.fill(ceiling, darken(t.timber, .32));
  cv.clip(ceiling, [&] {
    // The boards run across, narrower towards the back wall.
    for (double y = kBack; y > -4;) {
      const double h = 3 + (kBack - y) * .12;
      Rect board{-4, y - h, 488, h - .6};
      wood(cv, roundRect(board), board, darken(t.timber, .2 + .1 * cv.rng().uniform()), Grain::Across, .3);
      y -= h;
    }
    // Joists, each lit on its left face by the room's lamps.
    for (double x = 34; x <= 446.1; x += 82.4) {
      const double w = 13;
      const Shape joist = polygon({{x - w / 2, kBack}, {x + w / 2, kBack}, {toward(x + w / 2, -10), -10},
                                   {toward(x - w / 2, -10), -10}});
      castShadow(cv, 0, 3, 4, .5, [&] { wood(cv, joist, {x - 40, -10, 80, kBack + 10}, t.timber, Grain::Along, .8); });
      const double side = x < 240 ? 1 : -1;
      cv.fill(polygon({{x + side * w / 2, kBack}, {x + side * w / 2, kBack - 5}, {toward(x + side * w / 2, -10), -26},
                       {toward(x + side * w / 2, -10), -10}}),
              darken(t.timber, .45));
    }
    cv.fill(roundRect({-2, 0, 484, kBack}),
            Paint::vertical({0, 0, 480, kBack}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
  });
  // The wall plate, a squared log along the back wall's top, and where it turns along the side walls.
  Rect plate{34, kBack - 2, 412, 9};
  cv.mirror(240, [&] {
    wood(cv, polygon({{34, kBack - 2}, {-2, 46}, {-2, 57}, {34, kBack + 7}}), {-2, 40, 36, 34}, darken(t.timber, .2),
         Grain::Across, .8);
  });
  castShadow(cv, 0, 3, 4, .45, [&] { wood(cv, roundRect(plate, 1.5), plate, darken(t.timber, .05), Grain::Across, 1.2); });
}

void cornerShell(Canvas& cv, const ChaletStyle& style) {
  const Theme& t = style.theme;
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.timber, .5));
  layFloor(cv, t, style.floor);
  backAndSideWalls(cv, [&](Rect area) {
    cv.clip(roundRect(area), [&] { logCourses(cv, t, {area.x, area.y + 6, area.w, area.h}, 16.4); });
    Rect skirt{area.x, 233, area.w, 8};
    wood(cv, roundRect(skirt), skirt, darken(t.timber, .15), Grain::Across, .8);
  });
  // Where the logs of a side wall meet the back wall's, their notched ends stand out of the corner in turn.
  for (double x : {34.0, 446.0}) {
    for (double y = 49.2; y < 232; y += 32.8) {
      const double cx = x + (x < 240 ? 3 : -3);
      shade(cv, ellipse(cx, y + 8.2, 5.5, 7.6), lighten(t.timber, .1), {.bevel = 1});
      cv.stroke(ellipse(cx, y + 8.2, 2.8, 4.2), darken(t.timber, .3).alpha(.6), .5);
    }
  }
  roomDepth(cv, 1.1);
  cornerCeiling(cv, t);
  contactShadow(cv, 240, 241, 230, 3);
}

}  // namespace

void chaletShell(Canvas& cv, const ChaletStyle& style) {
  if (style.corners) return cornerShell(cv, style);
  const Theme& t = style.theme;
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.timber, .5));
  layFloor(cv, t, style.floor);
  logCourses(cv, t, {0, 34, 480, 206}, 17.2);
  shadeBelow(cv, {0, 34, 480, 26}, .45);
  // Notched corner posts where the side walls meet the back wall, log ends showing their rings.
  for (double x : {0.0, 466.0}) {
    for (double y = 34; y < 240; y += 17.2) {
      shade(cv, ellipse(x + 7, y + 8.6, 8.6, 8.2), lighten(t.timber, .15), {.bevel = 1.2});
      cv.stroke(ellipse(x + 7, y + 8.6, 4.6, 4.2), darken(t.timber, .3).alpha(.6), .6);
    }
  }
  // Ceiling boards and the ridge beam over them.
  cv.clip(roundRect({0, 0, 480, 36}), [&] {
    for (double x = -10; x < 490; x += 24) {
      Rect board{x, 0, 23.4, 36};
      wood(cv, roundRect(board), board, darken(t.timber, .2 + .1 * cv.rng().uniform()), Grain::Along, .5);
    }
  });
  castShadow(cv, 0, 5, 4, .55, [&] {
    wood(cv, roundRect({0, 22, 480, 16}), {0, 22, 480, 16}, t.timber, Grain::Across, 1.6);
  });
  // Skirting plank along the floor line.
  wood(cv, roundRect({0, 234, 480, 7}), {0, 234, 480, 7}, darken(t.timber, .15), Grain::Across, .8);
  contactShadow(cv, 240, 241, 260, 3);
}

}  // namespace art
