#pragma once
// The pause menu's look, shared by the rooms' menu state and the pause menu that is a screen of its own: the
// backdrop, the title row and the three buttons on the panel, on the spots of pause_menu_layout.h.

#include "engine/node.h"
#include "rooms/framework/layout.h"
#include "rooms/framework/pause_menu_layout.h"

class QXMain;

namespace room {

constexpr Rect rectOf(pause_menu_layout::Spot spot) {
  return {static_cast<float>(spot.x1), static_cast<float>(spot.x2), static_cast<float>(spot.y1),
          static_cast<float>(spot.y2)};
}

struct PauseMenuPictures {
  engine::SpritePtr background, topBar, backButton, panel, select, option, help;
};

void drawPauseMenu(QXMain& layer, const PauseMenuPictures& pictures);

}  // namespace room
