// The close-ups: the circle of studs and its open hub, the drawer with its knob roses and pulled open, the door's lock,
// the lamp on its table, the floor's loose patch and the hole dug in it; and the parts the game draws on them.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/warp.h"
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
constexpr double kTableScale = 2.0;
// The loose patch seen near: the wall's oval, a little rounder as the floor is seen more from above, over the dig spot
// and round the hole its overlay digs.
constexpr Rect kPatchNear{178, 140, 140, 96};

void circleNear(Canvas& cv) {
  const Point onWall = Rect(kCircleOnWall).center();
  wallSeenNear(cv, kRoom, 1, kScreen, seenAround(onWall, {kCircleCentre.x, kCircleCentre.y}, kCircleScale));
  develop(cv, {.vignette = .5});
}

// The lower hub swung out on a hinge at the left: a niche in the adobe behind it, the three lit studs on the rim
// round it.
void circleOpen(Canvas& cv) {
  const Point c{245, 160};
  const double rx = 34, ry = 31;
  shade(cv, ellipse(c.x, c.y, rx + 5, ry + 5), Color::hex(0xc8b898), {.bevel = 2});
  shade(cv, ellipse(c.x, c.y, rx, ry), Color::hex(0x3a2620), {.bevel = -3});
  innerShadow(cv, ellipse(c.x, c.y, rx, ry), 5, 6, .7);
  fabric(cv, ellipse(c.x, c.y + 12, rx * .72, 11), Color::hex(0x6a4a38), .6);
  // The studs that opened it stay lit on the rim that still holds them.
  for (int i = 0; i < kCircleLock.count; ++i) {
    const room::Rect w = kCircleLock.wheels[i];
    const Point p{(w.x1 + w.x2) / 2, (w.y1 + w.y2) / 2};
    if (kCircleLock.code[i] == 1 && std::pow((p.x - c.x) / (rx + 5), 2) + std::pow((p.y - c.y) / (ry + 5), 2) > 1)
      litStud(cv, {p.x, p.y}, 6.5);
  }
  // The hub's lid swung down on its hinge at the niche's lower left, seen nearly edge-on in the quarter between the
  // left and the bottom arms, clear of every stud.
  const Point hinge{c.x - rx * .7, c.y + ry * .72};
  castShadow(cv, 3, 4, 4, .55, [&] {
    cv.at(hinge.x - 16, hinge.y + 10, 40, 1, [&] {
      shade(cv, ellipse(0, 0, 8, ry * .72), Color::hex(0xcdb898), {.bevel = 1.5});
      cv.stroke(ellipse(0, 0, 8, ry * .72), Color::hex(0x6a5440), 1.4);
      for (double ry2 : {ry * .6, ry * .3}) cv.stroke(ellipse(0, 0, 4.5, ry2), kTileBlue, 1.4);
    });
    metal(cv, roundRect({hinge.x - 5, hinge.y - 2, 10, 4}, 1.5), kBrass, .6);
  });
}

