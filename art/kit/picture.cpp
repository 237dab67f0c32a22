/*
 * Returns a counted reference to the flushed canvas surface, so the pixels outlive the local
 * canvas.
 */
#include "kit/picture.h"

namespace art {

Surface paintPicture(const Picture& p, std::vector<DrawnProp>* drawn) {
  Canvas cv(p.width, p.height, hashName(p.path));
  p.paint(cv);
  if (drawn) *drawn = cv.drawnProps();
  cairo_surface_flush(cv.surface());
  return Surface(cairo_surface_reference(cv.surface()));
}

}  // namespace art
