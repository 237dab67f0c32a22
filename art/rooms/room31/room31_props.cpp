// The games room's props: the radio, the dart chest, the payphone, the dartboard and its slate, the club doors, the
// fire, the earphone and the cards. Lock props are drawn in their close-up's coordinates from the layout.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/symbols.h"
#include "props/word_lock.h"
#include "rooms/room31/room31.h"

namespace art::room31 {

using namespace level31;
using namespace palette;

namespace {

constexpr Color kWalnut = Color::hex(0x6a3a22);
constexpr Color kBakelite = Color::hex(0x3a2a2e);
constexpr Color kPhoneBody = Color::hex(0x2f4f6a);
constexpr Color kChalk = Color::hex(0xeae4d4);
constexpr Color kFlights[3] = {Color::hex(0x3c64b4), Color::hex(0xe07a2a), Color::hex(0x8a4a9c)};
// The colour matches' members, for the look's grey check: the cards and the door's slots, the chest's flights and the
// darts in the board.
constexpr const char* kCardNames[3] = {"green", "red", "yellow"};
constexpr const char* kFlightNames[3] = {"blue", "orange", "purple"};

Rect rectOf(const room::Rect& r) {
  return r;
}

// A cream face under a digit sprite: a drum on the radio, a button on the chest, a key on the phone; `rim` is the
// brass round it (the phone's keys stand close, so theirs is slim).
void drumFace(Canvas& cv, Rect r, double rim = 3) {
  // A drum set in the works: where the bezel is broad, the axle's two brass bosses show either side of it and a dark
  // gap runs round the drum inside the bezel, the drum turning in a slot cut into the front.
  if (rim >= 2) {
    for (double x : {r.x - rim - 2.5, r.right() + rim + 2.5}) {
      shade(cv, ellipse(x, r.centerY(), 4.2), darken(kBrass, .35), {.bevel = .6});
      metal(cv, ellipse(x, r.centerY(), 2.6), kBrass, .6);
      cv.fill(ellipse(x, r.centerY(), .9), kPlum.alpha(.8));
    }
  }
  shade(cv, roundRect(r.inset(-rim), 6), darken(kBrass, .15), {.bevel = 1.2, .gloss = .4});
  if (rim >= 2) {
    shade(cv, roundRect(r.inset(-1.6), 5.5), Color::hex(0x1e1416), {.bevel = -.8});
    innerShadow(cv, roundRect(r.inset(-1.6), 5.5), 2, 2.5, .8);
  }
  Shape face = roundRect(r, 5);
  cv.fill(face, kCream);
  cv.fill(face, Paint::vertical(r, {{0, kPlum.alpha(.7)},
                                    {.18, kPlum.alpha(.15)},
                                    {.4, kHighlight.alpha(.2)},
                                    {.7, kPlum.alpha(.05)},
                                    {1, kPlum.alpha(.7)}}));
  // The arrow under the window: a tap turns the drum on by one.
  double cx = r.centerX(), y = r.bottom() - 9;
  cv.stroke(polygon({{cx - 6, y - 3}, {cx, y + 2}, {cx + 6, y - 3}}), darken(kCream, .45), 1.6);
  // The drum's rims turning away at the top and foot of the window, and the bezel's shadow on it.
  if (rim >= 2) {
    for (double fy : {.1, .9})
      cv.stroke(segment(r.x + 2, r.y + r.h * fy, r.right() - 2, r.y + r.h * fy), kPlum.alpha(.3), .8);
    cv.fill(roundRect({r.x, r.y, r.w, 4}, 2), kPlum.alpha(.35));
  }
}

// One of the radio's round dials centred on c: an ivory face under a domed glass in a brass bezel, shaded at its top
// by the bezel, and the small chevron under the digit that says a tap turns it on by one.
void radioDial(Canvas& cv, Point c) {
  const double r = kRadioDialRadius;
  shade(cv, ellipse(c.x, c.y, r + 4), darken(kBrass, .15), {.bevel = 1.2, .gloss = .4});
  shade(cv, ellipse(c.x, c.y, r + 1.2), Color::hex(0x1e1416), {.bevel = -.8});
  const Shape face = ellipse(c.x, c.y, r);
  cv.fill(face, kCream);
  cv.fill(face, Paint::radial({c.x, c.y + r * .15}, r, {{0, kHighlight.alpha(.15)}, {.75, kPlum.alpha(.05)},
                                                        {1, kPlum.alpha(.45)}}));
  innerShadow(cv, face, 1.5, 2.5, .55);
  const double y = c.y + r * .78;
  cv.stroke(polygon({{c.x - 5, y - 2.5}, {c.x, y + 1.5}, {c.x + 5, y - 2.5}}), darken(kCream, .45), 1.5);
  cv.fill(svgPath("M" + std::to_string(c.x - r * .7) + " " + std::to_string(c.y - r * .35) + " C" +
                  std::to_string(c.x - r * .55) + " " + std::to_string(c.y - r * .8) + " " + std::to_string(c.x) + " " +
                  std::to_string(c.y - r * .95) + " " + std::to_string(c.x + r * .3) + " " +
                  std::to_string(c.y - r * .85) + " C" + std::to_string(c.x - r * .2) + " " +
                  std::to_string(c.y - r * .7) + " " + std::to_string(c.x - r * .55) + " " +
                  std::to_string(c.y - r * .55) + " " + std::to_string(c.x - r * .7) + " " +
                  std::to_string(c.y - r * .35) + "Z"),
          kHighlight.alpha(.35));  // the glass's gleam, clear of the digit
}

// A small pair of headphones: the badge on the radio and the stamp on the tag.
void headphoneGlyph(Canvas& cv, Point c, double s, Color col) {
  cv.at(c.x, c.y, 0, s, [&] {
    cv.stroke(svgPath("M-8 2 C-8 -10 8 -10 8 2"), col, 2.2);
    cv.fill(roundRect({-10.5, 0, 5, 8}, 2), col);
    cv.fill(roundRect({5.5, 0, 5, 8}, 2), col);
  });
}

// A handset, chalked on the slate and printed on the payphone's plate: ear and mouth cups on a bowed handle.
void handsetGlyph(Canvas& cv, Point c, double s, Color col) {
  cv.at(c.x, c.y, -15, s, [&] {
    cv.stroke(svgPath("M-8 -1 C-4 -6 4 -6 8 -1"), col, 3.2);
    cv.fill(svgPath("M-12 -3 L-5 -3 L-4 3 C-6 6 -12 6 -13 2Z"), col);
    cv.fill(svgPath("M12 -3 L5 -3 L4 3 C6 6 12 6 13 2Z"), col);
  });
}

void dots(Canvas& cv, Rect w, int n, Color c) {
  // Two rows of up to four: each window's count reads at a glance.
  int perRow = n > 4 ? (n + 1) / 2 : n;
  int rows = n > 4 ? 2 : 1;
  double step = w.w / (perRow + 1);
  for (int i = 0; i < n; i++) {
    int row = i / perRow, col = i % perRow;
    double y = w.centerY() + (rows == 1 ? 0 : (row ? 1 : -1) * w.h * .2);
    shade(cv, ellipse(w.x + step * (col + 1), y, w.w * .075), c, {.bevel = .4});
  }
}

}  // namespace

void lockDigit(Canvas& cv, int d, Point at) {
  const std::string text = std::to_string(d);
  const double size = 27;
  Rect b = textBounds(text, size, fonts::kStorybook);
  cv.fill(textShape(text, at.x + kDigitBox / 2, at.y + (kDigitBox - b.h) / 2, size, fonts::kStorybook, Align::Center),
          kNavy);
}

Color cardColor(int k) {
  constexpr Color kCards[3] = {Color::hex(0x3f8f4e), Color::hex(0xc0363a), Color::hex(0xe8b832)};
  return kCards[k];
}

void cardShape(Canvas& cv, int k, Rect r, Color c) {
  Finish f{.bevel = .6 * r.w / 20};
  // A ring, a triangle standing on its base, a square with sharp corners: the three tell apart in grey too.
  if (k == 0) {
    const double rr = r.w * .46;
    shade(cv, ellipse(r.centerX(), r.centerY(), rr), c, f);
    shade(cv, ellipse(r.centerX(), r.centerY(), rr * .5), darken(c, .55), {.bevel = -f.bevel});
  }
  if (k == 1) shade(cv, polygon({{r.centerX(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}), c, f);
  if (k == 2) {
    // A bold square frame round a sunk lighter middle: it reads as a square mark, not as a blank label.
    shade(cv, roundRect(r.inset(r.w * .02), r.w * .03), c, f);
    shade(cv, roundRect(r.inset(r.w * .26), r.w * .02), lighten(c, .7), {.bevel = -f.bevel});
  }
}

namespace {

// The card's shape cut as an outline: a dark groove with the enamel line in it and a lit lower lip.
void engravedShape(Canvas& cv, int k, Rect r, Color c) {
  auto outline = [&](double d) {
    const Rect q = r.moved(d, d);
    if (k == 0) return ellipse(q.centerX(), q.centerY(), q.w * .4);
    if (k == 1) return polygon({{q.centerX(), q.y}, {q.right(), q.bottom()}, {q.x, q.bottom()}});
    return roundRect(q.inset(q.w * .04), q.w * .03);
  };
  cv.fill(outline(0), darken(c, .55).alpha(.6));
  cv.stroke(outline(.8), lighten(kBrass, .1).alpha(.5), 2);
  cv.stroke(outline(0), kPlum, 5);
  cv.stroke(outline(0), c, 3.4);
}

// Two cubic curves from p[0] through p[3] back to p[6].
std::string pathOf(const Point (&p)[7]) {
  char d[256];
  std::snprintf(d, sizeof d, "M%.2f %.2f C%.2f %.2f %.2f %.2f %.2f %.2f C%.2f %.2f %.2f %.2f %.2f %.2fZ", p[0].x,
                p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, p[4].x, p[4].y, p[5].x, p[5].y, p[6].x, p[6].y);
  return d;
}

}  // namespace

void flight(Canvas& cv, int k, Rect r) {
  // Its cut and its pattern tell a flight apart without its colour: a kite with stripes, a round pear with dots, a
  // slim kite with chevrons.
  const double cx = r.centerX(), half = r.w * (k == 2 ? .34 : .5);
  Shape kite = k == 1
                   ? svgPath(pathOf({{cx, r.y},
                                     {r.right() + r.w * .1, r.y + r.h * .45},
                                     {r.right() - r.w * .05, r.bottom()},
                                     {cx, r.bottom()},
                                     {r.x + r.w * .05, r.bottom()},
                                     {r.x - r.w * .1, r.y + r.h * .45},
                                     {cx, r.y}}))
                   : polygon({{cx, r.y}, {cx + half, r.y + r.h * .42}, {cx, r.bottom()}, {cx - half, r.y + r.h * .42}});
  shade(cv, kite, kFlights[k], {.bevel = r.w * .04});
  cv.clip(kite, [&] {
    Color ink = lighten(kFlights[k], .75);
    if (k == 0)
      for (double y = r.y + r.h * .16; y < r.bottom(); y += r.h * .22)
        cv.fill(roundRect({r.x, y, r.w, r.h * .11}), ink);
    if (k == 1)
      for (double y : {.3, .55, .78})
        for (double x : {.33, .67}) cv.fill(ellipse(r.x + r.w * x, r.y + r.h * y, r.w * .11), ink);
    if (k == 2)
      for (double dy : {0.0, .26})
        cv.stroke(polygon({{r.x + r.w * .12, r.y + r.h * (.5 + dy)},
                           {r.centerX(), r.y + r.h * (.26 + dy)},
                           {r.right() - r.w * .12, r.y + r.h * (.5 + dy)}}),
                  ink, r.w * .12);
  });
  cv.stroke(segment(r.centerX(), r.y + r.h * .1, r.centerX(), r.bottom()), darken(kFlights[k], .5), r.w * .04);
}

// An opened box seen from a little above through its mouth `in`: a lined back, walnut sides running in by `side`
// (the left lit by the sconce, the right in shade), the top darkest, the floor lighter; returns the back's rectangle.
Rect recess(Canvas& cv, Rect in, Color lining, double side, double top, double bottom) {
  const Rect back{in.x + side, in.y + top, in.w - 2 * side, in.h - top - bottom};
  const Point i0{in.x, in.y}, i1{in.right(), in.y}, i2{in.right(), in.bottom()}, i3{in.x, in.bottom()};
  const Point b0{back.x, back.y}, b1{back.right(), back.y}, b2{back.right(), back.bottom()}, b3{back.x, back.bottom()};
  cv.clip(roundRect(in, 5), [&] {
    fabric(cv, roundRect(back), lining, 1.2);
    wood(cv, polygon({i0, b0, b3, i3}), {in.x, in.y, side, in.h}, darken(kWalnut, .1), Grain::Across, .6);
    wood(cv, polygon({i1, i2, b2, b1}), {back.right(), in.y, side, in.h}, darken(kWalnut, .45), Grain::Across, .6);
    wood(cv, polygon({i0, i1, b1, b0}), {in.x, in.y, in.w, top}, darken(kWalnut, .6), Grain::Across, .6);
    wood(cv, polygon({b3, b2, i2, i3}), {in.x, back.bottom(), in.w, bottom}, lighten(kWalnut, .1), Grain::Across, .6);
    cv.fill(roundRect(in), Paint::vertical(in, {{0, kPlum.alpha(.55)}, {.5, kPlum.alpha(.15)}, {1, kPlum.alpha(0)}}));
  });
  return back;
}

// ---- the radio: the number lock ----

void radio(Canvas& cv) {
  const Rect b = kRadioNear;
  // The set stands on a low walnut stand: its top, seen a little from above, overhangs on every side with a lit front
  // edge; a moulded apron under it and four short turned legs, the back two in shade, on the boards.
  contactShadow(cv, b.centerX(), b.bottom() - 1, b.w * .5, 5);
  const double topY = b.bottom() - 34;
  for (double x : {b.x + 4, b.right() - 14}) {  // the back legs
    shade(cv, roundRect({x + 6, topY + 10, 8, b.bottom() - topY - 14}, 3), darken(kWalnut, .5));
  }
  castShadow(cv, 2, 4, 4, .45, [&] {
    wood(cv, polygon({{b.x - 14, topY + 2}, {b.right() + 14, topY + 2}, {b.right() + 8, topY - 6},
                      {b.x - 8, topY - 6}}),
         {b.x - 14, topY - 6, b.w + 28, 8}, lighten(kWalnut, .28), Grain::Across, .6);
    wood(cv, roundRect({b.x - 16, topY + 2, b.w + 32, 8}, 2), {b.x - 16, topY + 2, b.w + 32, 8}, kWalnut,
         Grain::Across, 1.2);
    cv.stroke(segment(b.x - 14, topY + 2.8, b.right() + 14, topY + 2.8), kHighlight.alpha(.5), 1.2);
    const Rect apron{b.x - 6, topY + 10, b.w + 12, 9};
    wood(cv, roundRect(apron, 1), apron, darken(kWalnut, .12), Grain::Across, .8);
    cv.stroke(segment(apron.x, apron.bottom() - 2, apron.right(), apron.bottom() - 2), kPlum.alpha(.5), 1);
    for (double x : {b.x - 4, b.right() - 6}) {  // the front legs, turned: a collar, a swelling, a foot
      wood(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(topY + 19) + " L" + std::to_string(x + 10) +
                           " " + std::to_string(topY + 19) + " C" + std::to_string(x + 13) + " " +
                           std::to_string(topY + 26) + " " + std::to_string(x + 8) + " " + std::to_string(b.bottom() - 5) +
                           " " + std::to_string(x + 8) + " " + std::to_string(b.bottom()) + " L" +
                           std::to_string(x + 2) + " " + std::to_string(b.bottom()) + " C" + std::to_string(x + 2) +
                           " " + std::to_string(b.bottom() - 5) + " " + std::to_string(x - 3) + " " +
                           std::to_string(topY + 26) + " " + std::to_string(x) + " " + std::to_string(topY + 19) +
                           "Z"),
           {x - 3, topY + 19, 16, b.bottom() - topY - 19}, kWalnut, Grain::Along, .8);
    }
  });
  softShape(cv, roundRect({b.x + 2, topY - 4, b.w - 4, 6}), kPlum.alpha(.45), 3);  // where the set stands on the top
  castShadow(cv, 3, 5, 6, .45, [&] {
    Rect body{b.x, b.y, b.w, b.h - 34};
    Shape cabinet = arch(body, 34);
    wood(cv, cabinet, body, kWalnut, Grain::Across, 3);
    // A lighter veneer band inlaid round the arch inside a brass bead, and fluted pilasters at its sides.
    cv.stroke(arch(body.inset(4), 30), lighten(kWalnut, .25), 3);
    cv.stroke(arch(body.inset(7), 27), darken(kBrass, .1), 1.2);
    cv.stroke(arch(body.inset(7.8), 26.2), kHighlight.alpha(.35), .5);
    for (double x : {body.x + 10, body.right() - 19}) {
      const Rect pilaster{x, body.y + 44, 9, body.h - 54};
      wood(cv, roundRect(pilaster, 2), pilaster, lighten(kWalnut, .1), Grain::Along, 1.2);
      for (double fx = x + 2.5; fx < pilaster.right() - 1; fx += 2.2)
        cv.stroke(segment(fx, pilaster.y + 4, fx, pilaster.bottom() - 4), darken(kWalnut, .35).alpha(.7), .6);
    }
    // Grille cloth behind fretwork, with the earphone badge.
    Rect grille{b.x + 30, b.y + 10, b.w - 60, 30};
    shade(cv, arch(grille, 12), Color::hex(0xc8a878), {.bevel = -1.5}, [&] {
      for (double x = grille.x; x < grille.right(); x += 3)
        cv.stroke(segment(x, grille.y - 12, x, grille.bottom()), Color::hex(0x9a7a50).alpha(.5), .6);
    });
    for (double x = grille.x + 22; x < grille.right() - 10; x += 22)
      if (std::abs(x - b.centerX()) > 20) shade(cv, roundRect({x - 3, grille.y - 2, 6, grille.h + 4}, 3), kWalnut, {.bevel = .8});
    metal(cv, ellipse(b.centerX(), grille.y + 11, 11), kBrass, 1.2);
    cv.fill(ellipse(b.centerX(), grille.y + 11, 8.4), kBakelite);
    headphoneGlyph(cv, {b.centerX(), grille.y + 10}, .66, kBrass);
    // The tuning escutcheon: a long Bakelite plate with round ends, and in it the set's three round dials in brass
    // bezels (the digits are sprites). Round faces and not drums, so that the radio never reads as the chest's twin.
    const room::Rect& first = kNumLock.wheels.wheels[0];
    const room::Rect& last = kNumLock.wheels.wheels[2];
    const double cy = (first.y1 + first.y2) / 2;
    Rect plate{first.x1 - 6, cy - kRadioDialRadius - 9, last.x2 - first.x1 + 12, 2 * kRadioDialRadius + 18};
    shade(cv, roundRect(plate, plate.h / 2), kBakelite, {.bevel = -2});
    cv.stroke(roundRect(plate.inset(2.5), plate.h / 2 - 2.5), darken(kBrass, .25).alpha(.8), 1);
    for (const room::Rect& w : {kNumLock.wheels.wheels[0], kNumLock.wheels.wheels[1], kNumLock.wheels.wheels[2]})
      radioDial(cv, {(w.x1 + w.x2) / 2, cy});
    // Knobs on the plinth, and beside the right one a plain socket for a lead: a dark hole in a Bakelite ring, so
    // small and dull that it reads as part of the set and not as somewhere to plug the earphone in.
    double y = first.y2 + 26;
    for (double x : {b.x + 40, b.right() - 40}) {
      shade(cv, ellipse(x, y, 11), kBakelite, {.bevel = 1.5, .gloss = .5});
      cv.stroke(segment(x, y - 9, x, y - 4), kCream, 1.5);
    }
    shade(cv, ellipse(b.right() - 62, y + 3, 3.4), darken(kBakelite, .1), {.bevel = .5});
    cv.fill(ellipse(b.right() - 62, y + 3, 1.5), kPlum);
  });
}

void radioOpen(Canvas& cv) {
  // The dial panel swung down on its hinge: a lined box behind it, the card's shelf at the drums' middle.
  const room::Rect& l = kNumLock.wheels.wheels[0];
  const room::Rect& r = kNumLock.wheels.wheels[2];
  Rect box{l.x1 - 10, l.y1 - 8, r.x2 - l.x1 + 20, l.y2 - l.y1 + 16};
  shade(cv, roundRect(box, 8), Color::hex(0x4a2418), {.bevel = -2.5});
  // The box behind the panel seen from a little above, a shelf across it with its top in view.
  const Rect in = box.inset(8);
  const Rect back = recess(cv, in, Color::hex(0x6a2430), 16, 10, 8);
  cv.clip(roundRect(in, 5), [&] {
    const double front = kNumLock.cardAt.y + 20, rear = front - 7;
    const double lx = in.x + 16 * (front - in.y) / in.h, rx = in.right() - 16 * (front - in.y) / in.h;
    castShadow(cv, 0, 4, 4, .5, [&] {
      wood(cv, polygon({{back.x + 2, rear}, {back.right() - 2, rear}, {rx, front}, {lx, front}}), {in.x, rear, in.w, 7},
           lighten(kWalnut, .2), Grain::Across, .5);
      wood(cv, roundRect({lx - 4, front, rx - lx + 8, 5}, 1), {in.x, front, in.w, 5}, kWalnut, Grain::Across, 1);
    });
    cv.stroke(segment(lx - 3, front + .5, rx + 3, front + .5), kHighlight.alpha(.35), .7);
  });
  innerShadow(cv, roundRect(in, 5), 4, 6, .7);
  // The dial panel's back, swung down towards the viewer on two brass hinges: walnut lined inside, its front's
  // Bakelite showing as the thickness at its lower edge; foreshortened, it leaves the knobs below in sight.
  const Shape flap = polygon({{box.x, box.bottom()},
                              {box.right(), box.bottom()},
                              {box.right() + 8, box.bottom() + 13},
                              {box.x - 8, box.bottom() + 13}});
  castShadow(cv, 0, 3, 3, .5, [&] {
    wood(cv, flap, {box.x - 8, box.bottom(), box.w + 16, 13}, lighten(kWalnut, .08), Grain::Across, 1.4);
    shade(cv, roundRect({box.x - 8, box.bottom() + 12, box.w + 16, 5}, 2), kBakelite, {.bevel = .8, .gloss = .4});
  });
  cv.stroke(segment(box.x + 2, box.bottom() + 1, box.right() - 2, box.bottom() + 1), kPlum.alpha(.6), 1.2);
  for (double x : {box.x + 24, box.right() - 40}) {
    metal(cv, roundRect({x, box.bottom() - 3, 16, 6}, 2), kBrass, .8);
    cv.stroke(segment(x + 8, box.bottom() - 3, x + 8, box.bottom() + 3), darken(kBrass, .4), .6);
  }
}

// ---- the dart chest: the colour lock ----

void dartChest(Canvas& cv) {
  const Rect b = kChestNear;
  // The chest stands on a walnut plinth with bracket feet at its corners, and its lid is a moulded top seen a little
  // from above: a lit upper face running back to the wall and a nose overhanging the front, in shade under it.
  contactShadow(cv, b.centerX(), b.bottom() - 1, b.w * .5, 5);
  castShadow(cv, 3, 4, 5, .45, [&] {
    const double plinthY = b.bottom() - 26;
    wood(cv, roundRect({b.x - 8, plinthY, b.w + 16, 12}, 2), {b.x - 8, plinthY, b.w + 16, 12}, kWalnut, Grain::Across,
         1.2);
    cv.stroke(segment(b.x - 6, plinthY + .8, b.right() + 6, plinthY + .8), kHighlight.alpha(.45), 1.1);
    for (int side = 0; side < 2; side++) {  // an ogee bracket foot under each front corner
      const double x = side ? b.right() + 8 : b.x - 8, dir = side ? -1 : 1, y = plinthY + 12;
      wood(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " L" + std::to_string(x + dir * 34) + " " +
                           std::to_string(y) + " C" + std::to_string(x + dir * 24) + " " + std::to_string(y + 2) + " " +
                           std::to_string(x + dir * 20) + " " + std::to_string(y + 10) + " " +
                           std::to_string(x + dir * 14) + " " + std::to_string(b.bottom()) + " L" + std::to_string(x) +
                           " " + std::to_string(b.bottom()) + "Z"),
           {std::min(x, x + dir * 34), y, 34, b.bottom() - y}, darken(kWalnut, .1), Grain::Along, .8);
    }
  });
  castShadow(cv, 3, 5, 6, .45, [&] {
    Rect body{b.x, b.y + 12, b.w, b.h - 38};
    wood(cv, roundRect(body, 6), body, darken(kInnTheme.cloth, .25), Grain::Across, 3);
    wood(cv, polygon({{b.x - 6, b.y + 2}, {b.right() + 6, b.y + 2}, {b.right() - 2, b.y - 8}, {b.x + 2, b.y - 8}}),
         {b.x - 6, b.y - 8, b.w + 12, 10}, lighten(kWalnut, .26), Grain::Across, .6);
    wood(cv, roundRect({b.x - 6, b.y, b.w + 12, 16}, 5), {b.x, b.y, b.w, 16}, kWalnut, Grain::Across, 2);
    cv.stroke(segment(b.x - 3, b.y + 1.2, b.right() + 3, b.y + 1.2), kHighlight.alpha(.5), 1.2);
    softShape(cv, roundRect({b.x, b.y + 16, b.w, 5}), kPlum.alpha(.45), 2.5);  // under the lid's nose
    // A moulded walnut frame round the red panel, a plinth moulding at its foot, and brass corner irons, so that the
    // chest reads as joinery and not as a painted box.
    cv.stroke(roundRect(body.inset(5), 4), darken(kInnTheme.cloth, .5).alpha(.8), 2.6);
    cv.stroke(roundRect(body.inset(6.5), 3.5), lighten(kInnTheme.cloth, .2).alpha(.5), .8);
    wood(cv, roundRect({body.x - 3, body.bottom() - 12, body.w + 6, 12}, 3), {body.x, body.bottom() - 12, body.w, 12},
         kWalnut, Grain::Across, 1.6);
    for (int side = 0; side < 2; side++)
      for (int end = 0; end < 2; end++) {
        const double x = side ? body.right() : body.x, y = end ? body.bottom() - 12 : body.y;
        const double dx = side ? -1 : 1, dy = end ? -1 : 1;
        brass(cv, polygon({{x, y}, {x + 22 * dx, y}, {x + 22 * dx, y + 5 * dy}, {x + 5 * dx, y + 5 * dy},
                           {x + 5 * dx, y + 22 * dy}, {x, y + 22 * dy}}),
              .8);
        stud(cv, x + 6 * dx, y + 6 * dy, 2.2);
      }
    for (int i = 0; i < 3; i++) {
      Rect cell = rectOf(kColorLock.wheels.wheels[i]);
      // The flight above each button gives its place in the code.
      Point c{cell.centerX(), body.y + 30};
      metal(cv, ellipse(c.x, c.y, 22), kBrass, 1.2);
      cv.fill(ellipse(c.x, c.y, 19), kCream);
      flight(cv, i, {c.x - 12, c.y - 16, 24, 32});
      cv.recordMatch("dart flights", kFlightNames[i], "socket", {c.x - 12, c.y - 16, 24, 32});
      drumFace(cv, cell.inset(9));
    }
  });
}

void dartChestOpen(Canvas& cv) {
  const room::Rect& l = kColorLock.wheels.wheels[0];
  const room::Rect& r = kColorLock.wheels.wheels[2];
  Rect tray{l.x1 + 2, l.y1 - 2, r.x2 - l.x1 - 4, l.y2 - l.y1 + 6};
  shade(cv, roundRect(tray, 6), Color::hex(0x3a1c18), {.bevel = -2.5});
  // Behind the lid, a felt-lined well seen from a little above, the card standing in a felt pocket on its floor.
  const Rect in = tray.inset(7);
  recess(cv, in, Color::hex(0x2f5a45), 14, 10, 14);
  innerShadow(cv, roundRect(in, 5), 4, 6, .7);
  const Point card = {kColorLock.cardAt.x, kColorLock.cardAt.y};
  Rect pocket{card.x - 8, card.y + 14, 34, 12};
  fabric(cv, roundRect(pocket, 3), Color::hex(0x264a38), 1);
  cv.fill(roundRect({pocket.x + 1, pocket.y, pocket.w - 2, 1.4}, .7), lighten(Color::hex(0x2f5a45), .35));
}

// ---- the payphone: the phone lock ----

namespace {

// The handset hung by its middle on the steel hook at the phone's side, turned a little towards the viewer: a bowed
// grip between two round cups, the faces of the ear and mouth pieces showing as perforated discs towards the phone,
// and the coiled cord falling from the mouth piece to the body. The discs and the cord are what make it a telephone's.
void phoneHandset(Canvas& cv, Point at) {
  cv.at(at.x, at.y, 0, 1, [&] {
    for (int i = 0; i < 16; i++) {
      double t = i / 15.0;
      double x = 14 + 22 * t + 8 * std::sin(t * M_PI), y = 128 + 26 * t;
      cv.stroke(ellipse(x, y, 3.2, 4.2), darken(kBakelite, .1), 1.5);
    }
    castShadow(cv, 2, 3, 3, .45, [&] {
      // The grip, bowed away from the phone, thinner than the cups.
      tube(cv, svgPath("M10 22 C-2 50 -2 80 10 108"), kBakelite, 11);
      cv.stroke(svgPath("M5 34 C0 54 0 76 5 96"), kHighlight.alpha(.4), 1.4);
      for (double cy : {16.0, 114.0}) {
        // A cup: a rounded bell widening towards the phone, its rim a lighter ring and its face a dark disc with
        // a ring of holes round a middle one.
        Shape cup = svgPath("M2 " + std::to_string(cy - 9) + " C4 " + std::to_string(cy - 17) + " 20 " +
                            std::to_string(cy - 19) + " 26 " + std::to_string(cy - 15) + " L26 " +
                            std::to_string(cy + 15) + " C20 " + std::to_string(cy + 19) + " 4 " +
                            std::to_string(cy + 17) + " 2 " + std::to_string(cy + 9) + "Z");
        shade(cv, cup, kBakelite, {.bevel = 1.6, .gloss = .6});
        shade(cv, ellipse(25, cy, 8, 15.5), lighten(kBakelite, .12), {.bevel = 1});
        shade(cv, ellipse(25.6, cy, 6, 12.5), darken(kBakelite, .3), {.bevel = -.8});
        cv.fill(ellipse(25.6, cy, 1.1, 1.6), kPlum);
        for (int k = 0; k < 6; k++) {
          double an = k * M_PI / 3;
          cv.fill(ellipse(25.6 + 3.4 * std::cos(an), cy + 7.5 * std::sin(an), .9, 1.3), kPlum);
        }
        cv.stroke(svgPath("M5 " + std::to_string(cy - 8) + " C8 " + std::to_string(cy - 14) + " 16 " +
                          std::to_string(cy - 15) + " 20 " + std::to_string(cy - 14)),
                  kHighlight.alpha(.5), 1.2);
      }
    });
    // The hook: a steel lever out of the body's side, its fork under the grip.
    metal(cv, svgPath("M26 58 L8 60 L7 66 L26 66Z"), kSteel, .8);
    metal(cv, roundRect({4, 55, 6, 13}, 2), kSteel, .6);
  });
}

}  // namespace

void payphoneMount(Canvas& cv, Rect box, double s) {
  // A mahogany backboard screwed to the wall behind the box: the phone hangs on the wall, off the floor.
  const Rect board = box.inset(-7 * s);
  castShadow(cv, 3 * s, 4 * s, 5 * s, .45,
             [&] { wood(cv, roundRect(board, 4 * s), board, Color::hex(0x6a3a24), Grain::Along, 1.6 * s); });
  shade(cv, roundRect(board.inset(2.5 * s), 3 * s), Color::hex(0x5a3020), {.bevel = -.8 * s});
  for (double fx : {.0, 1.0})
    for (double fy : {.0, 1.0})
      metal(
          cv,
          ellipse(board.x + 3.6 * s + fx * (board.w - 7.2 * s), board.y + 3.6 * s + fy * (board.h - 7.2 * s), 1.6 * s),
          kBrass, .5 * s);
}

void payphone(Canvas& cv) {
  const Rect b = kPayphoneNear;
  castShadow(cv, 3, 5, 6, .45, [&] {
    Shape body = arch(b, 22);
    metal(cv, body, kPhoneBody, 2.5);
    shade(cv, arch(b.inset(8), 16), darken(kPhoneBody, .12), {.bevel = -1.2});
    // The plate with the handset stamp; the two keys with one and two pips above them, each in a window of its own.
    const Rect k0 = rectOf(kPhoneLock.wheels.wheels[0]), k1 = rectOf(kPhoneLock.wheels.wheels[1]);
    Rect plate{k0.x - 14, b.y + 10, k1.right() - k0.x + 28, 20};
    shade(cv, roundRect(plate, 5), kCream, {.bevel = -1});
    handsetGlyph(cv, plate.center(), 1, kPlum);
    shade(cv, roundRect({k0.x - 10, k0.y - 17, k1.right() - k0.x + 20, k0.h + 27}, 6), darken(kPhoneBody, .4),
          {.bevel = -1.5});
    for (int i = 0; i < 2; i++) {
      Rect k = i ? k1 : k0;
      orderPips(cv, k.centerX(), k.y - 9, i + 1, 2.2);
      // Each key's face holds its whole digit and a bar of the dark frame parts it from its neighbour.
      drumFace(cv, {k.x + 1.5, k.y - 1, k.w - 3, k.h + 2}, 1.2);
    }
    // Rivets down the body's sides, a coin slot and the maker's grille under the keys.
    for (double y = b.y + 40; y < b.bottom() - 10; y += 34)
      for (double x : {b.x + 4.5, b.right() - 4.5}) stud(cv, x, y, 1.6, kSteel);
    Rect coin{k1.right() - 18, k0.bottom() + 18, 22, 10};
    metal(cv, roundRect(coin, 3), kSteel, .8);
    cv.fill(roundRect({coin.x + 5, coin.centerY() - 1, coin.w - 10, 2}, 1), kPlum);
    for (int i = 0; i < 5; i++)
      cv.fill(roundRect({k0.x - 2, k0.bottom() + 16 + i * 4.5, 30, 2}, 1), darken(kPhoneBody, .45));
    // The card tray (shut).
    Rect tray = rectOf(kPhoneLock.cardSpot);
    metal(cv, roundRect(tray, 5), kSteel, 1.4);
    cv.fill(roundRect({tray.x + 8, tray.y + 8, tray.w - 16, 4}, 2), kPlum);
    cv.stroke(svgPath("M" + std::to_string(tray.centerX() - 8) + " " + std::to_string(tray.bottom() - 10) + " L" +
                      std::to_string(tray.centerX() + 8) + " " + std::to_string(tray.bottom() - 10)),
              darken(kSteel, .5), 1.6);
  });
  // Hung on the right, so that on wall 3 it keeps clear of the left arrow.
  cv.place(b.right() + 28, b.y + 46, -1, 1, [&] { phoneHandset(cv, {0, 0}); });
}

void payphoneOpen(Canvas& cv) {
  // The keys keep the code they were set to, and a green lamp by them lights: the call went through.
  for (int i = 0; i < 2; i++)
    lockDigit(cv, kPhoneLock.wheels.code[i], {kPhoneLock.digitAt[i].x, kPhoneLock.digitAt[i].y});
  const Rect k1 = rectOf(kPhoneLock.wheels.wheels[1]);
  const Point lamp{k1.right() + 20, k1.y + 6};
  metal(cv, ellipse(lamp.x, lamp.y, 6.5), kBrass, .8);
  const Shape jewel = ellipse(lamp.x, lamp.y, 4.6);
  shade(cv, jewel, Color::hex(0x7ae08a), {.bevel = .8, .gloss = .6});
  glow(cv, jewel);
  haze(cv, ellipse(lamp.x, lamp.y, 14), Color::hex(0x9af0a0, .45), 6);
  Rect tray = rectOf(kPhoneLock.cardSpot);
  shade(cv, roundRect(tray.inset(2), 4), Color::hex(0x1e2430), {.bevel = -2.5});
  innerShadow(cv, roundRect(tray.inset(2), 4), 4, 4, .8);
  metal(cv,
        polygon({{tray.x - 2, tray.bottom() - 2},
                 {tray.right() + 2, tray.bottom() - 2},
                 {tray.right() + 8, tray.bottom() + 12},
                 {tray.x - 8, tray.bottom() + 12}}),
        kSteel, 1);
}

// ---- the dartboard and the slate of wall 1 ----

void dartboard(Canvas& cv, Point c, double r) {
  // Sectors clockwise from the top, as every board has them.
  constexpr int kOrder[20] = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};
  const double kStep = M_PI / 10;
  castShadow(cv, r * .03, r * .05, r * .06, .5, [&] {
    shade(cv, ellipse(c.x, c.y, r), Color::hex(0x2a1e22), {.bevel = r * .03});
    auto wedge = [&](int i, double r1, double r2) {
      double a1 = -M_PI / 2 + (i - .5) * kStep, a2 = a1 + kStep;
      return ringSector(c, r1, r2, a1, a2);
    };
    const double ring = r * .78;
    for (int i = 0; i < 20; i++) {
      Color base = i % 2 ? Color::hex(0xe8d8b0) : Color::hex(0x2a2226);
      Color band = i % 2 ? Color::hex(0x3f7a4a) : Color::hex(0xb8363a);
      cv.fill(wedge(i, ring * .1, ring), base);
      cv.fill(wedge(i, ring * .58, ring * .64), band);
      cv.fill(wedge(i, ring * .93, ring), band);
      double a = -M_PI / 2 + i * kStep;
      double tr = r * .89;
      cv.fill(textShape(std::to_string(kOrder[i]), c.x + tr * std::cos(a), c.y + tr * std::sin(a) - r * .065, r * .13,
                        fonts::kStorybook, Align::Center),
              kCream);
    }
    for (int i = 0; i < 20; i++) {
      double a = -M_PI / 2 + (i - .5) * kStep;
      cv.stroke(segment(c.x + ring * .1 * std::cos(a), c.y + ring * .1 * std::sin(a), c.x + ring * std::cos(a),
                        c.y + ring * std::sin(a)),
                kSteel, r * .008);
    }
    for (double k : {.58, .64, .93, 1.0}) cv.stroke(ellipse(c.x, c.y, ring * k), kSteel, r * .008);
    cv.fill(ellipse(c.x, c.y, ring * .1), Color::hex(0x3f7a4a));
    cv.fill(ellipse(c.x, c.y, ring * .045), Color::hex(0xb8363a));
    // The three darts of the colour lock, each on the middle line of its sector and stuck in its outer single bed:
    // tip well outside the treble ring, flight short of the double ring. A flight is slim beside the sector's width
    // there and its shadow falls straight behind it, so that all of it sits between its sector's two wires.
    for (int k = 0; k < 3; k++) {
      int sector = 0;
      while (kOrder[sector] != kColorLock.wheels.code[k]) sector++;
      double a = -M_PI / 2 + sector * kStep, d = ring * .70;
      Point tip{c.x + d * std::cos(a), c.y + d * std::sin(a)};
      // The hole the point has made, then the dart shortened so that its flight ends before the double ring.
      cv.fill(ellipse(tip.x, tip.y, r * .012), kPlum.alpha(.8));
      cv.at(tip.x, tip.y, a * 180 / M_PI, r / 118 * .72, [&] {
        softShape(cv, polygon({{1, .6}, {26, 1.6}, {26, -1.6}, {1, -.6}}), kPlum.alpha(.45), 1.5);
        cv.stroke(segment(0, 0, 5, 0), kSteel, 1.6);
        shade(cv, roundRect({5, -2.2, 9, 4.4}, 2.2), kBrass, {.bevel = .6, .gloss = .6});
        cv.stroke(segment(14, 0, 18, 0), darken(kSteel, .2), 1.4);
        const Rect f{-4.5, -8, 9, 16};
        cv.at(20, 0, 90, 1, [&] {
          softShape(cv, roundRect(f.inset(-1.2), 3), kPlum.alpha(.35), 1.2);
          flight(cv, k, f);
          cv.recordMatch("dart flights", kFlightNames[k], "item", f);
        });
      });
    }
  });
}

