/*
 * Checks the page rules behind room select without a platform or a scene: which room each page
 * opens and the way back, when a page may be played, what a game kind allows and where the arrows
 * stop. Each function gets its input as arguments, so a case can be read alone.
 */
#include "screens/pages.h"

#include <gtest/gtest.h>

namespace {

TEST(Pages, EachPageOpensItsRoomAndEachRoomFindsItsPage) {
  // The index is the page. The room numbers are distinct, or pageOfRoom could not give each page
  // back.
  const int rooms[15] = {999, 37, 39, 31, 34, 30, 26, 25, 23, 14, 12, 16, 2, 4, 8};
  for (int page = 0; page < 15; ++page) {
    EXPECT_EQ(screens::roomOfPage(page), rooms[page]) << "page " << page;
    EXPECT_EQ(screens::pageOfRoom(rooms[page]), page) << "room " << rooms[page];
  }
  EXPECT_EQ(screens::roomOfPage(-1), -1);
  EXPECT_EQ(screens::roomOfPage(15), -1);
  EXPECT_EQ(screens::pageOfRoom(6), -1);  // a room that no page opens
  EXPECT_EQ(screens::pageOfRoom(0), -1);
}

TEST(Pages, APageIsPlayableOnceThePageBeforeItIsUnlocked) {
  std::array<int, 100> lock{};
  EXPECT_TRUE(screens::pagePlayable(0, lock));
  EXPECT_TRUE(screens::pagePlayable(1, lock));
  for (int page = 2; page < 15; ++page) EXPECT_FALSE(screens::pagePlayable(page, lock)) << page;
  // From page 2 on, page p asks lock[p - 1], so this entry opens page 2 while page 3 still waits
  // for lock[2].
  lock[1] = 1;
  EXPECT_TRUE(screens::pagePlayable(2, lock));
  EXPECT_FALSE(screens::pagePlayable(3, lock));
  EXPECT_FALSE(screens::pagePlayable(-1, lock));
}

TEST(Pages, GameKindsSplitIntoOpenPagesAndShopless) {
  struct Case {
    int kind;
    bool opensAll;
    bool withoutShop;
  };
  const Case cases[] = {{0, false, false}, {2, false, false}, {3, true, false}, {6, true, false},
                        {7, false, true},  {8, false, true},  {9, true, true},  {10, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(screens::gameKindOpensAllPages(c.kind), c.opensAll) << c.kind;
    EXPECT_EQ(screens::gameKindWithoutShop(c.kind), c.withoutShop) << c.kind;
  }
}

TEST(Pages, ArrowsStopAtTheFirstAndLastPage) {
  EXPECT_EQ(screens::limitPage(15, 2), 14);
  EXPECT_EQ(screens::limitPage(-1, 2), 0);
  EXPECT_EQ(screens::limitPage(0, 2), 0);
  EXPECT_EQ(screens::limitPage(0, 0), 1);  // without the tutorial page the first page is 1
  EXPECT_EQ(screens::limitPage(7, 0), 7);
}

}  // namespace
