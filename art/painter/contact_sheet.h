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

// A picture the game draws over the full-screen ones (top bar, arrows, back button, corner badges), at its place in
// units; the sheet lays it over them half clear, so what lies under it shows.
struct Cover {
  Surface pixels;
  double x = 0, y = 0;
  bool mirrored = false;
};

struct SheetLook {
  std::vector<Cover> covers;
  bool grey = false;  // the whole sheet in grey, to see that colour matches also match by shape
};

void writeContactSheet(const std::vector<PaintedPicture>& painted, const std::string& title, const std::string& path,
                       int columns = 4, const SheetLook& look = {});

}  // namespace art
