#pragma once
// The room-select pages: which room each page opens and which pages may be played. The win screen files a result
// under the page of the room just won, so both screens read this one table.

#include <array>
#include <cstddef>

namespace screens {

constexpr int kPageCount = 15;  // pages 0..14 can be shown
constexpr int kPageLoop = 99;   // page indices the select screen's set-up visits
constexpr int kNoPage = 999;    // the select screen's "no page chosen yet"
constexpr int kTutorialRoom = 999;

// Page 0 opens the tutorial room; pages 1..14 one room each.
constexpr std::array<int, kPageCount> kPageRooms = {kTutorialRoom, 37, 39, 31, 34, 30, 26, 25, 23, 14, 12, 16, 2, 4, 8};

// The room of a page, or -1 when the page is not on the select screen.
int roomOfPage(int page);
// The page that opens the room, or -1 when no page does.
int pageOfRoom(int room);

// Pages 0 and 1 are always playable; a later page once the page before it is unlocked (won or bought).
bool pagePlayable(int page, const std::array<int, 100>& flagSelectLock);
// Configurations that open every page at once.
bool gameKindOpensAllPages(int gameKind);
// Configurations without coin purchases: no shop button, a locked page takes no tap beyond its button sound.
bool gameKindWithoutShop(int gameKind);
// The page after an arrow press: never past 14, never before the first page (0 with the tutorial, else 1).
int limitPage(int page, int tutorialKind);

}  // namespace screens
