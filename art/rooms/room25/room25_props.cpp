// The compartment's props: the strongbox, the dial box, the knob chest, the bunk, the toilet, the window and its grime,
// the curtained cubby, the door with its star sockets and the sampler; the stars, cards and brush. Lock props are drawn
// in their close-up's coordinates from the layout.
#include <array>
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/decor.h"
#include "props/lock.h"
#include "props/symbols.h"
#include "props/word_lock.h"
#include "rooms/room25/room25.h"

namespace art::room25 {

using namespace level25;
using namespace palette;

namespace {

constexpr Color kSteelGreen = Color::hex(0x3d5a4a);
constexpr Color kPine = Color::hex(0xa0603a);          // the polished teak of the fittings
constexpr Color kDoorMahogany = Color::hex(0x9a5434);  // darker than the veneer, so the door stands out
constexpr Color kStripe = Color::hex(0xd8b870);
constexpr Color kStarColors[3] = {Color::hex(0x3c74c8), Color::hex(0x4a9c4e), Color::hex(0xf2c030)};
constexpr const char* kStarNames[3] = {"blue", "green", "yellow"};  // the colour matches' records
// Each star has its own outline as well as its colour and mark, so that in grey it still tells apart from the
// others: the blue one eight points, the green one four, the yellow one five; its socket and its wall's plate agree.
constexpr int kStarPoints[3] = {8, 4, 5};
constexpr double kStarWaist[3] = {.66, .38, .45};  // the notches' radius, as a share of the points'

Shape starOf(int which, double cx, double cy, double outer, double grow = 0) {
  return star(cx, cy, outer + grow, outer * kStarWaist[which] + grow * .75, kStarPoints[which]);
}
constexpr Color kKnobColors[3] = {Color::hex(0xc8302c), Color::hex(0x3e9a44), Color::hex(0x2f5fb8)};

Rect box(const room::Rect& r) {
  return r;
}
Rect square(room::Point at, double size) {
  return {at.x, at.y, size, size};
}
Point centreOf(room::Point at, double size) {
  return {at.x + size / 2, at.y + size / 2};
}

// A small curved arrow above a turning part: a tap turns it on, clockwise.
void turnArrow(Canvas& cv, Point c, double r, Color col) {
  cv.stroke(svgPath("M" + std::to_string(c.x - r * .8) + " " + std::to_string(c.y - r * .6) + " Q" +
                    std::to_string(c.x) + " " + std::to_string(c.y - r * 1.25) + " " + std::to_string(c.x + r * .8) +
                    " " + std::to_string(c.y - r * .6)),
            col, 1.8);
  double x = c.x + r * .8, y = c.y - r * .6;
  cv.fill(polygon({{x + 4, y - 4}, {x + 2, y + 4}, {x - 5, y}}), col);
}

// The navy wool of the railway, with a gold stripe: blanket, curtain.
void check(Canvas& cv, Rect r, double cell) {
  cv.fill(roundRect(r), kTrainTheme.cloth);
  for (double y = r.y + cell; y < r.bottom(); y += cell * 3) {
    cv.fill(roundRect({r.x, y, r.w, cell * .35}), kStripe.alpha(.8));
    cv.fill(roundRect({r.x, y + cell * .6, r.w, cell * .15}), kStripe.alpha(.6));
  }
  for (double x = r.x; x < r.right(); x += 3) cv.stroke(segment(x, r.y, x, r.bottom()), kPlum.alpha(.06), .6);
}

// A twisted cord round r: the border shared by the sampler and the knob panel.
void ropeBorder(Canvas& cv, Rect r, double width) {
  Shape ring = roundRect(r, width);
  cv.stroke(ring, darken(kBrass, .35), width);
  cv.stroke(ring, kBrass, width * .7);
  double per = 2 * (r.w + r.h);
  for (double d = 0; d < per; d += width * 1.1) {
    Point p = d < r.w             ? Point{r.x + d, r.y}
              : d < r.w + r.h     ? Point{r.right(), r.y + d - r.w}
              : d < 2 * r.w + r.h ? Point{r.right() - (d - r.w - r.h), r.bottom()}
                                  : Point{r.x, r.bottom() - (d - 2 * r.w - r.h)};
    cv.stroke(segment(p.x - width * .35, p.y + width * .35, p.x + width * .35, p.y - width * .35), darken(kBrass, .45),
              width * .25);
  }
}

// A sunk round hole for a dial or knob face, with a brass ring `lip` wide.
void faceHole(Canvas& cv, Point c, double r, double lip = 4) {
  shade(cv, ellipse(c.x, c.y, r + lip), darken(kBrass, .1), {.bevel = 1.4, .gloss = .5});
  cv.fill(ellipse(c.x, c.y, r), darken(kTrainTheme.timber, .6));
  innerShadow(cv, ellipse(c.x, c.y, r), 1.5, 2, .6);
}

void cloud(Canvas& cv, Rect r) {
  cv.fit(r, 20, 20, [&] {
    shade(cv,
          svgPath("M4 15.5 C0.5 15.5 0.5 10 4.5 10 C4.5 5.5 10 4.5 11.5 8 C13 5 17.5 6.5 16.5 10.5 C20 10.5 20 15.5 16 "
                  "15.5 Z"),
          Color::hex(0xd8e0ec), {.bevel = 1});
  });
}

}  // namespace

// ---- faces ----

void dialFace(Canvas& cv, int face, Rect r) {
  shade(cv, ellipseIn(r), Color::hex(0x2c3f6b), {.bevel = 1.4, .gloss = .3});
  Rect e = r.inset(r.w * .18);
  if (face == kMoon) emblem(cv, Emblem::Moon, e);
  if (face == kSun) emblem(cv, Emblem::Sun, e);
  if (face == kCloud) cloud(cv, e);
  // The pointer at the top shows which way is up as the dial turns.
  cv.fill(polygon({{r.centerX() - r.w * .07, r.y + r.h * .04},
                   {r.centerX() + r.w * .07, r.y + r.h * .04},
                   {r.centerX(), r.y + r.h * .14}}),
          kCream);
}

void knobFace(Canvas& cv, int face, Rect r) {
  shade(cv, ellipseIn(r), kCream, {.bevel = 1.2, .gloss = .4});
  Rect e = r.inset(r.w * .22);
  Color c = kKnobColors[face];
  if (face == kRedCircle) shade(cv, ellipseIn(e), c, {.bevel = .8});
  if (face == kGreenTriangle)
    shade(cv, polygon({{e.centerX(), e.y}, {e.right(), e.bottom() - e.h * .08}, {e.x, e.bottom() - e.h * .08}}), c,
          {.bevel = .8});
  if (face == kBlueSquare) shade(cv, roundRect(e.inset(e.w * .08), 1), c, {.bevel = .8});
}

// ---- the strongbox: number lock ----

namespace {
// The strongbox's body in its close-up: round its wheels' tap cells, below the back button's corner (y 120), reaching
// as far left of the wheels as they stand right of the screen's middle, so that the box stands centred. Its door
// hangs on two hinges at the left edge, with a lever handle between them and the wheels.
constexpr Rect kStrongbox{46, 122, 390, 132};
constexpr Color kBoxSteel = Color::hex(0x466652);

void boxRivets(Canvas& cv, Rect r, double step) {
  for (double x = r.x; x <= r.right() + .1; x += step)
    for (double y : {r.y, r.bottom()}) stud(cv, x, y, 2.2, Color::hex(0xc8a060));
}
}  // namespace

void strongboxWindows(Canvas& cv) {
  for (int i = 0; i < 2; i++) {
    const Point c = centreOf(kNumLock.faceAt[i], kDigitSize);
    const Rect win{c.x - 31, c.y - 30, 62, 60};
    const Shape face = roundRect(win, 6);
    cv.fill(face, kCream);
    drumCurve(cv, face, win);
    innerShadow(cv, face, 2, 3, .45);
  }
}

void strongbox(Canvas& cv) {
  const Rect body = kStrongbox;
  contactShadow(cv, body.centerX(), body.bottom() + 2, body.w * .55, 9);
  castShadow(cv, 5, 6, 6, .5, [&] {
    // The box's top edge seen a little from above: its thickness shows as a lighter lip.
    metal(cv, roundRect({body.x + 6, body.y - 10, body.w - 12, 14}, 6), lighten(kBoxSteel, .12), 1.2);
    metal(cv, roundRect(body, 12), kBoxSteel, 2.6);
  });
  // Brushed steel: fine level streaks across the body.
  cv.clip(roundRect(body, 12), [&] {
    Rng& rng = cv.rng();
    for (int i = 0; i < 90; i++) {
      const double y = rng.uniform(body.y, body.bottom()), x = rng.uniform(body.x - 40, body.right());
      cv.stroke(segment(x, y, x + rng.uniform(40, 140), y), (i % 2 ? kHighlight : kPlum).alpha(.05), .8);
    }
  });
  // The door set into the body: a sunk seam a hand's width in, banded with rivets along its top and foot.
  const Rect door = body.inset(9);
  cv.stroke(roundRect(door, 8), darken(kBoxSteel, .6), 1.8);
  cv.stroke(roundRect(door.moved(.8, .8), 8), lighten(kBoxSteel, .3).alpha(.5), .8);
  boxRivets(cv, {body.x + 22, body.y + 4.5, body.w - 44, body.h - 9}, 24);
  for (double x : {body.x + 5, body.right() - 5})
    for (double y : {body.y + 5, body.bottom() - 5}) stud(cv, x, y, 3, Color::hex(0xc8a060));
  // Two heavy hinges on the left edge.
  for (double y : {body.y + 22, body.bottom() - 46}) {
    castShadow(cv, 1.5, 2, 2, .45, [&] {
      metal(cv, roundRect({body.x - 6, y, 12, 24}, 4), darken(kSteel, .25), 1.2);
      metal(cv, roundRect({body.x + 4, y + 4, 34, 16}, 3), darken(kBoxSteel, .35), 1);
    });
    stud(cv, body.x + 16, y + 12, 2.2, darken(kSteel, .1));
    stud(cv, body.x + 30, y + 12, 2.2, darken(kSteel, .1));
  }
  // The lever handle on its round boss, between the hinges and the wheels.
  const Point h{138, body.centerY()};
  castShadow(cv, 2, 3, 3, .5, [&] {
    shade(cv, ellipse(h.x, h.y, 22), darken(kBrass, .3), {.bevel = 1.6, .gloss = .4});
    shade(cv, ellipse(h.x, h.y, 15), darken(kBrass, .5), {.bevel = -1});
    metal(cv, roundRect({h.x - 6, h.y - 6, 62, 12}, 6), darken(kSteel, .45), 1.4);
    shade(cv, ellipse(h.x, h.y, 8), darken(kBrass, .2), {.bevel = 1.2, .gloss = .5});
  });
  for (int i = 0; i < 2; i++) {
    Point c = centreOf(kNumLock.faceAt[i], kDigitSize);
    Rect win{c.x - 31, c.y - 30, 62, 60};
    // A sunk brass bezel with four screws, the wheel's cream drum turning behind its glass.
    shade(cv, roundRect(win.inset(-8), 10), darken(kBoxSteel, .45), {.bevel = -1.2});
    shade(cv, roundRect(win.inset(-5), 8), darken(kBrass, .4), {.bevel = 1.4, .gloss = .3});
    for (double dx : {-34.0, 34.0})
      for (double dy : {-33.0, 33.0}) stud(cv, c.x + dx, c.y + dy, 1.6, darken(kBrass, .2));
    // The wheel's tag, enamelled on a brass roundel: a blue triangle on the left, a red circle on the right, as the
    // cards' pips.
    Rect tag{c.x - 8, body.y + 4, 16, 16};
    brass(cv, ellipse(tag.centerX(), tag.centerY() + .5, 10.5, 9.5), .8);
    if (i == 0)
      shade(cv,
            polygon({{tag.centerX(), tag.y + 1}, {tag.right() - 1, tag.bottom() - 2}, {tag.x + 1, tag.bottom() - 2}}),
            Color::hex(0x2f5fb8), {.bevel = .8, .gloss = .6});
    else
      shade(cv, ellipseIn(tag.inset(1.5)), Color::hex(0xc8302c), {.bevel = .8, .gloss = .6});
    // A tap turns the wheel on: the arrow under the window points down the wheel's way.
    double y = win.bottom() + 12;
    shade(cv, polygon({{c.x - 7, y - 4}, {c.x + 7, y - 4}, {c.x, y + 4}}), darken(kCream, .15), {.bevel = .5});
  }
  strongboxWindows(cv);
}

void strongboxOnWall(Canvas& cv) {
  strongbox(cv);
  // The wheels stand at their first figures, painted as the close-up's own digit pictures, a little bolder so that
  // they still read across the compartment.
  for (int i = 0; i < 2; i++) wheelDigit(cv, kNumLock.start[i], kNumLock.faceAt[i], 3.5);
}

void strongboxOpen(Canvas& cv) {
  const Rect outer = kStrongbox;
  const Rect mouth = outer.inset(10);
  castShadow(cv, 5, 6, 6, .5, [&] {
    metal(cv, roundRect({outer.x + 6, outer.y - 10, outer.w - 12, 14}, 6), lighten(kBoxSteel, .12), 1.2);
    metal(cv, roundRect(outer, 12), kBoxSteel, 2.6);
  });
  // The hollow, deep: the back wall far in, the inner walls running to it in perspective, lit from the upper left
  // so the left wall and the floor catch the light and the ceiling and right wall fall into shadow.
  const Rect back{mouth.x + 34, mouth.y + 22, mouth.w - 60, mouth.h - 40};
  const Color inner = darken(kBoxSteel, .35);
  cv.fill(roundRect(mouth, 6), darken(inner, .5));
  cv.fill(polygon({{mouth.x, mouth.y}, {mouth.right(), mouth.y}, {back.right(), back.y}, {back.x, back.y}}),
          darken(inner, .7));
  cv.fill(polygon({{mouth.x, mouth.y}, {back.x, back.y}, {back.x, back.bottom()}, {mouth.x, mouth.bottom()}}),
          Paint::linear({mouth.x, 0}, {back.x, 0}, {{0, inner}, {1, darken(inner, .35)}}));
  cv.fill(polygon({{mouth.right(), mouth.y},
                   {back.right(), back.y},
                   {back.right(), back.bottom()},
                   {mouth.right(), mouth.bottom()}}),
          darken(inner, .62));
  // The floor lined in red felt, lighter towards the mouth.
  const Color felt = Color::hex(0x7a2c30);
  const Shape floor = polygon({{mouth.x, mouth.bottom()},
                               {back.x, back.bottom()},
                               {back.right(), back.bottom()},
                               {mouth.right(), mouth.bottom()}});
  cv.fill(floor,
          Paint::vertical({0, back.bottom(), 1, mouth.bottom() - back.bottom()}, {{0, darken(felt, .45)}, {1, felt}}));
  cv.fill(roundRect(back), Paint::vertical(back, {{0, darken(inner, .45)}, {1, darken(inner, .2)}}));
  // The seams where the walls meet, and the back's rivets.
  for (auto [x0, y0, x1, y1] :
       {std::array{mouth.x, mouth.y, back.x, back.y}, std::array{mouth.right(), mouth.y, back.right(), back.y},
        std::array{mouth.x, mouth.bottom(), back.x, back.bottom()},
        std::array{mouth.right(), mouth.bottom(), back.right(), back.bottom()}})
    cv.stroke(segment(x0, y0, x1, y1), kPlum.alpha(.45), 1.2);
  for (double x = back.x + 14; x < back.right() - 8; x += 30) stud(cv, x, back.y + 6, 1.6, darken(kSteel, .4));
  innerShadow(cv, roundRect(mouth, 6), 6, 10, .8);
  // The star's cushion of red velvet under its place, with its shadow on the felt.
  const Point starAt = centreOf(kNumLock.star.drawAt, 180 * kNumLock.star.scale);
  // A teak jewel tray lined in red velvet, the star's shape pressed into the velvet where it lay.
  Rect tray{starAt.x - 44, starAt.y + 6, 88, 20};
  contactShadow(cv, tray.centerX(), tray.bottom() + 1, tray.w * .6, 5);
  const Shape top =
      polygon({{tray.x + 8, tray.y}, {tray.right() - 8, tray.y}, {tray.right(), tray.y + 12}, {tray.x, tray.y + 12}});
  wood(cv, top, tray, darken(kTrainTheme.timber, .15), Grain::Across, 1);
  shade(cv, roundRect({tray.x, tray.y + 12, tray.w, 8}, 1.5), darken(kTrainTheme.timber, .35), {.bevel = .8});
  const Shape velvet = polygon({{tray.x + 12, tray.y + 2.5},
                                {tray.right() - 12, tray.y + 2.5},
                                {tray.right() - 5, tray.y + 10},
                                {tray.x + 5, tray.y + 10}});
  fabric(cv, velvet, Color::hex(0x8a2a32), 1.4);
  std::vector<Point> hollow;
  const int which = 1, points = kStarPoints[which];  // the green star's hollow, seen flat from the front
  for (int i = 0; i < 2 * points; i++) {
    const double a = -M_PI / 2 + i * M_PI / points, rr = i % 2 ? 20 * kStarWaist[which] : 20;
    hollow.push_back({tray.centerX() + rr * std::cos(a), tray.y + 6.3 + rr * std::sin(a) * .22});
  }
  cv.fill(polygon(hollow), darken(Color::hex(0x8a2a32), .4));
  innerShadow(cv, polygon(hollow), 1, 1.5, .6);
  // The rim's thickness: a lit steel edge round the mouth.
  cv.stroke(roundRect(mouth, 6), lighten(kBoxSteel, .25), 2);
  // The door swung wide on its left hinges: seen nearly edge on, its thick edge and its inside with the wheels'
  // housing and the bolts that held it.
  castShadow(cv, 4, 4, 5, .5, [&] {
    const double x0 = outer.x + 2, x1 = outer.x - 30;
    metal(cv, polygon({{x1, outer.y - 14}, {x0, outer.y + 2}, {x0, outer.bottom() - 2}, {x1, outer.bottom() + 14}}),
          darken(kBoxSteel, .15), 1.2);
    metal(
        cv,
        polygon({{x1 - 8, outer.y - 12}, {x1, outer.y - 14}, {x1, outer.bottom() + 14}, {x1 - 8, outer.bottom() + 12}}),
        darken(kBoxSteel, .45), .6);
    for (double t : {.3, .6})
      metal(cv, roundRect({x1 + 6, outer.y + outer.h * t, (x0 - x1) - 10, 9}, 3), darken(kSteel, .05), .8);
  });
}

// ---- the dial box: button lock ----

namespace {
// The dial box's body in its close-up: tall enough that it stands on the one shelf that also carries the brush.
constexpr Rect kDialBody{184, 120, 186, 174};
}  // namespace

void dialBox(Canvas& cv) {
  // The box stands on a long teak shelf screwed to the veneer, the same board the brush lies on beside the toilet,
  // held by two brass knees.
  const Rect body = kDialBody;
  const Rect shelf{190, body.bottom(), 222, 14};
  castShadow(cv, 4, 5, 5, .45, [&] {
    for (double x : {214.0, 388.0}) {
      brass(cv, roundRect({x - 4, shelf.bottom() - 2, 8, 12}, 3), 1);
      tube(cv,
           svgPath("M" + std::to_string(x) + " 318 Q" + std::to_string(x + (x < 300 ? 4 : -4)) + " " +
                   std::to_string(shelf.bottom() + 4) + " " + std::to_string(x + (x < 300 ? 22 : -22)) + " " +
                   std::to_string(shelf.bottom() + 1)),
           darken(kBrass, .25), 4);
      stud(cv, x, shelf.bottom() + 5, 2, darken(kBrass, .3));
    }
    wood(cv, roundRect(shelf, 3), shelf, darken(kTrainTheme.timber, .25), Grain::Across, 1.6);
  });
  // The shelf's lit front edge, so the box reads as standing on it.
  cv.fill(roundRect({shelf.x + 2, shelf.y + 1, shelf.w - 4, 1.6}, .8), kHighlight.alpha(.35));
  castShadow(cv, 5, 5, 5, .5, [&] {
    wood(cv, roundRect(body, 8), body, kPine, Grain::Across, 2);
    wood(cv, roundRect({body.x - 6, body.y - 16, body.w + 12, 20}, 6), body, darken(kPine, .15), Grain::Across, 2);
  });
  contactShadow(cv, body.centerX(), body.bottom(), body.w * .5, 4);
  // The box's sides turn from the lamp: a lit left edge, the right falling into shade; a sunk panel under the dials
  // and a plinth moulding where it stands.
  cv.fill(roundRect(body, 8), Paint::linear({body.x, 0}, {body.right(), 0},
                                            {{0, kPlum.alpha(0)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.24)}}));
  wood(cv, roundRect({body.x + 18, 248, body.w - 36, 30}, 5), body, darken(kPine, .14), Grain::Across, -1.2);
  shade(cv, roundRect({body.x - 2, body.bottom() - 8, body.w + 4, 8}, 2), darken(kPine, .22), {.bevel = 1});
  for (int i = 0; i < 2; i++) {
    Point c = centreOf(kStrLock.faceAt[i], kDialFaceSize);
    // A brass bezel round each dial's hole.
    shade(cv, ellipse(c.x, c.y, kDialFaceSize / 2 + 6), darken(kBrass, .15), {.bevel = 1.4, .gloss = .6});
    faceHole(cv, c, kDialFaceSize / 2 + 1);
    turnArrow(cv, {c.x, c.y - 4}, 30, darken(kBrass, .2));
  }
  stud(cv, body.centerX(), body.y - 6, 4);
}

