// The tutorial's things: a little oak box with a brass clasp, a clear glass bottle (the key is drawn over it, as if
// inside), a steel spanner, the key, and the box near and open with a velvet bed for the spanner.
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

void cornerPlates(Canvas& cv, Rect face) {
  for (double x : {face.x, face.right() - 7})
    for (double y : {face.y, face.bottom() - 7}) brass(cv, roundRect({x, y, 7, 7}, 1.5), .8);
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
  contactShadow(cv, 270, 286, 150, 9);
  // The lid, open and leaning back.
  castShadow(cv, 0, 4, 5, .4, [&] {
    Shape lid = polygon({{152, 146}, {388, 146}, {374, 86}, {166, 86}});
    wood(cv, lid, {150, 84, 240, 64}, darken(kOak, .08), Grain::Across, 2.4);
    Shape lining = polygon({{168, 140}, {372, 140}, {362, 97}, {178, 97}});
    fabric(cv, lining, darken(kVelvet, .15), -1.5);
    innerShadow(cv, lining, 4, 4, .5);
    // The lid's rim seen edge-on above its lining, and the hinges it turns on.
    wood(cv, roundRect({164, 80, 212, 9}, 3), {164, 80, 212, 9}, lighten(kOak, .1), Grain::Across, 1.4);
    for (double x : {190.0, 350.0}) brass(cv, roundRect({x - 11, 139, 22, 10}, 2), 1);
  });
  // The body: a velvet well seen from above, its front face below, planked, with pale worn corners.
  Shape well = polygon({{146, 144}, {394, 144}, {410, 246}, {130, 246}});
  wood(cv, well, {128, 142, 284, 106}, kOak, Grain::Across, 3);
  cv.stroke(polygon({{146, 144.8}, {394, 144.8}}), kHighlight.alpha(.5), 1.2);
  // The well's inside: the back board standing in shade, the end boards slanting in, the velvet floor between, and
  // the rim's top edge catching the light all round.
  Shape inside = polygon({{158, 153}, {382, 153}, {396, 238}, {144, 238}});
  fabric(cv, inside, kVelvet, -2.5);
  wood(cv, polygon({{158, 153}, {382, 153}, {374, 178}, {166, 178}}), {158, 153, 224, 25}, darken(kOak, .35),
       Grain::Across, 1);
  for (const Shape& end : {polygon({{158, 153}, {166, 178}, {160, 238}, {144, 238}}),
                           polygon({{382, 153}, {374, 178}, {380, 238}, {396, 238}})})
    wood(cv, end, {144, 153, 252, 85}, darken(kOak, .45), Grain::Along, 1);
  Shape floor = polygon({{166, 178}, {374, 178}, {380, 238}, {160, 238}});
  fabric(cv, floor, kVelvet, -1.5);
  innerShadow(cv, floor, 5, 6, .55);
  cv.fill(roundRect({166, 178, 208, 10}),
          Paint::vertical({0, 178, 1, 10}, {{0, kPlum.alpha(.45)}, {1, kPlum.alpha(0)}}));
  cv.stroke(inside, kHighlight.alpha(.4), 1.2);
  // The spanner's bed: a pressed hollow under the place the game draws it.
  const auto at = tutorial::kSpannerInBoxAt;
  const double size = 180 * tutorial::kSpannerInBoxScale;
  cv.at(at.x + size / 2, at.y + size / 2, -45, kSpannerSize, [&] {
    softShape(cv, roundRect({-31, -8, 62, 16}, 8), darken(kVelvet, .5).alpha(.7), 3);
  });
  castShadow(cv, 0, 2, 2, .35, [&] {
    for (int i = 0; i < 2; i++) {
      Rect plank{130, 246 + i * 17.0, 280, 17};
      wood(cv, roundRect(plank, 2), plank, darken(kOak, .1 + .04 * i), Grain::Across, 2.4);
      cv.stroke(segment(132, plank.y + .8, 408, plank.y + .8), kHighlight.alpha(.3), .8);
    }
    cornerPlates(cv, {130, 246, 280, 34});
  });
  shadeBelow(cv, {130, 246, 280, 6}, .45);
  clasp(cv, 270, 242, 1.8);

  ambient(cv, t.ambient);
  lightPool(cv, 270, 190, 220, 130, kLamplight, .38);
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
        for (int i = 0; i < 7; i++)
          cv.stroke(ellipse(cv.rng().uniform(28, 72), cv.rng().uniform(surface + 24, 90), cv.rng().uniform(.8, 1.8)),
                    kHighlight.alpha(.6), .6);
      });
    });
    cv.stroke(svgPath("M25 84 L25 66 C25 56 30 46 38 42"), kHighlight.alpha(.85), 3);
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
      item(tutorial::kKeyFile, [](Canvas& cv) { key(cv, kItemBox.inset(14), KeyStyle::Skeleton); }),
  };
  items.push_back({tutorial::kOpenBoxFile, 960, 640, openBox, {{"spanner", tutorial::kSpannerInBox}}});
  return items;
}

}  // namespace art::tutorial_room
