#include "bench/scenarios.h"

#include <chrono>

#include "engine/director.h"
#include "screens/pages.h"
#include "shell/qxmain.h"
#include "shell/scenes.h"

namespace bench {

namespace {

constexpr int kSceneFrames = 600;  // more than any loading pause and transition take
constexpr int kSlideFrames = 120;  // a slide crosses 480 units at 15 a frame
constexpr int kFadeFrames = 300;   // a fade from black steps its alpha down by 2 a frame

// Logical tap points (480 x 320, origin top left).
constexpr float kMenuButton[2] = {20, 20};
constexpr float kMenuSelect[2] = {242, 118};
constexpr float kRightArrow[2] = {460, 160};

engine::Scene* runningScene() {
  return engine::Director::instance().runningScene();
}

}  // namespace

std::vector<int> roomsOfPages() {
  std::vector<int> rooms;
  for (int room : screens::kPageRooms) {
    if (shell::isSceneRegistered(shell::roomSceneName(room))) rooms.push_back(room);
  }
  return rooms;
}

void idle(Driver& driver, int frames) {
  for (int i = 0; i < frames; ++i) driver.frame();
}

bool enterSelect(Driver& driver) {
  QXMain::flagSelectLock.fill(1);
  engine::ScenePtr select = shell::makeScene("QXSelect");
  if (!select) return false;
  engine::Director::instance().replaceScene(select);
  return driver.runUntil([&] { return driver.sceneClass() == "QXSelect" && driver.settled(); }, kSceneFrames);
}

bool openRoom(Driver& driver, int room, Opening* opening) {
  const int page = screens::pageOfRoom(room);
  if (driver.sceneClass() != "QXSelect" || page < 0) return false;
  engine::Scene* select = runningScene();
  QXMain::flagStageNumber = page;  // as a tap on the page's picture chooses it
  driver.recorder().takePictures();
  bool opened = driver.runUntil(
      [&] {
        bool arrived = runningScene() != select;
        return arrived && driver.game() != nullptr && driver.settled();
      },
      kSceneFrames);
  // The frame that built the room is the last one run: the change to it takes effect within its logic step.
  if (!opened) return false;
  if (opening) {
    opening->room = room;
    opening->ms = driver.lastFrameMs();
    std::vector<std::string> pictures = driver.recorder().takePictures();
    opening->pictures = static_cast<int>(pictures.size());
    std::vector<std::string> bytes;
    for (const std::string& path : pictures) bytes.push_back(driver.files().read(path).value_or(std::string()));
    driver.recorder().takePictures();
    auto start = std::chrono::steady_clock::now();
    for (const std::string& b : bytes) {
      if (driver.decoder().decode({reinterpret_cast<const uint8_t*>(b.data()), b.size()})) ++opening->decoded;
    }
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    opening->serialDecodeMs = spent.count();
  }
  return true;
}

void playWall(Driver& driver, int stillFrames, int slides, RoomSamples& samples) {
  idle(driver, 60);  // the room's own fade-in and first animations
  for (int i = 0; i < stillFrames; ++i) samples.still.push_back(driver.frame());
  for (int s = 0; s < slides; ++s) {
    QXMain* game = driver.game();
    if (!game) return;
    const int from = game->currentStage;
    std::vector<double> frames;
    driver.tap(kRightArrow[0], kRightArrow[1]);
    bool slid =
        driver.runUntil([&] { return game->currentStage != from && !game->flagMoveRight; }, kSlideFrames, &frames);
    if (!slid) break;  // a room without slides (the tutorial) has none to measure
    samples.slide.insert(samples.slide.end(), frames.begin(), frames.end());
  }
  QXMain::blackMainAlpha = 205;  // what a back button from a close-up starts
  driver.runUntil([] { return QXMain::blackMainAlpha == 0; }, kFadeFrames, &samples.fade);
}

bool leaveRoom(Driver& driver, std::vector<double>* transitionFrames, std::vector<double>* buildFrames) {
  driver.tap(kMenuButton[0], kMenuButton[1]);
  idle(driver, 3);
  driver.tap(kMenuSelect[0], kMenuSelect[1]);
  engine::Director& director = engine::Director::instance();
  bool started = false;
  for (int i = 0; i < kSceneFrames; ++i) {
    bool moving = director.inTransition();
    double ms = driver.frame();
    moving = moving || director.inTransition();
    if (moving && transitionFrames) {
      if (buildFrames && !started) buildFrames->push_back(ms);
      transitionFrames->push_back(ms);
    }
    started = started || moving;
    if (driver.sceneClass() == "QXSelect" && driver.settled()) return true;
  }
  return false;
}

}  // namespace bench
