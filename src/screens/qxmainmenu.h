#pragma once
// The pause menu as a scene of its own: back uncovers the scene beneath, select leaves for room select, options
// and help replace the menu (their back button then pops, as from a game in play).

#include "screens/screen_base.h"

class QXMainMenu : public screens::ScreenBase {
 public:
  static std::shared_ptr<QXMainMenu> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override;
  void paint() override;
  void act_b_menu();
  void draw_b_menu();

  engine::SpritePtr sprBg, sprTopBar, sprBack, sprMenuPanel, sprOption, sprSelect, sprHelp;
};
