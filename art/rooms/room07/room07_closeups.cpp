// The close-ups: the frame shut and open, the board with its panel, the door; and the parts the game draws on them.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/lock.h"
#include "rooms/room07/room07.h"

namespace art::room07 {

using namespace level07;
using namespace palette;

namespace {

constexpr Color kFrameWood = Color::hex(0x7a4a2c);
constexpr Color kBaize = Color::hex(0x3f7a56);
constexpr Color kSquareLight = Color::hex(0xe8d2a4);
constexpr Color kSquareDark = Color::hex(0x8a4a34);

// Where the frame's socket i lies inside the frame filling r: the close-up's button centres, carried to any size.
Point socketIn(Rect r, int i) {
  const room::Point at = kButtonAt[i];
  return {r.x + (at.x + kButtonSize / 2 - kFrameNear.x) / kFrameNear.w * r.w,
          r.y + (at.y + kButtonSize / 2 - kFrameNear.y) / kFrameNear.h * r.h};
}

// The board's tray and its panel in close-up units, from the layout.
const Rect kTrayRect{kTray};
const Rect kPanelRect{kPanelAtRest};
const Point kHollowCentre{kPlacedCheckerAt.x + 13, kPlacedCheckerAt.y + 13};

// The board's close-up: the games table's top seen from above, the board on it from the wall's painting brought
// near, with the tray sunk in its lower rail.
constexpr Rect kBoardNear{70, 74, 340, 232};

void boardNear(Canvas& cv) {
  nearWall(cv, kNear, 3, kScreen, {160, 150, 126, 84}, kBoardNear.center());
  // The games table's top, seen from above as one leans over it: its far edge and the wall beyond it under the
  // top bar, its boards widening towards the viewer, its near edge off the picture.
  const Shape top = polygon({{26, 44}, {454, 44}, {500, 330}, {-20, 330}});
  castShadow(cv, 0, 4, 6, .5, [&] { wood(cv, top, {-20, 44, 520, 286}, lighten(kAtticTheme.timber, .06), Grain::Across, 2); });
  cv.clip(top, [&] {
    for (double u : {.2, .4, .6, .8})  // the joints between the top's boards, running towards the wall
      cv.stroke(segment(26 + 428 * u, 44, -20 + 520 * u, 330), darken(kAtticTheme.timber, .35).alpha(.5), 1.2);
    cv.fill(roundRect({0, 44, 480, 5}), kHighlight.alpha(.22));  // the far edge's lit arris
  });
  // A pencil left lying on the top, away from the board.
  castShadow(cv, 1.5, 2.5, 2, .45, [&] {
    cv.at(430, 260, -62, 1, [&] {
      shade(cv, roundRect({-40, -3.5, 72, 7}, 1.5), Color::hex(0x3f6a8a), {.bevel = .8, .gloss = .3});
      shade(cv, polygon({{32, -3.5}, {44, 0}, {32, 3.5}}), Color::hex(0xe0c090), {.bevel = .5});
    });
  });
  // The board itself, a slab with its near edge showing, casting its shadow on the top.
  const Rect slab{kBoardNear.x, kBoardNear.bottom() - 2, kBoardNear.w, 9};
  castShadow(cv, 4, 8, 8, .55, [&] {
    wood(cv, roundRect(slab, 3), slab, darken(kFrameWood, .3), Grain::Across, 1);
    boardOnTable(cv, kBoardNear);
  });
  // The tray under the panel: a sunk, felted well.
  shade(cv, roundRect(kTrayRect, 4), darken(kBaize, .35), {.bevel = -2.5});
  innerShadow(cv, roundRect(kTrayRect, 4), 5, 6, .7);
  fabric(cv, roundRect(kTrayRect.inset(3), 3), darken(kBaize, .15), .6);
  ambient(cv, kAtticTheme.ambient);
  lightPool(cv, 240, 170, 240, 160, kLamplight, .45);
  lightPool(cv, 240, 150, 120, 80, kCream, .12);
  develop(cv, {.vignette = .45});
}

// The sliding panel over the tray: walnut with brass ends, a round hollow the size of the checker at its left.
void boardPanel(Canvas& cv) {
  castShadow(cv, 0, 4, 4, .5, [&] {
    wood(cv, roundRect(kPanelRect, 4), kPanelRect, Color::hex(0x6a3e24), Grain::Across, 2);
  });
  for (double x : {kPanelRect.x + 4, kPanelRect.right() - 12})
    brushedBrass(cv, roundRect({x, kPanelRect.y + 4, 8, kPanelRect.h - 8}, 2), .8);
  // Finger grooves at the right, so the panel reads as one that slides.
  for (double x = 300; x < 340; x += 7)
    shade(cv, roundRect({x, kPanelRect.y + 14, 3, kPanelRect.h - 28}, 1.5), darken(Color::hex(0x6a3e24), .3),
          {.bevel = -.8});
  // The hollow, as deep as a checker, ringed in brass so that it reads as a socket for a round piece.
  brushedBrass(cv, ellipse(kHollowCentre.x, kHollowCentre.y, 17), 1);
  shade(cv, ellipse(kHollowCentre.x, kHollowCentre.y, 14), darken(Color::hex(0x6a3e24), .55), {.bevel = -2});
  innerShadow(cv, ellipse(kHollowCentre.x, kHollowCentre.y, 14), 3, 3, .75);
  cv.stroke(ellipse(kHollowCentre.x, kHollowCentre.y, 10), kSquareDark.alpha(.5), 1.2, 2);
}

void frameNearBg(Canvas& cv, bool open) {
  nearWall(cv, kNear, 0, kFrameNear, kFrameOnWallPainted, kFrameNear.center());
  if (!open) {
    buttonFrame(cv, kFrameNear, false);
  } else {
    // The face has swung open on its left hinges: its edge stands out to the left, the baize well inside is bare
    // but for the head half, which the game draws with its own shadow.
    buttonFrame(cv, kFrameNear, false);
    const Rect well = kFrameNear.inset(5);
    shade(cv, roundRect(well, 6), darken(kBaize, .3), {.bevel = -3});
    fabric(cv, roundRect(well.inset(4), 4), kBaize, 1);
    innerShadow(cv, roundRect(well, 6), 6, 8, .75);
    // The head half's bed pressed into the baize, where it lies and where it lay: a ring and a shaft sunk in the
    // felt, their far lip in shade and their near lip lit.
    const auto inFrame = [](double x) { return kKey1InFrameAt.x + keyInBox(x) * kKey1InFrameScale; };
    const double bedY = kKey1InFrameAt.y + 90 * kKey1InFrameScale, k = kKeyScale * kKey1InFrameScale;
    const Shape bed = ellipse(inFrame(40), bedY, 33 * k) +
                      roundRect({inFrame(56), bedY - 11.5 * k, inFrame(118) - inFrame(56), 23 * k}, 3);
    shade(cv, bed, darken(kBaize, .45), {.bevel = -1.5});
    innerShadow(cv, bed, 2, 2.5, .7);
    // The felt left standing inside the bow's ring.
    shade(cv, ellipse(inFrame(40), bedY, 12 * k), kBaize, {.bevel = 1});
    // The face swung open towards the viewer on its left hinges: its back, foreshortened, stands out to the left
    // and casts its shadow on the wall; the six buttons' spindles stand out of it.
    const double hinge = kFrameNear.x, outer = 46, rise = 9;
    const Shape leaf = polygon({{hinge, kFrameNear.y}, {outer, kFrameNear.y - rise},
                                {outer, kFrameNear.bottom() + rise}, {hinge, kFrameNear.bottom()}});
    castShadow(cv, 10, 6, 10, .55, [&] {
      wood(cv, leaf, {outer, kFrameNear.y - rise, hinge - outer, kFrameNear.h + 2 * rise}, darken(kFrameWood, .1),
           Grain::Along, 3);
    });
    cv.clip(leaf, [&] {
      cv.fill(roundRect({outer, 0, hinge - outer, 320}),
              Paint::linear({outer, 0}, {hinge, 0}, {{0, kHighlight.alpha(.16)}, {1, kPlum.alpha(.35)}}));
      for (int i = 0; i < 6; ++i) {
        const Point c = socketIn(kFrameNear, i);
        const double f = (c.x - kFrameNear.x) / kFrameNear.w, y = kFrameNear.centerY() +
                                                                   (c.y - kFrameNear.centerY()) * (1 + .17 * (1 - f));
        const double x = hinge - (hinge - outer) * f;
        metal(cv, ellipse(x, y, 3.5, 9), kBrass, .8);
      }
    });
    for (double y : {kFrameNear.y + 30, kFrameNear.bottom() - 30}) {
      metal(cv, roundRect({hinge - 5, y - 10, 10, 20}, 2), Color::hex(0x6a5a50), .8);
      stud(cv, hinge, y, 2.5, kBrass);
    }
  }
  ambient(cv, kAtticTheme.ambient);
  lightPool(cv, 300, 120, 260, 180, kLamplight, .4);
  develop(cv, {.vignette = .45});
}

constexpr Point kDoorSubject{kDoorNear.centerX(), kDoorNear.centerY()};

}  // namespace

void buttonFrame(Canvas& cv, Rect r, bool knobs) {
  const DrawnHere drawn(cv, "button frame", r);
  const double k = r.w / kFrameNear.w;
  castShadow(cv, 3 * k, 4 * k, 4 * k, .45, [&] {
    wood(cv, roundRect(r, 8 * k), r, kFrameWood, Grain::Across, 5 * k);
    shade(cv, roundRect(r.inset(12 * k), 5 * k), lighten(kFrameWood, .12), {.bevel = -2.5 * k});
  });
  // Brass corner plates, a studded rail along the middle between the rows.
  for (double x : {r.x + 8 * k, r.right() - 8 * k})
    for (double y : {r.y + 8 * k, r.bottom() - 8 * k}) stud(cv, x, y, 4 * k, kBrass);
  for (int i = 0; i < 6; ++i) {
    const Point c = socketIn(r, i);
    const double socket = 38 * k;
    shade(cv, ellipse(c.x, c.y, socket), darken(kFrameWood, .5), {.bevel = -3 * k});
    innerShadow(cv, ellipse(c.x, c.y, socket), 3 * k, 4 * k, .7);
    if (knobs) slottedDisc(cv, c, 31 * k, false);
  }
}

void buttonFace(Canvas& cv, Point c, double radius) {
  const double u = radius / 32;
  // Lit and shadowed the same all round, so that a turned button differs from a flat one only by its slot.
  softShape(cv, ellipse(c.x, c.y, radius * 1.04), kPlum.alpha(.5), 3 * u);
  cv.fill(ellipse(c.x, c.y, radius), Paint::radial(c, radius, {{0, lighten(kBrass, .25)}, {.7, kBrass},
                                                                {1, darken(kBrass, .35)}}));
  cv.stroke(ellipse(c.x, c.y, radius * .82), darken(kBrass, .35).alpha(.6), 1.2 * u);
  cv.stroke(ellipse(c.x, c.y, radius * .93), kHighlight.alpha(.35), 1.4 * u);
}

void slottedDisc(Canvas& cv, Point c, double radius, bool upright) {
  const double u = radius / 32;
  buttonFace(cv, c, radius);
  const Rect slot = upright ? Rect{c.x - 4.5 * u, c.y - 26 * u, 9 * u, 52 * u}
                            : Rect{c.x - 26 * u, c.y - 4.5 * u, 52 * u, 9 * u};
  shade(cv, roundRect(slot, 4.5 * u), Color::hex(0x2a1a1a), {.bevel = -1.5 * u});
}

void boardOnTable(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "games board", r);
  const double k = r.w / kBoardNear.w;
  wood(cv, roundRect(r, 6 * k), r, Color::hex(0x7a4a2c), Grain::Across, 3 * k);
  // The chequered field over the upper part, eight by three squares: no pieces on it.
  const Rect field{r.x + 14 * k, r.y + 10 * k, r.w - 28 * k, r.h * .42};
  const double sw = field.w / 8, sh = field.h / 3;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 8; ++col)
      cv.fill(roundRect({field.x + col * sw, field.y + row * sh, sw, sh}), (row + col) % 2 ? kSquareDark : kSquareLight);
  cv.stroke(roundRect(field), darken(kSquareDark, .4), 1.5 * k);
  // The lower rail in which the panel slides.
  shade(cv, roundRect({r.x + 10 * k, r.y + r.h * .5, r.w - 20 * k, r.h * .44}, 4 * k), Color::hex(0x5a3420),
        {.bevel = -1.5 * k});
}

