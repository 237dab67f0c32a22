// Room 16. Solution: take the box (wall 0, floor) and the handle (wall 1, floor); the toolbox (wall 3) holds the
// screwdriver. With it take both screws out of the desk's lid (wall 2): the green triangle. Fit the handle to the
// drawer (wall 0): the red triangle. Press the game panel's three buttons (wall 2): one pip on a moon, two on a sun,
// three on a star; set the window's buttons (wall 2) to moon, sun, star: the yellow triangle. Open the box's view,
// tap it open and put each triangle in the socket of its colour and inlay: the key. Hold it and tap the door (wall 3).
#include "rooms/14-25/level16.h"

#include "rooms/rooms.h"

using namespace level16;
using room::heldMini;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBox, kBigGreen, kBigHandle, kBigKey, kBigRed, kBigScrewdriver, kBigYellow};

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(1), lyingMini(kHandleOnWall), topBarMini(), marker({236, 176})}},
    {{pictureMini(kToolboxBg), pictureMini(kBigScrewdriver, miniAt(kScrewdriverAt, kScrewdriverScale)), topBarMini(),
      marker({268, 160})}},
    {{pictureMini(kDrawerBg), topBarMini(), heldMini(kHandle, 0), marker({160, 87}), marker({237, 134}, 1)}},
    {{pictureMini(kDrawerBg), pictureMini(kDrawerOpen), topBarMini(), pictureMini(kBigRed, miniAt(kRedAt, kRedScale)),
      marker({239, 151})}},
    {{pictureMini(kDeskBg), topBarMini(), pictureMini(kScrewLeft, miniAt(kLeftScrewAt)),
      pictureMini(kScrewRight, miniAt(kRightScrewAt)), heldMini(kScrewdriver, 0), marker({160, 87}),
      marker({212, 146}, 1), marker({265, 146}, 2)}},
    {{pictureMini(kDeskBg), pictureMini(kDeskOpen), topBarMini(), pictureMini(kBigGreen, miniAt(kGreenAt, kGreenScale)),
      marker({235, 157})}},
    {{pictureMini(kGameBg), topBarMini(), pictureMini(kGameButton1, miniAt(kGameButtonAt[0])),
      pictureMini(kGameButton2, miniAt(kGameButtonAt[1])), pictureMini(kGameButton3, miniAt(kGameButtonAt[2])),
      marker({240, 168}), marker({244, 146}, 1), marker({286, 138}, 2)}},
    {{pictureMini(kWindowBg), topBarMini(), pictureMini(windowButtonPicture(0, 0), miniAt(kWindowButtonAt[0])),
      pictureMini(windowButtonPicture(1, 0), miniAt(kWindowButtonAt[1])),
      pictureMini(windowButtonPicture(2, 0), miniAt(kWindowButtonAt[2])), marker({233, 145})}},
    {{pictureMini(kWindowBg), pictureMini(kWindowOpen), topBarMini(),
      pictureMini(kBigYellow, miniAt(kYellowAt, kYellowScale)), marker({233, 161})}},
    {{wallMini(0), lyingMini(kBoxOnWall), topBarMini(), marker({240, 181})}},
    {{pictureMini(kBoxBg), topBarMini(), heldMini(kGreen, 0), heldMini(kYellow, 2), heldMini(kRed, 4),
      marker({231, 131}), marker({203, 170}, 1), marker({256, 170}, 2), marker({158, 89}, 3), marker({188, 89}, 4),
      marker({216, 89}, 5)}},
    {{pictureMini(kBoxKeyBg), pictureMini(kBigKey, miniAt(kKeyAt, kKeyScale)), topBarMini(), marker({237, 158})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey, 0), marker({160, 87})}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 13, "the room has 13 hints");

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBox,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 4},
                             .initLog = "level8 init1",
                             .logsStageNumber = true};

// The box's item view: 1 its panel, 2 open with the sockets, 3 the key inside, 4 the key's panel.
enum BoxView : int { kBoxPanel = 1, kBoxSockets, kBoxKey, kBoxKeyPanel };

}  // namespace

QXLevel16::QXLevel16() : RoomScene(kParams) {}

// The taken flags are the base's, stored where the room has always stored them (by item id, from "game46").
std::vector<int*> QXLevel16::roomKeys() {
  std::vector<int*> keys;
  for (int& id : st.itemId) keys.push_back(&id);
  for (int item = kBox; item < kItemEnd; ++item) keys.push_back(&taken(item));
  for (int& id : st.viewId) keys.push_back(&id);
  keys.push_back(&st.screwLeftOut);
  keys.push_back(&st.screwRightOut);
  for (auto* words : {&st.gameButtonLit, &st.windowButton}) {
    for (int& w : *words) keys.push_back(&w);
  }
  for (int* w : {&st.socketRed, &st.socketGreen, &st.socketYellow, &st.handleFitted}) keys.push_back(w);
  return keys;
}

std::span<const room::Point> QXLevel16::wallSearchMarks(int wall) {
  switch (wall) {
    case 0:
      return kWall0Marks;
    case 1:
      return kWall1Marks;
    case 2:
      return kWall2Marks;
    default:
      return kWall3Marks;
  }
}

// ---- the box ----

void QXLevel16::act_item_views() {
  actBox();
}

