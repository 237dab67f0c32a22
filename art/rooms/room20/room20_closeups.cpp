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

// The wall through the close-up's camera, a pool of lamplight on the subject; `open` paints over the wall's prop,
// through the same camera, what this close-up shows otherwise.
Picture nearView(int id, const Camera& c, std::vector<Hotspot> spots, void (*open)(Canvas&) = nullptr,
                 Point subject = {240, 170}) {
  return closeUp(
      kPictures, id,
      [c, open, subject](Canvas& cv) {
        nearWall(cv, kRoom, c.wall, kScreen, c.onWall, subject, [&] {
          if (open) onWall(cv, c, [&] { open(cv); });
        });
      },
      {.develop = {.vignette = .4}}, std::move(spots));
}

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
      nearView(kCabinetBg, cabinetCamera(), cabinetSpots(), nullptr, {246, 170}),
      nearView(kCabinetOpen, cabinetCamera(), {{"red figure", kRedInCabinet.spot}},
               [](Canvas& cv) { cabinet(cv, true); }, {246, 170}),
      nearView(kDrawerBg, drawerCamera(), {{"handle", kDrawerFront}}, doorJamb, {260, 180}),
      overlay(kPictures, kDrawerOpen, chestDrawerOut, overlayLight(kLounge.ambient, {260, 200}, .4)),
      nearView(kDoorBg, doorCamera(), {{"keyhole", kKeyhole}}, nullptr, {240, 190}),
      nearView(kFlowerpotBg, flowerpotCamera(), {{"handle", kHandleInPot.spot}}, nullptr, {278, 220}),
      nearView(kSofaBg, sofaCamera(), {{"cards", kPokerInSofa.spot}}, nullptr, {256, 180}),
      nearView(kWallpaperBg, wallpaperCamera(),
               {{"yellow", kSockets[0].spot}, {"green", kSockets[1].spot}, {"red", kSockets[2].spot}}, nullptr,
               {238, 170}),
      nearView(kWallpaperOpen, wallpaperCamera(), {{"key", kKeyInWallpaper.spot}},
               [](Canvas& cv) { wallpaperPanel(cv, true); }, {238, 170}),
  };
  return all;
}

std::vector<Picture> itemPictures() {
  std::vector<Picture> items = {
      item(kPictures, kBigGreenFigure, [](Canvas& cv) { figureItem(cv, kGreenFigure); }, kSpriteLight),
      item(kPictures, kBigYellowFigure, [](Canvas& cv) { figureItem(cv, kYellowFigure); }, kSpriteLight),
      item(kPictures, kBigRedFigure, [](Canvas& cv) { figureItem(cv, kRedFigure); }, kSpriteLight),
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
