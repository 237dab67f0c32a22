// Room 21's props in their close-ups' coordinates: the ball lock's board, the door, the beach bag, the picnic basket, the two
// chests and the crayon frieze, with the marks that tie the balls to their sockets.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "props/lock.h"
#include "rooms/room21/room21.h"

namespace art::room21 {

using namespace level21;
using namespace palette;

namespace {

constexpr Color kRope = Color::hex(0xd8c08e);
constexpr Color kSlate = Color::hex(0x3a4a5c);

// A placed ball's centre: the middle of its picture, drawn at the socket's point.
Point socketCentre(const Socket& s) {
  return {s.ballAt.x + 90 * kBallInSocketScale, s.ballAt.y + 90 * kBallInSocketScale};
}

// A rope laid along a path: a tube with a twist drawn across it every few units.
void rope(Canvas& cv, const std::string& path, double width) {
  tube(cv, svgPath(path), kRope, width);
  cv.stroke(svgPath(path), darken(kRope, .35).alpha(.6), width * .35, width * .9);
}

}  // namespace

// ---- the balls and their marks ----

Color ballColor(int item) {
  switch (item) {
    case kBlueBall:
      return Color::hex(0x2f6fd0);
    case kGreenBall:
      return Color::hex(0x34a05a);
    default:
      return Color::hex(0xf0c238);
  }
}

// Blue carries a band across, green a band upright, yellow a five-pointed star: three patterns that tell apart in
// grey as plainly as the colours do.
void ballMark(Canvas& cv, int item, Point c, double r, Color ink) {
  const Shape round = ellipse(c.x, c.y, r);
  if (item == kBlueBall) {
    cv.clip(round, [&] { cv.fill(roundRect({c.x - r, c.y - r * .34, 2 * r, r * .68}), ink); });
  } else if (item == kGreenBall) {
    cv.clip(round, [&] { cv.fill(roundRect({c.x - r * .34, c.y - r, r * .68, 2 * r}), ink); });
  } else {
    cv.fill(star(c.x, c.y, r * .95, r * .4, 5), ink);
  }
}

void ball(Canvas& cv, int item, Point c, double r) {
  const Color col = ballColor(item);
  castShadow(cv, r * .05, r * .1, r * .1, .45, [&] { shade(cv, ellipse(c.x, c.y, r), col, {.bevel = r * .1, .gloss = .7}); });
  cv.clip(ellipse(c.x, c.y, r), [&] {
    // Round: lit from the upper left, turning into its own shade towards the lower right, with a little light
    // thrown back from the ground along its lower rim. The mark stays clear over it, so it reads in grey.
    cv.fill(ellipse(c.x, c.y, r), Paint::radial({c.x - r * .38, c.y - r * .42}, r * 1.75,
                                                {{0, kCream.alpha(.42)}, {.28, kCream.alpha(0)}, {.62, kPlum.alpha(.1)},
                                                 {1, kPlum.alpha(.62)}}));
    cv.stroke(ellipse(c.x + r * .06, c.y + r * .1, r * .9), Paint::linear({c.x, c.y}, {c.x + r, c.y + r},
                                                                          {{0, kCream.alpha(0)}, {1, kCream.alpha(.22)}}),
              r * .08);
    ballMark(cv, item, c, r, kCream.alpha(.92));
    // The mark bends round with the ball: a little of the same shade over it towards the lower right.
    cv.fill(ellipse(c.x, c.y, r), Paint::radial({c.x - r * .38, c.y - r * .42}, r * 1.75,
                                                {{0, kCream.alpha(0)}, {.55, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
  });
  cv.fill(ellipse(c.x - r * .38, c.y - r * .42, r * .22, r * .15), kHighlight.alpha(.85));
  cv.fill(ellipse(c.x - r * .42, c.y - r * .46, r * .08, r * .06), kHighlight);
}

// ---- the drawer emblems ----

void scallop(Canvas& cv, Point c, double r, Color ink, double width) {
  // A fan of ribs over a small hinge.
  std::string d = "M" + std::to_string(c.x - r * .25) + " " + std::to_string(c.y + r * .75);
  for (int i = 0; i <= 6; i++) {
    const double a = M_PI * (1.05 + i * .15);
    d += " L" + std::to_string(c.x + std::cos(a) * r) + " " + std::to_string(c.y + r * .2 + std::sin(a) * r);
  }
  d += " L" + std::to_string(c.x + r * .25) + " " + std::to_string(c.y + r * .75) + " Z";
  cv.stroke(svgPath(d), ink, width);
  for (int i = 1; i < 6; i++) {
    const double a = M_PI * (1.05 + i * .15);
    cv.stroke(segment(c.x, c.y + r * .7, c.x + std::cos(a) * r * .9, c.y + r * .2 + std::sin(a) * r * .9), ink,
              width * .7);
  }
  cv.stroke(roundRect({c.x - r * .4, c.y + r * .68, r * .8, r * .22}, r * .08), ink, width * .8);
}

void starfish(Canvas& cv, Point c, double r, Color ink, double width) {
  cv.stroke(star(c.x, c.y, r, r * .42, 5), ink, width);
  cv.fill(ellipse(c.x, c.y, r * .12), ink);
}

void knob(Canvas& cv, Point c, double r, double degrees) {
  castShadow(cv, r * .06, r * .12, r * .12, .5, [&] { brass(cv, ellipse(c.x, c.y, r), r * .1); });
  shade(cv, ellipse(c.x, c.y, r * .78), Color::hex(0xf0e6cc), {.bevel = r * .06});
  cv.at(c.x, c.y, degrees, 1, [&] {
    // The arrow from the hub to the rim: its head shows where the knob points.
    const Color ink = Color::hex(0x28324e);
    cv.fill(roundRect({-r * .1, -r * .35, r * .2, r * .6}, r * .05), ink);
    cv.fill(polygon({{0, -r * .72}, {r * .32, -r * .3}, {-r * .32, -r * .3}}), ink);
    cv.fill(ellipse(0, 0, r * .14), darken(kBrass, .4));
  });
}

// ---- the ball lock: a painted board with three ringed sockets and a small hatch ----

namespace {
constexpr Rect kBoard{88, 112, 322, 190};
constexpr Rect kHatch{288, 178, 80, 70};
constexpr Rect kHatchFrame{kHatch.x - 4, kHatch.y - 4, kHatch.w + 14, kHatch.h + 8};

// The hatch's turn-button, an oval of driftwood on a brass pin in the frame's right stile: turned across the gap
// while the hatch is shut, upright on the stile once it is open.
void turnButton(Canvas& cv, bool open) {
  const Point pin{kHatch.right() + 4, kHatch.centerY()};
  const Rect b = open ? Rect{pin.x - 4, pin.y - 9, 8, 18} : Rect{pin.x - 10, pin.y - 3.5, 14, 7};
  castShadow(cv, 1, 1.6, 1.6, .55, [&] { wood(cv, roundRect(b, 3.5), b, kDriftwood, Grain::Along, 1); });
  stud(cv, pin.x, pin.y, 1.4, kBrass);
}

void socketRing(Canvas& cv, const Socket& s) {
  const Point c = socketCentre(s);
  const double r = kBallRadius * kBallInSocketScale;
  const Color col = ballColor(s.item);
  // A turned brass cup screwed to the board, standing proud of it: its shadow on the paint below and to the right,
  // a thin ring round the rim glazed in its ball's colour, three screws in the flange.
  castShadow(cv, 1.6, 2.4, 2.6, .55, [&] { brass(cv, ellipse(c.x, c.y, r + 6.5), .9); });
  cv.stroke(ellipse(c.x, c.y, r + 2.9), col, 3.2);
  for (int k = 0; k < 3; k++) {
    const double a = -M_PI / 2 + k * 2 * M_PI / 3 + .5;
    stud(cv, c.x + std::cos(a) * (r + 5.4), c.y + std::sin(a) * (r + 5.4), .8, darken(kBrass, .2));
  }
  // The bowl of the cup, a ball's width, standing empty: a deep hollow of bare brass in shade under the lip, its far
  // wall catching a little light, so that it reads as waiting for its ball and never as a ball already in it (only the
  // rim carries the ball's colour).
  const Shape bowl = ellipse(c.x, c.y, r + .8);
  cv.fill(bowl, Paint::radial({c.x + r * .3, c.y + r * .35}, r * 1.3,
                              {{0, darken(kBrass, .62)}, {.65, darken(kBrass, .78)}, {1, darken(kBrass, .88)}}));
  // The socket's mark engraved in the floor of the cup, the same pattern as its ball, which covers it: bright cut
  // brass with a dark edge, plain in grey as well as in colour.
  cv.clip(bowl, [&] {
    cv.at(.6, .7, 0, 1, [&] { ballMark(cv, s.item, c, r * .95, darken(kBrass, .92).alpha(.8)); });
    ballMark(cv, s.item, c, r * .95, lighten(kBrass, .15).alpha(.9));
  });
  innerShadow(cv, bowl, 3, 3.4, .75);
  cv.stroke(bowl, darken(col, .5).alpha(.7), .6);
  // The cup's turned lip: bright where it faces the light at the upper left, in shade at the lower right.
  cv.fill(ringSector(c, r + 4.8, r + 6.2, M_PI * .95, M_PI * 1.6), kHighlight.alpha(.55));
  cv.fill(ringSector(c, r + 4.8, r + 6.2, -M_PI * .05, M_PI * .55), kPlum.alpha(.35));
  cv.recordMatch("ball lock", s.item == kBlueBall ? "blue" : s.item == kGreenBall ? "green" : "yellow", "socket",
                 {c.x - r - 5, c.y - r - 5, 2 * r + 10, 2 * r + 10});
}
}  // namespace

void ballLockBoard(Canvas& cv) {
  rope(cv, "M150 114 L248 84 L346 114", 3.2);
  stud(cv, 248, 84, 4, darken(kBrass, .1));
  // A moulded driftwood frame round the painted board: its top edge catching the lamp, its foot in shade.
  const Rect frame = kBoard.inset(-10);
  castShadow(cv, 4, 6, 8, .5, [&] {
    // The frame's thickness: its outer side shows below and to the right, turned from the light.
    wood(cv, roundRect({frame.x + 2, frame.y + 3, frame.w + 2, frame.h + 3}, 10), frame, darken(kDriftwood, .42),
         Grain::Along, .6);
    wood(cv, roundRect(frame, 10), frame, kDriftwood, Grain::Across, 2.4);
  });
  cv.stroke(roundRect(frame.inset(4), 8), darken(kDriftwood, .3).alpha(.5), .8);  // the moulding's quirk
  cv.fill(roundRect({frame.x + 6, frame.y + 1, frame.w - 12, 3}, 1.5), lighten(kDriftwood, .35).alpha(.8));
  cv.fill(roundRect({frame.x + 6, frame.bottom() - 4, frame.w - 12, 3}, 1.5), darken(kDriftwood, .35).alpha(.7));
  shade(cv, roundRect(kBoard.inset(-3), 8), darken(kDriftwood, .15), {.bevel = -1});
  // A blue-grey slate let into the frame: split in fine layers that catch the light as faint streaks, old chalk
  // wiped off in cloudy smudges, a few pale scratches, its edges worn smooth and lighter.
  shade(cv, roundRect(kBoard, 8), kSlate, {.bevel = 1.2, .outline = false});
  {
    Rng wear(2117);
    cv.clip(roundRect(kBoard, 8), [&] {
      for (double y = kBoard.y + 3; y < kBoard.bottom(); y += wear.uniform(3, 9))
        cv.stroke(segment(kBoard.x, y, kBoard.right(), y + wear.uniform(-2, 2)),
                  (wear.below(2) ? lighten(kSlate, .14) : darken(kSlate, .12)).alpha(.35), wear.uniform(.6, 1.6));
      for (int i = 0; i < 9; i++)
        softShape(cv, ellipse(kBoard.x + wear.uniform(.1, .9) * kBoard.w, kBoard.y + wear.uniform(.15, .85) * kBoard.h,
                              wear.uniform(18, 44), wear.uniform(6, 14)),
                  kCream.alpha(wear.uniform(.04, .09)), 10);
      for (int i = 0; i < 7; i++) {
        const double x = kBoard.x + wear.uniform(.15, .9) * kBoard.w, y = kBoard.y + wear.uniform(.15, .8) * kBoard.h;
        cv.stroke(segment(x, y, x + wear.uniform(6, 20), y + wear.uniform(-4, 4)), kCream.alpha(.16), .6);
      }
      cv.stroke(roundRect(kBoard.inset(2), 7), lighten(kSlate, .2).alpha(.4), 3);
      cv.fill(roundRect(kBoard), Paint::vertical(kBoard, {{0, kCream.alpha(.1)}, {.5, kCream.alpha(0)}, {1, kPlum.alpha(.18)}}));
    });
  }
  // The frame weathered: its paint gone grey at the mitres, a bronze screw in each corner.
  for (Point p : {Point{kBoard.x - 5, kBoard.y - 5}, Point{kBoard.right() + 5, kBoard.y - 5}, Point{kBoard.x - 5, kBoard.bottom() + 5},
                  Point{kBoard.right() + 5, kBoard.bottom() + 5}}) {
    softShape(cv, ellipse(p.x, p.y, 9, 7), Color::hex(0xd8d0c0, .3), 3);
    stud(cv, p.x, p.y, 2.2, darken(kBrass, .2));
  }
  innerShadow(cv, roundRect(kBoard, 8), 3, 4, .5);
  rope(cv, "M96 120 L402 120 L402 294 L96 294 Z", 2.4);
  // A band of painted waves along the foot, too regular to count as anything.
  cv.clip(roundRect(kBoard.inset(10), 6), [&] {
    for (double x = kBoard.x; x < kBoard.right(); x += 24)
      cv.stroke(svgPath("M" + std::to_string(x) + " 284 Q" + std::to_string(x + 6) + " 276 " + std::to_string(x + 12) +
                        " 284 T" + std::to_string(x + 24) + " 284"),
                Color::hex(0x9cc8d8, .55), 2);
  });
  for (const Socket* s : {&kBlueSocket, &kGreenSocket, &kYellowSocket}) socketRing(cv, *s);
  // The hatch, shut: a little cupboard door let into the board in a moulded frame, a fielded panel, two strap
  // hinges on the left and a wooden turn-button on the frame's wider right stile, turned across to hold it to.
  shade(cv, roundRect(kHatchFrame, 4), darken(kDriftwood, .1), {.bevel = 1});
  innerShadow(cv, roundRect(kHatch, 3), 2, 3, .7);
  const Rect leaf = kHatch.inset(2);
  castShadow(cv, 1, 1.5, 2, .5, [&] { wood(cv, roundRect(leaf, 2.5), leaf, Color::hex(0xe2d4b4), Grain::Along, 1.2); });
  const Rect panel = leaf.inset(9);
  wood(cv, roundRect(panel, 2), panel, Color::hex(0xeadcbe), Grain::Along, .8);
  cv.stroke(roundRect(panel.inset(-2), 3), darken(Color::hex(0xe2d4b4), .28).alpha(.7), .9);
  for (double y : {leaf.y + 9, leaf.bottom() - 15}) {
    metal(cv, roundRect({leaf.x - 4, y, 16, 6}, 2), kIron, .5);
    for (double x : {leaf.x + 1, leaf.x + 8}) stud(cv, x, y + 3, .8, lighten(kIron, .25));
  }
  turnButton(cv, false);
}

void ballLockOpen(Canvas& cv) {
  // The hatch swung open to the left on its hinges, seen edge on, and the niche behind it.
  const Rect niche = kHatch;
  cv.fill(roundRect(niche, 2), Color::hex(0x3a2a24));
  wood(cv, roundRect(niche.inset(3), 2), niche, Color::hex(0x6a4a34), Grain::Across, -1);
  innerShadow(cv, roundRect(niche, 2), 6, 8, .8);
  castShadow(cv, 4, 3, 6, .5, [&] {
    wood(cv, polygon({{kHatch.x, kHatch.y}, {kHatch.x - 24, kHatch.y - 8}, {kHatch.x - 24, kHatch.bottom() + 8},
                      {kHatch.x, kHatch.bottom()}}),
         kHatch, Color::hex(0xd8ccb0), Grain::Along, 1);
  });
  turnButton(cv, true);
}

// ---- the door: planked, painted sea blue, a round window at its head and a brass latch ----

void boardedDoor(Canvas& cv) {
  const Rect frame{190, 30, 210, 514};
  const Rect leaf{204, 44, 182, 500};
  castShadow(cv, 4, 6, 8, .5, [&] { wood(cv, roundRect(frame, 2), frame, Color::hex(0xece2cc), Grain::Along, 2); });
  wood(cv, roundRect(leaf, 2), leaf, Color::hex(0x5a8cae), Grain::Along, 1.6);
  for (double x = leaf.x + leaf.w / 5; x < leaf.right() - 4; x += leaf.w / 5)
    cv.stroke(segment(x, leaf.y + 2, x, leaf.bottom()), darken(Color::hex(0x5a8cae), .35), 1.2);
  for (double y : {150.0, 420.0}) {
    wood(cv, roundRect({leaf.x + 6, y, leaf.w - 12, 22}, 2), leaf, Color::hex(0x6a9abc), Grain::Across, 1.2);
    shadeBelow(cv, {leaf.x + 6, y + 22, leaf.w - 12, 8}, .35);
  }
  // The round window: the evening sky through it, a brass rim.
  const Point w{leaf.centerX(), 96};
  cv.fill(ellipse(w.x, w.y, 36), Paint::vertical({w.x - 36, w.y - 36, 72, 72},
                                                 {{0, Color::hex(0x8a7ab8)}, {.6, Color::hex(0xf0a68a)},
                                                  {1, Color::hex(0xf6d49a)}}));
  cv.fill(ellipse(w.x - 10, w.y - 12, 16, 8), kCream.alpha(.25));
  brass(cv, ellipse(w.x, w.y, 42) + ellipse(w.x, w.y, 36), 1.4);
  for (int i = 0; i < 8; i++) {
    const double a = i * M_PI / 4;
    stud(cv, w.x + std::cos(a) * 39, w.y + std::sin(a) * 39, 1.8, darken(kBrass, .2));
  }
  // The paint worn through to the grey wood where hands push by the latch and boots kick along the foot, and along
  // the planks' edges; each batten nailed to every plank.
  {
    Rng wear(2131);
    cv.clip(roundRect(leaf, 2), [&] {
      for (int i = 0; i < 8; i++)
        softShape(cv, ellipse(350 + wear.uniform(-14, 20), 250 + wear.uniform(-40, 40), wear.uniform(3, 8), wear.uniform(6, 14)),
                  Color::hex(0xb8b0a0, .35), 3);
      for (int i = 0; i < 10; i++)
        softShape(cv, ellipse(leaf.x + wear.uniform(10, leaf.w - 10), leaf.bottom() - wear.uniform(2, 16), wear.uniform(5, 12),
                              wear.uniform(2, 5)),
                  Color::hex(0xb8b0a0, .35), 3);
      for (double x = leaf.x + leaf.w / 5; x < leaf.right() - 4; x += leaf.w / 5)
        for (int i = 0; i < 4; i++) {
          const double y = leaf.y + wear.uniform(20, leaf.h - 20);
          cv.stroke(segment(x - 1.5, y, x - 1.5, y + wear.uniform(10, 40)), Color::hex(0xc8c0b0, .3), 1.4);
        }
    });
  }
  for (double y : {150.0, 420.0})
    for (double x = leaf.x + leaf.w / 10; x < leaf.right(); x += leaf.w / 5)
      for (double dy : {6.0, 16.0}) stud(cv, x, y + dy, 1.6, Color::hex(0x4a4e58));
  // Two strap hinges of black iron across the battens from the hinge side, each nailed through.
  for (double y : {161.0, 431.0}) {
    castShadow(cv, 1, 2, 2, .5, [&] {
      metal(cv, svgPath(pt(leaf.x - 6, y - 6, "M") + pt(leaf.x + 96, y - 3, " L") + pt(leaf.x + 104, y, " Q") +
                        pt(leaf.x + 96, y + 3) + pt(leaf.x - 6, y + 6, " L") + " Z"),
            Color::hex(0x3a3a44), .8);
    });
    for (double x : {leaf.x + 8, leaf.x + 40, leaf.x + 72, leaf.x + 96}) stud(cv, x, y, 1.8, Color::hex(0x5a5a66));
  }
  // The latch and the keyhole plate on the right.
  brass(cv, roundRect({346, 236, 30, 10}, 4), 1);
  brass(cv, ellipse(350, 241, 8), 1.2);
  keyholePlate(cv, {344, 262, 28, 44});
}

// ---- the beach bag: striped canvas, rope handles, open at the top ----

void beachBag(Canvas& cv) {
  const Color navy = Color::hex(0x2c4a7a), cream = Color::hex(0xf0e4c8);
  contactShadow(cv, 265, 294, 110, 8);
  rope(cv, "M190 170 C190 80 250 86 254 166", 5);
  rope(cv, "M278 166 C282 86 342 80 340 170", 5);
  // A soft rounded body, bellied out by what is in it and sagging onto the floor.
  const Shape body = svgPath("M170 168 C154 206 150 254 158 284 Q266 300 374 284 C382 254 378 206 362 168 Z");
  castShadow(cv, 3, 5, 6, .45, [&] {
    fabric(cv, body, cream, 2);
    cv.clip(body, [&] {
      for (double x = 120; x < 420; x += 34)
        cv.fill(polygon({{x, 160}, {x + 16, 160}, {x + 16 + 12, 300}, {x + 12, 300}}), navy.alpha(.9));
      cv.fill(roundRect({140, 260, 260, 40}), Color::hex(0xc8563e, .9));
      // Rounded: lit on its left, turning into shade on its right and under its belly.
      cv.fill(roundRect({140, 160, 260, 140}), Paint::linear({150, 0}, {382, 0}, {{0, kCream.alpha(.16)}, {.35, kCream.alpha(0)},
                                                                                {.75, kPlum.alpha(.12)}, {1, kPlum.alpha(.42)}}));
      cv.fill(roundRect({140, 160, 260, 140}), Paint::vertical({140, 230, 260, 70}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
      // Its weight: the canvas hangs in soft folds from the handles' seams, and slumps where it sits, creasing in
      // short diagonals at its lower corners as the load spreads it.
      for (const auto& [x0, bend] : {std::pair{192.0, -8.0}, {228.0, 4.0}, {300.0, -4.0}, {338.0, 8.0}}) {
        const Shape fold = svgPath(pt(x0, 172, "M") + pt(x0 + bend, 226, " Q") + pt(x0 + bend * .4, 282));
        for (const auto& [w, a] : {std::pair{12.0, .1}, {6.0, .12}, {2.4, .16}}) cv.stroke(fold, kPlum.alpha(a), w);
        cv.at(6, 0, 0, 1, [&] { cv.stroke(fold, kCream.alpha(.12), 5); });
      }
      for (double side : {-1.0, 1.0})
        for (int k = 0; k < 3; k++) {
          const double x = 266 + side * (96 - k * 14), y = 252 + k * 10;
          const Shape crease = svgPath(pt(x, y, "M") + pt(x - side * 6, y + 16, " Q") + pt(x - side * 20, y + 24));
          for (const auto& [w, a] : {std::pair{7.0, .1}, {3.4, .14}, {1.4, .18}}) cv.stroke(crease, kPlum.alpha(a), w);
          cv.at(-side * 3, -1.5, 0, 1, [&] { cv.stroke(crease, kCream.alpha(.14), 3); });
        }
    });
  });
  // The bottom spread on the floor under its load, its shadow deepest right under it.
  softShape(cv, ellipse(268, 292, 112, 7), kPlum.alpha(.45), 4);
  // The mouth, gathered open: the lining dark inside.
  const Shape mouth = ellipse(266, 172, 96, 30);
  cv.fill(mouth, Paint::vertical({170, 142, 192, 60}, {{0, Color::hex(0xd8ccb4)}, {.5, Color::hex(0x9a8c84)},
                                                       {1, Color::hex(0x4a3e48)}}));
  cv.clip(mouth, [&] {
    // The back of the lining seen over the front lip: the canvas's navy stripes, lit from the room.
    for (double x = 130; x < 420; x += 34)
      cv.fill(polygon({{x, 142}, {x + 16, 142}, {x + 14, 176}, {x - 2, 176}}), navy.alpha(.55));
    cv.fill(roundRect({170, 160, 192, 48}), Paint::vertical({170, 160, 192, 42}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
  });
  innerShadow(cv, mouth, 5, 8, .7);
  cv.stroke(mouth, darken(cream, .25), 3);
  // A row of stitches along the coral band, and the hem rolled round the mouth, lit along its near side.
  cv.clip(body, [&] { cv.stroke(svgPath("M140 264 Q266 272 400 264"), Color::hex(0xf0e4c8, .7), 1.2, 4); });
  cv.stroke(svgPath("M172 176 Q266 214 360 176"), lighten(cream, .3).alpha(.7), 2);
  // A folded towel peeks out at the left.
  shade(cv, svgPath("M178 172 Q196 146 224 156 L230 176 Z"), Color::hex(0xf0c04a), {.bevel = 1});
}

// ---- the picnic basket on the knob chest ----

// A round seagrass basket, open, seen a little from above: its wall a weave of flat weft rows over upright stakes,
// each row bending round the belly and the stakes crowding together towards its sides, a band of navy-dyed rows
// round its middle; a plaited roll at the rim with the inner wall in shade under its far side, a cane handle
// arching over, bound in a spiral; crushed ice heaped inside.
void picnicBasket(Canvas& cv) {
  const Color straw = Color::hex(0xd6b27a), navy = Color::hex(0x2c4a7a), cane = Color::hex(0xc89a5e);
  const double cx = 250, R = 112, Rb = 94;
  // The basket's wall at height h (0 the rim, 1 the base) and angle a round it (sin a > 0 faces us).
  auto rad = [&](double h) { return R - (R - Rb) * std::pow(h, 1.4) + 5 * std::sin(M_PI * h); };
  auto at = [&](double h, double a) {
    return Point{cx + rad(h) * std::cos(a), 162 + 64 * h + (30 - 22 * h) * std::sin(a)};
  };
  auto ring = [&](double h, double a0, double a1, int n = 40) {
    std::vector<Point> pts;
    for (int i = 0; i <= n; i++) pts.push_back(at(h, a0 + (a1 - a0) * i / n));
    return pts;
  };
  auto path = [](const std::vector<Point>& pts) {
    std::string d;
    for (size_t i = 0; i < pts.size(); i++) d += pt(pts[i].x, pts[i].y, i ? " L" : "M");
    return svgPath(d);
  };
  std::vector<Point> outline;
  for (int i = 0; i <= 20; i++) outline.push_back(at(i / 20.0, M_PI));
  for (Point p : ring(1, M_PI, 0)) outline.push_back(p);
  for (int i = 20; i >= 0; i--) outline.push_back(at(i / 20.0, 0));
  for (Point p : ring(0, 0, M_PI)) outline.push_back(p);
  const Shape body = polygon(outline);
  const Shape mouth = polygon(ring(0, 0, 2 * M_PI, 72));

  contactShadow(cv, cx, 232, 104, 7);
  softShape(cv, ellipse(cx + 14, 230, 110, 12), kPlum.alpha(.35), 8);
  castShadow(cv, 4, 5, 7, .45, [&] { shade(cv, body, darken(straw, .22), {.bevel = 1.2}); });
  // The weave: rows laid round the form, passing over one stake and under the next, so each row's light bands
  // step against the row above; the stakes show as darker ribs where the weft goes behind them.
  constexpr int kRows = 17, kStakes = 22;
  cv.clip(body, [&] {
    for (int i = 0; i < kRows; i++) {
      const double h = (i + .5) / kRows, band = 64.0 / kRows;
      const bool dyed = i == 7 || i == 8;
      const Color weft = dyed ? navy : mix(straw, Color::hex(0xe6c890), (i * 37 % 5) / 5.0);
      for (int k = 0; k < kStakes; k++) {
        const double a0 = M_PI * k / kStakes, a1 = M_PI * (k + 1) / kStakes;
        const bool over = (i + k) % 2 == 0;
        const auto seg = path(ring(h, a0 + .012, a1 - .012, 6));
        cv.stroke(seg, (over ? weft : darken(weft, .2)), band * .92);
        if (over) cv.stroke(path(ring(h - .18 / kRows, a0 + .03, a1 - .03, 6)), lighten(weft, .22).alpha(.55), band * .25);
      }
      cv.stroke(path(ring(h + .5 / kRows, 0, M_PI)), kPlum.alpha(.28), .8);
    }
    // Round: lit on its left, turning into its own shade on the right and under the belly towards the base.
    cv.fill(roundRect({120, 150, 260, 90}), Paint::linear({140, 0}, {362, 0}, {{0, kCream.alpha(.14)}, {.3, kCream.alpha(0)},
                                                                            {.7, kPlum.alpha(.14)}, {1, kPlum.alpha(.5)}}));
    cv.fill(roundRect({120, 150, 260, 90}), Paint::vertical({120, 190, 260, 48}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.34)}}));
  });
  // Inside: the far wall's rows seen from above in the basket's shade, then the crushed ice heaped round the block's
  // place, glassy on its tops, cold blue in its hollows.
  cv.fill(mouth, Paint::vertical({cx - R, 132, 2 * R, 60}, {{0, darken(straw, .35)}, {1, darken(straw, .7)}}));
  cv.clip(mouth, [&] {
    for (int i = 0; i < 9; i++) {
      const double h = (i + .5) / kRows;
      cv.stroke(path(ring(h, M_PI + .05, 2 * M_PI - .05)), darken(straw, .5 + i * .03).alpha(.6), .9);
      for (int k = 0; k < kStakes; k += 2) {
        const Point p = at(h, M_PI + M_PI * (k + .5 + i % 2) / kStakes);
        cv.fill(ellipse(p.x, p.y, 3.2, 1.2), lighten(straw, .05).alpha(.2 - i * .015));
      }
    }
    Rng rng(2121);
    for (int i = 0; i < 130; i++) {
      const double u = rng.uniform(-1, 1), x = 256 + u * 94, rr = rng.uniform(4.5, 8.5);
      const double y = 200 - (1 - u * u) * rng.uniform(16, 50), a = rng.uniform(0, 6.28);
      std::vector<Point> lump;
      for (int k = 0; k < 5; ++k) {
        const double b = a + k * 1.2566 + rng.uniform(-.3, .3), d = rr * rng.uniform(.7, 1.1);
        lump.push_back({x + std::cos(b) * d, y + std::sin(b) * d * .8});
      }
      // Ice, not paper or shells: cold blue in the hollows, glassy white on top, a blue rim and a bright glint.
      const Color ice = mix(Color::hex(0x86aec8), Color::hex(0xe4f4fb), std::clamp((y - 150) / 40, 0.0, 1.0));
      shade(cv, polygon(lump), ice, {.bevel = .8, .gloss = .9, .outline = false});
      cv.stroke(polygon(lump), Color::hex(0x5f8fb0).alpha(.55), .7);
      if (i % 3 == 0) cv.fill(ellipse(x - rr * .3, y - rr * .3, rr * .28, rr * .16), Color::hex(0xffffff).alpha(.95));
    }
    softShape(cv, ellipse(256, 184, 96, 22), Color::hex(0xd8f0ff).alpha(.22), 10);  // the cold breath off the heap
    innerShadow(cv, mouth, 6, 8, .6);
  });
  // The rim: a plaited roll round the mouth, its twists catching the light along the near side.
  auto plait = [&](double a0, double a1) {
    const auto roll = path(ring(-.02, a0, a1, 60));
    tube(cv, roll, cane, 8);
    for (int k = 0; k <= 60; k++) {
      const double a = a0 + (a1 - a0) * k / 60;
      const Point p = at(-.02, a), q = at(-.02, a + .05);
      cv.stroke(segment(p.x - 2, p.y - 3, q.x + 2, q.y + 3), darken(cane, .35).alpha(.6), 1);
    }
  };
  plait(M_PI, 2 * M_PI);
  plait(0, M_PI);
  cv.stroke(path(ring(-.02, .25, M_PI - .25)), lighten(cane, .35).alpha(.6), 1.4);
  // The handle: a bent cane rising from the rim at either side, bound in a spiral of seagrass, in a loop at each foot.
  const Point l = at(0, M_PI), r = at(0, 0);
  const std::string arc = pt(l.x + 4, l.y, "M") + pt(l.x - 4, 40, " C") + pt(r.x + 4, 40) + pt(r.x - 4, r.y);
  castShadow(cv, 4, 6, 6, .4, [&] { tube(cv, svgPath(arc), cane, 7); });
  cv.stroke(svgPath(arc), darken(cane, .4).alpha(.6), 1.6, 5);
  cv.stroke(svgPath(arc), lighten(cane, .3).alpha(.5), 1, 5);
  for (const Point& p : {l, r}) {
    shade(cv, ellipse(p.x + (p.x < cx ? 5 : -5), p.y + 2, 7, 9), darken(cane, .1), {.bevel = .8});
    cv.stroke(ellipse(p.x + (p.x < cx ? 5 : -5), p.y + 2, 4, 6), darken(cane, .45).alpha(.7), 1.2);
  }
}

// ---- the chests: painted bedside chests, one drawer each ----

namespace {
void chestCarcass(Canvas& cv, Rect body, Color paint) {
  castShadow(cv, 4, 6, 8, .5, [&] {
    wood(cv, roundRect(body, 3), body, paint, Grain::Along, 2);
    // The top overhangs the carcass: its front edge moulded, lit along its upper face, a bead under it.
    wood(cv, roundRect(chestTopBoard(body), 3), body, kDriftwood, Grain::Across, 1.6);
    // The plinth, a shade darker, standing a little proud of the carcass.
    wood(cv, roundRect({body.x - 4, body.bottom() - 9, body.w + 8, 9}, 2), body, darken(paint, .18), Grain::Across, 1);
  });
  cv.fill(roundRect({body.x - 6, body.y - 14, body.w + 12, 4}, 2), lighten(kDriftwood, .32).alpha(.85));
  cv.fill(roundRect({body.x - 7, body.y - 3, body.w + 14, 2.5}, 1), darken(kDriftwood, .4).alpha(.7));
  shade(cv, roundRect({body.x + 2, body.y + 2, body.w - 4, 4}, 2), lighten(paint, .08), {.bevel = .8});
  shadeBelow(cv, {body.x, body.y + 6, body.w, 6}, .3);
  cv.fill(roundRect({body.x - 4, body.bottom() - 9, body.w + 8, 2}, 1), lighten(paint, .2).alpha(.7));
  // Worn paint: the driftwood under it showing at the corners and along the edges that hands and knees rub.
  {
    Rng wear(2119);
    cv.clip(roundRect(body, 3), [&] {
      for (int i = 0; i < 22; i++) {
        const bool left = i % 2;
        const double x = left ? body.x + wear.uniform(0, 10) : body.right() - wear.uniform(0, 10);
        softShape(cv, ellipse(x, body.y + wear.uniform(8, body.h - 10), wear.uniform(2, 5), wear.uniform(5, 12)),
                  kDriftwood.alpha(.4), 2.5);
      }
      cv.fill(roundRect(body), Paint::linear({body.x, 0}, {body.right(), 0},
                                             {{0, kCream.alpha(.08)}, {.6, kCream.alpha(0)}, {1, kPlum.alpha(.18)}}));
    });
  }
  // The top board nailed down at its ends, and scored across by years of things set down on it.
  for (double x : {body.x - 2, body.right() + 2})
    for (double dy : {-9.0, -5.0}) stud(cv, x, body.y + dy, .9, Color::hex(0x6a6470));
  {
    Rng scratch(2137);
    for (int i = 0; i < 6; i++) {
      const double x = body.x + scratch.uniform(.05, .9) * body.w, y = body.y - scratch.uniform(4, 9);
      cv.stroke(segment(x, y, x + scratch.uniform(6, 18), y + scratch.uniform(-.6, .6)), kCream.alpha(.3), .5);
    }
  }
  for (double x : {body.x + 8, body.right() - 20})
    shade(cv, roundRect({x, body.bottom() - 2, 12, 10}, 2), darken(paint, .35), {.bevel = .8});
  contactShadow(cv, body.centerX(), body.bottom() + 8, body.w * .55, 5);
  // The cupboard below the drawer, its panel and a wooden knob.
  const Rect door{body.x + 14, body.bottom() - 44, body.w - 28, 33};
  cv.stroke(roundRect(door, 3), darken(paint, .3), 1.6);
  cv.stroke(roundRect(door.inset(2), 3), lighten(paint, .25).alpha(.5), 1);
  shade(cv, ellipse(door.centerX(), door.centerY(), 5), kDriftwood, {.bevel = .8});
}

// A drawer pulled out towards the viewer: its box seen from above, a bed of sand-coloured felt, its front below.
void drawerOut(Canvas& cv, Rect front, Color paint) {
  cv.fill(roundRect(front.moved(0, -4), 2), darken(paint, .7));
  const double y0 = front.y - 10, y1 = front.bottom() + 18;
  const Shape box = polygon({{front.x - 6, y0}, {front.right() + 6, y0}, {front.right() + 22, y1}, {front.x - 22, y1}});
  wood(cv, box, {front.x - 22, y0, front.w + 44, y1 - y0}, darken(kDriftwood, .2), Grain::Across, 1);
  const Shape bed = polygon({{front.x + 4, y0 + 6}, {front.right() - 4, y0 + 6}, {front.right() + 12, y1 - 6},
                             {front.x - 12, y1 - 6}});
  fabric(cv, bed, Color::hex(0xd8c49a), -1);
  innerShadow(cv, bed, 5, 6, .55);
  const Rect lower{front.x - 24, y1, front.w + 48, 44};
  castShadow(cv, 0, 5, 8, .5, [&] { wood(cv, roundRect(lower, 3), lower, paint, Grain::Across, 1.8); });
  cv.stroke(roundRect(lower.inset(7), 3), darken(paint, .28), 1.4);
  rope(cv, "M" + std::to_string(lower.centerX() - 18) + " " + std::to_string(lower.y + 14) + " Q" +
               std::to_string(lower.centerX()) + " " + std::to_string(lower.y + 30) + " " +
               std::to_string(lower.centerX() + 18) + " " + std::to_string(lower.y + 14),
       3);
}

constexpr Rect kKnobBody = kKnobChestBody;
constexpr Rect kKnobFront{166, 168, 184, 84};
constexpr Rect kWheelBody = kWheelChestBody;
constexpr Rect kWheelFront{172, 170, 182, 90};
}  // namespace

void knobChest(Canvas& cv) {
  chestCarcass(cv, kKnobBody, kSeaGreen);
  wood(cv, roundRect(kKnobFront, 3), kKnobFront, lighten(kSeaGreen, .06), Grain::Across, 1.8);
  cv.stroke(roundRect(kKnobFront.inset(6), 3), darken(kSeaGreen, .3), 1.4);
  knobSeats(cv);
}

void knobSeats(Canvas& cv) {
  // The knobs' seats: brass rosettes, each with a tick at the top, where the arrow starts.
  for (const room::Point& at : {kLeftKnobAt, kRightKnobAt}) {
    const Point c{at.x + kKnobSize / 2, at.y + kKnobSize / 2};
    brass(cv, ellipse(c.x, c.y, kKnobSize / 2 + 5), 1);
    cv.fill(ellipse(c.x, c.y, kKnobSize / 2 + 1), darken(kSeaGreen, .6));
    for (double dx : {-1.0, 1.0}) stud(cv, c.x + dx * (kKnobSize / 2 + 3), c.y, 1.1, darken(kBrass, .25));
    cv.fill(polygon({{c.x, c.y - kKnobSize / 2 - 4}, {c.x + 3, c.y - kKnobSize / 2 - 9}, {c.x - 3, c.y - kKnobSize / 2 - 9}}),
            Color::hex(0x28324e));
  }
}

void knobChestOnWall(Canvas& cv) {
  knobChest(cv);
  // The knobs as the close-up starts them, painted as its own knob picture: both arrows pointing up.
  const room::Point at[2] = {kLeftKnobAt, kRightKnobAt};
  for (int i = 0; i < 2; i++)
    knob(cv, {at[i].x + kKnobSize / 2, at[i].y + kKnobSize / 2}, kKnobSize / 2 - 1.5, kKnobLock.low);
}

void knobChestOpen(Canvas& cv) {
  drawerOut(cv, kKnobFront, kSeaGreen);
}

void wheelChest(Canvas& cv) {
  chestCarcass(cv, kWheelBody, kCoral);
  wood(cv, roundRect(kWheelFront, 3), kWheelFront, lighten(kCoral, .06), Grain::Across, 1.8);
  cv.stroke(roundRect(kWheelFront.inset(6), 3), darken(kCoral, .3), 1.4);
  // Each wheel's window in a brass bezel, its drum rolled between two faces, its emblem on a cream plate above it:
  // a shell left, a starfish right.
  const room::Point at[2] = {kLeftDigitAt, kRightDigitAt};
  for (int w = 0; w < 2; w++) {
    const Rect win{at[w].x, at[w].y, kDigitW, kDigitH};
    brass(cv, roundRect(win.inset(-3), 4), 1);
    turnedDrum(cv, win);
    for (const Point& p : {Point{win.x - 1.5, win.y - 1.5}, Point{win.right() + 1.5, win.y - 1.5},
                           Point{win.x - 1.5, win.bottom() + 1.5}, Point{win.right() + 1.5, win.bottom() + 1.5}})
      stud(cv, p.x, p.y, .9, darken(kBrass, .25));
    const Point tag{win.centerX(), win.y - 13};
    castShadow(cv, 1, 1.5, 1.5, .45, [&] { shade(cv, roundRect({tag.x - 15, tag.y - 10, 30, 20}, 4), kCream, {.bevel = .8}); });
    for (double dx : {-12.5, 12.5}) stud(cv, tag.x + dx, tag.y, .8, darken(kBrass, .2));
    if (w == 0)
      scallop(cv, tag, 8.5, Color::hex(0x9a4a30), 1.6);
    else
      starfish(cv, tag, 9, Color::hex(0x9a4a30), 1.6);
  }
}

void wheelChestOpen(Canvas& cv) {
  drawerOut(cv, kWheelFront, kCoral);
}

// ---- the crayon frieze: a child's row of two shells, then seven starfish, over a wavy crayon sea ----

void crayonFrieze(Canvas& cv) {
  const Color wax = Color::hex(0xc4502e);
  Rng rng(2107);
  cv.stroke(svgPath("M40 214 Q70 202 100 214 T160 214 T220 214 T280 214 T340 214 T400 214 T440 214"),
            Color::hex(0x2c5aa0, .75), 4);
  // Each mark gone over twice by a small hand, the wax skipping on the paper's grain.
  for (int i = 0; i < 9; i++) {
    const Point c{64 + i * 44.0, 170 + rng.uniform(-4, 4)};
    for (int pass = 0; pass < 2; pass++) {
      const Point p{c.x + rng.uniform(-1.6, 1.6), c.y + rng.uniform(-1.6, 1.6)};
      const Color ink = wax.alpha(pass ? .5 : .8);
      if (i < 2)
        scallop(cv, p, 17, ink, pass ? 2.2 : 3);
      else
        starfish(cv, p, 17, ink, pass ? 2.2 : 3);
    }
  }
}

}  // namespace art::room21
