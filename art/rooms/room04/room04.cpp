// Room 4, the film buff's den. The rubbing on the paper shows the wall lock's two rows in the lock's own frame; the
// calendar of 2012 prints its year in the trunk dials' navy beside the trunk's emblem; each black key's bow and its
// keyhole's plate carry the same shape; the DVD player's buttons show their symbols, and the book's pages number
// those symbols in the order its notes name the presses.
#include "rooms/room04/room04.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "kit/warp.h"
#include "painter/groups.h"
#include "props/lock.h"
#include "props/ui.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room04Pictures() {
  return roomPictures({room04::wallPictures, room04::viewPictures, room04::itemPictures});
}

namespace room04 {

using namespace level04;

namespace {

constexpr double kFloorY = 240;
// The wall arrows sit over x 10..60 and 420..470 from y 130 down; dressing keeps inside these columns.
constexpr double kClearLeft = 64, kClearRight = 416;

// The den in daylight and lamplight: sage and cream striped paper, honey teak boards, an oak parquet.
constexpr Theme kDen{Color::hex(0xa4a672), Color::hex(0xeadcb2), Color::hex(0xa8825a),
                     Color::hex(0xb89a74), Color::hex(0xa88a66), Color::hex(0x9a6236),
                     Color::hex(0xb8643c), Color::hex(0x7a8048), Color::hex(0xc2bcae)};
constexpr Color kSage = Color::hex(0xa4a672), kStripeCream = Color::hex(0xf0e6c4), kHoney = Color::hex(0xa8825a);
// The paper's broad stripe: a clear sage green, cooler than the theme's olive.
constexpr Color kStripeSage = Color::hex(0x98b07a);
// The wainscot's boarding: an old, lighter teak than the furniture's, so that a desk or a stand reads before it.
constexpr Color kPanelling = Color::hex(0xb29674);
constexpr double kRailY = 146;
// The trunk's quilted lining, light enough that the black key shows in its recess.
constexpr Color kLining = Color::hex(0xc8b07a);
// The trunk's straps, corners and dial plate: old brass gone brown with handling, not new gilt.
constexpr Color kTrunkBrass = Color::hex(0xb48a46);

// The tight dark print where a foot or base meets the parquet, under the wider soft contact shadow.
void footShadow(Canvas& cv, double cx, double y, double rx) {
  softShape(cv, ellipse(cx, y, rx, std::max(1.6, rx * .3)), palette::kPlum.alpha(.6), 1.6);
}

// The top of a piece of furniture seen a little from above: a plane of `wood` running `depth` back from its front edge
// at `front.y` to the wall, narrowing by `inset` each side, lit along the front edge and falling into shade at the
// back where the wall's shadow lies on it.
void topPlane(Canvas& cv, Rect front, double depth, double inset, Color wood_) {
  const double y = front.y, x1 = front.x, x2 = front.right();
  const Shape top = polygon({{x1, y}, {x2, y}, {x2 - inset, y - depth}, {x1 + inset, y - depth}});
  wood(cv, top, {x1, y - depth, front.w, depth}, lighten(wood_, .14), Grain::Across, 1.5);
  cv.fill(top, Paint::vertical({0, y - depth, 1, depth}, {{0, palette::kPlum.alpha(.3)}, {.5, palette::kPlum.alpha(.06)},
                                                          {1, palette::kHighlight.alpha(.12)}}));
  cv.stroke(segment(x1 + 1, y - .4, x2 - 1, y - .4), palette::kHighlight.alpha(.45), .8);
}

// One wall face into `area`: broad sage and cream stripes with a mustard pinstripe, a teak chair rail, boarded teak
// below it and a skirting on the floor line.
void denFace(Canvas& cv, Rect area) {
  const double top = area.y, right = area.right();
  cv.fill(roundRect({area.x, top, area.w, kRailY - top}), kStripeSage);
  for (double x = area.x - 6; x < right; x += 36) {
    cv.fill(roundRect({x, top, 16, kRailY - top}), kStripeCream.alpha(.8));  // the cream gone soft with age
    cv.fill(roundRect({x + 20, top, 2.5, kRailY - top}), darken(kStripeSage, .18).alpha(.6));
    cv.fill(roundRect({x + 25, top, 1.2, kRailY - top}), kStripeCream.alpha(.5));
  }
  cv.fill(roundRect({area.x, top, area.w, kRailY - top}),
          Paint::vertical({0, top, 10, kRailY - top},
                          {{0, palette::kPlum.alpha(.16)}, {.3, palette::kPlum.alpha(.03)}, {1, palette::kPlum.alpha(0)}}));
  // The paper is old: faint warm blotches where the sun and the smoke of film nights have been at it.
  Rng& rng = cv.rng();
  for (int k = 0; k < 26; ++k)
    softShape(cv, ellipse(rng.uniform(area.x, right), rng.uniform(top + 10, kRailY - 10), rng.uniform(10, 26)),
              (k % 2 ? palette::kPlum : Color::hex(0xc89a50)).alpha(.025), 10);
  // The ceiling's edge: a cream plaster cove over a teak crown moulding with a row of dentils, shadow under it.
  cv.fill(roundRect({area.x, top, area.w, 9}),
          Paint::vertical({0, top, 10, 9}, {{0, darken(kStripeCream, .25)}, {1, lighten(kStripeCream, .2)}}));
  wood(cv, roundRect({area.x, top + 9, area.w, 7}), {area.x, top + 9, area.w, 7}, darken(kHoney, .1), Grain::Across, 1);
  cv.stroke(segment(area.x, top + 10, right, top + 10), palette::kHighlight.alpha(.35), .8);
  for (double x = area.x + 2; x < right; x += 7)
    shade(cv, roundRect({x, top + 16, 4, 4}, .5), darken(kHoney, .2), {.bevel = .5});
  // A paper frieze under the moulding: a deep olive band between cream lines, a running wave of cream through it, so
  // that the paper ends in a border under the ceiling as a papered room does.
  const double friezeY = top + 21, friezeH = 11;
  cv.fill(roundRect({area.x, friezeY, area.w, friezeH}), mix(kStripeSage, kOlive, .55));
  cv.clip(roundRect({area.x, friezeY, area.w, friezeH}), [&] {
    std::string wave = "M" + std::to_string(area.x - 12) + " " + std::to_string(friezeY + friezeH / 2);
    for (double x = area.x - 12; x < right + 12; x += 12)
      wave += " Q" + std::to_string(x + 3) + " " + std::to_string(friezeY + 2.5) + " " + std::to_string(x + 6) + " " +
              std::to_string(friezeY + friezeH / 2) + " T" + std::to_string(x + 12) + " " +
              std::to_string(friezeY + friezeH / 2);
    cv.stroke(svgPath(wave), kStripeCream.alpha(.5), 1);
  });
  for (double y : {friezeY + .6, friezeY + friezeH - .6})
    cv.stroke(segment(area.x, y, right, y), kStripeCream.alpha(.7), .9);
  shadeBelow(cv, {area.x, top + 20, area.w, 8}, .3);
  wood(cv, roundRect({area.x, kRailY, area.w, kFloorY - kRailY}), {area.x, kRailY, area.w, kFloorY - kRailY}, kPanelling,
       Grain::Across, 1);
  // Framed wainscot: raised-and-fielded panels in stiles and rails, lit from the upper left.
  const double panelW = area.w <= 200 ? 26 : 58, gap = area.w <= 200 ? 6 : 10;
  for (double x = area.x + gap; x + panelW <= right - gap / 2; x += panelW + gap) {
    const Rect panel{x, kRailY + 12, panelW, kFloorY - kRailY - 30};
    shade(cv, roundRect(panel, 1.5), darken(kPanelling, .08), {.bevel = -.9});
    wood(cv, roundRect(panel.inset(4), 1), panel.inset(4), lighten(kPanelling, .04), Grain::Along, 1);
    shade(cv, roundRect(panel.inset(4), 1), lighten(kPanelling, .04).alpha(.0), {.bevel = .8});
    cv.stroke(segment(panel.x + 1, panel.bottom() - 1, panel.right() - 1, panel.bottom() - 1),
              palette::kHighlight.alpha(.3), .8);
  }
  wood(cv, roundRect({area.x, kRailY - 4, area.w, 7}, 1), {area.x, kRailY - 4, area.w, 7}, darken(kPanelling, .12),
       Grain::Across, 1);
  cv.stroke(segment(area.x, kRailY - 3.4, right, kRailY - 3.4), palette::kHighlight.alpha(.3), .8);
  shadeBelow(cv, {area.x, kRailY + 3, area.w, 6}, .25);
  shade(cv, roundRect({area.x, kFloorY - 10, area.w, 10}), darken(kPanelling, .3), {.bevel = .8});
  cv.stroke(segment(area.x, kFloorY - 9.4, right, kFloorY - 9.4), palette::kHighlight.alpha(.3), .8);
  // The side walls turn away from every lamp: their paper and boarding a step darker than the wall before us.
  if (area.w <= 200) cv.fill(roundRect(area.inset(-1)), palette::kPlum.alpha(.1));
}

// The den's shell: a plaster ceiling, the back wall and both side walls in perspective, the room's own parquet.
void shell(Canvas& cv) {
  cv.fill(roundRect({0, 0, 480, 60}), Paint::vertical({0, 0, 1, 44}, {{0, Color::hex(0xc8b694)}, {1, Color::hex(0xdccca8)}}));
  // Four painted teak joists cross the plaster ceiling towards the viewer, widening as they come nearer; each throws
  // a soft shadow on the plaster to its far side and shows its underside, so the den has a top and not just an edge.
  constexpr double kVanishX = 240, kVanishY = 140, kBack = 43;
  const double nearScale = kVanishY / (kVanishY - kBack);
  for (double xb : {96.0, 190.0, 290.0, 384.0}) {
    const auto atTop = [&](double x) { return kVanishX + (x - kVanishX) * nearScale; };
    const double h = 5;
    const Shape beam = polygon({{xb - h, kBack}, {xb + h, kBack}, {atTop(xb + h), -2}, {atTop(xb - h), -2}});
    const double away = xb < kVanishX ? -1 : 1;
    softShape(cv, polygon({{xb + away * h, kBack}, {xb + away * (h + 5), kBack}, {atTop(xb + away * (h + 8)), -2},
                           {atTop(xb + away * h), -2}}),
              palette::kPlum.alpha(.22), 4);
    wood(cv, beam, {std::min(xb, atTop(xb)) - 12, -2, std::abs(atTop(xb) - xb) + 24, kBack + 2}, darken(kTeak, .05),
         Grain::Along, 1);
    cv.fill(beam, Paint::vertical({0, -2, 1, kBack + 2}, {{0, palette::kPlum.alpha(.3)}, {1, palette::kPlum.alpha(0)}}));
    cv.stroke(segment(xb - away * (h - .6), kBack, atTop(xb - away * (h - .6)), -2), palette::kHighlight.alpha(.3), .8);
  }
  layFloor(cv, kDen, {QuietFloor::Herringbone, hashName("room04")});
  // The parquet is waxed and worn: a honey wash over it softens the grout and the blocks' contrast, so that it stays
  // a ground under the furniture.
  cv.fill(roundRect({-10, 238, 500, 90}), Color::hex(0xac8a62).alpha(.7));
  backAndSideWalls(cv, [&](Rect area) { denFace(cv, area); });
  roomDepth(cv, 1.7);
  // The parquet falls into shade towards the side walls and the viewer, so that the lamp's pool on it reads.
  const Rect floor{0, 240, 480, 80};
  cv.fill(roundRect(floor), Paint::linear({0, 0}, {480, 0},
                                          {{0, palette::kPlum.alpha(.14)},
                                           {.2, palette::kPlum.alpha(0)},
                                           {.8, palette::kPlum.alpha(0)},
                                           {1, palette::kPlum.alpha(.14)}}));
  cv.fill(roundRect(floor), Paint::vertical(floor, {{0, palette::kPlum.alpha(0)}, {1, palette::kPlum.alpha(.1)}}));
}

// Things dropped on the floor near the viewer, one kind a wall, so that the floor has a foreground.
void slippers(Canvas& cv, double x, double y) {
  for (const auto& [dx, dy, a] : {std::tuple{0.0, 0.0, -14.0}, {20.0, 4.0, 8.0}})
    cv.at(x + dx, y + dy, a, 1, [&] {
      contactShadow(cv, 0, 4, 11, 2.5);
      fabric(cv, ellipse(0, 0, 11, 5), darken(kRust, .1), 1.5);
      fabric(cv, svgPath("M-2 -4.5 C4 -6 10 -4 11 0 C10 4 4 6 -2 4.5 Z"), kMustard, 1.5);
      cv.fill(ellipse(-5, 0, 4.5, 2.6), darken(kRust, .45));
    });
}

void magazines(Canvas& cv, double x, double y) {
  contactShadow(cv, x, y + 5, 26, 3);
  const Color covers[3] = {Color::hex(0x3a4660), kCreamPaper, kOrange};
  for (int k = 0; k < 3; ++k)
    cv.at(x + k * 2 - 2, y - k * 2.5, -6 + k * 7, 1, [&] {
      shade(cv, roundRect({-20, -7, 40, 12}, 1), covers[k], {.bevel = .6});
      cv.fill(roundRect({-17, -5, 14, 2.2}, .8), (k == 1 ? kRust : kCreamPaper).alpha(.7));
    });
}

// The room's steel screws: a pale steel head, its slot in plum.
constexpr Color kSteelScrew = Color::hex(0xa8aab0);
constexpr Color kSteelSlot = palette::kPlum.alpha(.75);

// Use on a painted thing inside `s` (its box `box`): its colour dulled towards a warm grey, a fine grain, scuffs
// worn pale along its top edge and at its corners, and its underside falling into shade; so that a plain-coloured
// thing reads as an old thing in the room and not as a button laid over it.
void worn(Canvas& cv, const Shape& s, Rect box, double dull) {
  cv.clip(s, [&] {
    cv.fill(s, Color::hex(0x8a7e6e).alpha(dull));
    Rng& rng = cv.rng();
    for (int k = 0, n = static_cast<int>(box.w * box.h / 5); k < n; ++k) {
      const double x = rng.uniform(box.x, box.right()), y = rng.uniform(box.y, box.bottom());
      cv.fill(ellipse(x, y, rng.uniform(.25, .6)), (k % 2 ? palette::kHighlight : palette::kPlum).alpha(.12));
    }
    for (int k = 0, n = static_cast<int>(box.w / 3); k < n; ++k) {
      const double x = rng.uniform(box.x, box.right()), y = box.y + rng.uniform(0, 2.5);
      cv.stroke(segment(x, y, x + rng.uniform(1, 4), y + rng.uniform(-.5, .5)), palette::kHighlight.alpha(.32), .7);
    }
    for (const Point& c : {Point{box.x, box.y}, {box.right(), box.y}, {box.x, box.bottom()},
                                 {box.right(), box.bottom()}})
      softShape(cv, ellipse(c.x, c.y, 4), palette::kHighlight.alpha(.22), 2);
    cv.fill(s, Paint::vertical(box, {{0, palette::kPlum.alpha(0)}, {.65, palette::kPlum.alpha(0)},
                                     {1, palette::kPlum.alpha(.42)}}));
  });
}

// A sunburst wall ornament of the seventies on (x, y): teak rays of two lengths round a smaller teak boss, each ray
// tipped in brass, hung flat on the paper with its shadow down and right; no face, no hands.
void sunburst(Canvas& cv, double x, double y, double r) {
  auto rays = [&] {
    for (int k = 0; k < 24; ++k) {
      const double a = k * 3.14159 / 12, len = k % 2 ? r * .7 : r;
      const double c = std::cos(a), sn = std::sin(a);
      wood(cv, polygon({{x + c * r * .3 - sn * 1.6, y + sn * r * .3 + c * 1.6}, {x + c * len, y + sn * len},
                        {x + c * r * .3 + sn * 1.6, y + sn * r * .3 - c * 1.6}}),
           {x - r, y - r, 2 * r, 2 * r}, k % 2 ? kCocoa : kTeak, Grain::Along, .6);
      stud(cv, x + c * len, y + sn * len, 1.3, darken(palette::kBrass, .15));
    }
  };
  castShadow(cv, 2, 3, 3, .4, rays);
  castShadow(cv, 1, 2, 2, .35, [&] { wood(cv, ellipse(x, y, r * .34), {x - r, y - r, 2 * r, 2 * r}, kTeak, Grain::Across, 1); });
  cv.stroke(ellipse(x, y, r * .26), darken(kTeak, .3), 1);
}

// A round rattan fan hung on a nail by its handle: a woven disc of spokes and rings bound at its rim.
void rattanFan(Canvas& cv, double x, double y, double r) {
  const Color cane = Color::hex(0xc89a5a);
  castShadow(cv, 2, 3, 3, .35, [&] {
    wood(cv, roundRect({x - 2.5, y + r - 2, 5, r * .7}, 2), {x - 2.5, y + r - 2, 5, r * .7}, darken(cane, .2),
         Grain::Along, .6);
    fabric(cv, ellipse(x, y, r), cane, 1.5);
  });
  cv.clip(ellipse(x, y, r), [&] {
    for (int k = 0; k < 16; ++k) {
      const double a = k * 3.14159 / 8;
      cv.stroke(segment(x, y, x + std::cos(a) * r, y + std::sin(a) * r), darken(cane, .3).alpha(.6), 1);
    }
    for (double rr = r * .2; rr < r; rr += r * .16) cv.stroke(ellipse(x, y, rr), lighten(cane, .2).alpha(.5), 1.1);
  });
  tube(cv, ellipse(x, y, r), darken(cane, .15), 1.8);
  cv.fill(ellipse(x, y, r * .14), darken(cane, .3));
  worn(cv, ellipse(x, y, r), {x - r, y - r, 2 * r, 2 * r}, .15);
}

// A rug laid on the floor between x1..x2 and depths d1..d2, painted flat by `paint` into its w x h box.
void layRug(Canvas& cv, double x1, double x2, double d1, double d2, const std::function<void(Rect)>& paint) {
  castShadow(cv, 0, 1.6, 1.5, .4, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] { paint({0, 0, x2 - x1, (d2 - d1) * 190}); });
  });
}

// A long shag rug with fringed ends: a rust field in a mustard border.
void shagRug(Canvas& cv, Rect r) {
  Rng& rng = cv.rng();
  for (double x = 2; x < r.w - 2; x += 3)
    for (double y : {0.0, r.h - 6}) cv.stroke(segment(x, y, x + rng.uniform(-1, 1), y + 6), kCreamPaper, 1.2);
  const Rect f{0, 5, r.w, r.h - 10};
  fabric(cv, roundRect(f, 3), kMustard, 2);
  fabric(cv, roundRect(f.inset(8), 2), lighten(kRust, .1), 2);
  for (int k = 0; k < 900; ++k) {
    const double x = rng.uniform(f.x + 9, f.right() - 9), y = rng.uniform(f.y + 9, f.bottom() - 9);
    cv.stroke(segment(x, y, x + rng.uniform(-1, 1), y - 2), lighten(kRust, rng.uniform(.1, .3)).alpha(.45), .8);
  }
}

// A round rug of plain rings, cream, olive and orange.
void ringRug(Canvas& cv, Rect r) {
  fabric(cv, ellipseIn(r), kCreamPaper, 2);
  fabric(cv, ellipseIn(r.inset(r.h * .12)), kOlive, 1.5);
  fabric(cv, ellipseIn(r.inset(r.h * .24)), lighten(kOrange, .1), 1.5);
  fabric(cv, ellipseIn(r.inset(r.h * .36)), kCreamPaper, 1.5);
  for (double t : {.06, .3}) cv.stroke(ellipseIn(r.inset(r.h * t)), kCocoa.alpha(.25), 1, 3);
}

// A coir mat before a door: bristles in a plain border.
void coirMat(Canvas& cv, Rect r) {
  fabric(cv, roundRect(r, 2), Color::hex(0x9a6e40), 2);
  fabric(cv, roundRect(r.inset(5), 1), Color::hex(0xc89a60), 2);
  Rng& rng = cv.rng();
  for (int k = 0; k < 400; ++k) {
    const double x = rng.uniform(r.x + 6, r.right() - 6), y = rng.uniform(r.y + 6, r.bottom() - 6);
    cv.stroke(segment(x, y, x + 1.5, y + 1), darken(Color::hex(0xc89a60), .2).alpha(.4), .7);
  }
}

// A braided rag rug: an oval of coiled rounds in rust, cream, olive and mustard.
void braidedRug(Canvas& cv, Rect r) {
  const Color rounds[] = {kCocoa, kMustard, kRust, kCreamPaper, kOlive, kRust, kMustard, kCreamPaper};
  for (int k = 0; k < 8; ++k) {
    const double in = k * r.h * .055;
    fabric(cv, ellipseIn(r.inset(in)), lighten(rounds[k], .05), 1.5);
    cv.stroke(ellipseIn(r.inset(in + 1)), palette::kPlum.alpha(.2), .8, 2.5);
  }
}

