// The shop's own props: the three triangles and their sockets, the handle-less drawer, the game board, the school
// desk, the shuttered window, the toolbox and the toy box. The dressing is in room16_dressing.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "kit/interior.h"
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/word_lock.h"
#include "rooms/room16/room16.h"

namespace art::room16 {

using namespace level16;
using namespace palette;

PieceLook pieceLook(Piece p) {
  switch (p) {
    case kGreenPiece:
      return {Color::hex(0x4f9a4c), kGreenSocket, {kGreenInBoxAt.x, kGreenInBoxAt.y}, true};
    case kYellowPiece:
      return {Color::hex(0xf0c23a), kYellowSocket, {kYellowInBoxAt.x, kYellowInBoxAt.y}, false};
    case kRedPiece:
      break;
  }
  return {Color::hex(0xc8402f), kRedSocket, {kRedInBoxAt.x, kRedInBoxAt.y}, false};
}

Emblem symbolOf(int state) {
  const Emblem symbols[kSymbols] = {Emblem::Sun, Emblem::Moon, Emblem::Star};
  return symbols[state];
}

namespace {

Shape triangleIn(Rect r, bool down) {
  if (down) return polygon({{r.x, r.y}, {r.right(), r.y}, {r.centerX(), r.bottom()}});
  return polygon({{r.centerX(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}});
}

// The centre of the triangle's inscribed area, where its inlay sits.
Point inlayCentre(Rect r, bool down) {
  return {r.centerX(), down ? r.y + r.h * .36 : r.y + r.h * .64};
}

// The inlay of a piece in colour c: a leaf, three dots or a zigzag, about `size` units across.
void inlay(Canvas& cv, Piece p, Point at, double size, Color c, bool sunk) {
  Finish f{.bevel = sunk ? -.8 : .8};
  switch (p) {
    case kGreenPiece:
      cv.at(at.x - size * .1, at.y + size * .35, 35, size / 40, [&] {
        shade(cv, leaf(34, 14), c, f);
        cv.stroke(segment(0, 0, 0, -30), darken(c, .4), 1.4);
      });
      return;
    case kYellowPiece:
      for (int i = 0; i < 3; i++) {
        double a = i * 2 * M_PI / 3 - M_PI / 2;
        shade(cv, ellipse(at.x + std::cos(a) * size * .32, at.y + std::sin(a) * size * .32, size * .2), c, f);
      }
      return;
    case kRedPiece: {
      std::string path = "M" + std::to_string(at.x - size * .48) + " " + std::to_string(at.y + size * .12);
      for (int i = 1; i <= 6; i++)
        path += " L" + std::to_string(at.x - size * .48 + i * size * .16) + " " +
                std::to_string(at.y + (i % 2 ? -size * .16 : size * .12));
      cv.stroke(svgPath(path), darken(c, .35), size * .26);
      cv.stroke(svgPath(path), c, size * .18);
      return;
    }
  }
}

// The red piece's pattern beside its zigzag: a bold band of `band` round the inside of its triangle `s`, which
// fills r, so that in grey it tells from the yellow one, whose outline it shares.
void redRim(Canvas& cv, const Shape& s, Rect r, Color band) {
  cv.clip(s, [&] { cv.stroke(s, band, r.h * .26); });
}

}  // namespace

// Each triangle matches its socket by colour and by its inlay, which the grey check reads.
constexpr const char* kPieceNames[] = {"green", "yellow", "red"};

void trianglePiece(Canvas& cv, Piece p, Rect r, double thickness) {
  PieceLook look = pieceLook(p);
  cv.recordMatch("box triangles", kPieceNames[p], "item", r);
  // A cut and painted block: its face over the lower edge of its thickness, the grain under the paint.
  const double depth = thickness > 0 ? thickness : std::max(1.5, r.h * .08);
  const Rect faceBox{r.x, r.y, r.w, r.h - depth};
  Shape s = triangleIn(faceBox, look.pointsDown);
  // The block's sides below its face: the face's outline swept down through its thickness.
  const double x0 = faceBox.x, x1 = faceBox.right(), xm = faceBox.centerX(), y0 = faceBox.y, y1 = faceBox.bottom();
  const Shape sides = look.pointsDown
                          ? polygon({{x0, y0}, {x1, y0}, {x1, y0 + depth}, {xm, r.bottom()}, {x0, y0 + depth}})
                          : polygon({{xm, y0}, {x1, y1}, {x1, r.bottom()}, {x0, r.bottom()}, {x0, y1}});
  castShadow(cv, 2, 3, 2.5, .45, [&] {
    shade(cv, sides, darken(look.color, .5), {.bevel = .6});
    wood(cv, s, faceBox, look.color, Grain::Across, std::max(1.5, r.w * .05));
    cv.clip(s, [&] {
      cv.fill(s, Paint::vertical(faceBox, {{0, lighten(look.color, .3).alpha(.35)}, {1, look.color.alpha(0)}}));
    });
    // Light on the dark pieces and dark on the yellow one, so that every inlay shows in grey.
    Color ink = p == kYellowPiece ? darken(look.color, .45) : lighten(look.color, .55);
    if (p == kRedPiece) redRim(cv, s, faceBox, darken(look.color, .8));
    inlay(cv, p, inlayCentre(faceBox, look.pointsDown), r.w * .42, ink, false);
  });
}

void triangleSocket(Canvas& cv, Piece p, Rect r) {
  PieceLook look = pieceLook(p);
  cv.recordMatch("box triangles", kPieceNames[p], "socket", r);
  // Cut into the tray, every socket alike while it is empty: a painted lip in the piece's colour round a dark
  // hollow, its floor lit at the far edge, the piece's inlay sunk into that floor.
  // The lip lies inside the piece's own outline, so that a seated piece covers it whole and shows one edge.
  Shape s = triangleIn(r, look.pointsDown);
  shade(cv, s, darken(kToyTheme.timber, .6), {.bevel = -2.5});
  cv.clip(s, [&] { cv.stroke(s, darken(look.color, .2), 5); });
  innerShadow(cv, s, 4, 4, .7);
  // The inlay is large and light on the dark floor, so the red and yellow sockets, of one outline, tell apart in
  // grey by their zigzag and dots alone.
  inlay(cv, p, inlayCentre(r, look.pointsDown), r.w * .56, lighten(look.color, .1), true);
}

void ball(Canvas& cv, double cx, double cy, double radius, Color a, Color b) {
  contactShadow(cv, cx, cy + radius, radius * 1.1, radius * .25);
  Shape body = ellipse(cx, cy, radius);
  shade(cv, body, a, {.bevel = radius * .2, .gloss = .5}, [&] {
    cv.fill(roundRect({cx - radius, cy - radius * .25, radius * 2, radius * .5}), b);
  });
}

void spinningTop(Canvas& cv, Rect r, Color c) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .3, 1.2);
  cv.fit(r, 30, 36, [&] {
    shade(cv, roundRect({13.5, 0, 3, 8}, 1.5), kToyTheme.timber);
    shade(cv, svgPath("M2 14 C2 9 28 9 28 14 C28 20 18 30 15 36 C12 30 2 20 2 14Z"), c, {.bevel = 1.4, .gloss = .3},
          [&] {
            cv.fill(roundRect({0, 15, 30, 4}), lighten(c, .5));
          });
  });
}

