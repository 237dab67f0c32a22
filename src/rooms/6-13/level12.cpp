// Room 12. Solution: take the book (wall 0), the box, the left stone piece (wall 1), the scissors (wall 2) and the
// ball (wall 3). Tap twice in the book's view: it opens on the top piece. Hold the scissors in the ball's view: it
// splits on the bottom piece. The longcase clock (wall 1) shows ten to two in the afternoon: set 1 3 5 0 on the
// drawer's wheels under the left piece's shelf; it opens on the right piece. Set each piece in its own hollow of
// the box's lid: the box opens on the key. Hold the key and tap the door.
#include "rooms/6-13/level12.h"

#include "rooms/rooms.h"

using namespace level12;
using room::live;
using room::marker;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBall,      kBigBook,       kBigBox,     kBigKey,      kBigScissors,
                                 kBigStoneLeft, kBigStoneRight, kBigStoneUp, kBigStoneDown};

room::HintPicture held(int picture) {
  return pictureAt(picture, {167, 92}, 0.08f);
}

// Hint k shows text row 2k, in the order of the solution.
const room::HintPage kHints[] = {
    {{wallMini(1), pictureAt(kBigStoneLeft, {303, 157}, 0.04f), topBarMini(), marker({292, 149})}},
    {{wallMini(2), pictureAt(kBigScissors, {302, 173}, 0.028f), topBarMini(), marker({291, 165})}},
    {{wallMini(3), pictureAt(kBigBall, {239, 164}, 0.04f), topBarMini(), marker({228, 157})}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), pictureAt(kBigBall, {205, 114}), topBarMini(),
      held(kBigScissors), marker({160, 88}), marker({228, 139}, 1)}},
    {{wallMini(0), pictureAt(kBigBook, {216, 175}, 0.08f), topBarMini(), marker({209, 171})}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), pictureAt(kBigBook2, {205, 114}),
      pictureAt(kBigStoneUp, {223, 135}, 0.08f), topBarMini(), marker({216, 131})}},
    {{pictureMini(kClockBg), topBarMini(), marker({234, 149})}},
    {{pictureMini(kDrawerBg), topBarMini(), live(0), marker({233, 159})}},
    {{pictureMini(kDrawerOpenBg), topBarMini(), pictureAt(kBigStoneRight, {245, 178}, 0.08f), marker({238, 173})}},
    // The box where it lies on wall 1 (its miniature at 0.4 of its wall point), not at the ball's place.
    {{wallMini(1), pictureAt(kBigBox, {249, 174}, 0.04f), topBarMini(), marker({239, 167})}},
    {{pictureAt(kBoxBg, {95, 110}, 0.3f), pictureAt(kBigStoneUp, {141, 118}, 0.3f),
      pictureAt(kBigStoneDown, {140, 149}, 0.3f), pictureAt(kBigStoneLeft, {112, 132}, 0.3f),
      pictureAt(kBigStoneRight, {170, 135}, 0.3f), pictureAt(kBoxOpenBg, {245, 110}, 0.3f),
      pictureAt(kBigKey, {314, 160}, 0.12f), marker({159, 146}), marker({310, 158}, 1)}},
    {{pictureMini(kDoorBg), topBarMini(), held(kBigKey), marker({160, 88}), marker({229, 160}, 1)}},
};

QXRoom::Params params() {
  QXRoom::Params p;
  p.walls = &kWalls;
  p.pictures = kPictures;
  p.itemPictures = kItemPictures;
  p.itemIconBase = kIconBall;
  p.hints = kHints;
  p.limits = {.walls = 4, .items = 9, .closeups = 5, .overlays = 2, .views = 4};
  p.initLog = "level8 init1";
  p.logsStageNumber = true;
  return p;
}

}  // namespace

QXLevel12::QXLevel12() : QXRoom(params()) {}

void QXLevel12::start() {
  for (int* flag : {&flagBallTaken, &flagBookTaken, &flagBoxTaken, &flagKeyTaken, &flagScissorsTaken,
                    &flagStoneLeftTaken, &flagStoneRightTaken, &flagStoneUpTaken, &flagStoneDownTaken, &flagBoxSlotUp,
                    &flagBoxSlotDown, &flagBoxSlotLeft, &flagBoxSlotRight})
    *flag = 0;
  for (int& d : drawerDigit) d = 0;
  storedIds_ = {itemBall,    itemBook,      itemBox,       itemKey,      itemScissors,   itemStoneLeft, itemStoneRight,
                itemStoneUp, itemStoneDown, concreteSpare, concreteDoor, concreteDrawer, concreteClock};
}