void slate(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect(r, 3), r, kWalnut, Grain::Across, 1.5);
    Rect s = r.inset(5);
    shade(cv, roundRect(s, 2), Color::hex(0x33383c), {.bevel = -1}, [&] {
      for (int i = 0; i < 8; i++)
        softShape(cv, ellipse(s.x + cv.rng().uniform(0, s.w), s.y + cv.rng().uniform(0, s.h), 8, 3), kChalk.alpha(.07),
                  3);
    });
    handsetGlyph(cv, {s.x + 14, s.y + 10}, .75, kChalk);
    // Two rows of tallies, the first behind one pip and the second behind two: the phone's two keys.
    for (int row = 0; row < 2; row++) {
      double y = s.y + 22 + row * 21, h = 14;
      orderPips(cv, s.x + 9, y + h / 2, row + 1, 1.5, kChalk);
      int n = kPhoneLock.wheels.code[row];
      double x = s.x + 22;
      for (int i = 0; i < n; i++) {
        if (i % 5 == 4) {
          cv.stroke(segment(x - 4 * 4.2 - 1.5, y + h - 2, x - 1, y + 2), kChalk, 1.3);
          x += 4;
          continue;
        }
        double jitter = cv.rng().uniform(-.6, .6);
        cv.stroke(segment(x + jitter, y, x - jitter, y + h), kChalk, 1.3);
        x += 4.2;
      }
    }
    shade(cv, roundRect({r.centerX() - 8, r.bottom() - 2, 16, 4}, 2), kChalk, {.bevel = .3});
  });
}

