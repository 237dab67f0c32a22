// Close-ups: the bin, the lantern and the door are their walls seen again nearer and relit; the box's lid and its
// opened inside are painted at full size, with the lid's discs, the wheels' bezels and digits, and the lantern's
// glass as sprites the game lays over them.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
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
// The basket near: its mouth across the red paper's spot, near enough that the door's lock stays off the right edge.
const Rect kBasketSeen = seen({kBasket.centerX(), kBasket.y + 4.6},
                              {(kRedPaperInBin.x1 + kRedPaperInBin.x2) / 2, kRedPaperInBin.y1 + 25}, 4);

constexpr Color kLidOak = Color::hex(0x7a4a2a);
constexpr Color kOakLeafNear = Color::hex(0x8a5a36);

// The lid of the box from above: oak boards in a moulded frame, a brass band across its middle on which the discs
// and the wheels sit (it carries no mark of its own), brass corners.
// The bench top the box stands on, the lantern's warm light across it from the upper left.
void benchUnder(Canvas& cv) {
  wood(cv, roundRect({-10, 0, 500, 330}), {0, 0, 480, 320}, darken(kOakLeafNear, .25), Grain::Across, 0);
  for (double y : {58.0, 150.0, 244.0}) cv.stroke(segment(0, y, 480, y + 2), kPlum.alpha(.5), 1.6);
  // Old paint on the bench: a drip of green and a smear of gold, far from the box's face.
  cv.fill(ellipse(30, 300, 7, 3), Color::hex(0x27503f, .7));
  cv.fill(ellipse(458, 40, 5, 2.4), Color::hex(0xc8942c, .6));
}

// An L-shaped brass corner plate with three countersunk screws, its slot each turned its own way.
void cornerPlate(Canvas& cv, Point c, double sx, double sy) {
  cv.place(c.x, c.y, sx, sy, [&] {
    castShadow(cv, 1.2, 1.8, 2, .5, [&] {
      brushedBrass(cv, svgPath("M0 0 L34 0 Q36 0 36 4 L36 9 L10 9 Q9 9 9 10 L9 36 L4 36 Q0 36 0 32Z"), 1.2);
    });
    int k = 0;
    for (Point p : {Point{4.6, 4.6}, Point{26, 4.6}, Point{4.6, 26}}) {
      shade(cv, ellipse(p.x, p.y, 2.4), darken(kBrass, .2), {.bevel = -.6});
      cv.at(p.x, p.y, 35.0 * ++k, 1, [&] { cv.stroke(segment(-2, 0, 2, 0), darken(kBrass, .6), .8); });
    }
  });
}

