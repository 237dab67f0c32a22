// Room 25. Solution: take the brush beside the toilet (wall 1) and scrub the window's pane (wall 1): the glass shows
// sun then moon in two round frames, the faces of the dial box right of the toilet: set sun, moon for the blue star.
// The card on the bed (wall 0) has nine red circle pips, the card behind the washstand's curtain (wall 3) four blue
// triangle pips; the strongbox (wall 2) tags its left wheel with a blue triangle and its right with a red circle: 4, 9
// gives the green star. The sampler above the knob panel (wall 2) shows red circle, green triangle, blue square: set
// the knobs so for the yellow star. The door (wall 1) takes yellow left, blue middle, green right; the third one wins.
#include "rooms/14-25/level25.h"

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level25;
using room::heldMini;
using room::live;
using room::lyingMini;
using room::marker;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBlueStar, kBigGreenStar, kBigYellowStar, kBigCard4, kBigCard9, kBigBrush};

// Hint k shows text row 2k. Live pictures name a lock in the order of locks().
const room::HintPage kHints[] = {
    {{wallMini(1), topBarMini(), marker({240, 172})}},
    {{pictureMini(kToiletBg), topBarMini(), lyingMini(kBrushInToilet), marker({268, 157})}},
    {{wallMini(1), topBarMini(), marker({214, 125})}},
    {{pictureMini(kWindowBg), pictureMini(kWindowDirt), topBarMini(), heldMini(kBrush, 0), marker({160, 88}),
      marker({246, 133}, 1)}},
    {{pictureMini(kWindowBg), pictureMini(kWindowClean), topBarMini(), marker({246, 133})}},
    {{wallMini(1), topBarMini(), marker({254, 164})}},
    {{pictureMini(kStrLockBg), live(0), topBarMini(), marker({225, 158}), marker({256, 158}, 1)}},
    {{pictureMini(kStrLockBg), pictureMini(kStrLockOpen), lyingMini(kStrLock.star), topBarMini(), marker({239, 167})}},
    {{wallMini(0), topBarMini(), marker({239, 178})}},
    {{pictureMini(kBedBg), lyingMini(kCard9OnBed), topBarMini(), marker({221, 167})}},
    {{wallMini(3), topBarMini(), marker({259, 164})}},
    // Hints 11 and 14 show one marker each: a second one would blink on the back button at the screen's corner.
    {{pictureMini(kCurtainBg), lyingMini(kCard4OnSill), topBarMini(), marker({235, 150})}},
    {{wallMini(2), topBarMini(), marker({199, 175})}},
    {{pictureMini(kNumLockBg), live(1), topBarMini(), marker({236, 150}), marker({280, 150}, 1)}},
    {{pictureMini(kNumLockBg), pictureMini(kNumLockOpen), lyingMini(kNumLock.star), topBarMini(), marker({261, 156})}},
    {{wallMini(2), topBarMini(), marker({277, 104})}},
    {{wallMini(2), topBarMini(), marker({291, 165})}},
    {{pictureMini(kColorLockBg), live(2), topBarMini(), marker({263, 148})}},
    {{pictureMini(kColorLockBg), pictureMini(kColorLockOpen), lyingMini(kColorLock.star), topBarMini(),
      marker({262, 152})}},
    {{wallMini(1), topBarMini(), marker({300, 145})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kYellowStar, 0), heldMini(kBlueStar, 2), heldMini(kGreenStar, 4),
      marker({160, 88}), marker({188, 88}, 1), marker({216, 88}, 2)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBlueStar,
                             .hints = kHints,
                             .opens = kOpens,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 0, .views = 3}};

}  // namespace

QXLevel25::QXLevel25() : RoomScene(kParams) {}

std::array<QXLevel25::Lock, 3> QXLevel25::locks() {
  return {Lock{kStrLock, st.strLockButton, kStrLockBg, kStrLockOpen, kDialFace},
          Lock{kNumLock, st.numLockDigit, kNumLockBg, kNumLockOpen, kLeftDigit},
          Lock{kColorLock, st.colorLockButton, kColorLockBg, kColorLockOpen, kColorFace}};
}

void QXLevel25::act_closeups() {
  useUpOn(kWindowView, 1, kWindowPane, kBrush, st.windowClean);
  // Number, button, colour lock: the order in which their taps are tested.
  for (int k : {1, 0, 2}) {
    const Lock l = locks()[static_cast<size_t>(k)];
    workLockCloseup(l.closeup(), l.layout.buttons, l.values);
  }
  if (closeupState(kDoorView) != 1) return;
  fillSocket(kSockets[0].spot, kYellowStar, st.doorStarIn[2]);
  fillSocket(kSockets[1].spot, kBlueStar, st.doorStarIn[0]);
  fillSocket(kSockets[2].spot, kGreenStar, st.doorStarIn[1]);
  winWhenAllIn(st.doorStarIn, st.winOnce);
}

// The items lying in the close-ups and their panels are the tables', drawn over this.
void QXLevel25::draw_closeups() {
  switch (concreteNumber) {
    case kToiletView:
      drawFull(kToiletBg);
      return;
    case kBedView:
      drawFull(kBedBg);
      return;
    case kCurtainView:
      drawFull(kCurtainBg);
      return;
    case kWindowView:
      drawFull(kWindowBg);
      drawFull(st.windowClean ? kWindowClean : kWindowDirt);
      return;
    case kDoorView: {
      drawFull(kDoorBg);
      if (st.winOnce) return;
      const int stars[3] = {kYellowStar, kBlueStar, kGreenStar};
      const int in[3] = {st.doorStarIn[2], st.doorStarIn[0], st.doorStarIn[1]};
      for (int s = 0; s < 3; ++s) {
        if (in[s]) draw(kItemPictures[stars[s] - 1], kSockets[s].starAt, kStarInSocketScale);
      }
      return;
    }
  }
  for (Lock l : locks()) {
    if (l.closeup() != concreteNumber) continue;
    drawFull(l.background);
    if (closeupState(l.closeup()) == 1) drawFaces(l, l.layout.faceAt, 1.0f);
    if (closeupState(l.closeup()) >= 2) drawFull(l.opened);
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

const rooms::Registration kRegistration{"QXLevel25", &QXLevel25::scene};
