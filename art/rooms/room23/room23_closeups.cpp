// Close-ups and sprites: each close-up is the room's stone seen near with the prop painted at close-up size; the
// open overlays, the lit lamps, the knob, the switch, the digits and the stones.
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/word_lock.h"
#include "rooms/room23/room23.h"

namespace art::room23 {

using namespace level23;
using namespace palette;

namespace {

// The wall's stone seen so that `onWall` fills `near`, then the prop at close-up size, lit on the subject.
void nearStone(Canvas& cv, int wall, Rect near, Rect onWall, const Fn& prop, const Fn& around = {}) {
  seenFrom(cv, near, onWall, [&] {
    millShell(cv, false);
    if (around) around();
    wallLight(cv, wall);
  });
  prop();
  lightPool(cv, near.centerX(), near.centerY(), 220, 150, kLamplight, .4);
  develop(cv, {.vignette = .45});
}

// An overlay painted in close-up coordinates, lit as its close-up.
const Finishing kOverlayLight{.light =
                                  [](Canvas& cv) {
                                    ambient(cv, kMillTheme.ambient);
                                    lightPool(cv, 240, 170, 220, 150, kLamplight, .6);
                                  },
                              .develop = {.vignette = .45, .grain = .5}};

std::vector<Hotspot> lockSpots(const room::WheelLock& lock, const room::Rect& stoneSpot) {
  std::vector<Hotspot> spots;
  for (int i = 0; i < lock.count; i++) spots.push_back({"part", lock.wheels[i]});
  spots.push_back({"stone", stoneSpot});
  return spots;
}

Rect numBoxOnWall() {
  Rect b = kNumLockOnWall;
  return fitted(kNumBoxNear, {b.x, b.y, b.w, 214 - b.y});
}
Rect colorBoxOnWall() {
  Rect b = kColorLockOnWall;
  return fitted(kColorBoxNear, {b.x, b.y, b.w, 268 - b.y});
}
Rect panelOnWall() {
  return fitted(kSwitchPanelNear, Rect(kWallLockOnWall).inset(4));
}

// A lit lamp over wall 1: the glowing mouth of its cone, a soft beam and the frame it casts.
void litLamp(Canvas& cv, const room::Rect& spot, Point cast, int row) {
  Rect r = spot;
  const LampShape lamp = lampShape(r);
  Shape beam = polygon(
      {{r.x + 16, lamp.mouth}, {r.right() - 16, lamp.mouth}, {cast.x + 60, cast.y + 40}, {cast.x - 60, cast.y + 40}});
  softShape(cv, beam, Color::hex(0xffe0a0).alpha(.3), 10);
  // Below the cast the light goes on down to the bench: a warm pool on its top.
  softShape(cv, ellipse(cast.x, 270, 100, 10), Color::hex(0xffe6b0).alpha(.4), 10);
  shade(cv, lamp.cone, lighten(kCopper, .15), {.bevel = 1.5, .gloss = .7});
  // Light leaks through the pierced rim.
  for (int k = 0; k < 7; k++) {
    const double x = r.x + 24 + k * (r.w - 48) / 6;
    cv.fill(ellipse(x, lamp.mouth - 5, 1.5), Color::hex(0xfff0c0));
  }
  workLamp(cv, r, true);
  lampCast(cv, cast, row);
  softShape(cv, ellipse(lamp.cx, lamp.mouth + 3, 40, 18), Color::hex(0xffd890).alpha(.3), 10);
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  return {
      closeUp(kPictures, kColorClueBg,
              [](Canvas& cv) {
                nearStone(cv, 0, kMosaicNear, kColorClueOnWall,
                          [&] { castShadow(cv, 3, 5, 5, .5, [&] { mosaic(cv); }); });
              }),
      closeUp(
          kPictures, kColorLockBg,
          [](Canvas& cv) {
            nearStone(cv, 1, kColorBoxNear, colorBoxOnWall(), [&] {
              // The box stands on the slate workbench, as on its wall.
              shade(cv, roundRect({-10, kColorBoxNear.bottom() - 2, 500, 40}, 4), kSlate, {.bevel = 2, .gloss = .3});
              castShadow(cv, 3, 5, 5, .5, [&] { colorBox(cv); });
            });
          },
          lockSpots(kColorLock, kYellowStoneInLock)),
      overlay(kPictures, kColorLockCover, colorBoxCover, kOverlayLight),
      closeUp(kPictures, kDoorBg,
              [](Canvas& cv) {
                // Seen at the door's height on its wall, so the wall's floor line meets the threshold.
                const Rect w = kDoorOnWallBox;
                const double s = w.h / kDoorNear.h;
                nearStone(cv, 2, kDoorNear, {w.centerX() - kDoorNear.w * s / 2, w.y, kDoorNear.w * s, w.h},
                          [&] { stoneDoor(cv); });
              },
              {{"blue", kBlueSocket.spot}, {"yellow", kYellowSocket.spot}, {"green", kGreenSocket.spot}}),
      closeUp(
          kPictures, kNumLockBg,
          [](Canvas& cv) {
            nearStone(cv, 2, kNumBoxNear, numBoxOnWall(), [&] { castShadow(cv, 3, 5, 5, .5, [&] { numberBox(cv); }); });
          },
          lockSpots(kNumLock, kBlueStoneInLock)),
      overlay(kPictures, kNumLockOpen, numberBoxOpen, kOverlayLight),
      closeUp(
          kPictures, kWallLockBg,
          [](Canvas& cv) {
            nearStone(
                cv, 0, kSwitchPanelNear, panelOnWall(),
                [&] {
                  switchPanel(cv);
                  for (int k = 0; k < 8; k++) switchAt(cv, {kSwitchOnAt[k].x + 38, kSwitchOnAt[k].y + 38}, false);
                },
                [&] { switchCupboardOnWall(cv); });
          },
          lockSpots(kWallLock, kGreenStoneInLock)),
      closeUp(
          kPictures, kWallLockOpen,
          [](Canvas& cv) {
            nearStone(
                cv, 0, kSwitchPanelNear, panelOnWall(),
                [&] {
                  // The panel has swung open on its left hinges: a niche in the stone, a ledge under the green stone.
                  Rect niche{150, 100, 190, 150};
                  shade(cv, roundRect(niche.inset(-6), 8), Color::hex(0x5a5f68), {.bevel = 2});
                  cv.fill(roundRect(niche, 6), Color::hex(0x46362e));
                  innerShadow(cv, roundRect(niche, 6), 8, 8, .8);
                  Rect ledge = kGreenStoneInLock;
                  shade(cv, roundRect({ledge.x - 20, ledge.bottom() - 6, ledge.w + 40, 8}, 2), kSlate, {.bevel = 1});
                  // The panel's iron door swung back on its left hinges, seen edge on: riveted, its back ribbed.
                  const Shape leaf = polygon({{62, 74}, {124, 96}, {124, 238}, {62, 262}});
                  castShadow(cv, 4, 4, 5, .5,
                             [&] { shade(cv, leaf, Color::hex(0x5a5f68), {.bevel = 2, .gloss = .3}); });
                  cv.clip(leaf, [&] {
                    for (double y = 110; y < 240; y += 26)
                      cv.stroke(segment(62, y - 10, 124, y), darken(Color::hex(0x5a5f68), .4), 2.4);
                  });
                  for (double y : {100.0, 236.0}) {
                    shade(cv, roundRect({56, y - 10, 10, 20}, 2), kIron, {.bevel = .8});
                    stud(cv, 61, y, 2.6, kSteel);
                  }
                  for (double y = 110; y < 236; y += 30) stud(cv, 118, y, 1.8, kSteel);
                },
                [&] { switchCupboardOnWall(cv); });
          },
          {{"stone", kGreenStoneInLock}}),
  };
}

std::vector<Picture> itemPictures() {
  std::vector<Picture> items;
  const int stones[3] = {kBigBlueStone, kBigGreenStone, kBigYellowStone};
  for (int kind = 0; kind < 3; kind++)
    items.push_back(
        {fileOf(kPictures, stones[kind]), 360, 360, [kind](Canvas& cv) { stone(cv, kind, kStoneInPicture); }});
  items.push_back({fileOf(kPictures, kUpperKnob), static_cast<int>(kKnobSize * 2), static_cast<int>(kKnobSize * 2),
                   [](Canvas& cv) { knob(cv); }});
  items.push_back({fileOf(kPictures, kSwitchOn), 152, 152, [](Canvas& cv) {
                     switchAt(cv, {38, 38}, true);
                     develop(cv, {.vignette = 0, .grain = .3});
                   }});
  items.push_back(closeUp(kPictures, kLamp1Lit, [](Canvas& cv) {
    litLamp(cv, kLamp1OnWall, {kLamp1CastAt.x, kLamp1CastAt.y}, 0);
  }));
  items.push_back(closeUp(kPictures, kLamp2Lit, [](Canvas& cv) {
    litLamp(cv, kLamp2OnWall, {kLamp2CastAt.x, kLamp2CastAt.y}, 1);
  }));
  for (int d = 0; d < 10; d++)
    items.push_back({fileOf(kPictures, kLeftDigit + d), 100, 100, [d](Canvas& cv) { wheelDigit(cv, d); }});
  return items;
}

}  // namespace art::room23
