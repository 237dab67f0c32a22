// Room 18. Solution: pick up the phone on the floor (wall 0) and tap it twice: its screen shows two bars, four
// segments over five. Set the drawer's buttons (wall 2) so (3, 4) and take the green star. Take the bottle on the
// drawer chest and tap it twice: its label shows the cabinet's orange blossom over 8 2; set the cabinet's wheels
// (wall 3) so and take the orange star. Light the lantern on the sill (wall 0): its pane throws a leaf and a drop;
// set the wall panel's buttons (wall 0) to leaf and drop (0, 1) and take the yellow star. The door (wall 3) takes
// yellow left, orange middle and green right; the third star wins.
#include "rooms/14-25/level18.h"

#include <algorithm>

#include "rooms/rooms.h"
#include "shell/qxbase.h"

using namespace level18;
using room::heldMini;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBottle, kBigPhone, kBigGreenStar, kBigOrangeStar, kBigYellowStar};

// Hint k shows text row 2k. The wall panel's page shows its buttons on the drop, whatever they show.
const room::HintPage kHints[] = {
    {{wallMini(0), lyingMini(kPhoneOnWall), topBarMini(), marker({263, 165})}},
    {{room::itemViewMini(), panelMini(kPhone), topBarMini(), marker({225, 138})}},
    {{pictureMini(kDrawerBg), topBarMini(), marker({242, 111}), marker({242, 136}, 1)}},
    {{pictureMini(kDrawerOpen), lyingMini(kGreenInDrawer), topBarMini(), marker({231, 133})}},
    {{wallMini(2), lyingMini(kBottleOnWall), topBarMini(), marker({285, 149})}},
    {{pictureMini(kCabinetBg), topBarMini(), marker({203, 142}), marker({250, 142}, 1)}},
    {{pictureMini(kCabinetOpen), lyingMini(kOrangeInCabinet), topBarMini(), marker({270, 127})}},
    {{pictureMini(kLightOn), topBarMini(), marker({241, 152})}},
    {{pictureMini(kWallBg), pictureMini(kWallButtonLeft + kDrop, miniAt(kWallButtonAt[0])),
      pictureMini(kWallButtonRight + kDrop, miniAt(kWallButtonAt[1])), topBarMini(), marker({224, 152}),
      marker({270, 152}, 1)}},
    {{pictureMini(kWallOpen), lyingMini(kYellowInWall), topBarMini(), marker({245, 175})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kYellowStar, 0), heldMini(kOrangeStar, 2),
      heldMini(kGreenStar, 4), marker({195, 145}), marker({233, 145}, 1), marker({262, 145}, 2),
      marker({158, 89}, 3), marker({188, 89}, 4), marker({216, 89}, 5)}},
    // The door opens of itself as the third star goes in: the page marks its handle, which takes no tap.
    {{pictureMini(kDoorBg), topBarMini(), marker({231, 181})}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 12, "the room has 12 hints");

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
                             .wallMarks = kWallMarks,
                             .initLog = "level8 init1",
                             .logsStageNumber = true};

}  // namespace

QXLevel18::QXLevel18() : RoomScene(kParams) {}

// The taken flags are the base's, stored where the room has always stored them (by item id, from "game44"). The
// drawer's buttons come before the cabinet's wheels.
std::vector<int*> QXLevel18::roomKeys() {
  std::vector<int*> keys;
  for (int& id : st.itemId) keys.push_back(&id);
  for (int item = kBottle; item < kItemEnd; ++item) keys.push_back(&taken(item));
  for (int& id : st.viewId) keys.push_back(&id);
  keys.push_back(&st.lightOn);
  for (auto* values : {&st.wallButton, &st.drawerButton, &st.cabinetWheel}) {
    for (int& v : *values) keys.push_back(&v);
  }
  for (int& in : st.doorStarIn) keys.push_back(&in);
  return keys;
}

