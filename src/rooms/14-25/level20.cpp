// Room 20. Solution: pick up the yellow figure from the low table (wall 1). The sofa (wall 0) hides a hand of cards,
// a run 10 J Q K A; the flowerpot (wall 2) the drawer's handle. Fit the handle to the chest of drawers (wall 0): the
// green figure. The cabinet (wall 0) has five buttons: 12 and 13 above, 1 in the centre, 10 and 11 below; press them
// as the cards run, 10 11 12 13 1: the red figure. The wallpaper (wall 2) takes yellow left, green in the middle and
// red right, and opens on the key; the key opens the door (wall 3).
#include "rooms/14-25/level20.h"

#include <iterator>

#include "rooms/framework/pieces.h"
#include "rooms/rooms.h"

using namespace level20;
using room::heldMini;
using room::itemViewMini;
using room::lyingMini;
using room::marker;
using room::panelMini;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigGreenFigure, kBigYellowFigure, kBigRedFigure, kBigHandle, kBigKey, kBigPoker};

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(1), topBarMini(), lyingMini(kYellowOnWall), marker({262, 171})}},
    {{wallMini(0), topBarMini(), marker({248, 173})}},
    {{itemViewMini(), panelMini(kPokerCard), marker({225, 131})}},
    {{wallMini(2), topBarMini(), marker({230, 178})}},
    {{pictureMini(kFlowerpotBg), topBarMini(), lyingMini(kHandleInPot), marker({240, 166})}},
    {{pictureMini(kDrawerBg), topBarMini(), heldMini(kHandle, 0), marker({160, 88}), marker({231, 149}, 1)}},
    {{pictureMini(kDrawerBg), pictureMini(kDrawerOpen), lyingMini(kGreenInDrawer), marker({232, 158})}},
    {{wallMini(0), topBarMini(), marker({310, 138})}},
    {{pictureMini(kCabinetBg), marker({207, 104}), marker({253, 104}, 1), marker({231, 133}, 2),
      marker({208, 180}, 3), marker({249, 180}, 4)}},
    {{pictureMini(kCabinetOpen), lyingMini(kRedInCabinet), marker({230, 139})}},
    {{wallMini(2), topBarMini(), marker({229, 143})}},
    {{pictureMini(kWallpaperBg), topBarMini(), heldMini(kYellowFigure, 0), heldMini(kGreenFigure, 2),
      heldMini(kRedFigure, 4), marker({160, 88}), marker({188, 88}, 1), marker({216, 88}, 2)}},
    {{pictureMini(kWallpaperOpen), lyingMini(kKeyInWallpaper), marker({230, 160})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey, 0), marker({160, 88}), marker({238, 169}, 1)}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 14, "the room has 14 hints");

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconGreenFigure,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3},
                             .initLog = nullptr,
                             .logsStageNumber = true};

// The lit picture's counter of a button, by its place in kCabinetButtons: the counters run in picture order.
int& flashOf(std::array<int, 5>& flash, const CabinetButton& b) {
  return flash[static_cast<size_t>(b.lit - kButton1Lit)];
}

}  // namespace

QXLevel20::QXLevel20() : RoomScene(kParams) {}

// The snapshot holds none of the room's own values: a continued room would find its inventory and views again but
// its figures back in their places and its locks shut. The room starts afresh instead.
bool QXLevel20::snapshotFits() const {
  return false;
}

// Reopened once the handle is in, the drawer shows pulled out at once.
void QXLevel20::restoreCloseup(int id) {
  if (id == kDrawerView && st.handleUsed == 1) closeupState(kDrawerView) = 2;
}

void QXLevel20::act_closeups() {
  // The drawer takes its handle for good, silently, and slides out.
  if (closeupState(kDrawerView) == 1 && fillSocket(kDrawerFront, kHandle, st.handleUsed))
    closeupState(kDrawerView) = 2;
  actCabinet();
  actWallpaper();
  if (useOn(kDoorView, 1, kKeyhole, kKey)) winRoom();
}

// Each press lights its label and plays the button sound; the order of the cards' run opens the cabinet.
void QXLevel20::actCabinet() {
  if (closeupState(kCabinetView) != 1) return;
  for (const CabinetButton& b : kCabinetButtons) {
    if (!tapped(b.spot)) continue;
    st.cabinetProgress = room::pressInCode(st.cabinetProgress, kCabinetCode, b.label);
    flashOf(st.cabinetFlash, b) = 0;
    playButton();
    consumeTap();
    break;
  }
  if (st.cabinetProgress == 5) closeupState(kCabinetView) = 2;
}

// Each socket takes only its own figure; with all three in, the panel opens on the key.
void QXLevel20::actWallpaper() {
  if (closeupState(kWallpaperView) != 1) return;
  for (size_t k = 0; k < std::size(kSockets); ++k)
    fillSocket(kSockets[k].spot, kSockets[k].figure, st.wallpaperFigureIn[k]);
  if (st.wallpaperFigureIn == std::array<int, 3>{1, 1, 1}) closeupState(kWallpaperView) = 2;
}

void QXLevel20::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kSofaView:
      drawFull(kSofaBg);
      break;
    case kFlowerpotView:
      drawFull(kFlowerpotBg);
      break;
    case kDrawerView:
      drawFull(kDrawerBg);
      if (state >= 2) drawFull(kDrawerOpen);
      break;
    case kCabinetView:
      if (state == 1) {
        drawFull(kCabinetBg);
        drawCabinetLit();
      } else {
        drawFull(kCabinetOpen);
      }
      break;
    case kWallpaperView:
      if (state == 1) {
        drawFull(kWallpaperBg);
        for (size_t k = 0; k < std::size(kSockets); ++k) {
          if (st.wallpaperFigureIn[k])
            draw(kItemPictures[kSockets[k].figure - 1], kSockets[k].figureAt, kFigureInSocketScale);
        }
      } else {
        drawFull(kWallpaperOpen);
      }
      break;
    case kDoorView:
      drawFull(kDoorBg);
      break;
  }
}

// A pressed button's label shows lit for the ten frames after its press, counted while the cabinet is drawn shut.
void QXLevel20::drawCabinetLit() {
  const int order[5] = {4, 0, 1, 2, 3};  // picture order: 1, 10, 11, 12, 13
  for (int k : order) {
    const CabinetButton& b = kCabinetButtons[k];
    if (room::flashFrame(flashOf(st.cabinetFlash, b))) draw(b.lit, b.litAt);
  }
}

const rooms::Registration kRegistration{"QXLevel20", &QXLevel20::scene};
