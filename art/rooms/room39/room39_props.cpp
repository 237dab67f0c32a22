// The office's own props: the drawer's shaped buttons, the wall safe and its reader, the door, the sofa, the keys
// and the box. Each is designed in its own box so that the wall and the close-up paint the same thing.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/word_lock.h"
#include "props/ui.h"
#include "rooms/room39/room39.h"

namespace art::room39 {

using namespace level39;
using namespace palette;

Color buttonColor(int button) {
  constexpr Color kColors[3] = {Color::hex(0x2e6a5a), Color::hex(0x942e28), Color::hex(0x34446e)};
  return kColors[button];
}

void buttonShape(Canvas& cv, int button, Point c, double size) {
  const double s = size / 2;
  Shape shape = button == kLeftButton ? ellipse(c.x, c.y, s)
                : button == kMiddleButton
                    ? polygon({{c.x, c.y - s * 1.1}, {c.x + s * 1.1, c.y + s * .8}, {c.x - s * 1.1, c.y + s * .8}})
                    : roundRect({c.x - s * .9, c.y - s * .9, s * 1.8, s * 1.8}, s * .15);
  shade(cv, shape, kCream, {.bevel = .5});
}

namespace {

// One button centred on c, small and set in: a square walnut well edged in brass, a brass bezel in it and the
// enamelled push-button inside, its shape inlaid in cream; pressed, the button sits deeper and a lamp ring round it
// is lit. Every button wears the same well, so the three read alike and evenly framed.
constexpr double kWell = 27;  // half the well's side

void drawerButton(Canvas& cv, int button, Point c, bool pressed, ButtonParts parts) {
  const double r = 13;
  if (parts != ButtonParts::kDomes) {
    Rect well{c.x - kWell, c.y - kWell, 2 * kWell, 2 * kWell};
    brushedBrass(cv, roundRect(well.inset(-2.5), 4), 1);
    shade(cv, roundRect(well, 3), darken(kOfficeTheme.timber, .35), {.bevel = -1.6});
    innerShadow(cv, roundRect(well, 3), 2.5, 2.5, .6);
    for (double x : {well.x + 5, well.right() - 5})
      for (double y : {well.y + 5, well.bottom() - 5}) stud(cv, x, y, 1.5);
    castShadow(cv, .8, 1.6, 1.4, .55, [&] { brushedBrass(cv, ellipse(c.x, c.y, r + 7), 1.4); });
    shade(cv, ellipse(c.x, c.y, r + 2), kPlum, {.bevel = -1.4});
  }
  if (parts == ButtonParts::kSockets) return;
  const double dome = pressed ? r - 1.5 : r;
  const Point at{c.x, c.y + (pressed ? 1.2 : -.8)};
  if (!pressed) softShape(cv, ellipse(c.x + .8, c.y + 1.6, r), kPlum.alpha(.6), 1.4);
  if (pressed) {  // a lit ring around a button that has gone in
    Shape ring = ellipse(c.x, c.y, r + 2) + ellipse(c.x, c.y, dome - .3);
    cv.fill(ring, Color::hex(0xffd27a));
    glow(cv, ring);
  }
  Color face = buttonColor(button);
  // Enamel in a thin brass cup: a deep colour with a soft gloss, the inlay a little proud of it.
  brushedBrass(cv, ellipse(at.x, at.y, dome), .6);
  shade(cv, ellipse(at.x, at.y, dome - 1.6), pressed ? lighten(face, .3) : face,
        {.bevel = pressed ? -1 : 1.6, .gloss = .45});
  castShadow(cv, .3, .6, .5, .5, [&] { buttonShape(cv, button, at, (dome - 1.6) * 1.05); });
  if (pressed) {
    glow(cv, ellipse(at.x, at.y, dome));
    lightPool(cv, at.x, at.y, 30, 30, lighten(face, .5), .45);
  }
}

Point buttonCentre(int button) {
  const room::Rect& b = kDrawerButtonRects[button];
  return {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2};
}

}  // namespace

void drawerFront(Canvas& cv, const bool pressed[3], ButtonParts parts) {
  if (parts != ButtonParts::kDomes) {
    // The drawer's pull: a wide bar on two roses low on the front's middle, under the buttons' row and unlike them.
    const double x = kDrawerFrontNear.centerX(), y = kDrawerFrontNear.bottom() - 20;
    for (double dx : {-38.0, 38.0}) metal(cv, roundRect({x + dx - 6, y - 6, 12, 12}, 3), kBrass, 1);
    castShadow(cv, 0, 3, 2, .5, [&] { tube(cv, segment(x - 38, y + 2, x + 38, y + 2), kBrass, 4.5); });
    // In the row's gap, the maker's nameplate: a long flat strip screwed on at its ends with the maker's name
    // engraved on it, nothing round, pointed or square about it, so that it never reads as a fourth button or a slot.
    const Point plate{(buttonCentre(kMiddleButton).x + buttonCentre(kRightButton).x) / 2, buttonCentre(0).y};
    const Rect strip{plate.x - 34, plate.y - 8, 68, 16};
    castShadow(cv, .6, 1.2, 1.2, .45, [&] { brushedBrass(cv, roundRect(strip, 1.5), .8); });
    cv.stroke(roundRect(strip.inset(2.2), .8), darken(kBrass, .45).alpha(.7), .5);
    for (double sx : {strip.x + 5, strip.right() - 5}) {
      shade(cv, ellipse(sx, plate.y, 2.2), lighten(kBrass, .1), {.bevel = .5});
      cv.stroke(segment(sx - 1.5, plate.y - 1.1, sx + 1.5, plate.y + 1.1), darken(kBrass, .6), .6);
    }
    const Shape name = textShape("KANE & CO", plate.x, plate.y - 4.2, 8, fonts::kStorybook, Align::Center);
    cv.at(.4, .6, 0, 1, [&] { cv.fill(name, lighten(kBrass, .35).alpha(.35)); });
    cv.fill(name, darken(kBrass, .62));
  }
  for (int b = 0; b < 3; b++) drawerButton(cv, b, buttonCentre(b), pressed[b], parts);
}

void whorl(Canvas& cv, double r, Color ink, double width) {
  // Drawn in a unit of r / 10: six nested loops opening to the lower left, and the ridge under them.
  const double u = r / 10;
  cv.at(0, 0, 0, u, [&] {
    for (int i = 1; i <= 6; i++) {
      const double k = i / 6.0;
      cv.at(0, 0, 0, k, [&] {
        cv.stroke(svgPath("M-10 1.5 C-10 -12 10 -12.5 10 1 C10 9 -5.5 10.5 -7.5 4.5"), ink, width / u / k);
      });
    }
    cv.stroke(svgPath("M-11 7 Q0 15 11 6"), ink, width / u);
  });
}

void safeShut(Canvas& cv) {
  const Rect body = kSafeNear;
  castShadow(cv, 3, 5, 4, .5, [&] {
    // Enamelled in bottle green like the office's old strongboxes, a gilt line round its door.
    metal(cv, roundRect(body, 8), Color::hex(0x3a4c42), 2.5);
    Rect door = body.inset(12);
    metal(cv, roundRect(door, 5), Color::hex(0x4e6656), 2);
    cv.stroke(roundRect(door.inset(5), 3), Color::hex(0xc8a24a, .75), 1.2);
    for (double x : {door.x + 9, door.right() - 9})
      for (double y : {door.y + 9, door.bottom() - 9}) stud(cv, x, y, 3.2, kSteel);
    // The hinges on the right, the side it swings open from; the handle on the left.
    for (double y : {door.y + 40, door.bottom() - 40})
      metal(cv, roundRect({body.right() - 14, y - 12, 10, 24}, 3), kIron, 1);
    brushedBrass(cv, roundRect({door.x + 16, door.centerY() - 26, 10, 52}, 4), 1.5);
  });
  // The reader: an engraved brass plate screwed to the door, and in it an oval of smoked glass in a brass ring, the
  // whorl etched into the glass in fine gilt lines (the shape of the print once it is cut out of its sheet: a square
  // sheet plainly does not fit it). Its lamp stays unlit until the door opens (the open safe shows it green).
  const Rect pad = kReaderPad;
  const Color aged = Color::hex(0x86683a);
  castShadow(cv, 1.5, 2.5, 2.5, .55, [&] { metal(cv, roundRect(pad.inset(-5), 3), aged, 1.6); });
  cv.stroke(roundRect(pad.inset(-1), 2), darken(aged, .5).alpha(.75), 1);
  cv.stroke(roundRect(pad.inset(0), 2), lighten(kBrass, .35).alpha(.5), .6);
  for (double x : {pad.x + 3.5, pad.right() - 3.5})
    for (double y : {pad.y + 3.5, pad.bottom() - 3.5}) {
      shade(cv, ellipse(x, y, 2.4), aged, {.bevel = .5});
      cv.stroke(segment(x - 1.6, y - 1, x + 1.6, y + 1), darken(aged, .6), .6);
    }
  const Point c{pad.centerX(), pad.centerY() + 2};
  castShadow(cv, .8, 1.6, 1.5, .5, [&] { brushedBrass(cv, ellipse(c.x, c.y, 33, 39) + ellipse(c.x, c.y, 27, 33), 1.2); });
  cv.stroke(ellipse(c.x, c.y, 30, 36), darken(kBrass, .45).alpha(.6), .7);
  const Shape recess = ellipse(c.x, c.y, 27, 33);
  cv.fill(recess, Color::hex(0x2a2018));
  cv.fill(recess, Paint::radial({c.x - 8, c.y - 12}, 44,
                                {{0, Color::hex(0x7a5a34, .6)}, {.6, Color::hex(0x3a2a1c, .2)}, {1, kPlum.alpha(.5)}}));
  innerShadow(cv, recess, 2, 3, .7);
  cv.at(c.x, c.y + 2, 0, 1, [&] { whorl(cv, 24, Color::hex(0xd8b870).alpha(.7), 1.3); });
  // A bright sheen across the glass from the upper left.
  cv.clip(recess, [&] {
    cv.fill(polygon({{c.x - 30, c.y - 6}, {c.x - 4, c.y - 36}, {c.x + 4, c.y - 36}, {c.x - 30, c.y + 4}}),
            kHighlight.alpha(.22));
  });
  unlitMark(cv, {pad.centerX() - 6.5, pad.y - 20.5, 13, 13});
}

void officeDoor(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3);
  cv.fit(r, 70, 140, [&] {
    Color leaf = Color::hex(0x6b3a24);
    wood(cv, roundRect({0, 0, 70, 140}, 1), {0, 0, 70, 140}, darken(leaf, .2), Grain::Along, 2);
    Rect inner{5, 4, 60, 134};
    wood(cv, roundRect(inner, 1), inner, leaf, Grain::Along, 1.4);
    // The frosted pane, lit from the corridor behind: brightest in its middle, its frost a fine mottle, a cool sheen
    // across it from the room's side and its glazing bars casting a faint shade on the glass below them.
    Rect pane{11, 10, 48, 52};
    shade(cv, roundRect(pane.inset(-2), 1), darken(leaf, .15), {.bevel = -1});
    cv.fill(roundRect(pane), Paint::vertical(pane, {{0, Color::hex(0xd6d8cc)}, {1, Color::hex(0xb8bcb0)}}));
    cv.fill(roundRect(pane), Paint::radial({pane.centerX(), pane.y + 20}, 34,
                                           {{0, Color::hex(0xfaf2d8, .85)}, {1, Color::hex(0xfaf2d8, 0)}}));
    cv.clip(roundRect(pane), [&] {
      Rng& rng = cv.rng();
      for (int i = 0; i < 260; i++)
        cv.fill(ellipse(rng.uniform(pane.x, pane.right()), rng.uniform(pane.y, pane.bottom()), rng.uniform(.3, .8)),
                (i % 2 ? kHighlight : Color::hex(0x8a9088)).alpha(.22));
      for (double k : {0.0, 9.0})
        cv.fill(polygon({{pane.x + 6 + k, pane.bottom()},
                         {pane.x + 14 + k, pane.bottom()},
                         {pane.right() - 2 + k, pane.y},
                         {pane.right() - 10 + k, pane.y}}),
                kHighlight.alpha(k == 0 ? .28 : .14));
      for (double y : {pane.y + 16, pane.y + 34}) cv.fill(roundRect({pane.x, y + .7, pane.w, 2.2}), kPlum.alpha(.18));
      innerShadow(cv, roundRect(pane), 1.5, 2, .45);
    });
    glow(cv, roundRect(pane));
    for (double y : {pane.y + 16, pane.y + 34})
      shade(cv, roundRect({pane.x, y - .8, pane.w, 1.8}), darken(leaf, .2), {.bevel = .4});
    // Two panels below the lock rail.
    for (double y : {94.0, 116.0}) {
      shade(cv, roundRect({12, y, 46, 19}, 1), darken(leaf, .1), {.bevel = -1.2});
      wood(cv, roundRect({15, y + 3, 40, 13}, .5), {15, y + 3, 40, 13}, lighten(leaf, .06), Grain::Along, .8);
    }
    // The lock on the rail between pane and panels: a long brass backplate screwed on, the knob on its upper end and,
    // below it, the square yellow escutcheon that the yellow key's bow matches, its keyhole sunk; neither hides the
    // other.
    castShadow(cv, .5, .9, .8, .5, [&] {
      brushedBrass(cv, roundRect({45, 64.5, 10, 27}, 2.5), 1);
      brushedBrass(cv, roundRect({44.5, 77.5, 11, 11}, 1), .8);
      shade(cv, roundRect({46, 79, 8, 8}, .6), Color::hex(0xe2b43a), {.bevel = 1.1, .gloss = .5});
    });
    // The plates are cast and bevelled: lit along their upper and left edges, shaded along the lower and right ones,
    // and the yellow square sunk in a groove of its own with a glint on its lit corner.
    cv.stroke(svgPath("M45.4 90.6 L45.4 66 Q45.4 65 46.5 65 L54.6 65"), kHighlight.alpha(.6), .45);
    cv.stroke(svgPath("M54.6 65.6 L54.6 90 Q54.6 91 53.5 91 L45.6 91"), darken(kBrass, .55).alpha(.7), .45);
    cv.stroke(roundRect({45.7, 78.7, 8.6, 8.6}, .7), darken(kBrass, .6).alpha(.8), .4);
    cv.stroke(svgPath("M46.4 86.4 L46.4 79.4 L53.6 79.4"), lighten(Color::hex(0xe2b43a), .6).alpha(.85), .4);
    cv.stroke(svgPath("M53.6 79.6 L53.6 86.6 L46.6 86.6"), darken(Color::hex(0xe2b43a), .5).alpha(.7), .4);
    cv.fill(ellipse(47.6, 80.6, .9, .6), kHighlight.alpha(.85));
    for (double y : {66.8, 89.4}) cv.fill(ellipse(50, y, .5), darken(kBrass, .6));
    // The knob stands out from the plate on its rose, its ball catching the lamp.
    softShape(cv, ellipse(51.2, 72.8, 4.4, 3.6), kPlum.alpha(.45), 1.2);
    brushedBrass(cv, ellipse(50, 71.2, 3.2), .8);
    shade(cv, ellipse(50, 71, 4.2), Color::hex(0xd8a840), {.bevel = 1.2, .gloss = .6});
    cv.fill(ellipse(48.6, 69.6, 1.3, .9), kHighlight.alpha(.75));
    for (double x : {45.8, 54.2})
      for (double y : {78.8, 87.2}) cv.fill(ellipse(x, y, .45), darken(kBrass, .6));
    cv.fill(ellipse(50, 81.8, 1.3), kPlum);
    cv.fill(polygon({{49.3, 82.5}, {50.7, 82.5}, {51, 85.5}, {49, 85.5}}), kPlum);
    innerShadow(cv, ellipse(50, 81.8, 1.3) + polygon({{49.3, 82.5}, {50.7, 82.5}, {51, 85.5}, {49, 85.5}}), .3, .3, .6);
    for (double y : {18.0, 118.0}) metal(cv, roundRect({1.5, y, 3, 10}, 1), kBrass, .6);
  });
}

