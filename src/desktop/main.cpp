// The desktop game: options, the SDL platform, the host's methods, then the frame loop until the window closes.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/game_setup.h"
#include "desktop/options.h"
#include "engine/director.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/window_loop.h"
#include "shell/application.h"
#include "shell/scenes.h"

namespace {

int failure(const std::string& message) {
  std::fprintf(stderr, "latchkey: %s\n", message.c_str());
  return 1;
}

// Follows the running program's own link, so the assets are found whatever directory it was
// started from. If the link cannot be read, the current directory stands in.
std::filesystem::path executableDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

// Returns 2 for a bad command line, 1 when start-up fails and 0 otherwise.
int main(int argc, char** argv) {
  desktop::ParsedOptions parsed = desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "latchkey: %s\n", parsed.error.c_str());
    return 2;
  }
  const desktop::Options& options = *parsed.options;
  if (options.help) {
    std::fputs(desktop::usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("latchkey %s\n", LATCHKEY_VERSION);
    return 0;
  }

  // The parser checks only the number's range, and a build may hold fewer rooms. Checking here,
  // before the platform is created, ends the program with a list of the rooms it does have.
  if (options.room) {
    shell::registerAllScenes();  // registration is by name, so doing it again later changes nothing
    std::vector<int> rooms = shell::availableRooms();
    if (std::find(rooms.begin(), rooms.end(), *options.room) == rooms.end()) {
      std::string built;
      for (int r : rooms) built += (built.empty() ? "" : " ") + std::to_string(r);
      return failure("room " + std::to_string(*options.room) + " is not in this build (rooms: " + built + ")");
    }
  }
  engine::sdl::PlatformConfig config;
  config.assetRoot = executableDir() / "assets";
  if (!std::filesystem::is_directory(config.assetRoot))
    return failure("no asset folder at " + config.assetRoot.string());
  config.dataDir =
      options.dataDir ? *options.dataDir : desktop::defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (config.dataDir.empty()) return failure("no place for the settings: set HOME or use --data-dir");
  config.width = options.width;
  config.height = options.height;
  config.fullscreen = options.fullscreen;

  int language = options.language ? *options.language
                                  : desktop::languageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                                                std::getenv("LANG"));
  // connectGame hands out raw pointers to these three objects, so they are declared before the
  // platform and outlive it on every return path.
  desktop::DesktopHost host(language);
  engine::sdl::StderrLog log(options.verbose);
  engine::sdl::LogReporter reporter;

  std::string error;
  std::unique_ptr<engine::sdl::SdlPlatform> platform = engine::sdl::SdlPlatform::create(config, &error);
  if (!platform) return failure(error);
  desktop::connectGame(*platform, {&host, &reporter, &log});

  shell::Application app;
  if (!app.launch()) return failure("the game could not start");

  // A copy that the frame hook empties once it has acted, so the request is carried out at most
  // once.
  std::optional<int> room = options.room;
  engine::Director& director = engine::Director::instance();
  engine::sdl::WindowLoopHooks hooks;
  hooks.toBackground = [&] { app.didEnterBackground(); };
  hooks.toForeground = [&] { app.willEnterForeground(); };
  hooks.afterFrame = [&] {
    // The title must be the running scene, with no transition under way, before the room is
    // requested. Until then each frame just tests again.
    if (room && !director.inTransition() && desktop::runningSceneClass() == "QXTitle") {
      if (!desktop::openRoom(*room)) std::fprintf(stderr, "latchkey: room %d cannot be opened\n", *room);
      // Cleared on failure too, otherwise the message would be printed after every later frame on
      // the title.
      room.reset();
    }
  };
  engine::sdl::runWindowLoop(*platform, director, hooks);

  // The order matters: the store belongs to the platform, so it is committed first. The director's
  // textures and the font listener are then let go while the platform they depend on is still
  // alive, and only then is it destroyed.
  platform->store().commit();
  desktop::disconnectGame();
  platform.reset();
  return 0;
}
