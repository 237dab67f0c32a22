// Close-ups: each paints its wall's scene again through a camera that brings the prop near, relights it and paints
// the prop once more at full size over it; the changing parts (lit screen, open locks, rings, buttons) are overlays.
#include <algorithm>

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

void plateBackground(Canvas& cv) {
  wallSeenNear(cv, kRoom, 2, kPlateNear, kPlateOnWall);
  circleLockPlate(cv);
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
                          terminal(cv);
                          closeLight(cv, {250, 140});
                          // The lamp's light across the table top before the case.
                          lightPool(cv, 200, 232, 180, 40, kLamplight, .25);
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
        watchDoor(cv, {kDoorNear.x, kDoorNear.y, kDoorNear.w, kDoorNear.h * kDoorLeafOnWall.h / Rect(kDoorOnWall).h});
        // The wall's own light, brought near with it (the lantern's pool on the limewash and on the fish box under
        // it), and the close-up's pool on the door; nothing here is an overlay that must match a relit ground.
        lightPool(cv, 260, 170, 220, 160, kLamplight, .35);
        develop(cv, {.vignette = .5});
      },
      {{"door", kDoorLock}}));
  return all;
}

}  // namespace art::room34
