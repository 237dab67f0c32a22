// Room 39. Solution: pick up the box (wall 2) and take the purple key from the sofa (wall 1); hold the key in the
// box's view: it opens and gives the scissors. The pinboard on wall 2 counts the drawer's buttons (wall 0) by
// their shapes: square, circle, triangle, that is right, left, middle; the drawer opens and holds the plastics.
// Hold the scissors in the plastics' view to cut out the print. Hold the print on the reader of the wall safe
// (wall 3): it opens on the yellow key. Hold the yellow key and tap the door.
#include "rooms/38-49/level39.h"

#include "rooms/framework/pieces.h"
#include "rooms/rooms.h"

using namespace level39;
using room::heldMini;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBox, kBigFingerprint, kBigPlastics, kBigPurpleKey, kBigScissors, kBigYellowKey};

// Hint k shows text row 2k; the pages follow the chain box, key, scissors, drawer, print, safe, door.
const room::HintPage kHints[] = {
    {{wallMini(2), topBarMini(), lyingMini(kBoxOnWall), marker({240, 166})}},
    {{wallMini(1), topBarMini(), marker({240, 163})}},
    {{pictureMini(kSofaBg), pictureMini(kBigPurpleKey, miniAt(kPurpleKeyInSofaAt, kPurpleKeyInSofaScale)), topBarMini(),
      marker({230, 153})}},
    {{room::itemViewMini(), panelMini(kBox), topBarMini(), heldMini(kPurpleKey, 0), marker({160, 88})}},
    {{room::itemViewMini(), panelMini(kScissors), topBarMini()}},
    {{wallMini(0), topBarMini(), marker({206, 179})}},
    {{pictureMini(kDrawerBg), pictureMini(kDrawerButtons), topBarMini()}},
    {{pictureMini(kDrawerBg), pictureMini(kDrawerOpen), topBarMini(),
      pictureMini(kBigPlastics, miniAt(kPlasticsInDrawerAt, kPlasticsInDrawerScale))}},
    {{room::itemViewMini(), panelMini(kPlastics), topBarMini(), heldMini(kScissors, 0), marker({160, 88})}},
    {{room::itemViewMini(), panelMini(kFingerprint), topBarMini()}},
    {{wallMini(3), topBarMini(), marker({266, 152})}},
    {{pictureMini(kFingerprintLockBg), pictureMini(kFingerprintLockClosed), topBarMini(), heldMini(kFingerprint, 0),
      marker({230, 149}), marker({160, 88}, 1)}},
    {{pictureMini(kFingerprintLockBg), pictureMini(kBigYellowKey, miniAt(kYellowKeyInSafeAt, kYellowKeyInSafeScale)),
      topBarMini()}},
    {{wallMini(3), topBarMini(), marker({192, 142})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kYellowKey, 0), marker({247, 155}), marker({160, 88}, 1)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBox,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 5},
                             .logsLeave = true};

}  // namespace

QXLevel39::QXLevel39() : RoomScene(kParams) {}

// Both joins leave their view open on the new item, without a sound.
void QXLevel39::act_item_views() {
  combineInView(kBox, kPurpleKey, kScissors, st.boxOpened, Feedback::kSilent);
  combineInView(kPlastics, kScissors, kFingerprint, st.plasticsCut, Feedback::kSilent);
}

void QXLevel39::draw_item_views() {
  if (itemView(kBox) == 1) return drawItemPanel(st.boxOpened ? kScissors : kBox);
  if (itemView(kPlastics) == 1) return drawItemPanel(st.plasticsCut ? kFingerprint : kPlastics);
  QXRoom::draw_item_views();
}

// A drawer whose buttons were pressed shows them so again; a safe once opened stays open.
void QXLevel39::restoreCloseup(int id) {
  if (id == kDrawerView && st.drawerStep >= 1) closeupState(id) = st.drawerStep + 1;
  if (id == kFingerprintLockView && st.fingerprintSet == 1) closeupState(id) = kSafeOpen;
}

// The purple key, the plastics and the yellow key are the table's.
void QXLevel39::act_closeups() {
  actDrawer();
  if (useOn(kFingerprintLockView, kSafeShut, kReaderPad, kFingerprint)) {
    delete_tool(kFingerprint);
    st.fingerprintSet = 1;
    closeupState(kFingerprintLockView) = kSafeOpen;
    consumeTap();
  }
  if (useOn(kDoorView, 1, kDoorLock, kYellowKey)) winRoom();
}

// A button pressed out of turn does nothing, and undoes nothing.
void QXLevel39::actDrawer() {
  int& state = closeupState(kDrawerView);
  if (state >= 1 && state < kDrawerOpenState && tapFlag &&
      room::advanceInOrder(st.drawerStep, kDrawerCode, kDrawerButtonRects, touchX, touchY)) {
    playButton();
    state = st.drawerStep + 1;
    consumeTap();
  }
}

void QXLevel39::draw_closeups() {
  switch (concreteNumber) {
    case kSofaView:
      return drawFull(kSofaBg);
    case kDrawerView:
      return drawDrawer(closeupState(kDrawerView));
    case kFingerprintLockView:
      drawFull(kFingerprintLockBg);
      if (closeupState(kFingerprintLockView) == kSafeShut) drawFull(kFingerprintLockClosed);
      return;
    case kDoorView:
      return drawFull(kDoorBg);
  }
}

void QXLevel39::drawDrawer(int state) {
  drawFull(kDrawerBg);
  if (state >= 1 && state < kDrawerOpenState) return drawFull(kDrawerButtons + state - 1);
  if (state >= kDrawerOpenState) drawFull(kDrawerOpen);
}

const rooms::Registration kRegistration{"QXLevel39", &QXLevel39::scene};
