// Room 25, the mountain hut. Solution: the brush (toilet, wall 1) scrubs the window (wall 1), whose roundels show
// sun then moon for the dial box; the cards on the bunk (wall 0) and in the cubby (wall 3) count four blue triangles
// and nine red circles for the strongbox's triangle and circle wheels; the sampler on wall 2 orders the knobs red
// circle, green triangle, blue square. The door takes yellow, blue and green stars.
#include "rooms/room25/room25.h"

#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/ui.h"
#include "props/word_lock.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room25Pictures() {
  std::vector<Picture> all = room25::wallPictures();
  for (auto* part : {room25::closeUpPictures, room25::itemPictures})
    for (Picture& p : part()) all.push_back(std::move(p));
  return all;
}

namespace room25 {

using namespace level25;
using namespace palette;

namespace {

constexpr Color kChinking = Color::hex(0xe6d6b0);

// Round logs stacked across `area`, pale chinking between them, each log a little different.
void logWall(Canvas& cv, Rect area, double h) {
  cv.fill(roundRect(area), kChinking);
  for (double y = area.y - cv.rng().uniform(0, h * .5); y < area.bottom(); y += h) {
    Rect log{area.x - 4, y + 1.2, area.w + 8, h - 2.4};
    Color c = mix(kHutTheme.wall, darken(kHutTheme.wall, .22), cv.rng().uniform());
    shade(cv, roundRect(log, log.h / 2), c, {.bevel = 2.2}, [&] { woodGrain(cv, log, c, Grain::Across); });
    cv.fill(roundRect({log.x, log.y + log.h * .62, log.w, log.h * .38}, log.h * .19), kPlum.alpha(.16));
    shadeBelow(cv, {area.x, y + h, area.w, 3}, .25);
  }
}

void snowshoes(Canvas& cv, Rect r) {
  for (int i = 0; i < 2; i++) {
    cv.at(r.x + r.w * (.32 + .36 * i), r.centerY(), i ? 14 : -14, r.h / 100, [&] {
      castShadow(cv, 2, 3, 2, .45, [&] {
        Shape frame = ellipse(0, 0, 17, 46);
        cv.stroke(frame, darken(kHutTheme.timber, .1), 4.5);
        cv.clip(frame, [&] {
          for (double k = -50; k < 50; k += 6) {
            cv.stroke(segment(-20, k, 20, k + 14), kCream.alpha(.75), .8);
            cv.stroke(segment(-20, k + 14, 20, k), kCream.alpha(.75), .8);
          }
        });
        cv.stroke(frame, lighten(kHutTheme.timber, .3), 1.2);
        shade(cv, roundRect({-9, -6, 18, 9}, 3), kHutTheme.cloth, {.bevel = .8});
      });
    });
  }
}

void shelfWithMugs(Canvas& cv, Rect r) {
  castShadow(cv, 1, 3, 2, .45, [&] {
    wood(cv, roundRect({r.x, r.bottom() - 6, r.w, 6}, 1.5), r, kHutTheme.timber, Grain::Across, 1);
  });
  const Color mugs[3] = {Color::hex(0x2f5f7a), kCream, Color::hex(0xb8362e)};
  for (int i = 0; i < 3; i++) {
    double x = r.x + 8 + i * (r.w - 16) / 3;
    shade(cv, roundRect({x, r.bottom() - 20, 13, 14}, 3), mugs[i], {.bevel = 1, .gloss = .4});
    cv.stroke(
        svgPath("M" + std::to_string(x + 13) + " " + std::to_string(r.bottom() - 17) + " C" + std::to_string(x + 19) +
                " " + std::to_string(r.bottom() - 17) + " " + std::to_string(x + 19) + " " +
                std::to_string(r.bottom() - 9) + " " + std::to_string(x + 13) + " " + std::to_string(r.bottom() - 9)),
        darken(mugs[i], .2), 1.6);
  }
}

void woodStove(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 4);
  // The pipe rises to the ceiling beam.
  metal(cv, roundRect({r.centerX() - 7, 20, 14, r.y - 18}, 2), darken(kIron, .1), 1);
  castShadow(cv, 3, 3, 3, .5, [&] {
    metal(cv, roundRect({r.x, r.y, r.w, r.h - 10}, 6), kIron, 1.6);
    for (double x : {r.x + 6, r.right() - 12}) metal(cv, roundRect({x, r.bottom() - 12, 6, 12}, 1), darken(kIron, .2));
  });
  Rect door{r.x + 12, r.y + 18, r.w - 24, r.h - 46};
  cv.fill(roundRect(door, 4), darken(kIron, .4));
  Shape fire = roundRect(door.inset(5), 3);
  cv.fill(fire,
          Paint::vertical(door, {{0, Color::hex(0xffd060)}, {.6, Color::hex(0xf07820)}, {1, Color::hex(0xa02a10)}}));
  glow(cv, fire);
  for (int i = 1; i < 4; i++)
    metal(cv, roundRect({door.x + door.w * i / 4 - 1.2, door.y + 2, 2.4, door.h - 4}), darken(kIron, .25), .5);
  lightPool(cv, door.centerX(), door.bottom() + 20, 70, 40, kWarmLight, .6);
  // A kettle on top.
  shade(cv, ellipse(r.centerX() + 18, r.y - 9, 13, 10), Color::hex(0x2f5f7a), {.bevel = 1.2, .gloss = .6});
  cv.stroke(svgPath("M" + std::to_string(r.centerX() + 8) + " " + std::to_string(r.y - 16) + " Q" +
                    std::to_string(r.centerX() + 18) + " " + std::to_string(r.y - 30) + " " +
                    std::to_string(r.centerX() + 28) + " " + std::to_string(r.y - 16)),
            darken(kIron, .1), 1.8);
}

// The jug on the washstand, standing right of the basin.
Shape pitcher(Rect r) {
  double x = r.centerX() + r.w * .3, y = r.y;
  auto at = [&](double dx, double dy) { return std::to_string(x + dx) + " " + std::to_string(y + dy); };
  return svgPath("M" + at(0, -26) + " L" + at(12, -26) + " L" + at(10, -2) + " L" + at(2, -2) + "Z");
}

void washstand(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect({r.x - 6, r.y, r.w + 12, 8}, 2), r, lighten(kHutTheme.timber, .1), Grain::Across, 1.2);
  });
  shade(cv, ellipse(r.centerX(), r.y - 4, r.w * .3, 7), kCream, {.bevel = 1.2, .gloss = .6});
  cv.fill(ellipse(r.centerX(), r.y - 6, r.w * .22, 3.5), Color::hex(0x9ab8c8));
  shade(cv, pitcher(r), Color::hex(0x2f5f7a), {.bevel = .8, .gloss = .5});
  // A small mirror above.
  Rect m{r.centerX() - 20, r.y - 84, 40, 50};
  castShadow(cv, 2, 3, 2, .4, [&] { wood(cv, ellipseIn(m), m, kHutTheme.timber, Grain::Along, 1.4); });
  glass(cv, ellipseIn(m.inset(4)), Color::hex(0xa8c0d0));
}

