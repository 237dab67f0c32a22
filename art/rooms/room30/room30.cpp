// Room 30, the snowed-in chalet. Solution: the window seat's drawer holds the yellow key and the snow on it a
// snowman; the lighter beside it melts the snowman to the green key. The book counts 2 mittens, 7 stars, 6 pines:
// the signs of the lock box's wheels top to bottom (2 7 6) give the purple key. The wall plate rings its keyholes in
// the keys' colours and bow shapes, green leaf, yellow sun, purple grapes; it gives the ski pass for the door.
#include "rooms/room30/room30.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/ui.h"
#include "props/word_lock.h"
#include "rooms/shells/shell_parts.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room30Pictures() {
  return roomPictures({room30::wallPictures, room30::closeUpPictures, room30::itemPictures});
}

namespace room30 {

using namespace level30;
using namespace palette;

namespace {

constexpr Rect kWindow{146, 80, 124, 120};  // wall 3, above the seat, under the ceiling
constexpr Rect kSeat{144, 204, 128, 64};
// The lock box stands in the lower right of its spot, clear of the left arrow.
constexpr Rect kBoxOnWall{44, 198, 68, 80};
// Where each wall's one key light burns: the stove's fire, the lantern by the door, the oil lamp, the window.
constexpr Rect kLanternOnWall{220, 90, 26, 44};
constexpr Rect kOilLampOnWall{384, 72, 30, 58};
constexpr Point kKeyLights[4] = {{247, 178}, {233, 118}, {399, 100}, {208, 130}};

std::string pt(double x, double y) {
  return std::to_string(x) + " " + std::to_string(y);
}

// A closed outline rounded through the midpoints of its sides: a stone's soft, uneven edge.
Shape lump(const std::vector<Point>& p) {
  const size_t n = p.size();
  auto mid = [&](size_t i) { return pt((p[i].x + p[(i + 1) % n].x) / 2, (p[i].y + p[(i + 1) % n].y) / 2); };
  std::string d = "M" + mid(n - 1);
  for (size_t i = 0; i < n; i++) d += " Q" + pt(p[i].x, p[i].y) + " " + mid(i);
  return svgPath(d + "Z");
}

// The fieldstone chimney breast behind the stove: grey stones of many sizes set in deep dark mortar, warmed orange
// where they stand nearest the fire and falling into the eaves' shade at the top.
void chimneyBreast(Canvas& cv, Rect r) {
  castShadow(cv, 3, 0, 5, .4, [&] { cv.fill(roundRect(r, 3), Color::hex(0x4a4240)); });
  const Point fire = kKeyLights[0];
  cv.clip(roundRect(r, 3), [&] {
    Rng& rng = cv.rng();
    // Fieldstones laid in rough courses: each an irregular rounded lump of its own size and tone (blue-grey granite,
    // buff sandstone, a few rust-stained), set back in dark mortar; the fire warms only the nearest.
    const Color kinds[] = {Color::hex(0x6e6a70), Color::hex(0x8a8278), Color::hex(0x5e5c66), Color::hex(0x9a8a76),
                           Color::hex(0x7a6a5e)};
    for (double y = r.y + 2; y < r.bottom();) {
      const double h = rng.uniform(12, 18);
      for (double x = r.x - rng.uniform(0, 14); x < r.right();) {
        const double w = rng.uniform(16, 34);
        const Point c{x + w / 2 + rng.uniform(-1.5, 1.5), y + h / 2 + rng.uniform(-1, 1)};
        const double near = std::max(0.0, 1 - std::hypot(c.x - fire.x, (c.y - fire.y) * 1.3) / 110);
        const Color base = mix(kinds[int(rng.uniform(0, 4.99))], Color::hex(0x8e8680), rng.uniform(0, .35));
        const Color tone = mix(base, Color::hex(0xc0784a), .55 * std::min(1.0, near * 1.4));
        std::vector<Point> outline;
        for (int k = 0; k < 10; k++) {
          const double a = k * 2 * std::numbers::pi / 10, f = rng.uniform(.86, 1.04);
          outline.push_back({c.x + std::cos(a) * (w / 2 - 2) * f, c.y + std::sin(a) * (h / 2 - 1.8) * f});
        }
        const Shape stone = lump(outline);
        shade(cv, stone, tone, {.bevel = 1.4});
        innerShadow(cv, stone, -1, 1.2, .3);  // each stone's lower lip sunk into the mortar
        x += w;
      }
      y += h;
    }
    // The breast darkens up into the shade under the beams, no hard edge at its top.
    cv.fill(roundRect({r.x, r.y, r.w, 46}, 0), Paint::vertical({r.x, r.y, r.w, 46},
                                                       {{0, Color::hex(0x2a2228, .6)}, {1, Color::hex(0x2a2228, 0)}}));
  });
  // The fire's light on the near stones, strongest low and either side of the stove.
  lightPatch(cv, ellipse(fire.x, fire.y + 4, 84, 60), Color::hex(0xff9a50), .45, 18);
}

// Blackened cast iron: a dull sheen, lit softly from the upper left and sinking into plum on the far side, never the
// bright bands of polished metal.
void castIron(Canvas& cv, const Shape& s, Color c, double bevel) {
  shade(cv, s, c, {.bevel = bevel, .gloss = .15}, [&] {
    const Rect b = cv.deviceBounds(s);
    cv.fill(s, Paint::linear(cv.toUser({b.x, b.y}), cv.toUser({b.right(), b.bottom()}),
                             {{0, lighten(c, .16)}, {.45, c}, {1, darken(c, .3)}}));
  });
}

void stove(Canvas& cv) {
  castShadow(cv, 5, 2, 4, .5, [&] {
    castIron(cv, roundRect({236, 22, 22, 96}), Color::hex(0x2e2a34), 1.2);
    castIron(cv, roundRect({190, 112, 114, 120}, 10), Color::hex(0x2a2630), 2.4);
    castIron(cv, roundRect({184, 104, 126, 12}, 4), Color::hex(0x3a3440), 1.6);
    for (double x : {196.0, 286.0}) castIron(cv, roundRect({x, 228, 12, 14}, 2), Color::hex(0x2e2832), 1);
  });
  // A copper kettle on the hot plate.
  // A round copper kettle on the hot plate: a bellied body on its foot ring, a spout to the left, a domed lid with a
  // knob and a bail handle, lit cream from the room and orange from below.
  castShadow(cv, 2, 2, 2, .4, [&] {
    tube(cv, svgPath("M278 92 C278 80 296 80 296 92"), Color::hex(0x5a3a2a), 1.6);
    shade(cv, svgPath("M278 98 C274 96 271 92 268 86 L266 87 C268 93 272 99 277 102Z"), Color::hex(0xa85a30),
          {.bevel = .8});
    shade(cv, svgPath("M277 104 C273 100 274 92 287 91 C300 92 301 100 297 104Z"), Color::hex(0xb8643a),
          {.bevel = 1.4, .gloss = .7});
    shade(cv, roundRect({278, 102.5, 18, 2}, 1), Color::hex(0x6a3a24), {.bevel = .4});
    shade(cv, ellipse(287, 91.5, 6, 2), Color::hex(0xc87444), {.bevel = .6, .gloss = .6});
    shade(cv, ellipse(287, 89.4, 1.6, 1.2), Color::hex(0x3a2a24), {.bevel = .4});
  });
  cv.fill(ellipse(281.5, 95.5, 2.4, 3.6), kHighlight.alpha(.55));  // the copper's gleam
  cv.fill(svgPath("M279 102.4 C283 100.6 291 100.6 295 102.4"), Color::hex(0xffa050, .35));
  Shape fire = arch({214, 146, 66, 58}, 12);
  shade(cv, fire, Color::hex(0x2a1410), {.bevel = -2});
  // Logs in the grate, their ends glowing, under layered tongues of flame.
  for (double x : {224.0, 246.0}) shade(cv, roundRect({x, 192, 26, 9}, 4), Color::hex(0x5a3420), {.bevel = .8});
  // Back tongues in deep orange, leaning as a draught takes them, then the bright body of the fire over them.
  cv.fill(svgPath("M218 200 C216 186 224 182 222 164 C232 176 234 172 238 156 C246 172 252 168 258 150 C262 166 270 168 "
                  "270 156 C280 172 278 186 276 200Z"),
          Paint::vertical({216, 150, 62, 50}, {{0, Color::hex(0xf07a30, .85)}, {1, Color::hex(0xb03a1a)}}));
  cv.fill(svgPath("M220 200 C222 184 232 186 236 166 C244 180 248 176 254 158 C262 178 272 182 274 200Z"),
          Paint::vertical({220, 158, 54, 42},
                          {{0, Color::hex(0xffd070)}, {.7, Color::hex(0xf08a30)}, {1, Color::hex(0xc84a20)}}));
  for (const char* lick : {"M230 186 C229 178 233 176 232 170 C236 176 237 180 235 186Z",
                           "M262 188 C260 180 264 176 264 168 C269 176 269 182 266 188Z"})
    cv.fill(svgPath(lick), Color::hex(0xffe49a, .9));
  glow(cv, svgPath("M228 200 C232 190 240 192 244 178 C250 188 256 184 262 174 C264 188 268 192 266 200Z"));
  cv.fill(svgPath("M236 200 C238 192 244 192 247 184 C251 192 256 190 258 200Z"), Color::hex(0xfff4c8));
  glow(cv, svgPath("M236 200 C238 192 244 192 247 184 C251 192 256 190 258 200Z"));
  // Embers glowing in the ash under the logs.
  for (double x : {222.0, 229.0, 238.0, 251.0, 259.0, 268.0}) {
    cv.fill(ellipse(x, 202, 2.6, 1.3), Color::hex(0xff8a30));
    glow(cv, ellipse(x, 202, 1.6, .9));
  }
  haze(cv, ellipse(247, 182, 40, 26), Color::hex(0xff9a40, .35), 10);
  // The fire's glow spills out of the mouth over the stove front and onto the hearth.
  haze(cv, ellipse(247, 200, 86, 52), Color::hex(0xffb060, .22), 22);
  for (int i = 0; i < 4; i++) cv.stroke(segment(216 + i * 21, 146, 216 + i * 21, 204), Color::hex(0x4a4250), 2.4);
  // Cast iron detail: the door's frame round the mouth with its hinge pins and latch, rivets down the front's edges,
  // a damper wheel above the door and the ash lip under it.
  cv.stroke(arch({210, 142, 74, 64}, 14), Color::hex(0x5a5260), 4);
  cv.stroke(arch({207.5, 139.5, 79, 69}, 15), Color::hex(0x2a2430), 1);
  for (double y : {152.0, 196.0}) metal(cv, roundRect({205, y, 6, 8}, 1.5), Color::hex(0x4e4654), .6);
  metal(cv, roundRect({284, 170, 10, 5}, 2), Color::hex(0x8a8290), .6);
  for (double x : {197.0, 297.0})
    for (double y = 122; y < 224; y += 14) stud(cv, x, y, 1.3, Color::hex(0x6a6270));
  metal(cv, ellipse(247, 129, 8), Color::hex(0x4e4654), 1);
  for (int k = 0; k < 4; k++) {
    const double a = k * 1.5708 + .4;
    cv.fill(ellipse(247 + std::cos(a) * 4.5, 129 + std::sin(a) * 4.5, 1.6), Color::hex(0x2a2430));
  }
  metal(cv, roundRect({206, 208, 82, 7}, 2), Color::hex(0x4e4654), 1.2);
  cv.stroke(segment(208, 208.6, 286, 208.6), Color::hex(0xffb060, .55), 1);
  cv.stroke(segment(194, 114, 194, 226), kHighlight.alpha(.22), 1.4);
  // The fire's orange on the iron next to it: the inside of the door's frame, the ash lip's front, the feet.
  cv.stroke(arch({212.5, 144.5, 69, 59}, 13), Color::hex(0xff9a48, .5), 1.2);
  cv.stroke(segment(206, 214.4, 288, 214.4), Color::hex(0xff9a48, .45), 1);
  for (double x : {196.0, 286.0}) cv.stroke(segment(x + 1, 228.6, x + 11, 228.6), Color::hex(0xff9a48, .4), 1);
}

void woodpile(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  // Four logs a row: the pile stays clear of the right arrow. Each log end its own size and tone.
  Rng& rng = cv.rng();
  for (int row = 0; row < 4; row++)
    for (int i = 0; i < 4 - (row % 2); i++) {
      double cx = r.x + 10 + i * 20 + (row % 2) * 10 + rng.uniform(-1.5, 1.5), cy = r.bottom() - 9 - row * 17;
      double rr = rng.uniform(8.4, 9.8);
      Color c = mix(Color::hex(0xd8b888), Color::hex(0xb89060), rng.uniform());
      shade(cv, ellipse(cx, cy, rr + 1.4, rr + .6), Color::hex(0x5a4030), {.bevel = .8});
      shade(cv, ellipse(cx, cy, rr, rr - .8), c, {.bevel = 1});
      cv.stroke(ellipse(cx, cy, rr * .55, rr * .48), darken(c, .25), .6);
      cv.fill(ellipse(cx + .5, cy, .9), darken(c, .4));
    }
}

// A cowbell on its broad embroidered strap, hung from a peg as a keepsake of the summer pasture.
void cowbell(Canvas& cv, Rect r) {
  cv.fit(r, 40, 90, [&] {
    wood(cv, roundRect({17, 0, 6, 8}, 2.5), {17, 0, 6, 8}, kChalet.timber, Grain::Along, .8);
    castShadow(cv, 2, 3, 3, .4, [&] {
      Shape strap =
          svgPath("M17 6 C4 20 4 46 12 60 L18 58 C12 44 12 22 20 10 C28 22 28 44 22 58 L28 60 C36 46 36 20 23 6Z");
      fabric(cv, strap, Color::hex(0x2a2a3a), 1.2);
      cv.clip(strap, [&] {
        for (double y = 14; y < 60; y += 7) cv.stroke(segment(0, y, 40, y + 2), kCream.alpha(.55), 1.1);
      });
      metal(cv, svgPath("M9 58 L31 58 C33 70 36 80 38 88 L2 88 C4 80 7 70 9 58Z"), Color::hex(0xc09a56), 1.6);
      metal(cv, roundRect({2, 85, 36, 4}, 2), darken(Color::hex(0xc09a56), .2), .8);
    });
    shade(cv, ellipse(20, 90, 4, 2.4), Color::hex(0x4a3a30), {.bevel = .4});
  });
}

// A sheepskin laid on the boards before the hearth: the hide's lobes where the legs were, its pile in curly tufts
// that stand out over the edge, darker where the wool rolls under.
void sheepskin(Canvas& cv, double x1, double x2, double d1, double d2) {
  castShadow(cv, 0, 2, 2.4, .5, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      const double w = x2 - x1, h = (d2 - d1) * 190;
      auto p = [&](double fx, double fy) { return pt(w * fx, h * fy); };
      Shape hide =
          svgPath("M" + p(.1, .3) + " C" + p(.06, .08) + " " + p(.2, .02) + " " + p(.3, .12) + " C" + p(.42, .02) +
                  " " + p(.58, .02) + " " + p(.7, .12) + " C" + p(.8, .02) + " " + p(.96, .08) + " " + p(.9, .3) +
                  " C" + p(1.0, .45) + " " + p(1.0, .58) + " " + p(.9, .7) + " C" + p(.98, .92) + " " + p(.8, 1.0) +
                  " " + p(.7, .9) + " C" + p(.58, 1.0) + " " + p(.42, 1.0) + " " + p(.3, .9) + " C" + p(.2, 1.0) + " " +
                  p(.02, .92) + " " + p(.1, .7) + " C" + p(0, .58) + " " + p(0, .45) + " " + p(.1, .3) + "Z");
      const Rect box{0, 0, w, h};
      cv.fill(hide, Paint::radial({w * .45, h * .4}, w * .55,
                                  {{0, Color::hex(0xd6c8aa)}, {.65, Color::hex(0xb8a684)}, {1, Color::hex(0x7a6850)}}));
      Rng& rng = cv.rng();
      // Curls of wool all over: short arcs, each with a lit crown and a shadowed foot.
      cv.clip(hide, [&] {
        for (int i = 0; i < 520; i++) {
          const double x = rng.uniform(0, w), y = rng.uniform(0, h), r = rng.uniform(1.6, 3.2);
          const double a = rng.uniform(-.6, .6);
          cv.stroke(svgPath("M" + pt(x - r, y + a) + " Q" + pt(x, y - r * 1.2) + " " + pt(x + r, y - a)),
                    Color::hex(0x8a7860, .6), .8);
          cv.stroke(
              svgPath("M" + pt(x - r * .7, y - .6 + a) + " Q" + pt(x, y - r * 1.4) + " " + pt(x + r * .7, y - .6 - a)),
              Color::hex(0xfff4e0, .45), .6);
        }
      });
      softShape(cv, hide, kPlum.alpha(.06), 3);
      cv.stroke(hide, Color::hex(0x9a8a74, .55), .9);
      // Tufts standing out over the rim.
      for (int i = 0; i < 70; i++) {
        const double t = i / 70.0 * 6.2832, cx = w * (.5 + .47 * std::cos(t)), cy = h * (.5 + .46 * std::sin(t));
        cv.stroke(segment(cx, cy, cx + std::cos(t) * 2.4, cy + std::sin(t) * 2), Color::hex(0xe8dcc8, .8), 1.1);
      }
      (void)box;
    });
  });
}

