// Room 24, the bookbinder's flat over the bindery. Solution: the bar glass on the sofa (wall 2) laid on the pinned
// sheet (wall 3) shows two leaf ornaments, then eight stars, for the leaf and star wheels of the book box by the door
// (wall 0). The computer's screen (wall 1) shows the hand pointing down in the square teal frame and the card in the
// mirror (wall 3) shows it pointing right in the oval gilt frame: the box under the mirror takes left 2 and right 1.
// The books 1, 2, 3 in the glazed cabinet slide aside in turn and bare the blue key; the door takes the three keys.
#include "rooms/room24/room24.h"

#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/word_lock.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room24Pictures() {
  return roomPictures({room24::wallPictures, room24::closeUpPictures, room24::itemPictures});
}

namespace room24 {

using namespace level24;
using namespace palette;

namespace {

const Theme& t = kBinderyTheme;
const FloorStyle kFloor{QuietFloor::WideBoards, hashName("room24")};

}  // namespace

Near numLockNear() {
  return nearProp(0, {130, 100, 270, 300}, kNumLockOnWall);
}
Near cabinetNear() {
  return nearProp(0, {150, 40, 180, 360}, kCabinetOnWall);
}
Near doorNear() {
  return nearProp(0, {110, 20, 260, 442}, kDoorOnWall);
}
Near computerNear() {
  return nearProp(1, {60, 70, 360, 300}, kComputerOnWall);
}
Near sofaNear() {
  return nearProp(2, {120, 40, 400, 400}, kSofaOnWall);
}
Near mirrorNear() {
  return nearProp(3, {150, 20, 180, 360}, kMirrorOnWall);
}
Near sheetNear() {
  return nearProp(3, {60, 70, 360, 336}, kWallpaperOnWall);
}
Near buttonLockNear() {
  return nearProp(3, {10, 50, 460, 368}, {353, 160, 50, 40});
}

namespace {

// ---- the shell: ochre paper printed with a small lozenge, a walnut dado with a rail, dark wide boards ----

void binderyFace(Canvas& cv, Rect area) {
  const double dado = 182;
  const Rect paperArea{area.x, area.y, area.w, dado - area.y};
  cv.fill(roundRect(paperArea), t.wall);
  cv.clip(roundRect(paperArea), [&] {
    // A half-drop of small open lozenges, too fine and too many to count as anything.
    int row = 0;
    for (double y = area.y + 8; y < dado; y += 15, ++row)
      for (double x = area.x + (row % 2 ? 9 : 0); x < area.right() + 9; x += 18)
        cv.stroke(polygon({{x, y - 3.2}, {x + 2.4, y}, {x, y + 3.2}, {x - 2.4, y}}), t.motif.alpha(.32), .7);
  });
  wood(cv, roundRect({area.x, area.y + 6, area.w, 4}, 1), area, t.panel, Grain::Across, .8);
  const Rect panels{area.x, dado, area.w, 240 - dado};
  wood(cv, roundRect(panels), panels, t.panel, Grain::Along, 1);
  for (double x = area.x + 8; x + 30 < area.right(); x += 44)
    shade(cv, roundRect({x, dado + 10, 34, 240 - dado - 24}, 1.5), lighten(t.panel, .06), {.bevel = -1});
  wood(cv, roundRect({area.x, dado - 4, area.w, 7}, 1.5), area, lighten(t.panel, .08), Grain::Across, 1.2);
  shadeBelow(cv, {area.x, dado + 3, area.w, 6}, .3);
  wood(cv, roundRect({area.x, 232, area.w, 8}, 1), area, darken(t.panel, .12), Grain::Across, 1);
}

void binderyShell(Canvas& cv) {
  cv.fill(roundRect({-480, -320, 1440, 960}), darken(t.timber, .45));
  layFloor(cv, t, kFloor);
  backAndSideWalls(cv, [&](Rect area) { binderyFace(cv, area); });
  cv.fill(svgPath("M-10 -4 L490 -4 L490 26 L446 43 L34 43 L-10 26 Z"),
          Paint::vertical({0, 0, 480, 43}, {{0, Color::hex(0xa89c96)}, {1, Color::hex(0xd8ccbc)}}));
  shade(cv, roundRect({30, 38, 420, 6}, 2), Color::hex(0xeadcc4), {.bevel = .8});
  roomDepth(cv, 1.7);
  // Lamps stand low in the evening: the paper under the cornice stays in their shade.
  fallOff(cv, {.ceiling = {43, 84, .34}, .wallLeft = 34, .wallRight = 446});
}

std::string num(double v) {
  return std::to_string(v);
}

// ---- dressing ----

// A night over the town's roofs: ink blue sky, a few lit windows far off, chimney pots.
void townNight(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x1c2448)}, {.7, Color::hex(0x3a3c6a)},
                                            {1, Color::hex(0x5a4a6a)}}));
  Rng rng(2404);
  std::string roofs = "M" + std::to_string(r.x) + " " + std::to_string(r.bottom());
  for (double x = r.x; x <= r.right() + 1; x += r.w / 6) {
    const double h = r.h * rng.uniform(.18, .36);
    roofs += " L" + std::to_string(x) + " " + std::to_string(r.bottom() - h) + " L" +
             std::to_string(x + r.w / 12) + " " + std::to_string(r.bottom() - h - r.h * .08);
  }
  roofs += " L" + std::to_string(r.right()) + " " + std::to_string(r.bottom()) + " Z";
  cv.clip(roundRect(r), [&] {
    cv.fill(svgPath(roofs), Color::hex(0x141830));
    for (int i = 0; i < 5; i++)
      cv.fill(roundRect({r.x + rng.uniform(.05, .9) * r.w, r.bottom() - rng.uniform(.05, .15) * r.h, 2.2, 2.6}),
              Color::hex(0xffc870, .85));
    cv.fill(ellipse(r.x + r.w * .76, r.y + r.h * .22, 5), Color::hex(0xf4ecc8, .9));
  });
}

