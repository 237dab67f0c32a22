// Room 37. Solution: the wallpaper (wall 0) shows sun, moon: set the wallpaper lock above the cabinet. Pick up
// board 2 (wall 1) and board 1 (wall 2); hold board 2 and tap in board 1's view to join them: heart, moon opens
// the light lock (wall 1). The phone (wall 3) shows star, heart for the clock lock (wall 2). Switch on the corner
// lamp (wall 3): star, sun opens the window lock. The cabinet (wall 0) then stands open with the key; hold the key
// and tap the door.
#include "rooms/26-37/level37.h"

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level37;
using room::live;
using room::marker;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBoard1, kBigBoard2, kBigKey, kBigPhone};

// Hint k shows text row 2k. Live pictures name a lock in the order of locks().
const room::HintPage kHints[] = {
    {{wallMini(0), topBarMini(), marker({256, 141})}},
    {{pictureMini(kWallpaperBg), topBarMini(), marker({225, 166})}},
    {{wallMini(0), topBarMini(), marker({203, 116})}},
    {{pictureMini(kWallpaperLockBg), live(0), topBarMini()}},
    {{wallMini(1), pictureAt(kBigBoard2, {252, 160}, 0.04f), topBarMini(), marker({244, 152})}},
    {{wallMini(2), pictureAt(kBigBoard1, {286, 170}, 0.04f), topBarMini(), marker({275, 163})}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), pictureAt(kBigBoard1, {205, 114}), topBarMini(),
      pictureAt(kBigBoard2, {167, 92}, 0.08f), marker({160, 88})}},
    {{wallMini(1), topBarMini(), marker({211, 149})}},
    {{pictureMini(kLightLockBg), live(1), topBarMini()}},
    {{wallMini(3), topBarMini(), pictureAt(kBigPhone, {258, 162}, 0.04f), marker({248, 155})}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), pictureAt(kBigPhone, {205, 114}), topBarMini()}},
    {{wallMini(2), topBarMini(), marker({296, 108})}},
    {{pictureMini(kClockLockBg), live(2), topBarMini()}},
    {{wallMini(3), topBarMini(), marker({311, 166})}},
    {{pictureMini(kLightOn), topBarMini(), marker({235, 155})}},
    {{wallMini(3), topBarMini(), marker({293, 156})}},
    {{pictureMini(kWindowLockBg), live(3), topBarMini()}},
    {{wallMini(0), topBarMini(), marker({201, 171})}},
    {{pictureMini(kCabinetBg), topBarMini()}},
    {{pictureMini(kCabinetBg), pictureMini(kCabinetOpen), topBarMini(), pictureAt(kBigKey, {233, 186}, 0.08f),
      marker({225, 180})}},
    {{wallMini(0), topBarMini(), marker({293, 149})}},
    {{pictureMini(kDoorBg), topBarMini(), pictureAt(kBigKey, {167, 92}, 0.08f), marker({245, 154}),
      marker({160, 88}, 1)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBoard1,
                             .hints = kHints,
                             .limits = {.walls = 4, .items = 4, .closeups = 8, .overlays = 1, .views = 3},
                             .leaveLog = "~QXLevel37"};

}  // namespace

QXLevel37::QXLevel37() : QXRoom(kParams) {}

std::array<QXLevel37::Lock, 4> QXLevel37::locks() {
  return {Lock{kWallpaperLock, r37ConcreteWallpaperLock, r37WallpaperWheel, r37FlagWallpaperLockOpen},
          Lock{kLightLock, r37ConcreteLightLock, r37LightWheel, r37FlagLightLockOpen},
          Lock{kClockLock, r37ConcreteClockLock, r37ClockWheel, r37FlagClockLockOpen},
          Lock{kWindowLock, r37ConcreteWindowLock, r37WindowWheel, r37FlagWindowLockOpen}};
}

// Board 1's icon comes from its own file again on every visit (the loader has just made it so).
void QXLevel37::start() {
  r37FlagBoard1Taken = r37FlagBoard2Taken = r37FlagKeyTaken = r37FlagPhoneTaken = 0;
  r37FlagLightOn = r37FlagBoardsJoined = 0;
  for (Lock l : locks()) l.open = 0, l.wheels[0] = l.wheels[1] = 0;
}