// A coir doormat before the door, its border woven darker.
void doormat(Canvas& cv, double x1, double x2, double d1, double d2) {
  castShadow(cv, 0, 1.2, 1, .45, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      Rect r{0, 0, x2 - x1, (d2 - d1) * 190};
      cv.fill(roundRect(r, 2), Color::hex(0x8a6a44));
      cv.fill(roundRect(r.inset(5), 1), Color::hex(0xb08c5a));
      Rng& rng = cv.rng();
      for (double y = 6; y < r.h - 5; y += 2.2)
        cv.stroke(segment(5, y, r.w - 5, y + rng.uniform(-.3, .3)), Color::hex(0x8a6a44, .35), .6);
    });
  });
}

// The threshold: a slab of fieldstone set in the boards, its face in two courses of the hearth's grey stones.
void doorStep(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  castShadow(cv, 0, 2, 3, .4, [&] {
    shade(cv, roundRect(r, 3), Color::hex(0x767480), {.bevel = 1.6});
    cv.clip(roundRect(r.inset(1), 3), [&] {
      masonry(cv, {r.x, r.y + 5, r.w, r.h - 5}, Color::hex(0x7a7470), Color::hex(0x4e4a4e), (r.h - 5) / 2, 34, 1);
    });
    shade(cv, roundRect({r.x - 2, r.y, r.w + 4, 6}, 2.5), Color::hex(0x928c88), {.bevel = 1});
  });
}

