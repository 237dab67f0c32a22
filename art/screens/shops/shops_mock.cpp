// Mock frames of the lose screen, the stand-alone pause menu, the confirm screen, the shops, the coin menus, the
// free-coins and the recommended-apps screens: the pictures and the shared texts of one language placed where the
// screens draw them, with the tap rectangles outlined, so each picture can be judged as the player will see it.
#include <cstdio>
#include <fstream>
#include <map>

#include "kit/image_file.h"
#include "kit/text.h"
#include "painter/groups.h"
#include "screens/shops/shops_pictures.h"

namespace art {
namespace {

namespace L = screens_layout;
using Spot = L::Spot;
using Pt = L::Point;

constexpr double kView = 480, kViewH = 320;
constexpr int kColumns = 3;

struct Language {
  const char* code;
  const char* font;  // the family the game's labels use for the language
  bool cjkCorners;   // the corner pictures of the tool shop family show in the two Chinese languages only
  bool extraLine;    // English and Japanese write a fourth lose line
};

constexpr Language kLanguages[] = {
    {"en", "Liberation Sans, Arial", false, true},
    {"cn", "Noto Sans CJK SC", true, false},
    {"tw", "Noto Sans CJK TC", true, false},
    {"jp", "Noto Sans CJK JP", false, true},
};

std::vector<std::string> sharedTexts(const std::string& code) {
  std::vector<std::string> rows;
  std::ifstream in(std::string(LATCHKEY_TEXTS_DIR) + "/all_" + code + ".csv");
  for (std::string line; std::getline(in, line);) rows.push_back(line.substr(0, line.find(',')));
  return rows;
}

class MockSheet {
 public:
  MockSheet(const std::map<std::string, Surface>& pictures, const Language& lang, int views)
      : pics_(pictures),
        lang_(lang),
        texts_(sharedTexts(lang.code)),
        cv_(int(kView * kColumns * kPixelsPerUnit), int(kViewH * ((views + kColumns - 1) / kColumns) * kPixelsPerUnit),
            1) {
    cv_.fill(roundRect({0, 0, kView * kColumns, 4000}), Color::hex(0x221a22));
  }

  void view(int index) { origin_ = {(index % kColumns) * kView, (index / kColumns) * kViewH}; }
  const Language& language() const { return lang_; }

  // A picture by its top left corner (or the middle of its top edge), as the game's leftTop and centerTop.
  void draw(const std::string& name, double x, double y, bool centred = false) {
    auto it = pics_.find(name);
    if (it == pics_.end()) {
      std::fprintf(stderr, "mock frame: no picture %s\n", name.c_str());
      return;
    }
    if (centred) x -= cairo_image_surface_get_width(it->second.get()) / kPixelsPerUnit / 2;
    cv_.clip(roundRect({origin_.x, origin_.y, kView, kViewH}), [&] {
      cv_.at(origin_.x + x, origin_.y + y, 0, 1 / kPixelsPerUnit, [&] {
        cairo_set_source_surface(cv_.cr(), it->second.get(), 0, 0);
        cairo_paint(cv_.cr());
      });
    });
  }
  void draw(const std::string& name, Pt p, bool centred = false) { draw(name, p.x, p.y, centred); }

  // Text as the game's labels write it: white, the top of the line at y, x its left edge or its centre.
  void write(const std::string& s, Pt p, double size, bool centred = true) {
    if (s.empty()) return;
    cv_.fill(textShape(s, origin_.x + p.x, origin_.y + p.y + size * .18, size, lang_.font,
                       centred ? Align::Center : Align::Left),
             Color::hex(0xffffff));
  }
  void row(int r, Pt p, double size, bool centred = true) {
    write(r < int(texts_.size()) ? texts_[r] : "", p, size, centred);
  }
  void title(int r) { row(r, {240, 12}, 16); }

