// Room routing and the advertising moments: interstitials, the banner, and the two corner buttons.

#include "engine/log.h"
#include "shell/qxmain.h"
#include "shell/scenes.h"

// Opens rooms by number and passes advertising requests to the host's Java methods.
// changeGameLevel turns the number into a scene name, has the scene made and hands it to the
// transition. The advertising part is steered by the kinds and by sysLan: insertAdsKind picks the
// interstitial, while recommendKind picks both the corner pictures in drawWall and what a tap on
// them does in actWall. Buying advertisements away stops addAdsInsert and addAdmobAdsBanner, but
// not the corner buttons, which answer a tap.
void QXMain::changeGameLevel(int level) {
  // A number beyond the last room opens the last room, as that room, instead of a room that does not exist.
  if (level != kTutorialRoom && level > kRooms - 1) flagChangeStageNum = kRooms - 1;
  std::string name = shell::roomSceneName(level);
  engine::ScenePtr next = shell::makeScene(name);
  // A null scene must not reach the transition; returning here leaves the running scene in place.
  if (!next) {
    engine::log("room %d: %s is not built yet, staying here", level, name.c_str());
    return;
  }
  changeSenceAnimation(std::move(next), 0, 0.5f);
}

// Once advertisements are bought away (flagJfqDelAds), no interstitial is asked for unasked.
void QXMain::addAdsInsert() {
  if (flagJfqDelAds == 1) return;
  switch (insertAdsKind) {
    case 0:
      engine::log("addAdmobAdsInsert");
      javaStaticVoidMethod("showAdmobAdsInsertHandler");
      break;
    case 1:
      if (sysLan == intCn) {
        javaStaticVoidMethod(insertInt == 0 ? "showAdmobAdsInsertHandler" : "showBaiDuInsertAdsHandler");
        // Flips between 0 and 1, so AdMob and Baidu take turns. Other languages leave the turn
        // unchanged.
        insertInt = 1 - insertInt;
      } else {
        javaStaticVoidMethod("showAdmobAdsInsertHandler");
      }
      break;
    case 2:
      javaStaticVoidMethod(sysLan == intCn ? "showBaiDuInsertAdsHandler" : "showAdmobAdsInsertHandler");
      break;
    default:
      break;
  }
}

void QXMain::addAdmobAdsBanner() {
  if (flagJfqDelAds == 1) return;
  engine::log("addAdmobAdsBanner");
  javaStaticVoidMethod("addAdmobAdsBannerHandler");
}

void QXMain::hideAdmobAdsBanner() {
  // Not tied to flagJfqDelAds, so a banner already showing can still be taken down after the
  // purchase.
  javaStaticVoidMethod("hideAdmobAdsBannerHandler");
}

void QXMain::showAdInsertChartboost() {
  javaStaticVoidMethod("showChartboostInterstitialHandler");
}

void QXMain::drawWall(int where) {
  // Drawn before the test below, so the bar appears on screens without corner buttons too.
  if (blackBannerKind == 1) drawImage(sprBlackBar, 0, 0, leftTop);
  if (where > 1 || gameKind == 7) return;
  int k = recommendKind;
  if (k == 4 || k == 9) drawImage(sprRecommend, 10, 278, leftTop);
  // These kinds are listed by hand, apart from kButtons; a kind added there needs its pictures
  // chosen here as well. Kind 18, the build's, draws both.
  if (k == 1 || k == 2 || k == 5 || k == 6 || k == 7 || (k >= 10 && k <= 18)) {
    drawImage(sprRecommend, 10, 278, leftTop);
    drawImage(sprRecommend4, 435, 278, leftTop);
  }
}

