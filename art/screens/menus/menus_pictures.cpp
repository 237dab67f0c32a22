#include "screens/menus/menus_pictures.h"

#include "painter/groups.h"

namespace art {

std::vector<Picture> menuPictures() {
  std::vector<Picture> all;
  for (auto part : {selectPictures, winPictures, optionPictures, titleExtraPictures}) {
    std::vector<Picture> some = part();
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

}  // namespace art