void coatPegs(Canvas& cv, Rect r) {
  castShadow(cv, 1, 3, 2, .45, [&] { wood(cv, roundRect({r.x, r.y, r.w, 7}, 2), r, kHutTheme.timber, Grain::Across); });
  for (int i = 0; i < 3; i++) stud(cv, r.x + 10 + i * (r.w - 20) / 2, r.y + 3.5, 2.4, darken(kHutTheme.timber, .3));
  // A wool coat and a knitted hat on the pegs.
  castShadow(cv, 2, 3, 3, .45, [&] {
    double x = r.x + 10, y = r.y + 3;
    auto at = [&](double dx, double dy) { return std::to_string(x + dx) + " " + std::to_string(y + dy); };
    fabric(cv,
           svgPath("M" + at(-4, 0) + " L" + at(4, 0) + " L" + at(16, 12) + " L" + at(20, 70) + " L" + at(-20, 70) +
                   " L" + at(-16, 12) + "Z"),
           Color::hex(0x2f5f7a), 2.4);
    cv.stroke(segment(x, y + 4, x, y + 68), kPlum.alpha(.3), 1.2);
    for (double k : {20.0, 36.0, 52.0}) cv.fill(ellipse(x + 3, y + k, 1.6), kCream);
    fabric(cv, ellipse(r.right() - 12, r.y + 14, 11, 10), kHutTheme.cloth, 2);
    cv.fill(ellipse(r.right() - 12, r.y + 2, 4), kCream);
  });
}