// A flat-woven kilim: a cream field, a rust border with stepped teeth, olive and mustard lozenges down its middle.
void kilim(Canvas& cv, Rect r) {
  for (double x = 2; x < r.w - 2; x += 3)
    for (double y : {0.0, r.h - 5}) cv.stroke(segment(x, y, x, y + 5), kCreamPaper, 1);
  const Rect f{0, 4, r.w, r.h - 8};
  fabric(cv, roundRect(f, 1), kRust, 1.5);
  fabric(cv, roundRect(f.inset(10), 1), lighten(kCreamPaper, .02), 1.5);
  for (double x = f.x + 10; x < f.right() - 10; x += 12)
    cv.fill(polygon({{x, f.y + 10}, {x + 6, f.y + 16}, {x + 12, f.y + 10}}), kRust);
  for (double x = f.x + 10; x < f.right() - 10; x += 12)
    cv.fill(polygon({{x, f.bottom() - 10}, {x + 6, f.bottom() - 16}, {x + 12, f.bottom() - 10}}), kRust);
  const double cy = f.centerY(), n = 5, step = (f.w - 40) / n;
  for (int k = 0; k < n; ++k) {
    const double cx = f.x + 20 + step * (k + .5), rx = step * .4, ry = f.h * .22;
    cv.fill(polygon({{cx - rx, cy}, {cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}}), k % 2 ? kMustard : kOlive);
    cv.fill(polygon({{cx - rx * .45, cy}, {cx, cy - ry * .45}, {cx + rx * .45, cy}, {cx, cy + ry * .45}}),
            kCocoa.alpha(.8));
  }
}

// A woven runner in broad bands of rust, cream and olive, its warp ends tasselled.
void runner(Canvas& cv, Rect r) {
  for (double x = 2; x < r.w - 2; x += 3) {
    cv.stroke(segment(x, 0, x, 5), kCreamPaper, 1);
    cv.stroke(segment(x, r.h - 5, x, r.h), kCreamPaper, 1);
  }
  const Rect f{0, 4, r.w, r.h - 8};
  fabric(cv, roundRect(f, 1), kCreamPaper, 1.5);
  const Color bands[] = {kRust, kOlive, kMustard, kOlive, kRust};
  for (int k = 0; k < 5; ++k)
    cv.fill(roundRect({f.x + 6 + k * (f.w - 12) / 5.0 + 3, f.y + 4, (f.w - 12) / 5.0 - 6, f.h - 8}, 1),
            bands[k].alpha(.8));
}

// The bed wall's lamp: a lava lamp standing on `base` (its foot's centre), orange blobs rising in its glass.
void lavaLamp(Canvas& cv, double x, double base) {
  metal(cv, polygon({{x - 9, base}, {x + 9, base}, {x + 5, base - 14}, {x - 5, base - 14}}), palette::kSteel, 1);
  Shape glassBody = polygon({{x - 5, base - 14}, {x + 5, base - 14}, {x + 8, base - 40}, {x - 8, base - 40}});
  shade(cv, glassBody, Color::hex(0xf08a6a), {.bevel = 1, .gloss = .6});
  for (const auto& [dx, dy, r] : {std::tuple{-1.0, 20.0, 3.5}, {2.0, 29.0, 2.6}, {-2.0, 35.0, 2.2}})
    cv.fill(ellipse(x + dx, base - dy, r, r * 1.3), kMustard);
  glow(cv, glassBody);
  softShape(cv, ellipse(x, base - 27, 16, 22), Color::hex(0xffc890).alpha(.35), 8);
  metal(cv, polygon({{x - 8, base - 40}, {x + 8, base - 40}, {x + 3, base - 48}, {x - 3, base - 48}}), palette::kSteel,
        1);
}

// The sofa wall's lamp: an arc lamp whose foot stands behind the sofa's end, its dome hanging over the middle seat
// at (300, 106). Painted before the sofa, which hides its foot.
void arcLamp(Canvas& cv) {
  tube(cv, svgPath("M404 236 C404 70 336 62 300 92"), palette::kSteel, 2.2);
  cv.at(300, 106, 0, 1, [&] {
    shade(cv, svgPath("M-20 6 C-20 -18 20 -18 20 6 Z"), kOrange, {.bevel = 1.5, .gloss = .5});
    cv.fill(ellipse(0, 6, 16, 3.5), palette::kHighlight.alpha(.9));
    glow(cv, ellipse(0, 7, 14, 4));
  });
}

// The door wall's lamp: an amber globe on a teak arm, clear of the top bar; (x, y) is the globe's centre.
void globeLamp(Canvas& cv, double x, double y) {
  // A teak wall plate and a bent brass arm carry the globe's cap.
  castShadow(cv, 2, 3, 3, .4, [&] {
    wood(cv, roundRect({x + 16, y - 44, 10, 20}, 2), {x + 16, y - 44, 10, 20}, kTeak, Grain::Along, 1);
    tube(cv,
         svgPath("M" + std::to_string(x + 18) + " " + std::to_string(y - 36) + " C" + std::to_string(x + 4) + " " +
                 std::to_string(y - 40) + " " + std::to_string(x) + " " + std::to_string(y - 36) + " " +
                 std::to_string(x) + " " + std::to_string(y - 28)),
         palette::kBrass, 2.5);
  });
  wood(cv, roundRect({x - 4, y - 30, 8, 16}, 2), {x - 4, y - 30, 8, 16}, kTeak, Grain::Along, 1);
  metal(cv, roundRect({x - 10, y - 32, 20, 5}, 2), palette::kBrass, 1);
  softShape(cv, ellipse(x, y, 30), Color::hex(0xffd8a0).alpha(.4), 12);
  shade(cv, ellipse(x, y, 16), lighten(kOrange, .55), {.bevel = 2, .gloss = .6});
  cv.fill(ellipse(x, y + 2, 11, 10),
          Paint::radial({x, y + 2}, 11, {{0, palette::kHighlight}, {1, palette::kHighlight.alpha(0)}}));
  glow(cv, ellipse(x, y, 15));
}

// The television wall's lamp: a tall floor lamp with a tulip shade; (x, y) is the shade's mouth.
void tulipLamp(Canvas& cv, double x, double y) {
  castShadow(cv, 2, 2, 3, .3, [&] {
    tube(cv, segment(x, y, x, 236), kTrunkBrass, 2);
  });
  // Its stem and weighted foot in the den's old, brown brass, so that the lamp's own light does not turn them lemon;
  // a collar halfway down where the stem joins.
  metal(cv, roundRect({x - 2.2, 170, 4.4, 4}, 1.5), darken(kTrunkBrass, .1), .6);
  contactShadow(cv, x, 238, 16, 3);
  footShadow(cv, x, 239, 12);
  metal(cv, ellipse(x, 236, 13, 4), darken(kTrunkBrass, .08), 1);
  cv.fill(ellipse(x, 235, 9, 2), palette::kHighlight.alpha(.25));
  cv.at(x, y, 0, 1, [&] {
    shade(cv, svgPath("M-15 0 C-14 -26 14 -26 15 0 Z"), kCreamPaper, {.bevel = 1.2, .gloss = .3});
    cv.fill(ellipse(0, 0, 14, 3), palette::kHighlight);
    glow(cv, ellipse(0, -8, 12, 10));
  });
}

// A window of the computer wall in a teak frame: a late afternoon over rooftops, orange curtains drawn back.
void denWindow(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .35, [&] { wood(cv, roundRect(r.inset(-5), 6), r.inset(-5), kTeak, Grain::Along, 1.5); });
  cv.clip(roundRect(r, 4), [&] {
    cv.fill(roundRect(r),
            Paint::vertical(r, {{0, Color::hex(0x9cc4d8)}, {.7, Color::hex(0xf4dcb0)}, {1, Color::hex(0xf0c890)}}));
    // Low hills in the haze, then the neighbours' roofs: slate and tile, a chimney or two, lit windows under them.
    const double b = r.bottom();
    cv.fill(svgPath("M" + std::to_string(r.x) + " " + std::to_string(b - 26) + " Q" + std::to_string(r.x + 18) + " " +
                    std::to_string(b - 38) + " " + std::to_string(r.x + 32) + " " + std::to_string(b - 30) + " Q" +
                    std::to_string(r.x + 44) + " " + std::to_string(b - 40) + " " + std::to_string(r.right()) + " " +
                    std::to_string(b - 28) + " L" + std::to_string(r.right()) + " " + std::to_string(b) + " L" +
                    std::to_string(r.x) + " " + std::to_string(b) + " Z"),
            Color::hex(0x9aa88a));
    struct Roof { double x, w, eaves, ridge; Color tile; };
    const Roof roofs[] = {{r.x - 4, 22, b - 14, b - 24, Color::hex(0xa85a44)},
                          {r.x + 16, 20, b - 10, b - 21, Color::hex(0x6a6878)},
                          {r.x + 32, 24, b - 15, b - 26, Color::hex(0xb8684a)}};
    for (const Roof& f : roofs) {
      const Rect front{f.x, f.eaves, f.w, b - f.eaves};
      shade(cv, roundRect(front), Color::hex(0xe2c8a0), {.bevel = .5});
      shade(cv, polygon({{f.x - 2, f.eaves}, {f.x + f.w * .25, f.ridge}, {f.x + f.w * .75, f.ridge},
                         {f.x + f.w + 2, f.eaves}}),
            f.tile, {.bevel = .6});
      cv.fill(roundRect({f.x + f.w * .3, f.eaves + 3, 3, 4}), Color::hex(0xf4d080, .85));
    }
    for (double x : {r.x + 10, r.x + 46}) shade(cv, roundRect({x, b - 31, 3, 8}), Color::hex(0x8a5a48), {.bevel = .4});
  });
  for (double x : {r.centerX()})
    wood(cv, roundRect({x - 2, r.y, 4, r.h}), {x - 2, r.y, 4, r.h}, kTeak, Grain::Along, 1);
  wood(cv, roundRect({r.x, r.centerY() - 2, r.w, 4}), {r.x, r.centerY() - 2, r.w, 4}, kTeak, Grain::Across, 1);
  wood(cv, roundRect({r.x - 9, r.bottom() + 3, r.w + 18, 6}, 1), r, darken(kTeak, .05), Grain::Across, 1);
  for (double side : {-1.0, 1.0}) {
    const double x = side < 0 ? r.x - 14 : r.right() + 2;
    castShadow(cv, 1, 2, 3, .3, [&] { fabric(cv, roundRect({x, r.y - 10, 12, r.h + 22}, 4), kOrange, 2.5); });
  }
  tube(cv, segment(r.x - 18, r.y - 10, r.right() + 18, r.y - 10), palette::kBrass, 2);
}

// A film poster in a thin frame on a dusky ground: a space film's rocket climbing on its flame, or a film camera.
enum class PosterArt { Rocket, Camera };
void poster(Canvas& cv, Rect r, PosterArt art) {
  castShadow(cv, 2, 3, 3, .35, [&] { metal(cv, roundRect(r.inset(-2), 1), palette::kBrass, 1); });
  cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x3a4660)}, {1, Color::hex(0x7a4a54)}}));
  const double cx = r.centerX(), cy = r.y + r.h * .42;
  if (art == PosterArt::Camera) {
    shade(cv, roundRect({cx - r.w * .28, cy - r.h * .06, r.w * .42, r.h * .22}, 2), kMustard, {.bevel = 1});
    for (double dx : {-.14, .08}) shade(cv, ellipse(cx + r.w * dx, cy - r.h * .14, r.w * .11), kMustard, {.bevel = 1});
    shade(cv,
          polygon({{cx + r.w * .14, cy},
                   {cx + r.w * .3, cy - r.h * .06},
                   {cx + r.w * .3, cy + r.h * .2},
                   {cx + r.w * .14, cy + r.h * .14}}),
          kOrange, {.bevel = 1});
  } else {
    // A scatter of faint specks for the stars, too many and too uneven to count, then the rocket on a slant.
    Rng& rng = cv.rng();
    for (int k = 0; k < 40; ++k)
      cv.fill(ellipse(rng.uniform(r.x + 3, r.right() - 3), rng.uniform(r.y + 3, r.y + r.h * .7), rng.uniform(.3, .8)),
              kCreamPaper.alpha(rng.uniform(.25, .6)));
    cv.at(cx, cy, 28, r.w / 60, [&] {
      softShape(cv, ellipse(0, 20, 7, 12), Color::hex(0xffc070).alpha(.6), 4);
      shade(cv, svgPath("M-4 12 C-3 20 0 27 0 27 C0 27 3 20 4 12 Z"), kOrange, {.bevel = .8});
      for (double side : {-1.0, 1.0})
        shade(cv, polygon({{side * 5, 4}, {side * 11, 14}, {side * 5, 12}}), kRust, {.bevel = .6});
      shade(cv, svgPath("M0 -22 C7 -12 7 2 5 12 L-5 12 C-7 2 -7 -12 0 -22 Z"), Color::hex(0xd8dce0),
            {.bevel = 1.2, .gloss = .6});
      shade(cv, ellipse(0, -5, 2.8), Color::hex(0x3a6a8a), {.bevel = .6, .gloss = .7});
    });
  }
  cv.fill(roundRect({r.x + 6, r.bottom() - r.h * .2, r.w - 12, 3}), kMustard);
  cv.fill(roundRect({r.x + 10, r.bottom() - r.h * .12, r.w - 20, 2}), kMustard.alpha(.6));
}

// A macrame wall hanging on a dowel: a dense panel of cotton cord knotted in alternating rows, narrowing to a point
// in a diamond of tighter knots, then falling to a combed fringe.
void macrame(Canvas& cv, double x, double y, double w, double h) {
  const Color cord = Color::hex(0xeee0bc);
  const double cx = x + w / 2, body = h * .7;
  wood(cv, roundRect({x - 4, y, w + 8, 4}, 2), {x - 4, y, w + 8, 4}, kTeak, Grain::Across, 1);
  for (double ex : {x - 4, x + w + 4}) shade(cv, ellipse(ex, y + 2, 2.6), darken(kTeak, .1), {.bevel = .8});
  // The panel: wide under the dowel, drawn in to a point; its knotted face.
  const Shape panel = polygon({{x, y + 4}, {x + w, y + 4}, {x + w - 2, y + body * .6}, {cx, y + body}, {x + 2, y + body * .6}});
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, panel, darken(cord, .08), {.bevel = 1});
    // The fringe, combed straight below the point and the sides.
    for (double fx = x + 3; fx < x + w - 2; fx += 2.4) {
      const double top = y + body * .6 + (1 - std::abs(fx - cx) / (w / 2)) * body * .4 - 2;
      tube(cv, segment(fx, top, fx + (fx - cx) * .05, y + h), cord, .9);
    }
  });
  cv.clip(panel, [&] {
    // Square knots in alternating rows: a row of bumps, each a little lit on top and shaded under.
    const double kw = 5.2, kh = 4.4;
    for (int row = 0; y + 6 + row * kh < y + body; ++row)
      for (double kx = x + (row % 2 ? kw / 2 : 0); kx < x + w; kx += kw) {
        const double ky = y + 6 + row * kh;
        const bool diamond = std::abs(kx + kw / 2 - cx) + std::abs(ky - (y + body * .45)) < body * .3;
        const Color c = diamond ? lighten(cord, .08) : cord;
        cv.fill(ellipse(kx + kw / 2, ky + kh / 2 + 1, kw * .52, kh * .4), palette::kPlum.alpha(.3));
        shade(cv, ellipse(kx + kw / 2, ky + kh / 2, kw * .48, kh * .32), c, {.bevel = .5});
        cv.stroke(segment(kx + kw * .3, ky + kh * .35, kx + kw * .7, ky + kh * .65), darken(cord, .3).alpha(.45), .45);
      }
    for (double vx = x + 3; vx < x + w; vx += 3.25)
      cv.stroke(segment(vx, y + 4, vx, y + body), darken(cord, .25).alpha(.25), .5);
  });
  cv.stroke(panel, darken(cord, .35).alpha(.5), .6);
}

// The trunk's emblem, a brass ring around an eight-pointed star: it marks the trunk and the calendar that opens it.
// On the trunk (`fitted`) it is set flush into a brass band that runs across the front, riveted through it, so it
// reads as part of the trunk's ironwork and not as a medal to take.
void trunkEmblem(Canvas& cv, double cx, double cy, double r, bool fitted = false) {
  cv.fill(ellipse(cx, cy, r), darken(kRust, .35));
  if (fitted) innerShadow(cv, ellipse(cx, cy, r), r * .06, r * .18, .55);
  cv.stroke(ellipse(cx, cy, r * .94), darken(palette::kBrass, .12), r * .12);
  shade(cv, star(cx, cy, r * .66, r * .26, 8), darken(palette::kBrass, fitted ? .12 : 0), {.bevel = r * .03});
  if (!fitted) return;
  for (double a : {45.0, 135.0, 225.0, 315.0}) {
    const double t = a * 3.14159 / 180;
    stud(cv, cx + r * .94 * std::cos(t), cy + r * .94 * std::sin(t), r * .08, darken(palette::kBrass, .3));
  }
}
// The band the trunk's emblem is set in, across the front between its side straps.
void emblemBand(Canvas& cv, double x1, double x2, double cy, double h) {
  castShadow(cv, 0, h * .1, h * .15, .35, [&] { metal(cv, roundRect({x1, cy - h / 2, x2 - x1, h}, h * .1), darken(palette::kBrass, .1), h * .06); });
  for (double x : {x1 + h * .4, x2 - h * .4}) stud(cv, x, cy, h * .12, darken(palette::kBrass, .3));
}
// The trunk seen from the front in `t`: rust planks, a domed lid, brass straps and corners, the emblem on the lid
// under a brass plate of four windows (`windows` receives them).
void trunkFront(Canvas& cv, Rect t, Rect (&windows)[4]) {
  const double lid = t.h * .3;
  // The lid's top, seen from above as the trunk stands below the eye, running back towards the wainscot.
  topPlane(cv, {t.x + t.w * .04, t.y + 3, t.w * .92, 0}, 9, 5, darken(kRust, .1));
  castShadow(cv, t.w * .03, t.h * .05, t.w * .06, .4, [&] {
    wood(cv, roundRect({t.x, t.y + lid * .6, t.w, t.h - lid * .6}, t.w * .04), t, kRust, Grain::Across, t.w * .02);
    wood(cv, roundRect({t.x - t.w * .02, t.y, t.w * 1.04, lid}, t.w * .1), t, darken(kRust, .12), Grain::Across,
         t.w * .02);
  });
  cv.stroke(segment(t.x, t.y + lid, t.right(), t.y + lid), palette::kPlum.alpha(.5), t.w * .012);
  for (double fx : {.12, .82}) metal(cv, roundRect({t.x + t.w * fx, t.y, t.w * .06, t.h}, 1), kTrunkBrass, 1);
  for (double fx : {0.0, 1.0})
    for (double fy : {0.0, 1.0})
      metal(cv,
            roundRect({t.x + fx * t.w * .88, t.y + lid * .6 + fy * (t.h - lid * .6 - t.w * .12), t.w * .12, t.w * .12},
                      2),
            kTrunkBrass, 1);
  emblemBand(cv, t.x + t.w * .18, t.right() - t.w * .18, t.y + t.h * .78, t.h * .1);
  trunkEmblem(cv, t.centerX(), t.y + t.h * .78, t.h * .1, true);
  const Rect plate{t.x + t.w * .15, t.y + lid + t.h * .06, t.w * .7, t.h * .26};
  metal(cv, roundRect(plate, plate.h * .2), kTrunkBrass, plate.h * .08);
  const double ww = plate.w * .19, gap = (plate.w - 4 * ww) / 5;
  for (int k = 0; k < 4; ++k) {
    windows[k] = {plate.x + gap + k * (ww + gap), plate.y + plate.h * .14, ww, plate.h * .72};
    shade(cv, roundRect(windows[k].inset(-plate.h * .05), 1), palette::kPlum, {.bevel = -.6});
  }
}

// A cactus in a small terracotta pot, standing on `base` (the pot's foot's centre).
void cactus(Canvas& cv, double x, double base) {
  castShadow(cv, 1, 2, 2, .35, [&] {
    cv.at(x, base, 0, 1,
          [&] { shade(cv, svgPath("M-6 -10 C-7 -34 7 -34 6 -10 Z"), Color::hex(0x5a8a4a), {.bevel = 1}); });
    shade(cv, polygon({{x - 8, base - 12}, {x + 8, base - 12}, {x + 6, base}, {x - 6, base}}), kRust, {.bevel = 1});
  });
  for (double dy : {-28.0, -24.0})
    cv.stroke(segment(x - 2, base + dy, x - 2, base + dy + 3), kCreamPaper.alpha(.6), .6);
}