void dialBoxOnWall(Canvas& cv) {
  dialBox(cv);
  // The dials show the faces they start on, painted as the close-up's own face pictures.
  for (int i = 0; i < 2; i++) dialFace(cv, kStrLock.start[i], square(kStrLock.faceAt[i], kDialFaceSize).inset(1));
}

void dialBoxShut(Canvas& cv) {
  dialBox(cv);
  // A sliding cover of the same teak drawn across the dials, a turned pull at its middle.
  const Rect body = kDialBody;
  const Rect cover{body.x + 10, body.y + 30, body.w - 20, 96};
  castShadow(cv, 2, 3, 3, .45, [&] { wood(cv, roundRect(cover, 6), cover, kPine, Grain::Across, 2); });
  wood(cv, roundRect(cover.inset(10), 4), cover, darken(kPine, .12), Grain::Across, -1.2);
  shade(cv, ellipse(cover.centerX(), cover.centerY(), 7), darken(kBrass, .2), {.bevel = 1.2, .gloss = .5});
}

void dialHoles(Canvas& cv) {
  for (int i = 0; i < 2; i++) faceHole(cv, centreOf(kStrLock.faceAt[i], kDialFaceSize), kDialFaceSize / 2 + 1);
}

void dialBoxOpen(Canvas& cv) {
  const Rect body = kDialBody;
  // The lid stands up behind the box on two brass hinges, leaning back and so foreshortened, its top below the time
  // plate: its inner face, panelled and darker, and its thickness along the top edge where the light catches it.
  const Rect lid{body.x - 6, body.y - 44, body.w + 12, 36};
  castShadow(cv, 3, 4, 4, .45, [&] {
    wood(cv, roundRect({lid.x, lid.y - 7, lid.w, 12}, 5), lid, lighten(kPine, .05), Grain::Across, 1.6);
    wood(cv, roundRect(lid, 6), lid, darken(kPine, .25), Grain::Across, 2);
  });
  wood(cv, roundRect(lid.inset(7), 4), lid, darken(kPine, .38), Grain::Across, -1.2);
  cv.fill(roundRect(lid), Paint::vertical(lid, {{0, kPlum.alpha(.05)}, {1, kPlum.alpha(.35)}}));
  for (double x : {body.x + 30, body.right() - 46}) {
    castShadow(cv, 1, 2, 2, .45, [&] {
      brass(cv, roundRect({x, lid.bottom() - 6, 16, 14}, 2), 1.2);
      tube(cv, segment(x, lid.bottom() + 1, x + 16, lid.bottom() + 1), darken(kBrass, .2), 4);
    });
    for (double dx : {4.0, 12.0}) stud(cv, x + dx, lid.bottom() - 2, 1.2, darken(kBrass, .35));
  }
  Rect tray{body.x + 8, body.y + 8, body.w - 16, body.h - 16};
  wood(cv, roundRect(body, 8), body, kPine, Grain::Across, 2);
  cv.fill(roundRect(tray, 5), darken(kTrainTheme.timber, .55));
  innerShadow(cv, roundRect(tray, 5), 4, 6, .7);
  // Packing straw heaped in the tray: a golden bed, then long bent stalks laid every way over it, darker ones
  // under, pale sunlit ones on top, a few hollow ends showing.
  cv.clip(roundRect(tray, 5), [&] {
    Rng& rng = cv.rng();
    const double top = tray.y + 46;
    cv.fill(svgPath("M" + std::to_string(tray.x) + " " + std::to_string(top + 10) + " Q" +
                    std::to_string(tray.x + tray.w * .3) + " " + std::to_string(top - 6) + " " +
                    std::to_string(tray.centerX()) + " " + std::to_string(top + 4) + " Q" +
                    std::to_string(tray.x + tray.w * .75) + " " + std::to_string(top + 12) + " " +
                    std::to_string(tray.right()) + " " + std::to_string(top) + " L" + std::to_string(tray.right()) +
                    " " + std::to_string(tray.bottom()) + " L" + std::to_string(tray.x) + " " +
                    std::to_string(tray.bottom()) + " Z"),
            Paint::vertical({0, top, 1, tray.bottom() - top}, {{0, Color::hex(0xb08a3a)}, {1, Color::hex(0x6a4a22)}}));
    const Color stalks[4] = {Color::hex(0x8a6a2a), Color::hex(0xc09a48), Color::hex(0xd8b860), Color::hex(0xf0d890)};
    for (int layer = 0; layer < 4; layer++)
      for (int i = 0; i < 70; i++) {
        const double x = rng.uniform(tray.x - 10, tray.right() + 4);
        const double y = rng.uniform(top + 2 + (3 - layer) * 4, tray.bottom() + 4);
        const double len = rng.uniform(14, 34), a = rng.uniform(-.5, .5) + (rng.uniform() < .3 ? 1.2 : 0);
        const double ex = x + std::cos(a) * len, ey = y + std::sin(a) * len * .5;
        const double bend = rng.uniform(-5, 5);
        const Shape stalk =
            svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " Q" + std::to_string((x + ex) / 2) + " " +
                    std::to_string((y + ey) / 2 + bend) + " " + std::to_string(ex) + " " + std::to_string(ey));
        cv.stroke(stalk, darken(stalks[layer], .35).alpha(.6), 1.9);
        cv.stroke(stalk, stalks[layer], 1.1);
        if (layer == 3 && i % 3 == 0) cv.fill(ellipse(ex, ey, 1, .7), darken(stalks[0], .3));
      }
    innerShadow(cv, roundRect(tray, 5), 4, 6, .5);
  });
}