// A striped rag rug woven of old wool, its warp ends at both short sides.
void ragRug(Canvas& cv, double x1, double x2, double d1, double d2) {
  const Color stripes[] = {Color::hex(0x8a5a50), Color::hex(0xb8ac98), Color::hex(0x6a7a88), Color::hex(0xa89c8a),
                           Color::hex(0x7a7a64)};
  castShadow(cv, 0, 1.4, 1, .45, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      Rect r{6, 0, x2 - x1 - 12, (d2 - d1) * 190};
      Rng& rng = cv.rng();
      for (double x = 0; x < 6; x += 1.6) {
        cv.stroke(segment(x, 2 + x, x, r.h - 2), kCream.alpha(.8), .8);
        cv.stroke(segment(r.right() + 6 - x, 2 + x, r.right() + 6 - x, r.h - 2), kCream.alpha(.8), .8);
      }
      int k = 0;
      for (double x = r.x; x < r.right(); k++) {
        double w = std::min(rng.uniform(3, 9), r.right() - x);
        // Worn and washed: every rag's colour faded towards the same oatmeal, so the bands stay quiet on the boards.
        Color c = mix(stripes[rng.uniform() < .5 ? k % 5 : (k + 2) % 5], Color::hex(0x8a7a66), .38);
        cv.fill(roundRect({x, 0, w, r.h}), c);
        for (double y = 1; y < r.h; y += 2.5)
          cv.stroke(segment(x, y, x + w, y + rng.uniform(-.4, .4)), darken(c, .2).alpha(.5), .5);
        x += w;
      }
    });
  });
}

// The peg rail by the door: a red wool coat with sleeves and horn buttons, a knitted scarf with fringes and a bobble
// hat, each on its own peg.
void pegRail(Canvas& cv, Rect r) {
  wood(cv, roundRect({r.x, r.y, r.w, 8}, 2), r, kChalet.timber, Grain::Across, 1.2);
  const double pegs[3] = {r.x + 20, r.x + r.w * .58, r.right() - 16};
  for (double x : pegs)
    wood(cv, roundRect({x - 3, r.y + 2, 6, 10}, 3), r, darken(kChalet.timber, .2), Grain::Along, .8);
  castShadow(cv, 3, 4, 4, .45, [&] {
    cv.at(pegs[0], r.y + 8, 0, 1, [&] {
      Shape coat = svgPath("M-6 0 L6 0 L20 12 L24 84 L-24 84 L-20 12Z");
      Shape sleeves = svgPath("M-19 12 L-27 70 L-20 72 L-13 24Z M19 12 L27 70 L20 72 L13 24Z");
      fabric(cv, coat, kChalet.cloth, 2.4);
      fabric(cv, sleeves, darken(kChalet.cloth, .12), 1.6);
      fabric(cv, svgPath("M-7 0 L0 22 L7 0 L12 4 L0 30 L-12 4Z"), darken(kChalet.cloth, .28), 1.2);  // the collar
      cv.stroke(segment(0, 22, 0, 84), darken(kChalet.cloth, .4), 1);
      for (double y : {34.0, 48.0, 62.0})
        wood(cv, roundRect({2, y, 7, 3}, 1.5), {2, y, 7, 3}, kCream, Grain::Across, .5);
      for (double x : {-27.0, 20.0}) fabric(cv, roundRect({x, 68, 7, 4}, 1.5), kCream, .8);  // cuffs
    });
    cv.at(pegs[1], r.y + 8, 0, 1, [&] {
      const Color wool = kChalet.accent;
      for (double side : {-1.0, 1.0}) {
        Shape end = roundRect({side < 0 ? -11.0 : 1.0, 2, 10, side < 0 ? 74.0 : 60.0}, 4);
        fabric(cv, end, side < 0 ? wool : darken(wool, .12), 1.6);
        cv.clip(end, [&] {
          for (double y = 14; y < 76; y += 12) cv.fill(roundRect({-12, y, 24, 4}), kCream.alpha(.85));
        });
        double foot = side < 0 ? 76 : 62;
        for (double x = 1; x < 10; x += 2)
          cv.stroke(segment((side < 0 ? -11 : 1) + x, foot, (side < 0 ? -11 : 1) + x, foot + 6), kCream, .9);
      }
      fabric(cv, ellipse(0, 4, 8, 4), darken(wool, .2), 1);
    });
    cv.at(pegs[2], r.y + 6, 0, 1, [&] {
      Shape hat = svgPath("M-12 22 C-13 6 13 6 12 22Z");
      fabric(cv, hat, Color::hex(0xd8ccb4), 1.6);
      cv.clip(hat, [&] { cv.fill(roundRect({-14, 12, 28, 4}), kChalet.cloth); });
      fabric(cv, roundRect({-13, 20, 26, 7}, 3), darken(kChalet.cloth, .1), 1.2);
      fabric(cv, ellipse(0, 4, 5.5), kCream, 1.4);
    });
  });
}

