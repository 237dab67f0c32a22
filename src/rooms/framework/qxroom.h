#pragma once
// The room base: the machinery every room scene from 6 to 49 runs (screen states, walls and top bar, inventory and
// item views, close-ups and locks, hints, pause menu, power-ups, snapshot, winning). A room derives from it, hands
// it its tables and fills a few hooks; everything two rooms do alike is a piece here. Split over files by topic:
// room_states.cpp, room_walls.cpp, room_items.cpp, room_closeups.cpp, room_hints.cpp, room_menu.cpp,
// room_powerups.cpp, room_snapshot.cpp, room_win.cpp, room_tables.cpp. A room class derives through RoomScene
// (room_scene.h), which adds its factories and its own start values.

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "rooms/framework/hint_pages.h"
#include "rooms/framework/layout.h"
#include "rooms/framework/snapshot.h"
#include "shell/qxmain.h"

class QXRoom : public QXMain {
 public:
  static constexpr int kFirstPicture = 1600;
  static constexpr int kSlots = 12;
  static constexpr int kMenuPictures = 8;

  // Where a room departs from the standard room; every default is the standard room's. The tutorial room, which
  // teaches the controls on a bare wall, changes them all.
  struct Chrome {
    // The rooms' set-up (mainInitLevel, the clock restarted, the room's texts, hint record and snapshot); false: the
    // screens' set-up (mainInit) and none of the rest.
    bool levelSetUp = true;
    // A tap that no handler takes is dropped after the state's handler and at a state change; false: it stays
    // pending until a handler takes it or the next tap replaces it, as on a screen.
    bool tapsExpire = true;
    bool slides = true;  // the arrows and the wall slide
    // Hint button, clock, coins, power-ups, review windows, the interstitial count of the menu button, the black
    // bar, the corner buttons and the banner hooks.
    bool extras = true;
    float firstSlotX = 51;     // slot i spans x firstSlotX + 35i .. firstSlotX + 35 (i + 1); its icon 4 units left
    int selectableSlots = 11;  // slot 11 lies under the hint button in a standard room
    // An icon is drawn at this scale, this far from its slot's left edge (the opening rooms' icons are files of
    // their own, drawn as they are).
    float iconScale = 0.2f;
    room::Point iconOffset{-4, 5};
    // The arrows take a tap before the top bar and the wall (a slide that starts skips them); queued, a right slide
    // waits until a running left slide has arrived.
    bool arrowsFirst = false;
    bool queuedSlides = false;
  };

  // What a room hands to the base; every table outlives the room (they are the room's constants).
  struct Params {
    const room::WallFiles* walls = nullptr;
    std::span<const room::PictureFile> pictures;  // the room's own, ids from 1600 without gaps
    std::span<const int> itemPictures;            // big picture of item k at entry k - 1
    int itemIconBase = 0;                         // icon of item k is this id + k - 1
    std::span<const room::HintPage> hints;
    // More hints than the grid's 24 cells turn over pages of this many on the list (0: one page holds them all).
    int hintsPerPage = 0;
    // The room's spots as data, which the base runs on the wall or close-up shown (room_tables.cpp): the spots that
    // open close-ups, the items that lie on walls and the items that wait in close-ups. Each item has one entry.
    std::span<const room::Opens> opens = {};
    std::span<const room::LyingItem> lying = {};
    std::span<const room::CloseupItem> closeupItems = {};
    std::span<const room::ViewMarks> viewMarks = {};  // a close-up's search markers, by state
    // What a stored snapshot is checked against. The wall count is always the room's; items 0: one a big picture.
    room::SnapshotLimits limits;
    const room::MarkerPair* wallMarks = nullptr;  // four walls' search markers; null: those of rooms 19 to 49
    // Each wall's search markers, as many as it has, where a wall has more than two; empty: wallMarks.
    std::span<const room::MarkerList> wallMarkLists = {};
    const char* leaveLog = nullptr;               // written when the room is destroyed
    bool logsLeave = false;                       // "~QXLevelNN" is written then, NN the room's class number
    const char* initLog = "level init";           // written when the room's layer is set up (null: no line)
    const char* initLog2 = nullptr;               // written once the power-up counters are reset, if any
    std::span<const room::LoadLine> loadLines = {};  // written while the room's pictures load
    bool logsStageNumber = false;                 // the room start writes "gameStageNumber= N"
    bool winSavesProgress = true;                 // the win writes the global progress first
    Chrome chrome = {};
  };

  // `number`: the room's class number (RoomScene gives it), -1 for a class that plays no one room.
  explicit QXRoom(const Params& params, int number = -1) : params_(params), number_(number) {}
  ~QXRoom() override;

