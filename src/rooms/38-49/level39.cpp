// Room 39. Solution: pick up the box (wall 2) and take the purple key from the sofa (wall 1); hold the key in the
// box's view: it opens and gives the scissors. The pinboard on wall 2 counts the drawer's buttons (wall 0) by
// their shapes: square, circle, triangle, that is right, left, middle; the drawer opens and holds the plastics.
// Hold the scissors in the plastics' view to cut out the print. Hold the print on the reader of the wall safe
// (wall 3): it opens on the yellow key. Hold the yellow key and tap the door.
#include "rooms/38-49/level39.h"

#include "rooms/framework/pieces.h"
#include "rooms/rooms.h"

using namespace level39;
using room::marker;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBox, kBigFingerprint, kBigPlastics, kBigPurpleKey, kBigScissors, kBigYellowKey};

// Drawer states: 1 to 3 wait for press 1 to 3 of the code, 4 stands open, 5 shows the plastics' panel.
constexpr int kDrawerOpenState = 4;
// Fingerprint lock states: 1 shut, 2 open, 3 the yellow key's panel.
constexpr int kSafeShut = 1, kSafeOpen = 2;

room::HintPicture itemViewOf(int picture) {
  return pictureAt(picture, {205, 114});
}
room::HintPicture held(int picture) {
  return pictureAt(picture, {167, 92}, 0.08f);
}

// Hint k shows text row 2k; the pages follow the chain box, key, scissors, drawer, print, safe, door.
const room::HintPage kHints[] = {
    {{wallMini(2), topBarMini(), pictureAt(kBigBox, {247, 170}, 0.08f), marker({240, 166})}},
    {{wallMini(1), topBarMini(), marker({240, 163})}},
    {{pictureMini(kSofaBg), pictureAt(kBigPurpleKey, {241, 160}, 0.04f), topBarMini(), marker({230, 153})}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), itemViewOf(kBigBox), topBarMini(), held(kBigPurpleKey),
      marker({160, 88})}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), itemViewOf(kBigScissors), topBarMini()}},
    {{wallMini(0), topBarMini(), marker({206, 179})}},
    {{pictureMini(kDrawerBg), pictureMini(kDrawerButtons), topBarMini()}},
    {{pictureMini(kDrawerBg), pictureMini(kDrawerOpen), topBarMini(), pictureAt(kBigPlastics, {228, 136}, 0.2f)}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), itemViewOf(kBigPlastics), topBarMini(), held(kBigScissors),
      marker({160, 88})}},
    {{room::itemViewMini(), room::panelFrameAt({205, 112}), itemViewOf(kBigFingerprint), topBarMini()}},
    {{wallMini(3), topBarMini(), marker({266, 152})}},
    {{pictureMini(kFingerprintLockBg), pictureMini(kFingerprintLockClosed), topBarMini(), held(kBigFingerprint),
      marker({230, 149}), marker({160, 88}, 1)}},
    {{pictureMini(kFingerprintLockBg), pictureAt(kBigYellowKey, {236, 159}, 0.08f), topBarMini()}},
    {{wallMini(3), topBarMini(), marker({192, 142})}},
    {{pictureMini(kDoorBg), topBarMini(), held(kBigYellowKey), marker({247, 155}), marker({160, 88}, 1)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBox,
                             .hints = kHints,
                             .limits = {.walls = 4, .items = 6, .closeups = 5, .overlays = 1, .views = 5},
                             .leaveLog = "~QXLevel39"};

}  // namespace

QXLevel39::QXLevel39() : QXRoom(kParams) {}

void QXLevel39::start() {
  r39FlagBoxTaken = r39FlagFingerprintTaken = r39FlagPlasticsTaken = r39FlagPurpleKeyTaken = 0;
  r39FlagScissorsTaken = r39FlagYellowKeyTaken = 0;
  r39FlagBoxOpened = r39DrawerStep = r39FlagPlasticsCut = r39FlagFingerprintSet = 0;
}

void QXLevel39::act_stage(int wall) {
  switch (wall) {
    case 0:
      openOnTap(kDrawerOnWall, r39ConcreteDrawer);
      break;
    case 1:
      openOnTap(kSofaOnWall, r39ConcreteSofa);
      break;
    case 2:
      pickUp(kBoxOnWall, r39ToolBox, r39FlagBoxTaken);
      break;
    case 3:
      openOnTap(kDoorOnWall, r39ConcreteDoor);
      openOnTap(kFingerprintLockOnWall, r39ConcreteFingerprintLock);
      break;
  }
}

void QXLevel39::draw_stage(int wall) {
  if (wall == 2) drawWallPanel(kBoxOnWall);
}

void QXLevel39::draw_stage_move() {
  drawLying(kBoxOnWall, r39FlagBoxTaken);
}

