// Room 9, the front room. Solution: the lighter from the sofa (wall 2) melts the ice from the flowerpot in the bay
// (wall 3) off a memory card; the card lights the computer's screen (wall 1) with the four glyphs of the bureau's
// drawer (wall 0), which holds a card. The bottles on the shelf (wall 1) give the box's gauges (wall 0); the open box
// holds four coloured tokens, the order of the door's colour buttons once the card is in its slot (wall 1).
#include "rooms/room09/room09.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/animals.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/sofa.h"
#include "props/study.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room09Pictures() {
  return roomPictures({room09::wallPictures, room09::closeUpPictures, room09::itemPictures});
}

namespace room09 {

using namespace level09;
using namespace palette;

namespace {

const Theme& t = kFrontRoom;
const FloorStyle kFloor{QuietFloor::Herringbone, hashName("room09"), .8, .55};
// The parquet's oak, waxed and dulled by years of feet: browner and quieter than the room's timber.
constexpr Theme kParquet{kFrontRoom.wall,  kFrontRoom.motif, kFrontRoom.panel, Color::hex(0x9c7a5c),
                         Color::hex(0x7e604a), kFrontRoom.timber, kFrontRoom.cloth, kFrontRoom.accent,
                         kFrontRoom.ambient};

// The parquet laid in true perspective: painted in thin rows from the wall line out, each row the same flat floor
// moved to its own depth, so that the blocks shrink towards the back wall as the room recedes. The near floor falls
// into shade out of the lamps' reach.
void parquet(Canvas& cv) {
  constexpr int kRows = 18;
  for (int i = 0; i < kRows; ++i) {
    const double d1 = i / double(kRows) * 1.02 - .01, d2 = (i + 1) / double(kRows) * 1.02 - .01;
    kShellFloor.paint(cv, -30, 510, d1, d2, [&] {
      cv.at(0, -(d1 + .01) * 190, 0, 1, [&] { quietFloor(cv, kParquet, kFloor, 540, 194); });
    });
  }
  cv.fill(roundRect({-10, 240, 500, 82}), Paint::vertical({0, 240, 480, 82}, {{0, kPlum.alpha(.1)}, {.35, kPlum.alpha(0)},
                                                                               {.7, kPlum.alpha(.14)}, {1, kPlum.alpha(.4)}}));
  softShape(cv, roundRect({-10, 238, 500, 8}), kPlum.alpha(.35), 4);
}

// Over the shell's striped paper: a small printed sprig in the cream stripes, and the paper falling into shade
// towards the corners and under the ceiling, lighter where the lamp stands.
void paperPattern(Canvas& cv, Rect area) {
  cv.clip(roundRect(area), [&] {
    Rng rng(hashName("room09 sprigs"));
    for (double y = area.y + 12; y < area.bottom(); y += 20)
      for (double x = area.x + 4 + (static_cast<int>((y - area.y) / 20) % 2) * 10; x < area.right(); x += 20) {
        const Color ink = darken(t.wall, .22).alpha(.35);
        cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y + 3) + " q1 -3 0 -6"), ink, .6);
        cv.fill(ellipse(x - 1.4, y - 1, 1.4, .8), ink);
        cv.fill(ellipse(x + 1.4, y - 2.4, 1.4, .8), ink);
        cv.fill(ellipse(x, y - 4, .9), darken(t.accent, .1).alpha(.3));
      }
    cv.fill(roundRect(area), Paint::vertical(area, {{0, kPlum.alpha(.28)}, {.25, kPlum.alpha(0)}, {1, kPlum.alpha(.04)}}));
  });
}

// A moulded plaster cornice under the ceiling, its lip lit and the paper in its shadow.
void cornice(Canvas& cv, Rect area) {
  shade(cv, roundRect({area.x - 2, 58, area.w + 4, 12}), lighten(t.motif, .02), {.bevel = 1.2});
  cv.fill(roundRect({area.x - 2, 64, area.w + 4, 2}), darken(t.motif, .2).alpha(.6));
  cv.fill(roundRect({area.x - 2, 68.5, area.w + 4, 1.2}), kCream.alpha(.6));
  shadeBelow(cv, {area.x, 70, area.w, 14}, .3);
}

