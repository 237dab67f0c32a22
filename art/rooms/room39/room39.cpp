// Room 39, the detective's office. Solution: the box lies under the pinboard (wall 2) and the purple key in the
// sofa (wall 1); the round-bowed key opens the round purple lock of the box: scissors. The pinboard's cards show
// the drawer buttons' shapes with one, two and three pins: square, circle, triangle, that is right, left, middle
// (wall 0). The drawer holds a plastic sheet with a print; cut out, the print opens the reader of the wall safe
// (wall 3) on the square-bowed yellow key that fits the door's square escutcheon.
#include "rooms/room39/room39.h"

#include <algorithm>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/study.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room39Pictures() {
  return roomPictures({room39::wallPictures, room39::closeUpPictures, room39::itemPictures});
}

namespace room39 {

using namespace level39;
using namespace palette;

namespace {

// The floor: dark oak parquet worn dull, quiet under the furniture, where a checkerboard took over every wall.
constexpr Theme kParquetTheme{kOfficeTheme.wall,    kOfficeTheme.motif,   kOfficeTheme.panel,
                              Color::hex(0xa2683e), Color::hex(0x8a5232), kOfficeTheme.timber,
                              kOfficeTheme.cloth,   kOfficeTheme.accent,  kOfficeTheme.ambient};

// The rugs' theme: their band and medallion in a dull old gold, so that no rug outshines the things on it.
constexpr Theme kRugTheme{kOfficeTheme.wall,  kOfficeTheme.motif,    kOfficeTheme.panel,
                          kOfficeTheme.floor, kOfficeTheme.floorAlt, kOfficeTheme.timber,
                          kOfficeTheme.cloth, Color::hex(0x8a6e44),  kOfficeTheme.ambient};

constexpr double kDado = 150;

// Where a piece of furniture meets the floor: a firm dark core under its foot, a softer shade round it and its shadow
// thrown along the floor away from the wall's lamp (`away` -1 to the left, 1 to the right).
void standsOnFloor(Canvas& cv, double cx, double y, double rx, int away) {
  softShape(
      cv,
      polygon(
          {{cx - rx, y - 2}, {cx + rx, y - 2}, {cx + rx + away * rx * .7, y + 6}, {cx - rx + away * rx * .7, y + 6}}),
      kPlum.alpha(.38), 5);
  softShape(cv, ellipse(cx, y, rx * 1.05, 4.5), kPlum.alpha(.5), 3);
  softShape(cv, roundRect({cx - rx * .9, y - 2.2, rx * 1.8, 3.4}, 1.7), kPlum.alpha(.75), 1.2);
}

// A face of the office: green plaster with a picture rail, a tall tongue-and-groove wainscot under a cap rail.
void officeWall(Canvas& cv, Rect area) {
  const Theme& t = kOfficeTheme;
  cv.clip(roundRect(area), [&] {
    plaster(cv, {area.x, area.y, area.w, kDado - area.y}, t.wall);
    // The paper over the plaster: broad stripes a shade apart and a fine embossed trellis, quiet enough that nothing in
    // it reads as a mark or a count.
    const Rect paperArea{area.x, area.y, area.w, kDado - area.y};
    cv.clip(roundRect(paperArea), [&] {
      for (double x = area.x; x < area.right(); x += 36)
        cv.fill(roundRect({x, area.y, 18, paperArea.h}), lighten(t.wall, .3).alpha(.2));
      const Color emboss = darken(t.wall, .35).alpha(.38), lit = lighten(t.wall, .4).alpha(.28);
      for (double x = area.x - paperArea.h; x < area.right() + paperArea.h; x += 18) {
        cv.stroke(segment(x, area.y, x + paperArea.h, kDado), emboss, .6);
        cv.stroke(segment(x + .8, area.y, x + paperArea.h + .8, kDado), lit, .5);
        cv.stroke(segment(x + paperArea.h, area.y, x, kDado), emboss, .6);
      }
      // The paper darkens towards the ceiling, where the lamps' light does not reach.
      cv.fill(roundRect(paperArea), Paint::vertical(paperArea, {{0, kPlum.alpha(.28)}, {.45, kPlum.alpha(0)}}));
    });
    shade(cv, roundRect({area.x - 4, 66, area.w + 8, 4}), darken(t.panel, .1), {.bevel = .8});
    shadeBelow(cv, {area.x, 70, area.w, 5}, .25);
    Rect wains{area.x, kDado, area.w, 240 - kDado};
    cv.fill(roundRect(wains), t.panel);
    for (double x = area.x; x < area.right(); x += 9) {
      Rect board{x, kDado, 9, 90};
      wood(cv, roundRect(board), board, mix(t.panel, t.timber, cv.rng().uniform(0, .35)), Grain::Along, .5);
    }
    shadeBelow(cv, {area.x, kDado + 4, area.w, 10}, .45);
    shade(cv, roundRect({area.x - 4, kDado - 3, area.w + 8, 7}), lighten(t.panel, .12), {.bevel = 1.3});
    shade(cv, roundRect({area.x - 4, 229, area.w + 8, 11}), darken(t.panel, .2), {.bevel = 1});
    // The crown moulding under the ceiling and its shadow.
    shadeBelow(cv, {area.x, area.y + 8, area.w, 14}, .4);
    shade(cv, roundRect({area.x - 4, area.y, area.w + 8, 8}), darken(t.panel, .05), {.bevel = 1.4});
  });
}

// A window with venetian blinds, the city's night behind the slats.
void blindsWindow(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    shade(cv, roundRect(r.inset(-6), 2), kOfficeTheme.timber, {.bevel = 1.6});
    Rect g = r;
    cv.clip(roundRect(g), [&] {
      cv.fill(roundRect(g), Paint::vertical(g, {{0, Color::hex(0x1a2046)}, {1, Color::hex(0x3d3366)}}));
      Rng& rng = cv.rng();
      for (double x = g.x - 4; x < g.right(); x += rng.uniform(10, 20)) {
        double h = rng.uniform(.25, .7) * g.h;
        Rect tower{x, g.bottom() - h, rng.uniform(9, 16), h};
        cv.fill(roundRect(tower), Color::hex(0x141834));
        for (double y = tower.y + 4; y < tower.bottom() - 3; y += 6)
          for (double wx = tower.x + 2; wx < tower.right() - 2; wx += 4)
            if (rng.uniform() < .35) cv.fill(roundRect({wx, y, 1.8, 2.4}), Color::hex(0xf0c870));
      }
      // A pink neon glow from below, off to the right.
      cv.fill(ellipse(g.right() - 10, g.bottom(), g.w * .6, g.h * .5),
              Paint::radial({g.right() - 10, g.bottom()}, g.w * .6,
                            {{0, Color::hex(0xff5aa0, .45)}, {1, Color::hex(0xff5aa0, 0)}}));
    });
    // The slats, tilted half open.
    for (double y = g.y + 2; y < g.bottom(); y += 7) {
      shade(cv, roundRect({g.x - 2, y, g.w + 4, 3.6}, 1), Color::hex(0xd9ceb0), {.bevel = .5});
      shadeBelow(cv, {g.x, y + 3.6, g.w, 1.6}, .35);
    }
    for (double x : {g.x + g.w * .25, g.x + g.w * .75}) cv.stroke(segment(x, g.y, x, g.bottom() + 10), kCream, .6);
    shade(cv, roundRect({g.x - 4, g.y - 4, g.w + 8, 6}, 1), Color::hex(0xc9bd9e), {.bevel = .8});
    shade(cv, roundRect({r.x - 12, r.bottom() + 5, r.w + 24, 6}, 1.2), lighten(kOfficeTheme.timber, .1));
  });
}

// The room's one vanishing point, where the side walls' rails and the floor's lines meet, and how far back the desk's
// top runs: its far edge lies this fraction of the way from the vanishing point to its near edge.
constexpr Point kVanishing{240, 140};
constexpr double kDeskDepth = .76;
Point towardsVanishing(Point p, double f) {
  return {kVanishing.x + (p.x - kVanishing.x) * f, kVanishing.y + (p.y - kVanishing.y) * f};
}

