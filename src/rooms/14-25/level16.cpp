// Room 16. Solution: take the box (wall 0, floor) and the handle (wall 1, floor); the toolbox (wall 3) holds the
// screwdriver. With it take both screws out of the desk's lid (wall 2): the green triangle. Fit the handle to the
// drawer (wall 0): the red triangle. Press the game panel's three buttons (wall 2): one pip on a moon, two on a sun,
// three on a star; set the window's buttons (wall 2) to moon, sun, star: the yellow triangle. Open the box's view,
// tap it open and put each triangle in the socket of its colour and inlay: the key. Hold it and tap the door (wall 3).
#include "rooms/14-25/level16.h"

#include "rooms/rooms.h"

using namespace level16;
using room::marker;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBox, kBigGreen, kBigHandle, kBigKey, kBigRed, kBigScrewdriver, kBigYellow};
constexpr Point kHintHandAt{167, 92};  // the first slot of the miniature's bar
constexpr float kHintIconScale = 0.08f;

constexpr room::HintPicture inHand(int id, Point at = kHintHandAt) {
  return pictureAt(id, at, kHintIconScale);
}

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(1), pictureAt(kBigHandle, {232, 170}, 0.2f), topBarMini(), marker({236, 176})}},
    {{pictureMini(kToolboxBg), inHand(kBigScrewdriver, {275, 166}), topBarMini(), marker({268, 160})}},
    {{pictureMini(kDrawerBg), topBarMini(), inHand(kBigHandle), marker({160, 87}), marker({237, 134}, 1)}},
    {{pictureMini(kDrawerBg), pictureMini(kDrawerOpen), topBarMini(), pictureAt(kBigRed, {243, 151}, 0.12f),
      marker({239, 151})}},
    {{pictureMini(kDeskBg), topBarMini(), pictureAt(kScrewLeft, {222, 152}), pictureAt(kScrewRight, {274, 152}),
      inHand(kBigScrewdriver), marker({160, 87}), marker({212, 146}, 1), marker({265, 146}, 2)}},
    {{pictureMini(kDeskBg), pictureMini(kDeskOpen), topBarMini(), inHand(kBigGreen, {243, 161}), marker({235, 157})}},
    {{pictureMini(kGameBg), topBarMini(), pictureAt(kGameButton1, {250, 150}), pictureAt(kGameButton2, {247, 170}),
      pictureAt(kGameButton3, {293, 141}), marker({240, 168}), marker({244, 146}, 1), marker({286, 138}, 2)}},
    {{pictureMini(kWindowBg), topBarMini(), pictureAt(windowButtonPicture(0, 0), {231, 150}),
      pictureAt(windowButtonPicture(1, 0), {246, 150}), pictureAt(windowButtonPicture(2, 0), {261, 150}),
      marker({233, 145})}},
    {{pictureMini(kWindowBg), pictureMini(kWindowOpen), topBarMini(), inHand(kBigYellow, {241, 165}),
      marker({233, 161})}},
    {{wallMini(0), inHand(kBigBox, {247, 186}), topBarMini(), marker({240, 181})}},
    {{pictureMini(kBoxBg), topBarMini(), inHand(kBigGreen), inHand(kBigYellow, {195, 92}), inHand(kBigRed, {223, 92}),
      marker({231, 131}), marker({203, 170}, 1), marker({256, 170}, 2), marker({158, 89}, 3), marker({188, 89}, 4),
      marker({216, 89}, 5)}},
    {{pictureMini(kBoxKeyBg), pictureAt(kBigKey, {237, 156}, 0.16f), topBarMini(), marker({237, 158})}},
    {{pictureMini(kDoorBg), topBarMini(), inHand(kBigKey), marker({160, 87})}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 13, "the room has 13 hints");

QXRoom::Params params() {
  QXRoom::Params p;
  p.walls = &kWalls;
  p.pictures = kPictures;
  p.itemPictures = kItemPictures;
  p.itemIconBase = kIconBox;
  p.hints = kHints;
  p.limits = {.walls = 4, .items = kItems, .closeups = kCloseupEnd, .overlays = 1, .views = 4};
  p.initLog = "level8 init1";
  p.logsStageNumber = true;
  return p;
}

// The box's item view: 1 its panel, 2 open with the sockets, 3 the key inside, 4 the key's panel.
enum BoxView : int { kBoxPanel = 1, kBoxSockets, kBoxKey, kBoxKeyPanel };

}  // namespace

