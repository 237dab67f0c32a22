// The close-ups: the desk, the drawer shut and open with its note, the door's lock plate and its open compartment;
// and the parts the game draws on them: the discs, the slot's lamp, the wheels' digits and the lit light boxes.
#include <functional>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "rooms/room10/room10.h"

namespace art::room10 {

using namespace level10;
using namespace palette;

namespace {

const Theme& t = kStudioTheme;
constexpr Color kPlate = Color::hex(0xc8963c);
constexpr Color kFilm = Color::hex(0x4a2e1e);
constexpr Color kIvory = Color::hex(0xf0e4c8);
constexpr Color kInk = Color::hex(0x2a1c1c);
constexpr Color kBoxFrame = Color::hex(0x3a3432);

std::string pt(double x, double y) {
  return std::to_string(x) + " " + std::to_string(y);
}

// The close-ups' light: the room's ambient and one pool round `pool`, then `lamps` for the view's own lamps.
void closeupLight(Canvas& cv, Point pool, const std::function<void()>& lamps = {}) {
  ambient(cv, t.ambient);
  lightPool(cv, pool.x, pool.y, 260, 180, kLamplight, .42);
  lightPool(cv, pool.x, pool.y, 120, 80, kCream, .12);
  if (lamps) lamps();
  develop(cv, {.vignette = .45});
}

// The desk's top seen near, in front of the wall behind it, lit by its own lamp at the back right: a leather
// blotter, a cork coaster where the bottle stands, a jar of pencils, a film can and a few loose prints, each with
// its shadow on the walnut.
void deskNear(Canvas& cv) {
  nearWall(cv, kNear, 3, kScreen, {238, 110, 110, 74}, {240, 160});
  // The distemper seen near: soft brush-mottling, and the lamp's spill warming it behind the shade.
  cv.clip(polygon({{0, 0}, {480, 0}, {480, 320}, {466, 150}, {14, 150}, {0, 320}}), [&] {
    Rng rng(23);
    for (int i = 0; i < 110; ++i) {
      const double x = rng.uniform(0, 480), y = rng.uniform(60, 152), k = rng.uniform(10, 34);
      const Color blot = i % 2 ? darken(t.wall, .25).alpha(.12) : lighten(t.wall, .3).alpha(.12);
      cv.fill(ellipse(x, y, k, k * .6), Paint::radial({x, y}, k, {{0, blot}, {1, blot.alpha(0)}}));
    }
    lightPatch(cv, ellipse(360, 120, 150, 60), kLamplight, .35, 30);
    softShape(cv, polygon({{14, 140}, {466, 140}, {482, 330}, {-2, 330}}), kPlum.alpha(.35), 8);  // the desk's shade on the wall
  });
  const Color top = lighten(t.timber, .3);
  castShadow(cv, 0, 6, 8, .5, [&] {
    wood(cv, polygon({{14, 150}, {466, 150}, {480, 320}, {0, 320}}), {0, 150, 480, 170}, top, Grain::Across, 3);
  });
  cv.fill(roundRect({14, 150, 452, 3}), kHighlight.alpha(.3));
  // The lamp's pool on the top, warm round the bottle and fading to the front.
  lightPatch(cv, ellipse(300, 200, 200, 80), kLamplight, .6, 30);
  lightPatch(cv, ellipse(290, 180, 90, 34), kCream, .4, 20);
  // The blotter: green leather in a tooled border with leather corners.
  const Shape blotter = polygon({{74, 200}, {232, 200}, {240, 300}, {60, 300}});
  softShape(cv, polygon({{78, 206}, {238, 206}, {248, 308}, {64, 308}}), kPlum.alpha(.45), 5);
  shade(cv, blotter, Color::hex(0x2f5a4a), {.bevel = 1.5});
  cv.stroke(polygon({{82, 207}, {224, 207}, {231, 293}, {69, 293}}), Color::hex(0xc8a860).alpha(.55), 1);
  for (auto [x, y, d] : {std::tuple{74.0, 200.0, 1.0}, std::tuple{232.0, 200.0, -1.0}}) {
    shade(cv, polygon({{x, y}, {x + 26 * d, y}, {x, y + 20}}), Color::hex(0x6a3a26), {.bevel = .6});
  }
  for (auto [x, y, d] : {std::tuple{60.0, 300.0, 1.0}, std::tuple{240.0, 300.0, -1.0}}) {
    shade(cv, polygon({{x, y}, {x + 28 * d, y}, {x + 2 * d, y - 22}}), Color::hex(0x6a3a26), {.bevel = .6});
  }
  // The cork coaster under the bottle, its shadow and its speckle.
  const Point coaster{287, 174};
  softShape(cv, ellipse(coaster.x + 4, coaster.y + 5, 44, 9), kPlum.alpha(.5), 4);
  shade(cv, ellipse(coaster.x, coaster.y, 42, 8.5), Color::hex(0xb08a5a), {.bevel = .8});
  cv.clip(ellipse(coaster.x, coaster.y, 42, 8.5), [&] {
    Rng rng(9);
    for (int i = 0; i < 60; ++i)
      cv.fill(ellipse(coaster.x + rng.uniform(-40, 40), coaster.y + rng.uniform(-8, 8), .9, .6),
              darken(Color::hex(0xb08a5a), .35).alpha(.6));
  });
  // The lamp: a green enamel shade on a jointed arm from a weighted foot at the back right, its bulb lit.
  softShape(cv, ellipse(384, 168, 34, 7), kPlum.alpha(.5), 4);
  castShadow(cv, 3, 4, 5, .45, [&] {
    metal(cv, ellipse(384, 164, 28, 7), Color::hex(0x2a3a32), 1.2);
    tube(cv, svgPath("M384 160 L398 112 L356 86"), kBrass, 3);
    metal(cv, ellipse(398, 112, 4), kBrass, .6);
    cv.at(350, 90, 28, 1, [&] {
      shade(cv, svgPath("M-10 -10 L10 -10 L26 14 Q0 20 -26 14 Z"), Color::hex(0x2e6a4a), {.bevel = 1.2, .gloss = .7});
      cv.fill(ellipse(0, 15, 22, 4), Color::hex(0xfff4d8));
      glow(cv, ellipse(0, 15, 18, 3.4));
    });
  });
  softShape(cv, polygon({{330, 112}, {372, 102}, {430, 230}, {250, 230}}), kCream.alpha(.12), 16);
  // A jar of pencils at the far left, clear of the bottle.
  softShape(cv, ellipse(62, 200, 28, 6), kPlum.alpha(.5), 3);
  castShadow(cv, 3, 4, 4, .45, [&] {
    for (int i = 0; i < 4; ++i)
      tube(cv, segment(52 + i * 5.0, 170, 44 + i * 9.0, 118 + i % 2 * 8.0),
           i % 2 ? Color::hex(0xd8a040) : Color::hex(0x3a6a8a), 3);
    glass(cv, roundRect({36, 150, 44, 50}, 6), Color::hex(0x9ab8b0));
  });
  // A film can lying on its side by the blotter.
  softShape(cv, ellipse(184, 184, 16, 4), kPlum.alpha(.5), 2.5);
  castShadow(cv, 1.5, 2, 2, .4, [&] {
    metal(cv, roundRect({170, 166, 28, 16}, 3), Color::hex(0x9a9aa4), 1);
    shade(cv, ellipse(198, 174, 4, 8), Color::hex(0x6a6a74), {.bevel = .5});
  });
  // A few prints lie loose on the right, the top one a portrait, the one under it a landscape.
  cv.at(392, 224, 8, 2.6, [&] { printSheet(cv, {-12, 0, 28, 22}, Color::hex(0x9aacb4), 1); });
  cv.at(368, 214, -6, 2.6, [&] { printSheet(cv, {-12, 0, 24, 30}, Color::hex(0xcaa880), 0); });
  closeupLight(cv, {300, 170});
  lightPool(cv, 310, 150, 220, 130, kLamplight, .3);
}

// The dais front near: the drawer with its keyhole and pull.
// The dais's front brought near: the same walnut, lit by the desk's lamp.
const Color kNearTimber = lighten(kStudioTheme.timber, .3);

void daisNear(Canvas& cv) {
  wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, kNearTimber, Grain::Across, 0);
  shade(cv, roundRect({-10, -10, 500, 34}), lighten(kNearTimber, .12), {.bevel = 2});
}

// The step-chest's drawer near: the chest's top edge worn pale above it, the cupboard panel's head below, the
// door's red leaf and its casing showing past the chest's right side; the keyhole escutcheon and the pull, lit from
// the upper right by the door lamp.
void drawerShut(Canvas& cv) {
  daisNear(cv);
  // The door beyond the chest's right side, in the chest's shadow.
  wood(cv, roundRect({430, 0, 60, 320}), {430, 0, 60, 320}, kDoorWood, Grain::Along, 0);
  softShape(cv, roundRect({420, -10, 40, 340}), kPlum.alpha(.55), 14);
  castShadow(cv, 4, 0, 8, .5, [&] {
    wood(cv, roundRect({-10, -10, 448, 340}, 6), {-10, -10, 448, 340}, kNearTimber, Grain::Across, 2);
  });
  shade(cv, roundRect({-10, -10, 456, 40}, 6), lighten(kNearTimber, .12), {.bevel = 2});
  cv.fill(roundRect({20, 24, 380, 3}, 1.5), kCream.alpha(.35));
  const Rect front{70, 100, 340, 170};
  shade(cv, roundRect(front.inset(-6), 4), darken(t.timber, .4), {.bevel = -3});
  castShadow(cv, 0, 3, 4, .45, [&] { wood(cv, roundRect(front, 4), front, kNearTimber, Grain::Across, 3); });
  shade(cv, roundRect({70, 292, 340, 40}, 4), darken(kNearTimber, .1), {.bevel = -2});
  // The front's fielded panel: a sunk bevel round a raised field, its edges worn pale where hands pull it.
  const Rect field = front.inset(16);
  shade(cv, roundRect(field.inset(-5), 3), darken(kNearTimber, .14), {.bevel = -2.5, .outline = false});
  wood(cv, roundRect(field, 3), field, lighten(kNearTimber, .05), Grain::Across, 2);
  cv.fill(roundRect({field.x + 6, field.y + 1, field.w - 12, 2}, 1), kCream.alpha(.3));
  for (double x : {front.x + 6, front.right() - 10})
    cv.fill(roundRect({x, front.y + 8, 4, front.h - 16}, 2), kCream.alpha(.12));
  // The pull on its two bosses, the keyhole's escutcheon pinned top and bottom.
  softShape(cv, roundRect({front.centerX() - 36, front.y + 122, 80, 10}, 5), kPlum.alpha(.5), 4);
  for (double x : {front.centerX() - 34, front.centerX() + 34}) {
    softShape(cv, ellipse(x + 3, front.y + 122, 9, 7), kPlum.alpha(.5), 3);
    metal(cv, ellipse(x, front.y + 118, 8, 6.5), darken(kBrass, .15), 1);
  }
  shade(cv, roundRect({front.centerX() - 40, front.y + 110, 80, 16}, 8), kBrass, {.bevel = 2, .gloss = .7});
  softShape(cv, ellipse(front.centerX() + 4, front.y + 68, 20, 26), kPlum.alpha(.45), 4);
  shade(cv, ellipse(front.centerX(), front.y + 62, 20, 26), kBrass, {.bevel = 2, .gloss = .6});
  for (double y : {front.y + 32, front.y + 92}) stud(cv, front.centerX(), y, 2.6);
  shade(cv, ellipse(240, 150, 7) + polygon({{236, 152}, {244, 152}, {247, 176}, {233, 176}}), kPlum, {.bevel = -1});
  // The door lamp rakes the front from the upper right; the far left corner falls into the chest's shade.
  lightPatch(cv, ellipse(330, 120, 200, 120), kLamplight, .3, 40);
  lightPatch(cv, ellipse(400, 110, 150, 70), kCream, .3, 40);
  softShape(cv, ellipse(40, 300, 180, 110), kPlum.alpha(.3), 50);
  closeupLight(cv, {260, 160});
}

// The drawer pulled out, seen from above in the door lamp's light from the upper left: its walnut sides and a
// divider, its bed of green baize, the note at kDrawerNote and the card's place below it; every loose thing in
// it casts its shadow down and to the right.
void drawerOpen(Canvas& cv) {
  daisNear(cv);
  const Rect box{46, 90, 388, 226};
  castShadow(cv, 0, 5, 6, .5, [&] { wood(cv, roundRect(box, 5), box, kNearTimber, Grain::Along, 3); });
  const Rect bed = box.inset(12);
  shade(cv, roundRect(bed, 3), Color::hex(0x3e6658), {.bevel = -2.5});
  fabric(cv, roundRect(bed.inset(3), 2), Color::hex(0x588a78), .8);
  cv.clip(roundRect(bed.inset(3), 2), [&] {
    Rng rng(17);
    for (int i = 0; i < 260; ++i) {
      const double x = rng.uniform(bed.x, bed.right()), y = rng.uniform(bed.y, bed.bottom());
      cv.stroke(segment(x, y, x + rng.uniform(-2, 2), y + rng.uniform(1, 3)),
                (i % 2 ? lighten(Color::hex(0x588a78), .25) : darken(Color::hex(0x588a78), .25)).alpha(.35), .5);
    }
    // The lamp's light across the baize, and the drawer's near sides' shade on it.
    lightPatch(cv, ellipse(200, 170, 200, 110), kLamplight, .45, 40);
    softShape(cv, roundRect({bed.x - 10, bed.y - 10, bed.w + 20, 26}), kPlum.alpha(.45), 12);
    softShape(cv, roundRect({bed.x - 10, bed.y - 10, 26, bed.h + 20}), kPlum.alpha(.35), 10);
  });
  innerShadow(cv, roundRect(bed, 3), 8, 10, .6);
  // A low divider across the drawer's right end, the pencil and loupe's tray.
  castShadow(cv, 3, 4, 4, .5, [&] {
    wood(cv, roundRect({318, bed.y, 8, bed.h}, 2), {318, bed.y, 8, bed.h}, lighten(kNearTimber, .08), Grain::Along, 1);
  });
  // The note: a pencil sketch of the two light boxes lit, each over two of the door's four wheels.
  const Rect n = kDrawerNote;
  cv.at(n.centerX(), n.centerY(), -4, 1, [&] {
    const Rect p{-n.w / 2, -n.h / 2, n.w, n.h};
    softShape(cv, roundRect({p.x + 4, p.y + 5, p.w, p.h}, 1), kPlum.alpha(.55), 4);
    paper(cv, roundRect(p, 1), Color::hex(0xf2e8d0));
    const Color pencil = Color::hex(0x4a4050);
    for (int b = 0; b < 2; ++b) {
      const double cx = -24 + b * 48;
      cv.stroke(roundRect({cx - 15, -24, 30, 18}, 1.5), pencil, 1.4);
      for (double k : {-1.0, 0.0, 1.0}) cv.stroke(segment(cx + k * 10, -27, cx + k * 14, -30), pencil, 1);
      for (double k : {-9.0, 9.0}) {
        cv.stroke(segment(cx + k * .4, -4, cx + k * .9, 6), pencil, 1);
        cv.stroke(segment(cx + k * .9 - 2, 4, cx + k * .9 + 2, 4), pencil, .8);
      }
    }
    for (int w = 0; w < 4; ++w) cv.stroke(roundRect({-41 + w * 21.0, 9, 16, 18}, 1), pencil, 1.3);
  });
  // A pencil and a loupe in the tray beyond the divider, an eraser by the note; each with its shadow.
  castShadow(cv, 4, 6, 4, .6, [&] {
    tube(cv, segment(356, 290, 356, 132), Color::hex(0xd8a040), 7);
    tube(cv, segment(356, 132, 356, 120), Color::hex(0xe8c8a0), 4);
    cv.fill(roundRect({352.5, 282, 7, 10}, 2), Color::hex(0xc8a860));
  });
  castShadow(cv, 4, 6, 4, .6, [&] {
    shade(cv, ellipse(398, 180, 22), Color::hex(0x2a2630), {.bevel = 2});
    glass(cv, ellipse(398, 180, 16), Color::hex(0xb8d4d8));
    cv.fill(ellipse(392, 174, 6, 4), kHighlight.alpha(.6));
    tube(cv, segment(398, 202, 398, 262), Color::hex(0x2a2630), 6);
  });
  castShadow(cv, 4, 6, 4, .6, [&] {
    shade(cv, roundRect({92, 180, 34, 12}, 4), Color::hex(0xc87a6a), {.bevel = 1});
    cv.fill(roundRect({92, 180, 12, 12}, 4), Color::hex(0x4a6a9a));
  });
  closeupLight(cv, {220, 190});
}

// The card reader is only its mouth, across the slot's live strip under the top bar: a card-wide opening lit from
// inside, in a flat steel bezel no deeper than the strip, its light spilling onto the leaf round it.
constexpr Rect kMouth{351, 67, 60, 6};
constexpr Point kLampAt{381, 92};

void readerMouth(Canvas& cv) {
  softShape(cv, ellipse(kMouth.centerX(), kMouth.bottom() + 2, 50, 12), kLamplight.alpha(.55), 9);
  softShape(cv, ellipse(kMouth.centerX(), kMouth.bottom() + 1, 34, 5), Color::hex(0xfff2d8).alpha(.5), 4);
  castShadow(cv, 1, 1.5, 2, .45, [&] { metal(cv, roundRect({346, 65, 70, 11}, 2.5), Color::hex(0xb8b8c0), 1); });
  shade(cv, roundRect(kMouth, 2), Color::hex(0x2a2018), {.bevel = -.6});
  cv.fill(roundRect(kMouth.inset(1.2), 1.5),
          Paint::linear({0, kMouth.y}, {0, kMouth.bottom()},
                        {{0, Color::hex(0x8a5a28)}, {.3, Color::hex(0xffe0a0)}, {1, Color::hex(0xfffaf0)}}));
  glow(cv, roundRect(kMouth.inset(1.2), 1.5));
  innerShadow(cv, roundRect(kMouth, 2), 1, 1.5, .5);
  cv.stroke(segment(348, 75.2, 414, 75.2), darken(kSteel, .4).alpha(.6), .6);
  cv.stroke(segment(348, 65.8, 414, 65.8), kHighlight.alpha(.6), .6);
}

// The mouth's light in the light map: a warm pool spilling from it down the leaf.
void readerLight(Canvas& cv) {
  lightPatch(cv, ellipse(kMouth.centerX(), kMouth.bottom() + 4, 46, 14), kLamplight, .55, 10);
}

// The compartment under the discs, its hatch swung down: the game draws it over the door plate.
void compartmentOpen(Canvas& cv) {
  const Rect hole{94, 180, 52, 30};
  shade(cv, roundRect(hole, 2), Color::hex(0x24160f), {.bevel = -2});
  innerShadow(cv, roundRect(hole, 2), 5, 5, .8);
  castShadow(cv, 0, 3, 3, .5, [&] {
    shade(cv, polygon({{hole.x - 2, hole.bottom()}, {hole.right() + 2, hole.bottom()}, {hole.right() + 6, 222},
                       {hole.x - 6, 222}}),
          lighten(kPlate, .08), {.bevel = 1, .gloss = .5});
  });
}

}  // namespace

