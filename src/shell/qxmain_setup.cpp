// Common set-up and tear-down of every scene: geometry, sound names, fixed picture ids, the shared menu pictures
// and the shared picture set of the rooms.

#include <tuple>

#include "engine/director.h"
#include "engine/log.h"
#include "shell/qxmain.h"
#include "shell/scene_factory.h"

namespace {

// The shared picture set of the rooms, in load order: an id field (or a run of them) with its fixed first id and its
// file. The hint screen relies on the coin and lock runs being consecutive.
struct SharedPicture {
  // Gives the address of the first id field in the given object, so one constant table serves
  // every scene instance.
  int* (*ids)(QXMain&);
  int count;
  int firstId;
  const char* path;  // null: the back button in the player's language
};

// Expands to the first two members of a row, the accessor and the count; the row itself adds the
// first id and the path.
#define FIELD(name) [](QXMain& m) { return &m.name; }, 1
// The count comes from the array's own size, so enlarging such an array also claims more ids after
// firstId. Check that they do not run into another row's ids.
#define RUN(name) [](QXMain& m) { return m.name.data(); }, static_cast<int>(std::tuple_size_v<decltype(QXMain::name)>)
// Some files are listed under several ids, which gives each use its own sprite. The three black
// screens need this: drawScenceEffect sets a separate opacity on each.
const SharedPicture kSharedPictures[] = {
    {FIELD(imgLangBackButton), 358, nullptr},
    {RUN(imgHintLock), 1446, "images/hint_lock_g5@2x.png"},
    {FIELD(imgLeftArrow), 289, "images/left_arrow_g5@2x.png"},
    {FIELD(imgRightArrow), 290, "images/right_arrow_g5@2x.png"},
    {FIELD(imgBackButton), 293, "images/back_button_g5@2x.png"},
    {FIELD(imgToolsBg2No3), 291, "images/tools_bg2_g5@2x.jpg"},
    {FIELD(imgTopTitleBg), 301, "images/top_title_bg_g5@2x.png"},
    {FIELD(imgTopTitleBgNo2), 302, "images/top_title_bg_g5@2x.png"},
    {FIELD(imgToolsBg2), 1360, "images/tools_bg2_g5@2x.jpg"},
    {FIELD(imgToolsBg2No2), 1361, "images/tools_bg2_g5@2x.jpg"},
    {FIELD(imgShopIcon), 1323, "images/shopicon@2x.png"},
    {FIELD(imgVk9ShopIcon), 1324, "images/vk9_shopicon_g5@2x.png"},
    {FIELD(imgVk9ShopIcon2), 1326, "images/vk9_shopicon2_g5@2x.png"},
    {FIELD(imgVk9ToolBg), 1044, "images/vk9_toolbg_g5@2x.jpg"},
    {FIELD(imgVk9WordBg), 1043, "images/vk9_wordbg_g5@2x.png"},
    {FIELD(imgHand1), 361, "images/hand1_g5@2x.png"},
    {FIELD(imgHand2), 362, "images/hand2_g5@2x.png"},
    {FIELD(imgHand3), 363, "images/hand3_g5@2x.png"},
    {FIELD(imgHint), 386, "images/hint_g5@2x.png"},
    {FIELD(imgHintUnlock), 257, "images/hint_unlock_g5@2x.png"},
    {RUN(imgHintCoin), 1422, "images/hint_coin_g5@2x.png"},
    {FIELD(imgPauseButton), 303, "images/pause_button_g5@2x.png"},
    {FIELD(imgChooseFrame1), 346, "images/choose_frame1_g5@2x.png"},
    {FIELD(imgChooseFrame2), 347, "images/choose_frame2_g5@2x.png"},
    {FIELD(imgFreeCoinBg), 1363, "images/free_coin_bg_g5@2x.png"},
    {FIELD(imgFreeCoinIcon2), 1366, "images/free_coin_icon2_g5@2x.png"},
    {FIELD(imgGoodReview), 1368, "images/goodreview_g5@2x.png"},
    {FIELD(imgReview), 1391, "images/review_g5@2x.png"},
    {FIELD(imgVk9ImgAdsBannerNo2), 1327, "images/vk9_imgadsbanner_g5@2x.png"},
    {FIELD(imgVk9ImgAdsBanner), 1470, "images/vk9_imgadsbanner_g5@2x.png"},
    {FIELD(imgAdsBanner), 1337, QXMain::kAdsBannerPicture},
    {FIELD(imgToolBg), 1477, "images/tool_bg@2x.png"},
    {FIELD(imgToolBgNo2), 1478, "images/tool_bg@2x.png"},
    {FIELD(imgToolTime), 1479, "images/tool_time@2x.png"},
    {FIELD(imgToolSearch), 1480, "images/tool_search@2x.png"},
    {FIELD(imgToolNumberBg), 1481, "images/tool_number_bg@2x.png"},
    {FIELD(imgToolNumberBgNo2), 1482, "images/tool_number_bg@2x.png"},
    {FIELD(imgToolSearchBg), 1483, "images/tool_search_bg@2x.png"},
    {RUN(imgToolSearchMark), 1484, "images/tool_search_mark@2x.png"},
    {FIELD(imgBlackMain), 1492, "images/blackscreen@2x.jpg"},
    {FIELD(imgBlackTools), 1493, "images/blackscreen@2x.jpg"},
    {FIELD(imgBlackConcrete), 1494, "images/blackscreen@2x.jpg"},
};
#undef FIELD
#undef RUN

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
  // A room gets its black bar from load_image_t2d, so it is left out of the list here.
  sharedSetUp(false);
}

