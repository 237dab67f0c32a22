// Close-ups: each paints its wall's scene again through a camera that brings the prop near, then relights it. The
// overlays of an opened thing paint only what changes, on a clear ground, in the same light.
#include "kit/interior.h"
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "props/door.h"
#include "props/study.h"
#include "props/word_lock.h"
#include "rooms/room16/room16.h"

namespace art::room16 {

using namespace level16;
using namespace palette;

namespace {

// The light of a close-up's subject, then the developing; overlays use the same so that they match. A subject
// that stands in its wall's key light, seen near, takes less of a pool of its own.
void nearLight(Canvas& cv, Point subject, bool overlay, double k = .3) {
  if (overlay) ambient(cv, kToyTheme.ambient), lightPool(cv, 240, 140, 200, 120, kLamplight, .32);
  lightPool(cv, subject.x, subject.y, 190, 130, kLamplight, k);
  develop(cv, {.vignette = overlay ? 0 : .45});
}

Rect pieceInPicture(Piece p) {
  PieceLook look = pieceLook(p);
  return look.socket.moved(-look.drawAt.x, -look.drawAt.y).inset(3);
}

// The toy box opened, seen from above where it lies on the shop's boards: its four walls slanting down to a tray
// of three sockets, the walls lined with a printed paper, whole below the time plate and clear of the back button.
constexpr Rect kBoxRim{66, 76, 348, 236};
void boxInside(Canvas& cv) {
  for (int i = 0; i < 7; i++) {
    Rect board{0, -10.0 + i * 50, 480, 50};
    wood(cv, roundRect(board, 2), board, mix(kToyTheme.floor, kToyTheme.timber, .15 * (i % 3)), Grain::Across, 1.4);
  }
  contactShadow(cv, kBoxRim.centerX(), kBoxRim.bottom(), kBoxRim.w * .52, 8);
  castShadow(cv, 4, 6, 8, .5, [&] { wood(cv, roundRect(kBoxRim, 10), kBoxRim, kToyTheme.cloth, Grain::Across, 4); });
  // The tray just holds the three sockets; the lined walls run from it up to the rim.
  const Rect in = kBoxRim.inset(12), tray{116, 94, 258, 168};
  const Color lining = Color::hex(0xc88a78);
  const Point a{in.x, in.y}, b{in.right(), in.y}, c{in.right(), in.bottom()}, d{in.x, in.bottom()};
  const Point ta{tray.x, tray.y}, tb{tray.right(), tray.y}, tc{tray.right(), tray.bottom()}, td{tray.x, tray.bottom()};
  // The lined walls, each lit as it faces: the far wall brightest, the near one in shadow.
  const struct {
    Shape wall;
    double dark;
  } walls[] = {{polygon({a, b, tb, ta}), 0},
               {polygon({b, c, tc, tb}), .2},
               {polygon({c, d, td, tc}), .4},
               {polygon({d, a, ta, td}), .1}};
  for (const auto& w : walls) {
    paper(cv, w.wall, darken(lining, w.dark));
    cv.clip(w.wall, [&] {
      Rng rng(1616);
      for (int i = 0; i < 160; i++)  // a small printed sprig, scattered: a paper, not a pattern to count
        softShape(cv, ellipse(rng.uniform(in.x, in.right()), rng.uniform(in.y, in.bottom()), 2.4, 1.3),
                  lighten(lining, .6).alpha(.55 - w.dark * .6), .5);
    });
  }
  wood(cv, roundRect(tray, 4), tray, Color::hex(0xd8b27a), Grain::Across, -1.5);
  innerShadow(cv, roundRect(tray, 4), 6, 6, .5);
  // The brass straps of the shut chest, seen here across its rim where they turn over the walls' tops.
  for (double x : {kBoxRim.x + kBoxRim.w * .09, kBoxRim.right() - kBoxRim.w * .09 - 12})
    for (double y : {kBoxRim.y - 1, kBoxRim.bottom() - 13}) {
      metal(cv, roundRect({x, y, 12, 14}, 2), kBrass, .8);
      stud(cv, x + 6, y + 7, 1.6, darken(kBrass, .3));
    }
  for (double x : {kBoxRim.x + 6, kBoxRim.right() - 6})
    for (double y : {kBoxRim.y + 6, kBoxRim.bottom() - 6}) stud(cv, x, y, 3);
}

std::vector<Picture> drawerPictures() {
  const Rect face = kDrawerNear;
  const Point subject{290, 160};
  return {
      closeUp(kPictures, kDrawerBg,
              [=](Canvas& cv) {
                shopSeenNear(cv, 0, face, kDrawerOnWall, [&] { toyCabinet(cv, kCabinetBody, kDrawerOnWall); });
                drawerFront(cv, face, false);
                nearLight(cv, subject, false);
              },
              {{"handle holes", kHandleHoles}}),
      closeUp(
          kPictures, kDrawerOpen,
          [=](Canvas& cv) {
            // Pulled out towards the viewer, seen from a little above: the chest's dark mouth where the face
            // stood, the drawer's own back, sides and floor, the triangle lying on the floor, the face lower
            // and nearer with its handle fitted.
            shade(cv, roundRect(face, 2), darken(kDuckEgg, .85), {.bevel = -2});
            innerShadow(cv, roundRect(face, 2), 10, 8, .7);
            const Opening tray{{face.x + 10, face.y + 5},
                               {face.right() - 10, face.y + 5},
                               {face.right() + 6, 232},
                               {face.x - 6, 232},
                               10};  // a shallow back, so the triangle lies on the floor
            castShadow(cv, 0, 4, 4, .5, [&] {
              for (auto [a, b] : {std::pair{tray.backLeft, tray.frontLeft}, std::pair{tray.backRight, tray.frontRight}})
                cv.stroke(segment(a.x, a.y, b.x, b.y), lighten(kDuckEgg, .1), 4);
              openInterior(cv, tray, Color::hex(0xc89a6a));
              cv.stroke(segment(tray.backLeft.x, tray.backLeft.y, tray.backRight.x, tray.backRight.y),
                        lighten(kDuckEgg, .15), 3);
            });
            drawerFront(cv, {face.x - 12, 228, face.w + 24, 84}, true);
            nearLight(cv, subject, true);
          },
          {{"red triangle", kRedSpot}}),
  };
}

std::vector<Picture> deskPictures() {

  const Point screws[2] = {{kLeftScrewAt.x + 15, kLeftScrewAt.y + 15}, {kRightScrewAt.x + 15, kRightScrewAt.y + 15}};
  return {
      closeUp(kPictures, kDeskBg,
              [=](Canvas& cv) {
                shopNearGround(cv, 2, kDeskNear, kDeskPaint, 2.6, [&] { deskNeighbours(cv); });
                schoolDesk(cv, kDeskNear);
                for (Point p : screws) {  // countersunk holes the screws sit in
                  shade(cv, ellipse(p.x, p.y, 9.5), darken(kDeskWalnut, .3), {.bevel = -1.2});
                  cv.fill(ellipse(p.x, p.y, 4), darken(kToyTheme.timber, .85));
                }
                nearLight(cv, {240, 180}, false);
              },
              {{"left screw", kLeftScrewSpot}, {"right screw", kRightScrewSpot}}),
      {fileOf(kPictures, kScrewLeft), 60, 60,
       [](Canvas& cv) {
         castShadow(cv, 1, 1.5, 1.2, .5, [&] {
           metal(cv, ellipse(15, 15, 8), kSteel, 1.2);
           cv.stroke(segment(10, 15, 20, 15), darken(kSteel, .7), 1.8);
           cv.stroke(segment(15, 10, 15, 20), darken(kSteel, .7), 1.8);
         });
       }},
      closeUp(kPictures, kDeskOpen,
              [=](Canvas& cv) {
                // In the desk's own design units: the lid stands raised on the hinges along the back of the well,
                // its underside towards us and its front edge up, below the time plate; the well, seen from a
                // little above, is framed by its rails and the desk's right end in one piece.
                const double s = kDeskNear.w / 250;
                cv.at(kDeskNear.x, kDeskNear.y, 0, s, [&] {
                  const Color oak = kDeskWalnut;
                  const Opening well{{13, 22}, {237, 22}, {240, 86}, {10, 86}, 30};
                  openInterior(cv, well, Color::hex(0xc08a5a));
                  // A pencil left on the well's floor, away from where the desk's treasure lies.
                  castShadow(cv, 1, 1.5, 1.5, .45, [&] {
                    shade(cv, polygon({{34, 76}, {78, 70}, {78.5, 73}, {34.5, 79}}), Color::hex(0xd8a038), {.bevel = .4});
                    cv.fill(polygon({{78, 70}, {84, 71}, {78.5, 73}}), Color::hex(0xe8c8a0));
                  });
                  // The desk's right end, from the front rail back to the hinge rail, one slab with the box.
                  wood(cv, polygon({{241, 120}, {241, 86}, {239, 21}, {252, 3}, {252, 110}}), {239, 3, 13, 117},
                       darken(oak, .3), Grain::Along, 1);
                  // The rails round the well: the sides' tops, the front rail, the back rail the lid hangs from.
                  for (auto [x0, x1] : {std::pair{4.0, 13.0}, std::pair{237.0, 243.0}})
                    wood(cv, polygon({{x0 + (x0 < 100 ? 3 : -3), 22}, {x1 + (x0 < 100 ? 3 : -3), 22}, {x1, 88}, {x0, 88}}),
                         {x0, 22, 8, 66}, lighten(oak, .08), Grain::Along, .6);
                  wood(cv, roundRect({3, 84, 241, 9}, 3), {3, 84, 241, 9}, lighten(oak, .12), Grain::Across, .8);
                  cv.stroke(segment(8, 84.6, 242, 84.6), kHighlight.alpha(.45), .8);
                  wood(cv, roundRect({4, 16, 238, 7}, 2), {4, 16, 238, 7}, darken(oak, .05), Grain::Across, .6);
                  // The raised lid's shadow on the wall behind it, then the lid: its underside with two cleats,
                  // the screw holes near its front edge, and that edge's thickness along the top.
                  softShape(cv, polygon({{16, 18}, {248, 18}, {246, -26}, {26, -26}}), kPlum.alpha(.35), 8);
                  const Shape under = polygon({{5, 19}, {242, 19}, {236, -30}, {12, -30}});
                  wood(cv, under, {8, -30, 234, 49}, darken(oak, .2), Grain::Across, .8);
                  cv.clip(under, [&] {
                    cv.fill(roundRect({0, -30, 250, 49}), Paint::vertical({0, -30, 1, 49}, {{0, kPlum.alpha(.0)},
                                                                                           {1, kPlum.alpha(.3)}}));
                  });
                  for (double x : {44.0, 206.0})
                    wood(cv, polygon({{x - 6, 17}, {x + 6, 17}, {x + 5.5, -27}, {x - 5.5, -27}}), {x - 6, -27, 12, 44},
                         darken(oak, .08), Grain::Along, .8);
                  for (Point p : screws) {
                    const double x = (p.x - kDeskNear.x) / s;
                    cv.fill(ellipse(x, -14, 3.6), darken(oak, .75));
                    innerShadow(cv, ellipse(x, -14, 3.6), 1, 1, .6);
                  }
                  wood(cv, polygon({{14, -30}, {236, -30}, {234, -36}, {16, -36}}), {14, -36, 222, 6}, lighten(oak, .15),
                       Grain::Across, .6);
                  cv.stroke(segment(16, -35.5, 234, -35.5), kHighlight.alpha(.5), .8);
                  // Two brass hinges across the joint of lid and back rail, their knuckles along it.
                  for (double x : {70.0, 180.0}) {
                    metal(cv, roundRect({x - 11, 11, 22, 8}, 1), kBrass, .6);
                    metal(cv, roundRect({x - 11, 19, 22, 5}, 1), darken(kBrass, .08), .5);
                    tube(cv, segment(x - 11, 19, x + 11, 19), kBrass, 1.6);
                    for (double dx : {-6.0, 6.0}) stud(cv, x + dx, 14.5, 1.1, darken(kBrass, .3));
                  }
                });
                nearLight(cv, {240, 180}, true);
              },
          {{"green triangle", kGreenSpot}}),
  };
}

std::vector<Picture> gamePictures() {
  std::vector<Picture> all = {
      closeUp(kPictures, kGameBg,
              [](Canvas& cv) {
                // The wall behind at a close-up's nearness, not at the board's, so its paper stays crisp.
                shopNearGround(cv, 2, kBoardNear, fitted(kBoardNear, kGameOnWall), 2.6);
                gamePanel(cv);
                nearLight(cv, kBoardNear.center(), false, .2);
              },
              {{"button 1", kGameButtonSpot[0]}, {"button 2", kGameButtonSpot[1]}, {"button 3", kGameButtonSpot[2]}})};
  for (int k = 0; k < 3; k++) {
    all.push_back({fileOf(kPictures, kGameButton1 + k), 80, 100, [k](Canvas& cv) {
                     const Point c = gameButtonCentre(k);
                     cv.at(-kGameButtonAt[k].x, -kGameButtonAt[k].y, 0, 1, [&] { gameButton(cv, k, c, true); });
                   }});
  }
  return all;
}

std::vector<Picture> windowPictures() {
  std::vector<Picture> all = {
      closeUp(kPictures, kWindowBg,
              [=](Canvas& cv) {
                shopNearGround(cv, 2, kWindowNear, fitted(kWindowNear, kWindowPaint), kWindowGroundZoom,
                               [&] { windowNeighbours(cv); });
                shutteredWindow(cv, false);
                nearLight(cv, {250, 150}, false, .16);
              },
              {{"button 1", kWindowLock.wheels[0]},
               {"button 2", kWindowLock.wheels[1]},
               {"button 3", kWindowLock.wheels[2]}}),
      closeUp(kPictures, kWindowOpen,
              [=](Canvas& cv) {
                // Open: the shutters back, the row standing at its code, a flap under it let down.
                // Lit as the shut window's picture is, so that the plate keeps its coral when the shutters open;
                // the tiles go on after, unlit, as the game's own tile pictures are.
                shutteredWindow(cv, true);
                shopLightNear(cv, 2, kWindowNear,
                              nearGround(kWindowNear, fitted(kWindowNear, kWindowPaint), kWindowGroundZoom));
                lightPool(cv, 250, 150, 190, 130, kLamplight, .16);
                develop(cv, {.vignette = .45});
                for (int b = 0; b < kWindowLock.count; b++)
                  windowTile(cv, {kWindowButtonAt[b].x, kWindowButtonAt[b].y, kTileW, kTileH}, kWindowLock.code[b]);
              },
              {{"yellow triangle", kYellowSpot}}),
  };
  for (int s = 0; s < kSymbols; s++)
    all.push_back({kWindowButtonFiles[s], 52, 80, [s](Canvas& cv) { windowTile(cv, {0, 0, kTileW, kTileH}, s); }});
  return all;
}

std::vector<Picture> boxPictures() {
  return {
      closeUp(kPictures, kBoxBg,
              [](Canvas& cv) {
                ambient(cv, kToyTheme.ambient);
                boxInside(cv);
                for (int p = 0; p < 3; p++) {
                  Piece piece = static_cast<Piece>(p);
                  PieceLook look = pieceLook(piece);
                  triangleSocket(cv, piece, pieceInPicture(piece).moved(look.drawAt.x, look.drawAt.y));
                }
                lightPool(cv, 240, 170, 220, 150, kLamplight, .4);
                develop(cv, {.vignette = .4});
              },
              {{"green", kGreenSocket}, {"yellow", kYellowSocket}, {"red", kRedSocket}}),
      closeUp(kPictures, kBoxKeyBg,
              [](Canvas& cv) {
                ambient(cv, kToyTheme.ambient);
                boxInside(cv);
                // The filled tray has sprung up on its back hinges, its front edge raised towards the viewer: the
                // same tray with the three pieces sitting in their large sockets, seen steeply, and under it the
                // velvet well that held the key.
                Rect well{150, 166, 180, 104};
                fabric(cv, roundRect(well, 14), Color::hex(0x7a2c3e), -3);
                innerShadow(cv, roundRect(well, 14), 5, 5, .5);
                const Rect tray{116, 94, 258, 168};
                softShape(cv, roundRect({140, 160, 200, 26}, 8), kPlum.alpha(.55), 8);  // its shadow into the box
                warpInto(cv, {118, 82}, {362, 82}, {384, 166}, {96, 166}, tray.w, tray.h, [&] {
                  cv.at(-tray.x, -tray.y, 0, 1, [&] {
                    wood(cv, roundRect(tray, 4), tray, Color::hex(0xd8b27a), Grain::Across, 2);
                    // The sockets stand in from the tray's edges, so each piece lies whole on its board.
                    const Point mid{tray.centerX(), tray.centerY()};
                    cv.at(mid.x, mid.y, 0, .82, [&] {
                      cv.at(-mid.x, -mid.y, 0, 1, [&] {
                        for (int p = 0; p < 3; p++) {
                          Piece piece = static_cast<Piece>(p);
                          PieceLook look = pieceLook(piece);
                          const Rect r = pieceInPicture(piece).moved(look.drawAt.x, look.drawAt.y);
                          triangleSocket(cv, piece, r);
                          // Seen this steeply a seated piece shows its sides standing proud of the tray.
                          trianglePiece(cv, piece, r, r.h * .22);
                        }
                      });
                    });
                  });
                });
                wood(cv, polygon({{96, 166}, {384, 166}, {382, 174}, {98, 174}}), {96, 166, 288, 8},
                     darken(Color::hex(0xd8b27a), .25), Grain::Across, .8);  // the tray's thickness
                cv.stroke(segment(97, 166.5, 383, 166.5), kHighlight.alpha(.5), .8);
                lightPool(cv, 240, 200, 200, 130, kLamplight, .4);
                develop(cv, {.vignette = .4});
              },
              {{"key", kKeySpot}}),
  };
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> all = {
      closeUp(kPictures, kToolboxBg,
              [](Canvas& cv) {
                shopSeenNear(cv, 3, kToolboxNear, kToolboxPaint);
                toolbox(cv, kToolboxNear);
                nearLight(cv, {300, 200}, false);
              },
              {{"screwdriver", kScrewdriverSpot}}),
      closeUp(kPictures, kDoorBg,
              [](Canvas& cv) {
                shopSeenNear(cv, 3, kDoorNear, kDoorPaint, [&] { doorNeighbours(cv); });
                door(cv, kToyTheme, kDoorNear, {.style = DoorStyle::Arched, .porthole = false});
                nearLight(cv, {250, 190}, false, .15);
              },
              {{"lock", kDoorLock}}),
  };
  for (auto* part : {drawerPictures, deskPictures, gamePictures, windowPictures, boxPictures})
    for (Picture& p : part()) all.push_back(std::move(p));
  return all;
}

}  // namespace art::room16