// A sash window in a painted reveal, the night beyond, with heavy green curtains drawn back.
void nightWindow(Canvas& cv, Rect r) {
  const Color frame = Color::hex(0xe4d8c0);
  castShadow(cv, 2, 3, 5, .4, [&] { shade(cv, roundRect(r.inset(-7), 2), frame, {.bevel = 1.2}); });
  townNight(cv, r);
  shade(cv, roundRect({r.x, r.centerY() - 2.5, r.w, 5}), frame, {.bevel = .7});
  shade(cv, roundRect({r.centerX() - 2, r.y, 4, r.h}), frame, {.bevel = .6});
  innerShadow(cv, roundRect(r), 3, 4, .4);
  shade(cv, roundRect({r.x - 12, r.bottom() + 5, r.w + 24, 7}, 2), frame, {.bevel = 1});
  shadeBelow(cv, {r.x - 12, r.bottom() + 12, r.w + 24, 8}, .35);
  for (double side : {0.0, 1.0}) {
    const double x0 = side == 0 ? r.x - 22 : r.right() - 6;
    const Shape drape = svgPath("M" + std::to_string(x0) + " " + std::to_string(r.y - 12) + " L" +
                                std::to_string(x0 + 28) + " " + std::to_string(r.y - 12) + " Q" +
                                std::to_string(x0 + 14 + (side == 0 ? 6 : -6)) + " " +
                                std::to_string(r.centerY()) + " " + std::to_string(x0 + 24) + " " +
                                std::to_string(r.bottom() + 26) + " L" + std::to_string(x0 + 4) + " " +
                                std::to_string(r.bottom() + 26) + " Z");
    castShadow(cv, 2, 3, 4, .4, [&] { velvet(cv, drape, t.accent, 1.6); });
  }
  tube(cv, segment(r.x - 28, r.y - 12, r.right() + 28, r.y - 12), darken(kBrass, .1), 3);
}

// A standard lamp: a turned walnut column and a pleated parchment shade, lit.
void standardLamp(Canvas& cv, double x, double top, double foot) {
  contactShadow(cv, x, foot, 14, 3);
  tube(cv, segment(x, top + 24, x, foot - 3), t.timber, 3);
  shade(cv, ellipse(x, foot - 2, 11, 3), darken(t.timber, .2), {.bevel = 1});
  const Shape drum = polygon({{x - 11, top}, {x + 11, top}, {x + 17, top + 26}, {x - 17, top + 26}});
  shade(cv, drum, Color::hex(0xf4dca8), {.bevel = 1});
  for (double dx = -9; dx <= 9; dx += 3.6)
    cv.stroke(segment(x + dx, top + 1, x + dx * 1.5, top + 25), Color::hex(0xc89858).alpha(.4), .6);
  glow(cv, drum);
}

// A small oil in a carved frame: a river winding through meadows under an evening sky, a willow on the near bank.
void riverPainting(Canvas& cv, Rect r) {
  castShadow(cv, 3, 4, 5, .5, [&] { wood(cv, roundRect(r, 1.5), r, darken(t.timber, .1), Grain::Across, 1.2); });
  shade(cv, roundRect(r.inset(2.5), 1), Color::hex(0xc8a050), {.bevel = .8, .gloss = .4});
  const Rect c = r.inset(5);
  cv.clip(roundRect(c), [&] {
    cv.fill(roundRect(c), Paint::vertical(c, {{0, Color::hex(0x6a86a8)}, {.4, Color::hex(0xe8c890)}, {.5, Color::hex(0xf0d8a0)}}));
    cv.fill(ellipse(c.x + c.w * .7, c.y + c.h * .24, 8, 2.4), Color::hex(0xf4e4c4, .7));
    cv.fill(ellipse(c.x + c.w * .3, c.y + c.h * .14, 10, 2), Color::hex(0xd0c0b4, .6));
    const double h = c.y + c.h * .48;
    cv.fill(svgPath("M" + num(c.x) + " " + num(h) + " Q" + num(c.x + c.w * .3) + " " + num(h - 8) + " " +
                    num(c.x + c.w * .6) + " " + num(h - 2) + " Q" + num(c.x + c.w * .8) + " " + num(h - 7) + " " +
                    num(c.right()) + " " + num(h - 3) + " L" + num(c.right()) + " " + num(c.bottom()) + " L" +
                    num(c.x) + " " + num(c.bottom()) + " Z"),
            Color::hex(0x7a8a6a));
    cv.fill(roundRect({c.x, h + 1, c.w, c.bottom() - h}), Paint::vertical({c.x, h, c.w, c.bottom() - h},
                                                                          {{0, Color::hex(0x8a9a5a)}, {1, Color::hex(0x4a6a3a)}}));
    // The river, bright with the sky, narrowing away to the hills.
    cv.fill(svgPath("M" + num(c.x + c.w * .46) + " " + num(h + 1) + " Q" + num(c.x + c.w * .7) + " " + num(h + 10) + " " +
                    num(c.x + c.w * .4) + " " + num(h + 18) + " Q" + num(c.x + c.w * .1) + " " + num(h + 26) + " " +
                    num(c.x + c.w * .36) + " " + num(c.bottom()) + " L" + num(c.x + c.w * .78) + " " +
                    num(c.bottom()) + " Q" + num(c.x + c.w * .36) + " " + num(h + 26) + " " + num(c.x + c.w * .58) +
                    " " + num(h + 16) + " Q" + num(c.x + c.w * .8) + " " + num(h + 8) + " " + num(c.x + c.w * .5) +
                    " " + num(h + 1) + " Z"),
            Color::hex(0xd8d4c0));
    // The willow: a dark trunk and a falling crown, lit on its left.
    tube(cv, segment(c.x + c.w * .78, c.bottom(), c.x + c.w * .74, h - 4), Color::hex(0x4a3a2a), 2);
    cv.fill(ellipse(c.x + c.w * .74, h - 8, 10, 12), Color::hex(0x3e5a32));
    cv.fill(ellipse(c.x + c.w * .7, h - 12, 6, 7), Color::hex(0x6a8a44));
    for (double dx = -8; dx <= 8; dx += 3)
      cv.stroke(segment(c.x + c.w * .74 + dx, h - 4, c.x + c.w * .74 + dx * 1.2, h + 8), Color::hex(0x4e6a38, .8), .8);
    for (double y = c.y; y < c.bottom(); y += 1.6) cv.stroke(segment(c.x, y, c.right(), y + .4), Color::hex(0x2a2010, .05), .5);
  });
  innerShadow(cv, roundRect(c), 1, 2, .45);
}