// The papered room of walls 0 to 2; wall 3 opens into the bay.
void frontRoomShell(Canvas& cv, int wall) {
  if (wall == 3) {
    bayShell(cv, {.theme = t, .paper = Wallpaper::Stripes, .floor = kFloor, .winter = true});
    cv.clip(roundRect({-10, -10, 500, 340}) + roundRect(kBayOpening), [&] {
      backAndSideWalls(cv, [&](Rect area) {
        paperPattern(cv, {area.x, 43, area.w, 143});
        cornice(cv, area);
      });
    });
    // The bay's own boards dulled to the parquet's waxed oak, and in the shade of the window seat's wall.
    cv.fill(polygon({{166, 219}, {314, 219}, {324, 241}, {156, 241}}),
            Paint::vertical({0, 219, 1, 22}, {{0, Color::hex(0x5a4a44).alpha(.55)}, {1, Color::hex(0x7a6656).alpha(.4)}}));
    parquet(cv);
    return;
  }
  const ShellStyle paper{t, Wallpaper::Stripes, FloorKind::Planks};
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.panel, .25));
  plaster(cv, {0, 0, 480, 44}, lighten(t.motif, .02));
  parquet(cv);
  backAndSideWalls(cv, [&](Rect area) {
    wallFace(cv, paper, area, {43, 186, 240});
    paperPattern(cv, {area.x, 43, area.w, 143});
    cornice(cv, area);
  });
  roomDepth(cv, .8);
  // The back wall's two corners gathered into shade, the paper darkest where the walls meet.
  cv.mirror(240, [&] {
    cv.fill(roundRect({30, 43, 90, 197}), Paint::linear({30, 0}, {120, 0}, {{0, kPlum.alpha(.26)}, {1, kPlum.alpha(0)}}));
  });
}

// The bureau: a walnut chest on turned feet, its one wide drawer at the top with its four enamel glyph buttons.
void bureau(Canvas& cv, Rect body, Rect drawer) {
  const DrawnHere drawn(cv, "bureau", body);
  contactShadow(cv, body.centerX(), body.bottom() - 1, body.w * .5, 4);
  contactShadow(cv, body.centerX() + 4, body.bottom() + 1, body.w * .62, 8);
  castShadow(cv, 3, 2, 4, .45, [&] {
    for (double x : {body.x + 8, body.right() - 14})
      shade(cv, roundRect({x, body.bottom() - 12, 6, 12}, 2), darken(t.timber, .3), {.bevel = 1});
    wood(cv, roundRect({body.x, body.y + 50, body.w, body.h - 62}, 3), body, t.timber, Grain::Across, 1.5);
    wood(cv, roundRect({body.x - 4, body.y + 46, body.w + 8, 8}, 2), body, lighten(t.timber, .1), Grain::Across, 1);
    // The top seen from above, its polish catching the standard lamp.
    wood(cv, polygon({{body.x, body.y + 41}, {body.right(), body.y + 41}, {body.right() + 4, body.y + 46.5},
                      {body.x - 4, body.y + 46.5}}),
         {body.x, body.y + 41, body.w, 6}, lighten(t.timber, .22), Grain::Across, .4);
    cv.fill(polygon({{body.right() - 40, body.y + 41}, {body.right(), body.y + 41}, {body.right() + 4, body.y + 46.5},
                     {body.right() - 30, body.y + 46.5}}),
            kCream.alpha(.18));
  });
  // The drawer's front, sunk in its frame, its four buttons in their sockets showing the glyph the close-up starts
  // them on.
  wood(cv, roundRect(drawer, 2), drawer, lighten(t.timber, .06), Grain::Across, 1.2);
  innerShadow(cv, roundRect(drawer, 2), 1.5, 2, .5);
  for (int i = 0; i < 4; ++i) {
    const double x = drawer.x + drawer.w * (i + .5) / 4;
    shade(cv, roundRect({x - 7, drawer.y + 8, 14, 14}, 2), darken(t.timber, .5), {.bevel = -1});
    cv.fit({x - 6, drawer.y + 9, 12, 12}, kDrawerButtonSize, kDrawerButtonSize,
           [&] { drawerButtonFace(cv, kDrawerButtonsAtStart); });
  }
  // Two plain panels below, doors that stay shut and sink into the shade.
  for (double x : {body.x + 6, body.centerX() + 2})
    shade(cv, roundRect({x, drawer.bottom() + 8, body.w / 2 - 8, body.bottom() - drawer.bottom() - 24}, 2),
          darken(t.timber, .15), {.bevel = -1});
}

