/*
 * Lays pictures out in a grid, row by row, and writes the page as one JPEG. Each cell fits its
 * picture to a box, puts a checkerboard behind it, then draws the pixels, any covers, the hotspots
 * and a label, in that order, so later marks stay on top. Nested scales bring picture pixels and
 * picture units to the same place. Greying comes last and works on the finished page.
 */
#include "painter/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "kit/image_file.h"
#include "kit/text.h"

namespace art {
namespace {

constexpr double kSheetWidth = 960;  // units
constexpr double kLabel = 14;        // units under each picture for its name

void checkerboard(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), Color::hex(0x6a6470));
  // Odd rows start 8 units in, which staggers the lighter squares; the min calls cut the last
  // square at the rectangle's edge.
  for (double y = r.y; y < r.bottom(); y += 8)
    for (double x = r.x + (static_cast<int>((y - r.y) / 8) % 2) * 8; x < r.right(); x += 16)
      cv.fill(roundRect({x, y, std::min(8.0, r.right() - x), std::min(8.0, r.bottom() - y)}), Color::hex(0x7d7784));
}

// The covers over a full-screen picture (an opaque wall or close-up), drawn in its units, outlined in cyan.
void drawCovers(Canvas& cv, const std::vector<Cover>& covers, double k) {
  for (const Cover& c : covers) {
    double w = cairo_image_surface_get_width(c.pixels.get()) / kPixelsPerUnit;
    double h = cairo_image_surface_get_height(c.pixels.get()) / kPixelsPerUnit;
    // A negative x scale draws leftwards from the origin, so a mirrored cover starts at its right
    // edge and still fills x to x + w.
    cv.place(c.x + (c.mirrored ? w : 0), c.y, c.mirrored ? -1 : 1, 1, [&] {
      cv.at(0, 0, 0, 1 / kPixelsPerUnit, [&] {
        cairo_set_source_surface(cv.cr(), c.pixels.get(), 0, 0);
        cairo_paint_with_alpha(cv.cr(), .55);
      });
    });
    cv.stroke(roundRect({c.x, c.y, w, h}), Color::hex(0x40e0ff), 1 / k, 3 / k);
  }
}

void toGrey(cairo_surface_t* s) {
  // Cairo needs the flush before its bytes are touched directly and the dirty mark afterwards, or
  // pending drawing and cached copies could disagree with them.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < cairo_image_surface_get_height(s); y++)
    for (int x = 0; x < cairo_image_surface_get_width(s); x++) {
      unsigned char* px = data + y * stride + x * 4;  // B, G, R, A
      auto grey = static_cast<unsigned char>(.114 * px[0] + .587 * px[1] + .299 * px[2] + .5);
      px[0] = px[1] = px[2] = grey;
    }
  cairo_surface_mark_dirty(s);
}

}  // namespace

void writeContactSheet(const std::vector<PaintedPicture>& painted, const std::string& title, const std::string& path,
                       int columns, const SheetLook& look) {
  const int kColumns = columns;
  const double kCell = kSheetWidth / columns;
  // Rounds up: 9 pictures in 4 columns give (9 + 3) / 4 = 3 rows.
  int rows = (static_cast<int>(painted.size()) + kColumns - 1) / kColumns;
  double cellH = kCell * 2 / 3 + kLabel;
  int width = static_cast<int>(kColumns * kCell * kPixelsPerUnit);
  int height = static_cast<int>((rows * cellH + 20) * kPixelsPerUnit);
  Canvas cv(width, height, 1);
  cv.fill(roundRect({0, 0, width / kPixelsPerUnit, height / kPixelsPerUnit}), Color::hex(0x2b2430));
  cv.fill(textShape(title, 6, 4, 11, fonts::kInterface), palette::kCream);
  for (size_t n = 0; n < painted.size(); n++) {
    const Picture& pic = *painted[n].picture;
    double cx = (n % kColumns) * kCell;
    double cy = 20 + static_cast<double>(n / kColumns) * cellH;
    double boxW = kCell - 8, boxH = kCell * 2 / 3 - 6;
    double w = pic.width / kPixelsPerUnit, h = pic.height / kPixelsPerUnit;
    // A picture of 480 x 320 units in 4 columns gets min(232 / 480, 154 / 320, 2) = .48; the cap
    // of 2 limits how far small ones are enlarged.
    double k = std::min({boxW / w, boxH / h, 2.0});
    Rect place{cx + 4 + (boxW - w * k) / 2, cy + (boxH - h * k) / 2, w * k, h * k};
    checkerboard(cv, place);
    cv.at(place.x, place.y, 0, k / kPixelsPerUnit, [&] {
      cairo_set_source_surface(cv.cr(), painted[n].pixels.get(), 0, 0);
      cairo_paint(cv.cr());
    });
    cv.at(place.x, place.y, 0, k, [&] {
      if (pic.isJpeg() && pic.width == 960 && pic.height == 640) drawCovers(cv, look.covers, k);
      for (const Hotspot& spot : pic.hotspots) {
        // Dividing by k cancels the surrounding scale, so outlines and names keep one size on the
        // page whatever the picture's size.
        cv.stroke(roundRect(spot.rect), Color::hex(0xff40ff), 1.2 / k);
        cv.fill(textShape(spot.name, spot.rect.x + 2 / k, spot.rect.y + 2 / k, 7 / k, fonts::kInterface),
                Color::hex(0xff80ff));
      }
    });
    std::string label = pic.path + "  " + std::to_string(pic.width) + "x" + std::to_string(pic.height);
    cv.fill(textShape(label, cx + 4, cy + boxH + 3, 6.5, fonts::kInterface), palette::kCream.alpha(.9));
  }
  if (look.grey) toGrey(cv.surface());
  writeJpeg(cv.surface(), path, 90);
}

}  // namespace art