// A writing desk in walnut with a keyboard before the computer and a green-shaded lamp.
void desk(Canvas& cv, Rect r) {
  castShadow(cv, 3, 4, 5, .45, [&] {
    // The far legs stand back against the dado, darker; the near ones carry a stretcher between them.
    for (double x : {r.x + 14, r.right() - 20}) wood(cv, roundRect({x, r.y + 6, 5, r.h - 12}), r, darken(t.timber, .25), Grain::Along, 1);
    for (double x : {r.x + 4, r.right() - 10}) wood(cv, roundRect({x, r.y + 6, 6, r.h - 6}), r, t.timber, Grain::Along, 1);
    wood(cv, roundRect({r.x + 8, r.bottom() - 14, r.w - 16, 4}, 1), r, darken(t.timber, .1), Grain::Across, .8);
    wood(cv, roundRect({r.x + 10, r.y + 6, r.w - 20, 14}, 1), r, darken(t.timber, .05), Grain::Across, 1);
    wood(cv, roundRect({r.x - 4, r.y, r.w + 8, 7}, 1.5), r, lighten(t.timber, .08), Grain::Across, 1.2);
    // The top seen from above, running back to the dado, lit by the lamp on it.
    wood(cv, polygon({{r.x - 4, r.y + 1}, {r.right() + 4, r.y + 1}, {r.right(), r.y - 5}, {r.x, r.y - 5}}), r,
         lighten(t.timber, .2), Grain::Across, .8);
  });
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 4);
}

void deskLamp(Canvas& cv, double x, double foot) {
  contactShadow(cv, x, foot, 9, 2);
  brass(cv, ellipse(x, foot - 1.5, 8, 2.5), .8);
  tube(cv, segment(x, foot - 2, x, foot - 20), kBrass, 1.6);
  const Shape hood = svgPath("M" + std::to_string(x - 14) + " " + std::to_string(foot - 18) + " Q" +
                             std::to_string(x) + " " + std::to_string(foot - 32) + " " + std::to_string(x + 14) +
                             " " + std::to_string(foot - 18) + " Z");
  glass(cv, hood, Color::hex(0x2e7a52));
  cv.fill(ellipse(x, foot - 18, 13, 2), Color::hex(0xfff0c0));
  glow(cv, ellipse(x, foot - 17, 12, 3));
}

// A hat stand of turned walnut with a long grey coat and a scarf hung on it.
void hatStand(Canvas& cv, double x, double top, double foot) {
  contactShadow(cv, x, foot, 16, 3);
  castShadow(cv, 2, 3, 4, .45, [&] {
    for (double k : {-1.0, 1.0}) tube(cv, segment(x, foot - 14, x + k * 15, foot), t.timber, 2.6);
    tube(cv, segment(x, top, x, foot - 2), t.timber, 3.4);
    for (double k : {-1.0, 1.0}) tube(cv, segment(x, top + 8, x + k * 10, top + 2), t.timber, 2);
    const Shape coat = svgPath("M" + std::to_string(x - 4) + " " + std::to_string(top + 6) + " Q" +
                               std::to_string(x - 20) + " " + std::to_string(top + 30) + " " +
                               std::to_string(x - 16) + " " + std::to_string(top + 96) + " L" +
                               std::to_string(x + 8) + " " + std::to_string(top + 98) + " Q" +
                               std::to_string(x + 6) + " " + std::to_string(top + 40) + " " +
                               std::to_string(x + 4) + " " + std::to_string(top + 6) + " Z");
    fabric(cv, coat, Color::hex(0x6a6470), 1.6);
    tube(cv, svgPath("M" + std::to_string(x + 2) + " " + std::to_string(top + 8) + " Q" + std::to_string(x + 10) +
                     " " + std::to_string(top + 40) + " " + std::to_string(x + 6) + " " + std::to_string(top + 70)),
         t.cloth, 4);
  });
}

// A small walnut frame with a silhouette cut in black paper on cream, a keepsake over the desk.
void silhouetteFrame(Canvas& cv, Point c) {
  castShadow(cv, 1, 2, 3, .4, [&] { shade(cv, ellipse(c.x, c.y, 14, 18), darken(t.timber, .2), {.bevel = 1.4, .gloss = .3}); });
  cv.fill(ellipse(c.x, c.y, 10.5, 14.5), kCream);
  cv.fill(svgPath("M" + std::to_string(c.x - 3) + " " + std::to_string(c.y + 12) + " Q" + std::to_string(c.x - 6) +
                  " " + std::to_string(c.y + 2) + " " + std::to_string(c.x - 2) + " " + std::to_string(c.y - 2) +
                  " Q" + std::to_string(c.x - 4) + " " + std::to_string(c.y - 10) + " " + std::to_string(c.x + 1) +
                  " " + std::to_string(c.y - 10) + " Q" + std::to_string(c.x + 5) + " " + std::to_string(c.y - 8) +
                  " " + std::to_string(c.x + 4) + " " + std::to_string(c.y - 4) + " L" + std::to_string(c.x + 6) +
                  " " + std::to_string(c.y - 1) + " L" + std::to_string(c.x + 4) + " " + std::to_string(c.y) + " Q" +
                  std::to_string(c.x + 5) + " " + std::to_string(c.y + 6) + " " + std::to_string(c.x + 6) + " " +
                  std::to_string(c.y + 12) + " Z"),
          kInk);
}

// A bentwood chair turned to the desk.
void chair(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .4, [&] {
    tube(cv, svgPath("M" + std::to_string(r.x + 6) + " " + std::to_string(r.bottom()) + " L" +
                     std::to_string(r.x + 8) + " " + std::to_string(r.y + r.h * .5) + " Q" +
                     std::to_string(r.x + 6) + " " + std::to_string(r.y) + " " + std::to_string(r.centerX()) + " " +
                     std::to_string(r.y) + " Q" + std::to_string(r.right() - 6) + " " + std::to_string(r.y) + " " +
                     std::to_string(r.right() - 8) + " " + std::to_string(r.y + r.h * .5) + " L" +
                     std::to_string(r.right() - 6) + " " + std::to_string(r.bottom())),
         darken(t.timber, .15), 3);
    shade(cv, ellipse(r.centerX(), r.y + r.h * .55, r.w * .5, 5), t.timber, {.bevel = 1});
  });
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 3);
}

// A wall light on a brass arm, its frosted tulip lit.
void tulipSconce(Canvas& cv, double x, double y) {
  castShadow(cv, 1, 2, 3, .4, [&] {
    brass(cv, roundRect({x - 4, y + 16, 8, 14}, 3), 1);
    tube(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(y + 22) + " Q" + std::to_string(x + 12) + " " +
                     std::to_string(y + 20) + " " + std::to_string(x + 12) + " " + std::to_string(y + 8)),
         kBrass, 2);
  });
  const Shape tulip = svgPath("M" + std::to_string(x + 2) + " " + std::to_string(y + 8) + " Q" +
                              std::to_string(x + 2) + " " + std::to_string(y - 10) + " " + std::to_string(x + 12) +
                              " " + std::to_string(y - 12) + " Q" + std::to_string(x + 22) + " " +
                              std::to_string(y - 10) + " " + std::to_string(x + 22) + " " + std::to_string(y + 8) +
                              " Z");
  shade(cv, tulip, Color::hex(0xf6e4c0), {.bevel = 1, .gloss = .3});
  glow(cv, tulip);
}

