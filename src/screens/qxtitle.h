#pragma once
// The title: start (to room select), exit, and the continue, options and help buttons, which the layout reduces
// to the single point (0, 0). Configuration kinds switch on further buttons.

#include "screens/screen_base.h"

class QXTitle : public screens::ScreenBase {
 public:
  static std::shared_ptr<QXTitle> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override;
  void paint() override;

  // Pictures, in the order they are loaded.
  engine::SpritePtr sprBg, sprTitleWords, sprContinueWords, sprAchievement, sprLeaderboard, sprMoreApp;
  engine::SpritePtr sprLoadingCover, sprFadeCover, sprAward, sprAwardPopup, sprExit;

  int continueFrame = 0;
  engine::LabelPtr labelNowLoading;
  int blackAlpha = 255;
  int moreAppRect[4] = {380, 510, 5, 55};  // left, right, top, bottom
  int awardRect[4] = {10, 140, 5, 55};
  int moreAppCount = 0;

 private:
  void actMoreApps();
  void actAward();
  void drawFadeIn();
};
