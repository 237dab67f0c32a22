#pragma once
// The game-state layer, base of every scene: the image tables addressed by id, the fixed picture ids, the room
// framework's members, and the process-wide state (configuration kinds, language, progress, coins, clock, text
// tables). Its operations are split by topic over the qxmain_*.cpp files.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "shell/qxbase.h"

// The rows of one text table: the raw texts and a label made from each (font "Arial", wordSize x scaleX).
struct TextTable {
  static constexpr int kCapacity = 300;
  std::array<std::string, kCapacity> text;
  std::array<engine::LabelPtr, kCapacity> label;
  int rows = 0;  // rows filled by the last load
  bool loaded = false;
};

class QXMain : public QXBase {
 public:
  static constexpr int kImageCount = 2500;
  static constexpr int kRooms = 50;
  static constexpr int kHintRooms = 99;
  static constexpr int kHints = 41;
  static constexpr int kTutorialRoom = 999;

  bool init() override;
  static std::shared_ptr<QXMain> create();
  static engine::ScenePtr scene();

  // ---- set-up and tear-down (qxmain_setup.cpp) ----
  void mainInit();
  void mainInitLevel();
  void mainRelease();
  void mainReleaseLevel();
  void initOld();
  // The shared picture set; `more` (a room's own pictures) is decoded together with it.
  void load_image_t2d(const std::vector<std::string>& more = {});
  void release_image_t2d();
  // Sprite id = a new sprite of texture id; an id outside the tables does nothing.
  void imgRetainT2D(int id);
  // Loads the picture into texture id and makes its sprite.
  void loadImageId(int id, const std::string& path);
  void all_release() { tapFlag = 0; }
  // Bounds-checked access to the id tables: null outside 0..2499.
  engine::SpritePtr sprite(int id) const;
  engine::TexturePtr texture(int id) const;

  // ---- text tables (qxmain_text.cpp) ----
  void loadTextAll();
  void loadTextLevel(int room);
  void ensureTextLevel(int room);  // loads the room's table unless it is loaded already
  static int levelTextRows(int room);
  static std::string allTextPath();
  static std::string levelTextPath(int room);
  // Row access that answers empty text / null outside the table.
  static const std::string& allText(int row);
  static engine::LabelPtr allLabel(int row);
  static const std::string& levelText(int room, int row);
  static engine::LabelPtr levelLabel(int room, int row);
  static TextTable* levelTable(int room);  // null outside 0..49

  // ---- persistence (qxmain_progress.cpp) ----
  void save_data();
  void load_data();
  static void saveKind();
  static void loadKind();
  static void saveCoinNumber();
  static void loadCoinNumber();
  static void saveToolTimeNumber();
  static void loadToolTimeNumber();
  static void saveToolSearchNumber();
  static void loadToolSearchNumber();
  void save_gamehint();
  void load_gamehint();
  // The 28 recorded kinds and the two unrecorded ones, by name; null for an unknown name.
  static int* kindByName(std::string_view name);
  // Sets the kinds to the build's configuration (the recorded 28; tutorialKind and iapKind separately).
  static void setBuildKinds();

  // ---- clock and coins (qxmain_clock.cpp) ----
  void time_ready();
  void time_start();
  void drawstring_time();
  void time_pause() {}
  void time_continue() {}
  void drawCoinCount(int x, int y);
  void drawCoinCount2(int x, int y);
  // Pays the play-time coin that is due (the screens that keep the clock run this alone).
  static void accrueCoins();
  static void spendPoint(int amount);
  static void addCoins(int amount);  // saturating
  // The labels that show the clock and the coin counter, made at wordSize x scaleX.
  void createTimeLabels();
  void createCoinLabels();