// A rubber plant in a glazed green pot: a few broad glossy leaves on a straight stem, seeded.
void rubberPlant(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .3, 3);
  const Rect pot{r.centerX() - r.w * .22, r.bottom() - r.h * .24, r.w * .44, r.h * .24};
  castShadow(cv, 2, 3, 4, .45, [&] {
    tube(cv, segment(r.centerX(), pot.y, r.centerX() - 2, r.y + 10), Color::hex(0x5a4a2a), 2);
    Rng rng(2424);
    // Leaves crowd the stem, too many and too alike to count.
    for (int i = 0; i < 13; i++) {
      const double y = pot.y - 8 - i * (pot.y - r.y - 16) / 13;
      const double side = i % 2 ? 1 : -1;
      cv.at(r.centerX() + side * 2, y, side * rng.uniform(35, 70), 1, [&] {
        shade(cv, leaf(r.h * rng.uniform(.15, .22), r.w * .14), mix(Color::hex(0x3e6e40), Color::hex(0x5a8a4a), rng.uniform()),
              {.bevel = .8, .gloss = .5});
      });
    }
    shade(cv, polygon({{pot.x, pot.y}, {pot.right(), pot.y}, {pot.right() - 4, pot.bottom()}, {pot.x + 4, pot.bottom()}}),
          t.accent, {.bevel = 1.2, .gloss = .4});
  });
}

// A worktable for paper: a plain board on trestles with a roll of paper and a glue pot on it.
void paperTable(Canvas& cv, Rect r) {
  castShadow(cv, 3, 4, 5, .45, [&] {
    for (double x : {r.x + 10, r.right() - 16}) {
      tube(cv, segment(x, r.y + 6, x - 4, r.bottom()), t.timber, 3);
      tube(cv, segment(x, r.y + 6, x + 6, r.bottom()), t.timber, 3);
    }
    wood(cv, roundRect({r.x, r.y, r.w, 7}, 1.5), r, lighten(t.timber, .12), Grain::Across, 1.2);
    wood(cv, polygon({{r.x, r.y + 1}, {r.right(), r.y + 1}, {r.right() - 4, r.y - 5}, {r.x + 4, r.y - 5}}), r,
         lighten(t.timber, .24), Grain::Across, .8);
  });
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 4);
  castShadow(cv, 1, 2, 2, .4, [&] {
    shade(cv, roundRect({r.x + 10, r.y - 12, r.w * .5, 12}, 6), Color::hex(0xeadcb8), {.bevel = 1});
    cv.fill(ellipse(r.x + 10 + r.w * .5 - 6, r.y - 6, 3.5, 5.5), Color::hex(0xd8c8a0));
    shade(cv, roundRect({r.right() - 30, r.y - 14, 14, 14}, 2), Color::hex(0x8a6a4a), {.bevel = .8, .gloss = .3});
    tube(cv, segment(r.right() - 22, r.y - 14, r.right() - 18, r.y - 26), Color::hex(0xd8c0a0), 1.6);
  });
}

// A walnut lectern that carries the button box: a sloped desk with a ledge along its foot, a turned column with its
// collars, and a stepped plinth on three claw feet standing on the boards.
void slimStand(Canvas& cv, Rect r) {
  const double cx = r.centerX(), top = r.y;
  floorShadow(cv, cx, r.bottom(), r.w * 1.3, 22, 256, .4);
  contactShadow(cv, cx, r.bottom(), r.w * .7, 4);
  castShadow(cv, 3, 4, 6, .5, [&] {
    // The feet, splayed, the near one towards the viewer; the plinth in two steps, each with a lit top.
    for (double k : {-1.0, 1.0})
      tube(cv, svgPath("M" + num(cx) + " " + num(r.bottom() - 12) + " Q" + num(cx + k * r.w * .4) + " " +
                           num(r.bottom() - 8) + " " + num(cx + k * r.w * .72) + " " + num(r.bottom() - 1)),
           darken(t.timber, .08), 3.4);
    shade(cv, ellipse(cx, r.bottom() - 1, 4, 2.4), darken(t.timber, .1), {.bevel = .6});
    wood(cv, roundRect({cx - 13, r.bottom() - 20, 26, 9}, 2), r, t.timber, Grain::Across, 1);
    cv.fill(roundRect({cx - 13, r.bottom() - 20, 26, 2}, 1), lighten(t.timber, .2).alpha(.8));
    wood(cv, roundRect({cx - 9, r.bottom() - 25, 18, 6}, 1.5), r, lighten(t.timber, .04), Grain::Across, 1);
    // The turned column, its collars catching the light on the left.
    tube(cv, segment(cx, top + 10, cx, r.bottom() - 24), t.timber, 7);
    for (double y : {top + 14, top + r.h * .45, r.bottom() - 30})
      shade(cv, ellipse(cx, y, 6.5, 2.6), lighten(t.timber, .1), {.bevel = .8, .gloss = .4});
    // The sloped desk under the box: its lit upper face, the dark edge of the board and the ledge at its foot.
    const Shape desk = polygon({{r.x - 8, top - 2}, {r.right() + 8, top - 8}, {r.right() + 10, top + 3}, {r.x - 10, top + 9}});
    wood(cv, desk, r, lighten(t.timber, .08), Grain::Across, 1.2);
    cv.fill(polygon({{r.x - 10, top + 9}, {r.right() + 10, top + 3}, {r.right() + 10, top + 7}, {r.x - 10, top + 13}}),
            darken(t.timber, .3));
    shade(cv, polygon({{cx - 8, top + 11}, {cx + 8, top + 9}, {cx + 5, top + 16}, {cx - 5, top + 17}}), darken(t.timber, .12),
          {.bevel = .6});
  });
}

// A low footstool under the book box.
void footstool(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .45, [&] {
    for (double x : {r.x + 6, r.right() - 6}) tube(cv, segment(x, r.y + 8, x, r.bottom()), t.timber, 3.4);
    fabric(cv, roundRect({r.x, r.y, r.w, 11}, 4), t.cloth, 1.2);
  });
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
}

