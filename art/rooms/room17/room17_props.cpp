// The props that a wall and its close-up share, drawn in the close-up's units: the painted harbour panel with its
// three gaps, the drawer front with its two dials, and the four sea symbols of the drawer's buttons.
#include <cmath>
#include <numbers>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room17/room17.h"

namespace art::room17 {

using namespace level17;
using namespace palette;

namespace {

constexpr Color kFrameWood = Color::hex(0x8a5a36);
constexpr Color kTowerRed = Color::hex(0xc0443a);

}  // namespace

Shape leftPieceShape() {  // a round-topped piece: a full half circle over straight sides, round at any size
  return arch({153, 86, 70, 80}, 35);
}
Shape rightPieceShape() {  // a gabled piece
  return svgPath("M256 162 L256 104 L291 82 L326 104 L326 162Z");
}
Shape bottomPieceShape() {  // a wide piece with a wavy top
  return svgPath("M187 243 L187 186 C207 172 227 200 247 186 C267 172 287 200 307 186 L307 243Z");
}

// The harbour: a lighthouse on its rocks at the left (under the round-topped gap), a sailing boat at the right (its
// sail under the gabled gap), the sea below with a red buoy among the waves (under the wavy gap).
void harbourPainting(Canvas& cv) {
  const Rect p = kPanelNear.inset(8);
  const double horizon = 156;
  cv.fill(roundRect({p.x, p.y, p.w, horizon - p.y}),
          Paint::vertical({p.x, p.y, p.w, horizon - p.y}, {{0, Color::hex(0x7ab0d0)}, {1, Color::hex(0xf0dcb0)}}));
  cv.fill(ellipse(236, 110, 16), Color::hex(0xf8e0a0));
  for (auto [x, y] : {std::pair{160.0, 92.0}, {250.0, 84.0}, {320.0, 120.0}})
    cv.fill(ellipse(x, y, 16, 5), kCream.alpha(.8));
  cv.fill(roundRect({p.x, horizon, p.w, p.bottom() - horizon}),
          Paint::vertical({p.x, horizon, p.w, p.bottom() - horizon},
                          {{0, Color::hex(0x3f86a8)}, {1, Color::hex(0x24587a)}}));
  for (double y = horizon + 10; y < p.bottom(); y += 11)
    for (double x = p.x + std::fmod(y * 7, 22); x < p.right(); x += 22)
      cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " q5 -4 10 0"), kCream.alpha(.7), 1.4);
  // The lighthouse on its rocks.
  shade(cv, svgPath("M140 178 C150 160 176 156 206 162 C214 170 214 180 210 186 L140 186Z"), Color::hex(0x7a6a60),
        {.bevel = 1.2});
  shade(cv, polygon({{176, 104}, {200, 104}, {206, 166}, {170, 166}}), kCream, {.bevel = 1.2}, [&] {
    for (double y : {116.0, 140.0}) cv.fill(roundRect({160, y, 60, 11}), kTowerRed);
  });
  shade(cv, roundRect({172, 92, 32, 13}, 2), Color::hex(0x3a3a44), {.bevel = .6});
  cv.fill(roundRect({178, 94, 20, 9}, 1), Color::hex(0xffe08a));
  shade(cv, svgPath("M170 92 L188 80 L206 92Z"), kTowerRed, {.bevel = .6});
  for (double a : {-1.0, 1.0})
    cv.fill(polygon({{188, 98}, {188 + a * 34, 90}, {188 + a * 34, 106}}), Color::hex(0xfff0b0).alpha(.45));
  // The sailing boat: a red hull, a cream sail with a blue stripe.
  shade(cv, svgPath("M262 164 L330 164 L322 176 L270 176Z"), kTowerRed, {.bevel = .8});
  cv.stroke(segment(292, 96, 292, 164), Color::hex(0x4a3020), 1.6);
  shade(cv, svgPath("M294 96 C314 116 320 140 318 160 L294 160Z"), kCream, {.bevel = .8},
        [&] { cv.fill(roundRect({294, 126, 30, 8}), Color::hex(0x2f6f8a)); });
  shade(cv, svgPath("M290 104 L268 158 L290 158Z"), lighten(kCream, .1), {.bevel = .6});
  // A red and white buoy among the waves.
  shade(cv, svgPath("M236 222 L258 222 L252 196 L242 196Z"), kTowerRed, {.bevel = .8},
        [&] { cv.fill(roundRect({236, 206, 24, 6}), kCream); });
  cv.stroke(svgPath("M220 228 q14 -7 28 0 q14 7 28 0"), kCream.alpha(.8), 1.6);
}

