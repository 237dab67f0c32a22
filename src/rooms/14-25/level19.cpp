// Room 19. Solution: pick up the fallen tile by the tile panel (wall 0) and the pliers by the kilim (wall 3). The
// mantel clock (wall 2) stopped at ten o'clock: set the drawer's wheels (wall 1) to 1 and 0 and take the green card.
// Put the tile back in the panel's top-left place and turn tiles 1, 2, 4, 6 and 8 upright (the sky above, the sea
// below): the bottom middle tile slides aside on the yellow card. Lift the kilim's corner: the blue card is
// stuck in a crack in the boards, and the pliers pull it out. The door (wall 1) takes blue left, yellow in the middle
// and green right; the third card wins.
#include "rooms/14-25/level19.h"

#include <algorithm>

#include "rooms/framework/pieces.h"
#include "rooms/rooms.h"
#include "shell/qxbase.h"

using namespace level19;
using room::heldMini;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigPlier, kBigPiece, kBigBlueCard, kBigGreenCard, kBigYellowCard};

// The tile panel's page: its picture, the top bar, the piece where the page shows it and tiles 1 to 8 at the
// miniature's scale, each keeping the turn the close-up last gave it; hint 4 marks the piece in the bar, and hint 5,
// which has no marker, leaves the blink where it stands.
constexpr room::HintPage tilePage(room::HintPicture piece, bool marked) {
  room::HintPage page{{pictureMini(kTileBg), topBarMini(), piece}};
  for (int k = 0; k < kTiles - 1; ++k) page.pictures[3 + k] = pictureMini(kTile + k, miniAt(kTileAt[k]));
  if (marked) page.pictures[3 + kTiles - 1] = marker({160, 88});
  page.holdsBlink = !marked;
  return page;
}

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(2), topBarMini(), marker({226, 126})}},
    {{pictureMini(kDrawerBg), topBarMini(), marker({184, 154}), marker({271, 154}, 1)}},
    {{pictureMini(kDrawerBg), topBarMini(), pictureMini(kDrawerOpen), lyingMini(kGreenInDrawer), marker({185, 162})}},
    {{wallMini(0), topBarMini(), lyingMini(kPieceOnWall), marker({258, 165})}},
    tilePage(heldMini(kPiece, 0), true),
    tilePage(pictureMini(kIconPiece, miniAt(kPieceAt)), false),
    {{pictureMini(kTileBg), topBarMini(), pictureMini(kTileOpen), lyingMini(kYellowInPanel), marker({228, 174})}},
    {{wallMini(3), topBarMini(), lyingMini(kPlierOnWall), marker({210, 176})}},
    {{pictureMini(kCarpetBg), topBarMini(), marker({288, 131})}},
    {{pictureMini(kCarpetLifted), topBarMini(), heldMini(kPlier, 0), lyingMini(kBlueInCrack), marker({286, 143}),
      marker({158, 88}, 1)}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kBlueCard, 0), heldMini(kYellowCard, 2), heldMini(kGreenCard, 4),
      marker({193, 112}), marker({232, 112}, 1), marker({273, 112}, 2), marker({158, 89}, 3), marker({188, 89}, 4),
      marker({216, 89}, 5)}},
    // The door opens of itself as the third card goes in: the page marks its handle, which takes no tap.
    {{pictureMini(kDoorBg), topBarMini(), marker({232, 176})}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 12, "the room has 12 hints");

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconPlier,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3},
                             .logsStageNumber = true};

}  // namespace

QXLevel19::QXLevel19() : RoomScene(kParams) {}

// The taken flags are the base's, stored where the room has always stored them (by item id, from "game44").
std::vector<int*> QXLevel19::roomKeys() {
  std::vector<int*> keys;
  for (int& id : st.itemId) keys.push_back(&id);
  for (int item = kPlier; item < kItemEnd; ++item) keys.push_back(&taken(item));
  for (int& id : st.viewId) keys.push_back(&id);
  for (int& v : st.drawerWheel) keys.push_back(&v);
  for (int& v : st.tile) keys.push_back(&v);
  keys.push_back(&st.piecePlaced);
  for (int& in : st.doorCardIn) keys.push_back(&in);
  return keys;
}

