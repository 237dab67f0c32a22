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

// A lock's own lamp lit, filling a 20 x 20 box: the glass under its brass bezel glows from within and throws a halo,
// where the shut lamp is dark red with a bar across. No mark of the interface: the lamp itself says the lock is open.
void litLamp(Canvas& cv, Color glassTint, bool halo) {
  if (halo) softShape(cv, ellipse(10, 10, 9.8), lighten(glassTint, .6).alpha(.6), 2.5);
  metal(cv, ellipse(10, 10, 8.5), darken(kBrass, .15), 1);
  cv.stroke(ellipse(10, 10, 8.5), darken(kBrass, .6).alpha(.8), .6);
  Shape lens = ellipse(10, 10, 6.6);
  cv.fill(lens,
          Paint::radial(
              {10, 10}, 6.6,
              {{0, Color::hex(0xfffdf2)}, {.4, lighten(glassTint, .7)}, {.8, glassTint}, {1, darken(glassTint, .25)}}));
  // Light spilling over the bezel, the filament's bright coil and the glass's own glint on its upper left.
  softShape(cv, ellipse(10, 10, 8.5), lighten(glassTint, .75).alpha(.35), 1.5);
  cv.stroke(svgPath("M7.4 10.6 Q8.6 8.6 10 10.6 Q11.4 12.6 12.6 10.6"), Color::hex(0xffffff, .9), 1);
  cv.fill(ellipse(7.4, 7.2, 1.8, 1.2), Color::hex(0xffffff, .8));
  glow(cv, lens);
}

// Where the lantern stands in its close-up (the switch knob's door lies on kLightSwitch).
constexpr Rect kLanternNear{210, 62, 106, 170};

Rect lanternOnWall() {
  return fitted({0, 0, 40, 64}, kLanternOnWall);
}

// The lantern's corner; lit, its shutter throws a window of light on the wall with the window lock's symbols.
void lanternCorner(Canvas& cv, bool lit) {
  // The wall nearer, as it is: the crate, the back wall's wainscot and the room's corner behind the lantern.
  seenFrom(cv, kLanternNear, lanternOnWall(), [&] {
    kRoom.beyond(cv);
    kLockNearWithoutLantern.scene(cv, 3);
    lanternCrate(cv, kLanternCrate);
    // Unlit, the corner in its wall's own light, its honey parquet and walnut wainscot as the wall shows them;
    // lit, dimmer, so the lantern's window of light reads by contrast.
    if (lit) return ambient(cv, darken(kStudyTheme.ambient, .22));
    wallLight(cv, 3);
  });
  lantern(cv, kLanternNear, lit);
  if (!lit) {
    lightPool(cv, 260, 150, 220, 140, kLamplight, .25);
    lightPool(cv, 240, 290, 260, 50, kWarmLight, .22);  // the desk lamp's light across the parquet
    lightPool(cv, 263, 208, 40, 30, kLamplight, .45);   // the switch knob catches the room's light
    return develop(cv, {.vignette = .42, .bloom = .45});
  }
  // The window of light falls on the wall left of the lantern, above the floor, so its roof, ring and shutter
  // stand clear of it. It has the window lock's shape: an arched window, its fanlight's bars and its mullion and
  // transom thrown as soft shadows, the slide's symbols as darker shapes in it; its edges blur as a lamp's would.
  Point c{std::min<double>(kLitClueAt.x, kLanternNear.x - 12 - 42), 112};
  const Rect outer{c.x - 42, 70, 84, 82};
  Shape window = arch(outer, 24);
  lightPool(cv, c.x + 60, c.y + 40, 150, 100, kWarmLight, .3);
  lightPatch(cv, window, kWarmLight, .95, 3.2);
  softShape(cv, window, Color::hex(0xfff0cc, .28), 3);
  softShape(cv, arch(outer.inset(6), 20), Color::hex(0xfff4d8, .18), 4);
  cv.clip(window, [&] {
    const Color bar = kPlum.alpha(.45);
    softShape(cv, roundRect({c.x - 2.5, outer.y, 5, outer.h}), bar, 1.2);
    softShape(cv, roundRect({outer.x, outer.y + 22, outer.w, 4}), bar, 1.2);
    for (double a : {-60.0, -30.0, 30.0, 60.0}) {
      const double r = a * M_PI / 180;
      Point h{c.x, outer.y + 24};
      softShape(cv,
                polygon({{h.x - 1.2, h.y},
                         {h.x + 1.2, h.y},
                         {h.x + 60 * std::sin(r) + 1.2, h.y - 60 * std::cos(r)},
                         {h.x + 60 * std::sin(r) - 1.2, h.y - 60 * std::cos(r)}}),
                bar, 1);
    }
  });
  // Round the lantern itself: a soft halo about its glass, a warm pool on the crate's top and a fainter one on the
  // parquet, the corners left in shade.
  const double gx = kLanternNear.centerX(), gy = kLanternNear.y + 38 * 2.65;
  haze(cv, ellipse(gx, gy, 62, 74), Color::hex(0xffd890, .16), 22);
  lightPool(cv, gx, kLanternNear.bottom() - 8, 120, 26, kWarmLight, .45);
  lightPool(cv, gx, 290, 190, 36, kWarmLight, .2);
  // On the floor below, the beam's spill.
  lightPool(cv, c.x + 10, 176, 70, 14, kWarmLight, .35);
  for (int i = 0; i < 2; i++) {
    double x = c.x + (i ? 21 : -21);
    Emblem e = emblemOf(kWindowLock.wheels.code[i]);
    // A shadow thrown by the slide, a little soft.
    silhouette(cv, kPlum.alpha(.72), [&] { emblem(cv, e, {x - 15, c.y - 16, 30, 30}); });
    // The slide's sun is cut round its disc, so its shadow is a ring of rays, never a star.
    if (e == Emblem::Sun) cv.fill(ellipse(x, c.y - 1, 7.6), Color::hex(0xffe6b0));
    orderPips(cv, x, c.y + 24, i + 1, 2.6, kPlum.alpha(.8));
  }
  haze(cv,
       polygon({{kLanternNear.x + 10, 146},
                {kLanternNear.x + 10, 176},
                {c.x + 42, outer.bottom()},
                {c.x + 42, outer.y + 8}}),
       Color::hex(0xffd890, .14), 6);
  develop(cv, {.vignette = .5, .bloom = .45});
}