// A standing press of cast iron on its walnut stand, long out of use: two cheeks under an arched head over a pile
// of boards and sheets, nothing on it to turn.
void standingPress(Canvas& cv, Rect r) {
  const Color iron = Color::hex(0x3c4440);
  const double cx = r.centerX(), stand = r.bottom() - 40;
  contactShadow(cv, cx, r.bottom(), r.w * .56, 4);
  castShadow(cv, 3, 4, 5, .5, [&] {
    for (double x : {r.x + 4, r.right() - 10}) wood(cv, roundRect({x, stand, 6, 40}), r, t.timber, Grain::Along, 1);
    wood(cv, roundRect({r.x + 4, r.bottom() - 12, r.w - 8, 5}), r, darken(t.timber, .1), Grain::Across, .8);
    wood(cv, roundRect({r.x, stand - 6, r.w, 8}, 1.5), r, lighten(t.timber, .1), Grain::Across, 1.2);
    // The stand's top seen from above, running back to the dado, the press's bed standing on it.
    wood(cv, polygon({{r.x, stand - 5}, {r.right(), stand - 5}, {r.right() - 4, stand - 12}, {r.x + 4, stand - 12}}), r,
         lighten(t.timber, .22), Grain::Across, .6);
    // The bed and the cheeks, the head arched over them in one casting.
    metal(cv, roundRect({r.x + 6, stand - 14, r.w - 12, 9}, 2), iron, 1.2);
    for (double x : {r.x + 8, r.right() - 17}) metal(cv, roundRect({x, r.y + 24, 9, stand - r.y - 30}, 2), iron, 1.2);
    metal(cv, svgPath("M" + num(r.x + 6) + " " + num(r.y + 34) + " Q" + num(cx) + " " + num(r.y + 6) + " " +
                          num(r.right() - 6) + " " + num(r.y + 34) + " L" + num(r.right() - 6) + " " + num(r.y + 42) +
                          " Q" + num(cx) + " " + num(r.y + 20) + " " + num(r.x + 6) + " " + num(r.y + 42) + " Z"),
          iron, 1.4);
    // A tall pile of boards and folded sheets fills the press from bed to head.
    for (double y = r.y + 40; y < stand - 16; y += 9) {
      const bool board = static_cast<int>((y - r.y) / 9) % 2 == 0;
      if (board) {
        shade(cv, roundRect({r.x + 18, y, r.w - 36, 8}), Color::hex(0x7a5a3a), {.bevel = .6});
      } else {
        paper(cv, roundRect({r.x + 19, y, r.w - 38, 8}), Color::hex(0xeadcb8));
      }
    }
  });
}

// A sewing frame on a bench: a baseboard, a plain post at each end and the crossbar, a few cords down to the book
// being sewn on them, its sections stacked beside it.
void sewingFrame(Canvas& cv, Rect r) {
  const double base = r.y + r.h * .52;
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  castShadow(cv, 3, 4, 5, .45, [&] {
    for (double x : {r.x + 6, r.right() - 12}) wood(cv, roundRect({x, base + 8, 6, r.bottom() - base - 8}), r, t.timber, Grain::Along, 1);
    wood(cv, roundRect({r.x, base, r.w, 9}, 1.5), r, lighten(t.timber, .12), Grain::Across, 1.2);
    // The bench's top seen from above under the pendant, the posts standing on it.
    wood(cv, polygon({{r.x, base + 1}, {r.right(), base + 1}, {r.right() - 5, base - 7}, {r.x + 5, base - 7}}), r,
         lighten(t.timber, .26), Grain::Across, .6);
    for (double x : {r.x + 10, r.right() - 16})
      wood(cv, roundRect({x, r.y + 6, 6, base - r.y - 9}), r, darken(t.timber, .05), Grain::Along, .8);
    wood(cv, roundRect({r.x + 6, r.y + 4, r.w - 12, 6}, 2), r, t.timber, Grain::Across, 1);
  });
  for (double x : {r.x + 36, r.centerX(), r.right() - 36})
    cv.stroke(segment(x, r.y + 10, x, base - 17), Color::hex(0xf0e4c8).alpha(.5), .8);
  // The book on the cords: sewn sections, a few more waiting at the side.
  castShadow(cv, 1, 2, 2, .4, [&] {
    paper(cv, roundRect({r.x + 22, base - 17, r.w - 48, 14}, 1), Color::hex(0xf0e2c0));
    paper(cv, roundRect({r.right() - 28, base - 11, 20, 8}, 1), Color::hex(0xe8d8b4));
  });
  for (double y = base - 14; y < base - 3; y += 3) cv.stroke(segment(r.x + 24, y, r.right() - 28, y), Color::hex(0xc8b48a).alpha(.6), .5);
}

// Folded sheets waiting to be gathered, in two uneven piles on the boards, one tied with tape.
void foldedSheets(Canvas& cv, Rect r) {
  Rng rng(2491);
  const double split = r.x + r.w * .52;
  for (int pile = 0; pile < 2; pile++) {
    const double x0 = pile == 0 ? r.x : split + 2, w = pile == 0 ? split - r.x - 2 : r.right() - split - 2;
    const double h = pile == 0 ? r.h : r.h * .55;
    contactShadow(cv, x0 + w / 2, r.bottom(), w * .62, 3);
    castShadow(cv, 2, 3, 4, .45, [&] { paper(cv, roundRect({x0, r.bottom() - h, w, h}, 1.5), Color::hex(0xeadcb8)); });
    for (double y = r.bottom() - h + 2; y < r.bottom() - 1; y += rng.uniform(1.6, 2.6)) {
      const double dx = rng.uniform(-1.5, 1.5);
      cv.stroke(segment(x0 + 1 + dx, y, x0 + w - 1 + dx, y), Color::hex(0xb8a47e).alpha(.55), .5);
    }
    if (pile == 0) shade(cv, roundRect({x0 + w * .4, r.bottom() - h - 1, 4, h + 1}), Color::hex(0xa84a3a), {.bevel = .4});
  }
}