// The tea chest the gauge box stands on: a cube of plywood bound at its edges in aluminium strip, nailed, a faded
// stencil on its side; its right end turned from the lamp in shade, its shadow thrown along the floor.
void teaChest(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  floorShadow(cv, r.centerX() - 4, r.bottom() - 1, r.w * 1.05, 24, 410, .4);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .54, 4);
  contactShadow(cv, r.centerX() + 4, r.bottom() + 1, r.w * .64, 8);
  const Color ply = Color::hex(0xa88a66), strip = Color::hex(0xb4b0aa);
  const Rect front{r.x, r.y, r.w - 7, r.h};
  castShadow(cv, 3, 2, 4, .45, [&] {
    wood(cv, roundRect(front, 1), front, ply, Grain::Across, .8);
    wood(cv, polygon({{front.right(), r.y}, {r.right(), r.y - 3}, {r.right(), r.bottom() - 4}, {front.right(), r.bottom()}}),
         {front.right(), r.y - 3, 7, r.h}, darken(ply, .3), Grain::Across, .4);
  });
  cv.clip(roundRect(front, 1), [&] {
    // The stencil, worn: a lozenge and two bars in faded red, nothing to read.
    const Point c{front.centerX(), front.centerY() + 2};
    cv.stroke(polygon({{c.x - 12, c.y}, {c.x, c.y - 9}, {c.x + 12, c.y}, {c.x, c.y + 9}}), Color::hex(0x8a3a30).alpha(.35), 1.6);
    for (double dy : {-14.0, 14.0}) cv.fill(roundRect({c.x - 16, c.y + dy - 1, 32, 2}), Color::hex(0x8a3a30).alpha(.25));
    cv.fill(roundRect(front), Paint::linear({front.x, 0}, {front.right(), 0}, {{0, kPlum.alpha(.26)}, {.3, kPlum.alpha(0)},
                                                                           {.9, kPlum.alpha(0)}, {1, kCream.alpha(.1)}}));
  });
  // The strips along its edges, each with its nails.
  for (const Rect& e : {Rect{front.x, front.y, front.w, 4}, Rect{front.x, front.bottom() - 4, front.w, 4},
                        Rect{front.x, front.y, 5, front.h}, Rect{front.right() - 5, front.y, 5, front.h}}) {
    metal(cv, roundRect(e, .8), strip, .5);
    const bool across = e.w > e.h;
    for (double f = .15; f < 1; f += across ? .14 : .3)
      cv.fill(ellipse(across ? e.x + e.w * f : e.centerX(), across ? e.centerY() : e.y + e.h * f, .7), darken(strip, .45));
  }
}

// The box of gauges as it stands on its base: a green tin box, its lid's lip over four glass windows, each with its
// amber bar one mark high as the close-up starts.
void gaugeBox(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "gauge box", r);
  castShadow(cv, 3, 3, 4, .5, [&] {
    metal(cv, roundRect(r, 2), kBoxTin, 1.2);
    // The lid's top seen from above, lit by the lamp, and its lip over the box.
    metal(cv, polygon({{r.x, r.y - 7}, {r.right(), r.y - 7}, {r.right() + 3, r.y - 1}, {r.x - 3, r.y - 1}}),
          lighten(kBoxTin, .3), .6);
    metal(cv, roundRect({r.x - 3, r.y - 3, r.w + 6, 8}, 2), lighten(kBoxTin, .12), 1);
  });
  // The box's sides in shade towards the bookcase, and its lower edge.
  cv.clip(roundRect(r, 2), [&] {
    cv.fill(roundRect(r), Paint::linear({r.x, 0}, {r.right(), 0}, {{0, kPlum.alpha(.3)}, {.25, kPlum.alpha(0)},
                                                                 {.9, kPlum.alpha(0)}, {1, kCream.alpha(.12)}}));
    softShape(cv, roundRect({r.x, r.bottom() - 5, r.w, 8}), kPlum.alpha(.3), 3);
  });
  // The close-up's windows brought to the wall, their bars standing at the height the close-up starts them on.
  fitCentered(cv, kBoxNear, r, [&] {
    gaugeWindows(cv);
    for (int i = 0; i < 4; ++i) gaugeBar(cv, i, kBarsAtStart);
  });
}

