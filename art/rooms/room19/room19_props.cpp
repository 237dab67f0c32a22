// The room's lock props and carried things in their close-ups' coordinates: the tile picture and its panel, the
// hanging drawer cabinet, the door's card plate, the tambour clock, the kilim and the key cards.
#include <cmath>
#include <functional>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/lock.h"
#include "rooms/room19/room19.h"
#include "rooms/shells/shells.h"

namespace art::room19 {

using namespace level19;
using namespace palette;

namespace {

std::string n(double v) {
  return std::to_string(v);
}

constexpr Color kGlaze = Color::hex(0xf4ecd4);
constexpr Color kGrout = Color::hex(0xcfc6b2);
constexpr double kHorizon = 186;  // where the tile picture's sea meets its sky

// ---- the tile picture: a sun in a pale sky over a sailing boat, a tree and a lighthouse, waves below ----

void wave(Canvas& cv, double x, double y, double w, Color crest) {
  // One crest: a hump that curls over to the right, its foam on top.
  cv.stroke(svgPath("M" + n(x) + " " + n(y + 4) + " Q" + n(x + w * .45) + " " + n(y - 6) + " " + n(x + w * .8) + " " +
                    n(y) + " Q" + n(x + w * .7) + " " + n(y + 3) + " " + n(x + w * .62) + " " + n(y + 1)),
            crest, 2.2);
}

void tilePicture(Canvas& cv) {
  const Rect all{70, 40, 350, 245};
  cv.fill(roundRect({all.x, all.y, all.w, kHorizon - all.y}),
          Paint::vertical({0, all.y, 1, kHorizon - all.y},
                          {{0, Color::hex(0xf4cc78)}, {.42, Color::hex(0xf6eedc)}, {1, Color::hex(0x94bce0)}}));
  cv.fill(roundRect({all.x, kHorizon, all.w, all.bottom() - kHorizon}),
          Paint::vertical({0, kHorizon, 1, all.bottom() - kHorizon},
                          {{0, Color::hex(0x5a86c0)}, {1, Color::hex(0x1e3a78)}}));
  // The sun, its rays and face to the lower left.
  const Point sun{368, 86};
  for (int i = 0; i < 12; i++) {
    const double a = i * M_PI / 6;
    cv.fill(polygon({{sun.x + std::cos(a - .12) * 26, sun.y + std::sin(a - .12) * 26},
                     {sun.x + std::cos(a) * 40, sun.y + std::sin(a) * 40},
                     {sun.x + std::cos(a + .12) * 26, sun.y + std::sin(a + .12) * 26}}),
            Color::hex(0xe8a030));
  }
  shade(cv, ellipse(sun.x, sun.y, 24), Color::hex(0xf4c050), {.bevel = .6, .outline = false});
  cv.stroke(ellipse(sun.x, sun.y, 24), Color::hex(0xb86a1a), 1.4);
  // A bank of cloud across the sun's lower half, flat below.
  for (auto [x, y, r] : {std::tuple{346.0, 106.0, 11.0}, {364.0, 100.0, 14.0}, {384.0, 103.0, 12.0}, {400.0, 108.0, 9.0}})
    cv.fill(ellipse(x, y, r), Color::hex(0xffffff, .95));
  cv.fill(roundRect({336, 106, 72, 8}, 4), Color::hex(0xffffff, .95));
  cv.stroke(segment(338, 114, 406, 114), Color::hex(0x7a9ac8), 1.4);
  // A cloud drifting on its own, flat below, and gulls.
  for (auto [x, y, r] : {std::tuple{228.0, 84.0, 13.0}, {246.0, 74.0, 17.0}, {268.0, 82.0, 13.0}, {284.0, 88.0, 9.0}})
    cv.fill(ellipse(x, y, r), Color::hex(0xffffff, .92));
  cv.fill(roundRect({214, 86, 80, 10}, 5), Color::hex(0xffffff, .92));
  // Lit from the sun above, its flat underside in a band of blue-grey shade: the cloud reads one way up from the
  // tile's middle, where the top bar's plate hides the tile's top.
  cv.fill(roundRect({216, 89, 76, 8}, 4), Color::hex(0xb8c8e0));
  cv.fill(roundRect({222, 88, 64, 3}, 1.5), Color::hex(0xd8e2f0));
  cv.stroke(segment(216, 97, 292, 97), Color::hex(0x7a9ac8), 1.4);
  for (auto [x, y] : {std::pair{214.0, 108.0}, {258.0, 112.0}, {330.0, 140.0}})
    cv.stroke(svgPath("M" + n(x - 8) + " " + n(y - 4) + " Q" + n(x - 4) + " " + n(y - 6) + " " + n(x) + " " + n(y) +
                      " Q" + n(x + 4) + " " + n(y - 6) + " " + n(x + 8) + " " + n(y - 4)),
              kCobalt, 1.8);
  // The headland on the left: a green hill, a white cottage with a red roof, a tree whose crown fills the corner.
  const Shape hill = svgPath("M70 " + n(kHorizon + 2) + " L70 150 Q120 138 178 162 Q196 172 206 " + n(kHorizon + 2) +
                             " Z");
  cv.fill(hill, Color::hex(0x6a9a4a));
  cv.stroke(svgPath("M70 150 Q120 138 178 162 Q196 172 206 " + n(kHorizon + 2)), Color::hex(0x3e6a2e), 1.6);
  cv.fill(roundRect({140, 158, 24, 18}), Color::hex(0xf8f2e0));
  cv.fill(polygon({{136, 159}, {152, 146}, {168, 159}}), Color::hex(0xc0462e));
  cv.fill(roundRect({149, 166, 6, 10}), Color::hex(0x5a3a2a));
  // The trunk rises into a fork under the crown, the fork and the crown's shaded underside in the top-left tile's
  // middle and lower part, so that it reads upright though the top bar's plate hides the tile's top.
  tube(cv, segment(106, 172, 110, 96), Color::hex(0x6a4228), 5);
  tube(cv, segment(108, 130, 124, 112), Color::hex(0x6a4228), 2.6);
  tube(cv, segment(109, 108, 94, 86), Color::hex(0x6a4228), 3);
  tube(cv, segment(110, 106, 130, 84), Color::hex(0x6a4228), 3);
  const std::tuple<double, double, double> crown[] = {{94, 79, 16}, {122, 71, 20}, {148, 81, 15}, {110, 60, 16}};
  for (auto [x, y, r] : crown) cv.fill(ellipse(x, y, r), Color::hex(0x3e7a3c));
  for (auto [x, y, r] : crown)
    cv.clip(ellipse(x, y, r), [&] { cv.fill(ellipse(x + r * .1, y + r * .95, r * .95, r * .6), Color::hex(0x24502a)); });
  for (auto [x, y, r] : crown) cv.fill(ellipse(x - r * .25, y - r * .3, r * .6), Color::hex(0x6aa850));  // sunlit
  // The lighthouse on its rock far out to the right.
  cv.fill(svgPath("M318 " + n(kHorizon + 1) + " Q340 170 362 172 Q390 174 408 " + n(kHorizon + 1) + " Z"),
          Color::hex(0x8a8270));
  cv.fill(polygon({{368, 174}, {384, 174}, {380, 132}, {372, 132}}), Color::hex(0xf8f4ea));
  cv.fill(polygon({{370.6, 158}, {381.4, 158}, {380.6, 148}, {371.4, 148}}), Color::hex(0xc0462e));
  cv.fill(roundRect({369, 124, 14, 9}, 2), Color::hex(0xf4c050));
  cv.fill(polygon({{376, 118}, {367, 125}, {385, 125}}), Color::hex(0xc0462e));
  // The sailing boat in the middle, heeling a little to the right under a red hull.
  const Shape hull = svgPath("M214 " + n(kHorizon - 10) + " L282 " + n(kHorizon - 10) + " Q276 " + n(kHorizon + 4) +
                             " 262 " + n(kHorizon + 6) + " L232 " + n(kHorizon + 6) + " Q220 " + n(kHorizon + 2) +
                             " 214 " + n(kHorizon - 10) + " Z");
  cv.fill(hull, Color::hex(0xb83a2a));
  cv.fill(roundRect({216, kHorizon - 10, 64, 3}), Color::hex(0xf4e4c0));
  tube(cv, segment(248, kHorizon - 10, 250, 132), Color::hex(0x5a3a22), 2.2);
  cv.fill(polygon({{252, 136}, {252, kHorizon - 14}, {288, kHorizon - 16}}), Color::hex(0xfaf4e4));
  cv.fill(polygon({{246, 142}, {246, kHorizon - 14}, {220, kHorizon - 14}}), Color::hex(0xf0e2c4));
  cv.stroke(polygon({{252, 136}, {252, kHorizon - 14}, {288, kHorizon - 16}}), kCobalt, 1.1);
  cv.fill(polygon({{250, 132}, {266, 136}, {250, 140}}), Color::hex(0xc0462e));  // its pennant streams to the right
  // The sea: its crests in rows, larger nearer, the boat's reflection under it and a fish leaping on the right.
  // The boat's red hull and white sail broken in the swell below it, fading downwards.
  for (int row2 = 0; row2 < 4; row2++) {
    const double y = 211 + row2 * 5.5, w = 44 - row2 * 8;
    for (double x = 247 - w / 2; x < 247 + w / 2; x += 9)
      cv.stroke(segment(x, y, x + 5, y), (row2 < 2 ? Color::hex(0xb83a2a) : Color::hex(0xf4ead4)).alpha(.7 - row2 * .12), 2.2);
  }
  int row = 0;
  for (double y = kHorizon + 12; y < all.bottom(); y += 15, ++row) {
    const double w = 22 + row * 5;
    for (double x = all.x - 10 + (row % 2) * w * .5; x < all.right(); x += w * 1.15)
      wave(cv, x, y, w, Color::hex(0xf4f4ee, .85));
  }
  // A rock near the shore on the left, dark above the water, the surf breaking white round its foot and a gull
  // standing on its top: upside down the gull would hang from it and the foam float over it.
  shade(cv, svgPath("M84 275 L92 236 Q100 222 112 226 L124 238 Q134 246 138 275 Z"), Color::hex(0x5a5650), {.bevel = .8});
  cv.fill(svgPath("M96 232 Q106 224 114 230"), Color::hex(0xa8a49a, .7));
  cv.fill(roundRect({78, 270, 66, 6}, 3), Color::hex(0xf4f4ee, .92));
  for (auto [x, h] : {std::pair{82.0, 7.0}, {90.0, 10.0}, {132.0, 9.0}, {140.0, 6.0}})
    cv.fill(polygon({{x - 3, 272}, {x, 272 - h}, {x + 3, 272}}), Color::hex(0xf4f4ee, .9));
  {
    const double gx = 106, gy = 217;  // the gull's body, standing on the rock's crown
    for (double dx : {-2.0, 2.0}) cv.stroke(segment(gx + dx, gy + 4, gx + dx, gy + 8), Color::hex(0xd8882a), 1.2);
    shade(cv, ellipse(gx, gy, 8, 4.6), Color::hex(0xf8f8f2), {.bevel = .5});
    cv.fill(svgPath("M" + n(gx - 8) + " " + n(gy - 1) + " Q" + n(gx - 1) + " " + n(gy - 4) + " " + n(gx + 4) + " " +
                    n(gy + 1) + " Q" + n(gx - 2) + " " + n(gy + 3) + " " + n(gx - 8) + " " + n(gy - 1) + " Z"),
            Color::hex(0x8a96a4));
    shade(cv, ellipse(gx + 7, gy - 5, 3.4), Color::hex(0xf8f8f2), {.bevel = .4});
    cv.fill(polygon({{gx + 10, gy - 5.5}, {gx + 14, gy - 4.6}, {gx + 10, gy - 3.8}}), Color::hex(0xe8a030));
    cv.fill(ellipse(gx + 8, gy - 6, .8), Color::hex(0x2a2a30));
  }
  // A bell buoy riding the swell in the bottom middle tile: a red float, a cage and bell above it, a pennant at
  // its top; it stands one way up wherever the tile is seen.
  {
    const Color red = Color::hex(0xc0462e), ivory = Color::hex(0xf8f2e0);
    const double bx = 270, water = 258;
    shade(cv, svgPath("M" + n(bx - 11) + " " + n(water) + " Q" + n(bx - 10) + " " + n(water - 12) + " " + n(bx) + " " +
                      n(water - 13) + " Q" + n(bx + 10) + " " + n(water - 12) + " " + n(bx + 11) + " " + n(water) + " Z"),
          red, {.bevel = .6});
    cv.fill(roundRect({bx - 10, water - 8, 20, 3}), ivory);
    for (double dx : {-5.0, 5.0}) cv.stroke(segment(bx + dx, water - 13, bx + dx * .4, water - 29), Color::hex(0x3a3a48), 1.4);
    cv.fill(polygon({{bx - 4, water - 18}, {bx + 4, water - 18}, {bx + 2.6, water - 24}, {bx - 2.6, water - 24}}),
            Color::hex(0xe8a030));
    cv.stroke(segment(bx, water - 29, bx, water - 38), Color::hex(0x3a3a48), 1.4);
    cv.fill(polygon({{bx, water - 38}, {bx + 9, water - 35.5}, {bx, water - 33}}), red);
    cv.fill(roundRect({bx - 15, water - 1, 30, 4}, 2), Color::hex(0xf4f4ee, .85));  // the swell round its foot
  }
  // Under the fish, the sea floor at the tile's foot: a ridge of sand with weed growing up from it and bubbles
  // rising, so that tile has a floor below and a surface above whichever way it is turned.
  cv.fill(svgPath("M300 285 L300 269 Q330 265 360 269 Q390 273 420 267 L420 285 Z"), Color::hex(0xd8c08a));
  cv.stroke(svgPath("M300 269 Q330 265 360 269 Q390 273 420 267"), Color::hex(0xa88a5a), 1.2);
  for (auto [x, h, lean] : {std::tuple{392.0, 24.0, 5.0}, {404.0, 17.0, -4.0}, {384.0, 12.0, -3.0}}) {
    const double base = 271;
    cv.stroke(svgPath("M" + n(x) + " " + n(base) + " Q" + n(x + lean * 2) + " " + n(base - h * .5) + " " + n(x - lean) +
                      " " + n(base - h)),
              Color::hex(0x3e7a4a), 2.4);
    cv.fill(ellipse(x - lean, base - h, 2, 1.4), Color::hex(0x5a9a5a));
  }
  for (auto [x, y, r] : {std::tuple{397.0, 240.0, 1.6}, {401.0, 231.0, 2.1}, {396.0, 220.0, 2.6}})
    cv.stroke(ellipse(x, y, r), Color::hex(0xf4f4ee, .85), .9);
  const Point fish{360, 238};
  // The splash it leapt from: spray thrown up off a crest below its tail, drops falling back.
  for (auto [dx, h] : {std::pair{-8.0, 7.0}, {-3.0, 11.0}, {2.0, 9.0}, {7.0, 6.0}})
    cv.fill(polygon({{331 + dx - 2, 262}, {331 + dx * 1.3, 262 - h}, {331 + dx + 2, 262}}), Color::hex(0xf4f4ee, .9));
  cv.fill(roundRect({319, 261, 26, 4}, 2), Color::hex(0xf4f4ee, .9));
  for (auto [x, y] : {std::pair{322.0, 246.0}, {342.0, 244.0}, {318.0, 252.0}})
    cv.fill(ellipse(x, y, 1.6), Color::hex(0xf4f4ee, .9));
  cv.at(fish.x, fish.y, -28, 1, [&] {
    // Its fin up on its back, its belly pale below: upside down it would float belly up.
    cv.fill(polygon({{-8, -5}, {0, -15}, {6, -5}}), Color::hex(0xc0661a));
    const Shape body = svgPath("M-18 0 Q-4 -10 14 -2 Q18 0 14 2 Q-4 10 -18 0 Z");
    shade(cv, body, Color::hex(0xe8a030), {.bevel = .6});
    cv.clip(body, [&] { cv.fill(ellipse(-2, 7, 18, 5), Color::hex(0xfae8c0)); });
    cv.fill(polygon({{-2, 4}, {-8, 11}, {2, 6}}), Color::hex(0xc0661a));
    cv.fill(polygon({{-16, 0}, {-28, -8}, {-26, 0}, {-28, 8}}), Color::hex(0xe8a030));
    cv.fill(ellipse(8, -1.5, 1.8), Color::hex(0x1e2a48));
  });
}

}  // namespace

Rect tilePlace(int k) {
  if (k == 0) return {kPieceAt.x + 40, kPieceAt.y + 55, kTileW, kTileH};
  return {kTileAt[k - 1].x, kTileAt[k - 1].y, kTileW, kTileH};
}

void tileFace(Canvas& cv, int k) {
  const Rect p = tilePlace(k);
  const Shape face = roundRect({0, 0, kTileW, kTileH}, 2.5);
  cv.clip(face, [&] { cv.at(-p.x, -p.y, 0, 1, [&] { tilePicture(cv); }); });
  // Glazed: a cream rim, a sheen along the top and a crackle of the old glaze.
  cv.stroke(roundRect({1, 1, kTileW - 2, kTileH - 2}, 2.5), kGlaze.alpha(.8), 1.6);
  cv.fill(roundRect({6, 3, kTileW - 12, 4}, 2), Color::hex(0xffffff, .22));
  Rng rng(hashName("room19 crackle") + static_cast<uint32_t>(k));
  for (int i = 0; i < 6; i++) {
    const double x = rng.uniform(8, kTileW - 8), y = rng.uniform(8, kTileH - 8);
    cv.stroke(segment(x, y, x + rng.uniform(-9, 9), y + rng.uniform(-6, 6)), Color::hex(0x6a5a48, .18), .5);
  }
  innerShadow(cv, face, .6, 1.5, .35);
}

namespace {
constexpr Rect kPanelFrame{60, 30, 368, 262};
void panelFrame(Canvas& cv) {
  castShadow(cv, 3, 5, 6, .5, [&] {
    wood(cv, roundRect(kPanelFrame, 4), kPanelFrame, kWalnut, Grain::Across, 2.4);
  });
  // A moulded lip round the opening, lit along its top and left, and a brass rosette pinning each mitred corner.
  shade(cv, roundRect(kPanelFrame.inset(6), 3), lighten(kWalnut, .1), {.bevel = 1.6});
  // The frame's depth inside the moulding: its upper inner face in shade, its lower one lit, a gilt fillet between.
  const Rect lip = kPanelFrame.inset(9);
  cv.fill(polygon({{lip.x, lip.y}, {lip.right(), lip.y}, {lip.right() - 4, lip.y + 5}, {lip.x + 4, lip.y + 5}}),
          darken(kWalnut, .45));
  cv.fill(polygon({{lip.x, lip.bottom()}, {lip.right(), lip.bottom()}, {lip.right() - 4, lip.bottom() - 4},
                   {lip.x + 4, lip.bottom() - 4}}),
          lighten(kWalnut, .25));
  cv.stroke(roundRect(kPanelFrame.inset(11.5), 2), kBrass.alpha(.85), 1.4);
  for (const Point& c : {Point{kPanelFrame.x + 6, kPanelFrame.y + 6}, Point{kPanelFrame.right() - 6, kPanelFrame.y + 6},
                         Point{kPanelFrame.x + 6, kPanelFrame.bottom() - 6},
                         Point{kPanelFrame.right() - 6, kPanelFrame.bottom() - 6}})
    brass(cv, ellipse(c.x, c.y, 5), .8);
  const Rect bed = kPanelFrame.inset(12);
  cv.fill(roundRect(bed, 2), kGrout);
  innerShadow(cv, roundRect(bed, 2), 3, 4, .6);
}
}  // namespace

namespace {
// An empty place in the panel: the bed of mortar combed for its tile, sunk below the grout.
void tileBed(Canvas& cv, Rect p) {
  cv.fill(roundRect(p.inset(-1), 3), darken(kGrout, .18));
  innerShadow(cv, roundRect(p.inset(-1), 3), 2, 3, .55);
  for (double y = p.y + 8; y < p.bottom() - 4; y += 9)
    cv.stroke(segment(p.x + 6, y, p.right() - 6, y), darken(kGrout, .32).alpha(.5), 1);
}
}  // namespace

void tilePanelOnWall(Canvas& cv) {
  // The panel as it hangs before anyone touches it: the top-left place an empty combed bed, the other eight tiles
  // in their places, each turned as it was set, standing proud of the grout and shading it.
  panelFrame(cv);
  tileBed(cv, tilePlace(0));
  for (int k = 1; k < kTiles; k++) {
    const Rect p = tilePlace(k);
    castShadow(cv, 2, 3, 4, .55, [&] { cv.fill(roundRect(p, 2.5), kGrout); });
    cv.at(p.centerX(), p.centerY(), 180.0 * kTileStart[k], 1,
          [&] { cv.at(-kTileW / 2, -kTileH / 2, 0, 1, [&] { tileFace(cv, k); }); });
  }
}

void tilePanelBeds(Canvas& cv) {
  panelFrame(cv);
  for (int k = 0; k < kTiles; k++) tileBed(cv, tilePlace(k));
}

void tilePanelSolved(Canvas& cv) {
  panelFrame(cv);
  for (int k = 0; k < kTiles; k++) {
    const Rect p = tilePlace(k);
    if (k == 7) continue;
    cv.at(p.x, p.y, 0, 1, [&] { tileFace(cv, k); });
  }
  // The bottom middle tile has sunk back and slid down out of its place: a lined niche behind it.
  const Rect p = tilePlace(7);
  cv.fill(roundRect(p, 2), Color::hex(0x3a2a22));
  wood(cv, roundRect(p.inset(4), 2), p, darken(kWalnut, .3), Grain::Across, -1.2);
  innerShadow(cv, roundRect(p.inset(4), 2), 6, 8, .8);
  cv.at(p.x, p.bottom() - 8, 0, 1, [&] {
    cv.clip(roundRect({0, 0, kTileW, 8}), [&] { tileFace(cv, 7); });
  });
}

// ---- the drawer cabinet hung over the desk: a walnut box with one wide drawer, two wheel windows and between them
// a small enamel clock face without hands ----

namespace {
constexpr Rect kCabinetBox{24, 40, 432, 248};
constexpr Rect kDrawerFront{40, 108, 400, 164};
constexpr Point kEnamelFace{242, 190};
}  // namespace

void drawerCabinet(Canvas& cv) {
  castShadow(cv, 4, 7, 8, .55, [&] {
    wood(cv, roundRect(kCabinetBox, 4), kCabinetBox, kWalnut, Grain::Along, 2.2);
    wood(cv, roundRect({kCabinetBox.x - 10, 40, kCabinetBox.w + 20, 26}, 3), {14, 40, 452, 26}, lighten(kWalnut, .08),
         Grain::Across, 2);
  });
  // A little shelf of books and a vase on its top would crowd the bar; it carries a plain carved band instead.
  for (double x = 60; x < 430; x += 26) cv.fill(ellipse(x, 84, 4, 6), darken(kWalnut, .3));
  wood(cv, roundRect(kDrawerFront, 3), kDrawerFront, lighten(kWalnut, .06), Grain::Across, 1.8);
  cv.stroke(roundRect(kDrawerFront.inset(8), 3), darken(kWalnut, .35), 1.4);
  for (int w = 0; w < 2; w++) {
    const Rect win{kDigitAt[w].x, kDigitAt[w].y, kDigitW, kDigitH};
    brass(cv, roundRect(win.inset(-7), 6), 1.4);
    cv.fill(roundRect(win, 3), Color::hex(0x1c1612));
    innerShadow(cv, roundRect(win, 3), 3, 4, .8);
  }
  // The enamel dial between the windows: the twelve hours marked, no hands. The clock on the shelf has them.
  brass(cv, ellipse(kEnamelFace.x, kEnamelFace.y, 27), 1.2);
  shade(cv, ellipse(kEnamelFace.x, kEnamelFace.y, 22), Color::hex(0xf6f0e2), {.bevel = .8, .gloss = .5});
  for (int h = 0; h < 12; h++) {
    const double a = h * M_PI / 6;
    const double r1 = h % 3 == 0 ? 14 : 17;
    cv.stroke(segment(kEnamelFace.x + std::sin(a) * r1, kEnamelFace.y - std::cos(a) * r1,
                      kEnamelFace.x + std::sin(a) * 20, kEnamelFace.y - std::cos(a) * 20),
              Color::hex(0x2a2430), h % 3 == 0 ? 2 : 1);
  }
  cv.fill(ellipse(kEnamelFace.x, kEnamelFace.y, 2.2), Color::hex(0x2a2430));
  // Two brass knobs at the drawer's lower corners and a card frame between them.
  for (double x : {96.0, 388.0}) {
    brass(cv, ellipse(x, 246, 9), 1.2);
    cv.fill(ellipse(x - 2, 244, 2.4), Color::hex(0xfff0c0, .6));
  }
  brass(cv, roundRect({206, 236, 72, 22}, 2), .8);
  paper(cv, roundRect({211, 240, 62, 14}, 1), Color::hex(0xf0e6d0));
}

void drawerPulled(Canvas& cv) {
  // The drawer drawn out towards the viewer: its sides, a bed of green baize, its front lowered below.
  const Shape box = polygon({{44, 120}, {436, 120}, {464, 282}, {16, 282}});
  castShadow(cv, 0, 8, 10, .6, [&] { wood(cv, box, {16, 120, 448, 162}, darken(kWalnut, .15), Grain::Across, 1.2); });
  const Shape baize = polygon({{60, 132}, {420, 132}, {444, 272}, {36, 272}});
  shade(cv, baize, Color::hex(0x8a3a44), {.bevel = -1.4}, [&] {
    Rng rng(1919);
    for (int i = 0; i < 260; i++) {
      const double x = rng.uniform(40, 440), y = rng.uniform(134, 270);
      cv.fill(ellipse(x, y, .8), Color::hex(0x4a1a22, .4));
    }
  });
  innerShadow(cv, baize, 7, 9, .65);
  // Hotel notepaper, blank, and a pencil, left at the back of the drawer.
  castShadow(cv, 1.5, 2.5, 3, .4, [&] {
    cv.at(330, 190, 8, 1, [&] { paper(cv, roundRect({-40, -30, 80, 56}, 1), Color::hex(0xf4ecd8)); });
    cv.at(300, 236, -14, 1, [&] {
      shade(cv, roundRect({-36, -2.5, 64, 5}, 1), Color::hex(0xd8a838), {.bevel = .5});
      cv.fill(polygon({{28, -2.5}, {38, 0}, {28, 2.5}}), Color::hex(0xe8d0a8));
    });
  });
  wood(cv, roundRect({12, 276, 456, 44}, 3), {12, 276, 456, 44}, lighten(kWalnut, .06), Grain::Across, 1.8);
  for (double x : {96.0, 388.0}) brass(cv, ellipse(x, 298, 9), 1.2);
}

// ---- the door: walnut, panelled, a brass plate with three card slots above a lever handle ----

namespace {
constexpr Rect kDoorLeaf{-40, -260, 560, 1500};
constexpr Rect kPlate{84, 68, 314, 60};
Rect slotMouth(int k) {
  return {kCardSlots[k].lightAt.x, kCardSlots[k].lightAt.y, kSlotLightW, kSlotLightH};
}
}  // namespace

void hotelDoor(Canvas& cv) {
  wood(cv, roundRect(kDoorLeaf, 3), kDoorLeaf, kWalnut, Grain::Along, 3);
  for (const Rect& panel : {Rect{20, -230, 440, 270}, Rect{20, 150, 150, 520}, Rect{310, 150, 150, 520}}) {
    shade(cv, roundRect(panel, 4), darken(kWalnut, .08), {.bevel = -3});
    wood(cv, roundRect(panel.inset(18), 3), panel.inset(18), lighten(kWalnut, .05), Grain::Along, 2.4);
  }
  castShadow(cv, 2, 4, 5, .5, [&] { brass(cv, roundRect(kPlate, 6), 1.8); });
  cv.stroke(roundRect(kPlate.inset(5), 4), darken(kBrass, .35), 1);
  for (int k = 0; k < 3; k++) {
    const Rect m = slotMouth(k);
    const int item = kCardSlots[k].item;
    shade(cv, roundRect(m.inset(-6), 5), cardColor(item), {.bevel = 1.2, .gloss = .5});
    cv.fill(roundRect(m.inset(2), 2), Color::hex(0x120e0c));
    innerShadow(cv, roundRect(m.inset(2), 2), 2, 2, .8);
    // The card's emblem under its slot, large enough to match in any light.
    const Rect mark{m.x + m.w / 2 - 12, m.bottom() + 4, 24, 24};
    silhouette(cv, Color::hex(0x3a2818), [&] { emblem(cv, cardEmblem(item), mark); });
    cv.recordMatch("door cards", item == kBlueCard ? "blue" : item == kYellowCard ? "yellow" : "green", "slot", mark);
  }
  // The lever handle on its rose, under the plate.
  castShadow(cv, 2, 5, 5, .5, [&] {
    brass(cv, roundRect({200, 196, 34, 56}, 8), 1.6);
    brass(cv, svgPath("M214 212 L300 206 Q312 206 312 216 Q312 226 300 226 L214 226 Z"), 1.6);
    brass(cv, ellipse(217, 215, 11), 1.6);
  });
  brass(cv, roundRect({206, 262, 22, 34}, 5), 1.2);
  cv.fill(svgPath("M217 270 m-4 0 a4 4 0 1 1 8 0 L219 288 L215 288 Z"), Color::hex(0x1a1410));
}

// ---- the tambour clock on the chimneypiece, stopped at ten o'clock ----

void mantelClock(Canvas& cv) {
  const Point c{kClockCentre.x, kClockCentre.y};
  const double r = kClockRadius;
  // Its shadow on the marble behind and to the right, away from the fire's glow below the shelf.
  softShape(cv, ellipse(252, 306, 214, 12), kPlum.alpha(.55), 8);
  castShadow(cv, 4, 6, 8, .55, [&] {
    // The case's right side, turned away and in shade, shows its depth behind the front.
    wood(cv, svgPath("M354 186 Q422 212 426 286 L446 280 Q442 206 372 178 Q360 60 258 44 Q342 52 354 186 Z"),
         {354, 44, 92, 242}, darken(kWalnut, .4), Grain::Across, 1);
    // The case: a hump of walnut over the dial, wide scrolls down to its base.
    wood(cv, svgPath("M54 286 Q58 212 126 186 Q138 52 240 44 Q342 52 354 186 Q422 212 426 286 Z"), {54, 44, 372, 242},
         kWalnut, Grain::Across, 2.4);
    // The plinth: its top plane lit, stepped out from the case, and its front.
    shade(cv, polygon({{44, 280}, {436, 280}, {456, 270}, {60, 270}}), lighten(kWalnut, .22), {.bevel = .8});
    wood(cv, roundRect({40, 280, 400, 22}, 4), {40, 280, 400, 22}, lighten(kWalnut, .1), Grain::Across, 1.6);
    wood(cv, polygon({{440, 282}, {458, 272}, {458, 292}, {440, 302}}), {440, 272, 18, 30}, darken(kWalnut, .35),
         Grain::Along, .6);
  });
  // A moulding where the case meets its plinth.
  cv.stroke(segment(60, 280, 420, 280), darken(kWalnut, .4).alpha(.7), 1.6);
  for (double x : {70.0, 410.0}) brass(cv, ellipse(x, 306, 12, 6), 1);
  cv.stroke(svgPath("M72 280 Q80 222 134 202"), lighten(kBrass, .1), 2);
  cv.stroke(svgPath("M408 280 Q400 222 346 202"), lighten(kBrass, .1), 2);
  brass(cv, ellipse(c.x, c.y, r + 10), 2.2);
  shade(cv, ellipse(c.x, c.y, r), Color::hex(0xf6f0e0), {.bevel = 1, .gloss = .4});
  cv.stroke(ellipse(c.x, c.y, r - 8), Color::hex(0x2a2430, .5), .8);
  for (int m = 0; m < 60; m++) {
    const double a = m * M_PI / 30, r1 = m % 5 == 0 ? r - 14 : r - 10;
    cv.stroke(segment(c.x + std::sin(a) * r1, c.y - std::cos(a) * r1, c.x + std::sin(a) * (r - 6),
                      c.y - std::cos(a) * (r - 6)),
              Color::hex(0x2a2430), m % 5 == 0 ? 2.2 : .8);
  }
  for (int h = 1; h <= 12; h++) {
    const double a = h * M_PI / 6;
    cv.fill(textShape(std::to_string(h), c.x + std::sin(a) * (r - 30), c.y - std::cos(a) * (r - 30) - 10, 20,
                      fonts::kStorybook, Align::Center),
            Color::hex(0x2a2430));
  }
  // The hands: the hour hand on the 10, the minute hand straight up on the 12.
  auto hand = [&](double hours, double len, double width) {
    const double a = hours * M_PI / 6;
    cv.at(c.x, c.y, a * 180 / M_PI, 1, [&] {
      castShadow(cv, 1.5, 2.5, 2, .45, [&] {
        cv.fill(svgPath("M" + n(-width) + " 12 L" + n(-width * .6) + " " + n(-len + 14) + " L0 " + n(-len) + " L" +
                        n(width * .6) + " " + n(-len + 14) + " L" + n(width) + " 12 Z"),
                Color::hex(0x1e1a2a));
      });
    });
  };
  hand(10, r - 42, 5);
  hand(0, r - 16, 3.4);
  brass(cv, ellipse(c.x, c.y, 6), 1);
  // The domed glass in its hinged bezel: a sheen across the upper left, a glint, the hinge and the catch.
  cv.clip(ellipse(c.x, c.y, r), [&] {
    cv.fill(svgPath("M" + n(c.x - r) + " " + n(c.y) + " A" + n(r) + " " + n(r) + " 0 0 1 " + n(c.x) + " " + n(c.y - r) +
                    " Q" + n(c.x - r * .55) + " " + n(c.y - r * .55) + " " + n(c.x - r) + " " + n(c.y) + " Z"),
            Color::hex(0xfffaf0, .35));
    cv.fill(ellipse(c.x + r * .42, c.y + r * .5, r * .28, r * .1), Color::hex(0xfffaf0, .12));
  });
  cv.fill(ellipse(c.x - r * .5, c.y - r * .52, 5, 3), Color::hex(0xfffaf0, .8));
  innerShadow(cv, ellipse(c.x, c.y, r), 2, 4, .35);
  brass(cv, roundRect({c.x - r - 16, c.y - 9, 8, 18}, 2), .8);
  brass(cv, ellipse(c.x + r + 12, c.y, 4), .8);
}

// ---- the kilim near: madder, indigo and cream bands with stepped diamonds, its fringe along the right ----

namespace {
constexpr Point kCorner{430, 110};
const std::vector<Point> kKilim{{-30, 118}, kCorner, {448, 340}, {-30, 340}};

void kilimWeave(Canvas& cv, const Shape& s) {
  cv.fill(s, kMadder);
  cv.clip(s, [&] {
    for (double y = 140; y < 340; y += 58) {
      cv.fill(roundRect({-40, y, 520, 10}), Color::hex(0xe8dcc0));
      cv.fill(roundRect({-40, y + 10, 520, 4}), Color::hex(0x2c3a6a));
      for (double x = -20 + (static_cast<int>(y) % 2) * 20; x < 470; x += 64) {
        cv.fill(polygon({{x, y + 34}, {x + 16, y + 22}, {x + 32, y + 34}, {x + 16, y + 46}}), Color::hex(0x2c3a6a));
        cv.fill(polygon({{x + 8, y + 34}, {x + 16, y + 28}, {x + 24, y + 34}, {x + 16, y + 40}}), Color::hex(0xd8a040));
      }
    }
    // The border that runs inside its edges.
    cv.stroke(svgPath("M-30 134 L414 126 L432 340"), Color::hex(0xe8dcc0), 8);
    cv.stroke(svgPath("M-30 146 L404 138 L420 340"), Color::hex(0x2c3a6a), 4);
    Rng rng(1919);
    for (int i = 0; i < 500; i++) {
      const double x = rng.uniform(-30, 450), y = rng.uniform(110, 340);
      cv.stroke(segment(x, y, x + 5, y), Color::hex(0x000000, .06), 1);
    }
  });
}
}  // namespace

namespace {
// Where a corner lands folded over along the line from a to b: its mirror image in that line.
Point foldedOver(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, k = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  return {2 * (a.x + dx * k) - p.x, 2 * (a.y + dy * k) - p.y};
}

const Color kHessian = Color::hex(0xb89a70);

void kilimFlatWeave(Canvas& cv, double w, double h) {
  cv.fill(roundRect({0, 0, w, h}), kMadder);
  const double band = h / 3.2;
  for (double y = band * .55; y < h - 4; y += band) {
    cv.fill(roundRect({0, y, w, band * .17}), Color::hex(0xe8dcc0));
    cv.fill(roundRect({0, y + band * .17, w, band * .07}), Color::hex(0x2c3a6a));
    for (double x = 10; x < w - 6; x += band * 1.1) {
      const double cy = y + band * .6, r = band * .21;
      cv.fill(polygon({{x - r, cy}, {x, cy - r}, {x + r, cy}, {x, cy + r}}), Color::hex(0x2c3a6a));
      cv.fill(polygon({{x - r * .5, cy}, {x, cy - r * .5}, {x + r * .5, cy}, {x, cy + r * .5}}), Color::hex(0xd8a040));
    }
  }
  cv.stroke(roundRect({3, 3, w - 6, h - 6}), Color::hex(0xe8dcc0), 3);
  cv.stroke(roundRect({7, 7, w - 14, h - 14}), Color::hex(0x2c3a6a), 1.6);
  for (double y = 2; y < h - 1; y += 4)
    for (double x : {-5.0, w}) cv.stroke(segment(x, y, x + 5, y), Color::hex(0xe8dcc0), 1.2);
}
}  // namespace

void kilimFlat(Canvas& cv, double w, double h) {
  // The same weave as the near kilim, its bands along the far edge: a cream and indigo border, rows of diamonds;
  // its far right corner curled over in a dog-ear, as it lies close up.
  const Point a{w - 32, 0}, b{w, h * .3};
  cv.clip(polygon({{-6, 0}, a, b, {w + 6, h}, {-6, h}}), [&] { kilimFlatWeave(cv, w, h); });
  const Point tip = foldedOver({w, 0}, a, b);
  castShadow(cv, 1, 2, 2, .6, [&] { shade(cv, polygon({a, b, tip}), kHessian, {.bevel = .6}); });
}

namespace {
// The rug lying with its corner folded back along the line from a (on its top edge) to b (on its right edge): the
// hessian back of the flap shows, the flap shadows the weave, and the floor under the corner lies bare (`under` paints
// on it before the flap goes down). Returns the folded tip.
Point foldedKilim(Canvas& cv, Point a, Point b, double lift, const std::function<void()>& under) {
  const Shape lying = polygon({{-30, 118}, a, b, {448, 340}, {-30, 340}});
  castShadow(cv, 2, 3, 4, .5, [&] { kilimWeave(cv, lying); });
  under();
  const Point folded = foldedOver(kCorner, a, b);
  castShadow(cv, lift * .5, lift, lift * 1.2, .6, [&] {
    shade(cv, polygon({a, b, folded}), kHessian, {.bevel = 1.2}, [&] {
      for (double x = 250; x < 460; x += 4) cv.stroke(segment(x, 100, x - 60, 260), Color::hex(0x7a6040, .25), .8);
    });
  });
  // The rolled edge along the fold catches the lamp.
  cv.stroke(segment(a.x, a.y, b.x, b.y), Color::hex(0xf0c8a0, .55), 1.4);
  return folded;
}

void fringe(Canvas& cv, Point from, Point to, int count, Point reach) {
  for (int k = 0; k < count; k++) {
    const double t = count > 1 ? k / (count - 1.0) : 0;
    const Point p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    tube(cv, segment(p.x, p.y, p.x + reach.x, p.y + reach.y), Color::hex(0xe8dcc0), 1.5);
  }
}
}  // namespace

void kilimNear(Canvas& cv, bool lifted) {
  quietFloor(cv, kSpaTheme, {QuietFloor::WideBoards, hashName("room19")}, 480, 320);
  // The crack between two boards under the corner, where a board has shrunk from its neighbour.
  // Under the dog-ear it runs out where the rug's edge lies.
  const double crackEnd = lifted ? 446 : 436;
  const Shape crack = polygon({{350, 159.5}, {crackEnd, 158}, {crackEnd, 165}, {350, 166.5}});
  cv.fill(crack, Color::hex(0x1a1008));
  innerShadow(cv, crack, 2, 2, .9);
  // The right edge of the rug, from its corner down to the viewer.
  auto edgeAt = [](double y) { return Point{kCorner.x + (y - kCorner.y) * (448 - kCorner.x) / (340 - kCorner.y), y}; };
  if (!lifted) {
    // The corner has curled over on itself, a dog-ear showing the hessian back, with the dark of the boards'
    // crack in the gap beneath it: something to turn back.
    const Point a{386, 110.7}, b = edgeAt(172);
    const Point tip = foldedKilim(cv, a, b, 3, [] {});
    fringe(cv, tip, b, 6, {-3, -9});
    fringe(cv, edgeAt(178), edgeAt(330), 26, {12, 1});
    return;
  }
  // Lifted: the corner folded right back on the rug along a diagonal, the crack bare beneath.
  const Point a{322, 116}, b{440, 236};
  const Point tip = foldedKilim(cv, a, b, 6, [&] { lightPool(cv, 389, 162, 40, 24, kLamplight, .35); });
  fringe(cv, tip, b, 12, {-4, -10});
}

// ---- the key cards: the hotel's crest and the card's emblem on its colour, a brass stripe ----

Color cardColor(int item) {
  switch (item) {
    case kBlueCard:
      return Color::hex(0x3a62b8);
    case kYellowCard:
      return Color::hex(0xe8c040);
    default:
      return Color::hex(0x4e9a52);
  }
}

Emblem cardEmblem(int item) {
  switch (item) {
    case kBlueCard:
      return Emblem::Moon;
    case kYellowCard:
      return Emblem::Sun;
    default:
      return Emblem::Leaf;
  }
}

void keyCard(Canvas& cv, Rect r, int item) {
  const Color c = cardColor(item);
  const Shape body = roundRect(r, r.h * .12);
  castShadow(cv, r.w * .02, r.w * .04, r.w * .03, .45, [&] { shade(cv, body, c, {.bevel = r.h * .04, .gloss = .6}); });
  cv.fill(roundRect({r.x, r.y + r.h * .62, r.w, r.h * .14}), Color::hex(0x2a2024, .85));
  const double s = r.h * .42;
  const Rect mark{r.x + r.w * .1, r.y + r.h * .12, s, s};
  const Color ink = item == kYellowCard ? Color::hex(0x6a4a10) : Color::hex(0xfaf4e4);
  silhouette(cv, ink, [&] { emblem(cv, cardEmblem(item), mark); });
  cv.recordMatch("door cards", item == kBlueCard ? "blue" : item == kYellowCard ? "yellow" : "green", "item", mark);
  cv.stroke(roundRect(r.inset(r.h * .06), r.h * .1), lighten(c, .4).alpha(.7), r.h * .02);
  for (int k = 0; k < 3; k++)
    cv.fill(roundRect({r.x + r.w * (.5 + k * .13), r.y + r.h * .22, r.w * .09, r.h * .2}, r.h * .03),
            darken(c, .35).alpha(.6));
}

}  // namespace art::room19