// Split firewood stacked log-ends out in a low crib.
void woodpile(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 4);
  castShadow(cv, 3, 3, 3, .45, [&] {
    for (int row = 0; row < 5; row++)
      for (double x = r.x + 9 + (row % 2) * 8; x < r.right() - 8; x += 16) logEnd(cv, x, r.bottom() - 9 - row * 15, 8);
    for (double x : {r.x, r.right() - 5})
      wood(cv, roundRect({x, r.y, 5, r.h}, 2), r, kHutTheme.timber, Grain::Along, .8);
  });
}

void wall0(Canvas& cv) {
  hutShell(cv);
  snowshoes(cv, {74, 84, 84, 104});
  shelfWithMugs(cv, {380, 104, 68, 26});
  framedPicture(cv, {386, 142, 56, 40}, FrameShape::Square);
  onWall(cv, bunkNear(), bunk);
}

void wall1(Canvas& cv) {
  hutShell(cv);
  onWall(cv, windowNear(), hutWindow);
  onWall(cv, windowNear(), windowDirt);
  onWall(cv, toiletNear(), toilet);
  onWall(cv, dialBoxNear(), dialBox);
  Rect door = fromSpot(kDoorOnWall);
  castShadow(cv, 2, 2, 3, .45, [&] {
    wood(cv, roundRect({door.x - 7, door.y - 8, door.w + 14, door.h + 8}, 2), door, darken(kHutTheme.timber, .15),
         Grain::Along, 1.6);
  });
  cv.fill(roundRect(door), darken(kHutTheme.timber, .6));
  onWall(cv, doorNear(), hutDoor);
  coatPegs(cv, {60, 96, 80, 80});
}

void wall2(Canvas& cv) {
  hutShell(cv);
  woodStove(cv, {214, 150, 74, 96});
  sampler(cv, fromSpot(kSamplerOnWall));
  onWall(cv, strongboxNear(), strongbox);
  onWall(cv, knobChestNear(), knobChest);
  shelfWithMugs(cv, {60, 110, 70, 26});
}

void wall3(Canvas& cv) {
  hutShell(cv);
  washstand(cv, {276, 170, 76, 70});
  onWall(cv, curtainNear(), [](Canvas& c) { cubby(c, false); });
  woodpile(cv, {70, 166, 80, 76});
  framedPicture(cv, {84, 96, 52, 40}, FrameShape::Oval);
  window(cv, kHutTheme, {160, 84, 80, 70}, true);
  curtains(cv, kHutTheme, {150, 76, 100, 86});
  coatPegs(cv, {378, 96, 70, 80});
}

}  // namespace

void logEnd(Canvas& cv, double cx, double cy, double r) {
  shade(cv, ellipse(cx, cy, r), lighten(kHutTheme.wall, .15), {.bevel = 1.2});
  for (double k : {.75, .5, .25}) cv.stroke(ellipse(cx, cy, r * k), darken(kHutTheme.wall, .25).alpha(.6), .6);
  cv.fill(ellipse(cx, cy, r * .12), darken(kHutTheme.wall, .4));
}

void onWall(Canvas& cv, const Near& n, void (*prop)(Canvas&)) {
  fitCentered(cv, n.near, n.onWall, [&] { prop(cv); });
}