// ---- the knob chest: colour lock ----

namespace {
constexpr Rect kKnobPanel{276, 130, 110, 80};
// The bench whole in its close-up, its right end short of the screen's edge.
constexpr Rect kChest{156, 100, 310, 118};
}  // namespace

void knobChest(Canvas& cv) {
  contactShadow(cv, kChest.centerX(), kChest.bottom(), kChest.w * .55, 8);
  castShadow(cv, 5, 5, 5, .5, [&] {
    // The seat seen a little from above, receding towards the floor's vanishing point, lit along its front edge.
    const double back = kChest.y - 16, front = kChest.y - 4;
    const Shape seat = polygon({{kChest.x - 4, front},
                                {kChest.right() + 4, front},
                                {kChest.right() + 4 - (kChest.right() - 240) * .06, back},
                                {kChest.x - 4 + (240 - kChest.x) * .06, back}});
    wood(cv, seat, {kChest.x, back, kChest.w, front - back}, lighten(kTrainTheme.timber, .06), Grain::Across, 1);
    cv.fill(seat, Paint::vertical({0, back, 1, front - back}, {{0, kPlum.alpha(.22)}, {1, kHighlight.alpha(.12)}}));
    wood(cv, roundRect(kChest, 6), kChest, kTrainTheme.timber, Grain::Across, 2);
    wood(cv, roundRect({kChest.x - 4, kChest.y - 6, kChest.w + 8, 14}, 4), kChest, darken(kTrainTheme.timber, .2),
         Grain::Across, 1.6);
  });
  cv.fill(roundRect({kChest.x - 2, kChest.y - 5.5, kChest.w + 4, 1.6}, .8), kHighlight.alpha(.4));
  for (double x : {kChest.x + 14, kChest.right() - 14})
    metal(cv, roundRect({x - 5, kChest.y + 8, 10, kChest.h - 16}, 2), kIron);
  shade(cv, roundRect(kKnobPanel, 6), Color::hex(0x2c3f4b), {.bevel = -1.4});
  ropeBorder(cv, kKnobPanel.inset(-3), 5);
  for (int i = 0; i < 3; i++) {
    Point c = centreOf(kColorLock.faceAt[i], kColorFaceSize);
    faceHole(cv, c, kColorFaceSize / 2, 1.6);
    double y = c.y + 19;
    cv.fill(polygon({{c.x - 4, y - 2}, {c.x + 4, y - 2}, {c.x, y + 3}}), kCream.alpha(.8));
  }
}

