// The quiet floors. Each varies by its seed in size, tone and the run of its joints, and keeps to one hue in small
// steps of tone so that props stand out on it.
#include <cmath>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

using namespace palette;

// A tone between the theme's two floor colours, a little lighter or darker at random.
Color tone(Rng& rng, const Theme& t, double spread) {
  Color c = mix(t.floor, t.floorAlt, rng.uniform(0, .6));
  double k = rng.uniform(-spread, spread);
  return k < 0 ? darken(c, -k) : lighten(c, k);
}

// Two or three streaks of grain along a block, cheaper than full grain where blocks are small and many.
void streaks(Canvas& cv, Rng& rng, Rect r, Color c, double strength = 1) {
  bool across = r.w > r.h;
  for (int k = 0; k < 3; k++) {
    double v = rng.uniform(.2, .8);
    Color line = (k == 1 ? lighten(c, .35) : darken(c, .35)).alpha(.35 * strength);
    if (across)
      cv.stroke(segment(r.x + 1, r.y + r.h * v, r.right() - 1, r.y + r.h * (v + rng.uniform(-.1, .1))), line, .4);
    else
      cv.stroke(segment(r.x + r.w * v, r.y + 1, r.x + r.w * (v + rng.uniform(-.1, .1)), r.bottom() - 1), line, .4);
  }
}

void wideBoards(Canvas& cv, const Theme& t, double w, double h) {
  Rng& rng = cv.rng();
  double width = rng.uniform(26, 34);
  for (double x = -rng.uniform(0, width); x < w; x += width)
    for (double y = -rng.uniform(0, 200); y < h; y += 260) {
      Rect board{x + .3, y + .4, width - .6, 259.2};
      Color c = tone(rng, t, .06);
      cv.clip(roundRect(board, .8), [&] {
        cv.fill(roundRect(board), c);
        woodGrain(cv, {board.x, std::max(board.y, -2.0), board.w, std::min(board.h, h + 2)}, c, Grain::Along);
        cv.stroke(segment(board.x + .5, y, board.x + .5, y + 260), lighten(c, .4).alpha(.4), .6);
      });
      for (double k : {5.0, width - 5})
        for (double d : {4.0, 255.0}) cv.fill(ellipse(x + k, y + d, .6, .9), darken(c, .6));
    }
}

// Blocks in a herringbone: strips of steps, a block across then a block along, the strips side by side; the whole
// turned by 45 degrees so that the points run into the room.
void herringbone(Canvas& cv, const Theme& t, double w, double h, double scale, double contrast) {
  Rng& rng = cv.rng();
  double len = rng.uniform(24, 30) * scale, wid = len / 4;
  const double c45 = std::sqrt(.5);
  auto inBox = [&](Point p) {  // the block's centre, turned back into the floor's box
    double x = w / 2 + (p.x - p.y) * c45, y = (p.x + p.y) * c45;
    return x > -len && x < w + len && y > -len && y < h + len;
  };
  cv.at(w / 2, 0, 45, 1, [&] {
    for (int s = -14; s < 14; s++)
      for (int k = -30; k < 70; k++) {
        Point o{s * len + k * wid, -s * len + k * wid};
        for (Rect block : {Rect{o.x, o.y, len, wid}, Rect{o.x + len, o.y - len + wid, wid, len}}) {
          if (!inBox(block.center())) continue;
          Color c = tone(rng, t, .08 * contrast);
          shade(cv, roundRect(block.inset(.35), .5), c, {.bevel = .45 * contrast, .outline = contrast > .6},
                [&] { streaks(cv, rng, block, c, contrast); });
        }
      }
  });
}

// Stone slabs in courses of varied length; worn slabs are larger, polished pale in the middle and cracked.
void stones(Canvas& cv, const Theme& t, double w, double h, bool worn) {
  Rng& rng = cv.rng();
  cv.fill(roundRect({0, 0, w, h}), darken(t.floorAlt, .4));
  double rowH = worn ? rng.uniform(46, 58) : rng.uniform(28, 36);
  for (double y = 0; y < h;) {
    double rh = rowH * rng.uniform(.85, 1.15);
    for (double x = -rng.uniform(0, rowH * 1.5); x < w;) {
      double sw = rh * rng.uniform(1.1, worn ? 2.4 : 1.9);
      Rect stone = Rect{x, y, sw, rh}.inset(worn ? .8 : 1.4);
      Color c = tone(rng, t, .1);
      shade(cv, roundRect(stone, worn ? 5 : 2.5), c, {.bevel = worn ? .7 : 1.3}, [&] {
        for (int k = 0; k < 4; k++) {
          double px = rng.uniform(stone.x, stone.right()), py = rng.uniform(stone.y, stone.bottom());
          double r = rng.uniform(5, 12);
          Color blot = (k % 2 ? darken(c, .18) : lighten(c, .18)).alpha(.2);
          cv.fill(ellipse(px, py, r, r * .7), Paint::radial({px, py}, r, {{0, blot}, {1, blot.alpha(0)}}));
        }
        if (!worn) return;
        Point m = stone.center();
        Color sheen = lighten(c, .25).alpha(.45);
        cv.fill(ellipse(m.x, m.y, sw * .4, rh * .35), Paint::radial(m, sw * .4, {{0, sheen}, {1, sheen.alpha(0)}}));
        if (rng.uniform() < .4)
          cv.stroke(svgPath("M" + std::to_string(stone.x + sw * rng.uniform(.2, .5)) + " " + std::to_string(stone.y) +
                            " Q" + std::to_string(m.x) + " " + std::to_string(m.y) + " " +
                            std::to_string(stone.x + sw * rng.uniform(.5, .9)) + " " + std::to_string(stone.bottom())),
                    darken(c, .35).alpha(.45), .5);
      });
      x += sw;
    }
    y += rh;
  }
}

