// The room's close-ups and carried things: the clock's face, the drawer shut and open, the box's lid and its open
// bed, the door, the four stone pieces, the book, the ball, the key and the scissors, and the drawer's digits.
#include <cmath>
#include <string>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/items.h"
#include "props/lock.h"
#include "props/word_lock.h"
#include "rooms/room12/room12.h"
#include "screens/shared/shared_pictures.h"

namespace art::room12 {

using namespace level12;
using namespace palette;

namespace {

constexpr double kPi = 3.14159265358979;

Shape pieceShape(Piece p, Point c, double r) {
  switch (p) {
    case Piece::kUp:
      return polygon({{c.x, c.y - r}, {c.x + r * .95, c.y + r * .75}, {c.x - r * .95, c.y + r * .75}});
    case Piece::kDown:
      return roundRect({c.x - r * .78, c.y - r * .78, r * 1.56, r * 1.56}, r * .12);
    case Piece::kLeft:
      return ellipse(c.x, c.y, r * .88);
    case Piece::kRight:
      return star(c.x, c.y, r, r * .5, 5);
  }
  return ellipse(c.x, c.y, r);
}

Color pieceColor(Piece p) {
  constexpr Color colors[] = {Color::hex(0xc0603a), Color::hex(0x4f7fa8), Color::hex(0x5f9a58), Color::hex(0xd8a640)};
  return colors[static_cast<int>(p)];
}

// Each piece's pattern, so that shape and marking tell it without its colour.
void piecePattern(Canvas& cv, Piece p, Point c, double r) {
  const Color ink = darken(pieceColor(p), .45).alpha(.7);
  const double w = r * .07;
  switch (p) {
    case Piece::kUp:
      for (int i = -2; i <= 2; i++)
        for (int j = -1; j <= 2; j++)
          if (std::abs(i) <= j + 1) cv.fill(ellipse(c.x + i * r * .25, c.y + j * r * .25, r * .06), ink);
      break;
    case Piece::kDown:
      for (int i = -2; i <= 2; i++)
        cv.stroke(segment(c.x - r * .6, c.y + i * r * .27, c.x + r * .6, c.y + i * r * .27), ink, w);
      break;
    case Piece::kLeft:
      for (double k : {.25, .5, .72}) cv.stroke(ellipse(c.x, c.y, r * k), ink, w);
      break;
    case Piece::kRight:
      cv.fill(ellipse(c.x, c.y, r * .16), ink);
      break;
  }
}

// The clock's hands. The hour hand is short and red like the afternoon ring it reads on, and stops inside that ring;
// the slim minute hand reaches the minute track.
void hands(Canvas& cv, Point c, double r, double hourTurn, double minuteTurn, Color ink, Color hourInk) {
  auto at = [&](double turn, double k) {
    const double a = turn * 2 * kPi;
    return Point{c.x + std::sin(a) * r * k, c.y - std::cos(a) * r * k};
  };
  auto line = [&](double turn, double k1, double k2, Color col, double w) {
    const Point p = at(turn, k1), q = at(turn, k2);
    tube(cv, segment(p.x, p.y, q.x, q.y), col, r * w);
  };
  line(minuteTurn, 0, .86, ink, .028);
  const Point tip = at(minuteTurn, .94), l = at(minuteTurn - .01, .85), rr = at(minuteTurn + .01, .85);
  cv.fill(polygon({tip, l, rr}), ink);
  line(hourTurn, 0, .3, hourInk, .05);
  const Point htip = at(hourTurn, .4), hl = at(hourTurn - .03, .28), hr = at(hourTurn + .03, .28);
  shade(cv, polygon({htip, hl, hr}), hourInk, {.bevel = r * .005});
  shade(cv, ellipse(c.x, c.y, r * .07), kBrass, {.bevel = .6, .gloss = .6});
}

void closeupLight(Canvas& cv, Point subject) {
  ambient(cv, kCottageTheme.ambient);
  lightPool(cv, subject.x, subject.y, 240, 170, kWarmLight, .55);
  // The high sun from the window, falling steeply from the upper right.
  lightPatch(cv, polygon({{400, 0}, {480, 0}, {480, 320}, {360, 320}}), kSun, .25, 20);
}

// A view lit on its subject.
Finishing litOn(Point subject) {
  return {.light = [subject](Canvas& cv) { closeupLight(cv, subject); }, .develop = {.vignette = .4}};
}

// The items stand over their shadows in the item view's light.
const Finishing kItemLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xf4ead8)); },
                           .develop = {.vignette = 0, .grain = .5}};
