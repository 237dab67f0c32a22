// Room 10, the photographer's studio. Solution: the phone on the sofa gives a memory card; in the camera from the
// print table it shows a photograph of the door's two discs, the upper arrow pointing left and the lower one right.
// The discs so turned open a compartment with a bottle opener; the bottle from the desk gives a key, the key the
// drawer in the dais with a card and a note that points to the two light boxes. Lit, the boxes' negatives read 0 1
// and 6 6, the code of the door's wheels, which the card in its slot makes live.
#include "rooms/room10/room10.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/studio.h"

namespace art {

std::vector<Picture> room10Pictures() {
  return roomPictures({room10::wallPictures, room10::closeUpPictures, room10::itemPictures});
}

namespace room10 {

using namespace level10;
using namespace palette;

namespace {

const Theme& t = kStudioTheme;
constexpr FloorStyle kFloor{QuietFloor::WideBoards, 0x10a5c3};
// The rugs are woven of the studio's rags: rust, faded indigo, oatmeal and olive.
const std::vector<Color> kRags = {Color::hex(0x8a4a36), Color::hex(0x4a5a78), Color::hex(0xc8b490),
                                  Color::hex(0x6a6a3a), Color::hex(0xa8683e)};
constexpr Color kBackdrop = Color::hex(0x5a80c4);
constexpr Color kBoxFrame = Color::hex(0x3a3432);

std::string pt(double x, double y) {
  return std::to_string(x) + " " + std::to_string(y);
}

// ---- the shell: ochre distemper, a picture rail, a dado of teal boards, a herringbone floor ----

void studioFace(Canvas& cv, Rect area) {
  cv.clip(roundRect(area), [&] {
    plaster(cv, area, t.wall);
    // The picture rail under the ceiling and its shadow.
    shadeBelow(cv, {area.x, 72, area.w, 10}, .3);
    wood(cv, roundRect({area.x - 4, 66, area.w + 8, 5}), {area.x, 66, area.w, 5}, t.timber, Grain::Across, .8);
    // A stencilled frieze under the rail, a shade darker than the distemper: a running stem with a leaf at each turn.
    std::string vine = "M" + pt(area.x - 10, 81);
    for (double x = area.x - 10; x < area.right() + 10; x += 24) vine += " q6 -5 12 0 t12 0";
    cv.stroke(svgPath(vine), darken(t.wall, .2).alpha(.75), 1);
    for (double x = area.x - 4; x < area.right() + 10; x += 12) {
      const double y = (static_cast<int>(std::floor((x - area.x + 4) / 12)) % 2) ? 83.5 : 78.5;
      cv.fill(ellipse(x, y, 2.8, 1.4), darken(t.wall, .18).alpha(.7));
    }
    cv.stroke(segment(area.x, 89, area.right(), 89), darken(t.wall, .18).alpha(.7), .8);
    // A fine paper below the frieze: a faint diamond trellis, a small sprig in every other lozenge, the whole
    // a shade off the ground so that it reads as texture and never as marks to count.
    cv.clip(roundRect({area.x, 90, area.w, 93}), [&] {
      const Color line = darken(t.wall, .22).alpha(.6), lit = lighten(t.wall, .25).alpha(.35);
      const Color sprig = mix(t.wall, t.panel, .6).alpha(.75), bud = mix(t.wall, t.cloth, .45).alpha(.7);
      for (double x = area.x - 100; x < area.right() + 100; x += 14) {
        cv.stroke(segment(x, 90, x + 93, 183), line, .7);
        cv.stroke(segment(x + .8, 90, x + 93.8, 183), lit, .4);
        cv.stroke(segment(x, 90, x - 93, 183), line, .7);
      }
      for (double y = 97, row = 0; y < 183; y += 14, ++row)
        for (double x = area.x + (static_cast<int>(row) % 2 ? 7 : 0) - 14; x < area.right() + 14; x += 28) {
          cv.fill(ellipse(x, y, 1.5, 2.4), sprig);
          cv.fill(ellipse(x - 2.2, y + 1.8, 1.8, 1), sprig);
          cv.fill(ellipse(x + 2.2, y + 1.8, 1.8, 1), sprig);
          cv.fill(ellipse(x, y - 2.4, 1, 1), bud);
        }
      cv.fill(roundRect({area.x, 90, area.w, 93}),
              Paint::vertical({area.x, 90, area.w, 93}, {{0, lighten(t.wall, .1).alpha(.2)}, {1, kPlum.alpha(0)}}));
    });
    // Tongue-and-groove boards painted teal from the dado rail to the skirting.
    cv.fill(roundRect({area.x, 186, area.w, 54}), t.panel);
    for (double x = area.x + 2; x < area.right(); x += 9) {
      cv.stroke(segment(x, 188, x, 236), darken(t.panel, .35).alpha(.7), .8);
      cv.stroke(segment(x + 1, 188, x + 1, 236), lighten(t.panel, .25).alpha(.3), .5);
    }
    shadeBelow(cv, {area.x, 189, area.w, 6}, .35);
    wood(cv, roundRect({area.x - 4, 183, area.w + 8, 5}, 1), {area.x, 183, area.w, 5}, t.timber, Grain::Across, 1);
    shade(cv, roundRect({area.x - 4, 231, area.w + 8, 9}), darken(t.panel, .3), {.bevel = .8});
    // The ceiling's edge: boards running back over the room, darker away from the light, and the joists' ends
    // resting on the cornice, each with its lit underside and a shadow on the boards beside it.
    const Color board = darken(t.timber, .2);
    cv.fill(roundRect({area.x, area.y, area.w, 24}),
            Paint::vertical({area.x, area.y, area.w, 24}, {{0, darken(board, .45)}, {.7, darken(board, .12)}, {1, board}}));
    for (double y : {area.y + 7, area.y + 14}) cv.stroke(segment(area.x, y, area.right(), y), darken(board, .5).alpha(.5), .6);
    for (double x = area.x + 20; x < area.right() - 6; x += 46) {
      softShape(cv, roundRect({x + 3, area.y, 12, 22}), kPlum.alpha(.4), 3);
      wood(cv, roundRect({x - 6, area.y - 2, 12, 22}, 1), {x - 6, area.y - 2, 12, 22}, darken(t.timber, .05), Grain::Along, .8);
      cv.fill(roundRect({x - 6, area.y + 17, 12, 3}), lighten(t.timber, .2).alpha(.7));
      cv.fill(roundRect({x + 3, area.y - 2, 3, 22}), kPlum.alpha(.35));
    }
    shade(cv, roundRect({area.x - 4, area.y + 20, area.w + 8, 6}), lighten(t.wall, .15), {.bevel = 1});
  });
}

void studioShell(Canvas& cv) {
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.timber, .3));
  layFloor(cv, t, kFloor);
  backAndSideWalls(cv, [&](Rect r) { studioFace(cv, r); });
  roomDepth(cv, .8);
}

// A wall's fall into shade away from its lamp or window at `source`: the back corners and the band under the
// ceiling go two or three steps darker, so that the lamps' pools read by contrast.
void wallShade(Canvas& cv, Point source) {
  fallOff(cv, {.away = {source, 300, .5, 1.3},
               .ceiling = {43, 34, .42},
               .corners = {.45, .45, 50},
               .wallLeft = 34,
               .wallRight = 446});
}

// Heavy cloth hanging in folds inside `s` from a rod at y `top` to a hem at `bottom`: seeded shadowed folds, each
// with its lit ridge, leaning `lean` units at the hem; the rod's shade under the heading.
void hangingCloth(Canvas& cv, const Shape& s, Color cloth, double x1, double x2, double top, double bottom, double lean,
                  int seed) {
  fabric(cv, s, cloth, 2);
  cv.clip(s, [&] {
    Rng rng(seed);
    for (double x = x1 + 5; x < x2 - 2; x += 6 + rng.uniform(0, 3)) {
      const double foot = lean * (x - x1) / (x2 - x1);
      cv.stroke(svgPath("M" + pt(x, top) + " Q" + pt(x + rng.uniform(-1, 1), (top + bottom) / 2) + " " +
                        pt(x + foot, bottom)),
                darken(cloth, .5).alpha(.85), 1.4);
      cv.stroke(svgPath("M" + pt(x + 2, top) + " Q" + pt(x + 2.5, (top + bottom) / 2) + " " + pt(x + 2.5 + foot, bottom)),
                lighten(cloth, .4).alpha(.35), .8);
    }
    softShape(cv, roundRect({x1, top, x2 - x1, 10}), kPlum.alpha(.45), 4);
  });
}

// A plank shelf on two iron brackets filling r: its top at r's top, the brackets under it.
void bracketShelf(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    for (double x : {r.x + r.w * .13, r.right() - r.w * .13})
      tube(cv, svgPath("M" + pt(x, r.y + 2) + " L" + pt(x, r.bottom()) + " L" + pt(x - 8, r.y + 2)), kIron, 1.4);
    wood(cv, roundRect({r.x, r.y, r.w, 4}, 1), {r.x, r.y, r.w, 4}, t.timber, Grain::Across, .8);
  });
}

// The light a hanging shade throws down: a warm cone of air from its mouth at (x, y), spreading `spread` units
// wide where it meets the boards at `floor`, a bright patch on the wall just under the shade and a pool on the boards.
void pendantCone(Canvas& cv, double x, double y, double spread, double floor) {
  const Shape cone = polygon({{x - 10, y}, {x + 10, y}, {x + spread / 2, floor}, {x - spread / 2, floor}});
  haze(cv, cone, Paint::linear({x, y}, {x, floor}, {{0, Color::hex(0xfff0c8, .7)}, {.5, Color::hex(0xffe2b0, .3)},
                                                    {1, Color::hex(0xffd8a0, .08)}}), 8);
  // On the wall behind, the cone's light as a lit wedge brightest under the shade, the wall beside it a step darker;
  // on the boards, its pool.
  for (double k : {-1.0, 1.0})
    softShape(cv, polygon({{x + k * 14, y - 8}, {x + k * spread * .46, floor}, {x + k * (spread * .46 + 110), floor},
                           {x + k * 150, y - 8}}),
              kPlum.alpha(.2), 16);
  lightPatch(cv, polygon({{x - 12, y}, {x + 12, y}, {x + spread * .42, floor}, {x - spread * .42, floor}}), kLamplight,
             .45, 16);
  lightPatch(cv, ellipse(x, y + 14, 38, 22), kCream, .45, 12);
  lightPatch(cv, ellipse(x, floor + 14, spread * .48, 20), kLamplight, .55, 14);
  lightPatch(cv, ellipse(x, floor + 12, spread * .22, 9), kCream, .3, 8);
}

// The boards nearest the viewer fall into shade at the foot of the picture, so that the floor recedes from it.
void foregroundShade(Canvas& cv) {
  cv.fill(roundRect({0, 280, 480, 40}), Paint::vertical({0, 280, 480, 40}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.16)}}));
}

// ---- wall 0: the print table under the two light boxes ----

// A pendant lamp of white enamel on its flex, the room's own, hung from the ceiling at x.
void enamelPendant(Canvas& cv, double x, double bottom) {
  tube(cv, segment(x, 43, x, bottom - 14), Color::hex(0x2a2426), 1);
  cv.fit({x - 14, bottom - 18, 28, 20}, 28, 20, [&] {
    const double h = 18;
    castShadow(cv, 1.5, 2, 2, .4, [&] {
      shade(cv, svgPath("M9 " + std::to_string(h - 16) + " L19 " + std::to_string(h - 16) + " L28 " +
                        std::to_string(h - 3) + " Q14 " + std::to_string(h + 1) + " 0 " + std::to_string(h - 3) + " Z"),
            Color::hex(0xe8e2d2), {.bevel = 1, .gloss = .6});
    });
    cv.fill(ellipse(14, h - 2.5, 11, 2.4), kHighlight);
    glow(cv, ellipse(14, h - 2, 8, 1.8));
  });
}

// The print table: a long top of pale beech over a shelf of paper boxes seen edge on, on square legs; it stands
// forward of the wall, its top where the camera lies.
void printTable(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 4);
  cv.fit(r, 196, 60, [&] {
    castShadow(cv, 3, 4, 4, .45, [&] {
      for (double x : {8.0, 180.0}) wood(cv, roundRect({x, 8, 8, 52}, 1), {x, 8, 8, 52}, t.timber, Grain::Along, .8);
      wood(cv, roundRect({10, 40, 176, 5}, 1), {10, 40, 176, 5}, darken(t.timber, .15), Grain::Across, .6);
      // On the shelf, one long kraft box of paper with loose sheets over it and a rolled print tied with tape.
      const Color kraft = Color::hex(0x9a7a56);
      shade(cv, roundRect({22, 30, 92, 10}, 1), kraft, {.bevel = .8});
      cv.fill(roundRect({22, 30, 92, 2}), lighten(kraft, .2));
      paper(cv, polygon({{28, 29}, {104, 28}, {108, 30.5}, {26, 31}}), Color::hex(0xefe6d4));
      tube(cv, segment(128, 36.5, 176, 36.5), Color::hex(0xe4dac6), 3.4);
      cv.fill(ellipse(176, 36.5, 1.2, 3.4), Color::hex(0xc8bca6));
      cv.fill(roundRect({150, 33, 3, 7}), Color::hex(0xb0583a).alpha(.8));
      wood(cv, roundRect({0, 0, 196, 9}, 1.5), {0, 0, 196, 9}, lighten(t.floor, .22), Grain::Across, 1.2);
      cv.fill(roundRect({0, 0, 196, 2}), kHighlight.alpha(.3));
    });
    // A paper trimmer at the right end of the top: a board and its arm, nothing on it to read.
    castShadow(cv, 1, 1.5, 1.5, .4, [&] {
      shade(cv, polygon({{142, -1}, {188, -1}, {192, 2}, {138, 2}}), Color::hex(0xe4dcc8), {.bevel = .4});
      tube(cv, segment(146, -2, 186, -6), kSteel, 1.6);
    });
  });
}

