// Every screen and room that this program can show, registered under its class name before the game launches.

#include "shell/scenes.h"

namespace shell {

void registerAllScenes() {}

}  // namespace shell