  const Params& roomParams() const { return params_; }
  room::SnapshotLimits snapshotLimits() const;  // Params::limits with the counts they leave to the room
  // Whether the item has been picked up: the base's flag of item 1..80, which the tables set. A room's own
  // snapshot keys may hold these flags.
  int& taken(int item) { return taken_[static_cast<size_t>(item)]; }
  int taken(int item) const { return taken_[static_cast<size_t>(item)]; }
  // Whether every item's taken flag is 0 or 1, as a stored room must bring them back.
  bool takenFlagsFit() const;

  // ---- skeleton and screen states (room_states.cpp) ----
  bool init() override;
  void acting() override;
  void paint() override;
  void gameStart();
  void game_init();
  void changestate(int state);
  void enterStageView();  // the state that game_stage names: wall view, item view or close-up

  // ---- walls and top bar (room_walls.cpp) ----
  bool frame_control(int current, int wanted, float x1, float x2, float y1, float y2) const;
  bool frame_control(int current, int wanted, const room::Rect& r) const {
    return frame_control(current, wanted, r.x1, r.x2, r.y1, r.y2);
  }
  void act_play();
  void act_gameall();
  void draw_gamebg();
  void draw_gameall();
  void draw_play();
  void drawItems(const engine::SpritePtr& sprite, int x, int y);
  void drawWords(const engine::LabelPtr& label, int x, int y, bool bar);

  // ---- inventory and item views (room_items.cpp) ----
  void add_tool(int item);
  void delete_tool(int item);
  void change_tools();
  void act_tools();
  void draw_tools();

  // ---- what the bar and the room hold (room_items.cpp) ----
  // The items that still lie where the room keeps them (on a wall, in a close-up, inside another item) because
  // they are not taken yet: none of them may stand in the bar. By default the items of the room's tables; a room
  // that keeps items elsewhere names its own.
  virtual std::vector<int> itemsLying() const;
  std::span<const int> barSlots() const { return {toolSlot.data(), kSlots}; }

  // ---- close-ups (room_closeups.cpp) ----
  void change_concrete(int id);
  void act_concrete();
  void draw_concrete();

  // ---- hint screen (room_hints.cpp) ----
  void act_hint();
  void draw_hint();

  // ---- pause menu (room_menu.cpp) ----
  void actMainMenu();
  void drawMainMenu();

  // ---- power-ups (room_powerups.cpp) ----
  void actToolTime();
  void actToolSearch();
  void drawToolTime();
  void drawToolSearch();

  // ---- snapshot (room_snapshot.cpp) ----
  void saveGameData();
  void loadGameData();

  // ---- pictures and winning (room_win.cpp) ----
  void loadImageStageT2d();
  std::vector<std::string> stagePictureFiles() const;  // the files loadImageStageT2d reads
  void releaseImageStageT2d();
  void logicGameScore();
  void winRoom();
  // The winning exit of a door of sockets: once every socket is filled, the room is won, once (`once` rises).
  bool winWhenAllIn(std::span<const int> filled, bool& once);
  // The losing exit: the alarm, the progress and the room in progress are written, and the lose screen follows.
  void loseRoom();

  std::array<int, kMenuPictures> menuImageId{};
  int hintCount() const { return static_cast<int>(params_.hints.size()); }
  // The list's page shown: kept while the room's scene lives, whatever the room's starts and snapshots do.
  int hintPage() const { return hintPage_; }

 protected:
  // An item and its taken flag, for itemsLying.
  struct TakenFlag {
    int item;
    int taken;
  };
  // The items of the list whose flag is still 0.
  static std::vector<int> notTaken(std::initializer_list<TakenFlag> flags);

  // ---- pieces for the room's rules: each tests the pending tap, acts, and consumes it when it acts ----
  int hintRoom() const { return gameStageNumber; }
  int& overlay() { return stage_frame[static_cast<size_t>(currentStage)]; }
  int& closeupState(int id) { return concrete_frame[static_cast<size_t>(id)]; }
  int& itemView(int item) { return tool_frame[static_cast<size_t>(item)]; }
  bool tapped(const room::Rect& r) const { return tapFlag && r.contains(touchX, touchY); }
  void consumeTap() { all_release(); }
  void vibrateIfOn();
  void playButton();
  void playHintSound();