// Lace-up mountain boots with thick soles and a turned-down wool cuff, standing side by side.
void boots(Canvas& cv, double x, double foot) {
  for (double bx : {x, x + 28}) {
    contactShadow(cv, bx + 12, foot, 15, 2);
    castShadow(cv, 2, 1, 2, .4, [&] {
      Shape boot = svgPath("M" + pt(bx + 2, foot - 34) + " L" + pt(bx + 16, foot - 34) + " L" + pt(bx + 16, foot - 12) +
                           " C" + pt(bx + 24, foot - 11) + " " + pt(bx + 28, foot - 8) + " " + pt(bx + 28, foot - 4) +
                           " L" + pt(bx + 1, foot - 4) + "Z");
      shade(cv, boot, Color::hex(0x6a4428), {.bevel = 1.4, .gloss = .3});
      shade(cv, roundRect({bx, foot - 5, 29, 5}, 1.5), Color::hex(0x2e2228), {.bevel = .6});
      fabric(cv, roundRect({bx + 1, foot - 38, 16, 7}, 2), Color::hex(0xd8ccb4), 1);
      for (double y = foot - 28; y < foot - 12; y += 5)
        cv.stroke(segment(bx + 10, y, bx + 16, y + 2), Color::hex(0xe8d8b0), .8);
    });
  }
}

// Wooden skis with bent tips and a pair of poles, leant in the corner by the door.
void skis(Canvas& cv) {
  castShadow(cv, 4, 1, 3, .4, [&] {
    for (double x : {396.0, 410.0}) {
      shade(cv,
            svgPath("M" + pt(x, 240) + " L" + pt(x + 7, 240) + " L" + pt(x + 10, 98) + " C" + pt(x + 10, 88) + " " +
                    pt(x + 2, 86) + " " + pt(x + 3, 98) + "Z"),
            Color::hex(0x9a5c34), {.bevel = 1.2, .gloss = .3});
      cv.stroke(segment(x + 3.5, 236, x + 6, 104), Color::hex(0x2f5f8a), 1.6);
      metal(cv, roundRect({x - .5, 176, 10, 7}, 1.5), kIron, .6);  // the binding
    }
    for (double x : {390.0, 425.0}) {
      metal(cv, roundRect({x, 100, 2.4, 140}, 1), kSteel, .5);
      shade(cv, roundRect({x - 1.6, 98, 5.6, 14}, 2), Color::hex(0x2a2a3a), {.bevel = .5});
      shade(cv, ellipse(x + 1.2, 226, 6, 1.8), Color::hex(0x5a4a3a), {.bevel = .4});
    }
  });
}

// A storm lantern on a wrought bracket: a tin cap and fount, a glass globe and its flame.
void stormLantern(Canvas& cv, Rect r) {
  cv.fit(r, 26, 44, [&] {
    metal(cv, svgPath("M2 2 L16 2 L16 5 L5 5Z"), kIron, .6);
    castShadow(cv, 2, 3, 3, .4, [&] {
      metal(cv, roundRect({11, 4, 3, 6}, 1), kIron, .5);
      metal(cv, svgPath("M5 14 C5 8 21 8 21 14Z"), Color::hex(0xb04030), 1.2);
      Shape globe = svgPath("M7 15 C2 22 2 30 7 34 L19 34 C24 30 24 22 19 15Z");
      glass(cv, globe, Color::hex(0xfff0c8),
            [&] { cv.fill(svgPath("M13 19 C15.5 23 15.5 27 13 30 C10.5 27 10.5 23 13 19Z"), Color::hex(0xfff6d8)); });
      glow(cv, globe);
      for (double x : {6.0, 20.0}) metal(cv, roundRect({x - .8, 14, 1.6, 21}, .6), kIron, .3);
      metal(cv, roundRect({4, 34, 18, 8}, 3), Color::hex(0xb04030), 1.2);
    });
    haze(cv, ellipse(13, 25, 24, 24), Color::hex(0xffd890, .5), 10);
  });
}

// An oil lamp on a wall bracket: a round tin reflector behind a brass font and its glass chimney.
void oilLamp(Canvas& cv, Rect r) {
  cv.fit(r, 30, 58, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] {
      metal(cv, ellipse(15, 22, 13), Color::hex(0x6a6670), 1.6);
      shade(cv, ellipse(15, 22, 9.5), Color::hex(0xd8d0c4), {.bevel = -1});
      wood(cv, roundRect({8, 50, 14, 6}, 2), {8, 50, 14, 6}, kChalet.timber, Grain::Across, .8);
      metal(cv, svgPath("M15 50 L15 44 L12 40 L18 40Z"), kIron, .5);
      brass(cv, ellipse(15, 38, 8, 5), 1.2);
      Shape chimney = svgPath("M12.5 34 C10.5 31 10.5 28 13 26 L13.5 16 L16.5 16 L17 26 C19.5 28 19.5 31 17.5 34Z");
      glass(cv, chimney, Color::hex(0xfff0c8), [&] {
        cv.fill(svgPath("M15 25 C16.6 27.5 16.8 30 15 32 C13.2 30 13.4 27.5 15 25Z"), Color::hex(0xfff6d8));
      });
      glow(cv, chimney);
    });
    haze(cv, ellipse(15, 28, 24, 26), Color::hex(0xffd890, .5), 10);
  });
}

// A high-backed chalet chair, its back board cut through with a heart, seen a little from above: the seat shows its
// depth, the back legs stand behind it and the front legs splay forward.
void chaletChair(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 3);
  cv.fit(r, 56, 98, [&] {
    castShadow(cv, 3, 2, 3, .45, [&] {
      const Color c = lighten(kChalet.timber, .08);
      for (double x : {10.0, 41.0})
        wood(cv, polygon({{x, 58}, {x + 5, 58}, {x + 5.5, 90}, {x + .5, 90}}), r, darken(c, .22), Grain::Along, .7);
      wood(cv, roundRect({11, 80, 35, 3}, 1), {11, 80, 35, 3}, darken(c, .28), Grain::Across, .5);
      Shape back = svgPath("M12 58 L7 8 C7 0 49 0 49 8 L44 58Z");
      cv.clip(back, [&] { wood(cv, back, {4, 0, 48, 60}, c, Grain::Along, 1.4); });
      Shape heart = svgPath("M28 34 C20 27 18 20 23 17 C26 15 28 18 28 20 C28 18 30 15 33 17 C38 20 36 27 28 34Z");
      shade(cv, heart, Color::hex(0x5a3a26), {.bevel = -1});
      // The seat's top runs back to the back board; its front edge shows the plank's thickness.
      wood(cv, polygon({{9, 55}, {47, 55}, {55, 67}, {1, 67}}), {1, 55, 54, 12}, lighten(c, .06), Grain::Across, 1.2);
      wood(cv, roundRect({1, 66, 54, 6}, 1.5), {1, 66, 54, 6}, darken(c, .14), Grain::Across, 1);
      for (double x : {3.0, 47.0})
        wood(cv, polygon({{x, 71}, {x + 6, 71}, {x + 7 + (x < 20 ? -2 : 2), 98}, {x + 1 + (x < 20 ? -2 : 2), 98}}), r,
             c, Grain::Along, .9);
      wood(cv, roundRect({6, 86, 44, 3}, 1), {6, 86, 44, 3}, darken(c, .1), Grain::Across, .6);
    });
  });
}

