// Room 2, the city loft. Solution as the game has it: each piece fits the box hollow of its outline; the book's first
// page shows the lock's two rows in two bands like the lock's own; the magazine shows the shapes around the cross of
// the bed's sockets; the alarm panel's slot is marked with a pressed disc, its blue light blinks until the
// CD is in, and its wire runs to the bell-marked contact on the bed's hatch.
#include "rooms/room02/room02.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "rooms/shells/shells.h"
#include "kit/warp.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/ui.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room02Pictures() {
  return roomPictures({room02::wallPictures, room02::viewPictures, room02::itemPictures});
}

namespace room02 {

using namespace level02;

namespace {

constexpr Color kBrick = Color::hex(0xb0725c);  // old brick, dusty with age
constexpr Color kMortar = Color::hex(0xe2ccaa);
constexpr Color kSteelBlue = Color::hex(0x3a4a5a);
constexpr Color kTeal = Color::hex(0x2f6f6c);
constexpr Color kSkirt = Color::hex(0xa08a72);  // the bed's linen skirt, on the wall and close up
constexpr Color kMustard = Color::hex(0xd29a36);
constexpr Color kOak = Color::hex(0xb57a48);
constexpr Color kBoard = Color::hex(0xc09068);
constexpr Color kBoardAlt = Color::hex(0x9a6c4a);
constexpr Color kNight = Color::hex(0x24325a);

// Brick in running bond, each brick a little different; the sofa side has its brick painted over.
void brickWall(Canvas& cv, Rect r, Color brick, Color mortar) {
  cv.fill(roundRect(r), mortar);
  Rng& rng = cv.rng();
  const double bw = 24, bh = 10;
  for (int row = 0; row * bh < r.h; ++row) {
    const double off = row % 2 ? bw / 2 : 0;
    for (double x = r.x - off; x < r.right(); x += bw) {
      const Color c = mix(brick, rng.uniform() < .5 ? darken(brick, .14) : lighten(brick, .1), rng.uniform(0, .5));
      cv.fill(roundRect({x + 1, r.y + row * bh + 1, bw - 2, bh - 2}, 1.2), c);
    }
  }
  cv.fill(roundRect(r), Paint::vertical(r, {{0, palette::kPlum.alpha(.2)}, {.5, palette::kPlum.alpha(0)}}));
}

// Wide honey-coloured boards, painted flat and laid into perspective.
void flatBoards(Canvas& cv, double w, double h) {
  Rng& rng = cv.rng();
  cv.fill(roundRect({0, 0, w, h}), darken(kBoardAlt, .5));
  for (double x = 0; x < w; x += 26)
    for (double y = -rng.uniform(0, 140); y < h; y += 150) {
      const Rect plank{x + .4, y + .5, 25.2, 149};
      const Color c = mix(kBoard, kBoardAlt, rng.uniform());
      cv.clip(roundRect(plank, 1), [&] {
        cv.fill(roundRect(plank), c);
        woodGrain(cv, plank, c, Grain::Along);
        cv.stroke(segment(plank.x + .5, plank.y, plank.x + .5, plank.bottom()), lighten(c, .4).alpha(.5), .6);
      });
    }
  shadeBelow(cv, {0, 0, w, 36}, .45);
}

// A steel-framed window over the city at night, a moon over the roofs: the moon and the far lit windows shine, but
// light nothing in the loft.
void cityWindow(Canvas& cv, Rect r, double blind = 0) {
  cv.fill(roundRect(r), Paint::vertical(r, {{0, kNight}, {1, Color::hex(0x6a5a8a)}}));
  Rng& rng = cv.rng();
  cv.clip(roundRect(r), [&] {
    cv.fill(ellipse(r.x + r.w * .7, r.y + r.h * .2, 6), Color::hex(0xfff0c8));
    shine(cv, ellipse(r.x + r.w * .7, r.y + r.h * .2, 6));
    for (double x = r.x; x < r.right(); x += rng.uniform(10, 18)) {
      const double h = rng.uniform(r.h * .25, r.h * .6), w = rng.uniform(8, 14);
      cv.fill(roundRect({x, r.bottom() - h, w, h}), Color::hex(0x32385a));
      for (double y = r.bottom() - h + 3; y < r.bottom() - 3; y += 5)
        if (rng.uniform() < .35) {
          cv.fill(roundRect({x + 2, y, 2, 2}), Color::hex(0xffd890));
          shine(cv, roundRect({x + 2, y, 2, 2}));
        }
    }
  });
  for (double x = r.x; x <= r.right() + .1; x += r.w / 3) shade(cv, roundRect({x - 2, r.y, 4, r.h}), kSteelBlue);
  for (double y = r.y; y <= r.bottom() + .1; y += r.h / 2)
    shade(cv, roundRect({r.x - 2, y - 2, r.w + 4, 4}), kSteelBlue);
  shade(cv, roundRect({r.x - 6, r.bottom() + 1, r.w + 12, 5}, 1), Color::hex(0xd8d0c4), {.bevel = 1});
  if (blind > 0) {
    // A linen roller blind drawn part way down, its pull on a cord.
    const Rect b{r.x - 3, r.y - 4, r.w + 6, r.h * blind};
    castShadow(cv, 0, 3, 4, .35, [&] { fabric(cv, roundRect(b, 1), Color::hex(0xe6d8bc), 1); });
    for (double y = b.y + 8; y < b.bottom() - 4; y += 9)
      cv.stroke(segment(b.x + 2, y, b.right() - 2, y), palette::kPlum.alpha(.08), 1);
    metal(cv, roundRect({b.x - 3, b.y - 3, b.w + 6, 6}, 3), Color::hex(0xc8c4bc), 1);
    wood(cv, roundRect({b.x, b.bottom() - 3, b.w, 5}, 2), {b.x, b.bottom() - 3, b.w, 5}, kOak, Grain::Across, 1);
    tube(cv, segment(b.centerX(), b.bottom() + 2, b.centerX(), b.bottom() + 16), Color::hex(0xd8ccb0), 1);
    shade(cv, ellipse(b.centerX(), b.bottom() + 18, 2.5), kOak, {.bevel = 1});
  }
}

// The loft's ceiling: a concrete slab on steel joists running back to the far wall, a steel beam along the back wall's
// head; it lies under the top bar, so it is all dressing.
void ceiling(Canvas& cv) {
  const Shape slab = polygon({{-20, -10}, {500, -10}, {500, 22}, {482, 26}, {446, 43}, {34, 43}, {-2, 26}, {-20, 22}});
  cv.fill(slab, Paint::vertical({0, -10, 1, 53}, {{0, Color::hex(0x8a8086)}, {1, Color::hex(0xb4a8a2)}}));
  // Joists on the ceiling's vanishing lines: from the back wall's head out to the top edge of the picture.
  for (double xb : {82.0, 161.0, 240.0, 319.0, 398.0}) {
    const double xf = 240 + (xb - 240) * 1.5;
    const Shape joist = polygon({{xb - 4, 43}, {xb + 4, 43}, {xf + 7, -10}, {xf - 7, -10}});
    castShadow(cv, 0, 3, 4, .35, [&] { metal(cv, joist, kSteelBlue, 1.2); });
  }
  metal(cv, roundRect({30, 38, 420, 8}, 1), darken(kSteelBlue, .1), 1.2);
  for (double x = 60; x < 440; x += 76) stud(cv, x, 42, 1.6, Color::hex(0x6a7a8a));
}

// How the back wall is finished: the old brick bare, its brick painted over, or clad in oak slats.
enum class Finish { Brick, PaintedBrick, Slats };

// Oak slats on battens, dark gaps between them, each slat its own shade of the wood.
void slatWall(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), darken(kOak, .6));
  Rng& rng = cv.rng();
  for (double x = r.x; x < r.right(); x += 9) {
    const Rect slat{x + .8, r.y, 7.4, r.h};
    const Color c = mix(Color::hex(0xc8925a), Color::hex(0xdcae74), rng.uniform());
    cv.clip(roundRect(slat, .8), [&] {
      cv.fill(roundRect(slat), c);
      woodGrain(cv, slat, c, Grain::Along);
      cv.stroke(segment(slat.x + .5, slat.y, slat.x + .5, slat.bottom()), lighten(c, .35).alpha(.5), .6);
    });
  }
}

// A face of the loft (a side wall is painted flat into `area` and laid in perspective): sooted under the ceiling, the
// heating pipe on its brackets, an oak skirting on the boards. The side walls are always the old brick; `back` says
// how the wall before us is finished.
void brickFace(Canvas& cv, Rect area, Finish back = Finish::Brick) {
  const Finish f = area.w > 200 ? back : Finish::Brick;
  if (f == Finish::Brick) brickWall(cv, area, kBrick, kMortar);
  if (f == Finish::PaintedBrick) {
    const Color paint = Color::hex(0x8aa88e);  // a sage distemper over the brick, its courses showing through
    brickWall(cv, area, paint, darken(paint, .16));
  }
  if (f == Finish::Slats) slatWall(cv, area);
  cv.fill(roundRect({area.x, area.y, area.w, 34}),
          Paint::vertical({0, area.y, 1, 34}, {{0, palette::kPlum.alpha(.28)}, {1, palette::kPlum.alpha(0)}}));
  castShadow(cv, 0, 3, 3, .35, [&] { tube(cv, segment(area.x, 56, area.right(), 56), Color::hex(0x8a9aa8), 4); });
  for (double x = area.x + 40; x < area.right(); x += 160)
    metal(cv, roundRect({x - 3, 52, 6, 9}, 1.5), Color::hex(0x6a7a88), 1);
  castShadow(cv, 0, 2, 3, .4, [&] {
    wood(cv, roundRect({area.x, 230, area.w, 10}), {area.x, 230, area.w, 10}, darken(kOak, .3), Grain::Across, 1);
  });
  // The side walls turn away from the lamps: a fifth darker than the wall before us.
  if (area.w <= 200) cv.fill(roundRect(area.inset(-1)), palette::kPlum.alpha(.22));
}

// The one flat: red brick, steel joists, heating pipe and boards, the side walls turning away at both ends, so that
// the five walls read as one loft; the sofa wall's brick is painted over and the media wall clad in oak slats, and
// the furniture and lamps tell the other walls apart.
void shell(Canvas& cv, Finish back = Finish::Brick) {
  ceiling(cv);
  kShellFloor.paint(cv, -20, 500, -.01, 1.01, [&] { flatBoards(cv, 520, 200); });
  backAndSideWalls(cv, [&](Rect area) { brickFace(cv, area, back); });
  // The picture runs 10 units past the screen at both ends, where the side walls stop: the brick goes on there.
  for (double x : {-20.0, 482.0}) {
    const Shape edge = roundRect({x, 22, 18, 240});
    cv.clip(edge, [&] { brickWall(cv, {x, 22, 18, 240}, darken(kBrick, .3), darken(kMortar, .3)); });
  }
  roomDepth(cv, 1.1);
}

// The alarm's wire: from the bell on the power wall it runs on round the corner, along the brick under the beam, and
// down to the bed's hatch, where a small red bell on a contact shows that the way out is wired to the alarm.
constexpr double kWireY = 92;
const Color kCable = Color::hex(0x6a2e2a);  // red cloth flex, as old wiring is
void alarmCable(Canvas& cv, const std::string& path, std::initializer_list<Point> clips) {
  castShadow(cv, 1, 2, 2, .4, [&] { tube(cv, svgPath(path), kCable, 2.4); });
  for (Point c : clips) metal(cv, roundRect({c.x - 2.5, c.y - 2.5, 5, 5}, 1.2), Color::hex(0xc8c4bc), .8);
}
void alarmContact(Canvas& cv, Point at, double size) {
  // A steel switch box screwed to the wood: its sides show below and right, a bevelled face with two screws, and
  // the red bell on a sunk enamel disc; the wire enters through a grommet at its side.
  cv.at(at.x, at.y, 0, size / 20, [&] {
    castShadow(cv, 1.5, 2.5, 2.5, .5, [&] {
      shade(cv, roundRect({-9, -9, 20, 20}, 3), Color::hex(0x6a6e76), {.bevel = 0});
      metal(cv, roundRect({-10, -10, 20, 20}, 3), Color::hex(0xa8acb4), 1.4);
    });
    metal(cv, roundRect({-8, -8, 16, 16}, 2), Color::hex(0xc4c8cc), 1);
    for (Point p : {Point{-6, -6}, Point{6, 6}}) {
      shade(cv, ellipse(p.x, p.y, 1.3), Color::hex(0x8a8e96), {.bevel = .5});
      cv.stroke(segment(p.x - .9, p.y - .9, p.x + .9, p.y + .9), palette::kPlum.alpha(.5), .4);
    }
    shade(cv, ellipse(0, 0, 6.2), Color::hex(0xf0e6d4), {.bevel = -1});
    alarmBell(cv, {0, -1}, 10);
  });
}

// A flat-woven rug laid on the boards between depths d1 and d2: a ground, a border and a band inside it.
void rug(Canvas& cv, double x1, double x2, double d1, double d2, Color ground, Color border) {
  castShadow(cv, 0, 1.5, 1, .45, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      const Rect r{0, 0, x2 - x1, (d2 - d1) * 190};
      fabric(cv, roundRect(r, 3), border, 1);
      fabric(cv, roundRect(r.inset(8), 2), ground, 1);
      cv.stroke(roundRect(r.inset(14), 2), border.alpha(.8), 2.5);
    });
  });
}

// A blue rug beside the bed, under the slippers; the bed's close-up has it too.
void bedsideRug(Canvas& cv) { rug(cv, 236, 312, .04, .8, Color::hex(0x3a4a7a), Color::hex(0xd8b878)); }

// The bed stands with its head to the brick and its foot towards us, in the floor's perspective (vanishing at
// (240, 140)): its head on the wall's foot, its foot a third of the way to the viewer, so that the mattress's top is a
// plane running back from the footboard to the pillows and its left edge leans in towards the middle. A wide oak
// headboard with a cubby, pillows and a turned-back sheet, the duvet over the top, a low footboard between turned
// posts, and under it the pleated skirt over the hatch, buckled shut with a leather belt. The close-up paints the same
// bed nearer, so both are this one drawing.
constexpr double kMattressFar = 202, kMattressNear = 237;  // the top's far and near edges
double mattressLeft(double y) {  // the top's left edge, from the foot's corner back to the head's
  return 104 + (kMattressNear - y) / (kMattressNear - kMattressFar) * 20;
}
constexpr double kBeltX = 180;  // the belt's middle on the skirt

// A leather belt down the skirt from `top` to `bottom`, its brass buckle at `buckle`: a strap with stitched edges,
// the frame and tongue of the buckle, the keeper, and the punched holes below.
void belt(Canvas& cv, double cx, double top, double bottom, double buckle) {
  const Color leather = Color::hex(0x7a4a2a);
  const double w = 9;
  castShadow(cv, .8, 1.2, 1.5, .45, [&] {
    shade(cv, roundRect({cx - w / 2, top, w, bottom - top}, 1), leather, {.bevel = .8});
  });
  for (double x : {cx - w / 2 + 1.4, cx + w / 2 - 1.4})
    cv.stroke(segment(x, top + 1, x, bottom - 1), lighten(leather, .35).alpha(.6), .4, 1.2);
  for (double y = buckle + 9; y < bottom - 4; y += 5) {
    cv.fill(ellipse(cx, y, 1), darken(leather, .55));
    cv.fill(ellipse(cx + .3, y + .4, .6), lighten(leather, .25).alpha(.5));
  }
  shade(cv, roundRect({cx - w / 2 - 1, buckle + 6.5, w + 2, 2.6}, .6), darken(leather, .15),
        {.bevel = .4});  // the keeper
  castShadow(cv, .6, 1, 1.2, .5, [&] {
    const Shape frame =
        roundRect({cx - w / 2 - 2, buckle - 5, w + 4, 9}, 2.2) + roundRect({cx - w / 2, buckle - 3, w, 5}, 1);
    brass(cv, frame, .6);
  });
  tube(cv, segment(cx, buckle - 4.6, cx, buckle + 1.5), lighten(palette::kBrass, .1), 1.1);  // the tongue
}