// A shelf of the trade's stores over the bench: a roll of leather, a pot of paste with its brush, boards leaning.
void storeShelf(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .45, [&] {
    wood(cv, roundRect({r.x, r.bottom() - 5, r.w, 5}, 1), r, lighten(t.timber, .06), Grain::Across, 1);
    for (double x : {r.x + 8, r.right() - 14}) wood(cv, roundRect({x, r.bottom(), 6, 10}, 1), r, t.timber, Grain::Along, .8);
  });
  castShadow(cv, 1, 2, 3, .4, [&] {
    shade(cv, roundRect({r.x + 6, r.bottom() - 17, 34, 12}, 6), Color::hex(0x8a4a2e), {.bevel = 1, .gloss = .3});
    cv.fill(ellipse(r.x + 38, r.bottom() - 11, 3.5, 6), Color::hex(0xa86a44));
    shade(cv, polygon({{r.x + 50, r.bottom() - 5}, {r.x + 56, r.y}, {r.x + 82, r.y + 2}, {r.x + 76, r.bottom() - 5}}),
          Color::hex(0x5a4a3e), {.bevel = .8});
    shade(cv, roundRect({r.x + 92, r.bottom() - 16, 16, 11}, 3), Color::hex(0xd8d0c0), {.bevel = .8, .gloss = .4});
    tube(cv, segment(r.x + 102, r.bottom() - 14, r.x + 108, r.bottom() - 26), Color::hex(0xc8a878), 1.6);
  });
}

// A lamp hung from the ceiling on its flex, a green enamel shade lit over the work.
void hangingLamp(Canvas& cv, double x, double y) {
  cv.stroke(segment(x, 40, x, y - 10), Color::hex(0x3a2e2a), 1);
  const Shape hood = svgPath("M" + num(x - 5) + " " + num(y - 12) + " L" + num(x + 5) + " " + num(y - 12) + " Q" +
                             num(x + 8) + " " + num(y - 4) + " " + num(x + 18) + " " + num(y + 4) + " L" +
                             num(x - 18) + " " + num(y + 4) + " Q" + num(x - 8) + " " + num(y - 4) + " " +
                             num(x - 5) + " " + num(y - 12) + " Z");
  castShadow(cv, 1, 2, 3, .4, [&] { shade(cv, hood, Color::hex(0x2e6a4a), {.bevel = 1, .gloss = .5}); });
  cv.fill(ellipse(x, y + 4, 16, 2.6), Color::hex(0xfff0c0));
  glow(cv, ellipse(x, y + 5, 14, 4));
}

// Millboards leaning against the dado by the lamp, a big one and a small one, and a roll of paper stood up behind.
void leaningBoards(Canvas& cv, Rect r) {
  floorShadow(cv, r.centerX(), r.bottom(), r.w, 20, 398, .36);
  castShadow(cv, 2, 3, 4, .45, [&] {
    shade(cv, roundRect({r.right() - 12, r.y, 11, r.h - 4}, 5), Color::hex(0xe6d6b0), {.bevel = 1});
    cv.fill(ellipse(r.right() - 6.5, r.y + 2, 5, 2.4), Color::hex(0xcab88e));
    shade(cv, polygon({{r.x + 4, r.bottom()}, {r.x + 10, r.y + 14}, {r.right() - 8, r.y + 18}, {r.right() - 12, r.bottom()}}),
          Color::hex(0x6e6458), {.bevel = 1});
    shade(cv, polygon({{r.x, r.bottom()}, {r.x + 3, r.y + r.h * .46}, {r.x + r.w * .62, r.y + r.h * .5}, {r.x + r.w * .6, r.bottom()}}),
          Color::hex(0x4a5a6a), {.bevel = 1});
    marbledPaper(cv, polygon({{r.x + 3, r.bottom() - 3}, {r.x + 5, r.y + r.h * .5}, {r.x + r.w * .58, r.y + r.h * .53}, {r.x + r.w * .57, r.bottom() - 3}}),
                 Color::hex(0x4a5a7a), Color::hex(0xd8c8a0));
  });
}

// A tall wicker basket of paper rolls standing on end, a few leaning out of it at odd angles.
void rollBasket(Canvas& cv, Rect r) {
  floorShadow(cv, r.centerX(), r.bottom(), r.w, 18, 240, .36);
  const Rect basket{r.x, r.y + r.h * .42, r.w, r.h * .58};
  Rng rng(2417);
  castShadow(cv, 2, 3, 4, .45, [&] {
    const double tops[] = {r.y + 6, r.y, r.y + 14, r.y + 4};
    const Color rolls[] = {Color::hex(0xeadcb8), Color::hex(0x8e4a3a), Color::hex(0xe0cca0), Color::hex(0x3a6a52)};
    for (int i = 0; i < 4; i++) {
      const double x = r.x + 6 + i * (r.w - 12) / 3.5, lean = rng.uniform(-6, 6);
      tube(cv, segment(x, basket.y + 10, x + lean, tops[i] + 3), rolls[i], 6.5);
      cv.fill(ellipse(x + lean, tops[i] + 3, 3.2, 1.8), darken(rolls[i], .2));
    }
    shade(cv, polygon({{basket.x, basket.y}, {basket.right(), basket.y}, {basket.right() - 4, basket.bottom()},
                       {basket.x + 4, basket.bottom()}}),
          Color::hex(0xb08850), {.bevel = 1.2});
  });
  cv.clip(polygon({{basket.x, basket.y}, {basket.right(), basket.y}, {basket.right() - 4, basket.bottom()},
                   {basket.x + 4, basket.bottom()}}),
          [&] {
            for (double y = basket.y + 3; y < basket.bottom(); y += 4)
              cv.stroke(segment(basket.x, y, basket.right(), y), Color::hex(0x7a5a30).alpha(.5), .8);
            for (double x = basket.x + 4; x < basket.right(); x += 6)
              cv.stroke(segment(x, basket.y, x + 1, basket.bottom()), Color::hex(0xd8b478).alpha(.35), 1.2);
          });
  shade(cv, roundRect({basket.x - 2, basket.y - 2, basket.w + 4, 5}, 2), Color::hex(0xc09a60), {.bevel = .8});
}

// Two hanging shelves of bound volumes over the desk, leaning and of every height and colour, none of them marked.
void hangingShelves(Canvas& cv, Rect r) {
  Rng rng(2433);
  const Color cloths[] = {Color::hex(0x6a3a2a), Color::hex(0x3a5a4a), Color::hex(0x8a6a3a), Color::hex(0x4a4a6a),
                          Color::hex(0x7a4a4a), Color::hex(0x5a6a4a)};
  for (int row = 0; row < 2; row++) {
    const double foot = r.y + (row + 1) * r.h / 2 - 4;
    double x = r.x + 4 + row * 6;
    while (x < r.right() - 12) {
      const double w = rng.uniform(4, 8), h = rng.uniform(.55, .85) * (r.h / 2 - 8);
      const Color c = cloths[rng.below(6)];
      const double lean = x > r.right() - 26 && row == 0 ? 14 : 0;
      cv.at(x + w / 2, foot, lean, 1, [&] {
        shade(cv, roundRect({-w / 2, -h, w, h}, 1), c, {.bevel = .6, .gloss = .2});
        cv.fill(roundRect({-w / 2 + .6, -h * .8, w - 1.2, 1.2}), Color::hex(0xe2b656).alpha(.6));
      });
      x += w + .6 + lean * .4;
    }
    castShadow(cv, 2, 3, 3, .45, [&] { wood(cv, roundRect({r.x, foot, r.w, 4}, 1), r, lighten(t.timber, .05), Grain::Across, 1); });
  }
  for (double x : {r.x + 6, r.right() - 6}) cv.stroke(segment(x, r.y - 10, x, r.bottom() - 4), Color::hex(0x5a4030), 1);
  stud(cv, r.centerX(), r.y - 12, 2, darken(kBrass, .1));
  cv.stroke(polygon({{r.x + 6, r.y - 10}, {r.centerX(), r.y - 12}, {r.right() - 6, r.y - 10}}), Color::hex(0x5a4030), 1);
}