Picture lockCloseUp(const WordLock& lock, Rect onWall, int wall) {
  return closeUp(kPictures, lock.background,
                 [&lock, onWall, wall](Canvas& cv) {
                   nearWall(cv, wall == 3 ? kLockNearWithoutLantern : kLockNear, wall, studyLockBox(lock), onWall,
                            spotsOf(lock).drums.center());
                   develop(cv, {.vignette = .45, .bloom = .45});
                 },
                 {{"left wheel", lock.wheels.wheels[0]},
                  {"right wheel", lock.wheels.wheels[1]},
                  {"left symbol", {kLeftSymbolAt.x, kLeftSymbolAt.y, 20, 20}},
                  {"right symbol", {kRightSymbolAt.x, kRightSymbolAt.y, 20, 20}},
                  {"open mark", {kOpenMarkAt.x, kOpenMarkAt.y, 20, 20}}});
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  // The wall's door, nearer: the wall itself zoomed on the door until its sill meets the foot of the screen, as near
  // as the panel on its left can come and still hang below the time plate; right of the middle, so that the room's
  // corner takes little of the frame.
  constexpr double kDoorScale = 1.38;
  const Rect doorNear{296 - kDoorPainted.w * kDoorScale / 2, 112, kDoorPainted.w * kDoorScale,
                      kDoorPainted.h * kDoorScale};
  return {
      lockCloseUp(kWallpaperLock, kWallpaperLockOnWall, 0),
      lockCloseUp(kLightLock, kLightLockOnWall, 1),
      lockCloseUp(kClockLock, kClockPainted, 2),
      lockCloseUp(kWindowLock, kWindowLockOnWall, 3),
      closeUp(kPictures, kWallpaperBg,
              [](Canvas& cv) {
                // Nearer, the panel's neighbours would be cut at the screen's edges, so the camera looks at a bare
                // stretch of the same paper and wainscot, and the panel hangs whole in it.
                seenFrom(cv, kSamplerNear, Rect(kWallpaperOnWall).moved(-100, 0), [&] {
                  studyShell(cv);
                  ambient(cv, kStudyTheme.ambient);
                });
                sampler(cv, kSamplerNear);
                // The sconce on its left lights it.
                lightPool(cv, 170, 130, 260, 190, kLamplight, .45);
                lightPool(cv, 240, 176, 90, 80, kCream, .2);
                develop(cv, {.vignette = .5, .bloom = .45});
              }),
      closeUp(kPictures, kCabinetBg,
              [](Canvas& cv) {
                nearWall(cv, kRoom, 0, kScreen, kCabinetPainted, {240, 200});
                develop(cv, {.vignette = .45, .bloom = .45});
              },
              {{"key", kKeyInCabinet}}),
      closeUp(
          kPictures, kCabinetOpen,
          [](Canvas& cv) {
            // The compartment seen from a little above: its ceiling and back darkest, the side walls in
            // perspective, a velvet floor running back to the key's bed; its door swung open on its left hinges,
            // the door's edge and its inner face showing.
            const Rect o{204, 236, 72, 42};
            const double backTop = 242, backBottom = 262, inX = 9;
            const Color inside = darken(kCabinetTimber, .55);
            cv.fill(roundRect(o), darken(inside, .3));
            wood(cv, roundRect({o.x + inX, backTop, o.w - 2 * inX, backBottom - backTop}),
                 {o.x, backTop, o.w, backBottom - backTop}, darken(inside, .25), Grain::Across, .6);
            for (int side = 0; side < 2; side++) {
              const double x0 = side ? o.right() : o.x, x1 = side ? o.right() - inX : o.x + inX;
              wood(cv, polygon({{x0, o.y}, {x1, backTop}, {x1, backBottom}, {x0, o.bottom()}}), {o.x, o.y, o.w, o.h},
                   side ? darken(inside, .1) : lighten(inside, .08), Grain::Along, .6);
            }
            Shape floor = polygon(
                {{o.x + inX, backBottom}, {o.right() - inX, backBottom}, {o.right(), o.bottom()}, {o.x, o.bottom()}});
            fabric(cv, floor, Color::hex(0x7a2636), 1.2);
            cv.fill(floor, Paint::vertical({o.x, backBottom, o.w, o.bottom() - backBottom},
                                           {{0, kPlum.alpha(.45)}, {1, kPlum.alpha(0)}}));
            // The key's bed: a hollow pressed into the velvet, a shaded dip with its lit far lip, which stays a hollow
            // once the key is taken.
            softShape(cv, ellipse(240, 271, 26, 4.5), kPlum.alpha(.25), 3);
            cv.stroke(svgPath("M216 268 Q240 262 264 268"), kHighlight.alpha(.25), 1.2);
            innerShadow(cv, roundRect(o), 4, 5, .75);
            // The door: its inner face, the edge's thickness towards the opening, two brass hinges.
            const Color face = darken(kCabinetTimber, .12);
            wood(cv, polygon({{186, 229}, {200, 235}, {200, 279}, {186, 287}}), {182, 229, 20, 58}, face, Grain::Along,
                 1);
            cv.fill(polygon({{186, 229}, {200, 235}, {200, 279}, {186, 287}}),
                    Paint::linear({186, 0}, {200, 0}, {{0, kPlum.alpha(.3)}, {1, kHighlight.alpha(.08)}}));
            wood(cv, polygon({{200, 235}, {204, 236}, {204, 278}, {200, 279}}), {199, 235, 6, 44},
                 lighten(kCabinetTimber, .15), Grain::Along, .4);
            for (double y : {241.0, 268.0}) {
              brushedBrass(cv, roundRect({201.5, y, 4, 7}, 1.2), .5);
              cv.stroke(segment(203.5, y, 203.5, y + 7), darken(kBrass, .5), .4);
            }
            shadeBelow(cv, {182, 284, 24, 6}, .35);
            ambient(cv, kStudyTheme.ambient);
            lightPool(cv, 240, 200, 190, 130, kLamplight, .5);
            develop(cv, {.vignette = .45, .grain = .5});
          }),
      {fileOf(kPictures, kIndicatorWallpaper), 40, 40,
       [](Canvas& cv) {
         // The socket's lamp lit amber in the dark of its recess.
         shade(cv, roundRect({0, 0, 20, 20}, 3), Color::hex(0x3a2a2a), {.bevel = -1.2});
         litLamp(cv, Color::hex(0xf6a030), true);
       }},
      closeUp(kPictures, kLightBg, [](Canvas& cv) { lanternCorner(cv, false); }, {{"switch", kLightSwitch}}),
      closeUp(kPictures, kLightOn, [](Canvas& cv) { lanternCorner(cv, true); }),
      {fileOf(kPictures, kOpenMark), 40, 40, [](Canvas& cv) { litLamp(cv, Color::hex(0x8ad27a), true); }},
      closeUp(kPictures, kDoorBg,
              [doorNear](Canvas& cv) {
                nearWall(cv, kRoom, 0, doorNear, kDoorPainted, {doorNear.centerX(), doorNear.centerY()});
                develop(cv, {.vignette = .45, .bloom = .45});
              },
              {{"door", kDoorKeyhole}}),
  };
}

}  // namespace art::room37
