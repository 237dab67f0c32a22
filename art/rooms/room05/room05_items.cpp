// Room 5's items, each designed once in a 100 x 100 box: the four cards (a colour and a shape each), the wallet on
// its purple padlock, the card box with its pin-hole lock, the paper clip, the purple key and the set's plug; then
// the pictures the game draws of them where they lie, and the small lit parts.
#include <cmath>
#include <functional>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "rooms/room05/room05.h"

namespace art::room05 {

using namespace level05;

namespace {
constexpr Color kLeather = Color::hex(0x7a4a2e);
constexpr Color kPurple = Color::hex(0x9a5ad0);
constexpr Color kTin = Color::hex(0x8a9aa8);
constexpr Color kWire = Color::hex(0xc8d0d8);
}  // namespace

void mark(Canvas& cv, int which, double cx, double cy, double r, Color ink) {
  switch (which) {
    case kDisc:
      cv.fill(ellipse(cx, cy, r), ink);
      break;
    case kTriangle:
      cv.fill(polygon({{cx, cy - r}, {cx + r * .95, cy + r * .75}, {cx - r * .95, cy + r * .75}}), ink);
      break;
    case kSquare:
      cv.fill(roundRect({cx - r * .8, cy - r * .8, r * 1.6, r * 1.6}, r * .15), ink);
      break;
    default:
      cv.fill(star(cx, cy, r, r * .45, 5), ink);
      break;
  }
}

void card(Canvas& cv, Color c, int which) {
  // A plastic card: its colour all over, a pale band, a gold contact and its shape large on the right.
  castShadow(cv, 2, 3, 3, .4, [&] { shade(cv, roundRect({6, 22, 88, 56}, 6), c, {.bevel = 2, .gloss = .5}); });
  cv.fill(roundRect({6, 32, 88, 9}), lighten(c, .45).alpha(.7));
  shade(cv, roundRect({14, 48, 16, 12}, 2), palette::kGold, {.bevel = 1, .gloss = .6});
  cv.stroke(segment(14, 54, 30, 54), darken(palette::kGold, .3), .6);
  silhouette(cv, darken(c, .4).alpha(.6), [&] { mark(cv, which, 71, 59, 13, kCream); });
  mark(cv, which, 70, 57, 13, lighten(c, .8));
  for (double x = 14; x < 56; x += 8) cv.fill(roundRect({x, 68, 5, 3}, 1), darken(c, .25));
}

void greenCard(Canvas& cv) {
  // The green card is found small in the reader's slot: a pale rim round it, a white stripe and a glint.
  silhouette(cv, kCream,
             [&] { cv.at(50, 50, 0, 1.08, [&] { cv.at(-50, -50, 0, 1, [&] { card(cv, kGreen, kSquare); }); }); });
  card(cv, kGreen, kSquare);
  lightPatch(cv, roundRect({4, 20, 92, 60}, 6), palette::kLamplight, .8, 2);
  cv.fill(roundRect({6, 32, 88, 9}), kCream.alpha(.75));
  cv.fill(svgPath("M12 24 L40 24 L24 40 L8 40 Q6 30 12 24 Z"), palette::kHighlight.alpha(.35));
  cv.fill(star(86, 28, 10, 2, 4), palette::kHighlight);
  glow(cv, ellipse(86, 28, 4));
}

void wallet(Canvas& cv) {
  // A folded leather wallet, stitched round, its strap across the fold held by a little purple padlock.
  castShadow(cv, 2, 3, 4, .45, [&] { shade(cv, roundRect({8, 24, 84, 56}, 8), kLeather, {.bevel = 2.5}); });
  cv.stroke(roundRect({13, 29, 74, 46}, 6), lighten(kLeather, .35), .8, 2.5);
  shade(cv, roundRect({8, 44, 84, 14}, 3), darken(kLeather, .15), {.bevel = 1.5});
  brass(cv, roundRect({54, 42, 14, 18}, 2), 1);
  // The padlock: shackle through the strap's loop, a round body with its keyhole.
  tube(cv, svgPath("M55 58 L55 52 Q61 44 67 52 L67 58"), palette::kSteel, 2.6);
  shade(cv, roundRect({51, 56, 20, 18}, 5), kPurple, {.bevel = 1.5, .gloss = .5});
  cv.fill(ellipse(61, 63, 2.4), palette::kPlum);
  cv.fill(polygon({{60, 64}, {62, 64}, {63, 70}, {59, 70}}), palette::kPlum);
}

void cardBox(Canvas& cv) {
  // A small tin box for cards: the lid's lip, a hinge at the back, the catch a plate with a pin-hole lock.
  castShadow(cv, 2, 3, 4, .45, [&] { metal(cv, roundRect({10, 34, 80, 48}, 5), kTin, 2); });
  metal(cv, roundRect({8, 28, 84, 14}, 4), lighten(kTin, .1), 1.5);
  cv.stroke(segment(12, 42, 88, 42), darken(kTin, .35), 1);
  for (double x : {24.0, 40.0, 56.0, 72.0}) cv.stroke(segment(x, 52, x, 74), lighten(kTin, .2).alpha(.5), .6);
  brass(cv, roundRect({40, 38, 20, 18}, 3), 1.2);
  cv.fill(ellipse(50, 46, 2.2), palette::kPlum);
  cv.fill(roundRect({49.2, 47, 1.6, 5}), palette::kPlum);
}

void paperClip(Canvas& cv) {
  // One steel wire bent in three loops, lying flat.
  tube(cv, svgPath("M30 44 L78 44 Q90 50 78 56 L22 56 Q10 50 22 44 L70 44 Q76 50 70 52 L34 52"), kWire, 3);
}

void purpleKey(Canvas& cv) {
  // A small key lying flat: a round purple head with a hole, a steel shank and its bit. The game draws it small on
  // the rug, so it carries a broad pale rim that finds it there.
  silhouette(cv, Color::hex(0xfff4d8, .85), [&] {
    cv.at(50, 52, 0, 1.18, [&] {
      cv.at(-50, -52, 0, 1, [&] {
        cv.fill(roundRect({36, 46, 54, 8}, 2), palette::kSteel);
        cv.fill(polygon({{76, 54}, {90, 54}, {90, 66}, {84, 66}, {84, 60}, {76, 60}}), palette::kSteel);
        cv.fill(ellipse(26, 50, 18), kPurple);
      });
    });
  });
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, roundRect({36, 46, 54, 8}, 2), palette::kSteel, {.bevel = 1.2, .gloss = .5});
    shade(cv, polygon({{76, 54}, {90, 54}, {90, 66}, {84, 66}, {84, 60}, {76, 60}}), palette::kSteel, {.bevel = 1});
    shade(cv, ellipse(26, 50, 18), kPurple, {.bevel = 2, .gloss = .5});
  });
  shade(cv, ellipse(22, 50, 6), darken(kPurple, .5), {.bevel = -1.5});
}

