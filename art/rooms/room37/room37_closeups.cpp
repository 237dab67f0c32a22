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
  // The door fills the close-up's height under the top bar; its keyhole lies in the keyhole's spot.
  Rect doorNear{265 - kDoorPainted.w * 386 / 150 / 2, 68, kDoorPainted.w * 386 / 150, 386};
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
                nearWall(cv, kRoom, 0, kScreen, kCabinetOnWall, {240, 200});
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
                nearWall(cv, kRoom, 0, doorNear, kDoorPainted, {300, 170});
                develop(cv, {.vignette = .45});
              },
              {{"door", kDoorKeyhole}}),
  };
}

}  // namespace art::room37
