// The logo scene: the game's first scene.

#include "shell/qxlogo.h"

#include "engine/log.h"
#include "shell/application.h"
#include "shell/scene_factory.h"
#include "shell/scenes.h"

namespace {

// Shows the logo while the game gets ready, then moves to the title. The init step fills
// process-wide state of QXMain, which outlives this scene; after that each update runs acting,
// which counts frames and triggers the later steps, and then paint.
constexpr int kTextFrame = 4;
constexpr int kHandOverFrame = 100;

}  // namespace

engine::ScenePtr QXLogo::scene() {
  return shell::sceneOf<QXLogo>();
}
std::shared_ptr<QXLogo> QXLogo::create() {
  return shell::createLayer<QXLogo>();
}

QXLogo::~QXLogo() {
  // The sprite is let go before the texture it was made from.
  imageRelease(sprLogo);
  removeTexture2D(texLogo);
  mainRelease();
}

bool QXLogo::init() {
  if (!QXMain::init()) return false;
  mainInit();
  texLogo = loadImageTexture2D("images/logo2@2x.jpg");
  imageRetain(sprLogo, loadImageSprite(texLogo));
  setBGMVolume(bgmVolume);
  setSEVolume(seVolume);
  pickLanguage();
  // The kinds come first: the first-run coin balance depends on coinIntKind.
  setBuildKinds();
  loadCoinNumber();
  load_data();
  loadToolTimeNumber();
  loadToolSearchNumber();
  tutorialKind = 2;
  iapKind = 4;
  return true;
}

// With no host, or no answer from it, the call yields 0, so the language becomes intEn rather than
// staying as it was.
void QXLogo::pickLanguage() {
  // Asked once per answer tested, as the host expects; any other answer keeps simplified Chinese.
  if (javaStaticIntMethod("systemLanguage") == 0) sysLan = intEn;
  if (javaStaticIntMethod("systemLanguage") == 1) sysLan = intJp;
  if (javaStaticIntMethod("systemLanguage") == 2) sysLan = intTw;
  if (javaStaticIntMethod("systemLanguage") == 3) {
    sysLan = intCn;
    engine::log("systemLanguage==3");
  }
  shell::notifyLanguage(sysLan);
}

void QXLogo::acting() {
  ++logoFrameCount;
  // The equality makes the load run once; the three earlier frames have already painted the logo.
  if (logoFrameCount == kTextFrame) {
    loadTextAll();
    // Every room of the build, as registered before the game launched.
    for (int room : shell::availableRooms())
      if (room != kTutorialRoom) loadTextLevel(room);
  }
  // Tried on each frame from the hundredth on, so an unregistered title keeps the logo up; the
  // equality test in handOver limits the log to one line.
  if (logoFrameCount >= kHandOverFrame) handOver();
}

void QXLogo::handOver() {
  if (!shell::isSceneRegistered("QXTitle")) {
    if (logoFrameCount == kHandOverFrame) engine::log("the title screen is not built yet: staying on the logo");
    return;
  }
  // With adsBannerKind 1, intCn gets the Baidu banner and other languages AdMob; a kind other than
  // 0 or 1 shows none.
  if (flagJfqDelAds != 1 && (gameKind == 0 || gameKind == 4 || gameKind == 6 || gameKind == 8)) {
    if (adsBannerKind == 0) {
      addAdmobAdsBanner();
    } else if (adsBannerKind == 1) {
      if (sysLan == intCn) {
        javaStaticVoidMethod("showBaiDuBannerAdsHandler");
      } else {
        addAdmobAdsBanner();
      }
    }
  }
  javaStaticVoidMethod("loadBaiDuInsertAdsHandler");
  getAwardCoinFrame = -1;
  playBGM(soundTitle, true);
  flagBlackAlpha = 1;
  // Kind 0 replaces the scene without a transition. This also sets leaving_, which stops acting,
  // so the steps above are not repeated.
  changeSenceAnimation(shell::makeScene("QXTitle"), 0, 0.0f);
}

void QXLogo::paint() {
  drawImage(sprLogo, 0, 0, leftTop);
}
