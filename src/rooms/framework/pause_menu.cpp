/*
 * Paints the pause menu back to front in one pass: tinted full pictures, title, panel, buttons,
 * and drawWall(0) last.
 */
#include "rooms/framework/pause_menu.h"

#include "shell/qxmain.h"

namespace room {

void drawPauseMenu(QXMain& m, const PauseMenuPictures& p) {
  namespace menu = pause_menu_layout;
  for (const engine::SpritePtr& full : {p.background, p.topBar, p.backButton}) {
    m.drawImageColor(full, 0, 0, QXBase::colorR, QXBase::colorG, QXBase::colorB, QXBase::leftTop);
  }
  m.drawStringSize(16, QXMain::allLabel(52), 240, 12, QXBase::centerTop);
  m.standsOn(QXMain::allLabel(52), text_panels::kTitleField);
  // Drawn before the three buttons, since it starts at the origin and would otherwise paint over
  // them.
  m.drawImageColor(p.panel, 0, 0, QXBase::colorR, QXBase::colorG, QXBase::colorB, QXBase::leftTop);
  m.drawImage(p.select, menu::kSelect.x1, menu::kSelect.y1, QXBase::leftTop);
  m.drawImage(p.option, menu::kOption.x1, menu::kOption.y1, QXBase::leftTop);
  m.drawImage(p.help, menu::kHelp.x1, menu::kHelp.y1, QXBase::leftTop);
  m.drawWall(0);
}

}  // namespace room