// ---- wall 2: the club doors and their card sockets ----

namespace {

// The night outside the club doors, painted over the whole opening `r` and seen through their old ribbed glass: the
// dark blue of the street, the far houses a shade darker along its foot, and one street lamp's blur off to the side.
void nightBeyond(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x1e2a44)}, {.5, Color::hex(0x2e3c58)}, {1, Color::hex(0x26304a)}}));
  cv.fill(polygon({{r.x, r.y + 64}, {r.x + 30, r.y + 56}, {r.x + 70, r.y + 60}, {r.x + 120, r.y + 52},
                   {r.right(), r.y + 58}, {r.right(), r.bottom()}, {r.x, r.bottom()}}),
          Color::hex(0x182036));
  softShape(cv, ellipse(r.x + 150, r.y + 40, 16, 20), Color::hex(0xe8c888, .3), 10);
  softShape(cv, ellipse(r.x + 150, r.y + 40, 3, 4), Color::hex(0xf0d8a0, .6), 3);
  // The glass's ribs, each catching a little of the room's own light.
  for (double x = r.x + 2; x < r.right(); x += 4) cv.stroke(segment(x, r.y, x, r.bottom()), Color::hex(0x8a9ab8, .12), 1.2);
}

}  // namespace

void clubDoors(Canvas& cv) {
  // The frame's head stays below the bar's tab.
  const Rect frame{118, 76, 204, 164};
  const Color oak = darken(kInnTheme.panel, .1);
  // A stone step before the doors, then the architrave: moulded jambs on plinth blocks under a corniced head.
  contactShadow(cv, frame.centerX(), frame.bottom() + 5, frame.w * .6, 4);
  shade(cv, roundRect({frame.x - 18, frame.bottom() - 1, frame.w + 36, 7}, 2), Color::hex(0xb0a08a), {.bevel = 1.2});
  cv.fill(roundRect({frame.x - 18, frame.bottom() + 4.5, frame.w + 36, 1.5}), kPlum.alpha(.35));
  for (double x : {frame.x - 14, frame.right() + 2}) {
    Rect jamb{x, frame.y - 6, 12, frame.h + 5};
    wood(cv, roundRect(jamb, 1), jamb, oak, Grain::Along, 1.2);
    cv.stroke(segment(x + 4, jamb.y + 4, x + 4, jamb.bottom() - 14), darken(oak, .3).alpha(.7), .8);
    cv.stroke(segment(x + 8, jamb.y + 4, x + 8, jamb.bottom() - 14), lighten(oak, .2).alpha(.6), .8);
    wood(cv, roundRect({x - 1.5, frame.bottom() - 16, 15, 16}, 1), {x - 1.5, frame.bottom() - 16, 15, 16},
         darken(oak, .08), Grain::Across, 1.2);
  }
  Rect head{frame.x - 20, frame.y - 14, frame.w + 40, 10};
  castShadow(cv, 1, 2, 2, .45, [&] {
    wood(cv, roundRect(head, 1.5), head, oak, Grain::Across, 1.4);
    wood(cv, roundRect({head.x + 4, head.bottom() - 1, head.w - 8, 4}, 1), head, darken(oak, .12), Grain::Across, .8);
  });
  cv.fill(roundRect(frame), kPlum);
  for (int side = 0; side < 2; side++) {
    Rect leaf{frame.x + side * frame.w / 2 + 2, frame.y + 2, frame.w / 2 - 4, frame.h - 2};
    wood(cv, roundRect(leaf, 1), leaf, Color::hex(0x7e3c26), Grain::Along, 1.6);
    Rect p{leaf.x + 12, leaf.y + 12, leaf.w - 24, 66};
    shade(cv, roundRect(p, 1), Color::hex(0x5e2a1c), {.bevel = -1.2});
    wood(cv, roundRect(p.inset(4), 1), p, Color::hex(0x8a4428), Grain::Along, 1);
    // The upper panel glazed in four lites: the night outside, seen through both leaves as one.
    Rect pane = p.inset(4);
    cv.clip(roundRect(pane, 1), [&] { nightBeyond(cv, frame); });
    cv.clip(roundRect(pane, 1), [&] {
      cv.fill(polygon({{pane.x + 10, pane.bottom()},
                       {pane.x + 34, pane.y},
                       {pane.x + 44, pane.y},
                       {pane.x + 20, pane.bottom()}}),
              palette::kHighlight.alpha(.16));
    });
    innerShadow(cv, roundRect(pane, 1), 1.5, 2, .55);
    wood(cv, roundRect({pane.centerX() - 1.5, pane.y, 3, pane.h}), pane, Color::hex(0x7e3c26), Grain::Along, .6);
    wood(cv, roundRect({pane.x, pane.centerY() - 1.5, pane.w, 3}), pane, Color::hex(0x7e3c26), Grain::Across, .6);
    // A low panel under the lock rail, and a kick plate of brass at the foot.
    Rect low{leaf.x + 12, kDoorSlots[0].spot.y2 + 14, leaf.w - 24, leaf.bottom() - kDoorSlots[0].spot.y2 - 26};
    shade(cv, roundRect(low, 1), Color::hex(0x5e2a1c), {.bevel = -1});
    wood(cv, roundRect(low.inset(3), 1), low, Color::hex(0x8a4428), Grain::Along, .8);
    metal(cv, roundRect({leaf.x + 4, leaf.bottom() - 9, leaf.w - 8, 7}, 1), darken(kBrass, .15), .6);
    // Three hinges on the outer stile of each leaf.
    for (double y : {leaf.y + 14, leaf.bottom() - 30})
      metal(cv, roundRect({side ? leaf.right() - 3 : leaf.x - 1, y, 4, 14}, 1), darken(kBrass, .2), .5);
  }
  // The doors' lock furniture: each card socket is an enamelled well sunk in its own small brass escutcheon, screwed
  // to the lock rail above and below, the card's shape engraved in the well's face as an outline filled with the
  // card's enamel, so that the slot asks for its card without looking as if the card were in.
  const Rect bar{frame.x + 8, kDoorSlots[0].spot.y1 - 10, frame.w - 16, kDoorSlots[0].spot.height() + 20};
  // The lock rail across each leaf, a thicker board standing proud of the panels, its top edge lit and its shadow
  // on the low panel; the escutcheons are let into it, each in a sunk ring cut in the rail.
  for (int side = 0; side < 2; side++) {
    const double x0 = side ? frame.centerX() + 2.5 : frame.x + 6, x1 = side ? frame.right() - 7 : frame.centerX() - 2.5;
    const Rect rail{x0, bar.y, x1 - x0, bar.h};
    softShape(cv, roundRect(rail.moved(0, 2.5), 1), kPlum.alpha(.45), 2.5);
    wood(cv, roundRect(rail, 1), rail, Color::hex(0x843e28), Grain::Across, 1.2);
    cv.stroke(segment(rail.x + 1, rail.y + .6, rail.right() - 1, rail.y + .6), kHighlight.alpha(.35), .7);
    cv.stroke(segment(rail.x + 1, rail.bottom() - .5, rail.right() - 1, rail.bottom() - .5), kPlum.alpha(.5), .7);
  }
  for (const Slot& slot : kDoorSlots) {
    const Rect plate = rectOf(slot.spot);
    softShape(cv, ellipse(plate.centerX(), plate.centerY() + .8, plate.w / 2 + 6.2, plate.w / 2 + 8.6), kPlum.alpha(.55),
              1.4);
  }
  for (int s = 0; s < 3; s++) {
    Rect plate = rectOf(kDoorSlots[s].spot);
    const double cx = plate.centerX(), cy = plate.centerY(), r = plate.w / 2;
    const Shape esc = ellipse(cx, cy, r + 4.5, r + 7);
    castShadow(cv, 1, 1.8, 2, .5, [&] { brushedBrass(cv, esc, 1); });
    // Old and unpolished, a shade darker than the handles that hands keep bright.
    cv.fill(esc, Paint::vertical({cx, cy - r - 7, 1, 2 * r + 14}, {{0, kPlum.alpha(.18)}, {1, kPlum.alpha(.38)}}));
    cv.stroke(ellipse(cx, cy, r + 3, r + 5.5), darken(kBrass, .5).alpha(.5), .6);
    // The bezel's raised ring round the well, and the well itself in deep enamel with the light's gleam on it.
    shade(cv, ellipse(cx, cy, r + .6), darken(kBrass, .25), {.bevel = .8, .gloss = .2});
    const Shape well = ellipse(cx, cy, r - 1.6);
    shade(cv, well, Color::hex(0x2a2228), {.bevel = -1.4});
    innerShadow(cv, well, 2.5, 2.5, .7);
    cv.recordMatch("door cards", kCardNames[s], "socket", plate);
    engravedShape(cv, s, {cx - 9.5, plate.y + 3.5, 19, 19}, cardColor(s));
    cv.stroke(svgPath("M" + std::to_string(cx - r + 3.5) + " " + std::to_string(cy - 1) + " Q" +
                      std::to_string(cx - r + 4.5) + " " + std::to_string(cy - r + 4.5) + " " + std::to_string(cx - 1) +
                      " " + std::to_string(cy - r + 3)),
              kHighlight.alpha(.3), .8);
    // The slit the card stands in.
    double x = kDoorSlots[s].cardAt.x, y = kDoorSlots[s].cardAt.y + kCardInSlotHeight - 2;
    cv.fill(roundRect({x - 3, y, kCardInSlotWidth + 6, 4}, 2), kPlum);
    for (double d : {-1.0, 1.0}) stud(cv, cx, cy + d * (r + 4.6), 1.1, darken(kBrass, .2));
  }
  // The meeting stile's astragal down the middle, broken by the middle socket's escutcheon, and a brass threshold
  // across the foot of the opening.
  const double escTop = kDoorSlots[1].spot.y1 - 7, escFoot = kDoorSlots[1].spot.y2 + 7;
  for (const auto& [top, foot] : {std::pair{frame.y + 2, escTop}, std::pair{escFoot, frame.bottom() - 2}})
    wood(cv, roundRect({frame.centerX() - 2.5, top, 5, foot - top}, 1.5), frame, Color::hex(0x6a3020), Grain::Along,
         .8);
  metal(cv, roundRect({frame.x - 2, frame.bottom() - 4, frame.w + 4, 5}, 1.5), darken(kBrass, .05), .8);
  // A lever handle on each leaf over a tall brass lock plate, the keyhole under the right one.
  for (int side = 0; side < 2; side++) {
    const double x = side ? frame.centerX() + 5 : frame.centerX() - 13;
    const Rect plate{x, bar.y - 30, 8, 28};
    castShadow(cv, 1, 1.5, 1.5, .45, [&] {
      brass(cv, roundRect(plate, 3), .8);
      shade(cv, ellipse(plate.centerX(), plate.y + 9, 3.4), kBrass, {.bevel = .8, .gloss = .5});
      const double dir = side ? 1 : -1, hx = plate.centerX();
      metal(cv,
            polygon({{hx, plate.y + 7.4},
                     {hx + dir * 15, plate.y + 8.6},
                     {hx + dir * 15, plate.y + 11.6},
                     {hx, plate.y + 10.6}}),
            kBrass, .6);
    });
    cv.fill(ellipse(plate.centerX(), plate.y + 20, 1.5), kPlum);
    cv.fill(polygon({{plate.centerX() - .8, plate.y + 20},
                     {plate.centerX() + .8, plate.y + 20},
                     {plate.centerX() + 1.4, plate.y + 25},
                     {plate.centerX() - 1.4, plate.y + 25}}),
            kPlum);
  }
}

