#pragma once
// A yes/no confirm screen driven by flag_s_menu: state 1 asks whether to go back to the title; in state 2 the
// first answer marks the game as saved and turns the screen to state 3, where any tap leaves for the pause menu.

#include "screens/screen_base.h"

class QXConcreteMenu : public screens::ScreenBase {
 public:
  static std::shared_ptr<QXConcreteMenu> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override { act_s_menu(); }
  void paint() override { draw_s_menu(); }
  void act_s_menu();
  void draw_s_menu();

  engine::SpritePtr sprBg, sprTopBar, sprMenuPanel;
};
