// Skeleton and screen states: the room layer's set-up, the room start, the per-frame cycle and changestate.
#include <string>

#include "engine/log.h"
#include "rooms/framework/qxroom.h"

QXRoom::~QXRoom() {
  if (params_.chrome.levelSetUp) {
    mainReleaseLevel();
  } else {
    mainRelease();
  }
  if (params_.leaveLog) engine::log("%s", params_.leaveLog);
  if (params_.logsLeave) engine::log("~QXLevel%d", number_);
}

bool QXRoom::init() {
  if (!QXMain::init()) return false;
  const bool level = params_.chrome.levelSetUp;
  if (level) {
    mainInitLevel();
  } else {
    mainInit();
  }
  scheduleUpdate();
  setTouchEnabled(true);
  createCoinLabels();
  toolTimeLabel = createTTF(std::to_string(toolTimeCount), centerTop);
  toolSearchLabel = createTTF(std::to_string(toolSearchCount), centerTop);
  if (params_.initLog) engine::log("%s", params_.initLog);
  if (level) {
    createTimeLabels();
    wordSize = 24.0f;
    for (int row : {162, 163, 164}) all_text[row] = createTTF(all_text_c[row], centerTop);
    for (int row = 122; row <= 139; ++row) all_text[row] = createTTF(all_text_c[row], centerTop);
  }
  const int firstMenu = kFirstPicture + static_cast<int>(params_.pictures.size());
  for (int k = 0; k < kMenuPictures; ++k) menuImageId[k] = firstMenu + k;
  gameStart();
  toolTimeFrame = 0;
  toolSearchFrame = 0;
  if (params_.initLog2) engine::log("%s", params_.initLog2);
  blackMainAlpha = blackToolAlpha = blackConcreteAlpha = 0;
  return true;
}

void QXRoom::gameStart() {
  gameStageNumber = flagChangeStageNum;
  if (params_.logsStageNumber) engine::log("gameStageNumber= %d", gameStageNumber);
  load_image_t2d(stagePictureFiles());  // decoded on several threads together with the shared set
  loadImageStageT2d();
  game_init();
  flag_gm = 1;
  const bool level = params_.chrome.levelSetUp;
  if (level) {
    savedPlayTime = 0;
    time_ready();
  }
  playBGM(soundGame, true);
  if (level && flagContinue == 1) loadGameData();
  if (level) {
    buildLabels();
    load_gamehint();
  }
  enterStageView();
}

// A room opened by number may find its text table not yet loaded; it loads it then.
void QXRoom::buildLabels() {
  ensureTextLevel(gameStageNumber);
  TextTable* table = levelTable(gameStageNumber);
  if (!table) return;
  wordSize = 24.0f;
  for (int row = 0; row < levelTextRows(gameStageNumber); ++row)
    table->label[row] = createTTF(table->text[row], centerTop);
}

void QXRoom::resetFramework() {
  for (int w = 0; w < params_.walls->count; ++w) move_x[w] = params_.walls->startX[w];
  currentStage = 0;
  toolSelectX = params_.chrome.firstSlotX;
  flagStageMove = 0;
  stage_frame.fill(0);
  for (int i = 0; i < kSlots; ++i) toolSlot[i] = 0;
  tool_frame.fill(0);
  concrete_frame.fill(0);
  game_stage = 0;
  touchX = 230.0f;  // the middle of the play area, so that no inventory slot counts as tapped
  touchY = 140.0f;
  savedSpare1 = savedSpare2 = savedSpare3 = 0;
  coinGap = 1;
  coinTime = 0;
  hintMode = 0;
  flagHintLock = 0;
  concreteNumber = 0;
  toolSelected = 0;
  taken_.fill(0);
}

void QXRoom::game_init() {
  resetFramework();
  resetState();
  start();
}

void QXRoom::enterStageView() {
  if (game_stage == 0) changestate(statePlay);
  if (game_stage == 1) changestate(stateTools);
  if (game_stage == 2) changestate(stateConcrete);
}

void QXRoom::acting() {
  const bool extras = params_.chrome.extras;
  if (extras && flagPop == 1) {
    wordSize = 24.0f;
    countString = createTTF(std::to_string(coinCount), centerTop);
    flagPop = 0;
  }
  if (toolTimeFrame != 0 && ++toolTimeFrame > 999) {
    time_continue();
    toolTimeFrame = 0;
  }
  if (extras && (gameKind == 0 || gameKind == 4 || gameKind == 6)) actlocalAdsBanner();
  if (extras && (gameState == statePlay || gameState == stateTools || gameState == stateConcrete)) actWall(1);
  // Each test reads the state afresh: a handler that changes it lets a later one run in the same frame.
  if (gameState == statePlay) act_play(), expireTap();
  if (gameState == stateTools) act_tools(), expireTap();
  if (gameState == stateConcrete) act_concrete(), expireTap();
  if (gameState == stateHint) act_hint(), expireTap();
  if (gameState == stateMenu) actMainMenu(), expireTap();
}

void QXRoom::expireTap() {
  if (params_.chrome.tapsExpire) all_release();
}

void QXRoom::paint() {
  const bool extras = params_.chrome.extras;
  if (gameState == statePlay) draw_play();
  if (gameState == stateTools) draw_tools();
  if (gameState == stateConcrete) draw_concrete();
  if (extras && (gameState == statePlay || gameState == stateTools || gameState == stateConcrete)) drawWall(1);
  if (gameState == stateHint) draw_hint();
  if (gameState == stateMenu) drawMainMenu();
  if (extras && (gameKind == 0 || gameKind == 4 || gameKind == 6)) drawlocalAdsBanner();
}

void QXRoom::changestate(int state) {
  expireTap();
  if (state == statePlay) {
    if (++insertWindowCount > 10 * (insertWindowsFrequencyKind + 1)) insertWindowCount = 0;
  }
  detachDrawn();
  toolSearchFrame = 0;
  gameState = state;
}

// Everything that drawing may have attached leaves the layer, so the new state is drawn from scratch.
void QXRoom::detachDrawn() {
  removeAllChildren();
}