void chesterfield(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 5);
  cv.fit(r, 110, 120, [&] {
    const Color leather = darken(kOfficeTheme.cloth, .26);
    const Color dark = darken(leather, .5), lit = lighten(leather, .35);
    auto pts = [](std::initializer_list<Point> p) { return polygon(std::vector<Point>(p)); };
    // Seen from a little above: the back stands behind the seat and narrower, the arms run from it towards us, the
    // seat lies between them; its shade falls on the rug between the four feet.
    softShape(cv, pts({{12, 100}, {98, 100}, {108, 118}, {2, 118}}), kPlum.alpha(.5), 3.5);
    // The back feet, half in the seat's shade, then the front ones.
    for (double x : {20.0, 90.0})
      shade(cv, roundRect({x - 2.5, 98, 5, 8}, 2), darken(kOfficeTheme.timber, .3), {.bevel = .6});
    // A buttoned back: each button sunk in a diamond of creases, the leather puffed between them, the top rolled.
    const Rect back{16, 30, 78, 44};
    const Shape backShape = roundRect(back, 7);
    fabric(cv, backShape, leather, 3);
    cv.clip(backShape, [&] {
      for (int row = 0; row < 5; row++) {
        const double y = back.y + 7 + row * 8.2, step = 10.5;
        for (double x = back.x + 4 + (row % 2) * step / 2; x < back.right() + 2; x += step) {
          softShape(cv, ellipse(x + step / 2 - .6, y + 3.2, 3.2, 2.4), lit.alpha(.3), 1.6);
          cv.stroke(segment(x, y, x + step / 2, y + 8.2), dark.alpha(.42), .6);
          cv.stroke(segment(x, y, x - step / 2, y + 8.2), dark.alpha(.42), .6);
          cv.fill(ellipse(x, y, 1.2), darken(leather, .65));
          cv.fill(ellipse(x - .35, y - .45, .5), lit.alpha(.7));
        }
      }
      cv.fill(backShape, Paint::vertical(back, {{0, lit.alpha(.2)}, {.3, kPlum.alpha(0)}, {1, kPlum.alpha(.6)}}));
    });
    const Rect roll{13, 26, 84, 9};
    fabric(cv, roundRect(roll, 4.5), leather, 2);
    cv.fill(roundRect(roll, 4.5),
            Paint::vertical(roll, {{0, lit.alpha(.55)}, {.45, lit.alpha(0)}, {1, dark.alpha(.45)}}));
    // The seat between the arms: its deck recedes to the back, two cushions whose tops catch the light and whose
    // fronts turn down in shade, a deep crease where they meet the back.
    fabric(cv, pts({{18, 72}, {92, 72}, {96, 92}, {14, 92}}), darken(leather, .3), 2);
    for (int i = 0; i < 2; i++) {
      const double x0 = 18 + i * 37, x1 = x0 + 37, f0 = 14 + i * 41, f1 = f0 + 41;
      const Shape top = pts({{x0 + .5, 74}, {x1 - .5, 74}, {f1 - .5, 88}, {f0 + .5, 88}});
      fabric(cv, top, lighten(leather, .06), 2.5);
      cv.fill(top,
              Paint::vertical({0, 74, 110, 14}, {{0, dark.alpha(.35)}, {.5, lit.alpha(.15)}, {1, lit.alpha(.45)}}));
      cv.stroke(svgPath("M" + std::to_string((x0 + f0) / 2 + 8) + " 80 Q" + std::to_string((x0 + f0 + 41) / 2) +
                        " 83 " + std::to_string((x1 + f1) / 2 - 8) + " 79.5"),
                dark.alpha(.3), .6);
      const Rect front{f0 + .5, 88, 40, 9};
      fabric(cv, roundRect(front, 2.5), darken(leather, .12), 2);
      cv.fill(roundRect(front, 2.5),
              Paint::vertical(front, {{0, lit.alpha(.4)}, {.25, kPlum.alpha(0)}, {1, kPlum.alpha(.4)}}));
    }
    softShape(cv, roundRect({18, 71, 74, 4}, 2), kPlum.alpha(.6), 2);
    softShape(cv, roundRect({54.3, 74, 1.4, 22}, .7), kPlum.alpha(.6), 1);
    // The front rail under the seat, in shade, with its row of brass nails.
    const Rect skirt{12, 96, 86, 10};
    fabric(cv, roundRect(skirt, 3), darken(leather, .2), 2);
    cv.fill(roundRect(skirt, 3), Paint::vertical(skirt, {{0, kPlum.alpha(.35)}, {1, kPlum.alpha(.25)}}));
    for (double x = 15; x < 96; x += 4) stud(cv, x, 101, .8, kBrass);
    // Rolled arms, each a body running from the back towards us: its top lit, its inner side in shade facing the
    // seat, and at its front a scroll whose pleats fan from a button. The right one is the left one mirrored.
    for (int side = 0; side < 2; side++) {
      auto arm = [&] {
        const Shape inner = pts({{15, 44}, {19, 44}, {17, 98}, {14, 98}});
        fabric(cv, inner, darken(leather, .3), 1.5);
        const Shape body = pts({{2, 58}, {10, 44}, {19, 44}, {17, 58}, {17, 106}, {2, 106}});
        fabric(cv, body, leather, 3);
        cv.clip(body, [&] {
          cv.fill(body,
                  Paint::linear({2, 0}, {17, 0},
                                {{0, dark.alpha(.25)}, {.3, lit.alpha(.45)}, {.6, lit.alpha(0)}, {1, dark.alpha(.6)}}));
          cv.fill(pts({{2, 58}, {10, 44}, {19, 44}, {17, 58}}), lit.alpha(.3));
          cv.fill(body,
                  Paint::vertical({0, 44, 20, 62}, {{0, kPlum.alpha(0)}, {.7, kPlum.alpha(0)}, {1, kPlum.alpha(.4)}}));
        });
        const Point scroll{9.5, 62};
        fabric(cv, ellipse(scroll.x, scroll.y, 8, 6), lighten(leather, .08), 2);
        for (int k = 0; k < 10; k++) {
          const double a = k * 3.14159 / 5;
          cv.stroke(segment(scroll.x + std::cos(a) * 1.6, scroll.y + std::sin(a) * 1.2, scroll.x + std::cos(a) * 6.8,
                            scroll.y + std::sin(a) * 5),
                    dark.alpha(.35), .5);
        }
        cv.fill(ellipse(scroll.x, scroll.y, 1.3), darken(leather, .6));
        softShape(cv, ellipse(scroll.x - 2.5, scroll.y - 2.2, 3, 1.4), lit.alpha(.45), 1.2);
        softShape(cv, ellipse(10, 119, 7, 2), kPlum.alpha(.6), 1.5);
        shade(cv, roundRect({6.5, 106, 6, 11}, 2.5), kOfficeTheme.timber, {.bevel = 1, .gloss = .5});
      };
      if (side == 0)
        arm();
      else
        cv.mirror(55, arm);
    }
  });
}

