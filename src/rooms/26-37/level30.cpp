// Room 30. Solution: wall 3: pick up the lighter, take the yellow key from the drawer and the snowman from the
// sill. Open the snowman, hold the lighter and tap the view: it melts to the green key. Wall 2: pick up the book and
// open it: it counts 2 mittens, 7 stars, 6 pines, the signs of the number lock's wheels (wall 0) top to bottom; set
// 2, 7, 6 and take the purple key. Put the keys in the wall lock (wall 2) by colour, green, yellow, purple from the
// left; take the card, hold it and tap the door (wall 1).
#include "rooms/26-37/level30.h"

#include "rooms/rooms.h"

using namespace level30;
using room::itemViewMini;
using room::live;
using room::marker;
using room::panelFrameAt;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBook,    kBigBook2,     kBigCard,    kBigGreenKey,
                                 kBigLighter, kBigPurpleKey, kBigSnowman, kBigYellowKey};

// An item in the miniature of an item view's panel, and an item held in the miniature's top bar.
constexpr room::HintPicture inPanel(int id) {
  return pictureAt(id, {205, 114});
}
constexpr room::HintPicture held(int id, float x = 167) {
  return pictureAt(id, {x, 92}, 0.08f);
}

// Hint k shows text row 2k; live(0) is the number lock's present digits.
const room::HintPage kHints[] = {
    {{wallMini(3), topBarMini(), marker({213, 180})}},
    {{pictureMini(kDrawerBg), pictureAt(kBigYellowKey, {263, 160}, 0.08f), topBarMini(), marker({256, 157})}},
    {{wallMini(3), topBarMini(), marker({213, 165})}},
    {{pictureMini(kSnowBg), pictureAt(kBigSnowman, {234, 161}, 0.16f), topBarMini(), marker({233, 163})}},
    {{wallMini(3), topBarMini(), pictureAt(kBigLighter, {193, 174}, 0.04f), marker({181, 168})}},
    {{itemViewMini(), panelFrameAt({205, 112}), inPanel(kBigSnowman), topBarMini(), held(kBigLighter),
      marker({160, 88})}},
    {{itemViewMini(), panelFrameAt({205, 112}), inPanel(kBigGreenKey), topBarMini()}},
    {{wallMini(2), topBarMini(), pictureAt(kBigBook, {237, 184}, 0.08f), marker({230, 180})}},
    {{itemViewMini(), panelFrameAt({205, 112}), inPanel(kBigBook2), topBarMini()}},
    {{wallMini(0), topBarMini(), marker({153, 181})}},
    {{pictureMini(kNumLockBg), live(0), topBarMini()}},
    {{pictureMini(kNumLockBg), pictureMini(kNumLockOpen), topBarMini(), pictureAt(kBigPurpleKey, {234, 156}, 0.08f),
      marker({226, 151})}},
    // One marker: a second one at the screen's corner would blink on the miniature's back button.
    {{wallMini(2), topBarMini(), marker({231, 139})}},
    {{pictureMini(kWallLockBg), topBarMini(), held(kBigGreenKey), held(kBigYellowKey, 181), held(kBigPurpleKey, 195)}},
    {{pictureMini(kWallLockBg), pictureMini(kWallLockOpen), topBarMini(), pictureAt(kBigCard, {242, 147}, 0.08f),
      marker({235, 144})}},
    {{wallMini(1), topBarMini(), marker({255, 149})}},
    {{pictureMini(kDoorBg), topBarMini(), held(kBigCard), marker({160, 88})}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBook,
                             .hints = kHints,
                             .limits = {.walls = 4, .items = 8, .closeups = 6, .overlays = 1, .views = 3},
                             .leaveLog = "~QXLevel30"};

}  // namespace

QXLevel30::QXLevel30() : QXRoom(kParams) {}

void QXLevel30::start() {
  flagBookTaken = flagBook2Taken = flagCardTaken = flagGreenKeyTaken = flagLighterTaken = flagPurpleKeyTaken =
      flagSnowmanTaken = flagYellowKeyTaken = 0;
  flagSnowMelted = 0;
  for (int i = 0; i < 3; ++i) numLockDigit[i] = wallKeyIn[i] = 0;
}

void QXLevel30::act_stage(int wall) {
  switch (wall) {
    case 0:
      openOnTap(kNumLockOnWall, concreteNumLock);
      break;
    case 1:
      openOnTap(kDoorOnWall, concreteDoor);
      break;
    case 2:
      pickUp(kBookOnWall, itemBook, flagBookTaken);
      openOnTap(kWallLockOnWall, concreteWallLock);
      break;
    case 3:
      openOnTap(kSnowOnWall, concreteSnow);
      openOnTap(kDrawerOnWall, concreteDrawer);
      pickUp(kLighterOnWall, itemLighter, flagLighterTaken);
      break;
  }
}

