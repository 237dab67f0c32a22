// The progress record, the counters and the hint record in the settings store.

#include <gtest/gtest.h>

#include <set>

#include "shell_fixture.h"

namespace {

// Saves static and per-layer game state into the fake store, then reads it back or inspects the
// keys. The QXMain arrays are static and outlive a test, so SetUp zeroes them before each one.
// Tests overwrite the memory between saving and loading, or use a second layer, so that a value
// found afterwards can only come from the store. Key names are part of what is checked, because a
// renamed key would lose existing records.
class ProgressTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    QXMain::stars.fill(0);
    QXMain::flagSelectLock.fill(0);
    QXMain::resultScore.fill(0);
  }
};

TEST_F(ProgressTest, RecordWritesItsKeysAndRestoresThem) {
  auto layer = makeLayer();
  QXMain::flag_vibration = 1.0f;
  // All 50 pages get values, more than the record holds, so the checks can show where storing
  // stops. Stars cycle through 1, 2, 3: page 3 gets 1 and page 14 gets 3.
  for (int p = 0; p < 50; ++p) {
    QXMain::stars[p] = 1 + p % 3;
    QXMain::flagSelectLock[p] = 1;
    QXMain::resultScore[p] = 1000 + p;
  }
  QXMain::gameStageNumber = 37;
  QXMain::flagChangeStageNum = 37;
  QXMain::flagStageNumber = 1;
  QXMain::game_saved = 1;
  layer->save_data();

  std::set<std::string> written(platform.store.writes.begin(), platform.store.writes.end());
  std::set<std::string> expected;
  // 44 keys here and 5 in the next loop make 49.
  for (int k = 0; k <= 43; ++k) expected.insert("data" + std::to_string(k));
  for (int k = 79; k <= 83; ++k) expected.insert("data" + std::to_string(k));
  EXPECT_EQ(written, expected);  // "data44".."data78" and "data84".."data118" are never written
  // A set hides duplicates, so comparing the sizes catches a key that is written twice.
  EXPECT_EQ(platform.store.writes.size(), expected.size());
  EXPECT_EQ(platform.store.ints["data0"], 1);
  EXPECT_EQ(platform.store.ints["data17"], QXMain::stars[3]);
  EXPECT_EQ(platform.store.ints["data43"], 1);  // select lock of page 14
  EXPECT_EQ(platform.store.ints["data83"], QXMain::stars[14]);

  // A new process: only what has a key comes back.
  QXMain::stars.fill(9);
  QXMain::flagSelectLock.fill(9);
  QXMain::resultScore.fill(0);
  QXMain::flag_vibration = 0;
  QXMain::gameStageNumber = QXMain::flagChangeStageNum = 0;
  layer->load_data();
  EXPECT_FLOAT_EQ(QXMain::flag_vibration, 1.0f);
  EXPECT_EQ(QXMain::resultScore[2], 1002);
  EXPECT_EQ(QXMain::resultScore[3], 0);  // best scores of pages 3 and up are not stored
  for (int p = 0; p < 15; ++p) EXPECT_EQ(QXMain::stars[p], 1 + p % 3) << p;
  // The array was filled with 9 before loading, so 0 shows that load_data clears a page without a
  // key instead of leaving it alone.
  EXPECT_EQ(QXMain::stars[15], 0);
  EXPECT_EQ(QXMain::flagSelectLock[15], 0);
  EXPECT_EQ(QXMain::flagSelectLock[14], 1);
  EXPECT_EQ(QXMain::flagChangeStageNum, 37);
  EXPECT_EQ(QXMain::game_saved, 1);
}

TEST_F(ProgressTest, CoinBalanceOfAFirstRunDependsOnTheKind) {
  struct Case {
    int kind;
    int coins;
  } cases[] = {{0, 0}, {1, 500}, {2, 1000}, {3, 2000}, {7, 123}};
  for (const auto& c : cases) {
    // 123 is no kind's starting balance. Kind 7 returning it shows that an unknown kind leaves
    // coinCount as it was.
    QXMain::coinCount = 123;
    QXMain::coinIntKind = c.kind;
    QXMain::loadCoinNumber();
    EXPECT_EQ(QXMain::coinCount, c.coins) << c.kind;
  }
  // A stored balance wins over the kind, which alone would give 500.
  platform.store.ints["coin"] = 42;
  QXMain::coinIntKind = 1;
  QXMain::loadCoinNumber();
  EXPECT_EQ(QXMain::coinCount, 42);
}

TEST_F(ProgressTest, HintRecordTouchesOneRoomOnly) {
  auto layer = makeLayer();
  QXMain::gameStageNumber = 12;
  layer->hintUnlock[12][0] = 1;
  layer->hintShow[12][40] = 1;
  layer->hintStep[12] = 3;
  layer->hintUnlock[13][0] = 1;
  layer->save_gamehint();
  // 82 keys from 11200 to 11281 plus the step key 101200 make 83 writes.
  ASSERT_EQ(platform.store.writes.size(), 83u);
  EXPECT_EQ(platform.store.writes.front(), "11200");
  EXPECT_EQ(platform.store.writes[41], "11241");
  EXPECT_EQ(platform.store.writes[81], "11281");
  EXPECT_EQ(platform.store.writes.back(), "101200");
  // This is hintShow[12][40]: its block starts at 11241, and 11241 + 40 = 11281.
  EXPECT_EQ(platform.store.ints["11281"], 1);

  auto next = makeLayer();
  next->load_gamehint();
  EXPECT_EQ(next->hintUnlock[12][0], 1);
  EXPECT_EQ(next->hintShow[12][40], 1);
  EXPECT_EQ(next->hintStep[12], 3);
  // Room 13 was set on the first layer, but saving covers only the room in gameStageNumber, which
  // was 12.
  EXPECT_EQ(next->hintUnlock[13][0], 0);

  QXMain::gameStageNumber = 999;  // the tutorial room has no record
  platform.store.writes.clear();
  next->save_gamehint();
  next->load_gamehint();
  EXPECT_TRUE(platform.store.writes.empty());
}

TEST_F(ProgressTest, KindsRecordAndLookUpByName) {
  QXMain::setBuildKinds();
  QXMain::saveKind();
  EXPECT_EQ(platform.store.ints["kind0"], 8);
  EXPECT_EQ(platform.store.ints["kind8"], 18);
  EXPECT_EQ(platform.store.ints["kind21"], 1);
  EXPECT_EQ(platform.store.ints.count("kind28"), 0u);
  ASSERT_TRUE(QXMain::kindByName("toolKind"));
  // The lookup answers the address of the static field itself, not a copy of its value; an unknown
  // name gives null.
  EXPECT_EQ(QXMain::kindByName("toolKind"), &QXMain::toolKind);
  EXPECT_EQ(QXMain::kindByName("iapKind"), &QXMain::iapKind);
  EXPECT_EQ(QXMain::kindByName("noSuchKind"), nullptr);
}

}  // namespace
