// The room's carried things, each in a 180 x 180 box on a clear ground. The triangles stand where the box's view
// draws them over its sockets, so a placed piece fills its hollow.
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "rooms/room16/room16.h"

namespace art::room16 {

using namespace level16;
using namespace palette;

namespace {

Picture piecePicture(int id, Piece p) {
  return {fileOf(kPictures, id), 360, 360, [p](Canvas& cv) {
            PieceLook look = pieceLook(p);
            trianglePiece(cv, p, look.socket.moved(-look.drawAt.x, -look.drawAt.y).inset(3));
          }};
}

// A drawer handle: a thick brass bow between two round posts, in the lower middle of the box (the wall draws it at
// half size on the floor).
void handle(Canvas& cv) {
  castShadow(cv, 2, 4, 3, .45, [&] {
    tube(cv, svgPath("M38 112 Q90 176 142 112"), kBrass, 16);
    for (double x : {38.0, 142.0}) {
      brass(cv, ellipse(x, 112, 17), 2.4);
      cv.fill(ellipse(x, 112, 5), darken(kBrass, .6));
    }
  });
}

void screwdriver(Canvas& cv) {
  castShadow(cv, 3, 4, 3, .45, [&] {
    // A chunky handle and a short thick blade, so that it reads at a fifth of its size.
    cv.at(90, 90, -40, 1, [&] {
      metal(cv, roundRect({-6, -8, 92, 16}, 4), kSteel, 1.6);
      shade(cv, polygon({{82, -8}, {98, -3}, {98, 3}, {82, 8}}), darken(kSteel, .3));
      shade(cv, roundRect({-92, -24, 92, 48}, 22), kBerry, {.bevel = 4, .gloss = .5}, [&] {
        for (double y : {-12.0, 0.0, 12.0}) cv.fill(roundRect({-84, y - 2.5, 76, 5}, 2.5), darken(kBerry, .3));
      });
      metal(cv, roundRect({-10, -16, 14, 32}, 3), kBrass, 1.2);
    });
  });
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      {fileOf(kPictures, kBigBox), 360, 360,
       [](Canvas& cv) {
         toyBox(cv, {10, 20, 160, 140});
       }},
      piecePicture(kBigGreen, kGreenPiece),
      {fileOf(kPictures, kBigHandle), 360, 360, [](Canvas& cv) { handle(cv); }},
      {fileOf(kPictures, kBigKey), 360, 360,
       [](Canvas& cv) {
         key(cv, {10, 10, 160, 160});
       }},
      piecePicture(kBigRed, kRedPiece),
      {fileOf(kPictures, kBigScrewdriver), 360, 360, [](Canvas& cv) { screwdriver(cv); }},
      piecePicture(kBigYellow, kYellowPiece),
  };
}

}  // namespace art::room16
