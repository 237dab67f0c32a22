// Room 8. Solution: pick up the battery, the bottle and the box (wall 0) and the hammer (wall 2). Take the blocks
// from the stove (wall 2), the sofa (wall 1) and the desk (wall 3). Open the box's view, tap it open and put each
// block into the outline of its shape: triangle top, square left, circle right; the box opens on a flashlight,
// which takes the box's place. Hold the battery on the flashlight's view, the hammer on the bottle's view (a paper
// falls out), then the loaded flashlight on the paper's view: its light completes the two framed digits, 2 and 7.
// Set the lock (wall 3) to 2, 7, take the key and hold it on the door.
#include "rooms/6-13/level08.h"

#include "rooms/rooms.h"

using namespace level08;
using room::live;
using room::marker;
using room::panelFrameAt;
using room::pictureAt;
using room::pictureMini;
using room::topBarAt;
using room::topBarMini;
using room::wallAt;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kPanelBattery, kPanelBlock1,     kPanelBlock2, kPanelBlock3, kPanelBottle,
                                 kPanelBox,     kPanelFlashlight, kPanelHammer, kPanelKey,    kPanelPaper};
constexpr int kBlocks[] = {QXLevel8::itemBlock1, QXLevel8::itemBlock2, QXLevel8::itemBlock3};

constexpr float kSmall = 0.3f;  // a page of two miniatures side by side
constexpr room::Point kLeftMini{95, 110}, kRightMini{245, 110};

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(2), pictureAt(kLyingHammer, {209, 173}, 0.08f), topBarMini(), marker({201, 169})}},
    {{wallMini(0), pictureAt(kLyingBottle, {219, 136}, 0.06f), topBarMini(), marker({210, 130})}},
    {{room::itemViewMini(), panelFrameAt({205, 112}), pictureAt(kLyingBottle, {205, 114}), topBarMini(),
      pictureAt(kLyingHammer, {167, 92}, 0.08f), marker({160, 88}), marker({228, 143}, 1)}},
    {{wallMini(0), pictureAt(kLyingBattery, {183, 158}, 0.04f), topBarMini(), marker({172, 149})}},
    {{wallAt(1, kLeftMini, kSmall), pictureAt(kSofaBg, kRightMini, kSmall), pictureAt(kLyingBlock3, {350, 165}, 0.06f),
      marker({144, 164}), marker({341, 159}, 1)},
     230},
    {{wallAt(2, kLeftMini, kSmall), pictureAt(kStoveBg, kRightMini, kSmall), pictureAt(kLyingBlock1, {328, 168}, 0.06f),
      marker({103, 171}), marker({319, 162}, 1)}},
    {{wallAt(3, kLeftMini, kSmall), pictureAt(kDeskBg, kRightMini, kSmall), pictureAt(kLyingBlock2, {305, 139}, 0.06f),
      marker({130, 142}), marker({295, 133}, 1)}},
    {{wallMini(0), pictureAt(kLyingBox, {302, 164}, 0.08f), topBarMini(), marker({295, 160})}},
    {{pictureMini(kBoxSlotsBg), topBarMini(), pictureAt(kLyingBlock1, {167, 92}, 0.08f),
      pictureAt(kLyingBlock2, {195, 92}, 0.08f), pictureAt(kLyingBlock3, {223, 92}, 0.08f), marker({243, 128}),
      marker({173, 167}, 1), marker({279, 167}, 2), marker({158, 89}, 3), marker({188, 89}, 4), marker({216, 89}, 5)},
     230},
    {{pictureMini(kBoxOpenBg), pictureAt(kPanelFlashlight, {245, 169}, 0.12f), marker({241, 168})}},
    {{room::itemViewMini(), panelFrameAt({205, 112}), pictureAt(kPanelFlashlight, {205, 114}), topBarMini(),
      pictureAt(kPanelBattery, {167, 92}, 0.08f), marker({160, 88}), marker({227, 155}, 1)},
     250},
    {{room::itemViewAt(kLeftMini, kSmall), topBarAt(kLeftMini, kSmall), pictureAt(kPanelPaper, {140, 128}, kSmall),
      pictureAt(kPanelFlashlight, {111, 111}, 0.06f), room::itemViewAt(kRightMini, kSmall, 1),
      pictureAt(kIconPaper, {290, 128}, kSmall), pictureAt(kNumber, {290, 128}, kSmall),
      topBarAt(kRightMini, kSmall, 1), marker({101, 106}), marker({153, 144}, 1), marker({303, 144}, 2)}},
    {{pictureMini(kLockClosedBg), topBarMini(), live(0), marker({224, 154})}},
    {{pictureMini(kLockOpenBg), topBarMini(), pictureAt(kLyingKey, {241, 164}, 0.08f), marker({234, 160})}},
    {{pictureMini(kDoorBg), topBarMini(), pictureAt(kPanelKey, {167, 92}, 0.08f), marker({160, 88}),
      marker({264, 155}, 1)}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 15);