void QXLevel37::act_stage(int wall) {
  switch (wall) {
    case 0:
      openOnTap(kWallpaperOnWall, r37ConcreteWallpaper);
      openOnTap(kWallpaperLockOnWall, r37ConcreteWallpaperLock);
      openOnTap(kCabinetOnWall, r37ConcreteCabinet);
      openOnTap(kDoorOnWall, r37ConcreteDoor);
      break;
    case 1:
      pickUp(kBoard2OnWall, r37ToolBoard2, r37FlagBoard2Taken);
      openOnTap(kLightLockOnWall, r37ConcreteLightLock);
      break;
    case 2:
      pickUp(kBoard1OnWall, r37ToolBoard1, r37FlagBoard1Taken);
      openOnTap(kClockLockOnWall, r37ConcreteClockLock);
      break;
    case 3:
      openOnTap(kLightOnWall, r37ConcreteLight);
      pickUp(kPhoneOnWall, r37ToolPhone, r37FlagPhoneTaken);
      openOnTap(kWindowLockOnWall, r37ConcreteWindowLock);
      break;
  }
}

void QXLevel37::draw_stage(int wall) {
  for (const room::LyingItem* lying : {&kBoard2OnWall, &kBoard1OnWall, &kPhoneOnWall}) drawWallPanel(*lying);
}

void QXLevel37::draw_stage_move() {
  drawLying(kBoard2OnWall, r37FlagBoard2Taken);
  drawLying(kBoard1OnWall, r37FlagBoard1Taken);
  drawLying(kPhoneOnWall, r37FlagPhoneTaken);
}

void QXLevel37::act_item_views() {
  joinInView(r37ToolBoard1, r37ToolBoard2, kJoinedBoardFile, r37FlagBoardsJoined);
}

void QXLevel37::draw_item_views() {
  QXRoom::draw_item_views();
  if (itemView(r37ToolBoard1) == 1 && r37FlagBoardsJoined) draw(kBigBoard2, kBoard2OverBoard1At);
}

void QXLevel37::act_closeups() {
  if (frame_control(closeupState(r37ConcreteLight), 1, kLightSwitch)) {
    r37FlagLightOn = 1;
    consumeTap();
  }
  for (Lock l : locks()) {
    if (closeupState(l.closeup) == 1) workWheels(l.layout.wheels, l.wheels, l.open);
  }
  int& cabinet = closeupState(r37ConcreteCabinet);
  if (cabinet == 1) {
    if (r37FlagWallpaperLockOpen && r37FlagLightLockOpen && r37FlagClockLockOpen && r37FlagWindowLockOpen) cabinet = 2;
  } else {
    pickUpInCloseup(r37ConcreteCabinet, 2, kKeyInCabinet, r37ToolKey, r37FlagKeyTaken);
  }
  if (useOn(r37ConcreteDoor, 1, kDoorKeyhole, r37ToolKey)) winRoom();
}

void QXLevel37::draw_closeups() {
  switch (concreteNumber) {
    case r37ConcreteWallpaper:
      drawFull(kWallpaperBg);
      return;
    case r37ConcreteLight:
      drawFull(kLightBg);
      if (r37FlagLightOn) drawFull(kLightOn);
      return;
    case r37ConcreteDoor:
      drawFull(kDoorBg);
      return;
    case r37ConcreteCabinet:
      drawCabinet(closeupState(r37ConcreteCabinet));
      return;
  }
  for (Lock l : locks()) {
    if (l.closeup != concreteNumber) continue;
    drawFull(l.layout.background);
    draw(kLeftSymbol + l.wheels[0], kLeftSymbolAt);
    draw(kRightSymbol + l.wheels[1], kRightSymbolAt);
    if (l.open) draw(kOpenMark, kOpenMarkAt);
  }
}

void QXLevel37::drawCabinet(int state) {
  drawFull(kCabinetBg);
  if (state >= 2) drawFull(kCabinetOpen);
  for (Lock l : locks()) {
    if (l.open) draw(l.layout.indicator, l.layout.indicatorAt);
  }
  drawPickUpInCloseup(r37ConcreteCabinet, 2, r37ToolKey, r37FlagKeyTaken, kKeyInCabinetAt, kKeyInCabinetScale);
}

// A lock's hint page shows that lock's present symbols over its miniature.
void QXLevel37::drawHintLive(int lock) {
  if (!shell::inRange(lock, 4)) return;
  const Lock l = locks()[static_cast<size_t>(lock)];
  draw(kLeftSymbol + l.wheels[0], kHintLeftSymbolAt, room::kMiniatureScale);
  draw(kRightSymbol + l.wheels[1], kHintRightSymbolAt, room::kMiniatureScale);
}

std::vector<int> QXLevel37::itemsLying() const {
  return notTaken({{r37ToolBoard1, r37FlagBoard1Taken},
                   {r37ToolBoard2, r37FlagBoard2Taken},
                   {r37ToolKey, r37FlagKeyTaken},
                   {r37ToolPhone, r37FlagPhoneTaken}});
}

const rooms::Registration kRegistration{"QXLevel37", &QXLevel37::scene};