// A rubber plant in a glazed pot: a leaning stem with broad glossy leaves, the lower ones drooping, a red sheath
// on the new leaf at its tip.
void rubberPlant(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .45, 3);
  cv.fit(r, 60, 130, [&] {
    const Color leafDark = Color::hex(0x2c5a38), pot = Color::hex(0xb8643e);
    castShadow(cv, 2, 3, 3, .42, [&] {
      tube(cv, svgPath("M30 112 Q26 74 32 40 Q34 26 31 12"), Color::hex(0x5a4a32), 2.2);
      tube(cv, svgPath("M30 84 Q40 70 44 52"), Color::hex(0x5a4a32), 1.6);
      Rng rng(7);
      const auto leaf = [&](double x, double y, double angle, double len, Color c) {
        const double w = len * .38;
        cv.at(x, y, angle, 1, [&] {
          const Shape blade = svgPath("M0 0 C" + pt(len * .25, -w) + " " + pt(len * .8, -w * .85) + " " + pt(len, 0) +
                                      " C" + pt(len * .8, w * .85) + " " + pt(len * .25, w) + " 0 0 Z");
          shade(cv, blade, c, {.bevel = .7, .gloss = .8});
          cv.stroke(segment(1, 0, len * .92, 0), lighten(c, .35).alpha(.8), .7);
          cv.fill(ellipse(len * .45, -w * .35, len * .18, w * .16), kHighlight.alpha(.22));
        });
      };
      for (int i = 0; i < 13; ++i) {
        const double y = 16 + i * 7.2, side = i % 2 ? 1 : -1, len = 17 + i * 1.2 + rng.uniform(0, 5);
        const double droop = 8 + i * 6 + rng.uniform(-8, 8);
        leaf(31 + side, y, side > 0 ? droop : 180 - droop, len, i % 3 == 1 ? darken(leafDark, .15) : leafDark);
      }
      for (int i = 0; i < 3; ++i)
        leaf(44 - i * 3.0, 52 + i * 9.0, -30 + i * 30.0, 18 + i * 2.0, lighten(leafDark, .08));
      shade(cv, svgPath("M31 14 Q29 8 31 4 Q33 8 31 14 Z"), Color::hex(0xa8423a), {.bevel = .4, .gloss = .5});
      // The pot: a glazed bowl on a foot, a rim catching the light.
      shade(cv, svgPath("M12 108 L48 108 Q48 124 40 128 L20 128 Q12 124 12 108 Z"), pot, {.bevel = 1, .gloss = .6});
      cv.fill(roundRect({22, 127, 16, 3}, 1), darken(pot, .3));
      shade(cv, roundRect({10, 104, 40, 6}, 2.5), lighten(pot, .12), {.bevel = .8, .gloss = .5});
      cv.fill(ellipse(30, 106, 17, 1.6), Color::hex(0x3a2418));
    });
  });
}

// A photographer's white umbrella on a lighting stand, opened towards the print table: its silvered inside faces
// the viewer, ribs running out from the shaft to a scalloped rim; a flash head on the stand fires into it.
void reflectorUmbrella(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .36, 2.5);
  cv.fit(r, 100, 160, [&] {
    const Color cloth = Color::hex(0xf2ece0);
    castShadow(cv, 2, 3, 4, .4, [&] {
      // The stand: three legs, a pole in two sections and a clamp, a sandbag over one leg.
      for (double x : {26.0, 74.0, 52.0}) tube(cv, segment(50, 124, x, 160), x == 52 ? darken(kIron, .3) : kIron, 2);
      tube(cv, segment(50, 126, 50, 92), darken(kSteel, .25), 2.6);
      tube(cv, segment(50, 92, 50, 74), kSteel, 2);
      metal(cv, roundRect({47, 90, 6, 5}, 1.5), kIron, .5);
      // The canopy, a shallow bowl seen from inside and a little turned.
      cv.at(46, 50, -12, 1, [&] {
        std::string rim;
        const int ribs = 8;
        for (int k = 0; k <= ribs; ++k) {
          const double a = k * 2 * 3.14159265 / ribs, b = (k + .5) * 2 * 3.14159265 / ribs;
          const double x = 42 * std::cos(a), y = 36 * std::sin(a);
          rim += (k == 0 ? "M" : " L") + pt(x, y);
          if (k < ribs) rim += " Q" + pt(33 * std::cos(b), 28 * std::sin(b)) + " " +
                               pt(42 * std::cos(a + 2 * 3.14159265 / ribs), 36 * std::sin(a + 2 * 3.14159265 / ribs));
        }
        const Shape canopy = svgPath(rim + " Z");
        shade(cv, canopy, cloth, {.bevel = 1.2});
        cv.clip(canopy, [&] {
          cv.fill(ellipse(6, 4, 40, 34), Paint::radial({6, 4}, 40, {{0, Color::hex(0xf4f0ea)},
                                                                     {.7, Color::hex(0xd8d4cc)},
                                                                     {1, Color::hex(0xb8b0a8)}}));
          for (int k = 0; k < ribs; ++k) {
            const double a = k * 2 * 3.14159265 / ribs;
            cv.stroke(segment(6, 4, 42 * std::cos(a), 36 * std::sin(a)), Color::hex(0x8a8690).alpha(.6), .8);
          }
          softShape(cv, ellipse(-6, -10, 16, 10), kHighlight.alpha(.5), 6);
        });
        tube(cv, segment(6, 4, 40, 30), darken(kSteel, .3), 1.4);
        metal(cv, ellipse(6, 4, 3), kSteel, .5);
      });
      // The flash head on the stand's top, its tube towards the canopy.
      metal(cv, roundRect({42, 66, 18, 11}, 5), Color::hex(0xd8d4cc), .8);
      shade(cv, ellipse(42, 71.5, 3, 5.5), Color::hex(0xfff8e8), {.bevel = .4, .gloss = .6});
      tube(cv, svgPath("M60 76 Q70 96 52 104"), Color::hex(0x2a2426), 1);
    });
  });
}

}  // namespace

void printSheet(Canvas& cv, Rect r, Color tone, int subject) {
  // Drawn about the sheet's top centre; the subjects are laid out in fractions of the image, so that a print reads
  // the same pinned small on a wall as lying large on the desk.
  cv.at(r.centerX(), r.y, 0, 1, [&] {
    const Rect sheet{-r.w / 2, 0, r.w, r.h};
    castShadow(cv, 1.5, 2.5, 2.5, .4, [&] { paper(cv, roundRect(sheet, .5), Color::hex(0xf2eadc)); });
    const Rect im = sheet.inset(std::max(2.0, std::min(r.w, r.h) * .08));
    const auto at = [&](double u, double v) { return Point{im.x + u * im.w, im.y + v * im.h}; };
    const double unit = std::min(im.w, im.h);
    const Color light = lighten(tone, .4), dark = darken(tone, .5), ink = darken(tone, .7);
    cv.clip(roundRect(im), [&] {
      if (subject == 0) {  // a head and shoulders against a lit studio backdrop
        const Point c = at(.5, .4);
        cv.fill(roundRect(im), Paint::radial(at(.4, .3), im.h * .9, {{0, light}, {.6, tone}, {1, dark}}));
        const Point s1 = at(.02, 1.02), s2 = at(.98, 1.02), l = at(.2, .74), rr = at(.8, .74);
        cv.fill(svgPath("M" + pt(s1.x, s1.y) + " Q" + pt(l.x, l.y - unit * .02) + " " + pt(c.x, l.y - unit * .06) +
                        " Q" + pt(rr.x, rr.y - unit * .02) + " " + pt(s2.x, s2.y) + " Z"),
                Paint::linear(at(0, .7), at(1, 1), {{0, darken(tone, .35)}, {1, ink}}));
        cv.fill(polygon({at(.42, .7), at(.58, .7), at(.5, .88)}), lighten(tone, .3));  // the shirt's collar
        cv.fill(roundRect({c.x - unit * .07, c.y + unit * .1, unit * .14, unit * .22}), darken(tone, .15));
        const double rx = unit * .17, ry = unit * .22;
        cv.fill(ellipse(c.x, c.y, rx, ry), Paint::linear({c.x - rx, c.y - ry}, {c.x + rx, c.y + ry},
                                                          {{0, lighten(tone, .3)}, {1, darken(tone, .2)}}));
        cv.clip(ellipse(c.x, c.y - ry * .05, rx * 1.08, ry * 1.06), [&] {  // the hair, parted on the left
          cv.fill(svgPath("M" + pt(c.x - rx * 1.2, c.y) + " Q" + pt(c.x - rx * .6, c.y - ry * .55) + " " +
                          pt(c.x - rx * .2, c.y - ry * .62) + " Q" + pt(c.x + rx * .7, c.y - ry * .5) + " " +
                          pt(c.x + rx * 1.2, c.y - ry * .1) + " L" + pt(c.x + rx * 1.2, c.y - ry * 1.2) + " L" +
                          pt(c.x - rx * 1.2, c.y - ry * 1.2) + " Z"),
                  ink);
        });
        for (double k : {-1.0, 1.0}) cv.fill(ellipse(c.x + k * rx * .38, c.y + ry * .05, rx * .1, ry * .06), ink);
      } else if (subject == 1) {  // a stone bridge over a river, hills beyond
        cv.fill(roundRect(im), Paint::linear(at(0, 0), at(0, .55), {{0, light}, {1, tone}}));
        cv.fill(svgPath("M" + pt(im.x, at(0, .5).y) + " Q" + pt(at(.3, .28).x, at(.3, .28).y) + " " +
                        pt(at(.6, .44).x, at(.6, .44).y) + " Q" + pt(at(.8, .36).x, at(.8, .36).y) + " " +
                        pt(im.right(), at(0, .42).y) + " L" + pt(im.right(), at(0, .6).y) + " L" +
                        pt(im.x, at(0, .6).y) + " Z"),
                darken(tone, .2));
        cv.fill(roundRect({im.x, at(0, .6).y, im.w, im.h * .4}), Paint::linear(at(0, .6), at(0, 1),
                                                                                {{0, darken(tone, .1)}, {1, dark}}));
        for (int i = 0; i < 4; ++i) {  // the river's glints
          const Point g = at(.15 + i * .22, .72 + (i % 2) * .1);
          cv.fill(roundRect({g.x, g.y, im.w * .12, unit * .025}), light.alpha(.7));
        }
        const Point d1 = at(-.05, .56), d2 = at(1.05, .56), top = at(.5, .34);
        cv.fill(svgPath("M" + pt(d1.x, d1.y) + " Q" + pt(top.x, top.y) + " " + pt(d2.x, d2.y) + " L" +
                        pt(d2.x, d2.y + unit * .12) + " L" + pt(at(.78, 0).x, d2.y + unit * .12) + " Q" +
                        pt(top.x, top.y + unit * .16) + " " + pt(at(.22, 0).x, d1.y + unit * .12) + " L" +
                        pt(d1.x, d1.y + unit * .12) + " Z"),
                ink);
        cv.fill(roundRect({at(.22, 0).x, d1.y + unit * .1, im.w * .56, unit * .04}), ink.alpha(.35));
      } else {  // a lone tree on a hill under a pale sky
        cv.fill(roundRect(im), Paint::linear(at(0, 0), at(0, 1), {{0, light}, {1, tone}}));
        cv.fill(ellipse(at(.6, 1.15).x, at(.6, 1.15).y, im.w * .9, im.h * .45),
                Paint::linear(at(0, .7), at(0, 1), {{0, darken(tone, .25)}, {1, dark}}));
        const Point foot = at(.55, .74);
        cv.fill(polygon({{foot.x - unit * .04, foot.y}, {foot.x + unit * .04, foot.y},
                         {foot.x + unit * .02, foot.y - im.h * .3}, {foot.x - unit * .02, foot.y - im.h * .3}}),
                ink);
        const double cr = unit * .2;
        for (auto [u, v, k] : {std::tuple{-.9, .2, .8}, std::tuple{.9, .25, .8}, std::tuple{0.0, -.4, 1.0},
                               std::tuple{-.4, -.05, 1.0}, std::tuple{.45, -.1, .9}}) {
          const Point q{foot.x + u * cr, foot.y - im.h * .34 + v * cr};
          cv.fill(ellipse(q.x, q.y, cr * k, cr * k * .85),
                  Paint::linear({q.x - cr, q.y - cr}, {q.x + cr, q.y + cr}, {{0, darken(tone, .3)}, {1, ink}}));
        }
      }
      innerShadow(cv, roundRect(im), unit * .03, unit * .08, .35);  // the print's own darker corners
    });
  });
}