Shape figure(int digit, double x, double y, double size) {
  return textShape(std::to_string(digit), x, y - size * .62, size, fonts::kStorybook, Align::Center);
}

void disc(Canvas& cv, Point c, double radius) {
  const double u = radius / 16;
  softShape(cv, ellipse(c.x, c.y, radius * 1.05), kPlum.alpha(.5), 2 * u);
  cv.fill(ellipse(c.x, c.y, radius),
          Paint::radial(c, radius, {{0, lighten(kBrass, .25)}, {.75, kBrass}, {1, darken(kBrass, .35)}}));
  cv.stroke(ellipse(c.x, c.y, radius * .84), darken(kBrass, .35).alpha(.6), .8 * u);
  // The arrow: a dark shaft from the centre's far side to a broad head at the top.
  shade(cv, roundRect({c.x - 1.6 * u, c.y - 4 * u, 3.2 * u, 15 * u}, 1.2 * u), kInk, {.bevel = -.4 * u});
  shade(cv, polygon({{c.x, c.y - 14 * u}, {c.x + 7 * u, c.y - 4 * u}, {c.x - 7 * u, c.y - 4 * u}}), kInk,
        {.bevel = -.4 * u});
  cv.stroke(ellipse(c.x, c.y, radius * .95), kHighlight.alpha(.3), .8 * u);
}

