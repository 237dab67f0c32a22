// The room's carried things, each in a 180 x 180 box on a clear ground: the three keys, their heads in the shapes of
// their keyholes, and the bar glass.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room24/room24.h"

namespace art::room24 {

using namespace level24;
using namespace palette;

namespace {

const Finishing kItemLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                           .develop = {.vignette = 0, .grain = .3, .bloom = .6}};

Picture keyItem(int id, int key) {
  return item(kPictures, id, [key](Canvas& cv) { keyPicture(cv, key); }, kItemLight);
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      keyItem(kBigBlueKey, kBlueKey),
      keyItem(kBigRedKey, kRedKey),
      keyItem(kBigYellowKey, kYellowKey),
      item(kPictures, kBigGlass, [](Canvas& cv) { cv.at(90, 90, -20, 1.05, [&] { barGlass(cv); }); }, kItemLight),
  };
}

}  // namespace art::room24
