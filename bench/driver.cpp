/*
 * Steps the game without a window and times its frames. Launching builds the headless platform,
 * connects the game to it, puts a recorder in front of its file reads and runs frames until the
 * title screen stands still. Stepping and tapping then go through the engine's one director. Both
 * need what launching sets up, so that comes first.
 */
#include "bench/driver.h"

#include <chrono>

#include "desktop/game_setup.h"
#include "engine/director.h"
#include "shell/qxmain.h"

namespace bench {

namespace {

constexpr int kLaunchFrames = 1000;  // the logo hands over to the title well within this

bool isPicture(std::string_view path) {
  auto endsWith = [&](std::string_view tail) {
    return path.size() >= tail.size() && path.substr(path.size() - tail.size()) == tail;
  };
  return endsWith(".png") || endsWith(".jpg") || endsWith(".jpeg");
}

}  // namespace

std::optional<std::string> RecordingFiles::read(std::string_view relativePath) {
  // Noted before the read, so a picture that fails to load is listed too, and one read twice is
  // listed twice.
  if (isPicture(relativePath)) pictures_.emplace_back(relativePath);
  return inner_.read(relativePath);
}

// Empties the list as it hands it over, so each call answers the reads since the last one.
std::vector<std::string> RecordingFiles::takePictures() {
  return std::exchange(pictures_, {});
}

Driver::Driver(std::filesystem::path assetRoot, std::filesystem::path storeDir)
    : assetRoot_(std::move(assetRoot)), storeDir_(std::move(storeDir)) {}

Driver::~Driver() {
  if (platform_) {
    // The game is disconnected while the platform still exists; when none was created there is
    // nothing to undo.
    desktop::disconnectGame();
    platform_.reset();
  }
}

bool Driver::launch(std::string* error) {
  engine::sdl::PlatformConfig config;
  config.assetRoot = assetRoot_;
  config.dataDir = storeDir_;
  config.headless = true;  // 960 x 640 on the software renderer
  platform_ = engine::sdl::SdlPlatform::create(config, error);
  if (!platform_) return false;
  platform_->setClock(&clock_);
  host_ = std::make_unique<desktop::DesktopHost>(QXMain::intEn);
  desktop::connectGame(*platform_, {host_.get(), &reporter_, &log_});
  // The same platform, with the files read through the recorder.
  recorder_ = std::make_unique<RecordingFiles>(platform_->files());
  // Swapped in before the application exists, so the pictures read during its launch are recorded
  // too.
  engine::Platform p = engine::Director::instance().platform();
  p.files = recorder_.get();
  engine::Director::instance().setPlatform(p);
  app_ = std::make_unique<shell::Application>();
  if (!app_->launch()) {
    *error = "the game did not launch";
    return false;
  }
  if (runUntil([&] { return sceneClass() == "QXTitle" && settled(); }, kLaunchFrames)) return true;
  *error = "no title screen within " + std::to_string(kLaunchFrames) + " frames (at " + sceneClass() + ")";
  return false;
}

double Driver::frame() {
  engine::Director& director = engine::Director::instance();
  clock_.advanceFrame();
  auto start = std::chrono::steady_clock::now();
  director.tick();
  if (director.needsRedraw()) director.render();
  std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  platform_->store().commit();  // as the desktop loop does after each step, outside the frame's time
  lastFrameMs_ = spent.count();
  return lastFrameMs_;
}

void Driver::tap(float x, float y) {
  engine::Director& director = engine::Director::instance();
  engine::Size win = director.winSize();
  // At a window size of 960 x 640, a tap at (240, 160) lands at (480, 320).
  director.touchEnded(x * win.width / 480, y * win.height / 320);
}

std::string Driver::sceneClass() const {
  return desktop::runningSceneClass();
}

bool Driver::settled() const {
  return !engine::Director::instance().inTransition();
}

QXMain* Driver::game() const {
  engine::Scene* scene = engine::Director::instance().runningScene();
  // Null while no scene runs or when its layer is of another class.
  return scene ? dynamic_cast<QXMain*>(scene->layer()) : nullptr;
}

engine::ImageDecoder& Driver::decoder() {
  return *engine::Director::instance().platform().images;
}

}  // namespace bench
