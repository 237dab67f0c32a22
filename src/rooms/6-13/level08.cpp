// Room 8. Solution: pick up the battery, the bottle and the box (wall 0) and the hammer (wall 2). Take the blocks
// from the stove (wall 2), the sofa (wall 1) and the desk (wall 3). Open the box's view, tap it open and put each
// block into the outline of its shape: triangle top, square left, circle right; the box opens on a flashlight,
// which takes the box's place. Hold the battery on the flashlight's view, the hammer on the bottle's view (a paper
// falls out), then the loaded flashlight on the paper, in its own view or in the bottle's where it fell: its light
// brings out the two framed digits, 2 and 7.
// Set the lock (wall 3) to 2, 7, take the key and hold it on the door.
#include "rooms/6-13/level08.h"

#include "rooms/rooms.h"

using namespace level08;
using room::heldMini;
using room::leftMiniAt;
using room::live;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureAt;
using room::pictureMini;
using room::rightMiniAt;
using room::topBarAt;
using room::topBarMini;
using room::wallAt;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kPanelBattery, kPanelBlock1,     kPanelBlock2, kPanelBlock3, kPanelBottle,
                                 kPanelBox,     kPanelFlashlight, kPanelHammer, kPanelKey,    kPanelPaper};
constexpr int kBlocks[] = {kBlock1, kBlock2, kBlock3};

// An icon held in the bar's first slot as the hints show it, in screen units (room::kMiniSlotAt in one miniature).
constexpr room::Point kHeldAt{55, 5};
constexpr float kHeldScale = 0.2f;

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(2), lyingMini(kHammerOnWall), topBarMini(), marker({201, 169})}},
    {{wallMini(0), lyingMini(kBottleOnWall), topBarMini(), marker({210, 130})}},
    {{room::itemViewMini(), panelMini(kBottle), topBarMini(), heldMini(kHammer, 0), marker({160, 88}),
      marker({228, 143}, 1)}},
    {{wallMini(0), lyingMini(kBatteryOnWall), topBarMini(), marker({172, 149})}},
    {{wallAt(1, room::kLeftMiniAt, room::kSideMiniScale), pictureAt(kSofaBg, room::kRightMiniAt, room::kSideMiniScale),
      pictureMini(kLyingBlock3, rightMiniAt(kBlock3InSofa.drawAt, kBlock3InSofa.scale)), marker({144, 164}),
      marker({341, 159}, 1)},
     230},
    {{wallAt(2, room::kLeftMiniAt, room::kSideMiniScale), pictureAt(kStoveBg, room::kRightMiniAt, room::kSideMiniScale),
      pictureMini(kLyingBlock1, rightMiniAt(kBlock1InStove.drawAt, kBlock1InStove.scale)), marker({103, 171}),
      marker({319, 162}, 1)}},
    {{wallAt(3, room::kLeftMiniAt, room::kSideMiniScale), pictureAt(kDeskBg, room::kRightMiniAt, room::kSideMiniScale),
      pictureMini(kLyingBlock2, rightMiniAt(kBlock2InDesk.drawAt, kBlock2InDesk.scale)), marker({130, 142}),
      marker({295, 133}, 1)}},
    {{wallMini(0), lyingMini(kBoxOnWall), topBarMini(), marker({295, 160})}},
    {{pictureMini(kBoxSlotsBg), topBarMini(), heldMini(kBlock1, 0), heldMini(kBlock2, 2), heldMini(kBlock3, 4),
      marker({243, 128}), marker({173, 167}, 1), marker({279, 167}, 2), marker({158, 89}, 3), marker({188, 89}, 4),
      marker({216, 89}, 5)},
     230},
    {{pictureMini(kBoxOpenBg), pictureMini(kPanelFlashlight, miniAt(kFlashlightInBoxAt, kFlashlightInBoxScale)),
      marker({241, 168})}},
    {{room::itemViewMini(), panelMini(kFlashlight), topBarMini(), heldMini(kBattery, 0), marker({160, 88}),
      marker({227, 155}, 1)},
     250},
    {{room::itemViewAt(room::kLeftMiniAt, room::kSideMiniScale), topBarAt(room::kLeftMiniAt, room::kSideMiniScale),
      pictureMini(kPanelPaper, leftMiniAt(room::kPanelAt)),
      pictureMini(kPanelFlashlight, leftMiniAt(kHeldAt, kHeldScale)),
      room::itemViewAt(room::kRightMiniAt, room::kSideMiniScale, 1),
      pictureMini(kIconPaper, rightMiniAt(room::kPanelAt)), pictureMini(kNumber, rightMiniAt(room::kPanelAt)),
      topBarAt(room::kRightMiniAt, room::kSideMiniScale, 1), marker({101, 106}), marker({153, 144}, 1),
      marker({303, 144}, 2)}},
    {{pictureMini(kLockClosedBg), topBarMini(), live(0), marker({224, 154})}},
    {{pictureMini(kLockOpenBg), topBarMini(), pictureMini(kLyingKey, miniAt(kKeyInLock.drawAt, kKeyInLock.scale)),
      marker({234, 160})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey, 0), marker({160, 88}), marker({264, 155}, 1)}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 15);

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBattery,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 3, .views = 3},
                             .initLog = "level8 init1",
                             .initLog2 = "level8 init2",
                             .logsStageNumber = true};

}  // namespace

