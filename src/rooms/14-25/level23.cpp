// Room 23. Solution: wall 3 shows seven cut hexagons and nine beads: the number lock (wall 2) wants 7 under its
// hexagon and 9 under its bead, and gives the blue stone. The colour picture (wall 0) shows the knob's shape in a
// red dotted band pointing left and in a teal striped band pointing right: the colour lock (wall 1) opens with the
// upper knob at 270 and the lower at 90, and gives the yellow stone. Light both lamps (wall 1): each casts the wall
// lock's frame with one row lit, the upper row off off on off and the lower on off off off; the wall lock (wall 0)
// gives the green stone. The door (wall 2) takes blue left, yellow middle and green right; the third stone wins.
#include "rooms/14-25/level23.h"

#include <algorithm>

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level23;
using room::live;
using room::marker;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBlueStone, kBigGreenStone, kBigYellowStone};

constexpr int kLiveDigits = 0, kLiveKnobs = 1;
constexpr float kMiniStone = kHintStoneScale;

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(3), topBarMini(), marker({228, 131}), marker({269, 117}, 1)}},
    {{wallMini(0), topBarMini(), marker({283, 138})}},
    {{pictureMini(kColorClueBg), topBarMini(), marker({245, 135}), marker({245, 169}, 1)}},
    {{wallMini(1), topBarMini(), pictureMini(kLamp1Lit), pictureMini(kLamp2Lit), marker({177, 104}),
      marker({250, 104}, 1)}},
    {{wallMini(2), topBarMini(), marker({211, 158})}},
    {{pictureMini(kNumLockBg), topBarMini(), live(kLiveDigits), marker({211, 146}), marker({251, 146}, 1)}},
    {{pictureMini(kNumLockBg), pictureMini(kNumLockOpen), pictureAt(kBigBlueStone, {270, 125}, kMiniStone),
      marker({263, 121})}},
    {{wallMini(1), topBarMini(), marker({180, 179})}},
    {{pictureMini(kColorLockBg), pictureMini(kColorLockCover), live(kLiveKnobs), topBarMini(), marker({255, 133}),
      marker({255, 160}, 1)}},
    {{pictureMini(kColorLockBg), live(kLiveKnobs), pictureAt(kBigYellowStone, {213, 141}, kMiniStone), topBarMini(),
      marker({206, 137})}},
    {{wallMini(0), topBarMini(), marker({237, 142})}},
    {{pictureMini(kWallLockBg), topBarMini()}},
    {{pictureMini(kWallLockBg), pictureMini(kWallLockOpen), pictureAt(kBigGreenStone, {235, 161}, kMiniStone),
      marker({227, 157})}},
    {{wallMini(2), topBarMini(), marker({175, 142})}},
    {{pictureMini(kDoorBg), topBarMini(), pictureAt(kBigBlueStone, {167, 92}, kMiniStone),
      pictureAt(kBigYellowStone, {195, 92}, kMiniStone), pictureAt(kBigGreenStone, {223, 92}, kMiniStone),
      marker({160, 88}), marker({188, 88}, 1), marker({216, 88}, 2)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBlueStone,
                             .hints = kHints,
                             .limits = {.walls = 4, .items = 3, .closeups = 6, .overlays = 0, .views = 3}};

}  // namespace

QXLevel23::QXLevel23() : QXRoom(kParams) {}

void QXLevel23::start() {
  flagBlueStoneTaken = flagGreenStoneTaken = flagYellowStoneTaken = 0;
  flagLight1On = flagLight2On = 0;
  std::fill_n(numLockDigit, 2, 0);
  std::fill_n(colorLockAngle, 2, 0);
  std::fill_n(wallLockSwitch, 8, 0);
  std::fill_n(doorStoneIn, 3, 0);
  flagWinOnce = false;
}

void QXLevel23::act_stage(int wall) {
  // A lamp only ever switches on; a tap on a lit one is taken and changes nothing.
  auto lamp = [this](const room::Rect& spot, int& on) {
    if (!frame_control(overlay(), 0, spot)) return;
    on = 1;
    consumeTap();
  };
  switch (wall) {
    case 0:
      openOnTap(kColorClueOnWall, concreteColorClue);
      openOnTap(kWallLockOnWall, concreteWallLock);
      break;
    case 1:
      lamp(kLamp1OnWall, flagLight1On);
      lamp(kLamp2OnWall, flagLight2On);
      openOnTap(kColorLockOnWall, concreteColorLock);
      break;
    case 2:
      openOnTap(kNumLockOnWall, concreteNumLock);
      openOnTap(kDoorOnWall, concreteDoor);
      break;
  }
}