// ---- wall 0: the fire ----

namespace {

// A tongue of flame rising from `base` between x0 and x1 to a tip `h` above, leaning by `lean`.
Shape flameTongue(double x0, double x1, double base, double h, double lean) {
  // Each side bulges out low and draws in high, so the tongue is a teardrop drawn up to its point.
  double w = x1 - x0, tip = (x0 + x1) / 2 + lean;
  return svgPath(pathOf({{x0, base},
                         {x0 - w * .18, base - h * .38},
                         {tip - w * .12, base - h * .62},
                         {tip, base - h},
                         {tip + w * .2, base - h * .6},
                         {x1 + w * .2, base - h * .34},
                         {x1, base}}));
}

// Logs on an iron grate in the opening, the fire licking up from them: tongues of uneven height and lean in three
// layers (deep orange, gold, cream), a white-hot heart, loose flickers and sparks above, embers glowing below, the
// back of the firebox sooted and lit.
void fireInGrate(Canvas& cv, Rect o) {
  const double base = o.bottom() - 10;
  // Firebrick at the back, blackened high and glowing low.
  cv.fill(arch(o.inset(2), 14), Color::hex(0x5a2a20));
  for (double y = o.y + 18; y < base; y += 6)
    for (double x = o.x + 4 + (static_cast<int>((y - o.y) / 6) % 2) * 6; x < o.right() - 16; x += 12)
      cv.stroke(roundRect({x, y, 12, 6}), Color::hex(0x2a1418).alpha(.55), .5);
  cv.fill(arch(o.inset(2), 14),
          Paint::vertical(
              o, {{0, Color::hex(0x140a0c, .92)}, {.45, Color::hex(0x2a1418, .5)}, {1, Color::hex(0xc05a24, .2)}}));
  cv.fill(arch(o.inset(2), 14),
          Paint::radial({o.centerX(), base}, o.w * .7, {{0, Color::hex(0xd0602a, .8)}, {1, Color::hex(0x2a1418, 0)}}));
  Rng rng(31);
  struct Layer {
    Color tips, root;
    double h, w;
  };
  const Layer layers[] = {{Color::hex(0xc83a26), Color::hex(0xf08a30), 1, .2},
                          {Color::hex(0xf49a34), Color::hex(0xffc858), .72, .17},
                          {Color::hex(0xffe29a), Color::hex(0xfff6dc), .42, .13}};
  const double xs[] = {.16, .28, .4, .5, .6, .72, .84};
  const double tall[] = {.45, .8, .62, 1, .74, .9, .4};
  const double lean[] = {-6, 4, -3, 2, -5, 6, 7};
  for (const Layer& l : layers)
    for (int i = 0; i < 7; i++) {
      double cx = o.x + o.w * (xs[i] + rng.uniform(-.02, .02)), w = o.w * l.w * rng.uniform(.85, 1.2);
      double h = (o.h - 24) * tall[i] * l.h * rng.uniform(.9, 1.05);
      Shape t = flameTongue(cx - w / 2, cx + w / 2, base, h, lean[i] * l.h);
      cv.fill(t, Paint::vertical({cx - w, base - h, 2 * w, h}, {{0, l.tips.alpha(.85)}, {.35, l.tips}, {1, l.root}}));
      glow(cv, t);
    }
  // Sparks rising.
  for (int i = 0; i < 8; i++) {
    Shape sp = ellipse(o.x + o.w * rng.uniform(.2, .8), o.y + o.h * rng.uniform(.05, .4), .7);
    cv.fill(sp, Color::hex(0xffd070));
    glow(cv, sp);
  }
  Shape heart = ellipse(o.centerX(), base - 6, o.w * .26, 7);
  cv.fill(heart,
          Paint::radial({o.centerX(), base - 6}, o.w * .26,
                        {{0, Color::hex(0xfffaf0)}, {.6, Color::hex(0xffe6a0, .8)}, {1, Color::hex(0xffc060, 0)}}));
  glow(cv, heart);
  haze(cv, ellipse(o.centerX(), base - o.h * .48, o.w * .4, o.h * .26), Color::hex(0xffa040, .3), 8);
  // Three logs on the grate, two crossed and one laid over them, bark charred and lit along the top by the flames,
  // cut ends showing rings, cracks glowing.
  struct Log {
    double dy, turn, len;
    int end;
  };
  for (const Log& l : {Log{1, 8, .8, 1}, Log{1, -8, .8, 0}, Log{-6, -2, .56, 1}}) {
    const int side = l.end;
    cv.at(o.centerX() + (l.dy < 0 ? o.w * .06 : 0), base + l.dy, l.turn, 1, [&] {
      // Bark: a brown log, rough with furrows along it, lit orange along its top by the flames, charred black
      // underneath where the embers glow through cracks; its sawn end warm wood with rings and a charred rim.
      Rect log{-o.w * l.len / 2, -5.5, o.w * l.len, 11};
      const Shape body = roundRect(log, 5);
      cv.fill(body, Paint::vertical(log, {{0, Color::hex(0xc8703a)},
                                          {.22, Color::hex(0x6a4026)},
                                          {.6, Color::hex(0x3e2618)},
                                          {1, Color::hex(0x1a0e0c)}}));
      if (cv.hasGlow()) cv.markGlow(body, false);  // the flames behind it glow; the log in front of them does not
      cv.clip(body, [&] {
        Rng bark(311 + side);
        for (int k = 0; k < 9; k++) {
          const double y = log.y + 1.5 + k * 1.1 + bark.uniform(-.3, .3);
          const double x0 = log.x + bark.uniform(0, log.w * .3), x1 = log.right() - bark.uniform(0, log.w * .3);
          cv.stroke(segment(x0, y, x1, y + bark.uniform(-.4, .4)), Color::hex(0x1e120c, .55), .5);
        }
        for (double x = log.x + 6; x < log.right() - 6; x += 7 + bark.uniform(0, 5)) {
          const Shape crack = roundRect({x, 2.2, bark.uniform(3, 6), 1.1}, .5);
          cv.fill(crack, Color::hex(0xff7a2a));
          glow(cv, crack);
        }
      });
      cv.stroke(body, Color::hex(0x1a0e0c, .8), .7);
      const double ex = side ? log.x + 3 : log.right() - 3;
      const Shape end = ellipse(ex, 0, 3.6, 5.3);
      cv.fill(end, Paint::radial({ex - .6, -1}, 5.5, {{0, Color::hex(0xc08a58)}, {.7, Color::hex(0x8a5a34)},
                                                      {1, Color::hex(0x3a2216)}}));
      for (double k : {.35, .65}) cv.stroke(ellipse(ex, 0, 3.6 * k, 5.3 * k), Color::hex(0x5a3820, .6), .4);
      cv.stroke(end, Color::hex(0x1e120c), .8);
    });
  }
  for (int i = 0; i < 11; i++) {
    Shape ember = ellipse(o.x + 7 + i * (o.w - 14) / 10 + rng.uniform(-1, 1), base + 6 + (i % 2), 2.4, 1.7);
    cv.fill(ember, i % 3 ? Color::hex(0xff8a3a) : Color::hex(0xffd070));
    glow(cv, ember);
  }
  for (double x = o.x + 8; x <= o.right() - 8; x += (o.w - 16) / 5)
    metal(cv, roundRect({x - 1, base + 2, 2, 9}, 1), kIron, .4);
  metal(cv, roundRect({o.x + 4, base + 9, o.w - 8, 3}, 1.5), kIron, .5);
}

}  // namespace

