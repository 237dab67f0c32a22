// Room 14. Solution: the lamp in the corner of walls 1 and 2 holds the round coin. The mirror (wall 3) shows the
// wall panel's frame mirrored with its buttons dark, lit, dark / lit, dark, lit: set the panel (wall 0) so and take
// the ice from its niche. The rack above the drawer (wall 2) hangs comb, scissors, razor: set the drawer's buttons
// so (0, 1, 2) and take the square coin. Both coins in the cabinet's round and square slots (wall 3) give the
// shaving mug; hold it and tap the ice's view to melt out the key, which opens the door (wall 0).
#include "rooms/14-25/level14.h"

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level14;
using room::marker;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigCoin, kBigCoin2, kBigCup, kBigIce, kBigKey};
constexpr float kHintItemScale = 0.04f;
constexpr float kHintIconScale = 0.08f;
constexpr float kHintSideScale = 0.3f;
constexpr Point kHintIconAt{167, 92};

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{pictureAt(kMirrorBg, {95, 110}, kHintSideScale), pictureAt(kWallBg, {245, 110}, kHintSideScale),
      marker({153, 137}), marker({302, 146}, 1)}},
    {{pictureMini(kWallBg), pictureMini(kWallOpen), pictureAt(kBigIce, {237, 165}, kHintItemScale), topBarMini(),
      marker({226, 158})}},
    {{pictureMini(kLightBg), pictureAt(kBigCoin, {239, 186}, kHintItemScale), topBarMini(), marker({228, 178})}},
    {{wallMini(2), topBarMini(), marker({299, 127}), marker({305, 150}, 1)}},
    {{pictureMini(kDrawerBg), pictureMini(kDrawerOpen), pictureAt(kBigCoin2, {241, 165}, kHintItemScale), topBarMini(),
      marker({230, 156})}},
    {{pictureMini(kCabinetBg), pictureAt(kBigCoin, {219, 150}, kHintItemScale),
      pictureAt(kBigCoin2, {256, 150}, kHintItemScale), topBarMini(), marker({208, 143}), marker({245, 143}, 1)}},
    {{pictureMini(kCabinetBg), pictureMini(kCabinetOpen), pictureAt(kBigCup, {235, 168}, kHintIconScale), topBarMini(),
      marker({228, 164})}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), pictureAt(kBigIce, {205, 114}), topBarMini(),
      pictureAt(kBigCup, kHintIconAt, kHintIconScale), marker({160, 87}), marker({228, 141}, 1)}},
    {{pictureMini(kDoorBg), topBarMini(), pictureAt(kBigKey, kHintIconAt, kHintIconScale), marker({160, 87})}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconCoin,
                             .hints = kHints,
                             .limits = {.walls = 4, .items = 5, .closeups = 7, .overlays = 0, .views = 3},
                             .wallMarks = kWallMarks,
                             .initLog = "level8 init1",
                             .logsStageNumber = true};

}  // namespace

QXLevel14::QXLevel14() : QXRoom(kParams) {}

void QXLevel14::start() {
  r14ItemCoin = kCoin, r14ItemCoin2 = kCoin2, r14ItemCup = kCup, r14ItemIce = kIce, r14ItemKey = kKey;
  r14CoinTaken = r14Coin2Taken = r14CupTaken = r14IceTaken = r14KeyMade = 0;
  r14ViewCabinet = kCabinet, r14ViewDoor = kDoor, r14ViewDrawer = kDrawer, r14ViewMirror = kMirror;
  r14ViewLight = kLight, r14ViewWall = kWall;
  for (int& b : r14WallButton) b = 0;
  for (int& b : r14DrawerButton) b = 0;
  r14CoinInserted = r14Coin2Inserted = 0;
}

std::vector<int*> QXLevel14::roomKeys() {
  std::vector<int*> keys = {&r14ItemCoin,   &r14ItemCoin2,  &r14ItemCup,   &r14ItemIce, &r14ItemKey,     &r14CoinTaken,
                            &r14Coin2Taken, &r14CupTaken,   &r14IceTaken,  &r14KeyMade, &r14ViewCabinet, &r14ViewDoor,
                            &r14ViewDrawer, &r14ViewMirror, &r14ViewLight, &r14ViewWall};
  for (int& b : r14WallButton) keys.push_back(&b);
  for (int& b : r14DrawerButton) keys.push_back(&b);
  keys.push_back(&r14CoinInserted);
  keys.push_back(&r14Coin2Inserted);
  return keys;
}

void QXLevel14::act_stage(int wall) {
  switch (wall) {
    case 0:
      if (!openOnTap(kWallPanelOnWall, kWall)) openOnTap(kDoorOnWall, kDoor);
      break;
    case 1:
      openOnTap(kLightOnWall1, kLight);
      break;
    case 2:
      if (!openOnTap(kLightOnWall2, kLight)) openOnTap(kDrawerOnWall, kDrawer);
      break;
    case 3:
      if (!openOnTap(kMirrorOnWall, kMirror)) openOnTap(kCabinetOnWall, kCabinet);
      break;
  }
}

