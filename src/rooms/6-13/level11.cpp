// Room 11. Solution: take the hammer from the cabinet (wall 0) and the brush from the bench (wall 2). Hold the brush
// on the window over the bench: the clean glass shows three roundels, cog, bolt, flask. Set the drawer's buttons
// (wall 2) so and take the card. Hold the hammer on the picture (wall 1): behind its glass lies a battery. Hold the
// battery on the computer (wall 3): its eye looks left, right, up and down. Hold the card on the door's slot
// (wall 1) and press the arrows in that order.
#include "rooms/6-13/level11.h"

#include "rooms/framework/pieces.h"
#include "rooms/rooms.h"

using namespace level11;
using room::heldMini;
using room::leftMiniAt;
using room::live;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::pictureAt;
using room::pictureMini;
using room::rightMiniAt;
using room::topBarAt;
using room::topBarMini;
using room::wallAt;

namespace {

constexpr int kItemPictures[] = {kBigBattery, kBigBrush, kBigCard, kBigHammer};

// What a hint asks the room to draw as it stands.
enum Live : int { kLiveEye, kLiveDrawerButtons };

// The legs of the eye's path (moveEye's, counted from 1) that end on a look, in kArrowOrder's order.
constexpr int kLookEndsLeg[kArrowCount] = {1, 2, 4, 5};
constexpr int kLitArrow[kArrowCount] = {kLitLeft, kLitRight, kLitUp, kLitDown};

// An icon held in the bar's first slot inside a side miniature, as the screen draws it there.
constexpr room::Point kHeldAt{55, 5};
constexpr float kHeldScale = 0.2f;

// Two side miniatures: a view before the step (left) and after it (right), with the top bar over each.
constexpr room::HintPicture leftWall(int wall) {
  return wallAt(wall, room::kLeftMiniAt, room::kSideMiniScale);
}
constexpr room::HintPicture leftPicture(int id) {
  return pictureAt(id, room::kLeftMiniAt, room::kSideMiniScale);
}
constexpr room::HintPicture rightPicture(int id) {
  return pictureAt(id, room::kRightMiniAt, room::kSideMiniScale);
}

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{leftWall(0), rightPicture(kCabinetBg),
      pictureMini(kBigHammer, rightMiniAt(kHammerInCabinet.drawAt, kHammerInCabinet.scale)), marker({107, 163}),
      marker({335, 173}, 1)}},
    {{leftPicture(kFrameBg), topBarAt(room::kLeftMiniAt, room::kSideMiniScale),
      pictureMini(kBigHammer, leftMiniAt(kHeldAt, kHeldScale)), rightPicture(kFrameBgHint), rightPicture(kFrameBroken),
      pictureMini(kBigBattery, rightMiniAt(kBatteryInFrame.drawAt, kBatteryInFrame.scale)),
      topBarAt(room::kRightMiniAt, room::kSideMiniScale, 1), marker({103, 108}), marker({155, 155}, 1),
      marker({304, 160}, 2)}},
    {{pictureMini(kComputerBg), topBarMini(), heldMini(kBattery, 0), marker({160, 88}), marker({228, 129}, 1)}},
    {{pictureMini(kComputerBg), pictureMini(kComputerOn), live(kLiveEye), marker({230, 120})}},
    {{leftWall(2), rightPicture(kDeskBg), pictureMini(kBigBrush, rightMiniAt(kBrushOnDesk.drawAt, kBrushOnDesk.scale)),
      marker({190, 149}), marker({309, 143}, 1)}},
    {{leftPicture(kWindowBg), leftPicture(kWindowDirt), topBarAt(room::kLeftMiniAt, room::kSideMiniScale),
      pictureMini(kBigBrush, leftMiniAt(kHeldAt, kHeldScale)), rightPicture(kWindowBgHint),
      pictureMini(kDrawerButton0 + 0, rightMiniAt(kWindowSymbolAt[0], kWindowSymbolScale)),
      pictureMini(kDrawerButton0 + 1, rightMiniAt(kWindowSymbolAt[1], kWindowSymbolScale)),
      pictureMini(kDrawerButton0 + 2, rightMiniAt(kWindowSymbolAt[2], kWindowSymbolScale)),
      topBarAt(room::kRightMiniAt, room::kSideMiniScale, 1), marker({101, 106}), marker({155, 145}, 1),
      marker({303, 148}, 2)}},
    {{pictureMini(kDrawerShutBg), live(kLiveDrawerButtons), marker({234, 150})}},
    {{pictureMini(kDrawerOpenBg), pictureMini(kBigCard, miniAt(kCardInDrawer.drawAt, kCardInDrawer.scale)),
      marker({242, 157})}},
    {{pictureMini(kDoorBg), pictureMini(kDoorGreenLight, miniAt(kGreenLightAt, kGreenLightScale)), topBarMini(),
      heldMini(kCard, 0), marker({160, 88}), marker({223, 131}, 1)}},
    {{pictureMini(kDoorBg), pictureMini(kDoorGreenLight, miniAt(kGreenLightAt, kGreenLightScale))}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 10);

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBattery,
                             .hints = kHints,
                             .opens = kOpens,
                             .closeupItems = kInCloseups,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 0, .views = 3},
                             .initLog = "level8 init1",
                             .logsStageNumber = true};