void QXLevel12::act_stage(int wall) {
  switch (wall) {
    case 0:
      pickUp(kBookOnWall, itemBook, flagBookTaken);
      break;
    case 1:
      pickUp(kBoxOnWall, itemBox, flagBoxTaken);
      pickUp(kStoneLeftOnWall, itemStoneLeft, flagStoneLeftTaken);
      openOnTap(kClockOnWall, concreteClock);
      openOnTap(kDrawerOnWall, concreteDrawer);
      openOnTap(kDoorOnWall, concreteDoor);
      break;
    case 2:
      pickUp(kScissorsOnWall, itemScissors, flagScissorsTaken);
      break;
    case 3:
      pickUp(kBallOnWall, itemBall, flagBallTaken);
      break;
  }
}

void QXLevel12::draw_stage(int wall) {
  for (const LyingItem* lying : {&kBookOnWall, &kBoxOnWall, &kStoneLeftOnWall, &kScissorsOnWall, &kBallOnWall})
    drawWallPanel(*lying);
}

void QXLevel12::draw_stage_move() {
  drawLying(kBookOnWall, flagBookTaken);
  drawLying(kStoneLeftOnWall, flagStoneLeftTaken);
  drawLying(kBoxOnWall, flagBoxTaken);
  drawLying(kScissorsOnWall, flagScissorsTaken);
  drawLying(kBallOnWall, flagBallTaken);
}

void QXLevel12::bringOut(int item, std::initializer_list<int> usedUp, int& taken) {
  add_tool(item);
  for (int used : usedUp) delete_tool(used);
  vibrateIfOn();
  taken = 1;
  consumeTap();
}

// A used-up item's view stays open on what came out of it.
void QXLevel12::act_item_views() {
  int& book = itemView(itemBook);
  if (frame_control(book, 1, room::kPlayArea)) {
    book = 2;
    consumeTap();
  } else if (flagStoneUpTaken == 0 && frame_control(book, 2, room::kPlayArea)) {
    bringOut(itemStoneUp, {itemBook}, flagStoneUpTaken);
  }
  if (toolSelected == itemScissors && frame_control(itemView(itemBall), 1, room::kPlayArea))
    bringOut(itemStoneDown, {itemScissors, itemBall}, flagStoneDownTaken);
  actBox();
}

// The box's views: 1 shut, 2 its lid's hollows, 3 open on the key, 4 the key's panel. Each frame tests the view it
// began in only.
void QXLevel12::actBox() {
  int& view = itemView(itemBox);
  switch (view) {
    case 1:
      if (tapped(room::kPlayArea)) {
        view = 2;
        consumeTap();
      }
      break;
    case 2:
      fillSocket(kHollowUp.spot, itemStoneUp, flagBoxSlotUp);
      fillSocket(kHollowDown.spot, itemStoneDown, flagBoxSlotDown);
      fillSocket(kHollowLeft.spot, itemStoneLeft, flagBoxSlotLeft);
      fillSocket(kHollowRight.spot, itemStoneRight, flagBoxSlotRight);
      if (flagBoxSlotUp && flagBoxSlotDown && flagBoxSlotLeft && flagBoxSlotRight) view = 3;
      break;
    case 3:
      if (flagKeyTaken == 0 && tapped(kKeyInBox)) {
        bringOut(itemKey, {itemBox}, flagKeyTaken);
        view = 4;
      }
      break;
    case 4:
      if (tapped(room::kPlayArea)) {
        view = 3;
        consumeTap();
      }
      break;
  }
}

void QXLevel12::draw_item_views() {
  QXRoom::draw_item_views();  // every item's panel in view 1
  if (itemView(itemBall) == 1) {
    if (flagStoneDownTaken) drawItemPanel(itemStoneDown);
    drawSearchMarkers(kBallMarks);
  }
  if (itemView(itemBook) == 2) {
    drawItems(sprite(kBigBook2), static_cast<int>(room::kPanelAt.x), static_cast<int>(room::kPanelAt.y));
    if (flagStoneUpTaken) {
      drawItemPanel(itemStoneUp);
    } else {
      draw(kBigStoneUp, kStoneInBookAt, kStoneInBookScale);
    }
    drawSearchMarkers(kBookMarks);
  }
  drawBox(itemView(itemBox));
}