// A pine bench under the lamp, two plaid wool cushions on its seat: a place to sit, with no lid or lock to try.
void cushionBench(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  cv.fit(r, 88, 44, [&] {
    castShadow(cv, 3, 2, 4, .45, [&] {
      const Color c = lighten(kChalet.timber, .06);
      for (double x : {8.0, 70.0})
        wood(cv, polygon({{x, 24}, {x + 10, 24}, {x + 12, 44}, {x - 2, 44}}), {x - 2, 24, 14, 20}, c, Grain::Along, .8);
      wood(cv, roundRect({12, 32, 64, 4}, 1.5), {12, 32, 64, 4}, darken(c, .12), Grain::Across, .6);
      wood(cv, roundRect({0, 18, 88, 8}, 2), {0, 18, 88, 8}, c, Grain::Across, 1.2);
    });
    // The cushions sag a little in the middle; a checked weave shows they are cloth.
    for (double x : {4.0, 45.0}) {
      Shape cushion = svgPath("M" + pt(x, 18) + " C" + pt(x - 1, 6) + " " + pt(x + 4, 2) + " " + pt(x + 19.5, 4) +
                              " C" + pt(x + 35, 2) + " " + pt(x + 40, 6) + " " + pt(x + 39, 18) + "Z");
      castShadow(cv, 1.5, 1.5, 2, .4,
                 [&] { fabric(cv, cushion, x < 20 ? Color::hex(0x6a7a64) : Color::hex(0x8a6a50), 1.4); });
      cv.clip(cushion, [&] {
        for (double d = x + 3; d < x + 39; d += 6) cv.stroke(segment(d, 2, d, 18), kCream.alpha(.35), 1);
        for (double y = 7; y < 18; y += 5) cv.stroke(segment(x, y, x + 40, y), kCream.alpha(.3), .8);
      });
      cv.fill(ellipse(x + 19.5, 11, 1.4), darken(Color::hex(0x6a5040), .3));
    }
  });
}

// Snowshoes hung crossed on a nail: ash frames laced with gut.
void snowshoes(Canvas& cv, Rect r) {
  cv.fit(r, 56, 110, [&] {
    stud(cv, 28, 4, 2, kIron);
    castShadow(cv, 3, 4, 3, .4, [&] {
      for (double turn : {-14.0, 14.0}) {
        cv.at(28, 6, turn, 1, [&] {
          Shape frame = svgPath("M0 2 C-18 12 -20 52 -9 76 L-2 100 L2 100 L9 76 C20 52 18 12 0 2Z");
          Shape net = svgPath("M0 8 C-13 16 -15 50 -7 72 L0 90 L7 72 C15 50 13 16 0 8Z");
          wood(cv, frame, {-20, 0, 40, 100}, Color::hex(0xb08a5c), Grain::Along, 1.2);
          cv.fill(net, Color::hex(0x5a3a26, .85));
          cv.clip(net, [&] {
            for (double d = -40; d < 110; d += 5) {
              cv.stroke(segment(-20, d, 20, d + 22), Color::hex(0xe0cca0), .7);
              cv.stroke(segment(-20, d + 22, 20, d), Color::hex(0xe0cca0), .7);
            }
          });
          fabric(cv, roundRect({-9, 40, 18, 6}, 2), Color::hex(0x6a4a30), .8);
        });
      }
    });
  });
}

// A chopping block by the window seat, the axe's scars in its end grain.
void choppingBlock(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 3);
  cv.fit(r, 50, 40, [&] {
    castShadow(cv, 3, 2, 3, .45, [&] {
      shade(cv, svgPath("M4 6 L46 6 L47 36 C40 40 10 40 3 36Z"), Color::hex(0x6a4a32), {.bevel = 1.2});
      cv.clip(svgPath("M4 6 L46 6 L47 36 C40 40 10 40 3 36Z"), [&] {
        for (double x = 7; x < 46; x += 5) cv.stroke(segment(x, 8, x + 1, 38), Color::hex(0x3e2a1e, .6), .8);
      });
      shade(cv, ellipse(25, 6, 21, 5.5), Color::hex(0xd0b080), {.bevel = .8});
      for (double k : {.4, .7}) cv.stroke(ellipse(25, 6, 21 * k, 5.5 * k), Color::hex(0xa88a5c), .5);
      cv.stroke(segment(14, 4, 22, 8), Color::hex(0x7a5a3a), .6);
    });
  });
}

void windowSide(Canvas& cv);

// The wall 3 window: a deep log reveal, one snowfield and its pines seen through both casements alike, a shutter
// swung open against the logs on each side and red wool curtains tied back in the reveal.
void snowWindow(Canvas& cv) {
  wood(cv, roundRect(kWindow.inset(-8), 4), kWindow.inset(-8), kChalet.panel, Grain::Along, 2);
  snowOutside(cv, kWindow);
  // Clear panes: the same view through both, a faint sheen slanting across each.
  for (double x : {kWindow.x, kWindow.centerX() + 3})
    cv.clip(roundRect({x, kWindow.y, kWindow.w / 2 - 3, kWindow.h}), [&] {
      cv.fill(
          polygon({{x + 8, kWindow.bottom()}, {x + 40, kWindow.y}, {x + 52, kWindow.y}, {x + 20, kWindow.bottom()}}),
          kHighlight.alpha(.12));
    });
  wood(cv, roundRect({kWindow.x, kWindow.centerY() - 3, kWindow.w, 6}), kWindow, kChalet.panel, Grain::Across, 1);
  wood(cv, roundRect({kWindow.centerX() - 3, kWindow.y, 6, kWindow.h}), kWindow, kChalet.panel, Grain::Along, 1);
  innerShadow(cv, roundRect(kWindow), 3, 4, .45);
  cv.mirror(kWindow.centerX(), [&] { windowSide(cv); });
  // Snow blown onto the frame's foot.
  cv.fill(svgPath("M" + pt(kWindow.x - 6, kWindow.bottom() + 2) + " C" + pt(kWindow.x + 30, kWindow.bottom() - 8) +
                  " " + pt(kWindow.right() - 40, kWindow.bottom() - 6) + " " +
                  pt(kWindow.right() + 6, kWindow.bottom() + 2) + "Z"),
          Paint::vertical({kWindow.x, kWindow.bottom() - 8, kWindow.w, 10}, {{0, kSnow}, {1, Color::hex(0xb8c8dc)}}));
  wood(cv, roundRect({kWindow.x - 40, kWindow.y - 18, kWindow.w + 80, 6}, 3), kWindow, kChalet.panel, Grain::Across, 1);
  for (double x : {kWindow.x - 38, kWindow.right() + 34}) stud(cv, x, kWindow.y - 15, 2, kIron);
}