void lid(Canvas& cv) {
  benchUnder(cv);
  const Rect top{14, 70, 452, 240};
  // The casket's lid: a thick oak board with a moulded edge, worn pale at its corners, its grain across.
  castShadow(cv, 5, 8, 10, .6, [&] { wood(cv, roundRect(top, 10), top, kLidOak, Grain::Across, 4); });
  wood(cv, roundRect(top.inset(14), 6), top, lighten(kLidOak, .08), Grain::Across, -2);
  cv.clip(roundRect(top.inset(14), 6), [&] {
    // Three oak boards glued edge to edge, each a shade of its own, their joints dark hairlines with a lit lip below,
    // a nail head at each board's ends.
    const double joints[] = {top.y + 14, 104, 252, top.bottom() - 14};
    const double tints[] = {.06, -.04, .02};
    for (int i = 0; i < 3; ++i) {
      const Rect board{top.x, joints[i], top.w, joints[i + 1] - joints[i]};
      cv.fill(roundRect(board), tints[i] > 0 ? Color::hex(0xf0c890, tints[i] * 2) : kPlum.alpha(-tints[i] * 2));
    }
    for (double y : {joints[1], joints[2]}) {
      cv.stroke(segment(top.x, y, top.right(), y + 1), kPlum.alpha(.6), 1.6);
      cv.stroke(segment(top.x, y + 1.6, top.right(), y + 2.6), Color::hex(0xf0c890, .3), .8);
      for (double x : {top.x + 26, top.right() - 26}) stud(cv, x, y + (y < 200 ? -7 : 9), 2.2, Color::hex(0x6a5a58));
    }
    // A dark knot in the lower board with the grain swirling round it, and the nicks of years of handling.
    shade(cv, ellipse(318, 282, 7, 4), darken(kLidOak, .45), {.bevel = -.6});
    cv.stroke(ellipse(318, 282, 12, 6.5), darken(kLidOak, .3).alpha(.5), .8);
    cv.stroke(ellipse(318, 282, 18, 9), darken(kLidOak, .3).alpha(.3), .7);
    Rng rng(606);
    for (int i = 0; i < 14; ++i) {
      const double x = rng.uniform(top.x + 20, top.right() - 20);
      const double y = rng.uniform(0, 1) < .5 ? rng.uniform(84, 102) : rng.uniform(256, 300);
      cv.stroke(segment(x, y, x + rng.uniform(3, 9), y + rng.uniform(-1.5, 1.5)), Color::hex(0xf4d8a8, .32), .7);
    }
  });
  cv.clip(roundRect(top, 10), [&] {
    for (Point c : {Point{top.x, top.y}, Point{top.right(), top.y}, Point{top.x, top.bottom()}})
      softShape(cv, ellipse(c.x, c.y, 22, 16), Color::hex(0xe0b080, .22), 8);
    cv.stroke(svgPath("M60 84 q40 -3 80 1"), Color::hex(0xe8c090, .35), .8);
    cv.stroke(svgPath("M300 288 q30 2 70 -2"), kPlum.alpha(.4), .8);
  });
  // The brass band the discs and wheels sit on, riveted to the lid at both ends.
  const Rect band{34, 112, 412, 130};
  castShadow(cv, 2, 3, 4, .5, [&] { brushedBrass(cv, roundRect(band, 8), 2.4); });
  shade(cv, roundRect(band.inset(6), 5), darken(kBrass, .45), {.bevel = -1.6});
  // The band's sheen: bright where the lantern's light strikes it at the upper left, dulled and handled towards the
  // lower right, with a double engraved line round its field.
  cv.fill(roundRect(band.inset(6), 5), Paint::linear({band.x, band.y}, {band.right(), band.bottom()},
                                                    {{0, Color::hex(0xfff0c0, .3)},
                                                     {.35, Color::hex(0xfff0c0, 0)},
                                                     {.7, kPlum.alpha(.12)},
                                                     {1, kPlum.alpha(.32)}}));
  cv.stroke(roundRect(band.inset(11), 3), darken(kBrass, .6).alpha(.7), .8);
  cv.stroke(roundRect(band.inset(14), 2), darken(kBrass, .6).alpha(.5), .6);
  cv.clip(roundRect(band.inset(6), 5), [&] {
    Rng rng(66);
    for (int i = 0; i < 60; ++i) {
      const double x = rng.uniform(band.x, band.right()), y = rng.uniform(band.y, band.bottom());
      cv.stroke(segment(x, y, x + rng.uniform(4, 14), y + rng.uniform(-1, 1)), Color::hex(0xfff4d0, .12), .5);
    }
  });
  for (double x : {band.x + 10, band.right() - 10})
    for (double y : {band.y + 14, band.bottom() - 14}) stud(cv, x, y, 3.4, darken(kBrass, .05));
  cornerPlate(cv, {top.x + 2, top.y + 2}, 1, 1);
  cornerPlate(cv, {top.right() - 2, top.y + 2}, -1, 1);
  cornerPlate(cv, {top.x + 2, top.bottom() - 2}, 1, -1);
  cornerPlate(cv, {top.right() - 2, top.bottom() - 2}, -1, -1);
  // The lantern's light from the upper left: a pool on the band's left half that falls off to shade at the lid's
  // far corner and the bench beyond it.
  ambient(cv, darken(kCellarTheme.ambient, .3));
  lightPool(cv, 170, 140, 300, 190, kLamplight, .7);
  lightPool(cv, 130, 110, 110, 70, kWarmLight, .22);
  develop(cv, {.vignette = .7});
}

