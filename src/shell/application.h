#pragma once
// The game's answers to the three life-cycle notifications of the platform.

#include <functional>

namespace shell {

class Application {
 public:
  // Frame interval 1/60 s, statistics off, the logo scene first. Popping the last scene opens the title.
  bool launch();
  // Stops the frame loop and pauses the music; nothing is saved.
  void didEnterBackground();
  // Restarts the frame loop and resumes the music.
  void willEnterForeground();
};

// Told the language code (QXMain::sysLan) once the logo scene has picked it, so the platform's font rasteriser
// can choose glyphs for that region. The platform assembly sets it; unset, nothing is told.
void setLanguageListener(std::function<void(int sysLan)> listener);
void notifyLanguage(int sysLan);

}  // namespace shell