constexpr room::Point kHintFirstDigitAt{209, 156}, kHintSecondDigitAt{248, 156};

QXRoom::Params params() {
  QXRoom::Params p;
  p.walls = &kWalls;
  p.pictures = kPictures;
  p.itemPictures = kItemPictures;
  p.itemIconBase = kIconBattery;
  p.hints = kHints;
  p.limits = {.walls = 4, .items = 10, .closeups = 5, .overlays = 3, .views = 3};
  p.initLog = "level8 init1";
  p.initLog2 = "level8 init2";
  p.logsStageNumber = true;
  return p;
}

}  // namespace

QXLevel8::QXLevel8() : QXRoom(params()) {}

void QXLevel8::start() {
  for (int k = 0; k < 10; ++k) storedItemIds_[k] = k + 1;
  for (int k = 0; k < 5; ++k) storedCloseupIds_[k] = k;
  flagBatteryTaken = flagBlock1Taken = flagBlock2Taken = flagBlock3Taken = flagBottleTaken = 0;
  flagBoxTaken = flagFlashlightTaken = flagHammerTaken = flagKeyTaken = flagPaperTaken = 0;
  flagBottleBroken = boxSlotA = boxSlotB = boxSlotC = flagFlashlightLoaded = flagPaperLit = 0;
  lockDigit[0] = lockDigit[1] = 0;
}

std::vector<int*> QXLevel8::roomKeys() {
  std::vector<int*> keys;
  for (int& id : storedItemIds_) keys.push_back(&id);
  for (int* f : {&flagBatteryTaken, &flagBlock1Taken, &flagBlock2Taken, &flagBlock3Taken, &flagBottleTaken,
                 &flagBoxTaken, &flagFlashlightTaken, &flagHammerTaken, &flagKeyTaken, &flagPaperTaken})
    keys.push_back(f);
  for (int& id : storedCloseupIds_) keys.push_back(&id);
  for (int* v : {&flagBottleBroken, &boxSlotA, &boxSlotB, &boxSlotC, &flagFlashlightLoaded, &flagPaperLit,
                 &lockDigit[0], &lockDigit[1]})
    keys.push_back(v);
  return keys;
}

void QXLevel8::act_stage(int wall) {
  switch (wall) {
    case 0:
      pickUp(kBatteryOnWall, itemBattery, flagBatteryTaken);
      pickUp(kBottleOnWall, itemBottle, flagBottleTaken);
      pickUp(kBoxOnWall, itemBox, flagBoxTaken);
      break;
    case 1:
      openOnTap(kSofaOnWall, concreteSofa);
      break;
    case 2:
      openOnTap(kStoveOnWall, concreteStove);
      pickUp(kHammerOnWall, itemHammer, flagHammerTaken);
      break;
    case 3:
      openOnTap(kDeskOnWall, concreteDesk);
      openOnTap(kLockOnWall, concreteLock);
      openOnTap(kDoorOnWall, concreteDoor);
      break;
  }
}

// A wall's panel shows the panel copy of the item just taken.
void QXLevel8::draw_stage(int wall) {
  const struct {
    const room::LyingItem& lying;
    int item;
  } panels[] = {
      {kBatteryOnWall, itemBattery}, {kBottleOnWall, itemBottle}, {kBoxOnWall, itemBox}, {kHammerOnWall, itemHammer}};
  for (const auto& p : panels) {
    if (p.lying.wall == wall && overlay() == p.lying.panel) drawItemPanel(p.item);
  }
}