bool isFlag(int v) {
  return v == 0 || v == 1;
}

bool within(int v, int low, int high) {
  return low <= v && v <= high;
}

}  // namespace

QXLevel11::QXLevel11() : RoomScene(kParams) {}

// "game39" to "game68": the item ids, the taken flags, the close-up ids, the window, the frame, the card, the
// arrows' sequence and flashes (up, down, left, right), the eye's offset, the computer, the eye's phase and the
// drawer's buttons.
std::vector<int*> QXLevel11::roomKeys() {
  std::vector<int*> keys;
  for (int& id : st.storedItemIds) keys.push_back(&id);
  for (int item = kBattery; item < kItemEnd; ++item) keys.push_back(&taken(item));
  for (int& id : st.storedCloseupIds) keys.push_back(&id);
  for (int* v : {&st.windowCleaned, &st.frameBroken, &st.cardInserted, &st.arrowProgress, &st.flash[kUp],
                 &st.flash[kDown], &st.flash[kLeft], &st.flash[kRight], &st.eyeX, &st.eyeY, &st.computerOn,
                 &st.eyePhase})
    keys.push_back(v);
  for (int& b : st.drawerButton) keys.push_back(&b);
  return keys;
}

// A stored room fits when every flag is 0 or 1 and every count, offset and button lies in its range; the ids it
// carries are not read back.
bool QXLevel11::snapshotFits() const {
  for (int item = kBattery; item < kItemEnd; ++item) {
    if (!isFlag(taken(item))) return false;
  }
  for (int f : {st.windowCleaned, st.frameBroken, st.cardInserted, st.computerOn}) {
    if (!isFlag(f)) return false;
  }
  for (int f : st.flash) {
    if (!within(f, 0, room::kFlashFrames)) return false;
  }
  for (int b : st.drawerButton) {
    if (!within(b, kDrawerLock.low, kDrawerLock.high)) return false;
  }
  return within(st.arrowProgress, 0, kArrowCount) && within(st.eyePhase, 0, 7) && within(st.eyeX, -kEyeReach, kEyeReach) &&
         within(st.eyeY, -kEyeReach, kEyeReach);
}

// The ids the snapshot carried give way to the room's own; the eye goes on from its whole units.
void QXLevel11::snapshotRestored() {
  const State start;
  st.storedItemIds = start.storedItemIds;
  st.storedCloseupIds = start.storedCloseupIds;
  st.eyeStepX = st.eyeX * kEyeStepsPerUnit;
  st.eyeStepY = st.eyeY * kEyeStepsPerUnit;
}

// The clean window and the broken frame reopen so; the computer reopens on, its eye looking about from the middle.
void QXLevel11::restoreCloseup(int id) {
  if (id == kWindowView && st.windowCleaned == 1) closeupState(id) = 2;
  if (id == kFrameView && st.frameBroken == 1) closeupState(id) = 2;
  if (id == kComputerView && st.computerOn == 1) {
    closeupState(id) = 2;
    st.eyePhase = 1;
    st.eyeStepX = st.eyeStepY = st.eyeX = st.eyeY = 0;
  }
}

bool QXLevel11::useUpInCloseup(int closeup, int from, const room::Rect& spot, int item, int to, int& done) {
  if (!useOn(closeup, from, spot, item)) return false;
  delete_tool(item);
  closeupState(closeup) = to;
  done = 1;
  consumeTap();
  return true;
}

// The items in the desk, the cabinet, the frame and the drawer are the tables'.
void QXLevel11::act_closeups() {
  if (useUpInCloseup(kFrameView, 1, kFrameGlass, kHammer, 2, st.frameBroken)) playHintSound();
  if (useUpInCloseup(kWindowView, 1, kWindowGlass, kBrush, 2, st.windowCleaned)) playHintSound();
  if (concreteNumber == kDrawerView) workLockCloseup(kDrawerView, kDrawerLock, st.drawerButton.data());
  if (concreteNumber == kDoorView) actDoor();
  if (concreteNumber == kComputerView) {
    // The battery wakes the computer; its eye starts in the next frame.
    if (useUpInCloseup(kComputerView, 1, room::kPlayArea, kBattery, 2, st.computerOn)) {
      playHintSound();
      st.eyePhase = 1;
    } else if (closeupState(kComputerView) == 2) {
      moveEye();
    }
  }
}

