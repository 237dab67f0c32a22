#pragma once
// Textures live as long as something holds them: the cache, a sprite, a label. Evicting a texture from the cache
// therefore never invalidates a sprite that still shows it.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform.h"

namespace engine {

class Texture {
 public:
  // With an owner, the renderer's texture is destroyed together with this object.
  Texture(TextureId id, int width, int height, Renderer* owner = nullptr);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  TextureId id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  TextureId id_;
  int width_;
  int height_;
  Renderer* owner_;
};

using TexturePtr = std::shared_ptr<Texture>;

// After retireRenderer, textures made by that renderer no longer destroy through it (it is going away, and textures
// held past the game's end must not call it); reviveRenderer undoes that for a renderer starting to serve.
void retireRenderer(Renderer* renderer);
void reviveRenderer(Renderer* renderer);

// Makes a texture owned by the renderer that created it; nullptr when the pixels are empty or refused.
TexturePtr makeTexture(Renderer& renderer, const Pixmap& pixels);

// Asset path -> texture, loaded on first use and shared afterwards.
class TextureCache {
 public:
  // The files, the decoder, the renderer and the reporter to use; the pointers must outlive the cache's use.
  void setPlatform(const Platform& platform) { platform_ = platform; }
  // nullptr (reported once per path to the platform's Reporter) when the picture cannot be read or decoded.
  TexturePtr addImage(const std::string& path);
  // Decodes several pictures on worker threads and caches them; pictures already cached are skipped.
  void preload(const std::vector<std::string>& paths);
  void removeTexture(const TexturePtr& texture);
  void removeTextureForKey(const std::string& path);
  void removeAll();  // also forgets which pictures were missing and which are kept
  size_t size() const { return textures_.size(); }

  // Pictures the game comes back to after every room (the room select, the set every screen shares): removing one
  // only puts its texture aside, and the next load takes it up again instead of decoding the file anew. Each caller
  // names its list; a new list under that name replaces the old one (another language's pictures, say), and what no
  // list keeps any more is let go.
  void keep(const std::string& list, const std::vector<std::string>& paths);
  size_t asideCount() const { return aside_.size(); }

 private:
  std::optional<std::string> readBytes(const std::string& path);
  TexturePtr store(const std::string& path, const std::optional<Pixmap>& pixels);
  void reportMissing(const std::string& path);
  void putAside(const std::string& path, const TexturePtr& texture);

  Platform platform_;
  std::unordered_map<std::string, TexturePtr> textures_;
  std::unordered_set<std::string> missing_;  // paths already reported, so each is reported once
  bool isKept(const std::string& path) const;
  std::unordered_map<std::string, std::unordered_set<std::string>> kept_;  // list name -> paths
  std::unordered_map<std::string, TexturePtr> aside_;  // kept pictures removed since their last load
};

}  // namespace engine
