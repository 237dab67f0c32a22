// The scenes of rooms 14 to 25, registered under their class names.
#include "rooms/14-25/level14.h"
#include "rooms/14-25/level16.h"
#include "rooms/14-25/level23.h"
#include "rooms/14-25/level25.h"
#include "rooms/rooms.h"
#include "shell/scenes.h"

namespace rooms {

void registerRooms14to25() {
  shell::registerScene("QXLevel14", &QXLevel14::scene);
  shell::registerScene("QXLevel16", &QXLevel16::scene);
  shell::registerScene("QXLevel23", &QXLevel23::scene);
  shell::registerScene("QXLevel25", &QXLevel25::scene);
}

}  // namespace rooms