QXLevel8::QXLevel8() : RoomScene(kParams) {}

std::vector<int*> QXLevel8::roomKeys() {
  std::vector<int*> keys;
  for (int& id : st.storedItemIds) keys.push_back(&id);
  for (int item = kBattery; item < kItemEnd; ++item) keys.push_back(&taken(item));  // the paper's is never set
  for (int& id : st.storedCloseupIds) keys.push_back(&id);
  for (int* v : {&st.flagBottleBroken, &st.boxSlotA, &st.boxSlotB, &st.boxSlotC, &st.flagFlashlightLoaded,
                 &st.flagPaperLit, &st.lockDigit[0], &st.lockDigit[1]})
    keys.push_back(v);
  return keys;
}

void QXLevel8::act_item_views() {
  if (combineInView(kBottle, kHammer, kPaper, st.flagBottleBroken)) playHintSound();
  if (itemView(kFlashlight) == 1 && fillSocket(room::kPlayArea, kBattery, st.flagFlashlightLoaded)) playHintSound();
  if (paperShown() && st.flagFlashlightLoaded == 1 && fillSocket(room::kPlayArea, kFlashlight, st.flagPaperLit))
    playHintSound();
  actBox();
}

void QXLevel8::actBox() {
  int& view = itemView(kBox);
  if (frame_control(view, 1, room::kPlayArea)) {
    view = 2;
    consumeTap();
  } else if (view == 2) {
    putOrTakeBack(kSlotA.spot, kBlocks, st.boxSlotA);
    putOrTakeBack(kSlotB.spot, kBlocks, st.boxSlotB);
    putOrTakeBack(kSlotC.spot, kBlocks, st.boxSlotC);
    if (boxSolved()) {
      playHintSound();
      view = 3;
    }
  } else if (takeOutOf(kBox, 3, kFlashlightInBox, kFlashlight, taken(kFlashlight))) {
    playHintSound();
  }
}

// A solved box opens at once when its view opens again.
void QXLevel8::restoreItemView(int item) {
  if (item == kBox && itemView(kBox) == 1 && boxSolved()) itemView(kBox) = 3;
}

void QXLevel8::draw_item_views() {
  if (itemView(kBattery) == 1) drawItemPanel(kBattery);
  if (itemView(kKey) == 1) drawItemPanel(kKey);
  if (itemView(kBottle) == 1) drawItemPanel(kBottle);
  if (paperShown()) {
    drawItemPanel(kPaper);
    if (st.flagPaperLit == 1) draw(kNumber, room::kPanelAt);
  }
  if (itemView(kHammer) == 1) drawItemPanel(kHammer);
  for (int block : kBlocks) {
    if (itemView(block) == 1) drawItemPanel(block);
  }
  if (itemView(kFlashlight) == 1) {
    draw(imgVk9ToolBg, kFlashlightFrameAt);
    if (st.flagFlashlightLoaded == 1) draw(kFlashlightLight, room::kPanelAt);
    draw(kPanelFlashlight, room::kPanelAt);
  }
  drawBox(itemView(kBox));
}

