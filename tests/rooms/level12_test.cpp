// Room 12 on fake platform services: the mended hint 9, which shows the box where it lies on wall 1 (the ball's
// place was shown before), and the drawer that stays shut at its start and opens at once on its code.
#include "rooms/6-13/level12.h"

#include <gtest/gtest.h>

#include "fake_platform.h"

namespace {

using namespace level12;

class Level12Test : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.install();
    QXMain::flagChangeStageNum = 12;
    QXMain::flagContinue = 0;
    QXMain::hintKind = 1;
    QXMain::gameKind = 8;
    QXMain::sysLan = QXMain::intEn;
    room = QXLevel12::create();
    ASSERT_TRUE(room);
  }
  void tap(float x, float y) {
    room->tapFlag = 1;
    room->touchX = x;
    room->touchY = y;
    room->update();
  }
  void frame() { room->update(); }
  // Where a sprite lands when drawn left top at (x, y) at `scale`, by the game's own drawing.
  engine::Vec2 placed(int id, int x, int y, float scale) {
    room->drawImageSize(room->sprite(id), x, y, scale, QXBase::leftTop);
    return room->sprite(id)->position();
  }

  fakes::FakePlatform platform;
  std::shared_ptr<QXLevel12> room;
};

TEST_F(Level12Test, HintNineShowsTheBoxWhereItLiesOnWallOne) {
  room->hintUnlock[12][9] = 1;
  tap(460, 20);
  tap(260, 140);  // cell of hint 9: column 3, row 1
  ASSERT_EQ(room->hintShow[12][9], 1);
  QXBase::cicleAniFrame = 0;
  frame();
  const engine::Vec2 box = room->sprite(kBigBox)->position();
  const engine::Vec2 mark = room->sprite(room->imgToolSearchMark[0])->position();
  const engine::Vec2 wanted = placed(kIconBox, 249, 174, 0.04f);  // the box's icon shares its picture and size
  EXPECT_FLOAT_EQ(box.x, wanted.x);
  EXPECT_FLOAT_EQ(box.y, wanted.y);
  const engine::Vec2 ballPlace = placed(kIconBox, 239, 164, 0.04f);
  EXPECT_NE(box.x, ballPlace.x);
  room->drawImage(room->sprite(room->imgToolSearchMark[1]), 239, 167, QXBase::leftTop);
  const engine::Vec2 wantedMark = room->sprite(room->imgToolSearchMark[1])->position();
  EXPECT_FLOAT_EQ(mark.x, wantedMark.x);
  EXPECT_FLOAT_EQ(mark.y, wantedMark.y);
}

TEST_F(Level12Test, DrawerShutAtTheStartOpensAtOnceWhenReopenedOnItsCode) {
  room->change_concrete(kDrawerView);
  frame();
  EXPECT_EQ(room->concrete_frame[kDrawerView], 1) << "0 0 0 0 is not the code";
  room->st.drawerDigit[0] = 1, room->st.drawerDigit[1] = 3, room->st.drawerDigit[2] = 5, room->st.drawerDigit[3] = 0;
  room->change_concrete(kDrawerView);
  frame();
  EXPECT_EQ(room->concrete_frame[kDrawerView], 2);
  tap(300, 280);
  EXPECT_EQ(room->taken(kStoneRight), 1);
  EXPECT_EQ(room->concrete_frame[kDrawerView], 3);
}

}  // namespace
