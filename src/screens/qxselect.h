#pragma once
// Room select: one page at a time, its number and stars; tapping a playable page starts its room after a
// 20-frame loading pause.

#include <array>

#include "screens/screen_base.h"

class QXSelect : public screens::ScreenBase {
 public:
  static std::shared_ptr<QXSelect> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override;
  void paint() override;
  // Releases every picture of the screen; every way out runs it as the screen leaves.
  void imgRelease() { releasePictures(); }

  engine::SpritePtr sprBg, sprPageFrame, sprTopBar, sprBack, sprRightArrow, sprLeftArrow;
  std::array<int, 10> digitIndex{};
  std::array<engine::SpritePtr, 10> digitSpriteA, digitSpriteB;
  std::array<engine::SpritePtr, 3> starSprite;
  engine::SpritePtr sprShopIcon, sprShopIcon2, sprLock, sprLoadingCover, sprTutorialPage;

  int shopIconFrame = 0;
  int loadingFrame = 0;
  engine::LabelPtr labelNowLoading;
  int pageCount = 99;

 private:
  // The first page shown: 0 when the tutorial has a page, else 1.
  static int firstPage() { return tutorialKind != 0 ? 0 : 1; }
  void actChosenPage();
  void drawPage(int page);
  void drawShopIcon();
};
