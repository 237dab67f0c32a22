#pragma once
// The screens that sell or show offers without the black bar (tool shop, free coins, our game) share their corner
// buttons and pictures: recommendation badges in three corners and the share badge in the fourth.

#include "screens/screen_base.h"

namespace screens {

class CornerScreen : public ScreenBase {
 protected:
  // The corner buttons; a button that acts takes the tap.
  void actCornerButtons();
  void drawCornerPictures();
};

}  // namespace screens