// A pedestal desk: the top, the drawer front on the wall's drawer spot (buttons shown as the close-up has them)
// and a second pedestal of plain drawers.
void desk(Canvas& cv) {
  const Theme& t = kOfficeTheme;
  const Rect drawer = kDrawerOnWall;
  contactShadow(cv, 250, 283, 150, 5);
  // The shade under both pedestals and in the knee-hole between them, thrown away from the lamp.
  softShape(cv, roundRect({drawer.x - 4, 279, 262, 10}, 4), kPlum.alpha(.5), 4);
  // The top seen from a little above: a plane whose sides run back to the room's vanishing point, like the floor's
  // boards and the side walls' rails, its front edge below it.
  const Rect top{110, 201, 290, 9};
  const auto back = [](double x, double y) { return towardsVanishing({x, y}, kDeskDepth); };
  const Shape topPlane = polygon({back(top.x, top.y), back(top.right(), top.y), {top.right(), top.y}, {top.x, top.y}});
  Rect pedestal{drawer.x - 6, top.bottom(), drawer.w + 12, drawer.bottom() - top.bottom() + 2};
  Rect right{300, top.bottom(), 90, pedestal.h};
  // The knee-hole between the pedestals, seen into: its back panel set in under the top's far edge, the floor
  // beneath the desk in shade, and the right pedestal's inner side running back towards the vanishing point (the
  // left pedestal stands across the middle, so none of its sides shows).
  const double foot = pedestal.bottom();
  const Point sideTop = back(right.x, top.bottom()), sideFoot = back(right.x, foot);
  const Point panelLeft = back(pedestal.right(), top.bottom());
  const double far = sideFoot.y;  // where the floor meets the wall behind the desk
  cv.fill(polygon({{pedestal.right(), top.bottom()}, {right.x, top.bottom()}, {right.x, far}, {pedestal.right(), far}}),
          darken(t.timber, .6));
  cv.fill(polygon({{pedestal.right(), far}, {right.x, far}, {right.x, foot}, {pedestal.right(), foot}}),
          Paint::vertical({0, far, 1, foot - far}, {{0, kPlum.alpha(.7)}, {1, kPlum.alpha(.45)}}));
  wood(cv, polygon({panelLeft, sideTop, {sideTop.x, sideTop.y + 26}, {panelLeft.x, panelLeft.y + 26}}),
       {panelLeft.x, panelLeft.y, sideTop.x - panelLeft.x, 26}, darken(t.timber, .4), Grain::Across, .5);
  wood(cv, polygon({sideTop, {right.x, top.bottom()}, {right.x, foot}, sideFoot}),
       {sideTop.x, top.bottom(), right.x - sideTop.x, foot - top.bottom()}, darken(t.timber, .3), Grain::Along, .4);
  cv.fill(polygon({sideTop, {right.x, top.bottom()}, {right.x, foot}, sideFoot}),
          Paint::linear({sideTop.x, 0}, {right.x, 0}, {{0, kPlum.alpha(.45)}, {1, kPlum.alpha(.15)}}));
  for (Rect p : {pedestal, right}) wood(cv, roundRect(p, 1), p, t.timber, Grain::Along, 1.4);
  for (int i = 0; i < 3; i++) {
    Rect d{right.x + 6, right.y + 5 + i * 24, right.w - 12, 20};
    wood(cv, roundRect(d, 1), d, lighten(t.timber, .06), Grain::Across, 1);
    metal(cv, roundRect({d.centerX() - 7, d.centerY() - 1.5, 14, 3}, 1.5), kBrass, .6);
  }
  // The drawer front fitted from its close-up, so its three shaped buttons read the same on the wall.
  wood(cv, roundRect(drawer.inset(2), 1), drawer, lighten(t.timber, .08), Grain::Across, 1.2);
  const bool up[3] = {false, false, false};
  fitCentered(cv, kDrawerFrontNear, drawer.inset(3), [&] { drawerFront(cv, up, ButtonParts::kBoth); });
  const double topFar = back(top.x, top.y).y;
  wood(cv, topPlane, {110, topFar, 290, top.y - topFar}, lighten(t.timber, .16), Grain::Across, 1);
  cv.fill(topPlane,
          Paint::vertical({0, topFar, 1, top.y - topFar}, {{0, kPlum.alpha(.22)}, {1, kHighlight.alpha(.1)}}));
  shade(cv, roundRect(top, 2), lighten(t.timber, .02), {.bevel = 1.5, .gloss = .3});
  cv.stroke(segment(top.x + 2, top.y + .6, top.right() - 2, top.y + .6), kHighlight.alpha(.55), 1);
  shadeBelow(cv, {top.x, top.bottom(), top.w, 6}, .5);
}

// The pinboard: a card for each drawer button wearing its shape, pins under it counting its turn.
void pinboard(Canvas& cv) {
  const Rect board = kPinboard;
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect(board, 2), board, kOfficeTheme.timber, Grain::Across, 1.5);
    Rect cork = board.inset(5);
    shade(cv, roundRect(cork, 1), Color::hex(0xb88a5a), {.bevel = -1});
    Rng& rng = cv.rng();
    cv.clip(roundRect(cork), [&] {
      for (int i = 0; i < 500; i++)
        cv.fill(ellipse(rng.uniform(cork.x, cork.right()), rng.uniform(cork.y, cork.bottom()), .6),
                Color::hex(0x7a5230, .5));
    });
  });
  // Each card is a note pinned up by hand: tilted a little, its shape stamped in ink on the paper, a strip of tape
  // at its head holding it (no tack, so that the only pins are the ones that count).
  const double tilts[] = {-4, 2.5, 5};
  int n = 0;
  for (const ClueCard& c : kClueCards) {
    const Rect card = c.card;
    const int order = c.button == kDrawerCode[0] ? 1 : c.button == kDrawerCode[1] ? 2 : 3;
    cv.at(card.centerX(), card.centerY(), tilts[n++], 1, [&] {
      const Rect local{-card.w / 2, -card.h / 2, card.w, card.h};
      castShadow(cv, 1.5, 2.5, 2, .5, [&] {
        paper(cv, roundRect(local, .8), Color::hex(0xf1e6cc));
        // The lower corner curls off the cork a little.
        cv.fill(polygon({{local.right() - 5, local.bottom()},
                         {local.right(), local.bottom() - 5},
                         {local.right(), local.bottom()}}),
                darken(Color::hex(0xf1e6cc), .18));
        Rect face{local.x + 5, local.y + 5, local.w - 10, local.w - 10};
        shade(cv, ellipse(face.centerX(), face.centerY(), face.w / 2 + 1), buttonColor(c.button), {.bevel = .6});
        buttonShape(cv, c.button, face.center(), face.w * .62);
        // Stamped, not printed: the ink is thinner in places and the paper's grain shows through it.
        Rng& rng = cv.rng();
        cv.clip(ellipse(face.centerX(), face.centerY(), face.w / 2 + 1), [&] {
          for (int i = 0; i < 40; i++)
            cv.fill(ellipse(face.x + rng.uniform(0, face.w), face.y + rng.uniform(0, face.h), rng.uniform(.4, 1.1)),
                    Color::hex(0xf1e6cc, .2));
        });
      });
      // The pins along the card's foot: one, two or three.
      for (int i = 0; i < order; i++) {
        double x = (i - (order - 1) / 2.0) * 8;
        double y = local.bottom() - 7;
        softShape(cv, ellipse(x + 1.4, y + 2, 2.8), kPlum.alpha(.55), 1);
        shade(cv, ellipse(x, y, 2.8), kBerry, {.bevel = .8, .gloss = .8});
      }
      shade(cv, roundRect({-6, local.y - 2.5, 12, 5}, .5), Color::hex(0xe8dcb0, .7), {.bevel = .2});
    });
  }
}

// A fedora whose crown's top is at `top`, the brim below it.
void fedora(Canvas& cv, Point top) {
  const Color felt = Color::hex(0x4a4442);
  cv.at(top.x, top.y, 0, 1, [&] {
    // Seen three-quarters from below and to the left: the brim's underside in shade, its rolled edge lit, the crown
    // set back on it with its pinched front, its dent and the band.
    fabric(cv, ellipse(0, 13, 17, 6), darken(felt, .15), 1.5);
    fabric(cv, svgPath("M-17 12 Q-16 7 -6 8 L8 8 Q17 8 17 12 Q16 17 0 17.5 Q-15 17 -17 12Z"), felt, 1.2);
    cv.stroke(svgPath("M-16.5 12.5 Q-12 17 0 17.5 Q12 17 16.5 12.5"), lighten(felt, .3).alpha(.7), .9);
    const Shape crown = svgPath("M-10 11 Q-11 2 -6 -.5 Q-2 1 1 -1 Q6 -1.5 9 1 Q11 5 10 11 Q0 13 -10 11Z");
    fabric(cv, crown, felt, 1.5);
    cv.stroke(svgPath("M-5 1 Q-1 4 4 .5"), darken(felt, .45), .8);
    cv.stroke(svgPath("M-7 2 Q-9 6 -8.5 9"), lighten(felt, .25).alpha(.5), .8);
    shade(cv, svgPath("M-10.2 7.5 Q0 9.5 10.2 7.5 L10 10.8 Q0 12.8 -10 10.8Z"), Color::hex(0x7a2f2a), {.bevel = .5});
  });
}