void doorPlate(Canvas& cv, Rect r, bool frame) {
  cv.place(r.x, r.y, r.w / 480, r.h / 320, [&] {
    wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, kDoorWood, Grain::Along, 0);
    if (frame) {
      // The studio wall beyond the door's casing at both sides, and the head casing over the leaf.
      plaster(cv, {0, 0, 480, 320}, t.wall);
      castShadow(cv, 3, 4, 5, .45, [&] {
        for (double x : {12.0, 442.0})
          wood(cv, roundRect({x, -10, 26, 340}, 2), {x, -10, 26, 340}, lighten(t.panel, .12), Grain::Along, 2);
        wood(cv, roundRect({4, -10, 472, 50}, 2), {4, -10, 472, 50}, lighten(t.panel, .12), Grain::Across, 2);
      });
      cv.clip(roundRect({38, 40, 404, 290}), [&] {
        wood(cv, roundRect({38, 40, 404, 290}), {38, 40, 404, 290}, kDoorWood, Grain::Along, 0);
        innerShadow(cv, roundRect({38, 40, 404, 290}), 6, 8, .55);
      });
      // Its two hinges on the casing's edge at the right.
      for (double y : {124.0, 252.0}) {
        metal(cv, roundRect({436, y, 10, 24}, 2), kBrass, .8);
        for (double k : {6.0, 18.0}) stud(cv, 441, y + k, 1.4, darken(kBrass, .2));
      }
    }
    // The leaf's two recessed panels round the lock's parts, in a moulding.
    for (Rect p : {Rect{60, 76, 110, 160}, Rect{214, 76, 214, 186}}) {
      shade(cv, roundRect(p, 4), darken(kDoorWood, .18), {.bevel = -2});
      shade(cv, roundRect(p.inset(6), 3), lighten(kDoorWood, .06), {.bevel = 1.5});
    }
    for (double y : {270.0, 300.0}) shade(cv, roundRect({60, y, 368, 4}, 2), darken(kDoorWood, .2), {.bevel = -1});
    // The brass plate of the discs and the compartment under them, shut.
    castShadow(cv, 3, 4, 5, .45, [&] { brushedBrass(cv, roundRect({84, 86, 72, 136}, 8), 2); });
    for (room::Point at : {kDisc1At, kDisc2At}) {
      const Point c{at.x + kDiscSize / 2, at.y + kDiscSize / 2};
      shade(cv, ellipse(c.x, c.y, kDiscSize / 2 + 2.5), darken(kPlate, .45), {.bevel = -1.5});
      if (!frame) disc(cv, c, kDiscSize / 2 - 1);  // on the wall, both discs as they start, pointing up
    }
    shade(cv, roundRect({94, 180, 52, 30}, 2), kPlate, {.bevel = 1});
    cv.stroke(segment(96, 210, 144, 210), darken(kPlate, .4), 1.2);
    // The wheels' lamp, unlit, on the leaf well under the reader and apart from it, its wire running down to the
    // wheels so that lamp and wheels read as one lock.
    tube(cv, segment(381, 99, 381, 170), darken(kSteel, .35), 2);
    for (double y : {124.0, 150.0}) metal(cv, roundRect({377, y, 8, 3.5}, 1), kSteel, .4);
    castShadow(cv, 1.5, 2, 3, .45, [&] { metal(cv, ellipse(kLampAt.x, kLampAt.y, 7.5), kSteel, 1); });
    shade(cv, ellipse(kLampAt.x, kLampAt.y, 5), Color::hex(0x1e3a26), {.bevel = -.8});
    cv.fill(ellipse(kLampAt.x - 1.6, kLampAt.y - 1.6, 1.8, 1.3), kHighlight.alpha(.35));
    readerMouth(cv);
    // The wheels' window: a recess in a brass frame where the four digits stand.
    castShadow(cv, 3, 4, 5, .45, [&] { brushedBrass(cv, roundRect({236, 168, 206, 78}, 8), 2); });
    shade(cv, roundRect({244, 176, 190, 62}, 4), Color::hex(0x1e1410), {.bevel = -2.5});
    for (int s = 0; s < 4; ++s) {
      const room::Point at = kWheelAt[s];
      shade(cv, roundRect({at.x + 6, at.y + 3, kDigitW - 12, kDigitH - 6}, 3), kIvory, {.bevel = 1});
      // Seen from across the room the wheels stand as the close-up starts them, at 0; there the game draws them.
      if (!frame) cv.fill(figure(0, at.x + kDigitW / 2, at.y + kDigitH / 2, 34), kInk);
    }
    // The door's lever handle on its long rose between the two panels.
    castShadow(cv, 2, 3, 4, .45, [&] {
      shade(cv, roundRect({190, 110, 16, 100}, 7), kBrass, {.bevel = 2, .gloss = .7});
      shade(cv, ellipse(198, 140, 8), lighten(kBrass, .1), {.bevel = 1.5, .gloss = .8});
      tube(cv, svgPath("M198 140 L176 142 Q168 143 168 150"), lighten(kBrass, .05), 6);
    });
  });
}

