// Room 9. Solution: take the lighter from the sofa (wall 2) and the ice from the flowerpot in the bay (wall 3). Tap
// the ice in the top bar twice and hold the lighter on it: it melts off a memory card. Hold the card on the
// computer (wall 1): its screen shows a ring, a triangle, a square and a star, as the drawer's buttons (wall 0) must
// read left to right. The open drawer holds a card. The four bottles on the shelf (wall 1) are filled to 3, 2, 2
// and 1 marks: so the box's gauges (wall 0) open it, and four tokens in it read red, yellow, blue, green. Hold the
// card on the door's slot: its lamp lights and its colour buttons work; set them red, yellow, blue, green.
#include "rooms/6-13/level09.h"

#include <algorithm>

#include "rooms/framework/pieces.h"
#include "rooms/rooms.h"

using namespace level09;
using room::heldMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureAt;
using room::pictureMini;
using room::rightMiniAt;
using room::topBarAt;
using room::topBarMini;
using room::wallAt;

namespace {

constexpr int kItemPictures[] = {kBigCard, kBigIce, kBigLighter, kBigMemoryCard};

// What the hints show of the room as it stands.
enum Live : int { kLiveDrawer, kLiveBox, kLiveDoor };

// An item held in the bar's first slot of the left miniature (room::kMiniSlotAt in a side miniature).
constexpr room::Point kHeldAt{55, 5};
constexpr float kHeldScale = 0.2f;

constexpr float kSide = room::kSideMiniScale;

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallAt(2, room::kLeftMiniAt, kSide), pictureAt(kSofaBg, room::kRightMiniAt, kSide),
      pictureMini(kBigLighter, rightMiniAt(kLighterInSofa.drawAt, kLighterInSofa.scale)), marker({168, 168}),
      marker({303, 160}, 1)}},
    {{wallAt(3, room::kLeftMiniAt, kSide), pictureAt(kFlowerpotBg, room::kRightMiniAt, kSide),
      pictureAt(kBigIce, {326, 166}, 0.06f), marker({149, 159}), marker({318, 160}, 1)}},
    {{room::itemViewMini(), panelMini(kIce), topBarMini(), heldMini(kLighter, 0), marker({160, 88}),
      marker({228, 143}, 1)}},
    {{pictureAt(kComputerBg, room::kLeftMiniAt, kSide), topBarAt(room::kLeftMiniAt, kSide),
      pictureMini(kBigMemoryCard, room::leftMiniAt(kHeldAt, kHeldScale)),
      pictureAt(kComputerCardBg, room::kRightMiniAt, kSide), topBarAt(room::kRightMiniAt, kSide, 1),
      marker({101, 106}), marker({158, 133}, 1), marker({311, 130}, 2)}},
    {{pictureAt(kDrawerShutBg, room::kLeftMiniAt, kSide), room::live(kLiveDrawer),
      pictureAt(kDrawerOpenBg, room::kRightMiniAt, kSide),
      pictureMini(kBigCard, rightMiniAt(kCardInDrawer.drawAt, kCardInDrawer.scale)), marker({158, 153}),
      marker({297, 171}, 1)},
     230},
    {{wallAt(1, room::kLeftMiniAt, kSide), pictureAt(kBottleBg, room::kRightMiniAt, kSide), marker({97, 147}),
      marker({305, 149}, 1)}},
    {{room::wallMini(0), marker({185, 168})}},
    {{pictureAt(kBoxShutBg, room::kLeftMiniAt, kSide), room::live(kLiveBox),
      pictureAt(kBoxOpenBg, room::kRightMiniAt, kSide)}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kCard, 0), room::live(kLiveDoor),
      pictureMini(kDoorLamp, miniAt(kDoorLampAt)), marker({160, 88}), marker({203, 113}, 1)},
     230},
    {{pictureMini(kDoorBg), room::live(kLiveDoor), pictureMini(kDoorLamp, miniAt(kDoorLampAt))}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 10);

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconCard,
                             .hints = kHints,
                             .opens = kOpens,
                             .closeupItems = kInCloseups,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 0, .views = kDrawerCardPanel},
                             .initLog = "QXLevel9-3"};