// The shelf and its four bottles, as the close-up shows them.
void bottleShelf(Canvas& cv, Rect shelf, Rect bottles) {
  for (double x : {shelf.x + 8, shelf.right() - 14}) shelfBracket(cv, {x, shelf.bottom()}, .8);
  castShadow(cv, 0, 2, 2, .45, [&] { wood(cv, roundRect(shelf, 1), shelf, t.timber, Grain::Across, 1); });
  const double k = bottles.w / (kBottleX[3] - kBottleX[0] + 50);
  for (int i = 0; i < 4; ++i)
    markedBottle(cv, bottles.x + (kBottleX[i] - kBottleX[0] + 25) * k, shelf.y, kBottleMark * k, kBoxLock.code[i], i);
}

// The writing table under the computer.
void computerDesk(Canvas& cv, Rect r) {
  floorShadow(cv, r.centerX() - 6, r.bottom() - 1, r.w * .9, 22, 300, .3);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 4);
  castShadow(cv, 3, 3, 4, .45, [&] {
    for (double x : {r.x + 4, r.right() - 9}) wood(cv, roundRect({x, r.y + 4, 5, r.h - 4}, 1), r, t.timber, Grain::Along, .8);
    // The top seen from above, the angle lamp's light on it, and its edge.
    wood(cv, polygon({{r.x + 4, r.y - 4}, {r.right() - 4, r.y - 4}, {r.right(), r.y + .5}, {r.x, r.y + .5}}),
         {r.x, r.y - 4, r.w, 5}, lighten(t.timber, .2), Grain::Across, .4);
    wood(cv, roundRect({r.x, r.y, r.w, 6}, 1), r, lighten(t.timber, .08), Grain::Across, 1);
    shadeBelow(cv, {r.x + 2, r.y + 6, r.w - 4, 4}, .3);
  });
}

}  // namespace

void frontDoorLeaf(Canvas& cv) {
  castShadow(cv, 2, 2, 4, .45, [&] {
    wood(cv, roundRect({0, 0, 74, 166}, 1), {0, 0, 74, 166}, darken(t.timber, .1), Grain::Along, 1.4);
  });
  shade(cv, roundRect({6, 6, 62, 158}), t.cloth, {.bevel = 1.4});
  shade(cv, roundRect({12, 14, 50, 66}, 1), darken(t.cloth, .12), {.bevel = -1.2});
  shade(cv, roundRect({16, 18, 42, 58}, 1), lighten(t.cloth, .04), {.bevel = .8});
  for (double x : {12.0, 40.0}) shade(cv, roundRect({x, 92, 22, 62}, 1), darken(t.cloth, .12), {.bevel = -1.2});
  shade(cv, roundRect({-4, 164, 82, 8}, 1), Color::hex(0xd8ccb8), {.bevel = 1});
  castShadow(cv, 1, 1.5, 1.5, .5, [&] { brass(cv, ellipse(66, 96, 4), 1); });
}

namespace {

// A framed print of a steam engine, the hobbyist's other love: no digits, nothing to count.
void framedPrint(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] { wood(cv, roundRect(r, 1), r, Color::hex(0x3a2a22), Grain::Across, 1.2); });
  const Rect in = r.inset(4);
  paper(cv, roundRect(in), Color::hex(0xe8dcc0));
  cv.fill(roundRect({in.x + 6, in.y + in.h * .45, in.w - 14, in.h * .25}, 3), Color::hex(0x4a5a4a));
  cv.fill(roundRect({in.right() - 16, in.y + in.h * .25, 6, in.h * .22}), Color::hex(0x4a5a4a));
  for (double f : {.25, .5, .75}) cv.fill(ellipse(in.x + in.w * f, in.y + in.h * .76, in.h * .1), Color::hex(0x2a2a2a));
  softShape(cv, ellipse(in.right() - 10, in.y + in.h * .18, 8, 5), Color::hex(0xb8b8b0).alpha(.7), 2);
}

