// Room 34. Solution: pick up the phone on the floor by the door (wall 3); open its view and tap it: the card comes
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
using room::marker;
using room::pictureAt;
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
    {{wallMini(3), topBarMini(), pictureAt(kBigPhone, {210, 179}, 0.04f), marker({200, 170})}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), pictureAt(kBigPhone, {205, 114}), topBarMini(),
      marker({225, 138})}},
    {{wallMini(0), topBarMini(), marker({220, 175})}},
    {{pictureMini(kComputerBg), pictureMini(kComputerOn), topBarMini(), pictureAt(kBigCard, {167, 92}, 0.08f)}},
    {{wallMini(2), topBarMini(), marker({162, 189})}},
    {{pictureMini(kDirectionLockBg), topBarMini()}},
    {{pictureMini(kDirectionLockBg), pictureMini(kDirectionLockOpen), pictureAt(kBigKey2, {242, 154}, 0.08f),
      topBarMini()}},
    {{wallMini(2), topBarMini(), marker({292, 144})}},
    {{pictureMini(kCircleLockBg), pictureAt(kOuterRing, {224, 116}), pictureAt(kInnerRing, {233, 125}), topBarMini()}},
    {{pictureMini(kCircleLockBg), pictureMini(kCircleLockOpen), pictureAt(kBigKey1, {237, 181}, 0.08f), topBarMini()}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), pictureAt(kBigKey1, {205, 114}), topBarMini(),
      pictureAt(kBigKey2, {167, 92}, 0.08f), marker({160, 88})}},
    {{wallMini(3), topBarMini(), marker({250, 153})}},
    {{pictureMini(kDoorBg), topBarMini(), pictureAt(kBigKey1, {167, 92}, 0.08f), pictureAt(kBigKey2, {167, 92}, 0.08f),
      marker({160, 88})}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconCard,
                             .hints = kHints,
                             .limits = {.walls = 4, .items = 4, .closeups = 6, .overlays = 1, .views = 3},
                             .leaveLog = "~QXLevel34"};

}  // namespace

QXLevel34::QXLevel34() : QXRoom(kParams) {}

void QXLevel34::start() {
  r34FlagCardTaken = r34FlagKey1Taken = r34FlagKey2Taken = r34FlagPhoneTaken = 0;
  r34FlagComputerOn = 0;
  r34DLLeftFlash = r34DLRightFlash = 0;
  r34FlagDLButtonSequence = 0;
  r34CLOuter = r34CLInner = 0;
  r34FlagKeyJoined = 0;
}

void QXLevel34::act_stage(int wall) {
  switch (wall) {
    case 0:
      openOnTap(kComputerOnWall, r34ConcreteComputer);
      break;
    case 1:
      openOnTap(kWindowOnWall, r34ConcreteWindow);
      break;
    case 2:
      // No button looks pressed on entry.
      if (openOnTap(kDirectionLockOnWall, r34ConcreteDirectionLock))
        r34DLLeftFlash = r34DLRightFlash = room::kFlashFrames;
      openOnTap(kCircleLockOnWall, r34ConcreteCircleLock);
      break;
    case 3:
      pickUp(kPhoneOnWall, r34ToolPhone, r34FlagPhoneTaken);
      openOnTap(kDoorOnWall, r34ConcreteDoor);
      break;
  }
}

void QXLevel34::draw_stage(int wall) {
  drawWallPanel(kPhoneOnWall);
}

void QXLevel34::draw_stage_move() {
  drawLying(kPhoneOnWall, r34FlagPhoneTaken);
}

// The phone gives its card whatever is in hand; the halves join silently.
void QXLevel34::act_item_views() {
  combineInView(r34ToolPhone, kAnyHand, r34ToolCard, r34FlagCardTaken);
  joinInView(r34ToolKey1, r34ToolKey2, kJoinedKeyFile, r34FlagKeyJoined);
}

// The phone's view stays open once the phone has gone and shows the card come out over it.
void QXLevel34::draw_item_views() {
  QXRoom::draw_item_views();
  if (itemView(r34ToolPhone) == 1 && r34FlagCardTaken) drawItemPanel(r34ToolCard);
  if (itemView(r34ToolKey1) == 1 && r34FlagKeyJoined) draw(kBigKey2, kKey2OverKey1At);
}