void knobChestOnWall(Canvas& cv) {
  knobChest(cv);
  // The knobs show the colours they start on, painted as the close-up's own knob pictures.
  for (int i = 0; i < 3; i++)
    knobFace(cv, kColorLock.start[i], square(kColorLock.faceAt[i], kColorFaceSize).inset(1));
}

void knobHoles(Canvas& cv) {
  for (int i = 0; i < 3; i++) faceHole(cv, centreOf(kColorLock.faceAt[i], kColorFaceSize), kColorFaceSize / 2, 1.6);
}

void knobChestOpen(Canvas& cv) {
  // The knob panel is a little door in the chest's front: open, its niche is seen a little from above, its back far
  // in and dark, its floor lit towards the mouth, the star lying on that floor.
  const Rect mouth = kKnobPanel.inset(2);
  const Color teak = kTrainTheme.timber;
  wood(cv, roundRect(kKnobPanel.inset(-6), 6), kChest, teak, Grain::Across, 2);
  const Rect back{mouth.x + 16, mouth.y + 12, mouth.w - 32, mouth.h - 34};
  cv.fill(roundRect(mouth, 4), darken(teak, .7));
  cv.fill(polygon({{mouth.x, mouth.y}, {mouth.right(), mouth.y}, {back.right(), back.y}, {back.x, back.y}}),
          darken(teak, .82));
  cv.fill(polygon({{mouth.x, mouth.y}, {back.x, back.y}, {back.x, back.bottom()}, {mouth.x, mouth.bottom()}}),
          Paint::linear({mouth.x, 0}, {back.x, 0}, {{0, darken(teak, .45)}, {1, darken(teak, .65)}}));
  cv.fill(polygon({{mouth.right(), mouth.y},
                   {back.right(), back.y},
                   {back.right(), back.bottom()},
                   {mouth.right(), mouth.bottom()}}),
          darken(teak, .75));
  const Shape floor = polygon({{mouth.x, mouth.bottom()},
                               {back.x, back.bottom()},
                               {back.right(), back.bottom()},
                               {mouth.right(), mouth.bottom()}});
  wood(cv, floor, mouth, darken(teak, .3), Grain::Across, .8);
  cv.fill(floor, Paint::vertical({0, back.bottom(), 1, mouth.bottom() - back.bottom()},
                                 {{0, kPlum.alpha(.5)}, {1, kPlum.alpha(0)}}));
  cv.fill(roundRect(back), Paint::vertical(back, {{0, darken(teak, .85)}, {1, darken(teak, .7)}}));
  for (auto [x0, y0, x1, y1] :
       {std::array{mouth.x, mouth.y, back.x, back.y}, std::array{mouth.right(), mouth.y, back.right(), back.y},
        std::array{mouth.x, mouth.bottom(), back.x, back.bottom()},
        std::array{mouth.right(), mouth.bottom(), back.right(), back.bottom()}})
    cv.stroke(segment(x0, y0, x1, y1), kPlum.alpha(.4), 1);
  innerShadow(cv, roundRect(mouth, 4), 4, 7, .75);
  // The star's shadow on the floor where it lies.
  const Point starAt = centreOf(kColorLock.star.drawAt, 180 * kColorLock.star.scale);
  softShape(cv, ellipse(starAt.x + 2, starAt.y + 12, 16, 4), kPlum.alpha(.5), 3);
  cv.stroke(roundRect(mouth, 4), lighten(teak, .2), 1.6);
  // The door swung open on its right-hand hinges: the same teak, rope border and knobs seen at a slant, its thick
  // edge towards us, the knobs left at the faces that opened it.
  const double x0 = kKnobPanel.right() + 3, x1 = kKnobPanel.right() + 46;
  const Rect r{x0, kKnobPanel.y - 4, x1 - x0, kKnobPanel.h + 8};
  const double flare = 8;
  auto across = [&](double k, double y) {  // a point on the leaf: k along it from the hinge, y down the closed panel
    const double t = (y - r.y) / r.h;
    return Point{x0 + k * (x1 - x0), r.y - flare * k + t * (r.h + 2 * flare * k)};
  };
  castShadow(cv, 4, 3, 4, .5, [&] {
    const Shape leaf = polygon({{x0, r.y}, {x1, r.y - flare}, {x1, r.bottom() + flare}, {x0, r.bottom()}});
    wood(cv, leaf, r, darken(teak, .05), Grain::Along, 1.4);
    const Shape field = polygon({across(.12, r.y + 8), across(.9, r.y + 8), across(.9, r.bottom() - 8),
                                 across(.12, r.bottom() - 8)});
    cv.fill(field, Color::hex(0x2c3f4b));
    cv.stroke(field, darken(kBrass, .35), 3.2);
    cv.stroke(field, kBrass, 2);
    cv.fill(leaf, Paint::linear({x0, 0}, {x1, 0}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
    wood(cv, polygon({{x1, r.y - flare}, {x1 + 5, r.y - flare + 2}, {x1 + 5, r.bottom() + flare - 2},
                      {x1, r.bottom() + flare}}),
         r, darken(teak, .4), Grain::Along, .6);
  });
  // The knobs in the order they stand on the panel, left to right.
  for (int i = 0; i < 3; i++) {
    const double k = .24 + i * .28;
    const Point c = across(k, centreOf(kColorLock.faceAt[i], kColorFaceSize).y);
    const double h = kColorFaceSize * (1 + .2 * k), w = h * .42;
    knobFace(cv, kColorLock.buttons.code[i], {c.x - w / 2, c.y - h / 2, w, h});
  }
  for (double y : {r.y + 10, r.bottom() - 22}) {
    brass(cv, roundRect({x0 - 5, y, 9, 13}, 2), 1);
    stud(cv, x0 - .5, y + 6.5, 1.4, darken(kBrass, .3));
  }
}

// ---- the bunk ----

void bunk(Canvas& cv) {
  // The bunk whole, seen from its foot: teak posts with brass caps, a panelled headboard, a plump pillow, the sheet
  // turned down over the navy blanket, a footboard on short legs. Its right post starts below the back button.
  const Color teak = kPine;
  contactShadow(cv, 240, 304, 200, 10);
  for (double x : {50.0, 396.0}) {
    castShadow(cv, 5, 4, 5, .45, [&] {
      wood(cv, roundRect({x, 128, 34, 176}, 5), {x, 128, 34, 176}, teak, Grain::Along, 2.2);
    });
    brass(cv, roundRect({x - 3, 122, 40, 12}, 5), 1.4);
    brass(cv, ellipse(x + 17, 121, 10, 5), 1);
  }
  const Rect head{84, 96, 312, 86};
  castShadow(cv, 0, 5, 6, .45, [&] {
    wood(cv, svgPath("M84 182 L84 112 Q84 96 104 96 L376 96 Q396 96 396 112 L396 182Z"), head, darken(teak, .08),
         Grain::Across, 2.2);
  });
  for (double x : {100.0, 244.0})
    wood(cv, roundRect({x, 108, 136, 60}, 6), head, darken(teak, .22), Grain::Across, -1.4);
  brass(cv, roundRect({head.x + 10, head.y - 3, head.w - 20, 7}, 3.5), 1.2);
  // The mattress under it all, its edge piped.
  const Rect mattress{80, 150, 320, 124};
  fabric(cv, roundRect(mattress, 14), Color::hex(0xd8c89a), 2.4);
  // The pillow, plump and whole, dented where a head lay, a crease at each corner.
  castShadow(cv, 4, 6, 6, .5, [&] {
    const Shape pillow = svgPath("M160 136 Q240 126 320 136 Q332 158 320 182 Q240 190 160 182 Q148 158 160 136Z");
    fabric(cv, pillow, Color::hex(0xf6eedc), 3);
    cv.clip(pillow, [&] {
      softShape(cv, ellipse(240, 158, 46, 13), kPlum.alpha(.15), 9);
      for (auto [x0, y0, x1, y1] : {std::array{166.0, 139.0, 192.0, 150.0}, std::array{314.0, 139.0, 290.0, 150.0},
                                    std::array{166.0, 180.0, 192.0, 170.0}, std::array{314.0, 180.0, 290.0, 170.0}})
        cv.stroke(segment(x0, y0, x1, y1), kPlum.alpha(.2), 1.8);
    });
    cv.stroke(svgPath("M164 139 Q240 130 316 139"), kHighlight.alpha(.55), 1.4);
    // Its roundness: lit from the upper left, turning into shade at the right and along its underside, a piped seam.
    cv.clip(pillow, [&] {
      cv.fill(pillow, Paint::linear({150, 0}, {334, 0},
                                    {{0, kHighlight.alpha(.18)}, {.4, kPlum.alpha(0)}, {1, kPlum.alpha(.42)}}));
      cv.fill(pillow, Paint::vertical({0, 156, 1, 34}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.4)}}));
      cv.fill(pillow, Paint::vertical({0, 128, 1, 14}, {{0, kPlum.alpha(.2)}, {1, kPlum.alpha(0)}}));
    });
    cv.stroke(svgPath("M166 141 Q240 132 314 141 Q325 158 314 178 Q240 185 166 178 Q155 158 166 141Z"),
              darken(Color::hex(0xf6eedc), .2), .9, 3);
  });
  // The blanket, falling over the mattress's sides in folds, and the sheet turned down across its head end.
  const Rect blanket{74, 196, 332, 80};
  castShadow(cv, 0, 5, 6, .45, [&] {
    const Shape wool = svgPath("M78 196 L402 196 Q410 236 406 276 L74 276 Q70 236 78 196Z");
    cv.clip(wool, [&] { check(cv, blanket, 18); });
    cv.fill(wool, Paint::vertical(blanket, {{0, kHighlight.alpha(.12)}, {1, kPlum.alpha(.28)}}));
    // Where the blanket turns down over the mattress's sides it falls into shade.
    cv.fill(wool,
            Paint::linear({70, 0}, {410, 0},
                          {{0, kPlum.alpha(.42)}, {.09, kPlum.alpha(0)}, {.91, kPlum.alpha(0)}, {1, kPlum.alpha(.5)}}));
    cv.stroke(wool, darken(kTrainTheme.cloth, .5), 1.2);
  });
  for (double x : {110.0, 300.0, 372.0})
    softShape(cv,
              svgPath("M" + std::to_string(x) + " 204 Q" + std::to_string(x + 12) + " 240 " + std::to_string(x - 6) +
                      " 274 L" + std::to_string(x - 2) + " 274 Q" + std::to_string(x + 16) + " 240 " +
                      std::to_string(x + 4) + " 204Z"),
              kPlum.alpha(.42), 3);
  for (double x : {114.0, 304.0})
    softShape(cv,
              svgPath("M" + std::to_string(x + 4) + " 206 Q" + std::to_string(x + 15) + " 240 " + std::to_string(x) +
                      " 272 L" + std::to_string(x + 2) + " 272 Q" + std::to_string(x + 18) + " 240 " +
                      std::to_string(x + 6) + " 206Z"),
              kHighlight.alpha(.2), 1.6);
  castShadow(cv, 0, 4, 4, .45, [&] { fabric(cv, roundRect({76, 180, 328, 20}, 8), kCream, 2.4); });
  cv.stroke(segment(82, 194, 398, 194), darken(kCream, .22), 1, 3);
  // The blanket's corner turned back at the right, as for someone about to get in: the sheet shows under it and the
  // flap lies folded over on its lining, its shadow on the wool, so the bed reads as made and slept in.
  castShadow(cv, -3, 4, 5, .45, [&] {
    const Shape under = polygon({{332, 197}, {404, 197}, {406, 252}});
    fabric(cv, under, kCream, 1.6);
    cv.clip(under, [&] {
      cv.fill(under, Paint::linear({318, 0}, {406, 0}, {{0, kPlum.alpha(.3)}, {1, kHighlight.alpha(.1)}}));
    });
    const Shape flap = polygon({{332, 197}, {406, 252}, {322, 244}});
    fabric(cv, flap, mix(kTrainTheme.cloth, kCream, .3), 2);
    cv.clip(flap, [&] {
      cv.fill(flap, Paint::linear({300, 0}, {407, 0}, {{0, kHighlight.alpha(.18)}, {1, kPlum.alpha(.3)}}));
    });
    cv.stroke(segment(332, 197, 406, 252), Color::hex(0xd8c49a), 3);  // the blanket's bound edge along the fold
    cv.stroke(segment(332, 195.5, 406, 250.5), kHighlight.alpha(.5), 1);
  });
  // The footboard across the front, its brass rail lit.
  castShadow(cv, 4, 5, 5, .45, [&] {
    wood(cv, roundRect({64, 264, 352, 26}, 6), {64, 264, 352, 26}, teak, Grain::Across, 2.2);
  });
  brass(cv, roundRect({64, 261, 352, 6}, 3), 1.2);
  for (double x : {70.0, 400.0})
    wood(cv, roundRect({x, 288, 10, 14}, 2), {x, 288, 10, 14}, darken(teak, .3), Grain::Along);
}

