// Room 30. Solution: wall 3: pick up the lighter, take the yellow key from the drawer and the snowman from the
// sill. Open the snowman, hold the lighter and tap the view: it melts to the green key. Wall 2: pick up the book and
// open it: it counts 2 mittens, 7 stars, 6 pines, the signs of the number lock's wheels (wall 0) top to bottom; set
// 2, 7, 6 and take the purple key. Put the keys in the wall lock (wall 2) by colour, green, yellow, purple from the
// left; take the card, hold it and tap the door (wall 1).
#include "rooms/26-37/level30.h"

#include "rooms/rooms.h"

using namespace level30;
using room::heldMini;
using room::itemViewMini;
using room::live;
using room::lyingMini;
using room::marker;
using room::panelMini;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBook,    kBigBook2,     kBigCard,    kBigGreenKey,
                                 kBigLighter, kBigPurpleKey, kBigSnowman, kBigYellowKey};

// Hint k shows text row 2k; live(0) is the number lock's present digits.
const room::HintPage kHints[] = {
    {{wallMini(3), topBarMini(), marker({213, 180})}},
    {{pictureMini(kDrawerBg), lyingMini(kYellowKeyInDrawer), topBarMini(), marker({256, 157})}},
    {{wallMini(3), topBarMini(), marker({213, 165})}},
    {{pictureMini(kSnowBg), lyingMini(kSnowmanOnSill), topBarMini(), marker({233, 163})}},
    {{wallMini(3), topBarMini(), lyingMini(kLighterOnWall), marker({181, 168})}},
    {{itemViewMini(), panelMini(kSnowman), topBarMini(), heldMini(kLighter, 0), marker({160, 88})}},
    {{itemViewMini(), panelMini(kGreenKey), topBarMini()}},
    {{wallMini(2), topBarMini(), lyingMini(kBookOnWall), marker({230, 180})}},
    {{itemViewMini(), panelMini(kBook2), topBarMini()}},
    {{wallMini(0), topBarMini(), marker({153, 181})}},
    {{pictureMini(kNumLockBg), live(0), topBarMini()}},
    {{pictureMini(kNumLockBg), pictureMini(kNumLockOpen), topBarMini(), lyingMini(kPurpleKeyInBox),
      marker({226, 151})}},
    // One marker: a second one at the screen's corner would blink on the miniature's back button.
    {{wallMini(2), topBarMini(), marker({231, 139})}},
    {{pictureMini(kWallLockBg), topBarMini(), heldMini(kGreenKey, 0), heldMini(kYellowKey, 1),
      heldMini(kPurpleKey, 2)}},
    {{pictureMini(kWallLockBg), pictureMini(kWallLockOpen), topBarMini(), lyingMini(kCardInNiche), marker({235, 144})}},
    {{wallMini(1), topBarMini(), marker({255, 149})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kCard, 0), marker({160, 88})}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBook,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3},
                             .logsLeave = true};

}  // namespace

QXLevel30::QXLevel30() : RoomScene(kParams) {}

// The lighter, after the tables' spots: see kLighterOnWall.
void QXLevel30::act_stage(int wall) {
  if (wall == kLighterOnWall.wall) pickUp(kLighterOnWall, kLighter, taken(kLighter));
}

void QXLevel30::draw_stage(int wall) {
  if (wall == kLighterOnWall.wall) drawWallPanel(kLighterOnWall);
}

void QXLevel30::draw_stage_move() {
  drawLying(kLighterOnWall, taken(kLighter));
}

void QXLevel30::act_item_views() {
  // The snowman's view stays open after the melt and shows the key that was frozen inside.
  combineInView(kSnowman, kLighter, kGreenKey, st.snowMelted);
  int& book = itemView(kBook);
  if (frame_control(book, 1, room::kPlayArea)) {
    book = 2;
    consumeTap();
  }
}

void QXLevel30::draw_item_views() {
  if (itemView(kBook) == 2) {
    drawItemPanel(kBook2);
  } else if (itemView(kSnowman) == 1 && st.snowMelted) {
    drawItemPanel(kGreenKey);
  } else {
    QXRoom::draw_item_views();
  }
}

void QXLevel30::act_closeups() {
  // Both locks test their condition every frame, so a solved lock opens again as soon as it is reopened.
  workLockCloseup(kNumLockView, kNumLock, st.numLockDigit);
  int& wallLock = closeupState(kWallLockView);
  if (wallLock == 1) {
    const int keys[3] = {kGreenKey, kYellowKey, kPurpleKey};
    for (int k = 0; k < 3; ++k) fillSocket(kKeyholes[k].spot, keys[k], st.wallKeyIn[k]);
    if (st.wallKeyIn[0] && st.wallKeyIn[1] && st.wallKeyIn[2]) wallLock = 2;
  }
  if (useOn(kDoorView, 1, kDoorLatch, kCard)) winRoom();
}

// The items lying in the close-ups and their panels are the tables', drawn over this.
void QXLevel30::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kDrawerView:
      drawFull(kDrawerBg);
      break;
    case kSnowView:
      drawFull(kSnowBg);
      break;
    case kNumLockView:
      drawFull(kNumLockBg);
      if (state == 1) drawDigits(kDigitAt, 1.0f);
      if (state >= 2) drawFull(kNumLockOpen);
      break;
    case kWallLockView:
      drawFull(kWallLockBg);
      if (state == 1) {
        for (int k = 0; k < 3; ++k) {
          if (st.wallKeyIn[k]) draw(kKeyInHole + k, kKeyholes[k].keyAt);
        }
      }
      if (state >= 2) drawFull(kWallLockOpen);
      break;
    case kDoorView:
      drawFull(kDoorBg);
      break;
  }
}

void QXLevel30::drawDigits(const room::Point* at, float scale) {
  const int first[3] = {kTopDigit, kMiddleDigit, kBottomDigit};
  for (int i = 0; i < 3; ++i) draw(first[i] + st.numLockDigit[i], at[i], scale);
}

// The number lock's hint page shows its present digits, not its code.
void QXLevel30::drawHintLive(int what) {
  if (what == 0) drawDigits(kHintDigitAt, room::kMiniatureScale);
}

// The tables' items and the lighter, which the room runs itself. The second book is only the book's open page, and
// the green key melts out of the snowman: neither is found.
std::vector<int> QXLevel30::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  if (taken(kLighter) == 0) items.push_back(kLighter);
  return items;
}

const rooms::Registration kRegistration{"QXLevel30", &QXLevel30::scene};