void plug(Canvas& cv) {
  // The set's plug: a brown bakelite body with two brass pins and the stub of its lead.
  tube(cv, svgPath("M50 80 Q48 92 30 96"), Color::hex(0x3a2a24), 5);
  for (double x : {40.0, 60.0}) brass(cv, roundRect({x - 3, 8, 6, 24}, 2), 1);
  castShadow(cv, 2, 3, 3, .4, [&] { shade(cv, roundRect({26, 28, 48, 54}, 12), kBakelite, {.bevel = 2.5, .gloss = .6}); });
  cv.stroke(segment(30, 44, 70, 44), lighten(kBakelite, .3), .8);
  for (double y : {56.0, 62.0, 68.0}) cv.stroke(segment(36, y, 64, y), darken(kBakelite, .3), .8);
}

namespace {

struct ItemArt {
  int icon, big;
  std::function<void(Canvas&)> paint;
};

// A picture of `size` of something where it lies: the design seated on its contact shadow, seen a little from
// above, with a pale rim that finds it at its small size.
Picture lying(int id, room::Point size, std::function<void(Canvas&)> paint) {
  return sprite(
      kPictures, id, size.x, size.y,
      [size, paint](Canvas& cv) {
        const double side = std::max(size.x, size.y);
        contactShadow(cv, size.x / 2, size.y * .8, size.x * .42, size.y * .18);
        contactShadow(cv, size.x / 2, size.y * .84, size.x * .34, size.y * .08);
        cv.place((size.x - side) / 2, (size.y - side * .8) / 2, side / 100, side * .8 / 100, [&] {
          silhouette(cv, palette::kHighlight.alpha(.45),
                     [&] { cv.at(50, 50, 0, 1.06, [&] { cv.at(-50, -50, 0, 1, [&] { paint(cv); }); }); });
          paint(cv);
        });
      },
      kSpriteLight);
}

}  // namespace