// The key waits inside the box's view, which no table holds: it is taken there, and the box leaves the bar.
void QXLevel16::actBox() {
  int& view = itemView(kBox);
  if (frame_control(view, kBoxPanel, room::kPlayArea)) {
    view = kBoxSockets;
    consumeTap();
  }
  if (view == kBoxSockets) {
    fillSocket(kGreenSocket, kGreen, st.socketGreen);
    fillSocket(kYellowSocket, kYellow, st.socketYellow);
    fillSocket(kRedSocket, kRed, st.socketRed);
    if (st.socketGreen && st.socketYellow && st.socketRed) view = kBoxKey;
  }
  if (taken(kKey) == 0 && frame_control(view, kBoxKey, kKeySpot)) {
    add_tool(kKey);
    delete_tool(kBox);
    vibrateIfOn();
    taken(kKey) = 1;
    view = kBoxKeyPanel;
    consumeTap();
  }
  if (frame_control(view, kBoxKeyPanel, room::kPlayArea)) {
    view = kBoxKey;
    consumeTap();
  }
}

void QXLevel16::draw_item_views() {
  QXRoom::draw_item_views();
  drawBox(itemView(kBox));
}

void QXLevel16::drawBox(int state) {
  if (state == kBoxSockets) {
    drawFull(kBoxBg);
    if (st.socketGreen) draw(kBigGreen, kGreenInBoxAt);
    if (st.socketYellow) draw(kBigYellow, kYellowInBoxAt);
    if (st.socketRed) draw(kBigRed, kRedInBoxAt);
  }
  if (state == kBoxKey || state == kBoxKeyPanel) drawFull(kBoxKeyBg);
  if (state == kBoxKey && !taken(kKey)) draw(kBigKey, kKeyAt, kKeyScale);
  if (state == kBoxKeyPanel) drawItemPanel(kKey);
}

// The tables' items, and the key while it waits in the box.
std::vector<int> QXLevel16::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  if (taken(kKey) == 0) items.push_back(kKey);
  return items;
}

// ---- close-ups ----

// The drawer keeps its fitted handle: it reopens pulled out.
void QXLevel16::restoreCloseup(int id) {
  if (id == kDrawerView && closeupState(kDrawerView) == 1 && st.handleFitted == 1) closeupState(kDrawerView) = 2;
}

// The screwdriver and the triangles are the tables'.
void QXLevel16::act_closeups() {
  actDrawer();
  actDesk();
  actGame();
  actWindow();
  if (useOn(kDoorView, 1, kDoorLock, kKey)) winRoom();
}

void QXLevel16::actDrawer() {
  if (useOn(kDrawerView, 1, kHandleHoles, kHandle)) {
    delete_tool(kHandle);
    st.handleFitted = 1;
    closeupState(kDrawerView) = 2;
    consumeTap();
  }
}

void QXLevel16::actDesk() {
  int& state = closeupState(kDeskView);
  if (state != 1) return;
  for (auto [spot, out] : {std::pair{&kLeftScrewSpot, &st.screwLeftOut}, {&kRightScrewSpot, &st.screwRightOut}}) {
    if (useOn(kDeskView, 1, *spot, kScrewdriver)) {
      playButton();
      *out = 1;
      consumeTap();
    }
  }
  if (st.screwLeftOut && st.screwRightOut) state = 2;
}

void QXLevel16::actGame() {
  if (closeupState(kGameView) != 1 || !tapFlag) return;
  for (size_t k = 0; k < st.gameButtonLit.size(); ++k) {
    if (st.gameButtonLit[k] == 0 && tapped(kGameButtonSpot[k])) {
      playButton();
      st.gameButtonLit[k] = 1;
      consumeTap();
      return;
    }
  }
}

// The window keeps no open flag: state 1 opens again as soon as the buttons show the code.
void QXLevel16::actWindow() {
  int& state = closeupState(kWindowView);
  if (state != 1) return;
  int open = 0;
  if (workWheels(kWindowLock, st.windowButton.data(), open)) state = 2;
}

void QXLevel16::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kToolboxView:
      drawFull(kToolboxBg);
      return;
    case kDrawerView:
      drawFull(kDrawerBg);
      if (state >= 2) drawFull(kDrawerOpen);
      return;
    case kDeskView:
      drawFull(kDeskBg);
      if (state == 1) {
        if (!st.screwLeftOut) draw(kScrewLeft, kLeftScrewAt);
        if (!st.screwRightOut) draw(kScrewRight, kRightScrewAt);
        return;
      }
      drawFull(kDeskOpen);
      return;
    case kGameView: {
      drawFull(kGameBg);
      const int lit[3] = {kGameButton1, kGameButton2, kGameButton3};
      for (size_t k = 0; k < 3; ++k) {
        if (st.gameButtonLit[k]) draw(lit[k], kGameButtonAt[k]);
      }
      return;
    }
    case kWindowView:
      drawFull(kWindowBg);
      if (state == 1) {
        for (int b = 0; b < 3; ++b)
          draw(windowButtonPicture(b, st.windowButton[static_cast<size_t>(b)]), kWindowButtonAt[b]);
        return;
      }
      drawFull(kWindowOpen);
      return;
    case kDoorView:
      drawFull(kDoorBg);
      return;
  }
}

const rooms::Registration kRegistration{"QXLevel16", &QXLevel16::scene};
