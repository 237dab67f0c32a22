// The wall slide, the tap marker, the fades and the corner buttons over the bottom bar.

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace {

// Exercises the layer's wall handling one call at a time, with no scene or director loop. Each
// test places walls through the static move_x, puts a tap into the layer's touch fields, calls the
// act or draw method and reads back positions, flags and host calls. A tap that was used clears
// tapFlag; one that hit nothing leaves it set for other handlers. SetUp turns flagStageMove on,
// because arrows move no wall without it.
class WallsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    layer = makeLayer();
    layer->flagStageMove = 1;
  }
  void walls(int a, int b, int c, int d, int shown) {
    QXMain::move_x = {a, b, c, d, 0, 0, 0};
    layer->currentStage = shown;
  }
  void tap(float x, float y) {
    layer->touchX = x;
    layer->touchY = y;
    layer->tapFlag = 1;
  }
  // Runs the slide for as many frames as it takes; answers the frame count.
  int slide() {
    int frames = 0;
    // The body must run once before the flags are tested, since it is act_gamebg that turns the
    // tap into a move. The limit of 100 ends the loop if a slide never arrives.
    do {
      layer->act_gamebg(3);
      ++frames;
    } while ((layer->flagMoveLeft || layer->flagMoveRight) && frames < 100);
    return frames;
  }
  std::shared_ptr<QXMain> layer;
};

TEST_F(WallsTest, SlidesSnapAndWrapAround) {
  struct Case {
    std::array<int, 4> before;
    int shown;
    float tapX;
    std::array<int, 4> after;
    int nowShown;
  } cases[] = {
      {{0, 480, 960, -480}, 0, 460, {-480, 0, 480, -480}, 1},  // right from wall 0
      {{0, 480, 960, -480}, 0, 20, {480, 480, -480, 0}, 3},    // left from wall 0
      {{480, 960, -480, 0}, 3, 460, {0, 480, -480, -480}, 0},  // right from wall 3
  };
  // After a slide the shown wall is at 0 and its neighbours in the ring are at -480 and 480. The
  // fourth wall is parked off screen and may share a neighbour's position: going left from wall 0,
  // wall 2 jumps from 960 to -480 to become the left neighbour of wall 3.
  for (const auto& c : cases) {
    walls(c.before[0], c.before[1], c.before[2], c.before[3], c.shown);
    tap(c.tapX, 160);
    // 32 frames for 480 fit a step of 15 a frame. The wider pitch of 500 in the next test then
    // needs 33.3 steps, so 34 frames.
    EXPECT_EQ(slide(), 32);
    EXPECT_FALSE(layer->tapFlag);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(QXMain::move_x[k], c.after[k]) << "wall " << k << " from " << c.shown;
    EXPECT_EQ(layer->currentStage, c.nowShown);
  }
}

// Five walls resting at -10 with a pitch of 500: 34 frames a slide, the ring closes over wall 4.
TEST_F(WallsTest, FiveWallsRestOffTheEdgeAndQueuedSlidesWaitTheirTurn) {
  auto run = [&](int rest, int pitch, bool queued) {
    int frames = 0;
    do {
      layer->act_gamebg(4, rest, pitch, queued);
      ++frames;
    } while ((layer->flagMoveLeft || layer->flagMoveRight) && frames < 200);
    return frames;
  };
  // Neighbours stand one pitch from the rest position: -10 + 500 = 490 and -10 - 500 = -510. Walls
  // 2 and 3 are parked at 1000.
  QXMain::move_x = {-10, 490, 1000, 1000, -510, 0, 0};
  layer->currentStage = 0;
  tap(20, 160);
  EXPECT_EQ(run(-10, 500, false), 34);
  EXPECT_EQ(layer->currentStage, 4);
  EXPECT_EQ(QXMain::move_x[4], -10);
  EXPECT_EQ(QXMain::move_x[0], 490);
  EXPECT_EQ(QXMain::move_x[3], -510);

  // Both arrows at once, queued: the left slide arrives first (32 frames), the right one starts in that frame.
  QXMain::move_x = {0, 480, 960, 960, -480, 0, 0};
  layer->currentStage = 0;
  layer->flagMoveLeft = layer->flagMoveRight = 1;
  // Two slides of 32 frames share one frame, so 32 + 32 - 1 = 63. Left then right ends on wall 0
  // again.
  EXPECT_EQ(run(0, 480, true), 63);
  EXPECT_EQ(layer->currentStage, 0);
  EXPECT_EQ(QXMain::move_x[0], 0);
  EXPECT_EQ(QXMain::move_x[1], 480);
  EXPECT_EQ(QXMain::move_x[4], -480);
}

