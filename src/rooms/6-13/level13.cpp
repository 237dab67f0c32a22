// Room 13. Solution: pick up the paper's left half from the rug (wall 3) and take its right half from under the
// lamp's foot (wall 2); hold the right half in the left half's view to join them. The paper shows the drawer's two
// knobs: the left one pointing right, the right one pointing up. Turn them so (wall 2; each tap turns a quarter
// clockwise) and take the shovel's shaft. The three tiles on wall 0 each fill one stud of the circle's rings and
// arms: light those three studs on the circle (wall 1) and take the blade from its hub. Hold the blade in the
// shaft's view to join the shovel, hold the shovel on the loose patch of floor (wall 0) and take the awl from the
// hole. Pick up the bottle (wall 0), hold the awl in its view to free the key, and hold the key on the door.
#include "rooms/6-13/level13.h"

#include <algorithm>

#include "rooms/rooms.h"

using namespace level13;
using room::heldMini;
using room::leftMiniAt;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelFrameAt;
using room::pictureAt;
using room::pictureMini;
using room::rightMiniAt;
using room::topBarAt;
using room::topBarMini;
using room::wallAt;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigAwl, kBigBottle, kBigKey, kBigPaper, kBigPaper2, kBigShovel, kBigShovel2};

constexpr room::HintPicture leftMini(int id) {
  return pictureAt(id, room::kLeftMiniAt, room::kSideMiniScale);
}
constexpr room::HintPicture rightMini(int id) {
  return pictureAt(id, room::kRightMiniAt, room::kSideMiniScale);
}
constexpr room::HintPicture framedPanel() {
  return panelFrameAt(room::kMiniPanelFrameAt);
}

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(3), lyingMini(kPaperOnWall), topBarMini(), marker({212, 160})}},
    {{wallAt(2, room::kLeftMiniAt, room::kSideMiniScale), rightMini(kLightBg),
      pictureMini(kBigPaper2, rightMiniAt(kPaper2ByLamp.drawAt, kPaper2ByLamp.scale)), marker({146, 149}),
      marker({327, 145}, 1)}},
    {{room::itemViewMini(), framedPanel(), pictureMini(kBigPaper, miniAt(kPaperLeftAt)),
      pictureMini(kBigPaper2, miniAt(kPaperRightAt)), marker({226, 136})}},
    // Both knobs as the drawer first shows them pointing up, whatever they show now.
    {{pictureMini(kDrawerBg), pictureMini(kKnob0, miniAt(kKnobAt[0])), pictureMini(kKnob1, miniAt(kKnobAt[1])),
      marker({211, 150}), marker({250, 150}, 1)}},
    {{pictureMini(kDrawerBg), pictureMini(kDrawerOpen), lyingMini(kShovelInDrawer), marker({233, 160})}},
    {{wallAt(0, room::kLeftMiniAt, room::kSideMiniScale), rightMini(kCircleBg), marker({110, 133}),
      marker({152, 133}, 1), marker({200, 133}, 2), marker({302, 140}, 3)}},
    {{pictureMini(kCircleBg), pictureMini(kCircleOpen), lyingMini(kShovel2InCircle), marker({225, 136})}},
    {{room::itemViewMini(), framedPanel(), pictureAt(kBigShovel, room::kMiniPanelAt), topBarMini(),
      heldMini(kShovel2, 0), marker({160, 89}), marker({225, 138}, 1)}},
    // The shovel in hand is the shaft's icon, which shows the joined shovel once the blade is on it.
    {{leftMini(kFloorBg), topBarAt(room::kLeftMiniAt, room::kSideMiniScale), pictureAt(kIconShovel, {111, 111}, 0.06f),
      rightMini(kFloorBgHint), rightMini(kFloorDugOverlay), pictureMini(kBigAwl, rightMiniAt(kAwlAt, kAwlScale)),
      topBarAt(room::kRightMiniAt, room::kSideMiniScale, 1), marker({102, 106}), marker({159, 153}, 1),
      marker({309, 153}, 2)}},
    {{wallMini(0), lyingMini(kBottleOnWall), marker({165, 164})}},
    {{room::itemViewMini(), framedPanel(), pictureAt(kBigBottle, room::kMiniPanelAt),
      pictureMini(kBigKey, miniAt(kKeyInBottleAt, kKeyInBottleScale)), topBarMini(), heldMini(kAwl, 0),
      marker({160, 88}), marker({225, 145}, 1)}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey, 0), marker({160, 88}), marker({238, 160}, 1)}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 12);

constexpr CloseupItem kInCloseups[] = {kPaper2ByLamp, kShovelInDrawer, kShovel2InCircle};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconAwl,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3},
                             .initLog = "level8 init1",
                             .logsStageNumber = true};

bool isFlag(int v) {
  return shell::inRange(v, 2);
}

}  // namespace

QXLevel13::QXLevel13() : RoomScene(kParams) {}

// "game39" on: the item ids, the taken flags, the close-up ids, the paper's join, the knobs, the studs ring by ring
// down each arm's column, the shovel's join and the dug floor.
std::vector<int*> QXLevel13::roomKeys() {
  std::vector<int*> keys;
  for (int& id : st.storedItemIds) keys.push_back(&id);
  for (int item : {kAwl, kBottle, kKey, kPaper, kShovel, kPaper2, kShovel2}) keys.push_back(&taken(item));
  for (int& id : st.storedCloseupIds) keys.push_back(&id);
  keys.push_back(&st.paperFixed);
  for (int& k : st.drawerKnob) keys.push_back(&k);
  for (int arm = 0; arm < 4; ++arm)
    for (int ring = 0; ring < 3; ++ring) keys.push_back(&st.circleButton[static_cast<size_t>(4 * ring + arm)]);
  keys.push_back(&st.shovelFixed);
  keys.push_back(&st.floorDug);
  return keys;
}