// One side of the window, the right; the left is its mirror. The shutter swung open against the logs: planks in a
// frame, a Z brace, iron hinges; inside the reveal the curtain tied back with a gold cord.
void windowSide(Canvas& cv) {
  const Shape shutter = polygon({{kWindow.right(), kWindow.y},
                                 {kWindow.right() + 34, kWindow.y - 12},
                                 {kWindow.right() + 34, kWindow.bottom() + 10},
                                 {kWindow.right(), kWindow.bottom()}});
  const Rect sBox{kWindow.right(), kWindow.y - 12, 34, kWindow.h + 22};
  castShadow(cv, 4, 3, 3, .45, [&] { wood(cv, shutter, sBox, darken(kChalet.panel, .1), Grain::Along, 1.6); });
  cv.clip(shutter, [&] {
    for (int i = 0; i < 3; i++) {
      const double x0 = kWindow.right() + 2 + i * 10.4;
      wood(cv, roundRect({x0, sBox.y, 9.8, sBox.h}), {x0, sBox.y, 10, sBox.h},
           mix(kChalet.panel, darken(kChalet.panel, .15), i / 2.0), Grain::Along, .6);
    }
    for (double f : {.18, .8}) {
      const double y = kWindow.y + kWindow.h * f;
      wood(cv,
           polygon({{kWindow.right(), y},
                    {kWindow.right() + 34, y - 10 + f * 4},
                    {kWindow.right() + 34, y - 2 + f * 4},
                    {kWindow.right(), y + 8}}),
           sBox, darken(kChalet.panel, .2), Grain::Across, 1);
    }
    wood(cv,
         polygon({{kWindow.right() + 4, kWindow.y + kWindow.h * .8},
                  {kWindow.right() + 30, kWindow.y + kWindow.h * .18},
                  {kWindow.right() + 30, kWindow.y + kWindow.h * .18 + 9},
                  {kWindow.right() + 4, kWindow.y + kWindow.h * .8 + 9}}),
         sBox, darken(kChalet.panel, .2), Grain::Across, 1);
  });
  cv.stroke(shutter, darken(kChalet.panel, .5), 1.2);
  for (double f : {.18, .8})
    metal(cv, roundRect({kWindow.right() - 3, kWindow.y + kWindow.h * f + 1, 14, 4}, 1.5), kIron, .6);
  // The curtain, its left edge in the reveal, drawn in the left side's terms and mirrored.
  cv.flipped(kWindow.centerX(), [&] {
    castShadow(cv, 3, 2, 4, .4, [&] {
      Shape curtain = svgPath("M" + pt(kWindow.x - 16, kWindow.y - 14) + " L" + pt(kWindow.x + 10, kWindow.y - 14) +
                              " C" + pt(kWindow.x + 6, kWindow.y + 40) + " " + pt(kWindow.x - 4, kWindow.y + 70) + " " +
                              pt(kWindow.x + 4, kWindow.y + 104) + " L" + pt(kWindow.x - 16, kWindow.y + 112) + "Z");
      fabric(cv, curtain, kChalet.cloth, 2.4);
      cv.clip(curtain, [&] {
        for (double x = kWindow.x - 14; x < kWindow.x + 10; x += 6)
          cv.stroke(segment(x, kWindow.y - 14, x - 2, kWindow.y + 112), darken(kChalet.cloth, .3).alpha(.5), 1.4);
      });
      tube(cv, segment(kWindow.x - 18, kWindow.y + 66, kWindow.x + 2, kWindow.y + 70), Color::hex(0xd8b060), 2);
    });
  });
}

// The logs sink into the cabin's dusk away from a wall's one source: an oval of shade wider than it is high, so that
// the corners and the eaves go dark first and the source's light lies on the logs as a pool. Goes on over the
// shell, before the things standing in the room.
void duskAway(Canvas& cv, int wall, double depth) {
  fallOff(cv, {.away = {kKeyLights[wall], 230, .45 * depth, 1.6}, .foot = 242});
}

void wall0(Canvas& cv) {
  chaletShell(cv, kChaletStyle);
  duskAway(cv, 0, 1);
  chimneyBreast(cv, {164, 62, 166, 178});
  sheepskin(cv, 176, 318, .3, .8);
  // The fire's mouth throws a warm fan over the hearth, the sheepskin and the boards towards the viewer.
  lightPatch(cv, svgPath("M222 206 L272 206 L372 320 L122 320Z"), Color::hex(0xffa860), .6, 22);
  haze(cv, svgPath("M214 212 L280 212 L350 300 L144 300Z"),
       Paint::radial({247, 214}, 90, {{0, Color::hex(0xffb060, .32)}, {1, Color::hex(0xff9040, 0)}}), 16);
  shade(cv, roundRect({168, 236, 158, 8}, 2), Color::hex(0x8a8890), {.bevel = 1});  // the stove's hearth stone
  contactShadow(cv, 247, 240, 70, 4);
  stove(cv);
  woodpile(cv, {330, 172, 86, 68});
  cowbell(cv, {66, 74, 34, 84});
  contactShadow(cv, kBoxOnWall.centerX(), kBoxOnWall.bottom(), kBoxOnWall.w * .55, 4);
  fitCentered(cv, kBoxNear, kBoxOnWall, [&] { lockBoxWall(cv); });
}

// A low pine boot bench under the coat pegs, pulled a little out from the logs: a plank seat seen from above with a
// pair of thick wool socks drying on it, splayed legs, no lid or shelf. The lantern on its right lights its end.
// Designed in a 124 x 40 box, its feet on the foot.
void bootBench(Canvas& cv, Rect r) {
  const Color pine = lighten(kChalet.timber, .1);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 3.5);
  cv.fit(r, 124, 40, [&] {
    castShadow(cv, -4, 2, 3, .45, [&] {
      for (double x : {10.0, 104.0}) {
        wood(cv, polygon({{x, 10}, {x + 9, 10}, {x + 11 + (x < 60 ? -4 : 4), 40}, {x + 2 + (x < 60 ? -4 : 4), 40}}),
             {x - 4, 10, 18, 30}, darken(pine, .14), Grain::Along, .6);
        cv.fill(polygon({{x, 10}, {x + 9, 10}, {x + 11 + (x < 60 ? -4 : 4), 40}, {x + 2 + (x < 60 ? -4 : 4), 40}}),
                Paint::linear({x - 4, 0}, {x + 14, 0}, {{0, kPlum.alpha(.25)}, {1, kHighlight.alpha(.12)}}));
      }
      const Shape seat = polygon({{0, 10}, {124, 10}, {119, 2}, {5, 2}});
      wood(cv, seat, {0, 2, 124, 8}, pine, Grain::Across, .6);
      cv.fill(seat, Paint::linear({0, 0}, {124, 0}, {{0, kPlum.alpha(.2)}, {.7, kPlum.alpha(0)}, {1, kLamplight.alpha(.2)}}));
      wood(cv, roundRect({-1, 9, 126, 6}, 1.5), {-1, 9, 126, 6}, darken(pine, .06), Grain::Across, .8);
      cv.stroke(segment(0, 9.6, 124, 9.6), kHighlight.alpha(.5), .7);
    });
    // The socks laid side by side, grey wool with a cream heel, one drooping over the front edge.
    castShadow(cv, -1.5, 1, 1.5, .4, [&] {
      fabric(cv, svgPath("M70 4 L92 4 C96 4 98 6 98 8 L84 8 L84 18 C84 20 80 20 80 18 L80 8 L70 8Z"), Color::hex(0x8a8890), 1);
      fabric(cv, svgPath("M66 6 L90 6 C94 6 96 8 95 10 L66 10Z"), Color::hex(0x9a98a0), 1);
      cv.fill(ellipse(82, 17, 2.4, 2), kCream.alpha(.8));
    });
  });
}

void wall1(Canvas& cv) {
  chaletShell(cv, kChaletStyle);
  duskAway(cv, 1, .9);
  const Rect door = kDoorOnWall;
  // The mat lies centred before the door where the floor spreads it out towards the viewer.
  doormat(cv, 244, 343, .4, .72);
  // The door's frame: two hewn posts and a lintel notched into the logs, the wall's ends of log showing beside them.
  castShadow(cv, 3, 3, 5, .5, [&] {
    for (double x : {door.x - 9, door.right() + 1})
      wood(cv, roundRect({x, door.y - 8, 8, 160}, 1.5), {x, door.y - 8, 8, 160}, darken(kChalet.timber, .12),
           Grain::Along, 1.6);
    wood(cv, roundRect({door.x - 14, door.y - 14, door.w + 28, 10}, 2), {door.x - 14, door.y - 14, door.w + 28, 10},
         darken(kChalet.timber, .18), Grain::Across, 1.8);
  });
  softShape(cv, roundRect({door.x, door.y - 4, door.w, 10}), kPlum.alpha(.45), 4);  // under the lintel
  chaletDoor(cv, {door.x, door.y, door.w, 150});
  doorStep(cv, {door.x - 10, 244, door.w + 20, door.bottom() - 244});
  pegRail(cv, {96, 96, 104, 100});
  // The boots and the skis stand on the boards, their shade thrown along the floor away from the lantern.
  for (double bx : {132.0, 160.0}) softShape(cv, ellipse(bx - 8, 250, 20, 4), kPlum.alpha(.45), 4);
  softShape(cv, ellipse(414, 243, 22, 4), kPlum.alpha(.5), 4);
  bootBench(cv, {96, 204, 122, 40});
  boots(cv, 120, 246);
  skis(cv);
  wood(cv, roundRect({206, 88, 24, 4}, 1.5), {206, 88, 24, 4}, kIron, Grain::Across, .5);  // the lantern's bracket
  stormLantern(cv, kLanternOnWall);
}

