// Common set-up and tear-down of every scene: geometry, sound names, fixed picture ids, the shared menu pictures
// and the shared picture set of the rooms.

#include "engine/director.h"
#include "engine/log.h"
#include "shell/qxmain.h"
#include "shell/scene_factory.h"

namespace {

template <size_t N>
void numberRun(std::array<int, N>& ids, int first) {
  for (size_t i = 0; i < N; ++i) ids[i] = first + static_cast<int>(i);
}

}  // namespace

bool QXMain::init() {
  return QXBase::init();
}

std::shared_ptr<QXMain> QXMain::create() {
  return shell::createLayer<QXMain>();
}
engine::ScenePtr QXMain::scene() {
  return shell::sceneOf<QXMain>();
}

void QXMain::mainInit() {
  sharedSetUp(true);
}
void QXMain::mainInitLevel() {
  sharedSetUp(false);
}

void QXMain::sharedSetUp(bool withBlackBar) {
  systemLanguage();
  fullScreen();
  soundTitle = "sounds/title.mp3";
  soundGame = "sounds/game.mp3";
  soundWin = "sounds/win.mp3";
  soundAlarm = "sounds/alarm.mp3";
  soundButton = "sounds/button.wav";
  soundHint = "sounds/hint.wav";
  initOld();

  auto load = [this](engine::TexturePtr& tex, engine::SpritePtr& spr, const char* path) {
    tex = loadImageTexture2D(path);
    imageRetain(spr, loadImageSprite(tex));
  };
  load(texRecommend2, sprRecommend2, "images/recommend2_g5@2x.png");
  load(texRecommend, sprRecommend, "images/recommend_g5@2x.png");
  load(texRecommend3, sprRecommend3, "images/recommend3_g5@2x.png");
  load(texRecommend4, sprRecommend4, "images/recommend4_g5@2x.png");
  if (withBlackBar) load(texBlackBar, sprBlackBar, "images/black_bar@2x.png");
  load(texGameCoin, sprGameCoin, "images/game_coin_g5@2x.png");

  insertWindowCount = 0;
  switch (spendHintCoinsKind) {
    case 0:
      spendHintCoinsNum = 20;
      break;
    case 1:
      spendHintCoinsNum = 10;
      break;
    case 2:
      spendHintCoinsNum = 5;
      break;
    case 3:
      spendHintCoinsNum = 1;
      break;
    default:
      break;
  }
}

void QXMain::mainRelease() {
  sharedRelease();
}
void QXMain::mainReleaseLevel() {
  sharedRelease();
}  // the black bar is null in a room: nothing to release

void QXMain::dropPictures(std::initializer_list<engine::SpritePtr*> sprites,
                          std::initializer_list<engine::TexturePtr*> textures) {
  for (auto* s : sprites) imageRelease(*s);
  for (auto* t : textures) {
    removeTexture2D(*t);
    t->reset();
  }
}

void QXMain::sharedRelease() {
  dropPictures({&sprRecommend2, &sprRecommend, &sprRecommend3, &sprRecommend4, &sprBlackBar, &sprGameCoin},
               {&texRecommend2, &texRecommend, &texRecommend3, &texRecommend4, &texBlackBar, &texGameCoin});
}