std::function<void(Canvas&)> shadowed(std::function<void(Canvas&)> paint) {
  return [paint](Canvas& cv) { castShadow(cv, 3, 5, 4, .4, [&] { paint(cv); }); };
}

// The little chest seen near: its top, its sides and plinth whole against the limewash, the locked top drawer
// filling its front; the tiles under it.
constexpr Rect kChest{92, 82, 322, 222};
void chestNear(Canvas& cv) {
  const Theme& t = kCottageTheme;
  plasterGround(cv, -100, -100);  // the chest stands below the rail, between posts
  cv.fill(roundRect({0, 292, 480, 28}), Color::hex(0x8a5a46));
  shadeBelow(cv, {0, 292, 480, 10}, .5);
  contactShadow(cv, kChest.centerX(), kChest.bottom(), kChest.w * .56, 8);
  castShadow(cv, 4, 6, 8, .45, [&] {
    wood(cv, roundRect({kChest.x + 6, kChest.y + 10, kChest.w - 12, kChest.h - 18}, 3), kChest, t.timber, Grain::Along,
         3);
    const Rect top{kChest.x - 6, kChest.y, kChest.w + 12, 14};
    wood(cv, roundRect(top, 3), top, lighten(t.timber, .15), Grain::Across, 2.5);
    const Rect plinth{kChest.x, kChest.bottom() - 12, kChest.w, 12};
    wood(cv, roundRect(plinth, 2), plinth, darken(t.timber, .2), Grain::Across, 2);
  });
}
void drawerFront(Canvas& cv) {
  const Theme& t = kCottageTheme;
  chestNear(cv);
  const Rect front{kChest.x + 16, kChest.y + 24, kChest.w - 32, kChest.h - 48};
  shade(cv, roundRect(front.inset(-3), 4), darken(t.timber, .4), {.bevel = -1.5});
  wood(cv, roundRect(front, 4), front, lighten(t.timber, .1), Grain::Across, 3);
  lockPlate(cv);
}

void book(Canvas& cv) {
  Rect cover{22, 48, 136, 104};
  paper(cv, roundRect({cover.x + 6, cover.y + 8, cover.w - 4, cover.h - 6}, 3), Color::hex(0xf1e4c4));
  for (double y = cover.y + 12; y < cover.bottom(); y += 4)
    cv.stroke(segment(cover.right() - 2, y, cover.right() + 2, y), darken(kCream, .3), .6);
  fabric(cv, roundRect(cover, 5), Color::hex(0x7a2e24), 2.5);  // morocco leather over boards
  shade(cv, roundRect({cover.x, cover.y, 16, cover.h}, 4), Color::hex(0x5e2018), {.bevel = 1.5});
  for (double y : {cover.y + 18, cover.bottom() - 18})  // the raised bands of the spine
    shade(cv, roundRect({cover.x + 1, y - 2.5, 15, 5}, 2), Color::hex(0x6a261c), {.bevel = 1});
  // Blind tooling: a double fillet round the board and a gilt one inside it, with fleurons in its corners.
  cv.stroke(roundRect(cover.inset(8), 3), darken(Color::hex(0x7a2e24), .35), 1.4);
  cv.stroke(roundRect(cover.inset(14), 3), mix(kBrass, Color::hex(0x7a2e24), .25), 1.6);
  for (Point p : {Point{cover.x + 26, cover.y + 18}, Point{cover.right() - 20, cover.y + 18},
                  Point{cover.x + 26, cover.bottom() - 18}, Point{cover.right() - 20, cover.bottom() - 18}})
    cv.fill(star(p.x, p.y, 4, 1.6, 4), mix(kBrass, Color::hex(0x7a2e24), .2));
  // Brass corner pieces and a clasp over the fore-edge.
  for (auto [x, y, sx, sy] :
       {std::tuple{cover.right(), cover.y, -1.0, 1.0}, std::tuple{cover.right(), cover.bottom(), -1.0, -1.0}})
    brushedBrass(cv, polygon({{x, y}, {x + sx * 18, y}, {x, y + sy * 18}}), .8);
  brushedBrass(cv, roundRect({cover.right() - 22, cover.centerY() - 8, 26, 16}, 3), 1);
  stud(cv, cover.right() - 15, cover.centerY(), 2.6);
  brushedBrass(cv, ellipse(cover.centerX() + 6, cover.centerY(), 13), 1.2);
  cv.stroke(ellipse(cover.centerX() + 6, cover.centerY(), 9), darken(kBrass, .45).alpha(.6), 1);
}

