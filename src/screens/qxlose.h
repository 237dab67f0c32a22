#pragma once
// The room-failed screen: a failure panel with a few rows of text; a tap anywhere returns to the title. Only the
// room whose alarm can ring opens it, and that room has saved everything before it came here.

#include "screens/screen_base.h"

class QXLose : public screens::ScreenBase {
 public:
  static std::shared_ptr<QXLose> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override { act_lose(); }
  void paint() override { draw_lose(); }
  void act_lose();
  void draw_lose();

  engine::SpritePtr sprLosePanel, sprTopBar, sprBack, sprBg, sprMenuPanel;
};
