// Close-ups and sprites: each close-up is its wall seen through a camera that brings the prop near; the open
// overlays, the lock faces, the digits and the carried things.
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/word_lock.h"
#include "rooms/room25/room25.h"

namespace art::room25 {

using namespace level25;
using namespace palette;

namespace {

Near near(int wall, Rect design, Rect spot) {
  return {wall, design, fitted(design, spot)};
}

// The wall seen so that the prop fills its close-up, lit by the wall's lamps and a pool on the subject; `more`
// paints what the close-up adds in its own coordinates.
// `onTheWall` paints over the wall's scene, in its coordinates, what this close-up shows otherwise than the wall.
Picture nearView(int id, const Near& n, std::vector<Hotspot> spots, void (*more)(Canvas&) = nullptr,
                 void (*onTheWall)(Canvas&) = nullptr) {
  return closeUp(
      kPictures, id,
      [n, more, onTheWall](Canvas& cv) {
        wallSeenNear(cv, kRoom, n.wall, n.near, n.onWall, [&] {
          if (onTheWall) onTheWall(cv);
        });
        if (more) more(cv);
        lightPool(cv, 260, 180, 220, 150, kLamplight, .35);
      },
      {.develop = {.vignette = .45}}, std::move(spots));
}

// An overlay of a close-up, lit as its close-up.
const Finishing kOverlayLight{.light =
                                  [](Canvas& cv) {
                                    ambient(cv, kTrainTheme.ambient);
                                    lightPool(cv, 260, 180, 220, 150, kLamplight, .7);
                                  },
                              .develop = {.vignette = 0, .grain = .5}};

std::vector<Hotspot> lockSpots(const StarLock& lock) {
  std::vector<Hotspot> spots;
  for (int i = 0; i < lock.buttons.count; i++) spots.push_back({"button", lock.buttons.wheels[i]});
  spots.push_back({"star", lock.star.spot});
  return spots;
}

// The carried things, the faces and the digits, in the light of the item view.
const Finishing kSpriteLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                             .develop = {.vignette = 0, .grain = .3, .bloom = 0}};

// The dial box's close-up: the box is the subject. The lamp stands up to its right, so the box throws its shade over
// the toilet beside it, which falls back to a dim shape at the frame's edge; a warm pool sits on the box.
void dialBoxFraming(Canvas& cv) {
  constexpr Color kShadowBrown = Color::hex(0x2a1410);
  cv.fill(roundRect({-10, -10, 210, 340}), Paint::linear({0, 0}, {200, 0},
                                                         {{0, kShadowBrown.alpha(.9)},
                                                          {.55, kShadowBrown.alpha(.84)},
                                                          {.86, kShadowBrown.alpha(.5)},
                                                          {1, kShadowBrown.alpha(0)}}));
  dialHoles(cv);
}

}  // namespace

Near strongboxNear() {
  return near(2, {24, 96, 432, 172}, kNumLockOnWall);
}
Near dialBoxNear() {
  // Drawn a quarter larger than its spot, about the spot's middle, so that it reads beside the toilet.
  const Rect spot = kStrLockOnWall;
  return near(1, {176, 90, 200, 325},
              {spot.centerX() - spot.w * .65, spot.centerY() - spot.h * .65, spot.w * 1.3, spot.h * 1.3});
}
Near knobChestNear() {
  return near(2, {150, 94, 322, 124}, kColorLockOnWall);
}
Near bunkNear() {
  // Lower and a little smaller than the wall's width, so that the bunk stands back against the panelling.
  return near(0, {44, 80, 392, 226}, {214, 184, 166, 96});
}
Near toiletNear() {
  // A quarter larger than its first size, its foot kept on the floor under its spot.
  return near(1, {0, 0, 480, 320}, {210.75, 159.4, 120, 80});
}
Near toiletCamera() {
  // The toilet whole from its cistern to its foot, the dial box whole beside it and further off than in its own
  // close-up, clear of the back button; the brush's shelf stays where the wall has it.
  const double k = 2.3, was = 2.9;
  return near(1, {0, 0, 480, 320}, {201.7 + 300 / was - 300 / k, 150.2 + 212 / was - 212 / k, 480 / k, 320 / k});
}
Near windowNear() {
  return near(1, {190, 55, 192, 152}, kWindowOnWall);
}
Near curtainNear() {
  return near(3, {0, 0, 480, 320}, {264, 160, 105, 70});
}
// The design box reaches further right than the leaf, so that on the wall the leaf and its star plate stand left of
// the right arrow while the close-up keeps the sockets where the game tests them.
Near doorNear() {
  // On the wall the door stands in its frame from under the cornice to the wall's foot line, inside its spot.
  return near(1, {165, -330, 290, 1120}, {388, 78, 45, 162});
}