void QXLevel34::act_closeups() {
  if (useOn(r34ConcreteComputer, 1, kCardReader, r34ToolCard)) {
    delete_tool(r34ToolCard);
    r34FlagComputerOn = 1;
    consumeTap();
  }
  actDirectionLock();
  actCircleLock();
  if (r34FlagKeyJoined && useOn(r34ConcreteDoor, 1, kDoorLock, r34ToolKey1)) winRoom();
}

// The rings keep their turns; a solved lock opens again, with its chime, every time it is entered.
void QXLevel34::actCircleLock() {
  int& state = closeupState(r34ConcreteCircleLock);
  if (state == 1) {
    int shows = 0;
    if (workWheels(kCircleLock, r34CLRing, shows)) {
      playHintSound();
      state = 2;
    }
    return;
  }
  pickUpInCloseup(r34ConcreteCircleLock, 2, kKey1InLock, r34ToolKey1, r34FlagKey1Taken);
}

// The sequence survives leaving; a solved lock opens again at once, silently.
void QXLevel34::actDirectionLock() {
  int& state = closeupState(r34ConcreteDirectionLock);
  if (state == 1) {
    const struct {
      const room::Rect& spot;
      int button;
      int& flash;
    } buttons[] = {{kRightButton, kRight, r34DLRightFlash}, {kLeftButton, kLeft, r34DLLeftFlash}};
    for (const auto& b : buttons) {
      if (!tapped(b.spot)) continue;
      r34FlagDLButtonSequence = room::pressInCode(r34FlagDLButtonSequence, kDirectionCode, b.button);
      b.flash = 0;
      playButton();
      consumeTap();
    }
    engine::log("r34FlagDLButtonSequence = %d", r34FlagDLButtonSequence);
    if (r34FlagDLButtonSequence == static_cast<int>(std::size(kDirectionCode))) state = 2;
    return;
  }
  pickUpInCloseup(r34ConcreteDirectionLock, 2, kKey2InLock, r34ToolKey2, r34FlagKey2Taken);
}

void QXLevel34::draw_closeups() {
  switch (concreteNumber) {
    case r34ConcreteWindow:
      drawFull(kWindowBg);
      return;
    case r34ConcreteComputer:
      drawFull(kComputerBg);
      if (r34FlagComputerOn) drawFull(kComputerOn);
      return;
    case r34ConcreteDirectionLock:
      drawDirectionLock(closeupState(r34ConcreteDirectionLock));
      return;
    case r34ConcreteCircleLock:
      drawCircleLock(closeupState(r34ConcreteCircleLock));
      return;
    case r34ConcreteDoor:
      drawFull(kDoorBg);
      return;
  }
}

void QXLevel34::drawDirectionLock(int state) {
  drawFull(kDirectionLockBg);
  if (state == 1) {
    if (room::flashFrame(r34DLLeftFlash)) drawMirrored(kLeftPressed, kLeftPressedAt);
    if (room::flashFrame(r34DLRightFlash)) draw(kRightPressed, kRightPressedAt);
    return;
  }
  drawFull(kDirectionLockOpen);
  drawPickUpInCloseup(r34ConcreteDirectionLock, 2, r34ToolKey2, r34FlagKey2Taken, kKey2InLockAt, kKeyInLockScale);
}

void QXLevel34::drawCircleLock(int state) {
  drawFull(kCircleLockBg);
  if (state == 1) {
    drawTurned(kOuterRing, kOuterRingAt, static_cast<float>(kQuarterTurn * r34CLOuter));
    drawTurned(kInnerRing, kInnerRingAt, static_cast<float>(kQuarterTurn * r34CLInner));
    return;
  }
  drawFull(kCircleLockOpen);
  drawPickUpInCloseup(r34ConcreteCircleLock, 2, r34ToolKey1, r34FlagKey1Taken, kKey1InLockAt, kKeyInLockScale);
}

// The card comes out of the phone in its view, not from a spot.
std::vector<int> QXLevel34::itemsLying() const {
  return notTaken(
      {{r34ToolKey1, r34FlagKey1Taken}, {r34ToolKey2, r34FlagKey2Taken}, {r34ToolPhone, r34FlagPhoneTaken}});
}

const rooms::Registration kRegistration{"QXLevel34", &QXLevel34::scene};