// A bentwood coat stand with the detective's trench coat hung by its collar: lapels, a belt with its buckle, two rows
// of buttons, sleeves hanging at its sides and folds falling to the hem.
void coatStand(Canvas& cv, double x) {
  const Color stand = Color::hex(0x5a3c2a), coat = Color::hex(0xb89862);
  auto n = [](double v) { return std::to_string(v); };
  contactShadow(cv, x, 240, 18, 3);
  wood(cv, roundRect({x - 2.2, 84, 4.4, 154}, 2), {x - 2.2, 84, 4.4, 154}, stand, Grain::Along, 1);
  for (int side : {-1, 1})
    tube(cv, svgPath("M" + n(x) + " 226 Q" + n(x + side * 8) + " 232 " + n(x + side * 15) + " 239"), stand, 2.6);
  castShadow(cv, 3, 2, 3, .45, [&] {
    // Sleeves behind the body.
    for (int side : {-1, 1})
      fabric(cv,
             svgPath("M" + n(x + side * 12) + " 102 Q" + n(x + side * 22) + " 130 " + n(x + side * 20) + " 176 L" +
                     n(x + side * 13) + " 178 Q" + n(x + side * 14) + " 140 " + n(x + side * 8) + " 110Z"),
             darken(coat, .14), 1.6);
    Shape body = svgPath("M" + n(x - 13) + " 100 Q" + n(x) + " 92 " + n(x + 13) + " 100 L" + n(x + 19) + " 206 Q" +
                         n(x) + " 210 " + n(x - 18) + " 207Z");
    fabric(cv, body, coat, 2.5);
    cv.clip(body, [&] {
      for (double fx : {-9.0, -3.0, 5.0, 11.0})
        softShape(cv,
                  svgPath("M" + n(x + fx * .6) + " 156 L" + n(x + fx) + " 208 L" + n(x + fx + 1.6) + " 208 L" +
                          n(x + fx * .6 + .8) + " 156Z"),
                  kPlum.alpha(.3), 1);
      cv.fill(roundRect({x + 4, 96, 20, 114}), kPlum.alpha(.12));  // the side away from the lamp
      // The cloth falls in long folds from the shoulders, each a shaded trough with a lit ridge beside it, gathered
      // in under the belt and swinging out to a hem that waves.
      for (double fx : {-9.0, 1.0, 11.0}) {
        const std::string top = n(x + fx * .55) + " 106", mid = n(x + fx * .8) + " 150",
                          foot = n(x + fx * 1.1) + " 210";
        cv.stroke(
            svgPath("M" + top + " Q" + n(x + fx * .7 - 1) + " 128 " + mid + " Q" + n(x + fx + 1.5) + " 176 " + foot),
            kPlum.alpha(.22), 2.2);
        cv.stroke(svgPath("M" + n(x + fx * .55 + 1.6) + " 108 Q" + n(x + fx * .7 + .8) + " 128 " +
                          n(x + fx * .8 + 1.8) + " 150 Q" + n(x + fx + 3.2) + " 176 " + n(x + fx * 1.1 + 2) + " 208"),
                  lighten(coat, .35).alpha(.28), 1.2);
      }
      for (double hx = -18; hx < 19; hx += 6) softShape(cv, ellipse(x + hx + 3, 208, 2.6, 2.2), kPlum.alpha(.3), 1.2);
      cv.fill(roundRect({x - 20, 96, 20, 114}),
              Paint::linear({x - 20, 0}, {x, 0}, {{0, kHighlight.alpha(.12)}, {1, kHighlight.alpha(0)}}));
    });
    // Collar and lapels folded back in a darker shade.
    fabric(cv,
           svgPath("M" + n(x - 12) + " 100 Q" + n(x) + " 94 " + n(x + 12) + " 100 L" + n(x + 5) + " 132 L" + n(x) +
                   " 118 L" + n(x - 5) + " 132Z"),
           darken(coat, .2), 1.4);
    fabric(cv, roundRect({x - 18, 148, 37, 6}, 2), darken(coat, .25), 1);
    metal(cv, roundRect({x - 4, 147, 8, 8}, 1.5), kBrass, .5);
    cv.fill(roundRect({x - 2, 149.5, 4, 3}), darken(coat, .25));
    for (double by : {126.0, 138.0, 164.0})
      for (double bx : {-5.0, 5.0}) shade(cv, ellipse(x + bx, by, 1.5), Color::hex(0x4a3424), {.bevel = .4});
  });
  // The stand's bentwood hooks, which the coat hangs over by its shoulders: they curl up just clear of them.
  for (int side : {-1, 1}) {
    castShadow(cv, 1.5, 2, 1.5, .4, [&] {
      tube(cv,
           svgPath("M" + n(x) + " 104 Q" + n(x + side * 15) + " 106 " + n(x + side * 19) + " 100 Q" + n(x + side * 21) +
                   " 96 " + n(x + side * 18) + " 95"),
           stand, 2.6);
    });
    shade(cv, ellipse(x + side * 18, 95, 2), lighten(stand, .2), {.bevel = .5});
  }
  fedora(cv, {x, 80});  // on the stand's crown
}

// A street map of the city taped to the plaster: blocks, avenues and the river, nothing marked on it.
void cityMap(Canvas& cv, Rect r) {
  castShadow(cv, 1.5, 2.5, 2, .35, [&] {
    cv.fit(r, 100, 62, [&] {
      const Shape sheet = roundRect({0, 0, 100, 62}, .8);
      paper(cv, sheet, Color::hex(0xeee2c4));
      cv.clip(sheet, [&] {  // the print ends at the sheet's edges
        Rng& rng = cv.rng();
        for (double y = 4; y < 58; y += rng.uniform(7, 11))
          for (double x = 4; x < 96; x += rng.uniform(8, 14))
            cv.fill(roundRect({x, y, rng.uniform(4, 8), rng.uniform(3, 6)}, .6), Color::hex(0xd6c49a, .8));
        cv.stroke(svgPath("M-2 44 C20 36 34 54 56 42 S86 26 102 32"), Color::hex(0x8aa2a8), 3.2);
        // The avenues printed as roads, cased in brown ink, so they read as the map's streets and not as scratches.
        const Shape avenues = svgPath("M6 -2 L40 64 M-2 18 L102 12 M70 -2 L84 64");
        cv.stroke(avenues, Color::hex(0xa89a82), 2.8);
        cv.stroke(avenues, Color::hex(0xe8e2d2), 1.8);
        // An old map: folded in eight once, its creases shaded, foxed in spots and browned towards its edges.
        for (double x : {25.0, 50.0, 75.0}) cv.stroke(segment(x, 0, x, 62), kPlum.alpha(.14), .8);
        cv.stroke(segment(0, 31, 100, 31), kPlum.alpha(.14), .8);
        for (int i = 0; i < 14; i++)
          cv.fill(ellipse(rng.uniform(2, 98), rng.uniform(2, 60), rng.uniform(.6, 1.8)), Color::hex(0xa8804a, .25));
        cv.fill(sheet, Paint::radial({50, 31}, 62, {{.55, Color::hex(0xa8804a, 0)}, {1, Color::hex(0xa8804a, .4)}}));
        // Yellowed with age all over, so that the old map sits back on the wall as dressing and nothing on it calls.
        cv.fill(sheet, Color::hex(0xd6d0c6, .3));
      });
      for (double x : {0.0, 92.0}) cv.fill(roundRect({x, -2, 9, 5}, .5), Color::hex(0xf4ecd0, .75));
    });
  });
}

// The office's own shelf: a mahogany board with a moulded front edge on two scrolled iron brackets.
void bracketShelf(Canvas& cv, Rect r) {
  castShadow(cv, 1.5, 3, 2.2, .45, [&] {
    cv.fit(r, 64, 16, [&] {
      for (double x : {10.0, 54.0})
        cv.stroke(svgPath("M" + std::to_string(x) + " 4 L" + std::to_string(x) + " 15 M" + std::to_string(x) + " 4 Q" +
                          std::to_string(x + (x < 32 ? 9 : -9)) + " 5 " + std::to_string(x) + " 13"),
                  Color::hex(0x2e2a2c), 1.4);
      wood(cv, roundRect({0, 0, 64, 4.4}, 1), {0, 0, 64, 4.4}, darken(kOfficeTheme.timber, .1), Grain::Across, .9);
      cv.fill(roundRect({0, 3.4, 64, 1.2}), kPlum.alpha(.35));
    });
  });
}