void QXMain::initOld() {
  moveSpeed = 1;
  aniSpeed = 1;
  loadFrameMax = 20;
  loadFrame = 20;
  coinTimes = 1;
  flag_gm = 0;

  statePlay = 6;
  stateTools = 17;
  stateConcrete = 18;
  stateHint = 22;
  stateMenu = 30;

  // Fixed ids of the shared pictures; the hint screen relies on the coin and lock runs being consecutive.
  imgHintUnlock = 257;
  imgLeftArrow = 289;
  imgRightArrow = 290;
  imgToolsBg2No3 = 291;
  imgBackButton = 293;
  imgTopTitleBg = 301;
  imgTopTitleBgNo2 = 302;
  engine::log("num1= %d", 303);
  imgPauseButton = 303;
  imgChooseFrame1 = 346;
  imgChooseFrame2 = 347;
  imgLangBackButton = 358;
  imgHand1 = 361;
  imgHand2 = 362;
  imgHand3 = 363;
  imgHint = 386;
  imgMain0 = 1034;
  imgMain1 = 1035;
  imgMain2 = 1036;
  imgMain3 = 1037;
  imgVk9WordBg = 1043;
  imgVk9ToolBg = 1044;
  imgStageLeftArrow = 1127;
  imgStageRightArrow = 1128;
  imgShopIcon = 1323;
  imgVk9ShopIcon = 1324;
  imgVk9ShopIcon2 = 1326;
  imgVk9ImgAdsBannerNo2 = 1327;
  imgAdsBanner = 1337;
  imgToolsBg2 = 1360;
  imgToolsBg2No2 = 1361;
  imgFreeCoinBg = 1363;
  imgFreeCoinIcon2 = 1366;
  imgGoodReview = 1368;
  imgReview = 1391;
  numberRun(imgHintCoin, 1422);
  numberRun(imgHintLock, 1446);
  imgVk9ImgAdsBanner = 1470;
  imgToolBg = 1477;
  imgToolBgNo2 = 1478;
  imgToolTime = 1479;
  imgToolSearch = 1480;
  imgToolNumberBg = 1481;
  imgToolNumberBgNo2 = 1482;
  imgToolSearchBg = 1483;
  numberRun(imgToolSearchMark, 1484);
  imgBlackMain = 1492;
  imgBlackTools = 1493;
  imgBlackConcrete = 1494;
  engine::log("final num = %d", 1495);

  currentStage = 1;
  toolCursorFrame = 0;
  tapFlag = 0;
  recordSpare2 = 0;
  noCoinFrame = 0;
}

engine::SpritePtr QXMain::sprite(int id) const {
  return shell::inRange(id, kImageCount) ? imgSprite[static_cast<size_t>(id)] : nullptr;
}

engine::TexturePtr QXMain::texture(int id) const {
  return shell::inRange(id, kImageCount) ? imgT2D[static_cast<size_t>(id)] : nullptr;
}

void QXMain::imgRetainT2D(int id) {
  if (!shell::inRange(id, kImageCount)) return;
  auto i = static_cast<size_t>(id);
  imageRetain(imgSprite[i], loadImageSprite(imgT2D[i]));
}

void QXMain::loadImageId(int id, const std::string& path) {
  if (!shell::inRange(id, kImageCount)) return;
  imgT2D[static_cast<size_t>(id)] = loadImageTexture2D(path);
  imgRetainT2D(id);
}

