#include "rooms/rooms.h"

namespace rooms {

void registerRooms() {
  registerRooms26to37();
  registerRooms38to49();
}

}  // namespace rooms
