// Operations for advertising networks, offer walls, game-centre services and other platforms that play no part in
// this game. Scenes call some of them at the moments those services would have acted; each does nothing.

#include "shell/qxmain.h"

void QXMain::appReview() {}
void QXMain::sharesdkMessage() {}
bool QXMain::iPadIsTrue() {
  return false;
}
void QXMain::systemLanguage() {}  // the language comes from the host's "systemLanguage" (the logo scene asks)
void QXMain::showMobisageRecommendWall() {}
void QXMain::showAdWallTapjoy() {}
void QXMain::showAdWallDianRu() {}
void QXMain::getPointDianRu() {}
void QXMain::showAdWallLiMei() {}
void QXMain::getPointLiMei() {}
void QXMain::showAdWallAppdriver() {}
void QXMain::getPointAppdriver() {}
void QXMain::showAdWallGuomeng() {}
void QXMain::getPointGuomeng() {}
void QXMain::addVungle() {}
void QXMain::hideGuomengAdsBanner() {}
void QXMain::gameCenterShowLeaderboard() {}
void QXMain::gameCenterShowAchievements() {}
void QXMain::usedMemory() {}
void QXMain::drawlocalAdsBanner() {}
void QXMain::actlocalAdsBanner() {}
void QXMain::getPoint() {}
void QXMain::spendPointDianRu() {}
void QXMain::spendPointLiMei() {}
void QXMain::spendPointAppdriver() {}
void QXMain::getPointTapjoy() {}
void QXMain::spendPointTapjoy() {}
void QXMain::spendPointGuomeng() {}
void QXMain::gameCenterLogin() {}
void QXMain::gameCenterUploadScore() {}
void QXMain::gameCenterUploadAchievement() {}
void QXMain::showAdmobAdsBanner() {}
void QXMain::addInmobiAdsBanner() {}
void QXMain::hideInmobiAdsBanner() {}
void QXMain::addGuomengAdsBanner() {}
void QXMain::httpGetFinished(engine::Node* sender, void* data) {}
void QXMain::iOSTime() {}
void QXMain::availableMemory() {}