  // ---- wall slide and overlays (qxmain_overlays.cpp) ----
  // The slide over walls 0..lastWall, a ring: the wall shown rests at `rest`, its neighbours one pitch away. Queued,
  // a right slide waits until a running left slide has arrived.
  static constexpr int kWallPitch = 480;
  void act_gamebg(int lastWall, int rest = 0, int pitch = kWallPitch, bool queued = false);
  void draw_hand();
  void drawScenceEffect(int kind);
  void drawInsertWindow();
  void actInsertWindow();
  void touchReview();
  void touchReviewCoin();

  // ---- room routing and advertisements (qxmain_routing.cpp) ----
  void changeGameLevel(int level);
  void addAdsInsert();
  void addAdmobAdsBanner();
  void hideAdmobAdsBanner();
  void showAdInsertChartboost();
  void drawWall(int where);
  void actWall(int where);

  // ---- hooks that are empty by design (qxmain_hooks.cpp) ----
  void appReview();
  void sharesdkMessage();
  bool iPadIsTrue();
  void systemLanguage();
  void showMobisageRecommendWall();
  void showAdWallTapjoy();
  void showAdWallDianRu();
  void getPointDianRu();
  void showAdWallLiMei();
  void getPointLiMei();
  void showAdWallAppdriver();
  void getPointAppdriver();
  void showAdWallGuomeng();
  void getPointGuomeng();
  void addVungle();
  void hideGuomengAdsBanner();
  void gameCenterShowLeaderboard();
  void gameCenterShowAchievements();
  void usedMemory();
  void drawlocalAdsBanner();
  void actlocalAdsBanner();
  void getPoint();
  void spendPointDianRu();
  void spendPointLiMei();
  void spendPointAppdriver();
  void getPointTapjoy();
  void spendPointTapjoy();
  void spendPointGuomeng();
  void gameCenterLogin();
  void gameCenterUploadScore();
  void gameCenterUploadAchievement();
  void showAdmobAdsBanner();
  void addInmobiAdsBanner();
  void hideInmobiAdsBanner();
  void addGuomengAdsBanner();
  void httpGetFinished(engine::Node* sender, void* data);
  void iOSTime();
  void availableMemory();

  // ================= instance layout =================
  engine::LabelPtr toolSearchLabel, toolTimeLabel;

  std::array<engine::SpritePtr, kImageCount> imgSprite;
  std::array<engine::TexturePtr, kImageCount> imgT2D;

  const char* soundTitle = nullptr;
  const char* soundGame = nullptr;
  const char* soundWin = nullptr;
  const char* soundAlarm = nullptr;
  const char* soundButton = nullptr;
  const char* soundHint = nullptr;

  // Shared picture set of the rooms (fixed ids, set by initOld).
  int imgLangBackButton = 0;
  std::array<int, 24> imgHintLock{};
  int imgLeftArrow = 0, imgRightArrow = 0, imgBackButton = 0, imgToolsBg2No3 = 0;
  int imgTopTitleBg = 0, imgTopTitleBgNo2 = 0, imgToolsBg2 = 0, imgToolsBg2No2 = 0;
  int imgShopIcon = 0, imgVk9ShopIcon = 0, imgVk9ShopIcon2 = 0, imgVk9ToolBg = 0, imgVk9WordBg = 0;
  int imgHand1 = 0, imgHand2 = 0, imgHand3 = 0, imgHint = 0, imgHintUnlock = 0;
  std::array<int, 24> imgHintCoin{};
  int imgPauseButton = 0, imgChooseFrame1 = 0, imgChooseFrame2 = 0;
  int imgVk9ImgAdsBannerNo2 = 0, imgVk9ImgAdsBanner = 0, imgAdsBanner = 0;
  // Fields that each room fills with its own pictures.
  int imgMain0 = 0, imgMain1 = 0, imgMain2 = 0, imgMain3 = 0, imgStageLeftArrow = 0, imgStageRightArrow = 0;
  int imgMain4 = 0;  // the fifth wall of the rooms that have five
  int savedSpare3 = 0;
  int recordSpare1 = 0;