// A cut-glass decanter of whisky and a tumbler, standing on a shelf along the foot of r.
void decanter(Canvas& cv, Rect r) {
  castShadow(cv, 1.5, 1.5, 1.5, .35, [&] {
    cv.fit(r, 40, 26, [&] {
      glass(cv, svgPath("M8 26 L6 12 Q6 8 10 7 L11 3 L15 3 L16 7 Q20 8 20 12 L18 26Z"), Color::hex(0xc88a3a, .75));
      shade(cv, ellipse(13, 2.5, 3.2, 2.2), Color::hex(0xe8e0d0), {.bevel = .6});
      // The tumbler: a tapered glass, its whisky low in it and a rim of light, so it reads as a glass, not a box.
      glass(cv, svgPath("M26 15 L37 15 L35.6 26 L27.4 26Z"), Color::hex(0xe8dcc8, .35));
      cv.fill(svgPath("M26.8 20 L36.2 20 L35.6 26 L27.4 26Z"), Color::hex(0xc8782a, .7));
      cv.stroke(ellipse(31.5, 15, 5.5, 1), kHighlight.alpha(.8), .6);
      cv.stroke(segment(28, 17, 28.6, 24.5), kHighlight.alpha(.6), .7);
      cv.stroke(segment(9, 13, 9, 23), kHighlight.alpha(.7), 1.2);
    });
  });
}

// The office's water cooler as the building supplied it: a stoneware crock with two cobalt bands and a brass tap on
// an oak stand, the glass bottle upturned in its mouth and a tin cup on the stand's shelf.
void waterCooler(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  softShape(cv, polygon({{r.x + 6, r.bottom() - 2}, {r.right() - 4, r.bottom() - 2}, {r.right() + 14, r.bottom() + 5},
                         {r.x + 18, r.bottom() + 5}}),
            kPlum.alpha(.35), 3);
  castShadow(cv, 3, 3, 4, .42, [&] {
    cv.fit(r, 60, 140, [&] {
      const Color oak = kOfficeTheme.timber, ware = Color::hex(0xe0d4b4), cobalt = Color::hex(0x34487a);
      // The stand: four turned legs, a lower shelf with its lit top face, and the top it carries the crock on.
      for (double x : {10.0, 48.0}) wood(cv, roundRect({x - 2.2, 82, 4.4, 58}, 1.5), {x - 2, 82, 4, 58}, oak, Grain::Along, .8);
      for (double x : {16.0, 42.0})
        wood(cv, roundRect({x - 1.8, 84, 3.6, 52}, 1.5), {x - 2, 84, 4, 52}, darken(oak, .3), Grain::Along, .6);
      wood(cv, polygon({{8, 118}, {50, 118}, {46, 114}, {12, 114}}), {8, 114, 42, 4}, lighten(oak, .2), Grain::Across, .5);
      wood(cv, roundRect({7, 118, 44, 4}, 1), {7, 118, 44, 4}, darken(oak, .1), Grain::Across, .6);
      metal(cv, svgPath("M22 108 L32 108 L31 114 L23 114Z"), Color::hex(0xb8b0a0), .6);  // the tin cup
      wood(cv, polygon({{4, 80}, {56, 80}, {52, 75}, {8, 75}}), {4, 75, 52, 5}, lighten(oak, .22), Grain::Across, .6);
      wood(cv, roundRect({3, 80, 54, 5}, 1.2), {3, 80, 54, 5}, oak, Grain::Across, .9);
      shadeBelow(cv, {6, 85, 48, 5}, .45);
      // The crock: a glazed barrel, lit on the left, its bands curving round it.
      const Shape crock = svgPath("M12 77 Q9 62 11 48 Q12 40 16 38 L44 38 Q48 40 49 48 Q51 62 48 77Z");
      shade(cv, crock, ware, {.bevel = 1.3, .gloss = .4});
      cv.fill(crock, Paint::linear({10, 0}, {50, 0},
                                   {{0, kPlum.alpha(.05)}, {.3, kHighlight.alpha(.25)}, {.75, kPlum.alpha(.1)},
                                    {1, kPlum.alpha(.4)}}));
      cv.clip(crock, [&] {
        for (double y : {46.0, 70.0}) cv.stroke(svgPath("M8 " + std::to_string(y) + " Q30 " + std::to_string(y + 3) +
                                                        " 52 " + std::to_string(y)),
                                                cobalt.alpha(.85), 2);
      });
      brass(cv, roundRect({27, 59, 6, 3.4}, 1.2), .6);  // the tap
      brass(cv, svgPath("M28.8 62 L31.2 62 L30.8 66 L29.2 66Z"), .4);
      shade(cv, roundRect({29, 56.5, 2, 3}, .6), Color::hex(0x2e2a2c), {.bevel = .3});
      // The mouth and the bottle upturned in it: clear glass gone a little green, the water line low in its shoulder.
      shade(cv, ellipse(30, 38, 15, 3), darken(ware, .3), {.bevel = .6});
      cv.fill(ellipse(30, 38.4, 12, 2), darken(ware, .7));
      const Shape bottle = svgPath("M25 40 L25 34 Q12 32 12 20 L12 8 Q12 2 30 2 Q48 2 48 8 L48 20 Q48 32 35 34 L35 40Z");
      glass(cv, bottle, Color::hex(0xa8c4b0, .5), [&] {
        cv.fill(svgPath("M25 40 L25 34 Q12 32 12 20 L12 12 L48 12 L48 20 Q48 32 35 34 L35 40Z"),
                Color::hex(0x7aa6a0, .35));
        cv.fill(roundRect({10, 0, 40, 42}),
                Paint::linear({12, 0}, {48, 0},
                              {{0, kHighlight.alpha(.12)}, {.6, kPlum.alpha(0)}, {1, Color::hex(0x2a3a3a, .4)}}));
      });
      cv.stroke(segment(12.5, 12, 47.5, 12), kHighlight.alpha(.45), .7);
      cv.stroke(svgPath("M16 8 L16 24"), kHighlight.alpha(.6), 2);
      cv.stroke(svgPath("M20 4.5 Q30 3 40 4.5"), kHighlight.alpha(.45), 1.2);
    });
  });
}

void wallSafe(Canvas& cv) {
  const Rect onWall = kFingerprintLockOnWall;
  fitCentered(cv, kSafeNear, onWall, [&] {
    // Built into the wainscot: a moulded mahogany architrave round a sunk opening, a sill under it standing out of the
    // boards, and the opening's reveal in shade above and on the left, where the lamp does not reach. The frame keeps
    // close above the safe so that the near view's frame stays clear of the time plate.
    const Rect s = kSafeNear;
    const Rect frame{s.x - 20, s.y - 12, s.w + 40, s.h + 24};
    castShadow(cv, 4, 6, 7, .5, [&] {
      wood(cv, roundRect(frame, 3), frame, darken(kOfficeTheme.timber, .12), Grain::Along, 2.2);
      // The sill: a thick ledge with a lit top face and its front edge in shade.
      shade(cv, polygon({{frame.x - 8, frame.bottom() - 4}, {frame.right() + 8, frame.bottom() - 4},
                         {frame.right() + 2, frame.bottom() - 12}, {frame.x - 2, frame.bottom() - 12}}),
            lighten(kOfficeTheme.timber, .18), {.bevel = .8});
      shade(cv, roundRect({frame.x - 8, frame.bottom() - 4, frame.w + 16, 12}, 2), darken(kOfficeTheme.timber, .2),
            {.bevel = 1.2});
    });
    cv.stroke(roundRect(frame.inset(5), 2), darken(kOfficeTheme.timber, .5).alpha(.6), 1.4);
    cv.stroke(roundRect(frame.inset(6.5), 2), lighten(kOfficeTheme.timber, .3).alpha(.4), .8);
    const Rect opening = s.inset(-8);
    cv.fill(roundRect(opening, 3), darken(kOfficeTheme.panel, .7));
    innerShadow(cv, roundRect(opening, 3), 5, 5, .8);
    safeShut(cv);
    // The safe sits back in the opening: the reveal's shade falls across its top and left edge.
    cv.clip(roundRect(opening, 3), [&] {
      softShape(cv, polygon({{opening.x, opening.y}, {opening.right(), opening.y}, {opening.right(), opening.y + 14},
                             {opening.x + 14, opening.y + 14}, {opening.x + 14, opening.bottom()},
                             {opening.x, opening.bottom()}}),
                kPlum.alpha(.45), 6);
    });
  });
}