// Runs at the start of each scene and resets shared state as well as loading pictures.
// spendHintCoinsKind must already be set, since the price of a hint is worked out at the end.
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

  struct Picture {
    engine::TexturePtr* tex;
    engine::SpritePtr* spr;
    const char* path;
  };
  // Each entry ties a path to the two members it fills, so the paths can be gathered and preloaded
  // together before the loop below hands out textures and sprites.
  std::vector<Picture> pictures = {{&texRecommend2, &sprRecommend2, "images/recommend2_g5@2x.png"},
                                   {&texRecommend, &sprRecommend, "images/recommend_g5@2x.png"},
                                   {&texRecommend3, &sprRecommend3, "images/recommend3_g5@2x.png"},
                                   {&texRecommend4, &sprRecommend4, "images/recommend4_g5@2x.png"}};
  if (withBlackBar) pictures.push_back({&texBlackBar, &sprBlackBar, "images/black_bar@2x.png"});
  pictures.push_back({&texGameCoin, &sprGameCoin, "images/game_coin_g5@2x.png"});
  std::vector<std::string> paths;
  for (const Picture& p : pictures) paths.emplace_back(p.path);
  engine::TextureCache& cache = engine::Director::instance().textureCache();
  // Every screen sets these up again; a room's list lacks the black bar, which stays kept by the screens' list.
  cache.keep(withBlackBar ? "screen set-up" : "room's screen set-up", paths);
  cache.preload(paths);  // decoded on several threads
  for (const Picture& p : pictures) {
    *p.tex = loadImageTexture2D(p.path);
    imageRetain(*p.spr, loadImageSprite(*p.tex));
  }

  // Counting starts again in every scene, so the windows' exact counts, such as 5 for the review
  // window, can be reached anew.
  insertWindowCount = 0;
  // Kind 0, the build's, makes a hint cost 20 coins. An unknown kind keeps the price set before.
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
    // The texture is handed over for removal while the pointer still holds it; resetting first
    // would leave nothing to remove.
    removeTexture2D(*t);
    t->reset();
  }
}

void QXMain::sharedRelease() {
  // The black bar is also in release_image_t2d's list; whichever of the two runs second finds null
  // pointers there.
  dropPictures({&sprRecommend2, &sprRecommend, &sprRecommend3, &sprRecommend4, &sprBlackBar, &sprGameCoin},
               {&texRecommend2, &texRecommend, &texRecommend3, &texRecommend4, &texBlackBar, &texGameCoin});
}