// A mustard corduroy jacket on a peg, its collar turned: the film buff's own, hung by the door.
void jacketOnPeg(Canvas& cv, double x, double y) {
  // A turned teak peg on a small backboard screwed to the wall, a wooden hanger on it, the jacket on the hanger.
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    wood(cv, roundRect({x - 9, y - 8, 18, 10}, 2), {x - 9, y - 8, 18, 10}, darken(kTeak, .1), Grain::Across, 1);
    shade(cv, ellipse(x, y - 3, 3.6), kTeak, {.bevel = .8, .gloss = .4});
  });
  for (double dx : {-6.0, 6.0}) stud(cv, x + dx, y - 3, .8, palette::kBrass);
  castShadow(cv, 3, 5, 6, .45, [&] {
    cv.at(x, y, 0, 1, [&] {
      // The back of the jacket between the open fronts, then the fronts falling from the shoulders.
      shade(cv, svgPath("M0 4 C-10 6 -22 10 -26 18 L-30 78 C-18 82 18 82 30 78 L26 18 C22 10 10 6 0 4 Z"), kMustard,
            {.bevel = 1.5});
    });
  });
  // The hanger's hook over the peg and its shoulders inside the collar.
  cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y + 6) + " C" + std::to_string(x) + " " +
                    std::to_string(y - 4) + " " + std::to_string(x + 5) + " " + std::to_string(y - 6) + " " +
                    std::to_string(x + 4) + " " + std::to_string(y - 1)),
            palette::kSteel, 1.2);
  cv.at(x, y, 0, 1, [&] {
    wood(cv, svgPath("M-22 13 C-12 5 12 5 22 13 L21 15 C12 9 -12 9 -21 15Z"), {-22, 5, 44, 10}, kTeak, Grain::Across,
         .6);
  });
  // The sleeves hang down each side, a shade darker where they turn away from the light, cuffs turned up.
  for (double side : {-1.0, 1.0})
    castShadow(cv, 1, 2, 2, .3, [&] {
      cv.at(x, y, 0, 1, [&] {
        shade(cv, polygon({{side * 22, 14}, {side * 31, 20}, {side * 33, 72}, {side * 24, 74}}), darken(kMustard, .12),
              {.bevel = 1});
        shade(cv, polygon({{side * 24, 68}, {side * 33, 66}, {side * 33, 72}, {side * 24, 74}}), darken(kMustard, .22),
              {.bevel = .6});
      });
    });
  // Corduroy wales, and the folds where the cloth hangs from the shoulders: a shadow beside a lit crest.
  for (double dx = -24; dx <= 24; dx += 4)
    cv.stroke(segment(x + dx, y + 20, x + dx * 1.1, y + 76), darken(kMustard, .2).alpha(.3), .7);
  for (double dx : {-13.0, 11.0}) {
    cv.stroke(segment(x + dx, y + 24, x + dx * 1.25, y + 78), darken(kMustard, .35).alpha(.45), 2);
    cv.stroke(segment(x + dx + 2, y + 24, x + dx * 1.25 + 2, y + 78), lighten(kMustard, .25).alpha(.45), 1.2);
  }
  // The fronts meet down the middle over three buttons; the collar and lapels turned back.
  cv.stroke(segment(x + 1, y + 30, x + 1.5, y + 80), darken(kMustard, .4).alpha(.7), 1);
  for (double dy : {38.0, 52.0, 66.0}) shade(cv, ellipse(x - 2.5, y + dy, 1.8), kCocoa, {.bevel = .5});
  cv.at(x, y, 0, 1,
        [&] { shade(cv, svgPath("M0 6 L-13 10 L-4 32 L0 14 L4 32 L13 10 Z"), darken(kMustard, .2), {.bevel = .9}); });
  // Two flap pockets.
  for (double dx : {-16.0, 16.0})
    shade(cv, roundRect({x + dx - 7, y + 52, 14, 5}, 1), darken(kMustard, .15), {.bevel = .6});
}

void bed(Canvas& cv) {
  const Color spread = Color::hex(0x8a9058);
  contactShadow(cv, 292, 252, 120, 6);
  for (double x : {178.0, 406.0}) footShadow(cv, x, 251, 12);
  footShadow(cv, 292, 251, 100);
  castShadow(cv, 4, 6, 6, .35, [&] {
    wood(cv, roundRect({168, 120, 20, 130}, 4), {168, 120, 20, 130}, kTeak, Grain::Along, 2);
    wood(cv, roundRect({180, 236, 226, 14}, 2), {180, 236, 226, 14}, kTeak, Grain::Across, 2);
    fabric(cv, roundRect({184, 184, 220, 54}, 8), spread, 3);
  });
  // A low footboard at the far end, its top rounded, standing on the same rail as the headboard.
  castShadow(cv, 3, 4, 5, .35, [&] {
    wood(cv, roundRect({398, 178, 16, 72}, 4), {398, 178, 16, 72}, kTeak, Grain::Along, 2);
  });
  shade(cv, roundRect({401, 184, 10, 50}, 2), darken(kTeak, .1), {.bevel = -.8});
  // A checked olive bedspread with a fringe, a folded rust blanket at the foot, a pillow by the headboard.
  for (double x = 196; x < 396; x += 24) cv.fill(roundRect({x, 194, 12, 42}), kCreamPaper.alpha(.22));
  for (double y : {206.0, 222.0}) cv.fill(roundRect({186, y, 216, 6}), kCreamPaper.alpha(.18));
  for (double x = 188; x < 402; x += 3) cv.stroke(segment(x, 236, x, 240), darken(spread, .25), 1);
  // The mattress is thick: its top lies in the lava lamp's light, the spread rolls over its rounded front edge into
  // shade towards the floor.
  cv.clip(roundRect({184, 184, 220, 54}, 8), [&] {
    cv.fill(roundRect({184, 184, 220, 54}), Paint::vertical({0, 184, 1, 54}, {{0, palette::kHighlight.alpha(.3)},
                                                                                {.22, palette::kHighlight.alpha(.18)},
                                                                                {.34, palette::kHighlight.alpha(.3)},
                                                                                {.46, palette::kPlum.alpha(0)},
                                                                                {1, palette::kPlum.alpha(.34)}}));
    cv.fill(roundRect({184, 184, 220, 54}),
            Paint::linear({184, 0}, {404, 0}, {{0, palette::kHighlight.alpha(.1)}, {1, palette::kPlum.alpha(.18)}}));
  });
  cv.stroke(svgPath("M190 203 C260 201 330 201 398 203"), palette::kHighlight.alpha(.35), 1.4);
  // A plaid wool throw folded across the foot of the bed: a flat band of folded layers on the mattress's top, the
  // rest draped down over its front edge in soft folds to a fringed hem, its checks following the cloth.
  const Color wool = mix(kRust, Color::hex(0x8a7a6a), .25);
  const Shape drape = svgPath("M362 186 L402 186 L403 200 C404 212 403 222 402 230 C394 233 388 229 382 232 "
                              "C376 234 370 230 364 232 C363 222 362 212 361 200 Z");
  softShape(cv, roundRect({357, 196, 8, 38}, 3), palette::kPlum.alpha(.35), 3);
  castShadow(cv, 1, 2, 3, .3, [&] { fabric(cv, drape, wool, 2.5); });
  cv.clip(drape, [&] {
    for (double x = 366; x < 402; x += 9) cv.fill(roundRect({x, 186, 3, 48}), kMustard.alpha(.38));
    for (double y : {193.0, 210.0, 224.0}) cv.fill(roundRect({360, y, 44, 2.6}), kMustard.alpha(.4));
    // The folded layers on the top, each edge lit over the shade of the one below.
    for (double y : {188.5, 192.5, 196.5}) {
      cv.stroke(segment(362, y, 403, y), palette::kPlum.alpha(.35), 1);
      cv.stroke(segment(362, y + 1, 403, y + 1), palette::kHighlight.alpha(.25), .7);
    }
    // Where it rolls over the edge, and its soft folds down the front.
    cv.fill(roundRect({360, 186, 46, 50}), Paint::vertical({0, 186, 1, 50}, {{0, palette::kHighlight.alpha(.25)},
                                                                              {.28, palette::kHighlight.alpha(.1)},
                                                                              {.34, palette::kPlum.alpha(.12)},
                                                                              {1, palette::kPlum.alpha(.38)}}));
    for (double x : {372.0, 388.0})
      cv.fill(svgPath("M" + std::to_string(x - 3) + " 202 C" + std::to_string(x) + " 214 " + std::to_string(x + 1) +
                      " 224 " + std::to_string(x - 1) + " 234 L" + std::to_string(x + 4) + " 234 C" +
                      std::to_string(x + 5) + " 222 " + std::to_string(x + 3) + " 212 " + std::to_string(x) + " 202 Z"),
              palette::kPlum.alpha(.2));
  });
  for (double x = 364; x < 402; x += 2.2)
    cv.stroke(segment(x, 230 + std::sin(x) * 1.2, x + .3, 235 + std::sin(x) * 1.2), darken(wool, .1), .8);
  // The pillow sinks into the spread against the headboard, its weight shading the cloth under it.
  softShape(cv, ellipse(218, 200, 30, 5), palette::kPlum.alpha(.4), 3);
  castShadow(cv, 1, 2, 3, .3, [&] { fabric(cv, roundRect({189, 180, 54, 22}, 10), kCreamPaper, 3); });
  cv.stroke(svgPath("M200 190 C212 186 224 186 236 190"), palette::kPlum.alpha(.2), 1.2);
  cv.fill(roundRect({189, 196, 54, 6}, 3), palette::kPlum.alpha(.16));
  shade(cv, roundRect({171, 126, 14, 100}, 3), darken(kTeak, .1), {.bevel = -1});
  for (double x : {178.0, 402.0}) wood(cv, roundRect({x, 248, 8, 14}, 1), {x, 248, 8, 14}, kCocoa, Grain::Along, 1);
}

void nightstand(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() + 1, r.w * .6, 3);
  castShadow(cv, 3, 4, 4, .35, [&] {
    wood(cv, roundRect(r, 2), r, kHoney, Grain::Across, 2);
    wood(cv, roundRect({r.x - 2, r.y - 4, r.w + 4, 6}, 2), r, darken(kHoney, .1), Grain::Across, 1.5);
  });
  topPlane(cv, {r.x - 2, r.y - 4, r.w + 4, 6}, 8, 4, kHoney);
  // An open shelf under the top, with nothing to open: a few record sleeves lie flat in its shade.
  const Rect shelf{r.x + 5, r.y + 6, r.w - 10, r.h * .5};
  shade(cv, roundRect(shelf, 2), darken(kHoney, .45), {.bevel = -1});
  innerShadow(cv, roundRect(shelf, 2), 2, 3, .5);
  const Color sleeves[3] = {Color::hex(0x3a4660), kMustard, kCreamPaper};
  for (int k = 0; k < 3; ++k) {
    const Rect sleeve{shelf.x + 4 + k * 2.5 - (k == 2 ? 4 : 0), shelf.bottom() - 3.4 - k * 2.6, shelf.w - 14, 2.6};
    shade(cv, roundRect(sleeve, .6), sleeves[k], {.bevel = .3});
  }
}

// A round leather pouf near us by the nightstand: stitched panels, a button sunk in its top, piping round its rim.
void pouf(Canvas& cv, double cx, double floor) {
  const double rx = 32, ry = 9, h = 30;
  const Color hide = Color::hex(0x8a4a2c);
  contactShadow(cv, cx + 5, floor, rx + 6, 5);
  footShadow(cv, cx + 3, floor - 1, rx + 1);
  castShadow(cv, 5, 4, 7, .45, [&] {
    fabric(cv, roundRect({cx - rx, floor - h - 2, 2 * rx, h}, 4) + ellipse(cx, floor - ry + 2, rx, ry), hide, 2.5);
  });
  const Rect body{cx - rx, floor - h - 2, 2 * rx, h + ry};
  cv.clip(roundRect({cx - rx, floor - h - 2, 2 * rx, h}, 4) + ellipse(cx, floor - ry + 2, rx, ry), [&] {
    for (double t : {-.6, -.2, .2, .6})
      cv.stroke(svgPath("M" + std::to_string(cx + rx * t) + " " + std::to_string(floor - h) + " Q" +
                        std::to_string(cx + rx * t * 1.12) + " " + std::to_string(floor - h / 2) + " " +
                        std::to_string(cx + rx * t) + " " + std::to_string(floor)),
                darken(hide, .35).alpha(.6), 1, 1.6);
    cv.fill(roundRect(body), Paint::linear({body.x, 0}, {body.right(), 0},
                                           {{0, palette::kHighlight.alpha(.16)}, {1, palette::kPlum.alpha(.35)}}));
  });
  fabric(cv, ellipse(cx, floor - h - 2, rx, ry), lighten(hide, .14), 2);
  cv.stroke(ellipse(cx, floor - h - 2, rx - 2, ry - 1.5), darken(hide, .25).alpha(.5), .8, 1.6);
  shade(cv, ellipse(cx, floor - h - 2, 2.4, 1.3), darken(hide, .4), {.bevel = -.5});
  tube(cv, svgPath("M" + std::to_string(cx - rx + 1) + " " + std::to_string(floor - h - 1) + " C" +
                   std::to_string(cx - rx + 4) + " " + std::to_string(floor - h + 8) + " " + std::to_string(cx + rx - 4) +
                   " " + std::to_string(floor - h + 8) + " " + std::to_string(cx + rx - 1) + " " +
                   std::to_string(floor - h - 1)),
       darken(hide, .2), 1.6);
}

// A teak coffee table before the sofa, its oval top seen from above on splayed legs, a striped popcorn carton and a
// mug on it: the film night's table.
void coffeeTable(Canvas& cv) {
  const double cx = 304, top = 266;
  contactShadow(cv, cx + 6, 300, 74, 6);
  for (double x : {238.0, 370.0, 270.0, 338.0}) footShadow(cv, x + 1, 300, 5);
  softShape(cv, ellipse(cx + 8, 296, 66, 7), palette::kPlum.alpha(.3), 6);
  castShadow(cv, 3, 4, 5, .4, [&] {
    for (const auto& [x0, x1] : {std::pair{246.0, 238.0}, {362.0, 370.0}, {274.0, 270.0}, {334.0, 338.0}})
      wood(cv, polygon({{x0 - 3, top + 4}, {x0 + 3, top + 4}, {x1 + 2, 300}, {x1 - 2, 300}}), {x1 - 3, top, 6, 34},
           kCocoa, Grain::Along, .8);
    wood(cv, ellipse(cx, top + 3, 72, 10), {cx - 72, top - 7, 144, 20}, darken(kTeak, .15), Grain::Across, 1.2);
    wood(cv, ellipse(cx, top, 72, 10), {cx - 72, top - 10, 144, 20}, kTeak, Grain::Across, 1.2);
  });
  cv.stroke(svgPath("M236 262 C262 256 346 256 372 262"), palette::kHighlight.alpha(.4), 1);
  // The popcorn carton: red and cream stripes tapering down, puffs heaped over its rim.
  const double px = 322;
  castShadow(cv, 2, 2, 3, .4, [&] {
    const Shape carton = polygon({{px - 11, top - 30}, {px + 11, top - 30}, {px + 8, top}, {px - 8, top}});
    shade(cv, carton, kCreamPaper, {.bevel = .8});
    cv.clip(carton, [&] {
      for (double x = px - 12; x < px + 12; x += 7.5)
        cv.fill(polygon({{x, top - 30}, {x + 3.6, top - 30}, {x + 3.6 - (x - px) * .12, top},
                         {x - (x - px) * .12, top}}),
                Color::hex(0xc23a32));
    });
    Rng& rng = cv.rng();
    for (int k = 0; k < 13; ++k)
      shade(cv, ellipse(px - 10 + rng.uniform(0, 20), top - 31 - rng.uniform(0, 6), rng.uniform(2.6, 3.6)),
            Color::hex(0xf6e4a8), {.bevel = .6});
  });
  // A mug, its handle turned to us.
  castShadow(cv, 2, 2, 3, .4, [&] {
    shade(cv, roundRect({270, top - 16, 13, 15}, 2), kOlive, {.bevel = .8, .gloss = .4});
    tube(cv, svgPath("M283 " + std::to_string(top - 13) + " C289 " + std::to_string(top - 12) + " 289 " +
                     std::to_string(top - 5) + " 283 " + std::to_string(top - 4)),
         kOlive, 2);
  });
  cv.fill(ellipse(276.5, top - 16, 6.5, 1.5), darken(kCocoa, .2));
}

// A director's chair by the coat: a teak frame, a rust canvas back and seat, its arms on the front posts and a
// stretcher low between them.
void directorsChair(Canvas& cv) {
  const Color canvas = Color::hex(0x9a4a2c);
  contactShadow(cv, 118, 293, 42, 5);
  for (double x : {78.0, 154.0}) footShadow(cv, x + 1, 294, 7);
  castShadow(cv, 5, 4, 7, .45, [&] {
    for (double x : {88.0, 144.0})  // the back posts, standing further off
      wood(cv, roundRect({x - 2.5, 196, 5, 82}, 1.5), {x - 2.5, 196, 5, 82}, darken(kTeak, .1), Grain::Along, .8);
    fabric(cv, roundRect({84, 200, 64, 22}, 2), canvas, 1.5);
    // The side frames' crossed legs, seen a little from the left.
    for (double x : {82.0, 148.0}) {
      tube(cv, segment(x, 250, x + 8 * (x < 100 ? 1 : -1) + 6, 290), darken(kTeak, .2), 3);
      tube(cv, segment(x + 6, 250, x - 2, 291), darken(kTeak, .05), 3);
    }
    fabric(cv, polygon({{84, 244}, {148, 244}, {154, 254}, {78, 254}}), darken(canvas, .08), 1.5);
    for (double x : {78.0, 154.0}) {
      wood(cv, roundRect({x - 3, 232, 6, 62}, 1.5), {x - 3, 232, 6, 62}, kTeak, Grain::Along, 1);
      wood(cv, roundRect({x - 6, 230, 12, 5}, 2), {x - 6, 230, 12, 5}, lighten(kTeak, .08), Grain::Across, .8);
    }
    wood(cv, roundRect({80, 280, 72, 4}, 1), {80, 280, 72, 4}, darken(kTeak, .1), Grain::Across, .6);
  });
  cv.fill(roundRect({84, 200, 64, 22}, 2), Paint::vertical({84, 200, 64, 22}, {{0, palette::kHighlight.alpha(.18)},
                                                                              {1, palette::kPlum.alpha(.25)}}));
  for (double y : {203.0, 219.0}) cv.stroke(segment(86, y, 146, y), darken(canvas, .3).alpha(.5), .6, 1.4);
}

// A rubber plant in a woven seagrass pot by the television, its broad leaves overlapping the stand's end.
void rubberPlant(Canvas& cv) {
  const double cx = 392, floor = 300;
  // Stood back on the parquet, clear of the picture's lower edge.
  cv.at(0, -20, 0, 1, [&] {
  const Color green = Color::hex(0x24502a);
  contactShadow(cv, cx + 4, floor, 26, 5);
  castShadow(cv, 5, 5, 7, .4, [&] {
    // Woody stems thick enough to carry the leaves; the side shoot leans away from the set, clear of its knobs.
    tube(cv, svgPath("M392 262 C390 232 396 206 393 184"), Color::hex(0x4a5a2a), 3.6);
    tube(cv, svgPath("M392 238 C400 226 404 216 405 204"), Color::hex(0x5a4a2a), 2.6);
    const std::tuple<double, double, double, double> leaves[] = {
        {393, 182, -75, 28}, {392, 190, -20, 32}, {391, 192, -150, 30}, {394, 206, 10, 34}, {390, 212, 180, 32},
        {405, 205, 30, 26},   {406, 208, 80, 24}, {393, 232, 30, 30},  {389, 238, 160, 28}};
    Rng& rng = cv.rng();
    for (const auto& [x, y, a, len] : leaves)
      cv.at(x, y, a, 1, [&] {
        shade(cv, leaf(len, len * .42), mix(green, lighten(green, .2), rng.uniform()), {.bevel = 1, .gloss = .25});
        cv.stroke(segment(0, -2, 0, 4 - len), lighten(green, .35).alpha(.5), .6);  // the midrib, along the leaf
      });
    const Shape pot = polygon({{cx - 20, 258}, {cx + 20, 258}, {cx + 16, floor}, {cx - 16, floor}});
    shade(cv, pot, Color::hex(0xc8a46a), {.bevel = 1.2});
    cv.clip(pot, [&] {
      for (double y = 261; y < floor; y += 4)
        cv.stroke(segment(cx - 22, y, cx + 22, y), darken(Color::hex(0xc8a46a), .3).alpha(.5), 1.2);
      for (double x = cx - 20; x < cx + 22; x += 5)
        cv.stroke(segment(x, 258, x - (x - cx) * .2, floor), lighten(Color::hex(0xc8a46a), .2).alpha(.3), 1.2);
    });
    tube(cv, segment(cx - 21, 258, cx + 21, 258), darken(Color::hex(0xc8a46a), .15), 3);
  });
  footShadow(cv, cx + 2, floor, 17);
  });
}

// An orange swivel chair at the desk, its moulded back turned to us, on a chrome column and a five-star base.
void swivelChair(Canvas& cv) {
  const double cx = 150;
  contactShadow(cv, cx + 4, 298, 40, 5);
  castShadow(cv, 5, 4, 7, .45, [&] {
    for (int k = 0; k < 5; ++k) {
      const double a = M_PI * (.1 + .2 * k), ex = cx + 36 * std::cos(a), ey = 288 + 8 * std::sin(a);
      tube(cv, segment(cx, 284, ex, ey), Color::hex(0x8a9098), 3);
      shade(cv, ellipse(ex, ey + 3, 3.6, 2.6), Color::hex(0x2a2830), {.bevel = .5});
    }
    metal(cv, roundRect({cx - 3, 262, 6, 24}, 2), Color::hex(0xc0c6cc), 1);
    shade(cv, roundRect({cx - 30, 254, 60, 11}, 5), darken(kOrange, .2), {.bevel = 1});
    shade(cv, svgPath("M" + std::to_string(cx - 26) + " 258 C" + std::to_string(cx - 30) + " 236 " +
                      std::to_string(cx - 26) + " 224 " + std::to_string(cx) + " 224 C" + std::to_string(cx + 26) +
                      " 224 " + std::to_string(cx + 30) + " 236 " + std::to_string(cx + 26) + " 258 Z"),
          kOrange, {.bevel = 1.6, .gloss = .6});
  });
  cv.fill(svgPath("M" + std::to_string(cx - 20) + " 240 C" + std::to_string(cx - 20) + " 231 " +
                  std::to_string(cx - 12) + " 228 " + std::to_string(cx - 4) + " 228 C" + std::to_string(cx - 12) +
                  " 232 " + std::to_string(cx - 16) + " 238 " + std::to_string(cx - 16) + " 248 Z"),
          palette::kHighlight.alpha(.35));
}