namespace {

// What a corner button does.
enum class Act {
  kNothing,
  // Swallows the tap without showing anything, whereas kNothing leaves it for whatever is tested
  // next.
  kConsume,
  kChartboost,
  kAdmobInsert,
  kUnity,
  kMobisageWall,
  kBaiduInsert,
  kBaiTongRec,
  kBaiTongInsert
};

// One button's action in simplified Chinese, traditional Chinese and every other language.
struct ByLanguage {
  Act cn, tw, other;
};

constexpr ByLanguage all(Act a) {
  return {a, a, a};
}
constexpr ByLanguage chinese(Act inChinese, Act otherwise) {
  return {inChinese, inChinese, otherwise};
}
// Traditional Chinese counts as "otherwise" here, unlike in chinese() above: kind 3 swallows the
// tap in simplified Chinese but asks for Chartboost in traditional.
constexpr ByLanguage simplified(Act inCn, Act otherwise) {
  return {inCn, otherwise, otherwise};
}

struct Buttons {
  ByLanguage left, right;
};

// Indexed by recommendKind; kinds outside 1..18 do nothing.
constexpr Act CB = Act::kChartboost, AI = Act::kAdmobInsert, UA = Act::kUnity, MW = Act::kMobisageWall,
              NO = Act::kConsume;
// The row's position is the kind, so rows cannot be reordered, and the size must match the range
// test in actWall. Row 17 reads: Baidu on both sides in simplified Chinese, elsewhere Chartboost
// on the left and Unity on the right.
constexpr Buttons kButtons[19] = {
    {all(Act::kNothing), all(Act::kNothing)},
    {chinese(MW, CB), chinese(MW, CB)},                                       // 1
    {all(CB), all(CB)},                                                       // 2
    {simplified(NO, CB), simplified(NO, CB)},                                 // 3
    {chinese(MW, CB), simplified(NO, CB)},                                    // 4
    {chinese(MW, CB), all(CB)},                                               // 5
    {chinese(MW, AI), chinese(MW, AI)},                                       // 6
    {all(AI), all(AI)},                                                       // 7
    {simplified(NO, AI), simplified(NO, AI)},                                 // 8
    {chinese(MW, AI), simplified(NO, AI)},                                    // 9
    {chinese(MW, AI), all(AI)},                                               // 10
    {all(CB), all(AI)},                                                       // 11
    {chinese(MW, CB), chinese(CB, AI)},                                       // 12
    {chinese(MW, CB), all(AI)},                                               // 13
    {all(UA), all(UA)},                                                       // 14
    {all(CB), all(UA)},                                                       // 15
    {all(UA), all(AI)},                                                       // 16
    {simplified(Act::kBaiduInsert, CB), simplified(Act::kBaiduInsert, UA)},   // 17
    {simplified(Act::kBaiTongRec, CB), simplified(Act::kBaiTongInsert, UA)},  // 18
};

// Runs the action; answers whether the button acted (and so consumes the tap).
bool perform(QXMain& m, Act act) {
  switch (act) {
    case Act::kNothing:
      return false;
    case Act::kConsume:
      break;
    case Act::kChartboost:
      m.showAdInsertChartboost();
      break;
    case Act::kAdmobInsert:
      QXBase::javaStaticVoidMethod("showAdmobAdsInsertHandler");
      break;
    case Act::kUnity:
      QXBase::javaStaticVoidMethod("showUnityAdsHandler");
      break;
    case Act::kMobisageWall:
      // An empty operation, so this action amounts to consuming the tap.
      m.showMobisageRecommendWall();
      break;
    case Act::kBaiduInsert:
      QXBase::javaStaticVoidMethod("showBaiDuInsertAdsHandler");
      break;
    case Act::kBaiTongRec:
      QXBase::javaStaticVoidMethod("showBaiTongRecommendAdsHandler");
      break;
    case Act::kBaiTongInsert:
      QXBase::javaStaticVoidMethod("showBaiTongInsertAdsHandler");
      break;
  }
  // Each case that breaks ends here, kConsume included, so the caller releases the touch even when
  // no advertisement was asked for.
  return true;
}

Act forLanguage(const ByLanguage& b) {
  if (QXMain::sysLan == QXMain::intCn) return b.cn;
  if (QXMain::sysLan == QXMain::intTw) return b.tw;
  return b.other;
}

}  // namespace

void QXMain::actWall(int where) {
  // The range test keeps the index below within the 19 rows.
  if (where > 1 || gameKind == 7 || !shell::inRange(recommendKind, 19)) return;
  const Buttons& buttons = kButtons[recommendKind];
  // The touch is released only if the action ran. For kind 18 in simplified Chinese, a tap at (30,
  // 300) calls the BaiTong recommendation handler.
  if (touchdown(0, 60, 260, 320) && perform(*this, forLanguage(buttons.left))) all_release();
  if (touchdown(420, 480, 260, 320) && perform(*this, forLanguage(buttons.right))) all_release();
}
