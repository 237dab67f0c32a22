#pragma once
// The front-end screens register their scene factories under their class names.

namespace screens {

void registerScreens();

}  // namespace screens