// Two things on the left side walls, each on one wall only, so that the strips either side are not the same on every
// wall; both stand high, clear of the arrows. In the side wall's own units (x 0 nearest us, y as on the back wall).
void sideShelf(Canvas& cv) {
  softShape(cv, roundRect({30, 108, 34, 8}, 2), palette::kPlum.alpha(.4), 3);
  wood(cv, roundRect({28, 104, 34, 5}, 1), {28, 104, 34, 5}, kTeak, Grain::Across, 1);
  for (double x : {32.0, 56.0}) wood(cv, polygon({{x, 109}, {x + 3, 109}, {x + 3, 118}}), {x, 109, 3, 9}, kCocoa, Grain::Along, .6);
  contactShadow(cv, 45, 104, 9, 1.5);
  shade(cv, polygon({{38, 92}, {52, 92}, {50, 104}, {40, 104}}), kRust, {.bevel = 1});
  shade(cv, roundRect({37, 90, 16, 3.5}, 1), lighten(kRust, .1), {.bevel = .8});
  for (int k = 0; k < 6; ++k)
    cv.at(40 + k * 2.2, 92, 70 + k * 10, 1, [&] { shade(cv, leaf(12 + (k % 3) * 5, 3.6), Color::hex(0x5a8a3a)); });
}

void sideHat(Canvas& cv) {
  stud(cv, 44, 92, 2, kTrunkBrass);
  castShadow(cv, 2, 3, 3, .35, [&] {
    shade(cv, ellipse(44, 104, 20, 5), Color::hex(0xd8b878), {.bevel = 1});
    shade(cv, svgPath("M34 104 C34 92 38 88 44 88 C50 88 54 92 54 104 Z"), Color::hex(0xcfae6c), {.bevel = 1});
  });
  cv.fill(roundRect({34.5, 99, 19, 3.5}, 1), kRust);
}

void wall0(Canvas& cv) {
  shell(cv);
  layRug(cv, 196, 420, .1, .62, [&](Rect r) { shagRug(cv, r); });
  poster(cv, {84, 76, 62, 60}, PosterArt::Rocket);
  macrame(cv, 318, 74, 52, 66);
  bed(cv);
  nightstand(cv, {100, 200, 58, 40});
  lavaLamp(cv, 129, 196);
  cactus(cv, 150, 196);
  pouf(cv, 98, 304);
  slippers(cv, 150, 298);
  onSideWall(cv, Side::Left, [&] { sideShelf(cv); });
}

// A macrame plant hanger with a trailing fern.
void hangingPlant(Canvas& cv, double x, double y) {
  // A brass hook screwed into the crown moulding, the cords gathered in its ring.
  metal(cv, roundRect({x - 5, y - 8, 10, 3}, 1), palette::kBrass, .6);
  cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y - 5) + " L" + std::to_string(x) + " " +
                    std::to_string(y - 2)),
            darken(palette::kBrass, .2), 1.4);
  cv.stroke(ellipse(x, y, 2.4), palette::kBrass, 1.2);
  for (double dx : {-10.0, 0.0, 10.0}) tube(cv, segment(x, y + 2, x + dx, y + 44), Color::hex(0xe8d6a8), 1.4);
  shade(cv, polygon({{x - 14, y + 44}, {x + 14, y + 44}, {x + 10, y + 60}, {x - 10, y + 60}}), kRust, {.bevel = 1.2});
  for (int k = 0; k < 7; ++k)
    cv.at(x - 12 + k * 4, y + 46, 120 + k * 20, 1, [&] { shade(cv, leaf(18 + (k % 3) * 6, 5), Color::hex(0x5a8a3a)); });
}

// The sofa wall's corduroy sofa: a buttoned back in three cushions, two seat cushions with piped fronts, rolled arms
// whose scrolled ends face the viewer, tapered teak feet; the mustard pillows are plumped and pointed at the corners.
void sofa(Canvas& cv) {
  const Color cord = Color::hex(0x7e8a50);
  contactShadow(cv, 308, 240, 112, 5);
  for (double x : {211.5, 405.5}) footShadow(cv, x + 1, 241, 7);
  footShadow(cv, 309, 236, 98);
  for (double x : {208.0, 402.0})
    wood(cv, polygon({{x, 230}, {x + 7, 230}, {x + 5.5, 241}, {x + 1.5, 241}}), {x, 230, 7, 11}, kCocoa, Grain::Along,
         .8);
  castShadow(cv, 4, 6, 6, .4, [&] {
    fabric(cv, roundRect({216, 146, 190, 66}, 16), darken(cord, .06), 4);
    fabric(cv, roundRect({206, 204, 206, 28}, 6), darken(cord, .12), 3);
  });
  // The back cushions, each rounded at its top and shaded where it sinks behind the seat, a row of buttons.
  for (int k = 0; k < 3; ++k) {
    const Rect b{224 + k * 58.0, 152, 56, 54};
    fabric(cv, roundRect(b, 12), cord, 3);
    cv.fill(roundRect(b, 12), Paint::vertical(b, {{0, palette::kHighlight.alpha(.18)},
                                                  {.4, palette::kHighlight.alpha(0)},
                                                  {1, palette::kPlum.alpha(.28)}}));
    for (double x = b.x + 8; x < b.right() - 4; x += 8)
      cv.stroke(segment(x, b.y + 6, x, b.bottom() - 6), palette::kPlum.alpha(.12), 1.4);
    for (double x : {b.x + 16, b.right() - 16}) {
      cv.fill(ellipse(x, b.y + 24, 2.2), darken(cord, .35));
      cv.fill(ellipse(x - .6, b.y + 23.4, .8), palette::kHighlight.alpha(.4));
    }
  }
  // The seat cushions: a top face catching the lamp, a piped front edge and a darker front face.
  for (int k = 0; k < 2; ++k) {
    const Rect top{222 + k * 89.0, 196, 88, 12};
    fabric(cv, roundRect(top, 5), lighten(cord, .12), 2);
    const Rect front{top.x, 206, top.w, 18};
    fabric(cv, roundRect(front, 4), darken(cord, .04), 2);
    tube(cv, segment(front.x + 4, front.y + 1, front.right() - 4, front.y + 1), lighten(cord, .2), 1.6);
    tube(cv, segment(front.x + 4, front.bottom() - 1, front.right() - 4, front.bottom() - 1), darken(cord, .15), 1.4);
  }
  cv.stroke(segment(311, 198, 311, 224), palette::kPlum.alpha(.45), 1.2);
  // The rolled arms, the scroll of each end turned towards the viewer, piping round it.
  for (double x : {196.0, 392.0}) {
    const Rect arm{x, 170, 30, 64};
    castShadow(cv, 2, 3, 4, .35, [&] { fabric(cv, roundRect(arm, 13), darken(cord, .05), 3); });
    cv.fill(roundRect(arm, 13), Paint::linear({arm.x, 0}, {arm.right(), 0},
                                              {{0, palette::kHighlight.alpha(.16)}, {1, palette::kPlum.alpha(.22)}}));
    fabric(cv, ellipse(arm.centerX(), arm.y + 13, 13, 11), lighten(cord, .06), 2);
    cv.stroke(ellipse(arm.centerX(), arm.y + 13, 13, 11), lighten(cord, .22), 1.3);
    cv.at(arm.centerX(), arm.y + 13, 0, 1,
          [&] { cv.stroke(svgPath("M-5 0 C-5 -7 5 -7 5 0 C5 4 0 5 0 2"), darken(cord, .3).alpha(.6), 1.2); });
  }
  // The pillows, their mustard corduroy faded and rubbed, each sunk into the seat on its own shadow.
  for (double x : {252.0, 338.0}) {
    const Shape pillow = svgPath("M" + std::to_string(x) + " 168 Q" + std::to_string(x + 20) + " 172 " +
                                 std::to_string(x + 40) + " 166 Q" + std::to_string(x + 37) + " 184 " +
                                 std::to_string(x + 42) + " 202 Q" + std::to_string(x + 20) + " 197 " +
                                 std::to_string(x - 2) + " 203 Q" + std::to_string(x + 4) + " 186 " +
                                 std::to_string(x) + " 168 Z");
    contactShadow(cv, x + 20, 202, 22, 3);
    castShadow(cv, 2, 3, 3, .35, [&] { fabric(cv, pillow, kMustard, 2.5); });
    worn(cv, pillow, {x - 2, 166, 44, 37}, .5);
    cv.stroke(svgPath("M" + std::to_string(x + 10) + " 178 Q" + std::to_string(x + 20) + " 186 " +
                      std::to_string(x + 30) + " 180"),
              darken(kMustard, .3).alpha(.5), 1.2);
    cv.fill(ellipse(x + 14, 176, 8, 4), palette::kHighlight.alpha(.25));
  }
}

void wall1(Canvas& cv) {
  shell(cv);
  layRug(cv, 214, 400, .2, .72, [&](Rect r) { ringRug(cv, r); });
  poster(cv, {76, 80, 54, 62}, PosterArt::Camera);
  hangingPlant(cv, 196, 86);
  arcLamp(cv);
  sunburst(cv, 362, 118, 22);  // under the lamp's arc, over the sofa's back
  // A side table with the book, the gilt cabinet under the sofa's arm, the sofa.
  contactShadow(cv, 100, 243, 40, 3);
  castShadow(cv, 2, 3, 3, .3, [&] {
    wood(cv, roundRect({66, 214, 68, 8}, 2), {66, 214, 68, 8}, kHoney, Grain::Across, 2);
    for (double x : {70.0, 124.0}) wood(cv, roundRect({x, 220, 5, 22}, 1), {x, 220, 5, 22}, kTeak, Grain::Along, 1);
  });
  topPlane(cv, {66, 214, 68, 8}, 8, 4, kHoney);
  shadeBelow(cv, {68, 222, 64, 5}, .28);
  sofa(cv);
  coffeeTable(cv);
  const Rect c = kCabinetOnWall;
  contactShadow(cv, c.centerX(), c.bottom(), c.w * .6, 3);
  magazines(cv, 132, 290);
  // The gilt cabinet on its little feet: a moulded door with scrolls in its corners and a knob. It is a box: the arc
  // lamp on the right lights its top, its right side turns away, and it throws its shadow left across the parquet.
  softShape(cv, polygon({{c.x + 8, c.bottom() - 1}, {c.x - 26, c.bottom() - 6}, {c.x - 20, c.bottom() + 4},
                         {c.right() - 6, c.bottom() + 3}}),
            palette::kPlum.alpha(.62), 4);
  constexpr double kSide = 7, kTop = 5;
  // It stands a hand's breadth off the wainscot: the shade it throws on the panels behind it.
  softShape(cv, roundRect({c.x + 4, c.y - 8, c.w + 8, c.h + 4}, 3), palette::kPlum.alpha(.32), 5);
  metal(cv, polygon({{c.right() - 1, c.y + 1}, {c.right() + kSide, c.y - kTop}, {c.right() + kSide, c.bottom() - 4 - kTop},
                     {c.right() - 1, c.bottom() - 4}}),
        darken(palette::kGold, .38), .8);
  metal(cv, polygon({{c.x + 1, c.y + 1}, {c.x + 1 + kSide, c.y - kTop}, {c.right() + kSide, c.y - kTop},
                     {c.right() - 1, c.y + 1}}),
        lighten(palette::kGold, .22), .8);
  castShadow(cv, 2, 3, 3, .35, [&] {
    metal(cv, roundRect({c.x, c.y, c.w, c.h - 4}, 3), palette::kGold, 2);
    for (double x : {c.x + 3, c.right() - 9}) metal(cv, roundRect({x, c.bottom() - 5, 6, 5}, 1), palette::kBrass, 1);
  });
  shade(cv, roundRect({c.x + 5, c.y + 4, c.w - 10, c.h - 12}, 2), darken(palette::kGold, .15), {.bevel = -1});
  for (double x : {c.x + 9, c.right() - 9})
    for (double y : {c.y + 8, c.bottom() - 12}) cv.stroke(ellipse(x, y, 2.4), darken(palette::kGold, .4), .9);
  stud(cv, c.right() - 12, c.centerY() - 2, 2.5, palette::kBrass);
  for (double y : {c.y + 4, c.bottom() - 12}) metal(cv, roundRect({c.x - 1, y, 3, 6}, 1), palette::kBrass, .6);
  for (double x : {c.x + 2.6, c.right() - 2.6})
    for (double y : {c.y + 2.6, c.bottom() - 6.6}) stud(cv, x, y, 1.3, darken(palette::kBrass, .15));
  worn(cv, polygon({{c.x, c.y + 1}, {c.x + 1 + kSide, c.y - kTop}, {c.right() + kSide, c.y - kTop},
                    {c.right() + kSide, c.bottom() - 4 - kTop}, {c.right() - 1, c.bottom() - 4}, {c.x, c.bottom() - 4}}),
       {c.x, c.y - kTop, c.w + kSide, c.h + kTop - 4}, .42);
}

void wall2(Canvas& cv) {
  shell(cv);
  // The back-room door with a red key's plate, a coir mat before it; beside it the card reader and the hatch of the
  // wall lock.
  const Rect d = kBackroomDoor;
  layRug(cv, 258, 352, .2, .46, [&](Rect r) { coirMat(cv, r); });
  layRug(cv, 92, 222, .22, .6, [&](Rect r) { braidedRug(cv, r); });
  // The room's door is hung full height in the wall: a moulded casing from the floor up under the cornice, a
  // glazed fanlight over the leaf lit from the room beyond, a cornice head over both, the leaf of dark stained teak
  // set back in its opening with the jamb's shadow on it, on a stone threshold.
  const Rect casing{d.x - 8, 70, d.w + 16, 240 - 70};
  const Rect head{casing.x - 6, 62, casing.w + 12, 9};
  const Color leaf = darken(kTeak, .08);
  softShape(cv, roundRect({casing.x + 5, casing.y + 4, casing.w, casing.h}, 2), palette::kPlum.alpha(.45), 6);
  castShadow(cv, 2, 3, 4, .4, [&] {
    wood(cv, roundRect(casing, 2), casing, mix(kCocoa, kTeak, .55), Grain::Along, 2.5);
    wood(cv, roundRect(head, 1.5), head, mix(kCocoa, kTeak, .4), Grain::Across, 1.5);
  });
  wood(cv, polygon({{head.x, head.y}, {head.right(), head.y}, {head.right() - 3, head.y - 3}, {head.x + 3, head.y - 3}}),
       {head.x, head.y - 3, head.w, 3}, lighten(kTeak, .25), Grain::Across, .6);  // the head's lit top
  cv.stroke(segment(head.x + 1, head.y + .8, head.right() - 1, head.y + .8), palette::kHighlight.alpha(.45), .8);
  shadeBelow(cv, {casing.x, head.bottom(), casing.w, 5}, .35);
  cv.stroke(roundRect(casing.inset(3), 1), palette::kHighlight.alpha(.18), 1);
  cv.stroke(roundRect(casing.inset(5), 1), palette::kPlum.alpha(.35), 1);
  // The fanlight: warm light from the room beyond behind three panes and their glazing bars.
  const Rect fan{d.x, 76, d.w, d.y - 4 - 76};
  cv.fill(roundRect(fan, 1), Paint::vertical(fan, {{0, Color::hex(0xf6d890)}, {1, Color::hex(0xd8a060)}}));
  glow(cv, roundRect(fan.inset(3), 1));
  for (double x = fan.x + fan.w / 3; x < fan.right() - 1; x += fan.w / 3)
    shade(cv, roundRect({x - 1.3, fan.y, 2.6, fan.h}), leaf, {.bevel = .5});
  innerShadow(cv, roundRect(fan, 1), 1.5, 2.5, .5);
  wood(cv, roundRect({d.x - 2, d.y - 5, d.w + 4, 5}), {d.x - 2, d.y - 5, d.w + 4, 5}, mix(kCocoa, kTeak, .45),
       Grain::Across, 1);  // the transom rail
  cv.fill(roundRect({d.x - 3, d.y - 1, d.w + 6, 244 - d.y + 1}), palette::kPlum.alpha(.6));
  shade(cv, polygon({{d.x - 14, 240}, {d.right() + 14, 240}, {d.right() + 20, 250}, {d.x - 20, 250}}),
        Color::hex(0xbab0a0), {.bevel = 1});
  wood(cv, roundRect({d.x, d.y, d.w, 242 - d.y}, 1), d, leaf, Grain::Along, 2);
  innerShadow(cv, roundRect({d.x, d.y, d.w, 242 - d.y}, 1), 2, 4, .5);
  cv.fill(roundRect({d.x, d.y, d.w, 242 - d.y}, 1),
          Paint::linear({d.x, 0}, {d.right(), 0}, {{0, palette::kHighlight.alpha(.14)}, {1, palette::kPlum.alpha(.2)}}));
  for (double y : {d.y + 26, 224.0}) metal(cv, roundRect({d.right() - 4, y, 4, 12}, 1), palette::kBrass, .8);
  // Four raised panels, each with its lit upper edge.
  for (double y : {d.y + 8, d.y + 82})
    for (double x : {d.x + 7, d.x + d.w / 2 + 2}) {
      const Rect p{x, y, d.w / 2 - 9, 62};
      shade(cv, roundRect(p, 1.5), leaf, {.bevel = -1.2});
      shade(cv, roundRect(p.inset(4), 1), lighten(leaf, .08), {.bevel = 1});
    }
  castShadow(cv, 1, 2, 2, .4, [&] {
    brass(cv, ellipse(d.x + 12, d.centerY() - 24, 5), 1.2);
    brass(cv, roundRect({d.x + 10, d.centerY() - 26.5, 20, 5}, 2.5), 1);
  });
  metal(cv, roundRect({d.x + 6, d.centerY() - 12, 12, 26}, 3), palette::kBerry, 1.5);
  cv.fill(ellipse(d.x + 12, d.centerY() - 4, 2.5), palette::kPlum);
  cv.fill(roundRect({d.x + 11, d.centerY() - 3, 2, 8}), palette::kPlum);
  // The shut steel hatch the wall lock slides out of, once the card is in, set flush in the paper on the lock's own
  // spot; the slid-out lock covers it.
  const Rect hatch = kWallLockOnWall;
  // It is set in a teak frame standing off the paper, lit along its top, its shadow on the paper below and right.
  // The frame has depth: the plate sits back in it, the reveal's top and left faces in shade, its bottom and right
  // faces lit, and four screws hold the frame to the wall.
  const Rect frame = hatch.inset(-6);
  softShape(cv, roundRect({frame.x + 5, frame.y + 6, frame.w, frame.h}, 7), palette::kPlum.alpha(.55), 6);
  wood(cv, roundRect(frame, 7), frame, kTeak, Grain::Across, 1.5);
  cv.stroke(segment(frame.x + 6, frame.y + 1, frame.right() - 6, frame.y + 1), palette::kHighlight.alpha(.5), 1);
  cv.stroke(segment(frame.x + 6, frame.bottom() - 1, frame.right() - 6, frame.bottom() - 1), palette::kPlum.alpha(.5), 1);
  const Rect reveal = hatch.inset(-3);
  cv.fill(roundRect(reveal, 6), darken(kTeak, .45));
  cv.fill(polygon({{reveal.x, reveal.bottom()}, {reveal.right(), reveal.bottom()}, {reveal.right(), reveal.y},
                   {hatch.right(), hatch.y + 3}, {hatch.right() - 3, hatch.bottom()}, {reveal.x + 3, hatch.bottom()}}),
          lighten(kTeak, .15));
  innerShadow(cv, roundRect(reveal, 6), 1.5, 3, .55);
  for (double x : {frame.x + 3, frame.right() - 3})
    for (double y : {frame.y + 3, frame.bottom() - 3}) screw(cv, x, y, 1.6, x * 7 + y, kSteelScrew, kSteelSlot);
  // Brushed nickel gone warm with age, an engraved line round its face a finger's width in.
  metal(cv, roundRect(hatch, 5), Color::hex(0x9a968e), 2);
  innerShadow(cv, roundRect(hatch.inset(6), 3), 1.5, 2, .35);
  cv.stroke(roundRect(hatch.inset(4), 3.5), palette::kPlum.alpha(.35), .8);
  cv.stroke(roundRect(hatch.inset(4).moved(.6, .8), 3.5), palette::kHighlight.alpha(.3), .6);
  {
    Rng& rng = cv.rng();
    cv.clip(roundRect(hatch.inset(3), 4), [&] {
      for (int k = 0; k < 60; ++k) {
        const double y = rng.uniform(hatch.y, hatch.bottom()), x = rng.uniform(hatch.x, hatch.right() - 20);
        cv.stroke(segment(x, y, x + rng.uniform(10, 30), y), palette::kHighlight.alpha(.12), .6);
      }
    });
    cv.fill(roundRect(hatch), Paint::vertical(hatch, {{0, palette::kHighlight.alpha(.16)},
                                                      {.5, palette::kHighlight.alpha(0)},
                                                      {1, palette::kPlum.alpha(.22)}}));
    // The dark slot the lock slides out through, its lower lip catching the light.
    const Rect slot{hatch.x + 10, hatch.centerY() - 3, hatch.w - 20, 5};
    cv.fill(roundRect(slot, 2), Color::hex(0x1e1a22));
    innerShadow(cv, roundRect(slot, 2), 1.5, 2, .7);
    cv.stroke(segment(slot.x + 1, slot.bottom() + .6, slot.right() - 1, slot.bottom() + .6),
              palette::kHighlight.alpha(.55), .8);
    // A sunk finger pull under the slot, its brass lip worn bright.
    shade(cv, roundRect({hatch.centerX() - 12, hatch.bottom() - 16, 24, 6}, 3), Color::hex(0x5e5a56), {.bevel = -1});
    cv.stroke(segment(hatch.centerX() - 10, hatch.bottom() - 9.6, hatch.centerX() + 10, hatch.bottom() - 9.6),
              lighten(kTrunkBrass, .2), .9);
  }
  for (double x : {hatch.x + 8, hatch.right() - 8})
    for (double y : {hatch.y + 8, hatch.bottom() - 8}) stud(cv, x, y, 2, Color::hex(0xb4bac2));
  // The card reader in the strip between the hatch and the door, where the slid-out lock leaves it in view: a slot
  // at its top, an orange card's outline standing in it, and its green light.
  // It is a made thing screwed to the paper: a brass backplate standing off the wall on its shadow, the reader's
  // dark enamel body on it, lit down its left edge, and the slot sunk into its top with a lit lower lip.
  const Rect reader{255.5, 80, 11, 66};
  const Rect back = reader.inset(-1.6);
  softShape(cv, roundRect(back.moved(2, 3), 4), palette::kPlum.alpha(.5), 3);
  brass(cv, roundRect(back, 4), 1);
  for (double y : {back.y + 2.2, back.bottom() - 2.2}) screw(cv, back.centerX(), y, 1, y * 5, kSteelScrew, kSteelSlot);
  castShadow(cv, 1, 2, 2, .35, [&] { metal(cv, roundRect(reader.inset(.6), 3), Color::hex(0x3c3238), 1.5); });
  cv.stroke(segment(reader.x + 1.4, reader.y + 4, reader.x + 1.4, reader.bottom() - 4), palette::kHighlight.alpha(.3),
            .7);
  cv.fill(roundRect({reader.x + 2, reader.y + 8, 7, 2.5}, 1), palette::kPlum);
  innerShadow(cv, roundRect({reader.x + 2, reader.y + 8, 7, 2.5}, 1), 1, 1.2, .6);
  cv.stroke(segment(reader.x + 2.4, reader.y + 11, reader.x + 8.6, reader.y + 11), palette::kHighlight.alpha(.45), .6);
  cv.stroke(roundRect({reader.x + 2, reader.y + 14, 7, 24}, 1.5), kOrange, 1.4);
  cv.fill(ellipse(reader.centerX(), reader.bottom() - 8, 2.6), Color::hex(0x6ae08a));
  glow(cv, ellipse(reader.centerX(), reader.bottom() - 8, 2.6));
  jacketOnPeg(cv, 110, 96);
  globeLamp(cv, 380, 106);
  // A reel rack between the door and the arrow: a teak board screwed to the wall on a foot, a brass peg for each reel.
  // Its board stands off the wall on its own thickness, lit on its left edge, its shadow thrown on the paper to the
  // right and below; screws hold it at top and foot.
  softShape(cv, roundRect({368, 132, 34, 110}, 4), palette::kPlum.alpha(.5), 6);
  castShadow(cv, 3, 4, 5, .4, [&] {
    wood(cv, roundRect({366, 128, 28, 108}, 3), {366, 128, 28, 108}, kTeak, Grain::Along, 2);
    wood(cv, roundRect({360, 234, 40, 7}, 2), {360, 234, 40, 7}, darken(kTeak, .15), Grain::Across, 1.5);
  });
  cv.fill(roundRect({391, 130, 3, 104}, 1), darken(kTeak, .4));
  cv.stroke(segment(367, 130, 367, 234), palette::kHighlight.alpha(.35), .8);
  contactShadow(cv, 380, 241, 22, 3);
  for (double y : {132.0, 230.0}) screw(cv, 380, y, 1.8, y, kSteelScrew, kSteelSlot);
  // Steel side rails and a cross arm for each reel's spindle.
  for (double x : {362.0, 394.0})
    castShadow(cv, 1.5, 2, 2, .4, [&] { metal(cv, roundRect({x, 126, 4, 110}, 1.5), palette::kSteel, 1); });
  for (double y : {150.0, 186.0, 222.0})
    castShadow(cv, 1, 2, 2, .4, [&] { metal(cv, roundRect({362, y - 2, 36, 4}, 1.5), darken(palette::kSteel, .15), .8); });
  // Reels of unlike sizes and finishes, two with film still wound on them, so that they read as a collection.
  const std::tuple<double, double, Color, double> reels[3] = {{150, 17, Color::hex(0xaab0b8), 11},
                                                              {186, 14.5, Color::hex(0xc8a060), 0},
                                                              {222, 16, Color::hex(0x8a9098), 7}};
  for (const auto& [y, rr, finish, film] : reels) {
    // Each reel has its thickness: its far flange shows behind the near one, down and right.
    castShadow(cv, 2, 3, 3, .45, [&] {
      metal(cv, ellipse(382.5, y + 1.8, rr), darken(finish, .35), 1.5);
      metal(cv, ellipse(380, y, rr), finish, 2);
    });
    if (film > 0) {
      cv.fill(ellipse(380, y, film), Color::hex(0x3a2a22));
      cv.stroke(ellipse(380, y, film - 1.5), Color::hex(0x5a4636), .7);
    } else {
      for (int k = 0; k < 3; ++k) {
        const double a = k * 2.0944 + y;
        cv.fill(ellipse(380 + rr * .53 * std::cos(a), y + rr * .53 * std::sin(a), rr * .26), Color::hex(0x4a4a54));
      }
    }
    cv.fill(ellipse(380, y, 3), palette::kPlum.alpha(.7));
    // The spindle comes out towards us through the hub, a brass nut on its end.
    tube(cv, segment(380, y, 383.5, y + 2.6), palette::kSteel, 2.2);
    brass(cv, ellipse(383.8, y + 2.8, 2.4), .8);
  }
  directorsChair(cv);
}