QXLevel16::QXLevel16() : QXRoom(params()) {}

void QXLevel16::start() {
  for (int i = 0; i < kItems; ++i) r16ItemId[static_cast<size_t>(i)] = i + 1;
  r16ItemTaken.fill(0);
  for (int i = 0; i < 7; ++i) r16ViewId[static_cast<size_t>(i)] = i + 1;
  r16ScrewLeftOut = r16ScrewRightOut = 0;
  r16GameButtonLit.fill(0);
  r16WindowButton.fill(0);
  r16SocketRed = r16SocketGreen = r16SocketYellow = 0;
  r16HandleFitted = 0;
}

std::vector<int*> QXLevel16::roomKeys() {
  std::vector<int*> keys;
  for (auto* words : {&r16ItemId, &r16ItemTaken, &r16ViewId}) {
    for (int& w : *words) keys.push_back(&w);
  }
  keys.push_back(&r16ScrewLeftOut);
  keys.push_back(&r16ScrewRightOut);
  for (auto* words : {&r16GameButtonLit, &r16WindowButton}) {
    for (int& w : *words) keys.push_back(&w);
  }
  for (int* w : {&r16SocketRed, &r16SocketGreen, &r16SocketYellow, &r16HandleFitted}) keys.push_back(w);
  return keys;
}

void QXLevel16::act_stage(int wall) {
  switch (wall) {
    case 0:
      if (!openOnTap(kDrawerOnWall, kDrawer)) pickUp(kBoxOnWall, kBox, taken(kBox));
      break;
    case 1:
      pickUp(kHandleOnWall, kHandle, taken(kHandle));
      break;
    case 2:
      if (!openOnTap(kDeskOnWall, kDesk) && !openOnTap(kGameOnWall, kGame)) openOnTap(kWindowOnWall, kWindow);
      break;
    case 3:
      if (!openOnTap(kToolboxOnWall, kToolbox)) openOnTap(kDoorOnWall, kDoor);
      break;
  }
}

void QXLevel16::draw_stage(int wall) {
  if (wall == 0) drawWallPanel(kBoxOnWall);
  if (wall == 1) drawWallPanel(kHandleOnWall);
}

