// Room 31, the inn's games room. Solution: the earphone's tag counts 2 8 8 for the radio (its badge is an
// earphone); the darts stand in 7, 5 and 2, and the chest's flights order them; the slate beside the board tallies
// 7 and 6 under a handset for the payphone's one-pip and two-pip keys. The door's slots take green circle, red
// triangle and yellow square cards.
#include "rooms/room31/room31.h"

#include <cmath>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/lock.h"
#include "props/seats.h"
#include "props/study.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room31Pictures() {
  return roomPictures({room31::wallPictures, room31::closeUpPictures, room31::itemPictures});
}

namespace room31 {

using namespace level31;
using namespace palette;

namespace {

// The games room's own dressing, each designed in its box: none repeats, and none carries a symbol, a digit or a row
// of alike things.

// A gas lamp on a brass bracket, its tulip glass lit: wall 2's lamp.
void gasLamp(Canvas& cv, Rect r) {
  cv.fit(r, 24, 40, [&] {
    castShadow(cv, 1.5, 2.5, 2, .35, [&] {
      metal(cv, ellipse(4, 26, 3.5, 6), kBrass, .8);
      metal(cv, svgPath("M4 24 C10 24 12 20 13 16 L15 16 C14 22 11 27 4 28Z"), kBrass, .6);
      metal(cv, roundRect({9, 13, 10, 4}, 1.5), kBrass, .6);
      Shape tulip = svgPath("M6 13 C4 6 8 1 9 0 L19 0 C20 1 24 6 22 13Z");
      shade(cv, tulip, Color::hex(0xffe4a8), {.bevel = 0}, [&] {
        cv.fill(tulip,
                Paint::radial({14, 8}, 10,
                              {{0, Color::hex(0xfffaf0)}, {.55, Color::hex(0xffe6a6)}, {1, Color::hex(0xf0b060)}}));
      });
      glow(cv, tulip);
      haze(cv, ellipse(14, 7, 11), Color::hex(0xffc868, .45), 7);
    });
  });
}

// An arched pub mirror in a gilt frame, holding a warm blur of the room.
void pubMirror(Canvas& cv, Rect r) {
  cv.fit(r, 56, 76, [&] {
    castShadow(cv, 1.5, 2.5, 2, .4, [&] {
      metal(cv, arch({0, 0, 56, 76}, 18), Color::hex(0xb48a44), 1.2);
      Shape face = arch({5, 5, 46, 66}, 15);
      // The room dimly in the old glass: the green paper across from it, the gas lamp's glow, the dark wainscot and
      // the boards, all under a grey silvering.
      cv.clip(face, [&] {
        cv.fill(face, Paint::vertical({5, 5, 46, 66}, {{0, Color::hex(0x6e8a72)},
                                                       {.62, Color::hex(0x86a084)},
                                                       {.64, Color::hex(0x5a4230)},
                                                       {1, Color::hex(0x6a4e36)}}));
        for (double x = 9; x < 52; x += 9)
          cv.fill(ellipse(x, 22 + std::fmod(x, 2) * 10, 1.6), Color::hex(0xa8c0a0, .6));
        cv.stroke(segment(5, 56, 51, 56), Color::hex(0x3e2c20, .6), 1);
        softShape(cv, ellipse(38, 30, 9, 11), Color::hex(0xfff0c0, .55), 5);
        cv.fill(ellipse(38, 30, 2.4, 3.4), Color::hex(0xfff4d8, .9));
        wood(cv, roundRect({8, 14, 8, 42}), {8, 14, 8, 42}, Color::hex(0x5e2e20), Grain::Along, .5);
        cv.fill(face, Paint::vertical({5, 5, 46, 66}, {{0, Color::hex(0xd8d4c4, .42)},
                                                       {.5, Color::hex(0xc8ccc0, .3)},
                                                       {1, Color::hex(0x8a8070, .45)}}));
      });
      glow(cv, ellipse(38, 30, 2.4, 3.4));
      cv.fill(svgPath("M12 30 C14 18 22 10 32 8 L28 14 C22 17 17 23 15 34Z"), palette::kHighlight.alpha(.4));
      innerShadow(cv, face, 1.2, 1.2, .5);
    });
  });
}

// A small ale cask stood on end by the door, a pewter tankard left on its head: staves, two iron hoops and a plain
// wooden head, nothing on it that opens or locks, in the shade beside the gas lamp's pool.
void aleBarrel(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .45, 2.5);
  cv.fit(r, 44, 40, [&] {
    castShadow(cv, 2, 1, 2, .4, [&] {
      const Color oak = Color::hex(0x7a5234);
      Shape body = svgPath("M8 8 C4 18 4 30 8 40 L36 40 C40 30 40 18 36 8Z");
      wood(cv, body, {4, 8, 36, 32}, oak, Grain::Along, .8);
      cv.clip(body, [&] {
        for (double x = 10; x < 36; x += 5.2) cv.stroke(segment(x, 8, x + (x - 22) * .1, 40), kPlum.alpha(.25), .6);
      });
      for (double y : {13.0, 34.0}) metal(cv, roundRect({5, y, 34, 2.6}, 1), darken(kIron, .1), .4);
      wood(cv, ellipse(22, 8, 14, 3.2), {8, 5, 28, 6}, lighten(oak, .06), Grain::Across, .5);
      metal(cv, svgPath("M17 -2 L27 -2 L26.5 7 L17.5 7Z"), Color::hex(0x9a9aa0), .6);
      metal(cv, ellipse(22, -2, 5, 1.2), Color::hex(0xb0b0b4), .4);
      tube(cv, svgPath("M27 0 C31 0 31 5 26.5 5"), Color::hex(0x8a8a90), 1.2);
    });
  });
}

// A coachman's horn hung level on the paper over the cask: a long brass tube flaring to its bell on the left, the
// mouthpiece on the right, slung by a leather strap from two brass nails, its shadow below it on the paper.
void coachingHorn(Canvas& cv, Rect r) {
  cv.fit(r, 80, 20, [&] {
    castShadow(cv, 2, 4, 3, .42, [&] {
      for (double x : {22.0, 62.0}) stud(cv, x, 2, 1.2, darken(kBrass, .15));
      tube(cv, svgPath("M22 2 C28 8 34 10 42 10 C50 10 56 8 62 2"), Color::hex(0x6a3a22), 1.6);
      const Shape horn = svgPath("M0 4 C6 6 12 9 20 10 L74 10.8 L74 13.2 L20 14 C12 15 6 18 0 20 Z");
      metal(cv, horn, kBrass, .8);
      cv.stroke(svgPath("M2 6 C8 8 14 10.5 20 11 L72 11.4"), kHighlight.alpha(.5), .7);
      metal(cv, ellipse(1, 12, 2.2, 8), darken(kBrass, .2), .5);  // the bell's rim, seen edge on
      cv.fill(ellipse(1.6, 12, 1.2, 6.4), Color::hex(0x4a3020, .7));
      for (double x : {30.0, 56.0}) metal(cv, roundRect({x, 9.6, 3, 4.8}, .8), lighten(kBrass, .06), .4);
      metal(cv, roundRect({74, 10, 6, 4}, 1.5), lighten(kBrass, .1), .5);
    });
  });
}

// A copper-bound umbrella stand with one furled umbrella and a walking stick.
void umbrellaStand(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .45, 2.5);
  cv.fit(r, 30, 70, [&] {
    castShadow(cv, 2, 1, 2, .4, [&] {
      tube(cv, svgPath("M10 40 L8 4 C8 0 13 0 13 3"), Color::hex(0x6a4026), 2.4);
      shade(cv, svgPath("M18 44 L16 14 L21 6 L24 14 L22 44Z"), Color::hex(0x2f4f6a), {.bevel = .8});
      tube(cv, svgPath("M21 6 L21 1 C21 -2 25 -2 25 1"), Color::hex(0x6a4026), 1.6);
      Shape pot = svgPath("M3 36 L27 36 L25 70 L5 70Z");
      metal(cv, pot, Color::hex(0xc07a48), 1);
      for (double y : {40.0, 64.0}) metal(cv, roundRect({3.5, y, 23, 3}, 1), darken(kBrass, .1), .4);
    });
  });
}

