/*
 * Joins the picture groups into one list, top bar first, menu screens last.
 */
#include "screens/shared/shared_pictures.h"

#include "painter/groups.h"

namespace art {

std::vector<Picture> sharedPictures() {
  std::vector<Picture> all;
  for (auto part : {topBarPictures, navigationPictures, hintPictures, panelPictures, powerUpPictures, overlayPictures,
                    menuScreenPictures}) {
    // Kept in a local because begin() and end() must come from the same vector.
    std::vector<Picture> some = part();
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

}  // namespace art