namespace {

// A key of `c` with the bow shape given, lying diagonally across the 180 x 180 box: cast metal lit from the upper left,
// a dark edge all round and a polished shine on the bow, so that it still reads at a tenth of its size on the sofa's
// red leather.
void keyWithBow(Canvas& cv, Color c, bool round, double rim = 4) {
  castShadow(cv, 3, 5, 4, .45, [&] {
    cv.at(90, 90, -35, 1, [&] {
      Shape shaft = roundRect({-10, -10, 100, 20}, 7);
      Shape bit = svgPath("M58 6 L58 38 L70 38 L70 26 L80 26 L80 38 L90 38 L90 6Z");
      Shape bow = round ? ellipse(-40, 0, 42) + ellipse(-40, 0, 16)
                        : roundRect({-80, -40, 78, 80}, 9) + roundRect({-58, -16, 32, 32}, 4);
      cv.stroke(shaft + bit + bow, darken(c, .55).alpha(.9), rim);
      metal(cv, shaft + bit, c, 2.5);
      metal(cv, bow, c, 3.5);
      shade(cv,
            round ? ellipse(-40, 0, 31) + ellipse(-40, 0, 16)
                  : roundRect({-70, -30, 58, 60}, 6) + roundRect({-58, -16, 32, 32}, 4),
            lighten(c, .2), {.bevel = -1.4, .gloss = .5});
      // Cut metal: a firm dark edge all round, the upper edges catching the lamp and the lower ones in shade, a
      // groove down the shank, a turned collar where it meets the bow and a ring of engraving round the bow's face.
      const Shape whole = shaft + bit + bow;
      cv.stroke(whole, darken(c, .6).alpha(.85), 1.8);
      cv.stroke(segment(-2, -8.4, 84, -8.4), lighten(c, .7).alpha(.85), 1.8);
      cv.stroke(segment(-2, 8.6, 84, 8.6), darken(c, .45).alpha(.7), 1.6);
      cv.stroke(segment(6, 0, 84, 0), darken(c, .5).alpha(.8), 1.6);
      cv.stroke(segment(6, 1.6, 84, 1.6), lighten(c, .6).alpha(.6), 1);
      for (double x : {4.0, 12.0}) {
        shade(cv, roundRect({x - 2.6, -12.5, 5.2, 25}, 2.4), lighten(c, .12), {.bevel = 1.2, .gloss = .6});
        cv.stroke(segment(x - 1.4, -10.5, x - 1.4, 10.5), lighten(c, .8).alpha(.8), .9);
      }
      cv.stroke(segment(61, 9, 61, 36), lighten(c, .6).alpha(.7), 1.4);
      const Shape engraving = round ? ellipse(-40, 0, 24) : roundRect({-64, -23, 44, 46}, 5);
      cv.stroke(engraving, darken(c, .55).alpha(.75), 1.4);
      cv.at(-.8, -.8, 0, 1, [&] { cv.stroke(engraving, lighten(c, .7).alpha(.5), .8); });
      // The rim light along the bow's upper left, where the lamp is.
      cv.stroke(round ? svgPath("M-76 -12 Q-70 -36 -46 -41") : svgPath("M-77 28 L-77 -33 Q-77 -37 -73 -37 L-12 -37"),
                kHighlight.alpha(.8), 2.4);
    });
  });
  // The shine: a soft polished patch on the bow's lit shoulder with a small hard highlight in it.
  const Point g{37, 93};
  softShape(cv, ellipse(g.x, g.y, 12, 7), kHighlight.alpha(.55), 4);
  cv.fill(ellipse(g.x - 2, g.y - 1, 3.2, 2), kHighlight.alpha(.9));
}

}  // namespace