void bed(Canvas& cv) {
  const Rect foot = kBedBottomOnWall;
  const Color sheet = Color::hex(0xf2e4cc), duvet = Color::hex(0x3a8a86);
  // The headboard, wider than the mattress, against the brick on the wall's foot; a cubby in its left wing.
  castShadow(cv, 3, 3, 5, .45, [&] {
    wood(cv, roundRect({112, 156, 136, 84}, 2), {112, 156, 136, 84}, darken(kOak, .08), Grain::Across, 2);
    for (double x : {108.0, 240.0}) wood(cv, roundRect({x, 146, 12, 94}, 3), {x, 146, 12, 94}, kOak, Grain::Along, 2);
  });
  for (double x : {114.0, 246.0}) shade(cv, ellipse(x, 145, 7, 4.2), lighten(kOak, .08), {.bevel = 1.2});
  shade(cv, roundRect({124, 163, 112, 26}, 2), darken(kOak, .18), {.bevel = -1.2});  // a sunk panel
  wood(cv, roundRect({108, 152, 144, 5}, 1), {108, 152, 144, 5}, lighten(kOak, .05), Grain::Across, 1);
  cv.stroke(segment(110, 152.6, 250, 152.6), palette::kHighlight.alpha(.45), .8);
  // The cubby: a niche carved into the wing, its back in shade and its floor a little lit, so that it is a niche
  // with or without the rectangle in it.
  const Rect niche{120, 172, 19, 12};
  shade(cv, roundRect(niche.inset(-2), 3), darken(kOak, .25), {.bevel = -1});
  shade(cv, roundRect(niche, 2), darken(kOak, .42), {.bevel = -.6});
  innerShadow(cv, roundRect(niche, 2), 2, 2.5, .6);
  cv.fill(polygon({{niche.x + 1, niche.bottom() - 2.2},
                   {niche.right() - 1, niche.bottom() - 2.2},
                   {niche.right(), niche.bottom()},
                   {niche.x, niche.bottom()}}),
          lighten(kOak, .12));
  // Pillows and the turned-back sheet at the head, on the top's far edge.
  const Shape top = polygon({{mattressLeft(kMattressFar), kMattressFar},
                             {242, kMattressFar},
                             {243, kMattressNear},
                             {mattressLeft(kMattressNear), kMattressNear}});
  castShadow(cv, 2, 3, 4, .4, [&] { fabric(cv, top, sheet, 1.5); });
  for (const Rect& p : {Rect{138, 190, 49, 16}, Rect{189, 189, 51, 17}})
    castShadow(cv, 1.5, 2, 2.5, .35, [&] { fabric(cv, roundRect(p, 7), palette::kCream, 2.5); });
  // The duvet over the rest of the top, its hem rolled over the near edge, its folds running back to the middle.
  const double d0 = 209;
  const Shape cover = svgPath("M" + std::to_string(mattressLeft(d0) - 1) + " " + std::to_string(d0) +
                              " C190 206 220 206 243 " + std::to_string(d0) + " L245 239 C200 242 150 242 " +
                              std::to_string(mattressLeft(kMattressNear) - 2) + " 239Z");
  castShadow(cv, 0, 1.5, 2, .3, [&] { fabric(cv, cover, duvet, 2.5); });
  cv.clip(cover, [&] {
    // The top is a plane lying under the swing lamp: brightest at its far left, below the lamp, and falling off
    // towards the near right corner, so it reads as lying back rather than standing up.
    cv.fill(roundRect({100, d0 - 2, 150, 34}),
            Paint::linear({110, d0}, {245, 240},
                          {{0, palette::kHighlight.alpha(.45)}, {.5, palette::kHighlight.alpha(.14)},
                           {1, palette::kPlum.alpha(.2)}}));
    // Quilting rows across the top, closer together as they run back: the plane's own perspective.
    for (double t : {.18, .4, .66})
      cv.stroke(segment(100, d0 + t * t * 30 + 1, 250, d0 + t * t * 30 + 1), palette::kPlum.alpha(.18), .9);
    cv.fill(roundRect({100, d0 - 2, 150, 8}),
            Paint::vertical({100, d0 - 2, 150, 8}, {{0, palette::kPlum.alpha(.25)}, {1, palette::kPlum.alpha(0)}}));
    for (double x = 126; x < 244; x += 19) {
      const double far = 240 + (x - 240) / 1.35;
      cv.stroke(segment(x, 240, far, d0), palette::kPlum.alpha(.2), 1.6);
      cv.stroke(segment(x + 2, 240, far + 1.5, d0), palette::kCream.alpha(.22), 1);
    }
  });
  fabric(cv,
         svgPath("M" + std::to_string(mattressLeft(d0) - 1) + " " + std::to_string(d0) +
                 " C190 206 220 206 243 209 L244 214 C220 211 190 211 " + std::to_string(mattressLeft(214)) + " 214Z"),
         sheet, 1.2);
  // The foot: the skirt over the hatch between the posts, pleated, in shade under the footboard.
  fabric(cv, roundRect({foot.x - 8, foot.y, foot.w + 16, foot.h}, 1), kSkirt, 2);
  for (double x = foot.x + 10; x < foot.right(); x += 12)
    cv.stroke(segment(x, foot.y + 4, x + 1.5, foot.bottom()), palette::kPlum.alpha(.22), 1);
  innerShadow(cv, roundRect({foot.x - 8, foot.y, foot.w + 16, foot.h}, 1), 4, 5, .45);
  cv.fill(roundRect({foot.x - 8, foot.bottom() - 5, foot.w + 16, 5}), palette::kPlum.alpha(.2));
  // The base stands back under the bed's frame: the skirt sits in the frame's shade, a deep gap under the
  // footboard's rail, and the hatch's lid shows as a lit hem along its top.
  cv.fill(roundRect({foot.x - 8, foot.y, foot.w + 16, foot.h}, 1),
          Paint::vertical(foot, {{0, palette::kPlum.alpha(.3)}, {.4, palette::kPlum.alpha(.12)},
                                 {1, palette::kPlum.alpha(.22)}}));
  cv.fill(roundRect({foot.x - 8, 236, foot.w + 16, 11}), palette::kPlum.alpha(.78));
  shade(cv, roundRect({foot.x - 6, 247, foot.w + 12, 6}, 1.5), lighten(kSkirt, .16), {.bevel = 1.2});
  cv.stroke(segment(foot.x - 5, 247.8, foot.right() + 5, 247.8), palette::kHighlight.alpha(.6), .9);
  shadeBelow(cv, {foot.x - 6, 253, foot.w + 12, 7}, .4);
  belt(cv, kBeltX, 238, foot.bottom() - 1, 259);
  // The footboard: a low rail with a bevelled top lit along its edge, and turned posts with round finials.
  castShadow(cv, 2, 3, 4, .45, [&] {
    wood(cv, roundRect({101, 232, 144, 10}, 1.5), {101, 232, 144, 10}, kOak, Grain::Across, 1.6);
    for (double x : {95.0, 235.0}) wood(cv, roundRect({x, 222, 15, 80}, 3), {x, 222, 15, 80}, kOak, Grain::Along, 2);
  });
  cv.stroke(segment(110, 232.8, 235, 232.8), palette::kHighlight.alpha(.6), 1);  // between the posts
  for (double x : {102.5, 242.5}) {
    shade(cv, ellipse(x, 220, 8, 5), lighten(kOak, .1), {.bevel = 1.2});
    shade(cv, roundRect({x - 8, 230, 16, 3}, 1), darken(kOak, .12), {.bevel = .5});
  }
  // On the boards: the dark line where the bed stands, and its shadow thrown right, away from the lamp.
  contactShadow(cv, 172, 301, 90, 4);
  softShape(cv, polygon({{246, 300}, {276, 302}, {268, 246}, {248, 240}}), palette::kPlum.alpha(.3), 6);
}

// The alarm's wire from behind the bed's post to the red-bell contact on the skirt over the hatch.
void bedContact(Canvas& cv) {
  alarmCable(cv, "M106 236 C114 238 118 242 121 247", {});
  alarmContact(cv, {128, 250}, 18);
}

// The bedside table: a mustard top with its edge, a plain shallow apron under it (no drawer, nothing to open),
// tapered legs and a slatted shelf low down.
void bedsideTable(Canvas& cv) {
  contactShadow(cv, 340, 295, 40, 4);
  castShadow(cv, 3, 5, 5, .3, [&] {
    for (double x : {309.0, 364.0})
      wood(cv, polygon({{x, 238}, {x + 6, 238}, {x + 4.5, 295}, {x + 1.5, 295}}), {x, 238, 6, 57}, kOak, Grain::Along,
           1);
    wood(cv, roundRect({306, 236, 64, 10}, 1.5), {306, 236, 64, 10}, darken(kMustard, .22), Grain::Across, 1.2);
    // The top seen from a little above, its far edge narrower towards the room's middle, then its front edge.
    wood(cv, polygon({{309, 223}, {370, 223}, {374, 231}, {304, 231}}), {304, 223, 70, 8}, lighten(kMustard, .06),
         Grain::Across, .8);
    wood(cv, roundRect({304, 230, 70, 7}, 2), {304, 230, 70, 7}, kMustard, Grain::Across, 2);
    wood(cv, roundRect({310, 272, 58, 4}, 1), {310, 272, 58, 4}, darken(kOak, .1), Grain::Across, 1);
  });
  cv.stroke(segment(306, 231, 372, 231), palette::kHighlight.alpha(.45), 1);
  shadeBelow(cv, {306, 237, 64, 4}, .35);  // the top's shadow on the apron, which stays in shade
}

void masthead(Canvas& cv, Rect r);
void magazineOnFloor(Canvas& cv) {
  // It lies flat on the boards, turned a little, its far edge narrower: painted flat, then laid into the floor.
  const Point a{372, 272}, b{416, 275}, c{424, 308}, d{362, 304};
  contactShadow(cv, 393, 308, 34, 4);
  castShadow(cv, 1.5, 2.5, 3, .35, [&] { cv.fill(polygon({a, b, c, d}), palette::kPlum.alpha(.35)); });
  warpInto(cv, a, b, c, d, 54, 36, [&] {
    const Rect r{0, 0, 54, 36};
    paper(cv, roundRect(r, 1), Color::hex(0xf6e6cc));
    cv.stroke(segment(r.right() - 1, 1, r.right() - 1, r.bottom() - 1), palette::kPlum.alpha(.18), 1.2);
    masthead(cv, {r.x + 4, r.y + 4, r.w - 8, 9});
    cv.stroke(segment(r.centerX(), r.y + 16, r.centerX(), r.bottom() - 3), palette::kPlum.alpha(.45), 1.2);
    cv.stroke(segment(r.x + 14, r.y + 25, r.right() - 14, r.y + 25), palette::kPlum.alpha(.45), 1.2);
  });
}

// A pair of felt slippers left by the bed, toes apart.
void slippers(Canvas& cv) {
  for (int k = 0; k < 2; ++k) {
    const double x = 262 + 24.0 * k, y = 292 + 3.0 * k;
    contactShadow(cv, x + 10, y + 7, 13, 3);
    fabric(cv, roundRect({x, y - 4, 21, 11}, 5.5), Color::hex(0x8a3e62), 2);
    fabric(cv,
           svgPath("M" + std::to_string(x + 9) + " " + std::to_string(y - 4) + " C" + std::to_string(x + 14) + " " +
                   std::to_string(y - 6) + " " + std::to_string(x + 21) + " " + std::to_string(y - 3) + " " +
                   std::to_string(x + 21) + " " + std::to_string(y + 2) + " L" + std::to_string(x + 9) + " " +
                   std::to_string(y + 4) + "Z"),
           Color::hex(0xe4d4b4), 1.5);
  }
}

// An acoustic guitar leaning on the brick between the bed and its table: whoever lives here plays.
void guitar(Canvas& cv) {
  cv.at(276, 240, 6, 1, [&] {
    const Color top = Color::hex(0xd8a060), rim = Color::hex(0x7a4028);
    const Shape body = svgPath(
        "M0 0 C-22 0 -25 -16 -19 -27 C-15 -34 -15 -37 -17 -42 C-21 -54 -12 -62 0 -62 "
        "C12 -62 21 -54 17 -42 C15 -37 15 -34 19 -27 C25 -16 22 0 0 0Z");
    castShadow(cv, 3, 3, 4, .4, [&] {
      wood(cv, body, {-25, -62, 50, 62}, top, Grain::Along, 2);
      wood(cv, roundRect({-3.5, -124, 7, 64}, 1.5), {-3.5, -124, 7, 64}, Color::hex(0x5a3020), Grain::Along, 1.2);
      wood(cv, roundRect({-5, -142, 10, 20}, 3), {-5, -142, 10, 20}, rim, Grain::Along, 1.2);
    });
    cv.stroke(body, rim, 2.2);
    shade(cv, ellipse(0, -36, 7.5), Color::hex(0x3a2418), {.bevel = -1.2});
    cv.stroke(ellipse(0, -36, 10), rim.alpha(.7), 1.4);
    shade(cv, roundRect({-7, -18, 14, 4}, 1.5), Color::hex(0x4a2a1c), {.bevel = .6});
    for (double x : {-2.4, -.8, .8, 2.4}) cv.stroke(segment(x, -16, x * .7, -124), palette::kCream.alpha(.55), .5);
    for (double y = -118; y > -60; y -= 9) cv.stroke(segment(-3.5, y, 3.5, y), Color::hex(0xc8c0b0).alpha(.6), .6);
    for (double y : {-138.0, -132.0, -126.0})
      for (int side : {-1, 1}) metal(cv, ellipse(side * 7, y, 1.6), Color::hex(0xc8c4bc), .5);
    cv.fill(ellipse(-9, -50, 5, 9), palette::kHighlight.alpha(.18));
  });
  contactShadow(cv, 276, 241, 22, 3);
}

// Wall 0, the bed: the big window over the city, a leaf print over the bed, the swing lamp over the pillow, the
// slippers, and the alarm's wire coming round the corner from the bell down to the hatch under the bed.
void wall0(Canvas& cv) {
  shell(cv);
  cityWindow(cv, {318, 72, 100, 80});
  castShadow(cv, 3, 4, 4, .35, [&] { cv.fit({200, 80, 50, 64}, 62, 80, [&] { leafPrint(cv); }); });
  // The alarm's cable comes round the corner from the power wall, drops down the corner and runs along the skirting
  // behind the bed to the hatch, clipped to the brick as it goes.
  alarmCable(cv, "M-20 79 L-2 83.6 L33 92 L33 233 L90 233", {{33, 120}, {33, 170}, {33, 215}, {60, 233}});
  bedsideRug(cv);
  bed(cv);
  bedContact(cv);
  castShadow(cv, 2, 3, 3, .35, [&] { cv.fit({90, 96, 60, 50}, 60, 50, [&] { swingLamp(cv); }); });
  guitar(cv);
  bedsideTable(cv);
  magazineOnFloor(cv);
  slippers(cv);
}

// A mustard velvet sofa: a deep-buttoned back, two seat cushions with piped fronts, rolled arms shaded round,
// turned oak feet; a teal and a rose cushion lean on the back.
void sofa(Canvas& cv) {
  contactShadow(cv, 270, 241, 160, 5);
  for (double x : {128.0, 408.0})
    wood(cv, polygon({{x, 228}, {x + 8, 228}, {x + 6, 242}, {x + 2, 242}}), {x, 228, 8, 14}, kOak, Grain::Along, 1);
  castShadow(cv, 4, 6, 6, .4, [&] {
    fabric(cv, roundRect({120, 148, 300, 64}, 16), kMustard, 4);
    fabric(cv, roundRect({112, 204, 316, 26}, 6), darken(kMustard, .12), 3);
  });
  const Rect back{120, 148, 300, 64};
  cv.fill(roundRect(back, 16), Paint::vertical(back, {{0, palette::kHighlight.alpha(.2)},
                                                      {.35, palette::kHighlight.alpha(0)},
                                                      {1, palette::kPlum.alpha(.3)}}));
  // Deep buttons in a diamond pattern, each with the folds that run between them.
  for (int row = 0; row < 2; ++row)
    for (double x = 140 + row * 15; x < 404; x += 30) {
      const double y = 164 + row * 16;
      cv.stroke(segment(x - 15, y + 8, x, y), darken(kMustard, .25).alpha(.35), 1);
      cv.stroke(segment(x, y, x + 15, y + 8), darken(kMustard, .25).alpha(.35), 1);
      cv.fill(ellipse(x, y, 2), darken(kMustard, .4));
      cv.fill(ellipse(x - .6, y - .6, .7), palette::kHighlight.alpha(.5));
    }
  for (int k = 0; k < 2; ++k) {
    const Rect top{128 + k * 142.0, 196, 142, 12};
    fabric(cv, roundRect(top, 5), lighten(kMustard, .1), 2);
    const Rect front{top.x, 206, top.w, 20};
    fabric(cv, roundRect(front, 4), darken(kMustard, .05), 2);
    tube(cv, segment(front.x + 4, front.y + 1, front.right() - 4, front.y + 1), lighten(kMustard, .25), 1.6);
    tube(cv, segment(front.x + 4, front.bottom() - 1, front.right() - 4, front.bottom() - 1), darken(kMustard, .2),
         1.4);
    // Each cushion is plump: its top swells into the light and rolls over into the front, which falls into shade
    // at its ends and towards the floor.
    const Rect whole{top.x, top.y, top.w, front.bottom() - top.y};
    cv.clip(roundRect(whole, 5), [&] {
      cv.fill(roundRect(whole), Paint::radial({whole.centerX() - 14, top.y + 8}, whole.w * .62,
                                              {{0, palette::kHighlight.alpha(.3)},
                                               {.5, palette::kHighlight.alpha(.06)},
                                               {1, palette::kPlum.alpha(.32)}}));
      cv.fill(roundRect(front), Paint::vertical(front, {{0, palette::kPlum.alpha(0)}, {1, palette::kPlum.alpha(.28)}}));
    });
    cv.stroke(svgPath("M" + std::to_string(top.x + 6) + " 207 Q" + std::to_string(top.centerX()) + " 203 " +
                      std::to_string(top.right() - 6) + " 207"),
              palette::kHighlight.alpha(.35), 1.4);
  }
  cv.stroke(segment(270, 198, 270, 226), palette::kPlum.alpha(.4), 1.2);
  // Where the two loose cushions press into the seat, their shade on it.
  softShape(cv, ellipse(184, 201, 34, 5), palette::kPlum.alpha(.4), 3);
  softShape(cv, ellipse(242, 200, 28, 5), palette::kPlum.alpha(.4), 3);
  for (double x : {104.0, 406.0}) {
    const Rect arm{x, 168, 30, 64};
    castShadow(cv, 2, 3, 4, .35, [&] { fabric(cv, roundRect(arm, 13), darken(kMustard, .06), 3); });
    cv.fill(roundRect(arm, 13), Paint::linear({arm.x, 0}, {arm.right(), 0},
                                              {{0, palette::kHighlight.alpha(.2)}, {1, palette::kPlum.alpha(.25)}}));
    fabric(cv, ellipse(arm.centerX(), arm.y + 12, 13, 10), lighten(kMustard, .08), 2);
    cv.stroke(ellipse(arm.centerX(), arm.y + 12, 13, 10), lighten(kMustard, .3), 1.2);
  }
  castShadow(cv, 2, 3, 3, .35, [&] {
    fabric(cv, svgPath("M150 162 Q180 166 210 160 Q206 178 212 198 Q180 193 148 199 Q154 180 150 162 Z"), kTeal, 3);
    fabric(cv, svgPath("M216 166 Q238 170 262 164 Q258 180 264 196 Q240 192 214 197 Q220 182 216 166 Z"),
           Color::hex(0xc8504a), 3);
  });
  for (double x : {180.0, 239.0}) cv.fill(ellipse(x - 8, 172, 9, 4), palette::kHighlight.alpha(.22));
}

