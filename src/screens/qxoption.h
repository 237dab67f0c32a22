#pragma once
// Options: sound (music and effects together) and vibration. Opened from the title or pushed over a room.

#include "screens/screen_base.h"

class QXOption : public screens::ScreenBase {
 public:
  static std::shared_ptr<QXOption> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override;
  void paint() override;

  engine::SpritePtr sprBg, sprTopBar, sprBack, sprSound, sprVibration, sprSoundOff, sprVibrationOff, sprMenuPanel;
};
