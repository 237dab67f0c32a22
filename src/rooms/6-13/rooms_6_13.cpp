// The scenes of rooms 6 to 13, registered under their class names.
#include "rooms/6-13/level08.h"
#include "rooms/6-13/level12.h"
#include "rooms/rooms.h"
#include "shell/scenes.h"

namespace rooms {

void registerRooms6to13() {
  shell::registerScene("QXLevel8", &QXLevel8::scene);
  shell::registerScene("QXLevel12", &QXLevel12::scene);
}

}  // namespace rooms