// A steel office bin, painted green and dented, empty under its rolled rim.
void wasteBin(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 2.5);
  castShadow(cv, 1.5, 1.5, 2, .4, [&] {
    cv.fit(r, 24, 26, [&] {
      metal(cv, svgPath("M2 5 L22 5 L20.5 26 L3.5 26Z"), Color::hex(0x4a6a56), 1.2);
      cv.stroke(svgPath("M8 9 Q9 16 8 23"), kPlum.alpha(.25), 1.2);
      metal(cv, ellipse(12, 5, 10.5, 2.4), darken(Color::hex(0x4a6a56), .15), .8);
      cv.fill(ellipse(12, 5.4, 8.6, 1.6), darken(Color::hex(0x4a6a56), .55));  // its dark, empty mouth
    });
  });
}

// A desk blotter in dark green leather with leather corners, seen from above on the desk's top: nothing written on it.
void deskBlotter(Canvas& cv) {
  // Its sides run back to the vanishing point as the desk's do.
  const double depth = .84;
  const auto back = [&](double x) { return towardsVanishing({x, 199}, depth); };
  const Shape pad = polygon({back(235), back(321), {321, 199}, {235, 199}});
  softShape(cv, polygon({{236, 199}, {321, 199}, {322, 200.5}, {235, 200.5}}), kPlum.alpha(.45), 1);
  shade(cv, pad, Color::hex(0x2e4a3a), {.bevel = .5});
  const Color leather = Color::hex(0x5a3424);
  cv.fill(polygon({back(235), back(246.5), {246.5, 199}, {235, 199}}), leather);
  cv.fill(polygon({back(309.5), back(321), {321, 199}, {309.5, 199}}), leather);
}

// A doormat of coir before the door, laid flat on the tiles.
void doormat(Canvas& cv) {
  rug(cv, kOfficeTheme, 100, 186, .03, .36, Color::hex(0x8a6a40), Color::hex(0x5a4028), false);
}

// A cast-iron radiator under the wainscot's cap, on two feet, its columns lit from the left.
void radiator(Canvas& cv, Rect r) {
  const Color iron = Color::hex(0x9a8e7a);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 2.5);
  castShadow(cv, 2.5, 2, 3, .45, [&] {
    for (double x = r.x; x < r.right() - 1; x += 6)
      shade(cv, roundRect({x, r.y, 5.4, r.h - 3}, 2.6), iron, {.bevel = .8, .gloss = .25});
    shade(cv, roundRect({r.x - 1, r.y + 4, r.w + 1, 2}, 1), darken(iron, .2), {.bevel = .3});
    shade(cv, roundRect({r.x - 1, r.bottom() - 9, r.w + 1, 2}, 1), darken(iron, .2), {.bevel = .3});
    for (double x : {r.x + 2, r.right() - 5}) shade(cv, roundRect({x, r.bottom() - 3, 3, 3}, .5), darken(iron, .35));
    brass(cv, roundRect({r.right() - 1, r.bottom() - 12, 5, 3}, 1), .5);
  });
}

// The detective's licence framed on the wall: a page of writing under a crest, all too small to read.
void licence(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 2.5, .45, [&] {
    shade(cv, roundRect(r, 1), Color::hex(0x2e241e), {.bevel = 1.2, .gloss = .3});
    const Rect page = r.inset(3.5);
    paper(cv, roundRect(page), Color::hex(0xeee2c4));
    cv.fill(polygon({{page.centerX(), page.y + 2.5},
                     {page.centerX() + 4, page.y + 5},
                     {page.centerX() + 3, page.y + 9},
                     {page.centerX(), page.y + 10.5},
                     {page.centerX() - 3, page.y + 9},
                     {page.centerX() - 4, page.y + 5}}),
            Color::hex(0x6a5a3a, .7));
    Rng& rng = cv.rng();
    for (double y = page.y + 14; y < page.bottom() - 6; y += 3)
      cv.stroke(segment(page.x + 3, y, page.right() - 3 - rng.uniform(0, 8), y), Color::hex(0x5a4a3a, .35), .6);
    cv.stroke(
        svgPath("M" + std::to_string(page.right() - 14) + " " + std::to_string(page.bottom() - 3) + " q3 -3 5 0 t5 -1"),
        Color::hex(0x2a2a4a, .6), .6);
  });
  cv.stroke(segment(r.centerX(), r.y - 6, r.x + 4, r.y + 1), kBrass.alpha(.8), .5);  // hung on a wire from a nail
  cv.stroke(segment(r.centerX(), r.y - 6, r.right() - 4, r.y + 1), kBrass.alpha(.8), .5);
  stud(cv, r.centerX(), r.y - 6, 1.2);
}

// An old sepia photograph of the precinct's steps in a narrow frame.
void photograph(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 2.5, .45, [&] {
    wood(cv, roundRect(r, 1), r, darken(kOfficeTheme.timber, .25), Grain::Along, 1);
    const Rect mount = r.inset(3), photo = r.inset(6);
    paper(cv, roundRect(mount), Color::hex(0xe6dabc));
    cv.fill(roundRect(photo), Paint::vertical(photo, {{0, Color::hex(0xc8ae86)}, {1, Color::hex(0x7a6248)}}));
    cv.fill(roundRect({photo.x + 2, photo.y + photo.h * .3, photo.w - 4, photo.h * .5}), Color::hex(0x5e4a38, .8));
    for (double x = photo.x + 4; x < photo.right() - 3; x += 4.5)
      cv.fill(roundRect({x, photo.y + photo.h * .34, 1.6, photo.h * .44}), Color::hex(0xd8c4a0, .6));
    cv.fill(polygon({{photo.x + 2, photo.y + photo.h * .3},
                     {photo.centerX(), photo.y + 3},
                     {photo.right() - 2, photo.y + photo.h * .3}}),
            Color::hex(0x6a5440, .85));
  });
  stud(cv, r.centerX(), r.y - 2, 1.2);
}

// A low open bookcase of case binders and ledgers, plainly a shelf and nothing that opens.
void lowBookcase(Canvas& cv, Rect r) {
  const Color oak = kOfficeTheme.timber;
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3.5);
  castShadow(cv, 3, 2, 3, .45, [&] {
    wood(cv, roundRect(r, 1), r, darken(oak, .1), Grain::Along, 1.2);
    const double shelfH = (r.h - 10) / 2;
    for (int i = 0; i < 2; i++) {
      const Rect bay{r.x + 3, r.y + 5 + i * (shelfH + 2), r.w - 6, shelfH - 1};
      cv.fill(roundRect(bay), darken(oak, .55));
      if (i == 0) {
        books(cv, {bay.x + 1, bay.y + 2, bay.w - 14, bay.h - 2});
      } else {  // the lower bay: fat box binders of case papers, one lying on its side
        // Each binder of its own width and height, worn to its own colour, the last leaning on its neighbour, so that
        // they read as a shelf of files and not as a row to count.
        const Color covers[] = {Color::hex(0x3a4a5e), Color::hex(0x7a3a30), Color::hex(0x4a5a3a), Color::hex(0x6a5a44)};
        const double widths[] = {10, 8, 12, 9}, drops[] = {0, 2.5, .8, 1.6};
        double x = bay.x + 2;
        for (int k = 0; k < 4; k++) {
          const double w = widths[k], y = bay.y + 3 + drops[k], h = bay.h - 3 - drops[k];
          const auto binder = [&] {
            shade(cv, roundRect({x, y, w, h}, .8), covers[k], {.bevel = .6});
            if (k % 2 == 0) cv.fill(roundRect({x + 2, y + 3, w - 4, 3.6}, .5), Color::hex(0xe8dcc0, .5));  // a label
            cv.fill(ellipse(x + w / 2, y + h - 4, 1.2), darken(covers[k], .5));  // the finger hole
          };
          if (k == 3)
            cv.at(x + w + 1.5, bay.bottom(), -8, 1, [&] { cv.at(-x - w - 1.5, -bay.bottom(), 0, 1, binder); });
          else
            binder();
          x += w + .6;
        }
        shade(cv, roundRect({x + 4, bay.bottom() - 7, 26, 7}, .8), Color::hex(0x8a6a44), {.bevel = .6});
      }
      shadeBelow(cv, {bay.x, bay.y, bay.w, 3}, .5);
    }
    shade(cv, roundRect({r.x - 2, r.y - 3, r.w + 4, 4}, 1), lighten(oak, .1), {.bevel = 1, .gloss = .3});
    cv.stroke(segment(r.x, r.y - 2.4, r.right(), r.y - 2.4), kHighlight.alpha(.5), .7);
  });
}