// A high-backed oak settle with a red squab cushion, seen from the front.
void settle(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .48, 3.5);
  cv.fit(r, 74, 72, [&] {
    Color oak = Color::hex(0x8e5630);
    castShadow(cv, 3, 1, 3, .45, [&] {
      Rect back{6, 0, 62, 46};
      wood(cv, roundRect(back, 2), back, oak, Grain::Along, 1);
      for (Rect p : {Rect{12, 6, 23, 34}, Rect{39, 6, 23, 34}}) {
        shade(cv, roundRect(p, 1), darken(oak, .18), {.bevel = -.8});
        wood(cv, roundRect(p.inset(2.5), 1), p, lighten(oak, .06), Grain::Along, .6);
      }
      fabric(cv, roundRect({4, 44, 66, 10}, 3), kInnTheme.cloth, 1.6);
      wood(cv, roundRect({2, 52, 70, 6}, 1.5), {2, 52, 70, 6}, lighten(oak, .08), Grain::Across, .8);
      for (double x : {0.0, 66.0}) {
        wood(cv, roundRect({x, 26, 8, 46}, 1.5), {x, 26, 8, 46}, darken(oak, .1), Grain::Along, .8);
        wood(cv, roundRect({x - 1, 24, 10, 5}, 2), {x - 1, 24, 10, 5}, lighten(oak, .1), Grain::Across, .5);
      }
    });
  });
}