// Square terracotta tiles set straight, all of one clay: only their firing varies, never in a pattern.
void terracotta(Canvas& cv, const Theme& t, double w, double h) {
  Rng& rng = cv.rng();
  double size = rng.uniform(22, 28);
  cv.fill(roundRect({0, 0, w, h}), lighten(t.floorAlt, .25));
  for (double x = -rng.uniform(0, size); x < w; x += size)
    for (double y = 0; y < h; y += size) {
      Rect tile = Rect{x, y, size, size}.inset(.9);
      Color c = tone(rng, t, .07);
      shade(cv, roundRect(tile, 1.4), c, {.bevel = .9}, [&] {
        double px = rng.uniform(tile.x, tile.right()), py = rng.uniform(tile.y, tile.bottom());
        Color fired = darken(c, .15).alpha(.3);
        cv.fill(ellipse(px, py, size * .5), Paint::radial({px, py}, size * .5, {{0, fired}, {1, fired.alpha(0)}}));
      });
    }
}

// Rush matting: braided bands stitched side by side, the braid's strands leaning one way in a band's upper half and
// the other way in its lower half.
void rushMatting(Canvas& cv, const Theme& t, double w, double h) {
  Rng& rng = cv.rng();
  double band = rng.uniform(10, 13), strand = band * .42;
  for (double y = 0; y < h; y += band) {
    Color c = lighten(tone(rng, t, .05), .1);
    cv.fill(roundRect({0, y, w, band}), darken(c, .2));
    for (double x = -strand; x < w + strand; x += strand)
      for (int half = 0; half < 2; half++) {
        double y0 = y + half * band / 2, y1 = y0 + band / 2, lean = half ? -strand * .6 : strand * .6;
        Shape s =
            polygon({{x, y0 + .3}, {x + strand * .9, y0 + .3}, {x + strand * .9 + lean, y1 - .3}, {x + lean, y1 - .3}});
        Color k = rng.uniform() < .5 ? c : darken(c, .08);
        cv.fill(s, Paint::linear({x, y0}, {x + strand, y1}, {{0, lighten(k, .2)}, {1, darken(k, .12)}}));
      }
    cv.stroke(segment(0, y + .2, w, y + .2), darken(c, .5).alpha(.8), .7);
  }
}

}  // namespace

void quietFloor(Canvas& cv, const Theme& t, FloorStyle floor, double w, double h) {
  // The floor draws on the canvas's generator reseeded by its own seed, and gives the picture's generator back as it
  // was, so a floor is the same on every wall of its room and the rest of the picture is not moved by it.
  Rng saved = cv.rng();
  cv.rng().reseed(floor.seed * 31 + static_cast<uint32_t>(floor.kind));
  cv.fill(roundRect({0, 0, w, h}), darken(t.floor, .6 * floor.contrast));
  switch (floor.kind) {
    case QuietFloor::Herringbone:
      herringbone(cv, t, w, h, floor.scale, floor.contrast);
      break;
    case QuietFloor::WideBoards:
      wideBoards(cv, t, w, h);
      break;
    case QuietFloor::Flagstones:
      stones(cv, t, w, h, false);
      break;
    case QuietFloor::Terracotta:
      terracotta(cv, t, w, h);
      break;
    case QuietFloor::RushMatting:
      rushMatting(cv, t, w, h);
      break;
    case QuietFloor::WornStone:
      stones(cv, t, w, h, true);
      break;
  }
  shadeBelow(cv, {0, 0, w, 42}, .5);
  cv.rng() = saved;
}

void layFloor(Canvas& cv, const Theme& t, FloorStyle floor, double x1, double x2) {
  kShellFloor.paint(cv, x1, x2, -.01, 1.01, [&] { quietFloor(cv, t, floor, x2 - x1, 194); });
}

}  // namespace art
