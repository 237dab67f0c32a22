// Room 6. Solution: take the red paper from the bin (wall 0) and the bottle (wall 1); hold the bottle on the red
// paper's view to wet it, and hold the wet paper on the lantern's glass (wall 3): four red and yellow discs light
// up, turned up, right, left and down. Take board 1 (wall 1) and board 2 (wall 2); hold board 2 on board 1's view:
// the sign reads 1 8 2 5 from the top down. Take the box (wall 3), tap its panel, turn the lid's discs as the
// lantern shows them (0, 1, 3, 2 quarter turns), set the wheels to 1825, take the key and hold it on the door.
#include "rooms/6-13/level06.h"

#include <algorithm>
#include <iterator>

#include "engine/log.h"
#include "rooms/framework/pieces.h"
#include "rooms/rooms.h"

using namespace level06;
using room::heldMini;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelFrameAt;
using room::panelMini;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBox, kBigKey, kBigRedPaper, kBigWetPaper, kBigBoard1, kBigBoard2, kBigBottle};

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(0), topBarMini(), marker({236, 166})}},
    {{pictureMini(kBinBg), topBarMini(), marker({242, 166})}},
    {{wallMini(1), lyingMini(kBottleOnWall), topBarMini(), marker({245, 180})}},
    {{room::itemViewMini(), panelMini(kRedPaper), topBarMini(), heldMini(kBottle, 0), marker({160, 88}),
      marker({227, 138}, 1)}},
    {{wallMini(3), topBarMini(), marker({235, 129})}, 230},
    // The paper held as it is before the bottle wets it.
    {{pictureMini(kLampBg), topBarMini(), pictureMini(kLampPlain, miniAt(kLampGlassAt)), heldMini(kBigRedPaper, 0),
      marker({160, 88}), marker({236, 155}, 1)}},
    {{pictureMini(kLampBg), pictureMini(kLampLit, miniAt(kLampGlassAt)), marker({236, 155})}},
    {{wallMini(1), lyingMini(kBoard1OnWall), topBarMini(), marker({290, 163})}},
    {{wallMini(2), lyingMini(kBoard2OnWall), topBarMini(), marker({239, 157})}, 230},
    {{room::itemViewMini(), panelMini(kBoard1), topBarMini(), heldMini(kBoard2, 0), marker({160, 88}),
      marker({225, 141}, 1)}},
    {{room::itemViewMini(), panelFrameAt(room::kMiniPanelFrameAt), pictureMini(kBigBoard1, miniAt(kJoinedBoard1At)),
      pictureMini(kBigBoard2, miniAt(kJoinedBoard2At)), marker({225, 141}, 1)},
     250},
    {{wallMini(3), lyingMini(kBoxOnWall), topBarMini(), marker({280, 148})}},
    {{pictureMini(kBoxOpenBg), pictureMini(kBigKey, miniAt(kKeyInBoxAt, kKeyInBoxScale)), marker({243, 163})}},
    {{wallMini(0), marker({288, 132})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey, 0), marker({160, 88}), marker({203, 152}, 1)}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 15);

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBox,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 2, .views = kBoxKeyPanel},
                             .wallMarks = kWallMarks,
                             .logsLeave = true,
                             .initLog = "level6 init1",
                             .logsStageNumber = true};

}  // namespace

QXLevel6::QXLevel6() : RoomScene(kParams) {}

engine::ScenePtr QXLevel6::scene() {
  engine::log("QXLevel6 scene");
  return RoomScene::scene();
}

// "game39" to "game65": the six taken flags, the seven item ids, the three close-up ids, the joined boards, the wet
// paper, the lit lantern, the lid's discs and the wheels.
std::vector<int*> QXLevel6::roomKeys() {
  std::vector<int*> keys;
  for (int item : {kBoard1, kBoard2, kBox, kBottle, kRedPaper, kKey}) keys.push_back(&taken(item));
  for (int& id : st.storedItemIds) keys.push_back(&id);
  for (int& id : st.storedCloseupIds) keys.push_back(&id);
  for (int* v : {&st.boardFixed, &st.paperWet, &st.lightLit}) keys.push_back(v);
  for (int& v : st.boxButton) keys.push_back(&v);
  for (int& v : st.boxWheel) keys.push_back(&v);
  return keys;
}

// A stored room fits when every flag is 0 or 1 and every disc and wheel shows one of its pictures; the ids it
// carries are not read back.
bool QXLevel6::snapshotFits() const {
  for (int item : {kBoard1, kBoard2, kBox, kBottle, kRedPaper, kKey}) {
    if (!shell::inRange(taken(item), 2)) return false;
  }
  for (int f : {st.boardFixed, st.paperWet, st.lightLit}) {
    if (!shell::inRange(f, 2)) return false;
  }
  // The discs and the wheels count from 0.
  for (int i = 0; i < 4; ++i) {
    if (!shell::inRange(st.boxButton[i], kLid.high + 1) || !shell::inRange(st.boxWheel[i], kWheels.high + 1))
      return false;
  }
  return true;
}