// The opened box: the small casket stands on the bench with its lid raised behind, a bed of green velvet inside
// with a round well pressed into it where the key lies, the key's shadow in the well.
void openBox(Canvas& cv) {
  benchUnder(cv);
  const Point keyAt{kKeyInBoxAt.x + 27, kKeyInBoxAt.y + 27};
  // The lid raised behind on its two brass hinges, its green-lined underside towards us.
  // It leans back past upright, so it narrows away from the hinges; its thick front edge faces up at its top, and
  // it throws its shadow back on the bench behind.
  const Rect lidUp{keyAt.x - 126, 84, 252, 62};
  const double lean = 12;
  auto lidFace = [&](double in) {
    return polygon({{lidUp.x + lean + in, lidUp.y + in}, {lidUp.right() - lean - in, lidUp.y + in},
                    {lidUp.right() - in, lidUp.bottom() - in * .4}, {lidUp.x + in, lidUp.bottom() - in * .4}});
  };
  softShape(cv, polygon({{lidUp.x + 20, lidUp.y - 14}, {lidUp.right() - 4, lidUp.y - 14}, {lidUp.right() + 14, lidUp.bottom()},
                         {lidUp.x + 4, lidUp.bottom()}}),
            kPlum.alpha(.45), 12);
  castShadow(cv, 2, 4, 6, .5, [&] { wood(cv, lidFace(0), lidUp, darken(kLidOak, .1), Grain::Across, 2); });
  wood(cv, polygon({{lidUp.x + lean, lidUp.y}, {lidUp.right() - lean, lidUp.y}, {lidUp.right() - lean + 2, lidUp.y - 8},
                    {lidUp.x + lean - 2, lidUp.y - 8}}),
       lidUp, lighten(kLidOak, .12), Grain::Across, 1);
  fabric(cv, lidFace(9), Color::hex(0x2f5e4c), 2);
  innerShadow(cv, lidFace(9), 4, 6, .5);
  // The box's back rim under the lid's foot, where the hinges join them.
  wood(cv, roundRect({lidUp.x - 6, lidUp.bottom() - 6, lidUp.w + 12, 10}, 3), lidUp, darken(kLidOak, .2), Grain::Across, 1);
  const Rect box{keyAt.x - 144, 138, 288, 160};
  contactShadow(cv, box.centerX(), box.bottom(), box.w * .55, 8);
  castShadow(cv, 5, 8, 10, .6, [&] { wood(cv, roundRect(box, 10), box, kLidOak, Grain::Across, 3); });
  for (double x : {lidUp.x + 46, lidUp.right() - 72}) {
    castShadow(cv, 1, 2, 2, .5, [&] { brushedBrass(cv, roundRect({x, 132, 26, 14}, 3), 1.2); });
    tube(cv, segment(x + 2, 139, x + 24, 139), darken(kBrass, .2), 2.2);
  }
  cornerPlate(cv, {box.x + 2, box.bottom() - 2}, .8, -.8);
  cornerPlate(cv, {box.right() - 2, box.bottom() - 2}, -.8, -.8);
  // The inner walls of the box, lit on the far side, and the bed of velvet between them with its soft folds.
  const Rect bed = box.inset(16);
  wood(cv, roundRect(box.inset(9), 8), box, darken(kLidOak, .3), Grain::Across, -1.5);
  fabric(cv, roundRect(bed, 6), Color::hex(0x3a7a62), 3);
  cv.clip(roundRect(bed, 6), [&] {
    for (double x : {bed.x + 30, bed.right() - 34}) {
      Shape fold = svgPath("M" + std::to_string(x) + " " + std::to_string(bed.y) + " q10 50 -4 " +
                           std::to_string(bed.h));
      cv.stroke(fold, kPlum.alpha(.18), 7);
      cv.at(4, 0, 0, 1, [&] { cv.stroke(fold, Color::hex(0xc8f0d8, .12), 3); });
    }
    // The well the key rests in: pressed down, dark at its upper rim, lit along its lower one.
    Shape well = ellipse(keyAt.x, keyAt.y, 36, 32);
    cv.fill(well, darken(Color::hex(0x3a7a62), .28));
    innerShadow(cv, well, 6, 7, .7);
    cv.stroke(ellipse(keyAt.x, keyAt.y + 1.5, 36, 32), Color::hex(0xc8f0d8, .18), 1.4);
    // The key's own shadow on the velvet, down and to the right of it.
    softShape(cv, polygon({{keyAt.x - 16, keyAt.y - 14}, {keyAt.x + 24, keyAt.y + 26}, {keyAt.x + 14, keyAt.y + 30},
                           {keyAt.x - 22, keyAt.y - 6}}),
              kPlum.alpha(.35), 5);
  });
  innerShadow(cv, roundRect(bed, 6), 8, 10, .6);
  ambient(cv, darken(kCellarTheme.ambient, .12));
  lightPool(cv, keyAt.x - 30, 190, 260, 180, kLamplight, .8);
  lightPool(cv, 120, 90, 140, 90, kWarmLight, .25);
  develop(cv, {.vignette = .55});
}

