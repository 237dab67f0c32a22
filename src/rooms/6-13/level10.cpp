// Room 10. Solution: pick up the camera from the print table (wall 0) and the phone from the sofa (wall 2). Tap the
// phone's view to take its memory card out; hold the card on the camera's view: the camera shows a photograph of the
// door's two discs, the upper arrow pointing left and the lower one right. On the door (wall 3) tap the upper disc
// three times and the lower one once (a quarter turn clockwise each): the compartment under them opens on a bottle
// opener. Take the bottle from the desk, hold the opener on its view for the key, and hold the key on the shut
// drawer under the door's landing: it gives a card, and a note that points to the light boxes. Put the card into the
// door's slot, switch both light boxes on (wall 0) and set the wheels as their negatives read: 0 1 6 6.
#include "rooms/6-13/level10.h"

#include "rooms/framework/pieces.h"
#include "rooms/rooms.h"

using namespace level10;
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

constexpr int kItemPictures[] = {kBigBottle, kBigBottleTool, kBigCamera,    kBigCard,
                                 kBigCellphone, kBigKey,     kBigMemoryCard};

// The door with its compartment open, the slot lit and the wheels as the player has set them.
constexpr room::HintPage liveWheelsHint(bool marked) {
  room::HintPage page{{pictureMini(kDoorBg), pictureMini(kDoorOpenBg), pictureMini(kGreenLight, miniAt(kGreenLightAt)),
                       live(0)}};
  if (marked) page.pictures[4] = marker({280, 101});
  return page;
}

constexpr room::HintPage openDrawerHint(room::Point mark) {
  return {{pictureMini(kDrawerOpenBg), topBarMini(), lyingMini(kCardInDrawer), marker(mark)}};
}

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(0), lyingMini(kCameraOnWall), topBarMini(), marker({208, 175})}},
    {{wallMini(2), lyingMini(kPhoneOnWall), topBarMini(), marker({231, 165})}},
    {{room::itemViewMini(), room::panelFrameAt(room::kMiniPanelFrameAt), panelMini(kCellphone), topBarMini(),
      marker({228, 139})}},
    // The camera's view with the memory card in hand on the left, the photograph it then shows on the right.
    {{room::itemViewAt(room::kLeftMiniAt, room::kSideMiniScale), topBarAt(room::kLeftMiniAt, room::kSideMiniScale),
      pictureMini(kBigCamera, leftMiniAt(room::kPanelAt)), pictureAt(kBigMemoryCard, {111, 111}, 0.06f),
      room::itemViewAt(room::kRightMiniAt, room::kSideMiniScale, 1), pictureMini(kBigCamera2, rightMiniAt(room::kPanelAt)),
      topBarAt(room::kRightMiniAt, room::kSideMiniScale, 1), marker({101, 106}), marker({150, 144}, 1),
      marker({300, 144}, 2)}},
    {{wallAt(3, room::kLeftMiniAt, room::kSideMiniScale), pictureAt(kDeskBg, room::kRightMiniAt, room::kSideMiniScale),
      pictureMini(kBigBottle, rightMiniAt(kBottleInDesk.drawAt, kBottleInDesk.scale)), marker({166, 148}),
      marker({315, 138}, 1)}},
    // The discs as the player last turned them.
    {{pictureMini(kDoorBg), pictureMini(kDisc1, miniAt(kDisc1At)), pictureMini(kDisc2, miniAt(kDisc2At)), topBarMini(),
      marker({175, 134})}},
    {{pictureMini(kDoorBg), pictureMini(kDoorOpenBg), pictureMini(kBigBottleTool, miniAt(kBottleToolAt, kBottleToolScale)),
      topBarMini(), marker({177, 148})}},
    {{room::itemViewMini(), room::panelFrameAt(room::kMiniPanelFrameAt), panelMini(kBottle), topBarMini(),
      heldMini(kBottleTool, 0), marker({160, 88}), marker({225, 141}, 1)}},
    {{pictureMini(kDrawerShutBg), topBarMini(), heldMini(kKey, 0), marker({160, 88}), marker({225, 145}, 1)}},
    openDrawerHint({215, 140}),
    openDrawerHint({216, 180}),
    liveWheelsHint(true),
    {{wallMini(0), pictureMini(kLight1), pictureMini(kLight2), topBarMini(), marker({210, 115}), marker({271, 115}, 1)}},
    liveWheelsHint(false),
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 14);

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBottle,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3},
                             .initLog = "level8 init1",
                             .logsStageNumber = true};

}  // namespace