void QXLevel8::draw_stage_move() {
  drawLying(kBatteryOnWall, flagBatteryTaken);
  drawLying(kBottleOnWall, flagBottleTaken);
  drawLying(kBoxOnWall, flagBoxTaken);
  drawLying(kHammerOnWall, flagHammerTaken);
}

void QXLevel8::act_item_views() {
  if (combineInView(itemBottle, itemHammer, itemPaper, flagBottleBroken)) playHintSound();
  if (itemView(itemFlashlight) == 1 && fillSocket(room::kPlayArea, itemBattery, flagFlashlightLoaded)) playHintSound();
  if (itemView(itemPaper) == 1 && flagFlashlightLoaded == 1 &&
      fillSocket(room::kPlayArea, itemFlashlight, flagPaperLit))
    playHintSound();
  actBox();
}

void QXLevel8::actBox() {
  int& view = itemView(itemBox);
  if (frame_control(view, 1, room::kPlayArea)) {
    view = 2;
    consumeTap();
  } else if (view == 2) {
    putOrTakeBack(kSlotA.spot, kBlocks, boxSlotA);
    putOrTakeBack(kSlotB.spot, kBlocks, boxSlotB);
    putOrTakeBack(kSlotC.spot, kBlocks, boxSlotC);
    if (boxSolved()) {
      playHintSound();
      view = 3;
    }
  } else if (takeOutOf(itemBox, 3, kFlashlightInBox, itemFlashlight, flagFlashlightTaken)) {
    playHintSound();
  }
}

// A solved box opens at once when its view opens again.
void QXLevel8::restoreItemView(int item) {
  if (item == itemBox && itemView(itemBox) == 1 && boxSolved()) itemView(itemBox) = 3;
}

void QXLevel8::draw_item_views() {
  if (itemView(itemBattery) == 1) drawItemPanel(itemBattery);
  if (itemView(itemKey) == 1) drawItemPanel(itemKey);
  if (itemView(itemBottle) == 1) {
    drawItemPanel(itemBottle);
    if (flagBottleBroken == 1) drawItemPanel(itemPaper);
  }
  if (itemView(itemPaper) == 1) {
    drawItemPanel(itemPaper);
    if (flagPaperLit == 1) draw(kNumber, room::kPanelAt);
  }
  if (itemView(itemHammer) == 1) drawItemPanel(itemHammer);
  for (int block : kBlocks) {
    if (itemView(block) == 1) drawItemPanel(block);
  }
  if (itemView(itemFlashlight) == 1) {
    draw(imgVk9ToolBg, kFlashlightFrameAt);
    if (flagFlashlightLoaded == 1) draw(kFlashlightLight, room::kPanelAt);
    draw(kPanelFlashlight, room::kPanelAt);
  }
  drawBox(itemView(itemBox));
}

void QXLevel8::drawBox(int view) {
  if (view == 2) {
    drawFull(kBoxSlotsBg);
    const struct {
      const BoxSlot& slot;
      int held;
    } slots[] = {{kSlotA, boxSlotA}, {kSlotB, boxSlotB}, {kSlotC, boxSlotC}};
    for (const auto& s : slots) {
      if (s.held >= 1 && s.held <= 3) draw(kPanelBattery + s.held, s.slot.blockAt, kSlotBlockScale);
    }
  } else if (view == 3) {
    drawFull(kBoxOpenBg);
    if (flagFlashlightTaken == 0) draw(kPanelFlashlight, kFlashlightInBoxAt, kFlashlightInBoxScale);
  } else if (view == 1) {
    drawItemPanel(itemBox);
  }
}

bool QXLevel8::lockShowsCode() const {
  return lockDigit[0] == kLock.code[0] && lockDigit[1] == kLock.code[1];
}

// The open lock shows open at once when it is entered again.
void QXLevel8::restoreCloseup(int id) {
  if (id == concreteLock && closeupState(concreteLock) == 1 && lockShowsCode()) closeupState(concreteLock) = 2;
}