bool isFlag(int v) {
  return v == 0 || v == 1;
}

bool within(int v, const room::WheelLock& lock) {
  return v >= lock.low && v <= lock.high;
}

// A point of the room's screen and a scale as a miniature at `mini` drawn at `scale` shows them.
room::MiniPlace placed(room::Point at, room::Point mini, float scale) {
  return room::miniAt(at, 1, mini, scale);
}

constexpr room::Point kScreenOrigin{0, 0};

}  // namespace

QXLevel9::QXLevel9() : RoomScene(kParams) {}

// "game39" to "game67": the item ids, the taken flags of the card, the ice and the lighter, the close-up ids, the
// melted ice, the computer's memory card, and the drawer's, the box's and the door's values, entry by entry.
std::vector<int*> QXLevel9::roomKeys() {
  std::vector<int*> keys;
  for (int& id : st.storedItemIds) keys.push_back(&id);
  for (int item : {kCard, kIce, kLighter}) keys.push_back(&taken(item));
  for (int& id : st.storedCloseupIds) keys.push_back(&id);
  keys.push_back(&st.iceMelted);
  keys.push_back(&st.memoryCardInserted);
  for (size_t k = 0; k < 4; ++k) {
    keys.push_back(&st.drawerButton[k]);
    keys.push_back(&st.boxBar[k]);
    keys.push_back(&st.doorButton[k]);
  }
  return keys;
}

// A slot that another room wrote may hold anything in these keys: every flag must be 0 or 1 and every button and bar
// show one of its pictures, or the room starts fresh. The ids the snapshot carries are not read back.
bool QXLevel9::snapshotFits() const {
  for (int item : {kCard, kIce, kLighter}) {
    if (!isFlag(taken(item))) return false;
  }
  if (!isFlag(st.iceMelted) || !isFlag(st.memoryCardInserted)) return false;
  for (size_t k = 0; k < 4; ++k) {
    if (!within(st.drawerButton[k], kDrawerLock) || !within(st.boxBar[k], kBoxLock) ||
        !within(st.doorButton[k], kDoorLock))
      return false;
  }
  return true;
}

// The snapshot does not carry the card in the door's slot: the card is there when it was taken and is no longer
// held. The ids give way to the room's own, which it stores from now on.
void QXLevel9::snapshotRestored() {
  const State fresh;
  st.storedItemIds = fresh.storedItemIds;
  st.storedCloseupIds = fresh.storedCloseupIds;
  const std::span<const int> bar = barSlots();
  st.cardInserted = taken(kCard) == 1 && std::find(bar.begin(), bar.end(), kCard) == bar.end() ? 1 : 0;
}

// The ice melts off the memory card under the lighter; its view stays open on the card lying on the ice.
void QXLevel9::act_item_views() {
  if (combineInView(kIce, kLighter, kMemoryCard, st.iceMelted)) playHintSound();
}

void QXLevel9::draw_item_views() {
  for (int item : {kCard, kLighter, kMemoryCard}) {
    if (itemView(item) == 1) drawItemPanel(item);
  }
  if (itemView(kIce) == 1) {
    drawItemPanel(kIce);
    if (st.iceMelted == 1) draw(kBigMemoryCard, room::kPanelAt);
  }
}

// A solved drawer or box shows open at once when it is entered again.
void QXLevel9::restoreCloseup(int id) {
  if (id == kDrawerView && room::showsCode(kDrawerLock, st.drawerButton)) closeupState(id) = kDrawerOpen;
  if (id == kBoxView && room::showsCode(kBoxLock, st.boxBar)) closeupState(id) = kBoxOpen;
}

