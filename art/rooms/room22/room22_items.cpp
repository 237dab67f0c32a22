// The room's carried things, each in a 180 x 180 box on a clear ground: the toy car with its plate, the door's card,
// the clock's little key, the memory card and the child's wallet with its padlock.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room22/room22.h"

namespace art::room22 {

using namespace level22;
using namespace palette;

namespace {

const Finishing kItemLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                           .develop = {.vignette = 0, .grain = .3, .bloom = .6}};

// The door's card: a blue card with a cream stripe and a gold chip, lying where the wallet held it.
void doorCard(Canvas& cv) {
  const Rect c{34, 52, 112, 72};
  castShadow(cv, 3, 5, 5, .45, [&] { shade(cv, roundRect(c, 7), Color::hex(0x2f64a8), {.bevel = 1.6, .gloss = .5}); });
  cv.fill(roundRect({c.x, c.y + 48, c.w, 10}), Color::hex(0xf2e6cc, .9));
  brass(cv, roundRect({c.x + 12, c.y + 14, 22, 17}, 3), 1);
  cv.stroke(segment(c.x + 23, c.y + 14, c.x + 23, c.y + 31), darken(kBrass, .4), .8);
  cv.stroke(segment(c.x + 12, c.y + 22.5, c.x + 34, c.y + 22.5), darken(kBrass, .4), .8);
  cv.fill(star(c.right() - 22, c.y + 24, 11, 4.6, 5), Color::hex(0xf2c232));
}

// The memory card: a red plastic card with gold contacts at its foot and a cream label.
void memoryCard(Canvas& cv) {
  const Shape body = svgPath("M44 40 L120 40 L136 56 L136 140 Q136 146 130 146 L50 146 Q44 146 44 140 Z");
  castShadow(cv, 3, 5, 5, .45, [&] { shade(cv, body, Color::hex(0xc83a34), {.bevel = 2, .gloss = .5}); });
  shade(cv, roundRect({56, 56, 68, 44}, 3), Color::hex(0xf2e6cc), {.bevel = .8});
  cv.fill(star(90, 78, 14, 6, 5), Color::hex(0x3e9a94));
  for (int i = 0; i < 6; i++) brass(cv, roundRect({54 + i * 12.0, 120, 8, 20}, 1.5), .6);
}

// A child's wallet of blue cloth, its flap held shut by a little brass padlock.
void wallet(Canvas& cv) {
  const Rect w{24, 78, 132, 84};
  castShadow(cv, 3, 5, 5, .45, [&] { fabric(cv, roundRect(w, 12), Color::hex(0x3a6aa8), 2.4); });
  cv.stroke(roundRect(w.inset(5), 9), Color::hex(0xf2e6cc, .7), 1.4, 4);
  const Shape flap = svgPath("M24 92 Q24 78 38 78 L142 78 Q156 78 156 92 L156 106 Q90 136 24 106 Z");
  fabric(cv, flap, Color::hex(0x4a7ab8), 2);
  cv.stroke(flap, Color::hex(0x24406e), 1.2);
  // The padlock through the clasp, its keyhole facing out.
  tube(cv, svgPath("M108 122 L108 112 Q108 102 117 102 Q126 102 126 112 L126 122"), kSteel, 3.4);
  brass(cv, roundRect({102, 120, 30, 28}, 5), 1.4);
  cv.fill(ellipse(117, 131, 3.4) + polygon({{115.4, 132}, {118.6, 132}, {119.6, 141}, {114.4, 141}}), Color::hex(0x3a2a20));
}

// The clock's key: a stout brass key lying level, a red ribbon through its bow, chunky enough to find at a tenth.
void clockKey(Canvas& cv) {
  contactShadow(cv, 96, 128, 70, 6);
  castShadow(cv, 3, 5, 5, .45, [&] {
    brass(cv, ellipse(46, 90, 34) + ellipse(46, 90, 15), 2.4);
    brass(cv, roundRect({72, 80, 98, 20}, 5), 2);
    brass(cv, polygon({{136, 98}, {150, 98}, {150, 126}, {136, 126}}) + polygon({{156, 98}, {170, 98}, {170, 118}, {156, 118}}), 1.6);
  });
  tube(cv, svgPath("M40 76 Q20 40 46 30 Q66 26 58 62"), Color::hex(0xd23c30), 6);
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      item(kPictures, kBigCar, toyCar, kItemLight),
      item(kPictures, kBigCard, doorCard, kItemLight),
      item(kPictures, kBigKey, clockKey, kItemLight),
      item(kPictures, kBigMemoryCard, memoryCard, kItemLight),
      item(kPictures, kBigWallet, wallet, kItemLight),
  };
}

}  // namespace art::room22
