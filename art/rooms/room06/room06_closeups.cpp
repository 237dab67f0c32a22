// Close-ups: the bin, the lantern and the door are their walls seen again nearer and relit; the box's lid and its
// opened inside are painted at full size, with the lid's discs, the wheels' bezels and digits, and the lantern's
// glass as sprites the game lays over them.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room06/room06.h"

namespace art::room06 {

using namespace level06;
using namespace palette;

namespace {

// The wall region a close-up sees, so that a point of the wall lands on a point of the screen at `k` times.
constexpr Rect seen(Point onWall, Point onScreen, double k) {
  return {onWall.x - onScreen.x / k, onWall.y - onScreen.y / k, 480 / k, 320 / k};
}

// The door near: its rim lock's keyhole on the keyhole's spot.
constexpr Point kKeyholeNear{(kKeyhole.x1 + kKeyhole.x2) / 2, (kKeyhole.y1 + kKeyhole.y2) / 2};
const Rect kDoorSeen = seen(keyholeOf(kDoorLeaf0), kKeyholeNear, 1.8);
// The lantern near: its glass where the game lays the glass's sprite.
const Rect kLanternSeen = seen({kLanternGlass.x, kLanternGlass.y}, {kLampGlassAt.x, kLampGlassAt.y}, 480.0 / 240);
// The basket near: its mouth across the red paper's spot.
const Rect kBasketSeen = seen({kBasket.centerX(), kBasket.y + 4.6},
                              {(kRedPaperInBin.x1 + kRedPaperInBin.x2) / 2, kRedPaperInBin.y1 + 25}, 2.8);

constexpr Color kLidOak = Color::hex(0x7a4a2a);

// The lid of the box from above: oak boards in a moulded frame, a brass band across its middle on which the discs
// and the wheels sit (it carries no mark of its own), brass corners.
void lid(Canvas& cv) {
  cv.fill(roundRect({0, 0, 480, 320}), Color::hex(0x2a1a1a));
  const Rect top{14, 70, 452, 240};
  castShadow(cv, 4, 6, 8, .5, [&] { wood(cv, roundRect(top, 10), top, kLidOak, Grain::Across, 4); });
  wood(cv, roundRect(top.inset(14), 6), top, lighten(kLidOak, .08), Grain::Across, -2);
  const Rect band{34, 112, 412, 130};
  shade(cv, roundRect(band, 8), darken(kBrass, .25), {.bevel = 2.4, .gloss = .4});
  shade(cv, roundRect(band.inset(6), 5), darken(kBrass, .45), {.bevel = -1.6});
  for (Point c : {Point{top.x + 8, top.y + 8}, Point{top.right() - 8, top.y + 8}, Point{top.x + 8, top.bottom() - 8},
                  Point{top.right() - 8, top.bottom() - 8}})
    brass(cv, ellipse(c.x, c.y, 9), 1.2);
  ambient(cv, kCellarTheme.ambient);
  lightPool(cv, 200, 150, 320, 200, kLamplight, .5);
  develop(cv, {.vignette = .5});
}

// The opened box: the lid raised behind, a bed of green velvet with a key-shaped hollow where the key lies.
void openBox(Canvas& cv) {
  cv.fill(roundRect({0, 0, 480, 320}), Color::hex(0x2a1a1a));
  const Rect lidUp{40, 66, 400, 70};
  wood(cv, roundRect(lidUp, 8), lidUp, darken(kLidOak, .1), Grain::Across, 2);
  shade(cv, roundRect(lidUp.inset(10), 4), Color::hex(0x3a5a4a), {.bevel = -1});
  const Rect box{20, 128, 440, 186};
  castShadow(cv, 4, 6, 8, .5, [&] { wood(cv, roundRect(box, 10), box, kLidOak, Grain::Across, 3); });
  const Rect bed = box.inset(18);
  fabric(cv, roundRect(bed, 6), Color::hex(0x4a8a70), 3);
  innerShadow(cv, roundRect(bed, 6), 8, 10, .6);
  // The hollow the key lies in, its shape pressed into the velvet.
  softShape(cv, roundRect({kKeyInBox.x1 - 6, kKeyInBox.y1 + 8, 78, 44}, 20), kPlum.alpha(.35), 6);
  ambient(cv, kCellarTheme.ambient);
  lightPool(cv, 260, 210, 320, 200, kLamplight, .8);
  develop(cv, {.vignette = .35});
}

// The glass of the lantern seen near, lit; with the wet paper on it, the paper's watermarked discs light up.
void glassPane(Canvas& cv, bool paper) {
  const Rect g{0, 0, 84, 64};
  cv.fill(roundRect(g), Paint::radial({42, 34}, 56, {{0, Color::hex(0xffe8a8)}, {.45, Color::hex(0xf6b858)},
                                                     {1, Color::hex(0xc87432)}}));
  if (!paper) {
    Shape flame = svgPath("M42 10 Q51 28 42 40 Q33 28 42 10Z");
    softShape(cv, ellipse(42, 28, 16, 20), Color::hex(0xfff0c0, .6), 6);
    cv.fill(flame, Color::hex(0xfff4d0));
    cv.fill(svgPath("M42 20 Q46 30 42 38 Q38 30 42 20Z"), Color::hex(0xffffff));
    glow(cv, flame);
    shade(cv, roundRect({36, 40, 12, 24}, 2), Color::hex(0xf4ecd8), {.bevel = .6});
    cv.fill(roundRect({4, 4, 18, 56}, 4), Color::hex(0xffffff, .18));
    gelHolder(cv, g);
    return;
  }
  // The paper wet through is a deep translucent red; the flame shines behind it and the discs show in the light.
  cv.fill(roundRect(g), Color::hex(0xd84434, .82));
  softShape(cv, ellipse(42, 34, 22, 26), Color::hex(0xffb070, .5), 8);
  cv.stroke(svgPath("M0 2 Q20 6 42 3 T84 4"), Color::hex(0x8a1e18, .5), 1.2);
  for (int i = 0; i < 4; ++i) {
    const double turn = kLidQuarter * kLid.code[i];
    cv.at(11.5 + 20.3 * i, 32, turn, 19.0 / 60, [&] { cv.at(-30, -30, 0, 1, [&] { disc(cv); }); });
  }
  glow(cv, roundRect(g));
  gelHolder(cv, g);
}

}  // namespace

void disc(Canvas& cv) {
  const Point c{30, 30};
  // Lit evenly and shadowed all round, so that it looks the same at every turn the game gives it.
  castShadow(cv, 0, 0, 1.5, .45, [&] {
    metal(cv, ellipse(c.x, c.y, 27), darken(kBrass, .1), 1.6);
    Shape face = ellipse(c.x, c.y, 23);
    cv.clip(face, [&] {
      cv.fill(roundRect({0, 0, 60, 60}), kDiscRed);
      cv.fill(roundRect({0, 0, 60, 30}), kDiscYellow);
    });
    cv.stroke(segment(c.x - 23, c.y, c.x + 23, c.y), darken(kBrass, .4), 1.2);
    // The pointer through the yellow half, up to the rim: dark, so it reads without its colours.
    Shape pointer = polygon({{c.x, c.y - 22}, {c.x + 7, c.y - 8}, {c.x + 2.6, c.y - 8}, {c.x + 2.6, c.y - 1},
                             {c.x - 2.6, c.y - 1}, {c.x - 2.6, c.y - 8}, {c.x - 7, c.y - 8}});
    shade(cv, pointer, Color::hex(0x3a2a30), {.bevel = .6});
    cv.fill(ellipse(c.x, c.y + 12, 3.2), darken(kDiscRed, .35));
  });
}

std::vector<Picture> closeUpPictures() {
  const Finishing spriteFinish{.develop = {.vignette = 0, .grain = .4}};
  return {
      closeUp(kPictures, kDoorBg,
              [](Canvas& cv) {
                nearWall(cv, kRoom, 0, kScreen, kDoorSeen, kKeyholeNear);
                develop(cv, {.vignette = .5});
              },
              {{"keyhole", kKeyhole}}),
      closeUp(kPictures, kLampBg,
              [](Canvas& cv) {
                nearWall(cv, kRoom, 3, kScreen, kLanternSeen, {kLampGlassAt.x + 42, kLampGlassAt.y + 32});
                lightPool(cv, kLampGlassAt.x + 42, kLampGlassAt.y + 30, 150, 120, kLamplight, .22);
                develop(cv, {.vignette = .55});
              },
              {{"glass", kLampGlass}}),
      closeUp(kPictures, kBinBg,
              [](Canvas& cv) {
                nearWall(cv, kRoom, 0, kScreen, kBasketSeen, {290, 220});
                develop(cv, {.vignette = .5});
              },
              {{"red paper", kRedPaperInBin}}),
      sprite(kPictures, kLampPlain, 84, 64, [](Canvas& cv) { glassPane(cv, false); }, spriteFinish),
      sprite(kPictures, kLampLit, 84, 64, [](Canvas& cv) { glassPane(cv, true); }, spriteFinish),
      closeUp(kPictures, kLidBg, lid),
      closeUp(kPictures, kBoxOpenBg, openBox, {{"key", kKeyInBox}}),
      sprite(kPictures, kLidButton, 60, 60, [](Canvas& cv) { disc(cv); }, overlayLight(kCellarTheme.ambient, {20, 10})),
  };
}

}  // namespace art::room06
