#pragma once
// What the desktop game and the replay tool both do around the game: wire the SDL platform into the director
// and the shell, name the running scene, open a room by number.

#include <string>

#include "engine/platform.h"
#include "engine/sdl/sdl_platform.h"

namespace desktop {

struct Diagnostics {
  engine::Host* host = nullptr;
  engine::Reporter* reporter = nullptr;
  engine::LogSink* log = nullptr;
};

// Hands the platform to the director (the picture's size becomes the win size) and lets the font rasteriser
// follow the language the game picks. Registers every scene.
void connectGame(engine::sdl::SdlPlatform& platform, const Diagnostics& diagnostics);

// Lets go of everything that holds the platform's textures, then of the platform itself.
void disconnectGame();

// The rasteriser's region for a game language code (QXMain::sysLan).
engine::sdl::Region regionForLanguage(int sysLan);

// The class name of the running scene's layer ("QXTitle"); empty when no scene or layer runs.
std::string runningSceneClass();

// Opens room 0..49 or 999 (the tutorial room) from the running game scene, as the game's own routing does.
// False when no game scene runs.
bool openRoom(int room);

}  // namespace desktop