// ---- the toilet ----

void toilet(Canvas& cv) {
  const Color porcelain = Color::hex(0xf2ead8);
  // A high cistern on two iron brackets, its flush pipe down to the bowl and a chain with a turned pull.
  Rect tank{140, 70, 130, 48};
  castShadow(cv, 4, 5, 5, .45, [&] {
    for (double x : {152.0, 258.0})
      shade(cv, polygon({{x - 3, 118}, {x + 3, 118}, {x + 3, 136}}), kIron, {.bevel = .6});
    shade(cv, roundRect(tank, 6), porcelain, {.bevel = 2.4, .gloss = .8});
    shade(cv, roundRect({tank.x - 5, tank.y - 6, tank.w + 10, 10}, 4), porcelain, {.bevel = 1.6, .gloss = .8});
    cv.stroke(roundRect(tank.inset(7), 4), darken(porcelain, .18), 1.2);
  });
  tube(cv, segment(204, 118, 204, 200), darken(kBrass, .05), 9);
  metal(cv, roundRect({197, 120, 14, 6}, 2), kBrass, .8);
  for (double y = 120; y < 176; y += 5.5)
    cv.stroke(ellipse(262, y, 1.8, 3), darken(kIron, .1), 1.2);  // the chain, link by link
  shade(cv, roundRect({257, 176, 10, 20}, 5), Color::hex(0xf0e4c8), {.bevel = 1, .gloss = .8});
  contactShadow(cv, 205, 372, 110, 14);
  castShadow(cv, 5, 5, 5, .45, [&] {
    // The lid stands up against the cistern's pipe: teak with a sunk panel and brass hinges.
    const Rect lid{128, 130, 154, 106};
    wood(cv, roundRect(lid, 50), lid, darken(kPine, .05), Grain::Along, 2.4);
    wood(cv, roundRect(lid.inset(12), 40), lid, darken(kPine, .18), Grain::Along, -1.2);
    // The pedestal and the bowl, glazed: lit on the left, its foot flared.
    const Shape pedestal = svgPath("M150 230 L260 230 Q255 300 240 340 L252 372 L158 372 L170 340 Q155 300 150 230Z");
    shade(cv, pedestal, porcelain, {.bevel = 2.6, .gloss = .9});
    // The glaze turns away from the lamp: cream on the lit side, a cool plum shade round the far side and under the
    // bowl's rim.
    cv.fill(pedestal, Paint::linear({150, 0}, {260, 0},
                                    {{0, kHighlight.alpha(.2)}, {.45, kPlum.alpha(0)}, {1, kPlum.alpha(.38)}}));
    cv.fill(pedestal, Paint::vertical({0, 236, 1, 40}, {{0, kPlum.alpha(.35)}, {1, kPlum.alpha(0)}}));
    cv.fill(svgPath("M232 240 Q246 300 232 344 L240 366 L246 366 Q236 340 250 300 Q254 260 250 238Z"),
            kPlum.alpha(.12));
    shade(cv, ellipse(205, 230, 92, 28), porcelain, {.bevel = 2.2, .gloss = .9});
    // The seat: a ring of teak with its own thickness, the glazed bowl and its water through it.
    wood(cv, ellipse(205, 230, 96, 28) + ellipse(205, 230, 62, 15), {100, 196, 210, 62}, darken(kPine, .35),
         Grain::Across, 1);
    cv.fill(ellipse(205, 224, 62, 15),
            Paint::vertical({143, 209, 124, 30},
                            {{0, darken(porcelain, .35)}, {.6, darken(porcelain, .08)}, {1, porcelain}}));
    cv.fill(ellipse(210, 229, 34, 7), Color::hex(0x9ab8c4, .8));
    wood(cv, ellipse(205, 224, 96, 28) + ellipse(205, 224, 62, 15), {100, 196, 210, 60}, kPine, Grain::Across, 2);
    for (double x : {150.0, 260.0}) brass(cv, roundRect({x - 6, 198, 12, 6}, 2), .8);
  });
  // The glaze catches the lamp.
  cv.fill(svgPath("M162 246 Q166 300 178 336 L184 336 Q172 296 170 246Z"), kHighlight.alpha(.35));
}

