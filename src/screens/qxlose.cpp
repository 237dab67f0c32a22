// The whole screen is the button: its back button is only drawn. Rooms 2 and 5 take the tap; room 5 silently.
#include "screens/qxlose.h"

#include "shell/scene_factory.h"

namespace layout = screens_layout;

std::shared_ptr<QXLose> QXLose::create() {
  return shell::createLayer<QXLose>();
}
engine::ScenePtr QXLose::scene() {
  return shell::sceneOf<QXLose>();
}

bool QXLose::init() {
  if (!initScreen()) return false;
  picture(sprLosePanel, "images/game_lose_g5@2x.png");
  picture(sprTopBar, "replace_images/top_bg@2x.png");
  picture(sprBack, "images/back_button_g5@2x.png");
  picture(sprBg, "replace_images/bg@2x.jpg");
  picture(sprMenuPanel, "replace_images/menu_bg@2x.png");
  // The interstitial is asked for at each set-up, without a count to reach first as in the pause
  // menu.
  addAdsInsert();
  return true;
}

void QXLose::act_lose() {
  // The room is tested before take, so in other rooms the tap is not used up here and goes on to
  // actWall. Room 2 plays the button sound before the title music starts.
  if ((gameStageNumber == 2 || gameStageNumber == 5) && take(layout::kWholeScreen)) {
    if (gameStageNumber == 2) pressButton();
    playBGM(soundTitle, true);
    leaveFor("QXTitle");
    return;
  }
  actWall(0);
}

void QXLose::draw_lose() {
  // The list order is the drawing order, with the background first. It holds addresses, so the
  // shared sprite pointers are not copied on each frame.
  for (const engine::SpritePtr* spr : {&sprBg, &sprMenuPanel, &sprLosePanel, &sprTopBar, &sprBack})
    drawImageColor(*spr, 0, 0, colorR, colorG, colorB, leftTop);
  drawStringSize(16, allLabel(44), 90, 120, leftTop);
  drawString(allLabel(46), 90, 150, leftTop);
  drawString(allLabel(48), 90, 175, leftTop);
  drawString(allLabel(50), 90, 200, leftTop);
  // The fifth row belongs to the longer English and Japanese texts; other languages end at y 200.
  if (sysLan == intEn || sysLan == intJp) drawString(allLabel(51), 90, 225, leftTop);
  drawWall(0);
}