// A knitted throw left over the sofa's left arm.
void throwOnArm(Canvas& cv) {
  const Shape t = svgPath("M98 178 C106 164 132 162 142 176 L146 222 C134 230 112 232 100 226Z");
  fabric(cv, t, Color::hex(0x4f86b0), 2);
  cv.clip(t, [&] {
    for (double y = 182; y < 230; y += 9) cv.stroke(segment(96, y, 148, y + 3), palette::kCream.alpha(.45), 2);
  });
  for (double x = 104; x < 144; x += 6) cv.stroke(segment(x, 226, x - 1, 233), Color::hex(0x4f86b0), 1.4);
}

// An oil of a harbour at dusk in a gilt-edged oak frame, hung from a picture rail's cord: the sea under a low sun,
// headlands, a lighthouse and a sailing boat; it is a picture, not a clue, and its painted sun lights nothing.
void harbourPainting(Canvas& cv, Rect r) {
  tube(cv,
       svgPath("M" + std::to_string(r.centerX()) + " 58 L" + std::to_string(r.x + 20) + " " + std::to_string(r.y + 2) +
               " M" + std::to_string(r.centerX()) + " 58 L" + std::to_string(r.right() - 20) + " " +
               std::to_string(r.y + 2)),
       Color::hex(0x8a7a5a), 1);
  castShadow(cv, 3, 5, 5, .4, [&] { wood(cv, roundRect(r, 2), r, Color::hex(0x7a4a2a), Grain::Across, 2.5); });
  const Rect in = r.inset(7);
  brass(cv, roundRect(in.inset(-2), 1), .8);
  cv.clip(roundRect(in), [&] {
    cv.fill(roundRect(in), Paint::vertical(in, {{0, Color::hex(0x6a7aa8)},
                                                {.45, Color::hex(0xe8b088)},
                                                {.62, Color::hex(0xf0d0a0)},
                                                {1, Color::hex(0x3a5a78)}}));
    const double sea = in.y + in.h * .6;
    cv.fill(ellipse(in.x + in.w * .62, sea - 4, 7), Color::hex(0xfff0c8));
    shine(cv, ellipse(in.x + in.w * .62, sea - 4, 7));
    cv.fill(svgPath("M" + std::to_string(in.x) + " " + std::to_string(sea) + " C" + std::to_string(in.x + 20) + " " +
                    std::to_string(sea - 18) + " " + std::to_string(in.x + 40) + " " + std::to_string(sea - 16) + " " +
                    std::to_string(in.x + 56) + " " + std::to_string(sea) + "Z"),
            Color::hex(0x5a5a6a));
    cv.fill(
        svgPath("M" + std::to_string(in.right() - 40) + " " + std::to_string(sea) + " C" +
                std::to_string(in.right() - 26) + " " + std::to_string(sea - 10) + " " +
                std::to_string(in.right() - 10) + " " + std::to_string(sea - 12) + " " + std::to_string(in.right()) +
                " " + std::to_string(sea - 9) + " L" + std::to_string(in.right()) + " " + std::to_string(sea) + "Z"),
        Color::hex(0x6a6270));
    cv.fill(roundRect({in.x, sea, in.w, in.h * .4}),
            Paint::vertical({0, sea, 1, in.h * .4}, {{0, Color::hex(0x5a7898)}, {1, Color::hex(0x2f4a66)}}));
    Rng& rng = cv.rng();
    for (int k = 0; k < 14; ++k) {
      const double y = sea + 2 + rng.uniform(0, in.h * .36), x = in.x + rng.uniform(0, in.w - 14);
      cv.stroke(segment(x, y, x + rng.uniform(6, 14), y), Color::hex(0xf0d0a0).alpha(.5), .8);
    }
    // The lighthouse on the left headland and a boat under sail.
    const double lx = in.x + 30;
    cv.fill(polygon({{lx - 2.5, sea - 14}, {lx + 2.5, sea - 14}, {lx + 3.5, sea - 4}, {lx - 3.5, sea - 4}}),
            palette::kCream);
    cv.fill(roundRect({lx - 3, sea - 17, 6, 3}), Color::hex(0xc04a3a));
    cv.fill(polygon({{in.x + 78, sea + 4}, {in.x + 92, sea + 4}, {in.x + 89, sea + 7}, {in.x + 81, sea + 7}}),
            Color::hex(0x3a2a30));
    cv.fill(polygon({{in.x + 85, sea - 12}, {in.x + 85, sea + 3}, {in.x + 93, sea + 3}}), palette::kCream);
    cv.fill(polygon({{in.x + 84, sea - 9}, {in.x + 84, sea + 3}, {in.x + 78, sea + 3}}), lighten(palette::kCream, .1));
  });
  innerShadow(cv, roundRect(in), 2, 3, .4);
}

// A low table before the sofa: a thick oak plank on black steel hairpin legs, a stoneware teapot and its cup on it.
void plankTable(Canvas& cv) {
  const Rect top{204, 262, 132, 9};
  const Color steel = Color::hex(0x2a2830);
  contactShadow(cv, top.centerX() + 6, 300, 72, 6);
  castShadow(cv, 4, 4, 6, .4, [&] {
    for (double x : {214.0, 326.0}) {
      tube(cv, svgPath("M" + std::to_string(x - 4) + " 270 L" + std::to_string(x - 2) + " 299 L" +
                       std::to_string(x) + " 270"),
           steel, 1.6);
      tube(cv, svgPath("M" + std::to_string(x + 3) + " 270 L" + std::to_string(x + 6) + " 294 L" +
                       std::to_string(x + 8) + " 270"),
           darken(steel, .1), 1.4);
    }
    wood(cv, polygon({{top.x + 8, top.y - 8}, {top.right() - 8, top.y - 8}, {top.right(), top.y}, {top.x, top.y}}),
         {top.x, top.y - 8, top.w, 8}, lighten(kOak, .1), Grain::Across, .6);
    wood(cv, roundRect(top, 1.5), top, darken(kOak, .12), Grain::Across, 1.4);
  });
  cv.stroke(segment(top.x + 1, top.y + .6, top.right() - 1, top.y + .6), palette::kHighlight.alpha(.5), 1);
  // The teapot and its cup, one glaze.
  const Color glaze = Color::hex(0x3a6a7a);
  castShadow(cv, 2, 2, 3, .4, [&] {
    shade(cv, svgPath("M292 258 C282 258 280 246 286 240 C290 236 302 236 306 240 C312 246 310 258 300 258Z"), glaze,
          {.bevel = 1.2, .gloss = .5});
    tube(cv, svgPath("M286 246 C278 244 278 238 274 236"), glaze, 2.4);
    tube(cv, svgPath("M306 242 C314 242 314 252 306 252"), glaze, 1.8);
    shade(cv, ellipse(296, 237, 5, 2), lighten(glaze, .15), {.bevel = .6});
    shade(cv, ellipse(296, 234.5, 1.8), lighten(glaze, .2), {.bevel = .5});
    shade(cv, roundRect({254, 249, 11, 9}, 2.5), glaze, {.bevel = .8, .gloss = .4});
  });
  cv.fill(ellipse(259.5, 249.5, 5, 1.3), darken(kOak, .5));
}

// Wall 1, the sofa: an oil of a harbour, the fig tree, the arc lamp, a throw on the sofa's arm and a rug.
void wall1(Canvas& cv) {
  shell(cv, Finish::PaintedBrick);
  harbourPainting(cv, {150, 70, 130, 74});
  castShadow(cv, 3, 4, 4, .3, [&] { cv.fit({46, 110, 66, 130}, 70, 130, [&] { figTree(cv); }); });
  rug(cv, 120, 420, .12, .72, Color::hex(0xa8483e), Color::hex(0xe4d4b4));
  castShadow(cv, 3, 4, 4, .3, [&] { cv.fit({300, 72, 100, 150}, 100, 172, [&] { arcLamp(cv); }); });
  sofa(cv);
  throwOnArm(cv);
  plankTable(cv);
}

// A pair of boots under the coat stand, one standing, one fallen on its side.
void boots(Canvas& cv) {
  const Color leather = Color::hex(0x6a3a24);
  contactShadow(cv, 82, 240, 20, 3);
  shade(cv, svgPath("M74 212 L86 212 L86 232 C92 232 98 234 98 240 L74 240Z"), leather, {.bevel = 1.5, .gloss = .3});
  shade(cv, svgPath("M40 228 C40 222 60 222 62 226 L62 240 L36 240 C34 236 36 230 40 228Z"), darken(leather, .1),
        {.bevel = 1.5, .gloss = .3});
}

// A wicker laundry basket near us on the boards, a striped towel folded over its rim.
void laundryBasket(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  const Color cane = Color::hex(0xc8965a);
  castShadow(cv, 3, 3, 5, .4, [&] {
    const Shape body = svgPath("M" + std::to_string(r.x) + " " + std::to_string(r.y + 6) + " L" +
                               std::to_string(r.right()) + " " + std::to_string(r.y + 6) + " L" +
                               std::to_string(r.right() - 4) + " " + std::to_string(r.bottom()) + " L" +
                               std::to_string(r.x + 4) + " " + std::to_string(r.bottom()) + "Z");
    shade(cv, body, cane, {.bevel = 1.2});
    cv.clip(body, [&] {
      for (double y = r.y + 9; y < r.bottom(); y += 4)
        cv.stroke(segment(r.x, y, r.right(), y), darken(cane, .3).alpha(.5), 1);
      for (double x = r.x + 5; x < r.right(); x += 7)
        cv.stroke(segment(x, r.y + 6, x + 1, r.bottom()), lighten(cane, .3).alpha(.4), 1.4);
    });
    wood(cv, roundRect({r.x - 2, r.y + 3, r.w + 4, 5}, 2.5), {r.x - 2, r.y + 3, r.w + 4, 5}, darken(cane, .1),
         Grain::Across, 1);
  });
  const Shape towel = roundRect({r.x + 8, r.y - 1, 18, 20}, 2);
  castShadow(cv, 1, 2, 3, .35, [&] { fabric(cv, towel, Color::hex(0xe8c8a0), 1.5); });
  cv.clip(towel, [&] {
    for (double y : {r.y + 6, r.y + 12}) cv.fill(roundRect({r.x + 8, y, 18, 2.5}), Color::hex(0x8a3e4a).alpha(.8));
  });
}

// A copper umbrella stand by the coat stand, a furled umbrella and a walking stick in it.
void umbrellaStand(Canvas& cv) {
  contactShadow(cv, 148, 240, 20, 3);
  castShadow(cv, 3, 3, 4, .35, [&] {
    tube(cv, svgPath("M140 206 L136 150 C136 142 146 142 146 148"), Color::hex(0x5a3a2a), 2.4);  // the stick's crook
    fabric(cv, svgPath("M150 206 L153 158 L158 158 L161 206Z"), Color::hex(0x2a4a5a), 1.5);       // the umbrella
    tube(cv, svgPath("M155.5 158 L155.5 146 C155.5 140 163 140 163 145"), Color::hex(0x6a3a2a), 2.2);
    metal(cv, svgPath("M132 204 L164 204 L162 240 L134 240Z"), Color::hex(0xb87a4a), 1.5);
    for (double y : {210.0, 232.0}) metal(cv, roundRect({132.5, y, 31, 3}, 1), Color::hex(0x9a5a34), .8);
  });
}

// A snake plant in a grey concrete pot near us under the window: stiff banded blades of unlike heights.
void snakePlant(Canvas& cv) {
  const double cx = 98, floor = 298;
  const Color blade = Color::hex(0x3a6a3a);
  contactShadow(cv, cx + 4, floor, 24, 5);
  castShadow(cv, 5, 4, 7, .4, [&] {
    const std::tuple<double, double, double> blades[] = {{-14, 196, -.35}, {-6, 180, -.12}, {2, 172, .05},
                                                         {9, 188, .2},     {15, 206, .42},  {-1, 210, -.02}};
    for (const auto& [dx, tip, lean] : blades) {
      const double bx = cx + dx * .5, tx = cx + dx + lean * 30;
      const Shape b = svgPath("M" + std::to_string(bx - 4) + " 262 C" + std::to_string(bx - 5) + " 230 " +
                              std::to_string(tx - 4) + " " + std::to_string(tip + 20) + " " + std::to_string(tx) +
                              " " + std::to_string(tip) + " C" + std::to_string(tx + 4) + " " +
                              std::to_string(tip + 20) + " " + std::to_string(bx + 5) + " 230 " +
                              std::to_string(bx + 4) + " 262Z");
      shade(cv, b, mix(blade, lighten(blade, .15), (dx + 14) / 30), {.bevel = 1, .gloss = .3});
      cv.clip(b, [&] {
        for (double y = tip + 8; y < 262; y += 9)
          cv.stroke(segment(tx - 8, y, tx + 8, y + 3), Color::hex(0x9ab86a).alpha(.35), 1.4);
      });
    }
    const Shape pot = roundRect({cx - 19, 258, 38, floor - 258}, 3);
    shade(cv, pot, Color::hex(0x8a8a8e), {.bevel = 1.4});
    cv.fill(pot, Paint::linear({cx - 19, 0}, {cx + 19, 0},
                               {{0, palette::kHighlight.alpha(.15)}, {1, palette::kPlum.alpha(.3)}}));
    cv.stroke(segment(cx - 18, 262, cx + 18, 262), palette::kPlum.alpha(.3), 1);
  });
}

// A long bench of weathered oak near us on the rug, a grey knitted scarf left trailing over its end.
void entryBench(Canvas& cv) {
  const Rect seat{150, 262, 150, 8};
  const Color oak = mix(kOak, Color::hex(0x8a8078), .45);  // weathered grey by years in a hall
  contactShadow(cv, seat.centerX() + 6, 300, 80, 5);
  castShadow(cv, 4, 4, 6, .4, [&] {
    for (double x : {158.0, 286.0})
      wood(cv, polygon({{x, 268}, {x + 7, 268}, {x + 6, 300}, {x + 1, 300}}), {x, 268, 7, 32}, darken(oak, .15),
           Grain::Along, .8);
    wood(cv, roundRect({160, 288, 132, 4}, 1), {160, 288, 132, 4}, darken(oak, .25), Grain::Across, .6);
    wood(cv, polygon({{seat.x + 6, seat.y - 7}, {seat.right() - 6, seat.y - 7}, {seat.right(), seat.y},
                      {seat.x, seat.y}}),
         {seat.x, seat.y - 7, seat.w, 7}, lighten(oak, .08), Grain::Across, .6);
    wood(cv, roundRect(seat, 1.5), seat, darken(oak, .08), Grain::Across, 1.2);
  });
  cv.stroke(segment(seat.x + 1, seat.y + .6, seat.right() - 1, seat.y + .6), palette::kHighlight.alpha(.45), 1);
  const Color wool = Color::hex(0x62646e);
  castShadow(cv, 2, 3, 3, .35, [&] {
    const Shape scarf = svgPath("M262 257 C272 254 286 254 298 258 L302 262 L304 292 L292 294 L290 268 C282 266 "
                                "270 264 262 264Z");
    fabric(cv, scarf, wool, 1.5);
    cv.clip(scarf, [&] {
      for (double y = 262; y < 296; y += 6) cv.stroke(segment(286, y, 306, y), palette::kCream.alpha(.4), 1.6);
    });
  });
  for (double x = 292.5; x < 304; x += 2.6) cv.stroke(segment(x, 293, x - .5, 298), wool, 1);
}

