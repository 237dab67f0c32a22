// The close-ups, each its wall seen nearer with its subject painted again at that size, and the parts the game draws
// on them: the drawer's glyph buttons, the box's gauge bars, the door's colour buttons and its lamp.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "props/decor.h"
#include "props/sofa.h"
#include "rooms/room09/room09.h"

namespace art::room09 {

using namespace level09;
using namespace palette;

namespace {

const Theme& t = kFrontRoom;
constexpr Color kPhosphor = Color::hex(0x7ee08a);
constexpr Color kEnamel = Color::hex(0x23302a);
constexpr Color kAmber = Color::hex(0xd88a2a);
constexpr Color kTin = kBoxTin;

void finishNear(Canvas& cv, Point pool) {
  ambient(cv, t.ambient);
  lightPool(cv, pool.x, pool.y, 240, 170, kLamplight, .55);
  lightPool(cv, pool.x, pool.y, 130, 90, kCream, .18);
  develop(cv, {.vignette = .3});
}

// ---- the drawer: the bureau's top drawer brought near ----
constexpr Rect kDrawerNear{48, 88, 384, 186};

// The bureau's carcase round the drawer, narrower than the view at its foot so that the corner buttons stand on
// the floor beyond it.
constexpr Rect kCarcase{20, 70, 440, 206};
constexpr Rect kPlinth{52, 276, 376, 44};

void carcase(Canvas& cv) {
  wood(cv, roundRect(kCarcase, 4), kCarcase, t.timber, Grain::Across, 3);
  wood(cv, roundRect(kPlinth, 3), kPlinth, darken(t.timber, .12), Grain::Across, 3);
}

void drawerFront(Canvas& cv) {
  carcase(cv);
  wood(cv, roundRect(kDrawerNear, 6), kDrawerNear, lighten(t.timber, .06), Grain::Across, 3);
  innerShadow(cv, roundRect(kDrawerNear, 6), 3, 5, .55);
  for (int i = 0; i < 4; ++i) {
    const room::Point at = kDrawerButtonAt[i];
    const Rect socket{at.x - 4, at.y - 4, kDrawerButtonSize + 8, kDrawerButtonSize + 8};
    shade(cv, roundRect(socket, 6), darken(t.timber, .5), {.bevel = -2.5});
    innerShadow(cv, roundRect(socket, 6), 3, 4, .7);
  }
}

void drawerShut(Canvas& cv) {
  nearWall(cv, kNear, 0, kScreen, {226, 180, 148, 99}, {240, 170});
  drawerFront(cv);
  finishNear(cv, {240, 170});
}

void drawerOpen(Canvas& cv) {
  nearWall(cv, kNear, 0, kScreen, {226, 180, 148, 99}, {240, 170});
  carcase(cv);
  // The drawer pulled out towards the viewer: its sides, its floor lined with paper, empty.
  const Rect inside{70, 150, 340, 150};
  wood(cv, roundRect({50, 130, 380, 190}, 4), {50, 130, 380, 190}, lighten(t.timber, .1), Grain::Across, 2);
  // Dovetails where the sides meet the back, end grain darker.
  for (double x : {50.0, 410.0})
    for (double y = 136; y < 150; y += 7) shade(cv, polygon({{x, y}, {x + 20, y + 1}, {x + 20, y + 5}, {x, y + 6}}), darken(t.timber, .18), {.bevel = .5});
  // Lining paper with a faint sprig, curling where it meets the sides.
  paper(cv, roundRect(inside, 3), Color::hex(0xe8dcc0));
  cv.clip(roundRect(inside, 3), [&] {
    for (double y = inside.y + 10; y < inside.bottom(); y += 26)
      for (double x = inside.x + (static_cast<int>(y) / 26 % 2 ? 10 : 24); x < inside.right(); x += 28)
        cv.at(x, y, 30, 1, [&] { cv.fill(leaf(7, 3), Color::hex(0xc8b48e).alpha(.7)); });
  });
  innerShadow(cv, roundRect(inside, 3), 6, 10, .6);
  // The drawer holds the card alone: a pencil or a tape lying beside it was taken for another thing to pick up.
  wood(cv, roundRect({62, 292, 356, 28}, 4), {62, 292, 356, 28}, lighten(t.timber, .06), Grain::Across, 3);
  for (int i = 0; i < 4; ++i)
    shade(cv, roundRect({kDrawerButtonAt[i].x + 10, 298, 30, 14}, 3), kEnamel, {.bevel = 1});
  finishNear(cv, {240, 200});
}

// ---- the box on the tea chest ----

// The tea chest as the box's close-up sees it below the box: its plywood and the aluminium strips along its top and
// its corners, nailed.
void boxStandNear(Canvas& cv) {
  const Color ply = Color::hex(0xa88a66), strip = Color::hex(0xb4b0aa);
  const Rect front{70, 246, 340, 90};
  castShadow(cv, 4, 6, 8, .5, [&] { wood(cv, roundRect(front, 2), front, ply, Grain::Across, 2); });
  cv.clip(roundRect(front, 2), [&] {
    cv.fill(roundRect(front), Paint::linear({front.x, 0}, {front.right(), 0}, {{0, kPlum.alpha(.26)}, {.3, kPlum.alpha(0)},
                                                                           {.9, kPlum.alpha(0)}, {1, kCream.alpha(.1)}}));
  });
  for (const Rect& e : {Rect{front.x, front.y, front.w, 14}, Rect{front.x, front.y, 18, front.h},
                        Rect{front.right() - 18, front.y, 18, front.h}}) {
    metal(cv, roundRect(e, 2), strip, 1.4);
    const bool across = e.w > e.h;
    for (double f = .08; f < 1; f += across ? .12 : .3)
      cv.fill(ellipse(across ? e.x + e.w * f : e.centerX(), across ? e.centerY() : e.y + e.h * f, 2), darken(strip, .45));
  }
}

void boxBody(Canvas& cv) {
  boxStandNear(cv);
  castShadow(cv, 6, 8, 10, .5, [&] { metal(cv, roundRect(kBoxNear, 8), kTin, 3); });
  metal(cv, roundRect({kBoxNear.x - 6, kBoxNear.y - 10, kBoxNear.w + 12, 18}, 6), lighten(kTin, .1), 2);
}

void boxShut(Canvas& cv) {
  nearWall(cv, kNear, 0, kScreen, {104, 196, 112, 74}, {240, 170});
  boxBody(cv);
  gaugeWindows(cv);  // bare: the game draws the bars in them
  finishNear(cv, {240, 170});
}

void boxOpen(Canvas& cv) {
  nearWall(cv, kNear, 0, kScreen, {104, 196, 112, 74}, {240, 170});
  boxStandNear(cv);
  // The lid stands open behind; inside on red felt four enamel tokens lie in a row.
  // The lid thrown back on its hinges: its inside face towards us, darker, a rolled lip at its top.
  castShadow(cv, 3, 4, 6, .45, [&] {
    metal(cv, roundRect({kBoxNear.x - 6, 74, kBoxNear.w + 12, 66}, 8), darken(kTin, .1), 3);
  });
  shade(cv, roundRect({kBoxNear.x + 6, 84, kBoxNear.w - 12, 48}, 6), darken(kTin, .24), {.bevel = -1.2});
  metal(cv, roundRect({kBoxNear.x - 6, 72, kBoxNear.w + 12, 8}, 4), lighten(kTin, .1), 1.5);
  castShadow(cv, 6, 8, 10, .5, [&] { metal(cv, roundRect({kBoxNear.x, 140, kBoxNear.w, 120}, 8), kTin, 3); });
  // Two barrel hinges where lid and box meet, their leaves riveted to both.
  for (double x : {kBoxNear.x + 52, kBoxNear.right() - 52}) {
    castShadow(cv, 1, 2, 2, .45, [&] {
      metal(cv, roundRect({x - 16, 128, 32, 12}, 2), kSteel, 1);
      metal(cv, roundRect({x - 16, 140, 32, 10}, 2), kSteel, 1);
      shade(cv, roundRect({x - 18, 136, 36, 8}, 4), lighten(kSteel, .1), {.bevel = 1.2, .gloss = .6});
    });
    for (double dx : {-9.0, 9.0}) {
      stud(cv, x + dx, 132, 1.6, darken(kSteel, .2));
      stud(cv, x + dx, 146, 1.6, darken(kSteel, .2));
    }
  }
  const Rect felt{kBoxNear.x + 12, 150, kBoxNear.w - 24, 74};
  fabric(cv, roundRect(felt, 4), Color::hex(0x8a2e34), 2.5);
  cv.fill(roundRect(felt, 4), Paint::vertical(felt, {{0, kPlum.alpha(.35)}, {.35, kPlum.alpha(0)}, {1, kCream.alpha(.08)}}));
  innerShadow(cv, roundRect(felt, 4), 5, 8, .7);
  for (int i = 0; i < 4; ++i) {
    const Point c{kTokenAt[i].x, kTokenAt[i].y};
    const int colour = kDoorLock.code[i];
    softShape(cv, ellipse(c.x + 2, c.y + 5, kTokenRadius, kTokenRadius * .7), kPlum.alpha(.45), 4);  // sunk in felt
    enamel(cv, ellipse(c.x, c.y, kTokenRadius), ellipse(c.x, c.y, kTokenRadius - 2), doorColour(colour));
    colourMark(cv, colour, c, kTokenRadius * 1.8);
    cv.recordMatch("door colours", std::to_string(colour).c_str(), "item", {c.x - kTokenRadius, c.y - kTokenRadius,
                                                                              2 * kTokenRadius, 2 * kTokenRadius});
  }
  finishNear(cv, {240, 170});
}

// ---- the shelf of bottles ----
void bottlesNear(Canvas& cv) {
  nearWall(cv, kNear, 1, kScreen, {40, 140, 120, 80}, {240, 170});
  for (double x : {90.0, 366.0}) shelfBracket(cv, {x, kBottleFoot + 14}, 4);
  castShadow(cv, 0, 5, 6, .5, [&] {
    wood(cv, roundRect({60, kBottleFoot, 360, 14}, 2), {60, kBottleFoot, 360, 14}, t.timber, Grain::Across, 2);
  });
  for (int i = 0; i < 4; ++i) markedBottle(cv, kBottleX[i], kBottleFoot, kBottleMark, kBoxLock.code[i], i);
  finishNear(cv, {240, 160});
}

// ---- the computer ----
void computerNear(Canvas& cv, bool cardIn) {
  nearWall(cv, kNear, 1, kScreen, {180, 160, 120, 80}, {240, 170});
  wood(cv, roundRect({0, 270, 480, 50}), {0, 270, 480, 50}, lighten(t.timber, .08), Grain::Across, 2);
  homeComputer(cv, {100, 70, 280, 206}, cardIn, cardIn);
  finishNear(cv, {240, 160});
}

// ---- the door and its lock plate ----
// The wall's door seen four times nearer, its plate centred on the upper panel and the knob low on the right stile.
constexpr Rect kDoorOnWallNear{kDoorPanelPainted.x - kDoorPlateNear.x / 4, kDoorPanelPainted.y - kDoorPlateNear.y / 4,
                               120, 80};

void doorNear(Canvas& cv) {
  // The leaf fills the view as the wall behind a close-up does: its ground, not a prop laid on it.
  nearWall(cv, kNear, 1, kScreen, kDoorOnWallNear, {240, 170},
           [&] { cv.at(kDoorPainted.x, kDoorPainted.y, 0, 1, [&] { frontDoorLeaf(cv); }); });
  cv.at(kDoorPlateNear.x, kDoorPlateNear.y, 0, 1, [&] { doorPlate(cv, false); });
  finishNear(cv, {200, 150});
}

// ---- the sofa and the flowerpot ----
void sofaNear(Canvas& cv) {
  // Seen a little lower than the wall's sofa, so that the lighter's place lies on the seat cushions' top; the
  // lighter brings its own shadow, and the cushions stay clean once it is taken.
  nearWall(cv, kNear, 2, kScreen, {244, 162, 166, 111}, {240, 176});
  // The wall's rug, nearer: the sofa stands on its back half as it does across the room.
  Theme faded = t;
  faded.accent = Color::hex(0xa88a5e);
  rug(cv, RugPattern::Shag, faded, 30, 560, .12, 1.05, Color::hex(0x5a6a78), Color::hex(0xa8946c), false);
  sofa(cv, t, {64, 106, 352, 176}, {.upholstery = t.cloth, .arms = SofaArms::Rolled, .seats = 3, .throwCushion = false});
  throwBlanket(cv, {358, 146, 58, 70});  // the blanket over the right arm, as on the wall
  finishNear(cv, {240, 190});
}

void flowerpotNear(Canvas& cv) {
  nearWall(cv, kNear, 3, kScreen, {180, 112, 144, 96}, {240, 170});
  // The wall's spider plant brought near, its blades arching out over the glazed pot.
  spiderPlant(cv, {150, 40, 280, 150});
  castShadow(cv, 5, 6, 8, .5, [&] {
    shade(cv, svgPath("M190 186 L390 186 L368 320 L212 320Z"), Color::hex(0x2f7a78), {.bevel = 3, .gloss = .5});
    shade(cv, roundRect({182, 176, 216, 22}, 6), Color::hex(0x3a8a86), {.bevel = 2, .gloss = .5});
  });
  cv.stroke(segment(194, 222, 386, 222), Color::hex(0x1e5a5a), 6);
  // The soil, dark and crumbly, with a wet patch where the ice sits.
  shade(cv, ellipse(290, 192, 100, 12), Color::hex(0x3a2a22), {.bevel = -1});
  softShape(cv, ellipse(281, 196, 20, 5), Color::hex(0x1e1412).alpha(.5), 3);
  finishNear(cv, {270, 180});
}

}  // namespace

void doorPlate(Canvas& cv, bool onWall) {
  const Rect plate{0, 0, kDoorPlateNear.w, kDoorPlateNear.h};
  const double ox = kDoorPlateNear.x, oy = kDoorPlateNear.y;  // the layout's points are the close-up's
  castShadow(cv, 3, 4, 5, .5, [&] { metal(cv, roundRect(plate, 8), Color::hex(0xa8aeb0), 2.5); });
  for (double x : {7.0, plate.w - 7})
    for (double y : {7.0, plate.h - 7}) stud(cv, x, y, 2.2, kSteel);
  // The card slot, sunk in a dark plate the card's width.
  const Rect inLayout{kCardSlot};
  const Rect slot{inLayout.x - ox, inLayout.y - oy, inLayout.w, inLayout.h};
  shade(cv, roundRect(slot, 4), Color::hex(0x3a3440), {.bevel = -1.5});
  shade(cv, roundRect({slot.x + 8, slot.centerY() - 3, slot.w - 16, 6}, 3), kPlum, {.bevel = -1});
  // A card engraved beside the slot, its arrow pointing in.
  const double gx = slot.right() + 4, ink = 1.4;
  const Color engraved = Color::hex(0x4a4450);
  cv.stroke(roundRect({gx, 6, 11, 14}, 1.5), engraved, ink);
  cv.stroke(segment(gx + 5.5, 23, gx + 5.5, 31) + segment(gx + 2.5, 28, gx + 5.5, 31) + segment(gx + 8.5, 28, gx + 5.5, 31),
            engraved, ink);
  // The lamp, unlit: a dark glass dome in a bezel, an engraved line from it to a bracket over the buttons.
  const Point lamp{kDoorLampAt.x - ox + kDoorLampSize / 2, kDoorLampAt.y - oy + kDoorLampSize / 2};
  metal(cv, ellipse(lamp.x, lamp.y, kDoorLampSize / 2 + 4), Color::hex(0x7a848c), 1);
  shade(cv, ellipse(lamp.x, lamp.y, kDoorLampSize / 2 + 1), Color::hex(0x2a3a2e), {.bevel = 1, .gloss = .8});
  cv.fill(ellipse(lamp.x - 3, lamp.y - 3, 3, 2), kHighlight.alpha(.5));
  const double left = kDoorButtonAt[0].x - ox - 2, right = kDoorButtonAt[3].x - ox + kDoorButtonWidth + 2;
  const double bracketY = kDoorButtonAt[0].y - oy - 8;
  cv.stroke(segment(lamp.x, lamp.y + kDoorLampSize / 2 + 4, lamp.x, bracketY) + segment(left, bracketY, right, bracketY) +
                segment(left, bracketY, left, bracketY + 4) + segment(right, bracketY, right, bracketY + 4),
            engraved, ink);
  // The buttons' wells; on the wall the buttons stand in them at the colour the close-up starts them on.
  for (int i = 0; i < 4; ++i) {
    const Rect well{kDoorButtonAt[i].x - ox - 3, kDoorButtonAt[i].y - oy - 3, kDoorButtonWidth + 6, kDoorButtonHeight + 6};
    shade(cv, roundRect(well, 4), Color::hex(0x3a3440), {.bevel = -1.5});
    if (onWall)
      cv.at(kDoorButtonAt[i].x - ox, kDoorButtonAt[i].y - oy, 0, 1, [&] { doorButtonFace(cv, kDoorButtonsAtStart); });
  }
}

void doorButtonFace(Canvas& cv, int c) {
  const Rect b{1, 1, kDoorButtonWidth - 3, kDoorButtonHeight - 3};
  enamel(cv, roundRect(b, 5), roundRect(b.inset(1.6), 4), doorColour(c));
  colourMark(cv, c, b.center(), 22);
}

void drawerButtonFace(Canvas& cv, int g) {
  const Rect b{1, 1, kDrawerButtonSize - 2, kDrawerButtonSize - 2};
  shade(cv, roundRect(b, 6), kEnamel, {.bevel = 2, .gloss = .4});
  glyph(cv, g, b.center(), 34, kPhosphor);
}

// Four glass gauge windows, each with three marks up from the baseline, where the bars stand.
void gaugeWindows(Canvas& cv) {
  for (int i = 0; i < 4; ++i) {
    const room::Point foot = barAt(i, 0);
    const Rect window{foot.x - 6, kBarBaseline - 3 * kBarUnit - 6, kBarWidth + 12, 3 * kBarUnit + 12};
    shade(cv, roundRect(window, 6), Color::hex(0x1e2a26), {.bevel = -2});
    innerShadow(cv, roundRect(window, 6), 3, 4, .7);
    for (int m = 1; m <= 3; ++m) {
      const double y = kBarBaseline - m * kBarUnit;
      cv.stroke(segment(window.right() + 2, y, window.right() + 12, y), kCream, 2);
    }
    cv.stroke(segment(window.x, kBarBaseline, window.right(), kBarBaseline), kCream.alpha(.6), 1.5);
  }
}

void barFace(Canvas& cv) {
  cv.fill(roundRect({1, 0, kBarWidth - 2, kBarUnit}, 2),
          Paint::vertical({0, 0, kBarWidth, kBarUnit}, {{0, lighten(kAmber, .25)}, {1, darken(kAmber, .1)}}));
  cv.fill(roundRect({3, 0, 3, kBarUnit}), kHighlight.alpha(.35));
}

void gaugeBar(Canvas& cv, int i, int height) {
  const room::Point at = barAt(i, height);
  cv.place(at.x, at.y, 1, height, [&] { barFace(cv); });
}

void enamel(Canvas& cv, const Shape& rim, const Shape& face, Color c) {
  castShadow(cv, 1.5, 2.5, 3, .5, [&] { brass(cv, rim, 1.2); });
  shade(cv, face, c, {.bevel = 1.6, .gloss = .6});
  innerShadow(cv, face, 1, 2, .35);
}

Color doorColour(int c) {
  constexpr Color colours[4] = {Color::hex(0x3a6ec0), Color::hex(0x3f9a4a), Color::hex(0xc8342c), Color::hex(0xe8c030)};
  return colours[c & 3];
}

void colourMark(Canvas& cv, int c, Point p, double size) {
  const Color ink = c == kYellow ? Color::hex(0x5a3218) : kCream;  // dark on the light yellow, so it shows in grey
  const double s = size / 2;
  switch (c) {
    case kBlue:  // three waves across
      for (double dy : {-s * .5, 0.0, s * .5}) {
        const double x0 = p.x - s * .8, y = p.y + dy, a = s * .3;
        cv.stroke(svgPath("M" + std::to_string(x0) + " " + std::to_string(y) + " Q" + std::to_string(x0 + s * .4) + " " +
                          std::to_string(y - a) + " " + std::to_string(x0 + s * .8) + " " + std::to_string(y) + " Q" +
                          std::to_string(x0 + s * 1.2) + " " + std::to_string(y + a) + " " +
                          std::to_string(x0 + s * 1.6) + " " + std::to_string(y)),
                  ink, s * .18);
      }
      return;
    case kGreen:  // a chevron pointing up
      cv.stroke(svgPath("M" + std::to_string(p.x - s * .6) + " " + std::to_string(p.y + s * .3) + " L" +
                        std::to_string(p.x) + " " + std::to_string(p.y - s * .35) + " L" + std::to_string(p.x + s * .6) +
                        " " + std::to_string(p.y + s * .3)),
                ink, s * .28);
      return;
    case kRed:  // a cross
      cv.stroke(segment(p.x - s * .5, p.y - s * .5, p.x + s * .5, p.y + s * .5) +
                    segment(p.x + s * .5, p.y - s * .5, p.x - s * .5, p.y + s * .5),
                ink, s * .28);
      return;
    default:  // rays round a dot
      cv.fill(ellipse(p.x, p.y, s * .46), ink);
      for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        cv.stroke(segment(p.x + std::cos(a) * s * .38, p.y + std::sin(a) * s * .38, p.x + std::cos(a) * s * .68,
                          p.y + std::sin(a) * s * .68),
                  ink, s * .16);
      }
  }
}