void wall0(Canvas& cv) {
  officeShell(cv);
  wasteBin(cv, {404, 214, 22, 26});
  blindsWindow(cv, {232, 70, 150, 104});
  cityMap(cv, {110, 84, 100, 62});
  desk(cv);
  contactShadow(cv, 180, 197, 20, 2.5);
  bankersLamp(cv, {150, 158, 60, 40}, true);
  // The light falling from under the green shade onto the desk, a warm cone in the air.
  haze(cv, polygon({{160, 177}, {200, 177}, {222, 196}, {138, 196}}),
       Paint::vertical({0, 177, 1, 19}, {{0, Color::hex(0xfff8ec, .5)}, {1, Color::hex(0xfff8ec, .12)}}), 3);
  deskBlotter(cv);
  coatStand(cv, 72);
}

void wall1(Canvas& cv) {
  officeShell(cv);
  sofaWall(cv, false);
}

// The left wall going on towards the viewer past the picture's edge, as a near view of the door sees it: the same
// plaster, rail and wainscot as the corner, in the corner's shade; the next wall's floor and ceiling behind it.
void pastTheCorner(Canvas& cv) {
  cv.at(-480, 0, 0, 1, [&] { officeShell(cv); });
  constexpr double kNear = -120, k = (34 - kNear) / 36;
  const Point corner{34, 43}, top{kNear, 43 - 17 * k}, foot{kNear, 240 + 17.5 * k}, base{34, 240};
  warpInto(cv, corner, top, foot, base, 82.4 * k, 197, [&] {
    cv.at(0, -43, 0, 1, [&] { officeWall(cv, {0, 43, 82.4 * k, 197}); });
  });
  cv.fill(polygon({corner, top, foot, base}),
          Paint::linear({34, 0}, {kNear, 0},
                        {{0, kPlum.alpha(.4)}, {36 / (34 - kNear), kPlum.alpha(.22)}, {1, kPlum.alpha(.12)}}));
}

}  // namespace

namespace {

// A small tripod table of the office's mahogany beside the corner: its round top seen from above with the lamp's light
// on it, the evening paper folded on it and a glass ashtray with a cigar laid across it.
void readingTable(Canvas& cv, Rect r) {
  const Color oak = kOfficeTheme.timber;
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 3);
  softShape(cv, polygon({{r.x + 6, r.bottom() - 1}, {r.right() - 6, r.bottom() - 1}, {r.right() - 14, r.bottom() + 5},
                         {r.x - 4, r.bottom() + 5}}),
            kPlum.alpha(.35), 3);
  softShape(cv, ellipse(r.centerX() - 6, r.y + 16, r.w * .5, 10), kPlum.alpha(.28), 7);  // on the wainscot behind
  cv.fit(r, 50, 50, [&] {
    for (int side : {-1, 1})
      tube(cv, svgPath("M25 34 Q" + std::to_string(25 + side * 8) + " 44 " + std::to_string(25 + side * 18) + " 49"),
           darken(oak, .15), 2.2);
    wood(cv, roundRect({23.2, 12, 3.6, 26}, 1.5), {23, 12, 4, 26}, oak, Grain::Along, .8);
    shade(cv, ellipse(25, 30, 3.6, 2.4), darken(oak, .1), {.bevel = .6});
    // The top: its thick edge in shade under the lit upper face.
    wood(cv, roundRect({1, 9, 48, 4}, 2), {1, 9, 48, 4}, darken(oak, .22), Grain::Across, .8);
    const Shape top = ellipse(25, 9, 24, 5.5);
    wood(cv, top, {1, 3.5, 48, 11}, lighten(oak, .14), Grain::Across, .7);
    cv.fill(top, Paint::linear({0, 0}, {50, 0}, {{0, kPlum.alpha(.2)}, {.6, kHighlight.alpha(.08)}, {1, kHighlight.alpha(.15)}}));
    shadeBelow(cv, {4, 13, 42, 4}, .45);
    // The folded paper, its columns too small to read, and the ashtray.
    softShape(cv, polygon({{6, 10}, {26, 10.5}, {28, 8}, {9, 7.5}}), kPlum.alpha(.4), 1);
    paper(cv, polygon({{6, 9}, {26, 9.5}, {29, 5.5}, {10, 5}}), Color::hex(0xe4dcc8));
    for (double k : {.3, .6}) cv.stroke(segment(8 + k * 4, 8.6 - k * 3.5, 27 + k * 2, 9 - k * 3.5), Color::hex(0x6a6050, .35), .5);
    cv.stroke(segment(16, 5.2, 16.5, 9.3), kPlum.alpha(.25), .4);
    glass(cv, ellipse(37, 7.4, 6, 2.2), Color::hex(0xb8c8c0, .55));
    cv.fill(ellipse(37, 7.4, 3.8, 1.2), Color::hex(0x5a5048, .6));
    tube(cv, segment(33, 6.4, 42, 5.4), Color::hex(0x6a4228), 1.1);
    cv.fill(ellipse(42.2, 5.4, .7), Color::hex(0xb0a898));
  });
}

}  // namespace

void sofaWall(Canvas& cv, bool near) {
  // Near, the picture would stand all but its lower edge under the top bar: that edge is left out with it.
  // An ebonised frame, dark against the paper, so the picture stays a picture and never reads as a gilt panel.
  if (!near) framedPicture(cv, {228, 82, 92, 60}, Color::hex(0x4e3828), [&] { landscape(cv, {0, 0, 100, 100}, true); });
  readingTable(cv, {58, 180, 60, 60});
  pottedPlant(cv, {128, 160, 52, 82});
  bracketShelf(cv, {68, 94, 64, 16});
  decanter(cv, {82, 70, 40, 26});
  sofaCorner(cv);
}