// Puts per-scene values back to their start and hands out the fixed picture ids. It has to run
// before load_image_t2d, because sharedPictureSet reads the ids from these fields rather than from
// the table.
void QXMain::initOld() {
  moveSpeed = 1;
  aniSpeed = 1;
  coinTimes = 1;
  flag_gm = 0;

  statePlay = 6;
  stateTools = 17;
  stateConcrete = 18;
  stateHint = 22;
  stateMenu = 30;

  // Fixed ids: the shared picture set (its table below) and the fields each room fills with its own pictures.
  for (const SharedPicture& picture : kSharedPictures) {
    int* ids = picture.ids(*this);
    // A run gets consecutive ids: imgHintCoin starts at 1422, so its second entry is 1423. A
    // single field has count 1 and only ids[0] is written.
    for (int i = 0; i < picture.count; ++i) ids[i] = picture.firstId + i;
  }
  engine::log("num1= %d", 303);
  // These ids and the two stage arrows are not in kSharedPictures, so load_image_t2d and
  // release_image_t2d pass over them.
  imgMain0 = 1034;
  imgMain1 = 1035;
  imgMain2 = 1036;
  imgMain3 = 1037;
  imgMain4 = 1038;
  imgStageLeftArrow = 1127;
  imgStageRightArrow = 1128;
  engine::log("final num = %d", 1495);

  // A room opens on wall 1, not wall 0, so the walls' starting positions must have wall 1 at rest.
  currentStage = 1;
  toolCursorFrame = 0;
  tapFlag = 0;
  recordSpare2 = 0;
  noCoinFrame = 0;
}

engine::SpritePtr QXMain::sprite(int id) const {
  // Null for an id out of range as well as for a picture not loaded, so callers test the result
  // before using it, as draw_hand does before setting the opacity.
  return shell::inRange(id, kImageCount) ? imgSprite[static_cast<size_t>(id)] : nullptr;
}

engine::TexturePtr QXMain::texture(int id) const {
  return shell::inRange(id, kImageCount) ? imgT2D[static_cast<size_t>(id)] : nullptr;
}

void QXMain::imgRetainT2D(int id) {
  if (!shell::inRange(id, kImageCount)) return;
  auto i = static_cast<size_t>(id);
  // The sprite is built from the texture already in the slot, so the texture must be stored first,
  // as loadImageId does.
  imageRetain(imgSprite[i], loadImageSprite(imgT2D[i]));
}

void QXMain::loadImageId(int id, const std::string& path) {
  if (!shell::inRange(id, kImageCount)) return;
  imgT2D[static_cast<size_t>(id)] = loadImageTexture2D(path);
  imgRetainT2D(id);
}

// Unrolls the table into one pair of id and path per picture; the pictures of a run share one
// path. Loading and releasing both go through this list, so they cover the same ids.
std::vector<std::pair<int, std::string>> QXMain::sharedPictureSet() {
  std::vector<std::pair<int, std::string>> set;
  const char* lang = sysLan == intCn ? "cn" : sysLan == intTw ? "tw" : sysLan == intJp ? "jp" : "en";
  for (const SharedPicture& picture : kSharedPictures) {
    std::string path = picture.path ? picture.path : std::string("images/") + lang + "_back_button_g5@2x.png";
    const int* ids = picture.ids(*this);
    for (int i = 0; i < picture.count; ++i) set.emplace_back(ids[i], path);
  }
  return set;
}

// The paths in "more" are only decoded ahead of time; they get no id and no sprite here, which is
// left to the room.
void QXMain::load_image_t2d(const std::vector<std::string>& more) {
  auto set = sharedPictureSet();
  std::vector<std::string> paths;
  for (const auto& entry : set) paths.push_back(entry.second);
  for (const char* path : kSharedMemberPictures) paths.emplace_back(path);
  engine::TextureCache& cache = engine::Director::instance().textureCache();
  cache.keep("room set-up", paths);  // shared by every room
  // Added after keep, so the room's own pictures do not enter the list shared by every room.
  paths.insert(paths.end(), more.begin(), more.end());
  cache.preload(paths);

  for (const auto& [id, path] : set) loadImageId(id, path);
  struct Member {
    engine::TexturePtr* tex;
    engine::SpritePtr* spr;
  };
  // Paired by position with kSharedMemberPictures, so the order must match there, and that list
  // needs at least these four paths.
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
  // Only the ids matter here, so a language changed since loading does no harm. They index the
  // array without a range test, so every id in the table must stay below kImageCount.
  for (const auto& entry : set) imageRelease(imgSprite[static_cast<size_t>(entry.first)]);
  for (const auto& entry : set) {
    // A reference, so the reset below clears the slot itself and not a copy.
    auto& tex = imgT2D[static_cast<size_t>(entry.first)];
    removeTexture2D(tex);
    tex.reset();
  }
  dropPictures({&sprBlackBar, &sprReplaceBg, &sprReplaceTopBg, &sprReplaceMenuBg},
               {&texBlackBar, &texReplaceBg, &texReplaceTopBg, &texReplaceMenuBg});
}
