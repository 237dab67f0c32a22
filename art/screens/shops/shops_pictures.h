// The pictures of the lose screen, the tool shop and the recommended-apps screen, and the mock frames of every
// screen that sells, confirms or leaves a room (lose, pause menu, confirm, shops, coin menus, free coins, our game).
#pragma once

#include <string>
#include <vector>

#include "kit/picture.h"
#include "screens/layout.h"

namespace art {

std::vector<Picture> loseBoardPictures();  // the failure panel
std::vector<Picture> toolShopPictures();   // minus, plus and buy buttons
std::vector<Picture> promoCardPictures();  // the picture of our own game on the recommended-apps screen

// The file of the recommended-apps screen's picture.
inline constexpr const char* kOurAppPicture = "images/our_app_latchkey@2x.jpg";

// Mock frames of those screens, one sheet a language: `prefix` + "_en.jpg" and so on.
bool writeShopMockFrames(const std::string& prefix);

}  // namespace art