  // Any view: a tap on the spot while `state` shows `from` takes it on to `to` (room::stepView).
  bool stepOnTap(int& state, int from, const room::Rect& spot, int to);
  // Wall view: the close-up opens on a tap on its spot while the wall shows no panel.
  bool openOnTap(const room::Rect& spot, int closeup);
  // Wall view: picks the item up from its spot (the wall then shows its panel), or else closes that panel on a
  // tap in the play area.
  bool pickUp(const room::LyingItem& lying, int item, int& taken);
  // As pickUp, for a spot that the room tests its own way (onSpot: the wall shows no panel and the tap is on it).
  bool pickUpWhen(bool onSpot, int panel, int item, int& taken);
  // Close-up: takes the item from the spot while the close-up shows `from` (it then shows `panel`, the item's panel;
  // 0: `from` + 1), or else returns from the panel on a tap in the play area.
  bool pickUpInCloseup(int closeup, int from, const room::Rect& spot, int item, int& taken, int panel = 0);
  // The same in any view whose state is `state` (an item view that holds an item).
  bool takeInView(int& state, int from, const room::Rect& spot, int item, int& taken, int panel = 0);
  // Close-up: takes the item from the spot while the close-up shows `state`, which it goes on showing (no panel).
  bool takeInPlace(int closeup, int state, const room::Rect& spot, int item);
  // What pickUpInCloseup shows: the item's big picture lying at `at` while the close-up shows `from` and the item is
  // not taken, its panel while it shows `from` + 1.
  void drawPickUpInCloseup(int closeup, int from, int item, int taken, room::Point at, float scale);
  void drawPickUpInCloseup(const room::CloseupItem& c, int taken);  // the same for a table's entry
  // Close-up: while `state` shows, a tap on the spot with `item` in hand. The item stays held.
  bool useOn(int closeup, int state, const room::Rect& spot, int item) const;
  // Close-up: as useOn, but the item is used up: it leaves the inventory, the device vibrates and done becomes 1.
  bool useUpOn(int closeup, int state, const room::Rect& spot, int item, int& done);
  // Any view: a tap on the socket's spot with `item` in hand puts the item in for good: it leaves the inventory and
  // filled becomes 1. With another item, or none, the tap stays pending.
  bool fillSocket(const room::Rect& spot, int item, int& filled);
  // Close-up or item view: the lock's wheels turn on taps until it shows its code; open becomes 1 for good then.
  // Answers true in the frame in which the lock opens.
  bool workWheels(const room::WheelLock& lock, int* values, int& open);
  // Close-up whose state 1 is its lock, shut: the wheels turn on taps, and in every frame in which they show the
  // code it moves on to 2, open. Answers true then.
  bool workLockCloseup(int closeup, const room::WheelLock& lock, int* values);
  // The same in any view whose state is `state`: the lock shows at `from` and the view moves on to `to`.
  bool workLockIn(int& state, int from, int to, const room::WheelLock& lock, int* values);
  // Item view of `viewed`: a tap in the play area with `used` in hand joins it in: `used` leaves the inventory and
  // the viewed item's icon shows `joinedIcon` from now on.
  bool joinInView(int viewed, int used, const char* joinedIcon, int& joined);
  // The item's icon shows the picture in `file` from now on: its id keeps its place and takes the new texture.
  void replaceIcon(int item, const char* file);
  // Item view of `viewed`: a tap in the play area with `used` in hand (and made still 0) turns both into `result`;
  // the view stays open. It vibrates unless the room makes it silent. With kAnyHand the viewed item alone turns
  // into the result, whatever the hand holds.
  static constexpr int kAnyHand = -1;
  enum class Feedback { kVibrate, kSilent };
  bool combineInView(int viewed, int used, int result, int& made, Feedback feedback = Feedback::kVibrate);

  // Any view: a slot that takes one of `items` and gives it back. A tap on the empty slot puts the item in hand in
  // (held becomes its place in `items` + 1, the item leaves the inventory) and is consumed even with no such item in
  // hand; a tap on the filled slot returns its item to the inventory and empties it.
  bool putOrTakeBack(const room::Rect& spot, std::span<const int> items, int& held);
  // Item view of `container` at `state`: a tap on the spot takes `item` out of it (once: taken becomes 1). The item is
  // added before the container leaves the inventory, so the slots never run short between the two.
  bool takeOutOf(int container, int state, const room::Rect& spot, int item, int& taken,
                 Feedback feedback = Feedback::kVibrate);

  // Releases the room's and the shared room pictures and replaces the room by the named scene, with a random
  // transition.
  void leaveFor(const char* sceneName);

