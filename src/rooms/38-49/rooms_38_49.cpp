// The scenes of rooms 38 to 49, registered under their class names.
#include "rooms/38-49/level39.h"
#include "rooms/rooms.h"
#include "shell/scenes.h"

namespace rooms {

void registerRooms38to49() {
  shell::registerScene("QXLevel39", &QXLevel39::scene);
}

}  // namespace rooms
