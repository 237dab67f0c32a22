// Close-ups: each paints its wall's scene again through a camera that brings the prop near, relights it and paints
// the prop once more at full size over it; the changing parts (lit screen, open locks, rings, buttons) are overlays.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/word_lock.h"
#include "rooms/room34/room34.h"

namespace art::room34 {

using namespace level34;
using namespace palette;

namespace {

// A rectangle of the aspect of `spot`, `h` high and centred on cx, from the top y.
Rect nearOf(Rect spot, double cx, double y, double h) {
  const double w = h * spot.w / spot.h;
  return {cx - w / 2, y, w, h};
}

const Rect kWindowNear = nearOf(kWindowOnWall, 235, 72, 240);
// The door stands whole, its arch under the time plate's margin and its foot above the screen's edge, near enough
// that the wall's own corner reaches the frame's right edge.
const Rect kDoorNear = nearOf(kDoorOnWall, 240, 76, 240);

void closeLight(Canvas& cv, Point subject, Color c = kLamplight) {
  ambient(cv, lighten(kWatchTheme.ambient, .25));
  lightPool(cv, subject.x, subject.y, 220, 160, c, .5);
  lightPool(cv, 120, 70, 260, 200, kLamplight, .2);
}

// An overlay or a part lit as its close-up is, on `subject`, with no grain of its own.
Finishing litAt(Point subject) {
  return {.light = [subject](Canvas& cv) { closeLight(cv, subject); }, .develop = {.vignette = 0, .grain = 0}};
}

// An opened compartment seen from a little above: its ceiling and back in the deepest shade, side walls and a floor in
// perspective, and a soft shadow on the floor where the key half lies (`rest`, the middle of the key's drawn box).
void niche(Canvas& cv, Rect o, Point rest) {
  const Color inside = Color::hex(0x5a3c2c);
  const double in = o.w * .12, back = o.y + o.h * .22, floorY = o.y + o.h * .62;
  cv.fill(roundRect(o, 3), darken(inside, .5));
  wood(cv, roundRect({o.x + in, back, o.w - 2 * in, floorY - back}), {o.x, back, o.w, floorY - back},
       darken(inside, .2), Grain::Across, .6);
  for (int side = 0; side < 2; side++) {
    const double x0 = side ? o.right() : o.x, x1 = side ? o.right() - in : o.x + in;
    wood(cv, polygon({{x0, o.y}, {x1, back}, {x1, floorY}, {x0, o.bottom()}}), o,
         side ? darken(inside, .05) : lighten(inside, .12), Grain::Along, .5);
  }
  Shape floor = polygon({{o.x + in, floorY}, {o.right() - in, floorY}, {o.right(), o.bottom()}, {o.x, o.bottom()}});
  wood(cv, floor, o, lighten(inside, .22), Grain::Across, .6);
  cv.fill(floor, Paint::vertical({o.x, floorY, o.w, o.bottom() - floorY}, {{0, kPlum.alpha(.5)}, {1, kPlum.alpha(0)}}));
  innerShadow(cv, roundRect(o, 3), 4, 5, .75);
  // The room's light reaches in over the sill and pools where the key half lies, so that it reads against the dark.
  cv.clip(floor, [&] {
    softShape(cv, ellipse(rest.x, (floorY + o.bottom()) / 2, o.w * .42, (o.bottom() - floorY) * .6),
              Color::hex(0xf0c890, .55), 6);
  });
  haze(cv, ellipse(rest.x, rest.y, o.w * .3, o.h * .35), Color::hex(0xffd8a0, .22), 8);
}

// Seen near, the plate shows its years: the iron round the socket polished in a ring where fingers turn the rings,
// fine scratches across it, the oak darkened by hands round the drawer and its screws each turned its own way.
void plateWear(Canvas& cv) {
  const Point c{245, 113};
  Rng rng(0x34c1u);
  cv.clip(ellipse(c.x, c.y + 11, 66, 58) + ellipse(c.x, c.y, 47), [&] {
    cv.stroke(ellipse(c.x, c.y, 52), kHighlight.alpha(.2), 6);
    for (int i = 0; i < 14; i++) {
      const double a = rng.uniform(0, 6.283), r = rng.uniform(49, 62), l = rng.uniform(.08, .3);
      cv.stroke(svgPath("M" + std::to_string(c.x + r * std::cos(a)) + " " + std::to_string(c.y + r * std::sin(a)) +
                        " L" + std::to_string(c.x + r * std::cos(a + l)) + " " +
                        std::to_string(c.y + r * std::sin(a + l))),
                kHighlight.alpha(rng.uniform(.15, .3)), .5);
    }
  });
  const Rect drawer = Rect(kKey1InLock).inset(-6);
  softShape(cv, ellipse(drawer.centerX(), drawer.y + 2, drawer.w * .45, 10), Color::hex(0x2a1a12, .3), 6);
  // The drawer sits in its opening with a dark gap round it, its pull screwed on at both ends and rubbed bright.
  const Rect front = Rect(kKey1InLock).inset(2);
  cv.stroke(roundRect(front.inset(-1.2), 5), Color::hex(0x1e140e, .75), 1.4);
  cv.stroke(segment(front.x + 2, front.bottom() + 2.2, front.right() - 2, front.bottom() + 2.2), kHighlight.alpha(.25), .8);
  for (double x : {front.centerX() - 12.5, front.centerX() + 12.5})
    screw(cv, x, front.y + 8.5, 1.6, rng.uniform(0, 180), kBrass, darken(kBrass, .7));
  softShape(cv, ellipse(front.centerX(), front.y + 15, 16, 4), kHighlight.alpha(.14), 3);
  for (int k = 0; k < 4; k++) {
    const double a = (45 + 90 * k) * 3.14159265358979 / 180;
    screw(cv, c.x + 58 * std::sin(a), c.y + 11 - 50 * std::cos(a), 2.6, rng.uniform(0, 180),
          Color::hex(0x5a5860), darken(Color::hex(0x5a5860), .7));
  }
  const Rect plate = kPlateNear;
  for (Point p : {Point{plate.x + 12, plate.y + 12}, Point{plate.right() - 12, plate.y + 12},
                  Point{plate.x + 12, plate.bottom() - 12}, Point{plate.right() - 12, plate.bottom() - 12}})
    screw(cv, p.x, p.y, 3.6, rng.uniform(0, 180), kBrass, darken(kBrass, .7));
}

void plateBackground(Canvas& cv) {
  wallSeenNear(cv, kRoom, 2, kPlateNear, kPlateOnWall);
  circleLockPlate(cv);
  plateWear(cv);
}

// The terminal seen near: sat on the table with its shadow under it, its case screwed at the corners, the table top
// ringed where mugs have stood and scratched where charts are pulled across it.
void terminalNear(Canvas& cv) {
  contactShadow(cv, 250, 195, 84, 5);
  terminal(cv);
  Rng rng(0x34d1u);
  for (Point p : {Point{179, 89}, Point{321, 89}, Point{179, 187}, Point{321, 187}})
    screw(cv, p.x, p.y, 2.4, rng.uniform(0, 180), darken(kBrass, .15), darken(kBrass, .8));
  // Ventilation slots cut in the case's side above the card plate's ends.
  for (int i = 0; i < 5; i++) {
    const double y = 112 + i * 8;
    for (double x : {177.0, 317.0}) shade(cv, roundRect({x, y, 6, 2.6}, 1.2), Color::hex(0x241814), {.bevel = -.5});
  }
  for (Point p : {Point{344, 186}, Point{68, 188}}) {
    cv.stroke(ellipse(p.x, p.y, 11, 3.6), Color::hex(0x3a2418, .3), 1.4);
    cv.stroke(ellipse(p.x + 1, p.y + .4, 9.5, 3), Color::hex(0x3a2418, .14), .9);
  }
  for (int i = 0; i < 12; i++) {
    const double x = i % 2 ? rng.uniform(40, 150) : rng.uniform(332, 440), y = rng.uniform(182, 196);
    cv.stroke(segment(x, y, x + rng.uniform(8, 22), y + rng.uniform(-1, 1)), kHighlight.alpha(rng.uniform(.08, .18)), .6);
  }
}

// The door seen near: knots in its planks, the grain worn pale round the lock where hands push it, rust run down
// from the straps' studs and the foot scuffed by boots.
void doorWear(Canvas& cv, Rect r) {
  Rng rng(0x34e1u);
  cv.clip(arch(r, r.w * .4), [&] {
    // Knots, each a dark heart with the grain's rings drawn out long round it.
    for (int i = 0; i < 4; i++) {
      const double x = r.x + r.w * (i + .5 + (i > 1)) / 5 + rng.uniform(-3, 3), y = rng.uniform(r.y + 40, r.bottom() - 40);
      cv.fill(ellipse(x, y, 1.6, 2.6), Color::hex(0x3a1e10, .6));
      for (int k = 1; k < 4; k++) cv.stroke(ellipse(x, y, 1.6 + k * 1.3, 2.6 + k * 4.5), Color::hex(0x5a321a, .3 - k * .06), .6);
    }
    // The lantern beside the door lights its left side; the leaf turns into shade towards its right edge.
    cv.fill(roundRect(r), Paint::linear({r.x, 0}, {r.right(), 0}, {{0, kHighlight.alpha(.08)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.28)}}));
    softShape(cv, ellipse(r.right() - r.w * .22, r.y + r.h * .56, r.w * .16, r.h * .12), kHighlight.alpha(.14), 8);
    for (double f : {.3, .75})
      for (double x = r.x + r.w * .1; x < r.right(); x += r.w * .2) {
        const double y = r.y + r.h * (f + .05);
        softShape(cv, roundRect({x - 1.1, y, 2.2, rng.uniform(9, 20)}, 1.1), Color::hex(0x8a3a14, .6), 1);
      }
    const Rect foot{r.x, r.bottom() - r.h * .14, r.w, r.h * .14};
    for (int i = 0; i < 16; i++) {
      const double x = rng.uniform(foot.x + 4, foot.right() - 12), y = rng.uniform(foot.y + 4, foot.bottom() - 4);
      cv.stroke(segment(x, y, x + rng.uniform(4, 12), y + rng.uniform(-2, 2)), kHighlight.alpha(.16), .7);
    }
  });
}

// The lit screen: the code's chevrons in a row in pressing order, left to right, each in a box of the lock buttons'
// rounded-square shape, the boxes joined by a line and underlined by an arrow running the way they are read.
void litScreen(Canvas& cv) {
  const Rect g = kScreenGlass;
  cv.clip(roundRect(g, 6), [&] {
    cv.fill(roundRect(g), Paint::radial(g.center(), g.w * .7, {{0, Color::hex(0x1f5a40)}, {1, Color::hex(0x0e2a22)}}));
    for (double y = g.y + 1; y < g.bottom(); y += 2.5) cv.stroke(segment(g.x, y, g.right(), y), kPlum.alpha(.2), .6);
    constexpr int kPresses = sizeof(kDirectionCode) / sizeof(kDirectionCode[0]);
    const double box = 26, cy = g.y + g.h * .4;
    auto centreX = [&](int i) { return g.x + g.w * (i + .5) / kPresses; };
    for (int i = 0; i + 1 < kPresses; i++)
      cv.stroke(segment(centreX(i) + box / 2, cy, centreX(i + 1) - box / 2, cy), kScreenGreen, 1.4);
    for (int i = 0; i < kPresses; i++) {
      const double cx = centreX(i);
      cv.stroke(roundRect({cx - box / 2, cy - box / 2, box, box}, 5), kScreenGreen, 1.4);
      cv.place(cx, cy, kDirectionCode[i] == kRight ? 1 : -1, 1, [&] { chevronGlyph(cv, 16, kScreenGreen); });
    }
    const double y = cy + box / 2 + 8, x1 = centreX(0) - box / 2, x2 = centreX(kPresses - 1) + box / 2;
    const Color dim = kScreenGreen.alpha(.6);
    cv.stroke(segment(x1, y, x2 - 4, y), dim, 1.2);
    cv.fill(polygon({{x2, y}, {x2 - 6, y - 3.5}, {x2 - 6, y + 3.5}}), dim);
  });
  glow(cv, roundRect(g, 6));
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> all;
  all.push_back(closeUp(kPictures, kWindowBg, [](Canvas& cv) {
    wallSeenNear(cv, kRoom, 1, kWindowNear, kWindowOnWall);
    roundWindow(cv, kWindowNear);
    closeLight(cv, kWindowNear.center(), kWarmLight);
    develop(cv, {.vignette = .5});
  }));
  all.push_back(closeUp(kPictures, kCircleLockBg,
                        [](Canvas& cv) {
                          plateBackground(cv);
                          closeLight(cv, {245, 150});
                          // The stove's fire, out of frame to the left, warm on the plate's left edge and the dado.
                          lightPool(cv, 30, 300, 200, 200, Color::hex(0xffb070), .3);
                          develop(cv, {.vignette = .5});
                        },
                        {{"inner ring", kInnerRingSpot}, {"outer ring", kOuterRingSpot}, {"key half", kKey1InLock}}));
  // Open: both notches where the window's panes are, the drawer pulled out on its empty niche.
  all.push_back(overlay(
      kPictures, kCircleLockOpen,
      [](Canvas& cv) {
        const Point c{245, 113};
        cv.at(c.x, c.y, kQuarterTurn * kCircleLock.code[kOuter], 1, [&] { outerRing(cv, {0, 0}, kOuterRingSize / 2); });
        cv.at(c.x, c.y, kQuarterTurn * kCircleLock.code[kInner], 1, [&] { innerRing(cv, {0, 0}, kInnerRingSize / 2); });
        // The drawer's front has dropped forward on its hinges: its inner face shows, and its edge's thickness.
        Rect o = Rect(kKey1InLock).inset(2);
        niche(cv, o, {kKey1InLockAt.x + 18, kKey1InLockAt.y + 18});
        Rect flap{o.x - 3, o.bottom() - 1, o.w + 6, 12};
        castShadow(cv, 0, 3, 3, .5, [&] {
          shade(cv,
                polygon({{flap.x, flap.y},
                         {flap.right(), flap.y},
                         {flap.right() + 4, flap.bottom()},
                         {flap.x - 4, flap.bottom()}}),
                darken(Color::hex(0x8a5a22), .1), {.bevel = 1.2});
          shade(cv, roundRect({flap.x - 4, flap.bottom() - 1, flap.w + 8, 3.5}, 1), Color::hex(0xa8722e),
                {.bevel = .6});
        });
        for (double x : {o.x + 8, o.right() - 14}) brass(cv, roundRect({x, o.bottom() - 2.5, 6, 4}, 1), .5);
      },
      litAt({245, 150})));
  all.push_back(sprite(
      kPictures, kOuterRing, 94, 94,
      [](Canvas& cv) {
        outerRing(cv, {kOuterRingSize / 2, kOuterRingSize / 2}, kOuterRingSize / 2 - 1);
      },
      litAt({30, 30})));
  all.push_back(sprite(
      kPictures, kInnerRing, 50, 50,
      [](Canvas& cv) {
        innerRing(cv, {kInnerRingSize / 2, kInnerRingSize / 2}, kInnerRingSize / 2 - 1);
      },
      litAt({15, 15})));
  all.push_back(closeUp(kPictures, kComputerBg,
                        [](Canvas& cv) {
                          wallSeenNear(cv, kRoom, 0, kTerminalNear, kComputerOnWall);
                          // The panelling falls into shade away from the lamp at the left.
                          cv.fill(roundRect({0, 0, 480, 165}),
                                  Paint::linear({110, 0}, {480, 0}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.32)}}));
                          terminalNear(cv);
                          closeLight(cv, {250, 140});
                          // The lamp's light across the table top before the case.
                          lightPool(cv, 200, 232, 180, 40, kLamplight, .25);
                          // and its glow on the panelling behind it, falling off across the wall.
                          lightPool(cv, 100, 140, 115, 120, kWarmLight, .45);
                          develop(cv, {.vignette = .5});
                        },
                        {{"reader", kCardReader}}));
  all.push_back(overlay(
      kPictures, kComputerOn,
      [](Canvas& cv) {
        litScreen(cv);
        // The card sits in the reader brass edge first, its cream board and navy rule showing, its lamp lit.
        const Rect shown{kCardSlot.x + 6, kCardSlot.y - 2, kCardSlot.w - 12, 6};
        shade(cv, roundRect(shown, 1), Color::hex(0xefe2c2), {.bevel = .6});
        cv.stroke(segment(shown.x + 3, shown.y + 2, shown.right() - 3, shown.y + 2), Color::hex(0x24385a).alpha(.8),
                  .8);
        shade(cv, ellipse(300, 181, 2.4), kScreenGreen, {.bevel = .4});
        glow(cv, ellipse(300, 181, 2.4));
      },
      litAt({250, 140})));
  all.push_back(closeUp(kPictures, kDirectionLockBg,
                        [](Canvas& cv) {
                          // The stove wall at the chest's own nearness: only the corner and the dado beside it
                          // show, as on the wall; the stove and its crate stand out of frame to the right.
                          wallSeenNear(cv, kRoom, 2, kChestNear, kChestOnWall);
                          directionChest(cv);
                          closeLight(cv, {260, 200});
                          develop(cv, {.vignette = .5});
                        },
                        {{"left", kLeftButton}, {"right", kRightButton}, {"key half", kKey2InLock}}));
  all.push_back(overlay(
      kPictures, kDirectionLockOpen,
      [](Canvas& cv) {
        Rect hatch = Rect(kKey2InLock).inset(4);
        niche(cv, hatch, {kKey2InLockAt.x + 18, kKey2InLockAt.y + 18});
        // The hatch swung open to the left on its hinges.
        castShadow(cv, -2, 3, 3, .5, [&] {
          // The same oak hatch as shut, its inner face towards us in shade, its edge's thickness at the opening.
          Shape leaf = polygon({{hatch.x - 3, hatch.y},
                                {hatch.x - 17, hatch.y + 6},
                                {hatch.x - 17, hatch.bottom() - 6},
                                {hatch.x - 3, hatch.bottom()}});
          wood(cv, leaf, {hatch.x - 18, hatch.y, 16, hatch.h}, darken(Color::hex(0x8a6a3a), .15), Grain::Along, 1);
          wood(cv, roundRect({hatch.x - 3, hatch.y, 3, hatch.h}), {hatch.x - 3, hatch.y, 3, hatch.h},
               Color::hex(0xa8824a), Grain::Along, .4);
        });
        for (double y : {hatch.y + 8, hatch.bottom() - 12})
          metal(cv, roundRect({hatch.x - 5, y, 7, 4}, 1), kIronPaint, .6);
        // Both buttons lit: the lock is solved.
        for (Point c : {Point{kLeftPressedAt.x + kButtonSize / 2, kLeftPressedAt.y + kButtonSize / 2},
                        Point{kRightPressedAt.x + kButtonSize / 2, kRightPressedAt.y + kButtonSize / 2}}) {
          cv.fill(ellipse(c.x, c.y, kButtonSize * .45), kScreenGreen.alpha(.35));
          glow(cv, ellipse(c.x, c.y, kButtonSize * .45));
        }
      },
      litAt({260, 200})));
  all.push_back(sprite(
      kPictures, kRightPressed, 38, 38,
      [](Canvas& cv) {
        chevronButton(cv, {kButtonSize / 2, kButtonSize / 2}, kButtonSize * .8, true, true);
      },
      litAt({10, 10})));
  all.push_back(closeUp(
      kPictures, kDoorBg,
      [](Canvas& cv) {
        wallSeenNear(cv, kRoomNearDoor, 3, kDoorNear, kDoorOnWall);
        const Rect leaf{kDoorNear.x, kDoorNear.y, kDoorNear.w, kDoorNear.h * kDoorLeafOnWall.h / Rect(kDoorOnWall).h};
        watchDoor(cv, leaf);
        doorWear(cv, leaf);
        // The wall's own light, brought near with it (the lantern's pool on the limewash and on the fish box under
        // it), and the close-up's pool on the door; nothing here is an overlay that must match a relit ground.
        lightPool(cv, 210, 170, 220, 160, kLamplight, .24);
        develop(cv, {.vignette = .5});
      },
      {{"door", kDoorLock}}));
  return all;
}

}  // namespace art::room34
