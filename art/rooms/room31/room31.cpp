// Room 31, the inn's games room. Solution: the earphone's tag counts 2 8 8 for the radio (its badge is an
// earphone); the darts stand in 7, 5 and 2, and the chest's flights order them; the slate beside the board tallies
// 7 and 6 under a handset for the payphone's one-pip and two-pip keys. The door's slots take green circle, red
// triangle and yellow square cards.
#include "rooms/room31/room31.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/seats.h"
#include "props/study.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room31Pictures() {
  return roomPictures({room31::wallPictures, room31::closeUpPictures, room31::itemPictures});
}

namespace room31 {

using namespace level31;
using palette::kPlum;

namespace {

void wall0(Canvas& cv) {
  innShell(cv);
  rug(cv, kInnTheme, 150, 350, .05, .8, kInnTheme.cloth, kInnTheme.accent, false);
  fireplace(cv, {170, 112, 140, 128});
  framedPicture(cv, {206, 62, 68, 44}, palette::kBrass, [&] { landscape(cv, {0, 0, 100, 100}, false); });
  armchair(cv, kInnTheme, {330, 162, 86, 80}, Color::hex(0x2f6a5a));
  sideTable(cv, {60, 196, 50, 46}, kInnTheme.timber);
  tableLamp(cv, kInnTheme, {66, 150, 38, 48}, true);
  pottedPlant(cv, {118, 176, 40, 66});
  wallSconce(cv, {324, 92, 16, 28});
}

void wall1(Canvas& cv) {
  innShell(cv);
  // A cork backing round the board catches the darts that miss.
  Rect board = kDartboardOnWall;
  shade(cv, roundRect(board.inset(-2), 6), Color::hex(0xb08a5a), {.bevel = 1.5}, [&] {
    for (int i = 0; i < 160; i++)
      cv.fill(ellipse(board.x + cv.rng().uniform(0, board.w), board.y + cv.rng().uniform(0, board.h), .6),
              Color::hex(0x7a5a3a).alpha(.5));
  });
  dartboard(cv, board.center(), board.h / 2 - 2);
  slate(cv, kSlateOnWall);
  pottedPlant(cv, {40, 170, 42, 72});
  fitCentered(cv, kRadioNear, kNumLockOnWall, [&] { radio(cv); });
  fitCentered(cv, kChestNear, kColorLockOnWall, [&] { dartChest(cv); });
  wallSconce(cv, {120, 86, 16, 28});
}

void wall2(Canvas& cv) {
  innShell(cv);
  rug(cv, kInnTheme, 130, 310, .04, .6, Color::hex(0x2f5a45), kInnTheme.accent, false);
  clubDoors(cv);
  for (double x : {60.0, 366.0})
    framedPicture(cv, {x, 84, 56, 70}, palette::kBrass, [&] { landscape(cv, {0, 0, 100, 100}, true); });
  stool(cv, kInnTheme, {352, 196, 44, 46});
  wallSconce(cv, {94, 168, 14, 26});
  wallSconce(cv, {372, 168, 14, 26});
}

void wall3(Canvas& cv) {
  innShell(cv);
  Rect box = payphoneBox();
  contactShadow(cv, box.centerX(), kPayphoneFoot, box.w * .5, 3);
  shade(cv, roundRect({box.centerX() - 5, box.bottom() - 2, 10, kPayphoneFoot - box.bottom()}, 2),
        darken(palette::kIron, .1));
  shade(cv, roundRect({box.centerX() - 14, kPayphoneFoot - 4, 28, 5}, 2), palette::kIron);
  fitCentered(cv, kPayphoneNear, box, [&] { payphone(cv); });
  sashWindow(cv, {210, 70, 120, 92}, Color::hex(0xe3d4b8), [&] { nightOutside(cv, {200, 64, 140, 104}); });
  curtains(cv, kInnTheme, {196, 62, 148, 120});
  writingDesk(cv, {190, 200, 160, 42}, kInnTheme.timber);
  bookPile(cv, {300, 186, 30, 14}, 3);
  armchair(cv, kInnTheme, {344, 170, 74, 70}, Color::hex(0x8e2b2b));
}

}  // namespace

Rect payphoneBox() {
  Rect spot = kPhoneLockOnWall;
  return fitted(kPayphoneNear, {kPayphoneLeft, spot.y, spot.right() - kPayphoneLeft, kPayphoneFoot - 22 - spot.y});
}

void innShell(Canvas& cv) {
  parlourShell(cv, kInn);
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kInnTheme.ambient);
  lightPool(cv, 240, 150, 200, 120, palette::kLamplight, .3);
  const std::vector<LightPool> pools[] = {
      {{240, 210, 110, 70, .55}, {85, 170, 60, 60, .35}, {332, 110, 40, 40, .3}, {270, 255, 50, 25, .3}},
      {{251, 116, 70, 60, .45}, {366, 113, 50, 45, .3}, {160, 220, 80, 60, .3}, {326, 228, 100, 60, .3}},
      {{220, 150, 110, 110, .3}, {220, 203, 100, 30, .35}, {101, 180, 40, 40, .3}, {379, 180, 40, 40, .3}},
      {{55, 223, 50, 60, .4}, {270, 120, 80, 60, .25}, {270, 220, 90, 40, .2}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
  if (wall == 0) lightPool(cv, 240, 230, 140, 70, palette::kWarmLight, .4);
  if (wall == 3) lightPool(cv, 270, 115, 60, 50, palette::kMoonlight, .2);
}

namespace {

void motesInLight(Canvas& cv, int) {
  motes(cv, {180, 90, 140, 120}, 10);
}

}  // namespace

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .air = motesInLight};

// What the contact sheets call the close-ups and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, "chest", "dartboard", "radio", "payphone"};
constexpr const char* kItemNames[kItemEnd - 1] = {"earphone", nullptr, "green card", "red card", "yellow card"};

// The slate and the door's slots are no table's: the slate opens nothing and the room runs the slots itself.
std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[1].push_back({"slate", kSlateOnWall});
  for (int s = 0; s < 3; s++) spots[2].push_back({"slot", kDoorSlots[s].spot});
  return roomWallPictures(kRoom, spots);
}

}  // namespace room31
}  // namespace art
