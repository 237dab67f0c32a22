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

// A drawer handle: a bow of old brass between two round posts, its contact shadow under it, in the lower middle of
// the box at the size of the table's drawer pulls (the wall draws it at half size on the floor).
void handle(Canvas& cv) {
  constexpr Color kOldBrass = Color::hex(0xa88448);
  cv.at(90, 120, 0, .7, [&] {
    contactShadow(cv, 0, 40, 66, 8);
    castShadow(cv, 2, 4, 3, .45, [&] {
      tube(cv, svgPath("M-52 -8 Q0 56 52 -8"), kOldBrass, 16);
      for (double x : {-52.0, 52.0}) {
        metal(cv, ellipse(x, -8, 17), kOldBrass, 2.4);
        cv.stroke(ellipse(x, -8, 17), darken(kOldBrass, .55), 2);
        cv.fill(ellipse(x, -8, 5), darken(kOldBrass, .6));
      }
    });
  });
}

void screwdriver(Canvas& cv) {
  castShadow(cv, 3, 4, 3, .45, [&] {
    // A chunky handle and a short thick blade, so that it reads at a fifth of its size.
    cv.at(90, 92, -40, .8, [&] {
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
         toyBox(cv, {22, 32, 136, 118});
       }},
      piecePicture(kBigGreen, kGreenPiece),
      {fileOf(kPictures, kBigHandle), 360, 360, [](Canvas& cv) { handle(cv); }},
      {fileOf(kPictures, kBigKey), 360, 360,
       [](Canvas& cv) {
         key(cv, {22, 24, 136, 136});
       }},
      piecePicture(kBigRed, kRedPiece),
      {fileOf(kPictures, kBigScrewdriver), 360, 360, [](Canvas& cv) { screwdriver(cv); }},
      piecePicture(kBigYellow, kYellowPiece),
  };
}

}  // namespace art::room16
