// The pictures that every room loads, split by where they appear.
#pragma once

#include <vector>

#include "kit/picture.h"

namespace art {

std::vector<Picture> topBarPictures();      // bar, pause and hint buttons, cursor frames, coin
std::vector<Picture> navigationPictures();  // arrows, back buttons, tap markers
std::vector<Picture> hintPictures();        // hint cells, locks, unlock button, shop icons
std::vector<Picture> panelPictures();       // item view, item panel, word bar, windows, tiles
std::vector<Picture> powerUpPictures();     // time and search power-ups
std::vector<Picture> overlayPictures();     // fades, bottom bar, corner badges
std::vector<Picture> menuScreenPictures();  // background, bar and panel of the screens and menus

// The item view's background before developing: a velvet mat on a table under a lamp, quiet so that what lies on it
// stands out. A room whose item opens on a view of its own lays it on the same mat.
void itemViewGround(Canvas& cv);

}  // namespace art