// A stored room fits when every flag and stud is 0 or 1 and every knob shows one of its four pictures; the ids it
// carries are not read back.
bool QXLevel13::snapshotFits() const {
  for (int item = kAwl; item < kItemEnd; ++item) {
    if (!isFlag(taken(item))) return false;
  }
  if (!std::ranges::all_of(std::array{st.paperFixed, st.shovelFixed, st.floorDug}, isFlag)) return false;
  if (!std::ranges::all_of(st.circleButton, isFlag)) return false;
  return std::ranges::all_of(st.drawerKnob, [](int k) { return shell::inRange(k, kDrawerLock.high + 1); });
}

// The joined paper and the joined shovel keep their own icons in a continued room; the ids the snapshot carried give
// way to the room's own.
void QXLevel13::snapshotRestored() {
  const State start;
  st.storedItemIds = start.storedItemIds;
  st.storedCloseupIds = start.storedCloseupIds;
  if (st.paperFixed == 1) replaceIcon(kPaper, kJoinedPaperFile);
  if (st.shovelFixed == 1) replaceIcon(kShovel, kJoinedShovelFile);
}

void QXLevel13::act_item_views() {
  if (joinInView(kPaper, kPaper2, kJoinedPaperFile, st.paperFixed)) playHintSound();
  if (joinInView(kShovel, kShovel2, kJoinedShovelFile, st.shovelFixed)) playHintSound();
  combineInView(kBottle, kAwl, kKey, taken(kKey));
}

void QXLevel13::draw_item_views() {
  for (int item : {kAwl, kKey, kPaper2, kShovel2}) {
    if (itemView(item) == 1) drawItemPanel(item);
  }
  if (itemView(kBottle) == 1) {
    if (taken(kKey) == 0) {
      drawInPanel(kBigBottle);
      draw(kBigKey, kKeyInBottleAt, kKeyInBottleScale);
    } else {
      drawInPanel(kBigKey);
    }
  }
  if (itemView(kPaper) == 1) {
    if (st.paperFixed == 0) {
      drawInPanel(kBigPaper);
    } else {
      drawInPanel(kBigPaper, kPaperLeftAt);
      draw(kBigPaper2, kPaperRightAt);
    }
  }
  if (itemView(kShovel) == 1) {
    if (st.shovelFixed == 0) {
      drawInPanel(kBigShovel);
    } else {
      drawInPanel(kBigShovel, kShaftAt);
      draw(kBigShovel2, kBladeAt);
    }
  }
}

// The dug floor shows its hole at once when it is entered again.
void QXLevel13::restoreCloseup(int id) {
  if (id == kFloorView && st.floorDug == 1) closeupState(kFloorView) = 2;
}

// The paper by the lamp and the shovel's parts are the tables'; the locks open silently, the circle vibrates.
void QXLevel13::act_closeups() {
  workLockCloseup(kDrawerView, kDrawerLock, st.drawerKnob.data());
  if (workLockCloseup(kCircleView, kCircleLock, st.circleButton.data())) vibrateIfOn();
  actFloor();
  if (useOn(kDoorView, 1, kKeyhole, kKey)) winRoom();
}

// Only the joined shovel digs; taking the awl uses the shovel up.
void QXLevel13::actFloor() {
  int& state = closeupState(kFloorView);
  if (st.shovelFixed == 1 && useOn(kFloorView, 1, kDigSpot, kShovel)) {
    state = 2;
    st.floorDug = 1;
    consumeTap();
    return;
  }
  const int hadAwl = taken(kAwl);
  if (pickUpInCloseup(kFloorView, 2, kAwlSpot, kAwl, taken(kAwl)) && hadAwl == 0) delete_tool(kShovel);
}

// Under the tables' items, their panels and the markers: the close-ups' grounds and what the room turns.
void QXLevel13::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kLightView:
      drawFull(kLightBg);
      return;
    case kDrawerView:
      drawFull(kDrawerBg);
      if (state == 1) {
        draw(kKnob0 + st.drawerKnob[0], kKnobAt[0]);
        draw(kKnob1 + st.drawerKnob[1], kKnobAt[1]);
      } else {
        drawFull(kDrawerOpen);
      }
      return;
    case kCircleView:
      drawFull(kCircleBg);
      if (state == 1) {
        for (int i = 0; i < kCircleLock.count; ++i) {
          if (st.circleButton[static_cast<size_t>(i)] == 1) draw(kSwitchLit0 + i, switchLitAt(i));
        }
      } else {
        drawFull(kCircleOpen);
      }
      return;
    case kFloorView:
      drawFull(kFloorBg);
      if (state >= 2) {
        drawFull(kFloorDugOverlay);
        drawPickUpInCloseup(kFloorView, 2, kAwl, taken(kAwl), kAwlAt, kAwlScale);
      }
      return;
    case kDoorView:
      drawFull(kDoorBg);
      return;
  }
}

std::span<const room::Point> QXLevel13::wallSearchMarks(int wall) {
  const std::span<const room::Point> marks[4] = {kWall0Marks, kWall1Marks, kWall2Marks, kWall3Marks};
  return marks[wall];
}

// Besides the tables' items: the awl under the floor and the key in the bottle.
std::vector<int> QXLevel13::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  const std::vector<int> inside = notTaken({{kAwl, taken(kAwl)}, {kKey, taken(kKey)}});
  items.insert(items.end(), inside.begin(), inside.end());
  return items;
}

const rooms::Registration kRegistration{"QXLevel13", &QXLevel13::scene};