void fireplace(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  Rect opening{r.x + r.w * .22, r.y + r.h * .38, r.w * .56, r.h * .62};
  // A stone hearth before the breast, its top worn paler where the fire's light falls.
  const double hy = r.bottom() - 6;
  shade(cv, roundRect({r.x - 12, hy + 4, r.w + 24, 5}, 1.5), Color::hex(0x6e6258), {.bevel = .8});
  shade(cv, polygon({{r.x - 6, hy}, {r.right() + 6, hy}, {r.right() + 12, hy + 4.5}, {r.x - 12, hy + 4.5}}),
        Color::hex(0x9a8c7c), {.bevel = .6});
  // The chimney breast: courses of bricks, each fired a little differently, a few darker headers, laid in pale
  // mortar; each brick catches the light along its top and shades at its foot.
  Rect brick{r.x, r.y + 14, r.w, r.h - 20};
  shade(cv, roundRect(brick, 2), Color::hex(0xa08a76), {.bevel = 1.5}, [&] {
    Rng rng(3100);
    const double bh = 7, bw = 14;
    for (int row = 0; brick.y + row * bh < brick.bottom(); row++) {
      const double y = brick.y + row * bh;
      for (double x = brick.x - (row % 2) * bw / 2; x < brick.right(); x += bw) {
        Color c = mix(Color::hex(0x7a3a30), Color::hex(0x9e5a44), rng.uniform());
        if (rng.uniform() < .14) c = darken(c, .28);
        const Rect b{x + .7, y + .7, bw - 1.4, bh - 1.4};
        cv.fill(roundRect(b, .9), c);
        cv.stroke(segment(b.x + .5, b.y + .4, b.right() - .5, b.y + .4), kHighlight.alpha(.2), .5);
        cv.stroke(segment(b.x + .5, b.bottom() - .3, b.right() - .5, b.bottom() - .3), kPlum.alpha(.3), .5);
      }
    }
    // Soot climbing the bricks over the fire's mouth.
    const Point s{opening.centerX(), opening.y + 6};
    cv.fill(ellipse(s.x, s.y, opening.w * .6, 22),
            Paint::radial(s, opening.w * .6, {{0, Color::hex(0x2a1418, .55)}, {1, Color::hex(0x2a1418, 0)}}));
  });
  // The mantel shelf over it, seen from below: its moulded front, the shade of its underside, the frieze board and
  // two corbels, and the shadow it throws on the brick.
  softShape(cv, roundRect({r.x - 6, r.y + 14, r.w + 12, 7}), kPlum.alpha(.45), 3);
  wood(cv, roundRect({r.x - 16, r.y, r.w + 32, 9}, 2.5), {r.x - 16, r.y, r.w + 32, 9}, kWalnut, Grain::Across, 2);
  cv.fill(roundRect({r.x - 14, r.y + 9, r.w + 28, 3}, 1), darken(kWalnut, .45));
  wood(cv, roundRect({r.x - 6, r.y + 12, r.w + 12, 6}, 1), {r.x - 6, r.y + 12, r.w + 12, 6}, darken(kWalnut, .1),
       Grain::Across, 1);
  for (double x : {r.x - 4, r.right() - 4})
    shade(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(r.y + 12) + " h8 v4 q-1 6 -4 8 q-3 -2 -4 -8Z"),
          darken(kWalnut, .05), {.bevel = .8});
  // The firebox: a dark mouth, its splayed cheeks turning in towards a narrower back.
  shade(cv, arch(opening, 16), Color::hex(0x2a1418), {.bevel = -2});
  fireInGrate(cv, opening);
  const double cheek = opening.w * .13;
  for (int side : {0, 1}) {
    const double x0 = side ? opening.right() - 2 : opening.x + 2, x1 = side ? x0 - cheek : x0 + cheek;
    const Shape c = polygon({{x0, opening.y + 14}, {x1, opening.y + 22}, {x1, opening.bottom() - 12},
                             {x0, opening.bottom()}});
    cv.fill(c, Paint::vertical(opening, {{0, Color::hex(0x140a0c, .95)},
                                         {.55, Color::hex(0x2a1418, .9)},
                                         {1, Color::hex(0x8a3e20, .8)}}));
    for (double y = opening.y + 26; y < opening.bottom() - 12; y += 6)
      cv.stroke(segment(x0, y + (y - opening.y) * .06, x1, y), Color::hex(0x140a0c).alpha(.5), .5);
  }
  // The crown of the firebox black with soot above the flames' reach.
  cv.clip(arch(opening.inset(2), 14), [&] {
    cv.fill(roundRect({opening.x, opening.y, opening.w, opening.h * .3}),
            Paint::vertical({opening.x, opening.y, opening.w, opening.h * .3},
                            {{0, Color::hex(0x140a0c, .85)}, {1, Color::hex(0x140a0c, 0)}}));
  });
  haze(cv, ellipse(opening.centerX(), r.bottom() - 2, opening.w * .6, 5), Color::hex(0xffa040, .35), 6);
}