void QXLevel14::act_item_views() {
  combineInView(kIce, kCup, kKey, r14KeyMade);
}

// The ice's view stays open once the key is made, and then shows the key over the ice's frame.
void QXLevel14::draw_item_views() {
  QXRoom::draw_item_views();
  if (itemView(kIce) == 1 && r14KeyMade) drawItemPanel(kKey);
}

void QXLevel14::act_closeups() {
  pickUpInCloseup(kLight, 1, kCoinInLight, kCoin, r14CoinTaken);
  actLock(kWall, kPanelLock, r14WallButton, kIceInPanel, kIce, r14IceTaken);
  actLock(kDrawer, kDrawerLock, r14DrawerButton, kCoin2InDrawer, kCoin2, r14Coin2Taken);
  actCabinet();
  if (useOn(kDoor, 1, kDoorKeyhole, kKey)) winRoom();
}

void QXLevel14::actLock(int closeup, const room::WheelLock& lock, int* values, const room::Rect& spot, int item,
                        int& taken) {
  int& state = closeupState(closeup);
  if (state == 1) {
    // The lock keeps no open flag: a reopened lock whose buttons still show the code opens again at once.
    int open = 0;
    if (workWheels(lock, values, open)) state = 2;
    return;
  }
  pickUpInCloseup(closeup, 2, spot, item, taken);
}

void QXLevel14::actCabinet() {
  int& state = closeupState(kCabinet);
  if (state == 1) {
    fillSocket(kRoundSlot, kCoin, r14CoinInserted);
    fillSocket(kSquareSlot, kCoin2, r14Coin2Inserted);
    if (r14CoinInserted && r14Coin2Inserted) state = 2;
    return;
  }
  pickUpInCloseup(kCabinet, 2, kCupInCabinet, kCup, r14CupTaken);
}

void QXLevel14::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kLight:
      drawFull(kLightBg);
      drawPickUpInCloseup(kLight, 1, kCoin, r14CoinTaken, kCoinInLightAt, kLyingScale);
      if (state == 1) drawSearchMarkers(std::span<const Point>(&kLightMark, 1));
      return;
    case kWall:
      if (state == 1) {
        drawFull(kWallBg);
        for (int i = 0; i < 6; ++i) {
          if (r14WallButton[i] == 1) draw(kWallPressed + i, kPanelPressedAt[i]);
        }
        return;
      }
      drawOpened(kWall, kWallBg, kWallOpen, kIce, r14IceTaken, kIceInPanelAt, kLyingScale, kPanelMark);
      return;
    case kDrawer:
      if (state == 1) {
        drawFull(kDrawerBg);
        for (int i = 0; i < 3; ++i) {
          const int v = r14DrawerButton[i];
          if (v >= 0 && v <= 2) draw(kDrawerButton + 3 * i + v, kDrawerButtonAt[i]);
        }
        return;
      }
      drawOpened(kDrawer, kDrawerBg, kDrawerOpen, kCoin2, r14Coin2Taken, kCoin2InDrawerAt, kLyingScale, kDrawerMark);
      return;
    case kCabinet:
      if (state == 1) {
        drawFull(kCabinetBg);
        if (r14CoinInserted) draw(kBigCoin, kCoinInSlotAt, kLyingScale);
        if (r14Coin2Inserted) draw(kBigCoin2, kCoin2InSlotAt, kLyingScale);
        return;
      }
      drawOpened(kCabinet, kCabinetBg, kCabinetOpen, kCup, r14CupTaken, kCupInCabinetAt, kCupScale, kCabinetMark);
      return;
    case kDoor:
      drawFull(kDoorBg);
      drawSearchMarkers(std::span<const Point>(&kDoorMark, 1));
      return;
    case kMirror:
      drawFull(kMirrorBg);
      drawSearchMarkers(std::span<const Point>(&kMirrorMark, 1));
      return;
  }
}

// A solved lock stands open: its item lies there until taken (state 2), its panel shows once taken (state 3).
void QXLevel14::drawOpened(int closeup, int background, int opened, int item, int taken, Point at, float scale,
                           Point mark) {
  const int state = closeupState(closeup);
  drawFull(background);
  drawFull(opened);
  drawPickUpInCloseup(closeup, 2, item, taken, at, scale);
  if (state == 2) drawSearchMarkers(std::span<const Point>(&mark, 1));
}

// The key is made from the ice, never found.
std::vector<int> QXLevel14::itemsLying() const {
  return notTaken({{kCoin, r14CoinTaken}, {kCoin2, r14Coin2Taken}, {kCup, r14CupTaken}, {kIce, r14IceTaken}});
}

const rooms::Registration kRegistration{"QXLevel14", &QXLevel14::scene};