void toyCabinet(Canvas& cv, Rect body, Rect drawer) {
  const Color c = kDuckEgg;
  contactShadow(cv, body.centerX(), body.bottom(), body.w * .55, 3);
  castShadow(cv, 3, 1, 2.5, .45, [&] {
    for (double x : {body.x + 3, body.right() - 9})
      shade(cv, roundRect({x, body.bottom() - 5, 6, 5}, 1), darken(c, .4));
    Rect box{body.x, body.y + 5, body.w, body.h - 10};
    wood(cv, roundRect(box, 1.5), box, darken(c, .1), Grain::Along);
    // The top seen from a little above, receding to the room's middle, its front edge lit.
    Shape lid = polygon({{body.x - 3, body.y + 2},
                         {body.right() + 3, body.y + 2},
                         {body.right() + 1, body.y - 6},
                         {body.x - 1, body.y - 6}});
    wood(cv, lid, {body.x - 3, body.y - 6, body.w + 6, 8}, lighten(c, .12), Grain::Across, .6);
    cv.fill(lid, Paint::vertical({0, body.y - 6, 1, 8}, {{0, kPlum.alpha(.18)}, {1, kPlum.alpha(0)}}));
    shade(cv, roundRect({body.x - 3, body.y, body.w + 6, 6}, 1.5), lighten(c, .2), {.bevel = .8});
    cv.stroke(segment(body.x - 2, body.y + .6, body.right() + 2, body.y + .6), kHighlight.alpha(.6), .7);
    // Two upper drawers with knobs, and the wide bottom one whose handle is missing: two dark holes.
    double top = box.y + 4, h = (drawer.y - 3 - top) / 2;
    for (int i = 0; i < 2; i++) {
      Rect d{drawer.x, top + i * h, drawer.w, h - 3};
      wood(cv, roundRect(d, 1), d, c, Grain::Across, .9);
      stud(cv, d.centerX(), d.centerY(), std::max(1.4, d.h * .16), kBerry);
    }
    drawerFront(cv, drawer, false);
  });
}

Point gameButtonCentre(int k) {
  // Each lit picture is drawn at its point; the button sits where its picture and its tap rectangle overlap.
  const Point centres[3] = {{276, 175}, {280, 225}, {390, 150}};
  return centres[k];
}

void placePips(Canvas& cv, double x, double y, int count) {
  orderPips(cv, x, y, count, 3, Color::hex(0xf3d27a));
}

