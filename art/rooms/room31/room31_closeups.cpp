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

const char* fileOf(int id) {
  return kPictures[id - kBigEarphone].file;
}

// The wall `wall` seen so that `onWall` fills `near`, lit by its lamps and a pool on the subject.
void nearWall(Canvas& cv, int wall, Rect near, Rect onWall) {
  wallSeenNear(cv, kRoom, wall, near, onWall);
  lightPool(cv, near.centerX(), near.centerY(), 200, 140, kLamplight, .3);
  develop(cv, {.vignette = .45});
}

// An overlay of the open lock, lit as its close-up.
Picture overlay(int id, void (*paint)(Canvas&)) {
  return litOverlay(fileOf(id), paint, {.ambient = kInnTheme.ambient, .pool = {240, 180}});
}

std::vector<Hotspot> wheelSpots(const CardLock& lock) {
  std::vector<Hotspot> spots;
  for (int i = 0; i < lock.wheels.count; i++) spots.push_back({"wheel", fromSpot(lock.wheels.wheels[i])});
  spots.push_back({"card", fromSpot(lock.cardSpot)});
  return spots;
}

}  // namespace

Rect dartboardNear() {
  Rect onWall = fromSpot(kDartboardOnWall);
  double s = kDartboardRadius / (onWall.h / 2 - 2);
  return {kDartboardAt.x - onWall.w * s / 2, kDartboardAt.y - onWall.h * s / 2, onWall.w * s, onWall.h * s};
}

std::vector<Picture> closeUpPictures() {
  return {
      {fileOf(kNumLockBg), 960, 640,
       [](Canvas& cv) { nearWall(cv, 1, kRadioNear, fitted(kRadioNear, fromSpot(kNumLockOnWall))); },
       wheelSpots(kNumLock)},
      overlay(kNumLockOpen, radioOpen),
      {fileOf(kColorLockBg), 960, 640,
       [](Canvas& cv) { nearWall(cv, 1, kChestNear, fitted(kChestNear, fromSpot(kColorLockOnWall))); },
       wheelSpots(kColorLock)},
      overlay(kColorLockOpen, dartChestOpen),
      {fileOf(kPhoneLockBg), 960, 640,
       [](Canvas& cv) {
         // Nearer, the phone's corner would run off the wall's end: the camera looks at a bare stretch of the same
         // shell, and the phone is painted over it at close-up size.
         constexpr double kShift = 150;
         seenFrom(cv, kPayphoneNear, payphoneBox().moved(kShift, 0), [&] {
           innShell(cv);
           wallLight(cv, 3);
         });
         payphone(cv);
         lightPool(cv, 240, 170, 220, 160, kLamplight, .45);
         develop(cv, {.vignette = .45});
       },
       wheelSpots(kPhoneLock)},
      overlay(kPhoneLockOpen, payphoneOpen),
      {fileOf(kDartboardBg), 960, 640,
       [](Canvas& cv) { nearWall(cv, 1, dartboardNear(), fromSpot(kDartboardOnWall)); }},
  };
}

std::vector<Picture> itemPictures() {
  std::vector<Picture> items = {
      {fileOf(kBigEarphone), 360, 360, [](Canvas& cv) { earphone(cv); }},
      {fileOf(kBigEarphoneTag), 360, 360, [](Canvas& cv) { earphoneTag(cv); }},
      {fileOf(kBigGreenCard), 360, 360, [](Canvas& cv) { card(cv, 0); }},
      {fileOf(kBigRedCard), 360, 360, [](Canvas& cv) { card(cv, 1); }},
      {fileOf(kBigYellowCard), 360, 360, [](Canvas& cv) { card(cv, 2); }},
      // The end of a card standing in a door slot: plain cream, since one picture serves all three slots.
      {fileOf(kCardInSlot), static_cast<int>(kCardInSlotWidth * 2), static_cast<int>(kCardInSlotHeight * 2),
       [](Canvas& cv) {
         shade(cv, roundRect({.5, .5, kCardInSlotWidth - 1, kCardInSlotHeight + 2}, 1.5), kCream, {.bevel = .6});
         cv.fill(roundRect({1.5, 2, kCardInSlotWidth - 3, 1.2}), kBrass);
       }},
  };
  for (int d = 0; d < 10; d++)
    items.push_back(
        {fileOf(kLeftDigit + d), static_cast<int>(kDigitBox * 2), static_cast<int>(kDigitBox * 2), [d](Canvas& cv) {
           const std::string text = std::to_string(d);
           const double size = 31;
           Rect b = textBounds(text, size, fonts::kStorybook);
           cv.fill(textShape(text, kDigitBox / 2, (kDigitBox - b.h) / 2, size, fonts::kStorybook, Align::Center),
                   kNavy);
         }});
  return items;
}

}  // namespace art::room31
