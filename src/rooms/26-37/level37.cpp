// Room 37. Solution: the wallpaper (wall 0) shows sun, moon: set the wallpaper lock above the cabinet. Pick up
// board 2 (wall 1) and board 1 (wall 2); hold board 2 and tap in board 1's view to join them: heart, moon opens
// the light lock (wall 1). The phone (wall 3) shows star, heart for the clock lock (wall 2). Switch on the corner
// lamp (wall 3): star, sun opens the window lock. The cabinet (wall 0) then stands open with the key; hold the key
// and tap the door.
#include "rooms/26-37/level37.h"

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level37;
using room::heldMini;
using room::live;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBoard1, kBigBoard2, kBigKey, kBigPhone};

// Hint k shows text row 2k. Live pictures name a lock in the order of locks().
const room::HintPage kHints[] = {
    {{wallMini(0), topBarMini(), marker({256, 141})}},
    {{pictureMini(kWallpaperBg), topBarMini(), marker({227, 120})}},
    {{wallMini(0), topBarMini(), marker({203, 116})}},
    {{pictureMini(kWallpaperLockBg), live(0), topBarMini()}},
    {{wallMini(1), lyingMini(kBoard2OnWall), topBarMini(), marker({244, 152})}},
    {{wallMini(2), lyingMini(kBoard1OnWall), topBarMini(), marker({275, 163})}},
    {{room::itemViewMini(), panelMini(kBoard1), topBarMini(), heldMini(kBoard2, 0), marker({160, 88})}},
    {{wallMini(1), topBarMini(), marker({211, 149})}},
    {{pictureMini(kLightLockBg), live(1), topBarMini()}},
    {{wallMini(3), topBarMini(), lyingMini(kPhoneOnWall), marker({248, 155})}},
    {{room::itemViewMini(), panelMini(kPhone), topBarMini()}},
    {{wallMini(2), topBarMini(), marker({296, 108})}},
    {{pictureMini(kClockLockBg), live(2), topBarMini()}},
    {{wallMini(3), topBarMini(), marker({311, 166})}},
    {{pictureMini(kLightOn), topBarMini(), marker({235, 155})}},
    {{wallMini(3), topBarMini(), marker({293, 156})}},
    {{pictureMini(kWindowLockBg), live(3), topBarMini()}},
    {{wallMini(0), topBarMini(), marker({201, 171})}},
    {{pictureMini(kCabinetBg), topBarMini()}},
    {{pictureMini(kCabinetBg), pictureMini(kCabinetOpen), topBarMini(),
      pictureMini(kBigKey, miniAt(kKeyInCabinetAt, kKeyInCabinetScale)), marker({225, 180})}},
    {{wallMini(0), topBarMini(), marker({293, 149})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey, 0), marker({245, 154}), marker({160, 88}, 1)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBoard1,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3},
                             .logsLeave = true};

}  // namespace

QXLevel37::QXLevel37() : RoomScene(kParams) {}

std::array<QXLevel37::Lock, 4> QXLevel37::locks() {
  return {Lock{kWallpaperLock, kWallpaperLockView, st.wallpaperWheel, st.wallpaperLockOpen},
          Lock{kLightLock, kLightLockView, st.lightWheel, st.lightLockOpen},
          Lock{kClockLock, kClockLockView, st.clockWheel, st.clockLockOpen},
          Lock{kWindowLock, kWindowLockView, st.windowWheel, st.windowLockOpen}};
}

void QXLevel37::act_item_views() {
  joinInView(kBoard1, kBoard2, kJoinedBoardFile, st.boardsJoined);
}

void QXLevel37::draw_item_views() {
  QXRoom::draw_item_views();
  if (itemView(kBoard1) == 1 && st.boardsJoined) draw(kBigBoard2, kBoard2OverBoard1At);
}

void QXLevel37::act_closeups() {
  if (frame_control(closeupState(kLightView), 1, kLightSwitch)) {
    st.lightOn = 1;
    consumeTap();
  }
  for (Lock l : locks()) {
    if (closeupState(l.closeup) == 1) workWheels(l.layout.wheels, l.wheels, l.open);
  }
  int& cabinet = closeupState(kCabinetView);
  if (cabinet == 1 && st.wallpaperLockOpen && st.lightLockOpen && st.clockLockOpen && st.windowLockOpen) cabinet = 2;
  if (useOn(kDoorView, 1, kDoorKeyhole, kKey)) winRoom();
}

void QXLevel37::draw_closeups() {
  switch (concreteNumber) {
    case kWallpaperView:
      drawFull(kWallpaperBg);
      return;
    case kLightView:
      drawFull(kLightBg);
      if (st.lightOn) drawFull(kLightOn);
      return;
    case kDoorView:
      drawFull(kDoorBg);
      return;
    case kCabinetView:
      drawCabinet(closeupState(kCabinetView));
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

// The key on its shelf and its panel are the table's, drawn over this.
void QXLevel37::drawCabinet(int state) {
  drawFull(kCabinetBg);
  if (state >= 2) drawFull(kCabinetOpen);
  for (Lock l : locks()) {
    if (l.open) draw(l.layout.indicator, l.layout.indicatorAt);
  }
}

// A lock's hint page shows that lock's present symbols over its miniature.
void QXLevel37::drawHintLive(int lock) {
  if (!shell::inRange(lock, 4)) return;
  const Lock l = locks()[static_cast<size_t>(lock)];
  draw(kLeftSymbol + l.wheels[0], kHintLeftSymbolAt, room::kMiniatureScale);
  draw(kRightSymbol + l.wheels[1], kHintRightSymbolAt, room::kMiniatureScale);
}

const rooms::Registration kRegistration{"QXLevel37", &QXLevel37::scene};