// Wall 2, the cabinet: the coat stand, an umbrella stand, a runner on the boards, the cage lamp, the small cupboard and
// the tall wardrobe with its red lock.
void wall2(Canvas& cv) {
  shell(cv);
  // The small wall cupboard: a teal door in an oak frame hung on the brick, on two brass hinges, with a knob.
  const Rect cab = kSmallCabinetOnWall;
  contactShadow(cv, 367, 244, 74, 4);
  // The cupboard is a deep oak case standing out from the brick: its shadow thrown down and right by the cage lamp,
  // its top lit, its right side in shade.
  constexpr double kDeep = 7, kRise = 5;
  softShape(cv, roundRect({cab.x + 9, cab.y + 10, cab.w, cab.h}, 3), palette::kPlum.alpha(.55), 6);
  wood(cv, polygon({{cab.x + 1, cab.y + 1}, {cab.right(), cab.y + 1}, {cab.right() + kDeep, cab.y - kRise},
                    {cab.x + kDeep + 1, cab.y - kRise}}),
       {cab.x, cab.y - kRise, cab.w + kDeep, kRise + 1}, lighten(kOak, .2), Grain::Across, .8);
  wood(cv, polygon({{cab.right() - 1, cab.y + 1}, {cab.right() + kDeep, cab.y - kRise},
                    {cab.right() + kDeep, cab.bottom() - kRise}, {cab.right() - 1, cab.bottom()}}),
       {cab.right() - 1, cab.y - kRise, kDeep + 1, cab.h + kRise}, darken(kOak, .42), Grain::Along, .8);
  castShadow(cv, 3, 5, 5, .4, [&] {
    wood(cv, roundRect(cab, 3), cab, darken(kOak, .1), Grain::Along, 2);
    wood(cv, roundRect({298, 80, 138, 160}, 4), {298, 80, 138, 160}, kOak, Grain::Along, 3);
  });
  wood(cv, roundRect(cab.inset(5), 2), cab.inset(5), Color::hex(0x3a8682), Grain::Along, 1.5);
  shade(cv, roundRect(cab.inset(11), 2), Color::hex(0x4a9a94), {.bevel = -1.2});
  for (double y : {cab.y + 14, cab.bottom() - 20}) brass(cv, roundRect({cab.x + 3, y, 5, 8}, 1), .8);
  castShadow(cv, 1, 2, 2, .4, [&] { brass(cv, ellipse(cab.right() - 11, cab.centerY() + 8, 3.2), 1); });
  // The wardrobe: two doors, a cornice and a plinth; its lock a red enamel plate set in a brass escutcheon. Its
  // right side stands well clear of the right arrow.
  wood(cv, roundRect({294, 76, 146, 10}, 2), {294, 76, 146, 10}, darken(kOak, .15), Grain::Across, 1.5);
  // Each door a sunk frame round a raised and fielded panel, its grain running down, lit from the cage lamp's side.
  for (double x : {306.0, 372.0}) {
    shade(cv, roundRect({x, 94, 58, 134}, 2), kOak, {.bevel = -1.2});
    const Rect field{x + 7, 101, 44, 120};
    castShadow(cv, 1, 1.5, 2, .3,
               [&] { wood(cv, roundRect(field, 2), field, lighten(kOak, .06), Grain::Along, 1.6); });
  }
  cv.stroke(segment(368, 86, 368, 236), palette::kPlum.alpha(.5), 1.5);
  const Rect lock = kCabinetLockOnWall;
  castShadow(cv, 1, 3, 3, .45, [&] { brass(cv, roundRect(lock.inset(3), 7), 1.5); });
  // A sunk brass field inside the rim, and on it the red lock: a boss of red enamel round the black keyhole, glossed
  // across its upper half, a brass ring round it.
  innerShadow(cv, roundRect(lock.inset(7), 6), 1.5, 2, .5);
  shade(cv, roundRect(lock.inset(8), 5), darken(palette::kBrass, .08), {.bevel = -1.2, .gloss = .3});
  const Color enamel = Color::hex(0xc83a34);
  castShadow(cv, 1, 1.5, 2, .45, [&] { brass(cv, ellipse(337, 144, 11.5, 13.5), 1); });
  shade(cv, ellipse(337, 144, 9, 11), enamel, {.bevel = 1.2, .gloss = .6});
  cv.stroke(ellipse(337, 144, 9, 11), darken(enamel, .4), .8);
  for (Point p : {Point{lock.x + 6.5, lock.y + 6.5},
                  {lock.right() - 6.5, lock.y + 6.5},
                  {lock.x + 6.5, lock.bottom() - 6.5},
                  {lock.right() - 6.5, lock.bottom() - 6.5}})
    stud(cv, p.x, p.y, 1.6, Color::hex(0x8a6a3a));
  cv.fill(ellipse(337, 140, 3.2) + roundRect({335.4, 140, 3.2, 9}, 1), palette::kPlum.alpha(.9));
  for (double x : {304.0, 422.0}) wood(cv, roundRect({x, 238, 8, 6}, 1), {x, 238, 8, 6}, kOak, Grain::Across, 1);
  rug(cv, 130, 380, .2, .72, Color::hex(0x5a7a5a), Color::hex(0xd8b878));
  umbrellaStand(cv);
  laundryBasket(cv, {362, 262, 50, 34});
  castShadow(cv, 2, 3, 3, .35, [&] { cv.fit({150, 70, 44, 44}, 40, 40, [&] { cageLamp(cv); }); });
  // The coat stand with a coat and a hat.
  contactShadow(cv, 66, 240, 22, 3);
  tube(cv, segment(66, 88, 66, 238), darken(kOak, .2), 4);
  tube(cv, svgPath("M52 238 L66 226 L80 238"), darken(kOak, .2), 3);
  // Coat and hat hang a little lower on the stand, the hat's crown well below the time plate.
  cv.at(0, 14, 0, 1, [&] {
  // A wool coat hung by its loop: shoulders, a turned collar, sleeves hanging at its sides and folds down the skirt.
  const Color coat = Color::hex(0x8a3e62);
  fabric(cv, svgPath("M56 84 C44 120 46 170 52 206 L80 206 C86 170 88 120 76 84Z"), coat, 3);
  for (int side : {-1, 1})
    fabric(cv,
           svgPath("M" + std::to_string(66 + side * 11) + " 88 C" + std::to_string(66 + side * 17) + " 120 " +
                   std::to_string(66 + side * 17) + " 150 " + std::to_string(66 + side * 15) + " 178 L" +
                   std::to_string(66 + side * 9) + " 178 C" + std::to_string(66 + side * 10) + " 150 " +
                   std::to_string(66 + side * 9) + " 120 " + std::to_string(66 + side * 6) + " 96Z"),
           darken(coat, .12), 2);
  cv.clip(svgPath("M56 84 C44 120 46 170 52 206 L80 206 C86 170 88 120 76 84Z"), [&] {
    for (double x : {60.0, 67.0, 73.0})
      cv.stroke(svgPath("M" + std::to_string(x) + " 120 C" + std::to_string(x - 2) + " 160 " + std::to_string(x + 2) +
                        " 180 " + std::to_string(x - 1) + " 206"),
                palette::kPlum.alpha(.25), 1.5);
  });
  fabric(cv, svgPath("M58 84 L66 104 L74 84 L70 82 L66 94 L62 82Z"), lighten(coat, .15), 1.5);
  for (double y : {112.0, 130.0, 148.0}) shade(cv, ellipse(67, y, 1.6), Color::hex(0x3a2a30), {.bevel = .5});
  fabric(cv, svgPath("M50 78 C50 64 82 64 82 78 L90 80 L42 80Z"), Color::hex(0x3a3848), 2);
  });
  boots(cv);
  entryBench(cv);
}

// A speaker on its stand.
void speaker(Canvas& cv, Rect r) {
  castShadow(cv, 3, 4, 4, .35, [&] { wood(cv, roundRect(r, 3), r, Color::hex(0x4a3a3a), Grain::Along, 2); });
  shade(cv, ellipse(r.centerX(), r.y + r.h * .3, r.w * .26), Color::hex(0x3a3034), {.bevel = -1.5});
  shade(cv, ellipse(r.centerX(), r.y + r.h * .7, r.w * .34), Color::hex(0x3a3034), {.bevel = -1.5});
}

// Wall 3, the tv: oak slats behind the television over its teal bench with the jar lamp, two speakers and the small
// window.
void wall3(Canvas& cv) {
  shell(cv, Finish::Slats);
  rug(cv, 130, 390, .05, .8, Color::hex(0x2f6a78), Color::hex(0xe8c890));
  // The teal bench stands out from the brick: its top a plane seen from above, running back to the wall, the remote
  // lying on it; its front with three drawers, on short oak legs, its shadow on the boards.
  const Color benchTeal = Color::hex(0x3a8682);
  contactShadow(cv, 255, 250, 132, 4);
  castShadow(cv, 3, 5, 6, .35, [&] {
    for (double x : {132.0, 372.0})
      wood(cv, polygon({{x, 238}, {x + 7, 238}, {x + 5, 251}, {x + 2, 251}}), {x, 238, 7, 13}, kOak, Grain::Along, 1);
    wood(cv, roundRect({126, 213, 258, 27}, 2.5), {126, 213, 258, 27}, darken(benchTeal, .06), Grain::Across, 2);
    metal(cv, roundRect({186, 86, 130, 84}, 4), Color::hex(0x34343e), 2);
  });
  wood(cv, polygon({{136, 194}, {374, 194}, {384, 214}, {126, 214}}), {126, 194, 258, 20}, lighten(benchTeal, .1),
       Grain::Across, 1);
  cv.fill(polygon({{136, 194}, {374, 194}, {376, 198}, {134, 198}}), palette::kPlum.alpha(.25));  // by the wall
  cv.stroke(segment(127, 213.6, 383, 213.6), palette::kHighlight.alpha(.55), 1.2);
  // Three open cubbies under the top, nothing in them to open: records on end, a pile of folded blankets, a
  // stoneware vase.
  for (int i = 0; i < 3; ++i) {
    const Rect d{132 + 83.0 * i, 218, 80, 18};
    shade(cv, roundRect(d, 2), darken(benchTeal, .55), {.bevel = -1});
    innerShadow(cv, roundRect(d, 2), 2, 3, .55);
  }
  {
    Rng& rng = cv.rng();
    cv.clip(roundRect({134, 219, 76, 17}, 1.5), [&] {
      for (double x = 138; x < 204; x += rng.uniform(2.2, 3.4)) {
        const Color sleeve = mix(Color::hex(0x3a5a7a), Color::hex(0xc8904a), rng.uniform());
        shade(cv, roundRect({x, 221 + rng.uniform(0, 2.5), 2.4, 16}, .4), sleeve, {.bevel = .4});
      }
    });
    const Color blankets[3] = {Color::hex(0xc8504a), Color::hex(0xe4d4b4), Color::hex(0x4f86b0)};
    for (int k = 0; k < 3; ++k)
      fabric(cv, roundRect({226 + k * 1.5, 230 - k * 5.0, 48 - k * 3.0, 5.5}, 2.5), blankets[k], 1);
    castShadow(cv, 1, 1, 2, .4, [&] {
      shade(cv, svgPath("M326 236 C318 234 318 226 324 222 L324 219 L330 219 L330 222 C336 226 336 234 328 236Z"),
            Color::hex(0x9a8a6a), {.bevel = 1, .gloss = .3});
    });
  }
  cv.fill(roundRect({192, 92, 118, 72}, 2),
          Paint::linear({192, 92}, {310, 164}, {{0, Color::hex(0x4a6a8a)}, {1, Color::hex(0x24304a)}}));
  cv.fill(polygon({{200, 92}, {236, 92}, {212, 164}, {192, 164}, {192, 110}}), palette::kCream.alpha(.12));
  // The set's foot: a brushed steel neck from under the screen down to a round base standing on the bench, lit
  // along its top, its shadow on the bench.
  contactShadow(cv, 252, 197, 26, 2.5);
  metal(cv, roundRect({246, 168, 10, 24}, 2), Color::hex(0x6a6a74), 1);
  cv.stroke(segment(248, 170, 248, 190), palette::kHighlight.alpha(.5), 1);
  metal(cv, ellipse(251, 194, 24, 4.5), Color::hex(0x5a5a64), 1.2);
  cv.stroke(svgPath("M230 192.5 C240 190 262 190 272 192.5"), palette::kHighlight.alpha(.55), 1);
  for (double x : {388.0, 140.0}) speaker(cv, {x, x > 300 ? 150.0 : 134.0, 30, x > 300 ? 84.0 : 60.0});
  cityWindow(cv, {46, 72, 70, 104}, .42);
  castShadow(cv, 2, 3, 3, .3, [&] { cv.fit({336, 142, 36, 54}, 40, 56, [&] { jarLamp(cv); }); });
  // A floor cushion near us by the right speaker, sagged where someone sat, clear of the corner's button.
  contactShadow(cv, 386, 292, 30, 5);
  castShadow(cv, 4, 3, 5, .35, [&] {
    fabric(cv, svgPath("M358 270 C358 256 414 256 414 270 L414 280 C414 294 358 294 358 280Z"), Color::hex(0xd29a36),
           3);
  });
  cv.stroke(svgPath("M366 270 C376 278 396 278 406 270"), palette::kPlum.alpha(.3), 1.5);
  snakePlant(cv);
}

// The alarm, as the wall shows it with the alarm silent: a dark blue lamp, the disc slot beside it and the bell at
// rest. The blinking picture lights the lamp and sets the bell ringing over this.
const Point kAlarmOverlay{kAlarmLightAt.x + kWalls.rest, kAlarmLightAt.y};
// The lamp stands far enough into its blinking picture that the lit lamp's halo fits round it whole.
const Point kLamp{kAlarmOverlay.x + 24, kAlarmOverlay.y + 26};
const Point kBell{kAlarmOverlay.x + 118, kAlarmOverlay.y + 10};
constexpr double kLampR = 12;

void alarmPanel(Canvas& cv) {
  // A boxed unit screwed to the brick, not a sign on it: a steel case whose right side and underside show its depth,
  // a pressed enamel lid with a raised lip, a screw in each corner, and a heavy soft shadow on the wall.
  const Rect lid{262, 68, 100, 70};
  softShape(cv, roundRect({lid.x + 4, lid.y + 7, lid.w + 2, lid.h + 2}, 7), palette::kPlum.alpha(.55), 6);
  shade(cv, roundRect({lid.x + 2, lid.y + 3, lid.w + 3, lid.h + 3}, 7), Color::hex(0x8a8e96), {.bevel = .8});
  metal(cv, roundRect(lid, 6), Color::hex(0xdcdad4), 2.2);
  shade(cv, roundRect(lid.inset(5), 4), Color::hex(0xe8e4da), {.bevel = .9});
  for (double x : {lid.x + 6.5, lid.right() - 6.5})
    for (double y : {lid.y + 6.5, lid.bottom() - 6.5}) {
      metal(cv, ellipse(x, y, 2.6), Color::hex(0xa8acb4), .8);
      cv.stroke(segment(x - 1.8, y + 1.2, x + 1.8, y - 1.2), Color::hex(0x4a4e58), .8);
    }
  // The lamp: a chrome bezel standing off the lid round a domed lens of dark blue glass, ribbed like a signal lens.
  castShadow(cv, 1.2, 2, 2, .5, [&] { metal(cv, ellipse(kLamp.x, kLamp.y, kLampR + 4), palette::kSteel, 1.8); });
  innerShadow(cv, ellipse(kLamp.x, kLamp.y, kLampR + .5), 1, 1.2, .6);
  // Unlit it is dead dark glass, so that the lit picture's blaze differs from it at a glance.
  shade(cv, ellipse(kLamp.x, kLamp.y, kLampR), Color::hex(0x161c34), {.bevel = 1, .gloss = .3});
  for (double r : {4.0, 8.0}) cv.stroke(ellipse(kLamp.x, kLamp.y, r), Color::hex(0x34446e).alpha(.5), .7);
  softShape(cv, ellipse(kLamp.x - 4, kLamp.y - 5, 3.4, 2), Color::hex(0xdce8ff).alpha(.4), 1);
  // The disc slot: a chrome plate sunk into the lid the size of its spot, the slit of a slot-loading drive lit along
  // its lip, and under it a disc pressed in the plate round the same red bell as on the CD's label, with an arrow up
  // into the slit. No cone, no grille: it is no speaker.
  const Rect face = kAlarmSpot;
  shade(cv, roundRect(face.inset(-2.5), 5), Color::hex(0x9aa0aa), {.bevel = -1.2});
  shade(cv, roundRect(face.inset(-1), 4), Color::hex(0xc4cad2), {.bevel = -1.5});
  innerShadow(cv, roundRect(face.inset(-1), 4), 1.5, 2, .45);
  const Rect strip{face.x - 2, face.y + 6, face.w + 4, 10};
  metal(cv, roundRect(strip, 3), Color::hex(0xa8b0bc), 1.2);
  cv.fill(roundRect({strip.x + 3, strip.y + 3.5, strip.w - 6, 3}, 1.2), palette::kPlum);
  innerShadow(cv, roundRect({strip.x + 3, strip.y + 3.5, strip.w - 6, 3}, 1.2), 1, .8, .8);
  cv.fill(roundRect({strip.x + 4, strip.y + 6.6, strip.w - 8, .8}), palette::kCream.alpha(.8));
  glow(cv, roundRect({strip.x + 4, strip.y + 6.6, strip.w - 8, .8}));
  const Point disc{face.centerX(), face.y + 35};
  // A disc pressed into the plate as a plain ring round its hole, no printed disc: once the CD is in, the slot
  // shows nothing that it still holds.
  for (const auto& [dy, c] : {std::pair{.6, palette::kCream.alpha(.6)}, std::pair{0., Color::hex(0x5a6070)}}) {
    cv.stroke(ellipse(disc.x, disc.y + dy, 10), c, 1.3);
  }
  alarmBell(cv, disc, 8);  // the bell that the CD's label carries too
  cv.stroke(svgPath("M" + std::to_string(disc.x - 4) + " " + std::to_string(face.y + 22) + " L" +
                    std::to_string(disc.x) + " " + std::to_string(face.y + 18) + " L" + std::to_string(disc.x + 4) +
                    " " + std::to_string(face.y + 22)),
            Color::hex(0x3a3a48), 1.6);
  // The bell on the right, its wire running on towards the bed's wall and the way out.
  alarmCable(cv, "M362 100 L" + std::to_string(kBell.x - 14) + " 100", {});
  alarmCable(cv,
             "M" + std::to_string(kBell.x) + " " + std::to_string(kBell.y) + " L" + std::to_string(kBell.x) +
                 " 92 L446 92 L482 83.6 L500 79",
             {{kBell.x + 30, 92}, {430, 92}});
  cv.at(kBell.x, kBell.y, 0, 1, [&] {
    castShadow(cv, 2, 3, 3, .35, [&] {
      shade(cv, svgPath("M-14 30 C-14 8 -8 0 0 0 C8 0 14 8 14 30Z"), Color::hex(0xc83a34), {.bevel = 2, .gloss = .5});
    });
    brass(cv, ellipse(0, 33, 3.5));
  });
}