// The keys are drawn at three quarters about the field's middle, so that bow and bit keep clear of the panel's edges.
// The purple one a little larger, as it lies small between the sofa's cushions.
void purpleKey(Canvas& cv) {
  cv.at(8.9, 9.4, 0, .84, [&] { keyWithBow(cv, Color::hex(0x9a62d6), true); });
}

void yellowKey(Canvas& cv) {
  cv.at(17.6, 18, 0, .75, [&] { keyWithBow(cv, Color::hex(0xf2c83a), false); });
}

void box(Canvas& cv) {
  // A strongbox of oak seen a little from above and from the left, in one oblique view: the front square on, the
  // lid's top and the right end both running back by the same step, so every edge that goes back is parallel.
  constexpr double kL = 14, kR = 140, kTop = 58, kSeam = 76, kFoot = 156;  // the front face
  constexpr double dx = 24, dy = -22;                                      // one step back
  const Color c = Color::hex(0x8a5432);
  auto back = [&](Point p) { return Point{p.x + dx, p.y + dy}; };
  auto quad = [](Point a, Point b, Point c2, Point d) { return polygon({a, b, c2, d}); };
  // Where it stands: the dark under its front edge and its right end, and its shade thrown to the right.
  softShape(cv, quad({kL + 2, kFoot}, {kR, kFoot}, back({kR, kFoot}), back({kL + 8, kFoot})), kPlum.alpha(.4), 5);
  contactShadow(cv, (kL + kR) / 2, kFoot, (kR - kL) * .55, 4);
  castShadow(cv, 4, 3, 5, .45, [&] {
    const Point fTL{kL, kTop}, fTR{kR, kTop}, fBR{kR, kFoot};
    // The right end in shade, lid and body, the seam between them carried round.
    const Shape end = quad(fTR, back(fTR), back(fBR), fBR);
    wood(cv, end, {kR, kTop + dy, dx, kFoot - kTop - dy}, darken(c, .32), Grain::Across, 1.2);
    cv.stroke(segment(kR, kSeam, kR + dx, kSeam + dy), darken(c, .6), 1.6);
    // The lid's top, lit from the lamp, its grain running along the box.
    const Shape top = quad(fTL, back(fTL), back(fTR), fTR);
    wood(cv, top, {kL, kTop + dy, kR - kL + dx, -dy}, lighten(c, .2), Grain::Across, 1.4);
    cv.fill(top, Paint::vertical({0, kTop + dy, 1, -dy}, {{0, kPlum.alpha(.12)}, {1, kHighlight.alpha(.12)}}));
    cv.stroke(segment(kL + 2, kTop + .8, kR - 1, kTop + .8), kHighlight.alpha(.6), 1.4);
    // The front: the lid's band over the body, two sunk panels either side of the lock.
    const Rect lidFront{kL, kTop, kR - kL, kSeam - kTop};
    const Rect body{kL, kSeam, kR - kL, kFoot - kSeam};
    wood(cv, roundRect(lidFront, 1.5), lidFront, lighten(c, .06), Grain::Across, 1.6);
    wood(cv, roundRect(body, 1.5), body, c, Grain::Across, 2.2);
    shadeBelow(cv, {kL, kSeam, kR - kL, 6}, .4);
    for (double x : {kL + 14, kR - 44})
      shade(cv, roundRect({x, kSeam + 12, 30, 56}, 2), darken(c, .08), {.bevel = -1.2});
    // Brass straps over the lid, front to back and down its front, and brass corner plates on the front's corners,
    // each flat on its face and riveted.
    for (double x : {kL + 30, kR - 30}) {
      const Shape strap = quad({x - 5, kTop}, back({x - 5, kTop}), back({x + 5, kTop}), {x + 5, kTop});
      metal(cv, strap, lighten(kBrass, .08), .6);
      metal(cv, roundRect({x - 5, kTop, 10, kSeam - kTop + 2}, 1), kBrass, .8);
      stud(cv, x, kTop + 9, 1.6, darken(kBrass, .2));
    }
    for (double x : {kL, kR - 14})
      for (double y : {kTop, kFoot - 14}) {
        metal(cv, roundRect({x, y, 14, 14}, 1.5), kBrass, .8);
        stud(cv, x + 7, y + 7, 1.5, darken(kBrass, .2));
      }
    metal(cv, quad(fTR, back(fTR), back({kR, kTop + 14}), {kR, kTop + 14}), darken(kBrass, .2), .6);
    metal(cv, quad({kR, kFoot - 14}, back({kR, kFoot - 14}), back(fBR), fBR), darken(kBrass, .25), .6);
    cv.stroke(segment(kL + 1, kSeam, kR - 1, kSeam), darken(c, .6), 1.6);
    // The round purple lock plate that the round-bowed purple key belongs to: enamel in a brass bezel, the lid's hasp
    // coming down onto it, a glint on it and a keyhole cut deep.
    const Point lk{(kL + kR) / 2, kSeam + 36};
    metal(cv, roundRect({lk.x - 7, kSeam - 8, 14, 20}, 2), kBrass, .8);
    metal(cv, ellipse(lk.x, lk.y, 29), kBrass, 1.8);
    cv.stroke(ellipse(lk.x, lk.y, 29), darken(kBrass, .55), 1.4);
    shade(cv, ellipse(lk.x, lk.y, 23), Color::hex(0x9a5ad4), {.bevel = 2, .gloss = .8});
    cv.stroke(
        svgPath("M" + std::to_string(lk.x - 17) + " " + std::to_string(lk.y - 9) + " Q" + std::to_string(lk.x - 9) +
                " " + std::to_string(lk.y - 20) + " " + std::to_string(lk.x + 4) + " " + std::to_string(lk.y - 21)),
        kHighlight.alpha(.7), 2.4);
    shade(cv,
          ellipse(lk.x, lk.y - 5, 8.5) +
              polygon({{lk.x - 4.5, lk.y - 2}, {lk.x + 4.5, lk.y - 2}, {lk.x + 8, lk.y + 13}, {lk.x - 8, lk.y + 13}}),
          kPlum, {.bevel = -.8});
  });
}

}  // namespace art::room39