// ---- the window ----

void sleeperWindow(Canvas& cv) {
  Rect frame{194, 58, 184, 146};
  Rect pane = box(kWindowPane);
  castShadow(cv, 4, 5, 4, .45, [&] { wood(cv, roundRect(frame, 6), frame, kTrainTheme.panel, Grain::Across, 2); });
  // The night outside, as the coach's other windows show it: stars over dark rolling hills and trees running past.
  cv.clip(roundRect(pane, 3), [&] {
    cv.fill(roundRect(pane),
            Paint::vertical(pane, {{0, Color::hex(0x1c2650)}, {.65, Color::hex(0x34468a)}, {1, Color::hex(0x4a5a98)}}));
    Rng stars(hashName("room25 night"));
    for (int i = 0; i < 46; i++) {
      const double x = stars.uniform(pane.x, pane.right()), y = stars.uniform(pane.y, pane.y + pane.h * .6);
      cv.fill(ellipse(x, y, stars.uniform(.5, 1.3)), Color::hex(0xf4ecd0, stars.uniform(.5, .95)));
    }
    auto at = [&](double dx, double dy) { return std::to_string(pane.x + dx) + " " + std::to_string(pane.y + dy); };
    cv.fill(svgPath("M" + at(-10, 130) + " L" + at(-10, 84) + " C" + at(24, 70) + " " + at(54, 72) + " " + at(80, 82) +
                    " C" + at(104, 90) + " " + at(128, 72) + " " + at(170, 80) + " L" + at(170, 130) + "Z"),
            Color::hex(0x26345e));
    cv.fill(
        svgPath("M" + at(-10, 130) + " L" + at(-10, 100) + " C" + at(30, 92) + " " + at(60, 104) + " " + at(96, 98) +
                " C" + at(126, 92) + " " + at(150, 100) + " " + at(170, 96) + " L" + at(170, 130) + "Z"),
        Color::hex(0x1a2446));
    for (double dx : {22.0, 58.0, 112.0, 138.0}) {
      const double h = 8 + std::fmod(dx, 5);
      cv.fill(ellipse(pane.x + dx, pane.y + 92 - h, h * .6, h * .7), Color::hex(0x141c38));
      cv.fill(roundRect({pane.x + dx - 1, pane.y + 92 - h * .4, 2, h * .6}), Color::hex(0x141c38));
    }
  });
  glow(cv, roundRect(pane, 3));
  innerShadow(cv, roundRect(pane, 3), 2, 2, .5);
  castShadow(cv, 0, 4, 3, .45, [&] {
    wood(cv, roundRect({frame.x - 8, frame.bottom() - 8, frame.w + 16, 12}, 3), frame, lighten(kTrainTheme.panel, .15),
         Grain::Across, 1.4);
  });
  // What says it is a carriage window: a brass rim round the glass, the blind rolled up under the frame's head on its
  // two brackets, and the two latches that let the sash down.
  cv.stroke(roundRect(pane.inset(-1.5), 4), darken(kBrass, .3), 2.6);
  cv.stroke(roundRect(pane.inset(-1.5), 4), lighten(kBrass, .1).alpha(.5), .8);
  castShadow(cv, 0, 3, 3, .45, [&] {
    const Rect roll{pane.x + 4, pane.y - 4, pane.w - 8, 9};
    fabric(cv, roundRect(roll, 4.5), Color::hex(0xd8c498), 1.4);
    for (double x : {roll.x, roll.right()})
      shade(cv, ellipse(x, roll.centerY(), 3.5, 5), darken(kBrass, .3), {.bevel = .8});
    shade(cv, roundRect({roll.centerX() - 5, roll.bottom() - 1, 10, 6}, 2), Color::hex(0x5a3420), {.bevel = .6});
  });
  for (double x : {pane.x + 36, pane.right() - 36}) {
    castShadow(cv, 1, 2, 2, .45, [&] {
      shade(cv, roundRect({x - 9, frame.bottom() - 14, 18, 7}, 3), darken(kBrass, .3), {.bevel = 1, .gloss = .5});
    });
  }
}

void windowDirt(Canvas& cv) {
  // Soot and dust on the glass: a grey-brown film, thickest in the corners, spattered and smeared, so that the night
  // outside shows dimly and the pane reads as a dirty window.
  Rect pane = box(kWindowPane);
  cv.clip(roundRect(pane, 3), [&] {
    // A smoky film, pale in the middle where the light comes through, clouded by soft smears of soot.
    // The fields outside still show through it dimly, so that the pane reads as a window gone dirty.
    cv.fill(roundRect(pane), Color::hex(0x8a7e66, .38));
    cv.fill(roundRect(pane),
            Paint::radial(
                pane.center(), pane.w * .62,
                {{0, Color::hex(0xb0a488, .06)}, {.7, Color::hex(0x5a4e3a, .2)}, {1, Color::hex(0x3a3024, .6)}}));
    Rng& rng = cv.rng();
    for (int i = 0; i < 14; i++) {
      double x = rng.uniform(pane.x, pane.right()), y = rng.uniform(pane.y, pane.bottom());
      softShape(cv, ellipse(x, y, rng.uniform(10, 26), rng.uniform(6, 14)),
                (i % 2 ? Color::hex(0x4a3e2c) : Color::hex(0xc0b494)).alpha(.35), 6);
    }
    for (int i = 0; i < 24; i++) {
      double x = rng.uniform(pane.x, pane.right()), y = rng.uniform(pane.y, pane.bottom());
      cv.fill(ellipse(x, y, rng.uniform(.8, 2.2)), (i % 3 ? Color::hex(0x3a3024) : Color::hex(0xb0a484)).alpha(.4));
    }
    // Soot blown back from the engine lies in long smears along the glass, the way the train runs: dirt, not rain.
    for (int i = 0; i < 7; i++) {
      const double y = rng.uniform(pane.y + 8, pane.bottom() - 8), x = rng.uniform(pane.x - 20, pane.x + 60);
      softShape(cv, roundRect({x, y, rng.uniform(70, 140), rng.uniform(4, 9)}, 4), Color::hex(0x3a3024, .3), 4);
    }
    // The glass still catches the room through the grime: the reading lamp's glow at its upper right, and broad
    // sheens slanting across it, so that it reads as glass.
    softShape(cv, ellipse(pane.right() - 22, pane.y + 26, 20, 16), Color::hex(0xffe0a8, .42), 10);
    softShape(cv, ellipse(pane.right() - 22, pane.y + 26, 6, 5), Color::hex(0xfff4d8, .6), 3);
    for (double x : {pane.x + 40, pane.x + 62, pane.right() - 24})
      cv.fill(polygon({{x, pane.y}, {x + (x < pane.x + 50 ? 18 : 8), pane.y}, {x - 32, pane.bottom()}, {x - 50, pane.bottom()}}),
              kHighlight.alpha(.16));
  });
}

void windowClue(Canvas& cv) {
  Rect pane = box(kWindowPane);
  // Two glass roundels hang in the pane, framed as the dials below: sun on the left, moon on the right.
  const int faces[2] = {kSun, kMoon};
  for (int i = 0; i < 2; i++) {
    Point c{kWindowClueAt.x + (i ? 32 : -32), kWindowClueAt.y};
    cv.stroke(segment(c.x, pane.y, c.x, c.y - 26), Color::hex(0xe0d8c0), 1.2);
    castShadow(cv, 2, 3, 3, .4, [&] {
      shade(cv, ellipse(c.x, c.y, 26), darken(kBrass, .1), {.bevel = 1.4, .gloss = .5});
      dialFace(cv, faces[i], {c.x - 21, c.y - 21, 42, 42});
    });
  }
  // The wiped glass catches the light.
  cv.clip(roundRect(pane, 3), [&] {
    for (double x : {pane.x + 20, pane.x + 34, pane.right() - 40})
      cv.fill(polygon({{x, pane.y}, {x + 10, pane.y}, {x - 30, pane.bottom()}, {x - 40, pane.bottom()}}),
              kHighlight.alpha(.16));
  });
}

// ---- the cubby under the washstand ----

namespace {
// A curtain panel in the railway's wool, gathered on its rod: soft folds across its width, a heading of rings.
void curtainPanel(Canvas& cv, Rect c, double fold) {
  castShadow(cv, 3, 4, 4, .45, [&] {
    cv.clip(roundRect(c, 4), [&] {
      check(cv, {c.x - 20, c.y, c.w + 40, c.h}, 16);
      for (double x = c.x; x < c.right(); x += fold)
        cv.fill(
            roundRect({x, c.y, fold, c.h}),
            Paint::linear(
                {x, 0}, {x + fold, 0},
                {{0, kPlum.alpha(.38)}, {.35, kHighlight.alpha(.16)}, {.6, kPlum.alpha(0)}, {1, kPlum.alpha(.38)}}));
      cv.fill(roundRect(c), Paint::vertical(c, {{0, kPlum.alpha(0)}, {.8, kPlum.alpha(.1)}, {1, kPlum.alpha(.3)}}));
    });
  });
  for (double x = c.x + fold / 2; x < c.right(); x += fold) {
    cv.stroke(ellipse(x, c.y - 1, 5, 6), darken(kBrass, .35), 3);
    cv.stroke(ellipse(x, c.y - 1, 5, 6), kBrass, 1.8);
  }
}
}  // namespace

