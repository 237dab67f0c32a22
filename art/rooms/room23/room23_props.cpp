// The room's props, each in the coordinates of the close-up that shows it near.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/interior.h"
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/lock.h"
#include "props/word_lock.h"
#include "rooms/room23/room23.h"

namespace art::room23 {

using namespace level23;
using namespace palette;

namespace {

constexpr double kPi = 3.14159265358979;

Color stoneColor(int kind) {
  const Color colors[3] = {kBlue, kGreen, kYellow};
  return colors[kind];
}

// A stone's outline filling r, as corner points: a circle (sixteen), a square with cut corners, a triangle.
std::vector<Point> stonePoints(int kind, Rect r) {
  std::vector<Point> pts;
  if (kind == 0) {
    for (int k = 0; k < 16; k++)
      pts.push_back({r.centerX() + r.w / 2 * std::cos(k * kPi / 8), r.centerY() + r.h / 2 * std::sin(k * kPi / 8)});
  } else if (kind == 1) {
    const double c = r.w * .12;
    pts = {{r.x + c, r.y},
           {r.right() - c, r.y},
           {r.right(), r.y + c},
           {r.right(), r.bottom() - c},
           {r.right() - c, r.bottom()},
           {r.x + c, r.bottom()},
           {r.x, r.bottom() - c},
           {r.x, r.y + c}};
  } else {
    pts = {{r.centerX(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
  }
  return pts;
}

Shape stoneOutline(int kind, Rect r) {
  return kind == 0 ? ellipseIn(r) : polygon(stonePoints(kind, r));
}

}  // namespace

Rect stoneBox(room::Point at) {
  const double k = kStoneScale;
  return {at.x + kStoneInPicture.x * k, at.y + kStoneInPicture.y * k, kStoneInPicture.w * k, kStoneInPicture.h * k};
}

Rect stoneBody(int kind, Rect r) {
  Rect body = r.inset(r.w * .08);
  if (kind == 2) body = {body.x, body.y + body.h * .04, body.w, body.h * .9};
  return body;
}

constexpr const char* kStoneNames[3] = {"blue", "green", "yellow"};  // the colour matches' records

void stone(Canvas& cv, int kind, Rect r) {
  cv.recordMatch("door stones", kStoneNames[kind], "item", r);
  const Color c = stoneColor(kind);
  const Rect body = stoneBody(kind, r);
  softShape(cv, stoneOutline(kind, body.moved(r.w * .03, r.w * .09)), kPlum.alpha(.5), r.w * .05);
  // The stone's thickness: its cut edge shows below the face, darker, polished along its lip.
  // A ball has no edge to show: only the cut stones stand on their thickness.
  const Rect edge = body.moved(0, r.h * .05);
  if (kind != 0) shade(cv, stoneOutline(kind, edge), darken(c, .45), {.bevel = r.w * .015, .gloss = .4});
  shade(cv, stoneOutline(kind, body), c, {.bevel = r.w * .03, .gloss = 1}, [&] {
    // A stone, not glass: clouded veins through its body and a few flecks.
    Rng& rng = cv.rng();
    for (int i = 0; i < 7; i++) {
      const double x = rng.uniform(body.x, body.right()), y = rng.uniform(body.y, body.bottom());
      const double dx = rng.uniform(-.5, .5) * body.w, dy = rng.uniform(-.2, .2) * body.h;
      cv.stroke(
          svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " Q" + std::to_string(x + dx * .5) + " " +
                  std::to_string(y + dy - body.h * .08) + " " + std::to_string(x + dx) + " " + std::to_string(y + dy)),
          (i % 2 ? lighten(c, .4) : darken(c, .3)).alpha(.35), r.w * rng.uniform(.006, .02));
    }
    for (int i = 0; i < 24; i++)
      cv.fill(ellipse(rng.uniform(body.x, body.right()), rng.uniform(body.y, body.bottom()), r.w * .006),
              lighten(c, .6).alpha(.5));
  });
  const std::vector<Point> rim = stonePoints(kind, body);
  Point mid{0, 0};
  for (Point p : rim) mid = {mid.x + p.x / rim.size(), mid.y + p.y / rim.size()};
  if (kind == 0) {
    // The round stone is a polished cabochon: its edge shows its thickness below, its dome is lit from the upper
    // left, and a ring is cut round its crown.
    cv.clip(stoneOutline(kind, body), [&] {
      cv.fill(ellipse(mid.x, mid.y, body.w * .5, body.h * .5),
              Paint::radial({mid.x - body.w * .16, mid.y - body.h * .2}, body.w * .7,
                            {{0, lighten(c, .45)}, {.45, c}, {1, darken(c, .4)}}));
      // Lapis, not glass: pale drifts of calcite and a scatter of golden pyrite through the polished dome.
      Rng& rng = cv.rng();
      for (int i = 0; i < 4; i++) {
        const double x = rng.uniform(body.x + body.w * .2, body.right() - body.w * .2),
                     y = rng.uniform(body.y + body.h * .3, body.bottom() - body.h * .2);
        softShape(cv, ellipse(x, y, body.w * rng.uniform(.08, .16), body.h * rng.uniform(.03, .06)),
                  lighten(c, .55).alpha(.35), r.w * .012);
      }
      for (int i = 0; i < 22; i++)
        cv.fill(ellipse(rng.uniform(body.x, body.right()), rng.uniform(body.y, body.bottom()),
                        r.w * rng.uniform(.005, .011)),
                Color::hex(0xf0c860).alpha(.85));
    });
    // A dome, not a disc: the light falls off round its far side, the room's glow comes back along its lower right
    // edge, and the window shows in it as a soft, curved reflection rather than a flat spot.
    cv.clip(stoneOutline(kind, body), [&] {
      cv.fill(ellipse(mid.x, mid.y, body.w * .5, body.h * .5),
              Paint::radial({mid.x - body.w * .12, mid.y - body.h * .14}, body.w * .6,
                            {{0, kPlum.alpha(0)}, {.7, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
      softShape(cv, ellipse(mid.x + body.w * .2, mid.y + body.h * .26, body.w * .2, body.h * .08),
                lighten(c, .5).alpha(.45), r.w * .03);
    });
    softShape(cv, ellipse(mid.x - body.w * .17, mid.y - body.h * .2, body.w * .13, body.h * .08), kHighlight.alpha(.55),
              r.w * .03);
    cv.fill(ellipse(mid.x - body.w * .2, mid.y - body.h * .22, body.w * .03, body.w * .02), kHighlight.alpha(.9));
  } else {
    // The others are step cut: facets between the rim and the table, each lit by how it faces the light from the
    // upper left; the square's wide table is ribbed in steps along its length.
    const double inner = kind == 1 ? .62 : .5;
    std::vector<Point> table;
    for (Point p : rim) table.push_back({mid.x + (p.x - mid.x) * inner, mid.y + (p.y - mid.y) * inner});
    for (size_t i = 0; i < rim.size(); i++) {
      const size_t j = (i + 1) % rim.size();
      const double nx = (rim[i].x + rim[j].x) / 2 - mid.x, ny = (rim[i].y + rim[j].y) / 2 - mid.y;
      const double facing = -(nx + ny) / std::hypot(nx, ny) / std::sqrt(2.0);
      const Color f = facing > 0 ? lighten(c, .55 * facing) : darken(c, -.55 * facing);
      cv.fill(polygon({rim[i], rim[j], table[j], table[i]}), f.alpha(.9));
    }
    // The table catches the light at its upper left and turns towards the stone's own colour across it.
    const Rect tb = stoneBody(kind, r);
    cv.fill(polygon(table), Paint::linear({tb.x, tb.y}, {tb.right(), tb.bottom()},
                                          {{0, lighten(c, .4).alpha(.92)}, {.6, lighten(c, .1).alpha(.92)},
                                           {1, darken(c, .1).alpha(.92)}}));
    if (kind == 1)
      cv.clip(polygon(table), [&] {
        const double step = body.h * inner / 7;
        for (int k = 0; k < 7; k += 2)
          cv.fill(roundRect({body.x, mid.y - body.h * inner / 2 + k * step, body.w, step}), darken(c, .45).alpha(.9));
      });
    cv.stroke(polygon(table), lighten(c, .6).alpha(.6), r.w * .008);
    // The light catches the cut, not a spot painted on it: the upper-left facet edges run bright, and a small
    // four-pointed glint sits where the brightest edge meets the table.
    for (size_t i = 0; i < rim.size(); i++) {
      const size_t j = (i + 1) % rim.size();
      const double nx = (rim[i].x + rim[j].x) / 2 - mid.x, ny = (rim[i].y + rim[j].y) / 2 - mid.y;
      if (-(nx + ny) / std::hypot(nx, ny) > .5)
        cv.stroke(segment(rim[i].x, rim[i].y, rim[j].x, rim[j].y), kHighlight.alpha(.55), r.w * .007);
    }
    Point glint = table[0];
    for (Point p : table)
      if (p.x + p.y < glint.x + glint.y) glint = p;
    const double g = r.w * .05;
    softShape(cv, ellipse(glint.x, glint.y, g * .5), kHighlight.alpha(.5), g * .4);
    cv.fill(polygon({{glint.x - g, glint.y},
                     {glint.x - g * .12, glint.y - g * .12},
                     {glint.x, glint.y - g},
                     {glint.x + g * .12, glint.y - g * .12},
                     {glint.x + g, glint.y},
                     {glint.x + g * .12, glint.y + g * .12},
                     {glint.x, glint.y + g},
                     {glint.x - g * .12, glint.y + g * .12}}),
            kHighlight.alpha(.9));
  }
}

void socket(Canvas& cv, int kind, Rect r) {
  // The hollow is the stone's own body outline, with a rim in the stone's own colour.
  const Color c = stoneColor(kind);
  const Rect body = stoneBody(kind, r);
  cv.recordMatch("door stones", kStoneNames[kind], "socket", r);
  // An empty hollow is dark and sunk: a near-black floor under an inner shadow, only a thin line of its colour.
  shade(cv, stoneOutline(kind, body.inset(-3)), c, {.bevel = 1, .gloss = .5});
  // The square's rim is ribbed as its stone is, so that in grey it tells from the round one by pattern too.
  if (kind == 1)
    cv.clip(stoneOutline(kind, body.inset(-3)), [&] {
      for (double y = body.y - 3; y < body.bottom() + 3; y += 2.4)
        cv.stroke(segment(body.x - 3, y, body.right() + 3, y), darken(c, .55), 1);
    });
  cv.fill(stoneOutline(kind, body), Color::hex(0x17110f));
  innerShadow(cv, stoneOutline(kind, body), 2, 2.5, .9);
  cv.stroke(stoneOutline(kind, body.inset(1.2)), darken(c, .35).alpha(.6), .8);
}

Shape knobShape(double x, double y, double r) {
  std::vector<Point> pts{{x, y - r}};
  for (int a = 40; a <= 320; a += 8) {
    const double t = a * kPi / 180;
    pts.push_back({x + std::sin(t) * r * .72, y - std::cos(t) * r * .72});
  }
  return polygon(pts);
}

void hexagonGem(Canvas& cv, double x, double y, double r) {
  std::vector<Point> pts;
  for (int k = 0; k < 6; k++) pts.push_back({x + r * std::cos(k * kPi / 3), y + r * std::sin(k * kPi / 3)});
  const Color c = Color::hex(0x8a5cc0);
  shade(cv, polygon(pts), c, {.bevel = r * .15, .gloss = .9});
  std::vector<Point> inner;
  for (Point p : pts) inner.push_back({x + (p.x - x) * .45, y + (p.y - y) * .45});
  cv.fill(polygon(inner), lighten(c, .35).alpha(.7));
}

void bead(Canvas& cv, double x, double y, double r, double degrees) {
  // A glass bead threaded on its cord: the cord runs in at one side and out at the other along `degrees`, the hole
  // shows dark where it enters, and the bead is lit from the upper left with a glint.
  const Color c = Color::hex(0xa8502c), cord = Color::hex(0x3a2a22);
  const double a = degrees * kPi / 180, dx = std::cos(a) * r * 1.7, dy = std::sin(a) * r * 1.7;
  tube(cv, segment(x - dx, y - dy, x + dx, y + dy), cord, std::max(.9, r * .2));
  softShape(cv, ellipse(x + r * .2, y + r * .35, r * 1.02, r * .94), kPlum.alpha(.45), r * .3);
  shade(cv, ellipse(x, y, r * .96), c, {.bevel = r * .25, .gloss = .8});
  cv.fill(ellipse(x - dx * .53, y - dy * .53, r * .22), darken(c, .6));
  cv.fill(ellipse(x - r * .35, y - r * .38, r * .28, r * .18), kHighlight.alpha(.8));
}

// ---- the number box: two wheels under a hexagon and a bead ----

void drumFlanges(Canvas& cv, Rect win) {
  for (double x : {win.x + 3, win.right() - 9}) {
    const Rect f{x, win.y + 4, 6, win.h - 8};
    metal(cv, roundRect(f, 2), darken(kBrass, .15), 1);
    cv.clip(roundRect(f, 2), [&] {
      for (double y = f.y + 2; y < f.bottom(); y += 4)
        cv.stroke(segment(f.x, y, f.right(), y), darken(kBrass, .55).alpha(.7), 1.2);
    });
  }
}

void numberBox(Canvas& cv) {
  const Theme& t = kMillTheme;
  // The body stands taller than the hatch and wider, so the hatch sits inside it in a frame of its own, clear of the
  // brass corners.
  Rect body{132, 70, 252, 176};
  wood(cv, roundRect(body, 8), body, Color::hex(0x5a3420), Grain::Across, 2);
  for (double x : {body.x + 2, body.right() - 14})
    for (double y : {body.y + 2, body.bottom() - 14}) brass(cv, roundRect({x, y, 12, 12}, 3), .8);
  const Rect hatchFrame = Rect(kBlueStoneInLock).inset(-7);
  shade(cv, roundRect(hatchFrame, 6), Color::hex(0x4a2a18), {.bevel = -1.6});
  cv.stroke(roundRect(hatchFrame.inset(-1.5), 7), darken(kBrass, .25), 1.6);
  // Emblems over the wheels, each on a brass roundel at the wheel's left, clear of the hatch at the right.
  const Rect left = kNumLock.wheels[0], right = kNumLock.wheels[1];
  // Each roundel is a brass bezel screwed to the body round a sunk cup of dark oak, the emblem set in the cup.
  for (Rect w : {left, right}) {
    const double cx = w.x + kEmblemInset;
    softShape(cv, ellipse(cx + 1.5, 108, 14), kPlum.alpha(.45), 2.5);
    brass(cv, ellipse(cx, 106, 13.5), 1.2);
    shade(cv, ellipse(cx, 106, 10.8), Color::hex(0x3a2216), {.bevel = -1});
    innerShadow(cv, ellipse(cx, 106, 10.8), 1.6, 2, .6);
    for (double a : {-2.36, .79}) stud(cv, cx + std::cos(a) * 12.2, 106 + std::sin(a) * 12.2, .9, darken(kBrass, .25));
  }
  hexagonGem(cv, left.x + kEmblemInset, 106, 9);
  bead(cv, right.x + kEmblemInset, 106, 8);
  // The face plate with the two drums' windows; the digits are drawn over them.
  brass(cv, roundRect({146, 126, 214, 88}, 6), 1.5);
  for (Rect w : {left, right}) {
    Rect win{w.x + 10, w.y + 6, w.w - 20, w.h - 12};
    shade(cv, roundRect(win.inset(-2), 6), darken(t.panel, .3), {.bevel = -1.5});
    cv.fill(roundRect(win, 5), kCream);
    drumCurve(cv, roundRect(win, 5), win);
    drumFlanges(cv, win);
  }
  // The hatch over the stone's niche, shut: hinged at its top, a finger pull at its foot.
  Rect hatch = Rect(kBlueStoneInLock).inset(-2);
  castShadow(cv, 1, 1.5, 1.5, .45, [&] {
    wood(cv, roundRect(hatch, 4), hatch, Color::hex(0x7a4a2c), Grain::Across, 1.4);
    shade(cv, roundRect(hatch.inset(6), 3), Color::hex(0x6a3e24), {.bevel = -.8});
  });
  brass(cv, roundRect({hatch.x + 6, hatch.y - 2, hatch.w - 12, 5}, 2), .8);
  shade(cv, roundRect({hatch.centerX() - 8, hatch.bottom() - 7, 16, 4}, 2), Color::hex(0x3a2216), {.bevel = -.6});
  closedMark(cv, {240, 220, 26, 22});
}

void wheelDigit(Canvas& cv, int d) {
  const std::string text = std::to_string(d);
  const double size = 36;
  Rect b = textBounds(text, size, fonts::kStorybook);
  cv.fill(textShape(text, 25, (50 - b.h) / 2, size, fonts::kStorybook, Align::Center), Color::hex(0x3a2418));
}

void numberBoxOpen(Canvas& cv) {
  // The wheels stay at the code that opened the box.
  cv.at(kLeftDigitAt.x, kLeftDigitAt.y, 0, 1, [&] { wheelDigit(cv, kNumLock.code[0]); });
  cv.at(kRightDigitAt.x, kRightDigitAt.y, 0, 1, [&] { wheelDigit(cv, kNumLock.code[1]); });
  // The hatch stands open: a velvet niche under the blue stone's place.
  Rect niche = kBlueStoneInLock;
  shade(cv, roundRect(niche.inset(-4), 5), Color::hex(0x5a3420), {.bevel = 1.5});
  cv.fill(roundRect(niche, 4), Color::hex(0x1f2a44));
  innerShadow(cv, roundRect(niche, 4), 4, 4, .8);
  brass(cv, roundRect({niche.x - 4, niche.y - 16, niche.w + 8, 10}, 3), 1);
  openMark(cv, {240, 220, 26, 22});
}

// ---- the knob box: a tray under a cover and two knobs in their rings ----

namespace {
// The ring around a knob: red with cream dots (upper) or teal with cream stripes (lower), ticks at the quarters.
void knobRing(Canvas& cv, Point c, bool upper) {
  const double r = 27;
  shade(cv, ellipse(c.x, c.y, r), upper ? kClueRed : kClueTeal, {.bevel = 1.2}, [&] {
    if (upper) {
      for (int k = 0; k < 16; k++) {
        const double a = k * kPi / 8;
        cv.fill(ellipse(c.x + std::cos(a) * (r - 4.5), c.y + std::sin(a) * (r - 4.5), 1.8), kCream);
      }
    } else {
      for (int k = 0; k < 16; k++) {
        const double a = k * kPi / 8;
        cv.stroke(segment(c.x + std::cos(a) * (r - 8), c.y + std::sin(a) * (r - 8), c.x + std::cos(a) * (r - 1),
                          c.y + std::sin(a) * (r - 1)),
                  kCream, 2);
      }
    }
  });
  shade(cv, ellipse(c.x, c.y, r - 10), darken(kSlate, .2), {.bevel = -1});
}
}  // namespace

void colorBox(Canvas& cv, bool coverOut) {
  Rect body{152, 98, 236, 144};
  const Color oak = Color::hex(0x7a4a2c);
  // Seen a little from above: the lid's top recedes towards the room's vanishing point, and the left end shows,
  // the box standing right of the middle.
  const Shape top = polygon(
      {{body.x + 10, body.y - 12}, {body.right() - 6, body.y - 12}, {body.right(), body.y + 2}, {body.x, body.y + 2}});
  const Shape end = polygon(
      {{body.x - 9, body.y - 9}, {body.x + 1, body.y}, {body.x + 1, body.bottom()}, {body.x - 9, body.bottom() - 7}});
  wood(cv, end, {body.x - 9, body.y, 10, body.h}, darken(oak, .3), Grain::Along, .8);
  wood(cv, top, {body.x, body.y - 12, body.w, 14}, lighten(oak, .12), Grain::Across, .8);
  cv.stroke(segment(body.x + 2, body.y + 1, body.right() - 2, body.y + 1), kHighlight.alpha(.55), 1.4);
  wood(cv, roundRect(body, 8), body, oak, Grain::Across, 2);
  // A moulded plinth along its foot and brass corner plates, so it reads as a made box.
  wood(cv, roundRect({body.x - 3, body.bottom() - 12, body.w + 6, 12}, 3), {body.x, body.bottom() - 12, body.w, 12},
       darken(oak, .15), Grain::Across, 1.4);
  for (double x : {body.x + 2, body.right() - 16})
    for (double y : {body.y + 2, body.bottom() - 26}) {
      brass(cv, roundRect({x, y, 14, 14}, 2.5), .8);
      stud(cv, x + 7, y + 7, 1.6, darken(kBrass, .3));
    }
  // The tray under the cover: a compartment lined in pale oak, seen a little from above, its floor the lightest.
  // Open, the cover has slid out to the left in its brass edging, the same oak board with its finger notch, its
  // right end still held in the tray's mouth, and the compartment's left side lies in its shadow.
  Rect tray = Rect(kYellowStoneInLock).inset(-8);
  shade(cv, roundRect(tray.inset(-2), 6), darken(oak, .35), {.bevel = -1.2});
  recess(cv, tray, {tray.x + 14, tray.y + 9, tray.w - 24, 34}, Color::hex(0xb08050));
  cv.clip(roundRect(tray, 4), [&] {
    softShape(
        cv,
        polygon(
            {{tray.x - 4, tray.y}, {tray.x + 22, tray.y}, {tray.x + 10, tray.bottom()}, {tray.x - 4, tray.bottom()}}),
        kPlum.alpha(.45), 5);
  });
  for (double y : {tray.y - 5, tray.bottom() - 2}) brass(cv, roundRect({tray.x - 6, y, tray.w + 12, 7}, 2), .8);
  if (coverOut) cv.at(-70, 0, 0, 1, [&] { colorBoxCover(cv); });
  const Point upper{kUpperKnobAt.x + kKnobSize / 2, kUpperKnobAt.y + kKnobSize / 2};
  const Point lower{kLowerKnobAt.x + kKnobSize / 2, kLowerKnobAt.y + kKnobSize / 2};
  for (const Rect& plate : {Rect(kColorLock.wheels[0]).inset(3), Rect(kColorLock.wheels[1]).inset(3)})
    shade(cv, roundRect(plate, 6), Color::hex(0xa8884e), {.bevel = 1.2, .gloss = .4});
  knobRing(cv, upper, true);
  knobRing(cv, lower, false);
}

void colorBoxCover(Canvas& cv) {
  // A sliding oak lid over the tray: it runs in brass rails along its top and foot, a finger notch at its side.
  Rect cover = Rect(kYellowStoneInLock).inset(-10);
  castShadow(cv, 1.5, 3, 3, .5, [&] {
    wood(cv, roundRect(cover, 6), cover, Color::hex(0x9a6a3e), Grain::Across, 1.8);
    shade(cv, roundRect(cover.inset(7), 4), Color::hex(0x8a5c34), {.bevel = -1});
    for (double y : {cover.y - 3, cover.bottom() - 4}) brass(cv, roundRect({cover.x - 4, y, cover.w + 8, 7}, 2), .8);
    shade(cv, ellipse(cover.right() - 12, cover.centerY(), 5, 9), Color::hex(0x5a3a22), {.bevel = -1});
  });
  cv.stroke(segment(cover.x + 4, cover.y + 1, cover.right() - 4, cover.y + 1), kHighlight.alpha(.35), 1);
}

void knob(Canvas& cv) {
  const double c = kKnobSize / 2;
  softShape(cv, knobShape(c + 1, c + 2, 19), kPlum.alpha(.5), 1.5);
  shade(cv, knobShape(c, c, 19), Color::hex(0x30343c), {.bevel = 1.5, .gloss = .6});
  shade(cv, ellipse(c, c, 8), Color::hex(0x4a505a), {.bevel = 1, .gloss = .5});
  // The pointer's tip in gold, so the knob's turn reads at a glance.
  shade(cv, polygon({{c, c - 19}, {c - 6.5, c - 10}, {c + 6.5, c - 10}}), kGold, {.bevel = .6, .gloss = .6});
  cv.stroke(segment(c, c - 4, c, c - 12), kGold, 2.2);
}

void knobFromAfar(Canvas& cv) {
  const double c = kKnobSize / 2;
  softShape(cv, ellipse(c + 1, c + 2, 17), kPlum.alpha(.5), 1.5);
  shade(cv, ellipse(c, c, 17), Color::hex(0x30343c), {.bevel = 1.5, .gloss = .6});
  shade(cv, ellipse(c, c, 8), Color::hex(0x4a505a), {.bevel = 1, .gloss = .5});
}

// ---- the switch panel: two rows of four toggles in a crested iron frame ----

Shape panelFrame(Rect r) {
  const double crest = r.h * .06, k = r.w * .12;
  auto s = [](double v) { return std::to_string(v); };
  const double top = r.y + crest;
  return svgPath("M " + s(r.x + 10) + " " + s(top) + " L " + s(r.centerX() - k) + " " + s(top) + " Q " +
                 s(r.centerX()) + " " + s(r.y - crest * .6) + " " + s(r.centerX() + k) + " " + s(top) + " L " +
                 s(r.right() - 10) + " " + s(top) + " Q " + s(r.right()) + " " + s(top) + " " + s(r.right()) + " " +
                 s(top + 10) + " L " + s(r.right()) + " " + s(r.bottom() - 10) + " Q " + s(r.right()) + " " +
                 s(r.bottom()) + " " + s(r.right() - 10) + " " + s(r.bottom()) + " L " + s(r.x + 10) + " " +
                 s(r.bottom()) + " Q " + s(r.x) + " " + s(r.bottom()) + " " + s(r.x) + " " + s(r.bottom() - 10) +
                 " L " + s(r.x) + " " + s(top + 10) + " Q " + s(r.x) + " " + s(top) + " " + s(r.x + 10) + " " + s(top) +
                 " Z");
}

void switchPanel(Canvas& cv) {
  // Below the time plate and left of the back button: its crest clears y 66.
  Rect r{66, 76, 352, 182};
  castShadow(cv, 2, 4, 4, .5, [&] { shade(cv, panelFrame(r), Color::hex(0x5a5f68), {.bevel = 3, .gloss = .3}); });
  // Cast iron: a pitted face and a row of rivets round the frame.
  cv.clip(panelFrame(r), [&] {
    Rng& rng = cv.rng();
    for (int i = 0; i < 120; i++)
      cv.fill(ellipse(rng.uniform(r.x, r.right()), rng.uniform(r.y, r.bottom()), rng.uniform(.5, 1.4)),
              (i % 2 ? kPlum : kHighlight).alpha(.18));
  });
  for (double x = r.x + 30; x < r.right() - 20; x += 36) stud(cv, x, r.bottom() - 3.5, 1.6, kSteel);
  shade(cv, panelFrame(r.inset(6)), Color::hex(0x3a3e46), {.bevel = -2});
  brass(cv, roundRect({r.x + 14, 162, r.w - 28, 6}, 2), .8);
  for (double x : {r.x + 8, r.right() - 8})
    for (double y : {r.y + 30, r.bottom() - 8}) stud(cv, x, y, 2.6, kSteel);
}

void switchHinges(Canvas& cv) {
  // Two iron strap hinges at the plate's left, where the open panel shows its hinges on the box.
  for (double y : {100.0, 236.0}) {
    castShadow(cv, 1.5, 2, 2, .45, [&] {
      shade(cv, roundRect({60, y - 6, 24, 12}, 3), kIron, {.bevel = .8, .gloss = .3});
      shade(cv, roundRect({56, y - 11, 10, 22}, 2.5), darken(kIron, .1), {.bevel = .8});
    });
    stud(cv, 76, y, 2, kSteel);
    cv.stroke(segment(61, y - 9, 61, y + 9), darken(kIron, .4), .8);
  }
}

void switchAt(Canvas& cv, Point c, bool on) {
  brass(cv, ellipse(c.x, c.y, 24), 1.5);
  shade(cv, ellipse(c.x, c.y, 20), Color::hex(0x2a2c32), {.bevel = -1.5});
  // The lamp above the lever, lit amber when the switch is up.
  const Shape lamp = ellipse(c.x + 12, c.y - 11, 4);
  shade(cv, lamp, on ? Color::hex(0xffc040) : Color::hex(0x4a3a2a), {.bevel = .6, .gloss = .8});
  if (on) glow(cv, lamp);
  const double dir = on ? -1 : 1;
  tube(cv, segment(c.x, c.y + 2, c.x, c.y + 2 + dir * 17), kSteel, 5);
  shade(cv, ellipse(c.x, c.y + 2 + dir * 17, 5), on ? Color::hex(0xe8e0d0) : Color::hex(0x8a8a90),
        {.bevel = .8, .gloss = .8});
  shade(cv, ellipse(c.x, c.y + 2, 4), kSteel, {.bevel = .6});
}

void switchFromAfar(Canvas& cv, Point c) {
  brass(cv, ellipse(c.x, c.y, 24), 1.5);
  shade(cv, ellipse(c.x, c.y, 20), Color::hex(0x2a2c32), {.bevel = -1.5});
  // The lamp's glass catches only the room's light, and the lever is seen end on, neither up nor down.
  shade(cv, ellipse(c.x + 12, c.y - 11, 4), Color::hex(0x5a4a3a), {.bevel = .6, .gloss = .8});
  softShape(cv, ellipse(c.x + 1, c.y + 3, 8, 7), kPlum.alpha(.5), 2);
  shade(cv, ellipse(c.x, c.y, 7), Color::hex(0x8a8a90), {.bevel = 1, .gloss = .8});
  shade(cv, ellipse(c.x, c.y, 3.5), kSteel, {.bevel = .5, .gloss = .6});
}

// ---- the mosaic: two bands, each with the knob's shape turned ----

void mosaic(Canvas& cv) {
  Rect r = kMosaicNear;
  wood(cv, roundRect(r, 6), r, Color::hex(0x4a2e1e), Grain::Across, 2);
  Rect inner = r.inset(10);
  brass(cv, roundRect(inner.inset(-3), 3), 1);
  Rng& rng = cv.rng();
  cv.clip(roundRect(inner), [&] {
    // Tesserae set in a lime grout, each glazed with a lit upper edge: a sandstone ground, then the red dotted band
    // and the teal striped band.
    cv.fill(roundRect(inner), Color::hex(0x9a8a72));
    for (double y = inner.y; y < inner.bottom(); y += 6)
      for (double x = inner.x; x < inner.right(); x += 6) {
        Color c = Color::hex(0xd8c29a);
        const bool upperBand = std::abs(y + 3 - kMosaicUpperAt.y) < 31,
                   lowerBand = std::abs(y + 3 - kMosaicLowerAt.y) < 31;
        if (upperBand) c = ((static_cast<int>(x / 6) + static_cast<int>(y / 6)) % 5 == 0) ? kCream : kClueRed;
        if (lowerBand) c = (static_cast<int>(x / 6) % 4 == 0) ? kCream : kClueTeal;
        shade(cv, roundRect({x + .6, y + .6, 4.8, 4.8}, .9), mix(c, darken(c, .2), rng.uniform(0, .5)),
              {.bevel = .5, .outline = false});
        cv.stroke(segment(x + 1.4, y + 1.2, x + 4.6, y + 1.2), kHighlight.alpha(.22), .5);
      }
  });
  // The knob's shape in gold tesserae: pointing left in the red band, right in the teal one.
  for (auto [at, degrees] : {std::pair{kMosaicUpperAt, 270.0}, std::pair{kMosaicLowerAt, 90.0}}) {
    // Cut brass inlaid proud of the tesserae: its shadow on them, a dark bevelled edge, a lit face and rim.
    cv.at(at.x + 2, at.y + 3, degrees, 1, [&] { softShape(cv, knobShape(0, 0, 27), kPlum.alpha(.6), 2.5); });
    cv.at(at.x, at.y, degrees, 1, [&] {
      shade(cv, knobShape(0, 0, 27), darken(kBrass, .4), {.bevel = 1});
      shade(cv, knobShape(0, 0, 24.5), kGold, {.bevel = 2, .gloss = .8});
      cv.stroke(knobShape(0, -.8, 23.5), kHighlight.alpha(.35), .8);
      shade(cv, ellipse(0, 0, 9), darken(kSlate, .1), {.bevel = -1.2});
      cv.stroke(segment(0, -4, 0, -20), darken(kGold, .5), 2.6);
    });
  }
}

// ---- the door: oak planks, iron straps and a slate plaque of three sockets ----

void stoneDoor(Canvas& cv) {
  const Theme& t = kMillTheme;
  const Rect box = kDoorNear;
  const Rect frame{box.x, box.y, box.w, box.h - 10}, leaf = frame.inset(12);
  const Color oak = Color::hex(0x6a4428), iron = Color::hex(0x3a3438);
  // The threshold stone, worn hollow in the middle, and the door's shadow on it.
  shade(cv, roundRect({box.x - 6, box.bottom() - 12, box.w + 12, 12}, 3), Color::hex(0x9a9086), {.bevel = 1.5});
  cv.fill(ellipse(box.centerX(), box.bottom() - 9, box.w * .3, 2.5), Color::hex(0x7a7068, .6));
  contactShadow(cv, box.centerX(), box.bottom() - 11, box.w * .5, 4);
  // An oak frame round an arched head, pegged at its joints.
  castShadow(cv, 3, 4, 6, .5, [&] { wood(cv, arch(frame, 44), frame, t.timber, Grain::Along, 2.5); });
  for (double y : {frame.y + 60, frame.bottom() - 30})
    for (double x : {frame.x + 6, frame.right() - 6}) stud(cv, x, y, 1.6, Color::hex(0x4a3424));
  shade(cv, arch(leaf.inset(-2), 34), Color::hex(0x2a1a14), {.bevel = -1.5});
  // The leaf: five oak planks, each its own shade, under two iron straps whose hinges reach from the left.
  cv.clip(arch(leaf, 32), [&] {
    Rng& rng = cv.rng();
    const double pw = leaf.w / 5;
    for (int i = 0; i < 5; i++) {
      const Rect plank{leaf.x + i * pw, leaf.y, pw, leaf.h};
      const Color c = mix(oak, lighten(oak, .2), rng.uniform(0, .7));
      wood(cv, roundRect(plank.inset(.4)), plank, c, Grain::Along, 1);
      cv.stroke(segment(plank.x, leaf.y, plank.x, leaf.bottom()), darken(oak, .6), 1.4);
    }
    innerShadow(cv, arch(leaf, 32), 4, 6, .6);
    for (double y : {leaf.y + 28, leaf.bottom() - 20}) {
      const Shape strap = svgPath("M" + std::to_string(leaf.x - 2) + " " + std::to_string(y - 6) + " L" +
                                  std::to_string(leaf.right() - 26) + " " + std::to_string(y - 4) + " Q" +
                                  std::to_string(leaf.right() - 14) + " " + std::to_string(y) + " " +
                                  std::to_string(leaf.right() - 26) + " " + std::to_string(y + 4) + " L" +
                                  std::to_string(leaf.x - 2) + " " + std::to_string(y + 6) + " Z");
      castShadow(cv, 1, 2, 2, .5, [&] { shade(cv, strap, iron, {.bevel = 1.2, .gloss = .3}); });
      for (double x = leaf.x + 10; x < leaf.right() - 26; x += 24) stud(cv, x, y, 2, Color::hex(0x6a6468));
    }
  });
  // The plaque of three sockets, set in an oak mount with a brass rim and screwed to the planks.
  const Rect plaque{196, 130, 132, 60};
  castShadow(cv, 1.5, 3, 3, .55, [&] {
    wood(cv, roundRect(plaque.inset(-6), 8), plaque.inset(-6), Color::hex(0x5a3420), Grain::Across, 1.8);
  });
  brass(cv, roundRect(plaque.inset(-1), 6), 1);
  shade(cv, roundRect(plaque.inset(2), 5), kSlate, {.bevel = -1.5}, [&] {
    Rng& rng = cv.rng();
    for (int i = 0; i < 40; i++)
      cv.stroke(segment(rng.uniform(plaque.x, plaque.right()), rng.uniform(plaque.y, plaque.bottom()),
                        rng.uniform(plaque.x, plaque.right()), rng.uniform(plaque.y, plaque.bottom())),
                lighten(kSlate, .2).alpha(.12), .5);
  });
  // Each hollow sits exactly where its stone is drawn, so a set stone fills it.
  for (auto [kind, at] :
       {std::pair{0, kBlueSocket.stoneAt}, std::pair{2, kYellowSocket.stoneAt}, std::pair{1, kGreenSocket.stoneAt}})
    socket(cv, kind, stoneBox(at));
  for (double x : {plaque.x - 2, plaque.right() + 2}) stud(cv, x, plaque.centerY(), 2.4, kSteel);
  // The ring pull on its boss, and the keyless escutcheon's plate behind it.
  const double hx = box.centerX(), hy = 228;
  shade(cv, roundRect({hx - 10, hy - 26, 20, 30}, 5), iron, {.bevel = 1.2, .gloss = .3});
  tube(cv, ellipse(hx, hy + 4, 13), Color::hex(0x5a5458), 4);
  shade(cv, ellipse(hx, hy - 10, 4.5), Color::hex(0x5a5458), {.bevel = 1, .gloss = .5});
}

void doorOnWall(Canvas& cv) {
  const Rect wallBox = kDoorOnWallBox;
  cv.fit(wallBox, kDoorNear.w, kDoorNear.h, [&] { cv.at(-kDoorNear.x, -kDoorNear.y, 0, 1, [&] { stoneDoor(cv); }); });
}

// ---- the work lamps and their casts ----

LampShape lampShape(Rect r) {
  // The cone hangs high enough in its spot that its pull chain and brass pull hang below it inside the spot too.
  const double cx = r.centerX(), top = r.y + 35, mouth = r.bottom() - 17;
  return {polygon({{cx - 14, top}, {cx + 14, top}, {r.right() - 14, mouth}, {r.x + 14, mouth}}), cx, top, mouth,
          r.w / 2 - 15};
}

namespace {

void pullChain(Canvas& cv, const LampShape& lamp, double bottom, bool lit) {
  // A beaded chain from the lamp's socket beside the bulb, ending in a turned brass pull: a lamp to switch on.
  const double x = lamp.cx + 12, y0 = lamp.mouth + 1, pullTop = bottom - 10;
  for (double y = y0; y < pullTop; y += 1.7) cv.fill(ellipse(x, y, .9), darken(kSteel, lit ? 0 : .25));
  const Shape pull =
      svgPath("M" + std::to_string(x - 1.2) + " " + std::to_string(pullTop) + " C" + std::to_string(x - 4.5) + " " +
              std::to_string(pullTop + 4) + " " + std::to_string(x - 4) + " " + std::to_string(bottom) + " " +
              std::to_string(x) + " " + std::to_string(bottom) + " C" + std::to_string(x + 4) + " " +
              std::to_string(bottom) + " " + std::to_string(x + 4.5) + " " + std::to_string(pullTop + 4) + " " +
              std::to_string(x + 1.2) + " " + std::to_string(pullTop) + " Z");
  castShadow(cv, 1, 1.5, 1.2, .5, [&] { brass(cv, pull, .9); });
  cv.stroke(segment(x - 3.6, bottom - 4, x + 3.6, bottom - 4), darken(kBrass, .45), .7);
  cv.fill(ellipse(x - 1.5, pullTop + 3.5, .9, 1.6), kHighlight.alpha(.8));
}

}  // namespace

void workLamp(Canvas& cv, Rect r, bool lit, double rodTop) {
  // A copper cone on a short stem from a brass rose, all below the top bar; its rim is pierced with the switch
  // panel's frame.
  const LampShape lamp = lampShape(r);
  const double cx = lamp.cx;
  if (!lit) {
    castShadow(cv, 2, 3, 3, .45, [&] {
      // Hung by an iron rod from the beam overhead, so rose, stem and shade are one fixture.
      tube(cv, segment(cx, rodTop < 0 ? r.y - 4 : rodTop, cx, lamp.top - 12), kIron, 2.4);
      brass(cv, ellipse(cx, lamp.top - 9, 6, 4.5), .8);
      tube(cv, segment(cx, lamp.top - 6, cx, lamp.top + 1), Color::hex(0x3a2a22), 3);
      shade(cv, lamp.cone, kCopper, {.bevel = 1.5, .gloss = .6});
    });
    // Spun copper: lit on the left, turning dark round the far side, a bright streak where the lamp catches it.
    cv.fill(lamp.cone, Paint::linear({r.x + 14, 0}, {r.right() - 14, 0},
                                     {{0, kHighlight.alpha(.2)}, {.3, kPlum.alpha(0)}, {1, kPlum.alpha(.4)}}));
    cv.fill(
        polygon(
            {{cx - 8, lamp.top + 2}, {cx - 5, lamp.top + 2}, {r.x + 30, lamp.mouth - 2}, {r.x + 24, lamp.mouth - 2}}),
        kHighlight.alpha(.35));
    // Inside, the shade is dark: tinned copper in its own shadow, only its near lip catching the window, and the
    // bulb hanging in it grey glass with its filament dark, switched off. A pale lining read as a lamp already lit.
    shade(cv, ellipse(cx, lamp.mouth, lamp.mouthRx, 6), darken(kCopper, .45), {.bevel = -1});
    cv.fill(ellipse(cx, lamp.mouth + 1, lamp.mouthRx - 3, 4.2),
            Paint::radial({cx - lamp.mouthRx * .3, lamp.mouth + 2}, lamp.mouthRx,
                          {{0, Color::hex(0x8a6a52, .55)}, {.6, Color::hex(0x5a3a2a, .5)}, {1, darken(kCopper, .6).alpha(.4)}}));
    const Shape bulb = ellipse(cx, lamp.mouth + 3.5, 6, 5.2);
    glass(cv, bulb, Color::hex(0xa8a49c));
    cv.stroke(svgPath("M" + std::to_string(cx - 2.5) + " " + std::to_string(lamp.mouth + 3) + " Q" + std::to_string(cx) +
                      " " + std::to_string(lamp.mouth + 6) + " " + std::to_string(cx + 2.5) + " " +
                      std::to_string(lamp.mouth + 3)),
              Color::hex(0x6a5040, .8), .6);
    cv.fill(ellipse(cx - 2.4, lamp.mouth + 1.8, 1.6, 1.1), kHighlight.alpha(.85));
    tube(cv, segment(lamp.mouthRx * -1 + cx + 2, lamp.mouth, lamp.mouthRx + cx - 2, lamp.mouth), darken(kCopper, .3),
         1.6);
    shade(cv, ellipse(cx, lamp.top, 14, 3.5), lighten(kCopper, .2), {.bevel = .8});
  } else {
    softShape(cv, ellipse(cx, lamp.mouth + 1, lamp.mouthRx + 6, 8), Color::hex(0xffe0a0).alpha(.9), 4);
    shade(cv, ellipse(cx, lamp.mouth, lamp.mouthRx, 6), Color::hex(0xfff0c0), {.bevel = 0, .outline = false});
    glow(cv, ellipse(cx, lamp.mouth, lamp.mouthRx, 6));
    const Shape bulb = ellipse(cx, lamp.mouth + 3, 7, 6);
    shade(cv, bulb, Color::hex(0xfff6d8), {.bevel = 0, .outline = false});
    glow(cv, bulb);
  }
  // Pulled, the chain hangs a link lower.
  pullChain(cv, lamp, r.bottom() - (lit ? 0 : 1.5), lit);
}

void lampCast(Canvas& cv, Point c, int row) {
  // The frame as the lamp's pierced rim throws it down the limewash: light through the shade's own punched holes, so
  // it lands keystoned (wider below, as a lamp above casts it), its outline a ring of light spots, its cells soft-
  // edged. Players read it at a glance only while its three states stay far apart in value: the code's cells burn
  // warm-white with a halo, the lit row's other cells are dim rings over the plate's shadow, and the other row is one
  // solid band of shadow.
  const Rect frame{c.x - 44, c.y - 26, 88, 52};
  auto onWall = [&](Point p) {
    const double t = (p.y - frame.y) / frame.h;
    return Point{c.x + (p.x - c.x) * (.93 + .14 * t), p.y};
  };
  auto quad = [&](Rect r) {
    return polygon(
        {onWall({r.x, r.y}), onWall({r.right(), r.y}), onWall({r.right(), r.bottom()}), onWall({r.x, r.bottom()})});
  };
  const Color light = Color::hex(0xffc870), core = Color::hex(0xffe6b0);
  // The stencil's plate shades the pool behind the holes, so the light spots read by contrast.
  softShape(cv, quad(frame.inset(-8)), light.alpha(.28), 9);
  softShape(cv, quad(frame.inset(1)), Color::hex(0x4a2a1a).alpha(.3), 3);
  // The outline: a row of punched holes round the frame, each a small spot of light.
  std::vector<Point> ring;
  const double crest = frame.h * .06, k = frame.w * .12, top = frame.y + crest;
  for (double x = frame.x + 6; x <= frame.right() - 6; x += 4.4) {
    const double d = std::abs(x - frame.centerX());
    ring.push_back({x, d < k ? top - crest * 1.3 * (1 - (d / k) * (d / k)) : top});
    ring.push_back({x, frame.bottom() - 1.5});
  }
  for (double y = top + 5; y < frame.bottom() - 3; y += 4.4) {
    ring.push_back({frame.x + 1.5, y});
    ring.push_back({frame.right() - 1.5, y});
  }
  // The spots fade away from the lamp's axis, each blurred by the distance from the shade to the wall.
  auto falloff = [&](Point p) {
    const double dx = (p.x - c.x) / frame.w, dy = (p.y - frame.y) / frame.h;
    return std::clamp(1 - .9 * (dx * dx) - .25 * dy, .45, 1.0);
  };
  softShape(cv, quad(frame), core.alpha(.1), 6);
  for (Point p : ring) {
    const Point q = onWall(p);
    softShape(cv, ellipse(q.x, q.y, 1.9), core.alpha(.9 * falloff(p)), .95);
  }
  const double cw = 16, ch = 13, gap = 4, x0 = frame.x + (frame.w - 4 * cw - 3 * gap) / 2;
  for (int rr = 0; rr < 2; rr++) {
    const double y = frame.y + 11 + rr * (ch + 5);
    if (rr != row) {
      const Rect band{x0 - 1.5, y - 1.5, 4 * cw + 3 * gap + 3, ch + 3};
      softShape(cv, quad(band), Color::hex(0x2a1a14).alpha(.66), 1.7);
      continue;
    }
    for (int i = 0; i < 4; i++) {
      Rect cell{x0 + i * (cw + gap), y, cw, ch};
      const double f = falloff({cell.centerX(), cell.centerY()});
      if (kWallLock.code[rr * 4 + i]) {
        softShape(cv, quad(cell.inset(-5)), core.alpha(.7 * f), 7);
        const Shape lit = quad(cell.inset(.5));
        softShape(cv, lit, Color::hex(0xfff8e8).alpha(.7 + .3 * f), 1.3);
        glow(cv, lit);
      } else {
        softShape(cv, quad(cell), Color::hex(0x3a2418).alpha(.25), 1.1);
        softShape(cv, quad(cell) + quad(cell.inset(1.5)), core.alpha(.6 * f), 1);
      }
    }
  }
}

}  // namespace art::room23