void wheelDigit(Canvas& cv, int d, room::Point at, double weight) {
  const std::string text = std::to_string(d);
  const double size = 34;
  Rect b = textBounds(text, size, fonts::kStorybook);
  const Shape glyph =
      textShape(text, at.x + kDigitSize / 2, at.y + (kDigitSize - b.h) / 2, size, fonts::kStorybook, Align::Center);
  cv.fill(glyph, kNavy);
  if (weight > 0) cv.stroke(glyph, kNavy, weight);
}

Rect onWallOf(const Near& n, Rect r) {
  const double s = n.onWall.w / n.near.w;
  return {n.onWall.x + (r.x - n.near.x) * s, n.onWall.y + (r.y - n.near.y) * s, r.w * s, r.h * s};
}

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> all = {
      nearView(kBedBg, bunkNear(), {{"card 9", kCard9OnBed.spot}}),
      nearView(kColorLockBg, knobChestNear(), lockSpots(kColorLock), knobHoles),
      overlay(kPictures, kColorLockOpen, knobChestOpen, kOverlayLight),
      nearView(kCurtainBg, curtainNear(), {{"card 4", kCard4OnSill.spot}}, [](Canvas& cv) { cubby(cv, true); }),
      // The door as the wall has it, seen near round its star plate: the same tall leaf, its pane above and its
      // panel and handle below running out of the frame.
      nearView(kDoorBg, doorNear(),
               {{"yellow", kSockets[0].spot}, {"blue", kSockets[1].spot}, {"green", kSockets[2].spot}}),
      // The wheels' drums bare under the game's digits.
      nearView(kNumLockBg, strongboxNear(), lockSpots(kNumLock), nullptr,
               [](Canvas& cv) { onWall(cv, strongboxNear(), strongboxWindows); }),
      overlay(kPictures, kNumLockOpen, strongboxOpen, kOverlayLight),
      nearView(kStrLockBg, dialBoxNear(), lockSpots(kStrLock), dialBoxFraming),
      overlay(kPictures, kStrLockOpen, dialBoxOpen, kOverlayLight),
      // Beside the toilet the dial box is the wall's, its dials' faces in shade, a step back in the lamp's shade:
      // they answer in its own close-up.
      nearView(kToiletBg, toiletCamera(), {{"brush", kBrushInToilet.spot}}, nullptr,
               [](Canvas& cv) {
                 const Near box = dialBoxNear();
                 onWall(cv, box, dialBoxOnWall);
                 softShape(cv, roundRect(onWallOf(box, {176, 100, 202, 190}), 2), kPlum.alpha(.22), 3);
               }),
      // The window's background shows the pane dim and bare; the grime and the clue are overlays.
      closeUp(kPictures, kWindowBg,
              [](Canvas& cv) {
                const Near n = windowNear();
                seenFrom(cv, n.near, n.onWall, [&] {
                  windowWall(cv);
                  wallLight(cv, 1);
                });
                sleeperWindow(cv);
                lightPool(cv, 286, 131, 160, 110, kMoonlight, .35);
                lightPool(cv, 260, 240, 220, 120, kLamplight, .35);
                develop(cv, {.vignette = .45});
              },
              {{"pane", kWindowPane}}),
      overlay(kPictures, kWindowDirt, windowDirt, kOverlayLight),
      overlay(kPictures, kWindowClean, windowClue, kOverlayLight),
  };
  return all;
}

std::vector<Picture> itemPictures() {
  std::vector<Picture> items;
  for (int k = 0; k < 6; k++) {
    const int id = kBigBlueStar + k;
    if (k < 3)
      items.push_back(item(
          kPictures, id, [k](Canvas& cv) { starPiece(cv, k); }, kSpriteLight));
    if (k == 3)
      items.push_back(item(
          kPictures, id, [](Canvas& cv) { pokerCard(cv, 4); }, kSpriteLight));
    if (k == 4)
      items.push_back(item(
          kPictures, id, [](Canvas& cv) { pokerCard(cv, 9); }, kSpriteLight));
    if (k == 5)
      items.push_back(item(
          kPictures, id, [](Canvas& cv) { brush(cv); }, kSpriteLight));
  }
  for (int f = 0; f < 3; f++) {
    items.push_back(sprite(
        kPictures, kColorFace + f, kColorFaceSize, kColorFaceSize,
        [f](Canvas& cv) {
          knobFace(cv, f, Rect{0, 0, kColorFaceSize, kColorFaceSize}.inset(1));
        },
        kSpriteLight));
    items.push_back(sprite(
        kPictures, kDialFace + f, kDialFaceSize, kDialFaceSize,
        [f](Canvas& cv) {
          dialFace(cv, f, Rect{0, 0, kDialFaceSize, kDialFaceSize}.inset(1));
        },
        kSpriteLight));
  }
  for (int d = 0; d < 10; d++)
    items.push_back(sprite(
        kPictures, kLeftDigit + d, kDigitSize, kDigitSize,
        [d](Canvas& cv) {
          wheelDigit(cv, d, {0, 0});
        },
        kSpriteLight));
  return items;
}

}  // namespace art::room25
