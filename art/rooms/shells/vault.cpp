// A cellar under a barrel vault: the tunnel's walls and vault are one run of ring stones that comes towards the
// viewer around the back wall, crossed by two ribs; the back wall is a lunette of ashlar with a blind arcade.
#include <cmath>
#include <vector>

#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "rooms/shells/shell_parts.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

using namespace palette;

constexpr Point kVanish{240, 140};
constexpr double kSpring = 125;  // where the vault springs from the walls at the back
constexpr double kCrownRise = 82;

// The back wall's outline, `u` running from 0 at the foot of the left wall, up, over the vault and down to 1 at the
// foot of the right wall; and the same outline nearer the viewer, `k` times as far from the vanishing point.
Point profile(double u, double k) {
  const double wall = 240 - kSpring, arc = M_PI * 150, total = 2 * wall + arc;
  double d = u * total;
  Point p;
  if (d < wall) {
    p = {34, 240 - d};
  } else if (d > wall + arc) {
    p = {446, kSpring + (d - wall - arc)};
  } else {
    double a = M_PI * (d - wall) / arc;
    p = {240 - 206 * std::cos(a), kSpring - kCrownRise * std::sin(a)};
  }
  return {kVanish.x + (p.x - kVanish.x) * k, kVanish.y + (p.y - kVanish.y) * k};
}

// The band of the outline between u1 and u2 and between k1 and k2, as a polygon.
Shape band(double u1, double u2, double k1, double k2) {
  std::vector<Point> pts;
  int steps = std::max(2, static_cast<int>((u2 - u1) * 80));
  for (int i = 0; i <= steps; i++) pts.push_back(profile(u1 + (u2 - u1) * i / steps, k1));
  for (int i = steps; i >= 0; i--) pts.push_back(profile(u1 + (u2 - u1) * i / steps, k2));
  return polygon(pts);
}

Shape outline(double k) {
  std::vector<Point> pts;
  for (int i = 0; i <= 120; i++) pts.push_back(profile(i / 120.0, k));
  return polygon(pts);
}

// Ring stones from k1 to k2 in courses along the tunnel, every other course set half a stone round.
void tunnel(Canvas& cv, const Theme& t, double k1, double k2) {
  Rng& rng = cv.rng();
  const double rings[] = {1, 1.14, 1.3, 1.5, 1.74, 2.04, 2.4, 2.85, 3.4};
  for (int r = 0; r + 1 < 9; r++) {
    if (rings[r] >= k2 || rings[r + 1] <= k1) continue;
    double step = 1.0 / 26, start = r % 2 ? -step / 2 : 0;
    for (double u = start; u < 1; u += step) {
      double u1 = std::max(0.0, u), u2 = std::min(1.0, u + step);
      Color c = mix(t.wall, rng.uniform() < .5 ? lighten(t.wall, .12) : darken(t.wall, .16), rng.uniform());
      shade(cv, band(u1 + .002, u2 - .002, rings[r] + .008, rings[r + 1] - .008), c, {.bevel = 1.2});
    }
  }
}

// A rib: a band of dressed stone standing proud of the vault at k, its shadow falling back along the vault.
void rib(Canvas& cv, const Theme& t, double k, double depth) {
  softShape(cv, band(0, 1, k - depth * .8, k), kPlum.alpha(.5), 5);
  shade(cv, band(0, 1, k, k + depth), lighten(t.panel, .02), {.bevel = 2});
  for (double u = 0; u < 1; u += 1.0 / 30) {
    Point a = profile(u, k), b = profile(u, k + depth);
    cv.stroke(segment(a.x, a.y, b.x, b.y), darken(t.panel, .35).alpha(.6), .7);
  }
}