namespace {

// Prints pegged to dry on a line along the wall: three of unlike size and subject, soft sepia and blue, none with
// anything to read.
void dryingPrints(Canvas& cv, double x1, double x2, double y) {
  const double sag = 6;
  const auto lineY = [&](double x) {
    const double u = (x - x1) / (x2 - x1);
    return y + 4 * sag * u * (1 - u);
  };
  cv.stroke(svgPath("M" + pt(x1, y) + " Q" + pt((x1 + x2) / 2, y + 2 * sag) + " " + pt(x2, y)),
            Color::hex(0x4a3a30), .8);
  for (double x : {x1, x2}) metal(cv, ellipse(x, y, 1.6), kBrass, .4);
  struct Print {
    double at, w, h, tilt;
    Color tone;
    int subject;
  };
  const Print prints[] = {{.18, 24, 30, -3, Color::hex(0xcaa880), 0},
                          {.5, 32, 24, 2, Color::hex(0x9aacb4), 1},
                          {.8, 22, 28, -1, Color::hex(0xd4b890), 2}};
  for (const Print& p : prints) {
    const double cx = x1 + (x2 - x1) * p.at, top = lineY(cx);
    cv.at(cx, top, p.tilt, 1, [&] {
      printSheet(cv, {-p.w / 2, 1, p.w, p.h}, p.tone, p.subject);
      // The wooden peg that holds it.
      wood(cv, roundRect({-1.6, -3, 3.2, 8}, 1), {-1.6, -3, 3.2, 8}, Color::hex(0xc8a070), Grain::Along, .3);
    });
  }
}

// The flash's spare flex coiled on the boards in the foreground: one end runs back to the umbrella stand's foot at
// `stand`, the other ends in a plug lying beside the coil.
void cableCoil(Canvas& cv, double x, double y, Point stand) {
  const Color flex = Color::hex(0x2a2426);
  softShape(cv, ellipse(x + 3, y + 3, 26, 7), kPlum.alpha(.35), 3);
  castShadow(cv, 1, 2, 2, .45, [&] {
    tube(cv, svgPath("M" + pt(x - 18, y - 3) + " Q" + pt(x - 30, y - 24) + " " + pt((x + stand.x) / 2 - 14, (y + stand.y) / 2) +
                     " Q" + pt(stand.x - 6, stand.y + 12) + " " + pt(stand.x, stand.y)),
         flex, 1.6);
    for (int k = 0; k < 3; ++k) tube(cv, ellipse(x + k * 2.5, y - k * .8, 22 - k * 2.0, 6 - k * .5), flex, 1.8);
    tube(cv, svgPath("M" + pt(x + 20, y + 2) + " Q" + pt(x + 32, y + 8) + " " + pt(x + 40, y + 7)), flex, 1.8);
    // The plug: a black body and two brass pins.
    cv.at(x + 44, y + 6.5, -8, 1, [&] {
      shade(cv, roundRect({-5, -3.5, 10, 7}, 2), Color::hex(0x3a3436), {.bevel = .6, .gloss = .4});
      for (double py : {-1.6, 1.6}) metal(cv, roundRect({5, py - .6, 4, 1.2}, .4), kBrass, .3);
    });
  });
}

// The iron ledge and two angle brackets that carry a light box under its housing: a flat bar across the housing's
// foot, each bracket's upright screwed to the wall and its strut rising to the bar.
void lightBoxBrackets(Canvas& cv, Rect glass) {
  const Rect rim = glass.inset(-8);
  const double bar = rim.bottom() + 3;
  castShadow(cv, 2, 3, 4, .5, [&] {
    for (double x : {rim.x + 16, rim.right() - 18}) {
      metal(cv, roundRect({x - 1.6, bar, 3.2, 18}, 1), kIron, .5);
      tube(cv, svgPath("M" + pt(x, bar + 16) + " Q" + pt(x + 2, bar + 6) + " " + pt(x + 11, bar + 1)), kIron, 1.6);
      for (double y : {bar + 6, bar + 14}) cv.fill(ellipse(x, y, .8), darken(kSteel, .2));
    }
    metal(cv, roundRect({rim.x + 4, bar - 1, rim.w - 4, 3.2}, .8), kIron, .6);
  });
}

// A photographic enlarger standing on the table's end: a baseboard with its easel, a square iron column, and the
// lamp house on its bracket over a folded bellows and a lens pointing down at the easel.
void enlarger(Canvas& cv, Rect r) {
  cv.fit(r, 40, 100, [&] {
    const Color enamel = Color::hex(0x3a3a40);
    castShadow(cv, 2, 3, 4, .45, [&] {
      wood(cv, roundRect({0, 92, 40, 8}, 1), {0, 92, 40, 8}, lighten(t.timber, .1), Grain::Across, .8);
      paper(cv, roundRect({12, 90, 24, 3}, .5), Color::hex(0xefe6d4));
      metal(cv, roundRect({4, 4, 5, 90}, 1), enamel, .8);
      metal(cv, roundRect({7, 26, 14, 6}, 1), kSteel, .5);
      shade(cv, roundRect({16, 10, 20, 20}, 3), enamel, {.bevel = 1, .gloss = .4});
      shade(cv, roundRect({20, 4, 12, 7}, 2), darken(enamel, .1), {.bevel = .6});
      for (int k = 0; k < 4; ++k) shade(cv, roundRect({18 + k * .5, 30 + k * 4.0, 16 - k * 1.0, 4}, 1), Color::hex(0x2a2426), {.bevel = .4});
      metal(cv, roundRect({21, 46, 10, 8}, 2), kSteel, .6);
      shade(cv, ellipse(26, 55, 4, 1.4), Color::hex(0x101014), {.bevel = -.3});
    });
    cv.fill(ellipse(22, 14, 5, 3), kHighlight.alpha(.25));
  });
}

void wall0(Canvas& cv) {
  wallShade(cv, {313, 110});
  ragRug(cv, 130, 350, .3, .78, kRags);
  pendantCone(cv, 313, 96, 300, 250);
  dryingPrints(cv, 44, 180, 78);
  for (const Rect glass : {Rect(kLight1Glass), Rect(kLight2Glass)}) lightBoxBrackets(cv, glass);
  lightBox(cv, kLight1Glass);
  lightBox(cv, kLight2Glass);
  enamelPendant(cv, 313, 96);
  reflectorUmbrella(cv, {40, 90, 100, 160});
  printTable(cv, kPrintTable);
  enlarger(cv, {141, 152, 34, 92});
  // A square of white card on the table under the camera, lit, so that the camera stands out on it.
  softShape(cv, roundRect({176, 243, 50, 5}, 1), kCream.alpha(.75), 1.2);
  cableCoil(cv, 96, 298, {92, 252});
  // The rubber plant stands forward of the table's end, nearer than the wall, its leaves over the skirting; its pot
  // stands on the boards clear of the foot of the picture.
  rubberPlant(cv, {370, 170, 54, 118});
  foregroundShade(cv);
}

// ---- wall 1: the paper backdrop on its roller, the posing chair and the studio lamp ----

void backdrop(Canvas& cv, Rect r) {
  cv.fit(r, 240, 200, [&] {
    castShadow(cv, 2, 4, 5, .4, [&] {
      // The paper falls from the front of the roll and sweeps forward over the floor, its foot a shallow curve
      // nearer the viewer in the middle than at its edges.
      const Shape sheet = svgPath("M8 12 L232 12 L232 156 Q233 182 240 192 Q120 204 0 192 Q7 182 8 156 Z");
      cv.fill(sheet, Paint::linear({0, 12}, {0, 200}, {{0, darken(kBackdrop, .28)}, {.45, darken(kBackdrop, .06)},
                                                        {.74, kBackdrop}, {.8, darken(kBackdrop, .16)},
                                                        {1, lighten(kBackdrop, .12)}}));
      cv.clip(sheet, [&] {
        // Its edges fall off into shade, away from the lamp.
        cv.fill(roundRect({0, 0, 240, 200}), Paint::linear({0, 0}, {240, 0}, {{0, kPlum.alpha(.32)}, {.3, kPlum.alpha(.04)},
                                                                               {.8, kPlum.alpha(0)}, {1, kPlum.alpha(.18)}}));
        // Broad folds down the fall, each a soft shadowed trough beside a lit ridge, fading out in the sweep; a
        // sag across the top where the cloth hangs slack between the roll's ends.
        Rng folds(1010);
        for (double x = 18; x < 230; x += 22 + folds.uniform(0, 10)) {
          const double w = 6 + folds.uniform(0, 5), lean = folds.uniform(-4, 4);
          softShape(cv, svgPath("M" + pt(x - w / 2, 14) + " Q" + pt(x - w / 2 + lean, 90) + " " + pt(x - w + lean * 2, 150) +
                                " L" + pt(x + w + lean * 2, 150) + " Q" + pt(x + w / 2 + lean, 90) + " " + pt(x + w / 2, 14) + " Z"),
                    darken(kBackdrop, .4).alpha(.32), 5);
          softShape(cv, svgPath("M" + pt(x + w / 2 + 1, 14) + " Q" + pt(x + w / 2 + 2 + lean, 90) + " " + pt(x + w + 3 + lean * 2, 148) +
                                " L" + pt(x + w + 6 + lean * 2, 148) + " Q" + pt(x + w / 2 + 5 + lean, 90) + " " + pt(x + w / 2 + 4, 14) + " Z"),
                    lighten(kBackdrop, .4).alpha(.22), 3);
        }
        softShape(cv, svgPath("M8 14 Q120 40 232 14 L232 26 Q120 52 8 26 Z"), darken(kBackdrop, .3).alpha(.3), 8);
        softShape(cv, svgPath("M20 30 Q120 54 220 30 L220 34 Q120 58 20 34 Z"), lighten(kBackdrop, .3).alpha(.25), 4);
        // The studio lamp's pool on the paper behind the sitter's chair: a broad glow and a creamy heart.
        softShape(cv, ellipse(124, 118, 86, 66), lighten(kBackdrop, .35).alpha(.6), 30);
        softShape(cv, ellipse(128, 112, 50, 40), lighten(kBackdrop, .55).alpha(.55), 22);
        softShape(cv, ellipse(132, 108, 24, 20), kCream.alpha(.35), 14);
        // The sweep: the paper's bend from the wall to the floor, a band of shade under a lit lip, the curve
        // rising to the sides as the sheet is pulled forward in the middle.
        softShape(cv, svgPath("M0 150 Q120 164 240 150 L240 166 Q120 180 0 166 Z"), darken(kBackdrop, .35).alpha(.45), 7);
        softShape(cv, svgPath("M0 168 Q120 183 240 168 L240 174 Q120 189 0 174 Z"), lighten(kBackdrop, .3).alpha(.45), 4);
        // Creases where the paper was rolled down unevenly: each a dark fold beside its lit edge.
        const struct {
          double x1, y1, cx, cy, x2, y2;
        } creases[] = {{58, 12, 64, 60, 56, 124}, {196, 12, 190, 44, 198, 88}, {30, 120, 46, 140, 40, 160},
                       {176, 132, 186, 148, 212, 158}};
        for (const auto& c : creases) {
          cv.stroke(svgPath("M" + pt(c.x1, c.y1) + " Q" + pt(c.cx, c.cy) + " " + pt(c.x2, c.y2)),
                    darken(kBackdrop, .3).alpha(.45), 1.4);
          cv.stroke(svgPath("M" + pt(c.x1 + 2, c.y1) + " Q" + pt(c.cx + 2, c.cy) + " " + pt(c.x2 + 2, c.y2)),
                    lighten(kBackdrop, .3).alpha(.35), .8);
        }
      });
      cv.stroke(sheet, darken(kBackdrop, .35), .8);
      // The roll itself on its crossbar: the unused paper wound thick, its end showing the turns, and the sheet's
      // curl where it leaves the roll's front, lit along its lip, shading the paper under it.
      tube(cv, segment(-2, 7, 242, 7), Color::hex(0x3a3a40), 3);
      shade(cv, roundRect({6, 0, 228, 14}, 7), darken(kBackdrop, .05), {.bevel = 1.2, .gloss = .4});
      cv.fill(roundRect({6, 2, 228, 2}), lighten(kBackdrop, .3).alpha(.6));
      cv.clip(sheet, [&] { softShape(cv, roundRect({8, 12, 224, 7}), kPlum.alpha(.45), 3); });
      shade(cv, svgPath("M8 10 Q120 16 232 10 L232 15 Q120 21 8 15 Z"), kBackdrop, {.bevel = .8});
      cv.stroke(svgPath("M10 15 Q120 21 230 15"), lighten(kBackdrop, .35).alpha(.7), .7);
      for (double x : {-6.0, 236.0}) metal(cv, roundRect({x, -1, 10, 16}, 2), kIron, .6);
      for (double r : {6.0, 4.0, 2.0}) cv.stroke(ellipse(236, 7.5, r * .5, r), darken(kBackdrop, .3), .5);
    });
  });
}

// A bentwood posing chair, its round seat a little turned.
void posingChair(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  cv.fit(r, 50, 80, [&] {
    const Color bent = Color::hex(0x4a2e22);
    castShadow(cv, 2, 2, 3, .42, [&] {
      for (double x : {6.0, 44.0}) tube(cv, segment(x, 44, x + (x < 25 ? -3 : 3), 80), bent, 2.6);
      tube(cv, segment(20, 46, 18, 78), darken(bent, .3), 2.2);
      tube(cv, svgPath("M8 44 Q4 10 25 4 Q46 10 42 44"), bent, 3);
      tube(cv, svgPath("M12 40 Q10 18 25 14 Q40 18 38 40"), bent, 2);
      wood(cv, ellipse(25, 45, 22, 6), {3, 39, 44, 12}, lighten(bent, .2), Grain::Across, 1);
      tube(cv, ellipse(25, 64, 17, 3.5), bent, 1.6);
    });
  });
}

// A plaster column for a portrait's elbow, a fern-like spray in a vase on it.
void plasterColumn(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  cv.fit(r, 40, 110, [&] {
    const Color stone = Color::hex(0xe0d6c4);
    castShadow(cv, 2, 3, 3, .42, [&] {
      shade(cv, roundRect({2, 100, 36, 10}, 1), darken(stone, .1), {.bevel = 1});
      shade(cv, roundRect({8, 40, 24, 62}), stone, {.bevel = 1});
      for (double x = 12; x < 30; x += 5) cv.stroke(segment(x, 42, x, 100), darken(stone, .2).alpha(.6), .8);
      shade(cv, roundRect({2, 34, 36, 8}, 1), darken(stone, .05), {.bevel = 1});
      shade(cv, svgPath("M14 34 Q10 20 20 14 Q30 20 26 34 Z"), Color::hex(0x8a4a5a), {.bevel = .8, .gloss = .5});
      Rng rng(5);
      for (int i = 0; i < 7; ++i) {
        const double a = -60 + i * 20.0;
        cv.at(20, 15, a, 1, [&] {
          shade(cv, svgPath("M0 0 Q3 -8 0 -" + std::to_string(14 + rng.uniform(0, 6)) + " Q-3 -8 0 0 Z"), kLeaf,
                {.bevel = .4});
        });
      }
    });
  });
}

// A round collapsible reflector, gold one side, leaning on the wall: a sprung rim round pleated foil.
void foldingReflector(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .42, 2.5);
  cv.fit(r, 60, 64, [&] {
    castShadow(cv, 3, 3, 4, .45, [&] {
      cv.at(30, 32, -8, 1, [&] {
        const Shape disc = ellipse(0, 0, 26, 31);
        shade(cv, disc, Color::hex(0xd8a848), {.bevel = 1.2, .gloss = .9});
        cv.fill(disc, Paint::radial({-8, -10}, 40, {{0, Color::hex(0xfff0c0, .55)}, {.45, Color::hex(0xe0b050, 0)},
                                                   {1, Color::hex(0x6a4a20, .55)}}));
        cv.clip(disc, [&] {
          for (int k = 0; k < 8; ++k) {  // the seams between the gores of cloth
            const double a = k * std::numbers::pi / 4;
            cv.stroke(segment(0, 0, 30 * std::cos(a), 34 * std::sin(a)), darken(Color::hex(0xd8a848), .35).alpha(.5), .6);
          }
          Rng rng(12);
          for (int i = 0; i < 9; ++i) {
            const double a = i * 40 + rng.uniform(-10, 10);
            cv.at(0, 0, a, 1, [&] {
              cv.stroke(svgPath("M0 0 Q8 " + std::to_string(rng.uniform(-6, 6)) + " 30 2"),
                        darken(Color::hex(0xd8a848), .3).alpha(.45), .8);
            });
          }
          softShape(cv, ellipse(-9, -12, 10, 14), kHighlight.alpha(.7), 5);
        });
        tube(cv, disc, Color::hex(0x2a2426), 1.6);
      });
    });
  });
}