void QXLevel12::drawBox(int view) {
  switch (view) {
    case 2: {
      drawFull(kBoxBg);
      const std::pair<const Hollow*, std::pair<int, int>> pieces[] = {
          {&kHollowUp, {kBigStoneUp, flagBoxSlotUp}},
          {&kHollowDown, {kBigStoneDown, flagBoxSlotDown}},
          {&kHollowLeft, {kBigStoneLeft, flagBoxSlotLeft}},
          {&kHollowRight, {kBigStoneRight, flagBoxSlotRight}}};
      for (const auto& [hollow, piece] : pieces) {
        if (piece.second) draw(piece.first, hollow->pieceAt);
      }
      drawSearchMarkers(kBoxMarks);
      return;
    }
    case 3:
      drawFull(kBoxOpenBg);
      if (!flagKeyTaken) draw(kBigKey, kKeyInBoxAt, kKeyInBoxScale);
      return;
    case 4:
      drawFull(kBoxOpenBg);
      drawItemPanel(itemKey);
      return;
  }
}

void QXLevel12::act_closeups() {
  int& drawer = closeupState(concreteDrawer);
  if (drawer == 1) {
    // The code is tested in every frame of the shut view, so a drawer reopened with the code set opens at once.
    int opened = 0;
    if (workWheels(kDrawerLock, drawerDigit, opened)) drawer = 2;
  } else {
    pickUpInCloseup(concreteDrawer, 2, kStoneInDrawer, itemStoneRight, flagStoneRightTaken);
  }
  if (useOn(concreteDoor, 1, room::kPlayArea, itemKey)) winRoom();
}

void QXLevel12::draw_closeups() {
  switch (concreteNumber) {
    case concreteClock:
      drawFull(kClockBg);
      drawSearchMarkers(kCloseupMarks);
      return;
    case concreteDoor:
      drawFull(kDoorBg);
      drawSearchMarkers(kCloseupMarks);
      return;
    case concreteDrawer:
      drawDrawer(closeupState(concreteDrawer));
      return;
  }
}

void QXLevel12::drawDrawer(int state) {
  if (state == 1) {
    drawFull(kDrawerBg);
    for (int i = 0; i < 4; ++i)
      draw(kDigit + 10 * i + drawerDigit[i], {kDigitAt.x + kDigitStep * static_cast<float>(i), kDigitAt.y});
    return;
  }
  drawFull(kDrawerOpenBg);
  if (state == 2) {
    if (!flagStoneRightTaken) draw(kBigStoneRight, kStoneInDrawerAt, kStoneInDrawerScale);
    drawSearchMarkers(kDrawerMarks);
  }
  if (state == 3) drawItemPanel(itemStoneRight);
}

// Hint 7 shows the drawer's present digits over its miniature.
void QXLevel12::drawHintLive(int what) {
  for (int i = 0; i < 4; ++i) {
    draw(kDigit + 10 * i + drawerDigit[i], {kHintDigitAt.x + kHintDigitStep * static_cast<float>(i), kHintDigitAt.y},
         room::kMiniatureScale);
  }
}

std::span<const room::Point> QXLevel12::wallSearchMarks(int wall) {
  const std::span<const room::Point> marks[4] = {kWall0Marks, kWall1Marks, kWall2Marks, kWall3Marks};
  return marks[wall];
}

// "game39" on: the item ids, the taken flags, the close-up ids, the drawer's wheels and the box's hollows.
std::vector<int*> QXLevel12::roomKeys() {
  std::vector<int*> keys;
  for (size_t i = 0; i < 9; ++i) keys.push_back(&storedIds_[i]);
  for (int* flag : {&flagBallTaken, &flagBookTaken, &flagBoxTaken, &flagKeyTaken, &flagScissorsTaken,
                    &flagStoneLeftTaken, &flagStoneRightTaken, &flagStoneUpTaken, &flagStoneDownTaken})
    keys.push_back(flag);
  for (size_t i = 9; i < storedIds_.size(); ++i) keys.push_back(&storedIds_[i]);
  for (int& d : drawerDigit) keys.push_back(&d);
  for (int* slot : {&flagBoxSlotUp, &flagBoxSlotDown, &flagBoxSlotLeft, &flagBoxSlotRight}) keys.push_back(slot);
  return keys;
}

std::vector<int> QXLevel12::itemsLying() const {
  return notTaken({{itemBall, flagBallTaken},
                   {itemBook, flagBookTaken},
                   {itemBox, flagBoxTaken},
                   {itemKey, flagKeyTaken},
                   {itemScissors, flagScissorsTaken},
                   {itemStoneLeft, flagStoneLeftTaken},
                   {itemStoneRight, flagStoneRightTaken},
                   {itemStoneUp, flagStoneUpTaken},
                   {itemStoneDown, flagStoneDownTaken}});
}

const rooms::Registration kRegistration{"QXLevel12", &QXLevel12::scene};
