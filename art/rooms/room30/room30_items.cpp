// The carried things, in 180 x 180 boxes on a clear ground: the book shut and open, the ski pass, the three keys,
// the lighter and the snowman.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room30/room30.h"

namespace art::room30 {

using namespace level30;
using namespace palette;

namespace {

constexpr Color kBookCloth = Color::hex(0x2f5f8a);

// The book lies shut on its back, seen from above and in front: a cloth cover tooled in gold over a block of pages,
// the spine's bands along its left edge and the corners rubbed pale.
void bookShut(Canvas& cv) {
  const Point A{24, 58}, B{138, 40}, C{160, 116}, D{44, 136};
  const double t = 16;  // the book's thickness
  auto down = [](Point p, double dx, double dy) { return Point{p.x + dx, p.y + dy}; };
  castShadow(cv, 3, 5, 4, .45, [&] {
    fabric(cv, polygon({down(A, 0, t), down(D, 0, t), down(C, 0, t), down(B, 0, t), B, A}), darken(kBookCloth, .3), 2);
    // The pages' front and fore-edge, each leaf a faint line.
    const Shape front = polygon({down(D, 3, 1), down(C, -3, 1), down(C, -3, t - 3), down(D, 3, t - 3)});
    const Shape fore = polygon({down(C, -3, 1), down(B, -3, 3), down(B, -3, t - 1), down(C, -3, t - 3)});
    paper(cv, front, kCream);
    paper(cv, fore, darken(kCream, .08));
    for (double f = .2; f < 1; f += .2) {
      cv.stroke(segment(D.x + 3, D.y + 1 + f * (t - 4), C.x - 3, C.y + 1 + f * (t - 4)), kPlum.alpha(.18), .6);
      cv.stroke(segment(C.x - 3, C.y + 1 + f * (t - 4), B.x - 3, B.y + 3 + f * (t - 4)), kPlum.alpha(.18), .6);
    }
    fabric(cv, polygon({A, B, C, D}), kBookCloth, 3);
  });
  // The spine's cloth wraps onto the cover, with raised bands across it.
  fabric(cv, polygon({A, {A.x + 16, A.y - 2.5}, {D.x + 16, D.y - 2.5}, D}), darken(kBookCloth, .2), 2);
  for (double f : {.2, .5, .8})
    shade(cv, polygon({{A.x + f * (D.x - A.x), A.y + f * (D.y - A.y) - 2}, {A.x + f * (D.x - A.x) + 16, A.y + f * (D.y - A.y) - 4.5},
                       {A.x + f * (D.x - A.x) + 16, A.y + f * (D.y - A.y) - 1.5}, {A.x + f * (D.x - A.x), A.y + f * (D.y - A.y) + 1}}),
          darken(kBookCloth, .35), {.bevel = .8});
  // A gold fillet round the board, a dot in each corner, and the snowflake stamped in the middle.
  auto in = [&](Point p, double k) { return Point{p.x + (97 - p.x) * k, p.y + (88 - p.y) * k}; };
  const Point a = in({A.x + 16, A.y - 2.5}, .12), b = in(B, .12), c = in(C, .12), d = in({D.x + 16, D.y - 2.5}, .12);
  cv.stroke(polygon({a, b, c, d}), kGold.alpha(.85), 1.6);
  for (Point p : {a, b, c, d}) shade(cv, ellipse(p.x, p.y, 2.6), kGold, {.bevel = .6});
  for (int i = 0; i < 3; i++) cv.at(97, 88, i * 60 - 10, .8, [&] { tube(cv, segment(0, -30, 0, 30), kGold, 3.4); });
  shade(cv, ellipse(97, 88, 5), kGold, {.bevel = 1});
  // Worn corners, rubbed pale where hands have held it.
  for (Point p : {B, C}) softShape(cv, ellipse(p.x - 4, p.y + (p.y < 80 ? 3 : -3), 6, 5), lighten(kBookCloth, .35).alpha(.55), 3);
}

// The open book: on each page the three signs of the lock box in rows, top to bottom, as many as the wheel's digit.
void bookOpenAt(Canvas& cv);

void bookOpen(Canvas& cv) {
  cv.at(9, 12, 0, .9, [&] { bookOpenAt(cv); });
}

void bookOpenAt(Canvas& cv) {
  castShadow(cv, 3, 5, 4, .45, [&] {
    fabric(cv, roundRect({4, 28, 172, 128}, 6), kBookCloth, 3);
    paper(cv, svgPath("M10 34 C40 28 70 30 90 40 L90 150 C70 140 40 138 10 144Z"), kCream);
    paper(cv, svgPath("M90 40 C110 30 140 28 170 34 L170 144 C140 138 110 140 90 150Z"), kCream);
  });
  softShape(cv, roundRect({86, 40, 8, 110}), kPlum.alpha(.3), 3);
  // Seven signs fit a row across the spread; the gutter stays clear.
  for (int row = 0; row < 3; row++) {
    const int count = kBookCounts[row];
    const double y = 52 + row * 32, size = 16, step = 17;
    for (int i = 0; i < count; i++) {
      const int perPage = (count + 1) / 2;
      const bool left = i < perPage;
      const int j = left ? i : i - perPage;
      const double x = left ? 86 - (perPage - j) * step : 96 + j * step;
      sign(cv, kWheelSigns[row], {x, y, size, size});
    }
  }
}

void skiPass(Canvas& cv) {
  castShadow(cv, 3, 5, 4, .45, [&] {
    cv.at(90, 92, -8, 1, [&] {
      shade(cv, roundRect({-70, -46, 140, 92}, 10), Color::hex(0x3a78b4), {.bevel = 2, .gloss = .3});
      shade(cv, roundRect({-70, 18, 140, 22}), kBerry, {.bevel = .8});
      mountainMark(cv, {-40, -36, 80, 56});
      cv.fill(roundRect({-62, -40, 14, 6}, 3), Color::hex(0x1e2a3a));  // the punched hole
    });
  });
}

void lighter(Canvas& cv) {
  castShadow(cv, 3, 5, 4, .45, [&] {
    cv.at(90, 94, 18, 1, [&] {
      shade(cv, roundRect({-26, -20, 52, 84}, 8), kBerry, {.bevel = 2.4, .gloss = .5});
      metal(cv, roundRect({-28, -52, 56, 36}, 6), kSteel, 2);
      for (int i = 0; i < 4; i++) cv.fill(ellipse(-14 + i * 9.4, -38, 2.4), darken(kSteel, .5));
      metal(cv, ellipse(18, -62, 10), Color::hex(0x8a8494), 1.6);  // the flint wheel
      for (int i = 0; i < 6; i++)
        cv.at(18, -62, i * 30, 1, [&] { cv.stroke(segment(-9, 0, 9, 0), darken(kSteel, .55), .8); });
    });
  });
}

void snowmanAt(Canvas& cv);

// The snowman stands whole in its box, hat to foot, with room above the hat.
void snowman(Canvas& cv) {
  cv.at(19.8, 24, 0, .78, [&] { snowmanAt(cv); });
}

void snowmanAt(Canvas& cv) {
  const Color snow = Color::hex(0xeef3fa), blue = Color::hex(0x8aa0c8);
  contactShadow(cv, 96, 172, 50, 6);
  // Twig arms behind the middle ball, forked at their ends.
  for (const char* arm : {"M64 86 L30 64 M40 70 L34 58", "M116 86 L150 70 M140 74 L150 60"})
    cv.stroke(svgPath(arm), Color::hex(0x5a3a26), 2.6);
  castShadow(cv, 3, 4, 4, .35, [&] {
    // Solid balls back to front: each upper ball sits on and hides the top of the one below, and throws a cool shade
    // on it; each is packed snow, blue in its shadowed lower right and bright where the light falls.
    const Rect balls[3] = {{46, 106, 88, 68}, {58, 58, 64, 56}, {66, 18, 48, 48}};
    for (int i = 0; i < 3; i++) {
      const Rect b = balls[i];
      const Shape ball = ellipseIn(b);
      shade(cv, ball, snow, {.bevel = 2.2 - i * .2}, [&] {
        cv.fill(ball, Paint::radial({b.x + b.w * .35, b.y + b.h * .3}, b.w * .8,
                                    {{0, kHighlight.alpha(.5)}, {.55, blue.alpha(0)}, {1, blue.alpha(.55)}}));
        if (i < 2) softShape(cv, ellipse(b.centerX() + 4, b.y + 4, b.w * .36, 7), blue.alpha(.55), 4);
      });
    }
    // The scarf wraps the neck over the head's foot; its end hangs over the middle ball.
    fabric(cv, roundRect({104, 66, 12, 36}, 4), darken(kChalet.cloth, .1), 1.4);
    fabric(cv, svgPath("M62 60 C80 68 100 68 118 60 L120 72 C100 80 80 80 60 72Z"), kChalet.cloth, 1.6);
    for (double y : {92.0, 98.0}) cv.stroke(segment(104, y, 116, y), kCream.alpha(.6), 1.2);
    shade(cv, roundRect({68, 10, 44, 10}, 3), Color::hex(0x3a2a36), {.bevel = 1});
    shade(cv, roundRect({76, -8, 28, 22}, 3), Color::hex(0x3a2a36), {.bevel = 1});
    shade(cv, roundRect({76, 4, 28, 5}), kChalet.cloth, {.bevel = .6});
  });
  for (double x : {82.0, 98.0}) shade(cv, ellipse(x, 38, 3), Color::hex(0x2a1e26), {.bevel = .5});
  shade(cv, polygon({{90, 44}, {114, 48}, {90, 50}}), Color::hex(0xe87a2a), {.bevel = .8});
  for (double y : {88.0, 104.0, 126.0}) shade(cv, ellipse(90, y, 3.2), Color::hex(0x2a1e26), {.bevel = .5});
  // The tip of a green leaf pokes out of the belly: something frozen inside, which the flame will free.
  cv.clip(ellipse(90, 140, 44, 34), [&] {
    cv.at(112, 150, -40, 1, [&] { metal(cv, bowShape(Bow::Leaf, 0, 0, 12), kGreen, 1.4); });
    softShape(cv, ellipse(106, 160, 14, 8), snow.alpha(.8), 3);
  });
}

}  // namespace

std::vector<Picture> itemPictures() {
  std::vector<Picture> items;
  const Finishing finish{.develop = {.vignette = 0, .grain = .4}};
  auto add = [&](int id, void (*paint)(Canvas&)) { items.push_back(item(kPictures, id, paint, finish)); };
  add(kBigBook, bookShut);
  add(kBigBook2, bookOpen);
  add(kBigCard, skiPass);
  add(kBigLighter, lighter);
  add(kBigSnowman, snowman);
  const int keys[3] = {kBigGreenKey, kBigYellowKey, kBigPurpleKey};
  for (int k = 0; k < 3; k++)
    items.push_back(item(
        kPictures, keys[k],
        [k](Canvas& cv) {
          colouredKey(cv, {16, 16, 148, 148}, kHoleBows[k], kHoleColors[k]);
        },
        finish));
  return items;
}

}  // namespace art::room30
