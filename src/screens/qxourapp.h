#pragma once
// The recommended-apps screen: a picture of one of our games under the title row. Back returns to the title, or
// to the stand-alone pause menu when opened from a game in play.

#include "screens/corner_screen.h"

class QXOurApp : public screens::CornerScreen {
 public:
  static std::shared_ptr<QXOurApp> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override;
  void paint() override;

  engine::SpritePtr sprBg, sprTopBar, sprBack, sprOurApp;
};
