// Close-ups: each paints its wall's scene again through a camera that brings the prop near, then relights it.
#include <algorithm>
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/study.h"
#include "rooms/room37/room37.h"

namespace art::room37 {

using namespace level37;
using namespace palette;

namespace {

// Where the lantern stands in its close-up (the switch knob's door lies on kLightSwitch).
constexpr Rect kLanternNear{210, 62, 106, 170};

Rect lanternOnWall() {
  return fitted({0, 0, 40, 64}, kLanternOnWall);
}

// The lantern's corner; lit, its shutter throws a window of light on the wall with the window lock's symbols.
void lanternCorner(Canvas& cv, bool lit) {
  // Nearer, the corner would run off the wall's end, so the camera looks at a bare stretch of the same shell.
  constexpr double kShift = -200;
  seenFrom(cv, kLanternNear, lanternOnWall().moved(kShift, 0), [&] {
    studyShell(cv);
    lanternCrate(cv, kLanternCrate.moved(kShift, 0));
    // The corner away from the lamps: a little dimmer than the room, never dark.
    ambient(cv, darken(kStudyTheme.ambient, .1));
  });
  lantern(cv, kLanternNear, lit);
  if (!lit) {
    lightPool(cv, 260, 150, 220, 140, kLamplight, .25);
    lightPool(cv, 263, 208, 40, 30, kLamplight, .35);  // the switch knob catches the room's light
    return develop(cv, {.vignette = .55});
  }
  // The window of light falls left of the lantern, so its roof, ring and shutter stand clear of it. It has the
  // window lock's shape: an arched window, its fanlight's bars and its mullion and transom thrown as shadows.
  Point c{std::min<double>(kLitClueAt.x, kLanternNear.x - 12 - 48), kLitClueAt.y};
  const Rect outer{c.x - 48, c.y - 64, 96, 104};
  Shape window = arch(outer, 26);
  lightPatch(cv, window, kWarmLight, 1.3, 1.4);
  lightPool(cv, c.x + 40, c.y + 20, 170, 130, kWarmLight, .55);
  cv.fill(window, kCream.alpha(.3));
  cv.clip(window, [&] {
    const Color bar = kPlum.alpha(.7);
    cv.fill(roundRect({c.x - 2.5, outer.y, 5, outer.h}), bar);
    cv.fill(roundRect({outer.x, c.y - 42, outer.w, 4}), bar);
    for (double a : {-60.0, -30.0, 30.0, 60.0}) {
      const double r = a * M_PI / 180;
      cv.stroke(segment(c.x, c.y - 40, c.x + 60 * std::sin(r), c.y - 40 - 60 * std::cos(r)), bar, 2.4);
    }
  });
  cv.stroke(window, kPlum.alpha(.35), 3);
  for (int i = 0; i < 2; i++) {
    double x = c.x + (i ? 24 : -24);
    Emblem e = emblemOf(kWindowLock.wheels.code[i]);
    // A shadow thrown by the slide.
    silhouette(cv, kPlum.alpha(.8), [&] { emblem(cv, e, {x - 17, c.y - 28, 34, 34}); });
    // The slide's sun is cut round its disc, so its shadow is a ring of rays, never a star.
    if (e == Emblem::Sun) cv.fill(ellipse(x, c.y - 11, 8.6), Color::hex(0xffe6b0));
    orderPips(cv, x, c.y + 22, i + 1, 2.8, kPlum);
  }
  haze(cv,
       polygon({{kLanternNear.x + 10, 146}, {kLanternNear.x + 10, 176}, {c.x + 48, c.y + 40}, {c.x + 48, c.y - 50}}),
       Color::hex(0xffd890, .18), 4);
  develop(cv, {.vignette = .5});
}

// The door seen near: a walnut leaf of four fielded panels between fluted pilasters on plinth blocks, under a
// corniced head, on a stone step; drawn over the whole of the door's spot and whole below the top bar.
void doorway(Canvas& cv) {
  const Color leafWood = Color::hex(0x8e5a38), casing = darken(kStudyTheme.timber, .05);
  const Rect leaf{203, 92, 124, 204};
  contactShadow(cv, 265, 304, 110, 6);
  shade(cv, roundRect({166, 294, 198, 11}, 2), Color::hex(0x9a8a7a), {.bevel = 1.4});
  cv.fill(roundRect({166, 302, 198, 3}), kPlum.alpha(.3));
  castShadow(cv, 2, 3, 4, .45, [&] {
    for (double x : {175.0, 327.0}) {
      Rect p{x, 90, 28, 206};
      wood(cv, roundRect(p, 1), p, casing, Grain::Along, 1.6);
      for (double fx = x + 7; fx < x + 24; fx += 7) {
        shade(cv, roundRect({fx - 1.6, 104, 3.2, 150}, 1.6), darken(casing, .18), {.bevel = -.6});
      }
      wood(cv, roundRect({x - 2, 262, 32, 34}, 1), {x - 2, 262, 32, 34}, darken(casing, .1), Grain::Across, 1.2);
      wood(cv, roundRect({x - 2, 90, 32, 10}, 1), {x - 2, 90, 32, 10}, lighten(casing, .08), Grain::Across, 1);
    }
    Rect head{168, 76, 194, 16};
    wood(cv, roundRect(head, 1.5), head, casing, Grain::Across, 1.6);
    wood(cv, roundRect({172, 88, 186, 5}, 1), head, darken(casing, .12), Grain::Across, .8);
  });
  cv.fill(roundRect(leaf), kPlum);
  wood(cv, roundRect(leaf.inset(1)), leaf, leafWood, Grain::Along, 1.6);
  innerShadow(cv, roundRect(leaf), 3, 3, .5);
  for (double x : {leaf.x + 12, leaf.x + 68})
    for (Rect p : {Rect{x, leaf.y + 14, 44, 86}, Rect{x, leaf.y + 116, 44, 74}}) {
      shade(cv, roundRect(p, 1.5), darken(leafWood, .15), {.bevel = -1.8});
      wood(cv, roundRect(p.inset(6), 1.5), p, lighten(leafWood, .06), Grain::Along, 1.4);
    }
  for (double y : {leaf.y + 18, leaf.bottom() - 36})
    metal(cv, roundRect({leaf.x - 2, y, 6, 20}, 1.5), darken(kBrass, .15), .6);
  // The lock: a brass escutcheon with its keyhole under a round knob, on the lock stile.
  castShadow(cv, 1, 2, 1.6, .5, [&] {
    metal(cv, roundRect({leaf.right() - 20, 168, 13, 40}, 6), kBrass, 1);
    metal(cv, ellipse(leaf.right() - 13.5, 180, 7.5), kBrass, 1.6);
    cv.fill(ellipse(leaf.right() - 13.5, 195, 2.4), kPlum);
    cv.fill(polygon({{leaf.right() - 14.6, 195},
                     {leaf.right() - 12.4, 195},
                     {leaf.right() - 11.4, 203},
                     {leaf.right() - 15.6, 203}}),
            kPlum);
  });
}

Picture lockCloseUp(const WordLock& lock, const room::Rect& onWall, int wall) {
  return closeUp(kPictures, lock.background,
                 [&lock, onWall, wall](Canvas& cv) {
                   WordLockSpots spots = spotsOf(lock);
                   nearWall(cv, kRoom, wall, wordLockFrame(lookOf(cv, lock).frame, spots.drums), onWall,
                            spots.drums.center());
                   develop(cv, {.vignette = .45});
                 },
                 {{"left wheel", lock.wheels.wheels[0]},
                  {"right wheel", lock.wheels.wheels[1]},
                  {"left symbol", {kLeftSymbolAt.x, kLeftSymbolAt.y, 20, 20}},
                  {"right symbol", {kRightSymbolAt.x, kRightSymbolAt.y, 20, 20}},
                  {"open mark", {kOpenMarkAt.x, kOpenMarkAt.y, 20, 20}}});
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  // The door stands whole under the top bar, its step on the boards; its doorway covers the keyhole's spot.
  constexpr double kDoorScale = 224.0 / 150;
  const Rect doorNear{265 - kDoorPainted.w * kDoorScale / 2, 76, kDoorPainted.w * kDoorScale, 224};
  return {
      lockCloseUp(kWallpaperLock, kWallpaperLockOnWall, 0),
      lockCloseUp(kLightLock, kLightLockOnWall, 1),
      lockCloseUp(kClockLock, kClockLockOnWall, 2),
      lockCloseUp(kWindowLock, kWindowLockOnWall, 3),
      closeUp(kPictures, kWallpaperBg,
              [](Canvas& cv) {
                nearWall(cv, kRoom, 0, kScreen, kWallpaperView, {kWallpaperClueAt.x, kWallpaperClueAt.y});
                develop(cv, {.vignette = .45});
              }),
      closeUp(kPictures, kCabinetBg,
              [](Canvas& cv) {
                nearWall(cv, kRoom, 0, kScreen, kCabinetPainted, {240, 200});
                develop(cv, {.vignette = .45});
              },
              {{"key", kKeyInCabinet}}),
      closeUp(kPictures, kCabinetOpen,
              [](Canvas& cv) {
                // The compartment's door swung open on its left hinge, an empty velvet bed behind it.
                shade(cv, roundRect({204, 236, 72, 42}, 2), Color::hex(0x5a1e2c), {.bevel = -2.4});
                fabric(cv, roundRect({212, 262, 56, 12}, 5), Color::hex(0x8e2f40), 1.5);
                innerShadow(cv, roundRect({204, 236, 72, 42}, 2), 3, 3, .7);
                wood(cv, polygon({{190, 230}, {204, 236}, {204, 278}, {190, 286}}), {186, 230, 20, 56}, kCabinetTimber,
                     Grain::Along, 1);
                ambient(cv, kStudyTheme.ambient);
                lightPool(cv, 240, 200, 190, 130, kLamplight, .5);
                develop(cv, {.vignette = .45, .grain = .5});
              }),
      {fileOf(kPictures, kIndicatorWallpaper), 40, 40,
       [](Canvas& cv) {
         wood(cv, roundRect({0, 0, 20, 20}), {0, 0, 20, 20}, kCabinetTimber, Grain::Along, 0);
         openMark(cv, {0, 0, 20, 20});
       }},
      closeUp(kPictures, kLightBg, [](Canvas& cv) { lanternCorner(cv, false); }, {{"switch", kLightSwitch}}),
      closeUp(kPictures, kLightOn, [](Canvas& cv) { lanternCorner(cv, true); }),
      {fileOf(kPictures, kOpenMark), 40, 40,
       [](Canvas& cv) {
         openMark(cv, {0, 0, 20, 20});
       }},
      closeUp(kPictures, kDoorBg,
              [doorNear](Canvas& cv) {
                nearWall(cv, kRoom, 0, doorNear, kDoorPainted, {265, 190},
                         [&cv, doorNear] { fitCentered(cv, doorNear, kDoorPainted, [&cv] { doorway(cv); }); });
                develop(cv, {.vignette = .45});
              },
              {{"door", kDoorKeyhole}}),
  };
}

}  // namespace art::room37