  // Room framework state.
  int currentStage = 0;
  std::array<int, 6> stage_frame{};
  float toolSelectX = 0;
  int toolSelectIndex = 0;
  std::array<int, 81> toolSlotState{};
  std::array<int, 81> toolSlot{};
  int toolSelected = 0;
  std::array<int, 81> tool_frame{};
  int flagStageMove = 0;
  std::array<int, 81> concrete_frame{};
  int concreteNumber = 0;
  int toolCursorFrame = 0;
  int savedSpare1 = 0, savedSpare2 = 0;
  int hintMode = 0, hintCoinWindow = 0, winCountDone = 0, flagHintLock = 0;

  // Hint and result arrays, by room (rows 50..98 stay 0) and hint.
  std::array<std::array<int, kHints>, kHintRooms> hintUnlock{};
  std::array<std::array<int, kHints>, kHintRooms> hintShow{};
  std::array<int, kHintRooms> winStarsPage{};
  std::array<int, kHintRooms> hintStep{};

  int winScoreCount = 0;
  int moveSpeed = 0;
  int aniSpeed = 0;
  int noCoinFrame = 0;
  int recordSpare2 = 0;
  int imgFreeCoinBg = 0, imgFreeCoinIcon2 = 0, imgGoodReview = 0, imgReview = 0;

  int insertWindowCount = 0;

  uint8_t flagMoveLeft = 0, flagMoveRight = 0;
  std::array<engine::LabelPtr, 8> timeLabel;  // hours, minutes, seconds, ":", "0", ":", "0", "Time:"

  // Screen states of a room.
  int statePlay = 0, stateTools = 0, stateConcrete = 0, stateHint = 0, stateMenu = 0;
  int gameState = 0;
  int savedPlayTime = 0;

  int timeSecond = 0, timeMinute = 0, timeHour = 0;
  int flagNowLoading = 0;

  int imgToolBg = 0, imgToolBgNo2 = 0, imgToolTime = 0, imgToolSearch = 0, imgToolNumberBg = 0;
  int imgToolNumberBgNo2 = 0, imgToolSearchBg = 0;
  std::array<int, 8> imgToolSearchMark{};
  int imgBlackMain = 0, imgBlackTools = 0, imgBlackConcrete = 0;
  int toolTimeFrame = 0, toolSearchFrame = 0;

  // Shared menu pictures, held directly. The textures are the cache's.
  engine::SpritePtr sprReplaceBg, sprReplaceTopBg, sprReplaceMenuBg;
  engine::TexturePtr texReplaceBg, texReplaceTopBg, texReplaceMenuBg;
  engine::SpritePtr sprRecommend2, sprRecommend, sprRecommend3, sprRecommend4;
  engine::TexturePtr texRecommend2, texRecommend, texRecommend3, texRecommend4;
  engine::SpritePtr sprBlackBar;
  engine::TexturePtr texBlackBar;
  engine::SpritePtr sprGameCoin;
  engine::TexturePtr texGameCoin;

  // ================= process-wide state =================
  // Configuration kinds (the logo scene sets them at every start; the first 28 are "kind0".."kind27").
  inline static int gameKind = 0, adsBannerKind = 0, offerKind = 0, moreGameKind = 0, adsBannerControlKind = 0;
  inline static int reviewKind = 0, gamecenterKind = 0, pushMesseageKind = 0, recommendKind = 0;
  inline static int insertAdsKind = 0, shareKind = 0, recMyAppKind = 0, freeOfferwallKind = 0, getCoinKind = 0;
  inline static int toolKind = 0, localAdsBannerKind = 0, addCoinKind = 0, scenceEffectKind = 0, hintKind = 0;
  inline static int awardCoinKind = 0, firstIapKind = 0, coinIntKind = 0, blackBannerKind = 0;
  inline static int insertAdsFrequencyKind = 0, insertWindowsFrequencyKind = 0, spendHintCoinsKind = 0;
  inline static int unlockLevelCoinsKind = 0, delAdsViewKind = 0;
  inline static int tutorialKind = 0, iapKind = 0;