// A canvas sandbag to steady a stand, stitched down its middle, its strap on top.
void sandbag(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 2);
  cv.fit(r, 40, 20, [&] {
    castShadow(cv, 1, 1.5, 2, .45, [&] {
      const Color canvas = Color::hex(0x7a6a48);
      fabric(cv, svgPath("M2 20 Q-1 9 8 8 L32 8 Q41 9 38 20 Z"), canvas, 1.4);
      cv.stroke(segment(20, 9, 20, 19), darken(canvas, .35), .8);
      tube(cv, svgPath("M13 9 Q20 1 27 9"), Color::hex(0x3a3028), 1.6);
    });
  });
}

// A print hung in a frame of `frameColor` with a cream mount, the studio's own work: one picture, soft, nothing to
// read; its cord goes up to a pin above it.
void framedPrint(Canvas& cv, Rect r, Color frameColor, Color tone, int subject) {
  castShadow(cv, 2, 3, 4, .45, [&] { shade(cv, roundRect(r, 1), frameColor, {.bevel = 1.4, .gloss = .4}); });
  const Rect mount = r.inset(std::max(2.0, r.w * .07));
  paper(cv, roundRect(mount), Color::hex(0xeee4cc));
  innerShadow(cv, roundRect(mount), 1.5, 2, .45);
  printSheet(cv, mount.inset(std::max(2.0, mount.w * .1)), tone, subject);
}

// A photographer's apple box: a plywood crate on its side to stand a sitter on, a hand hole in its end.
void appleBox(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3);
  cv.fit(r, 60, 34, [&] {
    const Color ply = Color::hex(0xc8a070);
    castShadow(cv, 2, 3, 4, .45, [&] {
      wood(cv, polygon({{0, 10}, {44, 10}, {44, 34}, {0, 34}}), {0, 10, 44, 24}, ply, Grain::Across, 1);
      wood(cv, polygon({{44, 10}, {60, 2}, {60, 26}, {44, 34}}), {44, 2, 16, 32}, darken(ply, .2), Grain::Along, .8);
      wood(cv, polygon({{0, 10}, {16, 2}, {60, 2}, {44, 10}}), {0, 2, 60, 8}, lighten(ply, .15), Grain::Across, .6);
      shade(cv, roundRect({14, 18, 16, 6}, 3), Color::hex(0x3a2a20), {.bevel = -.6});
      for (double x : {2.0, 42.0}) cv.stroke(segment(x, 11, x, 33), darken(ply, .35).alpha(.6), .6);
    });
  });
}

// A plaster bust for a sitter to pose by: a head turned a little left on a long neck, the shoulders cut square,
// on a turned socle.
void plasterBust(Canvas& cv, Rect r) {
  cv.fit(r, 30, 40, [&] {
    const Color stone = Color::hex(0xe4dccc);
    castShadow(cv, 1.5, 2, 3, .45, [&] {
      shade(cv, roundRect({8, 35, 14, 5}, 1), darken(stone, .12), {.bevel = .8});
      shade(cv, svgPath("M11 35 Q15 32 19 35 Z"), darken(stone, .08), {.bevel = .5});
      shade(cv, svgPath("M2 33 Q2 24 11 22 L19 22 Q28 24 28 33 Z"), stone, {.bevel = 1});
      shade(cv, roundRect({12, 14, 7, 10}, 2), darken(stone, .06), {.bevel = .6});
      shade(cv, ellipse(14.5, 9.5, 6.5, 8.2), stone, {.bevel = 1, .gloss = .3});
      shade(cv, svgPath("M8.5 8 Q9 1 15 1.3 Q21 1.8 21 7 Q17 4 13 5 Q10 6 8.5 8 Z"), darken(stone, .1), {.bevel = .5});
      cv.fill(ellipse(8.6, 10.5, 1, 1.6), darken(stone, .1));  // the nose, the head being turned
    });
    softShape(cv, ellipse(17.5, 10, 3, 6), kPlum.alpha(.18), 2);
  });
}

// A shelf over the lamp with the bust, a folded grey cloth and a stoneware jar of brushes.
void bustShelf(Canvas& cv, Rect r) {
  bracketShelf(cv, {r.x, r.bottom() - 12, r.w, 12});
  const double y = r.bottom() - 12;
  plasterBust(cv, {r.x + 4, y - 36, 27, 36});
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    fabric(cv, roundRect({r.x + 31, y - 7, 18, 7}, 1.5), Color::hex(0x8a8690), 1);
    cv.fill(roundRect({r.x + 31, y - 4, 18, 1}), lighten(Color::hex(0x8a8690), .25).alpha(.6));
    for (double k : {-2.5, 0.0, 2.0})
      tube(cv, segment(r.x + 58, y - 10, r.x + 58 + k * 1.5, y - 19 + std::abs(k)), Color::hex(0x8a5a3a), .8);
    shade(cv, roundRect({r.x + 54, y - 11, 8, 11}, 2), Color::hex(0x7a6a58), {.bevel = .8, .gloss = .3});
  });
}

void wall1(Canvas& cv) {
  wallShade(cv, {372, 120});
  backdrop(cv, {110, 68, 240, 194});
  // The lamp on the right throws the chair's shadow left: along the paper's sweep from the chair's feet, then bent
  // up the paper where it rises, its back a soft ring, softest where it lies farthest from the chair.
  softShape(cv, svgPath("M214 256 L250 256 Q226 248 204 242 Q188 240 178 238 Q170 236 166 232 L170 240 Q190 252 214 256 Z"),
            kPlum.alpha(.5), 4);
  softShape(cv, svgPath("M170 236 Q164 222 160 206 Q158 186 172 182 Q186 184 188 204 Q190 222 196 240 Z"),
            kPlum.alpha(.34), 8);
  softShape(cv, ellipse(174, 204, 7, 13), lighten(kBackdrop, .2).alpha(.12), 5);
  floorShadow(cv, 232, 256, 44, 10, 372);
  // The lamp's beam through the air to the paper, and its bright spot on the chair's back and seat.
  haze(cv, polygon({{366, 112}, {376, 138}, {270, 236}, {214, 150}}),
       Paint::linear({372, 124}, {240, 190}, {{0, Color::hex(0xfff0d0, .22)}, {1, Color::hex(0xfff0d0, .04)}}), 10);
  posingChair(cv, {208, 176, 48, 80});
  lightPatch(cv, ellipse(240, 200, 22, 30), kLamplight, .35, 8);
  plasterColumn(cv, {50, 132, 40, 110});
  foldingReflector(cv, {84, 186, 46, 56});
  studioLamp(cv, {362, 98, 56, 140}, Color::hex(0xc8ccd0), true);
  lampAir(cv, {372, 124}, 24, .6);
  sandbag(cv, {402, 228, 30, 15});
  framedPrint(cv, {40, 78, 58, 44}, Color::hex(0x2a2426), Color::hex(0xb89878), 0);
  bustShelf(cv, {364, 62, 76, 50});
  appleBox(cv, {300, 270, 64, 36});
  foregroundShade(cv);
}

// ---- wall 2: the north window and the sofa ----

