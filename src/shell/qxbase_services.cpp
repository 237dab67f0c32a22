// Sound, the settings store and the host's methods. A platform service that is not there makes each call a no-op.

#include <string>

#include "engine/director.h"
#include "shell/qxbase.h"

namespace {

// Forwards sound, settings and host calls to the services held by the director's platform. The
// platform is asked again on each call and no service pointer is kept, so a service is tested
// right before its use. Calls that return a value give a default both when the service is absent
// and when it has no value, so a caller can't tell the two apart.
const engine::Platform& platform() {
  return engine::Director::instance().platform();
}

}  // namespace

void QXBase::setBGMVolume(float volume) {
  if (auto* audio = platform().audio) audio->setMusicVolume(volume);
}

void QXBase::setSEVolume(float volume) {
  if (auto* audio = platform().audio) audio->setEffectsVolume(volume);
}

void QXBase::playBGM(const std::string& path, bool loop) {
  if (auto* audio = platform().audio) audio->playMusic(path, loop);
}

void QXBase::loadBGM(const std::string& path) {
  if (auto* audio = platform().audio) audio->preloadMusic(path);
}

void QXBase::loadSE(const std::string& path) {
  if (auto* audio = platform().audio) audio->preloadEffect(path);
}

void QXBase::playSE(const std::string& path, bool loop) {
  auto* audio = platform().audio;
  if (audio == nullptr) return;
  audio->preloadEffect(path);
  // Without an audio service the early return leaves lastEffectId at its previous value.
  lastEffectId = audio->playEffect(path, loop);
}

void QXBase::saveInt(int value, std::string_view key) {
  if (auto* store = platform().store) store->setInt(key, value);
}

int QXBase::loadInt(std::string_view key) {
  return loadIntOr(key, 0);
}

int QXBase::loadIntOr(std::string_view key, int fallback) {
  auto* store = platform().store;
  if (store == nullptr) return fallback;
  // The fallback replaces only a missing entry: a stored 0 comes back as 0 even when the fallback
  // is 20.
  return store->getInt(key).value_or(fallback);
}

void QXBase::saveInt(int value, int key) {
  // The number becomes its decimal text, so key 7 and key "7" name the same entry.
  saveInt(value, std::to_string(key));
}

int QXBase::loadInt(int key) {
  return loadInt(std::to_string(key));
}

void QXBase::saveFloat(int value, std::string_view key) {
  if (auto* store = platform().store) store->setFloat(key, static_cast<float>(value));
}

float QXBase::loadFloat(std::string_view key) {
  auto* store = platform().store;
  if (store == nullptr) return 0.0f;
  return store->getFloat(key).value_or(0.0f);
}

void QXBase::saveData() {
  saveInt(5, "save");
}

void QXBase::loadData() {
  savedData = loadInt("save");
}

void QXBase::javaStaticVoidMethod(std::string_view name) {
  if (auto* host = platform().host) host->callVoid(name);
}

int QXBase::javaStaticIntMethod(std::string_view name) {
  auto* host = platform().host;
  if (host == nullptr) return 0;
  return host->callInt(name).value_or(0);
}

void QXBase::vibrate() {
  javaStaticVoidMethod("vibrateHandler");
}
