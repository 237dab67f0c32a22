#pragma once
// The opening rooms' scene: one scene class that plays any of the rooms 0 to 5, the one that flagChangeStageNum
// names as it is created. It runs on the room base like every room; what the opening rooms share (five walls or
// four, arrows before the top bar, icons drawn as they are, the hint button's rule) is set here by group, and each
// room's own content is an OpeningRoom in a file of its own, to which the scene hands its hooks.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "rooms/0-5/opening_layout.h"
#include "rooms/framework/room_scene.h"

class QXLevel0_5;

namespace opening {
// What several opening rooms keep in the scene, each with its own meaning there; every start puts it back.
struct Shared {
  int lockDigitsA[4] = {}, lockDigitsB[4] = {};
  int socketFull[4] = {};
};
}  // namespace opening

// One opening room's content: its start values, wall and view rules, drawing and snapshot layout. The scene `s`
// lends it the room base's pieces.
class OpeningRoom {
 public:
  explicit OpeningRoom(QXLevel0_5& scene) : s(scene) {}
  virtual ~OpeningRoom() = default;
  virtual void resetState() {}  // the room's own values back to their initialisers (OpeningRoomOf)
  virtual void start() {}
  virtual void act_stage(int wall) {}
  virtual void draw_stage(int wall) {}
  virtual void draw_stage_move() {}
  virtual void act_item_views() {}
  virtual void draw_item_views();
  virtual void act_closeups() {}
  virtual void draw_closeups() {}
  virtual void restoreCloseup(int id) {}
  virtual void restoreItemView(int item) {}
  virtual bool opensItemView(int item);
  virtual void drawHintLive(int what) {}
  virtual bool hintButtonLive() const;
  virtual std::span<const room::Point> wallSearchMarks(int wall) { return {}; }
  virtual void walkSnapshot(room::Snapshot& snapshot, const room::KeyVisitor& visit) = 0;
  virtual bool snapshotFits() const { return true; }
  virtual void snapshotRestored() {}
  // What still lies where the room's tables do not see it (the base adds what they hold).
  virtual std::vector<int> itemsLyingElsewhere() const { return {}; }

 protected:
  // What every opening room asks of the scene: the item in hand, an item's taken flag, a stored value's range.
  bool holding(int item) const;
  int& taken(int item);
  int taken(int item) const;
  static constexpr bool within(int v, int low, int high) { return low <= v && v <= high; }
  // Every taken flag of the items first..last 0 or 1, as a stored room that fits holds them.
  bool takenFlagsFit(int first, int last) const {
    for (int item = first; item <= last; ++item) {
      if (!within(taken(item), 0, 1)) return false;
    }
    return true;
  }

  QXLevel0_5& s;
};

// An opening room whose own values are a struct of start values: every start of the room puts them back.
template <class State>
class OpeningRoomOf : public OpeningRoom {
 public:
  using OpeningRoom::OpeningRoom;
  State st;

 private:
  void resetState() final { st = State{}; }
};

class QXLevel0_5 : public RoomScene<QXLevel0_5, -1, opening::Shared> {
 public:
  QXLevel0_5();
  bool init() override;
  void acting() override;
  void paint() override;

  // Which opening room this scene plays; null for a number outside 0..5 (or a room not built yet).
  OpeningRoom* room() { return room_.get(); }

