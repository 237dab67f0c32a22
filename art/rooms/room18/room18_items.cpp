// The room's carried things, each in a 180 x 180 box on a clear ground: the phone with its two bars, the bottle with
// the cabinet's blossom on its label, and the three stars, centred where the door draws them over their sockets.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "rooms/room18/room18.h"

namespace art::room18 {

using namespace level18;
using namespace palette;

namespace {

const Finishing kItemLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                           .develop = {.vignette = 0, .grain = .3, .bloom = .6}};

// The star's centre in its picture: the socket's centre less the point the door draws the star at, in picture units.
Point starCentre(int item) {
  for (const Socket& s : kSockets) {
    if (s.item != item) continue;
    const Rect r = s.spot;
    return {(r.centerX() - s.starAt.x) / kStarInDoorScale, (r.centerY() - s.starAt.y) / kStarInDoorScale};
  }
  return {90, 90};
}

Picture starPicture(int id, int star, const char* name) {
  return item(kPictures, id,
              [star, name](Canvas& cv) {
                const Point c = starCentre(star);
                starBody(cv, c, 50, starPoints(star), starColor(star));
                cv.recordMatch("door stars", name, "item", {c.x - 50, c.y - 50, 100, 100});
              },
              kItemLight);
}

// The phone: an old brass-cased pocket telephone, an ear cup at the top and a mouth cup below, whose glass shows two bars of five, four segments lit over five, under a small drawer chest, so that it
// points at the chest's two bars.
void phone(Canvas& cv) {
  castShadow(cv, 3, 5, 5, .45, [&] {
    brass(cv, ellipse(74, 16, 30, 12), 1.6);   // the ear cup
    brass(cv, ellipse(74, 162, 24, 11), 1.6);  // the mouth cup
    brass(cv, roundRect({32, 14, 84, 150}, 20), 2);
    shade(cv, roundRect({37, 19, 74, 140}, 16), Color::hex(0x5a3a26), {.bevel = -1.2});  // the walnut inlay
  });
  for (double x : {62.0, 68.0, 74.0, 80.0, 86.0}) cv.stroke(segment(x, 10, x, 18), Color::hex(0x2a1c14), 1.4);
  for (double y : {158.0, 164.0}) cv.stroke(segment(64, y, 84, y), darken(kBrass, .45), 1.2);
  const Rect screen{44, 28, 60, 116};
  brass(cv, roundRect(screen.inset(-3), 5), 1);
  cv.fill(roundRect(screen, 3), Color::hex(0x182428));
  glow(cv, roundRect(screen.inset(2), 3));
  // The chest drawn small at the top of the screen: a box with two round buttons.
  const Color ink = Color::hex(0x9ec8c0);
  cv.stroke(roundRect({60, 36, 28, 18}, 1.5), ink, 1.2);
  for (double y : {41.0, 49.0}) cv.fill(ellipse(65, y, 1.8), ink);
  for (int row = 0; row < 2; row++) {
    const double y = row == 0 ? 64 : 86;
    cv.fill(ellipse(50, y + 6, 2.6), ink);
    segmentBar(cv, {56, y}, kDrawerLock.code[row] + 1, 7.2, 12, 9);
  }
  for (double x : {40.0, 108.0}) stud(cv, x, 86, 2.2, darken(kBrass, .2));
}

// The bottle: green glass with a cork, its cream label printed with the cabinet's orange blossom over 82.
void bottle(Canvas& cv) {
  contactShadow(cv, 75, 160, 30, 4);
  castShadow(cv, 3, 4, 4, .4, [&] {
    const Shape body = svgPath("M50 158 L50 84 C50 70 66 66 68 56 L68 26 L82 26 L82 56 C84 66 100 70 100 84 L100 158 Z");
    glass(cv, body, Color::hex(0x3e7a48));
    shade(cv, roundRect({67, 14, 16, 14}, 3), Color::hex(0xb88a5a), {.bevel = .8});
  });
  const Rect label{53, 98, 44, 50};
  paper(cv, roundRect(label, 2), Color::hex(0xf2e6c8));
  cv.stroke(roundRect(label.inset(2), 1.5), Color::hex(0xb07a3a), .8);
  blossom(cv, 75, 111, 10);
  cv.fill(textShape(std::to_string(kCabinetLock.code[0]) + std::to_string(kCabinetLock.code[1]), 75, 121, 17,
                    fonts::kStorybook, Align::Center),
          Color::hex(0x4a2e1a));
  cv.fill(roundRect({56, 90, 3, 60}, 1.5), kCream.alpha(.35));
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      item(kPictures, kBigBottle, bottle, kItemLight),
      item(kPictures, kBigPhone, phone, kItemLight),
      starPicture(kBigGreenStar, kGreenStar, "green"),
      starPicture(kBigOrangeStar, kOrangeStar, "orange"),
      starPicture(kBigYellowStar, kYellowStar, "yellow"),
  };
}

}  // namespace art::room18