// A globe on a turned wooden stand, its seas teal, its lands ochre, lit from the left.
void standingGlobe(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .4, 3);
  cv.fit(r, 60, 120, [&] {
    castShadow(cv, 2, 2, 3, .4, [&] {
      for (double x : {14.0, 46.0}) tube(cv, segment(30, 78, x, 120), darken(t.timber, .2), 3);
      wood(cv, roundRect({26, 60, 8, 22}, 2), {26, 60, 8, 22}, t.timber, Grain::Along, .8);
      shade(cv, ellipse(30, 32, 27), Color::hex(0x3c7a84), {.bevel = 3, .gloss = .5}, [&] {
        cv.fill(svgPath("M14 18 C22 10 34 14 32 24 C30 32 20 30 18 40 C12 36 8 26 14 18Z"), Color::hex(0xc8a060));
        cv.fill(svgPath("M38 36 C46 32 54 40 48 50 C42 54 36 46 38 36Z"), Color::hex(0xc8a060));
      });
      cv.stroke(svgPath("M30 2 A30 30 0 0 1 30 62"), kBrass, 2);
    });
  });
}

// An oval mirror in a gilt frame, the room behind the viewer in its glass: the striped paper, the dado, the
// standard lamp glowing by a dark picture frame.
void ovalMirror(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  castShadow(cv, 2, 3, 3, .45, [&] { brass(cv, ellipseIn(r), 1.5); });
  const Rect g = r.inset(4);
  glass(cv, ellipseIn(g), lighten(t.wall, .08), [&] {
    for (double x = g.x + 3; x < g.right(); x += 7) cv.fill(roundRect({x, g.y, 2.5, g.h}), t.motif.alpha(.35));
    cv.fill(roundRect({g.x, g.y + g.h * .7, g.w, g.h * .3}), t.panel.alpha(.8));
    cv.fill(roundRect({g.x, g.y + g.h * .7, g.w, 1.5}), kCream.alpha(.6));
    cv.fill(roundRect({g.x + g.w * .12, g.y + g.h * .26, g.w * .32, g.h * .22}, 1), Color::hex(0x3a2a22).alpha(.7));
    const double lx = g.x + g.w * .7, ly = g.y + g.h * .3;
    cv.stroke(segment(lx, ly + 6, lx, g.bottom()), darken(t.timber, .2).alpha(.8), 1.2);
    const Shape lampShade = polygon({{lx - 5, ly + 6}, {lx + 5, ly + 6}, {lx + 7, ly - 3}, {lx - 7, ly - 3}});
    cv.fill(lampShade, Color::hex(0xf4dca0));
    softShape(cv, ellipse(lx, ly + 2, 14, 12), Color::hex(0xf4dca0).alpha(.45), 6);
  });
  cv.stroke(svgPath(bezier({r.x + r.w * .24, r.y + r.h * .42}, {r.x + r.w * .26, r.y + r.h * .26},
                           {r.x + r.w * .34, r.y + r.h * .16}, {r.x + r.w * .46, r.y + r.h * .12})),
            kHighlight.alpha(.6), 1.5);
}

// A pair of felt slippers left on the floor near the viewer.
void slippers(Canvas& cv, Point at) {
  for (int k = 0; k < 2; ++k) {
    const double x = at.x + k * 22, y = at.y + k * 3;
    contactShadow(cv, x + 9, y + 10, 11, 2.5);
    cv.at(x, y, k ? 12 : -6, 1, [&] {
      fabric(cv, roundRect({0, 0, 18, 10}, 5), Color::hex(0x7a3c5c), 1.5);
      fabric(cv, roundRect({8, 1, 10, 8}, 4), Color::hex(0x5e2c46), 1);
    });
  }
}