// The blinking picture: the lamp lit blue with its glare, the bell's strikes.
void alarmRinging(Canvas& cv) {
  cv.at(-kAlarmOverlay.x, -kAlarmOverlay.y, 0, 1, [&] {
    // A blaze of blue round the bezel that fades out inside the picture's edges, the lens lit white at its heart.
    constexpr double halo = 24;  // the lamp's distance from the picture's left edge
    cv.fill(ellipse(kLamp.x, kLamp.y, halo), Paint::radial({kLamp.x, kLamp.y}, halo,
                                                           {{0, Color::hex(0xd8f0ff)},
                                                            {.5, Color::hex(0x5aa8ff, .85)},
                                                            {.75, Color::hex(0x3a88f0, .4)},
                                                            {1, Color::hex(0x3a88f0, 0)}}));
    shade(cv, ellipse(kLamp.x, kLamp.y, kLampR), Color::hex(0x8ccaff), {.bevel = 1, .gloss = .9});
    glow(cv, ellipse(kLamp.x, kLamp.y, kLampR + 2));
    cv.fill(ellipse(kLamp.x, kLamp.y, 7),
            Paint::radial({kLamp.x, kLamp.y}, 7, {{0, Color::hex(0xffffff)}, {1, Color::hex(0xeaf6ff, .6)}}));
    for (double r : {4.0, 8.0}) cv.stroke(ellipse(kLamp.x, kLamp.y, r), Color::hex(0xf0f8ff).alpha(.6), .7);
    for (int k = 0; k < 8; ++k) {
      const double a = k * M_PI / 4 + M_PI / 8, r1 = kLampR + 5, r2 = halo - 1.5;
      cv.stroke(segment(kLamp.x + r1 * cos(a), kLamp.y + r1 * sin(a), kLamp.x + r2 * cos(a), kLamp.y + r2 * sin(a)),
                Color::hex(0xe0f2ff), 2.2);
    }
    const Color strike = Color::hex(0xc03a34);
    for (int side : {-1, 1})
      for (int k = 0; k < 3; ++k) {
        const double x = kBell.x + side * (19 + 6 * k), y = kBell.y + 16, h = 8 + 4 * k;
        cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y - h) + " Q" + std::to_string(x + side * 4) +
                          " " + std::to_string(y) + " " + std::to_string(x) + " " + std::to_string(y + h)),
                  strike, 2);
      }
  });
}

// A stool with a trailing pot plant, where the power wall meets the boards.
void stoolWithPlant(Canvas& cv) {
  castShadow(cv, 3, 4, 4, .35, [&] {
    wood(cv, roundRect({330, 196, 50, 7}, 2), {330, 196, 50, 7}, kOak, Grain::Across, 1.5);
    for (double x : {334.0, 370.0}) wood(cv, roundRect({x, 202, 5, 38}, 1), {x, 202, 5, 38}, kOak, Grain::Along, 1);
    wood(cv, roundRect({334, 224, 40, 3}, 1), {334, 224, 40, 3}, darken(kOak, .15), Grain::Across, 1);
  });
  contactShadow(cv, 355, 240, 26, 3);
  shade(cv, svgPath("M342 176 L368 176 L364 196 L346 196Z"), Color::hex(0xc86a44), {.bevel = 1.5});
  const Color leaf = Color::hex(0x5a8a44);
  Rng& rng = cv.rng();
  for (int k = 0; k < 7; ++k) {
    const double x = 340 + 5.0 * k + rng.uniform(-2, 2), y = 172 - rng.uniform(2, 10);
    shade(cv, ellipse(x, y, 5, 3.5), mix(leaf, lighten(leaf, .2), rng.uniform()), {.bevel = 1});
  }
  tube(cv, svgPath("M344 180 C336 196 338 214 332 226"), darken(leaf, .2), 1.2);
  for (double t : {190.0, 204.0, 218.0}) shade(cv, ellipse(337 - (t - 190) * .15, t, 4, 2.8), leaf, {.bevel = 1});
}

// Open shelving in the corner by the power wall: black gas pipe uprights flanged to the boards, three oak boards on
// their elbows, a crate of records, a fern and a stoneware jug on them, and a wicker basket of rolled blankets on the floor.
void pipeShelves(Canvas& cv) {
  const Color pipe = Color::hex(0x3a3640);
  contactShadow(cv, 86, 240, 44, 4);
  castShadow(cv, 3, 4, 5, .4, [&] {
    for (double x : {52.0, 122.0}) {
      metal(cv, roundRect({x - 2.2, 74, 4.4, 165}, 2), pipe, 1);
      metal(cv, roundRect({x - 5, 236, 10, 4}, 1), pipe, .8);
    }
    for (double y : {110.0, 158.0, 200.0})
      wood(cv, roundRect({44, y, 86, 6}, 1.5), {44, y, 86, 6}, kOak, Grain::Across, 1.2);
  });
  for (double y : {110.0, 158.0, 200.0}) shadeBelow(cv, {46, y + 6, 82, 8}, .35);
  // A crate of records, their sleeves standing up out of it, one leant against it face out.
  Rng& rng = cv.rng();
  castShadow(cv, 2, 2, 3, .35, [&] {
    for (double x = 60; x < 92; x += rng.uniform(2.5, 4)) {
      const Color sleeve = mix(Color::hex(0x3a5a7a), Color::hex(0xc8904a), rng.uniform());
      shade(cv, roundRect({x, 86 - rng.uniform(0, 4), 3, 14}, .5), sleeve, {.bevel = .5});
    }
    wood(cv, roundRect({57, 94, 38, 16}, 1), {57, 94, 38, 16}, Color::hex(0xc8a070), Grain::Across, 1.2);
    cv.stroke(segment(58, 102, 94, 102), palette::kPlum.alpha(.35), 1);
  });
  castShadow(cv, 1.5, 2, 3, .4, [&] {
    shade(cv, roundRect({80, 86, 22, 24}, 1), Color::hex(0xe0c89a), {.bevel = .8});
    cv.clip(roundRect({81, 87, 20, 22}), [&] {  // its cover a sunset in three bands
      cv.fill(roundRect({81, 87, 20, 8}), Color::hex(0xd8784a));
      cv.fill(roundRect({81, 95, 20, 6}), Color::hex(0xc8585a));
      cv.fill(roundRect({81, 101, 20, 8}), Color::hex(0x5a4a7a));
    });
  });
  // A stoneware jug beside the books.
  castShadow(cv, 2, 2, 3, .35, [&] {
    shade(cv, svgPath("M104 110 C100 104 100 96 105 92 L105 88 L115 88 L115 92 C120 96 120 104 116 110Z"),
          Color::hex(0xd8c8a8), {.bevel = 1.2, .gloss = .3});
    tube(cv, svgPath("M116 94 C123 95 123 104 117 106"), Color::hex(0xc8b898), 1.6);
  });
  fern(cv, {62, 120, 48, 38});
  // Rolled blankets in a basket on the lowest board.
  castShadow(cv, 2, 3, 3, .35, [&] {
    fabric(cv, roundRect({60, 176, 56, 24}, 5), Color::hex(0xb88a4a), 1.5);
    for (double x = 64; x < 114; x += 6) cv.stroke(segment(x, 178, x + 2, 198), palette::kPlum.alpha(.18), 1.2);
    for (double x : {70.0, 88.0, 104.0})
      shade(cv, ellipse(x, 174, 8, 6), x == 88 ? Color::hex(0x8a3e4a) : Color::hex(0x3a6a8a), {.bevel = 1.2});
  });
  // A stack of magazines on the floor below the shelves.
  castShadow(cv, 2, 2, 3, .4, [&] {
    for (int k = 0; k < 3; ++k)
      shade(cv, roundRect({64 + k * 1.5, 234 - k * 4.0, 40, 4}, 1), k == 1 ? Color::hex(0xe8dcc0) : Color::hex(0xc8b8a0),
            {.bevel = .6});
  });
}

// A town bicycle hung on two hooks along the brick: black tyres, spoked wheels, a steel-blue frame, a leather saddle.
void hungBicycle(Canvas& cv) {
  const Point back{178, 204}, front{292, 204};
  const double r = 27;
  const Color frame = Color::hex(0x3a6a8a), tyre = Color::hex(0x2a2630);
  const Point crank{226, 204}, seat{212, 166}, head{270, 170};
  // Where the down tube meets the head tube, on the line from the head down to the front hub.
  const Point neck{head.x + (front.x - head.x) * 10 / (front.y - head.y), head.y + 10};
  const auto topTubeY = [&](double x) { return seat.y + (head.y - seat.y) * (x - seat.x) / (head.x - seat.x); };
  // The hooks' plates on the brick above the top tube.
  for (double x : {224.0, 258.0}) metal(cv, roundRect({x - 3.5, 140, 7, 9}, 1.5), Color::hex(0x6a7a88), 1);
  // The bicycle throws its shadow down and to the right on the brick, away from the barn lamp above it: its tyres'
  // rings and the frame's triangle, soft, then the bicycle itself over its own closer shadow.
  const Point off{13, 9};
  for (Point c : {back, front})
    softShape(cv, ringSector({c.x + off.x, c.y + off.y}, r - 3, r + 2, 0, 2 * M_PI), palette::kPlum.alpha(.42), 2.5);
  softShape(cv,
            polygon({{back.x + off.x, back.y + off.y},
                     {seat.x + off.x, seat.y + off.y},
                     {head.x + off.x, head.y + off.y},
                     {neck.x + off.x, neck.y + off.y},
                     {crank.x + off.x, crank.y + off.y}}),
            palette::kPlum.alpha(.16), 4);
  castShadow(cv, 3, 4, 3, .4, [&] {
    for (Point c : {back, front}) {
      cv.stroke(ellipse(c.x, c.y, r), tyre, 5);
      cv.stroke(ellipse(c.x, c.y, r - 3), Color::hex(0xb8bcc4), 1.2);
      for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cv.stroke(segment(c.x, c.y, c.x + (r - 3) * std::cos(a), c.y + (r - 3) * std::sin(a)),
                  Color::hex(0xc8ccd4).alpha(.8), .5);
      }
      metal(cv, ellipse(c.x, c.y, 3), Color::hex(0xb8bcc4), .6);
    }
    const auto bar = [&](Point a, Point b, double w) { tube(cv, segment(a.x, a.y, b.x, b.y), frame, w); };
    bar(back, seat, 3.2);
    bar(back, crank, 3.2);
    bar(seat, crank, 3.6);
    bar(seat, head, 3.6);
    bar(crank, neck, 3.8);
    bar({head.x - 1, head.y - 4}, front, 3.2);
    // The stem and the swept-back handlebar with its grip.
    tube(cv, svgPath("M269 166 L266 156 C266 150 276 150 282 152"), Color::hex(0xb8bcc4), 2.2);
    shade(cv, roundRect({278, 149, 10, 5}, 2.5), Color::hex(0x4a2a1c), {.bevel = .6});
    // The seat post runs up out of the seat tube into the saddle's underside.
    tube(cv, segment(seat.x + .5, seat.y + 2, seat.x - 1.5, 155), Color::hex(0xb8bcc4), 2.2);
    shade(cv, svgPath("M198 154 C204 149 218 150 222 154 C220 158 204 159 198 154Z"), Color::hex(0x7a4a2a),
          {.bevel = .8, .gloss = .3});
    tube(cv, svgPath("M205 157 L209 159 M215 157 L211 159"), Color::hex(0x8a8a92), 1);  // the saddle's rails
    // The chainring, the crank arms and their pedals.
    metal(cv, ellipse(crank.x, crank.y, 6), Color::hex(0xb8bcc4), .8);
    for (int side : {-1, 1}) {
      const Point end{crank.x + side * 7, crank.y - side * 9};
      tube(cv, segment(crank.x, crank.y, end.x, end.y), Color::hex(0x6a7a88), 1.8);
      shade(cv, roundRect({end.x - 4, end.y - 1.5, 8, 3}, 1), Color::hex(0x3a3640), {.bevel = .5});
    }
  });
  // Two rubber-coated hooks curl down from their plates and under the top tube, holding the bike up.
  for (double x : {224.0, 258.0}) {
    const double y = topTubeY(x);
    tube(cv,
         svgPath("M" + std::to_string(x) + " 147 L" + std::to_string(x) + " " + std::to_string(y + 1) + " C" +
                 std::to_string(x) + " " + std::to_string(y + 5) + " " + std::to_string(x + 5) + " " +
                 std::to_string(y + 5) + " " + std::to_string(x + 5) + " " + std::to_string(y - 1)),
         Color::hex(0x3a3a42), 1.8);
  }
}

// A worn cognac leather club chair near us in the corner by the shelves: a rounded back, rolled arms, a deep seat
// cushion on short oak feet, the leather creased where it is sat in most.
void clubChair(Canvas& cv) {
  const Color hide = Color::hex(0x8a4a2a);
  contactShadow(cv, 106, 300, 48, 6);
  castShadow(cv, 6, 4, 8, .45, [&] {
    for (double x : {70.0, 136.0})
      wood(cv, polygon({{x, 290}, {x + 7, 290}, {x + 6, 300}, {x + 1, 300}}), {x, 290, 7, 10}, kOak, Grain::Along, .6);
    fabric(cv, svgPath("M72 264 C70 232 80 222 106 222 C132 222 142 232 140 264Z"), darken(hide, .08), 3);
    // The seat and its cushion fill the span between the arms and stop at them, so nothing of them shows through
    // the arms' cloth.
    fabric(cv, roundRect({82, 262, 48, 30}, 4), darken(hide, .14), 3);
    fabric(cv, roundRect({84, 256, 44, 14}, 5), lighten(hide, .08), 2.5);
    for (double x : {62.0, 128.0}) {
      fabric(cv, roundRect({x, 244, 22, 50}, 9), hide, 3);
      fabric(cv, ellipse(x + 11, 250, 11, 8), lighten(hide, .1), 2);
    }
  });
  // The back's light from above, over the back alone: above the arms across its width, between them below.
  for (const Rect& r : {Rect{60, 218, 92, 26}, Rect{84, 244, 44, 22}})
    cv.clip(roundRect(r), [&] {
      cv.fill(svgPath("M72 264 C70 232 80 222 106 222 C132 222 142 232 140 264Z"),
              Paint::vertical({0, 222, 1, 42}, {{0, palette::kHighlight.alpha(.18)}, {1, palette::kPlum.alpha(.3)}}));
    });
  for (const auto& [x1, y1, x2, y2] : {std::tuple{90.0, 232.0, 96.0, 250.0}, {118.0, 230.0, 114.0, 248.0},
                                       {84.0, 262.0, 100.0, 266.0}, {112.0, 265.0, 126.0, 261.0}})
    cv.stroke(segment(x1, y1, x2, y2), darken(hide, .35).alpha(.5), 1.2);
  for (double x : {62.0, 128.0}) cv.stroke(ellipse(x + 11, 250, 9, 6), darken(hide, .3).alpha(.5), .8);
}