// A stored room fits when every flag is 0 or 1 and every button and wheel shows one of its pictures: a drawer bar
// beyond five segments or a digit past 9 would draw pictures of another lock. The ids it carries are not read back.
bool QXLevel18::snapshotFits() const {
  auto flag = [](int f) { return shell::inRange(f, 2); };
  for (int item = kBottle; item < kItemEnd; ++item) {
    if (!flag(taken(item))) return false;
  }
  if (!flag(st.lightOn) || !std::ranges::all_of(st.doorStarIn, flag)) return false;
  auto within = [](const auto& values, const room::WheelLock& lock) {
    return std::ranges::all_of(values, [&](int v) { return v >= lock.low && v <= lock.high; });
  };
  return within(st.wallButton, kWallLock) && within(st.drawerButton, kDrawerLock) &&
         within(st.cabinetWheel, kCabinetLock);
}

// The ids go on being stored as the room's own, whatever the snapshot carried.
void QXLevel18::snapshotRestored() {
  const State start;
  st.itemId = start.itemId;
  st.viewId = start.viewId;
}

// The lit lantern stays lit: it reopens lit from its first frame.
void QXLevel18::restoreCloseup(int id) {
  if (id == kLightView && closeupState(kLightView) == 1 && st.lightOn == 1) closeupState(kLightView) = 2;
}

// The phone's and the bottle's panels mark their clue while a search runs.
void QXLevel18::draw_item_views() {
  for (int item : {kPhone, kBottle, kGreenStar, kOrangeStar, kYellowStar}) {
    if (itemView(item) != 1) continue;
    drawItemPanel(item);
    if (item == kPhone) drawSearchMarkers(kPhoneScreenMarks);
    if (item == kBottle) drawSearchMarkers(kBottleLabelMarks);
  }
}

// The stars behind the locks are the tables'; each lock keeps no open flag and opens again at once when reopened
// on its code.
void QXLevel18::act_closeups() {
  if (stepOnTap(closeupState(kLightView), 1, kLanternSpot, 2)) st.lightOn = 1;
  workLockCloseup(kWallView, kWallLock, st.wallButton.data());
  workLockCloseup(kCabinetView, kCabinetLock, st.cabinetWheel.data());
  workLockCloseup(kDrawerView, kDrawerLock, st.drawerButton.data());

  if (closeupState(kDoorView) != 1) return;
  for (size_t k = 0; k < 3; ++k) fillSocket(kSockets[k].spot, kSockets[k].item, st.doorStarIn[k]);
  winWhenAllIn(st.doorStarIn, st.winOnce);
}

// A drawer bar: value + 1 segments from `at`, one a pitch.
void QXLevel18::drawBar(int first, Point at, int value) {
  for (int j = 0; j <= value && j < kSegments; ++j)
    draw(first + j, {at.x + kSegmentPitch * static_cast<float>(j), at.y});
}

void QXLevel18::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kLightView:
      drawFull(state == 1 ? kLightBg : kLightOn);
      return;
    case kWallView:
      if (state != 1) {
        drawFull(kWallOpen);
        return;
      }
      drawFull(kWallBg);
      draw(kWallButtonLeft + st.wallButton[0], kWallButtonAt[0]);
      draw(kWallButtonRight + st.wallButton[1], kWallButtonAt[1]);
      return;
    case kCabinetView:
      if (state != 1) {
        drawFull(kCabinetOpen);
        return;
      }
      drawFull(kCabinetBg);
      draw(kLeftDigit + st.cabinetWheel[0], kLeftDigitAt);
      draw(kRightDigit + st.cabinetWheel[1], kRightDigitAt);
      return;
    case kDrawerView:
      if (state != 1) {
        drawFull(kDrawerOpen);
        return;
      }
      drawFull(kDrawerBg);
      drawBar(kDrawerSegment, kUpperBarAt, st.drawerButton[0]);
      drawBar(kDrawerSegment + kSegments, kLowerBarAt, st.drawerButton[1]);
      return;
    case kDoorView:
      drawFull(kDoorBg);
      if (st.winOnce) return;
      for (size_t k = 0; k < 3; ++k) {
        if (st.doorStarIn[k]) draw(kBigBottle + kSockets[k].item - 1, kSockets[k].starAt, kStarInDoorScale);
      }
      return;
  }
}

const rooms::Registration kRegistration{"QXLevel18", &QXLevel18::scene};