// A film clapperboard hung on a nail: a slate under a striped clapper, blank lines for the take.
void clapperboard(Canvas& cv, Rect r) {
  cv.stroke(segment(r.centerX(), r.y - 6, r.x + 8, r.y + 2), kCocoa, 1);
  cv.stroke(segment(r.centerX(), r.y - 6, r.right() - 8, r.y + 2), kCocoa, 1);
  stud(cv, r.centerX(), r.y - 6, 1.8, palette::kBrass);
  castShadow(cv, 2, 3, 3, .35, [&] {
    shade(cv, roundRect({r.x, r.y + 10, r.w, r.h - 10}, 2), Color::hex(0x3a3a44), {.bevel = 1});
    cv.at(r.x, r.y + 9, -10, 1, [&] {
      shade(cv, roundRect({0, -8, r.w, 8}, 1), Color::hex(0x3a3a44), {.bevel = .8});
      cv.clip(roundRect({0, -8, r.w, 8}, 1), [&] {
        for (double x = -4; x < r.w; x += 10)
          cv.fill(polygon({{x, 0}, {x + 5, 0}, {x + 10, -8}, {x + 5, -8}}), kCreamPaper);
      });
    });
  });
  for (double y : {r.y + 22, r.y + 32, r.y + 42})
    if (y < r.bottom() - 4) cv.stroke(segment(r.x + 5, y, r.right() - 5, y), kCreamPaper.alpha(.6), .8);
}

void wall3(Canvas& cv) {
  shell(cv);
  layRug(cv, 226, 404, .32, .76, [&](Rect r) { runner(cv, r); });
  clapperboard(cv, {150, 92, 54, 46});
  rattanFan(cv, 226, 92, 16);
  tulipLamp(cv, 94, 112);
  // The wood-cased television on its stand, the DVD player under it; the trunk on the left.
  contactShadow(cv, 315, 250, 92, 5);
  footShadow(cv, 315, 249, 86);
  castShadow(cv, 4, 6, 6, .35, [&] {
    wood(cv, roundRect({230, 206, 170, 44}, 3), {230, 206, 170, 44}, kHoney, Grain::Across, 2);
  });
  topPlane(cv, {230, 206, 170, 44}, 10, 6, kHoney);
  // The set stands on the stand's top, a little back from its front edge: its own shadow on the top, its case's top
  // seen from above as the stand's is.
  softShape(cv, roundRect({240, 196, 150, 10}, 3), palette::kPlum.alpha(.45), 4);
  castShadow(cv, 4, 6, 6, .35, [&] {
    wood(cv, roundRect({236, 100, 150, 104}, 8), {236, 100, 150, 104}, kTeak, Grain::Across, 3);
  });
  topPlane(cv, {244, 100, 134, 4}, 7, 5, kTeak);
  // The tube's face in a sunk bezel: glass bulging towards us, lighter where it swells, a curved reflection of the
  // room's window across its upper left and the edges darkening as it curves back into the case.
  shade(cv, roundRect({242, 106, 112, 92}, 16), darken(kTeak, .45), {.bevel = -1.6});
  const Shape face = roundRect({246, 110, 104, 84}, 14);
  cv.fill(face, Paint::radial({284, 140}, 70,
                              {{0, Color::hex(0x6e8080)}, {.6, Color::hex(0x3e4c4c)}, {1, Color::hex(0x1e2626)}}));
  cv.clip(face, [&] {
    cv.fill(svgPath("M254 132 C258 118 272 114 292 114 L292 120 C276 120 264 124 260 134Z"),
            palette::kHighlight.alpha(.3));
    cv.fill(ellipse(330, 182, 16, 6), palette::kHighlight.alpha(.06));
  });
  innerShadow(cv, face, 2, 4, .5);
  for (double y : {130.0, 150.0, 170.0}) stud(cv, 366, y, 4, palette::kSteel);
  tube(cv, svgPath("M290 100 L272 70 M300 100 L322 72"), palette::kSteel, 1.5);
  // The DVD player as its close-up shows it: a silver case, a dark display and a row of five buttons.
  const Rect dvd = kDvdOnWall;
  metal(cv, roundRect(dvd, 2), Color::hex(0xb4b8c0), 1.5);
  shade(cv, roundRect({dvd.x + 5, dvd.y + 5, 40, 6}, 1), Color::hex(0x14242a), {.bevel = -.5});
  for (int k = 0; k < 5; ++k)
    shade(cv, roundRect({dvd.x + 6 + k * 10.4, dvd.bottom() - 12, 8, 8}, 1.5), Color::hex(0x4a4a54), {.bevel = .6});
  // The trunk with its dial plate: four wheels in the shade of their hood, reading as a lock whatever they are set to.
  const Rect t = kTrunkOnWall;
  contactShadow(cv, t.centerX(), t.bottom() - 1, t.w * .56, 4);
  footShadow(cv, t.centerX() + 2, t.bottom() - 2, t.w * .5);
  Rect windows[4];
  const Rect front{t.x, t.y + 12, t.w, t.h - 14};
  trunkFront(cv, front, windows);
  worn(cv, roundRect({front.x - front.w * .02, front.y, front.w * 1.04, front.h}, front.w * .06), front, .34);
  for (const Rect& w : windows) turnedDrum(cv, w);
  rubberPlant(cv);
}

// The calendar of the year 2012: a month's picture of a car on a coast road, the year printed beneath it as a
// calendar prints it, in the navy of the trunk's dials and between two of the trunk's star emblems, and the month's
// days in faint cells below.
void calendar(Canvas& cv) {
  const Rect r = kCalendarOnWall;
  cv.stroke(segment(r.centerX(), r.y - 6, r.centerX(), r.y + 2), kCocoa, 1.2);
  stud(cv, r.centerX(), r.y - 6, 2, palette::kBrass);
  castShadow(cv, 2, 3, 3, .3, [&] { paper(cv, roundRect(r, 1), kCreamPaper); });
  // The spiral binding along the top edge.
  for (double x = r.x + 6; x < r.right() - 4; x += 5)
    tube(cv, segment(x, r.y - 1.5, x + 1.5, r.y + 3.5), palette::kSteel, 1);
  // The month's picture, printed to its edges: a red convertible on a coast road under a high summer sky, the sea
  // behind it and a palm leaning over the verge.
  const Rect pic{r.x + 6, r.y + 6, r.w - 12, 32};
  cv.clip(roundRect(pic, 1), [&] {
    cv.fill(roundRect(pic), Paint::vertical(pic, {{0, Color::hex(0x5aa0b8)}, {1, Color::hex(0xcfe4dc)}}));
    for (const auto& [dx, dy, rr] : {std::tuple{12.0, 7.0, 5.0}, {19.0, 6.0, 4.0}, {56.0, 9.0, 4.5}})
      softShape(cv, ellipse(pic.x + dx, pic.y + dy, rr * 1.6, rr * .7), palette::kHighlight.alpha(.7), 1.5);
    cv.fill(roundRect({pic.x, pic.y + 18, pic.w, 5}), Color::hex(0x3a7a9a));
    cv.fill(roundRect({pic.x, pic.y + 23, pic.w, 9}), Color::hex(0xc8a870));
    cv.fill(roundRect({pic.x, pic.y + 25, pic.w, 4}), Color::hex(0x6a6470));
    // The palm: a curved trunk and a fan of fronds.
    tube(cv, svgPath("M" + std::to_string(pic.right() - 8) + " " + std::to_string(pic.y + 26) + " C" +
                     std::to_string(pic.right() - 10) + " " + std::to_string(pic.y + 16) + " " +
                     std::to_string(pic.right() - 14) + " " + std::to_string(pic.y + 10) + " " +
                     std::to_string(pic.right() - 18) + " " + std::to_string(pic.y + 6)),
         Color::hex(0x8a6a44), 1.3);
    for (int k = 0; k < 5; ++k)
      cv.at(pic.right() - 18, pic.y + 6, 150 + k * 55, .55, [&] { shade(cv, leaf(16, 4), Color::hex(0x3a7a3a)); });
    // The car: a low rounded body, a chrome bumper, a windscreen and two wheels, heading left.
    const double carX = pic.x + 26, carY = pic.y + 24;
    contactShadow(cv, carX + 12, carY + 2, 13, 1.2);
    shade(cv, svgPath("M" + std::to_string(carX) + " " + std::to_string(carY) + " L" + std::to_string(carX) + " " +
                      std::to_string(carY - 4) + " C" + std::to_string(carX + 4) + " " + std::to_string(carY - 6) +
                      " " + std::to_string(carX + 20) + " " + std::to_string(carY - 7) + " " +
                      std::to_string(carX + 25) + " " + std::to_string(carY - 4) + " L" + std::to_string(carX + 25) +
                      " " + std::to_string(carY) + " Z"),
          Color::hex(0xc8382c), {.bevel = .6, .gloss = .6});
    cv.stroke(segment(carX + 8, carY - 6, carX + 6, carY - 10), Color::hex(0xb8d8e0), 1.1);
    cv.stroke(segment(carX - .5, carY - 1, carX + 25.5, carY - 1), palette::kSteel, .7);
    for (double dx : {5.0, 20.0}) shade(cv, ellipse(carX + dx, carY, 2.4), Color::hex(0x2a2a30), {.bevel = .4});
  });
  cv.stroke(roundRect(pic, 1), kCocoa.alpha(.5), .8);
  // The year.
  const double yearY = pic.bottom() + 3, yearH = 15;
  std::string year;
  for (int d : kCalendarYear) year += std::to_string(d);
  cv.fill(textShape(year, r.centerX(), yearY, yearH, fonts::kStorybook, Align::Center), Color::hex(0x23305a));
  for (double x : {r.x + 14, r.right() - 14}) trunkEmblem(cv, x, yearY + yearH * .55, 5);
  // The days: a rust row of weekday heads, then the weeks as faint cells.
  const double gridY = yearY + yearH + 4;
  for (int col = 0; col < 7; ++col) cv.fill(roundRect({r.x + 9 + col * 12.4, gridY, 8, 2.5}, 1), kRust.alpha(.45));
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 7; ++col)
      cv.stroke(roundRect({r.x + 9 + col * 12.4, gridY + 5 + row * 6, 8, 4.4}, .6), kCocoa.alpha(.25), .6);
}

// A floor-standing hi-fi speaker: a teak cabinet on a plinth, a tweeter and two cones under a loose-woven grille.
void speaker(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() + 1, r.w * .6, 3);
  castShadow(cv, 3, 4, 4, .4, [&] {
    wood(cv, roundRect(r, 3), r, kTeak, Grain::Along, 1.8);
    wood(cv, roundRect({r.x + 2, r.bottom() - 4, r.w - 4, 5}, 1), r, kCocoa, Grain::Across, 1);
  });
  cv.stroke(segment(r.x + 1.5, r.y + 3, r.x + 1.5, r.bottom() - 5), palette::kHighlight.alpha(.35), .8);
  const Rect g{r.x + 5, r.y + 5, r.w - 10, r.h - 14};
  innerShadow(cv, roundRect(g, 2), 1, 2.5, .5);
  cv.fill(roundRect(g, 2), Color::hex(0x3a302a));
  const double cx = g.centerX();
  const std::tuple<double, double> cones[] = {
      {g.y + 8, g.w * .16}, {g.y + g.h * .4, g.w * .4}, {g.y + g.h * .78, g.w * .4}};
  for (const auto& [cy, rr] : cones) {
    metal(cv, ellipse(cx, cy, rr + 1.5), Color::hex(0x6a6460), .8);
    cv.fill(ellipse(cx, cy, rr), Paint::radial({cx - rr * .3, cy - rr * .3}, rr * 1.2,
                                               {{0, Color::hex(0x5a524c)}, {1, Color::hex(0x1e1a18)}}));
    shade(cv, ellipse(cx, cy, rr * .3), Color::hex(0x4a4440), {.bevel = .8, .gloss = .5});
  }
  // The grille cloth over them, loose enough to see the cones through.
  cv.fill(roundRect(g, 2), Color::hex(0x8a7a66).alpha(.35));
  for (double y = g.y + 1.5; y < g.bottom(); y += 2.5)
    cv.stroke(segment(g.x, y, g.right(), y), Color::hex(0xa8987e).alpha(.22), .6);
  cv.fill(roundRect(g, 2), Paint::vertical(g, {{0, palette::kHighlight.alpha(.12)}, {1, palette::kPlum.alpha(.2)}}));
  metal(cv, roundRect({cx - 5, r.bottom() - 12, 10, 3}, 1), palette::kBrass, .6);
}

// The computer on the desk as the eighties made it: a deep cream cabinet with its tube's housing behind, a curved
// screen in a sunk bezel lit with lines of green type and a cursor, a slotted disk drive, and a keyboard before it.
void computer(Canvas& cv) {
  const Color cream = Color::hex(0xd8d0b8);
  castShadow(cv, 4, 5, 5, .4, [&] {
    shade(cv, polygon({{196, 134}, {214, 142}, {214, 184}, {196, 190}}), darken(cream, .22), {.bevel = 1});
    shade(cv, roundRect({140, 130, 66, 60}, 6), cream, {.bevel = 2});
  });
  for (double y = 150; y < 180; y += 5) cv.stroke(segment(200, y, 211, y + 1), palette::kPlum.alpha(.35), 1);
  const Rect bezel{146, 135, 54, 46}, screen{150, 139, 46, 38};
  innerShadow(cv, roundRect(bezel, 5), 1.5, 3, .5);
  shade(cv, roundRect(bezel, 5), darken(cream, .12), {.bevel = -1.2});
  cv.fill(roundRect(screen, 8), Paint::radial({173, 156}, 30, {{0, Color::hex(0x2e5a44)}, {1, Color::hex(0x142a22)}}));
  const double lens[] = {30, 22, 34, 14, 26};
  for (int k = 0; k < 5; ++k)
    cv.fill(roundRect({155, 145 + k * 5.5, lens[k], 2.2}, .8), Color::hex(0x7af09a).alpha(.8));
  cv.fill(roundRect({171, 145 + 3 * 5.5, 4, 3}), Color::hex(0x9af8b0));
  glow(cv, roundRect(screen, 8));
  cv.fill(svgPath("M154 142 C162 139 176 139 186 141 C176 143 162 146 154 150 Z"), palette::kHighlight.alpha(.22));
  cv.fill(roundRect({176, 184, 18, 2}, 1), palette::kPlum.alpha(.6));
  cv.fill(ellipse(150, 185, 1.3), Color::hex(0x6ae08a));
  glow(cv, ellipse(150, 185, 1.3));
  // The neck, and the keyboard with its rows of keys.
  shade(cv, polygon({{162, 190}, {186, 190}, {190, 206}, {158, 206}}), darken(cream, .1), {.bevel = 1});
  contactShadow(cv, 172, 214, 34, 2.5);
  shade(cv, polygon({{142, 206}, {202, 206}, {206, 214}, {138, 214}}), darken(cream, .06), {.bevel = 1});
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 11; ++k)
      cv.fill(roundRect({143 + k * 5.3 - row * 1.5 + 0.0, 207.5 + row * 3.2, 4, 2.2}, .5),
              darken(cream, .28).alpha(.8));
}