void gameButton(Canvas& cv, int k, Point c, bool lit) {
  // A push-button, not a hollow to fill: a brass collar standing proud of the board, a lit rim in its groove, and a
  // domed cap raised above it that casts its own shadow. Pressed, the cap lights and shows its symbol.
  castShadow(cv, 1.5, 2.5, 2.2, .55, [&] { brushedBrass(cv, ellipse(c.x, c.y, 15.5), 1.6); });
  shade(cv, ellipse(c.x, c.y, 12.8), Color::hex(0x4a3420), {.bevel = -1.2});
  softShape(cv, ellipse(c.x, c.y, 12), Color::hex(0xffe6a8).alpha(lit ? .95 : .7), 1.6);
  Shape cap = ellipse(c.x, c.y - 1.2, 10.4);
  if (!lit) {
    castShadow(cv, .8, 1.8, 1.4, .6, [&] { metal(cv, cap, Color::hex(0xc29440), 2.2); });
    // The dome's sheen and its darker foot: the cap stands up, ready to be pushed.
    softShape(cv, ellipse(c.x - 3.5, c.y - 5, 4, 2.6), Color::hex(0xfff4d0).alpha(.85), 1.2);
    softShape(cv, ringSector({c.x, c.y - 1.2}, 7.5, 10.4, .35, 2.8), Color::hex(0x5a3a14).alpha(.35), 1);
  } else {
    castShadow(cv, .5, 1, 1, .45, [&] { shade(cv, cap, Color::hex(0xfff0c0), {.bevel = 1.6, .gloss = .6}); });
    glow(cv, cap);
    emblem(cv, symbolOf(gameButtonSymbol(k)), {c.x - 8, c.y - 9.2, 16, 16});
  }
  placePips(cv, c.x, c.y + 20, k + 1);
}

void gamePanel(Canvas& cv) {
  // The board fills kBoardNear below the cord it hangs by; its left end holds a painted balloon over hills, a
  // picture and no sign, and the three buttons stand on the right where the game lights them.
  // The board is only as tall as its picture and its buttons need.
  const Rect r{kBoardNear.x, kBoardNear.y + 26, kBoardNear.w, kBoardNear.h - 48};
  const double nail = r.centerX();
  cv.stroke(
      svgPath("M" + std::to_string(r.x + 40) + " " + std::to_string(r.y + 4) + " L" + std::to_string(nail) + " " +
              std::to_string(kBoardNear.y + 6) + " L" + std::to_string(r.right() - 40) + " " + std::to_string(r.y + 4)),
      Color::hex(0x6a4a3a), 2.2);
  stud(cv, nail, kBoardNear.y + 6, 3.2);
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect(r, 12), r, kToyTheme.timber, Grain::Across, 3);
    Rect face = r.inset(10);
    shade(cv, roundRect(face, 8), kToyTheme.cloth, {.bevel = -1.5});
    for (double x : {r.x + 6, r.right() - 6})
      for (double y : {r.y + 6, r.bottom() - 6}) stud(cv, x, y, 2.4);
    Rect scene{face.x + 12, face.y + 14, 150, face.h - 28};
    Shape oval = roundRect(scene, 40);
    cv.fill(oval, Paint::vertical(scene, {{0, Color::hex(0x8fb0cc)}, {.75, Color::hex(0xf0d8b0)}}));
    cv.clip(oval, [&] {
      cv.fill(ellipse(scene.x + 30, scene.bottom(), 90, 40), Color::hex(0x7a9a5e));
      cv.fill(ellipse(scene.right() - 10, scene.bottom() + 6, 80, 34), Color::hex(0x5f8a50));
      for (double x : {scene.x + 34, scene.right() - 30})
        softShape(cv, ellipse(x, scene.y + 30, 18, 6), kCream.alpha(.7), 3);
      // The balloon, drawn about its own middle and scaled up to fill the picture.
      cv.at(scene.centerX(), scene.centerY() - 8, 0, 1.55, [&] {
        for (double dx : {-8.0, 8.0}) cv.stroke(segment(dx, 12, dx * .4, 30), kCream, 1);
        shade(cv, svgPath("M0 20 C-24 0 -22 -28 0 -28 C22 -28 24 0 0 20Z"), Color::hex(0xd8845a),
              {.bevel = 1.4, .gloss = .4}, [&] {
                cv.fill(roundRect({-6, -30, 12, 52}), Color::hex(0xf0e0c0));
              });
        shade(cv, roundRect({-5, 30, 10, 8}, 1.5), kToyTheme.timber, {.bevel = .6});
      });
    });
    cv.stroke(oval, Color::hex(0xd8b878), 2.4);
    // The three buttons share one painted plate on the felt, an L round their places and pips, so they read as a
    // single control; it carries no studs that could pass for pips.
    auto ell = [](double inset) {
      const double x0 = 250 + inset, y0 = 124 + inset, x1 = 400 - inset, y1 = 186 - inset, x2 = 322 - inset,
                   y2 = 258 - inset, k = 10 - inset * .5;
      auto n = [](double v) { return std::to_string(v); };
      return svgPath("M" + n(x0 + k) + " " + n(y0) + " L" + n(x1 - k) + " " + n(y0) + " Q" + n(x1) + " " + n(y0) + " " +
                     n(x1) + " " + n(y0 + k) + " L" + n(x1) + " " + n(y1 - k) + " Q" + n(x1) + " " + n(y1) + " " +
                     n(x1 - k) + " " + n(y1) + " L" + n(x2 + k) + " " + n(y1) + " Q" + n(x2) + " " + n(y1) + " " +
                     n(x2) + " " + n(y1 + k) + " L" + n(x2) + " " + n(y2 - k) + " Q" + n(x2) + " " + n(y2) + " " +
                     n(x2 - k) + " " + n(y2) + " L" + n(x0 + k) + " " + n(y2) + " Q" + n(x0) + " " + n(y2) + " " +
                     n(x0) + " " + n(y2 - k) + " L" + n(x0) + " " + n(y0 + k) + " Q" + n(x0) + " " + n(y0) + " " +
                     n(x0 + k) + " " + n(y0) + " Z");
    };
    const Color plateBlue = Color::hex(0x2f4a7e);
    castShadow(cv, 1.5, 2.5, 2.5, .5, [&] { wood(cv, ell(0), {250, 124, 150, 134}, plateBlue, Grain::Across, 1.4); });
    cv.stroke(ell(0), Color::hex(0xc89a4a), 2.2);
    cv.stroke(ell(4), Color::hex(0xe8c880).alpha(.55), .9);
    for (int k = 0; k < 3; k++) gameButton(cv, k, gameButtonCentre(k), false);
  });
}

