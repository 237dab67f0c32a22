// Every screen and room that this program can show, registered under its class name before the game launches.

#include "rooms/rooms.h"
#include "screens/screens.h"
#include "shell/scenes.h"

namespace shell {

void registerAllScenes() {
  screens::registerScreens();
  rooms::registerRooms();
}

}  // namespace shell
