// Close-ups and sprites: each close-up is its wall seen through a camera that brings the prop near; an open state
// paints its prop's open form over the wall before the light. Then the button faces, the digits, the segment and
// the carried things.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/lock.h"
#include "props/word_lock.h"
#include "rooms/room18/room18.h"

namespace art::room18 {

using namespace level18;
using namespace palette;

namespace {

// The wall seen so that the prop fills its close-up, lit by the wall's light and a pool on the subject; `open`
// paints the prop's other state over the wall's scene.
Picture nearView(int id, const Near& n, Point subject, std::vector<Hotspot> spots, void (*open)(Canvas&) = nullptr) {
  return closeUp(
      kPictures, id,
      [id, n, open, subject](Canvas& cv) {
        wallSeenNear(cv, kRoom, n.wall, n.near, n.onWall, [&] {
          // The panel's own close-ups keep its wells bare under the game's button pictures.
          if (id == kWallBg || id == kWallOpen) onWall(cv, panelNear(), wallButtonsBare);
          if (open) fitCentered(cv, n.near, n.onWall, [&] { open(cv); });
        });
        // The afternoon sun warms the subject; the lantern's views keep the sill's own light.
        if (id == kLightBg || id == kLightOn)
          lightPool(cv, subject.x, subject.y, 210, 150, kLamplight, .1);
        else
          lightPool(cv, subject.x, subject.y, 220, 160, Color::hex(0xffd49a), .24);
        if (id == kLightOn) lightPool(cv, 286, 166, 170, 130, kLamplight, .55);  // the lantern's own light
      },
      {.develop = {.vignette = .6}}, std::move(spots));
}

std::vector<Hotspot> lockSpots(const room::WheelLock& lock, const char* name) {
  std::vector<Hotspot> spots;
  for (int i = 0; i < lock.count; i++) spots.push_back({name, lock.wheels[i]});
  return spots;
}

void litLantern(Canvas& cv) {
  lantern(cv, true);
}

const Finishing kSpriteLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                             .develop = {.vignette = 0, .grain = .3, .bloom = 0}};

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> out;
  std::vector<Hotspot> cabinetSpots = lockSpots(kCabinetLock, "wheel");
  out.push_back(nearView(kCabinetBg, cabinetNear(), {240, 160}, cabinetSpots));
  out.push_back(nearView(kCabinetOpen, cabinetNear(), {300, 150}, {{"orange star", kOrangeInCabinet.spot}}, cabinetOpen));
  std::vector<Hotspot> sockets;
  for (const Socket& s : kSockets) sockets.push_back({"socket", s.spot});
  out.push_back(nearView(kDoorBg, doorNear(), {240, 160}, sockets));
  out.push_back(nearView(kDrawerBg, chestNear(), {250, 130}, lockSpots(kDrawerLock, "button")));
  out.push_back(nearView(kDrawerOpen, chestNear(), {250, 150}, {{"green star", kGreenInDrawer.spot}}, drawerChestOpen));
  // One file stands under the ten segment ids, the four symbols under both buttons and the digits under both wheels.
  {
    out.push_back(sprite(kPictures, kDrawerSegment, kSegmentW, kSegmentH,
                         [](Canvas& cv) {
                           cv.fill(roundRect({-1, -1, kSegmentW + 2, kSegmentH + 2}), kSegmentWell);
                           segmentBar(cv, {0, 0}, 1, kSegmentW, kSegmentH, kSegmentPitch);
                         },
                         {.develop = {.vignette = 0, .grain = .2, .bloom = 0}}));
  }
  out.push_back(nearView(kLightBg, lanternNear(), {286, 156}, {{"lantern", kLanternSpot}}));
  out.push_back(nearView(kLightOn, lanternNear(), {286, 156}, {}, litLantern));
  for (int v = 0; v < kSymbols; v++) {
    out.push_back(sprite(kPictures, kWallButtonLeft + v, kWallButtonSize, kWallButtonSize,
                         [v](Canvas& cv) { wallButton(cv, v); }, kSpriteLight));
  }
  out.push_back(nearView(kWallBg, panelNear(), {280, 180}, lockSpots(kWallLock, "button")));
  out.push_back(nearView(kWallOpen, panelNear(), {280, 200}, {{"yellow star", kYellowInWall.spot}}, wallPanelOpen));
  for (int d = 0; d < 10; d++) {
    out.push_back(sprite(kPictures, kLeftDigit + d, kDigitW, kDigitH,
                         [d](Canvas& cv) { digitDrum(cv, {0, 0, kDigitW, kDigitH}, d); }, kSpriteLight));
  }
  return out;
}

}  // namespace art::room18
