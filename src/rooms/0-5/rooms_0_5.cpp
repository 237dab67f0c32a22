// The opening rooms' scene, registered under its class name with the rooms it holds so far.
#include "rooms/0-5/level0_5.h"
#include "rooms/rooms.h"
#include "shell/scenes.h"

namespace rooms {

void registerRooms0to5() {
  shell::registerScene("QXLevel0_5", &QXLevel0_5::scene);
  shell::registerSceneRooms("QXLevel0_5", {2, 4});
}

}  // namespace rooms
