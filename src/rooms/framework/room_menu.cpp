// In-room pause menu: back to the view the player came from, room select, options and help.
#include "rooms/framework/pause_menu.h"
#include "rooms/framework/qxroom.h"
#include "shell/scenes.h"

namespace {

constexpr room::Rect kBack = room::rectOf(pause_menu_layout::kBack);
constexpr room::Rect kSelect = room::rectOf(pause_menu_layout::kSelect);
constexpr room::Rect kOption = room::rectOf(pause_menu_layout::kOption);
constexpr room::Rect kHelp = room::rectOf(pause_menu_layout::kHelp);

// The values index menuImageId, which init fills with consecutive picture numbers, so their order
// must follow the order of the menu pictures.
enum MenuPicture { kBackground, kTopBar, kBackButton, kPanel, kOptionButton, kSelectButton, kHelpButton };

}  // namespace

void QXRoom::actMainMenu() {
  if (tapped(kBack)) {
    // game_stage still names the view the menu was opened from, and enterStageView turns it back
    // into a state. There is no return here; consuming the tap keeps the tests below from matching
    // it.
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
  // Both buttons share one path, so the result is kept to tell them apart after the test.
  const bool option = tapped(kOption);
  if (option || tapped(kHelp)) {
    playButton();
    flag_gameplay = 1;
    if (option) flag_gm = 1;
    if (!option) helpPage = 0;
    if (auto screen = shell::makeScene(option ? "QXOption" : "QXHelp"))
      pushSenceAnimation(screen, randomNumber(replaceSenceStart, replaceSenceEnd), replaceSenceSecond);
    consumeTap();
  }
  actWall(0);
}

void QXRoom::drawMainMenu() {
  auto picture = [this](int k) { return sprite(menuImageId[k]); };
  // The select button is passed before the option button, the reverse of their order in
  // MenuPicture.
  room::drawPauseMenu(*this, {picture(kBackground), picture(kTopBar), picture(kBackButton), picture(kPanel),
                              picture(kSelectButton), picture(kOptionButton), picture(kHelpButton)});
}