// The icons that the joined boards and the wet paper changed into come back with a continued room; the ids the
// snapshot carried give way to the room's own, which it stores from now on.
void QXLevel6::snapshotRestored() {
  const State start;
  std::copy(std::begin(start.storedItemIds), std::end(start.storedItemIds), st.storedItemIds);
  std::copy(std::begin(start.storedCloseupIds), std::end(start.storedCloseupIds), st.storedCloseupIds);
  if (st.boardFixed == 1) replaceIcon(kBoard1, kJoinedBoardsIcon);
  if (st.paperWet == 1) replaceIcon(kRedPaper, kWetPaperIcon);
}

bool QXLevel6::lidSolved() const {
  return room::showsCode(kLid, st.boxButton);
}

bool QXLevel6::wheelsSolved() const {
  return room::showsCode(kWheels, st.boxWheel);
}

void QXLevel6::act_item_views() {
  if (joinInView(kRedPaper, kBottle, kWetPaperIcon, st.paperWet)) playHintSound();
  if (joinInView(kBoard1, kBoard2, kJoinedBoardsIcon, st.boardFixed)) playHintSound();
  actBox();
}

void QXLevel6::actBox() {
  int& view = itemView(kBox);
  if (stepOnTap(view, kBoxPanel, room::kPlayArea, kBoxLid)) return;
  if (workLockIn(view, kBoxLid, kBoxWheels, kLid, st.boxButton) ||
      workLockIn(view, kBoxWheels, kBoxOpen, kWheels, st.boxWheel)) {
    playHintSound();
    return;
  }
  if (takeInView(view, kBoxOpen, kKeyInBox, kKey, taken(kKey)) && view == kBoxKeyPanel) playHintSound();
}

// A box whose lid is solved shows its wheels at once, and one whose wheels are solved too shows open.
void QXLevel6::restoreItemView(int item) {
  int& view = itemView(kBox);
  if (item != kBox || view != kBoxPanel || !lidSolved()) return;
  view = wheelsSolved() ? kBoxOpen : kBoxWheels;
}

void QXLevel6::draw_item_views() {
  for (int item : {kKey, kBoard2, kBottle}) {
    if (itemView(item) == 1) drawItemPanel(item);
  }
  if (itemView(kRedPaper) == 1) {
    drawItemPanel(kRedPaper);
    if (st.paperWet == 1) draw(kBigWetPaper, room::kPanelAt);
  }
  if (itemView(kBoard1) == 1) {
    draw(imgVk9ToolBg, kBoardFrameAt);
    if (st.boardFixed == 0) {
      draw(kBigBoard1, room::kPanelAt);
    } else {
      draw(kBigBoard1, kJoinedBoard1At);
      draw(kBigBoard2, kJoinedBoard2At);
      drawWords(levelLabel(6, kBoardsTextRow), static_cast<int>(kBoardsTextAt.x), static_cast<int>(kBoardsTextAt.y),
                true);
      standsOn(levelLabel(6, kBoardsTextRow), text_panels::kMatField);
    }
  }
  drawBox(itemView(kBox));
}

void QXLevel6::drawBox(int view) {
  switch (view) {
    case kBoxPanel:
      drawItemPanel(kBox);
      return;
    case kBoxLid:
      drawFull(kLidBg);
      for (int i = 0; i < 4; ++i) drawTurned(kLidButton + i, lidButtonAt(i), kLidQuarter * st.boxButton[i]);
      return;
    case kBoxWheels:
      drawFull(kLidBg);
      for (int i = 0; i < 4; ++i) {
        draw(kWheelFrame + i, wheelFrameAt(i));
        draw(kWheelDigit + 10 * i + st.boxWheel[i], wheelDigitAt(i));
      }
      return;
    case kBoxOpen:
      drawFull(kBoxOpenBg);
      if (taken(kKey) == 0) draw(kBigKey, kKeyInBoxAt, kKeyInBoxScale);
      return;
    case kBoxKeyPanel:
      drawFull(kBoxOpenBg);
      drawItemPanel(kKey);
      return;
  }
}

void QXLevel6::act_closeups() {
  if (pickUpInCloseup(kBinView, 1, kRedPaperInBin, kRedPaper, taken(kRedPaper)) && closeupState(kBinView) == 2)
    playHintSound();
  // Only the wet paper shows its discs: the dry one stays in the top bar.
  if (concreteNumber == kLampView && closeupState(kLampView) == 1 && st.paperWet == 1 &&
      fillSocket(kLampGlass, kRedPaper, st.lightLit))
    playHintSound();
  if (useOn(kDoorView, 1, kKeyhole, kKey)) winRoom();
}

// Under the close-ups' search markers.
void QXLevel6::draw_closeups() {
  switch (concreteNumber) {
    case kBinView:
      drawFull(kBinBg);
      if (closeupState(kBinView) == 2) drawItemPanel(kRedPaper);
      return;
    case kLampView:
      drawFull(kLampBg);
      draw(st.lightLit == 1 ? kLampLit : kLampPlain, kLampGlassAt);
      return;
    case kDoorView:
      drawFull(kDoorBg);
      return;
  }
}

// Besides the tables' items: the red paper in the bin and the key in the box.
std::vector<int> QXLevel6::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  for (int item : {kRedPaper, kKey}) {
    if (taken(item) == 0) items.push_back(item);
  }
  return items;
}

const rooms::Registration kRegistration{"QXLevel6", &QXLevel6::scene};
