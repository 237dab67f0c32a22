/*
 * Joins the SDL platform to the director and the shell, and takes them apart again. Connecting
 * comes before the game launches; disconnecting comes after the frame loop, while the platform
 * still exists. In between, the other functions look at the director's running scene to name its
 * layer or to change the room.
 */
#include "desktop/game_setup.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/director.h"
#include "shell/application.h"
#include "shell/qxmain.h"
#include "shell/scenes.h"

namespace desktop {

engine::sdl::Region regionForLanguage(int sysLan) {
  switch (sysLan) {
    case QXMain::intJp:
      return engine::sdl::Region::kJapanese;
    case QXMain::intTw:
      return engine::sdl::Region::kTraditionalChinese;
    case QXMain::intCn:
      return engine::sdl::Region::kSimplifiedChinese;
    default:
      return engine::sdl::Region::kDefault;
  }
}

void connectGame(engine::sdl::SdlPlatform& platform, const Diagnostics& diagnostics) {
  // The diagnostics go into this local copy, so the platform itself is given the reporter
  // separately below.
  engine::Platform p = platform.platform();
  p.host = diagnostics.host;
  p.reporter = diagnostics.reporter;
  p.log = diagnostics.log;
  platform.setReporter(diagnostics.reporter);
  engine::Director& director = engine::Director::instance();
  director.setPlatform(p);
  director.setWinSize(platform.pictureSize());
  engine::sdl::SdlFontRasterizer* fonts = &platform.fonts();
  // The listener keeps a raw pointer into the platform, so disconnectGame clears it before the
  // platform is destroyed.
  shell::setLanguageListener([fonts](int sysLan) { fonts->setLanguage(regionForLanguage(sysLan)); });
  shell::registerAllScenes();
}

void disconnectGame() {
  engine::Director& director = engine::Director::instance();
  director.end();
  director.textureCache().removeAll();
  shell::setLanguageListener(nullptr);
}

std::string runningSceneClass() {
  engine::Scene* scene = engine::Director::instance().runningScene();
  engine::Layer* layer = scene ? scene->layer() : nullptr;
  if (!layer) return {};
  const char* mangled = typeid(*layer).name();
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; if it fails, the
  // mangled name is returned.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

bool openRoom(int room) {
  engine::Scene* scene = engine::Director::instance().runningScene();
  // Passes for QXMain and classes derived from it; a missing or different layer gives null.
  auto* game = scene ? dynamic_cast<QXMain*>(scene->layer()) : nullptr;
  if (!game) return false;
  QXMain::flagChangeStageNum = room;
  game->changeGameLevel(room);
  return true;
}

}  // namespace desktop
