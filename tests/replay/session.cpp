/*
 * Drives the real game through a script's commands, frame by frame, on a headless platform with a
 * clock of its own. run() hands commands to execute(), whose actions turn into touches and frames,
 * and frame() ticks the director, commits the store and checks labels, reported problems and room
 * rules. A broken expectation is thrown as a Failure from any depth and becomes the outcome in
 * run(). Language, window and store have to be set before the platform exists; commands that need
 * a running game launch it themselves, apart from kind, which fails.
 */
#include "tests/replay/session.h"

#include <cmath>

#include "desktop/game_setup.h"
#include "engine/director.h"
#include "engine/render.h"
#include "engine/sdl/image_decoder.h"
#include "rooms/framework/qxroom.h"
#include "shell/qxmain.h"
#include "shell/scenes.h"
#include "tests/replay/geometry.h"
#include "tests/replay/panels.h"
#include "tests/replay/room_rules.h"

namespace replay {

namespace {

// Frames run after a tap, and below it those between the two touches of a double tap, so a double
// takes 46 in all.
constexpr int kTapFrames = 40;
constexpr int kDoubleGap = 6;
constexpr int kLaunchFrames = 1000;  // the logo hands over at its hundredth frame
constexpr size_t kTouchesReported = 5;

// Never returns, so the code after a failed check can use the pointer or value it tested.
[[noreturn]] void fail(const std::string& expected, const std::string& got) {
  throw Failure{"expected " + expected + ", got " + got};
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string listOf(const std::vector<int>& values) {
  std::string out;
  for (int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
  return out.empty() ? "none" : out;
}

// splitmix64: a small generator whose sequence is the same on every machine.
uint64_t nextRandom(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void FailingReporter::missingAsset(std::string_view path) {
  // Problems are only collected here; frame() and launch() raise the first one through
  // throwIfAny() once the engine call is over.
  problems_.push_back("expected " + std::string(path) + " to load, got nothing");
}

void FailingReporter::badLabel(std::string_view text, std::string_view problem) {
  problems_.push_back("expected a label that can be drawn, got " + inQuotes(text) + ": " + std::string(problem));
}

void FailingReporter::throwIfAny() {
  if (!problems_.empty()) throw Failure{problems_.front()};
}

Session::Session(const Script& script, std::filesystem::path assetRoot, std::filesystem::path storeDir)
    : script_(script), assetRoot_(std::move(assetRoot)), storeDir_(std::move(storeDir)) {}

Session::~Session() {
  // Only a clean end comes here; a restart or a crash leaves the process without it.
  if (platform_) {
    desktop::disconnectGame();
    platform_.reset();
  }
}

Outcome Session::run(size_t from) {
  const Command* current = nullptr;
  try {
    if (from > 0) {
      settingsBefore(from);
      // The command before this start is the restart that ended the last process, so a failed
      // relaunch is reported at its line.
      current = &script_.commands[from - 1];
      launch();
    }
    for (size_t i = from; i < script_.commands.size(); ++i) {
      current = &script_.commands[i];
      // Reported before the command runs, so that a crash inside it can be put down to this line.
      if (progress_) progress_(current->line);
      // A restart at index 4 hands back 5, and the next process carries on from there.
      if (current->verb == "restart") return {Outcome::kRestart, i + 1, 0, {}};
      execute(*current);
    }
  } catch (const Failure& f) {
    return {Outcome::kFailed, 0, current ? current->line : 0, f.message};
  }
  return {};
}

// A restarted process takes up the language and window the script chose before it.
void Session::settingsBefore(size_t upTo) {
  // Later settings override earlier ones. Store values are not repeated, as they already lie in
  // the store folder that the processes share. A kind is not repeated either, so a script has to
  // set it again after a restart.
  for (size_t i = 0; i < upTo; ++i) {
    const Command& c = script_.commands[i];
    if (c.verb == "language") language_ = *languageAnswer(c.args[0]);
    if (c.verb == "window") {
      width_ = c.number(0);
      height_ = c.number(1);
    }
  }
}

void Session::launch() {
  if (platform_) fail("one launch before a restart", "a second launch");
  engine::sdl::PlatformConfig config;
  config.assetRoot = assetRoot_;
  config.dataDir = storeDir_;
  config.width = width_;
  config.height = height_;
  config.headless = true;
  std::string error;
  platform_ = engine::sdl::SdlPlatform::create(config, &error);
  if (!platform_) fail("a headless platform", error);
  platform_->setClock(&clock_);
  host_ = std::make_unique<desktop::DesktopHost>(language_);
  desktop::connectGame(*platform_, {host_.get(), &reporter_, &log_});
  app_ = std::make_unique<shell::Application>();
  if (!app_->launch()) fail("the game to launch", "a failed launch");
  reporter_.throwIfAny();
  engine::Director& director = engine::Director::instance();
  // These frames go through frame(), so labels on the way to the title are checked too. The title
  // counts only once its transition is over.
  for (int n = 0; n < kLaunchFrames; ++n) {
    if (desktop::runningSceneClass() == "QXTitle" && !director.inTransition()) return;
    frame();
  }
  fail("the title screen within " + std::to_string(kLaunchFrames) + " frames", desktop::runningSceneClass());
}

void Session::ensureLaunched() {
  if (!platform_) launch();
}

void Session::frame() {
  clock_.advanceFrame();
  engine::Director::instance().tick();
  ++frameCount_;
  // Committing after each tick means a process that dies later keeps the writes of its finished
  // frames.
  platform_->store().commit();
  // Has to come before throwIfAny(): measuring a label can add a missing glyph to the reporter's
  // list.
  checkLabels();
  reporter_.throwIfAny();
  checkRoomRules();
}

// A room's bar and items after the frame; a broken rule names the frame and the touches that led to it.
void Session::checkRoomRules() {
  engine::Scene* scene = engine::Director::instance().runningScene();
  auto* room = scene ? dynamic_cast<const QXRoom*>(scene->layer()) : nullptr;
  if (!room) return;
  std::optional<std::string> broken = brokenRoomRule(*room);
  if (!broken) return;
  std::string taps;
  for (const Touch& t : lastTouches_) {
    char one[64];
    std::snprintf(one, sizeof one, " (%.0f, %.0f) in frame %ld", t.x, t.y, t.frame);
    taps += (taps.empty() ? "" : ",") + std::string(one);
  }
  // brokenRoomRule() already words its answer as expected and got, so this is thrown directly and
  // not through fail().
  throw Failure{*broken + " in frame " + std::to_string(frameCount_) + " after touches" +
                (taps.empty() ? " none" : taps)};
}

void Session::frames(int count) {
  ensureLaunched();
  for (int i = 0; i < count; ++i) frame();
}

void Session::touch(float x, float y) {
  ensureLaunched();
  engine::Director& director = engine::Director::instance();
  engine::Size win = director.winSize();
  // Scales logical units to the window's size without flipping y: in a 960 x 640 window (240, 160)
  // becomes (480, 320).
  director.touchEnded(x * win.width / kLogicalWidth, y * win.height / kLogicalHeight);
  // The touch precedes the tick that raises frameCount_, so one made after frame 100 is listed
  // under frame 101. Only the last five are kept.
  lastTouches_.push_back({frameCount_ + 1, x, y});
  if (lastTouches_.size() > kTouchesReported) lastTouches_.pop_front();
}

void Session::tapAt(float x, float y, bool twice) {
  touch(x, y);
  if (twice) {
    frames(kDoubleGap);
    touch(x, y);
  }
  frames(kTapFrames);
}

// Works back from the host's code to the script's name, which the keys of known crossings begin
// with.
std::string Session::languageName() const {
  for (const char* name : {"en", "jp", "tw", "cn"})
    if (languageAnswer(name) == language_) return name;
  return std::to_string(language_);
}

// Every label that is attached and shown must have text, glyphs for all of it and lie inside the window, and inside
// the panel it was drawn on unless that crossing is known.
void Session::checkLabels() {
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (!scene) return;
  engine::Size win = engine::Director::instance().winSize();
  // Runs for each shown label, so a return inside skips just that label and the others are still
  // checked. A failure ends the whole walk.
  forEachShownLabel(*scene, [&](const engine::Label& label, const engine::Affine& transform) {
    if (label.string().empty()) fail("text on every label that is drawn", "an empty label");
    engine::Size size = label.contentSize();  // rasterises, which reports missing glyphs
    Bounds b = boundsOf(transform, size);
    if (!b.inside(win.width, win.height)) {
      char where[96];
      // The message counts y from the top: in a window 640 high, a box from 200 to 240 is printed
      // as 400..440.
      std::snprintf(where, sizeof where, " at %.0f..%.0f by %.0f..%.0f", b.x1, b.x2, win.height - b.y2,
                    win.height - b.y1);
      fail("label " + inQuotes(label.string()) + " inside the " + std::to_string(static_cast<int>(win.width)) + " x " +
               std::to_string(static_cast<int>(win.height)) + " window",
           std::string("it") + where);
    }
    auto* layer = dynamic_cast<const QXBase*>(label.parent());
    const text_panels::Panel* panel = layer ? layer->panelOf(label) : nullptr;
    if (!panel) return;
    const float out = unitsOutside(b, *panel, win.width, win.height);
    // An exact comparison works here, because unitsOutside() returns a plain 0 for anything up to
    // half a pixel.
    if (out == 0) return;
    const std::string known = crossing(languageName(), panel->name, label.string());
    if (knownCrossings().count(known)) {
      knownCrossingsSeen_.insert(known);
      return;
    }
    char by[32];
    std::snprintf(by, sizeof by, " by %.1f units", out);
    fail("label " + inQuotes(label.string()) + " inside the " + panel->name, std::string("it crosses it") + by);
  });
}

QXMain& Session::game() {
  ensureLaunched();
  engine::Scene* scene = engine::Director::instance().runningScene();
  auto* main = scene ? dynamic_cast<QXMain*>(scene->layer()) : nullptr;
  if (!main) fail("a game scene", scene ? desktop::runningSceneClass() : "no scene");
  return *main;
}

engine::Vec2 Session::slotCentre(int item) {
  QXMain& g = game();
  for (int i = 0; i < kInventorySlots; ++i)
    if (g.toolSlot[i] == item) return inventorySlotCentre(i);
  fail("item " + std::to_string(item) + " in a slot", "items " + listOf(filledSlots(g.toolSlot)));
}

void Session::execute(const Command& c) {
  const std::string& v = c.verb;
  if (v == "language" || v == "window" || v == "store") {
    // launch() reads the language and window once, so changing them later in the same process
    // would do nothing.
    if (platform_) fail(v + " before launch", v + " after it");
    if (v == "language") language_ = *languageAnswer(c.args[0]);
    if (v == "window") {
      width_ = c.number(0);
      height_ = c.number(1);
    }
    if (v == "store") {
      // A separate store on the same folder, gone at the end of this block, before the platform is
      // created on that folder.
      engine::sdl::SqliteStore store(storeDir_);
      store.setInt(c.args[0], c.number(1));
      store.commit();
    }
  } else if (v == "launch") {
    launch();
  } else if (v == "kind") {
    if (!platform_) fail("kind after launch", "kind before it");
    int* kind = QXMain::kindByName(c.args[0]);
    if (!kind) fail("a configuration kind", inQuotes(c.args[0]));
    *kind = c.number(1);
  } else if (v == "room") {
    ensureLaunched();
    int room = c.number(0);
    std::string name = shell::roomSceneName(room);
    if (!(room == QXMain::kTutorialRoom || (room >= 0 && room < QXMain::kRooms)))
      fail("a room 0 to 49 or 999", std::to_string(room));
    if (!shell::isSceneRegistered(name)) fail("room " + std::to_string(room) + " as " + name, "no such scene");
    if (!desktop::openRoom(room)) fail("a game scene to open the room from", desktop::runningSceneClass());
    frames(2);
  } else if (v == "screen") {
    ensureLaunched();
    engine::ScenePtr scene = shell::makeScene(c.args[0]);
    if (!scene) fail("a screen class", inQuotes(c.args[0]));
    engine::Director::instance().replaceScene(scene);
    frames(2);
  } else if (v == "tap") {
    int times = c.args.size() > 2 ? c.number(2) : 1;
    // Each tap runs its 40 frames before the next, so a count of 3 takes 120.
    for (int i = 0; i < times; ++i) tapAt(static_cast<float>(c.number(0)), static_cast<float>(c.number(1)), false);
  } else if (v == "double") {
    tapAt(static_cast<float>(c.number(0)), static_cast<float>(c.number(1)), true);
  } else if (v == "hold" || v == "open") {
    engine::Vec2 at = slotCentre(c.number(0));
    tapAt(at.x, at.y, v == "open");
  } else if (v == "wait") {
    frames(c.number(0));
  } else if (v == "away") {
    ensureLaunched();
    app_->didEnterBackground();
    // No frame runs while away, so the whole time passes in one jump between leaving and coming
    // back.
    clock_.advanceSeconds(std::stod(c.args[0]));
    app_->willEnterForeground();
  } else if (v == "monkey") {
    monkey(static_cast<uint64_t>(std::stoll(c.args[0])), c.number(1));
  } else if (v == "shot") {
    ensureLaunched();
    engine::Pixmap pixels = engine::Director::instance().capture();
    if (!engine::sdl::writePng(pixels, c.args[0])) fail("a picture written to " + c.args[0], "no file");
  } else {
    // parseScript() lets no unknown verb through, so what is left here is an expect check.
    expect(c);
  }
}

void Session::monkey(uint64_t seed, int taps) {
  ensureLaunched();
  uint64_t state = seed;
  for (int t = 0; t < taps; ++t) {
    float x = 0;
    float y = 0;
    // Draws again while the point falls on the title's exit button, which would end the game. Both
    // ranges include their far edge, 0 to 480 and 0 to 320.
    do {
      x = static_cast<float>(nextRandom(state) % (kLogicalWidth + 1));
      y = static_cast<float>(nextRandom(state) % (kLogicalHeight + 1));
    } while (desktop::runningSceneClass() == "QXTitle" && onTitleExit(x, y));
    // One tap in four or so is doubled. The gap is drawn whether or not it is, so a tap uses the
    // same count of random numbers, redraws aside.
    bool twice = nextRandom(state) % 4 == 0;
    int gap = 1 + static_cast<int>(nextRandom(state) % 40);
    touch(x, y);
    if (twice) {
      frames(kDoubleGap);
      touch(x, y);
    }
    frames(gap);
  }
}

void Session::expect(const Command& c) {
  const std::string& v = c.verb;
  auto number = [&](const std::string& what, long long got) {
    // For store and calls argument 0 is the key or name and the wanted number is argument 1. If
    // the key k holds 3, expect store k 5 fails with: expected store k 5, got 3.
    if (got != c.number(v == "expect store" || v == "expect calls" ? 1 : 0))
      fail(what + " " + c.args.back(), std::to_string(got));
  };
  if (v == "expect scene") {
    ensureLaunched();
    std::string running = desktop::runningSceneClass();
    bool moving = engine::Director::instance().inTransition();
    // The right scene still fails while a transition is running, so scripts have to wait it out
    // first.
    if (running != c.args[0] || moving)
      fail("scene " + c.args[0], (running.empty() ? "no scene" : running) + (moving ? " in a transition" : ""));
  } else if (v == "expect view") {
    QXMain& g = game();
    // When the play and item states share one number, gameState cannot tell the views apart.
    if (g.statePlay == g.stateTools) fail("view " + c.args[0], "a scene with no room views");
    const std::pair<int, const char*> views[] = {{g.statePlay, "play"},
                                                 {g.stateTools, "item"},
                                                 {g.stateConcrete, "closeup"},
                                                 {g.stateHint, "hint"},
                                                 {g.stateMenu, "menu"}};
    std::string got = "state " + std::to_string(g.gameState);
    for (const auto& [id, name] : views)
      if (g.gameState == id) got = name;
    if (got != c.args[0]) fail("view " + c.args[0], got);
  } else if (v == "expect wall") {
    number("wall", game().currentStage);
  } else if (v == "expect closeup") {
    QXMain& g = game();
    if (g.gameState != g.stateConcrete || g.concreteNumber != c.number(0))
      fail("close-up " + c.args[0], g.gameState == g.stateConcrete ? "close-up " + std::to_string(g.concreteNumber)
                                                                   : std::string("no close-up"));
  } else if (v == "expect items") {
    std::vector<int> wanted;
    for (size_t i = 0; i < c.args.size(); ++i) wanted.push_back(c.number(i));
    // Compared in slot order, so a bar of 1 3 does not match expect items 3 1.
    std::vector<int> got = filledSlots(game().toolSlot);
    if (got != wanted) fail("items " + listOf(wanted), listOf(got));
  } else if (v == "expect hand") {
    number("hand", game().toolSelected);
  } else if (v == "expect coins") {
    ensureLaunched();
    number("coins", QXMain::coinCount);
  } else if (v == "expect store") {
    ensureLaunched();
    // A key never written reads as 0, as the game itself reads it.
    number("store " + c.args[0], platform_->store().getInt(c.args[0]).value_or(0));
  } else if (v == "expect calls") {
    ensureLaunched();
    number(c.args[0] + " calls", host_->calls(c.args[0]));
  }
}

}  // namespace replay