// The scrubbed pine table under the wall lock, standing out on the rug's far edge: a thick top seen a little from
// above, its near edge lit by the oil lamp on the right, square legs braced by a stretcher, no drawer. On it a
// stoneware jug and a loaf on its board, the evening's supper. Designed in a 180 x 56 box, its feet at the foot.
void pineTable(Canvas& cv, Rect r) {
  const Color pine = lighten(kChalet.timber, .14);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 4);
  softShape(cv, polygon({{r.x + 10, r.bottom()}, {r.right() - 8, r.bottom()}, {r.right() - 40, r.bottom() - 8},
                         {r.x - 24, r.bottom() - 8}}),
            kPlum.alpha(.28), 5);
  cv.fit(r, 180, 56, [&] {
    castShadow(cv, -4, 3, 4, .45, [&] {
      // The far legs stand a step behind the near ones, in the top's shade.
      for (double x : {16.0, 154.0})
        wood(cv, roundRect({x, 20, 7, 30}, 1), {x, 20, 7, 30}, darken(pine, .3), Grain::Along, .6);
      wood(cv, roundRect({14, 40, 152, 4}, 1), {14, 40, 152, 4}, darken(pine, .32), Grain::Across, .5);
      for (double x : {6.0, 164.0}) {
        const Rect leg{x, 22, 10, 34};
        wood(cv, roundRect(leg, 1.2), leg, darken(pine, .08), Grain::Along, .8);
        cv.fill(roundRect(leg, 1.2),
                Paint::linear({x, 0}, {x + 10, 0}, {{0, kPlum.alpha(.25)}, {.6, kPlum.alpha(0)}, {1, kHighlight.alpha(.2)}}));
      }
      // The top: a plane running back to the wall, then its thick front edge.
      const Shape plane = polygon({{0, 14}, {180, 14}, {172, 2}, {8, 2}});
      wood(cv, plane, {0, 2, 180, 12}, pine, Grain::Across, .7);
      cv.fill(plane, Paint::linear({0, 0}, {180, 0}, {{0, kPlum.alpha(.25)}, {.6, kPlum.alpha(0)}, {1, kLamplight.alpha(.2)}}));
      for (double y : {6.0, 10.0}) cv.stroke(segment(6, y, 174, y), darken(pine, .35).alpha(.5), .5);
      wood(cv, roundRect({-2, 13, 184, 9}, 2), {-2, 13, 184, 9}, darken(pine, .04), Grain::Across, 1);
      cv.stroke(segment(0, 13.8, 180, 13.8), kHighlight.alpha(.55), .9);
      shadeBelow(cv, {4, 22, 172, 5}, .45);
    });
    // The jug on the left, glazed brown over grey stoneware, its handle towards the wall.
    castShadow(cv, -2, 1, 2, .4, [&] {
      const Shape jug = svgPath("M18 8 C10 8 8 -4 12 -12 L13 -20 L11 -22 L25 -22 L23 -20 L24 -12 C28 -4 26 8 18 8Z");
      shade(cv, jug, Color::hex(0x8a6a50), {.bevel = 1.2, .gloss = .5}, [&] {
        cv.fill(roundRect({6, -22, 24, 9}), Color::hex(0x5a3e2e));
      });
      tube(cv, svgPath("M24 -17 C32 -17 32 -4 25 -4"), Color::hex(0x6a4e3a), 2);
    });
    contactShadow(cv, 18, 8, 9, 1.5);
    // The loaf on its round board on the right, in the lamp's light.
    castShadow(cv, -2, 1, 2, .4, [&] {
      shade(cv, ellipse(160, 7, 17, 4.5), darken(pine, .1), {.bevel = .8});
      const Shape loaf = svgPath("M146 6 C144 -4 152 -10 160 -10 C170 -10 175 -3 172 6Z");
      // A round crust, dark brown at its foot, golden and dusted with flour on its crown, three scores opened pale.
      shade(cv, loaf, Color::hex(0xa8683a), {.bevel = 1.8, .gloss = .35});
      cv.clip(loaf, [&] {
        cv.fill(ellipse(157, -6, 13, 6), Paint::radial({156, -7}, 13, {{0, Color::hex(0xe8b070, .8)},
                                                                        {1, Color::hex(0xe8b070, 0)}}));
        cv.fill(roundRect({140, 2, 40, 6}, 0), Color::hex(0x5a3220, .45));
      });
      for (double x : {154.0, 161.0, 168.0}) {
        cv.stroke(segment(x - 3, -8, x + 2, -2), Color::hex(0x6a3a20, .8), 1.8);
        cv.stroke(segment(x - 2.6, -8.6, x + 2.4, -2.6), Color::hex(0xf4dcb0, .85), .8);
      }
      for (auto [dx, dy] : {std::pair{151.0, -5.0}, {158.0, -8.5}, {165.0, -7.0}, {170.0, -3.0}})
        cv.fill(ellipse(dx, dy, 1.6, .8), Color::hex(0xf8ecd8, .6));
    });
  });
}

void wall2Room(Canvas& cv) {
  chaletShell(cv, kChaletStyle);
  duskAway(cv, 2, .45);
  // A rug of old faded wool: its field a deep madder, its figures a worn oatmeal, quiet under the table.
  Theme faded = kChalet;
  faded.accent = Color::hex(0x4e6270);  // indigo gone slate with washing
  rug(cv, RugPattern::Guls, faded, 150, 340, .2, .95, darken(kChalet.cloth, .22), mix(kCream, Color::hex(0x9a7a5e), .5),
      false);
  wallShelf(cv, kChalet, {40, 120, 96, 12});
  books(cv, {44, 88, 88, 32});
  pineTable(cv, {150, 198, 190, 56});
  chaletChair(cv, {50, 148, 56, 98});
  cushionBench(cv, {374, 204, 90, 44});
  oilLamp(cv, kOilLampOnWall);
}

void wall2(Canvas& cv) {
  wall2Room(cv);
  fitCentered(cv, kPlateNear, kWallLockOnWall, [&] { wallPlate(cv); });
}

void wall3Seat(Canvas& cv) {
  chaletShell(cv, kChaletStyle);
  duskAway(cv, 3, .9);
  ragRug(cv, 120, 330, .5, .95);
  snowWindow(cv);
  windowSeat(cv, kSeat);
}

