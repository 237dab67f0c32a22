// Close-ups: each paints its wall's scene again through a camera that brings the prop near, then relights it; the
// lock's plate, its digits and the box's insides are painted at full size.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/lock.h"
#include "props/word_lock.h"
#include "rooms/room08/room08.h"

namespace art::room08 {

using namespace level08;
using namespace palette;

namespace {

// The regions of the walls that the close-ups show: each puts the resting place of its item under it, and the
// sofa, the stove and the desk stand whole and near the middle, their tops below the time plate.
constexpr Rect kSofaNear{117.4, 94.6, 279.1, 186.07};
// The block on the hearth slab at the stove's right side, the stove's rail below the time plate and its flue clear of
// it on the right.
constexpr Rect kStoveNear{5, 153, 240, 160};
// The desk whole in the middle, its middle pigeonhole on the block's spot, the lock's plate whole at its right.
constexpr Rect kDeskNear{76.5, 87, 240, 160};
// The lock's close-up sees the wall's plate so near that only the hull's planks show round it: the rib at its right
// and the wainscot's rail below, where the wall has them.
constexpr Rect kLockNear{201.8, 113.8, 145.5, 97};
// The lock's plate in its close-up: its windows centred on the two wheels' digits.
constexpr Rect kPlateNear{110, 120, 250, 164};

// The hull's planks round the lock's plate at close-up scale, a rib with its rivets at `ribX` and the wainscot's brass
// rail at `railY`, lit by the wall's lamp from the right.
void plankGround(Canvas& cv, double ribX, double railY) {
  const Theme& t = kBoatTheme;
  Rng& rng = cv.rng();
  for (double y = -20; y < railY; y += 42) {
    const Rect plank{0, y, 480, 41};
    const Color c = mix(t.wall, darken(t.wall, .2), rng.uniform());
    wood(cv, roundRect(plank), plank, c, Grain::Across, .8);
    cv.stroke(segment(0, y + 41.5, 480, y + 41.5), darken(c, .7), 2.2);
  }
  for (double x = -10; x < 490; x += 46) {
    const Rect board{x, railY, 45, 320 - railY};
    wood(cv, roundRect(board), board, mix(t.timber, darken(t.timber, .15), rng.uniform()), Grain::Along, 1.4);
  }
  shadeBelow(cv, {0, railY + 6, 480, 18}, .45);
  brushedBrass(cv, roundRect({-4, railY - 6, 488, 14}, 6), 2);
  castShadow(cv, 8, 0, 6, .4, [&] {
    wood(cv, roundRect({ribX - 20, -10, 40, railY + 4}), {ribX - 20, -10, 40, railY + 4}, darken(t.timber, .1),
         Grain::Along, 3);  // down to the rail, which it stands on
  });
  for (double y = 20; y < railY - 20; y += 72) stud(cv, ribX, y, 4.5, Color::hex(0xc8a060));
  ambient(cv, t.ambient);
  lightPool(cv, 420, 60, 300, 220, kWarmLight, .3);
}

// The close-ups, the walls seen so that a region fills the screen, are developed a little darker at the edges.
const Finishing kCloseUpLight{.develop = {.vignette = .55}};

// The open lock: the plate swung aside on its hinge, a recess behind it with a hook; the key lies on its sill.
void openLock(Canvas& cv) {
  // The recess is where the plate sat in its frame, as the close-up sees the wall's plate.
  const double k = 480 / kLockNear.w;
  const Rect recess{(kLockPlateOnWall.x - kLockNear.x) * k, (kLockPlateOnWall.y - kLockNear.y) * k,
                    kLockPlateOnWall.w * k, kLockPlateOnWall.h * k};
  // Seen from a little above: the boarded back, the inner sides and head in shadow, darkest at the back and top,
  // and a shelf across it whose top we look down on, its front edge nearest, the key lying on it.
  const double depth = 16, shelfY = kKeyInLock.drawAt.y + 34;
  const Rect back{recess.x + depth, recess.y + depth, recess.w - 2 * depth, recess.h - depth - 4};
  cv.fill(roundRect(recess, 3), Color::hex(0x2a1a1e));
  wood(cv, roundRect(back, 1), back, Color::hex(0x4a3028), Grain::Along, -2);
  const Color side = Color::hex(0x5a3a2c);
  wood(cv, polygon({{recess.x, recess.y}, {back.x, back.y}, {back.x, back.bottom()}, {recess.x, recess.bottom()}}),
       recess, side, Grain::Across, 1);
  wood(cv,
       polygon({{recess.right(), recess.y},
                {back.right(), back.y},
                {back.right(), back.bottom()},
                {recess.right(), recess.bottom()}}),
       recess, darken(side, .15), Grain::Across, 1);
  cv.fill(polygon({{recess.x, recess.y}, {recess.right(), recess.y}, {back.right(), back.y}, {back.x, back.y}}),
          darken(side, .45));
  cv.fill(roundRect(back), Paint::vertical(back, {{0, kPlum.alpha(.55)}, {1, kPlum.alpha(.1)}}));
  innerShadow(cv, roundRect(recess, 3), 10, 10, .7);
  // The shelf: its top in perspective from the back board to the front, then its edge.
  const Shape top =
      polygon({{back.x, shelfY - 14}, {back.right(), shelfY - 14}, {recess.right(), shelfY}, {recess.x, shelfY}});
  wood(cv, top, {recess.x, shelfY - 14, recess.w, 14}, lighten(kBoatTheme.timber, .05), Grain::Across, 1);
  cv.fill(top, Paint::vertical({0, shelfY - 14, 1, 14}, {{0, kPlum.alpha(.35)}, {1, kPlum.alpha(0)}}));
  wood(cv, roundRect({recess.x, shelfY, recess.w, 8}, 1), {recess.x, shelfY, recess.w, 8},
       lighten(kBoatTheme.timber, .15), Grain::Across, 1);
  shadeBelow(cv, {recess.x, shelfY + 8, recess.w, 14}, .5);
  lightPool(cv, kKeyInLock.drawAt.x + 18, shelfY - 12, 60, 30, kLamplight, .35);
  // The plate swung out towards us on its hinges: we see its back, foreshortened, its free edge nearer and taller
  // than the hinged one, the thickness of the brass along that edge and the wheels' housings standing off it.
  cv.fit({recess.x + 3 - 72, recess.y - 14, 72, 192}, 72, 192, [&] {
    const Shape back = polygon({{6, 2}, {70, 14}, {70, 178}, {6, 190}});
    castShadow(cv, 6, 5, 6, .5, [&] {
      metal(cv, polygon({{0, 0}, {6, 2}, {6, 190}, {0, 192}}), darken(kBrass, .25), .6);  // the plate's edge
      metal(cv, back, darken(kBrass, .22), 1.6);
      // The unpolished back: brushed across, duller away from the lamp.
      cv.clip(back, [&] {
        Rng& rng = cv.rng();
        for (int i = 0; i < 70; ++i) {
          const double y = rng.uniform(0, 192);
          cv.stroke(segment(6, y, 70, y + (y - 96) * .08), (i % 2 ? kCream : kPlum).alpha(.07), .8);
        }
        cv.fill(back, Paint::linear({6, 0}, {70, 0}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
      });
      shade(cv, polygon({{14, 16}, {62, 25}, {62, 167}, {14, 176}}), darken(kBrass, .2), {.bevel = -1});
      // The housings of the two wheels, each a drum on its axle, where the windows are on the face.
      for (double y : {60.0, 132.0}) {
        const Shape drum = roundRect({24, y - 20, 30, 40}, 6);
        softShape(cv, roundRect({28, y - 16, 30, 40}, 6), kPlum.alpha(.45), 3);
        metal(cv, drum, darken(kBrass, .05), 1.4);
        for (double k = 0; k < 1; k += .125)
          cv.stroke(segment(26, y - 17 + k * 36, 52, y - 17 + k * 36), darken(kBrass, .45).alpha(.5), .6);
        stud(cv, 39, y, 3.2, lighten(kBrass, .1));
      }
      for (Point p : {Point{12, 10}, Point{64, 20}, Point{12, 182}, Point{64, 172}}) stud(cv, p.x, p.y, 2.2);
    });
    // Three hinge knuckles joining the plate to its frame.
    for (double y : {30.0, 96.0, 162.0}) {
      metal(cv, roundRect({66, y - 12, 9, 24}, 4), darken(kBrass, .15), 1);
      cv.stroke(segment(66, y, 75, y), darken(kBrass, .55), .8);
    }
  });
}

// The box on the cabin's table, seen from a little above and in front: the rim's top all round, the lining of the
// back and side walls falling to the floor, in shadow at the back and under the rim. The tray fills the view with
// its lid beyond the top edge; the opened box is seen from further off, its lid raised on its hinges above the back
// rim so that the pieces show in it where the tray took them.
struct BoxGeometry {
  Rect outer;        // the rim's outside
  Point rimIn[4];    // the opening's corners on the rim's top, back left first
  Point floorAt[4];  // the floor's corners
  Rect floorBox;     // the floor's bounds
};
constexpr BoxGeometry kTrayBox{{10, 56, 460, 270},
                               {{34, 68}, {446, 68}, {458, 300}, {22, 300}},
                               {{58, 88}, {422, 88}, {440, 300}, {40, 300}},
                               {40, 88, 400, 212}};
constexpr BoxGeometry kOpenBox{{10, 150, 460, 176},
                               {{34, 162}, {446, 162}, {458, 300}, {22, 300}},
                               {{56, 178}, {424, 178}, {440, 300}, {40, 300}},
                               {40, 178, 400, 122}};
// The raised lid's inner face: wide at its hinges on the back rim, narrower at its far edge as it leans away.
constexpr Point kLidFace[4] = {{84, 76}, {396, 76}, {428, 150}, {52, 150}};

Shape floorShape(const BoxGeometry& g) {
  return polygon({g.floorAt[0], g.floorAt[1], g.floorAt[2], g.floorAt[3]});
}
void boxFrame(Canvas& cv, const BoxGeometry& g) {
  const Theme& t = kBoatTheme;
  wood(cv, roundRect(kScreen), kScreen, darken(t.timber, .3), Grain::Across, 3);  // the table
  // The rim's top all round the opening, lit on its far and left edges.
  const Shape rim = roundRect(g.outer, 10) + polygon({g.rimIn[0], g.rimIn[1], g.rimIn[2], g.rimIn[3]});
  castShadow(cv, 3, 5, 6, .45, [&] { wood(cv, rim, g.outer, t.timber, Grain::Across, 3); });
  cv.stroke(segment(g.outer.x + 8, g.outer.y + 1.5, g.outer.right() - 8, g.outer.y + 1.5), kHighlight.alpha(.35), 1.5);
  for (double x : {120.0, 360.0}) {
    const double y = g.outer.y - 4;
    brass(cv, roundRect({x - 18, y, 36, 14}, 3), 1);
    tube(cv, segment(x - 16, y, x + 16, y), darken(kBrass, .2), 5);
    for (double k : {-10.0, 10.0}) stud(cv, x + k, y + 8, 2.2);
  }
  // The walls inside, lined in the box's darker timber; the floor goes on by the caller.
  const Color lining = darken(t.timber, .25);
  const Point* ri = g.rimIn;
  const Point* fa = g.floorAt;
  const Shape back = polygon({ri[0], ri[1], fa[1], fa[0]});
  const Shape left = polygon({ri[0], fa[0], fa[3], ri[3]});
  const Shape right = polygon({ri[1], ri[2], fa[2], fa[1]});
  const double depth = fa[0].y - ri[0].y;
  wood(cv, back, {ri[0].x, ri[0].y, ri[1].x - ri[0].x, depth}, darken(lining, .2), Grain::Across, 0);
  wood(cv, left, {ri[3].x, ri[0].y, fa[0].x - ri[3].x, ri[3].y - ri[0].y}, lining, Grain::Along, 0);
  wood(cv, right, {fa[1].x, ri[1].y, ri[2].x - fa[1].x, ri[2].y - ri[1].y}, darken(lining, .3), Grain::Along, 0);
  cv.fill(back, Paint::vertical({0, ri[0].y, 1, depth}, {{0, kPlum.alpha(.55)}, {1, kPlum.alpha(.2)}}));
}
// The floor's shade: deepest along the back wall and under the rim's left and right.
void floorShade(Canvas& cv, const BoxGeometry& g) {
  const Rect& f = g.floorBox;
  cv.clip(floorShape(g), [&] {
    cv.fill(roundRect(f), Paint::vertical(f, {{0, kPlum.alpha(.5)}, {.18, kPlum.alpha(0)}}));
    cv.fill(roundRect(f),
            Paint::linear({f.x, 0}, {f.right(), 0},
                          {{0, kPlum.alpha(.3)}, {.08, kPlum.alpha(0)}, {.92, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
  });
  cv.stroke(segment(g.floorAt[0].x, g.floorAt[0].y, g.floorAt[1].x, g.floorAt[1].y), kPlum.alpha(.6), 1.5);
}
// The lid raised on its hinges: its thick front edge lit along the top, its inner face a panel in a bevelled frame
// seen leaning away, and in it the three sockets as the tray has them (the square left, the triangle at the top in
// the middle, the circle right), each with its piece pressed home, foreshortened with the face.
void raisedLid(Canvas& cv) {
  const Theme& t = kBoatTheme;
  const Point* l = kLidFace;
  const Shape face = polygon({l[0], l[1], l[2], l[3]});
  const Shape edge = polygon({{l[0].x - 4, l[0].y - 8}, {l[1].x + 4, l[1].y - 8}, l[1], l[0]});
  castShadow(cv, 0, -3, 8, .5, [&] {
    wood(cv, face, {l[3].x, l[0].y, l[2].x - l[3].x, l[3].y - l[0].y}, darken(t.timber, .05), Grain::Across, 2);
    wood(cv, edge, {l[0].x - 4, l[0].y - 8, l[1].x - l[0].x + 8, 8}, lighten(t.timber, .12), Grain::Across, 1);
  });
  cv.stroke(segment(l[0].x - 2, l[0].y - 7, l[1].x + 2, l[1].y - 7), kHighlight.alpha(.5), 1.5);
  // The panel's frame: a sunk field inset from the face's edges, so the lid reads as joinery, not a plank.
  auto inset = [&](double k) {
    const Point m{(l[0].x + l[1].x + l[2].x + l[3].x) / 4, (l[0].y + l[1].y + l[2].y + l[3].y) / 4};
    std::vector<Point> pts;
    for (int i = 0; i < 4; ++i) pts.push_back({m.x + (l[i].x - m.x) * k, m.y + (l[i].y - m.y) * k});
    return polygon(pts);
  };
  const Color field = lighten(t.timber, .2);
  shade(cv, inset(.9), field, {.bevel = -1.6});
  // Light falls on the face from the cabin's lamp; its foot, at the hinges, is in the rim's shade.
  cv.clip(face, [&] {
    cv.fill(roundRect({40, 76, 400, 76}),
            Paint::vertical({0, 76, 1, 76}, {{0, kHighlight.alpha(.12)}, {.7, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
  });
  constexpr double kFore = .78;                             // how much the leaning face shortens its sockets
  const Point at[3] = {{240, 97}, {146, 126}, {334, 126}};  // triangle, square, circle: blocks 1, 2, 3
  for (int b = 1; b <= 3; ++b) {
    cv.place(at[b - 1].x, at[b - 1].y, 1, kFore, [&] {
      blockRecess(cv, b, {0, 0}, 40, field);
      blockPiece(cv, b, {0, 0}, 38);
    });
  }
}
void boxLight(Canvas& cv, Point pool) {
  ambient(cv, kBoatTheme.ambient);
  lightPool(cv, pool.x, pool.y, 260, 180, kLamplight, .45);
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> all;
  // A close-up that is its wall alone, seen so that a region fills the screen.
  auto wallNear = [](int id, int wall, Rect onWall, Point subject) {
    return closeUp(
        kPictures, id, [=](Canvas& cv) { nearWall(cv, kRoom, wall, kScreen, onWall, subject); }, kCloseUpLight);
  };
  all.push_back(wallNear(kSofaBg, 1, kSofaNear, {369, 200}));
  all.push_back(wallNear(kStoveBg, 2, kStoveNear, {297, 214}));
  all.push_back(wallNear(kDeskBg, 3, kDeskNear, {231, 190}));
  all.push_back(closeUp(
      kPictures, kDoorBg,
      [](Canvas& cv) {
        nearWall(cv, kRoom, 3, kScreen, kDoorNear, {258, 190});
        doorPlate(cv, kDoorPlateNear);
      },
      kCloseUpLight));
  all.push_back(closeUp(
      kPictures, kLockClosedBg,
      [](Canvas& cv) {
        plankGround(cv, 390, 232);
        lightPool(cv, kPlateNear.centerX(), kPlateNear.centerY(), 220, 150, kLamplight, .3);
        lockPlate(cv, kPlateNear, false);
      },
      kCloseUpLight));
  all.push_back(closeUp(
      kPictures, kLockOpenBg,
      [](Canvas& cv) {
        plankGround(cv, 390, 232);
        lightPool(cv, kPlateNear.centerX(), kPlateNear.centerY(), 220, 150, kLamplight, .3);
        openLock(cv);
      },
      kCloseUpLight));
  // The tray under the box's lid: a recess for each block's shape, where each block sits at half scale.
  const BoxSlot* slots[] = {&kSlotA, &kSlotB, &kSlotC};
  all.push_back(closeUp(
      kPictures, kBoxSlotsBg,
      [slots](Canvas& cv) {
        boxFrame(cv, kTrayBox);
        // The tray is the box's floor: a board of pale wood, each recess cut in its piece's own outline.
        const Color board = lighten(kBoatTheme.timber, .2);
        wood(cv, floorShape(kTrayBox), kTrayBox.floorBox, board, Grain::Across, 0);
        floorShade(cv, kTrayBox);
        // The lamp's light falls off across the board towards the box's walls.
        cv.clip(floorShape(kTrayBox), [&] {
          cv.fill(roundRect(kTrayBox.floorBox),
                  Paint::radial({250, 190}, 270, {{0, kPlum.alpha(0)}, {.55, kPlum.alpha(.08)}, {1, kPlum.alpha(.42)}}));
        });
        for (int b = 1; b <= 3; ++b) {
          const Point c{slots[b - 1]->blockAt.x + 43, slots[b - 1]->blockAt.y + 46};
          blockRecess(cv, b, c, 60, board);
        }
        boxLight(cv, {240, 180});
      },
      kCloseUpLight));
  all.push_back(closeUp(
      kPictures, kBoxOpenBg,
      [](Canvas& cv) {
        boxFrame(cv, kOpenBox);
        raisedLid(cv);
        const Color velvet = Color::hex(0xa84a42);
        const Rect bed = kOpenBox.floorBox;
        const Shape floor = floorShape(kOpenBox);
        fabric(cv, floor, velvet, -2);
        // The bed is buttoned velvet: each diamond puffed and lit on its upper left, the seams sunk into buttons.
        cv.clip(floor, [&] {
          constexpr double kStep = 40;
          auto inside = [&](double x, double y, double margin) {
            return x > bed.x + margin && x < bed.right() - margin && y > bed.y + margin && y < bed.bottom() - margin;
          };
          // Seams y = x - a and x + y = b cross at ((a + b) / 2, (b - a) / 2); a diamond's middle is half a step on.
          for (double a = -480; a < 480; a += kStep)
            for (double b = 0; b < 960; b += kStep) {
              const double x = (a + b) / 2, y = (b - a) / 2;
              if (inside(x, y + kStep / 2, -kStep))
                cv.fill(ellipse(x - 3, y + kStep / 2 - 4, kStep * .34, kStep * .3), kHighlight.alpha(.1));
            }
          for (double a = -480; a < 480; a += kStep) {
            cv.stroke(segment(a, 0, a + 320, 320), darken(velvet, .45).alpha(.7), 2.2);
            cv.stroke(segment(a + 1.5, 0, a + 321.5, 320), lighten(velvet, .3).alpha(.22), 1);
          }
          for (double b = 0; b < 960; b += kStep) {
            cv.stroke(segment(b, 0, b - 320, 320), darken(velvet, .45).alpha(.7), 2.2);
            cv.stroke(segment(b + 1.5, 0, b - 318.5, 320), lighten(velvet, .3).alpha(.22), 1);
          }
          for (double a = -480; a < 480; a += kStep)
            for (double b = 0; b < 960; b += kStep) {
              const double x = (a + b) / 2, y = (b - a) / 2;
              if (inside(x, y, 4)) shade(cv, ellipse(x, y, 3.4), darken(velvet, .2), {.bevel = .8, .gloss = .4});
            }
        });
        floorShade(cv, kOpenBox);
        // Where the flashlight lies the felt is pressed only faintly along the torch's slant: once the torch is
        // taken its place shows as a shallow dent in the velvet, never as a second dark thing to take.
        const Point lens{kFlashlightInBoxAt.x + 142 * kFlashlightInBoxScale,
                         kFlashlightInBoxAt.y + 50 * kFlashlightInBoxScale};
        cv.at(lens.x, lens.y, -45, kFlashlightInBoxScale, [&] {
          const Shape hollow = roundRect({-136, -20, 148, 40}, 18) + roundRect({-40, -26, 50, 52}, 14);
          softShape(cv, hollow, darken(velvet, .15).alpha(.35), 10);
          cv.stroke(hollow, lighten(velvet, .25).alpha(.18), 3);
        });
        boxLight(cv, {260, 190});
      },
      kCloseUpLight));
  // The wheels' digits: a cream drum with the digit in the room's segmented strokes.
  for (int wheel = 0; wheel < 2; ++wheel) {
    for (int d = 0; d < 10; ++d) {
      const int id = (wheel == 0 ? kFirstWheelDigit : kSecondWheelDigit) + d;
      all.push_back({fileOf(kPictures, id), 100, 150, [d](Canvas& cv) { wheelFace(cv, {0, 0, 50, 75}, d); }});
    }
  }
  return all;
}

}  // namespace art::room08
