// Room 31. Solution: pick up the earphone from the floor (wall 0); its tag shows dots 2 8 8 for the number lock
// (wall 1, left), which gives the green card. The dartboard (wall 1) holds darts in 7, 5 and 2; the colour lock's
// flights order them: 7 5 2 gives the red card. The slate beside the board tallies 7 and 6 under a handset: the
// payphone (wall 3) gives the yellow card. The door (wall 2) takes green left, red middle, yellow right; the third
// card in opens it.
#include "rooms/26-37/level31.h"

#include <algorithm>

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level31;
using room::live;
using room::marker;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

// Big picture of item k at entry k - 1; there is no item 2.
constexpr int kItemPictures[] = {kBigEarphone, kBigEarphoneTag, kBigGreenCard, kBigRedCard, kBigYellowCard};

// Hint k shows text row 2k. Live pictures name a lock in the order of locks().
const room::HintPage kHints[] = {
    {{wallMini(0), topBarMini(), pictureAt(kBigEarphone, {246, 184}, 0.08f), marker({239, 180})}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), pictureAt(kBigEarphone, {205, 114}),
      pictureAt(kBigEarphoneTag, {205, 114}), topBarMini()}},
    {{wallMini(1), topBarMini(), marker({193, 166})}},
    {{pictureMini(kNumLockBg), live(0), topBarMini()}},
    {{pictureMini(kNumLockBg), pictureMini(kNumLockOpen), pictureAt(kBigGreenCard, {244, 154}, 0.04f), topBarMini(),
      marker({233, 145})}},
    {{wallMini(1), topBarMini(), marker({231, 125})}},
    {{pictureMini(kDartboardBg), topBarMini()}},
    {{wallMini(1), topBarMini(), marker({253, 177})}},
    {{pictureMini(kColorLockBg), live(1), topBarMini()}},
    {{pictureMini(kColorLockBg), pictureMini(kColorLockOpen), pictureAt(kBigRedCard, {239, 168}, 0.04f), topBarMini(),
      marker({228, 160})}},
    {{wallMini(1), topBarMini()}},
    {{wallMini(3), topBarMini(), marker({155, 165})}},
    {{pictureMini(kPhoneLockBg), live(2), topBarMini(), marker({231, 133})}},
    {{pictureMini(kPhoneLockBg), pictureMini(kPhoneLockOpen), pictureAt(kBigYellowCard, {244, 187}, 0.04f),
      topBarMini(), marker({233, 179})}},
    {{wallMini(2), topBarMini(), pictureAt(kBigGreenCard, {167, 92}, 0.08f), pictureAt(kBigRedCard, {181, 92}, 0.08f),
      pictureAt(kBigYellowCard, {195, 92}, 0.08f)}},
};

constexpr int kDigitSets[3] = {kLeftDigit, kMiddleDigit, kRightDigit};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconEarphone,
                             .hints = kHints,
                             .limits = {.walls = 4, .items = 5, .closeups = 5, .overlays = 1, .views = 3},
                             .leaveLog = "~QXLevel31"};

}  // namespace

QXLevel31::QXLevel31() : QXRoom(kParams) {}

std::array<QXLevel31::Lock, 3> QXLevel31::locks() {
  return {
      Lock{kNumLock, concreteNumLock, numLockDigit, itemGreenCard, flagGreenCardTaken, kNumLockBg, kNumLockOpen},
      Lock{kColorLock, concreteColorLock, colorLockButton, itemRedCard, flagRedCardTaken, kColorLockBg, kColorLockOpen},
      Lock{kPhoneLock, concretePhoneLock, phoneLockDigit, itemYellowCard, flagYellowCardTaken, kPhoneLockBg,
           kPhoneLockOpen}};
}

void QXLevel31::start() {
  flagEarphoneTaken = flagGreenCardTaken = flagRedCardTaken = flagYellowCardTaken = 0;
  for (Lock l : locks()) std::fill_n(l.values, l.layout.wheels.count, 0);
  std::fill_n(doorCardIn, 3, 0);
  flagWinOnce = false;
}

void QXLevel31::act_stage(int wall) {
  switch (wall) {
    case 0:
      pickUp(kEarphoneOnWall, itemEarphone, flagEarphoneTaken);
      break;
    case 1:
      openOnTap(kDartboardOnWall, concreteDartboard);
      openOnTap(kNumLockOnWall, concreteNumLock);
      openOnTap(kColorLockOnWall, concreteColorLock);
      break;
    case 2: {
      if (overlay() != 0) break;
      const int cards[3] = {itemGreenCard, itemRedCard, itemYellowCard};
      for (int s = 0; s < 3; ++s) fillSocket(kDoorSlots[s].spot, cards[s], doorCardIn[s]);
      // The door opens in the frame the third card goes in, straight from the wall view.
      winWhenAllIn(doorCardIn, flagWinOnce);
      break;
    }
    case 3:
      openOnTap(kPhoneLockOnWall, concretePhoneLock);
      break;
  }
}

void QXLevel31::draw_stage(int wall) {
  if (wall == 0) drawWallPanel(kEarphoneOnWall);
}

void QXLevel31::draw_stage_move() {
  drawLying(kEarphoneOnWall, flagEarphoneTaken);
  if (flagWinOnce) return;
  for (int s = 0; s < 3; ++s) {
    if (doorCardIn[s])
      draw(kCardInSlot + s, {kDoorSlots[s].cardAt.x + static_cast<float>(move_x[2]), kDoorSlots[s].cardAt.y});
  }
}

// The earphone's view lays its tag over it.
void QXLevel31::draw_item_views() {
  QXRoom::draw_item_views();
  if (itemView(itemEarphone) == 1) draw(kBigEarphoneTag, room::kPanelAt);
}

void QXLevel31::act_closeups() {
  for (Lock l : locks()) {
    workLockCloseup(l.closeup, l.layout.wheels, l.values);
    pickUpInCloseup(l.closeup, 2, l.layout.cardSpot, l.card, l.taken);
  }
}

void QXLevel31::draw_closeups() {
  if (concreteNumber == concreteDartboard) {
    drawFull(kDartboardBg);
    return;
  }
  for (Lock l : locks()) {
    if (l.closeup != concreteNumber) continue;
    const int state = closeupState(l.closeup);
    drawFull(l.background);
    if (state == 1) drawDigits(l, l.layout.digitAt, 1.0f);
    if (state >= 2) drawFull(l.opened);
    drawPickUpInCloseup(l.closeup, 2, l.card, l.taken, l.layout.cardAt, kCardScale);
  }
}

void QXLevel31::drawDigits(const Lock& l, const room::Point* at, float scale) {
  for (int i = 0; i < l.layout.wheels.count; ++i) draw(kDigitSets[i] + l.values[i], at[i], scale);
}

// A lock's hint page shows that lock's present values over its miniature.
void QXLevel31::drawHintLive(int lock) {
  if (!shell::inRange(lock, 3)) return;
  const Lock l = locks()[static_cast<size_t>(lock)];
  drawDigits(l, l.layout.hintDigitAt, room::kMiniatureScale);
}

std::vector<int> QXLevel31::itemsLying() const {
  return notTaken({{itemEarphone, flagEarphoneTaken},
                   {itemGreenCard, flagGreenCardTaken},
                   {itemRedCard, flagRedCardTaken},
                   {itemYellowCard, flagYellowCardTaken}});
}

const rooms::Registration kRegistration{"QXLevel31", &QXLevel31::scene};