// Both joins leave their view open on the new item, without a sound.
void QXLevel39::act_item_views() {
  combineInView(r39ToolBox, r39ToolPurpleKey, r39ToolScissors, r39FlagBoxOpened, Feedback::kSilent);
  combineInView(r39ToolPlastics, r39ToolScissors, r39ToolFingerprint, r39FlagPlasticsCut, Feedback::kSilent);
}

void QXLevel39::draw_item_views() {
  if (itemView(r39ToolBox) == 1) return drawItemPanel(r39FlagBoxOpened ? r39ToolScissors : r39ToolBox);
  if (itemView(r39ToolPlastics) == 1) return drawItemPanel(r39FlagPlasticsCut ? r39ToolFingerprint : r39ToolPlastics);
  QXRoom::draw_item_views();
}

// A drawer whose buttons were pressed shows them so again; a safe once opened stays open.
void QXLevel39::restoreCloseup(int id) {
  if (id == r39ConcreteDrawer && r39DrawerStep >= 1) closeupState(id) = r39DrawerStep + 1;
  if (id == r39ConcreteFingerprintLock && r39FlagFingerprintSet == 1) closeupState(id) = kSafeOpen;
}

void QXLevel39::act_closeups() {
  pickUpInCloseup(r39ConcreteSofa, 1, kPurpleKeyInSofa, r39ToolPurpleKey, r39FlagPurpleKeyTaken);
  actDrawer();
  if (useOn(r39ConcreteFingerprintLock, kSafeShut, kReaderPad, r39ToolFingerprint)) {
    delete_tool(r39ToolFingerprint);
    r39FlagFingerprintSet = 1;
    closeupState(r39ConcreteFingerprintLock) = kSafeOpen;
    consumeTap();
  }
  pickUpInCloseup(r39ConcreteFingerprintLock, kSafeOpen, kYellowKeyInSafe, r39ToolYellowKey, r39FlagYellowKeyTaken);
  if (useOn(r39ConcreteDoor, 1, kDoorLock, r39ToolYellowKey)) winRoom();
}

// A button pressed out of turn does nothing, and undoes nothing.
void QXLevel39::actDrawer() {
  int& state = closeupState(r39ConcreteDrawer);
  if (state >= 1 && state < kDrawerOpenState) {
    if (tapFlag && room::advanceInOrder(r39DrawerStep, kDrawerCode, kDrawerButtonRects, touchX, touchY)) {
      playButton();
      state = r39DrawerStep + 1;
      consumeTap();
    }
    return;
  }
  pickUpInCloseup(r39ConcreteDrawer, kDrawerOpenState, kPlasticsInDrawer, r39ToolPlastics, r39FlagPlasticsTaken);
}

void QXLevel39::draw_closeups() {
  switch (concreteNumber) {
    case r39ConcreteSofa:
      drawFull(kSofaBg);
      if (closeupState(r39ConcreteSofa) == 2) return drawItemPanel(r39ToolPurpleKey);
      if (!r39FlagPurpleKeyTaken) draw(kBigPurpleKey, kPurpleKeyInSofaAt, kPurpleKeyInSofaScale);
      return;
    case r39ConcreteDrawer:
      return drawDrawer(closeupState(r39ConcreteDrawer));
    case r39ConcreteFingerprintLock: {
      const int state = closeupState(r39ConcreteFingerprintLock);
      drawFull(kFingerprintLockBg);
      if (state == kSafeShut) return drawFull(kFingerprintLockClosed);
      if (state == 3) return drawItemPanel(r39ToolYellowKey);
      if (!r39FlagYellowKeyTaken) draw(kBigYellowKey, kYellowKeyInSafeAt, kYellowKeyInSafeScale);
      return;
    }
    case r39ConcreteDoor:
      return drawFull(kDoorBg);
  }
}

void QXLevel39::drawDrawer(int state) {
  drawFull(kDrawerBg);
  if (state >= 1 && state < kDrawerOpenState) return drawFull(kDrawerButtons + state - 1);
  if (state < kDrawerOpenState) return;
  drawFull(kDrawerOpen);
  if (state == kDrawerOpenState + 1) return drawItemPanel(r39ToolPlastics);
  if (!r39FlagPlasticsTaken) draw(kBigPlastics, kPlasticsInDrawerAt, kPlasticsInDrawerScale);
}

// The scissors come out of the box and the fingerprint is cut from the plastics: neither is found.
std::vector<int> QXLevel39::itemsLying() const {
  return notTaken({{r39ToolBox, r39FlagBoxTaken},
                   {r39ToolPlastics, r39FlagPlasticsTaken},
                   {r39ToolPurpleKey, r39FlagPurpleKeyTaken},
                   {r39ToolYellowKey, r39FlagYellowKeyTaken}});
}

const rooms::Registration kRegistration{"QXLevel39", &QXLevel39::scene};
