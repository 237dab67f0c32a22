// The recommended-apps screen's picture shows our own game: the storybook parlour with its door, the name sign
// hanging over it, framed like a painting. It names no other game and carries no play mark or store badge, since
// touching it does nothing; nothing round sits near its corners, where the corner badges are buttons.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/theme.h"
#include "screens/front/front_pictures.h"
#include "screens/shops/shops_pictures.h"

namespace art {
namespace {

using namespace palette;
namespace A = screens_layout::our_app;

constexpr Rect kCard{0, 0, A::kWidth, A::kHeight};
constexpr Rect kView = kCard.inset(13);
// The room is painted for the 480 x 320 screen: scaled to the view's width, its ceiling cut off.
constexpr double kRoomScale = kView.w / 480;
constexpr double kRoomTop = 40;

void paintPromoCard(Canvas& cv) {
  cv.clip(roundRect(kView), [&] {
    cv.at(kView.x, kView.y - kRoomTop * kRoomScale, 0, kRoomScale, [&] { paintStorybookRoom(cv, RoomCentre::Door); });
  });
  castShadow(cv, 0, 2, 3, .6, [&] {
    Shape frame = roundRect(kCard, 10) + roundRect(kView, 3);  // even-odd: the frame alone
    wood(cv, frame, kCard, darken(themes::kParlour.timber, .15), Grain::Across, 2.4);
    metal(cv, roundRect(kView.inset(-3.5), 4) + roundRect(kView, 3), kBrass, .8);
  });
  innerShadow(cv, roundRect(kView, 3), 3, 4, .6);
  for (double x : {kCard.x + 6.5, kCard.right() - 6.5})
    for (double y : {kCard.y + 6.5, kCard.bottom() - 6.5}) stud(cv, x, y, 2);
  cv.at(kCard.centerX() - 240 * .72, 6, 0, .72, [&] { paintNameSign(cv, 0, 1); });
  lightPool(cv, kCard.centerX(), kCard.centerY(), 200, 120, kLamplight, .2);
  develop(cv, {.vignette = .35});
}

}  // namespace

std::vector<Picture> promoCardPictures() {
  return {{kOurAppPicture, int(A::kWidth * kPixelsPerUnit), int(A::kHeight * kPixelsPerUnit), paintPromoCard}};
}

}  // namespace art