// A small coloured engraving of the town in a thin gilt frame over the sofa: the church spire over gabled houses,
// their chimneys smoking and a few windows lit, the sky hatched in the engraver's lines.
void roofEngraving(Canvas& cv, Rect r) {
  castShadow(cv, 3, 4, 5, .5, [&] { shade(cv, roundRect(r, 1), Color::hex(0xc8a050), {.bevel = 1.2, .gloss = .4}); });
  const Rect plate = r.inset(5);
  const Color ink = Color::hex(0x5a4030);
  cv.fill(roundRect(plate), Paint::vertical(plate, {{0, Color::hex(0xc8d0d4)}, {.7, Color::hex(0xf0e4c4)}}));
  cv.clip(roundRect(plate), [&] {
    for (double y = plate.y + 2; y < plate.y + plate.h * .5; y += 1.8)
      cv.stroke(segment(plate.x, y, plate.right(), y), ink.alpha(.14), .4);
    // The spire behind the houses.
    const double sx = plate.x + plate.w * .66, base = plate.bottom() - plate.h * .34;
    cv.fill(polygon({{sx - 3, base}, {sx - 3, base - 8}, {sx, plate.y + 3}, {sx + 3, base - 8}, {sx + 3, base}}), Color::hex(0x8a8c94));
    cv.stroke(polygon({{sx - 3, base}, {sx - 3, base - 8}, {sx, plate.y + 3}, {sx + 3, base - 8}, {sx + 3, base}}), ink.alpha(.7), .5);
    // Three gabled houses, each wall in its own wash, a red or slate roof, a chimney and windows.
    struct House {
      double x, w, eave, ridge;
      Color wall, roof;
    };
    const House houses[] = {{plate.x - 1, plate.w * .36, plate.bottom() - plate.h * .42, plate.bottom() - plate.h * .66,
                             Color::hex(0xe4cc9a), Color::hex(0xa8523a)},
                            {plate.x + plate.w * .34, plate.w * .3, plate.bottom() - plate.h * .34,
                             plate.bottom() - plate.h * .54, Color::hex(0xd8d0b8), Color::hex(0x5a6470)},
                            {plate.x + plate.w * .62, plate.w * .4, plate.bottom() - plate.h * .4,
                             plate.bottom() - plate.h * .62, Color::hex(0xd8a878), Color::hex(0x8a4a36)}};
    for (const House& h : houses) {
      const double mx = h.x + h.w / 2;
      tube(cv, segment(mx + h.w * .2, h.ridge + 2, mx + h.w * .2, h.ridge - 3), Color::hex(0x8a5a44), 2.2);
      cv.fill(ellipse(mx + h.w * .24, h.ridge - 6, 2.4, 1.4), Color::hex(0xe8e4dc, .7));
      cv.fill(roundRect({h.x, h.eave, h.w, plate.bottom() - h.eave + 1}), h.wall);
      cv.fill(polygon({{h.x - 1, h.eave + 1}, {mx, h.ridge}, {h.x + h.w + 1, h.eave + 1}}), h.roof);
      cv.stroke(polygon({{h.x - 1, h.eave + 1}, {mx, h.ridge}, {h.x + h.w + 1, h.eave + 1}}), ink.alpha(.7), .5);
      for (double wx = h.x + 2.5; wx < h.x + h.w - 3; wx += 5)
        for (double wy = h.eave + 2.5; wy < plate.bottom() - 3; wy += 5)
          cv.fill(roundRect({wx, wy, 2.2, 2.6}), static_cast<int>(wx + wy) % 3 == 0 ? Color::hex(0xf0c060) : ink.alpha(.55));
      cv.stroke(roundRect({h.x, h.eave, h.w, plate.bottom() - h.eave + 1}), ink.alpha(.5), .4);
    }
  });
  innerShadow(cv, roundRect(plate), 1, 2, .35);
}

// The binder's leather apron hung by its neck strap from a turned peg, its ties hanging loose.
void apronOnPeg(Canvas& cv, Point peg, double h) {
  const double w = h * .5;
  castShadow(cv, 2, 4, 5, .45, [&] {
    tube(cv, svgPath("M" + num(peg.x - w * .28) + " " + num(peg.y + h * .18) + " Q" + num(peg.x) + " " +
                         num(peg.y - 6) + " " + num(peg.x + w * .28) + " " + num(peg.y + h * .18)),
         Color::hex(0x5a3a26), 1.6);
    const Shape bib = svgPath("M" + num(peg.x - w * .3) + " " + num(peg.y + h * .16) + " L" + num(peg.x + w * .3) +
                              " " + num(peg.y + h * .16) + " Q" + num(peg.x + w * .36) + " " + num(peg.y + h * .36) +
                              " " + num(peg.x + w * .5) + " " + num(peg.y + h * .44) + " L" + num(peg.x + w * .46) +
                              " " + num(peg.y + h) + " Q" + num(peg.x) + " " + num(peg.y + h * 1.04) + " " +
                              num(peg.x - w * .46) + " " + num(peg.y + h) + " L" + num(peg.x - w * .5) + " " +
                              num(peg.y + h * .44) + " Q" + num(peg.x - w * .36) + " " + num(peg.y + h * .36) + " " +
                              num(peg.x - w * .3) + " " + num(peg.y + h * .16) + " Z");
    shade(cv, bib, Color::hex(0x9a6a44), {.bevel = 1.2, .gloss = .2});
    for (double k : {-1.0, 1.0})
      tube(cv, svgPath("M" + num(peg.x + k * w * .48) + " " + num(peg.y + h * .46) + " Q" + num(peg.x + k * w * .56) +
                           " " + num(peg.y + h * .7) + " " + num(peg.x + k * w * .5) + " " + num(peg.y + h * .86)),
           Color::hex(0x7a5234), 1.4);
  });
  shade(cv, ellipse(peg.x, peg.y, 3.4), t.timber, {.bevel = .8, .gloss = .4});
}