void windowTile(Canvas& cv, Rect r, int state) {
  castShadow(cv, 1, 2, 1.5, .4, [&] {
    shade(cv, roundRect(r, 4), Color::hex(0x33405e), {.bevel = 1.4});
    shade(cv, roundRect(r.inset(3), 3), Color::hex(0xf4e4c0), {.bevel = -1});
    const double s = r.w - 6;
    emblem(cv, symbolOf(state), {r.centerX() - s / 2, r.centerY() - s / 2, s, s});
    // An arrow notch at the foot: the tile turns on to the next symbol.
    cv.fill(
        polygon({{r.centerX() - 3, r.bottom() - 5}, {r.centerX() + 3, r.bottom() - 5}, {r.centerX(), r.bottom() - 2}}),
        Color::hex(0x33405e));
  });
}

void drawerFront(Canvas& cv, Rect d, bool handle) {
  const Color c = kDuckEgg;
  wood(cv, roundRect(d, d.h * .03), d, c, Grain::Across, d.h * .025);
  shade(cv, roundRect(d.inset(d.h * .08), d.h * .02), c, {.bevel = -d.h * .015});
  const double y = d.y + d.h * .42;
  for (double dx : {-.16, .16}) {
    Shape hole = ellipse(d.centerX() + dx * d.w, y, d.h * .055);
    cv.fill(hole, darken(c, .9));
    innerShadow(cv, hole, .3, .3, .6);
  }
  if (!handle) return;
  castShadow(cv, 0, d.h * .03, d.h * .02, .5, [&] {
    for (double dx : {-.16, .16}) brass(cv, ellipse(d.centerX() + dx * d.w, y, d.h * .075), 1);
    tube(cv,
         svgPath("M" + std::to_string(d.centerX() - .16 * d.w) + " " + std::to_string(y) + " Q" +
                 std::to_string(d.centerX()) + " " + std::to_string(y + d.h * .22) + " " +
                 std::to_string(d.centerX() + .16 * d.w) + " " + std::to_string(y)),
         kBrass, d.h * .07);
  });
}

void schoolDesk(Canvas& cv, Rect r) {
  // Designed in a 250 x 175 box: a slanted lid over a box on four splayed legs, in worn walnut whose edges are
  // rubbed pale where hands have been.
  const Color oak = kDeskWalnut;
  cv.fit(r, 250, 175, [&] {
    contactShadow(cv, 125, 172, 120, 6);
    castShadow(cv, 3, 2, 3, .45, [&] {
      for (double x : {20.0, 220.0}) {
        Shape leg = polygon({{x, 95}, {x + 10, 95}, {x + 13, 172}, {x - 3, 172}});
        wood(cv, leg, {x - 3, 95, 16, 77}, darken(oak, .2), Grain::Along, 1.2);
      }
      wood(cv, roundRect({18, 146, 214, 7}, 2), {18, 146, 214, 7}, darken(oak, .25), Grain::Across, .8);
      Rect box{10, 70, 230, 50};
      // The desk stands left of the room's middle, so its right end shows, receding, and its lid from above.
      wood(cv, polygon({{236, 72}, {249, 62}, {249, 110}, {236, 120}}), {236, 62, 13, 58}, darken(oak, .3),
           Grain::Along, 1);
      wood(cv, roundRect(box, 4), box, oak, Grain::Across, 1.6);
      Shape back = polygon({{7, 22}, {243, 22}, {252, 4}, {22, 4}});
      wood(cv, back, {7, 4, 245, 18}, lighten(oak, .2), Grain::Across, 1.4);
      cv.fill(back, Paint::vertical({0, 4, 1, 18}, {{0, kPlum.alpha(.22)}, {1, kPlum.alpha(0)}}));
      wood(cv, polygon({{243, 20}, {252, 4}, {252, 60}, {243, 74}}), {243, 4, 9, 70}, darken(oak, .22), Grain::Along,
           1);
      softShape(cv, roundRect({14, 70, 222, 12}), kPlum.alpha(.35), 4);  // under the lid's overhang
      Rect lid{5, 15, 240, 60};
      wood(cv, roundRect(lid, 8), lid, lighten(oak, .12), Grain::Across, 2.4);
      // The rounded front edge of the lid, a pencil groove along the top, the rubbed corners.
      wood(cv, roundRect({5, 63, 240, 12}, 6), {5, 63, 240, 12}, oak, Grain::Across, 1.6);
      shade(cv, roundRect({30, 22, 190, 5}, 2.5), darken(oak, .35), {.bevel = -.8});
      for (double x : {14.0, 236.0}) softShape(cv, ellipse(x, 66, 9, 4), lighten(oak, .45).alpha(.5), 3);
      cv.stroke(segment(22, 4.6, 251, 4.6), kHighlight.alpha(.45), 1.2);
      cv.stroke(segment(10, 16.5, 240, 16.5), kHighlight.alpha(.5), 1.4);
    });
  });
}