std::vector<Picture> itemPictures() {
  std::vector<Picture> v;
  const ItemArt items[] = {
      {kIconWallet, kBigWallet, wallet},
      {kIconPaperClip, kBigPaperClip, paperClip},
      {kIconCardBox, kBigCardBox, cardBox},
      {kIconPurpleKey, kBigPurpleKey, purpleKey},
      {kIconBlueCard, kBigBlueCard, [](Canvas& cv) { card(cv, kBlue, kDisc); }},
      {kIconYellowCard, kBigYellowCard, [](Canvas& cv) { card(cv, kYellow, kTriangle); }},
      {kIconRedCard, kBigRedCard, [](Canvas& cv) { card(cv, kRed, kStar); }},
      {kIconGreenCard, kBigGreenCard, greenCard},
      {kIconSocket, kBigSocket, plug},
  };
  auto bigBox = [](int big) {
    // The green card fills the top half of its picture (down to y 90), as it sticks up out of the card reader's
    // slot; below it the picture lies under the corner button. Its glint stays clear of the picture's top edge.
    if (big == kBigGreenCard) return Rect{19, -23.6, 142, 142};
    // The key lies low in its picture: where it lies on the rug its picture reaches down onto the floor.
    if (big == kBigPurpleKey) return Rect{22, 48, 136, 136};  // large, yet inside the pick-up card's frame
    return Rect{18, 22, 144, 144};
  };
  for (const ItemArt& it : items) {
    v.push_back(sprite(
        kPictures, it.icon, kIconSize.x, kIconSize.y,
        [p = it.paint](Canvas& cv) { cv.fit({1, 1, 28, 28}, 100, 100, [&] { p(cv); }); }, kSpriteLight));
    v.push_back(item(
        kPictures, it.big, [p = it.paint, box = bigBox(it.big)](Canvas& cv) { cv.fit(box, 100, 100, [&] { p(cv); }); },
        kSpriteLight));
  }
  v.push_back(lying(kPaperClipOnTv, kPaperClipOnTvSize, paperClip));
  v.push_back(lying(kWalletOnTv, kWalletOnTvSize, wallet));
  v.push_back(lying(kCardBoxOnDesk, kCardBoxOnDeskSize, cardBox));
  v.push_back(lying(kBlueCardInCabinet, kBlueCardInCabinetSize, [](Canvas& cv) { card(cv, kBlue, kDisc); }));
  // The plug pushed home in the wall socket.
  v.push_back(sprite(
      kPictures, kSocketStage, kSocketStageSize.x, kSocketStageSize.y,
      [](Canvas& cv) {
        shade(cv, roundRect({3, 3, 24, 24}, 3), kCream, {.bevel = 1.2});
        cv.fit({5, 5, 20, 20}, 100, 100, [&] { plug(cv); });
      },
      kSpriteLight));
  // The prompt cards: a pale one with a question mark and one in the colour and shape of each card.
  const struct {
    int id;
    Color c;
    int which;
  } prompts[] = {{kQuestion3, kCream, -1}, {kQuestionBlue, kBlue, kDisc}, {kQuestionRed, kRed, kStar},
                 {kQuestionGreen, kGreen, kSquare}};
  for (const auto& p : prompts) {
    v.push_back(sprite(
        kPictures, p.id, kQuestionSize.x, kQuestionSize.y,
        [p](Canvas& cv) {
          shade(cv, roundRect({4, 8, 32, 24}, 3), p.c, {.bevel = 1.2, .gloss = .4});
          if (p.which < 0) {
            tube(cv, svgPath("M16 16 Q20 11 24 15 Q26 19 20 21 L20 24"), palette::kPlum, 2);
            cv.fill(ellipse(20, 28, 1.3), palette::kPlum);
          } else {
            mark(cv, p.which, 20, 20, 7, darken(p.c, .45));
          }
        },
        kSpriteLight));
  }
  // The trap's lid as it drops down the shaft: the floor's planks running through it, its ring pull, seen from
  // above and already in the shaft's shade.
  v.push_back(sprite(
      kPictures, kFloorPart, kFloorPartSize.x, kFloorPartSize.y,
      [](Canvas& cv) {
        const Color lid = darken(kTeak, .3);
        const Shape face = polygon({{6, 4}, {80, 4}, {86, 50}, {0, 50}});
        castShadow(cv, 0, 4, 5, .55, [&] { wood(cv, face, {0, 4, 86, 46}, lid, Grain::Along, 1.2); });
        cv.clip(face, [&] {
          for (double x = 14; x < 80; x += 14) cv.stroke(segment(x, 4, x - 3 + (x - 43) * .1, 50), darken(lid, .35), .7);
        });
        shade(cv, roundRect({0, 50, 86, 4}, 1), darken(lid, .25), {.bevel = .5});  // its cut edge
        brass(cv, ellipse(43, 26, 7, 4.5), 1);
        shade(cv, ellipse(43, 26, 4.5, 2.8), darken(kTeak, .55), {.bevel = -1});
        tube(cv, svgPath("M39 26 Q43 33 47 26"), darken(palette::kBrass, .2), 1.4);
      },
      kSpriteLight));
  // The valve tester's lamp, lit: a blue lens and its glow.
  v.push_back(sprite(
      kPictures, kBlueLight, kBlueLightSize.x, kBlueLightSize.y,
      [](Canvas& cv) {
        haze(cv, ellipse(8, 8, 8), Paint(Color::hex(0x78b8ff, .45)), 3);
        shade(cv, ellipse(8, 8, 4.5), Color::hex(0x8ac8ff), {.bevel = 1, .gloss = .8});
        glow(cv, ellipse(8, 8, 4));
      },
      kSpriteLight));
  return v;
}

}  // namespace art::room05
