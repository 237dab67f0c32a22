/*
 * Ties renderer textures to shared handles and caches them by asset path. A lookup tries the live
 * textures, then those put aside, then the known failures, and only then reads and decodes;
 * preload passes over the same three sets and ends in the same store step. Removal moves a kept
 * picture aside instead of dropping it. Handles can outlive their renderer, so their destructor
 * consults a process-wide list of retired ones.
 */
#include "engine/texture.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

namespace engine {

namespace {
// Never freed: textures may be destroyed during static destruction, after any ordinary static has gone.
std::vector<Renderer*>& retired() {
  static auto* renderers = new std::vector<Renderer*>;
  return *renderers;
}
bool isRetired(Renderer* renderer) {
  const auto& list = retired();
  return std::find(list.begin(), list.end(), renderer) != list.end();
}
}  // namespace

void retireRenderer(Renderer* renderer) {
  if (renderer && !isRetired(renderer)) retired().push_back(renderer);
}

// Renderers are known by address only, and a new one may be allocated where a retired one was.
// Left in the list, it would never be asked to destroy its textures.
void reviveRenderer(Renderer* renderer) {
  std::erase(retired(), renderer);
}

Texture::Texture(TextureId id, int width, int height, Renderer* owner)
    : id_(id), width_(width), height_(height), owner_(owner) {}

Texture::~Texture() {
  if (owner_ && id_ != 0 && !isRetired(owner_)) owner_->destroyTexture(id_);
}

TexturePtr makeTexture(Renderer& renderer, const Pixmap& pixels) {
  if (pixels.empty()) return nullptr;
  TextureId id = renderer.createTexture(pixels);
  if (id == 0) return nullptr;
  return std::make_shared<Texture>(id, pixels.width, pixels.height, &renderer);
}

// A view without a copy: the string must stay alive and unchanged while the span is used.
static std::span<const uint8_t> asBytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

void TextureCache::reportMissing(const std::string& path) {
  // The path is recorded even without a reporter, because addImage and preload also use this set
  // to skip pictures that failed.
  if (missing_.insert(path).second && platform_.reporter) platform_.reporter->missingAsset(path);
}

std::optional<std::string> TextureCache::readBytes(const std::string& path) {
  if (!platform_.files) return std::nullopt;
  return platform_.files->read(path);
}

TexturePtr TextureCache::store(const std::string& path, const std::optional<Pixmap>& pixels) {
  // No pixels, no renderer and a refused texture all end as nullptr and count as missing.
  TexturePtr texture = pixels && platform_.renderer ? makeTexture(*platform_.renderer, *pixels) : nullptr;
  if (!texture) {
    reportMissing(path);
    return nullptr;
  }
  textures_[path] = texture;
  return texture;
}

TexturePtr TextureCache::addImage(const std::string& path) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  if (auto it = aside_.find(path); it != aside_.end()) {
    // Moved out first, since erasing the entry destroys what it holds.
    TexturePtr texture = std::move(it->second);
    aside_.erase(it);
    return textures_[path] = std::move(texture);
  }
  if (missing_.count(path)) return nullptr;  // a picture that failed once is not read again every frame
  auto bytes = readBytes(path);
  std::optional<Pixmap> pixels;
  if (bytes && platform_.images) pixels = platform_.images->decode(asBytes(*bytes));
  return store(path, pixels);
}

