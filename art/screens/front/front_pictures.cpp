#include "painter/groups.h"

namespace art {

std::vector<Picture> screenPictures() { return {}; }

}  // namespace art
