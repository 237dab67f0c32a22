// The two answers overlap in x 240..250; the first is tested first and takes such a tap.

#include "screens/qxconcretemenu.h"

#include "engine/log.h"
#include "shell/scene_factory.h"

namespace layout = screens_layout;
namespace confirm = screens_layout::confirm;

std::shared_ptr<QXConcreteMenu> QXConcreteMenu::create() {
  return shell::createLayer<QXConcreteMenu>();
}
engine::ScenePtr QXConcreteMenu::scene() {
  return shell::sceneOf<QXConcreteMenu>();
}

// A failed initScreen ends the set-up before any picture is loaded.
bool QXConcreteMenu::init() {
  if (!initScreen()) return false;
  picture(sprBg, "replace_images/bg@2x.jpg");
  picture(sprTopBar, "replace_images/top_bg@2x.png");
  picture(sprMenuPanel, "replace_images/menu_bg@2x.png");
  return true;
}

// flag_s_menu selects which taps count. In state 1 the first answer leads to the title and the
// second back to the main menu. In state 2 the first answer sets game_saved and moves to state 3,
// where a later tap anywhere returns to the main menu. Other values ignore taps.
void QXConcreteMenu::act_s_menu() {
  switch (flag_s_menu) {
    case 1:
      if (take(confirm::kFirstAnswer)) {
        playBGM(soundTitle, true);
        engine::log("gameStageNumber= %d", gameStageNumber);
        flagRecommned = 1;
        leaveFor("QXTitle");
      } else if (take(confirm::kSecondAnswer)) {
        pressButton();
        leaveFor("QXMainMenu");
      }
      break;
    case 2:
      if (take(confirm::kFirstAnswer)) {
        game_saved = 1;
        engine::log("game_saved1= %d", 1);
        flag_s_menu = 3;
      } else if (take(confirm::kSecondAnswer)) {
        leaveFor("QXMainMenu");
      }
      break;
    case 3:
      if (take(layout::kWholeScreen)) leaveFor("QXMainMenu");
      break;
    default:
      break;
  }
}

// The texts belong to state 1 only; in the other states the panel stays empty.
void QXConcreteMenu::draw_s_menu() {
  drawFull(sprBg);
  drawFull(sprTopBar);
  drawFull(sprMenuPanel);
  const bool asking = flag_s_menu == 1;
  // French and German spread the question over rows 62 and 63, at y 125 and 145; other languages
  // put row 62 alone midway, at 135.
  const bool twoLines = sysLan == intFr || sysLan == intDe;
  const float size = sysLan == intDe ? 12 : 14;
  if (!asking) {
    // Returning without drawing is not enough, as the labels have to be taken off explicitly once
    // state 1 is over.
    for (int row : {62, 63, 64, 66}) removeDrawString(allLabel(row));
    return;
  }
  if (twoLines) {
    drawStringSize(size, allLabel(62), confirm::kQuestionTwoLines[0].x, confirm::kQuestionTwoLines[0].y, centerTop);
    drawStringSize(size, allLabel(63), confirm::kQuestionTwoLines[1].x, confirm::kQuestionTwoLines[1].y, centerTop);
  } else {
    drawStringSize(size, allLabel(62), confirm::kQuestion.x, confirm::kQuestion.y, centerTop);
  }
  drawStringSize(size, allLabel(64), confirm::kFirstCaption.x, confirm::kFirstCaption.y, centerTop);
  drawStringSize(size, allLabel(66), confirm::kSecondCaption.x, confirm::kSecondCaption.y, centerTop);
  for (int row : {62, 63, 64, 66}) standsOn(allLabel(row), text_panels::kMenuField);
}
