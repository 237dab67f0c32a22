// Close-ups and sprites: each close-up is its wall seen through its camera, the prop near and lit by a pool; the
// open drawer over its close-up, the lit button labels and the carried things.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room20/room20.h"

namespace art::room20 {

using namespace level20;
using namespace palette;

namespace {

const Finishing kSpriteLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                             .develop = {.vignette = 0, .grain = .3, .bloom = 0}};

std::vector<Hotspot> cabinetSpots() {
  std::vector<Hotspot> spots;
  for (const CabinetButton& b : kCabinetButtons) spots.push_back({"button", b.spot});
  return spots;
}

// The drawer's camera looks a little past the wall's left edge: there stands the teak jamb of the lounge's
// doorway, near and in shade, so the close-up has no edge of nothing (close-up units).
void doorJamb(Canvas& cv) {
  const Rect jamb{-8, 0, 38, 262};
  castShadow(cv, 8, 0, 14, .45, [&] { wood(cv, roundRect(jamb, 3), jamb, darken(kTeak, .2), Grain::Along, 1.4); });
  softShape(cv, roundRect({-8, 0, 20, 262}), kPlum.alpha(.3), 10);
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> all = {
      nearCloseUp(kPictures, kRoom, kCabinetBg, cabinetCamera(), {246, 170}, cabinetSpots(), nullptr, .4),
      nearCloseUp(
          kPictures, kRoom, kCabinetOpen, cabinetCamera(), {246, 170}, {{"red figure", kRedInCabinet.spot}},
          [](Canvas& cv) { cabinet(cv, true); }, .4),
      nearCloseUp(kPictures, kRoom, kDrawerBg, drawerCamera(), {260, 180}, {{"handle", kDrawerFront}}, doorJamb, .4),
      overlay(kPictures, kDrawerOpen, chestDrawerOut, overlayLight(kLounge.ambient, {260, 200}, .4)),
      nearCloseUp(kPictures, kRoom, kDoorBg, doorCamera(), {240, 190}, {{"keyhole", kKeyhole}}, nullptr, .4),
      nearCloseUp(kPictures, kRoom, kFlowerpotBg, flowerpotCamera(), {278, 220}, {{"handle", kHandleInPot.spot}},
                  nullptr, .4),
      nearCloseUp(kPictures, kRoom, kSofaBg, sofaCamera(), {256, 180}, {{"cards", kPokerInSofa.spot}}, sofa, .4),
      nearCloseUp(kPictures, kRoom, kWallpaperBg, wallpaperCamera(), {238, 170},
                  {{"yellow", kSockets[0].spot}, {"green", kSockets[1].spot}, {"red", kSockets[2].spot}}, nullptr, .4),
      nearCloseUp(
          kPictures, kRoom, kWallpaperOpen, wallpaperCamera(), {238, 170}, {{"key", kKeyInWallpaper.spot}},
          [](Canvas& cv) { wallpaperPanel(cv, true); }, .4),
  };
  return all;
}

std::vector<Picture> itemPictures() {
  std::vector<Picture> items = {
      item(
          kPictures, kBigGreenFigure, [](Canvas& cv) { figureItem(cv, kGreenFigure); }, kSpriteLight),
      item(
          kPictures, kBigYellowFigure, [](Canvas& cv) { figureItem(cv, kYellowFigure); }, kSpriteLight),
      item(
          kPictures, kBigRedFigure, [](Canvas& cv) { figureItem(cv, kRedFigure); }, kSpriteLight),
      item(kPictures, kBigHandle, handleItem, kSpriteLight),
      item(kPictures, kBigKey, keyItem, kSpriteLight),
      item(kPictures, kBigPoker, pokerItem, kSpriteLight),
  };
  for (const CabinetButton& b : kCabinetButtons) {
    items.push_back(sprite(
        kPictures, b.lit, b.litSize.x, b.litSize.y,
        [b](Canvas& cv) { cv.at(-b.litAt.x, -b.litAt.y, 0, 1, [&] { cabinetButtonFace(cv, b, true); }); },
        kSpriteLight));
  }
  return items;
}

}  // namespace art::room20
