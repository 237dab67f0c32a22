// The game's answers to the platform's life-cycle notifications.

#include "shell/application.h"

#include "engine/director.h"
#include "shell/qxlogo.h"
#include "shell/scenes.h"

namespace shell {
namespace {

std::function<void(int)>& languageListener() {
  static std::function<void(int)> listener;
  return listener;
}

}  // namespace

void setLanguageListener(std::function<void(int sysLan)> listener) {
  languageListener() = std::move(listener);
}

void notifyLanguage(int sysLan) {
  if (languageListener()) languageListener()(sysLan);
}

bool Application::launch() {
  engine::Director& director = engine::Director::instance();
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 60);
  // Popping the only scene opens the title (the logo, which hands over to it, until the title exists).
  director.setEmptyStackFactory([] {
    engine::ScenePtr title = makeScene("QXTitle");
    return title ? title : QXLogo::scene();
  });
  director.runWithScene(QXLogo::scene());
  return true;
}

void Application::didEnterBackground() {
  engine::Director& director = engine::Director::instance();
  director.stopAnimation();
  if (auto* audio = director.platform().audio) audio->pauseMusic();
}

void Application::willEnterForeground() {
  engine::Director& director = engine::Director::instance();
  director.startAnimation();
  if (auto* audio = director.platform().audio) audio->resumeMusic();
}

}  // namespace shell