// A stack of computer magazines on the floor, their covers bright, nothing on them to read.
void magazines(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  const Color covers[] = {Color::hex(0xd8c040), Color::hex(0x3a6ec0), Color::hex(0xc8342c)};
  for (int k = 0; k < 3; ++k) {
    const Rect m{r.x + k * 2.0 - 2, r.bottom() - 4.0 * (k + 1), r.w, 4};
    castShadow(cv, 1, 1, 1.5, .4, [&] { shade(cv, roundRect(m, .8), covers[k], {.bevel = .6}); });
  }
}

// Each wall's rug, each woven in a pattern of its own, on the floor as the wall and its close-ups see it.
void wallRug(Canvas& cv, int wall) {
  struct Spread { double x1, x2, d1, d2; bool round; RugPattern pattern; };
  constexpr Spread spreads[4] = {{90, 380, .35, .9, false, RugPattern::Bias},
                                 {180, 310, .42, .8, true, RugPattern::Tweed},
                                 {200, 440, .45, .95, false, RugPattern::Shag},
                                 {150, 330, .55, .95, true, RugPattern::Scales}};
  const Spread& s = spreads[wall & 3];
  // Faded by years of sun through the bay: a dusty slate field and a soft old-gold trim.
  Theme faded = t;
  faded.accent = Color::hex(0xa88a5e);
  rug(cv, s.pattern, faded, s.x1, s.x2, s.d1, s.d2, Color::hex(0x5a6a78), Color::hex(0xa8946c), s.round);
}

void wall0(Canvas& cv) {
  lowBookcase(cv, {52, 128, 186, 112}, hashName("wall 0 books"));
  standingGlobe(cv, {62, 82, 30, 46});
  modelPlane(cv, {136, 76, 70, 36});
  framedPrint(cv, {268, 86, 64, 46});
  bureau(cv, kBureauPainted, kDrawerFrontPainted);
  magazines(cv, {306, 184, 34, 12});
  // A mug of tea going cold on the bureau.
  castShadow(cv, 1, 1.5, 1.5, .45, [&] {
    shade(cv, roundRect({264, 186, 10, 11}, 2), Color::hex(0xe8e0d0), {.bevel = .8, .gloss = .4});
    cv.stroke(ellipse(276, 191, 3), Color::hex(0xe8e0d0), 1.6);
  });
  teaChest(cv, kChestPainted);
  gaugeBox(cv, kBoxPainted);
  // The standard lamp on the window side: the wall's light, glowing through its pleated shade.
  contactShadow(cv, 410, 240, 16, 3);
  tube(cv, segment(410, 110, 410, 238), darken(t.timber, .2), 2.4);
  shade(cv, ellipse(410, 240, 14, 3), darken(t.timber, .25), {.bevel = 1});
  const Shape lampShade = svgPath("M394 112 L426 112 L432 82 L388 82Z");
  shade(cv, lampShade, Color::hex(0xf4dca0), {.bevel = 1.2});
  for (double x = 392; x < 430; x += 5) cv.stroke(segment(x, 83, x + (x - 410) * .12, 111), Color::hex(0xd8b070).alpha(.5), .6);
  glow(cv, lampShade);
  cable(cv, {410, 238}, {436, 234}, 6, Color::hex(0x3a3440));
  footstool(cv, {358, 262, 58, 34});
  slippers(cv, {362, 300});
}

void wall1(Canvas& cv) {
  framedWatercolour(cv, {74, 92, 56, 44});
  bottleShelf(cv, kShelfPainted, kBottlesPainted);
  spacePoster(cv, {198, 80, 70, 76});
  computerDesk(cv, kDeskPainted);
  // The computer's leads down behind the desk to the socket on the skirting.
  cable(cv, {284, 222}, {338, 232}, 14, Color::hex(0x3a3440));
  cable(cv, {282, 224}, {338, 234}, 20, Color::hex(0x5a5460));
  shade(cv, roundRect({334, 226, 10, 10}, 1), Color::hex(0xe8e0d0), {.bevel = .6});
  homeComputer(cv, kComputerPainted, false, false);
  angleLamp(cv, {300, 226}, {294, 160}, true);
  magazines(cv, {150, 286, 40, 12});
  wasteBasket(cv, {84, 262, 40, 40});
  cv.fit(kDoorPainted, 74, 172, [&] { frontDoorLeaf(cv); });
  cv.fit(kDoorPanelPainted, kDoorPlateNear.w, kDoorPlateNear.h, [&] { doorPlate(cv, true); });
}