void northWindow(Canvas& cv, Rect r) {
  cv.fit(r, 120, 140, [&] {
    castShadow(cv, 2, 3, 4, .4, [&] {
      shade(cv, roundRect({0, 0, 120, 132}, 2), lighten(t.panel, .15), {.bevel = 1.5});
    });
    const Rect glassBox{8, 8, 104, 116};
    cv.fill(roundRect(glassBox), Paint::linear({0, 8}, {0, 124}, {{0, Color::hex(0x8ab4d8)}, {.6, Color::hex(0xc8dce0)},
                                                                   {1, Color::hex(0xe8dcc8)}}));
    // The town across the street in the even north light: a far row of slate roofs gone blue with distance, a
    // nearer tiled roof with its chimney stack and pots, a tree's crown between them.
    cv.clip(roundRect(glassBox), [&] {
      softShape(cv, ellipse(34, 28, 30, 9), kCream.alpha(.6), 6);
      softShape(cv, ellipse(90, 44, 24, 6), kCream.alpha(.45), 5);
      const Color far = Color::hex(0x8a9cb0), slate = Color::hex(0x6a7488), tile = Color::hex(0x8e5444);
      shade(cv, polygon({{8, 86}, {22, 74}, {44, 74}, {54, 84}, {70, 72}, {96, 72}, {112, 82}, {112, 124}, {8, 124}}), far,
            {.bevel = 0, .outline = false});
      for (double x = 12; x < 110; x += 14) cv.fill(roundRect({x, 90, 5, 6}), lighten(far, .25).alpha(.8));
      cv.fill(roundRect({8, 70, 104, 54}), Paint::vertical({8, 70, 104, 54}, {{0, Color::hex(0xe8eef0, .5)}, {1, Color::hex(0xe8eef0, .15)}}));
      // A plane tree in the street: a forked trunk and a crown of leafy clumps, each lit on its upper left and
      // shaded beneath, the far clumps paler with the distance.
      const Color bark = Color::hex(0x5a4a3e), leaf = Color::hex(0x4e7444);
      tube(cv, svgPath("M55 104 L55 88 Q54 82 48 76"), bark, 2.6);
      tube(cv, svgPath("M55 90 Q58 82 64 78"), bark, 1.8);
      Rng rng(44);
      const struct {
        double x, y, r, k;
      } clumps[] = {{44, 70, 9, .12}, {66, 70, 8, .12}, {55, 62, 10, .06}, {47, 80, 9, 0}, {63, 80, 9, 0},
                    {55, 74, 10, -.04}};
      for (const auto& c : clumps) {
        const Color g = c.k > 0 ? lighten(leaf, c.k) : darken(leaf, -c.k);
        const Shape clump = ellipse(c.x, c.y, c.r, c.r * .85);
        shade(cv, clump, g, {.bevel = .8, .outline = false});
        cv.clip(clump, [&] {
          softShape(cv, ellipse(c.x + c.r * .3, c.y + c.r * .45, c.r * .9, c.r * .5), darken(leaf, .35).alpha(.5), 2);
          for (int i = 0; i < 5; ++i)
            cv.fill(ellipse(c.x - c.r * .35 + rng.uniform(-3, 3), c.y - c.r * .3 + rng.uniform(-3, 3), 1.8, 1.3),
                    lighten(g, .3).alpha(.6));
        });
      }
      const Shape roof = polygon({{-2, 124}, {-2, 98}, {30, 88}, {70, 100}, {70, 124}});
      shade(cv, roof, tile, {.bevel = .6});
      cv.clip(roof, [&] {
        for (double y = 92; y < 124; y += 4) cv.stroke(segment(-2, y + 6, 70, y + 14), darken(tile, .4).alpha(.7), .8);
        cv.fill(roundRect({-2, 86, 72, 38}), Paint::vertical({-2, 86, 72, 38}, {{0, Color::hex(0xf0d8b0, .35)}, {1, kPlum.alpha(.35)}}));
      });
      shade(cv, polygon({{66, 124}, {66, 104}, {92, 96}, {118, 104}, {118, 124}}), slate, {.bevel = .6});
      for (double x : {76.0, 98.0}) {  // the slate house's windows, a lit sash in each
        shade(cv, roundRect({x, 108, 8, 10}, .5), Color::hex(0x3a4250), {.bevel = -.3, .outline = false});
        cv.fill(roundRect({x + 1, 109, 6, 3}), Color::hex(0xc8d4dc, .6));
      }
      shade(cv, roundRect({40, 78, 10, 16}), Color::hex(0x8a5a48), {.bevel = .5});
      for (double x : {42.0, 47.0}) shade(cv, roundRect({x - 1.5, 73, 3.4, 6}, .8), Color::hex(0xb87a58), {.bevel = .3});
      softShape(cv, svgPath("M44 72 Q40 60 48 50 Q52 42 46 32"), kCream.alpha(.4), 3);
    });
    innerShadow(cv, roundRect(glassBox), 2, 3, .35);
    for (double x : {42.0, 78.0}) shade(cv, roundRect({x - 2, 8, 4, 116}), lighten(t.panel, .2), {.bevel = .6});
    shade(cv, roundRect({8, 62, 104, 4}), lighten(t.panel, .2), {.bevel = .6});
    castShadow(cv, 0, 2, 2, .4, [&] {
      wood(cv, roundRect({-6, 128, 132, 8}, 1), {-6, 128, 132, 8}, lighten(t.panel, .1), Grain::Across, 1);
    });
  });
}

// A low sofa in rust velvet: a buttoned back, a rolled arm each end, a deep seat left bare, since the phone that stands
// on its left end brings its own shadow and goes with it.
void sofa(Canvas& cv, Rect r) {
  // Its shadow on the dado boards behind, thrown right and down by the window's light.
  softShape(cv, roundRect({r.x + 14, r.y + 6, r.w - 6, r.h - 8}, 8), kPlum.alpha(.32), 7);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 4);
  cv.fit(r, 218, 64, [&] {
    const Color velvet = t.cloth;
    castShadow(cv, 3, 4, 5, .45, [&] {
      for (double x : {8.0, 204.0}) wood(cv, roundRect({x, 58, 5, 6}, 1), {x, 58, 5, 6}, t.timber, Grain::Along, .4);
      fabric(cv, roundRect({22, 0, 174, 48}, 8), darken(velvet, .08), 3);
      for (double x = 44; x < 186; x += 28)
        for (double y : {12.0, 26.0}) cv.fill(ellipse(x + (y > 20 ? 14 : 0), y, 1.6, 1.2), darken(velvet, .45));
      // The seat: its top in the light, its front in shade.
      fabric(cv, roundRect({22, 44, 174, 16}, 4), velvet, 3);
      cv.fill(roundRect({26, 44.5, 166, 3}, 1.5), lighten(velvet, .2).alpha(.6));
      for (double x : {80.0, 138.0}) cv.stroke(segment(x, 45, x, 59), darken(velvet, .35).alpha(.7), .8);
      fabric(cv, roundRect({0, 20, 30, 40}, 9), lighten(velvet, .05), 3);
      fabric(cv, roundRect({188, 20, 30, 40}, 9), lighten(velvet, .05), 3);
      for (double x : {15.0, 203.0}) cv.fill(ellipse(x, 25, 10, 4), lighten(velvet, .2).alpha(.5));
    });
    // The back rolls over under the lamp: lit along its top, falling into shade where it meets the seat; the
    // seat's front edge catches the light and the skirt under it is in shade.
    cv.fill(roundRect({22, 0, 174, 48}, 8), Paint::vertical({22, 0, 174, 48}, {{0, lighten(velvet, .22).alpha(.5)},
                                                                              {.3, lighten(velvet, .1).alpha(0)},
                                                                              {1, darken(velvet, .5).alpha(.55)}}));
    cv.fill(roundRect({22, 44, 174, 16}, 4), Paint::vertical({22, 44, 174, 16}, {{0, kPlum.alpha(.35)},
                                                                              {.35, kPlum.alpha(0)},
                                                                              {1, kPlum.alpha(.4)}}));
    cv.fill(roundRect({26, 52, 166, 1.6}, .8), lighten(velvet, .3).alpha(.55));
    // Where back meets seat the velvet folds into a dark crease; the two seat cushions part in the middle; the
    // buttons pull the back into shallow tufts, each with a lit upper edge.
    softShape(cv, roundRect({24, 40, 170, 6}, 3), darken(velvet, .6).alpha(.6), 2.5);
    cv.stroke(segment(109, 45, 109, 60), darken(velvet, .55).alpha(.8), 1.2);
    for (double x : {50.0, 168.0}) softShape(cv, ellipse(x, 47, 22, 2), lighten(velvet, .35).alpha(.45), 2);
    for (double x = 44; x < 186; x += 28)
      for (double y : {12.0, 26.0}) {
        const double bx = x + (y > 20 ? 14 : 0);
        softShape(cv, ellipse(bx, y - 3, 8, 3), lighten(velvet, .3).alpha(.35), 2);
        softShape(cv, ellipse(bx, y + 3, 9, 3), darken(velvet, .4).alpha(.3), 2);
      }
    cv.fill(roundRect({22, 54, 174, 8}, 3), kPlum.alpha(.3));
    for (double x : {0.0, 188.0})
      cv.fill(roundRect({x, 20, 30, 40}, 9), Paint::linear({x, 0}, {x + 30, 0}, {{0, lighten(velvet, .2).alpha(.35)},
                                                                               {1, darken(velvet, .45).alpha(.45)}}));
    // A cushion in ochre on the right, its own shadow on the back.
    softShape(cv, roundRect({152, 26, 34, 24}, 6), kPlum.alpha(.4), 3);
    fabric(cv, roundRect({148, 22, 34, 24}, 6), t.accent, 2);
    cv.fill(roundRect({148, 22, 34, 24}, 6), Paint::vertical({148, 22, 34, 24}, {{0, lighten(t.accent, .2).alpha(.4)},
                                                                              {1, darken(t.accent, .4).alpha(.45)}}));
  });
}

// Indigo linen curtains on a wooden pole with rings across r, each drawn back to a tie at the window's side.
void windowCurtains(Canvas& cv, Rect r) {
  const Color linen = Color::hex(0x5a6a8a);
  castShadow(cv, 2, 3, 4, .45, [&] {
    for (int side = 0; side < 2; ++side) {
      const double x1 = side ? r.right() - 30 : r.x, x2 = x1 + 30, tie = r.y + r.h * .62;
      const double in = side ? -10 : 10;
      const Shape s = svgPath("M" + pt(x1, r.y + 3) + " L" + pt(x2, r.y + 3) + " Q" + pt(side ? x1 + 2 : x2 - 2, tie - 30) +
                              " " + pt(side ? x1 + 14 + in : x2 - 14 + in, tie) + " Q" + pt(side ? x1 + 6 : x2 - 6, tie + 20) +
                              " " + pt(side ? x1 + 4 : x2 - 4, r.bottom()) + " L" + pt(side ? x2 : x1, r.bottom()) + " Z");
      hangingCloth(cv, s, side ? darken(linen, .06) : linen, x1, x2, r.y + 3, r.bottom(), 0, 50 + side);
      // A cord of the curtain's own indigo gathers it to a hook in the window's reveal, a tassel hanging from it.
      const double hookX = side ? x2 - 1 : x1 + 1, inner = side ? x1 + 12 : x2 - 12;
      const Color cord = darken(linen, .35);
      tube(cv, svgPath("M" + pt(hookX, tie) + " Q" + pt((hookX + inner) / 2, tie + 4) + " " + pt(inner, tie + 1)), cord, 1.4);
      tube(cv, svgPath("M" + pt(hookX, tie - 1) + " Q" + pt((hookX + inner) / 2, tie + 1) + " " + pt(inner, tie - 1)),
           lighten(cord, .15), .8);
      const double tx = (hookX + inner) / 2;
      tube(cv, segment(tx, tie + 3, tx, tie + 7), cord, .8);
      fabric(cv, svgPath("M" + pt(tx - 1.6, tie + 7) + " L" + pt(tx + 1.6, tie + 7) + " L" + pt(tx + 2.6, tie + 14) + " L" +
                         pt(tx - 2.6, tie + 14) + " Z"),
             cord, .6);
      metal(cv, ellipse(hookX, tie, 1.6), kIron, .4);
    }
    wood(cv, roundRect({r.x - 4, r.y, r.w + 8, 4}, 2), {r.x - 4, r.y, r.w + 8, 4}, t.timber, Grain::Across, .8);
    for (double x : {r.x - 6, r.right() + 6}) wood(cv, ellipse(x, r.y + 2, 3.4), {x - 4, r.y - 2, 8, 8}, t.timber, Grain::Across, .6);
    // Wooden rings threaded on the pole, seen edge-on: the pole passes through each, the heading hangs from it.
    auto ring = [&](double x) {
      tube(cv, ellipse(x, r.y + 2, 1.6, 3.6), darken(t.timber, .2), 1);
      cv.stroke(segment(x - 1, r.y - 1, x - 1, r.y + 5), lighten(t.timber, .25).alpha(.6), .5);
      cv.stroke(segment(x, r.y + 5.6, x, r.y + 7), darken(linen, .3), .8);
    };
    for (double x = r.x + 5; x < r.x + 30; x += 6.5) ring(x);
    for (double x = r.right() - 25; x < r.right(); x += 6.5) ring(x);
  });
}

// A shelf of the studio's albums filling r: two albums lying one on another, one stood on end against a glass
// jar of dried grasses; colours of the studio's rugs, nothing to count or read.
void albumShelf(Canvas& cv, Rect r) {
  bracketShelf(cv, {r.x, r.bottom() - 12, r.w, 12});
  const double y = r.bottom() - 12;
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    fabric(cv, roundRect({r.x + 4, y - 6, 30, 6}, 1), kRags[0], .8);
    fabric(cv, roundRect({r.x + 6, y - 11, 26, 5}, 1), kRags[1], .8);
    cv.fill(roundRect({r.x + 4, y - 3.5, 30, 1}), kCream.alpha(.6));
    cv.at(r.x + 40, y, -10, 1, [&] { fabric(cv, roundRect({0, -20, 5, 20}, 1), kRags[3], .6); });
    glass(cv, roundRect({r.x + 48, y - 14, 9, 14}, 3), Color::hex(0x9ab8b0));
  });
  for (double k : {-1.0, 0.0, 1.0})
    tube(cv, svgPath("M" + pt(r.x + 52.5, y - 12) + " Q" + pt(r.x + 52.5 + k * 3, y - 22) + " " +
                     pt(r.x + 52.5 + k * 8, r.y + 2 + std::abs(k) * 4)),
         Color::hex(0xb89a5a), .8);
}