  // Language.
  static constexpr int intCn = 0, intEn = 1, intTw = 2, intJp = 3, intFr = 4, intKr = 5, intDe = 6, intRu = 7;
  inline static int sysLan = intCn;

  // Audio and device.
  inline static float bgmVolume = 1.0f, seVolume = 1.0f, flag_vibration = 0.0f;

  // Room selection and navigation.
  inline static int flagSelectPage = 0, flagStageNumber = 0, flagChangeStageNum = 0, gameStageNumber = 0;
  inline static int flagContinue = 0, game_saved = 0, game_stage = 0, game_mode = 0, flag_gameplay = 0;
  inline static int flag_s_menu = 0, helpPage = 0, flag_gm = 0;
  inline static int vk9FlagGameShop = 0, flagTool = 0, flagFreeCoinShop = 0;
  inline static int flagRecommned = 0;
  inline static engine::SpritePtr imgHttp;

  // Progress (select pages).
  inline static std::array<int, 100> stars{};
  inline static std::array<int, 100> flagSelectLock{};
  inline static std::array<int, 99> resultScore{};
  inline static int gameScore = 0, getAwardCoin = 0, flagAchievement1 = 0, flagAchievement2 = 0;
  inline static int flagAchievement3 = 0, flagShareSuccess = 0, flagReviewSuccess = 0, flagFirstPurchase = 0;
  inline static int flagJfqDelAds = 0, iosTime2 = 0;

  // Coins and power-ups.
  inline static int coinCount = 0, coinTimes = 1, spendHintCoinsNum = 20, toolTimeCount = 0, toolSearchCount = 0;
  inline static int coinTime = 2, coinGap = 2, timeNum = 0;
  inline static engine::LabelPtr countString, maohaoString;

  // Clock (milliseconds). clockStarted: a room has started the clock in this process.
  inline static int time = 0, time1 = 0, time_dis = 0;
  inline static bool clockStarted = false;

  // Effects and animation.
  inline static int blackMainAlpha = 0, blackToolAlpha = 0, blackConcreteAlpha = 0, AlphaNum = 2;
  inline static int flagBlackAlpha = 0, getAwardCoinFrame = 0, frameNum = 40, vk9ShopIconFrame = 0;
  inline static int flagPop = 0, flagShared = 0;
  inline static int flagReviewed = 0;

  // Advertisements.
  inline static int addAdsInsertNum = 0, insertInt = 0;

  // Scene transitions that callers pass in.
  inline static int replaceSenceStart = 1, replaceSenceEnd = 10, pushSenceStart = 1, pushSenceEnd = 10;
  inline static float replaceSenceSecond = 1.0f, pushSenceSecond = 1.0f;

  // Walls.
  inline static std::array<int, 7> move_x{};

  // Text tables: the shared one (220 rows) and one per room.
  inline static TextTable allTable;
  inline static std::array<TextTable, kRooms> levelTables;
  inline static std::array<std::string, TextTable::kCapacity>& all_text_c = allTable.text;
  inline static std::array<engine::LabelPtr, TextTable::kCapacity>& all_text = allTable.label;

  // The one picture of the shared set that no scene draws.
  static constexpr const char* kAdsBannerPicture = "images/ads_banner@2x.jpg";
  // Black bar and the three replace pictures, held in members by the shared set.
  static constexpr const char* kSharedMemberPictures[4] = {"images/black_bar@2x.png", "replace_images/bg@2x.jpg",
                                                           "replace_images/top_bg@2x.png",
                                                           "replace_images/menu_bg@2x.png"};

 private:
  std::vector<std::pair<int, std::string>> sharedPictureSet();
  // Releases the sprites, then evicts the textures from the cache and drops them.
  void dropPictures(std::initializer_list<engine::SpritePtr*> sprites,
                    std::initializer_list<engine::TexturePtr*> textures);
  void sharedSetUp(bool withBlackBar);
  void sharedRelease();
  void fillTable(TextTable& table, const std::string& path, int rows);
};