namespace {

// A pair of drapes hung from a brass rod across r, each falling straight from the rod, drawn in to a brass tie two
// thirds of the way down and flaring to the hem; each drape is 36 units wide.
void drapes(Canvas& cv, Rect r, Color cloth) {
  castShadow(cv, 2, 2, 2.4, .4, [&] {
    tube(cv, segment(r.x - 2, r.y + 2, r.right() + 2, r.y + 2), kBrass, 2.2);
    cv.mirror(r.centerX(), [&] {
      shade(cv, ellipse(r.x - 3, r.y + 2, 3.2), kBrass, {.bevel = .6, .gloss = .5});
      const double w = 36, x = r.x + 2, top = r.y + 3, tie = r.y + r.h * .62, foot = r.bottom();
      char path[320];
      std::snprintf(path, sizeof path, "M%.1f %.1f L%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f "
                    "Q%.1f %.1f %.1f %.1f Z",
                    x, top, x + w, top, x + w - 4, top + 40, x + w * .5, tie - 14, x + w * .42, tie, x + w * .5, tie + 14,
                    x + w * .72, foot - 10, x + w * .64, foot, x + w * .3, foot + 3, x, foot);
      const Shape drape = svgPath(path);
      fabric(cv, drape, cloth, 2.4);
      cv.clip(drape, [&] {
        // The folds gather from the rod into the tie, and open again below it.
        for (int k = 1; k < 5; k++) {
          const double at = x + k * w / 5, mid = x + w * (.12 + k * .06);
          cv.stroke(svgPath("M" + std::to_string(at) + " " + std::to_string(top) + " Q" + std::to_string(at) + " " +
                            std::to_string(tie - 30) + " " + std::to_string(mid) + " " + std::to_string(tie) + " L" +
                            std::to_string(x + k * w * .14) + " " + std::to_string(foot)),
                    darken(cloth, .35).alpha(.55), 1.4);
          cv.stroke(segment(at + 2, top, at + 1.5, top + 24), lighten(cloth, .3).alpha(.35), .8);
        }
      });
      shade(cv, roundRect({x - 1, tie - 2.5, w * .56, 5}, 2.5), kBrass, {.bevel = .6, .gloss = .4});
    });
  });
}

}  // namespace

