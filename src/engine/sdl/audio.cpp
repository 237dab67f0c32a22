/*
 * Plays music and effects through SDL_mixer, keeping each loaded sound in a map by path until the
 * object goes. The play and preload calls share two loaders, music and effect, which read through
 * Files on first use and remember failures as null, so a bad path is read and reported once.
 * Whether the mixer can be used is held in opened_, which the constructor settles by trying a real
 * device first and then SDL's dummy driver.
 */
#include "engine/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log.h"

namespace engine::sdl {

namespace {

// Sound libraries below SDL print their own complaints when a machine has no sound card; the one line the
// caller logs says it better, so their stderr is muted while the device opens.
class MutedStderr {
 public:
  MutedStderr() : saved_(dup(STDERR_FILENO)) {
    // Text already buffered must go out before the descriptor is switched, or it would end up in
    // /dev/null.
    std::fflush(stderr);
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~MutedStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

bool openMixer() {
  MutedStderr muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  // Shutting the subsystem down lets the next openMixer call pick a driver afresh, which the
  // constructor's fallback relies on.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

int mixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(Files& files, Reporter* reporter) : files_(files), reporter_(reporter) {
  Mix_Init(MIX_INIT_MP3);
  opened_ = openMixer();
  if (!opened_) {
    engine::log("no audio device (%s); playing silently", SDL_GetError());
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    opened_ = openMixer();
    silent_ = true;
  }
  // At most 16 effects sound at once; with all channels busy playEffect returns 0.
  if (opened_) Mix_AllocateChannels(16);
}

SdlAudio::~SdlAudio() {
  if (opened_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  // Sounds are freed while the mixer is still open, and before music_ drops the bytes they stream
  // from.
  for (auto& [path, m] : music_) Mix_FreeMusic(m.music);
  for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
  if (opened_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
}

void SdlAudio::missing(const std::string& path) {
  engine::log("cannot load sound %s: %s", path.c_str(), opened_ ? Mix_GetError() : "no mixer");
  if (reporter_) reporter_->missingAsset(path);
}

Mix_Music* SdlAudio::music(const std::string& path) {
  auto it = music_.find(path);
  if (it != music_.end()) return it->second.music;
  // The entry is made before the load, so a failure stays behind as null. A std::map does not move
  // its entries, which keeps the address of the bytes valid for streaming.
  Music& entry = music_[path];
  if (auto bytes = files_.read(path); bytes && opened_) {
    entry.bytes = std::move(*bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(entry.bytes.data(), static_cast<int>(entry.bytes.size()));
    entry.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
  }
  if (!entry.music) missing(path);
  return entry.music;
}

Mix_Chunk* SdlAudio::effect(const std::string& path) {
  auto it = effects_.find(path);
  if (it != effects_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto bytes = files_.read(path); bytes && opened_) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // decoded whole, so the bytes may go
  }
  if (!chunk) missing(path);
  effects_[path] = chunk;
  return chunk;
}

void SdlAudio::preloadMusic(const std::string& path) {
  music(path);
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
  Mix_Music* m = music(path);
  playing_ = path;
  paused_ = false;
  if (!m) {
    // A track that fails to load still silences the previous one, and playing_ names the new path.
    if (opened_) Mix_HaltMusic();
    return;
  }
  Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlAudio::pauseMusic() {
  paused_ = true;
  if (opened_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
  paused_ = false;
  if (opened_) Mix_ResumeMusic();
}

void SdlAudio::setMusicVolume(float volume) {
  if (opened_) Mix_VolumeMusic(mixVolume(volume));
}

void SdlAudio::preloadEffect(const std::string& path) {
  effect(path);
}

int SdlAudio::playEffect(const std::string& path, bool loop) {
  Mix_Chunk* chunk = effect(path);
  if (!chunk) return 0;
  // The count here is of repeats, so 0 plays once, whereas Mix_PlayMusic takes 1 for a single
  // pass.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return 0;
  Mix_Volume(channel, effectsVolume_);
  return channel + 1;  // 0 stays "no effect"
}

void SdlAudio::setEffectsVolume(float volume) {
  // Kept even without a mixer; 0.5 becomes 64 of 128.
  effectsVolume_ = mixVolume(volume);
  if (opened_) Mix_Volume(-1, effectsVolume_);
}

}  // namespace engine::sdl