// The sofa's cushions rounded: each swells towards the lamp on the left, falls into shade along its seams and its
// lower edge, the seat's front under the cushions dark, the left arm's roll caught by the lamp.
void sofaModelling(Canvas& cv) {
  const Color lit = Color::hex(0xffe0c8), deep = Color::hex(0x3a1430);
  for (int row = 0; row < 2; ++row) {
    const double y = row ? 222 : 190, h = row ? 23 : 31;
    for (int i = 0; i < 3; ++i) {
      const double x = 266 + i * 41, w = 38;
      cv.clip(roundRect({x, y, w, h}, 6), [&] {
        softShape(cv, ellipse(x + w * .38, y + h * .3, w * .34, h * .26), lit.alpha(.2 - i * .05), 6);
        softShape(cv, roundRect({x - 4, y + h * .72, w + 8, h * .5}, 4), deep.alpha(.28), 5);
        softShape(cv, roundRect({x + w * .8, y - 2, w * .4, h + 4}, 4), deep.alpha(.2), 4);
      });
    }
  }
  // The seams between the cushions, deep where they press together.
  for (double x : {305.5, 346.5}) {
    softShape(cv, roundRect({x - 1.6, 192, 3.2, 52}, 1.6), deep.alpha(.45), 1.5);
    cv.stroke(segment(x + 1.6, 193, x + 1.6, 243), lit.alpha(.18), .6);
  }
  softShape(cv, roundRect({264, 219.5, 124, 4}, 2), deep.alpha(.5), 2);
  // The back's top roll caught by the lamp, and the seat's front rail rounding down into shade at its foot.
  softShape(cv, roundRect({272, 180, 90, 4}, 2), lit.alpha(.2), 3);
  cv.fill(roundRect({258, 247, 138, 22}, 3), Paint::vertical({0, 247, 1, 22}, {{0, lit.alpha(.1)}, {.4, deep.alpha(0)},
                                                                               {1, deep.alpha(.34)}}));
  softShape(cv, roundRect({262, 245, 130, 10}, 3), deep.alpha(.3), 4);
  // The lamp's light on the left arm's roll and its warm edge down the arm's front.
  softShape(cv, ellipse(259, 204, 8, 6), lit.alpha(.35), 4);
  softShape(cv, roundRect({251, 208, 5, 50}, 2.5), lit.alpha(.16), 3);
}

void wall2(Canvas& cv) {
  tapeShelf(cv, {66, 80, 156, 30}, hashName("wall 2 tapes"));
  ovalMirror(cv, {300, 86, 54, 70});
  sideboard(cv, {52, 196, 176, 50});
  portableTelevision(cv, {64, 140, 70, 56});
  tapeDeck(cv, {142, 174, 56, 21});
  cable(cv, {134, 188}, {146, 192}, 4, Color::hex(0x3a3440));
  domeLamp(cv, {198, 146, 32, 50});
  cable(cv, {214, 196}, {240, 236}, 10, Color::hex(0x3a3440));
  // The sofa's shadow thrown along the floor away from the lamp, and gathered dark under its skirt.
  floorShadow(cv, kSofaPainted.centerX() + 6, kSofaPainted.bottom() - 2, kSofaPainted.w * .95, 26, 214, .36);
  contactShadow(cv, kSofaPainted.centerX(), kSofaPainted.bottom() - 2, kSofaPainted.w * .52, 5);
  sofa(cv, t, kSofaPainted, {.upholstery = t.cloth, .arms = SofaArms::Rolled, .seats = 3, .throwCushion = false});
  sofaModelling(cv);
  throwBlanket(cv, {382, 190, 26, 44});
  framedMap(cv, {376, 92, 48, 60});
  floorCushion(cv, {64, 258, 74, 38});
  joystick(cv, {160, 292});
}

