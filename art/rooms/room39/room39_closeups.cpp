// Close-ups: each paints its wall's scene again through a camera that brings the prop near, then relights it; the
// drawer's and the safe's changing parts are painted over that at full size.
#include <utility>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "props/word_lock.h"
#include "rooms/room39/room39.h"

namespace art::room39 {

using namespace level39;
using namespace palette;

namespace {

// The door seen near: whole, its frame's head just below the time plate and its foot on the floor, inside the spot that
// takes the key.
constexpr Rect kDoorNear{253 - 60.7, 76.3, 121.4, 242.9};  // the frame's head clear of the time plate

void nearDrawer(Canvas& cv) {
  nearWall(cv, kRoom, 0, kDrawerFrontNear, Rect(kDrawerOnWall).inset(3), {240, 140});
  // Near, the drawer sits in its pedestal: the carcass's two sides and its plinth round the front, in the desk's own
  // wood, standing on the parquet in its shade, so that the front is set in the desk and does not hang before it.
  const Theme& t = kOfficeTheme;
  softShape(cv, roundRect({10, 270, 460, 16}, 6), kPlum.alpha(.55), 8);
  for (const Rect side : {Rect{16, 34, 26, 242}, Rect{438, 34, 26, 242}}) {
    wood(cv, roundRect(side, 2), side, darken(t.timber, .12), Grain::Along, 1.6);
    cv.fill(roundRect(side), kPlum.alpha(side.x < 240 ? .12 : .3));  // the right one turned from the lamp
  }
  wood(cv, roundRect({16, 258, 448, 18}, 2), {16, 258, 448, 18}, darken(t.timber, .25), Grain::Across, 1.4);
  // The gap the front closes into, dark along its edges.
  cv.stroke(roundRect({41, 44, 398, 215}, 3), darken(t.timber, .7).alpha(.8), 2.4);
}

// The drawer pulled out towards the viewer and seen from above: the desk's dark opening behind it, the box's inner
// sides and back narrowing to it over a felt floor, and the front at the width it has shut, with the same buttons,
// only foreshortened as it tips below the eye.
void drawerPulled(Canvas& cv) {
  const Theme& t = kOfficeTheme;
  const Color wall = darken(t.timber, .3);
  // The opening the drawer slid out of, darkest at its top.
  const Rect opening{kDrawerFrontNear.x - 2, 36, kDrawerFrontNear.w + 4, 176};
  shade(cv, roundRect(opening, 2), darken(t.timber, .75), {.bevel = -1.5});
  // Inside it the pedestal's own carcass, in the desk's wood going back into the dark: the underside of the top, the
  // two sides with the runners the drawer slid on, and the back board.
  {
    const double l = opening.x + 3, r = opening.right() - 3, top = opening.y + 3, foot = opening.bottom();
    const Rect backBoard{l + 40, top + 24, r - l - 80, foot - top - 24};
    wood(cv, roundRect(backBoard), backBoard, darken(t.timber, .5), Grain::Along, .6);
    wood(cv, polygon({{l, top}, {backBoard.x, backBoard.y}, {backBoard.x, foot}, {l, foot}}),
         {l, top, backBoard.x - l, foot - top}, darken(t.timber, .45), Grain::Across, .5);
    wood(cv, polygon({{r, top}, {backBoard.right(), backBoard.y}, {backBoard.right(), foot}, {r, foot}}),
         {backBoard.right(), top, r - backBoard.right(), foot - top}, darken(t.timber, .3), Grain::Across, .5);
    cv.fill(polygon({{l, top}, {r, top}, {backBoard.right(), backBoard.y}, {backBoard.x, backBoard.y}}),
            darken(t.timber, .7));
    for (int side : {-1, 1}) {  // the runners, narrowing into the depth like the sides they are screwed to
      const double x0 = side < 0 ? l : r, x1 = side < 0 ? backBoard.x : backBoard.right();
      shade(cv, polygon({{x0, 112}, {x1, 100}, {x1, 104}, {x0, 120}}), darken(t.timber, .15), {.bevel = .4});
    }
    // Dark gathers under the top and towards the back, where the lamp does not reach.
    cv.fill(roundRect(opening),
            Paint::vertical(opening, {{0, kPlum.alpha(.65)}, {.5, kPlum.alpha(.3)}, {1, kPlum.alpha(.15)}}));
    cv.fill(roundRect(backBoard), kPlum.alpha(.25));
  }
  const Point rimNL{68, 201}, rimNR{412, 201}, rimBL{94, 88}, rimBR{386, 88};
  const Point floorNL{82, 201}, floorNR{398, 201}, floorBL{106, 110}, floorBR{374, 110};
  castShadow(cv, 0, 6, 8, .55, [&] {
    cv.fill(polygon({rimNL, rimBL, rimBR, rimNR}), wall);
    // The inner faces: the back in deep shade, the left side turned from the lamp, the right one towards it.
    shade(cv, polygon({rimBL, rimBR, floorBR, floorBL}), darken(t.timber, .55), {.bevel = .4});
    wood(cv, polygon({rimNL, rimBL, floorBL, floorNL}), {60, 88, 50, 114}, darken(t.timber, .38), Grain::Along, .4);
    wood(cv, polygon({rimNR, floorNR, floorBR, rimBR}), {370, 88, 50, 114}, darken(t.timber, .12), Grain::Along, .4);
    const Shape floor = polygon({floorNL, floorBL, floorBR, floorNR});
    fabric(cv, floor, Color::hex(0x2f5a46), 1);
    cv.fill(floor, Paint::vertical({0, floorBL.y, 1, floorNL.y - floorBL.y},
                                   {{0, kPlum.alpha(.6)}, {.45, kPlum.alpha(.15)}, {1, kPlum.alpha(0)}}));
    innerShadow(cv, floor, 5, 6, .6);
    // The sides' top edges catch the light.
    for (auto [a, b] : {std::pair{rimNL, rimBL}, std::pair{rimNR, rimBR}, std::pair{rimBL, rimBR}})
      cv.stroke(segment(a.x, a.y, b.x, b.y), lighten(t.timber, .15), 2.2);
  });
  // The front: its top edge lit, its face as wide as when shut and foreshortened, running out at the foot of the view.
  constexpr double kTip = .82, kFaceTop = 206;  // the buttons barely foreshortened: they stay round
  const Rect shut{kDrawerFrontNear.x - 3, 30, kDrawerFrontNear.w + 6, 220};
  const Rect face{shut.x, kFaceTop, shut.w, shut.h * kTip};
  softShape(cv, roundRect({face.x + 6, face.bottom() - 2, face.w - 12, 8}, 3), kPlum.alpha(.6), 4);
  wood(cv, roundRect({face.x - 1, kFaceTop - 6, face.w + 2, 7}, 1.5), {face.x, kFaceTop - 6, face.w, 7},
       lighten(t.timber, .22), Grain::Across, .8);
  wood(cv, roundRect(face, 2), face, lighten(t.timber, .08), Grain::Across, 2);
  cv.fill(roundRect(face, 2), Paint::vertical(face, {{0, kCream.alpha(.12)}, {1, kPlum.alpha(.25)}}));
  const bool lit[3] = {true, true, true};
  cv.place(0, kFaceTop - shut.y * kTip, 1, kTip, [&] { drawerFront(cv, lit, ButtonParts::kBoth); });
}

void drawerLight(Canvas& cv) {
  ambient(cv, kOfficeTheme.ambient);
  lightPool(cv, 140, 60, 260, 200, kLamplight, .55);
  lightPool(cv, 250, 160, 200, 120, kLamplight, .3);
}

Picture drawerButtons(int presses) {
  return closeUp(kPictures, kDrawerButtons + presses, [presses](Canvas& cv) {
    bool pressed[3] = {false, false, false};
    for (int i = 0; i < presses; i++) pressed[kDrawerCode[i]] = true;
    drawerFront(cv, pressed, ButtonParts::kDomes);
    drawerLight(cv);
    develop(cv, {.vignette = .45, .grain = 0});
  });
}

std::vector<Hotspot> buttonSpots() {
  return {{"left", kDrawerButtonRects[kLeftButton]},
          {"middle", kDrawerButtonRects[kMiddleButton]},
          {"right", kDrawerButtonRects[kRightButton]}};
}

void nearSafe(Canvas& cv) {
  nearWall(cv, kRoom, 3, kSafeNear, kFingerprintLockOnWall, {240, 170});
}

// The safe standing open: a steel box seen into, its sides and roof narrowing to the back, a shelf across it that
// the key waits on and an empty floor below, nothing on it to take for a find; the door swung out on its hinges on the
// right.
void safeOpen(Canvas& cv) {
  const Rect body = kSafeNear;
  const Rect inside = body.inset(14);
  const Rect back = {inside.x + 26, inside.y + 20, inside.w - 52, inside.h - 34};
  const Color steel = Color::hex(0x6a6470);
  shade(cv, roundRect(inside, 3), darken(steel, .2), {.bevel = -2});
  // The four inner faces, each lit by how it turns to the room's lamp (upper left).
  auto face = [&](std::initializer_list<Point> p, double k) {
    cv.fill(polygon(p), k > 0 ? lighten(steel, k) : darken(steel, -k));
  };
  face({{inside.x, inside.y}, {inside.right(), inside.y}, {back.right(), back.y}, {back.x, back.y}}, -.35);
  face({{inside.x, inside.y}, {back.x, back.y}, {back.x, back.bottom()}, {inside.x, inside.bottom()}}, -.15);
  face({{inside.right(), inside.y},
        {inside.right(), inside.bottom()},
        {back.right(), back.bottom()},
        {back.right(), back.y}},
       .08);
  face({{inside.x, inside.bottom()},
        {back.x, back.bottom()},
        {back.right(), back.bottom()},
        {inside.right(), inside.bottom()}},
       .12);
  shade(cv, roundRect(back), steel, {.bevel = -.6});
  // Brushed plate on the back, and the seams where the faces meet.
  cv.clip(roundRect(back), [&] {
    Rng rng(3911);
    for (double y = back.y + 2; y < back.bottom(); y += rng.uniform(1.6, 3.2))
      cv.stroke(segment(back.x, y, back.right(), y + rng.uniform(-.6, .6)),
                (rng.uniform() < .5 ? kHighlight.alpha(.08) : kPlum.alpha(.1)), .6);
  });
  for (auto [a, b] : {std::pair{Point{inside.x, inside.y}, Point{back.x, back.y}},
                      std::pair{Point{inside.right(), inside.y}, Point{back.right(), back.y}},
                      std::pair{Point{inside.x, inside.bottom()}, Point{back.x, back.bottom()}},
                      std::pair{Point{inside.right(), inside.bottom()}, Point{back.right(), back.bottom()}}})
    cv.stroke(segment(a.x, a.y, b.x, b.y), darken(steel, .5).alpha(.7), 1);
  cv.fill(roundRect(back), Paint::vertical(back, {{0, kPlum.alpha(.35)}, {1, kPlum.alpha(.05)}}));
  // The lamp's light reaches in over the door's edge onto the right side and the floor.
  lightPatch(cv, polygon({{inside.right(), inside.y + 20}, {inside.right(), inside.bottom()}, {back.right(), back.bottom()},
                          {back.right(), back.y + 20}}),
             kLamplight, .25, 8);
  // The shelf: a steel plate on two angle brackets, its front edge catching the light, its shadow on the back.
  const double sy = Rect(kYellowKeyInSafe).bottom() - 41;  // the key lies on it
  Shape top =
      polygon({{inside.x + 4, sy + 8}, {back.x + 2, sy - 6}, {back.right() - 2, sy - 6}, {inside.right() - 4, sy + 8}});
  softShape(cv, roundRect({back.x, sy - 2, back.w, 16}), kPlum.alpha(.5), 5);
  metal(cv, top, lighten(steel, .25), .8);
  metal(cv, roundRect({inside.x + 4, sy + 8, inside.w - 8, 5}, 1), Color::hex(0x8d9a9e), 1);
  shadeBelow(cv, {inside.x + 4, sy + 13, inside.w - 8, 14}, .55);
  innerShadow(cv, roundRect(inside, 3), 6, 6, .55);
  // The reader's lamp, now green, on the door's edge.
  Shape door = polygon({{body.right() - 2, body.y + 4},
                        {body.right() + 44, body.y - 14},
                        {body.right() + 44, body.bottom() + 14},
                        {body.right() - 2, body.bottom() - 4}});
  castShadow(cv, 4, 4, 6, .5, [&] { metal(cv, door, Color::hex(0x46604f), 2); });
  // The door's inner face: the bolt-work under a sunk cover plate held by screws, the linkage bar that throws the
  // three bolts, and the hinge straps at the near edge; all in the door's perspective.
  {
    const double x0 = body.right() - 2;
    auto topAt = [&](double x) { return body.y + 4 - (x - x0) * 18 / 46; };
    auto footAt = [&](double x) { return body.bottom() - 4 + (x - x0) * 18 / 46; };
    const double a = x0 + 9, b = x0 + 36;
    Shape plate = polygon({{a, topAt(a) + 22}, {b, topAt(b) + 22}, {b, footAt(b) - 22}, {a, footAt(a) - 22}});
    metal(cv, plate, Color::hex(0x3e5446), 1.2);
    innerShadow(cv, plate, 2, 3, .45);
    for (double x : {a + 3, b - 3})
      for (double y : {topAt(x) + 27, footAt(x) - 27}) stud(cv, x, y, 1.3, kSteel);
    const double bar = x0 + 28;
    metal(cv, roundRect({bar - 2, topAt(bar) + 34, 4, footAt(bar) - topAt(bar) - 68}, 1.5), kSteel, .8);
    for (double f : {.2, .5, .8}) {
      const double y = topAt(bar + 10) + (footAt(bar + 10) - topAt(bar + 10)) * f;
      metal(cv, roundRect({bar - 3, y - 3.5, 18, 7}, 3.5), lighten(kSteel, .1), .8);
      metal(cv, ellipse(bar, y, 3.2), kBrass, .6);
    }
  }
  // The door's thick edge, its bolts withdrawn.
  cv.fill(polygon({{body.right() - 2, body.y + 4},
                   {body.right() + 6, body.y + 2},
                   {body.right() + 6, body.bottom() - 2},
                   {body.right() - 2, body.bottom() - 4}}),
          Color::hex(0x2e3e34));
  for (double y : {body.y + 60, body.centerY(), body.bottom() - 60})
    metal(cv, roundRect({body.right() - 1, y - 4, 7, 8}, 2), kSteel, .6);
  for (double y : {body.y + 40, body.bottom() - 40})
    metal(cv, roundRect({body.right() - 6, y - 12, 10, 24}, 3), kIron, 1);
  Shape lamp = ellipse(body.right() + 22, body.y + 24, 4.5);
  shade(cv, lamp, Color::hex(0x5ae07a), {.bevel = 1, .gloss = .7});
  glow(cv, lamp);
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  return {
      closeUp(kPictures, kDoorBg,
              [](Canvas& cv) {
                // The door wall seen nearer: the corner on the left, the hat rail and the umbrella stand on the right.
                nearWall(cv, kRoom, 3, kDoorNear, kDoorSeen, {253, 180});
                lightPool(cv, 278, 202, 40, 40, kCream, .22);  // the lamp's gleam on the lock plate
                develop(cv, {.vignette = .5});
              },
              {{"door", kDoorLock}}),
      closeUp(
          kPictures, kDrawerBg,
          [](Canvas& cv) {
            nearDrawer(cv);
            const bool none[3] = {false, false, false};
            drawerFront(cv, none, ButtonParts::kSockets);
            drawerLight(cv);
            develop(cv, {.vignette = .45});
          },
          buttonSpots()),
      closeUp(kPictures, kDrawerOpen,
              [](Canvas& cv) {
                nearDrawer(cv);
                drawerPulled(cv);
                drawerLight(cv);
                develop(cv, {.vignette = .45});
              },
              {{"plastics", kPlasticsInDrawer}}),
      drawerButtons(0),
      drawerButtons(1),
      drawerButtons(2),
      closeUp(kPictures, kFingerprintLockBg,
              [](Canvas& cv) {
                nearSafe(cv);
                safeOpen(cv);
                ambient(cv, kOfficeTheme.ambient);
                lightPool(cv, 240, 170, 220, 160, kLamplight, .5);
                develop(cv, {.vignette = .45});
              },
              {{"yellow key", kYellowKeyInSafe}}),
      closeUp(kPictures, kFingerprintLockClosed,
              [](Canvas& cv) {
                nearSafe(cv);
                develop(cv, {.vignette = .45});
              },
              {{"reader", kReaderPad}}),
      closeUp(kPictures, kSofaBg,
              [](Canvas& cv) {
                // The sofa's wall near enough for the sofa to fill the view, its back clear of the bar, the plant
                // beside it and the lamp on its table.
                seenFrom(cv, kScreen, {104, 110, 330, 220}, [&] {
                  officeShell(cv, 1.14);
                  sofaWall(cv, true);
                  wallLight(cv, 1);
                });
                lightPool(cv, 250, 180, 200, 140, kLamplight, .3);
                // The crease between the seat cushions where the key has slipped: a slim seam in shade, which stays
                // a seam once the key is taken.
                softShape(cv, roundRect({214, 184, 72, 4}, 2), kPlum.alpha(.55), 2);
                lightPool(cv, 250, 186, 44, 30, kCream, .35);
                develop(cv, {.vignette = .45});
              },
              {{"purple key", kPurpleKeyInSofa}}),
  };
}

}  // namespace art::room39
