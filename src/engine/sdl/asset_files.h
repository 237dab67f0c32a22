#pragma once
// Reads assets below one root folder; a path that is absolute or climbs with ".." is refused.

#include <filesystem>

#include "engine/platform.h"

namespace engine::sdl {

// True when a relative asset path stays inside its root (no leading '/', no ".." component, not empty).
bool isSafeAssetPath(std::string_view relativePath);

class AssetFiles : public Files {
 public:
  explicit AssetFiles(std::filesystem::path root) : root_(std::move(root)) {}
  std::optional<std::string> read(std::string_view relativePath) override;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace engine::sdl