// An old cellar's wear on the ashlar: rising damp in soft tide marks above the floor with a bloom of salt at its
// edge, moss in the joints at the foot, and chipped arrises here and there. Its own seed, so that a wall and its
// close-ups wear alike.
void weather(Canvas& cv, const Theme& t) {
  Rng rng(0x5eed6);
  const Color damp = mix(darken(t.wall, .35), Color::hex(0x5a6a4a), .35);
  for (double x = 30; x < 450; x += rng.uniform(34, 70)) {
    const double w = rng.uniform(40, 90), h = rng.uniform(18, 42);
    Shape tide = svgPath("M" + std::to_string(x) + " 244 Q" + std::to_string(x + w * .2) + " " +
                         std::to_string(240 - h) + " " + std::to_string(x + w * .5) + " " +
                         std::to_string(238 - h * rng.uniform(.7, 1.1)) + " T" + std::to_string(x + w) + " 244Z");
    cv.at(0, -1.5, 0, 1, [&] { softShape(cv, tide, Color::hex(0xf4ecdc, .14), 1.5); });
    softShape(cv, tide, damp.alpha(rng.uniform(.22, .34)), 4);
  }
  // Mottling: broad soft clouds of a lighter and a darker tone across the courses, as weathered stone has.
  for (int i = 0; i < 60; ++i) {
    const double x = rng.uniform(30, 450), y = rng.uniform(40, 236), r = rng.uniform(4, 12);
    softShape(cv, ellipse(x, y, r * 1.5, r),
              i % 2 ? darken(t.wall, .3).alpha(rng.uniform(.12, .22)) : lighten(t.wall, .3).alpha(rng.uniform(.1, .2)),
              r * .6);
  }
  // The stone's own grain: fine pits and flecks, too small to see from the door, there when a close-up comes near.
  for (int i = 0; i < 2600; ++i) {
    const double x = rng.uniform(30, 450), y = rng.uniform(30, 242);
    cv.fill(ellipse(x, y, rng.uniform(.15, .45)), i % 3 ? darken(t.wall, .3).alpha(.3) : lighten(t.wall, .3).alpha(.3));
  }
  // Moss: a few tufts in the bottom courses' joints, clustered where the damp is worst, of two greens.
  for (int patch = 0; patch < 6; ++patch) {
    const double px = rng.uniform(44, 436);
    const Color c = patch % 2 ? Color::hex(0x5a7a3a) : Color::hex(0x70843e);
    for (int i = 0; i < 7; ++i) {
      const double x = px + rng.uniform(-12, 12), y = 240 - std::pow(rng.uniform(), 1.6) * 12;
      cv.fill(ellipse(x, y, rng.uniform(1.4, 3), rng.uniform(.8, 1.4)), c.alpha(rng.uniform(.3, .55)));
    }
  }
  // Chips: a small nick out of a stone's face, its broken floor in shade, the light caught along its lower lip.
  for (int i = 0; i < 30; ++i) {
    const double x = rng.uniform(40, 440), y = rng.uniform(70, 236), r = rng.uniform(.9, 2);
    Shape nick = polygon({{x - r * 1.4, y}, {x - r * .4, y - r * .9}, {x + r * 1.2, y - r * .5}, {x + r * .8, y + r * .6},
                          {x - r * .6, y + r * .7}});
    cv.fill(nick, darken(t.wall, .22).alpha(.5));
    cv.stroke(segment(x - r * .6, y + r * .8, x + r * .8, y + r * .7), lighten(t.wall, .25).alpha(.5), .5);
  }
}

void backWall(Canvas& cv, const Theme& t, const std::vector<VaultBay>& arcade) {
  cv.clip(outline(1), [&] {
    masonry(cv, {30, 30, 420, 212}, t.wall, darken(t.motif, .2), 14, 34, 1.1);
    weather(cv, t);
    // A blind arcade: round-headed recesses on piers, sills at y 200.
    for (const VaultBay& bay : arcade) {
      const double x = bay.x, rise = 44;
      Rect r{x, 112, bay.w, 88};
      Shape recess = arch(r, rise);
      castShadow(cv, 0, 2, 3, .4, [&] {  // the dressed surround, its voussoirs round the head
        shade(cv, arch({x - 11, 101, bay.w + 22, 99}, rise + 11) + recess, t.panel, {.bevel = 1.4});
      });
      const int stones = static_cast<int>(std::round(9 * (bay.w + rise * 2) / 176));
      for (int i = 0; i <= stones; ++i) {
        const double a = M_PI * i / stones, cx = r.centerX(), cy = r.y + rise, c = std::cos(a), sn = std::sin(a);
        cv.stroke(segment(cx - bay.w / 2 * c, cy - rise * sn, cx - (bay.w / 2 + 11) * c, cy - (rise + 11) * sn),
                  darken(t.panel, .4), 1);
      }
      cv.fill(recess, darken(t.wall, .3));
      cv.clip(recess, [&] { plaster(cv, r, darken(t.wall, .25)); });
      innerShadow(cv, recess, 6, 6, .6);
      // The sill's own shadow on the stone under it, deepest at its lip and gone within a course.
      softShape(cv, roundRect({x - 5, 205, bay.w + 10, 5}, 2), kPlum.alpha(.32), 3);
      shade(cv, roundRect({x - 6, 200, bay.w + 12, 6}), t.panel, {.bevel = 1.2});
    }
  });
}

}  // namespace

void vaultShell(Canvas& cv, const VaultStyle& style) {
  const Theme& t = style.theme;
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.wall, .5));
  layFloor(cv, t, style.floor);
  tunnel(cv, t, 1, 3.4);
  backWall(cv, t, style.arcade);
  rib(cv, t, 1, .06);
  rib(cv, t, 1.74, .1);
  // The tunnel darkens towards the viewer, out of the lamp's reach.
  cv.fill(roundRect({0, 0, 480, 320}),
          Paint::radial({240, 150}, 330, {{0, kPlum.alpha(0)}, {.55, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
  contactShadow(cv, 240, 241, 230, 3);
}

}  // namespace art