// The book open: two pages, a niche cut through them where the top piece lies.
void bookOpen(Canvas& cv) {
  const Point niche{kStoneInBookAt.x - room::kPanelAt.x + kStoneInBookScale * pieceCentre(kHollowUp).x,
                    kStoneInBookAt.y - room::kPanelAt.y + kStoneInBookScale * pieceCentre(kHollowUp).y};
  shade(cv, roundRect({8, 30, 164, 124}, 5), Color::hex(0x7a2e24), {.bevel = 2});
  for (double x : {16.0, 92.0}) paper(cv, roundRect({x, 36, 72, 112}, 2), Color::hex(0xf4e8cc));
  cv.fill(roundRect({80, 36, 20, 112}),
          Paint::linear({80, 0}, {100, 0}, {{0, kPlum.alpha(0)}, {.5, kPlum.alpha(.35)}, {1, kPlum.alpha(0)}}));
  for (double y = 50; y < 140; y += 8)
    for (double x : {24.0, 100.0})
      if (!(x < 90 && y > niche.y - 16 && y < niche.y + 16))
        cv.stroke(segment(x, y, x + 56, y), darken(kCream, .45), 1);
  pieceHollow(cv, Piece::kUp, niche, kPieceRadius * kStoneInBookScale * 1.3, Color::hex(0xe4d4b0));
}

