// Taps in logical units, double taps, scene changes and random numbers.

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace {

class InputTest : public ShellTest {
 protected:
  // Sets the clock first, because the tap takes its time from it when it arrives.
  void tapAt(QXMain& layer, int64_t ms, float x = 300, float y = 200) {
    platform.clock.setMs(ms);
    layer.onTouchEnded(x, y);
  }
};

TEST_F(InputTest, TapBecomesAPendingTapInLogicalUnits) {
  auto layer = makeLayer();
  EXPECT_FALSE(layer->touchdown(0, 480, 0, 320));
  layer->onTouchEnded(300, 200);
  // The window has two pixels to a logical unit here, so pixel (300, 200) becomes (150, 100).
  EXPECT_FLOAT_EQ(layer->touchX, 150);
  EXPECT_FLOAT_EQ(layer->touchY, 100);
  EXPECT_TRUE(layer->touchdown(100, 150, 100, 120));  // bounds inclusive
  EXPECT_FALSE(layer->touchdown(100, 149, 100, 120));
  EXPECT_TRUE(layer->tapFlag);  // testing does not consume
  EXPECT_EQ(QXBase::numHandAlpha, 255);
  EXPECT_EQ(QXBase::flagHandAlpha, 1);
  layer->all_release();
  EXPECT_FALSE(layer->touchdown(100, 150, 100, 120));
}

TEST_F(InputTest, DoubleTapWithinAQuarterSecond) {
  auto layer = makeLayer();
  const int64_t t0 = 5'000'000;
  tapAt(*layer, t0);
  EXPECT_FALSE(layer->doubleTapFlag);
  tapAt(*layer, t0 + 200);
  EXPECT_TRUE(layer->doubleTapFlag);
  // Only 200 ms after the previous tap, so it would count as double had that tap's time been kept.
  // The stored time equal to now shows it was taken as a first tap.
  tapAt(*layer, t0 + 400);  // the stored time was cleared: single again
  EXPECT_EQ(QXBase::lastTapTimeMs, QXBase::msNow());
  EXPECT_TRUE(layer->doubleTapFlag);  // a single tap does not clear it

  layer->doubleTapFlag = 0;
  tapAt(*layer, t0 + 10'000);
  // Exactly 250 ms apart is already too slow; the limit itself is excluded.
  tapAt(*layer, t0 + 10'250);
  EXPECT_FALSE(layer->doubleTapFlag);
  EXPECT_TRUE(platform.log.contains("isDoubleTouch..."));
}

TEST_F(InputTest, MillisecondClockWrapsWithoutHarm) {
  // The count is kept in 32 signed bits, so 2^32 - 100 reads as -100 and the later tap as 50.
  // Their difference is still 150, inside the double-tap limit.
  platform.clock.setMs((int64_t{1} << 32) - 100);
  int32_t before = QXBase::msNow();
  auto layer = makeLayer();
  tapAt(*layer, (int64_t{1} << 32) - 100);
  tapAt(*layer, (int64_t{1} << 32) + 50);  // 150 ms later, across the wrap
  EXPECT_TRUE(layer->doubleTapFlag);
  EXPECT_EQ(before, -100);
}

TEST_F(InputTest, UnknownTransitionIsLoggedAndChangesNothing) {
  auto layer = makeLayer();
  auto running = engine::Scene::create();
  director().runWithScene(running);
  layer->changeSenceAnimation(engine::Scene::create(), 32, 1.0f);
  // Gives a scene change that was wrongly queued the chance to take effect before the running
  // scene is checked.
  director().tick();
  EXPECT_TRUE(platform.log.contains("kind= 32"));
  EXPECT_EQ(director().runningScene(), running.get());
  EXPECT_FALSE(layer->leaving());
}

// A layer that leaves on its first frame and counts what runs afterwards.
class Leaver : public QXMain {
 public:
  // Counts the call before leaving, so the count also shows whether a later update gets this far.
  void acting() override {
    ++actings;
    if (tapFlag) taps++;
    changeSenceAnimation(engine::Scene::create(), 0, 0);
  }
  void paint() override { ++paints; }
  int actings = 0, paints = 0, taps = 0;
};

// The first update runs acting, which leaves, and paint is skipped in that same frame. The second
// update does nothing, and a tap after leaving is not even recorded.
TEST_F(InputTest, LayerThatLeftRunsNoMoreLogicAndTakesNoInput) {
  auto layer = std::make_shared<Leaver>();
  layer->init();
  layer->mainInit();
  layer->update();
  layer->update();
  layer->onTouchEnded(10, 10);
  layer->update();
  EXPECT_EQ(layer->actings, 1);
  EXPECT_EQ(layer->paints, 0);
  EXPECT_EQ(layer->taps, 0);
  EXPECT_FALSE(layer->tapFlag);
}

TEST_F(InputTest, RandomNumbersStayInTheirRange) {
  bool seen[11] = {};
  // With 2000 draws from ten numbers, missing one by chance is practically impossible, so an
  // unseen number means a wrong range.
  for (int i = 0; i < 2000; ++i) {
    int n = QXBase::randomNumber(1, 10);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 10);
    seen[n] = true;
    // Here the upper bound is excluded: random(3, 6) gives 3 to 5, while randomNumber(1, 10) can
    // return 10.
    int m = QXBase::random(3, 6);
    ASSERT_GE(m, 3);
    ASSERT_LE(m, 5);
  }
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(seen[n]) << n;
  EXPECT_EQ(QXBase::randomNumber(5, 5), 5);
}

TEST_F(InputTest, StoreWrappersAndHostCalls) {
  QXBase::saveFloat(3, "f");
  EXPECT_FLOAT_EQ(platform.store.floats["f"], 3.0f);
  // A key that was never saved reads as 0, so callers cannot tell it from a stored zero.
  EXPECT_EQ(QXBase::loadInt("never"), 0);
  // The value comes first and the key second; an integer key is stored under its decimal text,
  // "123".
  QXBase::saveInt(7, 123);
  EXPECT_EQ(platform.store.ints["123"], 7);
  EXPECT_EQ(QXBase::javaStaticIntMethod("unknownMethod"), 0);
  QXBase::vibrate();
  EXPECT_EQ(platform.host.count("vibrateHandler"), 1);
}

}  // namespace