// The lit lamps slide with wall 1.
void QXLevel23::draw_stage_move() {
  const room::Point at{kLitAt.x + static_cast<float>(move_x[1]), kLitAt.y};
  if (flagLight1On) draw(kLamp1Lit, at);
  if (flagLight2On) draw(kLamp2Lit, at);
}

void QXLevel23::act_closeups() {
  workLockCloseup(concreteNumLock, kNumLock, numLockDigit);
  pickUpInCloseup(concreteNumLock, 2, kBlueStoneInLock, itemBlueStone, flagBlueStoneTaken);
  workLockCloseup(concreteColorLock, kColorLock, colorLockAngle);
  pickUpInCloseup(concreteColorLock, 2, kYellowStoneInLock, itemYellowStone, flagYellowStoneTaken);
  workLockCloseup(concreteWallLock, kWallLock, wallLockSwitch);
  pickUpInCloseup(concreteWallLock, 2, kGreenStoneInLock, itemGreenStone, flagGreenStoneTaken);

  if (closeupState(concreteDoor) != 1) return;
  fillSocket(kBlueSocket.spot, itemBlueStone, doorStoneIn[0]);
  fillSocket(kYellowSocket.spot, itemYellowStone, doorStoneIn[2]);
  fillSocket(kGreenSocket.spot, itemGreenStone, doorStoneIn[1]);
  winWhenAllIn(doorStoneIn, flagWinOnce);
}

void QXLevel23::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case concreteColorClue:
      drawFull(kColorClueBg);
      break;
    case concreteNumLock:
      drawFull(kNumLockBg);
      if (state == 1) {
        draw(kLeftDigit + numLockDigit[0], kLeftDigitAt);
        draw(kRightDigit + numLockDigit[1], kRightDigitAt);
      } else {
        drawFull(kNumLockOpen);
        drawOpenLock(state, itemBlueStone, flagBlueStoneTaken, kBlueStoneInLockAt);
      }
      break;
    case concreteColorLock:
      drawFull(kColorLockBg);
      if (state == 1) drawFull(kColorLockCover);
      drawTurned(kUpperKnob, kUpperKnobAt, static_cast<float>(colorLockAngle[0]));
      drawTurned(kLowerKnob, kLowerKnobAt, static_cast<float>(colorLockAngle[1]));
      if (state != 1) drawOpenLock(state, itemYellowStone, flagYellowStoneTaken, kYellowStoneInLockAt);
      break;
    case concreteWallLock:
      drawFull(kWallLockBg);
      if (state == 1) {
        for (int k = 0; k < 8; ++k) {
          if (wallLockSwitch[k]) draw(kSwitchOn + k, kSwitchOnAt[k]);
        }
      } else {
        drawFull(kWallLockOpen);
        drawOpenLock(state, itemGreenStone, flagGreenStoneTaken, kGreenStoneInLockAt);
      }
      break;
    case concreteDoor:
      drawFull(kDoorBg);
      if (flagWinOnce) break;
      if (doorStoneIn[0]) draw(kBigBlueStone, kBlueSocket.stoneAt, kStoneScale);
      if (doorStoneIn[2]) draw(kBigYellowStone, kYellowSocket.stoneAt, kStoneScale);
      if (doorStoneIn[1]) draw(kBigGreenStone, kGreenSocket.stoneAt, kStoneScale);
      break;
  }
}

void QXLevel23::drawOpenLock(int state, int item, int taken, room::Point stoneAt) {
  if (state == 2 && !taken) draw(kItemPictures[item - 1], stoneAt, kStoneScale);
  if (state == 3) drawItemPanel(item);
}

// The number lock's page shows its present wheels; the colour lock's pages show the knobs upright, as they start.
void QXLevel23::drawHintLive(int what) {
  if (what == kLiveDigits) {
    draw(kLeftDigit + numLockDigit[0], kHintLeftDigitAt, room::kMiniatureScale);
    draw(kRightDigit + numLockDigit[1], kHintRightDigitAt, room::kMiniatureScale);
  } else if (what == kLiveKnobs) {
    drawUnturned(kUpperKnob, kHintUpperKnobAt, room::kMiniatureScale);
    drawUnturned(kLowerKnob, kHintLowerKnobAt, room::kMiniatureScale);
  }
}

std::vector<int> QXLevel23::itemsLying() const {
  return notTaken({{itemBlueStone, flagBlueStoneTaken},
                   {itemGreenStone, flagGreenStoneTaken},
                   {itemYellowStone, flagYellowStoneTaken}});
}

const rooms::Registration kRegistration{"QXLevel23", &QXLevel23::scene};