// A painted sea view in a gilt frame over the sofa: a headland and two sails, nothing to count or read.
void seaPainting(Canvas& cv, Rect r) {
  cv.fit(r, 84, 56, [&] {
    castShadow(cv, 2, 3, 4, .45, [&] { shade(cv, roundRect({0, 0, 84, 56}, 1.5), kBrass, {.bevel = 2, .gloss = .5}); });
    const Rect canvas{6, 6, 72, 44};
    cv.fill(roundRect(canvas), Paint::linear({0, 6}, {0, 50}, {{0, Color::hex(0xe8d8b8)}, {.55, Color::hex(0xb8c8c8)},
                                                               {.56, Color::hex(0x4a7a8a)}, {1, Color::hex(0x2f5a6a)}}));
    cv.clip(roundRect(canvas), [&] {
      shade(cv, svgPath("M6 32 Q22 18 40 31 L40 50 L6 50 Z"), Color::hex(0x6a7a4a), {.bevel = 0, .outline = false});
      shade(cv, polygon({{56, 22}, {56, 34}, {48, 34}}), kCream, {.bevel = 0, .outline = false});
      softShape(cv, ellipse(62, 14, 10, 3), kCream.alpha(.6), 3);
    });
    innerShadow(cv, roundRect(canvas), 1.5, 2, .5);
  });
}

// A photographer's portfolio: a big black case leaning on the wall, its flap loose and the edges of mounted prints
// showing at its mouth.
void portfolio(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 2.5);
  cv.fit(r, 90, 60, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] {
      const Color leather = Color::hex(0x2e2a30);
      cv.at(0, 60, -6, 1, [&] {
        for (auto [x, c] : {std::pair{8.0, Color::hex(0xe8e0d0)}, std::pair{22.0, Color::hex(0xd8ccb4)}})
          paper(cv, roundRect({x, -62, 56, 12}, .5), c);
        fabric(cv, roundRect({0, -54, 88, 54}, 2.5), leather, 1.6);
        cv.stroke(roundRect({3, -51, 82, 48}, 2), lighten(leather, .3).alpha(.5), .6);
        tube(cv, svgPath("M36 -54 Q44 -64 52 -54"), Color::hex(0x5a3a2a), 2);
        metal(cv, roundRect({40, -30, 8, 5}, 1), kBrass, .5);
      });
    });
  });
}

// A wicker waste-paper basket in the foreground, brimming with spoiled prints: crumpled balls of paper heaped over
// its rim and one print curled up in a tube, its dark picture side showing, standing out of the heap.
void wasteBasket(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .6, 4);
  cv.fit(r, 50, 70, [&] {
    const Color cane = Color::hex(0xb08a52), sheet = Color::hex(0xeee6d6);
    castShadow(cv, 2, 3, 4, .45, [&] {
      // The curled print behind the heap: its white back outside, the print's grey face inside the curl.
      cv.at(30, 40, 14, 1, [&] {
        paper(cv, roundRect({-5, -30, 10, 32}, 2), sheet);
        shade(cv, ellipse(0, -30, 5, 2.2), Color::hex(0x6a6a70), {.bevel = -.4});
        cv.stroke(ellipse(0, -30, 3, 1.2), Color::hex(0xd8d0c0), .5);
      });
      // Crumpled balls: lumpy, creased, each lit on its upper left.
      Rng rng(1010);
      const struct {
        double x, y, r;
      } balls[] = {{13, 35, 9}, {26, 32, 10}, {38, 36, 8.5}, {19, 26, 7.5}, {32, 24, 7}};
      for (const auto& b : balls) {
        std::string d;
        for (int k = 0; k < 9; ++k) {
          const double a = k * 2 * std::numbers::pi / 9, rr = b.r * rng.uniform(.78, 1.08);
          d += (k ? " L" : "M") + pt(b.x + rr * std::cos(a), b.y + rr * .86 * std::sin(a));
        }
        const Shape ball = svgPath(d + " Z");
        paper(cv, ball, sheet);
        cv.clip(ball, [&] {
          softShape(cv, ellipse(b.x + b.r * .35, b.y + b.r * .4, b.r * .8, b.r * .6), kPlum.alpha(.3), 2);
          for (int k = 0; k < 4; ++k) {
            const double a = rng.uniform(0, 6.28), l = b.r * rng.uniform(.4, .9);
            cv.stroke(segment(b.x, b.y, b.x + l * std::cos(a), b.y + l * std::sin(a)), darken(sheet, .35).alpha(.7), .5);
          }
        });
      }
      const Shape basket = svgPath("M6 36 L44 36 L40 70 L10 70 Z");
      shade(cv, basket, cane, {.bevel = 1});
      cv.clip(basket, [&] {
        for (double y = 38; y < 70; y += 4) cv.stroke(segment(0, y, 50, y), darken(cane, .35).alpha(.7), .8);
        for (double x = 8; x < 44; x += 5) cv.stroke(segment(x, 36, x + (25 - x) * .15, 70), lighten(cane, .2).alpha(.5), .6);
        softShape(cv, roundRect({6, 36, 38, 6}), kPlum.alpha(.35), 2);
      });
      tube(cv, segment(5, 36, 45, 36), lighten(cane, .1), 3);
    });
  });
}

// A bentwood coat stand: a tapering pole on three curved feet, bent hooks at its head with a felt hat on one and a
// long knitted scarf hanging from another.
void coatStand(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3.5);
  cv.fit(r, 44, 160, [&] {
    const Color bent = Color::hex(0x4a2e22), felt = Color::hex(0x5a4a3e), wool = Color::hex(0x8a4a36);
    castShadow(cv, 2, 3, 4, .45, [&] {
      for (auto [x, c] : {std::pair{2.0, bent}, std::pair{42.0, bent}, std::pair{24.0, darken(bent, .3)}})
        tube(cv, svgPath("M22 132 Q" + pt((x + 22) / 2, 140) + " " + pt(x, 159)), c, 2.6);
      tube(cv, segment(22, 14, 22, 140), bent, 3.2);
      cv.stroke(segment(21, 16, 21, 138), lighten(bent, .3).alpha(.5), .7);
      for (int side : {-1, 1}) {
        tube(cv, svgPath("M22 20 Q" + pt(22 + side * 14, 18) + " " + pt(22 + side * 16, 8) + " Q" +
                         pt(22 + side * 16, 4) + " " + pt(22 + side * 13, 5)),
             bent, 2);
        tube(cv, svgPath("M22 38 Q" + pt(22 + side * 12, 38) + " " + pt(22 + side * 13, 30)), bent, 1.8);
      }
      wood(cv, ellipse(22, 12, 3.2), {18.8, 8.8, 6.4, 6.4}, lighten(bent, .15), Grain::Across, .6);
      // The scarf from the left hook, hanging in two tails with fringed ends.
      fabric(cv, svgPath("M8 30 Q4 34 6 60 L12 84 L17 83 Q11 58 12 34 Z"), wool, 1.2);
      fabric(cv, svgPath("M10 30 Q16 36 14 56 L18 72 L23 70 Q18 52 16 32 Z"), darken(wool, .12), 1.2);
      for (double k = 0; k < 5; ++k) cv.stroke(segment(12 + k, 84, 12 + k, 88), wool, .6);
      for (double k = 0; k < 5; ++k) cv.stroke(segment(18 + k, 71.5, 18.5 + k, 75), darken(wool, .12), .6);
      for (double y : {44.0, 56.0, 68.0}) cv.stroke(segment(6, y, 13, y + 4), lighten(wool, .25).alpha(.6), .8);
      // The hat on the right hook: a soft crown with its dent and a band, the brim tipped.
      cv.at(36, 6, 14, 1, [&] {
        fabric(cv, ellipse(0, 4, 11, 3), darken(felt, .1), 1);
        fabric(cv, svgPath("M-7 4 Q-8 -6 0 -7 Q8 -6 7 4 Z"), felt, 1.2);
        cv.fill(roundRect({-7, 0, 14, 2.4}, 1), Color::hex(0x2a2426));
        cv.stroke(svgPath("M-2 -6 Q0 -3 2 -6"), darken(felt, .35), .7);
      });
    });
  });
}

void wall2(Canvas& cv) {
  wallShade(cv, {116, 130});
  ragRug(cv, 170, 350, .34, .8, {kRags[1], kRags[2], kRags[4], kRags[3]});
  northWindow(cv, {56, 74, 120, 140});
  windowCurtains(cv, {44, 72, 144, 146});
  portfolio(cv, {96, 208, 56, 38});
  wallIvy(cv, {196, 84, 40, 76});
  seaPainting(cv, {272, 92, 88, 58});
  albumShelf(cv, {372, 104, 60, 34});
  sofa(cv, {200, 176, 218, 64});
  wasteBasket(cv, {56, 230, 46, 64});
  coatStand(cv, {388, 138, 38, 138});
  foregroundShade(cv);
}

// ---- wall 3: the desk, the door on its dais and the drawer under it ----

// The darkroom: an arched alcove let into the wall, a blackout curtain hung across it on a rod below the arch and
// drawn a little aside at its foot; above the rod the alcove's back shows a shelf of brown chemical bottles, lit
// dull red by the safelight bulb hung in the arch.
void darkroomAlcove(Canvas& cv, Rect r) {
  // As wide as r at the design's height: the arch widens, the shelf and the curtain with it.
  const double w = 156 * r.w / r.h, mid = w / 2;
  cv.fit(r, w, 156, [&] {
    // The recess takes the safelight's red-amber; the curtain's head takes it too, below.
    const Color cloth = Color::hex(0x2e2a34), safe = Color::hex(0xe8603a);
    const Color recess = mix(darken(t.wall, .55), Color::hex(0x6a2a20), .55);
    const Shape arch = svgPath("M4 156 L4 40 Q4 4 " + pt(mid, 4) + " Q" + pt(w - 4, 4) + " " + pt(w - 4, 40) + " L" +
                               pt(w - 4, 156) + " Z");
    // The plaster edge of the opening, lighter where it turns into the wall.
    shade(cv, svgPath("M0 156 L0 40 Q0 0 " + pt(mid, 0) + " Q" + pt(w, 0) + " " + pt(w, 40) + " L" + pt(w, 156) + " Z"),
          lighten(t.wall, .12), {.bevel = 1});
    cv.clip(arch, [&] {
      cv.fill(roundRect({0, 0, w, 156}), recess);
      softShape(cv, ellipse(mid, 26, mid - 10, 30), safe.alpha(.45), 14);
      // The shelf at the alcove's back: brown chemical bottles of unlike heights, a measuring jug and a funnel.
      for (auto [u, h] : {std::pair{.18, 14.0}, std::pair{.3, 11.0}, std::pair{.7, 15.0}}) {
        const double x = u * w;
        shade(cv, svgPath("M" + pt(x - 4, 44) + " L" + pt(x - 4, 44 - h + 5) + " Q" + pt(x - 4, 44 - h + 2) + " " +
                          pt(x - 1.5, 44 - h + 1) + " L" + pt(x - 1.5, 44 - h - 2) + " L" + pt(x + 1.5, 44 - h - 2) +
                          " L" + pt(x + 1.5, 44 - h + 1) + " Q" + pt(x + 4, 44 - h + 2) + " " + pt(x + 4, 44 - h + 5) +
                          " L" + pt(x + 4, 44) + " Z"),
              Color::hex(0x6a3a1a), {.bevel = .5, .gloss = .7});
      }
      shade(cv, roundRect({mid - 6, 36, 10, 8}, 1), Color::hex(0xc8c0b0), {.bevel = .4});
      shade(cv, svgPath("M" + pt(w * .84 - 5, 34) + " L" + pt(w * .84 + 5, 34) + " L" + pt(w * .84 + 1, 40) + " L" +
                        pt(w * .84 + 1, 44) + " L" + pt(w * .84 - 1, 44) + " L" + pt(w * .84 - 1, 40) + " Z"),
            Color::hex(0x9aa0a4), {.bevel = .4});
      wood(cv, roundRect({2, 44, w - 4, 3}), {2, 44, w - 4, 3}, t.timber, Grain::Across, .5);
      innerShadow(cv, arch, 4, 6, .7);
    });
    // A small lamp on its flex from the crown of the arch: a shallow enamel shade, turned down low.
    tube(cv, segment(mid, 4, mid, 15), Color::hex(0x2a2426), .8);
    castShadow(cv, 1, 1.5, 2, .4, [&] {
      shade(cv, svgPath("M" + pt(mid - 3, 14) + " L" + pt(mid + 3, 14) + " L" + pt(mid + 8, 22) + " Q" + pt(mid, 24) + " " +
                        pt(mid - 8, 22) + " Z"),
            Color::hex(0x5a5448), {.bevel = .6, .gloss = .4});
    });
    // The darkroom's safelight: its mouth glows red-amber and washes the arch and the curtain's head in its colour.
    cv.fill(ellipse(mid, 22.5, 6, 1.4), Color::hex(0xff8a50));
    glow(cv, ellipse(mid, 22.5, 5, 1.2));
    lightPatch(cv, polygon({{mid - 8, 22}, {mid + 8, 22}, {w - 4, 120}, {4, 120}}), safe, .5, 16);
    haze(cv, polygon({{mid - 7, 22}, {mid + 7, 22}, {w * .85, 110}, {w * .15, 110}}),
         Paint::linear({mid, 22}, {mid, 110}, {{0, safe.alpha(.6)}, {.5, safe.alpha(.25)}, {1, safe.alpha(0)}}), 10);
    haze(cv, ellipse(mid, 24, 22, 14), Paint::radial({mid, 24}, 22, {{0, Color::hex(0xff9a60, .7)}, {1, safe.alpha(0)}}), 4);
    castShadow(cv, 2, 3, 4, .5, [&] {
      tube(cv, segment(2, 58, w - 2, 58), kIron, 2);
      for (double x = 8; x < w - 6; x += 9) tube(cv, ellipse(x, 58, 2, 2.4), darken(kBrass, .1), .8);
      // The curtain in deep folds from the rod to the floor, its right edge caught back by a tie near the foot.
      const Shape curtain = svgPath("M4 59 L" + pt(w - 4, 59) + " L" + pt(w - 4, 120) + " Q" + pt(w - 10, 132) + " " +
                                    pt(w - 18, 156) + " L4 156 Z");
      hangingCloth(cv, curtain, cloth, 4, w - 4, 59, 156, -6, 31);
      cv.clip(curtain, [&] {
        cv.fill(roundRect({0, 56, w, 100}), Paint::radial({mid, 40}, 110, {{0, safe.alpha(.5)}, {.55, Color::hex(0xa8382a, .3)},
                                                                          {1, Color::hex(0x5a1a1a, 0)}}));
      });
    });
  });
}

