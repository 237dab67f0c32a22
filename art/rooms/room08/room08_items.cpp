// The room's carried things, each in a 180 x 180 box: battery, the three blocks, bottle, box, flashlight and its
// light, hammer, key, the paper and the strokes that the light adds to it.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "rooms/room08/room08.h"

namespace art::room08 {

using namespace level08;
using namespace palette;

namespace {

// The paper's two windows, in the big-picture box. Unlit they hold only the ends of strokes, alike in both, and a
// sheen of hidden ink: marks wait there, but nothing can be read or guessed; the light shows the whole digit in each.
Point windowCentre(int i) {
  return {kPaperWindows[i].x, kPaperWindows[i].y};
}
Shape paperWindow(int i) {
  return lockWindow(windowCentre(i), kPaperDigitHeight * .8, kPaperDigitHeight * 1.25);
}

// A small torch printed in the paper's corner, its rays on the windows: the paper asks to be lit.
void torchSign(Canvas& cv, Point at) {
  const Color ink = Color::hex(0x5a4a3a);
  cv.at(at.x, at.y, -12, 1, [&] {
    shade(cv, roundRect({-16, -4, 20, 8}, 2), Color::hex(0x2f5f8a), {.bevel = .6});
    shade(cv, polygon({{4, -5}, {11, -8}, {11, 8}, {4, 5}}), Color::hex(0x9aa0a8), {.bevel = .6});
    for (double a : {-22.0, 0.0, 22.0}) cv.at(14, 0, a, 1, [&] { tube(cv, segment(2, 0, 13, 0), ink.alpha(.8), 1.6); });
  });
}

void battery(Canvas& cv) {
  contactShadow(cv, 92, 146, 52, 6);  // under its lowest edge; it goes with the battery when taken
  castShadow(cv, 3, 5, 4, .4, [&] {
    cv.at(88, 92, -20, 1.25, [&] {  // as large as its box allows: it lies small on the wall
      metal(cv, roundRect({-62, -26, 112, 52}, 8), Color::hex(0x2c2a34), 1.6);
      metal(cv, roundRect({-20, -26, 70, 52}, 6), Color::hex(0xd8402e), 1.4);
      metal(cv, roundRect({50, -12, 14, 24}, 3), kBrass, 1);
      cv.stroke(segment(-56, -18, 40, -18), kHighlight.alpha(.5), 3);
      // A plus sign by the cap: the end that goes in first.
      tube(cv, segment(28, -8, 28, 8), kCream, 4);
      tube(cv, segment(20, 0, 36, 0), kCream, 4);
    });
  });
}

// A painted wooden block seen from the front, its bevelled edge even all round, the grain showing through the
// paint; centred where its recess's centre falls when it is drawn in the box at half scale.
void block(Canvas& cv, int b) {
  castShadow(cv, 4, 7, 7, .5, [&] { blockPiece(cv, b, {86, 92}, 118); });  // lies on the tray, not over it
}

// Thick green bottle glass: darker where it is seen edge-on at the sides and the heavy base, a little river water
// left in the bottom with its line, the rolled note seen through it, a lip at the neck, a long highlight down the
// shoulder and a short one on the far side.
void bottle(Canvas& cv) {
  contactShadow(cv, 90, 163, 30, 5);
  castShadow(cv, 3, 5, 4, .4, [&] {
    cv.at(90, 94, 0, .94, [&] {  // upright, standing on its heavy base
      Shape body = svgPath(
          "M-26 -20 C-26 -40 -12 -44 -10 -58 L-10 -74 L10 -74 L10 -58 C12 -44 26 -40 26 -20 L26 64 "
          "C26 74 -26 74 -26 64Z");
      const Color green = Color::hex(0x3f8a5a);
      glass(cv, body, green.alpha(.75), [&] {
        paper(cv, roundRect({-12, -20, 24, 70}, 10), kCream);
        cv.stroke(segment(-12, 14, 12, 14), kBerry, 2.5);
        // The water lying in the bottom, its surface a level line, greener and darker than the glass above it.
        cv.fill(roundRect({-26, 50, 52, 26}), darken(green, .2).alpha(.55));
        cv.stroke(ellipse(0, 50, 25, 2.4), lighten(green, .45).alpha(.7), 1.2);
      });
      cv.clip(body, [&] {
        cv.fill(body, Paint::linear({-26, 0}, {26, 0},
                                    {{0, darken(green, .45).alpha(.6)},
                                     {.16, green.alpha(0)},
                                     {.84, green.alpha(0)},
                                     {1, darken(green, .5).alpha(.65)}}));
        cv.fill(ellipse(0, 70, 26, 7), darken(green, .4).alpha(.6));  // the heavy base
      });
      cv.stroke(body, darken(green, .55), 2);
      cv.fill(svgPath("M-19 -24 C-19 -34 -10 -40 -7 -52 L-4 -52 C-7 -38 -14 -32 -14 -24 L-14 52 L-19 52Z"),
              kHighlight.alpha(.6));
      cv.fill(roundRect({15, -14, 3.5, 40}, 1.7), kHighlight.alpha(.35));
      shade(cv, roundRect({-12, -78, 24, 7}, 3), lighten(green, .1), {.bevel = 1.2, .gloss = .8});  // the lip
      wood(cv, roundRect({-9, -90, 18, 16}, 3), {-9, -90, 18, 16}, Color::hex(0xb07a48), Grain::Across, 1);
    });
  });
}

// The cabin's little strongbox: a lid with its top seen from a little above, the inlay on its front, leather straps
// with brass buckles over lid and body, brass corners, the right side in shade and a light rim along the top edges.
void box(Canvas& cv) {
  const Color oak = kBoatTheme.timber, strap = Color::hex(0x5a3222);
  contactShadow(cv, 92, 150, 74, 6);
  castShadow(cv, 3, 6, 5, .45, [&] {
    Rect body{22, 74, 136, 76};
    wood(cv, roundRect(body, 3), body, oak, Grain::Across, 2);
    cv.fill(roundRect(body, 3),
            Paint::vertical(body, {{0, kPlum.alpha(.25)}, {.3, kPlum.alpha(0)}, {1, kPlum.alpha(.2)}}));
    wood(cv, polygon({{158, 76}, {168, 68}, {168, 142}, {158, 150}}), {158, 68, 10, 82}, darken(oak, .35), Grain::Along,
         1);  // the right side, away from the lamp
    // The lid: its top receding, then its front with the inlay.
    const Shape top = polygon({{20, 42}, {160, 42}, {170, 34}, {30, 34}});
    wood(cv, top, {20, 34, 150, 8}, lighten(oak, .28), Grain::Across, 1.4);
    Rect lid{16, 42, 148, 34};
    wood(cv, roundRect(lid, 4), lid, lighten(oak, .12), Grain::Across, 2);
    wood(cv, polygon({{164, 44}, {170, 35}, {170, 68}, {164, 76}}), {164, 35, 6, 41}, darken(oak, .25), Grain::Along,
         .8);
    shadeBelow(cv, {22, 76, 136, 8}, .5);  // the lid's lip over the body
    // The lid's inlay: the three shapes the tray inside waits for, laid out as the tray lays them (the triangle
    // above, the square lower left, the circle lower right).
    const Point inlay[] = {{104, 51}, {46, 66}, {134, 66}};
    for (int b = 1; b <= 3; ++b) shade(cv, blockShape(shapeOf(b), inlay[b - 1], 14), kCream, {.bevel = -.8});
    for (double x : {30.0, 150.0}) {
      shade(cv, polygon({{x - 6, 36}, {x + 6, 36}, {x + 6, 150}, {x - 6, 150}}), strap, {.bevel = .8});
      cv.stroke(segment(x - 5, 37, x - 5, 149), kHighlight.alpha(.25), .8);
      brass(cv, roundRect({x - 7.5, 96, 15, 12}, 2), .8);  // the buckle
      cv.fill(roundRect({x - 4, 99, 8, 6}, 1), darken(strap, .2));
    }
    for (Rect c : {Rect{22, 138, 12, 12}, Rect{146, 138, 12, 12}, Rect{16, 42, 12, 12}, Rect{152, 42, 12, 12}})
      brass(cv, roundRect(c, 2), .8);
    brass(cv, roundRect({80, 70, 20, 22}, 3), 1);  // the hasp
    metal(cv, roundRect({86, 82, 8, 5}, 1.5), darken(kBrass, .4), .5);
  });
  // A light rim along the lid's top and front edges, so the box stands off the panelling behind it.
  cv.stroke(polygon({{30, 34.5}, {170, 34.5}}), kHighlight.alpha(.7), 1.6);
  cv.stroke(polygon({{20, 42.5}, {160, 42.5}}), kHighlight.alpha(.6), 1.4);
  cv.stroke(polygon({{16.5, 44}, {16.5, 75}}), kHighlight.alpha(.45), 1.2);
}

// The torch lies across the lower left and points to the upper right, so that its beam (a picture of its own, drawn
// under it) has the card to cross. In the torch's own frame x runs forward from the lens and y across it.
constexpr Point kLens{108, 94};
constexpr double kTorchScale = 1.12;
constexpr double kAim = -38;
// The battery's slot, a window cut in the barrel between the grip and the tail cap: it shows its spring while the
// torch is empty, and the battery drawn under it once loaded.
constexpr Rect kSlot{-84, -7.5, 30, 15};
const Color kBarrel = Color::hex(0x2f5f8a);

void flashlight(Canvas& cv) {
  castShadow(cv, 3, 5, 4, .4, [&] {
    cv.at(kLens.x, kLens.y, kAim, kTorchScale, [&] {
      metal(cv, roundRect({-56, -13, 32, 26}, 4), kBarrel, 1.6);  // the grip
      for (double x = -44; x < -27; x += 5) cv.stroke(segment(x, -11, x, 11), darken(kBarrel, .4), 1.5);
      shade(cv, roundRect({-52, -15, 7, 5}, 2), kBerry, {.bevel = .8});  // the switch
      // The slot's two rails, its open floor clear (a dim glass), its spring at the tail end.
      for (double y : {-13.0, 7.5}) metal(cv, roundRect({-88, y, 36, 5.5}, 2), kBarrel, 1.2);
      cv.fill(roundRect(kSlot, 2.5), Color::hex(0x231c28, .36));
      cv.stroke(roundRect(kSlot, 2.5), darken(kBarrel, .5), 1.4);
      for (double x = -83; x < -75; x += 2) cv.stroke(ellipse(x, 0, 1.3, 5.8), kSteel, 1);  // the coil
      // A raised plus on the grip by the slot: the battery's cap goes this way.
      tube(cv, segment(-51, -4, -51, 4), kCream.alpha(.85), 1.8);
      tube(cv, segment(-55, 0, -47, 0), kCream.alpha(.85), 1.8);
      metal(cv, roundRect({-100, -14.5, 14, 29}, 5), kSteel, 1.4);  // the tail cap, knurled
      for (double y = -11; y < 12; y += 3.5) cv.stroke(segment(-98, y, -88, y), darken(kSteel, .35), .8);
      // The head, and its lens seen a little from the front: a pale glass through which a lit bulb shows.
      metal(cv, polygon({{-26, -14}, {0, -22}, {0, 22}, {-26, 14}}), kSteel, 1.4);
      cv.fill(ellipse(1, 0, 6.5, 20.5), Color::hex(0x5a7a98, .3));
      for (double r : {.45, .75}) cv.stroke(ellipse(1, 0, 6.5 * r, 20.5 * r), darken(kSteel, .2).alpha(.3), .8);
      cv.stroke(ellipse(1, 0, 6.5, 20.5), kBrass, 3);
      cv.stroke(segment(0, -13, 2, -5), kHighlight.alpha(.8), 1.6);
    });
  });
}

// Under the torch once it is loaded: the battery in its slot, the lens lit, and a cone of light thrown from the lens
// to the card's far corner, brightest at the lens; the rest of the card falls into shade, so the beam reads at once.
void flashlightLight(Canvas& cv) {
  const Point l = kLens;
  softShape(cv, ellipse(96, 96, 96, 96), kPlum.alpha(.32), 20);
  cv.at(l.x, l.y, kAim, kTorchScale, [&] {
    const double reach = 240, spread = std::tan(30 * 3.14159265 / 180) * reach;
    const Shape cone = polygon({{0, -16}, {0, 16}, {reach, 16 + spread}, {reach, -16 - spread}});
    // The beam fades out with distance before it reaches the picture's edge, some 80 units off along its aim.
    cv.fill(cone, Paint::radial({0, 0}, 78,
                                {{0, Color::hex(0xfffbea, .95)},
                                 {.3, Color::hex(0xfff2b8, .75)},
                                 {.65, Color::hex(0xffe690, .3)},
                                 {1, Color::hex(0xffe690, 0)}}));
    softShape(cv, ellipse(2, 0, 20, 32), Color::hex(0xfffbe6, .95), 7);
    cv.fill(ellipse(1, 0, 7, 21), Color::hex(0xfffdf2));
    // The battery in its slot, the red of the battery the player put in, its brass cap towards the bulb.
    cv.fill(roundRect({-85, -7, 32, 14}, 3), Color::hex(0x5a5668));
    shade(cv, roundRect({-74, -7, 20, 14}, 2), Color::hex(0xff6a4c), {.bevel = .8});
    shade(cv, roundRect({-55, -4, 3, 8}, 1), kBrass, {.bevel = .6});
  });
}

void paperSheet(Canvas& cv) {
  castShadow(cv, 3, 5, 4, .35, [&] {
    Shape sheet = svgPath("M14 30 L166 24 L170 150 L150 156 L132 150 L110 158 L20 154Z");
    paper(cv, sheet, Color::hex(0xeadcb8));
    for (int i = 0; i < 2; ++i) {
      const Point c = windowCentre(i);
      cv.clip(paperWindow(i), [&] {
        // Faint ink at the ends of every stroke, alike in both windows: marks are there, no figure is.
        digitStubs(cv, {c.x, c.y + 2}, kPaperDigitHeight * .84, .22, Color::hex(0x6a8aa8, .5));
        // A sheen across each window, as of ink that wants light to show.
        softShape(cv, polygon({{c.x - 30, c.y + 10}, {c.x + 10, c.y - 40}, {c.x + 22, c.y - 30}, {c.x - 18, c.y + 22}}),
                  Color::hex(0xfff8e0, .55), 6);
        softShape(cv, ellipse(c.x, c.y, 18, 28), Color::hex(0xa8b8c8, .22), 8);
      });
      cv.stroke(paperWindow(i), Color::hex(0x7a5a3a), 3);
    }
    torchSign(cv, {38, 36});
    // Water stains from the bottle.
    softShape(cv, ellipse(140, 40, 18, 8), Color::hex(0xa08060, .25), 4);
  });
}

// The digits that the light brings out in the windows, in the light's blue ink.
void lightDigits(Canvas& cv) {
  softShape(cv, ellipse(92, 92, 70, 56), Color::hex(0xfff4c8, .25), 18);  // the torch's light on the sheet
  // Each window is washed in the light, bright enough to put out the faint stubs, and the whole digit stands in it
  // large and sharp.
  for (int i = 0; i < 2; ++i) {
    const Point c = windowCentre(i);
    cv.clip(paperWindow(i), [&] {
      cv.fill(paperWindow(i), Paint::radial({c.x, c.y - 4}, kPaperDigitHeight * .8,
                                            {{0, Color::hex(0xfffbe8, .97)},
                                             {.7, Color::hex(0xfff6d4, .92)},
                                             {1, Color::hex(0xfff0c0, .85)}}));
      segmentDigit(cv, {c.x, c.y + 2}, kPaperDigitHeight * .84, segmentsOf(kLock.code[i]), Color::hex(0x1f5f9a));
    });
  }
}

}  // namespace

std::vector<Picture> itemPictures() {
  std::vector<Picture> all = {
      {fileOf(kPictures, kIconBattery), 360, 360, [](Canvas& cv) { battery(cv); }},
      {fileOf(kPictures, kIconBottle), 360, 360, [](Canvas& cv) { bottle(cv); }},
      {fileOf(kPictures, kIconBox), 360, 360, [](Canvas& cv) { box(cv); }},
      {fileOf(kPictures, kIconFlashlight), 360, 360, [](Canvas& cv) { flashlight(cv); }},
      {fileOf(kPictures, kIconHammer), 360, 360,
       [](Canvas& cv) {
         // It leans on the log box by the stove: its grip's end rests on the deck, its shadow falls away from the fire.
         contactShadow(cv, 50, 153, 24, 7);
         castShadow(cv, 8, 5, 5, .55, [&] { hammer(cv, {22, 24, 138, 138}); });
       }},
      {fileOf(kPictures, kIconKey), 360, 360,
       [](Canvas& cv) {
         key(cv, {10, 10, 160, 160}, KeyStyle::Trefoil);
       }},
      {fileOf(kPictures, kIconPaper), 360, 360, [](Canvas& cv) { paperSheet(cv); }},
      {fileOf(kPictures, kFlashlightLight), 360, 360, [](Canvas& cv) { flashlightLight(cv); }},
      {fileOf(kPictures, kNumber), 360, 360, [](Canvas& cv) { lightDigits(cv); }},
  };
  for (int b = 1; b <= 3; ++b)
    all.push_back({fileOf(kPictures, kIconBattery + b), 360, 360, [b](Canvas& cv) { block(cv, b); }});
  return all;
}

}  // namespace art::room08