  void tap(const Spot& s) {
    cv_.stroke(roundRect(spanRect(origin_.x + s.x1, origin_.x + s.x2, origin_.y + s.y1, origin_.y + s.y2)),
               Color::hex(0xff40ff, .7), .6);
  }

  void save(const std::string& path) { writeJpeg(cv_.surface(), path, 88); }

 private:
  const std::map<std::string, Surface>& pics_;
  const Language& lang_;
  std::vector<std::string> texts_;
  Canvas cv_;
  Point origin_;
};

// Background, title bar and back button, as every screen here draws them first.
void ground(MockSheet& m, bool panel, bool back = true) {
  m.draw("replace_images/bg@2x.jpg", 0, 0);
  m.draw("replace_images/top_bg@2x.png", 0, 0);
  if (back) m.draw("images/back_button_g5@2x.png", 0, 0);
  if (panel) m.draw("replace_images/menu_bg@2x.png", 0, 0);
  if (back) m.tap(L::kBack);
}

// The black bar and the corner badges of the screens that draw them.
void wall(MockSheet& m) {
  m.draw("images/black_bar@2x.png", 0, 0);
  m.draw("images/recommend_g5@2x.png", L::corners::kBottomLeft);
  m.draw("images/recommend4_g5@2x.png", L::corners::kBottomRight);
}

// The corner pictures of the tool shop, free-coins and recommended-apps screens.
void corners(MockSheet& m) {
  if (!m.language().cjkCorners) return;
  m.draw("images/recommend_g5@2x.png", L::corners::kBottomLeft);
  m.draw("images/recommend3_g5@2x.png", L::corners::kTopRight);
  m.draw("images/recommend4_g5@2x.png", L::corners::kBottomRight);
}

void coinCounter(MockSheet& m, Pt at) {
  m.draw("images/game_coin_g5@2x.png", at.x - 27, at.y);
  m.write(":", {at.x - 8, at.y + 1}, 12, false);
  m.write("128", {at.x + 6, at.y + 2}, 12, false);
}

void lose(MockSheet& m) {
  m.draw("replace_images/bg@2x.jpg", 0, 0);
  m.draw("replace_images/menu_bg@2x.png", 0, 0);
  m.draw("images/game_lose_g5@2x.png", 0, 0);
  m.draw("replace_images/top_bg@2x.png", 0, 0);
  m.draw("images/back_button_g5@2x.png", 0, 0);
  m.row(44, L::lose::kTitle, 16, false);
  int rows[] = {46, 48, 50, 51};
  for (int i = 0; i < (m.language().extraLine ? 4 : 3); i++) m.row(rows[i], L::lose::kLines[i], 12, false);
  wall(m);
  m.tap(L::kWholeScreen);
}

void pauseMenu(MockSheet& m) {
  ground(m, false);
  m.title(52);
  m.draw("replace_images/menu_bg@2x.png", 0, 0);
  namespace P = L::pause_menu;
  m.draw("images/menu_select@2x.png", P::kSelect.x1, P::kSelect.y1);
  m.draw("images/menu_option@2x.png", P::kOption.x1, P::kOption.y1);
  m.draw("images/menu_help@2x.png", P::kHelp.x1, P::kHelp.y1);
  for (Spot s : {P::kSelect, P::kOption, P::kHelp}) m.tap(s);
  wall(m);
}

void confirm(MockSheet& m) {
  namespace C = L::confirm;
  ground(m, true, false);
  m.row(62, C::kQuestion, 14);
  m.row(64, C::kFirstCaption, 14);
  m.row(66, C::kSecondCaption, 14);
  m.tap(C::kFirstAnswer);
  m.tap(C::kSecondAnswer);
}

void coinShop(MockSheet& m) {
  namespace S = L::coin_shop;
  ground(m, false);
  m.title(68);
  for (int i = 0; i < 3; i++) {
    m.draw("images/shopicon@2x.png", S::kTiles[i]);
    m.row(204 + 2 * i, S::kCaptions[i], 13);
    m.tap(S::kAdButtons[i]);
  }
  coinCounter(m, L::select::kCoinCounter);
  wall(m);
}

// The tool shop for the time (or search) power-up, after a failed purchase (or a successful one).
void toolShop(MockSheet& m, bool search) {
  namespace T = L::tool_shop;
  ground(m, true);
  m.title(150);
  m.draw("images/minus@2x.png", T::kMinusButton);
  m.draw("images/plus@2x.png", T::kPlusButton);
  m.row(search ? 154 : 152, T::kName, 12);
  if (search)
    m.draw("images/tool_search@2x.png", T::kSearchIcon, true);
  else
    m.draw("images/tool_time@2x.png", T::kTimeIcon, true);
  m.row(156, T::kAmountCaption, 12);
  m.write(search ? "12" : "1", T::kAmount, 12);
  m.draw("images/buy@2x.png", T::kBuyButton);
  coinCounter(m, T::kCoinCounter);
  if (search) {
    m.draw("images/goodreview_g5@2x.png", L::title::kAwardPopup);
    m.row(158, T::kWindowLines[0], 12);
    m.row(160, T::kWindowLines[1], 12);
  } else {
    m.row(116, T::kFailedLine, 24, false);
  }
  corners(m);
  for (Spot s : {T::kMinus, T::kPlus, T::kBuy}) m.tap(s);
}

// The room-unlock and advertisement-removal menus share their layout; `rows` are the price, balance caption,
// no-coins line and the three captions.
void coinMenu(MockSheet& m, const int (&rows)[6]) {
  namespace C = L::coin_menu;
  ground(m, true, false);
  m.row(rows[1], C::kBalanceCaption, 12);
  m.write("128", C::kBalance, 12, false);
  m.row(rows[2], C::kNoCoins, 12);
  m.row(rows[0], C::kPrice, 12);
  for (int i = 0; i < 3; i++) {
    m.row(rows[3 + i], C::kCaptions[i], 12);
    m.tap(C::kButtons[i]);
  }
}

void freeCoins(MockSheet& m) {
  namespace F = L::free_coins;
  ground(m, false);
  m.write("获得金币", {240, 12}, 16);
  const char* captions[] = {"免费金矿1号", "免费金矿2号", "免费金矿3号"};
  for (int i = 0; i < 3; i++) {
    m.draw("images/free_coin_bg_g5@2x.png", F::kTiles[i].x1, F::kTiles[i].y1);
    m.write(captions[i], F::kCaptions[i], 13);
    m.tap(F::kTiles[i]);
  }
  corners(m);
}

void ourApp(MockSheet& m) {
  ground(m, false);
  m.title(86);
  m.draw(kOurAppPicture, L::our_app::kPicture, true);
  corners(m);
}

}  // namespace

bool writeShopMockFrames(const std::string& prefix) {
  std::map<std::string, Surface> pics;
  for (const PictureGroup& g : allGroups())
    for (const Picture& p : g.pictures()) pics.emplace(p.path, paintPicture(p));
  using View = std::function<void(MockSheet&)>;
  std::vector<View> views = {
      lose,
      pauseMenu,
      confirm,
      coinShop,
      [](MockSheet& m) { toolShop(m, false); },
      [](MockSheet& m) { toolShop(m, true); },
      [](MockSheet& m) {
        coinMenu(m, {104, 100, 102, 106, 108, 110});
      },
      [](MockSheet& m) {
        coinMenu(m, {92, 88, 90, 94, 96, 98});
      },
      freeCoins,
      ourApp,
  };
  for (const Language& lang : kLanguages) {
    MockSheet sheet(pics, lang, int(views.size()));
    for (size_t i = 0; i < views.size(); i++) {
      sheet.view(int(i));
      views[i](sheet);
    }
    std::string path = prefix + "_" + lang.code + ".jpg";
    sheet.save(path);
    std::printf("mock frames %s\n", path.c_str());
  }
  return true;
}

}  // namespace art
