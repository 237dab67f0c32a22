// The opening rooms' scene. The room number picks the room's content and the group's frame: rooms 0 and 1 have
// four walls, rooms 2 to 5 five, taken with the arrows before the top bar; room 2's walls rest at -10.
#include "rooms/0-5/level0_5.h"

#include "engine/log.h"

namespace {

struct Entry {
  QXRoom::Params (*params)();
  std::unique_ptr<OpeningRoom> (*make)(QXLevel0_5&);
};

// The rooms built so far, by number.
const Entry* entryOf(int room) {
  static const Entry kRooms[6] = {{}, {}, {&opening::room2Params, &opening::makeRoom2}, {}, {}, {}};
  if (room < 0 || room > 5 || !kRooms[room].params) return nullptr;
  return &kRooms[room];
}

QXRoom::Params paramsOf(int room) {
  const Entry* e = entryOf(room);
  return e ? e->params() : QXRoom::Params{};
}

}  // namespace

QXLevel0_5::QXLevel0_5() : QXRoom(paramsOf(flagChangeStageNum)) {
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
  p.limits.walls = walls.count;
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
  room_->start();
}

// The words bar stands ten units above the row.
void QXLevel0_5::drawText(int row, room::Point at, bool bar) {
  if (bar) draw(imgVk9WordBg, {0, at.y - 10});
  drawString(levelLabel(gameStageNumber, row), static_cast<int>(at.x), static_cast<int>(at.y), leftTop);
}

bool QXLevel0_5::pickUp(const opening::Lying& lying, int item, int& taken) {
  const bool onSpot = overlay() == 0 && (lying.strict ? tappedInside(lying.spot) : tapped(lying.spot));
  return pickUpWhen(onSpot, lying.panel, item, taken);
}

void QXLevel0_5::drawLying(const opening::Lying& lying, int taken) {
  if (taken != 0) return;
  draw(lying.picture, {lying.drawAt.x + static_cast<float>(move_x[static_cast<size_t>(lying.wall)]), lying.drawAt.y},
       lying.scale);
}

void QXLevel0_5::drawPanel(const opening::Lying& lying) {
  if (currentStage == lying.wall && overlay() == lying.panel) drawInPanel(lying.panelPicture, lying.panelAt);
}

void QXLevel0_5::drawInPanel(int picture, room::Point at) {
  draw(imgVk9ToolBg, {150, 55});
  draw(picture, at);
}

void OpeningRoom::draw_item_views() {
  s.drawStandardItemViews();
}

bool OpeningRoom::opensItemView(int) {
  return true;
}

bool OpeningRoom::hintButtonLive() const {
  return s.flagHintLock != 1;
}