void shutteredWindow(Canvas& cv, bool open, std::span<const int> tiles) {
  // In the close-up's units: the window under its frame, its sill, and the plate of the three turning tiles below,
  // in the window's own paint.
  const Rect frame{182, 76, 168, 48};
  // Rust drapes tied back on a brass rod, hung at the casing's edges so that they frame the window.
  drapes(cv, {frame.centerX() - 120, 70, 240, 172}, Color::hex(0xa84a38));
  // The casing runs on down past the sill to a second sill at its foot: a tall window whose lower sash is boarded
  // into a sunk panel, with the lock set in it.
  const Rect lower{frame.x - 10, 118, frame.w + 20, 122};
  castShadow(cv, 2, 3, 4, .45, [&] {
    wood(cv, roundRect(lower, 4), lower, darken(kDuckEgg, .12), Grain::Along, 1.6);
  });
  wood(cv, roundRect(lower.inset(6), 2), lower.inset(6), darken(kDuckEgg, .02), Grain::Along, 1);
  innerShadow(cv, roundRect(lower.inset(6), 2), 4, 4, .45);
  softShape(cv, roundRect({170, 243, 192, 8}, 3), kPlum.alpha(.45), 5);
  shade(cv, roundRect({166, 234, 200, 7}, 2), lighten(kDuckEgg, .25), {.bevel = 1.2});
  wood(cv, roundRect({168, 240, 196, 5}, 1.5), {168, 240, 196, 5}, darken(kDuckEgg, .2), Grain::Across, .8);
  // A deep casing: the outer moulding, then the reveal falling into shade before the sash.
  castShadow(cv, 2, 3, 4, .45, [&] {
    wood(cv, roundRect(frame.inset(-10), 4), frame.inset(-10), darken(kDuckEgg, .12), Grain::Along, 1.6);
  });
  wood(cv, roundRect(frame.inset(-6), 3), frame.inset(-6), kDuckEgg, Grain::Along, 1.4);
  innerShadow(cv, roundRect(frame.inset(-1), 2), 4, 4, .55);
  const Rect pane = frame.inset(4);
  const double mid = pane.centerX();
  if (open) {
    // Dusk over the country behind the shop: a sky warming to the horizon, a few clouds, far blue hills, a
    // village's roofs and spire, then nearer green fields and trees.
    cv.fill(roundRect(pane),
            Paint::vertical(pane, {{0, Color::hex(0x7f8fba)}, {.5, Color::hex(0xe8b494)}, {.8, Color::hex(0xf8c888)}}));
    cv.clip(roundRect(pane), [&] {
      for (auto [x, y, w] : {std::tuple{214.0, 88.0, 18.0}, std::tuple{296.0, 85.0, 24.0}}) {
        softShape(cv, ellipse(x, y, w, 3), Color::hex(0xf8dcc8).alpha(.7), 1.5);
        softShape(cv, ellipse(x + w * .3, y - 2, w * .5, 2.5), Color::hex(0xfce8d8).alpha(.6), 1.2);
      }
      cv.fill(svgPath("M186 110 Q206 100 226 106 Q250 98 272 105 Q300 97 346 106 L346 124 L186 124 Z"),
              Color::hex(0x8a8cb0));
      // The village on the far ridge: roofs and a church spire, small and grey-blue in the haze.
      for (auto [x, w] : {std::pair{250.0, 8.0}, std::pair{260.0, 6.0}, std::pair{281.0, 7.0}}) {
        cv.fill(roundRect({x, 103, w, 5}), Color::hex(0x9c8a9a));
        cv.fill(polygon({{x - 1, 103}, {x + w / 2, 99.5}, {x + w + 1, 103}}), Color::hex(0x8a5a5a));
      }
      cv.fill(roundRect({270, 98, 4, 10}), Color::hex(0x9c8a9a));
      cv.fill(polygon({{269.5, 98}, {272, 91}, {274.5, 98}}), Color::hex(0x7a6a80));
      cv.fill(svgPath("M186 114 Q220 106 262 112 Q300 118 346 110 L346 124 L186 124 Z"), Color::hex(0x6f8a5a));
      cv.fill(svgPath("M186 119 Q230 113 280 118 Q316 121 346 116 L346 124 L186 124 Z"), Color::hex(0x587a48));
      // Trees along the fields' edge, each its own size; a hedge line between the fields.
      cv.stroke(svgPath("M186 117 Q230 111 262 115"), Color::hex(0x4a6a3e), 1.2);
      for (auto [x, y, r] : {std::tuple{200.0, 112.0, 4.0}, std::tuple{232.0, 110.0, 3.0},
                             std::tuple{318.0, 111.0, 4.5}, std::tuple{334.0, 113.0, 3.2}}) {
        cv.fill(roundRect({x - .6, y, 1.2, r + 1}), Color::hex(0x5a3e2e));
        shade(cv, ellipse(x, y - r * .3, r * .8, r), Color::hex(0x3f6a3c), {.bevel = .5, .outline = false});
      }
      cv.fill(roundRect(pane), Paint::vertical(pane, {{0, Color::hex(0xffe0b0).alpha(0)},
                                                      {.6, Color::hex(0xffe0b0).alpha(.12)},
                                                      {1, Color::hex(0xffe0b0).alpha(0)}}));
    });
    glow(cv, roundRect(pane));
    cv.stroke(segment(mid, pane.y, mid, pane.bottom()), kCream, 3);
    // The shutters swung back against the wall.
    for (double x : {frame.x - 30, frame.right() + 6}) {
      Rect leafBox{x, frame.y - 2, 24, frame.h + 4};
      wood(cv, roundRect(leafBox, 1.5), leafBox, kToyTheme.cloth, Grain::Along, 1);
      for (double y = leafBox.y + 6; y < leafBox.bottom() - 4; y += 8)
        shade(cv, roundRect({leafBox.x + 3, y, 18, 4}, 1), darken(kToyTheme.cloth, .2), {.bevel = .5});
    }
  } else {
    for (int side = 0; side < 2; side++) {
      Rect leafBox{pane.x + side * pane.w / 2, pane.y, pane.w / 2, pane.h};
      wood(cv, roundRect(leafBox, 1), leafBox, kToyTheme.cloth, Grain::Along, 1.2);
      for (double y = leafBox.y + 5; y < leafBox.bottom() - 5; y += 8) {
        shade(cv, roundRect({leafBox.x + 6, y, leafBox.w - 12, 4}, 1.5), darken(kToyTheme.cloth, .2), {.bevel = .6});
        // The dusk glows through the chink under each slat.
        cv.fill(roundRect({leafBox.x + 8, y + 4.6, leafBox.w - 16, 1.3}, .6), Color::hex(0xffd49a, .75));
      }
    }
    stud(cv, mid - 5, pane.centerY(), 2.6);
    stud(cv, mid + 5, pane.centerY(), 2.6);
  }
  // The sill: its top catching the light, its front edge thick, and under it a shadow on the paper.
  softShape(cv, roundRect({172, 134, 188, 10}, 3), kPlum.alpha(.45), 5);
  shade(cv, roundRect({166, 125, 200, 7}, 2), lighten(kDuckEgg, .25), {.bevel = 1.2});
  wood(cv, roundRect({168, 131, 196, 5}, 1.5), {168, 131, 196, 5}, darken(kDuckEgg, .2), Grain::Across, .8);
  // Under the sill, the lock: a toy's painted box just the size of its tiles and its little slot, red with a cream
  // face, a blue line painted round it, brass at its corners; below the tiles the slot's flap, shut or let down.
  const Rect box{204, 133, 124, 99};
  const Color red = Color::hex(0xb8483a), blue = Color::hex(0x3f5f9c), cream = Color::hex(0xf0dcb0);
  castShadow(cv, 2, 3, 3, .5, [&] { wood(cv, roundRect(box, 7), box, red, Grain::Across, 1.8); });
  cv.stroke(roundRect(box.inset(3.5), 5), blue, 2);
  cv.stroke(roundRect(box.inset(5.5), 4), cream.alpha(.5), .8);
  softShape(cv, roundRect({box.x + 2, box.y, box.w - 4, 8}), kPlum.alpha(.4), 4);  // the sill's shadow over the lock
  const Rect face{210, 146, 112, 48};
  shade(cv, roundRect(face, 4), cream, {.bevel = -1});
  innerShadow(cv, roundRect(face, 4), 2, 3, .35);
  for (double x : {box.x + 9, box.right() - 9})
    for (double y : {box.y + 9, box.bottom() - 9}) stud(cv, x, y, 2.2);
  for (int b = 0; b < 3; b++) placePips(cv, kWindowButtonAt[b].x + kTileW / 2, 140, b + 1);
  const Rect slot{236, 198, 44, 26};
  if (!open) {
    // The flap flush in the box's front, hinged at its foot, a brass knob to pull it down by.
    wood(cv, roundRect(slot, 3), slot, lighten(red, .06), Grain::Across, 1);
    cv.stroke(roundRect(slot, 3), darken(red, .55), 1.2);
    cv.stroke(roundRect(slot.inset(3), 2), blue.alpha(.8), 1);
    brass(cv, ellipse(slot.centerX(), slot.y + 6, 2.6, 2.2), .8);
    for (double x : {slot.x + 8, slot.right() - 8}) shade(cv, roundRect({x - 4, slot.bottom() - 2, 8, 3}, 1), kBrass);
  } else {
    // The slot opened: a niche lined in plain wood seen a little from above, and its flap let down on its hinges,
    // the painted face under and the unpainted inside towards us, its thickness along the edge.
    shade(cv, roundRect(slot.inset(-1.5), 3), darken(red, .5), {.bevel = -1});
    recess(cv, slot, {slot.x + 7, slot.y + 3, slot.w - 14, 11}, Color::hex(0xb08058));
    contactShadow(cv, slot.centerX() + 1, 213, 14, 2.2);
    castShadow(cv, 0, 2, 2, .5, [&] {
      wood(cv,
           polygon({{slot.x, slot.bottom()},
                    {slot.right(), slot.bottom()},
                    {slot.right() + 3, slot.bottom() + 6},
                    {slot.x - 3, slot.bottom() + 6}}),
           {slot.x - 3, slot.bottom(), slot.w + 6, 6}, Color::hex(0xd8b07a), Grain::Across, .6);
      shade(cv, roundRect({slot.x - 3, slot.bottom() + 6, slot.w + 6, 2.4}, 1), darken(red, .2), {.bevel = .4});
    });
    for (double x : {slot.x + 8, slot.right() - 8}) shade(cv, roundRect({x - 4, slot.bottom() - 1, 8, 3}, 1), kBrass);
  }
  for (size_t b = 0; b < tiles.size(); b++)
    windowTile(cv, {kWindowButtonAt[b].x, kWindowButtonAt[b].y, kTileW, kTileH}, tiles[b]);
}

