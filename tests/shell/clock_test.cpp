// The play clock, its display, and the coins it earns and that are spent.

#include <gtest/gtest.h>

#include <climits>

#include "shell_fixture.h"

namespace {

class ClockTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // These are statics and outlive a test; without the reset, coins and a started clock would
    // leak into the next one.
    QXMain::clockStarted = false;
    QXMain::time_dis = 0;
    QXMain::coinCount = 0;
    QXMain::addCoinKind = 1;
    QXMain::timeNum = 0;
    layer = makeLayer();
    layer->createCoinLabels();
    layer->createTimeLabels();
  }

  // The room's start: the reset of game_init, then the clock.
  void startRoom() {
    QXMain::coinGap = 1;
    QXMain::coinTime = 0;
    layer->savedPlayTime = 0;
    layer->time_ready();
    // Later frame times are offsets from this reading, so a test can start a room at any clock
    // value.
    start = platform.clock.ms();
  }

  // One room frame at the given clock reading.
  void frameAt(int64_t ms) {
    // The clock must move before time_start, which works out the play time from it.
    platform.clock.setMs(start + ms);
    layer->time_start();
    layer->drawCoinCount(200, 40);
  }

  std::shared_ptr<QXMain> layer;
  int64_t start = 0;
};

TEST_F(ClockTest, DisplayPiecesAndTheTenHourCap) {
  struct Case {
    int64_t ms;
    // 754'000 ms is 754 s, or 12 * 60 + 34. The last case is 10 h 5 min and must show 10:00:00,
    // with the play time itself held at 36'000'000.
    int h, m, s;
  } cases[] = {{59'999, 0, 0, 59}, {3'600'000, 1, 0, 0}, {754'000, 0, 12, 34}, {36'300'000, 10, 0, 0}};
  startRoom();
  for (const auto& c : cases) {
    frameAt(c.ms);
    EXPECT_EQ(layer->timeHour, c.h) << c.ms;
    EXPECT_EQ(layer->timeMinute, c.m) << c.ms;
    EXPECT_EQ(layer->timeSecond, c.s) << c.ms;
  }
  EXPECT_EQ(QXMain::time, 36'000'000);
}