void glyph(Canvas& cv, int g, Point c, double size, Color ink) {
  const double s = size / 2;
  switch (g) {
    case 0:
      cv.stroke(ellipse(c.x, c.y, s * .7), ink, s * .2);
      return;
    case 1:
      cv.stroke(polygon({{c.x, c.y - s * .7}, {c.x + s * .72, c.y + s * .55}, {c.x - s * .72, c.y + s * .55}}), ink,
                s * .2);
      return;
    case 2:
      cv.stroke(roundRect({c.x - s * .6, c.y - s * .6, s * 1.2, s * 1.2}), ink, s * .2);
      return;
    default:
      cv.fill(star(c.x, c.y, s * .8, s * .35, 5), ink);
  }
}

void markedBottle(Canvas& cv, double x, double foot, double mark, int level, int seed) {
  const double h = 3 * mark + mark * .9, w = mark * 1.3;
  const Rect body{x - w / 2, foot - h, w, h};
  const Color tints[4] = {Color::hex(0x8aa890), Color::hex(0x9ab0b8), Color::hex(0xa8a080), Color::hex(0x90a8a0)};
  castShadow(cv, 1, 2, 3, .4, [&] {
    glass(cv, roundRect(body, w * .25) + roundRect({x - w * .18, body.y - mark * .7, w * .36, mark * .8}, 2),
          tints[seed & 3], [&] {
            cv.fill(roundRect({body.x, foot - level * mark, w, level * mark}), kAmber.alpha(.85));
            cv.stroke(segment(body.x, foot - level * mark, body.right(), foot - level * mark), lighten(kAmber, .4), 1.2);
          });
  });
  // The three marks ringed on every bottle, as on the box's gauges.
  for (int m = 1; m <= 3; ++m)
    cv.stroke(segment(body.x - mark * .12, foot - m * mark, body.x + w * .3, foot - m * mark), kCream, mark * .1);
  shade(cv, roundRect({x - w * .22, body.y - mark * .9, w * .44, mark * .3}, 1.5), Color::hex(0x8a5a36), {.bevel = .6});
}