namespace {

// A bentwood visitor's chair, turned a little towards the room.
void visitorChair(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  castShadow(cv, 2, 2, 2.5, .45, [&] {
    cv.fit(r, 40, 64, [&] {
      const Color bent = Color::hex(0x5e3420);
      for (double x : {5.0, 33.0}) tube(cv, segment(x, 34, x + (x < 20 ? -2 : 2), 64), bent, 2.4);
      for (double x : {9.0, 29.0}) tube(cv, segment(x, 36, x, 62), darken(bent, .2), 2);
      tube(cv, svgPath("M6 34 C4 16 6 2 20 2 C34 2 36 16 34 34"), bent, 2.6);
      tube(cv, svgPath("M10 30 C9 18 12 10 20 10 C28 10 31 18 30 30"), bent, 1.8);
      shade(cv, ellipse(20, 35, 17, 4.5), Color::hex(0x8a5a34), {.bevel = 1});
      tube(cv, ellipse(20, 50, 12, 2.4), darken(bent, .1), 1.2);
    });
  });
}

// Two old case files tied with tape, lying flat before the wainscot: what the box stands on, its foot being above
// the floor line. Their top lies in the box's own oblique view.
void caseFiles(Canvas& cv) {
  const double l = 256.4, r = 286.4, top = 232.2, foot = 242, dx = 5.2, dy = -4.8;
  contactShadow(cv, (l + r) / 2 + 2, foot, 22, 2.6);
  softShape(cv, polygon({{r, foot}, {r + dx + 3, foot + dy}, {r + dx + 3, foot + dy + 3}, {r, foot + 2}}),
            kPlum.alpha(.4), 2);
  const Color covers[] = {Color::hex(0x7a6a4a), Color::hex(0x9a8658)};
  for (int i = 0; i < 2; i++) {
    const double y0 = top + i * 4.9, y1 = y0 + 4.9, sh = i ? -1.2 : 1.2;  // the lower file a little askew
    const double a = l - 1 + sh, b = r + 1 + sh;
    shade(cv, polygon({{b, y0}, {b + dx, y0 + dy}, {b + dx, y1 + dy}, {b, y1}}), darken(covers[i], .35), {.bevel = .3});
    paper(cv, roundRect({a + .6, y0 + .8, b - a - 1.2, 3.4}, .4), Color::hex(0xe8dcc0));  // the leaves' edges
    shade(cv, roundRect({a, y0, b - a, 1.3}, .4), covers[i], {.bevel = .3});
    shade(cv, roundRect({a, y1 - 1.2, b - a, 1.2}, .4), darken(covers[i], .1), {.bevel = .3});
    cv.fill(roundRect({(a + b) / 2 - 1, y0, 2, 4.9}), Color::hex(0xa4463a));  // the red tape round it
  }
  cv.fill(polygon({{l - 1 + 1.2, top}, {l - 1 + 1.2 + dx, top + dy}, {r + 2.2 + dx, top + dy}, {r + 2.2, top}}),
          lighten(covers[0], .15));
}

void wall2(Canvas& cv) {
  officeShell(cv);
  rug(cv, kRugTheme, 70, 300, .05, .5, Color::hex(0x2f4a3a), Color::hex(0x6a4230), false);
  lowBookcase(cv, {150, 196, 80, 44});
  photograph(cv, {298, 84, 34, 42});
  caseFiles(cv);
  standsOnFloor(cv, 106, 240, 19, -1);
  visitorChair(cv, {86, 176, 40, 64});
  pinboard(cv);
  standsOnFloor(cv, 374, 240, 26, 1);
  waterCooler(cv, {344, 100, 60, 140});
  wallSconce(cv, {264, 90, 22, 36});
}

// An umbrella stand with a furled umbrella, and above it a hook rail on the plaster: the hat hangs by its crown on
// the left hook and a scarf from the right one, so both plainly hang there and cast their shadows on the wall.
void umbrellaStand(Canvas& cv, Rect r) {
  const double x = r.centerX();
  contactShadow(cv, x, r.bottom(), r.w * .6, 2.5);
  auto num = [](double v) { return std::to_string(v); };
  // The stand is a brass-bound drum: lit on the lamp's side, its far side in shade, its bands and base curving
  // round it and its open mouth dark inside the rolled rim.
  const Color drum = Color::hex(0x8a6e44);
  const double ry = r.w * .16;
  const Shape body = roundRect({r.x, r.y, r.w, r.h - ry}, 1) + ellipse(r.centerX(), r.bottom() - ry, r.w / 2, ry);
  metal(cv, body, drum, 1.2);
  cv.fill(body, Paint::linear(
                    {r.x, 0}, {r.right(), 0},
                    {{0, kPlum.alpha(.1)}, {.3, kHighlight.alpha(.22)}, {.7, kPlum.alpha(.1)}, {1, kPlum.alpha(.45)}}));
  for (double y = r.y + 6; y < r.bottom() - 3; y += 7)
    cv.stroke(svgPath("M" + num(r.x) + " " + num(y) + " Q" + num(r.centerX()) + " " + num(y + ry * 1.6) + " " +
                      num(r.right()) + " " + num(y)),
              kBrass.alpha(.7), .9);
  metal(cv, ellipse(r.centerX(), r.y, r.w / 2, ry), lighten(drum, .15), .6);
  cv.fill(ellipse(r.centerX(), r.y + .4, r.w / 2 - 1.6, ry - 1), darken(drum, .6));
  // The umbrella furled in the stand: a crook handle of cane, its ferrule collar, the canopy wound in folds round
  // the stick and held by its strap, leaning a little on the stand's rim.
  const Color canopy = Color::hex(0x2a3a5a);
  cv.clip(roundRect({r.x - 40, r.y - 120, r.w + 80, 120 + ry * .6}), [&] {  // into the stand's mouth
    cv.at(x + 2, r.y + 8, 6, 1, [&] {
      castShadow(cv, 2, 2, 2.5, .4, [&] {
        tube(cv, svgPath("M0 -50 L0 -58 Q0 -66 -6 -66 Q-11 -66 -11 -60"), Color::hex(0x7a4a2a), 3.2);
        brass(cv, roundRect({-2, -52, 4, 3}, 1), .5);
        const Shape furl = svgPath("M-1.5 -49 Q-6 -40 -5.5 -22 Q-5 -6 -3 4 L3 4 Q5 -6 5.5 -22 Q6 -40 1.5 -49Z");
        fabric(cv, furl, canopy, 1.5);
        cv.clip(furl, [&] {
          for (int k = 0; k < 4; k++)
            cv.stroke(
                svgPath("M" + num(-4.5 + k * 2.6) + " -44 Q" + num(-6 + k * 3.4) + " -20 " + num(-3 + k * 2) + " 4"),
                (k % 2 ? lighten(canopy, .3) : darken(canopy, .4)).alpha(.7), .7);
        });
        fabric(cv, roundRect({-5.2, -30, 10.4, 3}, 1), darken(canopy, .2), .6);
        stud(cv, 3.5, -28.5, .9, kBrass);
      });
    });
  });
  cv.stroke(svgPath("M" + num(r.x + 1) + " " + num(r.y) + " Q" + num(r.centerX()) + " " + num(r.y + ry * 2) + " " +
                    num(r.right() - 1) + " " + num(r.y)),
            lighten(drum, .3), 1);

  const Rect rail{x - 28, r.y - 104, 48, 7};
  castShadow(cv, 2, 3, 2.5, .45, [&] {
    wood(cv, roundRect(rail, 2), rail, kOfficeTheme.timber, Grain::Across, 1);
    for (double hx : {rail.x + 11, rail.right() - 11}) {
      stud(cv, hx, rail.centerY(), 1.4);
      tube(cv,
           svgPath("M" + num(hx) + " " + num(rail.bottom() - 1) + " L" + num(hx) + " " + num(rail.bottom() + 6) + " Q" +
                   num(hx) + " " + num(rail.bottom() + 10) + " " + num(hx + 4) + " " + num(rail.bottom() + 8)),
           kBrass, 1.6);
    }
    // The scarf over the right hook, its two ends falling to different lengths.
    const double sx = rail.right() - 11, sy = rail.bottom() + 7;
    fabric(cv,
           svgPath("M" + num(sx - 4) + " " + num(sy - 1) + " Q" + num(sx) + " " + num(sy - 4) + " " + num(sx + 4) +
                   " " + num(sy - 1) + " L" + num(sx + 6) + " " + num(sy + 44) + " L" + num(sx + 1) + " " +
                   num(sy + 44) + " L" + num(sx) + " " + num(sy + 10) + " L" + num(sx - 1) + " " + num(sy + 34) + " L" +
                   num(sx - 6) + " " + num(sy + 34) + "Z"),
           Color::hex(0x8a3a34), 1.4);
    for (double k : {26.0, 30.0}) cv.fill(roundRect({sx - 6, sy + k, 5, 1.6}), kCream.alpha(.7));
    // A leather satchel on the left hook by its strap (the fedora is on the coat stand by the desk).
    const double bx = rail.x + 11, by = rail.bottom() + 6;
    const Color hide = Color::hex(0x6a3e24);
    tube(cv,
         svgPath("M" + num(bx) + " " + num(by) + " L" + num(bx - 9) + " " + num(by + 22) + " M" + num(bx) + " " +
                 num(by) + " L" + num(bx + 9) + " " + num(by + 22)),
         darken(hide, .2), 1.6);
    const Rect bag{bx - 13, by + 20, 26, 20};
    shade(cv, roundRect(bag, 3), hide, {.bevel = 1, .gloss = .2});
    shade(cv,
          svgPath("M" + num(bag.x) + " " + num(bag.y + 2) + " L" + num(bag.right()) + " " + num(bag.y + 2) + " L" +
                  num(bag.right() - 1) + " " + num(bag.y + 11) + " Q" + num(bag.centerX()) + " " + num(bag.y + 14) +
                  " " + num(bag.x + 1) + " " + num(bag.y + 11) + "Z"),
          lighten(hide, .08), {.bevel = .8});
    cv.stroke(segment(bag.x + 2, bag.y + 4, bag.right() - 2, bag.y + 4), lighten(hide, .35).alpha(.5), .5);
    brass(cv, roundRect({bag.centerX() - 2, bag.y + 10, 4, 4}, .8), .6);
  });
}

void wall3(Canvas& cv) {
  officeShell(cv);
  rug(cv, kRugTheme, 240, 430, .05, .52, Color::hex(0x6a2f2c), Color::hex(0x6e5a3a), false);
  doormat(cv);
  doorInFrame(cv);
  wallSafe(cv);
  // The licence and the radiator stand close by the safe, so that its close-ups keep them clear of the top bar and
  // the buttons.
  licence(cv, {374, 128, 30, 22});
  radiator(cv, {378, 204, 36, 34});
  umbrellaStand(cv, {204, 202, 22, 38});
}

}  // namespace

void doorInFrame(Canvas& cv) {
  const Rect& r = kDoorLeaf;
  shade(cv, roundRect({r.x - 6, r.y - 6, r.w + 12, r.h + 6}, 1), darken(kOfficeTheme.timber, .2), {.bevel = 1.5});
  officeDoor(cv, r);
  // The worn oak threshold the leaf closes on.
  shade(cv, roundRect({r.x - 7, r.bottom() - 2, r.w + 14, 4}, 1), darken(kOfficeTheme.timber, .05), {.bevel = .8});
}