void ball(Canvas& cv) {
  const Point c{90, 92};
  const double r = 64;
  const Color patches[] = {Color::hex(0x2f6470), Color::hex(0xd8b25a), Color::hex(0x8a3b2f)};
  shade(cv, ellipse(c.x, c.y, r), patches[0], {.bevel = 3});
  cv.clip(ellipse(c.x, c.y, r), [&] {
    for (int i = 0; i < 6; i++) {
      const double a = i * kPi / 3;
      Shape lobe = ellipse(c.x + std::cos(a) * r * .7, c.y + std::sin(a) * r * .7, r * .48);
      fabric(cv, lobe, patches[1 + i % 2], 2);
      cv.stroke(ellipse(c.x + std::cos(a) * r * .7, c.y + std::sin(a) * r * .7, r * .42), kCream.alpha(.8), 1.2, 3);
    }
    // The crown patch, so that it reads as a ball and not a ring.
    fabric(cv, ellipse(c.x, c.y, r * .34), patches[1], 2);
    cv.stroke(ellipse(c.x, c.y, r * .29), kCream.alpha(.8), 1.2, 3);
  });
  cv.fill(ellipse(c.x, c.y, r),
          Paint::radial({c.x - 22, c.y - 24}, r * 1.3,
                        {{0, kHighlight.alpha(.3)}, {.6, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
}

}  // namespace

void stonePiece(Canvas& cv, Piece p, Point c, double r) {
  const Shape s = pieceShape(p, c, r);
  shade(cv, s, pieceColor(p), {.bevel = r * .09, .gloss = .4});
  cv.clip(s, [&] { piecePattern(cv, p, c, r); });
}

void pieceHollow(Canvas& cv, Piece p, Point c, double r, Color wood) {
  // The hollow's rim is inlaid in its piece's colour: shape and colour both tell which piece it takes.
  const Shape s = pieceShape(p, c, r * 1.04);
  shade(cv, pieceShape(p, c, r * 1.16), pieceColor(p), {.bevel = r * .04, .gloss = .3});
  shade(cv, s, darken(wood, .5), {.bevel = -r * .1});
  innerShadow(cv, s, r * .08, r * .1, .7);
}

void clockFace(Canvas& cv, Point c, double r, bool numerals) {
  const Color ink = Color::hex(0x2b2030), red = Color::hex(0x9a3a30);
  shade(cv, ellipse(c.x, c.y, r * 1.08), kBrass, {.bevel = r * .04, .gloss = .6});
  shade(cv, ellipse(c.x, c.y, r), Color::hex(0xf6ecd4), {.bevel = -r * .02});
  // The afternoon ring: a rose band inside the hours, each after-noon hour under its morning one.
  cv.fill(ellipse(c.x, c.y, r * .66) + ellipse(c.x, c.y, r * .46), Paint(Color::hex(0xe9c4b4)));
  cv.fill(ellipse(c.x, c.y, r * .46), Color::hex(0xf6ecd4));
  cv.stroke(ellipse(c.x, c.y, r * .66), red.alpha(.6), r * .012);
  // Without numerals (seen from afar) the hours are bold strokes; the numbers are drawn over the hands below.
  for (int h = 1; !numerals && h <= 12; h++) {
    const double a = h * kPi / 6, sn = std::sin(a), cs = std::cos(a);
    cv.stroke(segment(c.x + sn * r * .74, c.y - cs * r * .74, c.x + sn * r * .84, c.y - cs * r * .84), ink, r * .06);
  }
  for (int m = 0; m < 60; m++) {
    if (!numerals && m % 5) continue;
    const double a = m * kPi / 30, k = m % 5 == 0 ? .9 : .94;
    cv.stroke(segment(c.x + std::sin(a) * r * k, c.y - std::cos(a) * r * k, c.x + std::sin(a) * r * .98,
                      c.y - std::cos(a) * r * .98),
              ink, m % 5 == 0 ? r * .02 : r * .01);
  }
  const double minute = kClockMinute / 60.0;
  hands(cv, c, r, (kClockHour % 12 + minute) / 12, minute, ink, red);
  // The numbers sit on raised chapter rings over the hands' path, so none is ever hidden.
  for (int h = 1; numerals && h <= 12; h++) {
    const double a = h * kPi / 6;
    for (auto [text, k, size, ground, col] :
         {std::tuple{std::to_string(h), .78, r * .16, Color::hex(0xf6ecd4), ink},
          std::tuple{std::to_string(h + 12), .56, r * .1, Color::hex(0xe9c4b4), red}}) {
      const Shape label = textShape(text, c.x + std::sin(a) * r * k, c.y - std::cos(a) * r * k - size * .55, size,
                                    fonts::kStorybook, Align::Center);
      cv.stroke(label, ground, r * .018);
      cv.fill(label, col);
    }
  }
}

// The day window in the clock's arch: the sun stands high over the hills (at night it would show the moon).
void dayWindow(Canvas& cv, Point c, double r) {
  const Rect upper{c.x - r, c.y - r, 2 * r, r};
  cv.clip(roundRect(upper), [&] {
    shade(cv, ellipse(c.x, c.y, r), Color::hex(0x6aa8d8), {.bevel = -r * .05});
    cv.fill(ellipse(c.x + r * .15, c.y - r * .62, r * .2), kSun);
    cv.fill(ellipse(c.x - r * .5, c.y + r * .1, r * .5, r * .3), Color::hex(0x6f9a50));
    cv.fill(ellipse(c.x + r * .5, c.y + r * .12, r * .55, r * .28), Color::hex(0x7fa85a));
    cv.stroke(ellipse(c.x, c.y, r), kBrass, r * .08);
  });
  cv.stroke(segment(c.x - r, c.y, c.x + r, c.y), kBrass, r * .06);
}

void longcaseClock(Canvas& cv, Rect r) {
  const Theme& t = kCottageTheme;
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  castShadow(cv, 2, 3, 3, .45, [&] {
    Rect hood{r.x, r.y, r.w, r.w * 1.25};
    Rect trunk{r.x + r.w * .14, hood.bottom(), r.w * .72, r.h * .5};
    Rect base{r.x + 2, trunk.bottom(), r.w - 4, r.bottom() - trunk.bottom()};
    for (Rect p : {trunk, base}) wood(cv, roundRect(p, 2), p, t.timber, Grain::Along, 1.4);
    // The hood's arched bonnet with a brass finial, and a moulding under it.
    wood(cv, arch({hood.x, hood.y + 6, hood.w, hood.h - 6}, r.w * .2), hood, t.timber, Grain::Along, 1.4);
    shade(cv, ellipse(hood.centerX(), hood.y + 5, 3.2), kBrass, {.bevel = .6, .gloss = .7});
    Rect moulding{hood.x - 2, hood.bottom() - 3, hood.w + 4, 4};
    wood(cv, roundRect(moulding, 1), moulding, darken(t.timber, .15), Grain::Across, 1);
    const Point face{hood.centerX(), hood.y + hood.h * .64};
    dayWindow(cv, {face.x, face.y - r.w * .34}, r.w * .3);
    clockFace(cv, face, r.w * .34, false);
    Rect pane{trunk.centerX() - 9, trunk.y + 8, 18, trunk.h - 20};
    glass(cv, roundRect(pane, 8), Color::hex(0x3a2a22));
    shade(cv, ellipse(pane.centerX(), pane.bottom() - 10, 6), kBrass, {.gloss = .7});
  });
}

void lockPlate(Canvas& cv) {
  const Rect plate{kDigitAt.x - 13, kDigitAt.y - 56, 4 * kDigitStep + 26, 70 + 76};
  brushedBrass(cv, roundRect(plate, 10), 2.5);
  // The engraved clock hands over the wheels: this lock asks for a time.
  // A bare engraved dial, its twelve marks and no hands: the lock asks for a time but shows none.
  const Point c{plate.centerX(), plate.y + 28};
  cv.stroke(ellipse(c.x, c.y, 18), darken(kBrass, .45), 2.5);
  for (int h = 0; h < 12; h++) {
    const double a = h * kPi / 6;
    cv.stroke(
        segment(c.x + std::sin(a) * 12, c.y - std::cos(a) * 12, c.x + std::sin(a) * 15.5, c.y - std::cos(a) * 15.5),
        darken(kBrass, .5), 1.6);
  }
  Rect windows{kDigitAt.x - 2, kDigitAt.y - 2, 4 * kDigitStep + 4, 74};
  shade(cv, roundRect(windows, 4), Color::hex(0x2b1a16), {.bevel = -2});
  // The colon between the hours and the minutes, shown in the gap between the second and third wheel.
  for (double y : {kDigitAt.y + 24, kDigitAt.y + 46})
    shade(cv, ellipse(kDigitAt.x + 2 * kDigitStep, y, 3), kCream, {.bevel = .6});
  Rect keyhole{plate.centerX() - 8, windows.bottom() + 12, 16, 26};
  keyholePlate(cv, keyhole);
}

void lockWheels(Canvas& cv) {
  for (int i = 0; i < 4; i++) {
    const Rect win{kDigitAt.x + kDigitStep * i + 3, kDigitAt.y + 1, 29, 68};
    shade(cv, roundRect(win, 3), kCream, {.bevel = -1});
    cv.fill(roundRect(win, 3),
            Paint::vertical(win, {{0, kPlum.alpha(.45)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
  }
}

void boxLid(Canvas& cv, Rect lid) {
  const Theme& t = kCottageTheme;
  wood(cv, roundRect(lid, 10), lid, lighten(t.timber, .12), Grain::Across, 4);
  cv.stroke(roundRect(lid.inset(12), 6), kBrass.alpha(.8), 3);
  for (auto [h, p] : {std::pair{&kHollowUp, Piece::kUp}, std::pair{&kHollowDown, Piece::kDown},
                      std::pair{&kHollowLeft, Piece::kLeft}, std::pair{&kHollowRight, Piece::kRight}}) {
    const Point c{(h->spot.x1 + h->spot.x2) / 2, (h->spot.y1 + h->spot.y2) / 2};
    pieceHollow(cv, p, c, kPieceRadius, lighten(t.timber, .12));
  }
}

constexpr Rect kLid{96, 66, 306, 204};

// The box seen from above and a little in front: the carved lid, its edge, and the front with a tooled border,
// dovetailed corners, brass corner caps and the hasp hanging from the lid, on two bun feet.
void box(Canvas& cv) {
  const Theme& t = kCottageTheme;
  const Color walnut = darken(t.timber, .1);
  for (double x : {30.0, 150.0}) shade(cv, ellipse(x, 160, 8, 4), darken(walnut, .3), {.bevel = .6});
  const Rect front{16, 112, 148, 46};
  wood(cv, roundRect(front, 4), front, walnut, Grain::Across, 2);
  cv.stroke(roundRect(front.inset(6), 2), darken(walnut, .5).alpha(.7), 1.4);
  cv.stroke(roundRect(front.inset(7.2), 2), lighten(walnut, .3).alpha(.35), .7);
  for (double y = front.y + 4; y < front.bottom() - 4; y += 9)
    for (double x : {front.x, front.right() - 5})
      shade(cv, polygon({{x, y}, {x + 5, y + 1}, {x + 5, y + 6}, {x, y + 7}}), lighten(walnut, .12), {.bevel = .4});
  shadeBelow(cv, {front.x + 2, front.y, front.w - 4, 8}, .45);  // under the lid's overhang
  // The lid: its carved top, and its edge standing proud of the front.
  const Rect edge{14, 106, 152, 10};
  wood(cv, roundRect(edge, 3), edge, lighten(walnut, .05), Grain::Across, 1.4);
  fitCentered(cv, kLid, {14, 24, 152, 86}, [&] { boxLid(cv, kLid); });
  // Brass caps on the lid's corners and the front's, each an L of sheet brass with a pin.
  auto corner = [&](double x, double y, double sx, double sy) {
    brushedBrass(cv,
                 polygon({{x, y},
                          {x + sx * 14, y},
                          {x + sx * 14, y + sy * 4},
                          {x + sx * 4, y + sy * 4},
                          {x + sx * 4, y + sy * 14},
                          {x, y + sy * 14}}),
                 .5);
    stud(cv, x + sx * 2.4, y + sy * 2.4, .9);
  };
  corner(14, 24, 1, 1);
  corner(166, 24, -1, 1);
  corner(14, 116, 1, -1);
  corner(166, 116, -1, -1);
  corner(16, 158, 1, -1);
  corner(164, 158, -1, -1);
  // The catch: a hinged brass strap from the lid's edge, held by a turn button on the front; no keyhole.
  castShadow(cv, .8, 1.4, 1.2, .45, [&] {
    brushedBrass(cv, roundRect({84, 104, 12, 6}, 2), .4);
    brushedBrass(cv, roundRect({84.5, 110, 11, 16}, 3), .7);
    brushedBrass(cv, roundRect({82, 124, 16, 5}, 2.5), .6);
    stud(cv, 90, 126.5, 1.6);
  });
}

std::vector<Picture> viewPictures() {
  std::vector<Picture> all;
  const Piece pieces[] = {Piece::kLeft, Piece::kRight, Piece::kUp, Piece::kDown};
  const Hollow* hollows[] = {&kHollowLeft, &kHollowRight, &kHollowUp, &kHollowDown};
  for (int i = 0; i < 4; i++) {
    all.push_back(item(kPictures, kBigStoneLeft + i, shadowed([p = pieces[i], h = hollows[i]](Canvas& cv) {
                         const room::Point c = pieceCentre(*h);
                         stonePiece(cv, p, {c.x, c.y}, kPieceRadius);
                       }),
                       kItemLight));
  }
  all.push_back(item(kPictures, kBigBall, shadowed(ball), kItemLight));
  all.push_back(item(kPictures, kBigBook, shadowed(book), kItemLight));
  all.push_back(item(kPictures, kBigBook2, shadowed(bookOpen), kItemLight));
  all.push_back(item(kPictures, kBigBox, shadowed(box), kItemLight));
  all.push_back(item(kPictures, kBigKey, shadowed([](Canvas& cv) {
                       key(cv, {20, 22, 140, 140}, KeyStyle::Trefoil);
                     }),
                     kItemLight));
  all.push_back(item(kPictures, kBigScissors, shadowed([](Canvas& cv) {
                       scissors(cv, {22, 24, 138, 138});
                     }),
                     kItemLight));

  all.push_back(closeUp(
      kPictures, kClockBg,
      [](Canvas& cv) {
        plasterGround(cv, 420, 150);  // the rail behind the hood, as on the wall
        // The whole hood: its arched bonnet and finial below the time plate, the pillars, the moulding under it,
        // and the trunk going on down.
        const Theme& t = kCottageTheme;
        constexpr double cx = 222;
        const Rect hood{cx - 112, 80, 224, 226};
        contactShadow(cv, cx, 320, 120, 6);
        castShadow(cv, 5, 7, 9, .45, [&] {
          wood(cv, roundRect({cx - 86, 300, 172, 30}, 3), {cx - 86, 300, 172, 30}, t.timber, Grain::Along, 3);
          wood(cv, arch(hood, 90), hood, t.timber, Grain::Along, 4);
          const Rect moulding{hood.x - 8, hood.bottom() - 8, hood.w + 16, 12};
          wood(cv, roundRect(moulding, 2), moulding, darken(t.timber, .15), Grain::Across, 2);
        });
        cv.stroke(arch(hood.inset(8), 82), darken(t.timber, .35).alpha(.7), 2);
        for (double x : {hood.x + 6, hood.right() - 20})
          wood(cv, roundRect({x, 170, 14, 124}, 5), {x, 170, 14, 124}, lighten(t.timber, .12), Grain::Along, 2);
        brushedBrass(cv, ellipse(cx, 84, 8), 1.2);  // the finial
        dayWindow(cv, {cx, 154}, 52);
        clockFace(cv, {cx, 226}, 68);
      },
      litOn({222, 200})));
  // The door is wall 1 seen nearer, its arch below the top bar: the clock's trunk at the left edge.
  all.push_back(closeUp(kPictures, kDoorBg, [](Canvas& cv) {
    const Rect onWall = kDoorOnWall;
    const double h = 214, w = onWall.w * h / onWall.h;  // the lintel below the time plate, the step whole
    nearWall(cv, kRoom, 1, {215 - w / 2, 78, w, h}, onWall, {215, 190});
    develop(cv, {.vignette = .4});
  }));
  all.push_back(closeUp(kPictures, kDrawerBg, drawerFront, litOn({250, 200})));
  all.push_back(closeUp(
      kPictures, kDrawerOpenBg,
      [](Canvas& cv) {
        const Theme& t = kCottageTheme;
        plasterGround(cv, 40, -100);
        Shape inside = polygon({{70, 120}, {410, 120}, {450, 300}, {30, 300}});
        shade(cv, inside, darken(t.timber, .35), {.bevel = 2});
        Shape felt = polygon({{92, 136}, {388, 136}, {424, 290}, {56, 290}});
        fabric(cv, felt, t.accent, -2);
        innerShadow(cv, felt, 6, 6, .6);
        const room::Point c = pieceCentre(kHollowRight);
        // A round brass-lined well in the felt, so the small piece sits in a place of its own and catches the eye.
        const Point well{kStoneInDrawerAt.x + kStoneInDrawerScale * c.x,
                         kStoneInDrawerAt.y + kStoneInDrawerScale * c.y};
        brushedBrass(cv, ellipse(well.x, well.y, 26, 20), 1.5);
        shade(cv, ellipse(well.x, well.y, 21, 16), darken(t.accent, .35), {.bevel = -2});
        innerShadow(cv, ellipse(well.x, well.y, 21, 16), 3, 3, .6);
        pieceHollow(cv, Piece::kRight,
                    {kStoneInDrawerAt.x + kStoneInDrawerScale * c.x, kStoneInDrawerAt.y + kStoneInDrawerScale * c.y},
                    kPieceRadius * kStoneInDrawerScale * 1.2, t.accent);
      },
      litOn({270, 235})));
  all.push_back(closeUp(kPictures, kBoxBg, [](Canvas& cv) {
    itemViewGround(cv);
    castShadow(cv, 2, 5, 5, .5, [&] { boxLid(cv, kLid); });
    lightPool(cv, 250, 170, 200, 140, kLamplight, .45);
    develop(cv, {.vignette = .55});
  }));
  // The box opened stands where its lid lay, on the item view's mat: the lid raised behind, a velvet bed for the key.
  all.push_back(closeUp(kPictures, kBoxOpenBg, [](Canvas& cv) {
    const Theme& t = kCottageTheme;
    itemViewGround(cv);
    castShadow(cv, 2, 5, 5, .5, [&] {
      Rect raised{kLid.x, 70, kLid.w, 60};
      wood(cv, roundRect(raised, 8), raised, darken(t.timber, .05), Grain::Across, 3);
      cv.stroke(roundRect(raised.inset(10), 5), kBrass.alpha(.6), 2);
      Rect bed{kLid.x, 130, kLid.w, 150};
      wood(cv, roundRect(bed, 8), bed, lighten(t.timber, .1), Grain::Across, 4);
    });
    Rect bed{kLid.x, 130, kLid.w, 150};
    shadeBelow(cv, {bed.x + 8, bed.y, bed.w - 16, 10}, .5);
    fabric(cv, roundRect(bed.inset(14), 6), Color::hex(0x963c4c), -2);
    innerShadow(cv, roundRect({kKeyInBoxAt.x + 6, kKeyInBoxAt.y + 6, 60, 60}, 10), 3, 4, .6);
    lightPool(cv, 250, 190, 200, 140, kLamplight, .5);
    develop(cv, {.vignette = .55});
  }));
  for (int d = 0; d < 10; d++)
    all.push_back({kDigitFiles[d], 70, 140, [d](Canvas& cv) {
                     digitDrum(cv, {3, 1, 29, 68}, d);
                     develop(cv, {.vignette = 0, .grain = .4});
                   }});
  return all;
}

}  // namespace art::room12