void boardSeenOnTable(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "games board", r);
  // The board lies flat: its top face foreshortened to a band, the squares narrowing towards the wall, the front
  // edge with the panel's rail facing the room.
  const double inset = r.w * .07, faceBottom = r.y + r.h * .72;
  const auto along = [&](double u, double v) {  // u across 0..1, v from the far edge 0 to the near edge 1
    const double x0 = r.x + inset * (1 - v), x1 = r.right() - inset * (1 - v);
    return Point{x0 + (x1 - x0) * u, r.y + (faceBottom - r.y) * v};
  };
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    cv.fill(polygon({along(0, 0), along(1, 0), along(1, 1), along(0, 1)}), Color::hex(0x7a4a2c));
    wood(cv, roundRect({r.x, faceBottom, r.w, r.bottom() - faceBottom}, 1), {r.x, faceBottom, r.w, r.h}, 
         Color::hex(0x5a3420), Grain::Across, .6);
  });
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 8; ++col) {
      const double u0 = .06 + col * .11, u1 = u0 + .11, v0 = .1 + row * .18, v1 = v0 + .18;
      cv.fill(polygon({along(u0, v0), along(u1, v0), along(u1, v1), along(u0, v1)}),
              (row + col) % 2 ? kSquareDark : kSquareLight);
    }
  cv.fill(polygon({along(0, .7), along(1, .7), along(1, 1), along(0, 1)}), Color::hex(0x6a3e24));
  cv.stroke(segment(r.x + 1, faceBottom, r.right() - 1, faceBottom), kHighlight.alpha(.35), .6);
}

