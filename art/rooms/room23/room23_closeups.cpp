// Close-ups and sprites: each close-up is the room's stone seen near with the prop painted at close-up size; the
// open overlays, the lit lamps, the knob, the switch, the digits and the stones.
#include <string>

#include "kit/interior.h"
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

// Every close-up starts from one seed, so that an overlay can paint a part of its scene again stroke for stroke.
constexpr uint32_t kNearSeed = 2301;

void nearLamp(Canvas& cv, Rect near) {
  lightPool(cv, near.centerX(), near.centerY(), 220, 150, kLamplight, .4);
}

// The wall's stone seen so that `onWall` fills `near`, then the prop at close-up size, lit on the subject.
void nearStone(Canvas& cv, int wall, Rect near, Rect onWall, const Fn& prop, const Fn& around = {}) {
  cv.rng().reseed(kNearSeed);
  seenFrom(cv, near, onWall, [&] {
    millShell(cv, false);
    if (around) around();
    wallLight(cv, wall);
  });
  prop();
  nearLamp(cv, near);
  develop(cv, {.vignette = .45});
}

// Where the colour box's open cover stands, left of the box: the closed box's overlay paints it over again.
constexpr Rect kCoverOutPatch{82, 100, 104, 110};

// The colour box on the slate workbench, with its cover slid out or not.
void colorLockSetting(Canvas& cv, bool coverOut) {
  // The box stands on the slate workbench, as on its wall: its top seen from above, receding to the
  // room's vanishing point, then its lit front edge and the oak rail under it.
  const double back = 228, front = 266;
  const Shape benchTop = polygon({{-10, back}, {490, back}, {530, front}, {-50, front}});
  cv.fill(benchTop, Paint::vertical({0, back, 1, front - back}, {{0, darken(kSlate, .15)}, {1, lighten(kSlate, .18)}}));
  cv.clip(benchTop, [&] {
    Rng& rng = cv.rng();
    for (int i = 0; i < 40; i++) {
      const double x = rng.uniform(-10, 490), y = rng.uniform(back, front);
      cv.stroke(segment(x, y, x + rng.uniform(-14, 14), y + rng.uniform(-1, 1)), lighten(kSlate, .35).alpha(.18), .6);
    }
  });
  shade(cv, roundRect({-20, front - 1, 520, 9}, 2), kSlate, {.bevel = 1.4, .gloss = .5});
  cv.stroke(segment(-20, front, 500, front), kHighlight.alpha(.35), 1.2);
  wood(cv, roundRect({-20, front + 8, 520, 40}), {-20, front + 8, 520, 40}, kMillTheme.timber, Grain::Across, 1.5);
  shadeBelow(cv, {-20, front + 8, 520, 10}, .45);
  contactShadow(cv, kColorBoxNear.centerX(), 242, kColorBoxNear.w * .55, 6);
  castShadow(cv, 3, 5, 5, .5, [&] { colorBox(cv, coverOut); });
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
  // A lit lamp reads by contrast: a bright mouth and bulb that bloom, a cone of light that widens down over the
  // cast, and a warm pool on the limewash with the frame cast inside it; round the pool the wall
  // falls back into shade, and below it the light lands on the bench.
  softShape(cv, ellipse(cast.x, cast.y, 120, 86), kPlum.alpha(.2), 30);
  softShape(cv, ellipse(cast.x, cast.y + 2, 78, 52), Color::hex(0xffc878).alpha(.42), 16);
  // The cone of light runs from the mouth down over the cast and past it, so the frame reads as the lamp's own light.
  const double beamEnd = cast.y + 40;
  Shape beam = polygon(
      {{r.x + 18, lamp.mouth + 2}, {r.right() - 18, lamp.mouth + 2}, {cast.x + 68, beamEnd}, {cast.x - 68, beamEnd}});
  cv.clip(beam, [&] {
    cv.fill(roundRect({r.x - 80, lamp.mouth, r.w + 160, beamEnd - lamp.mouth}),
            Paint::vertical({0, lamp.mouth, 1, beamEnd - lamp.mouth}, {{0, Color::hex(0xfff0c8).alpha(.42)},
                                                                       {.5, Color::hex(0xffe6b0).alpha(.16)},
                                                                       {1, Color::hex(0xffe6b0).alpha(0)}}));
  });

  // Below, the light lands on the bench's top: a bright pool where it falls straight down, softer further out, and
  // the bench's front edge catching it.
  // The knob box standing on the bench keeps its own look, lit or not: the pool lands on the bench either side of it.
  const Rect box = kColorLockOnWall;
  const double foot = 263;  // the foot of the box standing on the bench top, as wall 1 draws it
  for (Rect part : {Rect{0, 240, box.x, foot - 240}, Rect{box.right(), 240, 480 - box.right(), foot - 240},
                    Rect{0, foot, 480, 20}})
    cv.clip(roundRect(part), [&] {
      softShape(cv, ellipse(cast.x, 262, 100, 10), Color::hex(0xffd890).alpha(.5), 8);
      softShape(cv, ellipse(cast.x, 262, 56, 5.5), Color::hex(0xfff0c8).alpha(.5), 4);
      softShape(cv, roundRect({cast.x - 60, 268, 120, 4}), Color::hex(0xffd890).alpha(.3), 3);
    });
  shade(cv, lamp.cone, lighten(kCopper, .15), {.bevel = 1.5, .gloss = .7});
  // Light leaks through the pierced rim.
  // Light leaks through the pierced rim: the punched holes that throw the frame glow along the shade.
  for (int row = 0; row < 2; row++)
    for (int k = 0; k < 9; k++) {
      const double y = lamp.mouth - 5 - row * 6, half = (r.w / 2 - 24) * (1 - row * .18);
      const double x = lamp.cx - half + k * half / 4;
      const Shape hole = ellipse(x, y, 1.4);
      cv.fill(hole, Color::hex(0xfff0c0));
      glow(cv, hole);
    }
  softShape(cv, ellipse(lamp.cx, lamp.mouth + 3, 40, 14), Color::hex(0xffd890).alpha(.45), 8);
  workLamp(cv, r, true);
  lampCast(cv, cast, row);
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
          [](Canvas& cv) { nearStone(cv, 1, kColorBoxNear, colorBoxOnWall(), [&] { colorLockSetting(cv, true); }); },
          lockSpots(kColorLock, kYellowStoneInLock)),
      // Closed, the cover lies over the tray, and the place left of the box where the open cover stands is painted
      // again as the closed box has it (the same scene, seed and light, so it meets the picture under it).
      overlay(kPictures, kColorLockCover,
              [](Canvas& cv) {
                cv.rng().reseed(kNearSeed);
                cv.clip(roundRect(kCoverOutPatch), [&] {
                  seenFrom(cv, kColorBoxNear, colorBoxOnWall(), [&] {
                    millShell(cv, false);
                    wallLight(cv, 1);
                  });
                  colorLockSetting(cv, false);
                });
                colorBoxCover(cv);
              },
              {.light = [](Canvas& cv) { nearLamp(cv, kColorBoxNear); }, .develop = {.vignette = .45}}),
      closeUp(kPictures, kDoorBg,
              [](Canvas& cv) {
                // Seen at the door's height on its wall, so the wall's floor line meets the threshold.
                const Rect w = kDoorOnWallBox;
                const double s = w.h / kDoorNear.h;
                // The broom, the box on its crate and the shelf stand round it as on the wall.
                nearStone(
                    cv, 2, kDoorNear, {w.centerX() - kDoorNear.w * s / 2, w.y, kDoorNear.w * s, w.h},
                    [&] {
                      // The box beside it falls back into the shade, so the door stays the subject.
                      softShape(cv, roundRect({364, 40, 170, 320}), kPlum.alpha(.32), 12);
                      stoneDoor(cv);
                    },
                    [&] { wall2Things(cv, Wall2Part::Door); });
              },
              {{"blue", kBlueSocket.spot}, {"yellow", kYellowSocket.spot}, {"green", kGreenSocket.spot}}),
      closeUp(
          kPictures, kNumLockBg,
          [](Canvas& cv) {
            // The door's edge at its left and the crate under it, as on the wall.
            nearStone(
                cv, 2, kNumBoxNear, numBoxOnWall(),
                [&] {
                  // The door's edge at the left falls back into the shade, so the box stays the subject.
                  softShape(cv, roundRect({-60, 40, 175, 320}), kPlum.alpha(.32), 12);
                  castShadow(cv, 3, 5, 5, .5, [&] { numberBox(cv); });
                },
                [&] { wall2Things(cv, Wall2Part::NumberBox); });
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
                  switchHinges(cv);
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
                  // The panel has swung open on its left hinges: behind it a niche in the cupboard, lined in
                  // oak and seen a little from above, its shelf under the green stone.
                  const Rect gem = stoneBox(kGreenStoneInLockAt);
                  const Rect mouth{132, 92, 232, 158};
                  shade(cv, roundRect(mouth.inset(-7), 6), Color::hex(0x3a3e46), {.bevel = 2.5, .gloss = .2});
                  recess(cv, mouth, {mouth.x + 22, mouth.y + 10, mouth.w - 44, gem.bottom() - 4 - mouth.y - 10},
                         Color::hex(0x9a6a44));
                  // The same iron plate swung back towards us, seen from behind and foreshortened: its crest,
                  // its cast ribs, the backs of the eight switches bolted through, the hinges on the cupboard.
                  const Color iron = Color::hex(0x383c44);
                  const Shape leaf = polygon({{66, 70}, {120, 90}, {120, 244}, {66, 266}});
                  // Its rim in the closed plate's grey and its back as dark as the plate's face, so the plate
                  // reads as the same iron turned round.
                  castShadow(cv, 5, 5, 6, .55, [&] {
                    shade(cv, leaf, Color::hex(0x5a5f68), {.bevel = 1.6, .gloss = .2});
                    shade(cv, polygon({{120, 90}, {126, 93}, {126, 242}, {120, 244}}), darken(iron, .3), {.bevel = .6});
                  });
                  shade(cv, polygon({{71, 78}, {115, 94}, {115, 240}, {71, 258}}), darken(iron, .15), {.bevel = -1.2});
                  cv.clip(leaf, [&] {
                    cv.fill(leaf,
                            Paint::linear({66, 0}, {120, 0}, {{0, kHighlight.alpha(.04)}, {1, kPlum.alpha(.35)}}));
                    for (double t : {.33, .66}) {
                      const double y0 = 70 + t * 196, y1 = 90 + t * 154;
                      cv.stroke(segment(66, y0, 120, y1), darken(iron, .45), 3);
                      cv.stroke(segment(66, y0 + 2, 120, y1 + 2), lighten(iron, .2).alpha(.5), 1);
                    }
                    for (int row = 0; row < 2; row++)
                      for (int k = 0; k < 4; k++) {
                        const double x = 76 + k * 11.5, y0 = 70 + (.3 + .38 * row) * 196,
                                     y1 = 90 + (.3 + .38 * row) * 154;
                        const double y = y0 + (y1 - y0) * (x - 66) / 54;
                        shade(cv, ellipse(x, y, 3.2, 5), darken(kSteel, .2), {.bevel = .6, .gloss = .5});
                      }
                  });
                  for (double y : {100.0, 236.0}) {
                    shade(cv, roundRect({58, y - 11, 12, 22}, 2), kIron, {.bevel = .8});
                    stud(cv, 64, y, 2.6, kSteel);
                  }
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
