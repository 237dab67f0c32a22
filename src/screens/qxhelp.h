#pragma once
// Help: a page of the shared texts. Configurations that open every page add a second page and arrows.

#include "screens/screen_base.h"

class QXHelp : public screens::ScreenBase {
 public:
  static std::shared_ptr<QXHelp> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override;
  void paint() override;

  engine::SpritePtr sprBg, sprTopBar, sprBack, sprLeftArrow, sprRightArrow, sprMenuPanel;

 private:
  static bool twoPages() { return gameKind >= 3 && gameKind <= 6; }
  void turnPage(int step);
  void drawPageLines(bool firstShown, bool secondShown);
};
