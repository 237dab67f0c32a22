// The close-ups: the circle of studs and its open hub, the drawer with its knob roses and pulled open, the door's lock,
// the lamp on its table, the floor's loose patch and the hole dug in it; and the parts the game draws on them.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "rooms/room13/room13.h"

namespace art::room13 {

using namespace level13;
using namespace palette;

namespace {

const Theme& t = kDigTheme;

// The part of a wall that a close-up brings near: `onWall`'s point `from` lands on the close-up's point `to`, `scale`
// times larger.
Rect seenAround(Point from, Point to, double scale) {
  return {from.x - to.x / scale, from.y - to.y / scale, 480 / scale, 320 / scale};
}

constexpr double kCircleScale = 95.0 / 33;
constexpr double kDoorScale = 1.5 / .45;
constexpr double kCupboardScale = 3.5;
constexpr double kTableScale = 2.0;

void circleNear(Canvas& cv) {
  const Point onWall = Rect(kCircleOnWall).center();
  wallSeenNear(cv, kRoom, 1, kScreen, seenAround(onWall, {kCircleCentre.x, kCircleCentre.y}, kCircleScale));
  develop(cv, {.vignette = .35});
}

// The hub and the inner rings swung out on a hinge at the left: a niche in the adobe behind them.
void circleOpen(Canvas& cv) {
  const Point c{kCircleCentre.x, kCircleCentre.y + 8};
  shade(cv, ellipse(c.x, c.y, 46, 42), Color::hex(0xc8b898), {.bevel = 2});
  shade(cv, ellipse(c.x, c.y, 40, 36), Color::hex(0x3a2620), {.bevel = -3});
  innerShadow(cv, ellipse(c.x, c.y, 40, 36), 5, 6, .7);
  fabric(cv, ellipse(c.x, c.y + 14, 30, 14), Color::hex(0x6a4a38), .6);
  // The studs that opened it stay lit where the rim still holds them.
  for (int i = 0; i < kCircleLock.count; ++i) {
    const room::Rect w = kCircleLock.wheels[i];
    const Point p{(w.x1 + w.x2) / 2, (w.y1 + w.y2) / 2};
    if (kCircleLock.code[i] == 1 && std::pow((p.x - c.x) / 46, 2) + std::pow((p.y - c.y) / 42, 2) > 1)
      litStud(cv, {p.x, p.y}, 6.5);
  }
  castShadow(cv, -3, 3, 4, .5, [&] {
    // The disc seen edge-on past its hinge, its blue rings on its face.
    shade(cv, ellipse(c.x - 58, c.y - 6, 10, 44), Color::hex(0xd8c8a8), {.bevel = 1.5});
    for (double ry : {38.0, 20.0}) cv.stroke(ellipse(c.x - 58, c.y - 6, 6, ry), kTileBlue, 1.6);
  });
}

void doorNear(Canvas& cv) {
  const Point lock = Rect(kDoorOnWall).center();
  wallSeenNear(cv, kRoom, 2, kScreen, seenAround(lock, Rect(kKeyhole).center(), kDoorScale));
  develop(cv, {.vignette = .4});
}

void drawerNear(Canvas& cv) {
  const Point knob = knobOnCupboard(kCupboard, 0);
  const Point at{kKnobAt[0].x + kKnobSize / 2, kKnobAt[0].y + kKnobSize / 2};
  wallSeenNear(cv, kRoom, 2, kScreen, seenAround(knob, at, kCupboardScale),
               [&] { wallCupboard(cv, kCupboard, false); });
  develop(cv, {.vignette = .4});
}

// The drawer pulled out towards the viewer: its sides and its floor of palm boards, its front lower down.
void drawerOpen(Canvas& cv) {
  const double s = kCupboardScale;
  const Point k0 = knobOnCupboard(kCupboard, 0);
  const Point at{kKnobAt[0].x + kKnobSize / 2, kKnobAt[0].y + kKnobSize / 2};
  // The front's rectangle in the close-up, from the wall's drawer front.
  const Rect front{at.x - (k0.x - (kCupboard.x + 4)) * s, at.y - 13 * s, (kCupboard.w - 8) * s, 26 * s};
  const Rect inside{front.x + 10, front.y - 40, front.w - 20, front.h + 40};
  castShadow(cv, 0, 6, 8, .55, [&] {
    wood(cv, roundRect({front.x - 4, front.y - 44, front.w + 8, front.h + 100}, 4), front, Color::hex(0x3e6a9a),
         Grain::Across, 2);
  });
  shade(cv, roundRect(inside, 3), Color::hex(0x7a5a3a), {.bevel = -3});
  woodGrain(cv, inside.inset(3), Color::hex(0x8a6a48), Grain::Across);
  innerShadow(cv, roundRect(inside, 3), 8, 10, .6);
  // The front, come forward and down, with its knobs' roses.
  const Rect lowFront{front.x - 6, front.bottom() + 18, front.w + 12, 50};
  castShadow(cv, 0, 5, 6, .5, [&] {
    shade(cv, roundRect(lowFront, 5), Color::hex(0x4a7aaa), {.bevel = 3});
    cv.stroke(roundRect(lowFront.inset(8), 3), Color::hex(0xd8a040).alpha(.7), 2);
    // The knobs go with the front, still turned as they opened it.
    for (int i = 0; i < 2; ++i) {
      const Point p{lowFront.x + lowFront.w * (i == 0 ? .3 : .7), lowFront.centerY()};
      brushedBrass(cv, ellipse(p.x, p.y, 17), 1);
      pointerKnob(cv, p, 14, kDrawerLock.code[i]);
    }
  });
}

void lampNear(Canvas& cv) {
  // The tray's middle brought to the right of the screen's middle, clear of the clock's plaque, the paper on its rim.
  const Point tray{kLampTable.centerX(), kLampTable.y + 6};
  wallSeenNear(cv, kRoom, 2, kScreen, seenAround(tray, {275, 165}, kTableScale));
  develop(cv, {.vignette = .5});
}

// The floor seen from above: packed earth, the foot of the bench and the jars at the top, the loose patch.
void floorNear(Canvas& cv) {
  earthFloor(cv, 480, 320);
  adobe(cv, {0, 0, 480, 70}, t.panel);
  softShape(cv, roundRect({-10, 64, 500, 14}), kPlum.alpha(.35), 8);
  loosePatch(cv, Rect(kDigSpot).inset(-6));
  // A tag left beside the patch, and a kilim's corner. No tool lies here: the floor is dug with what the player
  // makes, and a trowel by the patch would read as the way.
  castShadow(cv, 2, 3, 3, .45, [&] {
    paper(cv, roundRect({352, 252, 30, 18}, 2), Color::hex(0xe8dcc0));
    cv.stroke(segment(352, 261, 330, 250), Color::hex(0x8a6a48), .8);
    // A canvas finds bag tied at its neck, a blank tag on its string.
    cv.at(-318, 28, 0, 1, [&] {
      fabric(cv, svgPath("M388 96 Q372 134 392 150 Q420 158 436 140 Q444 112 418 96 Q404 90 388 96Z"),
             Color::hex(0xc8b48a), 2);
      cv.stroke(svgPath("M392 100 Q404 106 416 98"), Color::hex(0x7a5a3a), 1.6);
      paper(cv, polygon({{372, 108}, {386, 104}, {388, 116}, {374, 120}}), Color::hex(0xeee2c4));
    });
  });
  // Sherds kicked from the sieve, pale grit and a pebble or two.
  castShadow(cv, 1, 1.5, 1.5, .4, [&] {
    const Color sherds[] = {Color::hex(0xc87850), Color::hex(0x9a5a3a), Color::hex(0xd8c0a0)};
    const Point at[] = {{160, 150}, {200, 96}, {420, 214}, {338, 300}, {70, 300}};
    for (int i = 0; i < 5; ++i)
      shade(cv, polygon({{at[i].x, at[i].y}, {at[i].x + 6, at[i].y - 5}, {at[i].x + 13, at[i].y - 2},
                         {at[i].x + 10, at[i].y + 3}}),
            sherds[i % 3], {.bevel = .6});
  });
  fabric(cv, polygon({{380, 320}, {480, 230}, {480, 320}}), Color::hex(0xa8443a), 2);
  ambient(cv, t.ambient);
  lightPool(cv, 248, 185, 220, 140, kLamplight, .45);
  develop(cv, {.vignette = .5});
}

// The hole dug in the patch, a heap of earth thrown up beside it.
void floorDug(Canvas& cv) {
  const Point c = Rect(kDigSpot).center();
  castShadow(cv, 2, 4, 6, .5, [&] {
    shade(cv, svgPath("M" + pt(c.x + 40, c.y + 34) + " Q" + pt(c.x + 70, c.y - 8) + " " + pt(c.x + 96, c.y + 30) + " Q" +
                      pt(c.x + 70, c.y + 44) + " " + pt(c.x + 40, c.y + 34) + "Z"),
          darken(t.floor, .15), {.bevel = 2});
  });
  shade(cv, ellipse(c.x + 4, c.y, 46, 32), Color::hex(0x4a3226), {.bevel = -4});
  innerShadow(cv, ellipse(c.x + 4, c.y, 46, 32), 8, 10, .75);
  Rng rng(7);
  for (int i = 0; i < 30; ++i)
    cv.fill(ellipse(c.x + 70 + rng.uniform(-24, 24), c.y + 24 + rng.uniform(-12, 10), rng.uniform(1, 3)),
            darken(t.floor, rng.uniform(.1, .4)));
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Hotspot> studs;
  for (int i = 0; i < kCircleLock.count; ++i) studs.push_back({"stud " + std::to_string(i), kCircleLock.wheels[i]});
  return {
      closeUp(kPictures, kCircleBg, circleNear, studs),
      overlay(kPictures, kCircleOpen, circleOpen, overlayLight(t.ambient, {238, 150})),
      sprite(kPictures, kSwitchLit0, kSwitchLitSize, kSwitchLitSize,
             [](Canvas& cv) { litStud(cv, {kSwitchLitSize / 2, kSwitchLitSize / 2}, 6.5); },
             overlayLight(t.ambient, {10, 10}, 0)),
      closeUp(kPictures, kDoorBg, doorNear, {{"keyhole", kKeyhole}}),
      closeUp(kPictures, kDrawerBg, drawerNear, {{"knob 1", kDrawerLock.wheels[0]}, {"knob 2", kDrawerLock.wheels[1]}}),
      overlay(kPictures, kDrawerOpen, drawerOpen, overlayLight(t.ambient, {250, 190})),
      sprite(kPictures, kKnob0 + 0, kKnobSize, kKnobSize,
             [](Canvas& cv) { pointerKnob(cv, {kKnobSize / 2, kKnobSize / 2}, 19, 0); },
             overlayLight(t.ambient, {22, 22}, 0)),
      sprite(kPictures, kKnob0 + 1, kKnobSize, kKnobSize,
             [](Canvas& cv) { pointerKnob(cv, {kKnobSize / 2, kKnobSize / 2}, 19, 1); },
             overlayLight(t.ambient, {22, 22}, 0)),
      sprite(kPictures, kKnob0 + 2, kKnobSize, kKnobSize,
             [](Canvas& cv) { pointerKnob(cv, {kKnobSize / 2, kKnobSize / 2}, 19, 2); },
             overlayLight(t.ambient, {22, 22}, 0)),
      sprite(kPictures, kKnob0 + 3, kKnobSize, kKnobSize,
             [](Canvas& cv) { pointerKnob(cv, {kKnobSize / 2, kKnobSize / 2}, 19, 3); },
             overlayLight(t.ambient, {22, 22}, 0)),
      closeUp(kPictures, kFloorBg, floorNear, {{"dig", kDigSpot}}),
      overlay(kPictures, kFloorDugOverlay, floorDug, overlayLight(t.ambient, {248, 185})),
      closeUp(kPictures, kLightBg, lampNear, {{"paper right", kPaper2ByLamp.spot}}),
  };
}

}  // namespace art::room13
