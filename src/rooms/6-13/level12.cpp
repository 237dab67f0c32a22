// Room 12. Solution: take the book (wall 0), the box, the left stone piece (wall 1), the scissors (wall 2) and the
// ball (wall 3). Tap twice in the book's view: it opens on the top piece. Hold the scissors in the ball's view: it
// splits on the bottom piece. The longcase clock (wall 1) shows ten to two in the afternoon: set 1 3 5 0 on the
// drawer's wheels under the left piece's shelf; it opens on the right piece. Set each piece in its own hollow of
// the box's lid: the box opens on the key. Hold the key and tap the door.
#include "rooms/6-13/level12.h"

#include "rooms/rooms.h"

using namespace level12;
using room::heldMini;
using room::kLeftMiniAt;
using room::kRightMiniAt;
using room::kSideMiniScale;
using room::leftMiniAt;
using room::live;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureAt;
using room::pictureMini;
using room::rightMiniAt;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBall,      kBigBook,       kBigBox,     kBigKey,      kBigScissors,
                                 kBigStoneLeft, kBigStoneRight, kBigStoneUp, kBigStoneDown};

// Hint k shows text row 2k, in the order of the solution.
const room::HintPage kHints[] = {
    {{wallMini(1), lyingMini(kStoneLeftOnWall), topBarMini(), marker({292, 149})}},
    {{wallMini(2), lyingMini(kScissorsOnWall), topBarMini(), marker({291, 165})}},
    {{wallMini(3), lyingMini(kBallOnWall), topBarMini(), marker({228, 157})}},
    {{room::itemViewMini(), panelMini(kBall), topBarMini(), heldMini(kScissors, 0), marker({160, 88}),
      marker({228, 139}, 1)}},
    {{wallMini(0), lyingMini(kBookOnWall), topBarMini(), marker({209, 171})}},
    {{room::itemViewMini(), panelMini(kBigBook2), pictureMini(kBigStoneUp, miniAt(kStoneInBookAt, kStoneInBookScale)),
      topBarMini(), marker({216, 131})}},
    {{pictureMini(kClockBg), topBarMini(), marker({234, 149})}},
    {{pictureMini(kDrawerBg), topBarMini(), live(0), marker({233, 159})}},
    {{pictureMini(kDrawerOpenBg), topBarMini(),
      pictureMini(kBigStoneRight, miniAt(kStoneInDrawerAt, kStoneInDrawerScale)), marker({238, 173})}},
    // The box where it lies on wall 1, not at the ball's place.
    {{wallMini(1), lyingMini(kBoxOnWall), topBarMini(), marker({239, 167})}},
    {{pictureAt(kBoxBg, kLeftMiniAt, kSideMiniScale), pictureMini(kBigStoneUp, leftMiniAt(kHollowUp.pieceAt)),
      pictureMini(kBigStoneDown, leftMiniAt(kHollowDown.pieceAt)),
      pictureMini(kBigStoneLeft, leftMiniAt(kHollowLeft.pieceAt)),
      pictureMini(kBigStoneRight, leftMiniAt(kHollowRight.pieceAt)),
      pictureAt(kBoxOpenBg, kRightMiniAt, kSideMiniScale),
      pictureMini(kBigKey, rightMiniAt(kKeyInBoxAt, kKeyInBoxScale)), marker({159, 146}), marker({310, 158}, 1)}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey, 0), marker({160, 88}), marker({229, 160}, 1)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBall,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 2, .views = 4},
                             .initLog = "level8 init1",
                             .logsStageNumber = true};

}  // namespace

QXLevel12::QXLevel12() : RoomScene(kParams) {}

void QXLevel12::bringOut(int item, std::initializer_list<int> usedUp) {
  add_tool(item);
  for (int used : usedUp) delete_tool(used);
  vibrateIfOn();
  taken(item) = 1;
  consumeTap();
}

// A used-up item's view stays open on what came out of it.
void QXLevel12::act_item_views() {
  int& book = itemView(kBook);
  if (frame_control(book, 1, room::kPlayArea)) {
    book = 2;
    consumeTap();
  } else if (taken(kStoneUp) == 0 && frame_control(book, 2, room::kPlayArea)) {
    bringOut(kStoneUp, {kBook});
  }
  if (toolSelected == kScissors && frame_control(itemView(kBall), 1, room::kPlayArea))
    bringOut(kStoneDown, {kScissors, kBall});
  actBox();
}