  // Drawing by picture id, anchor left top.
  void draw(int id, room::Point at);
  void draw(int id, room::Point at, float scale);
  void drawFull(int id) { draw(id, {0, 0}); }
  // Turned clockwise about its centre; the turn stays on the picture, so a later plain draw (a hint) shows it too.
  void drawTurned(int id, room::Point at, float degrees);
  // Upright whatever turn the picture was last drawn with (a hint that shows a part as it starts).
  void drawUnturned(int id, room::Point at, float scale);
  void drawMirrored(int id, room::Point at);  // mirrored left to right
  // At `scaleX` across and `scaleY` down, its left top at `at` (a gauge's column stretched up from its foot).
  void drawStretched(int id, room::Point at, float scaleX, float scaleY);
  void drawLying(const room::LyingItem& lying, int taken);
  void drawWallPanel(const room::LyingItem& lying);
  int lyingPicture(const room::LyingItem& lying) const;  // its own picture, else the item's big picture
  int bigPictureOr(int id) const;                        // item 1..n's big picture, or else the picture id
  void drawItemPanel(int item);                          // the item's big picture in the panel frame
  // A picture in the panel frame, which stands where it always does (at kPanelAt less five units) wherever the
  // picture goes.
  void drawInPanel(int picture, room::Point at = room::kPanelAt);
  // Advances a running search and draws its overlay and markers; views with markers call it.
  void drawSearchMarkers(std::span<const room::Point> marks);

  // ---- the room's hooks; each is empty where a room has nothing of its own ----
  virtual void resetState() {}          // the room's own values back to their initialisers (RoomScene)
  virtual void start() {}               // what else the room sets at its start, after the base's resets
  virtual void act_stage(int wall) {}   // hotspots of the wall shown
  virtual void draw_stage(int wall) {}  // its overlays
  virtual void draw_stage_move() {}     // what lies on the walls and slides with them
  virtual void act_item_views() {}      // item views, after the back button
  virtual void draw_item_views();       // the item's panel, unless the room draws its own
  virtual void act_closeups() {}        // close-ups, after the back button
  virtual void draw_closeups() {}
  virtual void restoreCloseup(int id) {}  // a close-up reopened at 1 that must show its solved state at once
  virtual void restoreItemView(int item) {}
  // Asked as the view of the item whose slot was double-tapped is about to open: false refuses it (the view and
  // the state stay as they are); a room may also note the opening here.
  virtual bool opensItemView(int item) { return true; }
  virtual void leftView() {}              // a back button has just returned from an item view or close-up to the wall
  virtual void draw_over_bar() {}         // what a view draws over the top bar (a pointer at a slot), before the hand
  virtual void drawHintLive(int what) {}  // a hint miniature's present state (a lock's values)
  // The search markers of a wall; by default those of Params::wallMarks. A room with more than two on a wall
  // lists its own.
  virtual std::span<const room::Point> wallSearchMarks(int wall);
  virtual std::vector<int*> roomKeys() { return {}; }  // the room's own snapshot keys from "game39"
  // The snapshot's keys in stored order with what each holds: the framework's fields in `s`, the room's own
  // members directly; by default the layout of rooms 6 to 49 with roomKeys() from "game39".
  virtual void walkSnapshot(room::Snapshot& s, const room::KeyVisitor& visit);
  // Asked after a stored snapshot was read into the room's members: false puts the start values back.
  virtual bool snapshotFits() const { return true; }
  // Called once a stored snapshot that fits has been put into the room: what the room derives from its stored
  // values (an icon an item changed into) follows them here.
  virtual void snapshotRestored() {}
  // The hint button takes taps (and shows) unless the hints are locked.
  virtual bool hintButtonLive() const { return flagHintLock != 1; }
  int wallPicture(int wall) const;  // the picture id of wall 0..4

 private:
  void resetFramework();
  void buildLabels();
  void detachDrawn();
  void selectSlotUnderTap();
  void openSlotUnderTap();
  void drawViewTail(int fadeKind);
  void runViewBar(int stage, const room::Rect& back);
  void openToolShop(int tool);
  void drawHintPage(const room::HintPage& page);

  void buyHint();
  int hintsPerPage() const;
  int hintPages() const;
  int firstHintShown() const { return hintPage_ * hintsPerPage(); }
  void backToStageView();
  void backToWall();  // a back button: the wall view, faded in from black
  void drawExtras();
  void expireTap();
  room::Snapshot takeSnapshot();
  void applySnapshot(const room::Snapshot& s);

  // ---- the tables (room_tables.cpp) ----
  void actWallTables(int wall);
  void drawLyingTables();
  void drawWallPanelTables();
  void actCloseupTables(bool afterRules);  // the close-up items tested before or after the room's act_closeups
  void drawCloseupTables();
  void drawViewMarks();

  Params params_;
  int number_ = -1;
  std::array<int, 81> taken_{};
  bool won_ = false;
  int hintPage_ = 0;
};
