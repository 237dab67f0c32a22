// Room 21. Solution: the phone on the stool by the door (wall 0) shows a photograph of the knob drawer (walls 1 and
// 2): its left arrow pointing right and its right arrow pointing left; turn the knobs so (90, 270) for the yellow
// ball. The crayon frieze on the wallpaper (wall 3) draws two shells, then seven starfish: the wheel drawer (walls 2
// and 3) tags its left wheel with a shell and its right with a starfish: 2, 7 gives the green ball. The beach bag
// (wall 1) holds a lighter and the picnic basket on the knob drawer holds a block of ice with a blue ball frozen in
// it: tap the ice twice in the top bar and hold the lighter on it. The ball lock by the door (wall 0) takes blue on
// top, green in the middle and yellow at the bottom and opens on the key; the key opens the door.
#include "rooms/14-25/level21.h"

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level21;
using room::heldMini;
using room::itemViewMini;
using room::live;
using room::lyingMini;
using room::marker;
using room::panelMini;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBlueBall, kBigGreenBall, kBigIce,       kBigKey,
                                 kBigLighter,  kBigPhone,     kBigYellowBall};

constexpr int kLiveWheels = 0, kLiveKnobs = 1;

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(3), topBarMini(), marker({218, 116})}},
    {{pictureMini(kWallpaperBg), topBarMini(), marker({225, 135})}},
    {{wallMini(3), topBarMini(), marker({170, 176})}},
    {{pictureMini(kWheelDrawerBg), live(kLiveWheels), marker({236, 171})}},
    {{pictureMini(kWheelDrawerBg), pictureMini(kWheelDrawerOpen), lyingMini(kGreenBallInDrawer), marker({235, 175})}},
    {{wallMini(0), topBarMini(), lyingMini(kLying[0]), marker({260, 153})}},
    {{itemViewMini(), panelMini(kPhone), topBarMini(), marker({226, 139})}},
    {{wallMini(2), topBarMini(), marker({150, 172})}},
    {{pictureMini(kKnobDrawerBg), live(kLiveKnobs), marker({235, 164})}},
    {{pictureMini(kKnobDrawerBg), pictureMini(kKnobDrawerOpen), lyingMini(kYellowBallInDrawer), marker({235, 170})}},
    {{wallMini(1), topBarMini(), marker({181, 176})}},
    {{pictureMini(kBagBg), lyingMini(kLighterInBag), marker({240, 153})}},
    {{wallMini(1), topBarMini(), marker({283, 146})}},
    {{pictureMini(kBasketBg), lyingMini(kIceInBasket), marker({234, 149})}},
    {{itemViewMini(), panelMini(kIce), topBarMini(), heldMini(kLighter, 0), marker({160, 88}), marker({228, 142}, 1)}},
    // The melted ice's page shows the blue ball in the view, marks nothing and holds the markers' blink.
    {.pictures = {itemViewMini(), panelMini(kBlueBall), topBarMini()}, .holdsBlink = true},
    {{wallMini(0), topBarMini(), marker({198, 123})}},
    {{pictureMini(kBallLockBg), topBarMini(), heldMini(kBlueBall, 0), heldMini(kGreenBall, 2), heldMini(kYellowBall, 4),
      marker({160, 88}), marker({187, 88}, 1), marker({217, 88}, 2), marker({185, 159}, 3)}},
    {{pictureMini(kBallLockBg), pictureMini(kBallLockOpen), topBarMini(), lyingMini(kKeyInLock), marker({258, 165})}},
    {{wallMini(0), topBarMini(), marker({300, 143})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey, 0), marker({160, 88}), marker({272, 183}, 1)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBlueBall,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3}};

}  // namespace

QXLevel21::QXLevel21() : RoomScene(kParams) {}

// In the ice's view the lighter melts the ice: both leave the bar and the blue ball frozen in it takes their place.
void QXLevel21::act_item_views() {
  combineInView(kIce, kLighter, kBlueBall, st.iceMelted, Feedback::kSilent);
}