// Wall 4, the power: open shelving of black pipe and oak boards, the little shelf that holds the drop piece, the barn
// lamp, the alarm with its wire running on to the bed's hatch, and a plant on a stool.
void wall4(Canvas& cv) {
  shell(cv);
  pipeShelves(cv);
  rug(cv, 160, 400, .16, .72, Color::hex(0x7a4a5a), Color::hex(0xd8b878));
  // The little display box that holds the drop piece: pale inside, dark frame, so the blue drop reads.
  const Rect box{154, 88, 18, 17};
  castShadow(cv, 2, 3, 3, .35,
             [&] { wood(cv, roundRect(box.inset(-3), 3), box.inset(-3), darken(kOak, .3), Grain::Across, 1); });
  shade(cv, roundRect(box, 2), Color::hex(0xf4e6c4), {.bevel = -1});
  castShadow(cv, 1, 2, 2, .4, [&] {
    for (double x : {158.0, 194.0})
      metal(cv, polygon({{x, 110}, {x + 3, 110}, {x + 3, 122}, {x + 1, 122}, {x, 118}}), Color::hex(0x3a3a42), .6);
  });
  wood(cv, roundRect({150, 104, 54, 6}, 1), {150, 104, 54, 6}, kOak, Grain::Across, 1);
  castShadow(cv, 2, 3, 3, .35, [&] { cv.fit({206, 70, 44, 44}, 40, 40, [&] { barnLamp(cv); }); });
  alarmPanel(cv);
  hungBicycle(cv);
  stoolWithPlant(cv);
  clubChair(cv);
}

// A lit lamp's mouth at `m`, r wide: a bright rim of bulb under the shade, its bloom, a warm pool on the brick round
// it and a soft cone of light falling `reach` units down from it.
void lampGlow(Canvas& cv, Point m, double r, double reach) {
  lightPool(cv, m.x, m.y + r, r * 5, r * 4, palette::kLamplight, .45);
  const Rect cone{m.x - r * 4, m.y, r * 8, reach};
  haze(cv,
       polygon({{m.x - r * .9, m.y}, {m.x + r * .9, m.y}, {m.x + r * 3.5, m.y + reach}, {m.x - r * 3.5, m.y + reach}}),
       Paint::vertical(cone,
                       {{0, Color::hex(0xffe6b0, .34)}, {.6, Color::hex(0xffe6b0, .1)}, {1, Color::hex(0xffe6b0, 0)}}),
       6);
  cv.fill(ellipse(m.x, m.y, r, r * .36), Color::hex(0xfff6dc));
  glow(cv, ellipse(m.x, m.y, r * 1.3, r * .6));
}

// One key lamp a wall, its pool on the wall and on the boards below; the night windows a cool pool of their own;
// small pools on what can be tapped.
void wallLight(Canvas& cv, int wall) {
  ambient(cv, Color::hex(0xa49ea2));
  struct Key {
    Point lamp;
    double floorX;
    Rect window;  // none: w 0
  };
  const Key keys[5] = {{{150, 150}, 180, {318, 72, 100, 80}},
                       {{320, 130}, 300, {}},
                       {{176, 118}, 200, {}},
                       {{340, 168}, 300, {46, 72, 70, 104}},
                       {{244, 118}, 250, {}}};
  const Key& k = keys[wall];
  lightPool(cv, k.lamp.x, k.lamp.y, 150, 100, palette::kLamplight, .55);
  lightPool(cv, k.lamp.x, k.lamp.y + 20, 70, 60, palette::kLamplight, .3);  // the lamp's own warm spill on the brick
  lightPool(cv, k.floorX, 272, 150, 34, palette::kLamplight, .3);
  lightPool(cv, k.floorX, 262, 80, 20, palette::kLamplight, .15);
  markFloorPool(cv, {k.floorX - 45, 262, 90, 20});
  lightPool(cv, 240, 170, 300, 160, palette::kLamplight, .12);
  if (k.window.w > 0) {
    lightPool(cv, k.window.centerX(), k.window.centerY(), k.window.w * .7, k.window.h * .7, palette::kMoonlight, .12);
    lightPool(cv, k.window.centerX(), 258, k.window.w * .6, 20, palette::kMoonlight, .1);
  }
  const std::vector<LightPool> pools[5] = {
      {{230, 220, 90, 40, .25}, {338, 205, 40, 35, .25}, {129, 178, 24, 18, .25}, {395, 290, 45, 30, .25}},
      {{380, 215, 40, 30, .25}, {178, 230, 40, 25, .3}},
      {{248, 157, 40, 60, .2}, {337, 144, 40, 40, .3}},
      {{168, 206, 30, 20, .25}, {254, 220, 40, 30, .25}, {224, 258, 30, 20, .3}, {350, 130, 120, 90, .22}},
      {{163, 96, 30, 26, .25}, {320, 100, 70, 50, .25}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
  // Each wall's lit lamp at its mouth (the swing lamp, the arc lamp, the cage lamp, the jar lamp, the barn lamp).
  const std::tuple<Point, double, double> lamps[5] = {
      {{126, 135}, 8, 70}, {{320, 104}, 11, 110}, {{172, 106}, 7, 120}, {{354, 166}, 9, 40}, {{237, 103}, 10, 120}};
  const auto& [mouth, r, reach] = lamps[wall];
  lampGlow(cv, mouth, r, reach);
  // The brick falls off into shade under the ceiling and towards the corners, away from the lamp: the night outside
  // is dark, so the lamp's pool is what lights the loft. The media wall, its set and rug dark already, falls off less.
  const double falloff = wall == 3 ? .2 : .4;
  cv.fill(roundRect({-20, -20, 520, 360}),
          Paint::radial(
              {k.lamp.x, k.lamp.y + 30}, 330,
              {{0, palette::kPlum.alpha(0)}, {.5, palette::kPlum.alpha(.04)}, {1, palette::kPlum.alpha(falloff)}}));
  cv.fill(roundRect({-20, 60, 520, 60}),
          Paint::vertical({-20, 60, 520, 60}, {{0, palette::kPlum.alpha(.28)}, {1, palette::kPlum.alpha(0)}}));
  // The top corners sink deepest, furthest from any lamp; the lamp's own hot spot stays the brightest value.
  for (double cx : {-20.0, 500.0})
    cv.fill(roundRect({-20, -20, 520, 360}),
            Paint::radial({cx, 40}, 190, {{0, palette::kPlum.alpha(.32)}, {1, palette::kPlum.alpha(0)}}));
  lightPool(cv, mouth.x, mouth.y + r * 2, r * 5, r * 4, palette::kLamplight, .3);
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3, wall4};

const RoomWalls kRoom{.files = kWalls, .walls = kWallPainters, .light = wallLight, .vignette = .4};

// A close-up's frame: a panel of the loft's steel with its own light.
void closeLight(Canvas& cv) {
  ambient(cv, Color::hex(0xb4a2a6));
  lightPool(cv, 240, 160, 260, 180, palette::kLamplight, .45);
}

void brickNear(Canvas& cv, double bottom);

// The small wall cupboard seen near, whole below the time plate: the brick round it, the umbrella stand below on
// the left and the wardrobe's side on the right as the wall has them; its teal door swung open on its left hinges,
// the pale inside with a shelf, its floor in perspective where the star stands.
void smallCupboardNear(Canvas& cv) {
  brickNear(cv, 330);
  cv.fill(roundRect({-10, -10, 500, 340}),
          Paint::vertical({0, -10, 1, 90}, {{0, palette::kPlum.alpha(.25)}, {1, palette::kPlum.alpha(0)}}));
  {
    // The umbrella stand, as far to the left of the cupboard and as much nearer as the cupboard itself.
    const Rect cab = kSmallCabinetOnWall;
    const double z = 118 / cab.w;
    cv.at(182 - cab.x * z, 78 - cab.y * z, 0, z, [&] { umbrellaStand(cv); });
  }
  castShadow(cv, 4, 4, 8, .45, [&] {
    wood(cv, roundRect({366, -10, 130, 340}), {366, -10, 130, 340}, kOak, Grain::Along, 3);
  });
  shade(cv, roundRect({384, 20, 110, 300}, 3), kOak, {.bevel = -1.5});
  const Rect frame{182, 78, 118, 228}, in = frame.inset(10);
  castShadow(cv, 4, 6, 10, .5, [&] { wood(cv, roundRect(frame, 4), frame, darken(kOak, .1), Grain::Along, 3); });
  cv.stroke(segment(frame.x + 2, frame.y + 2, frame.right() - 2, frame.y + 2), palette::kHighlight.alpha(.4), 1.2);
  // The inside: back boards, the sides turning in, the top's shadow, a shelf and the floor.
  const Color inside = Color::hex(0xdcb07c);
  wood(cv, roundRect(in, 2), in, inside, Grain::Along, -1);
  for (double x = in.x + 25; x < in.right(); x += 25)
    cv.stroke(segment(x, in.y, x, in.bottom()), darken(inside, .25), 1);
  const double d = 10;
  cv.fill(polygon({{in.x, in.y}, {in.x + d, in.y + d}, {in.x + d, in.bottom() - 22}, {in.x, in.bottom()}}),
          darken(inside, .25));
  cv.fill(polygon({{in.right(), in.y},
                   {in.right() - d, in.y + d},
                   {in.right() - d, in.bottom() - 22},
                   {in.right(), in.bottom()}}),
          darken(inside, .35));
  cv.fill(polygon({{in.x, in.y}, {in.right(), in.y}, {in.right() - d, in.y + d}, {in.x + d, in.y + d}}),
          darken(inside, .45));
  const Shape floor = polygon({{in.x + d, 266}, {in.right() - d, 266}, {in.right(), in.bottom()}, {in.x, in.bottom()}});
  wood(cv, floor, {in.x, 266, in.w, in.bottom() - 266}, lighten(inside, .05), Grain::Across, .5);
  cv.stroke(segment(in.x + d, 266, in.right() - d, 266), darken(inside, .4), 1);
  castShadow(cv, 0, 4, 5, .4, [&] {
    wood(cv, roundRect({in.x, 172, in.w, 8}, 1), {in.x, 172, in.w, 8}, kOak, Grain::Across, 1.5);
  });
  cv.stroke(segment(in.x + 1, 172.5, in.right() - 1, 172.5), palette::kHighlight.alpha(.45), 1);
  innerShadow(cv, roundRect(in, 2), 5, 10, .5);
  // (The star's shadow on this floor is its own picture's, so it goes with the star.)
  // The door, open towards us on the left: its inside face, a sunk panel, the knob, two brass hinges on the frame.
  const Shape door = polygon({{frame.x, frame.y + 2}, {140, 70}, {140, 316}, {frame.x, frame.bottom() - 2}});
  castShadow(cv, -4, 4, 8, .45, [&] { wood(cv, door, {140, 70, 42, 246}, Color::hex(0x3a8682), Grain::Along, 2); });
  shade(cv, polygon({{176, 96}, {148, 90}, {148, 296}, {176, 288}}), Color::hex(0x4a9a94), {.bevel = -1});
  cv.stroke(segment(141, 71, 141, 315), palette::kHighlight.alpha(.35), 1.2);
  castShadow(cv, 1, 2, 2, .4, [&] { brass(cv, ellipse(150, 200, 4, 5.5), 1); });
  for (double y : {frame.y + 30, frame.bottom() - 46}) brass(cv, roundRect({frame.x - 3, y, 7, 18}, 1.5), 1);
  // The cage lamp up on the left lights the open cupboard.
  closeLight(cv);
  lightPool(cv, 240, 190, 150, 140, palette::kLamplight, .35);
  lightPool(cv, 90, 40, 120, 80, palette::kLamplight, .3);
}

// A garment on its hanger: shoulders from the hook, sleeves hanging at the sides, the body falling to its hem with
// folds, lit from the upper left.
void garment(Canvas& cv, double x, double top, double len, Color c, bool coat) {
  cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(top) + " C" + std::to_string(x - 4) + " " +
                    std::to_string(top - 8) + " " + std::to_string(x + 6) + " " + std::to_string(top - 10) + " " +
                    std::to_string(x + 4) + " " + std::to_string(top - 4)),
            palette::kSteel, 1.4);
  const double y = top, w = coat ? 27 : 24, hem = top + len, cuff = top + len * (coat ? .62 : .55);
  const auto P = [](double px, double py) { return std::to_string(px) + " " + std::to_string(py); };
  const Shape body = svgPath("M" + P(x - w + 4, y + 6) + " C" + P(x - 12, y + 1) + " " + P(x - 5, y) + " " +
                             P(x, y + 2) + " C" + P(x + 5, y) + " " + P(x + 12, y + 1) + " " + P(x + w - 4, y + 6) +
                             " L" + P(x + w, y + 14) + " L" + P(x + w - 2, hem) + " C" + P(x + 8, hem + 3) + " " +
                             P(x - 8, hem + 3) + " " + P(x - w + 2, hem) + " L" + P(x - w, y + 14) + "Z");
  castShadow(cv, 3, 4, 6, .45, [&] {
    fabric(cv, body, c, 2.5);
    for (double side : {-1.0, 1.0}) {  // the sleeves, a little in front of the body
      const double sx = x + side * (w - 3);
      fabric(cv, roundRect({sx - 5, y + 10, 10, cuff - y - 10}, 4), darken(c, .06), 2);
    }
  });
  cv.clip(body, [&] {
    cv.fill(
        roundRect({x - w, y, 2 * w, len + 4}),
        Paint::linear({x - w, 0}, {x + w, 0},
                      {{0, palette::kCream.alpha(.12)}, {.5, palette::kPlum.alpha(0)}, {1, palette::kPlum.alpha(.3)}}));
    for (double fx : {-11.0, -4.0, 7.0, 14.0})  // folds running down to the hem
      cv.stroke(svgPath("M" + P(x + fx * .5, y + 24) + " C" + P(x + fx * .8, y + len * .5) + " " +
                        P(x + fx * 1.1, y + len * .8) + " " + P(x + fx * 1.2, hem)),
                palette::kPlum.alpha(.22), 1.4);
  });
  // The collar and, down the front, the buttons or the lapels' line.
  cv.fill(polygon({{x - 8, y + 3}, {x, y + (coat ? 22 : 14)}, {x + 8, y + 3}}), darken(c, .35));
  cv.stroke(segment(x, y + (coat ? 22 : 14), x, hem - 2), darken(c, .3).alpha(.6), 1);
  for (double by = y + 24; by < hem - 8; by += coat ? 22 : 14) cv.fill(ellipse(x + 2.5, by, 1.3), darken(c, .45));
}