void TextureCache::preload(const std::vector<std::string>& paths) {
  // Files and renderer are used on this thread only; the decoder is the one part that runs in parallel. Each
  // picture goes to the renderer as soon as it is decoded, and the workers stay only a few pictures ahead, so that
  // a long list never holds all its pixels at once.
  std::vector<std::string> todo;
  for (const auto& path : paths) {
    if (textures_.count(path) || aside_.count(path) || missing_.count(path)) continue;
    // A path listed twice would otherwise be read and decoded twice.
    if (std::find(todo.begin(), todo.end(), path) != todo.end()) continue;
    todo.push_back(path);
  }
  if (todo.empty()) return;
  std::vector<std::optional<std::string>> bytes;
  bytes.reserve(todo.size());
  for (const auto& path : todo) bytes.push_back(readBytes(path));
  if (!platform_.images) {
    for (const auto& path : todo) store(path, std::nullopt);
    return;
  }
  // hardware_concurrency may return 0, hence the lower bound. With 16 cores and 3 pictures, 3
  // workers start.
  const size_t workers = std::min<size_t>(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8), todo.size());
  const size_t ahead = 2 * workers;  // decoded pictures waiting for the renderer, at most
  std::vector<std::optional<Pixmap>> pixels(todo.size());
  std::vector<bool> done(todo.size(), false);
  std::mutex mutex;
  std::condition_variable changed;
  size_t next = 0;    // the next picture a worker takes
  size_t stored = 0;  // pictures handed to the renderer, in order
  auto work = [&] {
    std::unique_lock lock(mutex);
    while (true) {
      // With 4 workers ahead is 8: pictures 0 to 7 may be taken before any is stored, and storing
      // picture 0 frees number 8. The first condition wakes idle workers so that they can leave.
      changed.wait(lock, [&] { return next >= todo.size() || next < stored + ahead; });
      if (next >= todo.size()) return;
      size_t i = next++;
      // Index i now belongs to this worker alone, so its bytes can be decoded and freed without
      // the lock.
      lock.unlock();
      std::optional<Pixmap> decoded;
      if (bytes[i]) decoded = platform_.images->decode(asBytes(*bytes[i]));
      bytes[i].reset();
      lock.lock();
      pixels[i] = std::move(decoded);
      // Set under the lock: vector<bool> packs its flags, so neighbouring ones share memory.
      done[i] = true;
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  for (size_t i = 0; i < workers; ++i) threads.emplace_back(work);
  for (size_t i = 0; i < todo.size(); ++i) {
    std::optional<Pixmap> picture;
    {
      std::unique_lock lock(mutex);
      // Workers may finish in any order, but storing follows the list. This cannot stall: picture
      // i is always within the window, as stored equals i here and ahead is at least 2.
      changed.wait(lock, [&] { return done[i]; });
      picture = std::move(pixels[i]);
    }
    // Done outside the lock, so decoding goes on meanwhile.
    store(todo[i], picture);
    // Freed before stored moves on, or one more picture than the limit could be in memory.
    picture.reset();
    {
      std::lock_guard lock(mutex);
      stored = i + 1;
    }
    changed.notify_all();
  }
  for (auto& t : threads) t.join();
}

void TextureCache::removeTexture(const TexturePtr& texture) {
  if (!texture) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second == texture) {
      // Has to come before the erase, which ends the life of both references.
      putAside(it->first, it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& path) {
  auto it = textures_.find(path);
  if (it == textures_.end()) return;
  putAside(it->first, it->second);
  textures_.erase(it);
}

void TextureCache::putAside(const std::string& path, const TexturePtr& texture) {
  if (isKept(path)) aside_[path] = texture;
}

bool TextureCache::isKept(const std::string& path) const {
  return std::any_of(kept_.begin(), kept_.end(), [&](const auto& list) { return list.second.count(path) > 0; });
}

void TextureCache::keep(const std::string& list, const std::vector<std::string>& paths) {
  // The new list is in place before the old paths are checked. Going from {a, b} to {b, c} drops a
  // from aside_ unless another list names it, while b stays.
  std::unordered_set<std::string> before = std::exchange(kept_[list], {paths.begin(), paths.end()});
  for (const std::string& path : before) {
    if (!isKept(path)) aside_.erase(path);
  }
}

void TextureCache::removeAll() {
  textures_.clear();
  aside_.clear();
  kept_.clear();
  missing_.clear();  // a fresh start may find what was missing
}

}  // namespace engine
