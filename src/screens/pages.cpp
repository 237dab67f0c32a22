/*
 * Maps room-select pages to rooms and back through kPageRooms, and decides which pages can be
 * played or reached.
 */
#include "screens/pages.h"

namespace screens {

int roomOfPage(int page) {
  if (page < 0 || page >= kPageCount) return -1;
  return kPageRooms[static_cast<std::size_t>(page)];
}

int pageOfRoom(int room) {
  for (int page = 0; page < kPageCount; ++page) {
    if (kPageRooms[static_cast<std::size_t>(page)] == room) return page;
  }
  return -1;
}

// Page 2 reads entry 1, the flag of the page before it. The upper bound admits page 100, which
// reads the last entry, 99.
bool pagePlayable(int page, const std::array<int, 100>& flagSelectLock) {
  if (page == 0 || page == 1) return true;
  if (page < 2 || page > static_cast<int>(flagSelectLock.size())) return false;
  return flagSelectLock[static_cast<std::size_t>(page - 1)] == 1;
}

bool gameKindOpensAllPages(int gameKind) {
  return (gameKind >= 3 && gameKind <= 6) || gameKind == 9;
}

bool gameKindWithoutShop(int gameKind) {
  return gameKind >= 7 && gameKind <= 9;
}

int limitPage(int page, int tutorialKind) {
  if (page > kPageCount - 1) page = kPageCount - 1;
  // Without the tutorial, page 0 is skipped: stepping left from page 1 gives 0, which becomes 1
  // again.
  if (tutorialKind == 0 && page <= 0) page = 1;
  if (tutorialKind != 0 && page < 0) page = 0;
  return page;
}

}  // namespace screens
