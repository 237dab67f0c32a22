// Room 23. Solution: wall 3 shows seven cut hexagons and nine beads: the number lock (wall 2) wants 7 under its
// hexagon and 9 under its bead, and gives the blue stone. The colour picture (wall 0) shows the knob's shape in a
// red dotted band pointing left and in a teal striped band pointing right: the colour lock (wall 1) opens with the
// upper knob at 270 and the lower at 90, and gives the yellow stone. Light both lamps (wall 1): each casts the wall
// lock's frame with one row lit, the upper row off off on off and the lower on off off off; the wall lock (wall 0)
// gives the green stone. The door (wall 2) takes blue left, yellow middle and green right; the third stone wins.
#include "rooms/14-25/level23.h"

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level23;
using room::heldMini;
using room::live;
using room::marker;
using room::miniAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBlueStone, kBigGreenStone, kBigYellowStone};

constexpr int kLiveDigits = 0, kLiveKnobs = 1;

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(3), topBarMini(), marker({228, 131}), marker({269, 117}, 1)}},
    {{wallMini(0), topBarMini(), marker({283, 138})}},
    {{pictureMini(kColorClueBg), topBarMini(), marker({245, 135}), marker({245, 169}, 1)}},
    {{wallMini(1), topBarMini(), pictureMini(kLamp1Lit), pictureMini(kLamp2Lit), marker({177, 104}),
      marker({250, 104}, 1)}},
    {{wallMini(2), topBarMini(), marker({211, 158})}},
    {{pictureMini(kNumLockBg), topBarMini(), live(kLiveDigits), marker({211, 146}), marker({251, 146}, 1)}},
    {{pictureMini(kNumLockBg), pictureMini(kNumLockOpen),
      pictureMini(kBigBlueStone, miniAt(kBlueStoneInLockAt, kStoneScale)), marker({263, 121})}},
    {{wallMini(1), topBarMini(), marker({180, 179})}},
    {{pictureMini(kColorLockBg), pictureMini(kColorLockCover), live(kLiveKnobs), topBarMini(), marker({255, 133}),
      marker({255, 160}, 1)}},
    {{pictureMini(kColorLockBg), live(kLiveKnobs),
      pictureMini(kBigYellowStone, miniAt(kYellowStoneInLockAt, kStoneScale)), topBarMini(), marker({206, 137})}},
    {{wallMini(0), topBarMini(), marker({237, 142})}},
    {{pictureMini(kWallLockBg), topBarMini()}},
    {{pictureMini(kWallLockBg), pictureMini(kWallLockOpen),
      pictureMini(kBigGreenStone, miniAt(kGreenStoneInLockAt, kStoneScale)), marker({227, 157})}},
    {{wallMini(2), topBarMini(), marker({175, 142})}},
    // The door's page shows the three stones held two slots apart, in the order of the sockets.
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kBlueStone, 0), heldMini(kYellowStone, 2), heldMini(kGreenStone, 4),
      marker({160, 88}), marker({188, 88}, 1), marker({216, 88}, 2)}},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBlueStone,
                             .hints = kHints,
                             .opens = kOpens,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 0, .views = 3}};

}  // namespace

QXLevel23::QXLevel23() : RoomScene(kParams) {}

void QXLevel23::act_stage(int wall) {
  // A lamp only ever switches on; a tap on a lit one is taken and changes nothing.
  auto lamp = [this](const room::Rect& spot, int& on) {
    if (!frame_control(overlay(), 0, spot)) return;
    on = 1;
    consumeTap();
  };
  // The colour lock's spot, which the table tests first, lies below both lamps.
  if (wall == 1) {
    lamp(kLamp1OnWall, st.light1On);
    lamp(kLamp2OnWall, st.light2On);
  }
}

// The lit lamps slide with wall 1.
void QXLevel23::draw_stage_move() {
  const room::Point at{kLitAt.x + static_cast<float>(move_x[1]), kLitAt.y};
  if (st.light1On) draw(kLamp1Lit, at);
  if (st.light2On) draw(kLamp2Lit, at);
}

// Each lock opens on its stone, which the table hands out.
void QXLevel23::act_closeups() {
  workLockCloseup(kNumLockView, kNumLock, st.numLockDigit);
  workLockCloseup(kColorLockView, kColorLock, st.colorLockAngle);
  workLockCloseup(kWallLockView, kWallLock, st.wallLockSwitch);

  if (closeupState(kDoorView) != 1) return;
  fillSocket(kBlueSocket.spot, kBlueStone, st.doorStoneIn[0]);
  fillSocket(kYellowSocket.spot, kYellowStone, st.doorStoneIn[2]);
  fillSocket(kGreenSocket.spot, kGreenStone, st.doorStoneIn[1]);
  winWhenAllIn(st.doorStoneIn, st.winOnce);
}

void QXLevel23::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kColorClueView:
      drawFull(kColorClueBg);
      break;
    case kNumLockView:
      drawFull(kNumLockBg);
      if (state == 1) {
        draw(kLeftDigit + st.numLockDigit[0], kLeftDigitAt);
        draw(kRightDigit + st.numLockDigit[1], kRightDigitAt);
      } else {
        drawFull(kNumLockOpen);
      }
      break;
    case kColorLockView:
      drawFull(kColorLockBg);
      if (state == 1) drawFull(kColorLockCover);
      drawTurned(kUpperKnob, kUpperKnobAt, static_cast<float>(st.colorLockAngle[0]));
      drawTurned(kLowerKnob, kLowerKnobAt, static_cast<float>(st.colorLockAngle[1]));
      break;
    case kWallLockView:
      drawFull(kWallLockBg);
      if (state == 1) {
        for (int k = 0; k < 8; ++k) {
          if (st.wallLockSwitch[k]) draw(kSwitchOn + k, kSwitchOnAt[k]);
        }
      } else {
        drawFull(kWallLockOpen);
      }
      break;
    case kDoorView:
      drawFull(kDoorBg);
      if (st.winOnce) break;
      if (st.doorStoneIn[0]) draw(kBigBlueStone, kBlueSocket.stoneAt, kStoneScale);
      if (st.doorStoneIn[2]) draw(kBigYellowStone, kYellowSocket.stoneAt, kStoneScale);
      if (st.doorStoneIn[1]) draw(kBigGreenStone, kGreenSocket.stoneAt, kStoneScale);
      break;
  }
}

// The number lock's page shows its present wheels; the colour lock's pages show the knobs upright, as they start.
void QXLevel23::drawHintLive(int what) {
  if (what == kLiveDigits) {
    draw(kLeftDigit + st.numLockDigit[0], kHintLeftDigitAt, room::kMiniatureScale);
    draw(kRightDigit + st.numLockDigit[1], kHintRightDigitAt, room::kMiniatureScale);
  } else if (what == kLiveKnobs) {
    drawUnturned(kUpperKnob, kHintUpperKnobAt, room::kMiniatureScale);
    drawUnturned(kLowerKnob, kHintLowerKnobAt, room::kMiniatureScale);
  }
}

const rooms::Registration kRegistration{"QXLevel23", &QXLevel23::scene};