// The fire irons on their stand: poker, brush and tongs hung from a brass crossbar, the foot on `foot`.
void fireIrons(Canvas& cv, double x, double foot) {
  contactShadow(cv, x + 8, foot, 12, 2.5);
  castShadow(cv, 2, 2, 2, .4, [&] {
    cv.at(x, foot, 0, 1, [&] {
      metal(cv, roundRect({7, -56, 2.4, 54}, 1), kIron, .4);
      metal(cv, ellipse(8.2, -1.5, 8, 2.2), kIron, .5);
      metal(cv, roundRect({0, -54, 16, 2.4}, 1), kBrass, .4);
      metal(cv, ellipse(8.2, -58, 2.6), kBrass, .5);
      metal(cv, roundRect({1, -52, 1.6, 44}, .8), kIron, .3);
      metal(cv, svgPath("M0 -9 L4 -9 L5 -4 L2.5 -2Z"), kIron, .3);
      metal(cv, roundRect({13, -52, 1.6, 36}, .8), kIron, .3);
      shade(cv, roundRect({11, -17, 6, 12}, 2), Color::hex(0x3a2a22), {.bevel = .5});
    });
  });
}

// A wicker basket of split logs beside the hearth, its foot on `foot`.
void logBasket(Canvas& cv, double x, double foot, double w) {
  contactShadow(cv, x + w / 2, foot, w * .55, 3);
  castShadow(cv, 2, 2, 3, .4, [&] {
    const double h = w * .55, top = foot - h;
    Color wood1 = Color::hex(0x6a4228), cut = Color::hex(0xc89a6a);
    for (int i = 0; i < 3; i++) {
      const double lx = x + w * (.18 + i * .26), ly = top - 4 - (i == 1 ? 4 : 0);
      cv.at(lx, ly, i == 1 ? -10 : 12, 1, [&] {
        wood(cv, roundRect({-w * .12, -4, w * .5, 8}, 3.5), {-w * .12, -4, w * .5, 8}, wood1, Grain::Across, .6);
        shade(cv, ellipse(-w * .12, 0, 3, 4), cut, {.bevel = .4});
      });
    }
    Shape body = svgPath("M" + std::to_string(x) + " " + std::to_string(top) + " L" + std::to_string(x + w) + " " +
                         std::to_string(top) + " L" + std::to_string(x + w * .9) + " " + std::to_string(foot) + " L" +
                         std::to_string(x + w * .1) + " " + std::to_string(foot) + "Z");
    shade(cv, body, Color::hex(0xb08850), {.bevel = 1}, [&] {
      for (double y = top + 3; y < foot; y += 3.5)
        cv.stroke(segment(x, y, x + w, y), Color::hex(0x7a5a30).alpha(.5), .8);
    });
    metal(cv, roundRect({x - 1, top - 1, w + 2, 3}, 1.5), Color::hex(0x8a6a3a), .4);
  });
}