void doorNear(Canvas& cv) {
  const Point lock = kDoorLock;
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

// The floor seen from above: packed earth swept in arcs and crazed where it dried, the foot of the wall at the top,
// the finds sack, a basket of sherds in the near corner, the kilim's fringed corner and the loose patch.
void floorNear(Canvas& cv) {
  // The same floor as the wall's, its earth and flagstones in their courses, seen nearer and more from above: the
  // courses still run away to the wall's foot, narrowing a little as they go.
  constexpr FloorPlane kNear{.wallY = 70, .bottomY = 320, .horizonY = -200};
  kNear.paint(cv, -20, 500, -.01, 1.01, [&] { earthFloor(cv, 520, 194); });
  Rng rng(hashName("room13 floor near"));
  // Where the earth dried it crazed into shallow plates; each crack dark with a pale lip below it.
  for (int i = 0; i < 9; ++i) {
    double x = rng.uniform(20, 460), y = rng.uniform(90, 310);
    std::string d = "M" + pt(x, y);
    for (int j = 0; j < 4; ++j) {
      x += rng.uniform(-14, 14);
      y += rng.uniform(-8, 8);
      d += " L" + pt(x, y);
    }
    cv.stroke(svgPath(d), darken(t.floor, .4).alpha(.45), .8);
    cv.at(0, 1, 0, 1, [&] { cv.stroke(svgPath(d), lighten(t.floor, .25).alpha(.3), .6); });
  }
  // Pebbles bedded in the earth, lit from the upper left.
  for (int i = 0; i < 26; ++i) {
    const double x = rng.uniform(10, 470), y = rng.uniform(86, 315);
    if (std::abs(x - 248) < 80 && std::abs(y - 185) < 70) continue;
    const double r = rng.uniform(1.5, 3.5);
    softShape(cv, ellipse(x + 1, y + 1.4, r, r * .7), kPlum.alpha(.35), 1.2);
    shade(cv, ellipse(x, y, r, r * .75), mix(Color::hex(0xc8b8a0), Color::hex(0x8a7a68), rng.uniform()),
          {.bevel = .5, .gloss = .2});
  }
  // The foot of the wall: the indigo dado's last hand of limewash, the mud plinth with its rounded lit top, and its
  // shade on the earth.
  adobe(cv, {0, 0, 480, 70}, t.panel);
  adobe(cv, {0, 50, 480, 20}, darken(t.floor, .12));
  cv.fill(roundRect({0, 49, 480, 3}, 1.5), lighten(t.floor, .12).alpha(.8));
  shadeBelow(cv, {0, 52, 480, 4}, .18);
  softShape(cv, roundRect({-10, 66, 500, 16}), kPlum.alpha(.4), 8);
  loosePatch(cv, kPatchNear);
  trenchPegs(cv, kPatchNear);
  // No tool lies here: the floor is dug with what the player makes, and a trowel by the patch would read as the way.
  // The sack stands back by the wall, small and in its shade.
  findsSack(cv, {40, 110, 64, 60});
  // The near corner: a palm basket of washed sherds, seen from above, cut by the screen's edge and dimmed by its shade.
  contactShadow(cv, 124, 318, 70, 10);
  castShadow(cv, 3, 4, 5, .5, [&] {
    const Shape rim = ellipse(124, 330, 74, 44);
    shade(cv, rim, Color::hex(0x9a8254), {.bevel = 2});
    cv.clip(rim, [&] {
      for (double r = 50; r < 76; r += 5) cv.stroke(ellipse(124, 330, r, r * .6), Color::hex(0x8a6a3a).alpha(.5), 1.2);
    });
    shade(cv, ellipse(124, 330, 56, 32), Color::hex(0x6a4a2a), {.bevel = -2});
    const Color sherds[] = {Color::hex(0x8a5a40), Color::hex(0x7a5038), Color::hex(0x9a8670), Color::hex(0x6a4430)};
    const Point at[] = {{90, 312}, {116, 304}, {142, 310}, {104, 318}, {134, 320}};
    for (int i = 0; i < 5; ++i)
      shade(cv, polygon({{at[i].x, at[i].y}, {at[i].x + 10, at[i].y - 8}, {at[i].x + 22, at[i].y - 3},
                         {at[i].x + 17, at[i].y + 6}, {at[i].x + 4, at[i].y + 7}}),
            sherds[i % 4], {.bevel = .9, .gloss = .25});
  });
  // Sherds kicked from the sieve, well apart from the patch: small, dusty and half trodden into the earth.
  castShadow(cv, .6, 1, 1, .3, [&] {
    const Point at[] = {{150, 110}, {420, 150}, {330, 300}};
    for (int i = 0; i < 3; ++i)
      shade(cv, polygon({{at[i].x, at[i].y}, {at[i].x + 4, at[i].y - 3}, {at[i].x + 8, at[i].y - 1},
                         {at[i].x + 6, at[i].y + 2}}),
            mix(t.floor, Color::hex(0x9a5a3a), .45), {.bevel = .4});
  });
  // The kilim's corner, woven in lozenges, its fringe on the earth.
  castShadow(cv, 2, 3, 4, .45, [&] {
    const Shape corner = polygon({{372, 320}, {480, 222}, {480, 320}});
    fabric(cv, corner, Color::hex(0xa8443a), 2);
    cv.clip(corner, [&] {
      cv.stroke(segment(392, 322, 482, 240), kTileBlue, 7);
      cv.stroke(segment(412, 322, 482, 258), Color::hex(0xe8c878), 2);
      for (double k = 0; k < 4; ++k) {
        const double x = 440 + k * 18, y = 318 - k * 16;
        cv.fill(polygon({{x, y - 8}, {x + 7, y}, {x, y + 8}, {x - 7, y}}), Color::hex(0xe8c878));
      }
    });
    for (double k = 0; k < 20; ++k) {
      const double x = 376 + k * 5.2, y = 318 - k * 4.8;
      cv.stroke(segment(x, y, x - 4, y - 4.5), Color::hex(0xd8c8a4), 1);
    }
  });
  ambient(cv, t.ambient);
  lightPool(cv, 248, 185, 220, 140, kLamplight, .36);
  develop(cv, {.vignette = .4});
}

// The hole dug in the patch: a lip of thrown-up earth, the far side's layers lit, the floor of the hole in shade
// where the awl lies, and the heap of spoil beside it.
void floorDug(Canvas& cv) {
  const Point c{Rect(kDigSpot).center().x + 6, Rect(kDigSpot).center().y + 2};
  Rng rng(7);
  const Color spoil = darken(t.floor, .12);
  // The heap of spoil to the right, crumbly, its clods each lit on top.
  castShadow(cv, 3, 5, 7, .5, [&] {
    shade(cv, svgPath("M" + pt(c.x + 36, c.y + 34) + " Q" + pt(c.x + 58, c.y - 6) + " " + pt(c.x + 80, c.y + 2) + " Q" +
                      pt(c.x + 104, c.y + 20) + " " + pt(c.x + 96, c.y + 40) + " Q" + pt(c.x + 66, c.y + 50) + " " +
                      pt(c.x + 36, c.y + 34) + "Z"),
          spoil, {.bevel = 3});
  });
  for (int i = 0; i < 34; ++i) {
    const double x = c.x + 70 + rng.uniform(-28, 26), y = c.y + 22 + rng.uniform(-18, 14), r = rng.uniform(1.5, 4);
    shade(cv, ellipse(x, y, r, r * .75), darken(t.floor, rng.uniform(.02, .3)), {.bevel = .6});
  }
  // The lip: loosened earth in a ring round the mouth.
  const Shape lip = ellipse(c.x, c.y, 56, 40);
  softShape(cv, ellipse(c.x + 2, c.y + 3, 60, 44), kPlum.alpha(.3), 7);
  softShape(cv, lip, darken(t.floor, .1), 4);
  cv.clip(lip, [&] {
    for (int i = 0; i < 60; ++i) {
      const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(.8, 1);
      const Point p{c.x + 54 * d * std::cos(a), c.y + 38 * d * std::sin(a)};
      shade(cv, ellipse(p.x, p.y, rng.uniform(1.2, 3)), darken(t.floor, rng.uniform(0, .25)), {.bevel = .5});
    }
  });
  // The mouth and the pit: the far wall faces the light and shows its layers, the near wall is hidden under the lip.
  const Shape mouth = ellipse(c.x, c.y, 46, 31);
  cv.fill(mouth, Color::hex(0x5a3c2c));
  cv.clip(mouth, [&] {
    const Color layers[] = {Color::hex(0x9a7458), Color::hex(0x7a5a44), Color::hex(0x8a6248), Color::hex(0x6a4a38)};
    for (int i = 0; i < 4; ++i) {
      const double y = c.y - 31 + i * 7;
      cv.fill(svgPath("M" + pt(c.x - 50, y) + " Q" + pt(c.x - 20, y + 3) + " " + pt(c.x, y + 1) + " T" + pt(c.x + 50, y + 2) +
                      " L" + pt(c.x + 50, c.y + 40) + " L" + pt(c.x - 50, c.y + 40) + "Z"),
              layers[i]);
    }
    // The floor of the pit, darker and packed, with a pebble or two.
    cv.fill(ellipse(c.x + 2, c.y + 10, 40, 22), Color::hex(0x4a3226));
    softShape(cv, ellipse(c.x + 2, c.y + 12, 34, 17), Color::hex(0x5a4030), 6);
    for (int i = 0; i < 6; ++i)
      shade(cv, ellipse(c.x + rng.uniform(-28, 28), c.y + rng.uniform(4, 20), rng.uniform(1.2, 2.2)),
            Color::hex(0x8a7868), {.bevel = .4});
  });
  innerShadow(cv, mouth, 6, 8, .7);
  // Where the awl lies on the pit's floor, its shade under it.
  const Point grip{kAwlAt.x + 90 * kAwlScale + 9.9 + 2, kAwlAt.y + 90 * kAwlScale - 9.9 + 3};
  const Point tip{kAwlAt.x + 90 * kAwlScale - 10.5 + 2, kAwlAt.y + 90 * kAwlScale + 10.5 + 3};
  softShape(cv, svgPath("M" + pt(grip.x + 2, grip.y - 2) + " L" + pt(tip.x, tip.y) + " L" + pt(grip.x - 2, grip.y + 2) + "Z"),
            Color::hex(0x1a0e10, .5), 2);
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Hotspot> studs;
  for (int i = 0; i < kCircleLock.count; ++i) studs.push_back({"stud " + std::to_string(i), kCircleLock.wheels[i]});
  return {
      closeUp(kPictures, kCircleBg, circleNear, studs),
      overlay(kPictures, kCircleOpen, circleOpen, overlayLight(t.ambient, {245, 160})),
      sprite(kPictures, kSwitchLit0, kSwitchLitSize, kSwitchLitSize,
             [](Canvas& cv) { litStud(cv, {kSwitchLitSize / 2, kSwitchLitSize / 2}, 6.5); },
             overlayLight(t.ambient, {10, 10}, 0)),
      closeUp(kPictures, kDoorBg, doorNear, {{"keyhole", kKeyhole}}),
      closeUp(kPictures, kDrawerBg, drawerNear, {{"knob 1", kDrawerLock.wheels[0]}, {"knob 2", kDrawerLock.wheels[1]}}),
      overlay(kPictures, kDrawerOpen, drawerOpen, overlayLight(t.ambient, {250, 190})),
      sprite(kPictures, kKnob0 + 0, kKnobSize, kKnobSize,
             [](Canvas& cv) { pointerKnob(cv, {kKnobSize / 2, kKnobSize / 2}, kKnobRadius, 0); },
             overlayLight(t.ambient, {22, 22}, 0)),
      sprite(kPictures, kKnob0 + 1, kKnobSize, kKnobSize,
             [](Canvas& cv) { pointerKnob(cv, {kKnobSize / 2, kKnobSize / 2}, kKnobRadius, 1); },
             overlayLight(t.ambient, {22, 22}, 0)),
      sprite(kPictures, kKnob0 + 2, kKnobSize, kKnobSize,
             [](Canvas& cv) { pointerKnob(cv, {kKnobSize / 2, kKnobSize / 2}, kKnobRadius, 2); },
             overlayLight(t.ambient, {22, 22}, 0)),
      sprite(kPictures, kKnob0 + 3, kKnobSize, kKnobSize,
             [](Canvas& cv) { pointerKnob(cv, {kKnobSize / 2, kKnobSize / 2}, kKnobRadius, 3); },
             overlayLight(t.ambient, {22, 22}, 0)),
      closeUp(kPictures, kFloorBg, floorNear, {{"dig", kDigSpot}}),
      overlay(kPictures, kFloorDugOverlay, floorDug, overlayLight(t.ambient, {248, 185})),
      closeUp(kPictures, kLightBg, lampNear, {{"paper right", kPaper2ByLamp.spot}}),
  };
}

}  // namespace art::room13