void officeShell(Canvas& cv, double floorDepth) {
  const Theme& t = kOfficeTheme;
  cv.fill(roundRect(kScreen), darken(t.panel, .4));
  // The ceiling: dark boards running back to the wall, crossed by two cased beams whose undersides catch the lamps'
  // light, and a coved cornice where the ceiling meets the back wall's head.
  cv.fill(roundRect({0, 0, 480, 44}),
          Paint::vertical({0, 0, 480, 44}, {{0, darken(t.timber, .6)}, {1, darken(t.timber, .35)}}));
  for (double x = -40; x < 520; x += 36) cv.stroke(segment(240 + (x - 240) * 2.2, 0, x, 44), darken(t.timber, .7), .8);
  for (const double y : {4.0, 24.0}) {
    const double face = y < 10 ? 9 : 6, under = y < 10 ? 4 : 2.6;
    wood(cv, roundRect({-10, y, 500, face}), {-10, y, 500, face}, darken(t.timber, .3), Grain::Across, .8);
    cv.fill(roundRect({-10, y + face, 500, under}),
            Paint::vertical({0, y + face, 1, under}, {{0, lighten(t.timber, .05)}, {1, darken(t.timber, .15)}}));
    cv.stroke(segment(-10, y + .6, 490, y + .6), kHighlight.alpha(.18), .6);
    shadeBelow(cv, {-10, y + face + under, 500, 4}, .35);
  }
  // The cove: a curved plaster band lit from below, then the crown moulding's shadow under it.
  cv.fill(roundRect({0, 36, 480, 8}),
          Paint::vertical({0, 36, 1, 8}, {{0, darken(t.panel, .35)}, {.6, darken(t.panel, .05)}, {1, lighten(t.panel, .1)}}));
  for (double x = 2; x < 480; x += 7) cv.fill(roundRect({x, 40.6, 3.6, 2.6}, .4), darken(t.panel, .35).alpha(.55));
  const FloorStyle parquet{QuietFloor::Herringbone, hashName("room39")};
  if (floorDepth > 1.01)  // a near view that looks below the wall's own bottom edge sees more of the same floor
    kShellFloor.paint(cv, 30, 450, -.01, floorDepth,
                      [&] { quietFloor(cv, kParquetTheme, parquet, 420, (floorDepth + .01) * 190); });
  else
    layFloor(cv, kParquetTheme, parquet, 30, 450);
  // Years of wax have dulled the parquet: a veil of its own colour quiets the joints so the floor sits under the
  // walls and the furniture rather than outweighing them; the walls paint over it.
  const Rect veil{0, 236, 480, floorDepth > 1.01 ? 124.0 : 84.0};
  cv.fill(roundRect(veil), Paint::vertical(veil, {{0, Color::hex(0x9a6440, .46)}, {1, Color::hex(0x6e4430, .44)}}));
  officeWall(cv, {34, 43, 412, 197});
  cv.mirror(240, [&] {
    warpInto(cv, {34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}, 82.4, 197, [&] {
      cv.at(0, -43, 0, 1, [&] { officeWall(cv, {0, 43, 82.4, 197}); });
    });
    cv.fill(polygon({{34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}}),
            Paint::linear({34, 0}, {0, 0}, {{0, kPlum.alpha(.4)}, {1, kPlum.alpha(.22)}}));
    softShape(cv, polygon({{34, 240}, {-2, 257}, {4, 260}, {40, 241}}), kPlum.alpha(.5), 2);
  });
}

void sofaCorner(Canvas& cv) {
  // The rug the sofa stands on, which its close-up keeps.
  rug(cv, kRugTheme, 196, 352, .02, .56, Color::hex(0x6a2f2c), Color::hex(0x9a7a48), false);
  contactShadow(cv, Rect(kSofaOnWall).centerX(), 241, 60, 4);
  standsOnFloor(cv, Rect(kSofaOnWall).centerX(), Rect(kSofaOnWall).bottom() - 2, 52, -1);
  // The sofa's shade on the wainscot behind it, thrown to the left away from the table lamp.
  softShape(cv, roundRect({Rect(kSofaOnWall).x - 10, 182, 96, 58}, 10), kPlum.alpha(.34), 9);
  chesterfield(cv, kSofaOnWall);
  sideTable(cv, {350, 206, 40, 36}, kOfficeTheme.timber);
  tableLamp(cv, kOfficeTheme, {354, 150, 32, 56}, true, LampBase::Column);
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
  // The office falls off into shade away from the wall's lamp (on the door wall, the door's lit pane) and into its
  // back corners, so that the lamplight reads by contrast.
  constexpr Point kLampAt[] = {{180, 172}, {370, 166}, {275, 106}, {124, 104}};
  fallOff(cv, {.away = {kLampAt[wall], 340, .12, 1.3}, .corners = {.2, .2, 90}, .foot = 320});
  // The luminous air round each lit shade, so that a lamp reads as lit at a glance; the door wall's pendant hangs
  // under the bar.
  struct Halo {
    Point c;
    double rx, ry, k;
  };
  constexpr Halo halos[] = {{{180, 172}, 46, 30, .55}, {{370, 162}, 34, 30, .45}, {{275, 106}, 26, 30, .45}};
  if (wall < 3) {
    const Halo& h = halos[wall];
    haze(cv, ellipse(h.c.x, h.c.y, h.rx, h.ry),
         Paint::radial(h.c, std::max(h.rx, h.ry), {{0, Color::hex(0xfff0c8, h.k)}, {1, Color::hex(0xfff0c8, 0)}}), 4);
  }
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kOfficeTheme.ambient);
  lightPool(cv, 240, 150, 200, 120, kLamplight, .12);
  const std::vector<LightPool> pools[] = {
      {{180, 190, 90, 60, .5, kCream}, {192, 246, 60, 40, .3}, {307, 124, 110, 70, .2, kMoonlight}},
      {{370, 170, 70, 70, .45}, {370, 250, 60, 24, .35}, {274, 216, 70, 50, .35}},
      {{162, 118, 80, 60, .35}, {274, 110, 40, 50, .4}, {274, 222, 40, 26, .35}},
      {{124, 124, 80, 80, .35}, {124, 254, 70, 22, .4}, {332, 178, 50, 50, .4}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // Each wall's lamp lights the plaster and the boards before it; on the door wall the corridor's light comes in
  // through the door's frosted pane.
  const KeyLight keys[] = {{KeySource::Lamp, {180, 172}, .25},
                           {KeySource::Lamp, {370, 166}, .4},
                           {KeySource::Lamp, {274, 104}, .4},
                           {KeySource::Lamp, {124, 104}, .45}};
  keyLight(cv, keys[wall]);
  // A creamy heart to each lamp's light and the glow round its shade: lighter, not more amber.
  // The desk lamp's heart sits low under its shade, so that the map above it keeps its lines.
  const Point hearts[] = {{180, 188}, {370, 170}, {275, 108}, {230, 70}};
  lightPool(cv, hearts[wall].x, hearts[wall].y, 60, 50, kCream, .45);
  lightPool(cv, hearts[wall].x, 250, 95, 28, kLamplight, .45);  // and its pool on the floor below
  if (wall == 3)  // the corridor's light through the pane on the door's leaf, its casing and the plaster beside it
    lightPool(cv, 124, 120, 56, 50, kCream, .5);
  if (wall == 3)  // the pane's light fanning out over the boards before the door
    lightPatch(cv, polygon({{86, 242}, {162, 242}, {200, 292}, {52, 292}}), kCream, .22, 10);
  if (wall == 0) {
    // The banker's lamp throws its light down: a bright oval on the desk's top and the blotter under its shade, the
    // plaster behind it lit.
    lightPatch(cv, ellipse(184, 194, 62, 9), kCream, .55, 4);
    lightPool(cv, 180, 180, 70, 26, kCream, .3);
    // The blinds' slats striped through on the wainscot under the window and across the desk's top.
    for (int i = 0; i < 5; i++) {
      const double y = 178 + i * 6.5;
      lightPatch(cv,
                 polygon({{236 + i * 3.0, y}, {386 + i * 3.0, y}, {388 + i * 3.0, y + 2.6}, {238 + i * 3.0, y + 2.6}}),
                 kMoonlight, .3, 1);
    }
    // The blinds' cool stripes across the floor.
    for (int i = 0; i < 6; i++) {
      double y = 250 + i * 10;
      lightPatch(cv, polygon({{230 + i * 4.0, y}, {400 + i * 8.0, y}, {404 + i * 8.0, y + 4}, {232 + i * 4.0, y + 4}}),
                 kMoonlight, .35, 1.5);
    }
  }
}

const RoomWalls kRoom{
    .files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .62, .beyond = pastTheCorner};

// What the contact sheets call the close-ups (close-up 0 is never opened) and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, "door", "drawer", "safe", "sofa"};
constexpr const char* kItemNames[kItemEnd - 1] = {"box",        "fingerprint", "plastics",
                                                  "purple key", "scissors",    "yellow key"};

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[2].push_back({"pinboard", kPinboard});  // the drawer's clue, which takes no tap
  return roomWallPictures(kRoom, spots);
}

}  // namespace room39
}  // namespace art
