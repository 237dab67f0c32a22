// The menu does not count its openings: the interstitial is shown at set-up once the rooms' count has reached
// its limit.

#include "screens/qxmainmenu.h"

#include "engine/log.h"
#include "rooms/framework/pause_menu.h"
#include "shell/scene_factory.h"

namespace layout = screens_layout;
namespace menu = screens_layout::pause_menu;

std::shared_ptr<QXMainMenu> QXMainMenu::create() {
  return shell::createLayer<QXMainMenu>();
}
engine::ScenePtr QXMainMenu::scene() {
  return shell::sceneOf<QXMainMenu>();
}

bool QXMainMenu::init() {
  if (!initScreen()) return false;
  picture(sprBg, "replace_images/bg@2x.jpg");
  picture(sprTopBar, "replace_images/top_bg@2x.png");
  picture(sprBack, "images/back_button_g5@2x.png");
  picture(sprMenuPanel, "replace_images/menu_bg@2x.png");
  picture(sprOption, "images/menu_option@2x.png");
  picture(sprSelect, "images/menu_select@2x.png");
  picture(sprHelp, "images/menu_help@2x.png");
  rebuildCaptionLabels();
  // The limit grows with the frequency kind: kind 0 needs a count of 3, kind 1 a count of 6.
  // Clearing the count after the interstitial makes the next one wait for the full number again.
  if (addAdsInsertNum >= 3 * (insertAdsFrequencyKind + 1)) {
    addAdsInsert();
    addAdsInsertNum = 0;
  }
  return true;
}

void QXMainMenu::acting() {
  accrueWhileShown();
  act_b_menu();
}

void QXMainMenu::act_b_menu() {
  // The tap is used up before game_stage is looked at, so outside stages 0 to 2 the back button
  // does nothing and the tap does not reach the buttons below.
  if (take(layout::kBack)) {
    if (game_stage >= 0 && game_stage <= 2) {
      pressButton();
      popBack();
    }
    return;
  }
  if (take(menu::kSelect)) {
    pressButton();
    flag_s_menu = 1;
    playBGM(soundTitle, true);
    leaveFor("QXSelect");
    engine::log("select menu");
    return;
  }
  if (take(menu::kOption)) {
    pressButton();
    flag_gameplay = 1;
    leaveFor("QXOption");
    return;
  }
  if (take(menu::kHelp)) {
    pressButton();
    flag_gameplay = 1;
    // helpPage is shared with the help screen and may still hold the page last turned to, so it is
    // reset for help to open on its first page.
    helpPage = 0;
    leaveFor("QXHelp");
    return;
  }
  actWall(0);
}

void QXMainMenu::paint() {
  draw_b_menu();
}

void QXMainMenu::draw_b_menu() {
  // The pictures are matched by position, with select before option, unlike their order in the
  // class. They share one type, so a swapped pair would go unnoticed until the wrong picture
  // showed.
  room::drawPauseMenu(*this, {sprBg, sprTopBar, sprBack, sprMenuPanel, sprSelect, sprOption, sprHelp});
}