void wall3(Canvas& cv) {
  scarfOnHook(cv, {62, 100, 64, 74});
  snowBoots(cv, {74, 262});
  radioShelf(cv, {350, 118, 70, 36});
  electricFire(cv, {354, 204, 60, 42});
  cable(cv, {412, 240}, {436, 236}, 5, Color::hex(0x3a3440));
  pottedSpiderPlant(cv, kPotPainted);  // the flowerpot, the one pot of the room
  zincCan(cv, {318, 266, 48, 32});
  bayDrapes(cv, {136, 72, 208, 170});  // drawn back at the bay's mouth, the winter light let in
}

}  // namespace

void wallScene(Canvas& cv, int wall) {
  frontRoomShell(cv, wall);
  wallRug(cv, wall);
  void (*const dressing[])(Canvas&) = {wall0, wall1, wall2, wall3};
  dressing[wall & 3](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  const std::vector<LightPool> pools[] = {
      {{410, 116, 140, 130, .5}, {300, 230, 110, 44, .32}, {160, 250, 80, 30, .25}, {400, 250, 110, 30, .42}},
      {{292, 172, 130, 100, .5}, {262, 230, 110, 30, .4}, {250, 256, 120, 36, .3}, {100, 180, 80, 60, .3}, {392, 140, 50, 70, .22}},
      {{214, 158, 140, 110, .42}, {150, 200, 120, 34, .28}, {190, 256, 130, 36, .24}, {324, 230, 120, 54, .24}},
      {{240, 150, 110, 100, .3}, {240, 250, 110, 40, .45, kCream}, {384, 226, 70, 50, .45}, {384, 256, 80, 24, .4},
       // The heater's bars glow orange on the panelling behind it and the boards before it.
       {384, 214, 50, 34, 1.1, Color::hex(0xffb070)}, {384, 250, 58, 14, .7, Color::hex(0xffb070)}},
  };
  lightPools(cv, pools[wall], kLamplight);
  if (wall == 0) {
    // The standard lamp throws its light down out of the shade's foot onto the boards, and up in a scallop on the
    // paper above it.
    lightPool(cv, 410, 74, 36, 18, kCream, .35);
    lightPool(cv, 410, 122, 48, 30, kLamplight, .4);
    lightPatch(cv, polygon({{396, 112}, {424, 112}, {466, 252}, {354, 252}}), Color::hex(0xffe8c0), .16, 12);
    lightPool(cv, 410, 250, 72, 16, kLamplight, .5);
  }
  if (wall == 2) {
    // The desk lamp's dome casts a bright ring down on the sideboard's top and the paper behind it.
    lightPatch(cv, polygon({{204, 168}, {224, 168}, {252, 198}, {176, 198}}), Color::hex(0xffe8c0), .22, 8);
    lightPool(cv, 214, 197, 56, 8, kLamplight, .55);
    lightPool(cv, 214, 176, 34, 26, kCream, .3);
    lightPool(cv, 150, 250, 90, 20, kLamplight, .2);
  }
  const KeyLight keys[] = {{KeySource::Lamp, {410, 100}, .9},
                           {KeySource::Lamp, {292, 168}, .8},
                           {KeySource::Lamp, {214, 156}, .9},
                           {KeySource::Window, {240, 140}, 1}};
  keyLight(cv, keys[wall]);
  lightPool(cv, keys[wall].at.x, keys[wall].at.y, 50, 44, kCream, .14);
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .3, .subject = {180, 150, .35}};

namespace {
// A close-up paints its subject itself: the wall behind it shows none of the dressing brought near.
void nearScene(Canvas& cv, int wall) {
  frontRoomShell(cv, wall);
  wallRug(cv, wall);
}
}  // namespace

const RoomWalls kNear = [] {
  RoomWalls r = kRoom;
  r.scene = nearScene;
  return r;
}();

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {"spare", "bottles", "box", "computer",
                                                    "door",  "drawer",  "flowerpot", "sofa"};
constexpr const char* kItemNames[kItemEnd - 1] = {"card", "ice", "lighter", "memory card"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, {}, {kCloseupNames, kItemNames}));
}

}  // namespace room09
}  // namespace art