void QXLevel16::draw_stage_move() {
  drawLying(kBoxOnWall, taken(kBox));
  drawLying(kHandleOnWall, taken(kHandle));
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

void QXLevel16::actBox() {
  int& view = itemView(kBox);
  if (frame_control(view, kBoxPanel, room::kPlayArea)) {
    view = kBoxSockets;
    consumeTap();
  }
  if (view == kBoxSockets) {
    fillSocket(kGreenSocket, kGreen, r16SocketGreen);
    fillSocket(kYellowSocket, kYellow, r16SocketYellow);
    fillSocket(kRedSocket, kRed, r16SocketRed);
    if (r16SocketGreen && r16SocketYellow && r16SocketRed) view = kBoxKey;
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
    if (r16SocketGreen) draw(kBigGreen, kGreenInBoxAt);
    if (r16SocketYellow) draw(kBigYellow, kYellowInBoxAt);
    if (r16SocketRed) draw(kBigRed, kRedInBoxAt);
  }
  if (state == kBoxKey || state == kBoxKeyPanel) drawFull(kBoxKeyBg);
  if (state == kBoxKey && !taken(kKey)) draw(kBigKey, kKeyAt, kKeyScale);
  if (state == kBoxKeyPanel) drawItemPanel(kKey);
}

// ---- close-ups ----

// The drawer keeps its fitted handle: it reopens pulled out.
void QXLevel16::restoreCloseup(int id) {
  if (id == kDrawer && closeupState(kDrawer) == 1 && r16HandleFitted == 1) closeupState(kDrawer) = 2;
}

void QXLevel16::act_closeups() {
  pickUpInCloseup(kToolbox, 1, kScrewdriverSpot, kScrewdriver, taken(kScrewdriver));
  actDrawer();
  actDesk();
  actGame();
  actWindow();
  if (useOn(kDoor, 1, kDoorLock, kKey)) winRoom();
}

void QXLevel16::actDrawer() {
  if (useOn(kDrawer, 1, kHandleHoles, kHandle)) {
    delete_tool(kHandle);
    r16HandleFitted = 1;
    closeupState(kDrawer) = 2;
    consumeTap();
  }
  pickUpInCloseup(kDrawer, 2, kRedSpot, kRed, taken(kRed));
}

void QXLevel16::actDesk() {
  int& state = closeupState(kDesk);
  if (state == 1) {
    for (auto [spot, out] : {std::pair{&kLeftScrewSpot, &r16ScrewLeftOut}, {&kRightScrewSpot, &r16ScrewRightOut}}) {
      if (useOn(kDesk, 1, *spot, kScrewdriver)) {
        playButton();
        *out = 1;
        consumeTap();
      }
    }
    if (r16ScrewLeftOut && r16ScrewRightOut) state = 2;
    return;
  }
  pickUpInCloseup(kDesk, 2, kGreenSpot, kGreen, taken(kGreen));
}

void QXLevel16::actGame() {
  if (closeupState(kGame) != 1 || !tapFlag) return;
  for (size_t k = 0; k < r16GameButtonLit.size(); ++k) {
    if (r16GameButtonLit[k] == 0 && tapped(kGameButtonSpot[k])) {
      playButton();
      r16GameButtonLit[k] = 1;
      consumeTap();
      return;
    }
  }
}

// The window keeps no open flag: state 1 opens again as soon as the buttons show the code.
void QXLevel16::actWindow() {
  int& state = closeupState(kWindow);
  if (state == 1) {
    int open = 0;
    if (workWheels(kWindowLock, r16WindowButton.data(), open)) state = 2;
    return;
  }
  pickUpInCloseup(kWindow, 2, kYellowSpot, kYellow, taken(kYellow));
}

void QXLevel16::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kToolbox:
      drawFull(kToolboxBg);
      if (state == 1 && !taken(kScrewdriver)) draw(kBigScrewdriver, kScrewdriverAt, kScrewdriverScale);
      if (state == 2) drawItemPanel(kScrewdriver);
      if (state == 1) drawSearchMarkers(kToolboxMarks);
      return;
    case kDrawer:
      drawFull(kDrawerBg);
      if (state >= 2) drawFull(kDrawerOpen);
      if (state == 2 && !taken(kRed)) draw(kBigRed, kRedAt, kRedScale);
      if (state == 3) drawItemPanel(kRed);
      if (state == 1) drawSearchMarkers(kDrawerShutMarks);
      if (state == 2) drawSearchMarkers(kDrawerOpenMarks);
      return;
    case kDesk:
      drawFull(kDeskBg);
      if (state == 1) {
        if (!r16ScrewLeftOut) draw(kScrewLeft, kLeftScrewAt);
        if (!r16ScrewRightOut) draw(kScrewRight, kRightScrewAt);
        drawSearchMarkers(kDeskShutMarks);
        return;
      }
      drawFull(kDeskOpen);
      if (state == 2 && !taken(kGreen)) draw(kBigGreen, kGreenAt, kGreenScale);
      if (state == 3) drawItemPanel(kGreen);
      if (state == 2) drawSearchMarkers(kDeskOpenMarks);
      return;
    case kGame: {
      drawFull(kGameBg);
      const int lit[3] = {kGameButton1, kGameButton2, kGameButton3};
      for (size_t k = 0; k < 3; ++k) {
        if (r16GameButtonLit[k]) draw(lit[k], kGameButtonAt[k]);
      }
      drawSearchMarkers(kGameMarks);
      return;
    }
    case kWindow:
      drawFull(kWindowBg);
      if (state == 1) {
        for (int b = 0; b < 3; ++b)
          draw(windowButtonPicture(b, r16WindowButton[static_cast<size_t>(b)]), kWindowButtonAt[b]);
        return;
      }
      drawFull(kWindowOpen);
      if (state == 2 && !taken(kYellow)) draw(kBigYellow, kYellowAt, kYellowScale);
      if (state == 3) drawItemPanel(kYellow);
      if (state == 2) drawSearchMarkers(kWindowOpenMarks);
      return;
    case kDoor:
      drawFull(kDoorBg);
      drawSearchMarkers(kDoorMarks);
      return;
  }
}

std::vector<int> QXLevel16::itemsLying() const {
  std::vector<int> items;
  for (int item = kBox; item < kItemEnd; ++item)
    if (r16ItemTaken[static_cast<size_t>(item - 1)] == 0) items.push_back(item);
  return items;
}

const rooms::Registration kRegistration{"QXLevel16", &QXLevel16::scene};