// The panel in its oak frame; with its gaps, each a bevelled recess of the piece's shape.
void panel(Canvas& cv, bool gaps) {
  const Rect f = kPanelNear;
  castShadow(cv, 4, 5, 6, .45, [&] { wood(cv, roundRect(f, 3), f, kFrameWood, Grain::Across, 2); });
  const Rect p = f.inset(8);
  cv.clip(roundRect(p), [&] { harbourPainting(cv); });
  innerShadow(cv, roundRect(p), 2, 3, .45);
  if (!gaps) return;
  // Each gap a recess routed into the board: its floor the board's primed backing washed in the painting's sky and
  // sea, sunk in shade; the cut wall along its upper left in deep shadow, the cut edge at its lower right catching the
  // light, a pencilled outline of the piece round it.
  const auto moved = [](const Shape& s, double dx, double dy) -> Shape {
    return [s, dx, dy](cairo_t* cr) {
      cairo_save(cr);
      cairo_translate(cr, dx, dy);
      s(cr);
      cairo_restore(cr);
    };
  };
  const Shape board = roundRect(f.inset(-20));
  for (const Shape& s : {leftPieceShape(), rightPieceShape(), bottomPieceShape()}) {
    cv.fill(s, Paint::vertical(f, {{0, Color::hex(0x98aab2)}, {.45, Color::hex(0x869ca8)}, {.55, Color::hex(0x5e8098)},
                                   {1, Color::hex(0x4e6a80)}}));
    cv.fill(s, Paint::linear({f.x, f.y}, {f.right(), f.bottom()}, {{0, kPlum.alpha(.42)}, {1, kPlum.alpha(.1)}}));
    cv.clip(s, [&] {
      cv.fill(board + moved(s, 5, 6), kPlum.alpha(.55));             // the cut wall in the shade of its upper edge
      cv.fill(board + moved(s, -1.6, -1.6), kCream.alpha(.45));      // the lit cut edge at the lower right
    });
    innerShadow(cv, s, 6, 7, .75);
    cv.at(-1.2, -1.2, 0, 1, [&] { cv.stroke(s, kCream.alpha(.6), 1.4); });
    cv.stroke(s, Color::hex(0x4a3020).alpha(.85), 1.4);
  }
}

// The drawer front, oak with a moulded edge, and on it two dials: each a round plate with its four symbols printed
// round it as a scale, fish at the top, then clockwise shell, anchor and starfish (the order a tap turns the dial
// in), and in its middle a knurled brass knob with a window that shows the symbol the dial is turned to (the game
// draws it there).
void drawerFront(Canvas& cv) {
  const Rect f = kDrawerNear;
  wood(cv, roundRect(f, 6), f, lighten(kHarbourTheme.timber, .06), Grain::Across, 2.4);
  cv.stroke(roundRect(f.inset(10), 4), darken(kHarbourTheme.timber, .35).alpha(.6), 2);
  const Color ink = Color::hex(0x2f4f62), plate = Color::hex(0xeadcb8);
  constexpr double kPrinted = 12, kScaleRadius = 30, kPlate = 42;
  for (int b = 0; b < 2; ++b) {
    const Point c = dialCentre(b);
    castShadow(cv, 1.5, 2, 2.5, .45, [&] { brass(cv, ellipse(c.x, c.y, kPlate), 1.2); });
    paper(cv, ellipse(c.x, c.y, kPlate - 2.5), plate);  // the enamelled scale
    cv.stroke(ellipse(c.x, c.y, kPlate - 5), ink.alpha(.55), .8);
    for (int k = 0; k < 16; ++k) {  // ticks between the symbols, the middle one long
      if (k % 4 == 0) continue;
      const double a = k * std::numbers::pi / 8, inner = k % 4 == 2 ? kPlate - 9 : kPlate - 7;
      cv.stroke(segment(c.x + inner * std::sin(a), c.y - inner * std::cos(a), c.x + (kPlate - 5) * std::sin(a),
                        c.y - (kPlate - 5) * std::cos(a)),
                ink.alpha(.6), .8);
    }
    const Point around[kSymbols] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int s = 0; s < kSymbols; ++s) {
      const Point p{c.x + around[s].x * kScaleRadius, c.y + around[s].y * kScaleRadius};
      seaSymbol(cv, s, p.x - kPrinted / 2, p.y - kPrinted / 2, kPrinted, ink.alpha(.85), true);
    }
    castShadow(cv, 1.2, 1.6, 2, .5, [&] { knurledRing(cv, c.x, c.y, 22, 22, 6, 1.6); });
    dialWindow(cv, b);
  }
}