TEST_F(ClockTest, ClockLabelsShowLeadingZerosOnlyWhenNeeded) {
  startRoom();
  frameAt(59'999);
  layer->drawstring_time();
  auto& t = layer->timeLabel;
  EXPECT_EQ(t[1]->string(), "0");
  EXPECT_EQ(t[2]->string(), "59");
  EXPECT_EQ(t[4]->parent(), layer.get());  // "0" before the minutes
  EXPECT_EQ(t[6]->parent(), nullptr);      // none before 59 seconds
  EXPECT_FLOAT_EQ(t[1]->position().x, 121 * 2);
  EXPECT_FLOAT_EQ(t[2]->position().x, 137 * 2);
  EXPECT_FLOAT_EQ(t[7]->position().x, 60 * 2);
  frameAt(605'000);  // 0:10:05
  layer->drawstring_time();
  EXPECT_EQ(t[4]->parent(), nullptr);
  EXPECT_EQ(t[6]->parent(), layer.get());
  // Two-digit minutes start 8 logical units further left than one digit, 113 against 121; the
  // factor 2 turns logical units into pixels.
  EXPECT_FLOAT_EQ(t[1]->position().x, 113 * 2);
}

TEST_F(ClockTest, ClockRunsRightAcrossTheMillisecondWrap) {
  // The room starts 2 s before the millisecond count passes 2^32, so the frame at 7'000 lies 5 s
  // beyond the wrap.
  platform.clock.setMs((int64_t{1} << 32) - 2'000);
  startRoom();
  frameAt(7'000);
  EXPECT_EQ(QXMain::time, 7'000);
}

TEST_F(ClockTest, OneCoinEveryFiveSeconds) {
  startRoom();
  frameAt(4'990);
  EXPECT_EQ(QXMain::coinCount, 0);
  frameAt(5'000);
  EXPECT_EQ(QXMain::coinCount, 1);
  EXPECT_EQ(platform.store.ints["coin"], 1);
  // Still within the same five-second step, so further frames there must not pay again.
  frameAt(5'500);
  EXPECT_EQ(QXMain::coinCount, 1);
  frameAt(10'000);
  EXPECT_EQ(QXMain::coinCount, 2);
}

TEST_F(ClockTest, MissedSecondLosesOnlyItsOwnCoin) {
  startRoom();
  frameAt(5'000);
  frameAt(9'900);
  // No frame saw second 10, yet the coin is paid late, on the first frame after it: 1 becomes 2.
  frameAt(11'200);  // a stall over the 10 s mark
  EXPECT_EQ(QXMain::coinCount, 2);
  frameAt(14'999);
  EXPECT_EQ(QXMain::coinCount, 2);
  frameAt(15'000);
  EXPECT_EQ(QXMain::coinCount, 3);
  frameAt(60'000);  // back from a long time away: one coin, not a flood
  frameAt(60'016);
  EXPECT_EQ(QXMain::coinCount, 4);
}

// The jump from 6 s to 17 s passes the marks at 10 and 15 but pays one coin. The next comes at 20
// s, not five seconds after the late payment.
TEST_F(ClockTest, AGapPaysOneCoinOnItsReturnAndTheNextOnTheNextMultiple) {
  struct Case {
    int64_t ms;
    int coins;
  } cases[] = {{5'000, 1}, {6'000, 1}, {17'000, 2}, {17'016, 2}, {19'999, 2}, {20'000, 3}, {24'999, 3}, {25'000, 4}};
  startRoom();
  for (const auto& c : cases) {
    frameAt(c.ms);
    EXPECT_EQ(QXMain::coinCount, c.coins) << c.ms;
  }
  EXPECT_EQ(platform.store.ints["coin"], 4);
}

TEST_F(ClockTest, NoCoinsBeforeARoomHasStartedTheClock) {
  // Set as a room would set it, while time_ready is left out, so clockStarted stays false from
  // SetUp.
  QXMain::coinGap = 1;
  for (int64_t ms : {0, 5'000, 10'000, 400'000}) {
    platform.clock.setMs(ms);
    layer->time_start();
    layer->drawCoinCount(200, 40);
    QXMain::accrueCoins();
  }
  EXPECT_EQ(QXMain::coinCount, 0);
}

TEST_F(ClockTest, CoinPeriodFollowsTheKind) {
  QXMain::addCoinKind = 2;
  startRoom();
  frameAt(5'000);
  frameAt(10'000);
  frameAt(20'000);
  // Kind 2 pays every 10 s: nothing at 5, one coin at 10, one at 20.
  EXPECT_EQ(QXMain::coinCount, 2);
  QXMain::addCoinKind = 0;
  frameAt(30'000);
  EXPECT_EQ(QXMain::coinCount, 2);
  // Kind 0 pays nothing at 30 s and leaves the period of the former kind in place.
  EXPECT_EQ(QXMain::timeNum, 10);
}

TEST_F(ClockTest, SpendingStopsAtZeroAndTheBalanceCannotOverflow) {
  struct Case {
    int have, spend, left;
  } cases[] = {{15, 20, 0}, {20, 20, 0}, {21, 20, 1}, {0, INT_MIN, INT_MAX}};
  for (const auto& c : cases) {
    QXMain::coinCount = c.have;
    QXMain::spendPoint(c.spend);
    EXPECT_EQ(QXMain::coinCount, c.left) << c.have << " " << c.spend;
  }
  QXMain::coinCount = INT_MAX;
  startRoom();
  frameAt(5'000);
  EXPECT_EQ(QXMain::coinCount, INT_MAX);
}

TEST_F(ClockTest, CounterSitsBesideTheCoin) {
  QXMain::coinCount = 77;
  layer->drawCoinCount2(200, 40);
  // The parts sit around the given x of 200: coin at 200 - 27, separator at 200 - 8, number at 200
  // + 6. The picture is placed by its centre, hence the added half width in imgX.
  EXPECT_FLOAT_EQ(layer->sprGameCoin->position().x, 173 * 2 + QXBase::imgX);
  EXPECT_FLOAT_EQ(QXMain::maohaoString->position().x, 192 * 2);
  EXPECT_FLOAT_EQ(QXMain::countString->position().x, 206 * 2);
  EXPECT_EQ(QXMain::countString->string(), "77");
}

}  // namespace