// A tweed cap and a scarf hung on one brass hook: the hook's plate is screwed to the paper, the scarf loops over its
// arm and the cap hangs from its knob, so that nothing floats. Someone is still at the bar.
void capOnHook(Canvas& cv, Point hook) {
  // A brass coat hook on its plate, a red scarf with cream bars over it, and a tweed flat cap hung by its back on
  // the hook's knob, seen from the side: its crown against the wall, the stiff peak jutting out.
  castShadow(cv, 2.5, 3.5, 3, .45, [&] {
    cv.at(hook.x, hook.y, 0, 1.1, [&] {
      brass(cv, roundRect({-4, -14, 8, 16}, 3), .7);
      stud(cv, 0, -10, .9, darken(kBrass, .2));
      tube(cv, svgPath("M0 -2 C0 4 5 6 7 2"), darken(kBrass, .1), 2);
      for (double side : {-1.0, 1.0}) {
        const Shape end =
            svgPath(side < 0 ? "M-5 -1 C-2 -4 1 -4 1 0 L-1 40 L-8 39Z" : "M-1 -1 C2 -4 5 -4 5 0 L8 42 L1 43Z");
        fabric(cv, end, Color::hex(0x9a3a34), 1);
        cv.clip(end, [&] {
          for (double y : {30.0, 34.0}) cv.stroke(segment(-9, y, 9, y + side), Color::hex(0xe8d0a0, .85), 1.2);
        });
        for (double k = 0; k < 4; k++)
          cv.stroke(segment(side < 0 ? -7.5 + k * 1.8 : 1.5 + k * 1.8, side < 0 ? 39 : 42.5,
                            side < 0 ? -7.8 + k * 1.8 : 1.2 + k * 1.8, side < 0 ? 43 : 46.5),
                    Color::hex(0xe8d0a0, .8), .6);
      }
      // The cap seen from the side as it hangs: the crown sloping down from its back on the knob to the front, the
      // stiff peak jutting out past it with its dark underside and its shadow on the scarf below.
      const Color tweed = Color::hex(0x8a7658);
      const char* crown = "M-10 1 C-11 -5 -3 -8 4 -6 C9 -4 12 1 12 7 C6 10 -4 10 -10 7Z";
      softShape(cv, svgPath("M0 10 C6 12 13 14 17 19 C11 20 3 18 -2 14Z"), kPlum.alpha(.45), 2);
      fabric(cv, svgPath(crown), tweed, 1.3);
      cv.clip(svgPath(crown), [&] {
        for (double d = -14; d < 16; d += 3) cv.stroke(segment(d, -8, d + 4, 12), Color::hex(0x5e4e3a, .35), .6);
        for (double d = -8; d < 12; d += 3.5) cv.stroke(segment(-12, d, 14, d - 2), Color::hex(0xb8a480, .25), .5);
      });
      cv.stroke(svgPath("M-9 4 C-2 6 6 6 11 4"), Color::hex(0x4e3e2c, .7), .8);  // the band's seam
      const Shape peak = svgPath("M4 5 C10 4 16 7 19 12 C15 14 9 13 3 9Z");
      shade(cv, peak, darken(tweed, .12), {.bevel = .7});
      cv.fill(svgPath("M3 9 C9 13 15 14 19 12 C16 15 9 15 3 11Z"), darken(tweed, .45));  // its underside
    });
  });
}

// A pike in a bow-fronted glass case, the inn's old trophy: a mahogany case on the paper, reeds and river stones
// painted behind the fish, the glass's sheen across it. Nothing on it opens, reads or counts.
void fishCase(Canvas& cv, Rect r) {
  cv.fit(r, 70, 40, [&] {
    castShadow(cv, 2.5, 3.5, 4, .45, [&] {
      wood(cv, roundRect({0, 0, 70, 40}, 2), {0, 0, 70, 40}, Color::hex(0x5e2e1e), Grain::Across, 1.4);
      const Rect in{5, 5, 60, 30};
      cv.clip(roundRect(in, 1), [&] {
        cv.fill(roundRect(in), Paint::vertical(in, {{0, Color::hex(0x8ab0a8)}, {1, Color::hex(0x5a7a5e)}}));
        for (double x = 8; x < 64; x += 5.5)
          cv.stroke(svgPath("M" + std::to_string(x) + " 36 Q" + std::to_string(x + 2) + " 22 " +
                            std::to_string(x + (int(x) % 2 ? 3 : -2)) + " 12"),
                    Color::hex(0x4e6a3a, .8), .8);
        for (double x = 7; x < 64; x += 7) shade(cv, ellipse(x, 34, 4, 2.4), Color::hex(0x9a8e7a), {.bevel = .3});
        // The pike: a long olive body, paler belly, barred flanks, a duck-billed snout to the left and a forked tail.
        const Shape body = svgPath("M12 20 C16 14 34 13 50 17 L58 13 L57 20 L58 27 L50 23 C34 27 16 26 12 20Z");
        shade(cv, body, Color::hex(0x7a8450), {.bevel = .8, .gloss = .3}, [&] {
          cv.fill(svgPath("M14 21 C24 25 40 25 50 22 L50 26 L14 26Z"), Color::hex(0xd8d0a0, .55));
          for (double x = 20; x < 48; x += 4.5) cv.fill(ellipse(x, 18.5, 1.4, 2.2), Color::hex(0xc8c890, .5));
        });
        cv.fill(ellipse(15.5, 19, .9), kPlum);
        cv.fill(svgPath("M38 14.5 L44 11 L45 16Z"), Color::hex(0x5a6a3a));
        cv.fill(ellipse(10.5, 20.5, 2.6, 1.3), Color::hex(0x6a7444));
      });
      innerShadow(cv, roundRect(in, 1), 1.5, 2, .6);
      cv.fill(polygon({{16, 5}, {26, 5}, {14, 35}, {8, 35}}), kHighlight.alpha(.14));  // the glass's sheen
      cv.stroke(roundRect(in, 1), Color::hex(0x3a1c14), .8);
      wood(cv, roundRect({-2, 36, 74, 5}, 1.5), {-2, 36, 74, 5}, Color::hex(0x6a3422), Grain::Across, .8);
    });
  });
}

