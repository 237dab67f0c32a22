// Close-ups and sprites: each close-up is its wall seen through a camera that brings the prop near; an open state
// paints its prop's open form over the wall before the light. Then the knob and the digits.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/lock.h"
#include "props/word_lock.h"
#include "rooms/room21/room21.h"

namespace art::room21 {

using namespace level21;
using namespace palette;

namespace {

// An open state on a clear ground, painted in the close-up's coordinates and lit as its close-up.
Picture openOverlay(int id, void (*open)(Canvas&), Point pool) {
  return overlay(kPictures, id, [open](Canvas& cv) { open(cv); }, overlayLight(kSeasideTheme.ambient, pool));
}

std::vector<Hotspot> lockSpots(const room::WheelLock& lock, const char* name) {
  std::vector<Hotspot> spots;
  for (int i = 0; i < lock.count; i++) spots.push_back({name, lock.wheels[i]});
  return spots;
}

const Finishing kSpriteLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                             .develop = {.vignette = 0, .grain = .3, .bloom = 0}};

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> out;
  out.push_back(nearCloseUp(kPictures, kRoom, kBagBg, bagNear(), {266, 190}, {{"lighter", kLighterInBag.spot}}));
  out.push_back(nearCloseUp(kPictures, kRoom, kBallLockBg, ballLockNear(), {200, 200},
                         {{"blue socket", kBlueSocket.spot},
                          {"green socket", kGreenSocket.spot},
                          {"yellow socket", kYellowSocket.spot}}));
  out.push_back(openOverlay(kBallLockOpen, ballLockOpen, {320, 214}));
  out.push_back(nearCloseUp(kPictures, kRoom, kBasketBg, basketNear(), {258, 170}, {{"ice", kIceInBasket.spot}}));
  out.push_back(nearCloseUp(kPictures, kRoom, kDoorBg, doorNear(), {290, 200}, {{"door", kDoorLeaf}}));
  out.push_back(nearCloseUp(kPictures, kRoom, kKnobDrawerBg, knobChestNear(), {258, 210}, lockSpots(kKnobLock, "knob"),
                            knobSeats));
  out.push_back(openOverlay(kKnobDrawerOpen, knobChestOpen, {258, 232}));
  out.push_back(sprite(kPictures, kLeftKnob, kKnobSize, kKnobSize,
                       [](Canvas& cv) { knob(cv, {kKnobSize / 2, kKnobSize / 2}, kKnobSize / 2 - 1.5, 0); },
                       kSpriteLight));
  out.push_back(nearCloseUp(kPictures, kRoom, kWheelDrawerBg, wheelChestNear(), {263, 220}, lockSpots(kWheelLock, "wheel")));
  out.push_back(openOverlay(kWheelDrawerOpen, wheelChestOpen, {265, 245}));
  out.push_back(nearCloseUp(kPictures, kRoom, kWallpaperBg, wallpaperNear(), {240, 180}, {}));
  for (int d = 0; d < 10; d++) {
    out.push_back(sprite(kPictures, kLeftDigit + d, kDigitW, kDigitH,
                         [d](Canvas& cv) { digitDrum(cv, {0, 0, kDigitW, kDigitH}, d); }, kSpriteLight));
  }
  return out;
}

}  // namespace art::room21
