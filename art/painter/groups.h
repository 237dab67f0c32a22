// Every group of pictures the painter knows. A room adds its group here and a line in art/CMakeLists.txt.
#pragma once

#include <vector>

#include "kit/picture.h"

namespace art {

std::vector<Picture> sharedPictures();  // screens/shared: the pictures every room loads
std::vector<Picture> screenPictures();  // screens/front: logo and title

inline std::vector<PictureGroup> allGroups() {
  return {
      {"shared", sharedPictures},
      {"screens", screenPictures},
  };
}

}  // namespace art