// The paper and the dado fall into shade away from a wall's own light, gather it under the cornice and in the back
// corners, so that the lamp or the fire reads as a pool and the room as deep.
void shadeAway(Canvas& cv, Point source, double reach, double far) {
  fallOff(cv, {.away = {source, reach, far, 1.2},
               .ceiling = {43, 50, .4},
               .corners = {.3, .3, 48},
               .wallLeft = 34,
               .wallRight = 446});
}

constexpr Rect kFireplace{170, 112, 140, 128};

// Wall 0: the fire wall. The fire is its light; the table lamp lights its corner.
void wall0(Canvas& cv) {
  innShell(cv);
  shadeAway(cv, {240, 190}, 270, .8);
  // The hearth rug in a trellis of muted madder and old gold, woven flat on the boards before the fire.
  Theme hearth = kInnTheme;
  hearth.accent = Color::hex(0x6a5a3e);
  rug(cv, RugPattern::Trellis, hearth, 150, 350, .05, .8, Color::hex(0x84443a), Color::hex(0x9a7e5e), false);
  // The fire throws what stands before the wall's foot into shadow away from it across the boards: the tool stand
  // and the armchair to the right, the plant and the lamp's table to the left.
  for (const auto& [x1, x2, lean] : {std::tuple{312.0, 322.0, 14.0}, std::tuple{334.0, 414.0, 24.0},
                                     std::tuple{120.0, 156.0, -20.0}, std::tuple{64.0, 106.0, -24.0}})
    softShape(cv, polygon({{x1, 238}, {x2, 238}, {x2 + lean, 251}, {x1 + lean * .6, 252}}), kPlum.alpha(.7), 3);
  fireplace(cv, kFireplace);
  fireIrons(cv, 316, 242);
  framedPicture(cv, {208, 70, 64, 38}, palette::kBrass, [&] { landscape(cv, {0, 0, 100, 100}, false); });
  armchair(cv, kInnTheme, {330, 162, 86, 80}, Color::hex(0x3a7a66));
  sideTable(cv, {60, 196, 50, 46}, kInnTheme.timber);
  tableLamp(cv, kInnTheme, {66, 150, 38, 48}, true);
  pottedPlant(cv, {118, 176, 40, 66});
}

}  // namespace

// Wall 1's shell with the rubber throwing mat that runs before the radio and the chest, under the board.
void dartsFloor(Canvas& cv) {
  innShell(cv);
  rug(cv, RugPattern::Tartan, kInnTheme, 150, 396, .3, .8, Color::hex(0x3c5450), Color::hex(0x9a8e70), false);
}

