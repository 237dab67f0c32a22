// Writing pictures: PNG keeps alpha, JPEG is opaque (alpha is flattened over the picture's own colours).
#pragma once

#include <cairo.h>

#include <cstddef>
#include <string>

namespace art {

// Both answer the file size in bytes and throw std::runtime_error when the file cannot be written.
size_t writePng(cairo_surface_t* s, const std::string& path);
size_t writeJpeg(cairo_surface_t* s, const std::string& path, int quality = 88);

}  // namespace art
