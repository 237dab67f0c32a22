// Close-ups and sprites: each close-up is its wall seen through a camera that brings the prop near; the open
// overlays, the wallpaper near, the digits and the carried things.
#include <cmath>
#include <numbers>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "props/lock.h"
#include "props/symbols.h"
#include "props/word_lock.h"
#include "rooms/room26/room26.h"

namespace art::room26 {

using namespace level26;
using namespace palette;

namespace {

// A close-up of a wall seen nearer, with a pool on its subject, is developed as the walls are.
const Finishing kNearLight{.develop = {.vignette = .45}};
const Finishing kOverlayLight = overlayLight(kGlasshouseTheme.ambient);
const Finishing kItemLight{.develop = {.vignette = 0, .grain = .3}};

constexpr Rect kDoorLeaf{79, 90, 80, 110};  // the leaf on wall 0, above its step

// The pot brought near along the floor: the wall behind it seen from the same low eye as on the wall, its brick
// knee wall and floor line across the frame and the tiles running back to it, and the pot standing on the near
// tiles in its own shadow. The wall is seen at half the pot's nearness, so the floor keeps its perspective.
void potNear(Canvas& cv) {
  const Rect behind{55, 130, 240, 160};  // on wall 1, centred on the pot, its floor line 70 units down
  seenFrom(cv, {0, 0, 480, 320}, behind, [&] {
    glasshouseShell(cv, 1);
    wallLight(cv, 1);
  });
  const Rect pot = kPotNear;
  contactShadow(cv, pot.centerX(), 308, pot.w * .52, 8);
  softShape(cv, ellipse(pot.centerX() - 46, 304, pot.w * .55, 10), kPlum.alpha(.25), 8);  // cast away from the window
  flowerpot(cv);
  lightPool(cv, pot.centerX(), pot.centerY() - 20, 240, 170, kLamplight, .4);
}

}  // namespace

// A rubber ball: red with two cream bands curving round it, shaded as a sphere lit from the upper left, an inked
// rim, a gloss and the dashed seam it will be cut along.
void ball(Canvas& cv) {
  constexpr Color kRed = Color::hex(0xd8484a);
  const Shape b = ellipse(90, 92, 62);
  contactShadow(cv, 90, 158, 48, 6);
  shade(cv, b, kRed, {.bevel = 2, .gloss = .5}, [&] {
    cv.fill(svgPath("M20 76 C60 58 120 42 164 54 L166 78 C120 66 62 82 22 100Z"), kCream);
    cv.fill(svgPath("M18 118 C60 100 120 86 166 96 L162 120 C120 110 62 126 26 144Z"), kCream);
    cv.fill(b, Paint::radial({70, 70}, 90, {{0, kHighlight.alpha(.2)}, {.6, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
  });
  cv.stroke(b, darken(kRed, .55), 3);
  cv.fill(ellipse(66, 60, 16, 10), kHighlight.alpha(.55));
  cv.stroke(svgPath("M36 64 Q90 112 146 62"), darken(kRed, .45), 1.8, 5);
}

// The blue key: steel lacquered blue, a trefoil bow pierced with three holes round a brass boss, a turned collar, a
// shank with a ridge along it and a bit cut in steps, lit along its upper edges and lying in its own shadow.
void blueKey(Canvas& cv) {
  constexpr Color kBlue = Color::hex(0x3a6cb0);
  const Color ink = darken(kBlue, .6);
  castShadow(cv, 2, 5, 4, .45, [&] {
    cv.at(92, 92, -32, .76, [&] {
      Shape bow = ellipse(-50, 0, 17);
      for (int k = 0; k < 3; k++) {
        const double a = (k * 120 + 180) * std::numbers::pi / 180;
        bow = bow + ellipse(-50 + 17 * std::cos(a), 17 * std::sin(a), 15);
      }
      for (int k = 0; k < 3; k++) {
        const double a = (k * 120 + 180) * std::numbers::pi / 180;
        bow = bow + ellipse(-50 + 19 * std::cos(a), 19 * std::sin(a), 6.5);  // pierced through each lobe
      }
      const Shape shank = roundRect({-22, -7, 98, 14}, 5);
      const Shape bit = polygon({{48, 6}, {76, 6}, {76, 36}, {68, 36}, {68, 28}, {60, 28}, {60, 36}, {48, 36}});
      for (const Shape& part : {shank, bit, bow}) {
        metal(cv, part, kBlue, 2.6);
        cv.stroke(part, ink, 2.4);
      }
      cv.stroke(segment(-14, -2, 72, -2), lighten(kBlue, .45).alpha(.8), 1.6);  // the ridge along the shank
      cv.stroke(segment(-14, 3, 72, 3), darken(kBlue, .35).alpha(.7), 1.2);
      for (double y : {14.0, 22.0}) cv.stroke(segment(50, y, 74, y), darken(kBlue, .45).alpha(.7), 1);  // the wards
      // The turned collar between bow and shank, and the brass boss in the bow's heart.
      for (double x : {-30.0, -22.0}) {
        brass(cv, roundRect({x, -11, 7, 22}, 3), 1.2);
        cv.stroke(roundRect({x, -11, 7, 22}, 3), darken(kBrass, .5), 1.2);
      }
      brass(cv, ellipse(-50, 0, 7), 1.4);
      cv.stroke(ellipse(-50, 0, 7), darken(kBrass, .5), 1.2);
      cv.fill(ellipse(-52, -2, 2.4, 1.6), kHighlight.alpha(.7));
    });
  });
}

void numberCard(Canvas& cv) {
  constexpr Color kCard = Color::hex(0x2f6a4a);
  Shape card = roundRect({6, 16, 168, 156}, 14);
  for (int g = 0; g < 2; g++)
    for (int r = 0; r < kGridRows; r++)
      for (int c = 0; c < kGridColumns; c++)
        card = card + ellipse(kGridAt[g].x + c * kHolePitch, kGridAt[g].y + r * kHolePitch, kHoleRadius);
  // A seed merchant's stencil tag of printed card: pinked top edge, its eyelets (no printed rule: laid on the board it would cross the outer holes), and a
  // cream panel at its foot with the planter chest's tulip, under the two grids.
  castShadow(cv, 1.5, 3, 3, .45, [&] {
    shade(cv, card, kCard, {.bevel = .8}, [&] {
      cv.fill(roundRect({6, 16, 168, 156}),
              Paint::vertical({0, 16, 1, 156}, {{0, kHighlight.alpha(.12)}, {1, kPlum.alpha(.25)}}));
    });
    for (double x = 14; x < 166; x += 8) cv.fill(polygon({{x, 16}, {x + 4, 21}, {x + 8, 16}}), darken(kCard, .3));
    // Each hole punched through a pale brass eyelet, so that a hole reads as a hole and what shows in it stands
    // out against the card's green.
    for (int g = 0; g < 2; g++)
      for (int r = 0; r < kGridRows; r++)
        for (int c = 0; c < kGridColumns; c++) {
          const double x = kGridAt[g].x + c * kHolePitch, y = kGridAt[g].y + r * kHolePitch;
          cv.stroke(ellipse(x, y, kHoleRadius + .7), lighten(kBrass, .25), 1.4);
          cv.stroke(ellipse(x + .3, y + .3, kHoleRadius + 1.5), darken(kCard, .45).alpha(.6), .6);
        }
    const Rect panel{50, 137, 80, 28};
    paper(cv, roundRect(panel, 4), Color::hex(0xf0e6cc));
    cv.stroke(roundRect(panel.inset(2), 3), kCard.alpha(.7), 1);
    tulip(cv, 90, 140, 24, Color::hex(0xd8484a));
    for (double x : {24.0, 156.0}) {
      shade(cv, ellipse(x, 153, 5), kBrass, {.bevel = 1, .gloss = .5});
      cv.fill(ellipse(x, 153, 2.2), darken(kCard, .5));
    }
  });
}

std::vector<Picture> closeUpPictures() {
  const Rect box = fitted(kLockBoxNear, kLockBoxOnWall);
  const Rect chest = fitted(kChestNear, kNumLockOnWall);
  const Rect doorNear = fitted(kDoorLeaf, {180, 68, 180, 232});  // the leaf's top clear of the bar
  return {
      closeUp(kPictures, kLockBoxBg,
              [box](Canvas& cv) { nearWall(cv, kRoom, 0, kLockBoxNear, box, kLockBoxNear.center()); }, kNearLight,
              {{"lid", kLockBoxLid}, {"ball", kBallInBox}}),
      overlay(kPictures, kLockBoxOpen, lockBoxOpen, kOverlayLight),
      closeUp(kPictures, kNumLockBg,
              [chest](Canvas& cv) { nearWall(cv, kRoom, 2, kChestNear, chest, kChestNear.center()); }, kNearLight,
              {{"wheel", kNumLock.wheels[0]}, {"wheel", kNumLock.wheels[1]}, {"scissors", kScissorsInLock}}),
      overlay(kPictures, kNumLockOpen, seedChestOpen, kOverlayLight),
      closeUp(kPictures, kFlowerpotBg, potNear, kNearLight, {{"card", kCardInPot}}),
      closeUp(kPictures, kDoorBg,
              [doorNear](Canvas& cv) { nearWall(cv, kRoom, 0, doorNear, kDoorLeaf, doorNear.center()); }, kNearLight,
              {{"door", kDoorKeyhole}}),
      closeUp(kPictures, kWallpaperBg,
              [](Canvas& cv) {
                nearWall(cv, kRoom, 3, kBoardNear, Rect(kWallpaperOnWall).inset(-5), kBoardNear.center());
                dotBoard(cv, kBoardNear);
              },
              kNearLight, {{"card", kCardPlace}}),
  };
}

std::vector<Picture> itemPictures() {
  std::vector<Picture> items = {
      item(kPictures, kBigBall, ball, kItemLight),
      item(kPictures, kBigBlueKey, blueKey, kItemLight),
      item(
          kPictures, kBigHammer,
          [](Canvas& cv) {
            // Lying flat on its side across the whole picture, seen from above the floor: the handle level, the
            // head foreshortened across its end, and the shadow it lies in hugging its whole length under it.
            // The shadow is long and dark enough to read at the wall's scale, where the hammer is a sixth of this.
            softShape(cv, ellipse(94, 118, 86, 12), kPlum.alpha(.8), 6);
            contactShadow(cv, 90, 112, 76, 5);
            castShadow(cv, 2, 4, 4, .55, [&] {
              cv.place(92, 96, 1, .62, [&] { cv.at(0, 0, 59, 1.7, [&] { hammer(cv, {-50, -50, 100, 100}); }); });
            });
          },
          kItemLight),
      item(kPictures, kBigNumberCard, numberCard, kItemLight),
      item(
          kPictures, kBigScissors,
          [](Canvas& cv) {
            // As large as the picture allows, so that it reads in the drawer, in its own shadow on the tray's boards.
            castShadow(cv, 3, 6, 4, .5, [&] { scissors(cv, {7, 7, 164, 164}); });
          },
          kItemLight),
  };
  for (int d = 0; d < 10; d++)
    items.push_back(sprite(
        kPictures, kFirstDigit + d, kDigitWidth, kDigitHeight,
        [d](Canvas& cv) {
          digitDrum(cv, {0, 0, kDigitWidth, kDigitHeight}, d);
        },
        kItemLight));
  return items;
}

}  // namespace art::room26
