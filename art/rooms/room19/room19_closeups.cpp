// Close-ups and sprites: each close-up but the kilim's is its wall seen through a camera that brings the prop near;
// a state of the prop paints over the wall before the light. Then the tiles, the slot light and the digits.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/lock.h"
#include "props/word_lock.h"
#include "rooms/room19/room19.h"

namespace art::room19 {

using namespace level19;
using namespace palette;

namespace {

// The kilim seen from above in the bedside lamp's light, from the lower left.
Picture kilimView(int id, bool lifted, std::vector<Hotspot> spots) {
  return closeUp(
      kPictures, id,
      [lifted](Canvas& cv) {
        kilimNear(cv, lifted);
        ambient(cv, kSpaTheme.ambient);
        lightPool(cv, 120, 300, 360, 260, kLamplight, .35);
        lightPool(cv, 390, 160, 120, 90, kLamplight, .18);
      },
      {.develop = {.vignette = .5}}, std::move(spots));
}

const Finishing kSpriteLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                             .develop = {.vignette = 0, .grain = .3, .bloom = 0}};

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> out;
  out.push_back(kilimView(kCarpetBg, false, {{"corner", kCarpetCorner}}));
  out.push_back(kilimView(kCarpetLifted, true, {{"blue card", kBlueInCrack.spot}}));
  out.push_back(nearCloseUp(kPictures, kRoom, kDrawerBg, drawerNear(), {240, 170}, lockHotspots(kDrawerLock, "wheel")));
  out.push_back(overlay(kPictures, kDrawerOpen, drawerPulled, overlayLight(kSpaTheme.ambient, {240, 220})));
  std::vector<Hotspot> slots;
  for (const Slot& s : kCardSlots) slots.push_back({"slot", s.spot});
  out.push_back(nearCloseUp(kPictures, kRoom, kDoorBg, doorNear(), {240, 120}, slots));
  // One file stands under the three slot ids and the digits under both wheels.
  out.push_back(sprite(kPictures, kSlotLight, kSlotLightW, kSlotLightH,
                       [](Canvas& cv) {
                         const Rect m{2, 2, kSlotLightW - 4, kSlotLightH - 4};
                         cv.fill(roundRect(m, 2), Color::hex(0x1a2a1c));
                         cv.fill(roundRect(m.inset(1.5), 1.5), Color::hex(0x9af0a0));
                         glow(cv, roundRect(m.inset(1), 2));
                       },
                       {.develop = {.vignette = 0, .grain = .2, .bloom = .8}}));
  std::vector<Hotspot> tiles = lockHotspots(kTileLock, "tile");
  out.push_back(nearCloseUp(kPictures, kRoom, kTileBg, panelNear(), {240, 160}, tiles, tilePanelBeds));
  out.push_back(nearCloseUp(kPictures, kRoom, kTileOpen, panelNear(), {240, 200},
                            {{"yellow card", kYellowInPanel.spot}}, tilePanelSolved));
  for (int k = 1; k < kTiles; k++) {
    out.push_back(sprite(
        kPictures, kTile + k - 1, kTileW, kTileH, [k](Canvas& cv) { tileFace(cv, k); }, kSpriteLight));
  }
  out.push_back(nearCloseUp(kPictures, kRoom, kClockBg, clockNear(), {240, 150}, {}));
  for (int d = 0; d < 10; d++) {
    out.push_back(sprite(
        kPictures, kLeftDigit + d, kDigitW, kDigitH,
        [d](Canvas& cv) {
          digitDrum(cv, {0, 0, kDigitW, kDigitH}, d);
        },
        kSpriteLight));
  }
  return out;
}

}  // namespace art::room19