// The box's views: 1 shut, 2 its lid's hollows, 3 open on the key, 4 the key's panel. Each frame tests the view it
// began in only.
void QXLevel12::actBox() {
  int& view = itemView(kBox);
  switch (view) {
    case 1:
      if (tapped(room::kPlayArea)) {
        view = 2;
        consumeTap();
      }
      break;
    case 2:
      fillSocket(kHollowUp.spot, kStoneUp, st.flagBoxSlotUp);
      fillSocket(kHollowDown.spot, kStoneDown, st.flagBoxSlotDown);
      fillSocket(kHollowLeft.spot, kStoneLeft, st.flagBoxSlotLeft);
      fillSocket(kHollowRight.spot, kStoneRight, st.flagBoxSlotRight);
      if (st.flagBoxSlotUp && st.flagBoxSlotDown && st.flagBoxSlotLeft && st.flagBoxSlotRight) view = 3;
      break;
    case 3:
      if (taken(kKey) == 0 && tapped(kKeyInBox)) {
        bringOut(kKey, {kBox});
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
  if (itemView(kBall) == 1) {
    if (taken(kStoneDown)) drawItemPanel(kStoneDown);
    drawSearchMarkers(kBallMarks);
  }
  if (itemView(kBook) == 2) {
    drawItems(sprite(kBigBook2), static_cast<int>(room::kPanelAt.x), static_cast<int>(room::kPanelAt.y));
    if (taken(kStoneUp)) {
      drawItemPanel(kStoneUp);
    } else {
      draw(kBigStoneUp, kStoneInBookAt, kStoneInBookScale);
    }
    drawSearchMarkers(kBookMarks);
  }
  drawBox(itemView(kBox));
}

void QXLevel12::drawBox(int view) {
  switch (view) {
    case 2: {
      drawFull(kBoxBg);
      const std::pair<const Hollow*, std::pair<int, int>> pieces[] = {
          {&kHollowUp, {kBigStoneUp, st.flagBoxSlotUp}},
          {&kHollowDown, {kBigStoneDown, st.flagBoxSlotDown}},
          {&kHollowLeft, {kBigStoneLeft, st.flagBoxSlotLeft}},
          {&kHollowRight, {kBigStoneRight, st.flagBoxSlotRight}}};
      for (const auto& [hollow, piece] : pieces) {
        if (piece.second) draw(piece.first, hollow->pieceAt);
      }
      drawSearchMarkers(kBoxMarks);
      return;
    }
    case 3:
      drawFull(kBoxOpenBg);
      if (!taken(kKey)) draw(kBigKey, kKeyInBoxAt, kKeyInBoxScale);
      return;
    case 4:
      drawFull(kBoxOpenBg);
      drawItemPanel(kKey);
      return;
  }
}

// The right piece in the open drawer is the table's.
void QXLevel12::act_closeups() {
  int& drawer = closeupState(kDrawerView);
  if (drawer == 1) {
    // The code is tested in every frame of the shut view, so a drawer reopened with the code set opens at once.
    int opened = 0;
    if (workWheels(kDrawerLock, st.drawerDigit, opened)) drawer = 2;
  }
  if (useOn(kDoorView, 1, room::kPlayArea, kKey)) winRoom();
}

void QXLevel12::draw_closeups() {
  switch (concreteNumber) {
    case kClockView:
      drawFull(kClockBg);
      drawSearchMarkers(kCloseupMarks);
      return;
    case kDoorView:
      drawFull(kDoorBg);
      drawSearchMarkers(kCloseupMarks);
      return;
    case kDrawerView:
      drawDrawer(closeupState(kDrawerView));
      return;
  }
}

// Open, the drawer's piece, its marker and its panel are the table's, drawn over this.
void QXLevel12::drawDrawer(int state) {
  if (state == 1) {
    drawFull(kDrawerBg);
    for (int i = 0; i < 4; ++i)
      draw(kDigit + 10 * i + st.drawerDigit[i], {kDigitAt.x + kDigitStep * static_cast<float>(i), kDigitAt.y});
    return;
  }
  drawFull(kDrawerOpenBg);
}

// Hint 7 shows the drawer's present digits over its miniature.
void QXLevel12::drawHintLive(int what) {
  for (int i = 0; i < 4; ++i) {
    const room::MiniPlace digit = miniAt({kDigitAt.x + kDigitStep * static_cast<float>(i), kDigitAt.y});
    draw(kDigit + 10 * i + st.drawerDigit[i], digit.at, digit.scale);
  }
}

std::span<const room::Point> QXLevel12::wallSearchMarks(int wall) {
  const std::span<const room::Point> marks[4] = {kWall0Marks, kWall1Marks, kWall2Marks, kWall3Marks};
  return marks[wall];
}

// "game39" on: the item ids, the taken flags, the close-up ids, the drawer's wheels and the box's hollows.
std::vector<int*> QXLevel12::roomKeys() {
  std::vector<int*> keys;
  for (size_t i = 0; i < 9; ++i) keys.push_back(&st.storedIds[i]);
  for (int item = kBall; item < kItemEnd; ++item) keys.push_back(&taken(item));
  for (size_t i = 9; i < st.storedIds.size(); ++i) keys.push_back(&st.storedIds[i]);
  for (int& d : st.drawerDigit) keys.push_back(&d);
  for (int* slot : {&st.flagBoxSlotUp, &st.flagBoxSlotDown, &st.flagBoxSlotLeft, &st.flagBoxSlotRight})
    keys.push_back(slot);
  return keys;
}

// Besides the tables' items: the pieces inside the book and the ball, and the key in the box.
std::vector<int> QXLevel12::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  for (int item : {kKey, kStoneUp, kStoneDown}) {
    if (taken(item) == 0) items.push_back(item);
  }
  return items;
}

const rooms::Registration kRegistration{"QXLevel12", &QXLevel12::scene};