// The ice's view goes on showing once it has melted, with the blue ball over it.
void QXLevel21::draw_item_views() {
  if (itemView(kPhone) == 1) drawItemPanel(kPhone);
  if (itemView(kIce) == 1) {
    drawItemPanel(kIce);
    if (st.iceMelted) drawItemPanel(kBlueBall);
  }
  for (int item : {kLighter, kYellowBall, kBlueBall, kGreenBall, kKey}) {
    if (itemView(item) == 1) drawItemPanel(item);
  }
}

void QXLevel21::act_closeups() {
  workLockCloseup(kWheelDrawerView, kWheelLock, st.wheel);
  workLockCloseup(kKnobDrawerView, kKnobLock, st.knob);
  if (closeupState(kBallLockView) == 1) {
    fillSocket(kBlueSocket.spot, kBlueBall, st.socketIn[2]);
    fillSocket(kGreenSocket.spot, kGreenBall, st.socketIn[1]);
    fillSocket(kYellowSocket.spot, kYellowBall, st.socketIn[0]);
    if (st.socketIn[0] && st.socketIn[1] && st.socketIn[2]) closeupState(kBallLockView) = 2;
  }
  // The door has no guard: the win replaces the room.
  if (useOn(kDoorView, 1, kDoorLeaf, kKey)) winRoom();
}

// The items lying in the close-ups and their panels are the tables', drawn over this.
void QXLevel21::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kWallpaperView:
      drawFull(kWallpaperBg);
      break;
    case kDoorView:
      drawFull(kDoorBg);
      break;
    case kBagView:
      drawFull(kBagBg);
      break;
    case kBasketView:
      drawFull(kBasketBg);
      break;
    case kWheelDrawerView:
      drawFull(kWheelDrawerBg);
      if (state == 1) {
        draw(kLeftDigit + st.wheel[0], kLeftDigitAt);
        draw(kRightDigit + st.wheel[1], kRightDigitAt);
      } else {
        drawFull(kWheelDrawerOpen);
      }
      break;
    case kKnobDrawerView:
      drawFull(kKnobDrawerBg);
      if (state == 1) {
        drawTurned(kLeftKnob, kLeftKnobAt, static_cast<float>(st.knob[0]));
        drawTurned(kRightKnob, kRightKnobAt, static_cast<float>(st.knob[1]));
      } else {
        drawFull(kKnobDrawerOpen);
      }
      break;
    case kBallLockView:
      drawFull(kBallLockBg);
      if (state >= 2) drawFull(kBallLockOpen);
      drawPlacedBalls();
      break;
  }
}

void QXLevel21::drawPlacedBalls() {
  if (st.socketIn[2]) draw(kBigBlueBall, kBlueSocket.ballAt, kBallInSocketScale);
  if (st.socketIn[1]) draw(kBigGreenBall, kGreenSocket.ballAt, kBallInSocketScale);
  if (st.socketIn[0]) draw(kBigYellowBall, kYellowSocket.ballAt, kBallInSocketScale);
}

// The wheel drawer's page shows its present wheels; the knob drawer's page shows the knobs upright, as they start.
void QXLevel21::drawHintLive(int what) {
  if (what == kLiveWheels) {
    draw(kLeftDigit + st.wheel[0], kHintLeftDigitAt, room::kMiniatureScale);
    draw(kRightDigit + st.wheel[1], kHintRightDigitAt, room::kMiniatureScale);
  } else if (what == kLiveKnobs) {
    drawUnturned(kLeftKnob, kHintLeftKnobAt, room::kMiniatureScale);
    drawUnturned(kRightKnob, kHintRightKnobAt, room::kMiniatureScale);
  }
}

// The snapshot holds none of the room's own values: a continued room would find its inventory and views again but
// its locks shut, its sockets empty and the ice unmelted, with the items already used lying in their places. The
// room starts afresh instead.
bool QXLevel21::snapshotFits() const {
  return false;
}

const rooms::Registration kRegistration{"QXLevel21", &QXLevel21::scene};
