// Close-ups and sprites: each close-up is its wall seen through a camera that brings the prop near; an open state
// paints its prop's open form over the wall before the light. Then the pointer, the bars and the buttons.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room22/room22.h"

namespace art::room22 {

using namespace level22;
using namespace palette;

namespace {

// An open state on a clear ground, painted in the close-up's coordinates and lit as its close-up.
Picture openOverlay(int id, void (*open)(Canvas&), Point pool) {
  return overlay(
      kPictures, id, [open](Canvas& cv) { open(cv); }, overlayLight(kBedroomTheme.ambient, pool));
}

const Finishing kSpriteLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                             .develop = {.vignette = 0, .grain = .3, .bloom = 0}};
const Finishing kLitLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff4e4)); },
                          .develop = {.vignette = 0, .grain = .2, .bloom = .6}};

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> out;
  std::vector<Hotspot> dial;
  for (const DialPoint& p : kDialPoints) dial.push_back({"numeral", fromSpot(p.spot)});
  out.push_back(nearCloseUp(kPictures, kRoom, kClockBg, clockNear(), {260, 150}, dial, clock));
  out.push_back(openOverlay(kClockOpen, clockOpen, {260, 160}));
  out.push_back(sprite(
      kPictures, kClockPointer, kPointerW, kPointerH, [](Canvas& cv) { pointer(cv); }, kSpriteLight));
  out.push_back(nearCloseUp(kPictures, kRoom, kColorLockBg, colorBoxNear(), {240, 165},
                            lockHotspots(kColorLock, "colour button"), colorBox));
  out.push_back(nearCloseUp(kPictures, kRoom, kColorLockOpen, colorBoxNear(), {240, 165},
                            {{"wallet", fromSpot(kWalletInBox.spot)}}, colorBoxOpen));
  for (int b = 0; b < 3; b++) {
    for (int v = 0; v < 3; v++) {
      out.push_back(sprite(
          kPictures, kColorButton + 3 * b + v, kColorButtonW, kColorButtonH, [v](Canvas& cv) { colorButton(cv, v); },
          kSpriteLight));
    }
  }
  out.push_back(
      nearCloseUp(kPictures, kRoom, kDoorBg, readerNear(), {285, 175}, {{"card reader", fromSpot(kCardReader)}}));
  out.push_back(nearCloseUp(kPictures, kRoom, kPaintingBg, paintingNear(), {240, 165}, {}));
  out.push_back(
      nearCloseUp(kPictures, kRoom, kBarLockBg, plateLockNear(), {272, 185}, lockHotspots(kBarLock, "bar button")));
  out.push_back(openOverlay(kBarLockOpen, plateLockOpen, {272, 190}));
  for (int k = 0; k < 9; k++) {
    out.push_back(sprite(
        kPictures, kBar + k, kBarW, kBarH,
        [](Canvas& cv) {
          shade(cv, roundRect({.5, .5, kBarW - 1, kBarH - 1}, 1.5), kPlateInk, {.bevel = .6});
        },
        kSpriteLight));
  }
  out.push_back(nearCloseUp(kPictures, kRoom, kConsoleBg, consoleNear(), {256, 160},
                            {{"console", fromSpot(kConsoleBody)}}, [](Canvas& cv) { console(cv); }));
  out.push_back(openOverlay(kConsoleCover, consoleCover, {256, 160}));
  for (int k = 0; k < 3; k++) {
    out.push_back(sprite(
        kPictures, kConsoleButtons[k].lit, kConsoleLitSize, kConsoleLitSize,
        [k](Canvas& cv) { consoleButton(cv, k, true); }, kLitLight));
  }
  return out;
}

}  // namespace art::room22