void fireLight(Canvas& cv, Rect r) {
  // The brick round the fire's mouth and the hearth stone before it, and a glow on the boards.
  lightPatch(cv, ellipse(r.centerX(), r.bottom() - r.h * .2, r.w * .6, r.h * .42), Color::hex(0xffb060), .22, 18);
  lightPatch(cv, ellipse(r.centerX(), r.bottom() + 5, r.w * .7, 12), Color::hex(0xffb868), .45, 10);
  // Out across the rug and the boards, fading towards the room, and up the sides of the chimney breast.
  lightPatch(cv, ellipse(r.centerX(), r.bottom() + 34, r.w * 1.3, 40), Color::hex(0xffc088), .24, 26);
  lightPatch(cv, ellipse(r.centerX(), r.centerY(), r.w * .95, r.h * .8), Color::hex(0xffc890), .1, 30);
  // The orange glow thrown out of the fire's mouth onto the floor before it, the tool stand beside it and the near
  // side of the armchair across from it.
  lightPatch(cv, ellipse(r.centerX(), r.bottom() + 18, r.w * .62, 22), Color::hex(0xff9a48), .6, 14);
  lightPatch(cv, ellipse(r.right() + 8, r.bottom() - 24, 10, 30), Color::hex(0xffa050), .55, 8);
  lightPatch(cv, ellipse(r.right() + 30, r.bottom() - 36, 18, 40), Color::hex(0xffa050), .6, 12);
}

