// The tutorial's things: a little oak box with a brass clasp, a clear glass bottle (the key is drawn over it, as if
// inside), a steel spanner, the key, and the box near and open with a velvet bed for the spanner.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "props/items.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"
#include "rooms/tutorial/tutorial.h"

namespace art::tutorial_room {

using namespace palette;

namespace {

constexpr Color kOak = Color::hex(0xb47a44);
constexpr Color kVelvet = Color::hex(0x8e2f3c);
constexpr Rect kItemBox{0, 0, 180, 180};
constexpr double kSpannerSize = .8;  // the spanner's length against its 100-unit design box

// A screen point of the item view in the 180-unit box of a big picture shown at the panel.
constexpr Point inPanel(tutorial::Point p) {
  return {p.x - room::kPanelAt.x, p.y - room::kPanelAt.y};
}

void clasp(Canvas& cv, double cx, double y, double scale) {
  cv.at(cx, y, 0, scale, [&] {
    // A plain hasp: the strap from the lid hooks over a catch on the front, no hole in it.
    brass(cv, roundRect({-6, 0, 12, 15}, 3), 1.4);
    stud(cv, 0, 3.5, 1.6);
    metal(cv, roundRect({-4.5, 9, 9, 3.5}, 1.6), darken(kBrass, .2), .6);
  });
}

// The open box from the front and a little above, whole on the attic's boards below the top bar and clear of the
// back button: lid thrown back, velvet inside, the spanner's bed under the place the game draws it.
void openBox(Canvas& cv) {
  const Theme& t = kAtticTheme;
  constexpr FloorPlane kNearFloor{.wallY = 196, .horizonY = 110};
  cv.fill(roundRect(kScreen), darken(t.timber, .5));
  kNearFloor.paint(cv, -40, 520, -.01, 1.01, [&] {
    flatFloor(cv, {t, Wallpaper::Stripes, FloorKind::Planks}, 560, 200);
  });
  plaster(cv, {0, 0, 480, 196}, t.wall);
  for (double x : {58.0, 452.0}) {
    castShadow(cv, 3, 0, 3, .35, [&] {
      wood(cv, roundRect({x - 8, 0, 16, 196}), {x - 8, 0, 16, 196}, t.timber, Grain::Along, 1.6);
    });
  }
  // The tie beam under the top bar, as on the wall.
  castShadow(cv, 0, 3, 3, .45, [&] {
    wood(cv, roundRect({0, 50, 480, 18}, 1), {0, 50, 480, 18}, t.timber, Grain::Across, 1.6);
  });
  cv.fill(roundRect({0, 0, 480, 50}), Paint::vertical({0, 0, 1, 50}, {{0, kPlum.alpha(.5)}, {1, kPlum.alpha(.25)}}));
  cv.fill(roundRect({0, 184, 480, 12}), darken(t.timber, .2));
  shadeBelow(cv, {0, 196, 480, 10}, .35);
  // The domed, strapped trunk of the item view with its lid raised, seen from the front and a little above so that
  // its floor takes the spanner's place: the lid stands open on its hinges showing its velvet lining inside a thick
  // oak rim whose top is the dome's arch, the two straps wrapping over it, brass caps on its corners.
  const Color oak = lighten(kOak, .1);
  const Color strap = Color::hex(0x6b3e2a);
  constexpr double kBack = 150, kBackIn = 156, kFloorBack = 176, kFrontIn = 236, kFront = 241, kFoot = 292;
  constexpr double kL = 136, kR = 344, kBL = 152, kBR = 328;  // the front and back outer corners
  auto across = [](double y, double front, double back) {     // a side's x at height y, between back and front rims
    return back + (front - back) * (y - kBack) / (kFront - kBack);
  };
  contactShadow(cv, 240, kFoot, 118, 8);
  softShape(cv, polygon({{kL - 6, kFoot - 2}, {kR - 10, kFoot - 2}, {kR + 40, kFoot + 14}, {kL + 30, kFoot + 14}}),
            kPlum.alpha(.3), 8);  // cast away from the lamp, over the boards
  auto dome = [](double in) {     // the lid's outline, `in` units inside its outer edge
    const double l = 146 + in, r = 334 - in, top = 70 + in, shoulder = 106 + in * .3;
    return svgPath("M" + std::to_string(l) + " " + std::to_string(kBack + 2) + " L" + std::to_string(l) + " " +
                   std::to_string(shoulder) + " C" + std::to_string(l) + " " + std::to_string(top + 12) + " " +
                   std::to_string(l + 36) + " " + std::to_string(top) + " 240 " + std::to_string(top) + " C" +
                   std::to_string(r - 36) + " " + std::to_string(top) + " " + std::to_string(r) + " " +
                   std::to_string(top + 12) + " " + std::to_string(r) + " " + std::to_string(shoulder) + " L" +
                   std::to_string(r) + " " + std::to_string(kBack + 2) + "Z");
  };
  castShadow(cv, 0, 3, 4, .4, [&] {
    const Shape outer = dome(0), rim = dome(4), lining = dome(16);
    wood(cv, outer, {146, 70, 188, 84}, darken(oak, .14), Grain::Across, 1.6);
    wood(cv, rim, {150, 74, 180, 80}, lighten(oak, .1), Grain::Across, 1.2);  // the lid's edge, end grain lit
    cv.stroke(svgPath("M150 106 C150 86 186 74.5 240 74.5 C294 74.5 330 86 330 106"), kHighlight.alpha(.6), 1.3);
    // The straps run over the dome and turn in over its edge, each with a brass stud where it turns.
    cv.clip(outer, [&] {
      for (double x : {188.0, 292.0}) {
        shade(cv, roundRect({x - 7.5, 60, 15, 100}, 1), strap, {.bevel = .8});
        cv.stroke(segment(x - 6.5, 60, x - 6.5, 160), kHighlight.alpha(.25), .8);
      }
    });
    fabric(cv, lining, darken(kVelvet, .1), -1.4);
    innerShadow(cv, lining, 5, 5, .55);
    cv.fill(lining,
            Paint::vertical({0, 82, 1, 70}, {{0, kPlum.alpha(.3)}, {.5, kPlum.alpha(.05)}, {1, kPlum.alpha(.25)}}));
    // Quilting in the lining: two buttons sunk in the velvet.
    for (double x : {214.0, 266.0}) {
      softShape(cv, ellipse(x, 118, 4.5, 3), kPlum.alpha(.45), 2);
      shade(cv, ellipse(x, 117, 2.2), darken(kVelvet, .25), {.bevel = .8});
    }
    for (double x : {188.0, 292.0}) stud(cv, x, 80, 2, kBrass);
    for (double x : {146.0, 323.0}) brass(cv, roundRect({x, 138, 11, 14}, 2), 1);
  });
  // The body seen from above: the rims all round in pale oak, the back board and the end boards inside in shade, the
  // velvet floor between them.
  Shape outer = polygon({{kBL, kBack}, {kBR, kBack}, {kR, kFront}, {kL, kFront}});
  wood(cv, outer, {kL, kBack, kR - kL, kFront - kBack}, lighten(oak, .06), Grain::Across, 1.2);
  const double inL = kBL + 6, inR = kBR - 6;
  auto inner = [&](double y, bool left) { return left ? across(y, kL + 7, inL) : across(y, kR - 7, inR); };
  Shape inside =
      polygon({{inL, kBackIn}, {inR, kBackIn}, {inner(kFrontIn, false), kFrontIn}, {inner(kFrontIn, true), kFrontIn}});
  fabric(cv, inside, kVelvet, -1.5);
  const double fl = inL + 8, fr = inR - 8;  // the floor's back corners, in from the end boards
  wood(cv, polygon({{inL, kBackIn}, {inR, kBackIn}, {fr, kFloorBack}, {fl, kFloorBack}}), {inL, kBackIn, inR - inL, 26},
       darken(oak, .42), Grain::Across, .8);
  const double frontL = inner(kFrontIn, true), frontR = inner(kFrontIn, false);
  wood(cv, polygon({{inL, kBackIn}, {fl, kFloorBack}, {frontL + 6, kFrontIn}, {frontL, kFrontIn}}),
       {inL, kBackIn, 30, 92}, darken(oak, .3), Grain::Along, .8);
  wood(cv, polygon({{inR, kBackIn}, {fr, kFloorBack}, {frontR - 6, kFrontIn}, {frontR, kFrontIn}}),
       {inR - 30, kBackIn, 30, 92}, darken(oak, .5), Grain::Along, .8);
  Shape floor = polygon({{fl, kFloorBack}, {fr, kFloorBack}, {frontR - 6, kFrontIn}, {frontL + 6, kFrontIn}});
  fabric(cv, floor, kVelvet, -1.2);
  cv.fill(floor, Paint::vertical({0, kFloorBack, 1, kFrontIn - kFloorBack},
                                 {{0, kPlum.alpha(.55)}, {.45, kPlum.alpha(.12)}, {1, kPlum.alpha(0)}}));
  innerShadow(cv, inside, 5, 6, .6);
  cv.stroke(polygon({{kBL + 1, kBack + .8}, {kBR - 1, kBack + .8}}), kHighlight.alpha(.55), 1.2);
  // The boards' thickness: the front board's inner face below its top edge, in shade, and the lit inner edges.
  const Shape frontFace =
      polygon({{frontL, kFrontIn}, {frontR, kFrontIn}, {frontR - 3, kFrontIn - 6}, {frontL + 3, kFrontIn - 6}});
  wood(cv, frontFace, {frontL, kFrontIn - 6, frontR - frontL, 6}, darken(oak, .35), Grain::Across, .4);
  cv.stroke(segment(frontL, kFrontIn, frontR, kFrontIn), kHighlight.alpha(.6), 1.2);
  cv.stroke(polygon({{inL, kBackIn}, {frontL, kFrontIn}}), kHighlight.alpha(.35), 1);
  // The hinges on the back rim, where the lid turns.
  for (double f : {.25, .75}) {
    const double x = kBL + (kBR - kBL) * f;
    brass(cv, roundRect({x - 10, kBack - 4, 20, 8}, 2), 1);
    cv.stroke(segment(x - 8, kBack, x + 8, kBack), darken(kBrass, .45).alpha(.7), .8);
  }
  // The spanner's bed: a pressed hollow in the velvet under the place the game draws it, with its shadow.
  const auto at = tutorial::kSpannerInBoxAt;
  const double size = 180 * tutorial::kSpannerInBoxScale;
  cv.at(at.x + size / 2 + 1, at.y + size / 2 + 2, -45, kSpannerSize, [&] {
    softShape(cv, roundRect({-31, -8, 62, 16}, 8), darken(kVelvet, .6).alpha(.75), 3);
  });
  // The front: its rim's top edge catching the light, then the face in the closed chest's planks, straps and brass
  // corners, short as the view from above makes it, with the catch the lid's hasp drops on.
  cv.stroke(polygon({{kL + 1, kFront - .6}, {kR - 1, kFront - .6}}), kHighlight.alpha(.6), 1.4);
  castShadow(cv, 0, 2, 2, .35, [&] {
    Rect face{kL, kFront, kR - kL, kFoot - kFront};
    for (int i = 0; i < 3; i++) {
      Rect plank{face.x, face.y + i * face.h / 3, face.w, face.h / 3};
      wood(cv, roundRect(plank, 1), plank, darken(oak, .06 + .04 * i), Grain::Across, 1.6);
      cv.stroke(segment(plank.x + 1, plank.y + .7, plank.right() - 1, plank.y + .7), kHighlight.alpha(.3), .7);
      if (i > 0) cv.stroke(segment(plank.x, plank.y, plank.right(), plank.y), darken(oak, .5).alpha(.7), .8);
    }
    shadeBelow(cv, {face.x, face.y, face.w, 4}, .4);
    for (double f : {.22, .78}) {
      const double x = kL + (kR - kL) * f;
      shade(cv, roundRect({x - 7.5, face.y, 15, face.h}, 1), strap, {.bevel = .8});
      for (double y : {face.y + 8, face.bottom() - 8}) stud(cv, x, y, 1.6, kBrass);
    }
    for (double x : {face.x, face.right() - 11}) {
      brass(cv, roundRect({x, face.y, 11, 12}, 1.5), .9);
      brass(cv, roundRect({x, face.bottom() - 12, 11, 12}, 1.5), .9);
    }
    // The catch the lid's hasp drops on.
    brass(cv, roundRect({230, face.y + 3, 20, 12}, 2.5), 1.2);
    metal(cv, roundRect({235, face.y + 7, 10, 3.5}, 1.4), darken(kBrass, .35), .5);
    cv.stroke(segment(kL + 1, face.y + face.h - 1, kR - 1, face.y + face.h - 1), darken(oak, .5).alpha(.6), 1);
  });
  cv.stroke(svgPath("M136.5 241 L136.5 291 M343.5 241 L343.5 291"), kHighlight.alpha(.35), 1);
  ambient(cv, t.ambient);
  lightPool(cv, 230, 170, 220, 120, kLamplight, .38);
  lightPool(cv, at.x + size / 2, at.y + size / 2, 50, 40, kLamplight, .3);
  develop(cv, {.vignette = .5});
}

}  // namespace

// Drawn on the wall at 0.15, so it is as large as its item field allows, honey oak with bright brass and a light rim
// that reads against the plaster and inside the pointer's ring.
void closedBox(Canvas& cv) {
  constexpr double kScale = 1.56;
  const Rect r{12, 180 * kBoxFoot - 74 * kScale, 100 * kScale, 80 * kScale};
  cv.fit(r, 100, 80, [&] {
    contactShadow(cv, 50, 75, 46, 4);
    castShadow(cv, 1, 2, 2.5, .35, [&] {
      const Color oak = lighten(kOak, .1);
      Shape lid = svgPath("M3 24 C3 8 16 3 50 3 C84 3 97 8 97 24Z");
      wood(cv, lid, {3, 3, 94, 21}, darken(oak, .04), Grain::Across, 1.8);
      cv.fill(lid, Paint::vertical({0, 3, 1, 21}, {{0, kHighlight.alpha(0)}, {1, kPlum.alpha(.18)}}));
      cv.stroke(svgPath("M14 9 C30 6 70 6 86 9"), kHighlight.alpha(.3), 1);
      Rect lidFace{3, 24, 94, 10};
      wood(cv, roundRect(lidFace, 1.5), lidFace, oak, Grain::Across, 1.4);
      // The body: three planks with sunk joints, worn pale along their edges.
      for (int i = 0; i < 3; i++) {
        Rect plank{3, 35 + i * 13.0, 94, 13};
        wood(cv, roundRect(plank, 1), plank, darken(oak, .06 + .03 * i), Grain::Across, 1.6);
        cv.stroke(segment(4, plank.y + .6, 96, plank.y + .6), kHighlight.alpha(.3), .7);
        if (i > 0) cv.stroke(segment(3, plank.y, 97, plank.y), darken(oak, .5).alpha(.7), .8);
      }
      shadeBelow(cv, {3, 34, 94, 5}, .5);  // the lid's lip shades the front
      for (double x : {3.0, 89.0}) {
        brass(cv, roundRect({x, 24, 8, 9}, 1.5), .8);
        brass(cv, roundRect({x, 65, 8, 9}, 1.5), .8);
      }
      for (double x : {22.0, 78.0}) shade(cv, roundRect({x - 3, 3.5, 6, 70}, 1), Color::hex(0x6b3e2a), {.bevel = .7});
      clasp(cv, 50, 28, 1.3);
    });
    // A light rim along the lid and the sides, so the box stands off whatever it lies on.
    cv.stroke(svgPath("M3.5 24 C3.5 8.5 16 3.5 50 3.5 C84 3.5 96.5 8.5 96.5 24"), kHighlight.alpha(.35), .9);
    cv.stroke(svgPath("M3.5 24 L3.5 73 M96.5 24 L96.5 73"), kHighlight.alpha(.4), .9);
  });
}

void glassBottle(Canvas& cv) {
  // The body's hollow takes in the place where the game draws the key, so the key reads as lying inside; the bottle
  // stands with its cork 15 units under the field's top and its foot at kBottleFoot.
  const Point key = inPanel(tutorial::kKeyInBottleAt);
  constexpr double kScale = 1.4;
  const Rect box{90 - 50 * kScale, 180 * kBottleFoot - 95 * kScale, 100 * kScale, 100 * kScale};
  cv.fit(box, 100, 100, [&] {
    contactShadow(cv, 50, 95, 30, 3);
    Shape body = svgPath(
        "M41 22 L59 22 L59 34 C76 38 82 50 82 66 L82 84 C82 91 77 95 70 95 L30 95 C23 95 18 91 18 84 "
        "L18 66 C18 50 24 38 41 34Z");
    wood(cv, svgPath("M41 4 Q50 1 59 4 L57 22 L43 22Z"), {40, 1, 20, 22}, Color::hex(0xc9955c), Grain::Along, 2);
    // Water up to the shoulder: the key drawn over it hangs in the water.
    const double surface = (key.y - box.y) / kScale - 8;
    glass(cv, body, Color::hex(0xd6ece4), [&] {
      cv.clip(body, [&] {
        Rect water{10, surface, 80, 95 - surface};
        cv.fill(roundRect(water),
                Paint::vertical(water, {{0, Color::hex(0x9fd6cf, .55)}, {1, Color::hex(0x4e9a94, .7)}}));
        cv.fill(ellipse(50, surface, 32, 2.4), Color::hex(0xd8f2ea, .8));
        // Deeper water behind the key's place, so the gold key stands out of the glass.
        const Point k{(key.x + 7 - box.x) / kScale, (key.y + 10 - box.y) / kScale};
        softShape(cv, ellipse(k.x, k.y, 12, 10), Color::hex(0x1f5a5a, .65), 5);
        for (int i = 0; i < 7; i++)
          cv.stroke(ellipse(cv.rng().uniform(28, 72), cv.rng().uniform(surface + 24, 90), cv.rng().uniform(.8, 1.8)),
                    kHighlight.alpha(.6), .6);
      });
    });
    // The glass's thickness: a darker band just inside the outline, heaviest at the base, and a second, fainter
    // highlight on the far side where the lamp shows through.
    cv.clip(body, [&] {
      cv.stroke(body, Color::hex(0x6a9a90, .55), 5);
      cv.fill(ellipse(50, 95, 30, 5), Color::hex(0x3e7a74, .45));
    });
    cv.stroke(body, Color::hex(0x3e6a64), 1.4);
    cv.stroke(svgPath("M25 84 L25 66 C25 56 30 46 38 42"), kHighlight.alpha(.85), 3);
    cv.stroke(svgPath("M76 60 L76 80"), kHighlight.alpha(.45), 1.6);
    cv.fill(ellipse(31, 52, 2.2, 4), kHighlight.alpha(.8));
    shade(cv, roundRect({38, 20, 24, 6}, 3), Color::hex(0xcfe6de), {.bevel = 1.5, .gloss = .7});
    tube(cv, svgPath("M41 27 Q50 31 59 27"), kBerry, 2);
  });
}

void spanner(Canvas& cv) {
  cv.fit(kItemBox, 100, 100, [&] {
    // Small enough that, drawn as an icon, it keeps inside the ring of its slot.
    cv.at(50, 50, -45, kSpannerSize, [&] {
      castShadow(cv, 1.5, 2.5, 2.5, .35, [&] {
        Shape handle = roundRect({-30, -5.5, 60, 11}, 5.5);
        Shape jaw = svgPath("M24 -9 C28 -19 44 -22 54 -13 L47 -6 L37 -6 L37 6 L47 6 L54 13 C44 22 28 19 24 9Z");
        Shape ring = ellipse(-38, 0, 13) + ellipse(-38, 0, 6.5);
        metal(cv, handle, kSteel, 1.8);
        metal(cv, jaw, kSteel, 2);
        metal(cv, ring, kSteel, 2);
        shade(cv, roundRect({-18, -2.2, 36, 4.4}, 2.2), darken(kSteel, .2), {.bevel = -.8});
      });
    });
  });
}

namespace {

// The tutorial's own key, laid corner to corner, as large as it can be and still keep inside its slot's ring as an
// icon, so that at the bottle's scale it reads:
// a gold bow of three lobes round a cut ruby, teal stones in the lobes, a collared shank and a two-toothed bit, all in
// one dark outline so it reads against the water it lies in.
void gemmedKey(Canvas& cv) {
  const Color gold = Color::hex(0xe0a83c);
  const Color edge = Color::hex(0x4a2818);
  // Four fifths of the card, its weight (the bow) brought to the card's middle.
  cv.fit({27, 22, 126, 126}, 100, 100, [&] {
    cv.at(54, 46, -45, 1, [&] {
      std::vector<Shape> bow;
      for (double a : {180.0, 60.0, -60.0}) {
        const double rad = a * 3.14159265 / 180;
        bow.push_back(ellipse(-44 + 10 * std::cos(rad), 10 * std::sin(rad), 9.5));
      }
      bow.push_back(ellipse(-44, 0, 10.5));
      const Shape shank = roundRect({-36, -4.2, 86, 8.4}, 3);
      const Shape bit = svgPath("M34 2 L34 19 L40 19 L40 13 L44 13 L44 19 L50 19 L50 2Z");
      const Shape collar = roundRect({-32, -7, 7, 14}, 2.5);
      // The outline first, under every part, so no part's edge shows through another.
      castShadow(cv, 1.2, 1.8, 2, .4, [&] {
        for (const Shape& s : bow) cv.stroke(s, edge, 4.4);
        for (const Shape* s : {&shank, &bit, &collar}) cv.stroke(*s, edge, 4.4);
        cv.fill(ellipse(-44, 0, 19), edge);
      });
      for (const Shape& s : bow) metal(cv, s, gold, 2.2);
      metal(cv, shank, gold, 1.6);
      metal(cv, bit, darken(gold, .06), 1.4);
      metal(cv, collar, darken(gold, .12), 1.2);
      cv.stroke(segment(-22, -1.8, 46, -1.8), kHighlight.alpha(.55), 1.3);  // light along the shank's top
      // Engraved seams between the lobes and the setting round the ruby.
      for (double a : {0.0, 120.0, -120.0}) {
        const double rad = a * 3.14159265 / 180;
        cv.stroke(segment(-44 + 8 * std::cos(rad), 8 * std::sin(rad), -44 + 15 * std::cos(rad), 15 * std::sin(rad)),
                  darken(gold, .45).alpha(.7), 1);
      }
      for (double a : {180.0, 60.0, -60.0}) {
        const double rad = a * 3.14159265 / 180;
        const Point p{-44 + 12.5 * std::cos(rad), 12.5 * std::sin(rad)};
        shade(cv, ellipse(p.x, p.y, 3.2), Color::hex(0x2f8f8a), {.bevel = 1, .gloss = .7});
        cv.fill(ellipse(p.x - 1, p.y - 1, 1), kHighlight.alpha(.8));
      }
      shade(cv, ellipse(-44, 0, 7.4), darken(gold, .2), {.bevel = -1});
      shade(cv, ellipse(-44, 0, 5.6), kBerry, {.bevel = 1.6, .gloss = .8});
      cv.fill(polygon({{-46.5, -3.5}, {-43, -4.2}, {-44.6, -1.5}}), kHighlight.alpha(.85));
    });
  });
}

}  // namespace

std::vector<Picture> itemPictures() {
  auto item = [](const char* path, void (*paint)(Canvas&)) {
    return Picture{path, 360, 360, [paint](Canvas& cv) {
                     paint(cv);
                     ambient(cv, Color::hex(0xf4ead8));
                     develop(cv, {.vignette = 0, .grain = .4});
                   }};
  };
  std::vector<Picture> items = {
      item(tutorial::kBoxFile, closedBox),
      item(tutorial::kBottleFile, glassBottle),
      item(tutorial::kSpannerFile, spanner),
      item(tutorial::kKeyFile, gemmedKey),
  };
  items.push_back({tutorial::kOpenBoxFile, 960, 640, openBox, {{"spanner", tutorial::kSpannerInBox}}});
  return items;
}

}  // namespace art::tutorial_room
