// The sound setting lasts until the game ends (every start turns sound on); vibration is kept in the record.
// The toggles play no button sound, so turning sound back on is silent too.

#include "screens/qxoption.h"

#include "shell/scene_factory.h"

namespace layout = screens_layout;

namespace {

// Swaps exactly 0 and 1 and returns other values unchanged, so 0.5 stays 0.5. Comparing floats
// with == works here because both values are represented exactly.
float flipped(float onOff) {
  return onOff == 1.0f ? 0.0f : onOff == 0.0f ? 1.0f : onOff;
}

}  // namespace

std::shared_ptr<QXOption> QXOption::create() {
  return shell::createLayer<QXOption>();
}
engine::ScenePtr QXOption::scene() {
  return shell::sceneOf<QXOption>();
}

bool QXOption::init() {
  if (!initScreen()) return false;
  picture(sprBg, "replace_images/bg@2x.jpg");
  picture(sprTopBar, "replace_images/top_bg@2x.png");
  picture(sprBack, "images/back_button_g5@2x.png");
  picture(sprSound, "images/vk9_optionsound_g5@2x.png");
  picture(sprVibration, "images/vk9_optionvibration_g5@2x.png");
  picture(sprSoundOff, "images/vk9_optionsoundx_g5@2x.png");
  picture(sprVibrationOff, "images/vk9_optionvibrationx_g5@2x.png");
  picture(sprMenuPanel, "replace_images/menu_bg@2x.png");
  rebuildCaptionLabels();
  return true;
}

void QXOption::acting() {
  accrueWhileShown();
  if (take(layout::kBack)) {
    pressButton();
    goBack();
    return;
  }
  if (take(layout::options::kSoundTap)) {
    // Each volume is flipped from its own value, so music and effects stay in step as long as they
    // start out equal. The off mark in paint goes by bgmVolume alone.
    bgmVolume = flipped(bgmVolume);
    seVolume = flipped(seVolume);
    // The off mark is taken away at every toggle; if the sound has just been turned off, paint
    // puts it back.
    removeDrawImage(sprSoundOff);
    setBGMVolume(bgmVolume);
    setSEVolume(seVolume);
    save_data();
  }
  if (take(layout::options::kVibrationTap)) {
    flag_vibration = flipped(flag_vibration);
    removeDrawImage(sprVibrationOff);
    // The test comes after the flip, so the device shakes when vibration has just been turned on
    // and stays still when it is turned off.
    if (flag_vibration == 1.0f) vibrate();
    save_data();
  }
  actWall(0);
}

void QXOption::paint() {
  drawFull(sprBg);
  drawFull(sprTopBar);
  drawFull(sprMenuPanel);
  drawFull(sprBack);
  drawTitle(6);
  drawAt(sprSound, layout::options::kSoundButton);
  drawAt(sprVibration, layout::options::kVibrationButton);
  // The mark is laid over the button after it has been drawn, and a value other than exactly 0
  // shows none.
  if (bgmVolume == 0.0f) drawAt(sprSoundOff, layout::options::kSoundOffMark);
  if (flag_vibration == 0.0f) drawAt(sprVibrationOff, layout::options::kVibrationOffMark);
  drawWall(0);
}