namespace {

// The light box's enamelled rim round `glass`: the vents of its hood along the top and the rocker on its lower rail,
// pressed to its off side or, `on`, to the other.
void boxRim(Canvas& cv, Rect glass, bool on) {
  const Rect rim = glass.inset(-8);
  metal(cv, roundRect(rim, 3), kBoxFrame, 1.5);
  for (double x = rim.x + 14; x < rim.right() - 12; x += 6)
    cv.fill(roundRect({x, rim.y + 2.5, 3, 1.6}, .8), darken(kBoxFrame, .5));
  const Rect sw{rim.right() - 16, rim.bottom() - 6.5, 10, 5};
  shade(cv, roundRect(sw.inset(-1.2), 1.2), darken(kBoxFrame, .45), {.bevel = -.4});
  shade(cv, roundRect(sw, 1), Color::hex(0x1a1616), {.bevel = .4});
  cv.fill(roundRect({on ? sw.centerX() : sw.x + 1, sw.y + 1, sw.w / 2 - 1, sw.h - 2}, .6), Color::hex(0x4a4444));
}

}  // namespace

void lightBox(Canvas& cv, Rect glass) {
  const Rect rim = glass.inset(-8);
  // Its flex: out of the housing's lower corner, looped once and down the wall behind the table to a plug in a
  // brown bakelite socket on the dado boards.
  const double fx = rim.right() - 10, sy = 214;
  castShadow(cv, 1.5, 2.5, 2.5, .4, [&] {
    tube(cv, svgPath("M" + pt(fx, rim.bottom() + 3) + " Q" + pt(fx + 5, rim.bottom() + 20) + " " + pt(fx - 3, rim.bottom() + 30) +
                     " L" + pt(fx - 3, sy - 9)),
         Color::hex(0x2a2426), 1.4);
  });
  castShadow(cv, 1, 1.5, 2, .45, [&] {
    shade(cv, roundRect({fx - 9, sy - 6, 12, 14}, 2), Color::hex(0x5a3a2a), {.bevel = .8, .gloss = .4});
    shade(cv, roundRect({fx - 6, sy - 10, 6, 8}, 1.5), Color::hex(0x2e2a2a), {.bevel = .6, .gloss = .5});
  });
  for (double y : {sy - 3.5, sy + 5.5}) cv.fill(ellipse(fx - 3, y, .8), darken(kBrass, .1));
  // The lamp housing: a deep enamelled box behind the rim, its underside and right side in shade, a vented hood.
  castShadow(cv, 2.5, 4, 5, .5, [&] {
    shade(cv, polygon({{rim.x + 3, rim.bottom() - 2}, {rim.right() - 2, rim.bottom() - 2}, {rim.right() + 3, rim.bottom() + 4},
                       {rim.x + 7, rim.bottom() + 4}}),
          darken(kBoxFrame, .3), {.bevel = .4});
    shade(cv, polygon({{rim.right() - 2, rim.y + 3}, {rim.right() + 3, rim.y + 7}, {rim.right() + 3, rim.bottom() + 4},
                       {rim.right() - 2, rim.bottom() - 2}}),
          darken(kBoxFrame, .2), {.bevel = .4});
    boxRim(cv, glass, false);
  });
  // Plain opal glass, unlit: a cool grey milk, deeper at its foot, a soft sheen across it and the rim's shadow on
  // its upper edge.
  cv.fill(roundRect(glass, 1), Paint::linear({glass.x, glass.y}, {glass.x, glass.bottom()},
                                             {{0, Color::hex(0x7a868e)}, {1, Color::hex(0x5e6a74)}}));
  cv.clip(roundRect(glass, 1), [&] {
    // The strip of negatives behind the glass shows through it unlit as a faint shadow: the film's band, its two
    // frames a shade deeper and its sprocket holes, nothing in the frames to read.
    const Rect strip{glass.x + 3, glass.centerY() - 17, glass.w - 6, 34};
    softShape(cv, roundRect(strip, 1), Color::hex(0x2a2c34, .32), 1.6);
    for (int k = 0; k < 2; ++k) {
      const double fw = (strip.w - 9) / 2;
      softShape(cv, roundRect({strip.x + 3 + k * (fw + 3), strip.y + 7, fw, strip.h - 14}, 1), Color::hex(0x1e2028, .22), 1.2);
    }
    for (double x = strip.x + 3; x < strip.right() - 2; x += 6)
      for (double y : {strip.y + 2.5, strip.bottom() - 4.5}) cv.fill(roundRect({x, y, 2.6, 2}, .5), Color::hex(0x9aa6ae, .35));
    // Opal glass is matte: the sheen lies on it as a soft cool cloud, brightest towards the upper left.
    softShape(cv, ellipse(glass.x + glass.w * .36, glass.y + glass.h * .34, glass.w * .42, glass.h * .3),
              Color::hex(0xdce8f0, .22), glass.w * .18);
    softShape(cv, ellipse(glass.x + glass.w * .7, glass.bottom(), glass.w * .5, glass.h * .22), kPlum.alpha(.12),
              glass.w * .12);
    // The room's pendant caught in the glass as a pale slant across its upper corner.
    softShape(cv, polygon({{glass.x + glass.w * .55, glass.y}, {glass.x + glass.w * .72, glass.y},
                           {glass.x + glass.w * .42, glass.bottom()}, {glass.x + glass.w * .3, glass.bottom()}}),
              Color::hex(0xf0f4f4, .1), 2);
  });
  innerShadow(cv, roundRect(glass, 1), 2.5, 3, .45);
  cv.stroke(roundRect(glass, 1), Color::hex(0xdce8ee, .4), .8);
}

