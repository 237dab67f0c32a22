// Room 34. Solution: pick up the phone on the crate left of the door (wall 3); open its view and tap it: the card comes
// out. Hold the card and tap the computer's reader (wall 0): the screen lights with three chevrons in a row, the
// order to press: right, left, left on the direction lock (wall 2), which holds the second key half. The round window
// (wall 1) shows one amber pane in each ring: turn the circle lock's outer ring 3 quarters and its inner ring 1
// (wall 2) to bring their notches there; it holds the first half. Open the first half's view, hold the second and
// tap: the key is whole. Hold it and tap the door (wall 3).
#include "rooms/26-37/level34.h"

#include "engine/log.h"
#include "rooms/framework/pieces.h"
#include "rooms/rooms.h"

using namespace level34;
using room::heldMini;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigCard, kBigKey1, kBigKey2, kBigPhone};

// Hint k shows text row 2k. The rings' pictures keep the turn the lock last gave them, so hint 10 shows the
// player's present rings.
const room::HintPage kHints[] = {
    {{wallMini(1), topBarMini(), marker({232, 149})}},
    {{pictureMini(kWindowBg), topBarMini()}},
    {{wallMini(3), topBarMini(), lyingMini(kPhoneOnWall), marker({200, 170})}},
    {{room::itemViewMini(), panelMini(kPhone), topBarMini(), marker({225, 138})}},
    {{wallMini(0), topBarMini(), marker({220, 175})}},
    {{pictureMini(kComputerBg), pictureMini(kComputerOn), topBarMini(), heldMini(kCard, 0)}},
    {{wallMini(2), topBarMini(), marker({162, 189})}},
    {{pictureMini(kDirectionLockBg), topBarMini()}},
    {{pictureMini(kDirectionLockBg), pictureMini(kDirectionLockOpen),
      pictureMini(kBigKey2, miniAt(kKey2InLockAt, kKeyInLockScale)), topBarMini()}},
    {{wallMini(2), topBarMini(), marker({292, 144})}},
    {{pictureMini(kCircleLockBg), pictureMini(kOuterRing, miniAt(kOuterRingAt)),
      pictureMini(kInnerRing, miniAt(kInnerRingAt)), topBarMini()}},
    {{pictureMini(kCircleLockBg), pictureMini(kCircleLockOpen),
      pictureMini(kBigKey1, miniAt(kKey1InLockAt, kKeyInLockScale)), topBarMini()}},
    {{room::itemViewMini(), panelMini(kKey1), topBarMini(), heldMini(kKey2, 0), marker({160, 88})}},
    {{wallMini(3), topBarMini(), marker({250, 153})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey1, 0), heldMini(kKey2, 0), marker({160, 88})}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconCard,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3},
                             .logsLeave = true};

}  // namespace

QXLevel34::QXLevel34() : RoomScene(kParams) {}

// No button looks pressed on entry to the direction lock, so its spot is the room's, not the table's. The circle
// lock's spot, which the table now tests before it, lies apart from it.
void QXLevel34::act_stage(int wall) {
  if (wall == 2 && openOnTap(kDirectionLockOnWall, kDirectionLockView))
    st.leftFlash = st.rightFlash = room::kFlashFrames;
}

// The phone gives its card whatever is in hand; the halves join silently.
void QXLevel34::act_item_views() {
  combineInView(kPhone, kAnyHand, kCard, st.cardOut);
  joinInView(kKey1, kKey2, kJoinedKeyFile, st.keyJoined);
}

// The phone's view stays open once the phone has gone and shows the card come out over it.
void QXLevel34::draw_item_views() {
  QXRoom::draw_item_views();
  if (itemView(kPhone) == 1 && st.cardOut) drawItemPanel(kCard);
  if (itemView(kKey1) == 1 && st.keyJoined) draw(kBigKey2, kKey2OverKey1At);
}

void QXLevel34::act_closeups() {
  if (useOn(kComputerView, 1, kCardReader, kCard)) {
    delete_tool(kCard);
    st.computerOn = 1;
    consumeTap();
  }
  actDirectionLock();
  actCircleLock();
  if (st.keyJoined && useOn(kDoorView, 1, kDoorLock, kKey1)) winRoom();
}

// The rings keep their turns; a solved lock opens again, with its chime, every time it is entered. The key half
// in the open lock is the table's.
void QXLevel34::actCircleLock() {
  int& state = closeupState(kCircleLockView);
  int shows = 0;
  if (state == 1 && workWheels(kCircleLock, st.ring, shows)) {
    playHintSound();
    state = 2;
  }
}

// The sequence survives leaving; a solved lock opens again at once, silently. The key half in the open lock is
// the table's.
void QXLevel34::actDirectionLock() {
  int& state = closeupState(kDirectionLockView);
  if (state != 1) return;
  const struct {
    const room::Rect& spot;
    int button;
    int& flash;
  } buttons[] = {{kRightButton, kRight, st.rightFlash}, {kLeftButton, kLeft, st.leftFlash}};
  for (const auto& b : buttons) {
    if (!tapped(b.spot)) continue;
    st.buttonSequence = room::pressInCode(st.buttonSequence, kDirectionCode, b.button);
    b.flash = 0;
    playButton();
    consumeTap();
  }
  engine::log("r34FlagDLButtonSequence = %d", st.buttonSequence);
  if (st.buttonSequence == static_cast<int>(std::size(kDirectionCode))) state = 2;
}

void QXLevel34::draw_closeups() {
  switch (concreteNumber) {
    case kWindowView:
      drawFull(kWindowBg);
      return;
    case kComputerView:
      drawFull(kComputerBg);
      if (st.computerOn) drawFull(kComputerOn);
      return;
    case kDirectionLockView:
      drawDirectionLock(closeupState(kDirectionLockView));
      return;
    case kCircleLockView:
      drawCircleLock(closeupState(kCircleLockView));
      return;
    case kDoorView:
      drawFull(kDoorBg);
      return;
  }
}

// The key half on its ledge and its panel are the table's, drawn over the open lock.
void QXLevel34::drawDirectionLock(int state) {
  drawFull(kDirectionLockBg);
  if (state == 1) {
    if (room::flashFrame(st.leftFlash)) drawMirrored(kLeftPressed, kLeftPressedAt);
    if (room::flashFrame(st.rightFlash)) draw(kRightPressed, kRightPressedAt);
    return;
  }
  drawFull(kDirectionLockOpen);
}

void QXLevel34::drawCircleLock(int state) {
  drawFull(kCircleLockBg);
  if (state == 1) {
    drawTurned(kOuterRing, kOuterRingAt, static_cast<float>(kQuarterTurn * st.ring[kOuter]));
    drawTurned(kInnerRing, kInnerRingAt, static_cast<float>(kQuarterTurn * st.ring[kInner]));
    return;
  }
  drawFull(kCircleLockOpen);
}

const rooms::Registration kRegistration{"QXLevel34", &QXLevel34::scene};
