#include "rooms/rooms.h"

namespace rooms {

void registerRooms() {
  registerRooms0to5();
  registerRooms6to13();
  registerRooms14to25();
  registerRooms26to37();
  registerRooms38to49();
}

}  // namespace rooms