  // The base's pieces, lent to the rooms.
  using QXRoom::closeupState;
  using QXRoom::combineInView;
  using QXRoom::consumeTap;
  using QXRoom::draw;
  using QXRoom::drawFull;
  using QXRoom::drawInPanel;
  using QXRoom::drawItemPanel;
  using QXRoom::drawLying;
  using QXRoom::drawPickUpInCloseup;
  using QXRoom::drawSearchMarkers;
  using QXRoom::drawTurned;
  using QXRoom::drawWallPanel;
  using QXRoom::fillSocket;
  using QXRoom::itemView;
  using QXRoom::joinInView;
  using QXRoom::notTaken;
  using QXRoom::openOnTap;
  using QXRoom::overlay;
  using QXRoom::pickUp;
  using QXRoom::pickUpInCloseup;
  using QXRoom::playButton;
  using QXRoom::playHintSound;
  using QXRoom::replaceIcon;
  using QXRoom::stepOnTap;
  using QXRoom::tapped;
  using QXRoom::useOn;
  using QXRoom::vibrateIfOn;
  using QXRoom::workWheels;
  void drawStandardItemViews() { QXRoom::draw_item_views(); }
  // A tap strictly inside the rectangle (every bound exclusive), as some of the opening rooms' spots test it.
  bool tappedInside(const room::Rect& r) const { return tapFlag && r.containsInside(touchX, touchY); }
  // A row of the room's texts at `at`, over the words bar when `bar`. It stands on `on`, or else on the bar's band.
  void drawText(int row, room::Point at, bool bar);
  void drawText(int row, room::Point at, bool bar, const text_panels::Panel& on);
  // Four sockets that take any of their items, a wrong one too, and give it back on a tap, without a sound. The
  // sockets run top, left, bottom, right (socketFull holds them top, left, right, bottom); order[k] lists what
  // socket k takes, its own item first, each with its place (kOwnPlace in its own socket, another's code, 0 out).
  struct Seated {
    int item;
    int* place;
  };
  void workSockets(std::span<const opening::Socket, 4> sockets, const std::array<std::array<Seated, 4>, 4>& order);
  // An item where it sits: `own` is the index of its own socket.
  void drawSeated(std::span<const opening::Socket, 4> sockets, int picture, int place, int own);

  // A group's frame for one room: walls, arrows, icons, hint button. Rooms fill in their tables.
  static QXRoom::Params groupParams(int room, const room::WallFiles& walls);

 private:
  void start() override;
  std::vector<int> itemsLying() const override;
  void act_stage(int wall) override { room_->act_stage(wall); }
  void draw_stage(int wall) override { room_->draw_stage(wall); }
  void draw_stage_move() override { room_->draw_stage_move(); }
  void act_item_views() override { room_->act_item_views(); }
  void draw_item_views() override { room_->draw_item_views(); }
  void act_closeups() override { room_->act_closeups(); }
  void draw_closeups() override { room_->draw_closeups(); }
  void restoreCloseup(int id) override { room_->restoreCloseup(id); }
  void restoreItemView(int item) override { room_->restoreItemView(item); }
  bool opensItemView(int item) override { return room_->opensItemView(item); }
  void drawHintLive(int what) override { room_->drawHintLive(what); }
  bool hintButtonLive() const override { return room_->hintButtonLive(); }
  std::span<const room::Point> wallSearchMarks(int wall) override { return room_->wallSearchMarks(wall); }
  void walkSnapshot(room::Snapshot& snapshot, const room::KeyVisitor& visit) override {
    room_->walkSnapshot(snapshot, visit);
  }
  bool snapshotFits() const override { return room_->snapshotFits(); }
  void snapshotRestored() override { room_->snapshotRestored(); }

  std::unique_ptr<OpeningRoom> room_;
};

inline bool OpeningRoom::holding(int item) const { return s.toolSelected == item; }
inline int& OpeningRoom::taken(int item) { return s.taken(item); }
inline int OpeningRoom::taken(int item) const { return s.taken(item); }

// Each opening room's file gives its frame and its content.
namespace opening {
QXRoom::Params room0Params();
std::unique_ptr<OpeningRoom> makeRoom0(QXLevel0_5& scene);
QXRoom::Params room1Params();
std::unique_ptr<OpeningRoom> makeRoom1(QXLevel0_5& scene);
QXRoom::Params room2Params();
std::unique_ptr<OpeningRoom> makeRoom2(QXLevel0_5& scene);
QXRoom::Params room3Params();
std::unique_ptr<OpeningRoom> makeRoom3(QXLevel0_5& scene);
QXRoom::Params room4Params();
std::unique_ptr<OpeningRoom> makeRoom4(QXLevel0_5& scene);
QXRoom::Params room5Params();
std::unique_ptr<OpeningRoom> makeRoom5(QXLevel0_5& scene);
}  // namespace opening