void wall4(Canvas& cv) {
  shell(cv);
  onSideWall(cv, Side::Left, [&] { sideHat(cv); });
  denWindow(cv, {80, 82, 52, 64});
  calendar(cv);
  layRug(cv, 112, 372, .34, .72, [&](Rect r) { kilim(cv, r); });
  // The desk and its computer; the bag rests on the floor beside it.
  contactShadow(cv, 140, 252, 72, 5);
  castShadow(cv, 4, 6, 6, .35, [&] {
    for (double x : {76.0, 196.0}) wood(cv, roundRect({x, 222, 8, 30}, 1), {x, 222, 8, 30}, kTeak, Grain::Along, 1);
    wood(cv, roundRect({70, 215, 140, 9}, 2), {70, 215, 140, 9}, darken(kHoney, .08), Grain::Across, 2);
  });
  topPlane(cv, {70, 215, 140, 9}, 11, 6, kHoney);
  shadeBelow(cv, {72, 224, 136, 6}, .3);
  computer(cv);
  speaker(cv, {226, 150, 40, 88});
  // A crate of records under the calendar: sleeves of different art leaning at a slant, a spine's print on each.
  contactShadow(cv, 358, 241, 42, 4);
  castShadow(cv, 3, 4, 4, .35, [&] {
    const Color sleeves[7] = {kMustard, Color::hex(0x3a4660), kCreamPaper,         kRust,
                              kOlive,   Color::hex(0x7a4a54), lighten(kOrange, .2)};
    for (int k = 0; k < 7; ++k)
      cv.at(331 + k * 9.0, 220, -8 + (k % 3) * 4, 1, [&] {
        const double h = 30 + (k * 7 % 5);
        shade(cv, roundRect({-5, -h, 10, h}, 1), sleeves[k], {.bevel = .8});
        cv.fill(roundRect({-3, -h + 4, 6, 2}, .8), (k == 2 ? kCocoa : kCreamPaper).alpha(.6));
        cv.fill(ellipse(0, -h + 12, 2.6), (k % 2 ? kCreamPaper : kCocoa).alpha(.45));
      });
    wood(cv, roundRect({320, 206, 76, 34}, 2), {320, 206, 76, 34}, kHoney, Grain::Across, 2);
  });
  // The crate's rim seen from above: its front board's top edge, and the back board's inside in shade behind the
  // sleeves.
  cv.fill(roundRect({321, 203.5, 74, 3}, 1), lighten(kHoney, .18));
  cv.stroke(segment(322, 203.8, 394, 203.8), palette::kHighlight.alpha(.5), .8);
  for (double y : {214.0, 226.0}) cv.stroke(segment(322, y, 394, y), palette::kPlum.alpha(.3), 1);
  swivelChair(cv);
}

// One key light a wall from the lamp or window it shows, and softer pools on what can be tapped.
void wallLight(Canvas& cv, int wall) {
  ambient(cv, kDen.ambient);
  // Strong enough that the far side of each wall falls off into the vignette's shade.
  const KeyLight keys[5] = {{KeySource::Lamp, {129, 168}, 1.1},
                            {KeySource::Lamp, {300, 114}, 1.0},
                            {KeySource::Lamp, {380, 110}, 1.35},
                            {KeySource::Lamp, {94, 108}, 1.35},
                            {KeySource::Window, {106, 114}, 1.15}};
  keyLight(cv, keys[wall]);
  // The paper falls off into shade under the ceiling and into the corners, away from the wall's own light.
  const Point at = keys[wall].at;
  cv.fill(roundRect({-10, -10, 500, 340}),
          Paint::radial({at.x, at.y + 40}, 380,
                        {{0, palette::kPlum.alpha(0)}, {.6, palette::kPlum.alpha(.02)}, {1, palette::kPlum.alpha(.12)}}));
  cv.fill(roundRect({-10, 60, 500, 40}),
          Paint::vertical({0, 60, 1, 40}, {{0, palette::kPlum.alpha(.14)}, {1, palette::kPlum.alpha(0)}}));
  const std::vector<LightPool> pools[5] = {
      {{286, 212, 40, 22, .25},
       {335, 230, 30, 20, .2},
       {262, 258, 36, 16, .25},
       {129, 160, 52, 46, .4},
       {129, 246, 60, 14, .3}},
      {{95, 200, 40, 25, .25}, {178, 228, 36, 22, .25}, {300, 150, 70, 50, .3}},
      {{305, 178, 40, 80, .2}, {244, 114, 30, 40, .25}, {380, 106, 44, 40, .4}, {150, 262, 70, 16, .2}},
      {{159, 224, 40, 48, .25}, {292, 234, 36, 20, .25}, {94, 130, 44, 50, .35}, {104, 246, 64, 16, .3}},
      {{120, 200, 36, 24, .2}, {238, 246, 34, 22, .25}, {350, 115, 50, 45, .25}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
  // What stands near a lit lamp takes its light: the wall behind the lava lamp and the bed's head beside it, the
  // sofa's back, cushions and the table under the arc lamp's dome.
  if (wall == 0) {
    lightPool(cv, 132, 140, 74, 56, palette::kWarmLight, .16);
    lightPool(cv, 196, 200, 40, 34, palette::kWarmLight, .25);
    lightPool(cv, 130, 204, 36, 10, palette::kLamplight, .25);
  }
  if (wall == 1) {
    lightPool(cv, 300, 140, 90, 40, palette::kWarmLight, .3);
    lightPool(cv, 300, 192, 100, 26, palette::kLamplight, .4);
    lightPool(cv, 296, 254, 60, 12, palette::kLamplight, .35);
  }
  // The standing lamps throw a warm pool on the parquet under them: the floor lamp by the set, the arc lamp's dome.
  if (wall == 1) {
    lightPool(cv, 296, 268, 120, 34, palette::kLamplight, .5);
    lightPool(cv, 296, 262, 60, 16, palette::kWarmLight, .25);
  }
  if (wall == 3) {
    lightPool(cv, 104, 262, 100, 32, palette::kLamplight, .6);
    lightPool(cv, 104, 256, 50, 14, palette::kWarmLight, .25);
  }
  // The warm air round each lit lamp: the lava lamp's glass, the arc lamp's dome, the globe, the tulip shade.
  const std::tuple<Point, double, double> air[4] = {
      {{129, 172}, 24, .4}, {{300, 112}, 30, .45}, {{380, 106}, 30, .45}, {{94, 104}, 26, .45}};
  if (wall < 4) {
    const auto& [c, r, a] = air[wall];
    lampAir(cv, c, r, a);
  }
  if (wall == 4) {
    // The low sun through the window: its panes laid across the desk's end and the floor, and the beam in the air.
    // The window's four panes laid on the rug and the parquet, the glazing bars' shadow between them.
    for (const auto& [u, v] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
      const double y1 = 290 + v * 14, y2 = y1 + 12, s1 = (y1 - 290) * .9, s2 = (y2 - 290) * .9;
      const double x1 = 236 + u * 44, x2 = x1 + 40;
      lightPatch(cv, polygon({{x1 + s1, y1}, {x2 + s1, y1}, {x2 + s2 + 3, y2}, {x1 + s2 + 1, y2}}),
                 palette::kWarmLight, 1.1, 2);
    }
    markFloorPool(cv, {246, 292, 70, 24});
    lightPatch(cv, polygon({{136, 150}, {156, 150}, {178, 212}, {152, 212}}), palette::kWarmLight, .35, 5);
    haze(cv, polygon({{84, 86}, {132, 86}, {304, 306}, {186, 264}}),
         Paint::vertical({0, 86, 1, 216}, {{0, Color::hex(0xffe2b0, .2)}, {1, Color::hex(0xffe2b0, .02)}}), 8);
  }
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3, wall4};

const RoomWalls kRoom{.files = kWalls, .walls = kWallPainters, .light = wallLight, .vignette = .3};

void closeLight(Canvas& cv) {
  ambient(cv, Color::hex(0xa49a88));
  lightPool(cv, 200, 110, 300, 200, palette::kLamplight, .5);
  lightPool(cv, 240, 180, 160, 120, palette::kWarmLight, .25);
}

// The back room under its bare bulb: brighter below the bulb and on the low shelf by the door.
void backroomLight(Canvas& cv) {
  // The store falls off into shade away from its one bulb, so that the bulb's pool reads.
  ambient(cv, Color::hex(0x8e7a64));
  lightPool(cv, 300, 100, 230, 170, palette::kLamplight, .75);
  lightPool(cv, 180, 270, 110, 60, palette::kWarmLight, .45);
}

// The den's wall seen near: the wall's own sage and cream stripes, twice their size, above a teak wainscot from
// `railY` down.
void stripesNear(Canvas& cv, double railY) {
  cv.fill(roundRect(kScreen), kStripeSage);
  for (double x = -12; x < 480; x += 72) {
    cv.fill(roundRect({x, 0, 32, railY}), kStripeCream.alpha(.85));
    cv.fill(roundRect({x + 40, 0, 5, railY}), darken(kStripeSage, .18).alpha(.6));
    cv.fill(roundRect({x + 50, 0, 2.4, railY}), kStripeCream.alpha(.5));
  }
  wood(cv, roundRect({0, railY, 480, 320 - railY}), {0, railY, 480, 320 - railY}, kPanelling, Grain::Along, 1);
  for (double x = 40; x < 480; x += 80) cv.stroke(segment(x, railY, x, 320), palette::kPlum.alpha(.25), 2);
  wood(cv, roundRect({0, railY - 8, 480, 14}, 1), {0, railY - 8, 480, 14}, darken(kHoney, .12), Grain::Across, 2);
  shadeBelow(cv, {0, railY + 6, 480, 10}, .3);
}

// The back room's walls: whitewashed brick gone warm with dust, a concrete floor with a worn patch, the pool of its
// bare bulb on the back wall, and the shadow of the door's jambs.
void storeRoomWalls(Canvas& cv) {
  const Color brick = Color::hex(0xc8b49a);
  cv.fill(roundRect(kScreen), brick);
  Rng& rng = cv.rng();
  for (int row = 0; row * 11 < 252; ++row) {
    const double y = row * 11.0, shift = (row % 2) * 15;
    cv.stroke(segment(0, y, 480, y), darken(brick, .25).alpha(.5), 1);
    for (double x = shift; x < 480; x += 30) {
      cv.stroke(segment(x, y, x, y + 11), darken(brick, .25).alpha(.45), 1);
      cv.fill(roundRect({x + 1.5, y + 1.5, 27, 8}, 1.5), lighten(brick, rng.uniform(-.06, .1)).alpha(.6));
    }
  }
  // Damp stains low on the wall, and the floor: concrete, darker towards the viewer.
  for (double x : {90.0, 330.0}) softShape(cv, ellipse(x, 240, 70, 22), Color::hex(0x7a6450).alpha(.25), 14);
  const Rect floor{0, 252, 480, 68};
  cv.fill(roundRect(floor), Paint::vertical(floor, {{0, Color::hex(0x9a8a78)}, {1, Color::hex(0x6e6052)}}));
  for (int k = 0; k < 500; ++k) {
    const double x = rng.uniform(0, 480), y = rng.uniform(254, 320);
    cv.fill(ellipse(x, y, rng.uniform(.5, 1.4)), Color::hex(0x4a3e34).alpha(.18));
  }
  cv.stroke(segment(0, 252, 480, 252), Color::hex(0x5a4a3c), 2);
  shadeBelow(cv, {0, 252, 480, 8}, .35);
}

// The corridor beyond the opened wall in `gap`, running to a far door at its vanishing end: striped paper over a
// teak dado on both sides, a rust runner, three lamps down the ceiling each with its pool on the walls and floor.
void corridor(Canvas& cv, Rect gap, Rect end) {
  const double dado = .62;  // how far down each side wall the dado starts
  auto side = [&](double x0, double x1, double y0a, double y0b, double y1a, double y1b) {
    // A side wall from its near edge (x0, y0a..y0b) to its far edge (x1, y1a..y1b).
    return polygon({{x0, y0a}, {x1, y1a}, {x1, y1b}, {x0, y0b}});
  };
  cv.fill(roundRect(gap), Color::hex(0xf6e2b0));
  for (bool left : {true, false}) {
    const double x0 = left ? gap.x : gap.right(), x1 = left ? end.x : end.right();
    const Shape wall = side(x0, x1, gap.y, gap.bottom(), end.y, end.bottom());
    cv.fill(wall, left ? Color::hex(0xd0ac6c) : Color::hex(0xbc9860));
    cv.clip(wall, [&] {
      // Stripes that close up towards the far end.
      for (int k = 0; k < 14; ++k) {
        const double t0 = 1 - std::pow(.8, k), t1 = 1 - std::pow(.8, k + .45);
        const double xa = x0 + (x1 - x0) * t0, xb = x0 + (x1 - x0) * t1;
        cv.fill(polygon({{xa, 0}, {xb, 0}, {xb, 320}, {xa, 320}}), darken(kSage, .1).alpha(.6));
      }
      const double ya = gap.y + (gap.bottom() - gap.y) * dado, yb = end.y + (end.bottom() - end.y) * dado;
      const Shape low = polygon({{x0, ya}, {x1, yb}, {x1, end.bottom()}, {x0, gap.bottom()}});
      wood(cv, low, {std::min(x0, x1), ya, std::abs(x1 - x0), gap.bottom() - ya}, kTeak, Grain::Along, 1.5);
      cv.stroke(segment(x0, ya, x1, yb), darken(kTeak, .3), 2.5);
      cv.stroke(segment(x0, ya + 2, x1, yb + .6), palette::kHighlight.alpha(.3), 1);
    });
  }
  // A door in each side wall, foreshortened as the wall runs away, and a small framed print beside it.
  for (bool left : {true, false}) {
    const double x0 = left ? gap.x : gap.right(), x1 = left ? end.x : end.right();
    auto at = [&](double t, double v) {  // a point t along the wall, v down its height (0 top, 1 floor)
      const double top = gap.y + (end.y - gap.y) * t, bottom = gap.bottom() + (end.bottom() - gap.bottom()) * t;
      return Point{x0 + (x1 - x0) * t, top + (bottom - top) * v};
    };
    const double ta = .3, tb = .48;
    const Shape door = polygon({at(ta, .3), at(tb, .3), at(tb, 1), at(ta, 1)});
    const Rect box{std::min(at(ta, 0).x, at(tb, 0).x), at(ta, .3).y, std::abs(at(tb, 0).x - at(ta, 0).x),
                   at(ta, 1).y - at(ta, .3).y};
    softShape(cv, door, palette::kPlum.alpha(.35), 2);
    wood(cv, door, box, darken(kTeak, .1), Grain::Along, .8);
    cv.stroke(door, darken(kTeak, .4), 1.2);
    const Point knob = at(ta + (tb - ta) * .8, .66);
    cv.fill(ellipse(knob.x, knob.y, 1.6), palette::kBrass);
    const Shape print = polygon({at(.12, .25), at(.22, .26), at(.22, .45), at(.12, .46)});
    shade(cv, print, darken(kTeak, .2), {.bevel = .5});
    const Shape inner = polygon({at(.135, .285), at(.205, .293), at(.205, .42), at(.135, .425)});
    cv.fill(inner, left ? Color::hex(0xc86a3a) : Color::hex(0x6a8a7a));
  }
  cv.fill(polygon({{gap.x, gap.y}, {gap.right(), gap.y}, {end.right(), end.y}, {end.x, end.y}}), Color::hex(0xfff0d0));
  // The floor and its runner.
  const Shape floor =
      polygon({{gap.x, gap.bottom()}, {end.x, end.bottom()}, {end.right(), end.bottom()}, {gap.right(), gap.bottom()}});
  cv.fill(floor, darken(kHoney, .15));
  cv.fill(polygon({{gap.x + 70, gap.bottom()},
                   {end.x + 18, end.bottom()},
                   {end.right() - 18, end.bottom()},
                   {gap.right() - 70, gap.bottom()}}),
          kRust);
  cv.stroke(polygon({{gap.x + 80, gap.bottom()},
                     {end.x + 21, end.bottom()},
                     {end.right() - 21, end.bottom()},
                     {gap.right() - 80, gap.bottom()}}),
            kMustard.alpha(.7), 1.5);
  // The far wall and its door.
  cv.fill(roundRect(end), Color::hex(0xe8cc90));
  const Rect door{end.x + end.w * .175, end.y + end.h * .2, end.w * .65, end.h * .8};
  wood(cv, roundRect(door, 2), door, kTeak, Grain::Along, 1);
  shade(cv, roundRect({door.x + door.w * .12, door.y + door.h * .1, door.w * .76, door.h * .37}, 1), kTeak,
        {.bevel = -.8});
  stud(cv, door.right() - door.w * .19, door.y + door.h * .52, 2.5 * end.w / 80, palette::kBrass);
  softShape(cv, roundRect({door.x - 2, end.bottom() - 2, door.w + 4, 4}), palette::kPlum.alpha(.4), 3);
  // The lamps down the ceiling, each lighting the walls and the runner under it.
  // Each is one fixture: a flex from a ceiling rose, a brass cap and an orange glass cone, lit from inside.
  for (double t : {.2, .5, .8}) {
    const double k = 1 - t * .8, cx = end.centerX();
    const double top = gap.y + (end.y - gap.y) * t, drop = 12 * k, h = 10 * k, w = 11 * k;
    const double rim = top + drop + h;
    cv.fill(ellipse(cx, top + 1, 3.5 * k, 1.4 * k), darken(kTeak, .2));
    cv.stroke(segment(cx, top, cx, top + drop), palette::kPlum, std::max(.6, 1.2 * k));
    metal(cv, roundRect({cx - 2.2 * k, top + drop - 1, 4.4 * k, 3 * k}, k), palette::kBrass, .6);
    shade(cv, polygon({{cx - 2.5 * k, top + drop + 1}, {cx + 2.5 * k, top + drop + 1}, {cx + w, rim}, {cx - w, rim}}),
          kOrange, {.bevel = k, .gloss = .3});
    cv.fill(ellipse(cx, rim, w, 2.2 * k), Color::hex(0xfff0c8));
    glow(cv, ellipse(cx, rim + 1, w * .8, 2 * k));
    lightPool(cv, cx, rim + 8 * k, 40 * k, 18 * k, palette::kLamplight, .3);
    const double floorY = gap.bottom() + (end.bottom() - gap.bottom()) * t;
    lightPool(cv, 240, floorY, 90 * (1 - t) + 20, 16 * (1 - t) + 6, palette::kLamplight, .35);
  }
}

// A close-up in the light `light` (the den's, or the back room's).
Finishing litBy(void (*light)(Canvas&)) {
  return {.light = light, .develop = {.vignette = .35}};
}

// The frame of two rows of four that the wall lock and the rubbing share: a rounded steel band for each row.
void fourByTwoFrame(Canvas& cv, const room::Point (&at)[8], Color band, double pad) {
  for (int row = 0; row < 2; ++row) {
    const room::Point a = at[row * 4], b = at[row * 4 + 3];
    shade(cv, roundRect({a.x - pad, a.y - pad, b.x - a.x + kDigitW + 2 * pad, kDigitH + 2 * pad}, pad + 2), band,
          {.bevel = -1.5});
  }
}

// The wall lock's steel face on `face`, slid out of the wall on its rails: brushed, riveted, in a teak surround set
// deep in the wall, whole below the top bar's plate.
void steelFace(Canvas& cv, Rect face, double rim = 10) {
  stripesNear(cv, 300);
  const Rect surround = face.inset(-rim);
  innerShadow(cv, roundRect(surround, 14), 4, 6, .6);
  castShadow(cv, 0, 5, 7, .5, [&] { wood(cv, roundRect(surround, 14), surround, kTeak, Grain::Across, 3); });
  for (double y : {face.y + 30, face.bottom() - 30})
    for (double x : {surround.x + 2, face.right() + 2}) metal(cv, roundRect({x, y - 3, 8, 6}, 2), palette::kSteel, 1);
  castShadow(cv, 2, 5, 7, .5, [&] { metal(cv, roundRect(face, 10), Color::hex(0x9aa0a8), 3); });
  Rng& rng = cv.rng();
  cv.clip(roundRect(face.inset(4), 8), [&] {
    for (int k = 0; k < 240; ++k) {
      const double y = rng.uniform(face.y, face.bottom()), x = rng.uniform(face.x, face.right() - 40);
      cv.stroke(segment(x, y, x + rng.uniform(20, 60), y), palette::kHighlight.alpha(.08), .8);
    }
  });
  for (double x : {face.x + 13, face.right() - 13})
    for (double y : {face.y + 13, face.bottom() - 13}) stud(cv, x, y, 3.6, Color::hex(0xc0c6cc));
}

void wallLockPanel(Canvas& cv) {
  // Its digits stand just under the time plate: a narrow surround keeps the rest clear of it and the back button.
  steelFace(cv, {62, 62, 354, 230}, 5);
  fourByTwoFrame(cv, kWallLockDigitAt, Color::hex(0x4a4e58), 8);
  // Each row's window is sunk in the steel: its reveal in shade under the top edge, a brass lip round it, and the
  // lamp's sheen along the glass's top.
  for (int row = 0; row < 2; ++row) {
    const room::Point a = kWallLockDigitAt[row * 4], b = kWallLockDigitAt[row * 4 + 3];
    const Rect band{a.x - 8, a.y - 8, b.x - a.x + kDigitW + 16, kDigitH + 16};
    cv.stroke(roundRect(band.inset(-2.5), 12.5), darken(palette::kBrass, .1), 2.4);
    cv.stroke(roundRect(band.inset(-3.6), 13.6), palette::kHighlight.alpha(.35), .7);
    innerShadow(cv, roundRect(band, 10), 4, 6, .7);
    cv.fill(roundRect({band.x + 12, band.y + 3, band.w - 24, 4}, 2), palette::kHighlight.alpha(.16));
  }
  for (const room::Rect& w : kWallLockCode.wheels) {
    const Rect r = w;
    // Each cell's arrow under its window, a tap turns it up: a brass push stamped into the steel, lit from the upper
    // left, its shadow on the plate.
    const Shape arrow = polygon(
        {{r.centerX() - 6, r.bottom() - 14}, {r.centerX() + 6, r.bottom() - 14}, {r.centerX(), r.bottom() - 24}});
    castShadow(cv, 1, 2, 2, .45, [&] { brass(cv, arrow, .8); });
  }
}

void keyholesPanel(Canvas& cv) {
  steelFace(cv, {74, 80, 332, 216});
  for (int k = 0; k < 4; ++k) {
    const opening::Socket& h = kKeyholes[k];
    const double cx = h.at.x + kKeyInHoleSize.x / 2, cy = h.at.y + kKeyInHoleSize.y * .6;
    // The plate's shape is the mark on its key's bow: circle top, triangle left, square bottom, diamond right. A
    // brass plate of that shape, screwed to the steel, with the bow's cream enamel inlaid in the same shape.
    castShadow(cv, 1.5, 3, 4, .5, [&] {
      cv.fit({cx - 36, cy - 38, 72, 72}, 100, 100, [&] { brass(cv, keyMark(k), 3); });
    });
    cv.fit({cx - 27, cy - 29, 54, 54}, 100, 100, [&] { shade(cv, keyMark(k), palette::kCream, {.bevel = -1.5}); });
    for (double dy : {-27.0, 24.0}) stud(cv, cx, cy + dy, 2.2, Color::hex(0x8a6a3a));
    shade(cv, roundRect({cx - 4, cy - 14, 8, 28}, 3), palette::kPlum, {.bevel = -1});
    cv.fill(ellipse(cx, cy - 14, 6), palette::kPlum);
  }
}

void digitPicture(Canvas& cv, int d) {
  digitDrum(cv, {0, 0, kDigitW, kDigitH}, d);
}

}  // namespace

// What the contact sheets call the close-ups (by id; those below 8 are other rooms') and the items (by id - 1).
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,     nullptr, nullptr,     nullptr,   nullptr,
                                                    nullptr,     nullptr, nullptr,     "cabinet", "back room",
                                                    "wall lock", "trunk", "DVD player"};