void QXLevel30::draw_stage(int wall) {
  if (wall == 2) drawWallPanel(kBookOnWall);
  if (wall == 3) drawWallPanel(kLighterOnWall);
}

void QXLevel30::draw_stage_move() {
  drawLying(kLighterOnWall, flagLighterTaken);
  drawLying(kBookOnWall, flagBookTaken);
}

void QXLevel30::act_item_views() {
  // The snowman's view stays open after the melt and shows the key that was frozen inside.
  combineInView(itemSnowman, itemLighter, itemGreenKey, flagSnowMelted);
  int& book = itemView(itemBook);
  if (frame_control(book, 1, room::kPlayArea)) {
    book = 2;
    consumeTap();
  }
}

void QXLevel30::draw_item_views() {
  if (itemView(itemBook) == 2) {
    drawItemPanel(itemBook2);
  } else if (itemView(itemSnowman) == 1 && flagSnowMelted) {
    drawItemPanel(itemGreenKey);
  } else {
    QXRoom::draw_item_views();
  }
}

void QXLevel30::act_closeups() {
  pickUpInCloseup(concreteDrawer, 1, kYellowKeyInDrawer, itemYellowKey, flagYellowKeyTaken);
  pickUpInCloseup(concreteSnow, 1, kSnowmanOnSill, itemSnowman, flagSnowmanTaken);

  // Both locks test their condition every frame, so a solved lock opens again as soon as it is reopened.
  workLockCloseup(concreteNumLock, kNumLock, numLockDigit);
  pickUpInCloseup(concreteNumLock, 2, kPurpleKeyInBox, itemPurpleKey, flagPurpleKeyTaken);

  int& wallLock = closeupState(concreteWallLock);
  if (wallLock == 1) {
    const int keys[3] = {itemGreenKey, itemYellowKey, itemPurpleKey};
    for (int k = 0; k < 3; ++k) fillSocket(kKeyholes[k].spot, keys[k], wallKeyIn[k]);
    if (wallKeyIn[0] && wallKeyIn[1] && wallKeyIn[2]) wallLock = 2;
  }
  pickUpInCloseup(concreteWallLock, 2, kCardInNiche, itemCard, flagCardTaken);

  if (useOn(concreteDoor, 1, kDoorLatch, itemCard)) winRoom();
}

void QXLevel30::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case concreteDrawer:
      drawFull(kDrawerBg);
      drawPickUpInCloseup(concreteDrawer, 1, itemYellowKey, flagYellowKeyTaken, kYellowKeyInDrawerAt, kSmallItemScale);
      break;
    case concreteSnow:
      drawFull(kSnowBg);
      drawPickUpInCloseup(concreteSnow, 1, itemSnowman, flagSnowmanTaken, kSnowmanOnSillAt, kSnowmanScale);
      break;
    case concreteNumLock:
      drawFull(kNumLockBg);
      if (state == 1) drawDigits(kDigitAt, 1.0f);
      if (state >= 2) drawFull(kNumLockOpen);
      drawPickUpInCloseup(concreteNumLock, 2, itemPurpleKey, flagPurpleKeyTaken, kPurpleKeyInBoxAt, kSmallItemScale);
      break;
    case concreteWallLock:
      drawFull(kWallLockBg);
      if (state == 1) {
        for (int k = 0; k < 3; ++k) {
          if (wallKeyIn[k]) draw(kKeyInHole + k, kKeyholes[k].keyAt);
        }
      }
      if (state >= 2) drawFull(kWallLockOpen);
      drawPickUpInCloseup(concreteWallLock, 2, itemCard, flagCardTaken, kCardInNicheAt, kSmallItemScale);
      break;
    case concreteDoor:
      drawFull(kDoorBg);
      break;
  }
}

void QXLevel30::drawDigits(const room::Point* at, float scale) {
  const int first[3] = {kTopDigit, kMiddleDigit, kBottomDigit};
  for (int i = 0; i < 3; ++i) draw(first[i] + numLockDigit[i], at[i], scale);
}

// The number lock's hint page shows its present digits, not its code.
void QXLevel30::drawHintLive(int what) {
  if (what == 0) drawDigits(kHintDigitAt, room::kMiniatureScale);
}

// The second book is only the book's open page, and the green key melts out of the snowman: neither is found.
std::vector<int> QXLevel30::itemsLying() const {
  return notTaken({{itemBook, flagBookTaken},
                   {itemCard, flagCardTaken},
                   {itemLighter, flagLighterTaken},
                   {itemPurpleKey, flagPurpleKeyTaken},
                   {itemSnowman, flagSnowmanTaken},
                   {itemYellowKey, flagYellowKeyTaken}});
}

const rooms::Registration kRegistration{"QXLevel30", &QXLevel30::scene};