TEST_F(WallsTest, TapOnAnArrowOverAnOverlayIsConsumedWithoutSlide) {
  walls(0, 480, 960, -480, 0);
  // Stands for an open overlay: the arrow still uses up the tap, so nothing else can react to it.
  layer->flagStageMove = 0;
  tap(460, 160);
  layer->act_gamebg(3);
  EXPECT_FALSE(layer->tapFlag);
  EXPECT_EQ(QXMain::move_x[0], 0);
  layer->currentStage = 9;  // no such wall: nothing moves
  layer->flagStageMove = 1;
  layer->act_gamebg(3);
  EXPECT_EQ(QXMain::move_x[1], 480);
}

TEST_F(WallsTest, TapMarkerFadesOverThirtyTwoFrames) {
  layer->load_image_t2d();
  layer->onTouchEnded(200, 100);
  auto hand = layer->sprite(layer->imgHand1);
  int frames = 0;
  while (QXBase::flagHandAlpha == 1) {
    layer->draw_hand();
    ++frames;
  }
  EXPECT_EQ(frames, 32);
  // Fits steps of 8 down from 255: 31 of them leave 7, and one more would go below zero.
  EXPECT_EQ(hand->opacity(), 7);
  EXPECT_EQ(hand->parent(), layer.get());
}

TEST_F(WallsTest, CornerButtonsAskTheHostByLanguage) {
  // The kinds are static and other tests change them, so this test starts from the build's own
  // set.
  QXMain::setBuildKinds();
  struct Case {
    int lan;
    float x;
    const char* method;
  } cases[] = {
      {QXMain::intEn, 30, "showChartboostInterstitialHandler"},
      {QXMain::intEn, 450, "showUnityAdsHandler"},
      {QXMain::intCn, 60, "showBaiTongRecommendAdsHandler"},  // edge of the left button
      {QXMain::intCn, 420, "showBaiTongInsertAdsHandler"},
  };
  for (const auto& c : cases) {
    QXMain::sysLan = c.lan;
    platform.host.calls.clear();
    tap(c.x, 300);
    layer->actWall(1);
    EXPECT_EQ(platform.host.calls, std::vector<std::string>{c.method});
    EXPECT_FALSE(layer->tapFlag);
  }
  platform.host.calls.clear();
  // One past the left button, whose last x is 60. The tap matches no button, so it stays pending
  // and the host is not asked.
  tap(61, 300);
  layer->actWall(1);
  EXPECT_TRUE(platform.host.calls.empty());
  EXPECT_TRUE(layer->tapFlag);
  QXMain::gameKind = 7;
  tap(30, 300);
  layer->actWall(0);
  EXPECT_TRUE(platform.host.calls.empty());
}

TEST_F(WallsTest, InterstitialProviderByKindAndLanguage) {
  QXMain::insertAdsKind = 1;
  QXMain::sysLan = QXMain::intCn;
  // The turn counter is static. Starting from 0 makes the order of the three calls predictable:
  // kind 1 alternates between the two providers in Chinese.
  QXMain::insertInt = 0;
  for (int i = 0; i < 3; ++i) layer->addAdsInsert();
  EXPECT_EQ(platform.host.calls, (std::vector<std::string>{"showAdmobAdsInsertHandler", "showBaiDuInsertAdsHandler",
                                                           "showAdmobAdsInsertHandler"}));
  platform.host.calls.clear();
  // Kind 2 does not alternate; the language alone picks the provider.
  QXMain::insertAdsKind = 2;
  layer->addAdsInsert();
  QXMain::sysLan = QXMain::intEn;
  layer->addAdsInsert();
  EXPECT_EQ(platform.host.calls, (std::vector<std::string>{"showBaiDuInsertAdsHandler", "showAdmobAdsInsertHandler"}));
}

TEST_F(WallsTest, BottomBarAndButtonsAndNoReviewWindowInThisBuild) {
  QXMain::setBuildKinds();
  layer->load_image_t2d();
  layer->drawWall(1);
  EXPECT_EQ(layer->children().size(), 3u);
  EXPECT_EQ(layer->sprRecommend4->parent(), layer.get());
  // Children stay on the layer between draws, so each part of the test needs an empty one.
  layer->removeAll();
  QXMain::gameKind = 7;
  layer->drawWall(0);
  EXPECT_EQ(layer->sortedChildren(), std::vector<engine::Node*>{layer->sprBlackBar.get()});
  layer->removeAll();
  QXMain::gameKind = 8;
  QXMain::reviewKind = 1;  // even with a review kind, the build's gameKind keeps the window off
  layer->insertWindowCount = 5;
  layer->drawInsertWindow();
  tap(140, 90);
  layer->actInsertWindow();
  EXPECT_TRUE(layer->children().empty());
  EXPECT_EQ(layer->insertWindowCount, 5);
  EXPECT_TRUE(layer->tapFlag);
  // Static, so it is put back for the tests that follow.
  QXMain::reviewKind = 0;
}

}  // namespace
