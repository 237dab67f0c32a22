#include "rooms/rooms.h"

namespace rooms {

void registerRooms() {
  registerRooms26to37();
}

}  // namespace rooms
