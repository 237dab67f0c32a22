// Close-ups and sprites: each close-up is its wall seen through a camera that brings the prop near; the open
// overlays, the wallpaper near, the digits and the carried things.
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

}  // namespace

void ball(Canvas& cv) {
  castShadow(cv, 2, 4, 4, .4, [&] {
    Shape b = ellipse(90, 90, 70);
    shade(cv, b, Color::hex(0xd8484a), {.bevel = 2, .gloss = .5}, [&] {
      // Cream bands round the ball and the seam it will be cut along.
      cv.fill(polygon({{20, 70}, {160, 40}, {160, 64}, {20, 94}}), kCream);
      cv.fill(polygon({{20, 118}, {160, 88}, {160, 112}, {20, 142}}), kCream);
    });
    cv.stroke(svgPath("M30 60 Q90 110 150 60"), darken(Color::hex(0xd8484a), .4), 1.6, 4);
  });
}

void blueKey(Canvas& cv) {
  constexpr Color kBlue = Color::hex(0x3a78c8);
  castShadow(cv, 2, 4, 3, .45, [&] {
    cv.at(90, 90, -35, 1, [&] {
      shade(cv, ellipse(-42, 0, 30) + ellipse(-42, 0, 13), kBlue, {.bevel = 2.4, .gloss = .6});
      shade(cv, roundRect({-14, -8, 86, 16}, 4), kBlue, {.bevel = 2, .gloss = .6});
      shade(cv, polygon({{44, 8}, {56, 8}, {56, 32}, {44, 32}}) + polygon({{62, 8}, {72, 8}, {72, 26}, {62, 26}}),
            kBlue, {.bevel = 1.6, .gloss = .6});
    });
  });
}

void numberCard(Canvas& cv) {
  constexpr Color kCard = Color::hex(0x2f6a4a);
  Shape card = roundRect({4, 4, 172, 172}, 10);
  for (int g = 0; g < 2; g++)
    for (int r = 0; r < kGridRows; r++)
      for (int c = 0; c < kGridColumns; c++)
        card = card + ellipse(kGridAt[g].x + c * kHolePitch, kGridAt[g].y + r * kHolePitch, kHoleRadius);
  castShadow(cv, 1.5, 3, 3, .45, [&] {
    shade(cv, card, kCard, {.bevel = 1.6});
    cv.stroke(roundRect({6, 6, 168, 168}, 8), kBrass.alpha(.8), 1.2);
    // The tulip of the planter chest's lock, under the two grids.
    tulip(cv, 90, 140, 28, Color::hex(0xd8484a));
  });
}

std::vector<Picture> closeUpPictures() {
  const Rect box = fitted(kLockBoxNear, kLockBoxOnWall);
  const Rect chest = fitted(kChestNear, kNumLockOnWall);
  const Rect pot = fitted(kPotNear, kFlowerpotOnWall);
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
      closeUp(kPictures, kFlowerpotBg, [pot](Canvas& cv) { nearWall(cv, kRoom, 1, kPotNear, pot, kPotNear.center()); },
              kNearLight, {{"card", kCardInPot}}),
      closeUp(kPictures, kDoorBg,
              [doorNear](Canvas& cv) { nearWall(cv, kRoom, 0, doorNear, kDoorLeaf, doorNear.center()); }, kNearLight,
              {{"door", kDoorKeyhole}}),
      closeUp(kPictures, kWallpaperBg,
              [](Canvas& cv) {
                cv.fill(roundRect({0, 0, 480, 320}), Color::hex(0x6a4028));
                wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, Color::hex(0x6a4028), Grain::Along, 0);
                dotLattice(cv, {20, 0, 440, 320});
                cardPlaceMark(cv);
                innerShadow(cv, roundRect({20, -10, 440, 340}), 2, 6, .5);
                ambient(cv, kGlasshouseTheme.ambient);
                lightPool(cv, 240, 160, 240, 180, kLamplight, .45);
                develop(cv, {.vignette = .35, .grain = .5});
              },
              {{"card", kCardPlace}}),
  };
}

std::vector<Picture> itemPictures() {
  std::vector<Picture> items = {
      item(kPictures, kBigBall, ball, kItemLight),
      item(kPictures, kBigBlueKey, blueKey, kItemLight),
      item(
          kPictures, kBigHammer,
          [](Canvas& cv) {
            hammer(cv, {10, 10, 160, 160});
          },
          kItemLight),
      item(kPictures, kBigNumberCard, numberCard, kItemLight),
      item(
          kPictures, kBigScissors,
          [](Canvas& cv) {
            scissors(cv, {10, 10, 160, 160});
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
