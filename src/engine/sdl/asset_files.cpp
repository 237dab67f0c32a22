/*
 * Loads a file below the root as one string of bytes, once its path has passed a check made on the
 * text alone.
 */
#include "engine/sdl/asset_files.h"

#include <fstream>
#include <sstream>

namespace engine::sdl {

bool isSafeAssetPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    // Whole components are compared, so "a/.." is refused while "a..b/c" passes.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> AssetFiles::read(std::string_view relativePath) {
  if (!isSafeAssetPath(relativePath)) return std::nullopt;
  std::ifstream in(root_ / std::filesystem::path(relativePath), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file sets a failure flag on bytes only, so it still reads as an empty string.
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

}  // namespace engine::sdl
