// A picture the game loads: where it goes, its size in pixels, how it is painted and which tap rectangles lie on it
// (outlined on contact sheets so a prop can be checked against its hotspot).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/canvas.h"

namespace art {

struct Hotspot {
  std::string name;
  Rect rect;  // logical units, in the picture's own coordinates
};

struct Picture {
  std::string path;  // relative to the asset folder, e.g. "images/hint_g5@2x.png"
  int width = 960;   // pixels
  int height = 640;
  std::function<void(Canvas&)> paint;
  std::vector<Hotspot> hotspots = {};

  bool isJpeg() const { return path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0; }
};

// A group repaints as a whole when its sources or the kit change.
struct PictureGroup {
  std::string name;
  std::vector<Picture> (*pictures)();
};

}  // namespace art

namespace art {

// Paint one picture on a canvas of its own, seeded from its path, and hand back the pixels; `drawn`, when given,
// receives where its props were drawn.
Surface paintPicture(const Picture& p, std::vector<DrawnProp>* drawn = nullptr);

}  // namespace art
