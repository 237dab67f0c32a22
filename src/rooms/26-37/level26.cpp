// Room 26. Solution: pick up the hammer on the floor (wall 0) and use it on the lock box beside the door: it holds a
// ball. The flowerpot (wall 1) hides a card full of holes; lay it on the framed bead board (wall 3) and the red beads
// seen through its holes read 8 and 2. Set the two-wheel lock (wall 2) to 8 2 and take the scissors. Open the
// ball's view, hold the scissors and cut it: a blue key. Hold the key and tap the door.
#include "rooms/26-37/level26.h"

#include "rooms/rooms.h"

using namespace level26;
using room::heldMini;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBall, kBigBlueKey, kBigHammer, kBigNumberCard, kBigScissors};

// Hint k shows text row 2k, in solution order.
const room::HintPage kHints[] = {
    {{wallMini(0), topBarMini(), lyingMini(kHammerOnWall), marker({226, 156})}},
    {{wallMini(0), topBarMini(), marker({288, 154})}},
    {{pictureMini(kLockBoxBg), topBarMini(), heldMini(kHammer, 0), marker({160, 88}), marker({226, 128}, 1)}},
    {{pictureMini(kLockBoxBg), pictureMini(kLockBoxOpen), topBarMini(),
      pictureMini(kBigBall, miniAt(kBallInBoxAt, kBallInBoxScale)), marker({225, 130})}},
    {{wallMini(1), topBarMini(), marker({203, 178})}},
    {{pictureMini(kFlowerpotBg), pictureMini(kBigNumberCard, miniAt(kCardInPotAt, kCardInPotScale)), topBarMini(),
      marker({230, 156})}},
    {{wallMini(3), topBarMini(), marker({171, 134})}},
    {{pictureMini(kWallpaperBg), pictureMini(kBigNumberCard, miniAt(kCardOnWallpaperAt)), topBarMini(),
      marker({230, 142})}},
    {{wallMini(2), topBarMini(), marker({233, 180})}},
    {{pictureMini(kNumLockBg), pictureMini(kFirstDigit, miniAt(kFirstDigitAt)),
      pictureMini(kSecondDigit, miniAt(kSecondDigitAt)), topBarMini(), marker({228, 167})}},
    {{pictureMini(kNumLockBg), pictureMini(kNumLockOpen), topBarMini(),
      pictureMini(kBigScissors, miniAt(kScissorsInLockAt, kScissorsInLockScale)), marker({231, 170})}},
    {{room::itemViewMini(), panelMini(kBall), topBarMini(), heldMini(kScissors, 0), marker({160, 88}),
      marker({228, 138}, 1)}},
    // The key stands over the top bar and its frame under it (the bar reaches below the frame's top edge).
    {{room::itemViewMini(), room::panelFrameAt(room::kMiniPanelFrameAt), topBarMini(),
      pictureAt(kBigBlueKey, room::kMiniPanelAt)}},
    {{wallMini(0), topBarMini(), marker({177, 143})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kBlueKey, 0), marker({235, 149}), marker({160, 88}, 1)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBall,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3}};

}  // namespace

QXLevel26::QXLevel26() : RoomScene(kParams) {}

// The ball's view stays open once cut, and shows the key over it.
void QXLevel26::act_item_views() {
  combineInView(kBall, kScissors, kBlueKey, st.ballCut, Feedback::kSilent);
}

void QXLevel26::draw_item_views() {
  QXRoom::draw_item_views();
  if (itemView(kBall) == 1 && st.ballCut) drawItemPanel(kBlueKey);
}

// The lock box, once opened with the hammer, reopens open.
void QXLevel26::restoreCloseup(int id) {
  if (id == kLockBoxView && st.lockBoxOpen) closeupState(id) = 2;
}

// The card, the ball and the scissors are the table's; the ball waits in the box until the hammer opens it.
void QXLevel26::act_closeups() {
  useUpOn(kWallpaperView, 1, kCardPlace, kNumberCard, st.cardOnWallpaper);
  if (useUpOn(kLockBoxView, 1, kLockBoxLid, kHammer, st.lockBoxOpen)) closeupState(kLockBoxView) = 2;
  workLockCloseup(kNumLockView, kNumLock, st.numLockDigit);
  if (useOn(kDoorView, 1, kDoorKeyhole, kBlueKey)) winRoom();
}

void QXLevel26::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kFlowerpotView:
      drawFull(kFlowerpotBg);
      return;
    case kWallpaperView:
      drawFull(kWallpaperBg);
      if (st.cardOnWallpaper) draw(kBigNumberCard, kCardOnWallpaperAt);
      return;
    case kLockBoxView:
      drawFull(kLockBoxBg);
      if (state >= 2) drawFull(kLockBoxOpen);
      return;
    case kNumLockView:
      drawFull(kNumLockBg);
      if (state == 1) {
        draw(kFirstDigit + st.numLockDigit[0], kFirstDigitAt);
        draw(kSecondDigit + st.numLockDigit[1], kSecondDigitAt);
        return;
      }
      drawFull(kNumLockOpen);
      return;
    case kDoorView:
      drawFull(kDoorBg);
      return;
  }
}

const rooms::Registration kRegistration{"QXLevel26", &QXLevel26::scene};
