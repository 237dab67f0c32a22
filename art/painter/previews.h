// A mock frame of the wall view: the shared pictures composed where the game draws them, over a wall, with the clock
// and coin count written in. For looking at how the parts sit together; it is not a game picture.
#pragma once

#include <string>

namespace art {

bool writeMockFrame(const std::string& path);

}  // namespace art

namespace art {

// A sheet of the room shells (parlour, study, cabin, attic) for checking them by eye.
bool writeShellSheet(const std::string& path);

}  // namespace art