// The wardrobe opened, seen from a little above: the oak carcass below the time plate with both its doors swung out
// on their hinges, its inside in depth (side walls turning in, the back falling into shade under the top). On the
// left, behind a partition, a shelf where the X stands; on the right a tall hanging space with a shirt and a coat on
// a rail; across the bottom the low shelf where the knife lies.
void wardrobeInside(Canvas& cv) {
  brickNear(cv, 330);
  cv.fill(roundRect({-10, -10, 500, 340}), palette::kPlum.alpha(.2));
  const Rect carcass{64, 70, 334, 246}, in{78, 84, 306, 222};
  castShadow(cv, 5, 8, 12, .55, [&] { wood(cv, roundRect(carcass, 4), carcass, kOak, Grain::Along, 3); });
  cv.stroke(segment(carcass.x + 3, carcass.y + 2, carcass.right() - 3, carcass.y + 2), palette::kHighlight.alpha(.4),
            1.2);
  const Color inside = Color::hex(0xd8b084);
  const double dx = 22, dy = 18;
  const Rect back{in.x + dx, in.y + dy, in.w - 2 * dx, in.h - dy - 4};
  wood(cv, roundRect(in, 1), in, darken(inside, .1), Grain::Along, 0);
  wood(cv, roundRect(back, 1), back, inside, Grain::Along, -.5);
  for (double x = back.x + 36; x < back.right(); x += 36)
    cv.stroke(segment(x, back.y, x, back.bottom()), darken(inside, .25), 1);
  cv.fill(polygon({{in.x, in.y}, {back.x, back.y}, {back.x, back.bottom()}, {in.x, in.bottom()}}), darken(inside, .3));
  cv.fill(
      polygon({{in.right(), in.y}, {back.right(), back.y}, {back.right(), back.bottom()}, {in.right(), in.bottom()}}),
      darken(inside, .18));
  cv.fill(polygon({{in.x, in.y}, {in.right(), in.y}, {back.right(), back.y}, {back.x, back.y}}), darken(inside, .5));
  cv.fill(roundRect(back),
          Paint::vertical(
              back, {{0, palette::kPlum.alpha(.45)}, {.5, palette::kPlum.alpha(.1)}, {1, palette::kPlum.alpha(.2)}}));
  // The shelves: a top running back from its lit front edge, the edge's thickness below it; the upper one only in
  // the left part, against the partition.
  const double part = 226;
  const auto shelf = [&](double front, double x1, double x2, double bx1, double bx2) {
    const double depth = 14;
    castShadow(cv, 0, 4, 6, .45, [&] {
      wood(cv, polygon({{x1, front + 2}, {x2, front + 2}, {bx2, front - depth}, {bx1, front - depth}}),
           {x1, front - depth, x2 - x1, depth + 2}, lighten(inside, .06), Grain::Across, .5);
      wood(cv, roundRect({x1, front + 2, x2 - x1, 8}, 1), {x1, front + 2, x2 - x1, 8}, kOak, Grain::Across, 1.5);
    });
    cv.stroke(segment(x1 + 1, front + 2.5, x2 - 1, front + 2.5), palette::kHighlight.alpha(.5), 1);
  };
  // The partition: its front edge lit, its right face in shade, running back to the back boards.
  castShadow(cv, 3, 0, 6, .4, [&] {
    cv.fill(polygon({{part, in.y}, {part + 6, in.y}, {part + 4, back.y + 2}, {part - 2, back.y + 2}}),
            darken(inside, .4));
    wood(cv, roundRect({part, in.y, 7, 237 - in.y + 2}), {part, in.y, 7, 160}, kOak, Grain::Along, 1);
  });
  shelf(168, in.x, part, back.x - 4, part - 2);
  // The rail across the hanging space, and the two garments falling nearly to the low shelf.
  tube(cv, segment(part + 8, 104, in.right() - 4, 104), palette::kSteel, 3);
  garment(cv, 268, 110, 98, Color::hex(0xc8b898), false);
  garment(cv, 332, 110, 104, Color::hex(0x4a5a7a), true);
  shelf(237, in.x, in.right(), back.x - 4, back.right() + 4);
  innerShadow(cv, roundRect(in, 1), 6, 12, .5);
  // The doors swung out towards us on brass hinges, their inner faces shown, the left one wider, the right one
  // nearly edge on, stopping short of the back button.
  const Color door = darken(kOak, .05);
  const Shape left = polygon({{carcass.x, carcass.y + 1}, {28, 62}, {28, 326}, {carcass.x, carcass.bottom() - 1}});
  const Shape right =
      polygon({{carcass.right(), carcass.y + 1}, {418, 64}, {418, 324}, {carcass.right(), carcass.bottom() - 1}});
  castShadow(cv, -5, 5, 8, .5, [&] { wood(cv, left, {28, 62, 36, 264}, door, Grain::Along, 2); });
  castShadow(cv, 4, 5, 8, .5, [&] { wood(cv, right, {398, 64, 20, 260}, darken(door, .12), Grain::Along, 1.5); });
  shade(cv, polygon({{58, 96}, {36, 90}, {36, 298}, {58, 292}}), darken(door, .12), {.bevel = -1});
  cv.stroke(segment(29, 63, 29, 325), palette::kHighlight.alpha(.4), 1.2);
  castShadow(cv, 1, 2, 2, .4, [&] { brass(cv, ellipse(44, 196, 3.5, 5), 1); });
  for (double y : {carcass.y + 40, carcass.bottom() - 60}) {
    brass(cv, roundRect({carcass.x - 3, y, 6, 20}, 1.5), 1);
    brass(cv, roundRect({carcass.right() - 3, y, 6, 20}, 1.5), 1);
  }
  lightPool(cv, 230, 170, 170, 130, palette::kLamplight, .3);
}

const Finishing kViewLight{.develop = {.vignette = .35}};
const Finishing kSpriteLight{.develop = {.vignette = 0, .grain = .3, .bloom = .5}};

// The brick at close-up scale behind the bed's foot, and the boards it stands on.
void brickNear(Canvas& cv, double bottom) {
  cv.clip(roundRect({-10, -10, 500, bottom + 10}), [&] {
    cv.at(0, 0, 0, 2, [&] { brickWall(cv, {-10, -10, 260, bottom / 2 + 10}, kBrick, kMortar); });
  });
}

// The foot of the bed seen near: the wall's own bed, brick and boards drawn again 2.8 times nearer about its hatch
// (the skirt's spot on the wall fills 72..408 x 144..312 here), so that the footboard, its posts, the duvet running
// back to the pillows, the buckled belt and the alarm's contact are the wall's, only closer. The belt is what a blade
// cuts.
void bedEndNear(Canvas& cv) {
  constexpr double z = 2.8;
  const Rect foot = kBedBottomOnWall;
  cv.at(72 - foot.x * z, 144 - foot.y * z, 0, z, [&] {
    shell(cv);
    alarmCable(cv, "M33 233 L90 233", {{60, 233}});  // the wall's run along the skirting, behind the bed
    bedsideRug(cv);
    bed(cv);
    bedContact(cv);
  });
}

// Behind the cut skirt: the hatch's own oak boards under the bed, the teal cloth slit by the knife and folded back
// to both sides, its cut edges frayed, so that the lock is plainly on the bed's hatch and not on a cloth.
void hatchBehind(Canvas& cv) {
  const Color plank = darken(kOak, .04);
  for (double y = -10; y < 330; y += 34) {
    const Rect r{-10, y, 500, 33};
    wood(cv, roundRect(r, 1), r, mix(plank, darken(plank, .15), std::fmod(y * .37, 1.0)), Grain::Across, .8);
    cv.stroke(segment(-10, y + 33.5, 490, y + 33.5), palette::kPlum.alpha(.45), 1.2);
  }
  for (double x : {60.0, 420.0})
    for (double y = 7; y < 330; y += 34) stud(cv, x, y + 10, 1.6, Color::hex(0x7a6a5a));
  cv.fill(roundRect({-10, -10, 500, 340}),
          Paint::radial({240, 170}, 300,
                        {{0, palette::kPlum.alpha(0)}, {.6, palette::kPlum.alpha(.1)}, {1, palette::kPlum.alpha(.4)}}));
  for (int side = 0; side < 2; ++side) {
    const double e = side ? 446 : 34, o = side ? 490 : -10, k = side ? -1 : 1;
    std::string path = "M" + std::to_string(o) + " -10 L" + std::to_string(e) + " -10";
    for (double y = 0; y <= 330; y += 11)
      path += " L" + std::to_string(e + k * ((static_cast<int>(y) / 11) % 2 ? 3 : -1.5) + k * 6 * std::sin(y / 60)) +
              " " + std::to_string(y);
    path += " L" + std::to_string(o) + " 330Z";
    const Shape flap = svgPath(path);
    castShadow(cv, 4 * k, 2, 8, .55, [&] { fabric(cv, flap, kSkirt, 2); });
    cv.clip(flap, [&] {
      for (double x = o + 8 * k; (x - e) * k < 0; x += 12 * k)
        cv.stroke(segment(x, -10, x + 2 * k, 330), palette::kPlum.alpha(.2), 1.5);
    });
    cv.stroke(flap, lighten(kSkirt, .3).alpha(.5), 1);
  }
}

// The bed-bottom lock: a steel-faced oak case bolted to the hatch. Its top edge runs on behind the time plate; each
// row of drums turns in an oak rail of its own, set into the case with brass end caps, each drum in a brass-lipped
// window cut through the rail, and between the rails a riveted tread plate. The last drums fix its right edge, just
// inside the back button's rim.
void lockPanel(Canvas& cv) {
  hatchBehind(cv);
  const Rect frame{56, 44, 376, 266};
  castShadow(cv, 3, 8, 12, .6, [&] { wood(cv, roundRect(frame, 12), frame, kOak, Grain::Along, 3); });
  cv.stroke(segment(frame.x + 8, frame.y + 2, frame.right() - 8, frame.y + 2), palette::kHighlight.alpha(.5), 1.4);
  const Rect face = frame.inset(7);
  metal(cv, roundRect(face, 5), Color::hex(0xb8b4ac), -2);
  // The tread plate between the rails: raised diamonds in rows, lit from the upper left.
  const Rect tread{face.x + 6, 136, face.w - 12, 70};
  shade(cv, roundRect(tread, 3), Color::hex(0xa8a49c), {.bevel = -1.2});
  cv.clip(roundRect(tread, 3), [&] {
    for (double y = tread.y + 5, r = 0; y < tread.bottom(); y += 9, ++r)
      for (double x = tread.x + 6 + (static_cast<int>(r) % 2) * 9; x < tread.right(); x += 18) {
        cv.fill(polygon({{x - 4, y + 2.5}, {x + 4, y - 2.5}, {x + 5, y - 1.5}, {x - 3, y + 3.5}}),
                darken(Color::hex(0xa8a49c), .25));
        cv.stroke(segment(x - 4, y + 2.5, x + 4, y - 2.5), palette::kHighlight.alpha(.5), .8);
      }
  });
  for (double x = tread.x + 10; x < tread.right(); x += (tread.w - 20) / 5)
    for (double y : {tread.y + 6, tread.bottom() - 6}) stud(cv, x, y, 2, Color::hex(0x8a8880));
  for (int row = 0; row < 2; ++row) {
    const room::Rect& a = kBedLock.wheels[4 * row];
    const Rect rail{face.x, a.y1 - 8.0, face.w, a.y2 - a.y1 + 16.0};
    castShadow(cv, 0, 4, 6, .5, [&] { wood(cv, roundRect(rail, 4), rail, darken(kOak, .05), Grain::Across, 2.5); });
    cv.stroke(segment(rail.x + 4, rail.y + 1.5, rail.right() - 4, rail.y + 1.5), palette::kHighlight.alpha(.55), 1.2);
    // The shaft's slot along the rail, behind the windows.
    const Rect slot{rail.x + 14, rail.centerY() - 5, rail.w - 28, 10};
    shade(cv, roundRect(slot, 4), darken(kOak, .55), {.bevel = -1.4});
    tube(cv, segment(slot.x + 3, slot.centerY(), slot.right() - 3, slot.centerY()), palette::kSteel, 3.4);
    for (double x : {frame.x + 1, face.right()}) {  // the rail's ends, capped in the case's sides
      brass(cv, roundRect({x, rail.y + 2, 6, rail.h - 4}, 2), 1.2);
      stud(cv, x + 3, rail.centerY(), 1.8, darken(palette::kBrass, .2));
    }
  }
  for (int i = 0; i < 8; ++i) {
    const room::Rect& w = kBedLock.wheels[i];
    const Rect tile{kDigitAt[i].x + 8, w.y1 + 1, 34, w.y2 - w.y1 - 2};
    brass(cv, roundRect({tile.x - 4, tile.y - 4, tile.w + 8, tile.h + 8}, 6), 1.6);
    shade(cv, roundRect({tile.x - 2, tile.y - 1.5, tile.w + 4, tile.h + 3}, 5), Color::hex(0x2e2430), {.bevel = -1.5});
    cv.clip(roundRect(tile, 4), [&] {
      cv.fill(roundRect(tile), Paint::vertical(tile, {{0, darken(palette::kCream, .45)},
                                                      {.22, darken(palette::kCream, .08)},
                                                      {.5, lighten(palette::kCream, .15)},
                                                      {.78, darken(palette::kCream, .08)},
                                                      {1, darken(palette::kCream, .45)}}));
      for (double y : {tile.y + 5, tile.bottom() - 5})
        cv.stroke(segment(tile.x, y, tile.right(), y), palette::kPlum.alpha(.22), 1);
    });
    innerShadow(cv, roundRect(tile, 4), 2, 3, .55);
    for (double x : {tile.x - 5, tile.right() + 5})
      cv.fill(polygon({{x, tile.centerY() - 3}, {x + (x < tile.x ? 3 : -3), tile.centerY()}, {x, tile.centerY() + 3}}),
              darken(palette::kBrass, .35));
  }
  for (double y : {frame.y + 10, frame.bottom() - 10})
    for (double x : {frame.x + 10, frame.right() - 10}) stud(cv, x, y, 3, darken(palette::kBrass, .1));
}

// Each socket is cut in its own shape (triangle top, rectangle left, X bottom, circle right), a little larger than
// its piece, in a brass bezel: dark inside, its lower right wall catching the light, the rim's shadow over its upper
// left. A piece set in any socket still sits inside it.
void shapedSocket(Canvas& cv, const Shape& s) {
  castShadow(cv, 1, 2, 3, .4, [&] { tube(cv, s, darken(palette::kBrass, .1), 9); });
  cv.clip(s, [&] { cv.stroke(s, lighten(palette::kBrass, .35), 2.4); });
  cv.stroke(s, darken(palette::kBrass, .55).alpha(.8), 1);
  cv.clip(s, [&] {
    cv.fill(roundRect({-10, -10, 120, 120}), Color::hex(0x6a4a42));
    cv.at(-5, -6, 0, 1, [&] { cv.fill(s, Color::hex(0x2e1c26)); });
  });
  innerShadow(cv, s, 5, 6, .8);
}

// The shape lock: a cross of oak round its four sockets, its top arm pointed to follow the triangle and passing
// just clear of the time plate, a steel face inset in the oak, riveted, bolted to the hatch's boards.
void socketPanel(Canvas& cv) {
  hatchBehind(cv);
  const auto gable = [](double in) {
    return polygon({{254.5, 42 + in * 1.9}, {330 - in * 1.1, 172 - in}, {179 + in * 1.1, 172 - in}});
  };
  const auto arms = [](double in) {
    return roundRect(Rect{84, 132, 342, 124}.inset(in), 14 - in * .6) +
           roundRect(Rect{186, 150, 138, 164}.inset(in), 14 - in * .6);
  };
  const Shape oak = gable(0) + arms(0), face = gable(9) + arms(9);
  castShadow(cv, 3, 8, 12, .6, [&] { wood(cv, oak, {84, 42, 342, 272}, kOak, Grain::Across, 3); });
  cv.stroke(segment(256, 45, 327, 168), palette::kHighlight.alpha(.25), 1.2);
  metal(cv, face, Color::hex(0xc4c0b8), -2);
  cv.clip(face, [&] {
    cv.fill(roundRect({80, 40, 350, 280}),
            Paint::radial({255, 184}, 170, {{0, palette::kCream.alpha(.18)}, {1, palette::kPlum.alpha(.25)}}));
  });
  for (Point p : std::initializer_list<Point>{{100, 148}, {410, 148}, {100, 240}, {410, 240}, {202, 298}, {308, 298}})
    stud(cv, p.x, p.y, 3.2, darken(palette::kBrass, .1));
  // A cross of grooves joins the four sockets at a brass boss.
  for (const Socket& s : kSockets) {
    const double cx = s.at.x + 105, cy = s.at.y + 104;
    cv.stroke(segment(cx, cy, 255, 184), lighten(palette::kCream, .2).alpha(.5), 8);
    cv.stroke(segment(cx, cy, 255, 184), palette::kPlum.alpha(.45), 5);
  }
  castShadow(cv, 1, 2, 3, .45, [&] { brushedBrass(cv, ellipse(255, 184, 11), 1.2); });
  for (int k = 0; k < 4; ++k) {
    const Socket& s = kSockets[k];
    // Cut into the plate itself, like its grooves and boss: part of the panel, not a prop set on it.
    cv.at(s.at.x + 51, s.at.y + 50, 0, 1.08, [&] { shapedSocket(cv, shapeOf(k)); });
  }
}

// The loft's honey boards seen from above at close-up scale: what the magazine lies on.
void boardsNear(Canvas& cv) {
  cv.at(-12, -20, 0, 2, [&] { flatBoards(cv, 260, 180); });
}

// The magazine's masthead: a red band with cream rules and a little roofline device, no words.
void masthead(Canvas& cv, Rect r) {
  shade(cv, roundRect(r, 1.5), Color::hex(0xc04a3a), {.bevel = .6, .outline = false});
  const double k = r.h / 30;
  cv.stroke(segment(r.x + 6 * k, r.y + 5 * k, r.right() - 6 * k, r.y + 5 * k), palette::kCream.alpha(.8), 1.2 * k);
  cv.stroke(segment(r.x + 6 * k, r.bottom() - 5 * k, r.right() - 6 * k, r.bottom() - 5 * k), palette::kCream.alpha(.8),
            1.2 * k);
  const double cx = r.x + 22 * k, cy = r.centerY();
  cv.fill(polygon({{cx - 9 * k, cy + 6 * k},
                   {cx - 9 * k, cy - 1 * k},
                   {cx, cy - 8 * k},
                   {cx + 9 * k, cy - 1 * k},
                   {cx + 9 * k, cy + 6 * k}}),
          palette::kCream);
  for (int i = 0; i < 3; ++i)
    cv.fill(roundRect({r.x + 40 * k + 46 * k * i, cy - 2.5 * k, 38 * k, 5 * k}, 2 * k), palette::kCream.alpha(.55));
}

void magazine(Canvas& cv) {
  boardsNear(cv);
  const Rect page{132, 74, 216, 228};
  castShadow(cv, 5, 8, 10, .45, [&] { paper(cv, roundRect(page, 3), Color::hex(0xf2e6d0)); });
  cv.stroke(segment(page.right() - 3, page.y + 4, page.right() - 3, page.bottom() - 4), palette::kPlum.alpha(.12), 2);
  masthead(cv, {page.x + 10, page.y + 8, page.w - 20, 22});
  // The cross of the bed's sockets with a shape at each end, above the line where the magazine's words show.
  const Point c{240, 160};
  cv.stroke(segment(c.x, c.y - 36, c.x, c.y + 36), palette::kPlum.alpha(.5), 3.5);
  cv.stroke(segment(c.x - 56, c.y, c.x + 56, c.y), palette::kPlum.alpha(.5), 3.5);
  const double sz = 30;
  cv.fit({c.x - sz / 2, c.y - 36 - sz - 2, sz, sz}, 100, 100, [&] { triangle(cv); });
  cv.fit({c.x - 56 - sz - 2, c.y - sz / 2, sz, sz}, 100, 100, [&] { rectangle(cv); });
  cv.fit({c.x - sz / 2, c.y + 36 + 2, sz, sz}, 100, 100, [&] { xShape(cv); });
  cv.fit({c.x + 56 + 2, c.y - sz / 2, sz, sz}, 100, 100, [&] { circle(cv); });
  // Columns of an article under the diagram.
  for (double y = 240; y < page.bottom() - 8; y += 7)
    for (double x : {page.x + 12, page.centerX() + 4})
      cv.fill(roundRect({x, y, page.w / 2 - 16 - (y > 284 ? 24 : 0), 2.4}, 1), palette::kPlum.alpha(.18));
}