// Boxes of glass plates: flat card boxes in a leaning stack on the floor, lids plain, their corners worn pale.
void plateBoxes(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 3);
  cv.fit(r, 70, 50, [&] {
    struct Box {
      Rect b;
      Color c;
    };
    // All of the one grey-brown card, a little lighter where the stack is newer, so that nothing reads as a code.
    const Color card = Color::hex(0x8a7458);
    const Box boxes[] = {{{2, 34, 66, 16}, darken(card, .08)},
                         {{6, 22, 58, 12}, card},
                         {{0, 12, 52, 10}, lighten(card, .05)}};
    for (const Box& x : boxes)
      castShadow(cv, 1, 1.5, 1.5, .4, [&] {
        shade(cv, roundRect(x.b, 1), x.c, {.bevel = .8});
        cv.fill(roundRect({x.b.x, x.b.y, x.b.w, 2.4}), lighten(x.c, .2));
        cv.stroke(segment(x.b.x + 3, x.b.y + 2.4, x.b.x + 3, x.b.bottom()), darken(x.c, .3).alpha(.6), .6);
      });
  });
}

// A shelf on two iron brackets with a developing tray stood on end, a folded cloth and a little jug.
void darkroomShelf(Canvas& cv, Rect r) {
  cv.fit(r, 90, 40, [&] {
    bracketShelf(cv, {0, 28, 90, 12});
    castShadow(cv, 2, 3, 3, .45, [&] {
      shade(cv, roundRect({8, 2, 18, 26}, 1.5), Color::hex(0xe8e2d2), {.bevel = .8, .gloss = .4});
      shade(cv, roundRect({11, 5, 12, 20}, 1), Color::hex(0xd4ccb8), {.bevel = -.5});
      fabric(cv, roundRect({34, 18, 26, 10}, 2), Color::hex(0xb0583a), 1);
      shade(cv, svgPath("M66 28 L66 16 Q66 12 70 12 L76 12 Q80 12 80 16 L80 28 Z"), Color::hex(0x4a6a7a),
            {.bevel = .8, .gloss = .6});
      tube(cv, svgPath("M80 16 Q86 18 80 24"), Color::hex(0x4a6a7a), 1.2);
    });
  });
}

// A revolving posing stool: a buttoned leather seat on an iron screw, three curved feet.
void posingStool(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3.5);
  // Each splayed foot's own dark print on the boards, thrown a little right, away from the pendant.
  for (double fx : {4.0, 27.0, 46.0})
    softShape(cv, ellipse(r.x + (fx + 2) * r.w / 50, r.bottom() - .6, 3.4, 1.3), kPlum.alpha(.6), 1);
  softShape(cv, ellipse(r.centerX() + 4, r.bottom() - 2, r.w * .36, 2.6), kPlum.alpha(.35), 3);
  cv.fit(r, 50, 60, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] {
      for (auto [x, c] : {std::pair{4.0, kIron}, std::pair{46.0, kIron}, std::pair{27.0, darken(kIron, .3)}})
        tube(cv, svgPath("M25 40 Q" + pt((x + 25) / 2, 46) + " " + pt(x, 59)), c, 2.4);
      tube(cv, segment(25, 14, 25, 42), darken(kSteel, .3), 3.4);
      for (double y = 18; y < 38; y += 3) cv.stroke(segment(23.4, y, 26.6, y + 1.2), kIron.alpha(.7), .6);
      metal(cv, ellipse(25, 40, 6, 2.4), kIron, .5);
      fabric(cv, ellipse(25, 12, 22, 6), darken(Color::hex(0x6a2e26), .05), 1.5);
      fabric(cv, ellipse(25, 9.5, 20, 4.6), Color::hex(0x7a3a2e), 1.2);
      cv.fill(ellipse(25, 9.5, 1.2, .8), darken(Color::hex(0x7a3a2e), .5));
    });
  });
}

void desk(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  cv.fit(r, 56, 80, [&] {
    castShadow(cv, 2, 3, 3, .42, [&] {
      for (double x : {4.0, 47.0}) wood(cv, roundRect({x, 8, 5, 72}, 1), {x, 8, 5, 72}, t.timber, Grain::Along, .6);
      wood(cv, roundRect({3, 8, 50, 12}, 1), {3, 8, 50, 12}, darken(t.timber, .1), Grain::Across, .8);
      wood(cv, roundRect({0, 2, 56, 7}, 1.5), {0, 2, 56, 7}, lighten(t.timber, .15), Grain::Across, 1);
      // A blotter on the top.
      shade(cv, roundRect({12, 0, 26, 3}, .5), Color::hex(0x2f5a4a), {.bevel = .3});
    });
  });
}

// The exit: a tall panelled door in a pale casing, standing on a stone sill at the floor. Its upper leaf is the lock
// as the close-up shows it, small; a panel and a brass kick plate below; hinged on the right like the close-up's.
void exitDoor(Canvas& cv) {
  const Rect& d = kDoorLeaf;
  const Rect& lock = kDoorLockPainted;
  // The casing's head stays under the picture rail and its shade: a moulded architrave round a deep reveal.
  const double face = 7, jamb = 3;
  const Rect casing{d.x - jamb - face, d.y - jamb - face + 2, d.w + 2 * (jamb + face), kFloorY - d.y + jamb + face - 2};
  softShape(cv, roundRect({casing.x + 1, casing.y, casing.w + 4, casing.h + 2}, 3), kPlum.alpha(.42), 6);
  castShadow(cv, 2, 2.5, 4, .5, [&] {
    const Color trim = lighten(t.panel, .18);
    wood(cv, roundRect(casing, 1), casing, trim, Grain::Along, 1.2);
    // Its moulding: an outer bead and an inner quirk, lit on the upper left, in shade on the lower right.
    shade(cv, roundRect(casing.inset(1.2), 1), trim, {.bevel = 1.2});
    cv.stroke(roundRect(casing.inset(3.2), .8), darken(trim, .35).alpha(.8), .7);
    cv.stroke(roundRect(casing.inset(4), .8), lighten(trim, .3).alpha(.6), .5);
    // The head with its cornice.
    const Rect head{casing.x - 4, casing.y - 4, casing.w + 8, 5};
    wood(cv, roundRect(head, 1), head, lighten(t.panel, .25), Grain::Across, 1);
    cv.fill(roundRect({head.x, head.y, head.w, 1.2}), kHighlight.alpha(.35));
  });
  // The reveal: the wall's thickness between casing and leaf, the head and the hinge side in shade.
  const Rect reveal = d.inset(-jamb);
  shade(cv, roundRect(reveal, .5), darken(t.panel, .45), {.bevel = -1, .outline = false});
  cv.fill(polygon({{reveal.x, reveal.y}, {reveal.right(), reveal.y}, {d.right(), d.y}, {d.x, d.y}}), kPlum.alpha(.45));
  cv.fill(polygon({{reveal.x, reveal.y}, {d.x, d.y}, {d.x, d.bottom()}, {reveal.x, reveal.bottom()}}), kPlum.alpha(.35));
  cv.fill(polygon({{reveal.right(), reveal.y}, {reveal.right(), reveal.bottom()}, {d.right(), d.bottom()}, {d.right(), d.y}}),
          lighten(t.panel, .15).alpha(.5));
  cv.clip(roundRect(d, .5), [&] {
    wood(cv, roundRect(d), d, kDoorWood, Grain::Along, 0);
    // The lock sits in the leaf's top panel, sunk in its moulding.
    shade(cv, roundRect(lock.inset(-1.4), 1), darken(kDoorWood, .35), {.bevel = -1.2});
    doorPlate(cv, lock, false);
    innerShadow(cv, roundRect(lock), 1.2, 2, .45);
    // Two moulded panels below it: each a sunk groove round a raised field, bevelled to the lamp at the upper right.
    const double top = lock.bottom() + 5, foot = d.bottom() - 16, gap = 5, ph = (foot - top - gap) / 2;
    for (double y : {top, top + ph + gap}) {
      const Rect panel{d.x + 5, y, d.w - 10, ph};
      shade(cv, roundRect(panel, 1), darken(kDoorWood, .3), {.bevel = -1.2});
      const Rect field = panel.inset(3);
      shade(cv, roundRect(field, 1), lighten(kDoorWood, .04), {.bevel = 1});
      cv.fill(roundRect({field.x, field.y, field.w, 1.2}), kHighlight.alpha(.22));
      cv.fill(roundRect({field.right() - 1.2, field.y, 1.2, field.h}), kHighlight.alpha(.18));
      cv.fill(roundRect({field.x, field.bottom() - 1.4, field.w, 1.4}), kPlum.alpha(.35));
    }
    brass(cv, roundRect({d.x + 2, d.bottom() - 11, d.w - 4, 8}, .5), .6);
    // The lamp's light across the leaf's top right, the foot and the hinge side falling into shade.
    cv.fill(roundRect(d), Paint::linear({0, d.y}, {0, d.bottom()}, {{0, kPlum.alpha(0)}, {.3, kPlum.alpha(.08)},
                                                                   {1, kPlum.alpha(.42)}}));
    cv.fill(roundRect(d), Paint::linear({d.x, 0}, {d.right(), 0}, {{0, kPlum.alpha(.3)}, {.6, kPlum.alpha(.05)},
                                                                   {1, kPlum.alpha(0)}}));
    cv.fill(roundRect(d), kPlum.alpha(.1));
    softShape(cv, ellipse(d.right() - 10, d.y + 30, 36, 46), kCream.alpha(.12), 16);
    innerShadow(cv, roundRect(d), 2, 3, .6);
  });
  for (double y : {d.y + 18, d.bottom() - 30})
    metal(cv, roundRect({d.right() - 1.5, y, 3.5, 9}, .8), kBrass, .4);
  // The stone sill it stands on.
  shade(cv, roundRect({casing.x - 4, kFloorY - 3, casing.w + 8, 5}, 1), Color::hex(0xc8bca6), {.bevel = .8});
}