// The sofa's lighter, the flowerpot's ice and the drawer's card are the tables'.
void QXLevel9::act_closeups() {
  if (concreteNumber == kDoorView && closeupState(kDoorView) == 1) {
    fillSocket(kCardSlot, kCard, st.cardInserted);
    if (st.cardInserted == 1 && workWheels(kDoorLock, st.doorButton.data(), st.doorOpened)) winRoom();
  }
  workLockCloseup(kBoxView, kBoxLock, st.boxBar.data());
  workLockCloseup(kDrawerView, kDrawerLock, st.drawerButton.data());
  if (concreteNumber == kComputerView && closeupState(kComputerView) == 1)
    fillSocket(room::kPlayArea, kMemoryCard, st.memoryCardInserted);
}

// Under the tables' items, their panels and the search markers: the close-ups' grounds and their locks.
void QXLevel9::draw_closeups() {
  // The close-ups that show their ground alone; the tables draw what lies in them.
  const struct {
    int closeup, ground;
  } plain[] = {{kBottleView, kBottleBg}, {kSofaView, kSofaBg}, {kFlowerpotView, kFlowerpotBg}};
  for (const auto& p : plain) {
    if (concreteNumber == p.closeup) drawFull(p.ground);
  }
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kComputerView:
      drawFull(kComputerBg);
      if (st.memoryCardInserted == 1) drawFull(kComputerCardBg);
      return;
    case kDrawerView:
      drawFull(state == kDrawerShut ? kDrawerShutBg : kDrawerOpenBg);
      if (state == kDrawerShut) drawDrawerButtons(kScreenOrigin, 1);
      return;
    case kBoxView:
      drawFull(state == kBoxShut ? kBoxShutBg : kBoxOpenBg);
      if (state == kBoxShut) drawBoxBars(kScreenOrigin, 1);
      return;
    case kDoorView:
      drawFull(kDoorBg);
      if (st.doorOpened == 0) drawDoorButtons(kScreenOrigin, 1);
      if (st.cardInserted == 1) draw(kDoorLamp, kDoorLampAt);
      return;
  }
}

void QXLevel9::drawDrawerButtons(room::Point mini, float scale) {
  for (int i = 0; i < 4; ++i) {
    const room::MiniPlace p = placed(kDrawerButtonAt[i], mini, scale);
    draw(kDrawerButton + 4 * i + st.drawerButton[static_cast<size_t>(i)], p.at, p.scale);
  }
}

// Each bar stands on the baseline and grows upwards only, in the room and in the hint alike.
void QXLevel9::drawBoxBars(room::Point mini, float scale) {
  for (int i = 0; i < 4; ++i) {
    const int height = st.boxBar[static_cast<size_t>(i)];
    const room::MiniPlace p = placed(barAt(i, height), mini, scale);
    drawStretched(kBoxBar + i, p.at, p.scale, p.scale * static_cast<float>(height));
  }
}

void QXLevel9::drawDoorButtons(room::Point mini, float scale) {
  for (int i = 0; i < 4; ++i) {
    const room::MiniPlace p = placed(kDoorButtonAt[i], mini, scale);
    draw(kDoorButton + 4 * i + st.doorButton[static_cast<size_t>(i)], p.at, p.scale);
  }
}

// Hints 4, 7, 8 and 9 show the drawer's glyphs, the box's bars and the door's colours as the player left them.
void QXLevel9::drawHintLive(int what) {
  switch (what) {
    case kLiveDrawer:
      drawDrawerButtons(room::kLeftMiniAt, kSide);
      return;
    case kLiveBox:
      drawBoxBars(room::kLeftMiniAt, kSide);
      return;
    case kLiveDoor:
      drawDoorButtons(room::kMiniatureAt, room::kMiniatureScale);
      return;
  }
}

std::span<const room::Point> QXLevel9::wallSearchMarks(int wall) {
  const std::span<const room::Point> marks[4] = {kWall0Marks, kWall1Marks, kWall2Marks, kWall3Marks};
  return marks[wall];
}

// Besides the tables' items: the memory card, frozen in the ice until it melts.
std::vector<int> QXLevel9::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  const std::vector<int> inside = notTaken({{kMemoryCard, st.iceMelted}});
  items.insert(items.end(), inside.begin(), inside.end());
  return items;
}

const rooms::Registration kRegistration{"QXLevel9", &QXLevel9::scene};
