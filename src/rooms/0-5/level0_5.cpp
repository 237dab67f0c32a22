// The opening rooms' scene. The room number picks the room's content and the group's frame: rooms 0 and 1 have
// four walls, rooms 2 to 5 five, taken with the arrows before the top bar; room 2's walls rest at -10.
#include "rooms/0-5/level0_5.h"

#include "engine/log.h"
#include "rooms/rooms.h"

namespace {

struct Entry {
  QXRoom::Params (*params)();
  std::unique_ptr<OpeningRoom> (*make)(QXLevel0_5&);
};

// The rooms built so far, by number.
const Entry* entryOf(int room) {
  static const Entry kRooms[6] = {
      {&opening::room0Params, &opening::makeRoom0}, {&opening::room1Params, &opening::makeRoom1},
      {&opening::room2Params, &opening::makeRoom2}, {&opening::room3Params, &opening::makeRoom3},
      {&opening::room4Params, &opening::makeRoom4}, {&opening::room5Params, &opening::makeRoom5}};
  if (room < 0 || room > 5 || !kRooms[room].params) return nullptr;
  return &kRooms[room];
}

QXRoom::Params paramsOf(int room) {
  const Entry* e = entryOf(room);
  return e ? e->params() : QXRoom::Params{};
}

}  // namespace

QXLevel0_5::QXLevel0_5() : RoomScene(paramsOf(flagChangeStageNum)) {
  if (const Entry* e = entryOf(flagChangeStageNum)) room_ = e->make(*this);
}

QXRoom::Params QXLevel0_5::groupParams(int room, const room::WallFiles& walls) {
  QXRoom::Params p;
  p.walls = &walls;
  p.initLog = "levelmain init";
  p.logsStageNumber = true;
  p.winSavesProgress = room != 3 && room != 5;
  p.chrome.iconScale = 1;
  p.chrome.iconOffset = {-3, 6};
  p.chrome.arrowsFirst = room >= 2;
  p.chrome.queuedSlides = room >= 3;
  p.limits.rest = walls.rest;
  p.limits.pitch = walls.pitch;
  return p;
}

// A number that names no room starts none: the layer is set up and shows nothing.
bool QXLevel0_5::init() {
  if (!room_) return QXMain::init();
  return QXRoom::init();
}

void QXLevel0_5::acting() {
  if (room_) QXRoom::acting();
}

void QXLevel0_5::paint() {
  if (room_) QXRoom::paint();
}

void QXLevel0_5::start() {
  room_->resetState();
  room_->start();
}

std::vector<int> QXLevel0_5::itemsLying() const {
  if (!room_) return {};
  std::vector<int> items = QXRoom::itemsLying();
  for (int item : room_->itemsLyingElsewhere()) items.push_back(item);
  return items;
}

// The words bar stands ten units above the row.
void QXLevel0_5::drawText(int row, room::Point at, bool bar) {
  if (bar) draw(imgVk9WordBg, {0, at.y - 10});
  drawString(levelLabel(gameStageNumber, row), static_cast<int>(at.x), static_cast<int>(at.y), leftTop);
  if (bar) standsOn(levelLabel(gameStageNumber, row), text_panels::kWordBand.movedBy(0, at.y - 10));
}

void QXLevel0_5::drawText(int row, room::Point at, bool bar, const text_panels::Panel& on) {
  drawText(row, at, bar);
  standsOn(levelLabel(gameStageNumber, row), on);
}

void QXLevel0_5::workSockets(std::span<const opening::Socket, 4> sockets,
                             const std::array<std::array<Seated, 4>, 4>& order) {
  constexpr int kFullIndex[4] = {0, 1, 3, 2};
  for (size_t k = 0; k < 4; ++k) {
    const opening::Socket& socket = sockets[k];
    int& full = st.socketFull[static_cast<size_t>(kFullIndex[k])];
    auto here = [&](size_t i) { return i == 0 ? opening::kOwnPlace : socket.code; };
    for (size_t i = 0; i < 4; ++i) {
      if (full == 0 && toolSelected == order[k][i].item && tapped(socket.spot)) {
        full = 1;
        *order[k][i].place = here(i);
        delete_tool(order[k][i].item);
        consumeTap();
      }
    }
    for (size_t i = 0; i < 4; ++i) {
      if (*order[k][i].place == here(i) && tapped(socket.spot)) {
        full = 0;
        *order[k][i].place = 0;
        add_tool(order[k][i].item);
        consumeTap();
      }
    }
  }
}

void QXLevel0_5::drawSeated(std::span<const opening::Socket, 4> sockets, int picture, int place, int own) {
  for (size_t k = 0; k < 4; ++k) {
    if ((place == opening::kOwnPlace && k == static_cast<size_t>(own)) ||
        (place != opening::kOwnPlace && place == sockets[k].code))
      draw(picture, sockets[k].at);
  }
}

void OpeningRoom::draw_item_views() {
  s.drawStandardItemViews();
}

// While the hints are locked (an ending that cannot be left) the held item is chosen, but its view, which would
// have no way back, stays shut.
bool OpeningRoom::opensItemView(int) {
  return s.flagHintLock != 1;
}

bool OpeningRoom::hintButtonLive() const {
  return s.flagHintLock != 1;
}

const rooms::Registration kRegistration{"QXLevel0_5", &QXLevel0_5::scene, {0, 1, 2, 3, 4, 5}};
