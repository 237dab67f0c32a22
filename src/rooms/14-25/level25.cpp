// Room 25. Solution: take the brush beside the toilet (wall 1) and scrub the window's pane (wall 1): the glass shows
// sun then moon in two round frames, the faces of the dial box under the window: set sun, moon for the blue star.
// The card on the bed (wall 0) has nine red circle pips, the card behind the washstand's curtain (wall 3) four blue
// triangle pips; the strongbox (wall 2) tags its left wheel with a blue triangle and its right with a red circle: 4, 9
// gives the green star. The sampler above the knob panel (wall 2) shows red circle, green triangle, blue square: set
// the knobs so for the yellow star. The door (wall 1) takes yellow left, blue middle, green right; the third one wins.
#include "rooms/14-25/level25.h"

#include <algorithm>

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level25;
using room::live;
using room::marker;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBlueStar, kBigGreenStar, kBigYellowStar, kBigCard4, kBigCard9, kBigBrush};

// Hint k shows text row 2k. Live pictures name a lock in the order of locks().
const room::HintPage kHints[] = {
    {{wallMini(1), topBarMini(), marker({240, 172})}},
    {{pictureMini(kToiletBg), topBarMini(), pictureAt(kBigBrush, {271, 158}, 0.12f), marker({268, 157})}},
    {{wallMini(1), topBarMini(), marker({214, 125})}},
    {{pictureMini(kWindowBg), pictureMini(kWindowDirt), topBarMini(), pictureAt(kBigBrush, {167, 92}, 0.08f),
      marker({160, 88}), marker({246, 133}, 1)}},
    {{pictureMini(kWindowBg), pictureMini(kWindowClean), topBarMini(), marker({246, 133})}},
    {{wallMini(1), topBarMini(), marker({254, 164})}},
    {{pictureMini(kStrLockBg), live(0), topBarMini(), marker({225, 158}), marker({256, 158}, 1)}},
    {{pictureMini(kStrLockBg), pictureMini(kStrLockOpen), pictureAt(kBigBlueStar, {243, 168}, 0.12f), topBarMini(),
      marker({239, 167})}},
    {{wallMini(0), topBarMini(), marker({239, 178})}},
    {{pictureMini(kBedBg), pictureAt(kBigCard9, {228, 171}, 0.08f), topBarMini(), marker({221, 167})}},
    {{wallMini(3), topBarMini(), marker({259, 164})}},
    // Hints 11 and 14 show one marker each: a second one would blink on the back button at the screen's corner.
    {{pictureMini(kCurtainBg), pictureAt(kBigCard4, {242, 154}, 0.08f), topBarMini(), marker({235, 150})}},
    {{wallMini(2), topBarMini(), marker({199, 175})}},
    {{pictureMini(kNumLockBg), live(1), topBarMini(), marker({236, 150}), marker({280, 150}, 1)}},
    {{pictureMini(kNumLockBg), pictureMini(kNumLockOpen), pictureAt(kBigGreenStar, {265, 156}, 0.12f), topBarMini(),
      marker({261, 156})}},
    {{wallMini(2), topBarMini(), marker({277, 104})}},
    {{wallMini(2), topBarMini(), marker({291, 165})}},
    {{pictureMini(kColorLockBg), live(2), topBarMini(), marker({263, 148})}},
    {{pictureMini(kColorLockBg), pictureMini(kColorLockOpen), pictureAt(kBigYellowStar, {265, 152}, 0.12f),
      topBarMini(), marker({262, 152})}},
    {{wallMini(1), topBarMini(), marker({300, 145})}},
    {{pictureMini(kDoorBg), topBarMini(), pictureAt(kBigYellowStar, {167, 92}, 0.08f),
      pictureAt(kBigBlueStar, {195, 92}, 0.08f), pictureAt(kBigGreenStar, {223, 92}, 0.08f), marker({160, 88}),
      marker({188, 88}, 1), marker({216, 88}, 2)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBlueStar,
                             .hints = kHints,
                             .limits = {.walls = 4, .items = 6, .closeups = 9, .overlays = 0, .views = 3}};

}  // namespace

QXLevel25::QXLevel25() : QXRoom(kParams) {}

std::array<QXLevel25::Lock, 3> QXLevel25::locks() {
  return {Lock{kStrLock, concreteStrLock, strLockButton, itemBlueStar, flagBlueStarTaken, kStrLockBg, kStrLockOpen,
               kDialFace},
          Lock{kNumLock, concreteNumLock, numLockDigit, itemGreenStar, flagGreenStarTaken, kNumLockBg, kNumLockOpen,
               kLeftDigit},
          Lock{kColorLock, concreteColorLock, colorLockButton, itemYellowStar, flagYellowStarTaken, kColorLockBg,
               kColorLockOpen, kColorFace}};
}

void QXLevel25::start() {
  flagBlueStarTaken = flagGreenStarTaken = flagYellowStarTaken = 0;
  flagPoker4Taken = flagPoker9Taken = flagBrushTaken = 0;
  flagWindowClean = 0;
  for (Lock l : locks()) std::copy_n(l.layout.start, l.layout.buttons.count, l.values);
  std::fill_n(doorStarIn, 3, 0);
  flagWinOnce = false;
}

void QXLevel25::act_stage(int wall) {
  switch (wall) {
    case 0:
      openOnTap(kBedOnWall, concreteBed);
      break;
    case 1:
      openOnTap(kToiletOnWall, concreteToilet);
      openOnTap(kWindowOnWall, concreteWindow);
      openOnTap(kStrLockOnWall, concreteStrLock);
      openOnTap(kDoorOnWall, concreteDoor);
      break;
    case 2:
      openOnTap(kNumLockOnWall, concreteNumLock);
      openOnTap(kColorLockOnWall, concreteColorLock);
      break;
    case 3:
      openOnTap(kCurtainOnWall, concreteCurtain);
      break;
  }
}

void QXLevel25::act_closeups() {
  pickUpInCloseup(concreteToilet, 1, kBrushInToilet.spot, itemBrush, flagBrushTaken);
  useUpOn(concreteWindow, 1, kWindowPane, itemBrush, flagWindowClean);
  pickUpInCloseup(concreteBed, 1, kCard9OnBed.spot, itemPoker9, flagPoker9Taken);
  pickUpInCloseup(concreteCurtain, 1, kCard4OnSill.spot, itemPoker4, flagPoker4Taken);
  // Number, button, colour lock: the order in which their taps are tested.
  for (int k : {1, 0, 2}) {
    Lock l = locks()[static_cast<size_t>(k)];
    workLockCloseup(l.closeup, l.layout.buttons, l.values);
    pickUpInCloseup(l.closeup, 2, l.layout.star.spot, l.star, l.taken);
  }
  if (closeupState(concreteDoor) != 1) return;
  fillSocket(kSockets[0].spot, itemYellowStar, doorStarIn[2]);
  fillSocket(kSockets[1].spot, itemBlueStar, doorStarIn[0]);
  fillSocket(kSockets[2].spot, itemGreenStar, doorStarIn[1]);
  winWhenAllIn(doorStarIn, flagWinOnce);
}

void QXLevel25::draw_closeups() {
  switch (concreteNumber) {
    case concreteToilet:
      drawFull(kToiletBg);
      drawPickUpInCloseup(concreteToilet, 1, itemBrush, flagBrushTaken, kBrushInToilet.drawAt, kBrushInToilet.scale);
      return;
    case concreteBed:
      drawFull(kBedBg);
      drawPickUpInCloseup(concreteBed, 1, itemPoker9, flagPoker9Taken, kCard9OnBed.drawAt, kCard9OnBed.scale);
      return;
    case concreteCurtain:
      drawFull(kCurtainBg);
      drawPickUpInCloseup(concreteCurtain, 1, itemPoker4, flagPoker4Taken, kCard4OnSill.drawAt, kCard4OnSill.scale);
      return;
    case concreteWindow:
      drawFull(kWindowBg);
      drawFull(flagWindowClean ? kWindowClean : kWindowDirt);
      return;
    case concreteDoor: {
      drawFull(kDoorBg);
      if (flagWinOnce) return;
      const int stars[3] = {itemYellowStar, itemBlueStar, itemGreenStar};
      const int in[3] = {doorStarIn[2], doorStarIn[0], doorStarIn[1]};
      for (int s = 0; s < 3; ++s) {
        if (in[s]) draw(kItemPictures[stars[s] - 1], kSockets[s].starAt, kStarInSocketScale);
      }
      return;
    }
  }
  for (Lock l : locks()) {
    if (l.closeup != concreteNumber) continue;
    drawFull(l.background);
    if (closeupState(l.closeup) == 1) drawFaces(l, l.layout.faceAt, 1.0f);
    if (closeupState(l.closeup) >= 2) drawFull(l.opened);
    drawPickUpInCloseup(l.closeup, 2, l.star, l.taken, l.layout.star.drawAt, l.layout.star.scale);
  }
}

// Button i shows face `value` of its own set of pictures: each set holds one picture a value.
void QXLevel25::drawFaces(const Lock& l, const Point* at, float scale) {
  const room::WheelLock& b = l.layout.buttons;
  const int perButton = b.high - b.low + 1;
  for (int i = 0; i < b.count; ++i) draw(l.faces + i * perButton + l.values[i], at[i], scale);
}

// A lock's hint page shows that lock's present values over its miniature.
void QXLevel25::drawHintLive(int lock) {
  if (!shell::inRange(lock, 3)) return;
  const Lock l = locks()[static_cast<size_t>(lock)];
  drawFaces(l, l.layout.hintFaceAt, room::kMiniatureScale);
}

std::vector<int> QXLevel25::itemsLying() const {
  return notTaken({{itemBlueStar, flagBlueStarTaken},
                   {itemGreenStar, flagGreenStarTaken},
                   {itemYellowStar, flagYellowStarTaken},
                   {itemPoker4, flagPoker4Taken},
                   {itemPoker9, flagPoker9Taken},
                   {itemBrush, flagBrushTaken}});
}

const rooms::Registration kRegistration{"QXLevel25", &QXLevel25::scene};
