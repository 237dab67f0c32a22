// Room 31. Solution: pick up the earphone from the floor (wall 0); its tag shows dots 2 8 8 for the number lock
// (wall 1, left), which gives the green card. The dartboard (wall 1) holds darts in 7, 5 and 2; the colour lock's
// flights order them: 7 5 2 gives the red card. The slate beside the board tallies 7 and 6 under a handset: the
// payphone (wall 3) gives the yellow card. The door (wall 2) takes green left, red middle, yellow right; the third
// card in opens it.
#include "rooms/26-37/level31.h"

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level31;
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

// Big picture of item k at entry k - 1; there is no item 2.
constexpr int kItemPictures[] = {kBigEarphone, kBigEarphoneTag, kBigGreenCard, kBigRedCard, kBigYellowCard};

// Hint k shows text row 2k. Live pictures name a lock in the order of locks().
const room::HintPage kHints[] = {
    {{wallMini(0), topBarMini(), lyingMini(kEarphoneOnWall), marker({239, 180})}},
    {{room::itemViewMini(), panelMini(kEarphone), pictureMini(kBigEarphoneTag, miniAt(room::kPanelAt)), topBarMini()}},
    {{wallMini(1), topBarMini(), marker({193, 166})}},
    {{pictureMini(kNumLockBg), live(0), topBarMini()}},
    {{pictureMini(kNumLockBg), pictureMini(kNumLockOpen),
      pictureMini(kBigGreenCard, miniAt(kNumLock.cardAt, kCardScale)), topBarMini(), marker({233, 145})}},
    {{wallMini(1), topBarMini(), marker({231, 125})}},
    {{pictureMini(kDartboardBg), topBarMini()}},
    {{wallMini(1), topBarMini(), marker({253, 177})}},
    {{pictureMini(kColorLockBg), live(1), topBarMini()}},
    {{pictureMini(kColorLockBg), pictureMini(kColorLockOpen),
      pictureMini(kBigRedCard, miniAt(kColorLock.cardAt, kCardScale)), topBarMini(), marker({228, 160})}},
    {{wallMini(1), topBarMini()}},
    {{wallMini(3), topBarMini(), marker({155, 165})}},
    {{pictureMini(kPhoneLockBg), live(2), topBarMini(), marker({231, 133})}},
    {{pictureMini(kPhoneLockBg), pictureMini(kPhoneLockOpen),
      pictureMini(kBigYellowCard, miniAt(kPhoneLock.cardAt, kCardScale)), topBarMini(), marker({233, 179})}},
    {{wallMini(2), topBarMini(), heldMini(kGreenCard, 0), heldMini(kRedCard, 1), heldMini(kYellowCard, 2)}},
};

constexpr int kDigitSets[3] = {kLeftDigit, kMiddleDigit, kRightDigit};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconEarphone,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3},
                             .logsLeave = true};

}  // namespace

QXLevel31::QXLevel31() : RoomScene(kParams) {}

std::array<QXLevel31::Lock, 3> QXLevel31::locks() {
  return {Lock{kNumLock, kNumLockView, st.numLockDigit, kNumLockBg, kNumLockOpen},
          Lock{kColorLock, kColorLockView, st.colorLockButton, kColorLockBg, kColorLockOpen},
          Lock{kPhoneLock, kPhoneLockView, st.phoneLockDigit, kPhoneLockBg, kPhoneLockOpen}};
}

// The door's slots (wall 2), the room's own: no table spot lies on that wall.
void QXLevel31::act_stage(int wall) {
  if (wall != 2 || overlay() != 0) return;
  const int cards[3] = {kGreenCard, kRedCard, kYellowCard};
  for (int s = 0; s < 3; ++s) fillSocket(kDoorSlots[s].spot, cards[s], st.doorCardIn[s]);
  // The door opens in the frame the third card goes in, straight from the wall view.
  winWhenAllIn(st.doorCardIn, st.wonOnce);
}

// The earphone lying on wall 0 is the table's, drawn over this; it never shares the screen with the door's wall.
void QXLevel31::draw_stage_move() {
  if (st.wonOnce) return;
  for (int s = 0; s < 3; ++s) {
    if (st.doorCardIn[s])
      draw(kCardInSlot + s, {kDoorSlots[s].cardAt.x + static_cast<float>(move_x[2]), kDoorSlots[s].cardAt.y});
  }
}

// The earphone's view lays its tag over it.
void QXLevel31::draw_item_views() {
  QXRoom::draw_item_views();
  if (itemView(kEarphone) == 1) draw(kBigEarphoneTag, room::kPanelAt);
}

// The cards in the open locks are the table's, tested before this; a lock works only while it is shut (state 1).
void QXLevel31::act_closeups() {
  for (Lock l : locks()) workLockCloseup(l.closeup, l.layout.wheels, l.values);
}

void QXLevel31::draw_closeups() {
  if (concreteNumber == kDartboardView) {
    drawFull(kDartboardBg);
    return;
  }
  for (Lock l : locks()) {
    if (l.closeup != concreteNumber) continue;
    const int state = closeupState(l.closeup);
    drawFull(l.background);
    if (state == 1) drawDigits(l, l.layout.digitAt, 1.0f);
    if (state >= 2) drawFull(l.opened);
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

const rooms::Registration kRegistration{"QXLevel31", &QXLevel31::scene};
