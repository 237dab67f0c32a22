/*
 * Joins the lose board, tool shop and promo card pictures, in that order, into one list.
 */
#include "screens/shops/shops_pictures.h"

#include "painter/groups.h"

namespace art {

std::vector<Picture> shopPictures() {
  std::vector<Picture> all;
  for (auto part : {loseBoardPictures, toolShopPictures, promoCardPictures}) {
    std::vector<Picture> some = part();
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

}  // namespace art