// ---- carried things ----

void earphone(Canvas& cv) {
  // The soft shadow it lies in, part of its own picture, dark enough to seat it on the rug at a fifth of this size.
  softShape(cv, ellipse(94, 140, 84, 30), kPlum.alpha(.6), 9);
  // Designed on the whole field, drawn at four fifths of it so that it keeps off the panel's edges.
  cv.at(18, 16, 0, .8, [&] {
    castShadow(cv, 2, 4, 3, .45, [&] {
      tube(cv, svgPath("M40 70 C30 20 150 20 140 70"), Color::hex(0x8a5a34), 9);
      tube(cv, svgPath("M40 70 C30 20 150 20 140 70"), Color::hex(0xc89a5a), 3);
      for (double x : {40.0, 140.0}) {
        metal(cv, ellipse(x, 84, 27), kBrass, 1.5);
        shade(cv, ellipse(x, 84, 21), kBakelite, {.bevel = 1.8, .gloss = .6});
        cv.fill(ellipse(x, 84, 8), darken(kBakelite, .4));
      }
      // The cord from the left cup, down and round to its plug.
      tube(cv, svgPath("M40 110 C40 150 90 170 120 150 C140 136 160 146 158 168"), Color::hex(0x7a2a22), 3.6);
      metal(cv, roundRect({152, 160, 12, 14}, 3), kBrass, 1);
      cv.fill(roundRect({156, 172, 4, 7}, 1.5), kSteel);
    });
  });
  // The tag is part of the earphone wherever it shows (in the top bar, in the panel that takes it up): the view that
  // looks closer lays the same tag over it.
  earphoneTag(cv);
}

