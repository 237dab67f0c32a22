// In-room pause menu: back to the view the player came from, room select, options and help.
#include "rooms/framework/qxroom.h"
#include "shell/scenes.h"

namespace {

constexpr room::Rect kBack{0, 60, 0, 60};
constexpr room::Rect kSelect{212, 272, 88, 148};
constexpr room::Rect kOption{134, 194, 179, 239};
constexpr room::Rect kHelp{292, 352, 179, 239};

enum MenuPicture { kBackground, kTopBar, kBackButton, kPanel, kOptionButton, kSelectButton, kHelpButton };

}  // namespace

void QXRoom::actMainMenu() {
  if (tapped(kBack)) {
    enterStageView();
    consumeTap();
  }
  usedMemory();
  if (tapped(kSelect)) {
    playButton();
    flag_s_menu = 1;
    playBGM(soundTitle, true);
    leaveFor("QXSelect");
    consumeTap();
    return;
  }
  const bool option = tapped(kOption);
  if (option || tapped(kHelp)) {
    playButton();
    flag_gameplay = 1;
    stage_move_y = 0;
    if (option) flag_gm = 1;
    if (!option) helpPage = 0;
    if (auto screen = shell::makeScene(option ? "QXOption" : "QXHelp"))
      pushSenceAnimation(screen, randomNumber(replaceSenceStart, replaceSenceEnd), replaceSenceSecond);
    consumeTap();
  }
  actWall(0);
}

void QXRoom::drawMainMenu() {
  for (int k : {kBackground, kTopBar, kBackButton})
    drawImageColor(sprite(menuImageId[k]), 0, 0, colorR, colorG, colorB, leftTop);
  drawStringSize(16, all_text[52], 240, 12, centerTop);
  drawImageColor(sprite(menuImageId[kPanel]), 0, 0, colorR, colorG, colorB, leftTop);
  drawImage(sprite(menuImageId[kSelectButton]), 212, 88, leftTop);
  drawImage(sprite(menuImageId[kOptionButton]), 134, 179, leftTop);
  drawImage(sprite(menuImageId[kHelpButton]), 292, 179, leftTop);
  drawWall(0);
}
