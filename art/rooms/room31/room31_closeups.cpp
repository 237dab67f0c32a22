// Close-ups and sprites: each lock's close-up is its wall seen through a camera that brings the prop near; the open
// overlays, the digits, the cards' ends in the door and the carried things.
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/word_lock.h"
#include "rooms/room31/room31.h"

namespace art::room31 {

using namespace level31;
using namespace palette;

namespace {

// A lock's close-up, its wall seen nearer with a pool on the lock, is developed as the walls are.
const Finishing kNearLight{.develop = {.vignette = .45}};
// An overlay of the open lock, lit as its close-up.
const Finishing kOverlayLight = overlayLight(kInnTheme.ambient, {240, 180});

std::vector<Hotspot> wheelSpots(const CardLock& lock) {
  std::vector<Hotspot> spots;
  for (int i = 0; i < lock.wheels.count; i++) spots.push_back({"wheel", lock.wheels.wheels[i]});
  spots.push_back({"card", lock.cardSpot});
  return spots;
}

// Near, the flocked paper behind a lock lies softer than the lock: its pattern half lost in the paper's own green,
// so that the lock stays the subject.
void softPaper(Canvas& cv) {
  cv.fill(roundRect({-480, 43, 1440, 143}), kInnTheme.wall.alpha(.38));
}

// A lock prop of wall 1 composed alone: the wall's own paper, dado and boards at the prop's scale, lit by the wall's
// lamps, with the prop whole on them; its neighbours on the wall stay out of the frame rather than be cut by it.
// `shift` moves the camera along the wall where the prop's frame would reach past the wall's end.
void alone(Canvas& cv, Rect near, Rect onWall, void (*prop)(Canvas&), double shift = 0) {
  const Rect seen = fitted(near, onWall).moved(shift, 0);
  seenFrom(cv, near, seen, [&] {
    dartsFloor(cv);
    softPaper(cv);
  });
  prop(cv);
  seenFrom(cv, near, seen, [&] { wallLight(cv, 1); });
  lightPool(cv, near.centerX(), near.centerY(), 220, 150, kLamplight, .3);
}

}  // namespace

Rect dartboardNear() {
  Rect onWall = kDartboardOnWall;
  double s = kDartboardRadius / (onWall.h / 2 - 2);
  return {kDartboardAt.x - onWall.w * s / 2, kDartboardAt.y - onWall.h * s / 2, onWall.w * s, onWall.h * s};
}

std::vector<Picture> closeUpPictures() {
  return {
      closeUp(
          kPictures, kNumLockBg, [](Canvas& cv) { alone(cv, kRadioNear, kNumLockOnWall, radio); }, kNearLight,
          wheelSpots(kNumLock)),
      overlay(kPictures, kNumLockOpen, radioOpen, kOverlayLight),
      closeUp(
          kPictures, kColorLockBg, [](Canvas& cv) { alone(cv, kChestNear, kColorLockOnWall, dartChest, -60); },
          kNearLight, wheelSpots(kColorLock)),
      overlay(kPictures, kColorLockOpen, dartChestOpen, kOverlayLight),
      closeUp(
          kPictures, kPhoneLockBg,
          [](Canvas& cv) {
            // Nearer, the phone's corner would run off the wall's end: the camera looks at a bare stretch of the same
            // shell, and the phone is painted over it at close-up size.
            constexpr double kShift = 150;
            seenFrom(cv, kPayphoneNear, payphoneBox().moved(kShift, 0), [&] {
              innShell(cv);
              softPaper(cv);
              wallLight(cv, 3);
            });
            payphoneMount(cv, kPayphoneNear, 1);
            payphone(cv);
            lightPool(cv, 240, 170, 220, 160, kLamplight, .45);
            develop(cv, {.vignette = .45});
          },
          wheelSpots(kPhoneLock)),
      overlay(kPictures, kPhoneLockOpen, payphoneOpen, kOverlayLight),
      closeUp(
          kPictures, kDartboardBg,
          [](Canvas& cv) {
            const Rect near = dartboardNear();
            nearWall(cv, kRoom, 1, near, kDartboardOnWall, near.center());
          },
          kNearLight),
  };
}

std::vector<Picture> itemPictures() {
  std::vector<Picture> items = {
      {fileOf(kPictures, kBigEarphone), 360, 360, [](Canvas& cv) { earphone(cv); }},
      {fileOf(kPictures, kBigEarphoneTag), 360, 360, [](Canvas& cv) { earphoneTag(cv); }},
      {fileOf(kPictures, kBigGreenCard), 360, 360, [](Canvas& cv) { card(cv, 0); }},
      {fileOf(kPictures, kBigRedCard), 360, 360, [](Canvas& cv) { card(cv, 1); }},
      {fileOf(kPictures, kBigYellowCard), 360, 360, [](Canvas& cv) { card(cv, 2); }},
      // The end of a card standing in a door slot. One picture serves all three slots, so its face is a thin glaze
      // over a dark rim and a lit edge: the slot's own colour and shape show through it, and the slot reads filled
      // with its card.
      {fileOf(kPictures, kCardInSlot), static_cast<int>(kCardInSlotWidth * 2), static_cast<int>(kCardInSlotHeight * 2),
       [](Canvas& cv) {
         const Rect face{.6, .6, kCardInSlotWidth - 1.2, kCardInSlotHeight};
         cv.fill(roundRect(face, 1.8), kCream.alpha(.3));
         cv.fill(roundRect({face.x, face.y, face.w, 3}, 1.5), kCream.alpha(.85));
         cv.stroke(roundRect(face, 1.8), kPlum.alpha(.85), .9);
         cv.stroke(segment(face.x + 1.6, face.y + 4, face.x + 1.6, face.bottom() - 3), kHighlight.alpha(.6), .7);
         metal(cv, roundRect({face.x + 2, face.y + 4.5, face.w - 4, 2.6}, .8), kGold, .3);
       }},
  };
  for (int d = 0; d < 10; d++)
    items.push_back({fileOf(kPictures, kLeftDigit + d), static_cast<int>(kDigitBox * 2),
                     static_cast<int>(kDigitBox * 2), [d](Canvas& cv) {
                       lockDigit(cv, d, {0, 0});
                     }});
  return items;
}

}  // namespace art::room31