void checkerPiece(Canvas& cv, Point c, double radius) {
  const Color red = Color::hex(0xc0342c);
  castShadow(cv, radius * .06, radius * .1, radius * .1, .5, [&] {
    shade(cv, ellipse(c.x, c.y + radius * .12, radius), darken(red, .35), {.bevel = radius * .05});
    shade(cv, ellipse(c.x, c.y, radius), red, {.bevel = radius * .08, .gloss = .6});
  });
  for (double f : {.78, .5}) cv.stroke(ellipse(c.x, c.y, radius * f), darken(red, .3), radius * .06);
  shade(cv, ellipse(c.x, c.y, radius * .22), lighten(red, .15), {.bevel = radius * .03});
  cv.fill(ellipse(c.x - radius * .4, c.y - radius * .45, radius * .22, radius * .12), kHighlight.alpha(.7));
}

std::vector<Picture> closeUpPictures() {
  return {
      closeUp(kPictures, kFrameShutBg, [](Canvas& cv) { frameNearBg(cv, false); },
              {{"button 1", kFrameLock.wheels[0]},
               {"button 2", kFrameLock.wheels[1]},
               {"button 3", kFrameLock.wheels[2]},
               {"button 4", kFrameLock.wheels[3]},
               {"button 5", kFrameLock.wheels[4]},
               {"button 6", kFrameLock.wheels[5]}}),
      closeUp(kPictures, kFrameOpenBg, [](Canvas& cv) { frameNearBg(cv, true); }, {{"key head", kKey1InFrameSpot}}),
      closeUp(kPictures, kDoorBg,
              [](Canvas& cv) {
                nearWall(cv, kNear, 3, kDoorNear, kDormerOnWall, kDoorSubject);
                develop(cv, {.vignette = .45});
              },
              {{"keyhole", kKeyhole}}),
      closeUp(kPictures, kBoardBg, boardNear,
              {{"hollow", kHollow}, {"card", kPictureInTray}, {"tweezers", kTweezerInTray}}),
      overlay(kPictures, kBoardPanel, boardPanel, overlayLight(kAtticTheme.ambient)),
      sprite(kPictures, kPlacedChecker, 26, 26, [](Canvas& cv) { checkerPiece(cv, {13, 12}, 11.5); },
             overlayLight(kAtticTheme.ambient, {13, 13}, 0)),
      sprite(kPictures, kFrameButton0, kButtonSize, kButtonSize,
             [](Canvas& cv) { slottedDisc(cv, {kButtonSize / 2, kButtonSize / 2}, 31, false); },
             overlayLight(kAtticTheme.ambient, {30, 30}, 0)),
  };
}

}  // namespace art::room07
