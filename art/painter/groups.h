// Every group of pictures the painter knows. A room adds its group here and a line in art/CMakeLists.txt.
#pragma once

#include <vector>

#include "kit/picture.h"

namespace art {

std::vector<Picture> sharedPictures();  // screens/shared: the pictures every room loads
std::vector<Picture> screenPictures();  // screens/front: logo and title
std::vector<Picture> room02Pictures();  // rooms/room02: the city loft with the alarm
std::vector<Picture> room04Pictures();  // rooms/room04: the film buff's den
std::vector<Picture> room23Pictures();  // rooms/room23: the watermill's workshop
std::vector<Picture> room26Pictures();  // rooms/room26: the glasshouse
std::vector<Picture> room30Pictures();  // rooms/room30: the snowed-in chalet
std::vector<Picture> room31Pictures();  // rooms/room31: the inn's games room
std::vector<Picture> room14Pictures();  // rooms/room14: the barber's shop
std::vector<Picture> room37Pictures();  // rooms/room37: the writer's study
std::vector<Picture> menuPictures();    // screens/menus: room select, win, options and the title's extras
std::vector<Picture> tutorialPictures();  // rooms/tutorial: the tutorial's attic workshop
std::vector<Picture> room39Pictures();  // rooms/room39: the detective's office
std::vector<Picture> shopPictures();    // screens/shops: the lose panel, the tool shop's buttons, our game's picture
std::vector<Picture> room34Pictures();  // rooms/room34: the lighthouse watch room
std::vector<Picture> room25Pictures();  // rooms/room25: the mountain hut's bunk room
std::vector<Picture> room12Pictures();  // rooms/room12: the lapidary's cottage
std::vector<Picture> room16Pictures();  // rooms/room16: the toymaker's shop
std::vector<Picture> room08Pictures();  // rooms/room08: the narrowboat cabin

inline std::vector<PictureGroup> allGroups() {
  return {
      {"shared", sharedPictures},
      {"screens", screenPictures},
      {"room02", room02Pictures},
      {"room04", room04Pictures},
      {"room23", room23Pictures},
      {"room26", room26Pictures},
      {"room30", room30Pictures},
      {"room31", room31Pictures},
      {"room37", room37Pictures},
      {"menus", menuPictures},
      {"tutorial", tutorialPictures},
      {"room39", room39Pictures},
      {"shops", shopPictures},
      {"room34", room34Pictures},
      {"room25", room25Pictures},
      {"room14", room14Pictures},
      {"room12", room12Pictures},
      {"room16", room16Pictures},
      {"room08", room08Pictures},
  };
}

}  // namespace art