void toolbox(Canvas& cv, Rect r) {
  // Designed in a 300 x 150 box: an open wooden toolbox seen from a little above, its lid raised behind, its floor
  // strewn with shavings.
  cv.fit(r, 300, 150, [&] {
    contactShadow(cv, 150, 146, 150, 6);
    castShadow(cv, 3, 2, 3, .45, [&] {
      const Opening tray{{14, 36}, {286, 36}, {296, 92}, {4, 92}, 24};
      wood(cv, roundRect({8, 28, 284, 12}, 3), {8, 28, 284, 12}, darken(kToyTheme.cloth, .1), Grain::Across, 1);
      openInterior(cv, tray, Color::hex(0xc8955e));
      // The inside falls into shade towards the back board and under the bar, lit where it meets the front.
      cv.fill(polygon({tray.backLeft, tray.backRight, tray.frontRight, tray.frontLeft}),
              Paint::vertical({4, 36, 292, 56}, {{0, kPlum.alpha(.5)}, {.55, kPlum.alpha(.15)}, {1, kPlum.alpha(0)}}));
      // Only wood shavings on the floor, curled and piled at random: nothing here to take but the screwdriver.
      // Seeded alike on the wall and in the close-up, so both show the same pile.
      // The pile has a body: a shaded mound under the curls, its shadow on the floor, and every curl drawn as a
      // ribbon with a dark underside and a lit edge, the ones at the back darker than the top of the heap.
      const Color straw = Color::hex(0xb8824a);
      softShape(cv, ellipse(150, 86, 120, 10), kPlum.alpha(.45), 6);
      shade(cv, svgPath("M34 90 C40 70 70 58 110 60 C150 54 200 58 236 64 C260 70 272 80 270 90 Z"), darken(straw, .18),
            {.bevel = 1.6, .outline = false});
      cv.fill(ellipse(150, 92, 118, 16), kPlum.alpha(.25));  // the heap's foot in its own shade
      Rng rng(16);
      for (int i = 0; i < 130; i++) {
        double x = 44 + (rng.uniform() + rng.uniform()) * 106, y = rng.uniform(60, 90), r = rng.uniform(3.5, 6.5);
        const double back = std::clamp((90 - y) / 30, 0.0, 1.0) * (1 - std::abs(x - 150) / 120);
        Color c = mix(Color::hex(0xe8bc78), Color::hex(0x94602e), rng.uniform() * .7 + (1 - back) * .3);
        cv.at(x, y, rng.uniform(0, 360), 1, [&] {
          const std::string a = std::to_string(r), b = std::to_string(r * 1.3), h = std::to_string(r * .45);
          Shape curl = svgPath("M" + a + " 0 C" + a + " " + b + " -" + a + " " + b + " -" + a + " 0 C-" + a + " -" +
                               h + " 0 -" + h + " 0 0");
          cv.at(.6, 1, 0, 1, [&] { cv.stroke(curl, darken(c, .5).alpha(.7), 3.4); });
          cv.stroke(curl, c, 2.6);
          cv.at(-.4, -.5, 0, 1, [&] { cv.stroke(curl, lighten(c, .45).alpha(.8), .9); });
        });
      }
      // The end boards' tops, and the lid standing open behind on its two hinges: its inside towards us, in the
      // box's own paint, a sunk panel framed in it, in shade under its top rail.
      for (auto [x0, x1] : {std::pair{4.0, 14.0}, std::pair{296.0, 286.0}})
        cv.stroke(segment(x0, 92, x1, 36), lighten(kToyTheme.cloth, .15), 5);
      const Shape lid = polygon({{12, 37}, {288, 37}, {283, 0}, {17, 0}});
      wood(cv, lid, {12, 0, 276, 37}, darken(kToyTheme.cloth, .18), Grain::Across, 1.2);
      const Shape panel = polygon({{30, 31}, {270, 31}, {266, 7}, {34, 7}});
      wood(cv, panel, {30, 7, 240, 24}, darken(kToyTheme.cloth, .26), Grain::Across, .8);
      innerShadow(cv, panel, 3, 3, .5);
      cv.stroke(segment(18, .8, 282, .8), kHighlight.alpha(.4), 1);
      cv.fill(lid, Paint::vertical({0, 0, 1, 37}, {{0, kPlum.alpha(.25)}, {1, kPlum.alpha(0)}}));
      for (double x : {60.0, 240.0}) {
        metal(cv, roundRect({x - 12, 32, 24, 8}, 1.5), kBrass, .6);
        tube(cv, segment(x - 12, 36, x + 12, 36), kBrass, 1.8);
        for (double dx : {-6.0, 6.0}) stud(cv, x + dx, 34, 1.1, darken(kBrass, .3));
      }
      Rect front{2, 88, 296, 58};
      wood(cv, roundRect(front, 3), front, kToyTheme.cloth, Grain::Across, 1.6);
      shade(cv, roundRect({2, 88, 296, 5}, 2), lighten(kToyTheme.cloth, .2), {.bevel = .6});
      for (double x : {30.0, 270.0}) stud(cv, x, 117, 3);
    });
  });
}