void homeComputer(Canvas& cv, Rect r, bool cardIn, bool lit) {
  const DrawnHere drawn(cv, "home computer", r);
  cv.fit(r, 140, 103, [&] {
    const Color beige = Color::hex(0xd8ccb0);
    castShadow(cv, 2, 3, 4, .45, [&] {
      // The case with its keyboard in front and the card slot at its right end.
      shade(cv, svgPath("M4 78 L136 78 L140 103 L0 103Z"), beige, {.bevel = 1.5});
      for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 11; ++k)
          shade(cv, roundRect({14.0 + k * 8 + row * 2, 84.0 + row * 6, 6, 4}, 1), darken(beige, .2), {.bevel = .4});
      // The monitor on the case.
      shade(cv, roundRect({20, 0, 100, 76}, 6), beige, {.bevel = 2});
    });
    const Rect screen{28, 7, 84, 58};
    shade(cv, roundRect(screen, 8), lit ? Color::hex(0x143020) : Color::hex(0x262a2c), {.bevel = -2});
    shade(cv, roundRect({118, 88, 16, 4}, 1), kPlum, {.bevel = -.5});
    if (cardIn) shade(cv, roundRect({120, 84, 12, 5}, 1), Color::hex(0x2f5aa0), {.bevel = .5});
    if (lit) {
      glow(cv, roundRect(screen, 8));
      for (int g = 0; g < 4; ++g)
        glyph(cv, kDrawerLock.code[g], {screen.x + screen.w * (g + .5) / 4, screen.centerY()}, 16, kPhosphor);
    } else {
      cv.fill(roundRect({screen.x + 6, screen.y + 4, 30, 10}, 4), kHighlight.alpha(.12));
    }
    shade(cv, ellipse(112, 70, 1.6), lit ? kPhosphor : Color::hex(0x404040), {.bevel = .3});
  });
}

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> out = {
      closeUp(kPictures, kBottleBg, bottlesNear),
      closeUp(kPictures, kBoxShutBg, boxShut,
              {{"bar 1", kBoxLock.wheels[0]}, {"bar 2", kBoxLock.wheels[1]}, {"bar 3", kBoxLock.wheels[2]},
               {"bar 4", kBoxLock.wheels[3]}}),
      closeUp(kPictures, kBoxOpenBg, boxOpen),
      closeUp(kPictures, kComputerBg, [](Canvas& cv) { computerNear(cv, false); }),
      closeUp(kPictures, kComputerCardBg, [](Canvas& cv) { computerNear(cv, true); }),
  };
  for (int c = 0; c < 4; ++c)
    out.push_back(sprite(kPictures, kDoorButton + c, kDoorButtonWidth, kDoorButtonHeight,
                         [c](Canvas& cv) {
                           doorButtonFace(cv, c);
                           cv.recordMatch("door colours", std::to_string(c).c_str(), "socket",
                                          {1, 1, kDoorButtonWidth - 3, kDoorButtonHeight - 3});
                         },
                         overlayLight(t.ambient, {12, 16}, 0)));
  out.push_back(sprite(kPictures, kDoorLamp, kDoorLampSize, kDoorLampSize,
                       [](Canvas& cv) {
                         const double h = kDoorLampSize / 2;
                         shade(cv, ellipse(h, h, h - 1), Color::hex(0x5ef07a), {.bevel = 1, .gloss = .8});
                         glow(cv, ellipse(h, h, h - 2));
                       },
                       overlayLight(t.ambient, {8, 8}, 0)));
  out.push_back(closeUp(kPictures, kDoorBg, doorNear,
                        {{"slot", kCardSlot}, {"button 1", kDoorLock.wheels[0]}, {"button 2", kDoorLock.wheels[1]},
                         {"button 3", kDoorLock.wheels[2]}, {"button 4", kDoorLock.wheels[3]}}));
  for (int g = 0; g < 4; ++g)
    out.push_back(sprite(kPictures, kDrawerButton + g, kDrawerButtonSize, kDrawerButtonSize,
                         [g](Canvas& cv) { drawerButtonFace(cv, g); },
                         overlayLight(t.ambient, {25, 25}, 0)));
  out.push_back(closeUp(kPictures, kDrawerShutBg, drawerShut,
                        {{"button 1", kDrawerLock.wheels[0]}, {"button 2", kDrawerLock.wheels[1]},
                         {"button 3", kDrawerLock.wheels[2]}, {"button 4", kDrawerLock.wheels[3]}}));
  out.push_back(closeUp(kPictures, kDrawerOpenBg, drawerOpen, {{"card", kCardInDrawer.spot}}));
  out.push_back(closeUp(kPictures, kFlowerpotBg, flowerpotNear, {{"ice", kIceInPot.spot}}));
  out.push_back(closeUp(kPictures, kSofaBg, sofaNear, {{"lighter", kLighterInSofa.spot}}));
  out.push_back(sprite(kPictures, kBoxBar, kBarWidth, kBarUnit, barFace, overlayLight(t.ambient, {8, 12}, 0)));
  return out;
}

}  // namespace art::room09
