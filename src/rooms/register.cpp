#include "rooms/rooms.h"

namespace rooms {

void registerRooms() {
  registerRooms14to25();
  registerRooms26to37();
  registerRooms38to49();
}

}  // namespace rooms
