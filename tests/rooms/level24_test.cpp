// Room 24 on fake platform services: what a walkthrough cannot see from outside: a continued room starts afresh,
// the books' turns and the key behind them, solved locks reopened open, and the hint pages' books and live parts.
#include "rooms/14-25/level24.h"

#include <string>
#include <vector>

#include "room_fixture.h"

namespace {

using namespace level24;

class Level24Test : public RoomFixture<QXLevel24, 24> {
 protected:
  int state(int closeup) const { return room->concrete_frame[static_cast<size_t>(closeup)]; }
  void back() { tap(450, 70); }
  void tapBook(int k) { tap(room::Rect(kBookSpines[k]).x2 - 2, 200); }
  // Where a sprite lands when drawn left top at (x, y) at `scale`, by the game's own drawing.
  engine::Vec2 placed(int id, int x, int y, float scale) {
    room->drawImageSize(room->sprite(id), x, y, scale, QXBase::leftTop);
    return room->sprite(id)->position();
  }
};

// The snapshot holds none of the room's own values, so a continued room would find the keys in the bar but the
// locks shut with their keys behind them again. It starts afresh instead.
TEST_F(Level24Test, AContinuedRoomStartsAfreshWhateverTheStoreHolds) {
  room->st.numLockDigit[0] = 2, room->st.numLockDigit[1] = 8;
  openCloseup(kNumLockView);
  ASSERT_EQ(state(kNumLockView), 2);
  tap(258, 234);
  ASSERT_EQ(items(), std::vector<int>{kRedKey});
  room->st.doorKeyIn[0] = 1;
  room->saveGameData();
  ASSERT_EQ(stored("game35"), kNumLockView);
  reopen(1);
  EXPECT_EQ(room->gameState, room->statePlay);
  EXPECT_EQ(room->concreteNumber, 0);
  EXPECT_TRUE(items().empty());
  EXPECT_EQ(room->taken(kRedKey), 0);
  EXPECT_EQ(room->st.numLockDigit[0], 0);
  EXPECT_EQ(room->st.doorKeyIn[0], 0);
}

TEST_F(Level24Test, ItWritesItsProgressLinesWhileItsPicturesLoad) {
  std::vector<std::string> progress = {"QXLevel24-1", "QXLevel24-2", "QXLevel24-3", "QXLevel24-4"};
  for (int k = 2; k <= 8; k++) progress.push_back("QXLevel24-4-" + std::to_string(k));
  progress.insert(progress.end(), {"QXLevel24-5", "QXLevel24-6"});
  expectLoggedOnceInOrder(progress);
}

// A book moves only in its turn, a tap out of turn is left alone, and the spines' shared columns (x 268..271) go to
// the first book that still stands there.
TEST_F(Level24Test, BooksSlideAsideLeftToRightAndOnlyThenGiveTheKey) {
  openCloseup(kCabinetView);
  const room::Rect key = kBlueKeyOnShelf.spot;
  struct Step {
    float x, y;
    int out[3];  // the books aside after the tap (1 aside)
    int items;   // items in the bar
  };
  const Step steps[] = {
      {299, 180, {0, 0, 0}, 0},  // book 3 before its turn
      {278, 180, {0, 0, 0}, 0},  // book 2 before its turn
      {key.x1 + 5, key.y2 - 5, {0, 0, 0}, 0},  // the key, below book 3's spine, behind the books
      {269, 200, {1, 0, 0}, 0},  // the shared column: book 1
      {269, 200, {1, 1, 0}, 0},  // the same column, now book 2's
      {key.x1 + 5, key.y2 - 5, {1, 1, 0}, 0},
      {299, 180, {1, 1, 1}, 0},
      {key.x1 + 5, key.y2 - 5, {1, 1, 1}, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
    tap(s.x, s.y);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(room->st.bookOffset[k], s.out[k] ? 0 : kBookHome) << "book " << k + 1;
    EXPECT_EQ(items().size(), static_cast<size_t>(s.items));
  }
  EXPECT_EQ(state(kCabinetView), 2);
  tap(240, 200);
  EXPECT_EQ(state(kCabinetView), 1);
  tap(key.x1 + 5, key.y2 - 5);
  EXPECT_EQ(items(), std::vector<int>{kBlueKey}) << "the key is taken once";
}

// The open tests run in the frame of the opening, before anything is drawn, so a solved lock never shows shut.
TEST_F(Level24Test, SolvedLocksReopenOpenAndAButtonAtThreeTurnsToZero) {
  openCloseup(kButtonLockView);
  for (int k = 0; k < 4; ++k) tap(100, 100);
  EXPECT_EQ(room->st.buttonValue[0], 0);
  EXPECT_EQ(room->st.buttonValue[1], 0);
  back();
  struct Case {
    int closeup;
    void (*solve)(level24::State&);
  };
  const Case cases[] = {
      {kNumLockView, [](level24::State& s) { s.numLockDigit[0] = 2, s.numLockDigit[1] = 8; }},
      {kButtonLockView, [](level24::State& s) { s.buttonValue[0] = 2, s.buttonValue[1] = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeup);
    c.solve(room->st);
    openCloseup(c.closeup);
    EXPECT_EQ(state(c.closeup), 2);
    back();
  }
}

// Hint 15 shows the books standing where the cabinet draws them, 30 units right of the pulled place, which the
// miniature shows at x 157; hint 16 shows them pulled aside.
TEST_F(Level24Test, TheBookHintsDrawTheBooksWhereTheCabinetDoes) {
  struct Case {
    int hint;
    int x;
  };
  for (Case c : {Case{15, 157}, Case{16, 145}}) {
    SCOPED_TRACE(c.hint);
    showHint(c.hint);
    for (int book : {kBook1, kBook2, kBook3}) {
      ASSERT_TRUE(shown(book));
      const engine::Vec2 drawn = room->sprite(book)->position();
      const engine::Vec2 wanted = placed(book, c.x, 90, room::kMiniatureScale);
      EXPECT_FLOAT_EQ(drawn.x, wanted.x);
      EXPECT_FLOAT_EQ(drawn.y, wanted.y);
    }
    tap(30, 30);
  }
}

TEST_F(Level24Test, LockHintsShowTheWheelsAndButtonsAsTheyStand) {
  room->st.numLockDigit[0] = 4;
  room->st.buttonValue[1] = 3;
  showHint(9);
  EXPECT_TRUE(shown(kLeftDigit + 4));
  EXPECT_TRUE(shown(kRightDigit + 0));
  EXPECT_FALSE(shown(kLeftDigit + 2));
  tap(30, 30);
  showHint(12);
  EXPECT_TRUE(shown(kLeftButton + 0));
  EXPECT_TRUE(shown(kRightButton + 3));
  EXPECT_FALSE(shown(kRightButton + 1));
}

}  // namespace