void hutShell(Canvas& cv) {
  cv.fill(roundRect({0, 0, 480, 320}), darken(kHutTheme.timber, .6));
  ShellStyle boards{kHutTheme, Wallpaper::Stripes, FloorKind::Planks};
  kShellFloor.paint(cv, 20, 460, -.01, 1.01, [&] { flatFloor(cv, boards, 440, 200); });
  cv.clip(roundRect({30, 30, 420, 210}), [&] { logWall(cv, {30, 30, 420, 210}, 19); });
  shadeBelow(cv, {30, 236, 420, 6}, .0);
  // The side walls run towards the corners; their log ends show in the corner posts.
  cv.mirror(240, [&] {
    warpInto(cv, {30, 30}, {-4, 6}, {-4, 264}, {30, 240}, 60, 210, [&] { logWall(cv, {0, 0, 60, 210}, 19); });
    cv.fill(polygon({{30, 30}, {-4, 6}, {-4, 264}, {30, 240}}),
            Paint::linear({30, 0}, {0, 0}, {{0, kPlum.alpha(.4)}, {1, kPlum.alpha(.2)}}));
    for (double y = 40; y < 236; y += 19) logEnd(cv, 31, y, 7);
  });
  // Two squared beams under the ceiling boards.
  wood(cv, roundRect({-10, 0, 500, 30}), {-10, 0, 500, 30}, darken(kHutTheme.timber, .25), Grain::Across, 1);
  castShadow(cv, 0, 4, 3, .5, [&] {
    wood(cv, roundRect({-10, 18, 500, 16}, 2), {-10, 18, 500, 16}, kHutTheme.timber, Grain::Across, 1.6);
  });
  shadeBelow(cv, {30, 34, 420, 20}, .35);
  pendantLamp(cv, {226, 30, 28, 50});
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kHutTheme.ambient);
  lightPool(cv, 240, 140, 230, 130, kLamplight, .35);
  struct Pool {
    double x, y, rx, ry, k;
    Color c;
  };
  const std::vector<Pool> pools[] = {
      {{292, 225, 110, 60, .55, kLamplight}, {116, 136, 60, 60, .3, kLamplight}, {414, 140, 50, 50, .3, kLamplight}},
      {{208, 115, 60, 50, .45, kMoonlight},
       {266, 225, 60, 40, .45, kLamplight},
       {310, 212, 40, 40, .4, kLamplight},
       {410, 180, 50, 100, .4, kLamplight}},
      {{169, 240, 60, 40, .5, kLamplight},
       {362, 96, 60, 45, .45, kLamplight},
       {365, 222, 80, 40, .5, kLamplight},
       {250, 200, 80, 60, .3, kWarmLight}},
      {{314, 205, 70, 60, .5, kLamplight}, {200, 120, 60, 50, .3, kMoonlight}, {412, 140, 50, 60, .3, kLamplight}},
  };
  for (const Pool& p : pools[wall]) lightPool(cv, p.x, p.y, p.rx, p.ry, p.c, p.k);
}

std::vector<Picture> wallPictures() {
  const std::vector<Hotspot> spots[] = {
      {{"bunk", fromSpot(kBedOnWall)}},
      {{"toilet", fromSpot(kToiletOnWall)},
       {"window", fromSpot(kWindowOnWall)},
       {"dial box", fromSpot(kStrLockOnWall)},
       {"door", fromSpot(kDoorOnWall)}},
      {{"strongbox", fromSpot(kNumLockOnWall)},
       {"knob chest", fromSpot(kColorLockOnWall)},
       {"sampler", fromSpot(kSamplerOnWall)}},
      {{"cubby", fromSpot(kCurtainOnWall)}},
  };
  std::vector<Picture> walls;
  for (int w = 0; w < 4; w++)
    walls.push_back({kWalls.walls[w], 960, 640,
                     [w](Canvas& cv) {
                       wallScene(cv, w);
                       wallLight(cv, w);
                       motes(cv, {180, 90, 140, 120}, 8);
                       develop(cv, {.vignette = .45});
                     },
                     spots[w]});
  walls.push_back({kWalls.arrow, 80, 160, [](Canvas& cv) { chevron(cv, {0, 0, 40, 80}, false); }});
  return walls;
}

}  // namespace room25
}  // namespace art
