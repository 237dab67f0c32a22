#pragma once
// The room-cleared screen: counts a score counter up to the room's score, then shows one to three stars; the back
// button returns to room select. The result is filed under the room's select page as soon as the screen opens,
// so a win survives the game ending here.

#include <array>

#include "screens/screen_base.h"

class QXWin : public screens::ScreenBase {
 public:
  static std::shared_ptr<QXWin> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override { act_win(); }
  void paint() override { draw_win(); }
  void act_win();
  void draw_win();

  // 3 stars from 95000, 2 from 70000, else 1.
  static int starsOfScore(int score);

  engine::SpritePtr sprWinPanel, sprTopBar, sprBack;
  std::array<engine::SpritePtr, 3> starSprite;
  engine::SpritePtr sprAchievementPopup, sprBg, sprMenuPanel;
  engine::LabelPtr labelScore;

  // The select page the result is filed under: the page of the room just won, or -1 when no page opens it.
  int filePage = -1;

 private:
  void fileResult();
  // The achievement the score earns (1..3), or 0.
  static int achievementOfScore(int score);
  static int& achievementFlag(int achievement);
  void awardAchievement();
};