// The step-chest set just before the door's sill, to stand on at the high lock: a walnut carcass with the one drawer
// at the top and a cupboard panel below, its top worn pale where feet go, on a plinth and four bracket feet whose
// soles stand on the boards in front of the sill. Its left side shows in depth, in shade.
void stepChest(Canvas& cv) {
  const Rect& r = kChestFront;
  const double sole = r.bottom(), plinth = sole - 8, side = 4.5;
  const Color walnut = darken(t.timber, .05);
  // On the boards: a soft pool of shade from the sill forward, darkest under the feet.
  // On the boards: a soft pool of shade from the sill forward, darkest under the feet, thrown to the right by the
  // pendant beyond the desk.
  softShape(cv, polygon({{r.x - side - 2, kFloorY}, {r.right() + 16, kFloorY}, {r.right() + 12, sole + 1.5}, {r.x - 2, sole + 1.5}}),
            kPlum.alpha(.5), 3);
  contactShadow(cv, r.centerX() + 3, sole, r.w * .64, 3.5);
  for (double x : {r.x + 3.5, r.right() - 3.5}) softShape(cv, ellipse(x, sole, 6, 1.6), kPlum.alpha(.6), 1.2);
  // Its shade thrown right across the door's leaf, so that the chest stands before the door and not in it.
  cv.clip(roundRect(kDoorLeaf), [&] {
    softShape(cv, polygon({{r.right() - 2, r.y - 2}, {r.right() + 12, r.y + 6}, {r.right() + 12, kFloorY},
                           {r.right() - 2, kFloorY}}),
              kPlum.alpha(.6), 4);
    softShape(cv, roundRect({r.right() - 2, r.y - 2, 4, kFloorY - r.y}), kPlum.alpha(.5), 1.5);
  });
  castShadow(cv, 2, 3, 4, .5, [&] {
    // The left side, receding to the door: narrower towards the back, and in the shade.
    shade(cv, polygon({{r.x - side, r.y - 1}, {r.x, r.y - 4}, {r.x, plinth}, {r.x - side, kFloorY + 1}}),
          darken(walnut, .28), {.bevel = .3, .outline = false});
    wood(cv, roundRect({r.x, r.y, r.w, plinth - r.y}, 1), {r.x, r.y, r.w, plinth - r.y}, walnut, Grain::Across, 1.2);
    wood(cv, roundRect({r.x - 3, r.y - 4, r.w + 6, 6}, 1), {r.x - 3, r.y - 4, r.w + 6, 6}, lighten(t.timber, .15),
         Grain::Across, 1);
    // The plinth, and a bracket foot at each front corner with the back feet's tips just showing.
    wood(cv, roundRect({r.x - 1.5, plinth - 3, r.w + 3, 4}, .8), {r.x - 1.5, plinth - 3, r.w + 3, 4},
         lighten(t.timber, .05), Grain::Across, .6);
    for (double x : {r.x - 1.0, r.right() - 8.0})
      wood(cv, svgPath("M" + pt(x, plinth) + " L" + pt(x + 9, plinth) + " L" + pt(x + 9, plinth + 2) + " Q" +
                       pt(x + (x < r.centerX() ? 4 : 5), plinth + 2.5) + " " + pt(x + (x < r.centerX() ? 1.5 : 7.5), sole) +
                       " L" + pt(x + (x < r.centerX() ? 0 : 9), sole) + " Z"),
           {x, plinth, 9, 6}, darken(t.timber, .15), Grain::Along, .4);
    wood(cv, roundRect({r.x - side + .5, plinth - 1, 2.4, 4.5}, .6), {r.x - side, plinth - 1, 3, 5}, darken(t.timber, .4),
         Grain::Along, .3);
  });
  // Its lit front edges: the worn top and the left corner post, catching the pendant beyond the desk.
  cv.fill(roundRect({r.x + 6, r.y - 3.5, r.w - 12, 1.6}, .8), kCream.alpha(.35));
  cv.fill(roundRect({r.x - 3, r.y + 1.6, r.w + 6, .9}, .4), kPlum.alpha(.5));
  cv.fill(roundRect({r.x + .4, r.y + 2, 1.3, plinth - r.y - 6}, .6), kCream.alpha(.3));
  cv.fill(roundRect({r.x - 1, plinth - 3, r.w + 2, .9}, .4), kCream.alpha(.3));
  const Rect drawer = fromSpot(kDrawerOnWall).inset(3);
  shade(cv, roundRect(drawer.inset(-2), 1), darken(t.timber, .35), {.bevel = -1});
  wood(cv, roundRect(drawer, 1), drawer, t.timber, Grain::Across, 1);
  shade(cv, roundRect({drawer.centerX() - 7, drawer.centerY() + 8, 14, 3.5}, 1.5), kBrass, {.bevel = .6, .gloss = .6});
  shade(cv, ellipse(drawer.centerX(), drawer.centerY() - 4, 2.6), darken(kBrass, .1), {.bevel = .4});
  cv.fill(roundRect({drawer.centerX() - .6, drawer.centerY() - 4, 1.2, 4}), kPlum);
  const Rect low{drawer.x, drawer.bottom() + 7, drawer.w, plinth - 4 - drawer.bottom() - 10};
  shade(cv, roundRect(low, 1), darken(t.timber, .12), {.bevel = -1});
  shade(cv, roundRect(low.inset(3), 1), t.timber, {.bevel = .6});
}

// An enamel lamp on a swan-neck bracket right of the door, bent over the casing towards the lock.
void doorLamp(Canvas& cv, Point plate) {
  castShadow(cv, 1.5, 2.5, 2.5, .4, [&] {
    metal(cv, roundRect({plate.x - 3, plate.y - 5, 6, 10}, 2), kIron, .5);
    tube(cv, svgPath("M" + pt(plate.x, plate.y) + " Q" + pt(plate.x + 1, plate.y - 22) + " " +
                     pt(plate.x - 9, plate.y - 22)),
         kIron, 1.4);
    cv.at(plate.x - 11, plate.y - 21, -35, 1, [&] {
      shade(cv, svgPath("M-3 -2.5 L3 -2.5 L7.5 6 Q0 8 -7.5 6 Z"), Color::hex(0xe8e2d2), {.bevel = .6, .gloss = .6});
      cv.fill(ellipse(0, 6, 6, 1.4), kHighlight);
      glow(cv, ellipse(0, 6, 5, 1.2));
    });
  });
}

// What stands on the desk's top, as its close-up shows it: the jar of pencils at the left, the green lamp at the
// right bent over the middle, lit.
void deskThings(Canvas& cv, Rect desk) {
  const double y = desk.y + 2;
  castShadow(cv, 1, 1.5, 1.5, .45, [&] {
    for (int i = 0; i < 3; ++i) tube(cv, segment(desk.x + 9 + i, y - 3, desk.x + 7 + i * 2.5, y - 11), i % 2 ? t.accent : Color::hex(0x3a6a8a), .9);
    glass(cv, roundRect({desk.x + 5, y - 7, 8, 8}, 1.5), Color::hex(0x9ab8b0));
    metal(cv, ellipse(desk.right() - 10, y - .5, 6, 1.6), Color::hex(0x2a3a32), .5);
    tube(cv, svgPath("M" + pt(desk.right() - 10, y - 1) + " L" + pt(desk.right() - 7, y - 13) + " L" + pt(desk.right() - 18, y - 20)),
         kBrass, 1);
    cv.at(desk.right() - 19, y - 19, 28, 1, [&] {
      shade(cv, svgPath("M-2.5 -2.5 L2.5 -2.5 L6.5 3.5 Q0 5 -6.5 3.5 Z"), Color::hex(0x2e6a4a), {.bevel = .5, .gloss = .6});
      cv.fill(ellipse(0, 3.8, 5.5, 1.1), Color::hex(0xfff4d8));
    });
  });
  glow(cv, ellipse(desk.right() - 20, y - 15.5, 4, 1));
}

// A darkroom's rubber apron hung by its neck strap from a brass peg: a bib over a wide skirt, the waist ties
// hanging loose at the sides, a patch pocket with a pair of print tongs standing in it.
void apronPeg(Canvas& cv, Rect r) {
  cv.fit(r, 30, 70, [&] {
    const Color rubber = Color::hex(0x7a5a46), strap = Color::hex(0x4a3a30);
    castShadow(cv, 2, 3, 3, .45, [&] {
      metal(cv, roundRect({12, 0, 6, 5}, 1.5), kBrass, .4);
      // The neck strap over the peg, down to the bib's corners.
      tube(cv, svgPath("M10 16 L14 4 Q15 2 16 4 L20 16"), strap, 1.2);
      const Shape apron = svgPath("M9 15 L21 15 L21 28 Q24 30 27 31 L28 68 Q15 71 2 68 L3 31 Q6 30 9 28 Z");
      fabric(cv, apron, rubber, 1.4);
      cv.clip(apron, [&] {
        // The skirt's soft folds and the waist's seam.
        for (double x : {8.0, 15.0, 22.0}) cv.stroke(segment(x, 34, x + (x - 15) * .25, 69), darken(rubber, .35).alpha(.6), .7);
        cv.stroke(segment(2, 31, 28, 31), darken(rubber, .4).alpha(.8), .8);
        cv.fill(roundRect({2, 15, 26, 40}), Paint::linear({2, 0}, {28, 0}, {{0, kHighlight.alpha(.16)}, {.6, kHighlight.alpha(0)},
                                                                          {1, kPlum.alpha(.2)}}));
      });
      // The waist ties hanging from the sides.
      for (auto [x, k] : {std::pair{3.0, -1.0}, std::pair{27.0, 1.0}})
        tube(cv, svgPath("M" + pt(x, 31) + " Q" + pt(x + k * 3, 38) + " " + pt(x + k * 1.5, 48)), darken(rubber, .2), 1.1);
      // The pocket, its top edge stitched, the tongs' two bamboo arms and their steel hinge rising out of it.
      tube(cv, segment(12, 48, 11, 36), Color::hex(0xd8c08a), 1.1);
      tube(cv, segment(14, 48, 16, 36), Color::hex(0xd8c08a), 1.1);
      metal(cv, roundRect({10, 34.5, 7, 2.4}, 1), kSteel, .4);
      const Shape pocket = roundRect({7, 42, 16, 12}, 1.5);
      fabric(cv, pocket, darken(rubber, .08), 1);
      cv.stroke(segment(8, 43.5, 22, 43.5), lighten(rubber, .35).alpha(.7), .5);
    });
  });
}

// A little landscape in a walnut frame over the desk's left end, hung from a pin by its cord.
void deskPrint(Canvas& cv) {
  const Rect r{262, 127, 16, 17};
  cv.stroke(svgPath("M" + pt(r.x + 3, r.y + 1) + " L" + pt(r.centerX(), r.y - 3) + " L" + pt(r.right() - 3, r.y + 1)),
            Color::hex(0x4a3a30), .5);
  metal(cv, ellipse(r.centerX(), r.y - 3, .8), kBrass, .3);
  framedPrint(cv, r, darken(t.timber, .2), Color::hex(0xc8b48a), 2);
}

void wall3(Canvas& cv) {
  wallShade(cv, {290, 116});
  pendantCone(cv, 290, 112, 120, 244);
  ragRug(cv, 130, 330, .32, .78, {kRags[2], kRags[0], kRags[3], kRags[1]});
  darkroomAlcove(cv, {42, 84, 140, 156});
  apronPeg(cv, {184, 90, 24, 60});
  darkroomShelf(cv, {208, 116, 48, 26});
  softShape(cv, roundRect({164, 206, 62, 36}, 3), kPlum.alpha(.3), 5);  // the boxes' shade on the boards behind
  plateBoxes(cv, {156, 200, 64, 46});
  enamelPendant(cv, 290, 112);
  deskPrint(cv);
  desk(cv, kDeskPainted);
  deskThings(cv, kDeskPainted);
  exitDoor(cv);
  stepChest(cv);
  doorLamp(cv, {424, 112});
  posingStool(cv, {384, 246, 46, 56});
  foregroundShade(cv);
}

// The walls as their close-ups see them: the shell and the close-up's own subject.
void nearScene(Canvas& cv, int wall) {
  studioShell(cv);
  if (wall == 3) {
    deskPrint(cv);
    desk(cv, kDeskPainted);
  }
}

}  // namespace

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  const std::vector<LightPool> pools[] = {
      {{313, 120, 90, 70, .35}, {238, 250, 110, 30, .3}, {232, 104, 60, 44, .15}, {387, 106, 60, 44, .15},
       {86, 140, 70, 56, .22}, {90, 250, 60, 16, .2}},
      {{390, 120, 90, 80, .35}, {250, 160, 110, 90, .38}, {240, 250, 130, 30, .3}, {380, 246, 50, 14, .25}},
      {{116, 130, 90, 90, .3}, {300, 220, 120, 40, .3}, {116, 270, 90, 30, .25}},
      {{290, 130, 80, 60, .4}, {306, 152, 40, 30, .3}, {370, 120, 70, 80, .2}, {396, 104, 44, 44, .25}, {190, 170, 80, 60, .22}, {112, 116, 50, 40, .15}, {364, 246, 60, 14, .25}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // The north light through the window lies on the boards in a pale slant.
  if (wall == 2) lightPatch(cv, polygon({{60, 244}, {180, 244}, {236, 304}, {66, 304}}), kCream, .3, 12);
  const KeyLight keys[] = {{KeySource::Lamp, {313, 100}, .9},
                           {KeySource::Lamp, {372, 120}, .9},
                           {KeySource::Window, {116, 130}, 1},
                           {KeySource::Lamp, {290, 116}, .9}};
  keyLight(cv, keys[wall]);
  lightPool(cv, keys[wall].at.x, keys[wall].at.y, 50, 44, kCream, .14);
}

namespace {

void motesInLight(Canvas& cv, int wall) {
  const Rect in[] = {{270, 90, 80, 60}, {300, 100, 80, 60}, {70, 90, 90, 80}, {250, 110, 70, 50}};
  motes(cv, in[wall], 10);
}

}  // namespace

const RoomWalls kRoom{.files = kWalls,
                      .shell = studioShell,
                      .walls = kWallPainters,
                      .light = wallLight,
                      .vignette = .38,
                      .air = motesInLight,
                      .subject = {180, 150, .4}};

const RoomWalls kNear = [] {
  RoomWalls r = kRoom;
  r.scene = nearScene;
  return r;
}();

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {"", "desk", "door", "drawer"};
constexpr const char* kItemNames[kItemEnd - 1] = {"bottle", "bottle opener", "camera",     "card",
                                                  "phone",  "key",           "memory card"};
}  // namespace

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[0].push_back({"left light box", kLight1Switch});
  spots[0].push_back({"right light box", kLight2Switch});
  return roomWallPictures(kRoom, spots);
}

}  // namespace room10
}  // namespace art
