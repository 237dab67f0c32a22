// The picnic hamper: a woven body of seeded willow rods, darker at the corners, with a lid that rests on it or stands
// up behind it.
#include "props/hamper.h"

#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

namespace {

constexpr Color kWillow = Color::hex(0xc89a5c);
constexpr Color kStrap = Color::hex(0x7a4628);

// Over-and-under weave: upright stakes, and round them thin willow strands that pass in front of one stake and
// behind the next, each row offset by one stake, each strand its own tone.
void weave(Canvas& cv, Rect r, uint32_t seed) {
  Rng rng(seed);
  const double stake = r.w / 13, row = r.h / 10;
  cv.clip(roundRect(r, 2), [&] {
    cv.fill(roundRect(r), darken(kWillow, .45));
    for (int j = 0; j * row < r.h + row; j++) {
      const double y = r.y + j * row;
      const Color strand = mix(darken(kWillow, .12), lighten(kWillow, .12), rng.uniform());
      for (int i = -1; i * stake < r.w + stake; i++) {
        if ((i + j) % 2 != 0) continue;  // behind this stake: the stake shows, below
        const double x = r.x + i * stake;
        shade(cv, ellipse(x + stake, y + row / 2, stake * 1.05, row * .52), strand, {.bevel = .4, .outline = false});
      }
      for (int i = -1; i * stake < r.w + stake; i++) {
        if ((i + j) % 2 == 0) continue;
        const double x = r.x + i * stake + stake * .82;
        shade(cv, roundRect({x, y, stake * .36, row}, stake * .1), darken(kWillow, .22), {.bevel = .3, .outline = false});
      }
    }
  });
  cv.fill(roundRect(r, 2), Paint::linear({r.x, 0}, {r.right(), 0}, {{0, kPlum.alpha(.22)}, {.3, kPlum.alpha(0)},
                                                                     {.7, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
  cv.stroke(roundRect(r, 2), darken(kWillow, .5), 1);
}

void strap(Canvas& cv, double x, double y1, double y2, double w) {
  shade(cv, roundRect({x - w / 2, y1, w, y2 - y1}, 1), kStrap, {.bevel = .5});
  metal(cv, roundRect({x - w * .7, y2 - w * 1.2, w * 1.4, w}, .8), kSteel, .4);
}

}  // namespace

void picnicHamper(Canvas& cv, Rect r, bool open, Color lining, const Fn& inside) {
  const double lidH = r.h * (open ? .34 : .2);
  const Rect body{r.x, r.y + (open ? lidH : lidH * .7), r.w, r.h - (open ? lidH : lidH * .7)};
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, r.h * .06);
  if (open) {
    // The lid stands up behind the box, leaning back a little, its lining facing the viewer.
    const Rect lid{r.x + r.w * .04, r.y, r.w * .92, lidH + 4};
    castShadow(cv, 0, 2, 3, .4, [&] { weave(cv, lid, 2101); });
    fabric(cv, roundRect(lid.inset(r.w * .05), 2), lining, 1);
    for (double x = lid.x + lid.w * .12; x < lid.right(); x += lid.w * .19)
      cv.stroke(segment(x, lid.y + r.w * .05, x, lid.bottom() - r.w * .05), lighten(lining, .3).alpha(.5), 1.2);
  }
  castShadow(cv, 2, 3, 4, .45, [&] { weave(cv, body, 2102); });
  if (open) {
    const Rect mouth = body.inset(r.w * .04);
    const Rect inner{mouth.x, mouth.y, mouth.w, mouth.h * .55};
    fabric(cv, roundRect(inner, 2), darken(lining, .15), .8);
    innerShadow(cv, roundRect(inner, 2), 4, 6, .6);
    if (inside) cv.clip(roundRect(inner, 2), inside);
    wood(cv, roundRect({body.x - 1, body.y - 2, body.w + 2, 4}, 1.5), body, darken(kWillow, .1), Grain::Across, .8);
  } else {
    const Rect lid{r.x - 2, r.y + lidH * .1, r.w + 4, lidH * .75};
    castShadow(cv, 0, 2, 3, .4, [&] { weave(cv, lid, 2103); });
    tube(cv, svgPath("M" + std::to_string(r.centerX() - r.w * .22) + " " + std::to_string(lid.y + 1) + " Q" +
                     std::to_string(r.centerX()) + " " + std::to_string(r.y - r.h * .28) + " " +
                     std::to_string(r.centerX() + r.w * .22) + " " + std::to_string(lid.y + 1)),
         kStrap, r.w * .035);
  }
  for (double k : {.28, .72}) strap(cv, r.x + r.w * k, body.y + 1, body.y + body.h * .45, r.w * .06);
}

}  // namespace art