namespace {

// A lock's wheels at the value the game starts them on, each digit where its sprite is drawn.
void startDigits(Canvas& cv, const CardLock& lock) {
  for (int i = 0; i < lock.wheels.count; i++) lockDigit(cv, 0, {lock.digitAt[i].x, lock.digitAt[i].y});
}

// Wall 1: the darts wall, lit by the sconce over the radio.
void wall1(Canvas& cv) {
  dartsFloor(cv);
  shadeAway(cv, {150, 120}, 330, .7);
  // A cork backing round the board catches the darts that miss.
  Rect board = kDartboardOnWall;
  shade(cv, roundRect(board.inset(-2), 6), Color::hex(0xc49a64), {.bevel = 1.5}, [&] {
    for (int i = 0; i < 160; i++)
      cv.fill(ellipse(board.x + cv.rng().uniform(0, board.w), board.y + cv.rng().uniform(0, board.h), .6),
              Color::hex(0x7a5a3a).alpha(.5));
  });
  dartboard(cv, board.center(), board.h / 2 - 2);
  slate(cv, kSlateOnWall);
  fishCase(cv, {142, 110, 50, 29});
  umbrellaStand(cv, {56, 172, 30, 70});
  // The radio's stand and the chest throw their shadows up the dado behind them, away from the sconce.
  softShape(cv, roundRect({104, 174, 136, 68}, 8), kPlum.alpha(.4), 7);
  softShape(cv, roundRect({250, 170, 178, 72}, 6), kPlum.alpha(.38), 7);
  // The locks as their close-ups start them: each window shows its wheel's first digit, painted as its sprite is.
  fitCentered(cv, kRadioNear, kNumLockOnWall, [&] {
    radio(cv);
    startDigits(cv, kNumLock);
  });
  fitCentered(cv, kChestNear, kColorLockOnWall, [&] {
    dartChest(cv);
    startDigits(cv, kColorLock);
  });
  wallSconce(cv, {120, 86, 16, 28});
}

// Wall 2: the club doors, the gas lamp beside them.
void wall2(Canvas& cv) {
  innShell(cv);
  shadeAway(cv, {150, 150}, 340, .45);
  rug(cv, kInnTheme, 130, 310, .04, .6, Color::hex(0x3e6454), Color::hex(0xc0a476), false);
  clubDoors(cv);
  gasLamp(cv, {72, 118, 24, 40});
  coachingHorn(cv, {42, 90, 56, 14});
  aleBarrel(cv, {58, 200, 44, 40});
  logBasket(cv, 404, 246, 34);
  pubMirror(cv, {358, 82, 54, 74});
  capOnHook(cv, {344, 150});
  stool(cv, kInnTheme, {352, 196, 44, 46});
}

// The night through the window: a full moon in its halo over the town's roofs and chimneys, their slates caught
// by its light, one window lit far off.
void moonlitRoofs(Canvas& cv, Rect r) {
  nightOutside(cv, r);
  softShape(cv, ellipse(r.x + r.w * .72, r.y + r.h * .24, 22), Color::hex(0xc8d0f0, .35), 10);
  shade(cv, ellipse(r.x + r.w * .72, r.y + r.h * .24, 9), Color::hex(0xf4f0dc), {.bevel = .8});
  shine(cv, ellipse(r.x + r.w * .72, r.y + r.h * .24, 9));  // the moon and the far windows light nothing indoors
  // A street of gabled houses across the sash, each whole: its walls, a roof whose ridge the moon catches, a
  // chimney, and here and there a lit window.
  const double g = r.y + r.h * .86;
  struct House {
    double x, w, wall, roof;
    int lit;  // which of its two windows burns: 0 none, 1 left, 2 right
  };
  const House street[] = {
      {-6, 34, 22, 14, 1}, {26, 30, 30, 12, 0}, {54, 36, 18, 16, 2}, {88, 28, 26, 11, 1}, {114, 34, 20, 15, 0}};
  for (int k = 0; k < 5; ++k) {
    const House& h = street[k];
    const double x = r.x + h.x, top = g - h.wall;
    const Color wall = k % 2 ? Color::hex(0x262a4a) : Color::hex(0x2e3256);
    shade(cv, roundRect({x + h.w * .68, top - h.roof - 4, 5, 10}), darken(wall, .15), {.bevel = .4});
    shade(cv, polygon({{x - 2, top}, {x + h.w / 2, top - h.roof}, {x + h.w + 2, top}}), darken(wall, .2),
          {.bevel = .6});
    cv.stroke(segment(x + h.w / 2, top - h.roof, x + h.w + 2, top), Color::hex(0xaab4e0, .55), .9);
    shade(cv, roundRect({x, top, h.w, h.wall + 2}), wall, {.bevel = .5});
    for (int wdw = 0; wdw < 2; ++wdw) {
      const Rect pane{x + h.w * (.2 + wdw * .42), top + h.wall * .3, 6, 7};
      const bool on = h.lit == wdw + 1;
      cv.fill(roundRect(pane), on ? Color::hex(0xffd890) : Color::hex(0x1a1c34));
      if (on) shine(cv, roundRect(pane));
    }
  }
  cv.fill(roundRect({r.x - 4, g, r.w + 8, r.bottom() - g}), Color::hex(0x1a1e38));
}

// A copper warming pan hung on the paper by its long turned handle: a round lidded pan with a pierced pattern of
// holes in rings on its lid, a riveted rim, the handle's brass ferrule and a hanging loop over a brass hook.
void warmingPan(Canvas& cv, Point pan, Point hook, double r) {
  const Color copper = Color::hex(0xb8683a);
  const double dx = hook.x - pan.x, dy = hook.y - pan.y, len = std::hypot(dx, dy);
  const Point neck{pan.x + dx * r / len, pan.y + dy * r / len};
  const Point grip{hook.x - dx * 8 / len, hook.y - dy * 8 / len};
  castShadow(cv, 3, 4, 4, .45, [&] {
    brass(cv, roundRect({hook.x - 2.5, hook.y - 6, 5, 8}, 2), .5);
    cv.stroke(ellipse(hook.x, hook.y + 1.5, 3, 3.5), darken(kBrass, .2), 1.2);
    tube(cv, segment(neck.x, neck.y, grip.x, grip.y), Color::hex(0x5a3420), 4.4);
    for (double t : {.3, .55, .8}) {  // the turnings along the handle
      const Point p{neck.x + (grip.x - neck.x) * t, neck.y + (grip.y - neck.y) * t};
      cv.fill(ellipse(p.x, p.y, 3.2), Color::hex(0x6a4028));
      cv.fill(ellipse(p.x - .8, p.y - .8, 1.4), kHighlight.alpha(.25));
    }
    metal(cv, ellipse(neck.x, neck.y, 3.4), kBrass, .5);
    metal(cv, ellipse(pan.x, pan.y, r), copper, 1.6);
    metal(cv, ellipse(pan.x, pan.y, r * .82), lighten(copper, .08), 1);
    // The lid chased with a swirl of curved flutes round a boss: lines, not holes, so nothing on it can be counted.
    for (int k = 0; k < 14; k++) {
      const double an = k * 2 * M_PI / 14, c = std::cos(an), sn = std::sin(an);
      const double bend = .9;
      cv.stroke(svgPath("M" + std::to_string(pan.x + r * .16 * c) + " " + std::to_string(pan.y + r * .16 * sn) + " Q" +
                        std::to_string(pan.x + r * .5 * std::cos(an + bend)) + " " +
                        std::to_string(pan.y + r * .5 * std::sin(an + bend)) + " " +
                        std::to_string(pan.x + r * .74 * std::cos(an + .5)) + " " +
                        std::to_string(pan.y + r * .74 * std::sin(an + .5))),
                Color::hex(0x6a3418, .7), .7);
    }
    metal(cv, ellipse(pan.x, pan.y, r * .14), lighten(copper, .1), .5);
    for (int k = 0; k < 12; k++) {
      const double an = k * M_PI / 6;
      stud(cv, pan.x + r * .91 * std::cos(an), pan.y + r * .91 * std::sin(an), .8, darken(copper, .2));
    }
    cv.fill(ellipse(pan.x - r * .35, pan.y - r * .4, r * .3, r * .16), kHighlight.alpha(.3));
  });
}

// A writing table seen a little from above: its top's lit face running back to the paper, a thick moulded front edge,
// a plain apron with a beaded lower edge and square tapered legs, in its shadow on the boards. No drawer, no knob.
void writingTable(Canvas& cv, Rect r) {
  const Color oak = darken(kInnTheme.timber, .02);
  const double top = r.y, edge = r.y + 8, apron = edge + 6, foot = r.bottom();
  contactShadow(cv, r.centerX(), foot - 1, r.w * .52, 3.5);
  softShape(cv, roundRect({r.x + 8, apron + 14, r.w - 16, foot - apron - 14}), kPlum.alpha(.3), 6);
  for (double x : {r.x + 14, r.right() - 20})  // the back legs in the shade under the top
    shade(cv, polygon({{x, apron}, {x + 6, apron}, {x + 5, foot - 8}, {x + 1, foot - 8}}), darken(oak, .45));
  castShadow(cv, 3, 3, 3, .45, [&] {
    wood(cv, polygon({{r.x, edge}, {r.right(), edge}, {r.right() - 8, top}, {r.x + 8, top}}), {r.x, top, r.w, 8},
         lighten(oak, .18), Grain::Across, .6);
    wood(cv, roundRect({r.x - 2, edge, r.w + 4, 6}, 1.5), {r.x - 2, edge, r.w + 4, 6}, oak, Grain::Across, 1);
    cv.stroke(segment(r.x, edge + .7, r.right(), edge + .7), kHighlight.alpha(.55), 1);
    const Rect front{r.x + 6, apron, r.w - 12, 14};
    wood(cv, roundRect(front, 1), front, darken(oak, .1), Grain::Across, .8);
    softShape(cv, roundRect({front.x, front.y, front.w, 3}), kPlum.alpha(.45), 1.5);
    cv.stroke(segment(front.x + 2, front.bottom() - 2, front.right() - 2, front.bottom() - 2), lighten(oak, .2).alpha(.6),
              1);
    for (double x : {r.x + 4, r.right() - 12})
      wood(cv, polygon({{x, apron}, {x + 8, apron}, {x + 6.5, foot}, {x + 1.5, foot}}), {x, apron, 8, foot - apron},
           oak, Grain::Along, .8);
  });
}

// Wall 3: the payphone and the night window; the desk lamp is its light.
void wall3(Canvas& cv) {
  innShell(cv);
  shadeAway(cv, {240, 170}, 320, .7);
  // A pale sage felt before the desk, stitched round in a greyer sage: light enough that the lamp's pool shows on it.
  Theme feltTheme = kInnTheme;
  feltTheme.accent = Color::hex(0x8a9a80);
  rug(cv, RugPattern::Felt, feltTheme, 170, 370, .06, .7, Color::hex(0x85947e), Color::hex(0x3e5e5a), false);
  Rect box = payphoneBox();
  payphoneMount(cv, box, box.w / kPayphoneNear.w);
  // Its keys as the close-up starts them, each at its first digit.
  fitCentered(cv, kPayphoneNear, box, [&] {
    payphone(cv);
    startDigits(cv, kPhoneLock);
  });
  // A moulded casing round the sash, so that the window sits in the wall and not on it.
  castShadow(cv, 2, 3, 4, .4, [&] {
    shade(cv, roundRect({198, 64, 144, 110}, 2), Color::hex(0xcdbb9a), {.bevel = 1.6});
  });
  shade(cv, roundRect({203, 68, 134, 101}, 1.5), Color::hex(0xb8a584), {.bevel = -1});
  sashWindow(cv, {210, 72, 120, 90}, Color::hex(0xe3d4b8), [&] { moonlitRoofs(cv, {200, 66, 140, 104}); });
  curtains(cv, kInnTheme, {196, 68, 148, 114});
  warmingPan(cv, {84, 136}, {156, 78}, 20);
  writingTable(cv, {190, 192, 160, 52});
  bookPile(cv, {300, 186, 30, 14}, 3);
  bankersLamp(cv, {246, 170, 44, 32}, true);
  settle(cv, {346, 168, 74, 72});
}

}  // namespace