// The glass of the lantern seen near, lit; with the wet paper on it, the paper's watermarked discs light up.
void glassPane(Canvas& cv, bool paper) {
  const Rect g{0, 0, 84, 64};
  const Shape flame = svgPath("M42 10 Q51 28 42 40 Q33 28 42 10Z");
  // The lit inside: the glass's amber, the flame on its candle.
  auto inside = [&] {
    cv.fill(roundRect(g), Paint::radial({42, 34}, 56, {{0, Color::hex(0xffe8a8)}, {.45, Color::hex(0xf6b858)},
                                                       {1, Color::hex(0xc87432)}}));
    softShape(cv, ellipse(42, 28, 16, 20), Color::hex(0xfff0c0, .6), 6);
    cv.fill(flame, Color::hex(0xfff4d0));
    cv.fill(svgPath("M42 20 Q46 30 42 38 Q38 30 42 20Z"), Color::hex(0xffffff));
    shade(cv, roundRect({36, 40, 12, 24}, 2), Color::hex(0xf4ecd8), {.bevel = .6});
  };
  // The glass's own sheen, a streak down its left, over whatever lies behind it.
  auto sheen = [&] {
    cv.fill(polygon({{6, 2}, {20, 2}, {12, 62}, {3, 62}}), Color::hex(0xffffff, .16));
    cv.fill(polygon({{24, 2}, {28, 2}, {21, 62}, {18, 62}}), Color::hex(0xffffff, .1));
  };
  inside();
  if (!paper) {
    glow(cv, flame);
    sheen();
    gelHolder(cv, g);
    return;
  }
  // The paper wet through, slid into the holder behind the glass: a translucent red that the flame still shines
  // through as a hot orange heart, its top edge under the slot and its fibres lit; the discs show in the light.
  cv.fill(roundRect(g), Color::hex(0xc42c22, .62));
  softShape(cv, ellipse(42, 28, 14, 20), Color::hex(0xffc070, .55), 7);
  cv.fill(flame, Color::hex(0xffd890, .55));
  cv.fill(roundRect({0, 0, 84, 3}), Color::hex(0x7a1810, .55));
  Rng rng(6);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.uniform(2, 82), y = rng.uniform(4, 62);
    cv.stroke(segment(x, y, x + rng.uniform(-3, 3), y + rng.uniform(1, 4)), Color::hex(0xffd0a0, .12), .5);
  }
  for (int i = 0; i < 4; ++i) {
    const double turn = kLidQuarter * kLid.code[i];
    cv.at(11.5 + 20.3 * i, 32, turn, 19.0 / 60, [&] { cv.at(-30, -30, 0, 1, [&] { disc(cv); }); });
  }
  glow(cv, ellipse(42, 28, 12, 16));
  sheen();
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
    // Domed enamel under a glaze: deeper towards the rim all round and a ring of sheen inside it, the same at every
    // turn, so that the disc stands up from the lid rather than lying on it.
    cv.fill(face, Paint::radial(c, 23, {{0, kPlum.alpha(0)}, {.62, kPlum.alpha(0)}, {1, kPlum.alpha(.32)}}));
    cv.stroke(ellipse(c.x, c.y, 18.5), Color::hex(0xfff6dc, .22), 2.2);
    cv.stroke(ellipse(c.x, c.y, 23.4), darken(kBrass, .55).alpha(.8), 1);
    cv.stroke(ellipse(c.x, c.y, 26.2), Color::hex(0xfff0c0, .35), .8);
  });
}

std::vector<Picture> closeUpPictures() {
  const Finishing spriteFinish{.develop = {.vignette = 0, .grain = .4}};
  return {
      closeUp(kPictures, kDoorBg,
              [](Canvas& cv) {
                nearWall(cv, kRoom, 0, kScreen, kDoorSeen, kKeyholeNear);
                // The oil lamp hangs to the door's left: its light falls across the lock and fades to the hinges.
                lightPool(cv, kKeyholeNear.x - 60, kKeyholeNear.y - 40, 260, 200, kLamplight, .45);
                develop(cv, {.vignette = .5});
              },
              {{"keyhole", kKeyhole}}),
      closeUp(kPictures, kLampBg,
              [](Canvas& cv) {
                nearWall(cv, kRoom, 3, kScreen, kLanternSeen, {kLampGlassAt.x + 42, kLampGlassAt.y + 32});
                develop(cv, {.vignette = .75});
              },
              {{"glass", kLampGlass}}),
      closeUp(kPictures, kBinBg,
              [](Canvas& cv) {
                nearWall(cv, kRoom, 0, kScreen, kBasketSeen, {290, 220});
                develop(cv, {.vignette = .8});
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
