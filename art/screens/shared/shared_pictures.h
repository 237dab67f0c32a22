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

}  // namespace art