// A child's wooden sledge set down on the boards by the snowshoes, waiting for the snow to stop: two ash runners
// curled up in front and shod with iron, a slatted seat on turned knees, a tow rope coiled on it and a red wool scarf
// left over its end. Lit cold from the window on its left, it throws its shadow right. Designed in a 120 x 40 box,
// the runners on its foot.
void sledge(Canvas& cv, Rect r) {
  const auto n = [](double v) { return std::to_string(v); };
  const Color ash = Color::hex(0xb08658);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3.5);
  softShape(cv, polygon({{r.x + 8, r.bottom()}, {r.right() - 10, r.bottom()}, {r.right() + 18, r.bottom() - 6},
                         {r.x + 30, r.bottom() - 7}}),
            kPlum.alpha(.25), 4);
  cv.fit(r, 120, 40, [&] {
    castShadow(cv, 4, 2, 3, .45, [&] {
      // The far runner, a step behind and in shade, then the knees and the seat, then the near runner.
      const auto runner = [&](double dy, Color c) {
        const Shape s = svgPath("M6 " + n(36 + dy) + " L104 " + n(36 + dy) + " C114 " + n(36 + dy) + " 118 " +
                                n(28 + dy) + " 112 " + n(22 + dy) + " C108 " + n(19 + dy) + " 104 " + n(24 + dy) +
                                " 108 " + n(27 + dy) + " C110 " + n(30 + dy) + " 106 " + n(32 + dy) + " 102 " +
                                n(32 + dy) + " L6 " + n(32 + dy) + "Z");
        wood(cv, s, {4, 18 + dy, 116, 20}, c, Grain::Along, .7);
        metal(cv, roundRect({6, 35.6 + dy, 100, 1.6}, .8), kIron, .4);
      };
      runner(-5, darken(ash, .3));
      for (double x : {16.0, 52.0, 88.0}) {
        wood(cv, roundRect({x, 20, 5, 14}, 1.2), {x, 20, 5, 14}, darken(ash, .12), Grain::Along, .5);
        wood(cv, roundRect({x + 3, 16, 4, 14}, 1.2), {x + 3, 16, 4, 14}, darken(ash, .3), Grain::Along, .4);
      }
      const Shape seat = polygon({{8, 21}, {100, 21}, {96, 13}, {12, 13}});
      wood(cv, seat, {8, 13, 92, 8}, lighten(ash, .1), Grain::Across, .6);
      for (double x = 22; x < 96; x += 14) cv.stroke(segment(x, 13.4, x - 1, 20.6), darken(ash, .4).alpha(.6), .6);
      cv.fill(seat, Paint::linear({8, 0}, {100, 0}, {{0, kHighlight.alpha(.22)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.22)}}));
      wood(cv, roundRect({6, 20, 96, 4}, 1.2), {6, 20, 96, 4}, ash, Grain::Across, .6);
      cv.stroke(segment(7, 20.6, 101, 20.6), kHighlight.alpha(.45), .6);
      runner(0, ash);
    });
    // The tow rope coiled on the seat and the scarf hung over the sledge's back end.
    castShadow(cv, 2, 1, 1.5, .4, [&] {
      for (int i = 0; i < 3; i++) tube(cv, ellipse(40, 14 - i * 1.6, 13 - i * 1.5, 3.2 - i * .4), Color::hex(0xc8a878), 1.6);
      tube(cv, svgPath("M53 14 C62 16 70 10 96 22 C104 25 108 22 110 20"), Color::hex(0xc8a878), 1.5);
      const Shape scarf = svgPath("M4 12 C10 10 14 12 16 14 L14 32 C12 34 8 34 6 32Z");
      fabric(cv, scarf, Color::hex(0xb33a34), 1.2);
      cv.clip(scarf, [&] { for (double y = 18; y < 34; y += 5) cv.stroke(segment(2, y, 18, y), kCream.alpha(.6), 1.4); });
    });
  });
}

void wall3Dressing(Canvas& cv) {
  choppingBlock(cv, {98, 226, 50, 40});
  snowshoes(cv, {338, 84, 58, 112});
  sledge(cv, {294, 232, 118, 40});
}

void wall3(Canvas& cv) {
  wall3Seat(cv);
  snowDrift(cv, {Rect(kSnowOnWall).x - 4, 176, 90, 32});
  wall3Dressing(cv);
}

// The close-ups of the seat paint its snow themselves, nearer, and the lock plate's its plate: the walls they see
// leave them out.
void wall3Bare(Canvas& cv) {
  wall3Seat(cv);
  wall3Dressing(cv);
}

void nearScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2Room, wall3Bare};
  walls[wall](cv);
}

}  // namespace

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall from the source it shows, and a softer pool on each thing that can be tapped.
void wallLight(Canvas& cv, int wall) {
  // The cabin is dim away from its one source, so that the source's light reads as a pool.
  ambient(cv, darken(kChalet.ambient, .2));
  lightPool(cv, 240, 150, 240, 140, kLamplight, .06);
  const KeySource sources[4] = {KeySource::Fire, KeySource::Lamp, KeySource::Lamp, KeySource::Window};
  const double strength[4] = {1.5, 1.45, 1.45, .95};
  keyLight(cv, {sources[wall], kKeyLights[wall], strength[wall]});
  const std::vector<LightPool> pools[] = {
      {{78, 238, 56, 50, .3}, {247, 262, 150, 40, .3}, {247, 176, 80, 52, .4}, {247, 280, 90, 26, .2}},
      {{330, 170, 60, 60, .25}, {233, 116, 44, 40, .5}, {233, 150, 80, 70, .3}, {233, 250, 90, 30, .35}},
      {{249, 146, 80, 56, .3}, {251, 254, 50, 32, .25}, {399, 104, 46, 44, .5}, {410, 236, 60, 20, .3}},
      {{200, 214, 70, 40, .25}, {129, 230, 40, 30, .3}},
  };
  lightPools(cv, pools[wall], kLamplight);
  if (wall == 0) {
    // The fire's glow lies warm on the stones round the stove, the hearth and the fleece before it, and reaches the
    // boards on either side.
    lightPatch(cv, ellipse(247, 150, 96, 80), Color::hex(0xffc890), .16, 24);
    lightPatch(cv, ellipse(247, 262, 120, 26), Color::hex(0xffa050), .3, 14);
    lightPatch(cv, ellipse(247, 250, 190, 22), Color::hex(0xffc088), .14, 18);
  }
  if (wall == 3) {
    // The snow light falls cool through the window onto the seat and the boards.
    lightPool(cv, kWindow.centerX(), kWindow.centerY(), 100, 90, kMoonlight, .18);
    lightPatch(cv, ellipse(214, 290, 110, 22), Color::hex(0xdce8ff), .4, 12);
    // It spills over the reveal onto the logs either side and down the seat's front, fading into the room's dusk.
    lightPatch(cv, ellipse(kWindow.centerX(), kWindow.bottom() + 10, 150, 70), Color::hex(0xe4ecf8), .22, 26);
  }
}

namespace {

// Past a wall's ends a close-up sees the next walls' logs turning away into the corners.
void beyondWalls(Canvas& cv) {
  for (double x : {-480.0, 480.0}) cv.at(x, 0, 0, 1, [&] { chaletShell(cv, {kChalet, kChaletStyle.floor}); });
  for (double x : {0.0, 480.0}) softShape(cv, roundRect({x - 10, 40, 20, 210}), kPlum.alpha(.45), 10);
}

}  // namespace

const RoomWalls kRoom{.files = kWalls,
                      .walls = kWallPainters,
                      .light = wallLight,
                      .vignette = .62,
                      .beyond = beyondWalls,
                      .subject = {190, 130, .3}};
const RoomWalls kRoomNear{.files = kWalls,
                          .scene = nearScene,
                          .light = wallLight,
                          .vignette = .62,
                          .beyond = beyondWalls,
                          .subject = {190, 130, .3}};

// What the contact sheets call the close-ups (no close-up is 0) and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, "door", "number lock", "wall lock", "drawer", "snow"};
constexpr const char* kItemNames[kItemEnd - 1] = {"book",    "open book",  "card",    "green key",
                                                  "lighter", "purple key", "snowman", "yellow key"};

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[kLighterOnWall.wall].push_back({kItemNames[kLighter - 1], kLighterOnWall.spot});  // the room runs it itself
  return roomWallPictures(kRoom, spots);
}

}  // namespace room30
}  // namespace art
