#pragma once
// Each room registers its scene class once, in its own source file, under its class name:
//   const rooms::Registration kRegistration{"QXLevel37", &QXLevel37::scene};
// A class that plays several rooms names the rooms it holds so far ({2, 4}). registerRooms() hands every room of
// the build to the scene registry, where room routing finds a room by its number.

#include <string_view>
#include <vector>

#include "shell/scenes.h"

namespace rooms {

class Registration {
 public:
  Registration(std::string_view name, shell::SceneFactory factory, std::vector<int> heldRooms = {});
};

void registerRooms();

}  // namespace rooms
