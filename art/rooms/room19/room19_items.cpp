// The room's carried things, each in a 180 x 180 box on a clear ground: the pliers, the fallen tile in the middle of
// its box (where the panel draws it, it lands in its place) and the three key cards.
#include "kit/light.h"
#include "props/items.h"
#include "rooms/room19/room19.h"

namespace art::room19 {

using namespace level19;
using namespace palette;

namespace {

const Finishing kItemLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                           .develop = {.vignette = 0, .grain = .3, .bloom = .5}};

Picture cardPicture(int id, int card) {
  return item(kPictures, id, [card](Canvas& cv) { keyCard(cv, {22, 48, 136, 84}, card); }, kItemLight);
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      item(kPictures, kBigPlier, [](Canvas& cv) { pliers(cv, {10, 10, 160, 160}, Color::hex(0xc8402e)); }, kItemLight),
      item(kPictures, kBigPiece,
           [](Canvas& cv) { cv.at(90 - kTileW / 2, 90 - kTileH / 2, 0, 1, [&] { tileFace(cv, 0); }); }, kItemLight),
      cardPicture(kBigBlueCard, kBlueCard),
      cardPicture(kBigGreenCard, kGreenCard),
      cardPicture(kBigYellowCard, kYellowCard),
  };
}

}  // namespace art::room19