void lightBoxLit(Canvas& cv, Rect glass, const int (&digits)[2]) {
  const Rect strip{glass.x + 3, glass.centerY() - 17, glass.w - 6, 34};
  // Its light on the wall round the frame and down towards the print table.
  // Its light on the wall round the frame, falling down the wall and onto the print table's top if it is under it.
  softShape(cv, roundRect(glass.inset(-30), 26), kLamplight.alpha(.55), 22);
  softShape(cv, roundRect(glass.inset(-14), 10), Color::hex(0xfff2d8).alpha(.6), 10);
  softShape(cv, ellipse(glass.centerX(), glass.bottom() + 40, glass.w * .7, 36), kLamplight.alpha(.4), 22);
  if (glass.centerX() < kPrintTable.right())
    softShape(cv, ellipse(glass.centerX(), 246, glass.w * .6, 7), Color::hex(0xfff2d8).alpha(.5), 6);
  boxRim(cv, glass, true);
  glow(cv, roundRect(glass, 1));
  cv.fill(roundRect(glass, 1), Color::hex(0xfffaf0));
  shade(cv, roundRect(strip, 1), kFilm, {.bevel = 0, .outline = false});
  for (double x = strip.x + 2; x < strip.right() - 2; x += 5) {
    cv.fill(roundRect({x, strip.y + 1.5, 2.4, 2.6}, .6), Color::hex(0xfff0d0));
    cv.fill(roundRect({x, strip.bottom() - 4.1, 2.4, 2.6}, .6), Color::hex(0xfff0d0));
  }
  for (int f = 0; f < 2; ++f) {
    const Rect frame{strip.x + 4 + f * (strip.w - 8) / 2, strip.y + 6, (strip.w - 8) / 2 - 2, strip.h - 12};
    cv.fill(roundRect(frame, 1), darken(kFilm, .35));
    cv.fill(figure(digits[f], frame.centerX(), frame.centerY(), 21), Color::hex(0xfff4d8));
    glow(cv, figure(digits[f], frame.centerX(), frame.centerY(), 21));
  }
}

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> all = {
      closeUp(kPictures, kDeskBg, deskNear, {{"bottle", kBottleInDesk.spot}}),
      closeUp(kPictures, kDrawerShutBg, drawerShut, {{"drawer", room::kPlayArea}}),
      closeUp(kPictures, kDrawerOpenBg, drawerOpen, {{"card", kCardInDrawer.spot}, {"note", kDrawerNote}}),
      closeUp(kPictures, kDoorBg,
              [](Canvas& cv) {
                doorPlate(cv, kScreen, true);
                closeupLight(cv, {240, 170}, [&] { readerLight(cv); });
              },
              {{"upper disc", kDiscLock.wheels[0]},
               {"lower disc", kDiscLock.wheels[1]},
               {"compartment", kCompartment},
               {"slot", kCardSlot},
               {"wheel 1", kDoorLock.wheels[0]},
               {"wheel 2", kDoorLock.wheels[1]},
               {"wheel 3", kDoorLock.wheels[2]},
               {"wheel 4", kDoorLock.wheels[3]}}),
      overlay(kPictures, kDoorOpenBg, compartmentOpen, overlayLight(t.ambient)),
      sprite(kPictures, kDisc1, kDiscSize, kDiscSize,
             [](Canvas& cv) { disc(cv, {kDiscSize / 2, kDiscSize / 2}, kDiscSize / 2 - 1); },
             overlayLight(t.ambient, {kDiscSize / 2, kDiscSize / 2}, 0)),
      sprite(kPictures, kGreenLight, 100, 60,
             [](Canvas& cv) {
               // The card in the reader, its lower end standing out of the mouth, and the lamp lit green.
               cv.at(-kGreenLightAt.x, -kGreenLightAt.y, 0, 1, [&] {
                 // The card pushed home: its teal end fills the mouth and shuts out its light, below the top bar.
                 cv.clip(roundRect(kMouth.inset(1.2), 1.5), [&] {
                   shade(cv, roundRect({kMouth.x + 1, kMouth.y - 4, kMouth.w - 2, 14}, 2), Color::hex(0x2c7a80),
                         {.bevel = .8, .gloss = .5});
                   cv.fill(roundRect({kMouth.x + 2, kMouth.y + .8, kMouth.w - 4, .8}), kHighlight.alpha(.55));
                   cv.fill(roundRect({kMouth.x + 2, kMouth.bottom() - 2.2, kMouth.w - 4, 1}),
                           darken(Color::hex(0x2c7a80), .4));
                 });
                 cv.fill(ellipse(kLampAt.x, kLampAt.y, 5), Color::hex(0x7cf08a));
                 cv.fill(ellipse(kLampAt.x - 1.6, kLampAt.y - 1.6, 2, 1.5), kHighlight.alpha(.7));
                 glow(cv, ellipse(kLampAt.x, kLampAt.y, 5));
                 lightPatch(cv, ellipse(kLampAt.x, kLampAt.y, 12), Color::hex(0x7cf08a), .5, 5);
               });
             },
             {}),
      overlay(kPictures, kLight1, [](Canvas& cv) { lightBoxLit(cv, kLight1Glass, kLight1Digits); }, {}),
      overlay(kPictures, kLight2, [](Canvas& cv) { lightBoxLit(cv, kLight2Glass, kLight2Digits); }, {}),
  };
  // The wheels' digits: an ivory drum with the digit in the wheels' lettering (the four wheels share the files).
  {
    for (int d = 0; d < 10; ++d) {
      all.push_back(sprite(kPictures, kDigit0 + d, kDigitW, kDigitH,
                           [d](Canvas& cv) {
                             const Rect face{6, 3, kDigitW - 12, kDigitH - 6};
                             cv.fill(roundRect(face, 3),
                                     Paint::linear({0, face.y}, {0, face.bottom()},
                                                   {{0, darken(kIvory, .3)}, {.3, kIvory}, {.7, kIvory},
                                                    {1, darken(kIvory, .3)}}));
                             cv.fill(figure(d, face.centerX(), face.centerY(), 34), kInk);
                           },
                           overlayLight(t.ambient, {25, 30}, 0)));
    }
  }
  return all;
}

}  // namespace art::room10
