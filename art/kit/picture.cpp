#include "kit/picture.h"

namespace art {

Surface paintPicture(const Picture& p) {
  Canvas cv(p.width, p.height, hashName(p.path));
  p.paint(cv);
  cairo_surface_flush(cv.surface());
  return Surface(cairo_surface_reference(cv.surface()));
}

}  // namespace art