// A stored room fits when every flag is 0 or 1, every wheel shows a digit and every tile one of its two turns: a
// left wheel on 10 would draw the right wheel's 0. The ids it carries are not read back.
bool QXLevel19::snapshotFits() const {
  auto flag = [](int f) { return shell::inRange(f, 2); };
  return takenFlagsFit() && flag(st.piecePlaced) && std::ranges::all_of(st.doorCardIn, flag) &&
         room::withinRange(kDrawerLock, st.drawerWheel) && room::withinRange(kTileLock, st.tile);
}

// The ids go on being stored as the room's own, whatever the snapshot carried.
void QXLevel19::snapshotRestored() {
  const State start;
  st.itemId = start.itemId;
  st.viewId = start.viewId;
}

// The blue card waits in the crack under the kilim, outside the tables: only the pliers take it.
std::vector<int> QXLevel19::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  if (taken(kBlueCard) == 0) items.push_back(kBlueCard);
  return items;
}

// The kilim lifts at a tap on its corner; lifted, a bare hand on the card does nothing, and the pliers in hand pull
// it out and are put away. The card's panel closes on the next tap.
void QXLevel19::actCarpet() {
  int& state = closeupState(kCarpetView);
  if (stepOnTap(state, 1, kCarpetCorner, 2)) return;
  const bool pulling = state == 2 && toolSelected == kPlier;
  if ((pulling || state == 3) && takeInView(state, 2, kBlueInCrack.spot, kBlueCard, taken(kBlueCard)) && pulling)
    delete_tool(kPlier);
}

// The fallen tile goes back into its place from the hand without turning anything; once it is in, each tile turns
// half a turn at a tap, and with all nine upright the bottom middle one slides aside.
void QXLevel19::actPanel() {
  if (closeupState(kWallpaperView) != 1) return;
  if (st.piecePlaced == 0) {
    if (toolSelected != kPiece || !tapped(kPieceHollow)) return;
    delete_tool(kPiece);
    st.piecePlaced = 1;
    consumeTap();
  }
  workLockCloseup(kWallpaperView, kTileLock, st.tile.data());
}

void QXLevel19::act_closeups() {
  actCarpet();
  workLockCloseup(kDrawerView, kDrawerLock, st.drawerWheel.data());
  actPanel();

  if (closeupState(kDoorView) != 1) return;
  for (int k = 0; k < 3; ++k) fillSocket(kCardSlots[k].spot, kCardSlots[k].item, st.doorCardIn[doorFlagOf(k)]);
  winWhenAllIn(st.doorCardIn, st.winOnce);
}

void QXLevel19::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kClockView:
      drawFull(kClockBg);
      return;
    case kCarpetView:
      drawFull(state == 1 ? kCarpetBg : kCarpetLifted);
      drawPickUpInCloseup(kBlueInCrack, taken(kBlueCard));
      return;
    case kDrawerView:
      drawFull(kDrawerBg);
      if (state != 1) {
        drawFull(kDrawerOpen);
        return;
      }
      draw(kLeftDigit + st.drawerWheel[0], kDigitAt[0]);
      draw(kRightDigit + st.drawerWheel[1], kDigitAt[1]);
      return;
    case kWallpaperView:
      if (state != 1) {
        drawFull(kTileOpen);
        return;
      }
      drawFull(kTileBg);
      if (st.piecePlaced) drawTurned(kBigPiece, kPieceAt, 180.f * static_cast<float>(st.tile[0]));
      for (int k = 1; k < kTiles; ++k) drawTurned(kTile + k - 1, kTileAt[k - 1], 180.f * static_cast<float>(st.tile[k]));
      return;
    case kDoorView:
      drawFull(kDoorBg);
      if (st.winOnce) return;
      for (int k = 0; k < 3; ++k) {
        if (st.doorCardIn[doorFlagOf(k)]) draw(kSlotLight + k, kCardSlots[k].lightAt);
      }
      return;
  }
}

const rooms::Registration kRegistration{"QXLevel19", &QXLevel19::scene};