constexpr const char* kItemNames[kItemEnd - 1] = {
    nullptr, nullptr, nullptr,   nullptr,       nullptr,       nullptr,       nullptr,       nullptr, nullptr,
    nullptr, nullptr, nullptr,   nullptr,       nullptr,       nullptr,       nullptr,       nullptr, nullptr,
    nullptr, nullptr, nullptr,   nullptr,       "pencil",      "book",        "bottle",      "knife", "scissors",
    "mouse", "bag",   "red key", "black key 1", "black key 2", "black key 3", "black key 4", "paper", "card"};

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  // The room's own rules: the door with the red key, the card reader, the wall lock once slid out, the DVD player.
  spots[2].insert(spots[2].end(),
                  {{"back room", kBackroomDoor}, {"card slot", kCardSlot}, {"wall lock", kWallLockOnWall}});
  spots[3].push_back({"DVD player", kDvdOnWall});
  return roomWallPictures(kRoom, spots);
}

std::vector<Picture> viewPictures() {
  std::vector<Picture> v;
  v.push_back(closeUp(
      kPictures, kGoldCabinet,
      [](Canvas& cv) {
        // The low gilt cabinet under the sofa's arm seen near, as long and low as on the wall: its door swung open
        // to the left on its hinges, the velvet inside seen a little from above, the knife lying alone on its floor
        // (nothing else loose in it to be taken for a second thing to pick up). Behind it the wainscot and the sofa's rolled arm, the parquet under its feet.
        const Color cord = Color::hex(0x7e8a50);
        wood(cv, roundRect(kScreen), kScreen, kPanelling, Grain::Along, 1);
        for (double x = 30; x < 480; x += 80) cv.stroke(segment(x, 0, x, 276), palette::kPlum.alpha(.25), 2);
        // The sofa's arm rises behind the cabinet's right end, below the back button: a rolled corduroy arm whose
        // scrolled face, piped round, turns to us, its wales running along it.
        const Rect arm{366, 132, 150, 160};
        castShadow(cv, -4, 4, 10, .4, [&] { fabric(cv, roundRect(arm, 46), lighten(cord, .22), 4); });
        cv.clip(roundRect(arm, 46), [&] {
          for (double y = arm.y + 8; y < arm.bottom(); y += 7)
            cv.stroke(segment(arm.x, y, arm.right(), y + 3), palette::kPlum.alpha(.1), 2);
        });
        cv.fill(roundRect(arm, 46), Paint::linear({arm.x, 0}, {480, 0}, {{0, palette::kHighlight.alpha(.16)},
                                                                         {1, palette::kPlum.alpha(.32)}}));
        fabric(cv, ellipse(420, 178, 46, 40), lighten(cord, .3), 3);
        cv.fill(ellipse(420, 178, 46, 40),
                Paint::radial({400, 160}, 60, {{0, palette::kHighlight.alpha(.35)}, {1, palette::kPlum.alpha(.25)}}));
        tube(cv, ellipse(420, 178, 46, 40), lighten(cord, .18), 2.2);
        cv.stroke(svgPath("M404 178 C404 160 436 160 436 178 C436 192 420 194 418 184"), darken(cord, .3).alpha(.55),
                  2);
        // The parquet, its herringbone running away from the viewer.
        const Rect floor{0, 276, 480, 44};
        cv.fill(roundRect(floor), darken(kDen.floor, .05));
        cv.clip(roundRect(floor), [&] {
          for (double x = -40; x < 520; x += 26) {
            cv.stroke(segment(x, 276, x + 18, 320), palette::kPlum.alpha(.3), 1.2);
            cv.stroke(segment(x + 13, 276, x - 5, 320), palette::kPlum.alpha(.2), 1);
          }
        });
        shade(cv, roundRect({0, 268, 480, 9}), darken(kHoney, .3), {.bevel = 1});
        shadeBelow(cv, {0, 277, 480, 10}, .35);
        // The cabinet: a gilt case on four little feet, a moulded rim round its open front.
        const Rect body{110, 120, 300, 150};
        contactShadow(cv, body.centerX(), 287, 160, 8);
        castShadow(cv, 5, 8, 12, .5, [&] {
          metal(cv, roundRect(body, 8), palette::kGold, 3);
          for (double x : {body.x + 8, body.right() - 30})
            metal(cv, roundRect({x, body.bottom() - 2, 22, 16}, 3), palette::kBrass, 1.5);
        });
        cv.stroke(roundRect(body.inset(6), 6), darken(palette::kGold, .3), 1.4);
        worn(cv, roundRect(body, 8), body, .42);  // the gilt dulled and rubbed as the wall shows it
        // The inside from a little above: a velvet back, the sides and the top turning into shade, a floor in
        // perspective; darkest at the back and under the top.
        const Rect mouth = body.inset(16);
        const Color velvet = Color::hex(0x7a2a30), deep = Color::hex(0x4a161a);
        cv.fill(roundRect(mouth, 3), deep);
        const Rect back{mouth.x + 26, mouth.y + 16, mouth.w - 52, 44};
        fabric(cv, roundRect(back), darken(velvet, .15), 2);
        cv.fill(roundRect(back), Paint::vertical(back, {{0, palette::kPlum.alpha(.5)}, {1, palette::kPlum.alpha(.1)}}));
        const Shape inFloor = polygon({{back.x, back.bottom()},
                                       {back.right(), back.bottom()},
                                       {mouth.right(), mouth.bottom()},
                                       {mouth.x, mouth.bottom()}});
        fabric(cv, inFloor, velvet, 2);
        cv.fill(inFloor, Paint::vertical({0, back.bottom(), 1, mouth.bottom() - back.bottom()},
                                         {{0, palette::kPlum.alpha(.45)}, {1, palette::kPlum.alpha(0)}}));
        cv.fill(polygon({{mouth.x, mouth.y}, {back.x, back.y}, {back.x, back.bottom()}, {mouth.x, mouth.bottom()}}),
                darken(velvet, .3));
        cv.fill(polygon({{mouth.right(), mouth.y},
                         {back.right(), back.y},
                         {back.right(), back.bottom()},
                         {mouth.right(), mouth.bottom()}}),
                darken(velvet, .4));
        cv.fill(polygon({{mouth.x, mouth.y}, {mouth.right(), mouth.y}, {back.right(), back.y}, {back.x, back.y}}),
                darken(velvet, .6));
        innerShadow(cv, roundRect(mouth, 3), 4, 8, .5);
        // The door swung open to the left on its hinges, its inner face towards us, its thickness lit along the edge.
        const Shape door = polygon({{body.x - 2, 124}, {46, 104}, {46, 292}, {body.x - 2, 266}});
        castShadow(cv, -4, 6, 10, .45, [&] { metal(cv, door, darken(palette::kGold, .06), 2.5); });
        cv.stroke(polygon({{body.x - 10, 132}, {56, 116}, {56, 280}, {body.x - 10, 258}}), darken(palette::kGold, .3),
                  1.3);
        metal(cv, polygon({{46, 104}, {52, 106}, {52, 290}, {46, 292}}), lighten(palette::kGold, .15), 1);
        worn(cv, door, {46, 104, body.x - 48, 188}, .42);
        for (double y : {136.0, 244.0}) metal(cv, roundRect({body.x - 6, y, 8, 16}, 2), palette::kBrass, 1);
        stud(cv, 64, 198, 3.5, palette::kBrass);
      },
      litBy(closeLight)));
  v.push_back(closeUp(
      kPictures, kDoorBackroom,
      [](Canvas& cv) {
        // Through the open door: the back room's store of film cans and a projector under a bare bulb; a low shelf by
        // the door holds what lies there. The red key stays in the door's lock on the left.
        storeRoomWalls(cv);
        for (double y : {128.0, 206.0}) {
          wood(cv, roundRect({70, y, 340, 9}, 1), {70, y, 340, 9}, kTeak, Grain::Across, 2);
          shadeBelow(cv, {70, y + 9, 340, 10}, .5);
        }
        // Each shelf rests on two iron brackets screwed into the brick.
        for (double y : {137.0, 215.0})
          for (double x : {92.0, 378.0}) {
            castShadow(cv, 2, 2, 2, .4, [&] {
              metal(cv, polygon({{x, y}, {x + 10, y}, {x + 10, y + 3}, {x + 3, y + 20}, {x, y + 20}}),
                    Color::hex(0x4a4440), .8);
            });
            stud(cv, x + 2, y + 16, 1, Color::hex(0x8a8480));
          }
        // Upper shelf: the projector: a riveted grey case on four feet, vents and a name plate on its face, two
        // spoked reels on their arms above it, a crank on its side and a lens barrel with its glass to the right.
        contactShadow(cv, 136, 128, 42, 3);
        castShadow(cv, 3, 3, 4, .5, [&] {
          const Color grey = Color::hex(0x5a5e66), dark = Color::hex(0x32363e);
          // Behind the case, clear of the time plate: two spoked reels on their arms, film wound on the back one.
          for (double x : {112.0, 148.0}) tube(cv, segment(x, 96, x, 82), dark, 3.2);
          const double reelX[2] = {112.0, 148.0}, wound[2] = {11.0, 6.0};
          for (int k = 0; k < 2; ++k) {
            const double cx = reelX[k], cy = 82;
            metal(cv, ellipse(cx, cy, 14), Color::hex(0x8a9098), 1.6);
            cv.fill(ellipse(cx, cy, wound[k]), Color::hex(0x3a2a22));
            cv.stroke(ellipse(cx, cy, wound[k] - 1.5), Color::hex(0x5a4636), .7);
            for (int h = 0; h < 3; ++h) {
              const double a = h * 2.094 + .4;
              cv.fill(ellipse(cx + std::cos(a) * 9.5, cy + std::sin(a) * 9.5, 2.8), Color::hex(0x4a4e56).alpha(.85));
            }
            metal(cv, ellipse(cx, cy, 3), Color::hex(0xc0c6cc), .8);
            cv.fill(ellipse(cx, cy, 1.2), Color::hex(0x22262c));
            cv.stroke(ellipse(cx, cy, 13.5), palette::kHighlight.alpha(.35), .8);
          }
          cv.stroke(segment(101, 84, 104, 98), Color::hex(0x3a2a22), 1.2);
          for (double x : {104.0, 160.0}) metal(cv, roundRect({x, 124, 7, 4}, 1), dark, .6);
          // The top plane recedes a little; the face below it in the bulb's light, the side turning away.
          metal(cv, polygon({{100, 98}, {108, 92}, {176, 92}, {170, 98}}), lighten(grey, .18), 1);
          metal(cv, roundRect({100, 98, 70, 28}, 3), grey, 1.6);
          metal(cv, polygon({{170, 98}, {176, 92}, {176, 120}, {170, 126}}), darken(grey, .25), .8);
          for (int k = 0; k < 5; ++k)
            shade(cv, roundRect({106 + k * 6.5, 104, 3.2, 14}, 1.4), Color::hex(0x22262c), {.bevel = -.6});
          brass(cv, roundRect({142, 104, 22, 9}, 1.5), .6);
          cv.stroke(segment(145, 108.5, 161, 108.5), darken(palette::kBrass, .45), .8);
          for (double x : {103.0, 167.0})
            for (double y : {101.0, 123.0}) stud(cv, x, y, .9, Color::hex(0x9aa0a8));
          // The lens barrel: rings of black and chrome narrowing to the glass.
          metal(cv, roundRect({176, 100, 8, 18}, 1.5), dark, 1);
          metal(cv, roundRect({184, 102, 10, 14}, 1.5), Color::hex(0x9aa0a8), 1);
          metal(cv, roundRect({194, 101, 4, 16}, 1.2), dark, .8);
          glass(cv, ellipse(198, 109, 2.6, 7), Color::hex(0x6a8aa8, .9));
          // The crank on the left side.
          tube(cv, segment(100, 112, 90, 118), dark, 2.2);
          shade(cv, ellipse(89, 119, 2.6), Color::hex(0x7a4a2a), {.bevel = .6});
        });
        cv.fill(ellipse(191, 104, 2.2, 1.4), palette::kHighlight.alpha(.8));
        cv.stroke(segment(101, 98.5, 169, 98.5), palette::kHighlight.alpha(.45), .8);
        // On the upper shelf a film can lying flat with its lid off, its reel of film in it; two closed cans
        // stacked, their lids' rims and printed labels; a rolled poster.
        const Color can = Color::hex(0x8a8e96);
        auto filmCan = [&](double cx, double base, double rx, double ry, double side, Color label, bool open) {
          contactShadow(cv, cx, base, rx * .95, 2.2);
          castShadow(cv, 2, 2, 3, .45, [&] {
            metal(cv, roundRect({cx - rx, base - side - ry, rx * 2, side + ry}, ry), darken(can, .22), 1);
            metal(cv, ellipse(cx, base - side, rx, ry), lighten(can, .08), 1);
          });
          cv.stroke(segment(cx - rx + 1, base - side * .45, cx + rx - 1, base - side * .45), palette::kPlum.alpha(.35),
                    .7);
          if (open) {
            // The tin's inside: its rim, a dark reel of wound film, a silver hub and its holes.
            shade(cv, ellipse(cx, base - side, rx - 2, ry - .8), darken(can, .45), {.bevel = -.8});
            cv.fill(ellipse(cx, base - side + .4, rx - 5, ry - 2), Color::hex(0x3a2a22));
            for (double k : {.45, .7})
              cv.stroke(ellipse(cx, base - side + .4, (rx - 5) * k, (ry - 2) * k), Color::hex(0x6a5240), .5);
            metal(cv, ellipse(cx, base - side + .4, rx * .22, ry * .22), Color::hex(0xc0c6cc), .6);
          } else {
            cv.stroke(ellipse(cx, base - side, rx - 2.5, ry - 1), darken(can, .35), .8);
            paper(cv, ellipse(cx, base - side, rx * .42, ry * .42), label);
            cv.stroke(segment(cx - rx * .25, base - side, cx + rx * .25, base - side), kCocoa.alpha(.55), .7);
          }
          cv.stroke(segment(cx - rx + 2, base - side - ry * .1, cx - rx * .3, base - side - ry * .85),
                    palette::kHighlight.alpha(.45), .8);
        };
        filmCan(250, 128, 26, 6, 6, kCreamPaper, true);
        filmCan(352, 128, 24, 5.5, 7, Color::hex(0xe0a050), false);
        filmCan(350, 114, 21, 5, 6, Color::hex(0xd8c890), false);
        castShadow(cv, 2, 2, 3, .4, [&] {
          cv.at(300, 122, -8, 1, [&] {
            tube(cv, segment(-14, 0, 14, 0), kCreamPaper, 6);
            cv.stroke(ellipse(14, 0, 1.2, 3), kCocoa.alpha(.5), .6);
          });
        });
        // Film cans in uneven stacks, a few leaning, their labels of different colours: a store, not a tally.
        // Each is a short tin: its side band and rolled rim, its lid with a ring and a printed label.
        const int stack[6] = {3, 2, 4, 1, 3, 2};
        const Color labels[3] = {kOrange, kMustard, kOlive};
        for (int k = 0; k < 6; ++k) {
          const double x = 96 + k * 52 + (k % 2) * 6;
          contactShadow(cv, x + 20, 206, 22, 2.5);
          for (int h = 0; h < stack[k]; ++h) {
            const double cx = x + 20 + ((h + k) % 3 - 1) * 2.5, cy = 202 - h * 11, rx = 22 - (h % 2) * 2;
            const Color c = Color::hex(0x8a8e96 + h * 0x060606);
            castShadow(cv, 2, 2, 3, .4, [&] {
              metal(cv, roundRect({cx - rx, cy - 6, rx * 2, 10}, 5), darken(c, .22), 1);
              metal(cv, ellipse(cx, cy - 1, rx, 5.5), c, 1.2);
            });
            cv.stroke(ellipse(cx, cy - 1, rx - 2.5, 4.2), darken(c, .35), .7);
            cv.fill(ellipse(cx, cy - 1, 8, 2), labels[(k + h) % 3].alpha(.75));
            cv.stroke(segment(cx - rx + 3, cy - 3, cx - rx * .4, cy - 5.5), palette::kHighlight.alpha(.4), .7);
          }
        }
        // The bare bulb on its flex.
        cv.stroke(segment(300, 0, 300, 56), palette::kPlum, 1.5);
        metal(cv, roundRect({295, 54, 10, 8}, 1), palette::kBrass, 1);
        shade(cv, ellipse(300, 70, 9, 11), palette::kHighlight, {.bevel = 1, .gloss = .8});
        softShape(cv, ellipse(300, 70, 30, 30), palette::kLamplight.alpha(.35), 14);
        glow(cv, ellipse(300, 70, 8, 10));
        // The low film crate where the paper lies: whole on the floor, its lid, two slats and corner posts.
        softShape(cv, ellipse(184, 308, 76, 7), palette::kPlum.alpha(.45), 5);
        contactShadow(cv, 178, 306, 70, 5);
        castShadow(cv, 2, 4, 5, .5, [&] {
          wood(cv, roundRect({120, 288, 116, 18}, 1), {120, 288, 116, 18}, darken(kTeak, .1), Grain::Across, 1.5);
          wood(cv, roundRect({116, 280, 124, 9}, 1), {116, 280, 124, 9}, kTeak, Grain::Across, 2);
        });
        cv.stroke(segment(122, 297, 234, 297), palette::kPlum.alpha(.45), 1.2);
        for (double x : {121.0, 229.0}) wood(cv, roundRect({x, 289, 6, 17}), {x, 289, 6, 17}, kCocoa, Grain::Along, 1);
        cv.stroke(segment(118, 281, 238, 281), palette::kHighlight.alpha(.4), 1);
        // The door frame, and the door open inwards on the left with the red key in its lock.
        for (double x : {0.0, 444.0}) wood(cv, roundRect({x, 0, 36, 320}), {x, 0, 36, 320}, kTeak, Grain::Along, 2);
        innerShadow(cv, roundRect({36, 0, 408, 320}), 0, 10, .5);
        castShadow(cv, 6, 2, 10, .55, [&] {
          wood(cv, polygon({{36, 0}, {92, 18}, {92, 302}, {36, 320}}), {36, 0, 56, 320}, darken(kTeak, .1),
               Grain::Along, 2);
        });
        metal(cv, polygon({{68, 140}, {88, 144}, {88, 200}, {68, 200}}), palette::kBrass, 1.2);
        cv.at(78, 164, 125, .34, [&] { cv.at(-50, -50, 0, 1, [&] { redKey(cv); }); });
      },
      litBy(backroomLight)));
  auto dvdBody = [](Canvas& cv, bool open) {
    // The player on the shelf of the television's teak stand: the stand's top above, its sides and its dark back.
    wood(cv, roundRect(kScreen), kScreen, darken(kHoney, .25), Grain::Across, 0);
    innerShadow(cv, roundRect({24, 40, 432, 262}), 8, 14, .6);
    wood(cv, roundRect({0, 0, 480, 40}), {0, 0, 480, 40}, kTeak, Grain::Across, 3);
    shadeBelow(cv, {0, 40, 480, 18}, .5);
    for (double x : {0.0, 456.0}) wood(cv, roundRect({x, 36, 24, 284}), {x, 36, 24, 284}, kTeak, Grain::Along, 2);
    wood(cv, roundRect({0, 300, 480, 20}), {0, 300, 480, 20}, kTeak, Grain::Across, 2);
    castShadow(cv, 3, 8, 10, .55, [&] { metal(cv, roundRect({40, 124, 376, 176}, 8), Color::hex(0xb4b8c0), 3); });
    metal(cv, roundRect({40, 128, 376, 6}, 2), palette::kSteel, 1);
    for (double x : {60.0, 420.0}) shade(cv, roundRect({x - 12, 298, 24, 6}, 2), Color::hex(0x1a1a20));
    for (double x = 340; x < 404; x += 8) cv.stroke(segment(x, 140, x, 164), palette::kPlum, 2.5);
    // The case's seams: the lid's edge, the fascia's groove above the buttons and its end caps; a screw at each
    // corner, a light along the lid's front edge, and the maker's brass badge under the grille.
    cv.stroke(segment(44, 136.5, 412, 136.5), palette::kHighlight.alpha(.5), 1);
    for (double x : {56.0, 400.0}) {
      cv.stroke(segment(x, 138, x, 296), palette::kPlum.alpha(.3), 1.2);
      cv.stroke(segment(x + 1.2, 138, x + 1.2, 296), palette::kHighlight.alpha(.3), .8);
    }
    cv.stroke(segment(58, 212, 398, 212), palette::kPlum.alpha(.3), 1.2);
    cv.stroke(segment(58, 213.2, 398, 213.2), palette::kHighlight.alpha(.3), .8);
    for (double x : {48.0, 408.0})
      for (double y : {144.0, 290.0}) {
        stud(cv, x, y, 2.2, Color::hex(0x8a8e96));
        cv.stroke(segment(x - 1.4, y - 1.4, x + 1.4, y + 1.4), palette::kPlum.alpha(.5), .6);
      }
    brass(cv, roundRect({352, 171, 40, 14}, 3), .8);
    cv.stroke(ellipse(362, 178, 4), darken(palette::kBrass, .5), .8);
    cv.stroke(segment(370, 178, 386, 178), darken(palette::kBrass, .5), 1.2);
    if (open) {
      // The tray slid out, its round well empty but for what lies in it.
      castShadow(cv, 2, 6, 8, .5, [&] {
        metal(cv, polygon({{110, 220}, {370, 220}, {390, 298}, {90, 298}}), Color::hex(0x9aa0a8), 2);
      });
      shade(cv, ellipse(240, 262, 110, 28), Color::hex(0x6a6e78), {.bevel = -2});
      shade(cv, roundRect({120, 200, 240, 22}, 3), Color::hex(0x101014), {.bevel = -2});
      return;
    }
    // A dark display window and the disc slot.
    shade(cv, roundRect({60, 142, 260, 22}, 3), Color::hex(0x14242a), {.bevel = -1.5});
    cv.fill(roundRect({66, 146, 248, 6}, 2), Color::hex(0x4a8a8a).alpha(.25));
    shade(cv, roundRect({120, 190, 240, 10}, 2), Color::hex(0x101014), {.bevel = -1});
    // The five buttons with their symbols: back, play, pause, stop, speed.
    for (int b = 0; b < 5; ++b) {
      const Rect r = kDvdButtons[b];
      // Each button sits in a well pressed into the fascia, its rubber cap standing proud of it on a shadow.
      shade(cv, roundRect(r.inset(1), 8), Color::hex(0x7e828a), {.bevel = -1.4});
      castShadow(cv, 1, 3, 3, .45, [&] { shade(cv, roundRect(r.inset(4), 6), Color::hex(0x4a4450), {.bevel = 2}); });
      cv.stroke(segment(r.x + 10, r.y + 6, r.right() - 10, r.y + 6), palette::kHighlight.alpha(.3), 1);
      dvdSymbol(cv, b, r.centerX(), r.y + 40, 1, palette::kCream);
      cv.fill(roundRect({kDvdLightAt[b].x, kDvdLightAt[b].y, 22, 6}, 2), Color::hex(0x241c22));
      innerShadow(cv, roundRect({kDvdLightAt[b].x, kDvdLightAt[b].y, 22, 6}, 2), 1, 1.5, .6);
    }
  };
  v.push_back(closeUp(
      kPictures, kDvdPlayer, [dvdBody](Canvas& cv) { dvdBody(cv, false); }, litBy(closeLight)));
  v.push_back(closeUp(
      kPictures, kDvdPlayer2, [dvdBody](Canvas& cv) { dvdBody(cv, true); }, litBy(closeLight)));
  auto trunkBody = [](Canvas& cv, bool open) {
    // The trunk on the shag carpet before the wainscot, its emblem on the lid as on the calendar's picture.
    stripesNear(cv, 40);
    cv.fill(roundRect({0, 290, 480, 30}), darken(kRust, .3));
    if (open) {
      // The trunk open, seen from above its front: the lid thrown back against the wall below the time plate, the
      // quilted lining on its floor and up its sides in perspective, a sunk tray round the key, the emblem beside it.
      contactShadow(cv, 235, 306, 196, 8);
      const Shape lid = polygon({{66, 70}, {400, 70}, {416, 100}, {52, 100}});
      castShadow(cv, 2, 4, 6, .45, [&] { wood(cv, lid, {52, 70, 364, 30}, darken(kRust, .12), Grain::Across, 2.5); });
      fabric(cv, polygon({{78, 76}, {388, 76}, {400, 96}, {66, 96}}), darken(kLining, .08), 1.5);
      const Shape floor = polygon({{72, 112}, {394, 112}, {410, 262}, {58, 262}});
      castShadow(cv, 3, 6, 10, .5, [&] {
        wood(cv, roundRect({48, 100, 374, 206}, 8), {48, 100, 374, 206}, kRust, Grain::Across, 3);
      });
      cv.fill(polygon({{56, 104}, {412, 104}, {410, 262}, {58, 262}}), darken(kLining, .45));
      fabric(cv, floor, kLining, 2);
      cv.clip(floor, [&] {
        for (double x = -200; x < 560; x += 34) {
          cv.stroke(segment(x, 112, x + 150, 262), palette::kPlum.alpha(.22), 1.1, 3);
          cv.stroke(segment(x + 150, 112, x, 262), palette::kPlum.alpha(.22), 1.1, 3);
        }
        for (double y = 129; y < 262; y += 34)
          for (double x = 53 + ((int((y - 129) / 34)) % 2) * 17; x < 420; x += 34)
            shade(cv, ellipse(x, y, 1.8), darken(kLining, .25), {.bevel = .5});
      });
      // The inner sides and back, in the shade of the rim.
      cv.fill(polygon({{56, 104}, {72, 112}, {58, 262}, {52, 262}}), darken(kLining, .3).alpha(.9));
      cv.fill(polygon({{412, 104}, {394, 112}, {410, 262}, {416, 262}}), darken(kLining, .4).alpha(.9));
      cv.fill(polygon({{56, 104}, {412, 104}, {394, 112}, {72, 112}}), darken(kLining, .5).alpha(.9));
      innerShadow(cv, floor, 5, 10, .45);
      // The sunk tray shaped round the key.
      shade(cv, roundRect({108, 122, 152, 70}, 10), darken(kLining, .22), {.bevel = -2.2});
      innerShadow(cv, roundRect({108, 122, 152, 70}, 10), 3, 6, .5);
      // The emblem stitched into the quilting in gold thread, flat in the cloth.
      cv.stroke(ellipse(336, 160, 24), darken(palette::kBrass, .1).alpha(.7), 1.4, 2.5);
      cv.stroke(star(336, 160, 17, 7, 8), darken(palette::kBrass, .1).alpha(.8), 1.4, 2);
      // The front wall: its rim, its face with the carrying straps, brass corners.
      wood(cv, roundRect({48, 258, 374, 14}, 2), {48, 258, 374, 14}, darken(kRust, .1), Grain::Across, 2);
      cv.stroke(segment(52, 259, 418, 259), palette::kHighlight.alpha(.35), 1);
      wood(cv, roundRect({48, 272, 374, 34}, 3), {48, 272, 374, 34}, kRust, Grain::Across, 2);
      for (double x : {96.0, 334.0}) {
        castShadow(cv, 1, 2, 2, .35, [&] { shade(cv, roundRect({x, 280, 30, 9}, 4), kCocoa, {.bevel = 1.2}); });
        for (double e : {x + 2, x + 24}) metal(cv, roundRect({e, 277, 4, 15}, 1), kTrunkBrass, 1);
      }
      for (double x : {48.0, 398.0}) {
        metal(cv, roundRect({x, 100, 24, 22}, 4), kTrunkBrass, 1.5);
        metal(cv, roundRect({x, 284, 24, 22}, 4), kTrunkBrass, 1.5);
      }
      metal(cv, roundRect({216, 272, 28, 18}, 3), palette::kBrass, 1.5);
      cv.fill(ellipse(230, 280, 2.5) + roundRect({229, 280, 2, 6}, 1), palette::kPlum.alpha(.8));
      return;
    }
    // Shut: the whole trunk below the time plate, clear of the back button and the corner badges.
    contactShadow(cv, 240, 298, 180, 8);
    castShadow(cv, 4, 8, 10, .5, [&] {
      wood(cv, roundRect({72, 76, 336, 222}, 10), {72, 76, 336, 222}, kRust, Grain::Across, 3);
    });
    wood(cv, roundRect({68, 76, 344, 10}, 5), {68, 76, 344, 10}, darken(kRust, .12), Grain::Across, 2);
    cv.stroke(segment(72, 86, 408, 86), palette::kPlum.alpha(.5), 2);
    for (double x : {86.0, 384.0}) metal(cv, roundRect({x, 76, 10, 222}, 2), kTrunkBrass, 1.5);
    for (double x : {72.0, 386.0})
      for (double y : {76.0, 276.0}) metal(cv, roundRect({x, y, 22, 22}, 4), kTrunkBrass, 1.5);
    emblemBand(cv, 96, 384, 264, 22);
    trunkEmblem(cv, 240, 264, 24, true);
    metal(cv, roundRect({110, 116, 280, 72}, 8), kTrunkBrass, 2);
    // Arrows above and below each window: down above, up below.
    for (int i = 0; i < 4; ++i) {
      const double cx = kTrunkDigitAt[i].x + kDigitW / 2;
      // Each a cream enamel arrow let into a brass plate screwed to the lid, the plate's shadow on the wood.
      castShadow(cv, 1.5, 3, 3, .45, [&] {
        brass(cv, polygon({{cx - 19, 79.5}, {cx + 19, 79.5}, {cx, 106.5}}), 1);
        brass(cv, polygon({{cx - 19, 224.5}, {cx + 19, 224.5}, {cx, 197.5}}), 1);
      });
      shade(cv, polygon({{cx - 14, 82}, {cx + 14, 82}, {cx, 102}}), palette::kCream, {.bevel = 1});
      shade(cv, polygon({{cx - 14, 222}, {cx + 14, 222}, {cx, 202}}), palette::kCream, {.bevel = 1});
      shade(cv, roundRect({kTrunkDigitAt[i].x - 3, kTrunkDigitAt[i].y - 3, kDigitW + 6, kDigitH + 6}, 4),
            palette::kPlum, {.bevel = -1.5});
    }
    // Leather carrying straps at the sides, held by brass loops.
    for (double x : {104.0, 340.0}) {
      castShadow(cv, 1, 2, 2, .35, [&] { shade(cv, roundRect({x, 244, 36, 10}, 4), kCocoa, {.bevel = 1.2}); });
      for (double e : {x + 2, x + 30}) metal(cv, roundRect({e, 240, 4, 18}, 1), kTrunkBrass, 1);
    }
  };
  v.push_back(closeUp(
      kPictures, kTrunk, [trunkBody](Canvas& cv) { trunkBody(cv, false); }, litBy(closeLight)));
  v.push_back(closeUp(
      kPictures, kTrunk2, [trunkBody](Canvas& cv) { trunkBody(cv, true); }, litBy(closeLight)));
  v.push_back(closeUp(kPictures, kWallLock, wallLockPanel, litBy(closeLight)));
  v.push_back(closeUp(kPictures, kWallLock2, keyholesPanel, litBy(closeLight)));
  v.push_back(closeUp(
      kPictures, kWallLock3,
      [](Canvas& cv) {
        // The door wall swung open, seen near: the den's own paper and wainscot round a doorway cut in it, the
        // panel that carried the lock swung back on its brass hinges, a lit corridor running away to a far door and
        // its light spilling out over the parquet. It all stands above the caption's band.
        stripesNear(cv, 162);
        const Rect gap{150, 82, 180, 142};  // its head clear of the time plate
        cv.fill(roundRect({0, gap.bottom(), 480, 320 - gap.bottom()}),
                Paint::vertical({0, gap.bottom(), 1, 96}, {{0, darken(kHoney, .25)}, {1, darken(kHoney, .45)}}));
        for (double x = -40; x < 520; x += 34)
          cv.stroke(segment(x, gap.bottom(), 240 + (x - 240) * 2.2, 320), palette::kPlum.alpha(.25), 1.2);
        wood(cv, roundRect({0, gap.bottom() - 8, 480, 8}), {0, gap.bottom() - 8, 480, 8}, darken(kTeak, .2),
             Grain::Across, 1);
        // The light from the corridor on the parquet before it.
        cv.fill(
            polygon({{gap.x, gap.bottom()}, {gap.right(), gap.bottom()}, {gap.right() + 90, 320}, {gap.x - 90, 320}}),
            Paint::vertical({0, gap.bottom(), 1, 96},
                            {{0, palette::kLamplight.alpha(.75)}, {1, palette::kLamplight.alpha(.1)}}));
        // The opening's jambs: the wall's thickness, lit on the right, shaded on the left.
        cv.fill(roundRect(gap.inset(-8)), darken(kTeak, .25));
        corridor(cv, gap, {218, 130, 44, 56});
        cv.fill(polygon({{gap.right(), gap.y},
                         {gap.right() + 8, gap.y - 8},
                         {gap.right() + 8, gap.bottom() + 8},
                         {gap.right(), gap.bottom()}}),
                Color::hex(0xe8cc90));
        // The opening's teak casing round the wall's thickness, a head and a lit right-hand leg, and an oak sill
        // the corridor's light runs out over.
        const Rect head{gap.x - 18, gap.y - 20, gap.w + 38, 12}, leg{gap.right() + 8, gap.y - 20, 12, gap.h + 28};
        castShadow(cv, 2, 3, 4, .45, [&] {
          wood(cv, roundRect(head, 1.5), head, kTeak, Grain::Across, 1.5);
          wood(cv, roundRect(leg, 1.5), leg, kTeak, Grain::Along, 1.5);
        });
        cv.stroke(segment(head.x + 2, head.bottom() - 1.5, head.right() - 2, head.bottom() - 1.5),
                  palette::kPlum.alpha(.4), 1);
        cv.stroke(segment(leg.x + 1.5, leg.y + 2, leg.x + 1.5, leg.bottom() - 2), palette::kHighlight.alpha(.4), 1);
        shade(cv, roundRect({gap.x - 8, gap.bottom(), gap.w + 28, 6}, 1), lighten(kHoney, .1), {.bevel = .8});
        // The swung panel, edge on to us: the back of the wall's paper and wainscot, the steel lock's box on it.
        const Shape panel = polygon({{gap.x - 8, gap.y - 8},
                                     {gap.x - 62, gap.y - 10},
                                     {gap.x - 62, gap.bottom() + 12},
                                     {gap.x - 8, gap.bottom() + 8}});
        castShadow(cv, -6, 8, 10, .45, [&] {
          wood(cv, panel, {gap.x - 62, gap.y - 10, 54, gap.h + 22}, kTeak, Grain::Along, 2);
        });
        cv.clip(panel, [&] {
          for (double y = gap.y; y < gap.bottom(); y += 26)
            cv.stroke(segment(gap.x - 62, y - 12, gap.x - 8, y + 4), palette::kPlum.alpha(.15), 1);
        });
        metal(cv, polygon({{gap.x - 20, 110}, {gap.x - 50, 102}, {gap.x - 50, 160}, {gap.x - 20, 164}}),
              Color::hex(0x9aa0a8), 1.5);
        for (double y : {gap.y + 6, gap.centerY(), gap.bottom() - 12})
          brass(cv, roundRect({gap.x - 11, y, 6, 14}, 2), 1);
      },
      litBy(closeLight)));
  v.push_back(sprite(
      kPictures, kWallLockOut, kWallLockOutSize.x, kWallLockOutSize.y,
      [](Canvas& cv) {
        // The lock slid out of its hatch, on the spot that opens it (the rest of the picture stays clear): its two
        // rows of four windows as the close-up frames them, their wheels in shade, standing proud of the wall on a
        // shadow.
        const Rect spot = kWallLockOnWall;
        const Rect p{spot.x - kWallLockOutAt.x, spot.y - kWallLockOutAt.y, spot.w, spot.h};
        softShape(cv, roundRect(p.inset(-1).moved(3, 5), 6), palette::kPlum.alpha(.55), 5);
        metal(cv, roundRect(p, 5), Color::hex(0x9aa0a8), 2);
        for (double x : {p.x + 5, p.right() - 5})
          for (double y : {p.y + 5, p.bottom() - 5}) stud(cv, x, y, 1.6, Color::hex(0xc0c6cc));
        const double cellW = 15.5, cellH = 17, gap = 4;
        const double rowW = 4 * cellW + 3 * gap, x0 = p.centerX() - rowW / 2;
        for (int row = 0; row < 2; ++row) {
          const double y = p.y + 9 + row * (cellH + 9);
          shade(cv, roundRect({x0 - 4, y - 3, rowW + 8, cellH + 6}, 4), Color::hex(0x4a4e58), {.bevel = -1});
          for (int k = 0; k < 4; ++k) turnedDrum(cv, {x0 + k * (cellW + gap), y, cellW, cellH});
        }
      },
      kSpriteLight));
  const int lights[5] = {kDvdBackLight, kDvdPlayLight, kDvdPauseLight, kDvdStopLight, kDvdSpeedLight};
  for (int id : lights)
    v.push_back(sprite(
        kPictures, id, 22, 6,
        [](Canvas& cv) {
          cv.fill(roundRect({0, 0, 22, 6}, 2), Color::hex(0x6ae08a));
          glow(cv, roundRect({0, 0, 22, 6}, 2));
        },
        kSpriteLight));
  v.push_back(sprite(
      kPictures, kKeyInMouse, 40, 30,
      [](Canvas& cv) {
        cv.fit({0, 0, 40, 30}, 100, 100, [&] { blackKey(cv, 3); });
      },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kKeyInDvd, 90, 30,
      [](Canvas& cv) {
        cv.fit({0, 0, 90, 30}, 100, 100, [&] { blackKey(cv, 2); });
      },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kKeyInTrunk, 110, 44,
      [](Canvas& cv) {
        cv.fit({0, 0, 110, 44}, 100, 100, [&] { blackKey(cv, 0); });
      },
      kSpriteLight));
  // The rubbing: the pencil's grey lies on the paper's face and leaves its dents white, so the rows printed round
  // them and the pressed digits come up sharp, each figure rimmed with the graphite that gathered at its edge.
  v.push_back(sprite(
      kPictures, kHintNumber, kHintNumberSize.x, kHintNumberSize.y,
      [](Canvas& cv) {
        // The strokes, laid on a slant, thin out towards a ragged edge as a hand's rubbing does.
        Rng& rng = cv.rng();
        const double w = kHintNumberSize.x, h = kHintNumberSize.y;
        const Color graphite = Color::hex(0x42424a);
        for (int k = 0; k < 3200; ++k) {
          const double x = rng.uniform(-2, w - 3), y = rng.uniform(1, h + 1);
          const double edge = std::min({x + 2, w - 3 - x, y - 1, h + 1 - y}) / 7 + rng.uniform(-.35, .35);
          if (edge <= 0) continue;
          cv.stroke(segment(x, y, x + 4, y - 2), graphite.alpha(.5 * std::min(1.0, edge)), 1);
        }
        for (int row = 0; row < 2; ++row) cv.stroke(roundRect(rowBand(row), 5), kCreamPaper, 1.5);
        for (int i = 0; i < 8; ++i) {
          cv.stroke(roundRect(rowWindow(i), 2.5), kCreamPaper.alpha(.8), 1);
          cv.stroke(pressedDigit(i), graphite.alpha(.9), 2.4);
          cv.fill(pressedDigit(i), kCreamPaper);
        }
      },
      kSpriteLight));
  for (int d = 0; d < 10; ++d)
    v.push_back(sprite(
        kPictures, kDigit + d, kDigitW, kDigitH, [d](Canvas& cv) { digitPicture(cv, d); }, kSpriteLight));
  return v;
}

}  // namespace room04
}  // namespace art
