/*
 * Sets up four pictures and the caption labels, then handles taps in a fixed order and draws the
 * screen. Back comes first and ends the step. A tap on the picture is used up before the corner
 * buttons are asked, so it cannot trigger one of them.
 */
#include "screens/qxourapp.h"

#include "shell/scene_factory.h"

namespace layout = screens_layout;

std::shared_ptr<QXOurApp> QXOurApp::create() {
  return shell::createLayer<QXOurApp>();
}
engine::ScenePtr QXOurApp::scene() {
  return shell::sceneOf<QXOurApp>();
}

bool QXOurApp::init() {
  if (!initScreen()) return false;
  picture(sprBg, "replace_images/bg@2x.jpg");
  picture(sprTopBar, "replace_images/top_bg@2x.png");
  picture(sprBack, "images/back_button_g5@2x.png");
  picture(sprOurApp, "images/our_app_latchkey@2x.jpg");
  rebuildCaptionLabels();
  return true;
}

void QXOurApp::acting() {
  if (take(layout::kBack)) {
    pressButton();
    leaveFor(flag_gameplay == 1 ? "QXMainMenu" : "QXTitle");
    return;
  }
  take(layout::our_app::kBody);  // the picture answers no tap
  actCornerButtons();
}

void QXOurApp::paint() {
  drawFull(sprBg);
  drawFull(sprTopBar);
  drawFull(sprBack);
  drawTitle(86);
  drawImage(sprOurApp, layout::our_app::kPicture.x, layout::our_app::kPicture.y, centerTop);
  drawCornerPictures();
}