Point dialCentre(int b) {
  return {kDrawerButtonAt[b].x + kButtonSize / 2, kDrawerButtonAt[b].y + kButtonSize / 2};
}

// A dial's window, empty: dark glass sunk in the knob, a sheen across its upper left.
void dialWindow(Canvas& cv, int b) {
  const Point c = dialCentre(b);
  shade(cv, ellipse(c.x, c.y, 16), Color::hex(0x2f4f62), {.bevel = -1.6});
  cv.clip(ellipse(c.x, c.y, 15), [&] {
    cv.fill(polygon({{c.x - 16, c.y - 2}, {c.x - 2, c.y - 16}, {c.x + 4, c.y - 16}, {c.x - 16, c.y + 4}}),
            kCream.alpha(.12));
  });
}

// The brass ring of a knob or a lens, knurled round its edge, rx across and ry down.
void knurledRing(Canvas& cv, double cx, double cy, double rx, double ry, double width, double notch) {
  brass(cv, ellipse(cx, cy, rx, ry) + ellipse(cx, cy, rx - width * rx / ry, ry - width), 1.2);
  const int notches = static_cast<int>(ry * 1.8);
  for (int k = 0; k < notches; ++k) {
    const double c = std::cos(k * 2 * std::numbers::pi / notches), s = std::sin(k * 2 * std::numbers::pi / notches);
    cv.stroke(segment(cx + c * (rx - 1.6 * rx / ry), cy + s * (ry - 1.6), cx + c * rx, cy + s * ry),
              darken(kBrass, .45).alpha(.7), notch);
  }
}

// Fish, shell, anchor, starfish: four outlines that no turn or mirror confuses, each filling its box; printed, they
// lie flat in one ink on what they are printed on.
void seaSymbol(Canvas& cv, int symbol, double x, double y, double size, Color c, bool printed) {
  cv.at(x, y, 0, size / 20, [&] {
    const Finish f{.bevel = .5, .gloss = .4};
    const auto body = [&](const Shape& s) {
      if (printed)
        cv.fill(s, c);
      else
        shade(cv, s, c, f);
    };
    const auto line = [&](const Shape& s, double width) {
      if (printed)
        cv.stroke(s, c, width);
      else
        tube(cv, s, c, width);
    };
    const Color mark = printed ? Color::hex(0xeadcb8) : darken(c, .4);
    switch (symbol) {
      case kFish:
        body(svgPath("M1 10 C4 4 11 3 15 8 L20 4 L19 10 L20 16 L15 12 C11 17 4 16 1 10Z"));
        cv.fill(ellipse(5, 9, 1.1), printed ? mark : kPlum);
        break;
      case kShell:
        body(svgPath("M10 19 L3 7 C4 2 16 2 17 7Z"));
        for (double a : {-4.0, 0.0, 4.0}) cv.stroke(segment(10, 18, 10 + a * 1.4, 4), mark, .7);
        break;
      case kAnchor:
        cv.stroke(ellipse(10, 3, 2.2), c, 1.6);
        line(segment(10, 5, 10, 18), 2.2);
        line(segment(5, 8, 15, 8), 1.8);
        line(svgPath("M2 12 C3 17 7 19 10 19 C13 19 17 17 18 12"), 2);
        break;
      default:
        body(star(10, 10.5, 10, 4, 5));
        break;
    }
  });
}

}  // namespace art::room17