Rect payphoneBox() {
  Rect spot = kPhoneLockOnWall;
  return fitted(kPayphoneNear, {kPayphoneLeft, spot.y, spot.right() - kPayphoneLeft, kPayphoneFoot - spot.y});
}

FloorStyle innFloor() {
  return {QuietFloor::WideBoards, hashName("room31")};
}

void innShell(Canvas& cv) {
  parlourShell(cv, kInn);
  layFloor(cv, kInnTheme, innFloor());
  roomDepth(cv);
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall (the fire, the sconce, the gas lamp, the desk lamp); smaller pools lift what can be tapped
// and the lesser lamps light their own surroundings.
void wallLight(Canvas& cv, int wall) {
  // The room is dimmer away from its lamps, so that each lamp's light reads as a pool on the paper and the boards.
  ambient(cv, darken(kInnTheme.ambient, .14));
  const KeyLight keys[] = {{KeySource::Fire, {240, 200}, 1.35},
                           {KeySource::Lamp, {128, 100}, 1.4},
                           {KeySource::Lamp, {84, 138}, 1.4},
                           {KeySource::Lamp, {268, 178}, 1.4}};
  keyLight(cv, keys[wall]);
  const std::vector<LightPool> pools[] = {
      // The table lamp: a pool on the paper round its shade and one on the boards under its table.
      {{85, 160, 62, 58, .55}, {85, 172, 34, 36, .6}, {88, 204, 42, 22, .7}, {85, 241, 52, 11, .45}, {270, 255, 50, 25, .25}},
      // The sconce: its own pool on the paper and a fall of light on the radio and the boards below it.
      {{128, 104, 58, 52, .55}, {150, 236, 90, 36, .35}, {251, 116, 70, 60, .25}, {326, 228, 100, 50, .22}},
      {{84, 140, 56, 54, .5}, {80, 246, 60, 18, .35}, {220, 203, 110, 30, .3}, {220, 130, 90, 60, .12}},
      // The banker's lamp: a pool on the desk's top and the paper behind it.
      {{62, 202, 50, 56, .35}, {268, 192, 70, 26, .55}, {268, 150, 70, 44, .3}, {270, 250, 90, 22, .2}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
  if (wall == 0) fireLight(cv, kFireplace);
  if (wall == 0) lampAir(cv, {85, 166}, 46, .5);  // the table lamp's shade warms the air round it
  if (wall == 3) lightPool(cv, 270, 115, 60, 50, palette::kMoonlight, .15);
}

namespace {

// What a close-up sees past a wall's ends: the same paper, wainscot and boards running on.
void beyondTheWalls(Canvas& cv) {
  cv.fill(roundRect({-480, -200, 1440, 720}), darken(kInnTheme.panel, .3));
  layFloor(cv, kInnTheme, innFloor(), -480, 960);
  wallFace(cv, kInn, {-480, 43, 1440, 197}, {43, 186, 240});
}

void motesInLight(Canvas& cv, int) {
  motes(cv, {180, 90, 140, 120}, 10);
}

}  // namespace

const RoomWalls kRoom{
    .files = kWalls, .walls = kWallPainters, .light = wallLight, .air = motesInLight, .beyond = beyondTheWalls};

// What the contact sheets call the close-ups and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, "chest", "dartboard", "radio", "payphone"};
constexpr const char* kItemNames[kItemEnd - 1] = {"earphone", nullptr, "green card", "red card", "yellow card"};

// The slate and the door's slots are no table's: the slate opens nothing and the room runs the slots itself.
std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[1].push_back({"slate", kSlateOnWall});
  for (int s = 0; s < 3; s++) spots[2].push_back({"slot", kDoorSlots[s].spot});
  return roomWallPictures(kRoom, spots);
}

}  // namespace room31
}  // namespace art