std::vector<std::pair<int, std::string>> QXMain::sharedPictureSet() const {
  std::vector<std::pair<int, std::string>> set;
  auto one = [&set](int id, const char* path) { set.emplace_back(id, path); };
  auto run = [&set](const auto& ids, const char* path) {
    for (int id : ids) set.emplace_back(id, path);
  };
  const char* lang = sysLan == intCn ? "cn" : sysLan == intTw ? "tw" : sysLan == intJp ? "jp" : "en";
  set.emplace_back(imgLangBackButton, std::string("images/") + lang + "_back_button_g5@2x.png");
  run(imgHintLock, "images/hint_lock_g5@2x.png");
  one(imgLeftArrow, "images/left_arrow_g5@2x.png");
  one(imgRightArrow, "images/right_arrow_g5@2x.png");
  one(imgBackButton, "images/back_button_g5@2x.png");
  one(imgToolsBg2No3, "images/tools_bg2_g5@2x.jpg");
  one(imgTopTitleBg, "images/top_title_bg_g5@2x.png");
  one(imgTopTitleBgNo2, "images/top_title_bg_g5@2x.png");
  one(imgToolsBg2, "images/tools_bg2_g5@2x.jpg");
  one(imgToolsBg2No2, "images/tools_bg2_g5@2x.jpg");
  one(imgShopIcon, "images/shopicon@2x.png");
  one(imgVk9ShopIcon, "images/vk9_shopicon_g5@2x.png");
  one(imgVk9ShopIcon2, "images/vk9_shopicon2_g5@2x.png");
  one(imgVk9ToolBg, "images/vk9_toolbg_g5@2x.jpg");
  one(imgVk9WordBg, "images/vk9_wordbg_g5@2x.png");
  one(imgHand1, "images/hand1_g5@2x.png");
  one(imgHand2, "images/hand2_g5@2x.png");
  one(imgHand3, "images/hand3_g5@2x.png");
  one(imgHint, "images/hint_g5@2x.png");
  one(imgHintUnlock, "images/hint_unlock_g5@2x.png");
  run(imgHintCoin, "images/hint_coin_g5@2x.png");
  one(imgPauseButton, "images/pause_button_g5@2x.png");
  one(imgChooseFrame1, "images/choose_frame1_g5@2x.png");
  one(imgChooseFrame2, "images/choose_frame2_g5@2x.png");
  one(imgFreeCoinBg, "images/free_coin_bg_g5@2x.png");
  one(imgFreeCoinIcon2, "images/free_coin_icon2_g5@2x.png");
  one(imgGoodReview, "images/goodreview_g5@2x.png");
  one(imgReview, "images/review_g5@2x.png");
  one(imgVk9ImgAdsBannerNo2, "images/vk9_imgadsbanner_g5@2x.png");
  one(imgVk9ImgAdsBanner, "images/vk9_imgadsbanner_g5@2x.png");
  one(imgAdsBanner, kAdsBannerPicture);
  one(imgToolBg, "images/tool_bg@2x.png");
  one(imgToolBgNo2, "images/tool_bg@2x.png");
  one(imgToolTime, "images/tool_time@2x.png");
  one(imgToolSearch, "images/tool_search@2x.png");
  one(imgToolNumberBg, "images/tool_number_bg@2x.png");
  one(imgToolNumberBgNo2, "images/tool_number_bg@2x.png");
  one(imgToolSearchBg, "images/tool_search_bg@2x.png");
  run(imgToolSearchMark, "images/tool_search_mark@2x.png");
  one(imgBlackMain, "images/blackscreen@2x.jpg");
  one(imgBlackTools, "images/blackscreen@2x.jpg");
  one(imgBlackConcrete, "images/blackscreen@2x.jpg");
  return set;
}

void QXMain::load_image_t2d() {
  auto set = sharedPictureSet();
  std::vector<std::string> paths;
  for (const auto& entry : set) paths.push_back(entry.second);
  for (const char* path : kSharedMemberPictures) paths.emplace_back(path);
  engine::Director::instance().textureCache().preload(paths);

  for (const auto& [id, path] : set) loadImageId(id, path);
  struct Member {
    engine::TexturePtr* tex;
    engine::SpritePtr* spr;
  };
  Member members[] = {{&texBlackBar, &sprBlackBar},
                      {&texReplaceBg, &sprReplaceBg},
                      {&texReplaceTopBg, &sprReplaceTopBg},
                      {&texReplaceMenuBg, &sprReplaceMenuBg}};
  for (size_t i = 0; i < std::size(members); ++i) {
    *members[i].tex = loadImageTexture2D(kSharedMemberPictures[i]);
    imageRetain(*members[i].spr, loadImageSprite(*members[i].tex));
  }
}

void QXMain::release_image_t2d() {
  // Sprites first, then the textures; the null pointers left behind make any later draw of them a no-op.
  auto set = sharedPictureSet();
  for (const auto& entry : set) imageRelease(imgSprite[static_cast<size_t>(entry.first)]);
  for (const auto& entry : set) {
    auto& tex = imgT2D[static_cast<size_t>(entry.first)];
    removeTexture2D(tex);
    tex.reset();
  }
  dropPictures({&sprBlackBar, &sprReplaceBg, &sprReplaceTopBg, &sprReplaceMenuBg},
               {&texBlackBar, &texReplaceBg, &texReplaceTopBg, &texReplaceMenuBg});
}
