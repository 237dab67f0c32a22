// The scenes of rooms 26 to 37, registered under their class names.
#include "rooms/26-37/level26.h"
#include "rooms/26-37/level30.h"
#include "rooms/26-37/level31.h"
#include "rooms/26-37/level34.h"
#include "rooms/26-37/level37.h"
#include "rooms/rooms.h"
#include "shell/scenes.h"

namespace rooms {

void registerRooms26to37() {
  shell::registerScene("QXLevel26", &QXLevel26::scene);
  shell::registerScene("QXLevel30", &QXLevel30::scene);
  shell::registerScene("QXLevel31", &QXLevel31::scene);
  shell::registerScene("QXLevel34", &QXLevel34::scene);
  shell::registerScene("QXLevel37", &QXLevel37::scene);
}

}  // namespace rooms