QXLevel10::QXLevel10() : RoomScene(kParams) {}

// "game39" to "game67": the item ids, the taken flags, the card in the camera, the lights, the close-up ids, the
// discs, the open compartment, the card in the slot, the unlocked drawer and the wheels.
std::vector<int*> QXLevel10::roomKeys() {
  std::vector<int*> keys;
  for (int& id : st.storedItemIds) keys.push_back(&id);
  for (int item = kBottle; item < kItemEnd; ++item) keys.push_back(&taken(item));
  for (int* v : {&st.memoryCardInCamera, &st.light1On, &st.light2On}) keys.push_back(v);
  for (int& id : st.storedCloseupIds) keys.push_back(&id);
  for (int& a : st.discAngle) keys.push_back(&a);
  for (int* v : {&st.discsSolved, &st.cardInserted, &st.drawerUnlocked}) keys.push_back(v);
  for (int& d : st.doorDigit) keys.push_back(&d);
  return keys;
}

// A stored room fits when every flag is 0 or 1, every disc stands at one of its five positions and every wheel
// shows a digit; the ids it carries are not read back.
bool QXLevel10::snapshotFits() const {
  for (int item = kBottle; item < kItemEnd; ++item) {
    if (!shell::inRange(taken(item), 2)) return false;
  }
  for (int f : {st.memoryCardInCamera, st.light1On, st.light2On, st.discsSolved, st.cardInserted, st.drawerUnlocked}) {
    if (!shell::inRange(f, 2)) return false;
  }
  for (int a : st.discAngle) {
    if (a < kDiscLock.low || a > kDiscLock.high || a % kDiscLock.step != 0) return false;
  }
  for (int d : st.doorDigit) {
    if (!shell::inRange(d, kDoorLock.high + 1)) return false;
  }
  return true;
}

// The ids the snapshot carried give way to the room's own, which it stores from now on.
void QXLevel10::snapshotRestored() {
  const State start;
  st.storedItemIds = start.storedItemIds;
  st.storedCloseupIds = start.storedCloseupIds;
}

// Wall 0's light boxes switch on and off; the camera's pick-up is the tables'.
void QXLevel10::act_stage(int wall) {
  if (wall != 0) return;
  for (auto [spot, on] : {std::pair{kLight1Switch, &st.light1On}, std::pair{kLight2Switch, &st.light2On}}) {
    if (frame_control(overlay(), 0, spot)) {
      *on = room::stepWheel(*on, 0, 1);
      consumeTap();
    }
  }
}

void QXLevel10::draw_stage_move() {
  const float x = static_cast<float>(move_x[0]);
  if (st.light1On == 1) draw(kLight1, {x, 0});
  if (st.light2On == 1) draw(kLight2, {x, 0});
}

void QXLevel10::act_item_views() {
  if (takeOutOf(kCellphone, 1, room::kPlayArea, kMemoryCard, taken(kMemoryCard))) playHintSound();
  if (itemView(kCamera) == 1) fillSocket(room::kPlayArea, kMemoryCard, st.memoryCardInCamera);
  combineInView(kBottle, kBottleTool, kKey, taken(kKey));
}

// The phone and the bottle stay on screen once used up, showing what came out of them.
void QXLevel10::draw_item_views() {
  if (itemView(kCamera) == 1) {
    drawItemPanel(kCamera);
    if (st.memoryCardInCamera == 1) draw(kBigCamera2, room::kPanelAt);
  }
  if (itemView(kCellphone) == 1) {
    drawItemPanel(kCellphone);
    if (taken(kMemoryCard) == 1) draw(kBigMemoryCard, room::kPanelAt);
  }
  if (itemView(kMemoryCard) == 1) drawItemPanel(kMemoryCard);
  if (itemView(kBottle) == 1) {
    drawItemPanel(kBottle);
    if (taken(kKey) == 1) draw(kBigKey, room::kPanelAt);
  }
  for (int item : {kBottleTool, kKey, kCard}) {
    if (itemView(item) == 1) drawItemPanel(item);
  }
}