void cubby(Canvas& cv, bool open) {
  // The cubby's opening in close-up coordinates (see curtainNear): under the washstand's top.
  // It stands on a teak base rail and turned legs, the rail inside the close-up so that the cubby shows whole.
  Rect inside{110, 80, 240, 206};
  if (open) {
    // The inside seen a little from above: a planked back, darkest at its top and behind the curtains' heading, the
    // shelf's top in perspective with its lit front edge.
    wood(cv, roundRect(inside), inside, darken(kTrainTheme.timber, .45), Grain::Along, 1);
    cv.fill(roundRect(inside),
            Paint::vertical(inside, {{0, kPlum.alpha(.6)}, {.55, kPlum.alpha(.2)}, {1, kPlum.alpha(.45)}}));
    for (double x = inside.x + 40; x < inside.right(); x += 40)
      cv.stroke(segment(x, inside.y, x, inside.bottom()), kPlum.alpha(.3), 1.2);
    innerShadow(cv, roundRect(inside), 8, 12, .75);
    const Shape top =
        polygon({{inside.x + 14, 184}, {inside.right() - 14, 184}, {inside.right(), 198}, {inside.x, 198}});
    wood(cv, top, {inside.x, 184, inside.w, 14}, darken(kTrainTheme.timber, .1), Grain::Across, 1);
    cv.fill(top, Paint::vertical({0, 184, 1, 14}, {{0, kPlum.alpha(.35)}, {1, kPlum.alpha(0)}}));
    Rect shelf{inside.x, 198, inside.w, 10};
    wood(cv, roundRect(shelf, 2), shelf, lighten(kTrainTheme.timber, .08), Grain::Across, 1.4);
    shadeBelow(cv, {inside.x, shelf.bottom(), inside.w, 24}, .6);
    // A jar of tooth powder with a paper label, and a bar of soap on its dish, keep the card company.
    contactShadow(cv, 176, 198, 22, 4);
    glass(cv, roundRect({158, 142, 36, 56}, 8), Color::hex(0xc8a060));
    shade(cv, roundRect({156, 134, 40, 12}, 3), Color::hex(0x8a6a4a), {.bevel = 1, .gloss = .4});
    // Its label printed: a navy border, a little toothbrush drawn at the top, lines of small print under it.
    const Rect label{162, 156, 28, 26};
    paper(cv, roundRect(label, 2), Color::hex(0xf0e2c0));
    cv.stroke(roundRect(label.inset(1.6), 1.5), kTrainTheme.cloth, 1);
    cv.stroke(segment(167, 162, 180, 162), kTrainTheme.cloth, 2.2);
    cv.fill(roundRect({179, 159.5, 6, 4}, 1.5), Color::hex(0xb8342c));
    for (double y : {167.5, 171.0, 174.5})
      for (double x = 166; x < 186; x += 4.2) cv.stroke(segment(x, y, x + 3, y), kNavy.alpha(.55), .7);
    cv.stroke(segment(169, 178.5, 183, 178.5), Color::hex(0xb8342c, .8), 1.2);
    // The jar is the compartment's own: a brass gallery rail, screwed to the shelf, holds it against the rocking.
    castShadow(cv, 1, 2, 2, .45, [&] {
      for (double x : {150.0, 202.0}) brass(cv, roundRect({x - 2, 168, 4, 31}, 1.5), .8);
      tube(cv, segment(148, 172, 204, 172), kBrass, 3.2);
      tube(cv, segment(148, 186, 204, 186), darken(kBrass, .1), 2.4);
    });
    // The soap rests in a wire dish screwed to the back panel, above the shelf: a fitting, not a thing to carry.
    castShadow(cv, 1.5, 3, 2.5, .45, [&] {
      brass(cv, roundRect({290, 160, 14, 12}, 2), 1);
      stud(cv, 297, 166, 1.6, darken(kBrass, .35));
      tube(cv, segment(297, 171, 297, 180), darken(kBrass, .2), 2.4);
      shade(cv, roundRect({285, 173, 24, 10}, 5), Color::hex(0xc87a78), {.bevel = 1.4, .gloss = .5});
      cv.stroke(segment(289, 176, 305, 176), kHighlight.alpha(.4), 1.2);
      const Shape cradle = svgPath("M281 174 Q282 188 297 188 Q312 188 313 174");
      cv.stroke(cradle, darken(kBrass, .35), 3.2);
      cv.stroke(cradle, kBrass, 1.8);
      for (double x : {287.0, 297.0, 307.0}) cv.stroke(segment(x, 179, x, 187.5), kBrass, 1.4);
      cv.stroke(segment(281, 174, 313, 174), kBrass, 1.8);
    });
  }
  // The rod on two brass brackets.
  for (double x : {inside.x - 8, inside.right() + 8}) brass(cv, ellipse(x, 74, 5), 1);
  tube(cv, segment(inside.x - 12, 74, inside.right() + 12, 74), kBrass, 5);
  if (open) {
    curtainPanel(cv, {inside.x - 6, 78, 42, 208}, 14);
    curtainPanel(cv, {inside.right() - 36, 78, 42, 208}, 14);
    // Tie-backs gather each panel at its waist.
    for (double x : {inside.x + 18, inside.right() - 18}) tube(cv, segment(x - 22, 232, x + 22, 232), kBrass, 3.5);
  } else {
    curtainPanel(cv, {inside.x - 6, 78, inside.w + 12, 208}, 28);
  }
  castShadow(cv, 3, 4, 4, .45, [&] {
    for (double x : {inside.x + 2, inside.right() - 16})
      wood(cv, roundRect({x, inside.bottom() + 10, 14, 90}, 4), {x, inside.bottom(), 14, 90},
           darken(kTrainTheme.timber, .2), Grain::Along, 1.2);
    wood(cv, roundRect({inside.x - 12, inside.bottom(), inside.w + 24, 14}, 3),
         {inside.x, inside.bottom(), inside.w, 14}, kTrainTheme.timber, Grain::Across, 1.6);
  });
}

// ---- the door ----

void starSocket(Canvas& cv, int which, Point c) {
  // An empty socket is a dark star-shaped hollow; its rim carries the colour and the mark of the star that fits it,
  // so a placed star covers the hollow and leaves the rim around it.
  Color col = kStarColors[which];
  const double r = kStarRadius / 2, k = r / 21;  // k: the marks' scale to the star
  Shape rim = starOf(which, c.x, c.y, r, 3.5);
  cv.recordMatch("door stars", kStarNames[which], "socket", {c.x - r - 4, c.y - r - 4, 2 * (r + 4), 2 * (r + 4)});
  shade(cv, rim, col, {.bevel = 1.2, .gloss = .3});
  // Each rim and its hollow carry the mark of their star boldly, so that in grey the three sockets read apart: a
  // dark ring, pale dots, pale stripes.
  cv.clip(rim, [&] {
    if (which == 0)
      for (int i = 0; i < kStarPoints[which]; i++) {
        const double a = -M_PI / 2 + i * 2 * M_PI / kStarPoints[which];
        cv.fill(ellipse(c.x + (r + 1) * std::cos(a), c.y + (r + 1) * std::sin(a), 2.4), kCream);
      }
    if (which == 1)
      for (double k = -40; k < 40; k += 7)
        cv.stroke(segment(c.x + k, c.y + 30, c.x + k + 24, c.y - 30), lighten(col, .75), 2.6);
    if (which == 2) cv.stroke(ellipse(c.x, c.y, r + .5), darken(col, .55), 2.4);
  });
  Shape hole = starOf(which, c.x, c.y, r, .5);
  cv.fill(hole, Color::hex(0x160c0e));
  innerShadow(cv, hole, 2.5, 3, .85);
  const Color mark = lighten(col, .4).alpha(.85);
  if (which == 0) cv.fill(ellipse(c.x, c.y, 6.5 * k), mark);
  if (which == 1)
    cv.clip(hole, [&] {
      // Faint grooves pressed in the dark floor, so the hollow reads as empty as the other two.
      for (double d = -24; d < 24; d += 6 * k)
        cv.stroke(segment(c.x + d, c.y + 14, c.x + d + 10, c.y - 14), lighten(col, .2).alpha(.28), 1.2 * k);
    });
  if (which == 2) cv.clip(hole, [&] { cv.stroke(ellipse(c.x, c.y, 11 * k), mark, 3.4 * k); });
}

namespace {
// The door's frosted pane: milky glass in a sunk moulding, the corridor's lamp a soft glow behind it.
void frostedPane(Canvas& cv, Rect p) {
  wood(cv, roundRect(p.inset(-5), 8), p, darken(kDoorMahogany, .25), Grain::Along, -1.4);
  glass(cv, roundRect(p, 6), Color::hex(0xe8e0cc));
  cv.fill(roundRect(p, 6), Paint::radial({p.centerX(), p.y + p.h * .35}, p.w * .6,
                                         {{0, Color::hex(0xfff4da, .55)}, {1, Color::hex(0xd8ccb0, .1)}}));
  cv.clip(roundRect(p, 6), [&] {
    for (double x = p.x - p.h; x < p.right(); x += p.w * .22)
      cv.fill(polygon({{x, p.bottom()}, {x + p.w * .08, p.bottom()}, {x + p.h + p.w * .08, p.y}, {x + p.h, p.y}}),
              kHighlight.alpha(.14));
  });
  innerShadow(cv, roundRect(p, 6), 2, 3, .5);
}
}  // namespace

