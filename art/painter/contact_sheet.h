// A contact sheet: every picture of a group on one page over a checkerboard (so clear grounds show), with hotspot
// rectangles outlined and named.
#pragma once

#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/picture.h"

namespace art {

struct PaintedPicture {
  const Picture* picture;
  Surface pixels;
};

void writeContactSheet(const std::vector<PaintedPicture>& painted, const std::string& title, const std::string& path,
                       int columns = 4);

}  // namespace art
