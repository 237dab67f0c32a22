#include "props/workshop.h"

#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

void grindingWheel(Canvas& cv, Rect r) {
  DrawnHere here(cv, "grinding wheel", r);
  const Color iron = Color::hex(0x3e4a52), stone = Color::hex(0xa8a090), can = Color::hex(0x8a9a8c);
  cv.fit(r, 90, 60, [&] {
    contactShadow(cv, 45, 59, 40, 3);
    castShadow(cv, 2, 2, 3, .45, [&] {
      // The frame: two splayed legs on a foot plate, the axle's bearing on top.
      metal(cv, polygon({{22, 58}, {30, 30}, {36, 30}, {32, 58}}), iron, .6);
      metal(cv, polygon({{68, 58}, {58, 30}, {52, 30}, {58, 58}}), iron, .6);
      metal(cv, roundRect({14, 54, 62, 5}, 1.5), darken(iron, .1), .5);
      // The wheel on its axle, its face grey with use, under a guard of sheet iron.
      shade(cv, ellipse(45, 28, 20), stone, {.bevel = 1.4}, [&] {
        for (double rr : {6.0, 11.0, 16.0}) cv.stroke(ellipse(45, 28, rr), darken(stone, .2).alpha(.5), .5);
      });
      metal(cv, ellipse(45, 28, 3.2), kSteel, .5);
      metal(cv, svgPath("M22 26 C22 10 34 3 45 3 C56 3 68 10 68 26 L63 26 C63 14 55 8 45 8 C35 8 27 14 27 26Z"),
            darken(iron, .05), .8);
      // The crank on the axle's end and its wooden grip.
      metal(cv, roundRect({45, 26.5, 30, 3}, 1.5), kSteel, .4);
      wood(cv, roundRect({72, 17, 5, 14}, 2.5), {72, 17, 5, 14}, Color::hex(0x8a5a34), Grain::Along, .4);
      // The drip can on its bracket, its spout over the wheel.
      metal(cv, roundRect({36, -6, 18, 8}, 2), can, .6);
      metal(cv, polygon({{44, 2}, {46, 2}, {45.5, 8}, {44.5, 8}}), darken(can, .2), .3);
    });
    cv.stroke(svgPath("M30 14 C34 9 40 7 45 7"), kHighlight.alpha(.5), .8);
  });
}

}  // namespace art