// An unlocked drawer always reopens open.
void QXLevel10::restoreCloseup(int id) {
  if (id == kDrawerView && closeupState(kDrawerView) == 1 && st.drawerUnlocked == 1) closeupState(kDrawerView) = 2;
}

// The bottle in the desk and the card in the open drawer are the tables'.
void QXLevel10::act_closeups() {
  if (concreteNumber == kDoorView) actDoor();
  if (concreteNumber == kDrawerView) actDrawer();
}

// The discs turn until they stand as the photograph shows them; then the compartment gives the opener. The card
// in the slot makes the wheels live, and the wheels set to the light boxes' digits open the door.
void QXLevel10::actDoor() {
  const int& state = closeupState(kDoorView);
  if (state == 1) workWheels(kDiscLock, st.discAngle.data(), st.discsSolved);
  if (st.discsSolved == 1 &&
      pickUpInCloseup(kDoorView, 1, kCompartment, kBottleTool, taken(kBottleTool)) && state == 2)
    return;
  if (state != 1) return;
  fillSocket(kCardSlot, kCard, st.cardInserted);
  if (st.cardInserted == 1 && workWheels(kDoorLock, st.doorDigit.data(), st.exitGuard)) winRoom();
}

// Any tap in the shut drawer with the key in hand unlocks it.
void QXLevel10::actDrawer() {
  if (!useOn(kDrawerView, 1, room::kPlayArea, kKey)) return;
  delete_tool(kKey);
  st.drawerUnlocked = 1;
  closeupState(kDrawerView) = 2;
  consumeTap();
}

void QXLevel10::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kDeskView:
      drawFull(kDeskBg);
      return;
    case kDrawerView:
      drawFull(state == 1 ? kDrawerShutBg : kDrawerOpenBg);
      return;
    case kDoorView:
      if (state == 1) drawDoor();
      if (state == 2) {
        drawFull(kDoorBg);
        drawFull(kDoorOpenBg);
        drawItemPanel(kBottleTool);
      }
      return;
  }
}

void QXLevel10::drawDoor() {
  drawFull(kDoorBg);
  drawTurned(kDisc1, kDisc1At, static_cast<float>(st.discAngle[0]));
  drawTurned(kDisc2, kDisc2At, static_cast<float>(st.discAngle[1]));
  if (st.discsSolved == 1) {
    drawFull(kDoorOpenBg);
    if (taken(kBottleTool) == 0) draw(kBigBottleTool, kBottleToolAt, kBottleToolScale);
  }
  if (st.cardInserted == 1) draw(kGreenLight, kGreenLightAt);
  if (st.exitGuard == 0) drawWheels(false);
}

// The wheels with their present digits: on the door, or in the door's hint miniature.
void QXLevel10::drawWheels(bool inMiniature) {
  for (int s = 0; s < 4; ++s) {
    const int id = kDigit0 + 10 * s + st.doorDigit[static_cast<size_t>(s)];
    if (inMiniature) {
      const room::MiniPlace at = miniAt(kWheelAt[s]);
      draw(id, at.at, at.scale);
    } else {
      draw(id, kWheelAt[s]);
    }
  }
}

void QXLevel10::drawHintLive(int) {
  drawWheels(true);
}

std::span<const room::Point> QXLevel10::wallSearchMarks(int wall) {
  switch (wall) {
    case 0:
      return kWall0Marks;
    case 2:
      return kWall2Marks;
    case 3:
      return kWall3Marks;
    default:
      return {};
  }
}

// Besides the tables' items: the opener in the door, the memory card in the phone and the key in the bottle.
std::vector<int> QXLevel10::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  const std::vector<int> inside =
      notTaken({{kBottleTool, taken(kBottleTool)}, {kMemoryCard, taken(kMemoryCard)}, {kKey, taken(kKey)}});
  items.insert(items.end(), inside.begin(), inside.end());
  return items;
}

const rooms::Registration kRegistration{"QXLevel10", &QXLevel10::scene};
