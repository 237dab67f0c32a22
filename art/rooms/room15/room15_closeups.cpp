// Close-ups, the light overlays of wall 0, the locks' parts and the carried things. Each close-up paints its wall
// again through a camera that brings the lock near, so the wall and the close-up show one prop; an open lock
// paints over that what has changed.
#include <cmath>
#include <functional>
#include <numbers>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "props/word_lock.h"
#include "rooms/room15/room15.h"

namespace art::room15 {

using namespace level15;
using namespace palette;

namespace {

constexpr Color kOak = Color::hex(0x8a5a36), kDarkOak = Color::hex(0x5e3a24), kIronStrap = Color::hex(0x3e3a40);
constexpr Color kAmber = Color::hex(0xffc060), kScreen = Color::hex(0x1e2e34), kCellDark = Color::hex(0x3e5a5e);
constexpr Color kEnamel = Color::hex(0x2c6d70);

Point rowCentre(int row, int cell) {
  const room::Point at = sliderKnobAt(row, cell);
  return {at.x + kCellWidth / 2, at.y + kSliderKnobH / 2};
}

Point knobCentre(int k) {
  return {kKnobAt[k].x + kKnobSize / 2, kKnobAt[k].y + kKnobSize / 2};
}

Point socketCentre(int k) {
  const Rect& r = kSocketSpot[k];
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// A recess seen into: its dark inside lit from the upper left, a shelf along its foot.
void recess(Canvas& cv, Rect r, double shelfY) {
  shade(cv, roundRect(r, 2), darken(kDarkOak, .45), {.bevel = -2});
  innerShadow(cv, roundRect(r, 2), 8, 10, .7);
  wood(cv, roundRect({r.x, shelfY, r.w, 6}), {r.x, shelfY, r.w, 6}, kOak, Grain::Across, .8);
  cv.fill(roundRect({r.x, shelfY + 6, r.w, r.bottom() - shelfY - 6}), darken(kDarkOak, .3));
}

}  // namespace

// ---- the slider cabinet, in its close-up's units: three tracks of six cells, the knobs the game's ----
void sliderCabinet(Canvas& cv, bool open) {
  const Rect body = kCabinetNear;
  castShadow(cv, 4, 6, 8, .5, [&] { wood(cv, roundRect(body, 4), body, kOak, Grain::Along, 2.4); });
  stud(cv, body.centerX(), body.y + 8, 3.5, kIronStrap);
  const Rect face = body.inset(12);
  if (open) {
    // The front swung out to the left on its hinges; inside, a shelf for the lens.
    recess(cv, face, 268);
    castShadow(cv, 4, 4, 6, .5, [&] {
      wood(cv, polygon({{face.x, face.y}, {face.x - 40, face.y - 14}, {face.x - 40, face.bottom() + 14}, {face.x, face.bottom()}}),
           {face.x - 40, face.y - 14, 40, face.h + 28}, lighten(kOak, .06), Grain::Along, 1.2);
    });
    return;
  }
  wood(cv, roundRect(face, 2), face, lighten(kOak, .06), Grain::Along, -1.2);
  for (int row = 0; row < kSliderRows; ++row) {
    const double y = rowCentre(row, 0).y;
    shade(cv, roundRect({kCellLeft - 4, y - 3, kCellWidth * kSliderCells + 8, 6}, 3), Color::hex(0x2a1a14),
          {.bevel = -1});
    for (int cell = 0; cell < kSliderCells; ++cell) {
      const Point c = rowCentre(row, cell);
      shade(cv, roundRect({c.x - 9, c.y - 14, 18, 28}, 2), darken(kOak, .3), {.bevel = -1});
      cv.fill(roundRect({c.x - 5, c.y - 3, 10, 6}, 2), Color::hex(0x2a1a14));
    }
  }
}

// ---- the bench's cupboard, in its close-up's units: a rosette plate round each knob's hole ----
void knobPanel(Canvas& cv, bool open) {
  const Rect body = kPanelNear;
  wood(cv, roundRect(body, 2), body, kOak, Grain::Across, 2);
  const Rect door = body.inset(10);
  if (open) {
    recess(cv, door, 236);
    castShadow(cv, 4, 4, 6, .5, [&] {
      wood(cv, polygon({{door.right(), door.y}, {door.right() + 30, door.y - 12}, {door.right() + 30, door.bottom() + 12},
                        {door.right(), door.bottom()}}),
           {door.right(), door.y - 12, 30, door.h + 24}, lighten(kOak, .08), Grain::Along, 1.2);
    });
    return;
  }
  wood(cv, roundRect(door, 2), door, lighten(kOak, .08), Grain::Across, 1.4);
  shade(cv, roundRect(door.inset(8), 2), darken(kOak, .05), {.bevel = -1});
  for (int k = 0; k < 2; ++k) {
    rosettePlate(cv, knobCentre(k), 27);
    shade(cv, ellipse(knobCentre(k).x, knobCentre(k).y, 12), darken(kBrass, .3), {.bevel = .8});
  }
}

// ---- the door, in its close-up's units: planks, two iron straps, an iron plate with five sockets in a cross ----
void plankDoor(Canvas& cv) {
  const Rect d = kDoorNear;
  for (int i = 0; i < 4; ++i) {
    const Rect plank{d.x + i * d.w / 4, d.y, d.w / 4, d.h};
    wood(cv, roundRect(plank, 1), plank, mix(kOak, kDarkOak, .2 * (i % 2)), Grain::Along, 1.2);
  }
  for (double y : {d.y + 40, d.bottom() - 60})
    metal(cv, roundRect({d.x - 2, y, d.w + 4, 12}, 2), kIronStrap, 1);
  const Point c = socketCentre(kCentreSocket);
  castShadow(cv, 2, 3, 4, .5, [&] {
    metal(cv, svgPath("M" + std::to_string(c.x - 20) + " " + std::to_string(c.y - 62) + " L" +
                      std::to_string(c.x + 20) + " " + std::to_string(c.y - 62) + " L" + std::to_string(c.x + 20) +
                      " " + std::to_string(c.y - 20) + " L" + std::to_string(c.x + 62) + " " +
                      std::to_string(c.y - 20) + " L" + std::to_string(c.x + 62) + " " + std::to_string(c.y + 20) +
                      " L" + std::to_string(c.x + 20) + " " + std::to_string(c.y + 20) + " L" +
                      std::to_string(c.x + 20) + " " + std::to_string(c.y + 58) + " L" + std::to_string(c.x - 20) +
                      " " + std::to_string(c.y + 58) + " L" + std::to_string(c.x - 20) + " " +
                      std::to_string(c.y + 20) + " L" + std::to_string(c.x - 64) + " " + std::to_string(c.y + 20) +
                      " L" + std::to_string(c.x - 64) + " " + std::to_string(c.y - 20) + " L" +
                      std::to_string(c.x - 20) + " " + std::to_string(c.y - 20) + "Z"),
          Color::hex(0x6a6470), 1.4);
  });
  for (int k = 0; k < kSockets; ++k) {
    const Point s = socketCentre(k);
    shade(cv, ellipse(s.x, s.y, 11.5), Color::hex(0x8a8490), {.bevel = 1});
    shade(cv, ellipse(s.x, s.y, 9), Color::hex(0x1e1a22), {.bevel = -1.5});
  }
  metal(cv, ellipse(d.x + 20, 200, 7) + ellipse(d.x + 20, 200, 4.5), kIronStrap, .8);  // the ring pull
}

// A panel knob: a round brass boss with a teal bar across it whose arrow points up until it is turned.
void panelKnob(Canvas& cv) {
  const Point c{kKnobSize / 2, kKnobSize / 2};
  castShadow(cv, 1, 2, 2, .5, [&] { brass(cv, ellipse(c.x, c.y, 14.5), 1.4); });
  shade(cv, svgPath("M16.5 2.5 L23 11 L19.5 11 L19.5 26 L13.5 26 L13.5 11 L10 11Z"), kEnamel, {.bevel = .8, .gloss = .4});
}

// Each knob's picture at its top-left point, turned about its middle as the game turns it.
void panelKnobsAt(Canvas& cv, double degrees) {
  for (int k = 0; k < 2; ++k) {
    const Point c = knobCentre(k);
    cv.at(c.x, c.y, degrees, 1, [&] { cv.at(-kKnobSize / 2, -kKnobSize / 2, 0, 1, [&] { panelKnob(cv); }); });
  }
}

namespace {

// A slider knob: a brass block a cell wide with a grip of three ridges.
void sliderKnob(Canvas& cv) {
  castShadow(cv, 1.5, 2.5, 2.5, .5, [&] {
    brass(cv, roundRect({2, 2, kCellWidth - 4, kSliderKnobH - 4}, 4), 1.2);
    for (double y : {13.0, 19.0, 25.0}) cv.stroke(segment(7, y, kCellWidth - 7, y), darken(kBrass, .45), 1.4);
  });
}


// ---- close-ups ----

const Finishing kKnobLight{.develop = {.vignette = 0, .grain = .3}};

Finishing subjectLight(Point at, double k = .3) {
  return {.light = [at, k](Canvas& cv) { lightPool(cv, at.x, at.y, 200, 140, kLamplight, k); },
          .develop = {.vignette = .45}};
}

std::vector<Hotspot> sliderSpots() {
  std::vector<Hotspot> spots;
  for (int row = 0; row < kSliderRows; ++row) spots.push_back({"slider row", {kCellLeft, kCellLeft + 6 * kCellWidth, kRowTop[row], kRowBottom[row]}});
  return spots;
}

// The lit lamp's overlay: the glowing underside of its shade, the cone of light to the stand and its pool on the
// stones; clear everywhere else, and clear of both rosettes.
void lampLit(Canvas& cv) {
  const Point c{kLampAt.x, kLampAt.y};
  haze(cv, polygon({{c.x - 18, c.y}, {c.x + 18, c.y}, {c.x + 54, 300}, {c.x - 54, 300}}),
       Paint::vertical({0, c.y, 1, 300 - c.y}, {{0, Color::hex(0xffeab8, .62)}, {1, Color::hex(0xffe0a0, .16)}}), 6);
  haze(cv, ellipse(c.x, 292, 74, 20), Color::hex(0xffe4a8, .45), 10);
  shade(cv, ellipse(c.x, c.y, 21, 3.4), Color::hex(0xfff2cc), {.bevel = 0, .outline = false});
  shade(cv, ellipse(c.x, c.y + 1.5, 5, 3), Color::hex(0xfffcf0), {.bevel = 0, .outline = false});
  glow(cv, ellipse(c.x, c.y + 1, 16, 4));
  haze(cv, ellipse(c.x, c.y + 4, 24, 10), Color::hex(0xfff0c0, .45), 6);
}

// With the lens on its stand: the light gathered into a beam up to the loose stone, which it lights so that the
// gap round it shows.
void beamThroughLens(Canvas& cv) {
  const Point lens{kPlacedGlassAt.x + 18, kPlacedGlassAt.y + 18};
  const Point stone{kLooseStone.x + kLooseStone.w / 2, kLooseStone.y + kLooseStone.h / 2};
  haze(cv, polygon({{lens.x - 12, lens.y - 6}, {lens.x + 10, lens.y + 8}, {stone.x + 6, stone.y + 6}, {stone.x - 6, stone.y - 4}}),
       Paint::linear(lens, stone, {{0, Color::hex(0xfff4d0, .55)}, {1, Color::hex(0xfff8e0, .75)}}), 3);
  haze(cv, ellipse(stone.x, stone.y, 24, 18), Color::hex(0xfff0c8, .55), 8);
  cv.stroke(looseStoneShape(1.2), Color::hex(0xfff6dc, .9), 1.2);
  shade(cv, star(lens.x - 6, lens.y - 6, 7, 1.6, 4), Color::hex(0xfffcf0), {.bevel = 0, .outline = false});
  glow(cv, ellipse(lens.x - 6, lens.y - 6, 3));
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  const Finishing overlayFinish{.develop = {.vignette = 0, .grain = .3, .bloom = 1}};
  std::vector<Hotspot> knobSpots = {{"left knob", kKnobLock.wheels[0]}, {"right knob", kKnobLock.wheels[1]}};
  std::vector<Hotspot> socketSpots;
  for (const room::Rect& r : kSocketSpot) socketSpots.push_back({"socket", r});
  return {
      closeUp(kPictures, kCabinetBg,
              [](Canvas& cv) { wallSeenNear(cv, kRoom, 2, kCabinetNear, kCabinetPaint); }, subjectLight({255, 170}),
              sliderSpots()),
      closeUp(kPictures, kCabinetOpen,
              [](Canvas& cv) {
                wallSeenNear(cv, kRoom, 2, kCabinetNear, kCabinetPaint);
                sliderCabinet(cv, true);
              },
              subjectLight({255, 200}), {{"lens", kGlassInCabinet}}),
      closeUp(kPictures, kDoorBg, [](Canvas& cv) { wallSeenNear(cv, kRoom, 3, kDoorNear, kDoorPaint); },
              subjectLight({253, 166}), socketSpots),
      closeUp(kPictures, kWallBg, [](Canvas& cv) { wallSeenNear(cv, kBareKnobs, 1, kPanelNear, kPanelPaint); },
              subjectLight({240, 190}), knobSpots),
      closeUp(kPictures, kWallOpen,
              [](Canvas& cv) {
                wallSeenNear(cv, kBareKnobs, 1, kPanelNear, kPanelPaint);
                knobPanel(cv, true);
              },
              subjectLight({240, 200}), {{"chamois", kPaperInPanel}}),
      closeUp(kPictures, kStoneBg,
              [](Canvas& cv) {
                wallSeenNear(cv, kRoom, 0, kNicheNear, kNichePaint);
                // The loose stone drawn out and set down on the patch's foot; its hollow goes back into the wall.
                // Both keep the stone's own outline, as the wall shows it.
                const double k = kNicheNear.w / kNichePaint.w;
                auto near = [&](double dx, double dy, const std::function<void()>& paint) {
                  cv.at(kNicheNear.x - kNichePaint.x * k + dx, kNicheNear.y - kNichePaint.y * k + dy, 0, k, paint);
                };
                near(0, 0, [&] {
                  shade(cv, looseStoneShape(0), Color::hex(0x2a1e22), {.bevel = -.9});
                  innerShadow(cv, looseStoneShape(0), 2.4, 2.4, .8);
                  cv.clip(looseStoneShape(0), [&] {
                    cv.fill(roundRect({kLooseStone.x + 2, kLooseStone.bottom() - 3.6, kLooseStone.w - 4, 3}, 1),
                            Color::hex(0x4a3a34));
                  });
                });
                castShadow(cv, 4, 6, 6, .5, [&] { near(-103, 60, [&] { looseStone(cv); }); });
              },
              {.light =
                   [](Canvas& cv) {
                     lightPool(cv, 240, 170, 300, 200, kLamplight, .35);
                     lightPool(cv, 290, 215, 130, 100, Color::hex(0xfff0c8), .7);
                   },
               .develop = {.vignette = .45}},
              {{"stone", kStoneInNiche}}),
      overlay(kPictures, kLight, lampLit, overlayFinish),
      overlay(kPictures, kLight2, beamThroughLens, overlayFinish),
      sprite(kPictures, kSliderKnob, kCellWidth, kSliderKnobH, sliderKnob, kKnobLight),
      sprite(kPictures, kWallKnob, kKnobSize, kKnobSize, panelKnob, kKnobLight),
  };
}


}  // namespace art::room15
