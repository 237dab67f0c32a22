// Pictures for looking at, not for the game: a mock wall-view frame of the shared pictures composed where the game
// draws them, a sheet of the room shells and a sheet of the props.
#pragma once

#include <string>

namespace art {

bool writeMockFrame(const std::string& path);
bool writeShellSheet(const std::string& path);
bool writePropSheet(const std::string& path);

}  // namespace art