void earphoneTag(Canvas& cv) {
  // A luggage tag tied to the cord: three arched windows like the radio's, counted out in dots.
  Point c = {kTagDotsAt.x, kTagDotsAt.y};
  Rect tag{c.x - 58, c.y - 24, 116, 50};
  // Tied round the cord under the left cup by a red string through a brass eyelet; a dark edge keeps the tag's shape in
  // the small icon.
  const std::string string =
      "M" + std::to_string(tag.x + 8) + " " + std::to_string(tag.centerY()) + " C20 128 22 104 48 104";
  cv.stroke(svgPath(string), Color::hex(0x8a2a22), 2.2);
  castShadow(cv, 2, 3, 2, .45, [&] {
    paper(cv, roundRect(tag, 6), Color::hex(0xf0dcb0));
    cv.stroke(roundRect(tag.inset(.8), 5.5), Color::hex(0x8a6a40), 1.6);
    metal(cv, ellipse(tag.x + 8, tag.centerY(), 4), kBrass, .6);
    cv.fill(ellipse(tag.x + 8, tag.centerY(), 2.2), Color::hex(0x5a3a26));
    headphoneGlyph(cv, {tag.x + 20, tag.centerY() - 1}, .6, Color::hex(0x6a3a22));
    for (int i = 0; i < 3; i++) {
      Rect w{tag.x + 32 + i * 27, tag.y + 7, 23, 36};
      shade(cv, arch(w, 6), kCream, {.bevel = -.8});
      dots(cv, w, kNumLock.wheels.code[i], kNavy);
    }
  });
}

// A playing card of the club's own pack, lying square: a stiff printed face with a second card's edge showing
// under it for thickness, a border in the card's colour, the shape large as the pip in the middle and small in two
// corners, and a gloss across the varnish.
void card(Canvas& cv, int k) {
  const Rect body{46, 22, 88, 136};
  const Color c = cardColor(k);
  cv.recordMatch("door cards", kCardNames[k], "item", body);
  cv.at(90, 90, 0, 1, [&] {
    const Rect f = body.moved(-90, -90);
    castShadow(cv, 2, 5, 4, .45, [&] {
      shade(cv, roundRect(f.moved(2.5, 3.5), 9), darken(kCream, .3), {.bevel = .6});
      shade(cv, roundRect(f, 9), kCream, {.bevel = 1.6});
    });
    // The card's edge: a thin lighter lip along the top and left where the board is cut.
    cv.stroke(roundRect(f.inset(1.2), 8), kHighlight.alpha(.5), 1);
    // The face printed in the card's colour inside a cream margin, the pips cream on it: in grey the shape still
    // stands out bold on the face.
    shade(cv, roundRect(f.inset(6), 6), c, {.bevel = .8});
    cv.stroke(roundRect(f.inset(9.5), 4), lighten(c, .55).alpha(.8), .9);
    // Cream pips on the green and red faces; the yellow face is light, so its squares are printed dark on it.
    const Color pip = k == 2 ? darken(c, .6) : lighten(c, .8);
    const double big = k == 2 ? 60 : 70;
    cardShape(cv, k, {f.centerX() - big / 2, f.centerY() - big / 2, big, big}, pip);
    cardShape(cv, k, {f.x + 12, f.y + 12, 16, 16}, pip);
    cv.at(f.right() - 20, f.bottom() - 20, 180, 1, [&] { cardShape(cv, k, {-8, -8, 16, 16}, pip); });
    cv.fill(roundRect(f, 9),
            Paint::linear({f.x, f.y}, {f.right(), f.bottom()},
                          {{0, kHighlight.alpha(.22)}, {.45, kHighlight.alpha(0)}, {1, kPlum.alpha(.12)}}));
  });
}

}  // namespace art::room31
