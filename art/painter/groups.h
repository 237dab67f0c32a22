// Every group of pictures the painter knows. A room's group is found by its folder art/rooms/roomNN: the build lists
// those in painter/room_groups.h, and the folder defines art::roomNNPictures().
#pragma once

#include <vector>

#include "kit/picture.h"

namespace art {

std::vector<Picture> sharedPictures();    // screens/shared: the pictures every room loads
std::vector<Picture> screenPictures();    // screens/front: logo and title
std::vector<Picture> menuPictures();      // screens/menus: room select, win, options and the title's extras
std::vector<Picture> tutorialPictures();  // rooms/tutorial: the tutorial's attic workshop
std::vector<Picture> shopPictures();      // screens/shops: the lose panel, the tool shop's buttons, our game's picture

#define LATCHKEY_ROOM_GROUP(name) std::vector<Picture> name##Pictures();
#include "painter/room_groups.h"
#undef LATCHKEY_ROOM_GROUP

inline std::vector<PictureGroup> allGroups() {
  return {
      {"shared", sharedPictures},     {"screens", screenPictures}, {"menus", menuPictures},
      {"tutorial", tutorialPictures}, {"shops", shopPictures},
#define LATCHKEY_ROOM_GROUP(name) {#name, name##Pictures},
#include "painter/room_groups.h"
#undef LATCHKEY_ROOM_GROUP
  };
}

}  // namespace art