void wall0(Canvas& cv) {
  ragRug(cv, 226, 388, .2, .66, {Color::hex(0x8e3434), Color::hex(0xd8c49c), Color::hex(0x3a6a52)});
  // Every one of them stands on the boards, its shadow thrown away from the lamp.
  floorShadow(cv, 119, 250, 104, 26, 398, .46);  // before the door's sill
  floorShadow(cv, 193, 279, 40, 24, 398, .4);
  floorShadow(cv, 301, 280, 78, 22, 398, .36);
  onWall(cv, doorNear(), keyholeDoor);
  apronOnPeg(cv, {214, 96}, 74);
  onWall(cv, cabinetNear(), glazedCabinet);
  footstool(cv, {262, 236, 78, 44});
  onWall(cv, numLockNear(), bookBoxOnWall);
  riverPainting(cv, {276, 92, 50, 62});
  leaningBoards(cv, {404, 180, 34, 76});
  standardLamp(cv, 398, 84, 254);
  // Nearer than the wall: the reading chair turned to the door, in front of the lamp's foot.
  wingChair(cv, {348, 200, 68, 104});
}

void wall1(Canvas& cv) {
  rug(cv, t, 150, 330, .16, .7, Color::hex(0x4a5a7a), Color::hex(0xd8c49c), true);
  // The desk's top shades the boards under it; the lamp's light spills past its front edge onto the floor.
  softShape(cv, roundRect({96, 236, 178, 17}, 4), palette::kPlum.alpha(.3), 4);
  nightWindow(cv, {306, 74, 96, 104});
  hatStand(cv, 70, 96, 252);
  silhouetteFrame(cv, {148, 122});
  hangingShelves(cv, {196, 86, 84, 62});
  desk(cv, {92, 203, 186, 50});
  onWall(cv, computerNear(), computer);
  deskLamp(cv, 240, 204);
  chair(cv, {200, 196, 40, 58});
  rollBasket(cv, {360, 192, 38, 62});
  hideRoll(cv, {70, 276, 96, 22});
}

void wall2(Canvas& cv) {
  ragRug(cv, 150, 400, .1, .55, {Color::hex(0x3a6a52), Color::hex(0xe0cc9c), Color::hex(0x8e3434)});
  floorShadow(cv, 84, 255, 130, 22, 86, .34);
  floorShadow(cv, 209, 254, 66, 22, 318, .34);
  floorShadow(cv, 318, 254, 112, 20, 318, .3);
  roofEngraving(cv, {108, 116, 52, 40});
  storeShelf(cv, {330, 100, 108, 26});  // clear of the pendant's flex
  hangingLamp(cv, 318, 150);
  standingPress(cv, {176, 122, 66, 132});
  sewingFrame(cv, {262, 168, 112, 86});
  foldedSheets(cv, {388, 216, 48, 38});
  onWall(cv, sofaNear(), sofaEnd);
  tulipSconce(cv, 74, 108);
  pouffe(cv, {92, 258, 50, 30});
  workStool(cv, {296, 226, 40, 70});
}

void wall3(Canvas& cv) {
  rug(cv, t, 170, 350, .2, .62, Color::hex(0x6a3a3a), Color::hex(0xd8c49c), false);
  floorShadow(cv, 224, 256, 100, 22, 226, .32);
  floorShadow(cv, 378, 280, 40, 20, 226, .34);
  // The bookcase anchors the wall; the worktable stands under the pinned sheet with its lamp, the plant by the box.
  openBookcase(cv, {46, 82, 116, 174});
  paperTable(cv, {176, 204, 96, 50});
  deskLamp(cv, 256, 194);
  onWall(cv, sheetNear(), pinnedSheet);
  onWall(cv, mirrorNear(), tallMirror);
  rubberPlant(cv, {286, 128, 56, 126});
  slimStand(cv, {360, 200, 36, 80});
  onWall(cv, buttonLockNear(), buttonBoxOnWall);
  boardBundle(cv, {104, 274, 64, 22});
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall: the standard lamps, the desk lamp and the lamp on the paper table.
constexpr KeyLight kKeys[4] = {{KeySource::Lamp, {398, 100}, .85},
                               {KeySource::Lamp, {240, 186}, .85},
                               {KeySource::Lamp, {86, 104}, .85},
                               {KeySource::Lamp, {256, 178}, .85}};

}  // namespace

void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  keyLight(cv, kKeys[wall]);
  const std::vector<LightPool> pools[] = {
      {{398, 110, 70, 60, .28}, {300, 220, 70, 50, .2}, {150, 156, 64, 96, .24}, {193, 240, 30, 40, .14},
       {392, 268, 84, 30, .3}},
      {{240, 190, 90, 50, .26}, {160, 190, 50, 40, .2}, {354, 130, 60, 60, .1, kMoonlight}, {240, 205, 70, 10, .22},
       {236, 268, 96, 30, .26}},
      {{86, 110, 60, 60, .26}, {50, 236, 60, 40, .22}, {318, 190, 70, 60, .24}, {318, 264, 80, 28, .26}},
      {{256, 188, 70, 50, .24}, {220, 130, 60, 50, .2}, {400, 170, 50, 90, .2}, {100, 160, 60, 90, .12},
       {250, 266, 84, 28, .26}},
  };
  lightPools(cv, pools[wall], kLamplight);
  if (wall == 2) {
    // The pendant's shade throws its light down in a cone over the sewing frame and onto the boards.
    lightPatch(cv, polygon({{302, 156}, {334, 156}, {392, 286}, {244, 286}}), kLamplight, .26, 12);
    lightPool(cv, 318, 214, 56, 14, kLamplight, .22);
  }
}

const RoomWalls kRoom{
    .files = kWalls, .shell = binderyShell, .walls = kWallPainters, .light = wallLight, .vignette = .55, .subject = {210, 150, .22}};

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,     "number lock", "door",     "button lock", "sheet",
                                                    "cabinet",   "computer",    "mirror",   "sofa"};
constexpr const char* kItemNames[kItemEnd - 1] = {"blue key", "red key", "yellow key", "glass"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, {}, {kCloseupNames, kItemNames}));
}

}  // namespace room24
}  // namespace art
