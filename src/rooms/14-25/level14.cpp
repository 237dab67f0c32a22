// Room 14. Solution: the lamp in the corner of walls 1 and 2 holds the round coin. The mirror (wall 3) shows the
// wall panel's frame mirrored with its buttons dark, lit, dark / lit, dark, lit: set the panel (wall 0) so and take
// the ice from its niche. The rack above the drawer (wall 2) hangs comb, scissors, razor: set the drawer's buttons
// so (0, 1, 2) and take the square coin. Both coins in the cabinet's round and square slots (wall 3) give the
// shaving mug; hold it and tap the ice's view to melt out the key, which opens the door (wall 0).
#include "rooms/14-25/level14.h"

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level14;
using room::heldMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigCoin, kBigCoin2, kBigCup, kBigIce, kBigKey};
constexpr float kHintSideScale = 0.3f;

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{pictureAt(kMirrorBg, {95, 110}, kHintSideScale), pictureAt(kWallBg, {245, 110}, kHintSideScale),
      marker({153, 137}), marker({302, 146}, 1)}},
    {{pictureMini(kWallBg), pictureMini(kWallOpen), pictureMini(kBigIce, miniAt(kIceInPanelAt, kLyingScale)),
      topBarMini(), marker({226, 158})}},
    {{pictureMini(kLightBg), pictureMini(kBigCoin, miniAt(kCoinInLightAt, kLyingScale)), topBarMini(),
      marker({228, 178})}},
    {{wallMini(2), topBarMini(), marker({299, 127}), marker({305, 150}, 1)}},
    {{pictureMini(kDrawerBg), pictureMini(kDrawerOpen), pictureMini(kBigCoin2, miniAt(kCoin2InDrawerAt, kLyingScale)),
      topBarMini(), marker({230, 156})}},
    {{pictureMini(kCabinetBg), pictureMini(kBigCoin, miniAt(kCoinInSlotAt, kLyingScale)),
      pictureMini(kBigCoin2, miniAt(kCoin2InSlotAt, kLyingScale)), topBarMini(), marker({208, 143}),
      marker({245, 143}, 1)}},
    {{pictureMini(kCabinetBg), pictureMini(kCabinetOpen), pictureMini(kBigCup, miniAt(kCupInCabinetAt, kCupScale)),
      topBarMini(), marker({228, 164})}},
    {{room::itemViewMini(), panelMini(kIce), topBarMini(), heldMini(kCup, 0), marker({160, 87}),
      marker({228, 141}, 1)}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey, 0), marker({160, 87})}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconCoin,
                             .hints = kHints,
                             .opens = kOpens,
                             .closeupItems = kInCloseups,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 0, .views = 3},
                             .wallMarks = kWallMarks,
                             .initLog = "level8 init1",
                             .logsStageNumber = true};

}  // namespace

QXLevel14::QXLevel14() : RoomScene(kParams) {}

// The taken flags are the base's, stored where the room has always stored them.
std::vector<int*> QXLevel14::roomKeys() {
  std::vector<int*> keys;
  for (int& id : st.itemId) keys.push_back(&id);
  for (int item : {kCoin, kCoin2, kCup, kIce}) keys.push_back(&taken(item));
  keys.push_back(&st.keyMade);
  for (int& id : st.viewId) keys.push_back(&id);
  for (int& b : st.wallButton) keys.push_back(&b);
  for (int& b : st.drawerButton) keys.push_back(&b);
  keys.push_back(&st.coinInserted);
  keys.push_back(&st.coin2Inserted);
  return keys;
}

void QXLevel14::act_item_views() {
  combineInView(kIce, kCup, kKey, st.keyMade);
}

// The ice's view stays open once the key is made, and then shows the key over the ice's frame.
void QXLevel14::draw_item_views() {
  QXRoom::draw_item_views();
  if (itemView(kIce) == 1 && st.keyMade) drawItemPanel(kKey);
}

// The items in the lamp, the panel, the drawer and the cabinet are the tables'.
void QXLevel14::act_closeups() {
  actLock(kWallView, kPanelLock, st.wallButton);
  actLock(kDrawerView, kDrawerLock, st.drawerButton);
  actCabinet();
  if (useOn(kDoorView, 1, kDoorKeyhole, kKey)) winRoom();
}

void QXLevel14::actLock(int closeup, const room::WheelLock& lock, int* values) {
  int& state = closeupState(closeup);
  if (state != 1) return;
  // The lock keeps no open flag: a reopened lock whose buttons still show the code opens again at once.
  int open = 0;
  if (workWheels(lock, values, open)) state = 2;
}

void QXLevel14::actCabinet() {
  int& state = closeupState(kCabinetView);
  if (state != 1) return;
  fillSocket(kRoundSlot, kCoin, st.coinInserted);
  fillSocket(kSquareSlot, kCoin2, st.coin2Inserted);
  if (st.coinInserted && st.coin2Inserted) state = 2;
}

// A solved lock stands open with its item, which the tables draw.
void QXLevel14::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kLightView:
      drawFull(kLightBg);
      return;
    case kWallView:
      drawFull(kWallBg);
      if (state == 1) {
        for (int i = 0; i < 6; ++i) {
          if (st.wallButton[i] == 1) draw(kWallPressed + i, kPanelPressedAt[i]);
        }
        return;
      }
      drawFull(kWallOpen);
      return;
    case kDrawerView:
      drawFull(kDrawerBg);
      if (state == 1) {
        for (int i = 0; i < 3; ++i) {
          const int v = st.drawerButton[i];
          if (v >= 0 && v <= 2) draw(kDrawerButton + 3 * i + v, kDrawerButtonAt[i]);
        }
        return;
      }
      drawFull(kDrawerOpen);
      return;
    case kCabinetView:
      drawFull(kCabinetBg);
      if (state == 1) {
        if (st.coinInserted) draw(kBigCoin, kCoinInSlotAt, kLyingScale);
        if (st.coin2Inserted) draw(kBigCoin2, kCoin2InSlotAt, kLyingScale);
        return;
      }
      drawFull(kCabinetOpen);
      return;
    case kDoorView:
      drawFull(kDoorBg);
      return;
    case kMirrorView:
      drawFull(kMirrorBg);
      return;
  }
}

const rooms::Registration kRegistration{"QXLevel14", &QXLevel14::scene};
