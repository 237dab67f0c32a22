// The tutorial's things: a little oak box with a brass clasp, a clear glass bottle (the key is drawn over it, as if
// inside), a steel spanner, the key, and the box near and open with a velvet bed for the spanner.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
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

// The open box from the front and a little above: lid thrown back, velvet inside, the spanner's bed.
void openBox(Canvas& cv) {
  // The attic behind and the workbench the box stands on.
  plaster(cv, {0, 0, 480, 320}, kAtticTheme.wall);
  for (double x : {60.0, 420.0}) {
    castShadow(cv, 3, 0, 3, .35, [&] {
      wood(cv, roundRect({x, 0, 14, 230}), {x, 0, 14, 230}, kAtticTheme.timber, Grain::Along, 1.6);
    });
  }
  wood(cv, roundRect({0, 228, 480, 92}), {0, 228, 480, 92}, kAtticTheme.floorAlt, Grain::Across, 1.4);
  shadeBelow(cv, {0, 228, 480, 12}, .35);
  contactShadow(cv, 270, 306, 170, 10);
  // The lid, open and leaning back.
  castShadow(cv, 0, 4, 5, .4, [&] {
    Shape lid = polygon({{132, 152}, {408, 152}, {392, 86}, {148, 86}});
    wood(cv, lid, {130, 84, 280, 70}, darken(kOak, .08), Grain::Across, 2.4);
    Shape lining = polygon({{150, 146}, {390, 146}, {378, 98}, {162, 98}});
    fabric(cv, lining, darken(kVelvet, .15), -1.5);
    innerShadow(cv, lining, 4, 4, .5);
    // The lid's rim seen edge-on above its lining, and the hinges it turns on.
    wood(cv, roundRect({146, 80, 248, 9}, 3), {146, 80, 248, 9}, lighten(kOak, .1), Grain::Across, 1.4);
    for (double x : {176.0, 364.0}) brass(cv, roundRect({x - 12, 144, 24, 11}, 2), 1);
  });
  // The body: a velvet well seen from above, its front face below.
  Shape well = polygon({{128, 150}, {412, 150}, {430, 262}, {110, 262}});
  wood(cv, well, {108, 148, 324, 116}, kOak, Grain::Across, 3);
  Shape inside = polygon({{142, 160}, {398, 160}, {412, 252}, {128, 252}});
  fabric(cv, inside, kVelvet, -2.5);
  innerShadow(cv, inside, 6, 6, .6);
  // The spanner's bed: a pressed hollow under the place the game draws it.
  const auto at = tutorial::kSpannerInBoxAt;
  const double size = 180 * tutorial::kSpannerInBoxScale;
  cv.at(at.x + size / 2, at.y + size / 2, -45, kSpannerSize, [&] {
    softShape(cv, roundRect({-31, -8, 62, 16}, 8), darken(kVelvet, .5).alpha(.7), 3);
  });
  Rect front{110, 262, 320, 44};
  wood(cv, roundRect(front, 3), front, darken(kOak, .12), Grain::Across, 2.6);
  cornerPlates(cv, front);
  clasp(cv, 270, 258, 2);

  ambient(cv, kAtticTheme.ambient);
  lightPool(cv, 270, 200, 230, 140, kLamplight, .38);
  lightPool(cv, at.x + size / 2, at.y + size / 2, 50, 40, kLamplight, .3);
  develop(cv, {.vignette = .5});
}

}  // namespace

void closedBox(Canvas& cv) {
  cv.fit(kItemBox, 100, 100, [&] {
    contactShadow(cv, 50, 86, 42, 4);
    castShadow(cv, 1, 2, 2.5, .35, [&] {
      wood(cv, polygon({{20, 30}, {80, 30}, {91, 44}, {9, 44}}), {9, 30, 82, 14}, lighten(kOak, .12), Grain::Across,
           1.4);
      Rect lidFace{9, 44, 82, 12};
      wood(cv, roundRect(lidFace, 2), lidFace, kOak, Grain::Across, 1.6);
      Rect body{9, 56, 82, 30};
      wood(cv, roundRect(body, 2), body, darken(kOak, .1), Grain::Across, 1.8);
      shadeBelow(cv, {9, 56, 82, 4}, .4);
      cornerPlates(cv, body);
      clasp(cv, 50, 51, 1);
    });
  });
}

void glassBottle(Canvas& cv) {
  // The body's hollow takes in the place where the game draws the key, so the key reads as lying inside.
  const Point key = inPanel(tutorial::kKeyInBottleAt);
  cv.fit(kItemBox, 100, 100, [&] {
    contactShadow(cv, 50, 95, 30, 3);
    Shape body = svgPath(
        "M41 22 L59 22 L59 34 C76 38 82 50 82 66 L82 84 C82 91 77 95 70 95 L30 95 C23 95 18 91 18 84 "
        "L18 66 C18 50 24 38 41 34Z");
    wood(cv, svgPath("M41 4 Q50 1 59 4 L57 22 L43 22Z"), {40, 1, 20, 22}, Color::hex(0xc9955c), Grain::Along, 2);
    // Water up to the shoulder: the key drawn over it hangs in the water.
    const double surface = key.y * 100 / 180 - 8;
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