void QXLevel8::act_closeups() {
  pickUpInCloseup(concreteSofa, 1, kBlock3InSofa.spot, itemBlock3, flagBlock3Taken);
  pickUpInCloseup(concreteStove, 1, kBlock1InStove.spot, itemBlock1, flagBlock1Taken);
  pickUpInCloseup(concreteDesk, 1, kBlock2InDesk.spot, itemBlock2, flagBlock2Taken);
  if (workLockCloseup(concreteLock, kLock, lockDigit)) {
    playHintSound();
  } else if (flagKeyTaken == 0 && frame_control(closeupState(concreteLock), 2, kKeyInLock.spot)) {
    add_tool(itemKey);
    vibrateIfOn();
    flagKeyTaken = 1;
    consumeTap();  // the lock stays open: the key leaves no panel
  }
  if (useOn(concreteDoor, 1, kKeyhole, itemKey)) winRoom();
}

void QXLevel8::drawCloseupItem(const CloseupItem& item, int taken) {
  if (taken == 0) draw(item.picture, item.drawAt, kCloseupItemScale);
}

void QXLevel8::draw_closeups() {
  const int state = closeupState(concreteNumber);
  const struct {
    int closeup;
    int background;
    const CloseupItem& item;
    int itemId;
    int& taken;
  } hiding[] = {{concreteSofa, kSofaBg, kBlock3InSofa, itemBlock3, flagBlock3Taken},
                {concreteStove, kStoveBg, kBlock1InStove, itemBlock1, flagBlock1Taken},
                {concreteDesk, kDeskBg, kBlock2InDesk, itemBlock2, flagBlock2Taken}};
  for (const auto& h : hiding) {
    if (h.closeup != concreteNumber) continue;
    drawFull(h.background);
    if (state == 1) {
      drawCloseupItem(h.item, h.taken);
      drawSearchMarkers(std::span<const room::Point>(&h.item.mark, 1));
    } else if (state == 2) {
      drawItemPanel(h.itemId);
    }
    return;
  }
  if (concreteNumber == concreteLock) {
    if (state == 1) {
      drawFull(kLockClosedBg);
      draw(kFirstWheelDigit + lockDigit[0], kFirstDigitAt);
      draw(kSecondWheelDigit + lockDigit[1], kSecondDigitAt);
      drawSearchMarkers(kLockMarks);
    } else if (state == 2) {
      drawFull(kLockOpenBg);
      drawCloseupItem(kKeyInLock, flagKeyTaken);
      drawSearchMarkers(std::span<const room::Point>(&kKeyInLock.mark, 1));
    }
  } else if (concreteNumber == concreteDoor) {
    drawFull(kDoorBg);
    drawSearchMarkers(std::span<const room::Point>(&kDoorMark, 1));
  }
}

std::span<const room::Point> QXLevel8::wallSearchMarks(int wall) {
  const std::span<const room::Point> marks[4] = {kWall0Marks, kWall1Marks, kWall2Marks, kWall3Marks};
  return marks[wall];
}

// Hint 12 shows the lock's wheels with the player's present digits.
void QXLevel8::drawHintLive(int) {
  draw(kFirstWheelDigit + lockDigit[0], kHintFirstDigitAt, room::kMiniatureScale);
  draw(kSecondWheelDigit + lockDigit[1], kHintSecondDigitAt, room::kMiniatureScale);
}

// The paper is never found here (its flag only travels with the snapshot).
std::vector<int> QXLevel8::itemsLying() const {
  return notTaken({{itemBattery, flagBatteryTaken},
                   {itemBlock1, flagBlock1Taken},
                   {itemBlock2, flagBlock2Taken},
                   {itemBlock3, flagBlock3Taken},
                   {itemBottle, flagBottleTaken},
                   {itemBox, flagBoxTaken},
                   {itemFlashlight, flagFlashlightTaken},
                   {itemHammer, flagHammerTaken},
                   {itemKey, flagKeyTaken}});
}

const rooms::Registration kRegistration{"QXLevel8", &QXLevel8::scene};