// The box's inside: a pale birch tray in the teal box, so the four dark hollows stand out.
void boxInside(Canvas& cv, bool withHollows) {
  wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, darken(kTeal, .2), Grain::Across, 0);
  castShadow(cv, 4, 6, 8, .4, [&] {
    wood(cv, roundRect({100, 50, 290, 260}, 10), {100, 50, 290, 260}, kTeal, Grain::Across, 4);
  });
  wood(cv, roundRect({116, 64, 258, 232}, 6), {116, 64, 258, 232}, Color::hex(0xe6d2a8), Grain::Across, -2);
  innerShadow(cv, roundRect({116, 64, 258, 232}, 6), 3, 6, .5);
  if (!withHollows) return;
  for (int k = 0; k < 4; ++k) {
    const Rect h = kBoxHollows[k];
    cv.fit(h.inset(4), 100, 100, [&] { hollow(cv, pieceShape(k), pieceColor(k)); });
  }
}

// The box opened: the tray with the four pieces seated in it lifted out and leant against the box's right side, and
// under it the box's own well seen from a little above, lined in linen, its walls shading in, the key lying on
// its floor with its shadow.
void boxOpened(Canvas& cv) {
  wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, kTeal, Grain::Across, 0);
  const Rect box{60, 64, 250, 244}, well{78, 80, 214, 212};
  castShadow(cv, 4, 6, 8, .45, [&] { wood(cv, roundRect(box, 10), box, kTeal, Grain::Across, 4); });
  const Color felt = Color::hex(0xd8c8a4);  // pale linen, so the red key stands out
  fabric(cv, roundRect(well, 4), darken(felt, .3), 1);
  const double d = 16;
  const Point a{well.x, well.y}, b{well.right(), well.y}, c{well.right(), well.bottom()}, e{well.x, well.bottom()};
  const Point a2{a.x + d, a.y + d * 1.4}, b2{b.x - d, b.y + d * 1.4}, c2{c.x - d, c.y - 4}, e2{e.x + d, e.y - 4};
  fabric(cv, polygon({a2, b2, c2, e2}), felt, 1);  // the floor
  cv.fill(polygon({a, b, b2, a2}),
          Paint::vertical({0, a.y, 1, d * 1.4}, {{0, darken(felt, .7)}, {1, darken(felt, .5)}}));
  cv.fill(polygon({a, a2, e2, e}), darken(felt, .4));   // the left wall, in shade
  cv.fill(polygon({b, c, c2, b2}), darken(felt, .25));  // the right wall, lit
  cv.fill(polygon({e2, c2, c, e}), darken(felt, .15));
  innerShadow(cv, polygon({a2, b2, c2, e2}), 6, 14, .45);
  // The key lies in a velvet bed pressed into the linen at its own size, dark under the red, so the small key is
  // found at a glance.
  const Shape cradle = roundRect({154, 166, 64, 30}, 14);
  shade(cv, roundRect({150, 163, 72, 36}, 17), darken(felt, .12), {.bevel = -1.5});
  fabric(cv, cradle, Color::hex(0x2a4a5a), -1.5);
  innerShadow(cv, cradle, 3, 5, .6);
  cv.stroke(svgPath("M158 194 C176 199 198 199 214 194"), lighten(felt, .2).alpha(.6), 1.2);
  contactShadow(cv, 184, 186, 22, 4);  // under the key
  // The tray, lifted out and leant on the right, its four pieces seated in their hollows.
  cv.at(384, 204, 6, .48, [&] {
    cv.at(-245, -180, 0, 1, [&] {
      castShadow(cv, 8, 10, 12, .5, [&] {
        wood(cv, roundRect({108, 58, 274, 246}, 10), {108, 58, 274, 246}, darken(kTeal, .05), Grain::Across, 4);
      });
      wood(cv, roundRect({116, 64, 258, 232}, 6), {116, 64, 258, 232}, Color::hex(0xe6d2a8), Grain::Across, -2);
      innerShadow(cv, roundRect({116, 64, 258, 232}, 6), 3, 6, .5);
      void (*const pieces[4])(Canvas&) = {heartPiece, moonPiece, starPiece, dropPiece};
      for (int k = 0; k < 4; ++k) {
        const Rect h = kBoxHollows[k];
        cv.fit(h.inset(4), 100, 100, [&] { hollow(cv, pieceShape(k), pieceColor(k)); });
        cv.fit(h.inset(4), 100, 100, [&] { pieces[k](cv); });
      }
    });
  });
}

void digitPicture(Canvas& cv, int d) {
  cv.fill(textShape(std::to_string(d), 25, 25 - 34 * .55, 34, "Serif Bold", Align::Center), Color::hex(0x2a2030));
}

}  // namespace

// What the contact sheets call the close-ups (by id) and the items (by id - 1).
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, "small cabinet", "cabinet", "bed bottom", "magazine"};
constexpr const char* kItemNames[kItemEnd - 1] = {
    "book",     "piece rt", "piece lt", "piece bt", "piece tt",   "box",      "red key",   "circle", "rectangle",
    "triangle", "knife",    "x object", "battery",  "controller", "battery2", "CD player", "CD"};

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[2].push_back({"cabinet lock", kCabinetLockOnWall});  // opens once the red key has unlocked it
  spots[4].push_back({"disc slot", kAlarmSpot});
  return roomWallPictures(kRoom, spots);
}

std::vector<Picture> viewPictures() {
  std::vector<Picture> v;
  v.push_back(closeUp(
      kPictures, kSmallCabinet, [](Canvas& cv) { smallCupboardNear(cv); }, kViewLight));
  v.push_back(closeUp(
      kPictures, kBigCabinet,
      [](Canvas& cv) {
        wardrobeInside(cv);
        closeLight(cv);
        lightPool(cv, 240, 180, 180, 120, palette::kLamplight, .25);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBedBottom,
      [](Canvas& cv) {
        bedEndNear(cv);
        closeLight(cv);
        lightPool(cv, 255, 210, 90, 120, palette::kLamplight, .25);  // on the taped seam the knife opens
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBedBottom2,
      [](Canvas& cv) {
        lockPanel(cv);
        closeLight(cv);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBedBottom3,
      [](Canvas& cv) {
        socketPanel(cv);
        closeLight(cv);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kGameMagazine,
      [](Canvas& cv) {
        magazine(cv);
        closeLight(cv);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBigBox2,
      [](Canvas& cv) {
        boxInside(cv, true);
        closeLight(cv);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBigBox3,
      [](Canvas& cv) {
        boxOpened(cv);
        closeLight(cv);
        lightPool(cv, 190, 180, 170, 150, palette::kLamplight, .4);  // into the open well, on the key
      },
      kViewLight));
  // The open book: the left page plain, the right one with the lock's two bands where its rows are written.
  v.push_back(sprite(
      kPictures, kBigBookBg, 175, 180,
      [](Canvas& cv) {
        // The purple boards behind, the pages below the top bar's plate, each darker into the gutter, ruled, the
        // left one written over in a hand too small to read; the rows on the right are ringed in pencil.
        const Color cloth = Color::hex(0x7a3a5a);
        castShadow(cv, 0, 3, 5, .45, [&] { shade(cv, roundRect({6, 18, 154, 148}, 4), cloth, {.bevel = 1.5}); });
        for (double dx : {0.0, 1.5}) {
          paper(cv, roundRect({10 + dx, 21 + dx, 72, 140}, 2), darken(Color::hex(0xf4e8d0), .06));
          paper(cv, roundRect({82 - dx, 21 + dx, 74, 140}, 2), darken(Color::hex(0xf4e8d0), .06));
        }
        paper(cv, roundRect({10, 20, 73, 140}, 2), Color::hex(0xf4e8d0));
        paper(cv, roundRect({82, 20, 74, 140}, 2), Color::hex(0xf4e8d0));
        cv.fill(roundRect({66, 20, 32, 140}),
                Paint::linear(
                    {66, 0}, {98, 0},
                    {{0, palette::kPlum.alpha(0)}, {.5, palette::kPlum.alpha(.22)}, {1, palette::kPlum.alpha(0)}}));
        cv.stroke(segment(82, 22, 82, 158), palette::kPlum.alpha(.4), 1.2);
        for (double y = 34; y < 156; y += 8) {
          cv.stroke(segment(15, y, 77, y), Color::hex(0x7a9ac0).alpha(.18), .6);
          if (y < 70 || y > 104) cv.stroke(segment(87, y, 151, y), Color::hex(0x7a9ac0).alpha(.18), .6);
        }
        Rng& rng = cv.rng();
        for (double y = 33; y < 152; y += 8) {
          double x = 16;
          const double end = y > 142 ? 50 : 74;
          while (x < end) {
            const double w = rng.uniform(5, 12);
            cv.stroke(
                svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " Q" + std::to_string(x + w / 2) + " " +
                        std::to_string(y - 2.5) + " " + std::to_string(std::min(x + w, end)) + " " + std::to_string(y)),
                Color::hex(0x3a3a5a).alpha(.4), .7);
            x += w + 2.5;
          }
        }
        cv.stroke(svgPath("M101 71 C114 65 140 66 147 76 C151 88 145 100 127 103 C113 105 101 102 100 92 C99 82 101 75 "
                          "107 71"),
                  Color::hex(0x5a5a6a).alpha(.55), 1);
        // Beside the rows a pencil sketch of the lock they open, drawn on the page in the same grey as the ring: a
        // plate of two rows of four windows, clear of the gutter. No empty box waits for them, so the other spread
        // shows nothing missing.
        const Color pencil = Color::hex(0x5a5a6a).alpha(.6);
        cv.stroke(roundRect({88.5, 78.5, 12, 21}, 2), pencil, .8);
        for (int r = 0; r < 2; ++r)
          for (int c = 0; c < 4; ++c) cv.stroke(roundRect({90 + 2.5 * c, 81.5 + 10.0 * r, 1.8, 5}, .3), pencil, .5);
        cv.stroke(svgPath("M89 101.5 C92 102.5 97 101 100.5 102"), pencil, .5);  // a quick underline of the sketch
        for (double y = 30; y < 62; y += 8) cv.stroke(segment(16, y, 74, y), palette::kPlum.alpha(.15), 1);
      },
      kSpriteLight));
  // The hatch under the bed thrown open, seen from above on the loft's own honey boards: an oak frame on brass
  // hinges, its lid standing up behind, a steel ladder going down a planked shaft to the lamplit floor of the flat
  // below; the frame keeps its alarm contact, its cable running off to the bell.
  v.push_back(sprite(
      kPictures, kGameExit, 172, 146,
      [](Canvas& cv) {
        cv.clip(roundRect({0, 0, 172, 146}, 6), [&] {
          cv.at(-4, -6, 0, 1, [&] { flatBoards(cv, 182, 160); });
          cv.fill(roundRect({0, 0, 172, 146}), Paint::radial({86, 80}, 120,
                                                             {{0, palette::kCream.alpha(.08)},
                                                              {.55, palette::kPlum.alpha(0)},
                                                              {1, palette::kPlum.alpha(.5)}}));
        });
        const Rect opening{42, 40, 88, 74};
        const Rect below{70, 64, 32, 24};  // the lower floor at the foot of the shaft
        // The lid, swung up on its hinges, its underside in shade, throwing its shadow back over the boards.
        softShape(cv, polygon({{40, 30}, {132, 30}, {140, 8}, {32, 8}}), palette::kPlum.alpha(.35), 4);
        castShadow(cv, 0, 3, 5, .45, [&] {
          wood(cv, svgPath("M44 32 L128 32 L122 6 L50 6Z"), {44, 6, 84, 26}, darken(kOak, .18), Grain::Across, 2);
        });
        cv.stroke(segment(51, 7, 121, 7), palette::kHighlight.alpha(.45), 1);
        castShadow(cv, 0, 4, 6, .5,
                   [&] { wood(cv, roundRect(opening.inset(-9), 5), opening.inset(-9), kOak, Grain::Across, 3); });
        cv.stroke(segment(opening.x - 6, opening.y - 8, opening.right() + 6, opening.y - 8),
                  palette::kHighlight.alpha(.5), 1);
        auto between = [&](double t) {  // the shaft's cross-section at depth t, from the opening (0) to the floor (1)
          return Rect{opening.x + (below.x - opening.x) * t, opening.y + (below.y - opening.y) * t,
                      opening.w + (below.w - opening.w) * t, opening.h + (below.h - opening.h) * t};
        };
        cv.clip(roundRect(opening, 3), [&] {
          const Point o[4] = {{opening.x, opening.y},
                              {opening.right(), opening.y},
                              {opening.right(), opening.bottom()},
                              {opening.x, opening.bottom()}};
          const Point f[4] = {
              {below.x, below.y}, {below.right(), below.y}, {below.right(), below.bottom()}, {below.x, below.bottom()}};
          const double tone[4] = {.55, .45, .3, .5};  // the far wall catches the light from below
          for (int k = 0; k < 4; ++k) {
            const Shape face = polygon({o[k], o[(k + 1) % 4], f[(k + 1) % 4], f[k]});
            cv.fill(face, darken(kBoardAlt, tone[k]));
            cv.clip(face, [&] {
              for (double t = .06; t < .95; t += (1 - t) * .2)  // the shaft's boards, closer with depth
                cv.stroke(roundRect(between(t)), palette::kPlum.alpha(.35), 1.2 - t);
            });
          }
          for (double t = 0; t < .9; t += .15) cv.stroke(roundRect(between(t)), palette::kPlum.alpha(.18), 8 * (1 - t));
          // The floor below, its boards lit by a lamp out of sight.
          cv.fill(roundRect(below), darken(kBoard, .15));
          for (double x = below.x + 6; x < below.right(); x += 6.5)
            cv.stroke(segment(x, below.y, x, below.bottom()), darken(kBoardAlt, .4), .6);
          lightPatch(cv, roundRect(below), palette::kLamplight, .6, 4);
          // The ladder, hooked over the near sill, going down to that floor, its rungs closing up with depth.
          castShadow(cv, 1.5, 2, 2.5, .45, [&] {
            const double nearX[2] = {66, 106}, farX[2] = {78, 94};
            for (int k = 0; k < 2; ++k)
              tube(cv, segment(nearX[k], opening.bottom() + 4, farX[k], below.bottom() - 2), palette::kSteel, 3);
            for (double t = .06; t < .95; t += (1 - t) * .24) {
              const double y = opening.bottom() + 4 + (below.bottom() - 2 - opening.bottom() - 4) * t;
              tube(cv, segment(nearX[0] + (farX[0] - nearX[0]) * t, y, nearX[1] + (farX[1] - nearX[1]) * t, y),
                   palette::kSteel, 2.4 * (1 - t * .6));
            }
          });
          innerShadow(cv, roundRect(opening, 3), 5, 7, .6);
        });
        for (double x : {62.0, 102.0}) {
          tube(cv, segment(x + 4, 12, x + 4, opening.y - 4), darken(palette::kBrass, .2), 2);
          brass(cv, roundRect({x, opening.y - 10, 9, 7}, 2), 1);
        }
        // The ladder's hooks over the near sill.
        for (double x : {66.0, 106.0})
          tube(cv, segment(x, opening.bottom() + 7, x, opening.bottom() - 1), palette::kSteel, 3);
        // The hatch's frame keeps its alarm contact, screwed to its left side, its cable running off to the bell.
        tube(cv, svgPath("M0 78 L22 78"), kCable, 2.4);
        alarmContact(cv, {27, 78}, 12);
      },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kCdSwitchOn, 12, 12,
      [](Canvas& cv) {
        cv.fill(ellipse(6, 6, 5), Color::hex(0x6ae08a));
        glow(cv, ellipse(6, 6, 5));
      },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kPowerOff, 20, 20,
      [](Canvas& cv) {
        shade(cv, roundRect({3, 3, 14, 14}, 3), Color::hex(0xc03a34));
      },
      kSpriteLight));
  v.push_back(sprite(kPictures, kAlarmLight, kBell.x + 40 - kAlarmOverlay.x, 54, alarmRinging, kSpriteLight));
  for (int d = 0; d < 10; ++d) {
    // Every position loads the same ten files; one picture each.
    v.push_back(sprite(
        kPictures, kDigit + d, 50, 50, [d](Canvas& cv) { digitPicture(cv, d); }, kSpriteLight));
  }
  return v;
}

}  // namespace room02
}  // namespace art