void QXLevel11::actDoor() {
  if (useOn(kDoorView, 1, kCardSlot, kCard)) {
    delete_tool(kCard);
    st.cardInserted = 1;
    playHintSound();
    consumeTap();
  }
  if (st.cardInserted != 1) return;
  for (int k = 0; k < kArrowCount; ++k) {
    const int arrow = kArrowOrder[k];
    if (!tapped(kArrowButton[arrow])) continue;
    playButton();
    st.flash[arrow] = 0;
    st.arrowProgress = room::pressInSequence(st.arrowProgress, k + 1);
    consumeTap();
  }
  if (st.arrowProgress == kArrowCount && st.exitGuard == 0) {
    st.exitGuard = 1;
    winRoom();
  }
}

// One step a frame: left to the reach, right to the other side and back to the middle, then up, down and back.
void QXLevel11::moveEye() {
  constexpr int reach = kEyeReach * kEyeStepsPerUnit;
  struct Leg {
    int* value;
    int step;
    int until;
  };
  const Leg legs[] = {{&st.eyeStepX, -1, -reach}, {&st.eyeStepX, 1, reach}, {&st.eyeStepX, -1, 0},
                      {&st.eyeStepY, -1, -reach}, {&st.eyeStepY, 1, reach}, {&st.eyeStepY, -1, 0}};
  if (!within(st.eyePhase, 1, 6)) return;
  const Leg& leg = legs[st.eyePhase - 1];
  if (room::moveTowards(*leg.value, leg.step, leg.until)) ++st.eyePhase;
  st.eyeX = st.eyeStepX / kEyeStepsPerUnit;
  st.eyeY = st.eyeStepY / kEyeStepsPerUnit;
}

void QXLevel11::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kDeskView:
      drawFull(kDeskBg);
      return;
    case kCabinetView:
      drawFull(kCabinetBg);
      return;
    case kFrameView:
      drawFull(kFrameBg);
      if (state >= 2) drawFull(kFrameBroken);
      return;
    case kWindowView:
      drawFull(kWindowBg);
      if (state == 1) drawFull(kWindowDirt);
      if (state == 2) {
        for (int v = 0; v < 3; ++v) draw(kDrawerButton0 + v, kWindowSymbolAt[v], kWindowSymbolScale);
      }
      return;
    case kDrawerView:
      if (state == 1) {
        drawFull(kDrawerShutBg);
        for (int i = 0; i < 3; ++i) draw(kDrawerButton0 + 3 * i + st.drawerButton[static_cast<size_t>(i)], kDrawerButtonAt[i]);
      } else {
        drawFull(kDrawerOpenBg);
      }
      return;
    case kDoorView:
      drawDoor();
      return;
    case kComputerView:
      drawFull(kComputerBg);
      if (state == 2) {
        drawFull(kComputerOn);
        draw(kComputerEye, {static_cast<float>(st.eyeX), static_cast<float>(st.eyeY)});
        for (int k = 0; k < kArrowCount; ++k) {
          if (st.eyePhase > kLookEndsLeg[k]) draw(kLitArrow[kArrowOrder[k]], kLookLampAt[k], kLookLampScale);
        }
      }
      return;
  }
}

// The lights count on only while the door shows and the room is not yet won.
void QXLevel11::drawDoor() {
  drawFull(kDoorBg);
  if (st.cardInserted == 1) draw(kDoorGreenLight, kGreenLightAt, kGreenLightScale);
  if (st.exitGuard != 0) return;
  constexpr Arrow drawOrder[] = {kUp, kDown, kLeft, kRight};
  for (Arrow a : drawOrder) {
    if (room::flashFrame(st.flash[a])) draw(kLitArrow[a], kLitAt[a]);
  }
}

std::span<const room::Point> QXLevel11::wallSearchMarks(int wall) {
  const std::span<const room::Point> marks[4] = {kWall0Marks, kWall1Marks, kWall2Marks, kWall3Marks};
  return marks[wall];
}

// Hint 3 shows the eye where it looks now and the looks it has made, hint 6 the drawer's buttons as they stand.
void QXLevel11::drawHintLive(int what) {
  if (what == kLiveEye) {
    // Each offset carried into the miniature and truncated towards 0, as the screen truncates it.
    const auto mini = [](float at, int offset) {
      return static_cast<float>(static_cast<int>(at + room::kMiniatureScale * static_cast<float>(offset)));
    };
    draw(kComputerEye, {mini(room::kMiniatureAt.x, st.eyeX), mini(room::kMiniatureAt.y, st.eyeY)},
         room::kMiniatureScale);
    for (int k = 0; k < kArrowCount; ++k) {
      if (st.eyePhase <= kLookEndsLeg[k]) continue;
      const room::MiniPlace at = miniAt(kLookLampAt[k], kLookLampScale);
      draw(kLitArrow[kArrowOrder[k]], at.at, at.scale);
    }
    return;
  }
  for (int i = 0; i < 3; ++i) {
    const room::MiniPlace at = miniAt(kDrawerButtonAt[i]);
    draw(kDrawerButton0 + 3 * i + st.drawerButton[static_cast<size_t>(i)], at.at, at.scale);
  }
}

const rooms::Registration kRegistration{"QXLevel11", &QXLevel11::scene};
