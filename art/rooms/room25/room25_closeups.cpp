// Close-ups and sprites: each close-up is its wall seen through a camera that brings the prop near; the open
// overlays, the lock faces, the digits and the carried things.
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/word_lock.h"
#include "rooms/room25/room25.h"

namespace art::room25 {

using namespace level25;
using namespace palette;

namespace {

const char* fileOf(int id) {
  return kPictures[id - kBigBlueStar].file;
}

Near near(int wall, Rect design, Rect spot) {
  return {wall, design, fitted(design, spot)};
}

// The wall seen so that the prop fills its close-up, lit by the wall's lamps and a pool on the subject; `more`
// paints what the close-up adds in its own coordinates.
Picture closeUp(int id, const Near& n, std::vector<Hotspot> spots, void (*more)(Canvas&) = nullptr) {
  return {fileOf(id), 960, 640,
          [n, more](Canvas& cv) {
            wallSeenNear(cv, kRoom, n.wall, n.near, n.onWall);
            if (more) more(cv);
            lightPool(cv, 260, 180, 220, 150, kLamplight, .35);
            develop(cv, {.vignette = .45});
          },
          std::move(spots)};
}

// An overlay of a close-up, lit as its close-up.
Picture overlay(int id, void (*paint)(Canvas&)) {
  return {fileOf(id), 960, 640, [paint](Canvas& cv) {
            paint(cv);
            ambient(cv, kTrainTheme.ambient);
            lightPool(cv, 260, 180, 220, 150, kLamplight, .7);
            develop(cv, {.vignette = 0, .grain = .5});
          }};
}

std::vector<Hotspot> lockSpots(const StarLock& lock) {
  std::vector<Hotspot> spots;
  for (int i = 0; i < lock.buttons.count; i++) spots.push_back({"button", fromSpot(lock.buttons.wheels[i])});
  spots.push_back({"star", fromSpot(lock.star.spot)});
  return spots;
}

Picture sprite(int id, double size, std::function<void(Canvas&)> paint) {
  const int px = static_cast<int>(size * 2);
  return {fileOf(id), px, px, [paint](Canvas& cv) {
            paint(cv);
            ambient(cv, Color::hex(0xfff0dc));
            develop(cv, {.vignette = 0, .grain = .3, .bloom = 0});
          }};
}

}  // namespace

Near strongboxNear() {
  return near(2, {180, 80, 290, 207}, fromSpot(kNumLockOnWall));
}
Near dialBoxNear() {
  return near(1, {176, 90, 200, 325}, fromSpot(kStrLockOnWall));
}
Near knobChestNear() {
  return near(2, {150, 96, 360, 120}, fromSpot(kColorLockOnWall));
}
Near bunkNear() {
  return near(0, {-120, -40, 720, 480}, {180, 140, 216, 144});
}
Near toiletNear() {
  return near(1, {0, 0, 480, 320}, {220, 178, 96, 64});
}
Near windowNear() {
  return near(1, {190, 55, 192, 152}, fromSpot(kWindowOnWall));
}
Near curtainNear() {
  return near(3, {0, 0, 480, 320}, {264, 160, 105, 70});
}
Near doorNear() {
  return near(1, {134, -330, 280, 1120}, fromSpot(kDoorOnWall));
}

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> all = {
      closeUp(kBedBg, bunkNear(), {{"card 9", fromSpot(kCard9OnBed.spot)}}),
      closeUp(kColorLockBg, knobChestNear(), lockSpots(kColorLock)),
      overlay(kColorLockOpen, knobChestOpen),
      closeUp(kCurtainBg, curtainNear(), {{"card 4", fromSpot(kCard4OnSill.spot)}},
              [](Canvas& cv) { cubby(cv, true); }),
      closeUp(kDoorBg, doorNear(),
              {{"yellow", fromSpot(kSockets[0].spot)},
               {"blue", fromSpot(kSockets[1].spot)},
               {"green", fromSpot(kSockets[2].spot)}}),
      closeUp(kNumLockBg, strongboxNear(), lockSpots(kNumLock)),
      overlay(kNumLockOpen, strongboxOpen),
      closeUp(kStrLockBg, dialBoxNear(), lockSpots(kStrLock)),
      overlay(kStrLockOpen, dialBoxOpen),
      closeUp(kToiletBg, toiletNear(), {{"brush", fromSpot(kBrushInToilet.spot)}}),
      // The window's background shows the pane dim and bare; the grime and the clue are overlays.
      {fileOf(kWindowBg),
       960,
       640,
       [](Canvas& cv) {
         const Near n = windowNear();
         seenFrom(cv, n.near, n.onWall, [&] {
           trainShell(cv);
           wallLight(cv, 1);
         });
         sleeperWindow(cv);
         lightPool(cv, 286, 131, 160, 110, kMoonlight, .35);
         lightPool(cv, 260, 240, 220, 120, kLamplight, .35);
         develop(cv, {.vignette = .45});
       },
       {{"pane", fromSpot(kWindowPane)}}},
      overlay(kWindowDirt, windowDirt),
      overlay(kWindowClean, windowClue),
  };
  return all;
}

std::vector<Picture> itemPictures() {
  std::vector<Picture> items;
  for (int k = 0; k < 6; k++) {
    const int id = kBigBlueStar + k;
    if (k < 3) items.push_back(sprite(id, 180, [k](Canvas& cv) { starPiece(cv, k); }));
    if (k == 3) items.push_back(sprite(id, 180, [](Canvas& cv) { pokerCard(cv, 4); }));
    if (k == 4) items.push_back(sprite(id, 180, [](Canvas& cv) { pokerCard(cv, 9); }));
    if (k == 5) items.push_back(sprite(id, 180, [](Canvas& cv) { brush(cv); }));
  }
  for (int f = 0; f < 3; f++) {
    items.push_back(sprite(kColorFace + f, kColorFaceSize, [f](Canvas& cv) {
      knobFace(cv, f, Rect{0, 0, kColorFaceSize, kColorFaceSize}.inset(1));
    }));
    items.push_back(sprite(kDialFace + f, kDialFaceSize, [f](Canvas& cv) {
      dialFace(cv, f, Rect{0, 0, kDialFaceSize, kDialFaceSize}.inset(1));
    }));
  }
  for (int d = 0; d < 10; d++)
    items.push_back(sprite(kLeftDigit + d, kDigitSize, [d](Canvas& cv) {
      const std::string text = std::to_string(d);
      const double size = 34;
      Rect b = textBounds(text, size, fonts::kStorybook);
      cv.fill(textShape(text, kDigitSize / 2, (kDigitSize - b.h) / 2, size, fonts::kStorybook, Align::Center), kNavy);
    }));
  return items;
}

}  // namespace art::room25
