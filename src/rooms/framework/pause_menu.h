#pragma once
// The pause menu's look, shared by the rooms' menu state and the pause menu that is a screen of its own: the
// backdrop, the title row and the three buttons on the panel. Its tap rectangles are the screens' layout.

#include "engine/node.h"
#include "rooms/framework/layout.h"
#include "screens/layout.h"

class QXMain;

namespace room {

constexpr Rect rectOf(screens_layout::Spot spot) {
  return {static_cast<float>(spot.x1), static_cast<float>(spot.x2), static_cast<float>(spot.y1),
          static_cast<float>(spot.y2)};
}

struct PauseMenuPictures {
  engine::SpritePtr background, topBar, backButton, panel, select, option, help;
};

void drawPauseMenu(QXMain& layer, const PauseMenuPictures& pictures);

}  // namespace room
