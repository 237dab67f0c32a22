/*
 * Draws a floor pattern in flat floor coordinates, and a woven rug that is put into perspective
 * through the floor plane it is given. Both build up from back to front, so later fills cover the
 * rough ends of earlier ones. Both draw on the canvas's own generator and leave it advanced, so an
 * added or reordered random draw changes what is painted after it.
 */
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/symbols.h"
#include "rooms/shells/shells.h"

namespace art {

using namespace palette;

void flatFloor(Canvas& cv, const ShellStyle& style, double w, double h) {
  const Theme& t = style.theme;
  Rng& rng = cv.rng();
  cv.fill(roundRect({0, 0, w, h}), darken(t.floor, .8));
  if (style.floor == FloorKind::Planks) {
    // Each column starts its own 0 to 90 above the top edge, which staggers the end joints between
    // neighbours.
    for (double x = 0; x < w; x += 17.5)
      for (double y = -rng.uniform(0, 90); y < h; y += 110) {
        Rect plank{x + .3, y + .4, 16.9, 109.2};
        Color c = mix(t.floor, t.floorAlt, rng.uniform());
        cv.clip(roundRect(plank, .8), [&] {
          cv.fill(roundRect(plank), c);
          woodGrain(cv, plank, c, Grain::Along);
          cv.stroke(segment(plank.x + .4, y, plank.x + .4, y + 110), lighten(c, .5).alpha(.5), .6);
        });
        for (double k : {4.0, 13.0}) cv.fill(ellipse(x + k, y + 4, .55, .9), darken(c, .7));
      }
  } else {
    cv.at(w / 2, 0, 45, 1, [&] {
      for (int i = -9; i < 14; i++)
        for (int j = -9; j < 14; j++) {
          Rect tile = Rect{i * 26.0, j * 26.0, 26, 26}.inset(.35);
          // The low bit gives a checkerboard for negative indices too: -9 + -8 = -17 is odd and
          // takes t.floor.
          Color c = darken((i + j) & 1 ? t.floor : t.floorAlt, rng.uniform(0, .12));
          cv.fill(roundRect(tile, 1), c);
          cv.stroke(roundRect(tile.inset(.8), 1), lighten(c, .4).alpha(.3), .6);
        }
    });
  }
  shadeBelow(cv, {0, 0, w, 42}, .5);
}

// `rags` must hold at least one colour, as rags[0] also tints the fringe, bands and binding.
void ragRug(Canvas& cv, double x1, double x2, double d1, double d2, const std::vector<Color>& rags,
            const FloorPlane& floor) {
  castShadow(cv, 0, 1.6, 1, .5, [&] {
    floor.paint(cv, x1, x2, d1, d2, [&] {
      const Rect r{6, 0, x2 - x1 - 12, (d2 - d1) * 190};
      Rng& rng = cv.rng();
      // Fringes at both ends, across the weave.
      for (double y = 2; y < r.h - 1; y += 2.4)
        cv.mirror((x2 - x1) / 2, [&] {
          // Strands end at 8, two units inside the body's edge at 6, so the body painted next
          // hides their inner ends.
          cv.stroke(segment(rng.uniform(0, 2), y + rng.uniform(-.8, .8), 8, y), lighten(rags[0], .55), 1.1);
        });
      cv.clip(roundRect(r, 1.5), [&] {
        // Weft bands of torn cloth, of seeded widths and colours, running across the rug: too many and too uneven
        // to count, and none repeats as a pattern.
        for (double x = r.x; x < r.right();) {
          const double w = rng.uniform(1.5, 6);
          const Color c = darken(mix(rags[rng.below(static_cast<int>(rags.size()))], rags[0], .45), rng.uniform(0, .2));
          // The extra .6 runs under the next band, leaving no gap between them.
          cv.fill(roundRect({x, r.y, w + .6, r.h}), c);
          for (double y = r.y + rng.uniform(0, 3); y < r.bottom(); y += 3.2)
            cv.stroke(segment(x + .3, y, x + w - .3, y + rng.uniform(-.6, .6)), lighten(c, .18).alpha(.35), .9);
          x += w;
        }
        // The count is fixed, so a smaller rug is flecked more densely.
        for (int i = 0; i < 1800; i++) {
          const double x = rng.uniform(r.x, r.right()), y = rng.uniform(0, r.h);
          cv.stroke(segment(x, y, x + 2, y + .4), i % 2 ? kPlum.alpha(.1) : kCream.alpha(.08), .8);
        }
      });
      // A binding along the two long sides.
      for (double y : {r.y, r.bottom() - 2.5}) cv.fill(roundRect({r.x, y, r.w, 2.5}, 1), darken(rags[0], .3));
      form(cv, roundRect(r, 1.5));
    });
  });
}

}  // namespace art
