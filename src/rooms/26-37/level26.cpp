// Room 26. Solution: pick up the hammer on the floor (wall 0) and use it on the lock box beside the door: it holds a
// ball. The flowerpot (wall 1) hides a card full of holes; lay it on the dotted wallpaper (wall 3) and the dark dots
// seen through its holes read 8 and 2. Set the two-wheel lock (wall 2) to 8 2 and take the scissors. Open the
// ball's view, hold the scissors and cut it: a blue key. Hold the key and tap the door.
#include "rooms/26-37/level26.h"

#include "rooms/rooms.h"

using namespace level26;
using room::marker;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBall, kBigBlueKey, kBigHammer, kBigNumberCard, kBigScissors};

// Hint k shows text row 2k, in solution order.
const room::HintPage kHints[] = {
    {{wallMini(0), topBarMini(), pictureAt(kBigHammer, {235, 162}, 0.06f), marker({226, 156})}},
    {{wallMini(0), topBarMini(), marker({288, 154})}},
    {{pictureMini(kLockBoxBg), topBarMini(), pictureAt(kBigHammer, {167, 92}, 0.08f), marker({160, 88}),
      marker({226, 128}, 1)}},
    {{pictureMini(kLockBoxBg), pictureMini(kLockBoxOpen), topBarMini(), pictureAt(kBigBall, {233, 133}, 0.08f),
      marker({225, 130})}},
    {{wallMini(1), topBarMini(), marker({203, 178})}},
    {{pictureMini(kFlowerpotBg), pictureAt(kBigNumberCard, {230, 155}, 0.16f), topBarMini(), marker({230, 156})}},
    {{wallMini(3), topBarMini(), marker({171, 134})}},
    {{pictureMini(kWallpaperBg), pictureAt(kBigNumberCard, {209, 119}), topBarMini(), marker({230, 142})}},
    {{wallMini(2), topBarMini(), marker({233, 180})}},
    {{pictureMini(kNumLockBg), pictureAt(kFirstDigit, {219, 168}), pictureAt(kSecondDigit, {245, 168}), topBarMini(),
      marker({228, 167})}},
    {{pictureMini(kNumLockBg), pictureMini(kNumLockOpen), topBarMini(), pictureAt(kBigScissors, {236, 174}, 0.08f),
      marker({231, 170})}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), pictureAt(kBigBall, {205, 114}), topBarMini(),
      pictureAt(kBigScissors, {167, 92}, 0.08f), marker({160, 88}), marker({228, 138}, 1)}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), topBarMini(), pictureAt(kBigBlueKey, {205, 114})}},
    {{wallMini(0), topBarMini(), marker({177, 143})}},
    {{pictureMini(kDoorBg), topBarMini(), pictureAt(kBigBlueKey, {167, 92}, 0.08f), marker({235, 149}),
      marker({160, 88}, 1)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBall,
                             .hints = kHints,
                             .limits = {.walls = 4, .items = 5, .closeups = 6, .overlays = 1, .views = 3}};

}  // namespace

QXLevel26::QXLevel26() : QXRoom(kParams) {}

void QXLevel26::start() {
  flagBallTaken = flagBlueKeyTaken = flagHammerTaken = flagNumberCardTaken = flagScissorsTaken = 0;
  flagCardOnWallpaper = flagLockBoxOpen = 0;
  numLockDigit[0] = numLockDigit[1] = 0;
  flagBallCut = 0;
}

void QXLevel26::act_stage(int wall) {
  switch (wall) {
    case 0:
      pickUp(kHammerOnWall, itemHammer, flagHammerTaken);
      openOnTap(kLockBoxOnWall, concreteLockBox);
      openOnTap(kDoorOnWall, concreteDoor);
      break;
    case 1:
      openOnTap(kFlowerpotOnWall, concreteFlowerpot);
      break;
    case 2:
      openOnTap(kNumLockOnWall, concreteNumLock);
      break;
    case 3:
      openOnTap(kWallpaperOnWall, concreteWallpaper);
      break;
  }
}

void QXLevel26::draw_stage(int wall) {
  drawWallPanel(kHammerOnWall);
}

void QXLevel26::draw_stage_move() {
  drawLying(kHammerOnWall, flagHammerTaken);
}

// The ball's view stays open once cut, and shows the key over it.
void QXLevel26::act_item_views() {
  combineInView(itemBall, itemScissors, itemBlueKey, flagBallCut, Feedback::kSilent);
}

void QXLevel26::draw_item_views() {
  QXRoom::draw_item_views();
  if (itemView(itemBall) == 1 && flagBallCut) drawItemPanel(itemBlueKey);
}

// The lock box, once opened with the hammer, reopens open.
void QXLevel26::restoreCloseup(int id) {
  if (id == concreteLockBox && flagLockBoxOpen) closeupState(id) = 2;
}

void QXLevel26::act_closeups() {
  pickUpInCloseup(concreteFlowerpot, 1, kCardInPot, itemNumberCard, flagNumberCardTaken);
  useUpOn(concreteWallpaper, 1, kCardPlace, itemNumberCard, flagCardOnWallpaper);
  if (useUpOn(concreteLockBox, 1, kLockBoxLid, itemHammer, flagLockBoxOpen)) {
    closeupState(concreteLockBox) = 2;
  } else {
    pickUpInCloseup(concreteLockBox, 2, kBallInBox, itemBall, flagBallTaken);
  }
  workLockCloseup(concreteNumLock, kNumLock, numLockDigit);
  pickUpInCloseup(concreteNumLock, 2, kScissorsInLock, itemScissors, flagScissorsTaken);
  if (useOn(concreteDoor, 1, kDoorKeyhole, itemBlueKey)) winRoom();
}

void QXLevel26::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case concreteFlowerpot:
      drawFull(kFlowerpotBg);
      drawPickUpInCloseup(concreteFlowerpot, 1, itemNumberCard, flagNumberCardTaken, kCardInPotAt, kCardInPotScale);
      return;
    case concreteWallpaper:
      drawFull(kWallpaperBg);
      if (flagCardOnWallpaper) draw(kBigNumberCard, kCardOnWallpaperAt);
      return;
    case concreteLockBox:
      drawFull(kLockBoxBg);
      if (state >= 2) drawFull(kLockBoxOpen);
      drawPickUpInCloseup(concreteLockBox, 2, itemBall, flagBallTaken, kBallInBoxAt, kBallInBoxScale);
      return;
    case concreteNumLock:
      drawFull(kNumLockBg);
      if (state == 1) {
        draw(kFirstDigit + numLockDigit[0], kFirstDigitAt);
        draw(kSecondDigit + numLockDigit[1], kSecondDigitAt);
        return;
      }
      drawFull(kNumLockOpen);
      drawPickUpInCloseup(concreteNumLock, 2, itemScissors, flagScissorsTaken, kScissorsInLockAt, kScissorsInLockScale);
      return;
    case concreteDoor:
      drawFull(kDoorBg);
      return;
  }
}

// The blue key is cut from the ball, never found.
std::vector<int> QXLevel26::itemsLying() const {
  return notTaken({{itemBall, flagBallTaken},
                   {itemHammer, flagHammerTaken},
                   {itemNumberCard, flagNumberCardTaken},
                   {itemScissors, flagScissorsTaken}});
}

const rooms::Registration kRegistration{"QXLevel26", &QXLevel26::scene};