void toyBox(Canvas& cv, Rect r) {
  // Designed in a 160 x 140 box: a painted chest, a triangle of three triangles on its lid.
  cv.fit(r, 160, 140, [&] {
    // Its shadow on what it stands on, strong enough to hold it down where it lies small on the rug.
    softShape(cv, ellipse(88, 137, 88, 10), kPlum.alpha(.55), 6);
    softShape(cv, ellipse(82, 135, 76, 4), kPlum.alpha(.6), 2.5);
    contactShadow(cv, 80, 136, 78, 5);
    castShadow(cv, 3, 3, 3, .45, [&] {
      Rect body{8, 46, 144, 90};
      wood(cv, roundRect(body, 5), body, kToyTheme.cloth, Grain::Across, 2);
      shade(cv, svgPath("M4 50 L4 34 C4 14 156 14 156 34 L156 50Z"), lighten(kToyTheme.cloth, .15), {.bevel = 2});
      for (double x : {20.0, 140.0}) metal(cv, roundRect({x - 5, 24, 10, 110}, 2), kBrass, .8);
      // A brass lip under the lid's edge to lift it by: the box has no lock.
      brass(cv, svgPath("M66 48 L94 48 L94 54 C94 62 86 66 80 66 C74 66 66 62 66 54Z"), 1);
      for (int i = 0; i < 3; i++) {
        Piece p = static_cast<Piece>(i);
        Rect t = i == 0 ? Rect{68, 92, 24, 18} : Rect{i == 1 ? 50.0 : 86.0, 110, 24, 18};
        const Shape tri = triangleIn(t, pieceLook(p).pointsDown);
        shade(cv, tri, pieceLook(p).color, {.bevel = .8});
        if (p == kRedPiece) redRim(cv, tri, t, darken(pieceLook(p).color, .8));
      }
    });
  });
}

}  // namespace art::room16