void compartmentDoor(Canvas& cv) {
  const Rect leaf = kDoorLeaf;
  castShadow(cv, 6, 6, 6, .5, [&] { wood(cv, roundRect(leaf, 10), leaf, kDoorMahogany, Grain::Along, 1.6); });
  // The leaf turns from the lamp on its left: lit along its hinge side, into shade towards its latch side.
  cv.fill(roundRect(leaf, 10), Paint::linear({leaf.x, 0}, {leaf.right(), 0},
                                             {{0, kHighlight.alpha(.1)}, {.45, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
  cv.stroke(roundRect(leaf.inset(2), 9), kHighlight.alpha(.35), 2, 3);
  // A frosted pane above, a sunk panel below, a brass kick plate and hinges.
  frostedPane(cv, {168, -280, 212, 380});
  wood(cv, roundRect({168, 250, 212, 420}, 6), {168, 250, 212, 420}, lighten(kDoorMahogany, .08), Grain::Along, -1.6);
  brass(cv, roundRect({leaf.x, 680, leaf.w, 90}, 2), 1.4);
  for (double y : {-200.0, 560.0}) brass(cv, roundRect({leaf.x - 6, y, 14, 60}, 3), 1);
  // The lower panel's moulding: a dark groove and a lit bead round it.
  cv.stroke(roundRect({176, 258, 196, 404}, 5), darken(kDoorMahogany, .4), 3);
  cv.stroke(roundRect({179, 261, 190, 398}, 4), lighten(kDoorMahogany, .25).alpha(.6), 1.4);
  // The star plate, framed in brass and screwed to the leaf, its shadow on the mahogany.
  Rect plate{196, 128, 156, 84};
  castShadow(cv, 3, 5, 5, .5, [&] {
    shade(cv, roundRect(plate.inset(-4), 14), darken(kBrass, .3), {.bevel = 1.6, .gloss = .5});
    shade(cv, roundRect(plate, 12), darken(kTrainTheme.panel, .1), {.bevel = 2});
  });
  cv.stroke(roundRect(plate.inset(-3.5), 13.5), kHighlight.alpha(.45), 1, 3);
  stud(cv, plate.x + 10, plate.y + 10, 3);
  stud(cv, plate.right() - 10, plate.y + 10, 3);
  stud(cv, plate.x + 10, plate.bottom() - 10, 3);
  stud(cv, plate.right() - 10, plate.bottom() - 10, 3);
  const int which[3] = {2, 0, 1};  // yellow, blue, green from the left
  for (int s = 0; s < 3; s++) starSocket(cv, which[s], box(kSockets[s].spot).center());
  // The handle: a brass pull on two bosses, standing off the leaf on its shadow.
  castShadow(cv, 3, 4, 4, .5, [&] {
    for (double y : {232.0, 300.0}) shade(cv, ellipse(368, y, 7), darken(kBrass, .3), {.bevel = 1});
    brass(cv, roundRect({360, 228, 16, 76}, 7), 1.4);
  });
}

// ---- the sampler on wall 2 ----

void sampler(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] { wood(cv, roundRect(r, 3), r, kTrainTheme.timber, Grain::Across, 1.4); });
  Rect linen = r.inset(6);
  paper(cv, roundRect(linen, 2), Color::hex(0xeadcb8));
  cv.clip(roundRect(linen), [&] {
    for (double x = linen.x; x < linen.right(); x += 2)
      cv.stroke(segment(x, linen.y, x, linen.bottom()), kPlum.alpha(.05), .5);
  });
  ropeBorder(cv, linen.inset(3), 2.4);
  // Red circle, green triangle, blue square, left to right: stitched, as the knobs show them.
  const int order[3] = {kColorLock.buttons.code[0], kColorLock.buttons.code[1], kColorLock.buttons.code[2]};
  double cell = (linen.w - 12) / 3;
  for (int i = 0; i < 3; i++) {
    double s = std::min(cell - 6, linen.h - 12);
    knobFace(cv, order[i], {linen.x + 6 + cell * i + (cell - s) / 2, linen.centerY() - s / 2, s, s});
  }
}

// ---- carried things ----

void starPiece(Canvas& cv, int which) {
  Color col = kStarColors[which];
  cv.recordMatch("door stars", kStarNames[which], "item",
                 {90 - kStarRadius, 92 - kStarRadius, 2 * kStarRadius, 2 * kStarRadius});
  // An enamelled brass star with a cut edge: its thickness shows below its face, brass round the enamel.
  castShadow(cv, 3, 5, 4, .45, [&] {
    shade(cv, starOf(which, 90, 95, kStarRadius), darken(kBrass, .45), {.bevel = 1.2, .gloss = .3});
    brass(cv, starOf(which, 90, 92, kStarRadius), 1.4);
  });
  shade(cv, starOf(which, 90, 92, kStarRadius * .9), col, {.bevel = 2.4, .gloss = .7});
  Shape inner = starOf(which, 90, 92, kStarRadius * .78);
  const double k = kStarRadius / 42;  // the marks' scale to the star
  cv.clip(inner, [&] {
    // The marks are bold, so that in grey the stars read apart as their sockets do: a pale dot, pale stripes, a dark
    // ring.
    if (which == 0) {
      // The pale dot carries an engraved compass rose, eight rays to the star's eight points.
      shade(cv, ellipse(90, 92, 21 * k), kCream, {.bevel = 1.2});
      cv.stroke(ellipse(90, 92, 17 * k), darken(col, .2), 1.6 * k);
      shade(cv, star(90, 92, 14 * k, 4.5 * k, 8), darken(col, .15), {.bevel = .8, .gloss = .5});
      shade(cv, ellipse(90, 92, 3.4 * k), darken(kBrass, .1), {.bevel = .6, .gloss = .6});
    }
    if (which == 1)
      for (double d = -80; d < 80; d += 15 * k)
        cv.stroke(segment(90 + d, 140, 90 + d + 40, 40), lighten(col, .8), 7.5 * k);
    if (which == 2) {
      cv.stroke(ellipse(90, 92, 20 * k), darken(col, .65), 8 * k);
      cv.fill(ellipse(90, 92, 5 * k), darken(col, .65));
    }
    // The enamel's glaze catches the light on its upper left.
    cv.fill(ellipse(76, 76, 16, 9),
            Paint::radial({76, 76}, 16, {{0, kHighlight.alpha(.45)}, {1, kHighlight.alpha(0)}}));
  });
}

void pokerCard(Canvas& cv, int pips) {
  Rect c{32, 6, 116, 168};
  // A stout card with a gilt edge and a dark rim, so that it reads small on the blanket; its shadow lifts it off.
  const Color ink = pips == 4 ? Color::hex(0x2f5fb8) : Color::hex(0xc8302c);
  castShadow(cv, 4, 7, 6, .6, [&] { shade(cv, roundRect(c, 10), darken(kBrass, .35), {.bevel = 1.4}); });
  paper(cv, roundRect(c.inset(4), 7), kCream);
  cv.stroke(roundRect(c.inset(.5), 10), kHighlight.alpha(.7), 2);  // a light rim, so that it reads on dark wool
  cv.stroke(roundRect(c.inset(9), 5), ink.alpha(.75), 2.4);
  int cols = pips == 4 ? 2 : 3;
  int rows = pips == 4 ? 2 : 3;
  double cw = (c.w - 24) / cols, ch = (c.h - 30) / rows;
  for (int j = 0; j < rows; j++)
    for (int i = 0; i < cols; i++) {
      Point p{c.x + 12 + cw * (i + .5), c.y + 15 + ch * (j + .5)};
      double s = std::min(cw, ch) * .34;
      if (pips == 4)
        shade(cv, polygon({{p.x, p.y - s}, {p.x + s, p.y + s * .8}, {p.x - s, p.y + s * .8}}), Color::hex(0x2f5fb8),
              {.bevel = .8});
      else
        shade(cv, ellipse(p.x, p.y, s * .85), Color::hex(0xc8302c), {.bevel = .8});
    }
}

void brush(Canvas& cv) {
  // A stout scrubbing brush: a red lacquered handle and a broad block of pale bristles with dark tips, so that it
  // reads against the teak, small on its shelf and as an icon.
  castShadow(cv, 3, 4, 4, .5, [&] {
    cv.at(90, 92, -24, .84, [&] {
      const Color lacquer = Color::hex(0xb8342c);
      shade(cv, roundRect({-84, -10, 100, 20}, 10), lacquer, {.bevel = 2, .gloss = .6});
      cv.stroke(ellipse(-72, 0, 4.5), darken(lacquer, .5), 2.2);  // the hole it hangs by
      metal(cv, roundRect({12, -14, 14, 28}, 3), kBrass, 1.4);
      Shape block = roundRect({24, -34, 26, 68}, 6);
      wood(cv, block, {24, -34, 26, 68}, Color::hex(0x7a4a26), Grain::Along, 1.4);
      Shape bristles = roundRect({48, -32, 36, 64}, 8);
      shade(cv, bristles, Color::hex(0xf0dca0), {.bevel = 1.6});
      cv.clip(bristles, [&] {
        for (double y = -30; y < 32; y += 4.5) cv.stroke(segment(48, y, 84, y + 1.5), Color::hex(0x9a7a40, .8), 1.4);
        cv.fill(roundRect({76, -34, 10, 68}), Color::hex(0x5a3a20, .75));
      });
    });
  });
}

}  // namespace art::room25