void QXLevel8::drawBox(int view) {
  if (view == 2) {
    drawFull(kBoxSlotsBg);
    const struct {
      const BoxSlot& slot;
      int held;
    } slots[] = {{kSlotA, st.boxSlotA}, {kSlotB, st.boxSlotB}, {kSlotC, st.boxSlotC}};
    for (const auto& s : slots) {
      if (s.held >= 1 && s.held <= 3) draw(kPanelBattery + s.held, s.slot.blockAt, kSlotBlockScale);
    }
  } else if (view == 3) {
    drawFull(kBoxOpenBg);
    if (taken(kFlashlight) == 0) draw(kPanelFlashlight, kFlashlightInBoxAt, kFlashlightInBoxScale);
  } else if (view == 1) {
    drawItemPanel(kBox);
  }
}

// The note shows in its own view and in the broken bottle's, where it fell out; the light finds it in either.
bool QXLevel8::paperShown() {
  return itemView(kPaper) == 1 || (itemView(kBottle) == 1 && st.flagBottleBroken == 1);
}

bool QXLevel8::lockShowsCode() const {
  return st.lockDigit[0] == kLock.code[0] && st.lockDigit[1] == kLock.code[1];
}

// The open lock shows open at once when it is entered again.
void QXLevel8::restoreCloseup(int id) {
  if (id == kLockView && closeupState(kLockView) == 1 && lockShowsCode()) closeupState(kLockView) = 2;
}

// The blocks in the sofa, the stove and the desk are the tables'.
void QXLevel8::act_closeups() {
  if (workLockCloseup(kLockView, kLock, st.lockDigit)) {
    playHintSound();
  } else {
    takeInPlace(kLockView, kKeyInLock.state, kKeyInLock.spot, kKey);  // the lock stays open: the key leaves no panel
  }
  if (useOn(kDoorView, 1, kKeyhole, kKey)) winRoom();
}

// Under the tables' blocks, their markers and their panels: the close-ups' grounds.
void QXLevel8::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kSofaView:
      drawFull(kSofaBg);
      return;
    case kStoveView:
      drawFull(kStoveBg);
      return;
    case kDeskView:
      drawFull(kDeskBg);
      return;
    case kLockView:
      if (state == 1) {
        drawFull(kLockClosedBg);
        draw(kFirstWheelDigit + st.lockDigit[0], kFirstDigitAt);
        draw(kSecondWheelDigit + st.lockDigit[1], kSecondDigitAt);
        drawSearchMarkers(kLockMarks);
      } else if (state == 2) {
        drawFull(kLockOpenBg);
        if (taken(kKey) == 0) draw(kLyingKey, kKeyInLock.drawAt, kKeyInLock.scale);
        drawSearchMarkers(std::span<const room::Point>(&kKeyInLockMark, 1));
      }
      return;
    case kDoorView:
      drawFull(kDoorBg);
      drawSearchMarkers(std::span<const room::Point>(&kDoorMark, 1));
      return;
  }
}

std::span<const room::Point> QXLevel8::wallSearchMarks(int wall) {
  const std::span<const room::Point> marks[4] = {kWall0Marks, kWall1Marks, kWall2Marks, kWall3Marks};
  return marks[wall];
}

// Hint 12 shows the lock's wheels with the player's present digits.
void QXLevel8::drawHintLive(int) {
  const room::MiniPlace first = miniAt(kFirstDigitAt), second = miniAt(kSecondDigitAt);
  draw(kFirstWheelDigit + st.lockDigit[0], first.at, first.scale);
  draw(kSecondWheelDigit + st.lockDigit[1], second.at, second.scale);
}

// Besides the tables' items: the flashlight in the box and the key in the lock.
std::vector<int> QXLevel8::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  for (int item : {kFlashlight, kKey}) {
    if (taken(item) == 0) items.push_back(item);
  }
  return items;
}

const rooms::Registration kRegistration{"QXLevel8", &QXLevel8::scene};
