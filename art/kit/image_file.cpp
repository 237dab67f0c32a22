/*
 * Saves a cairo image surface as PNG or JPEG, making the parent folders first and measuring the
 * closed file at the end. PNG goes straight through cairo, while JPEG is fed to libjpeg one
 * converted row at a time.
 */
#include "kit/image_file.h"

#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

size_t fileSize(const std::string& path) {
  return static_cast<size_t>(std::filesystem::file_size(path));
}

void makeParent(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent, and there is no folder to create for it.
  if (!parent.empty()) std::filesystem::create_directories(parent);
}

}  // namespace

size_t writePng(cairo_surface_t* s, const std::string& path) {
  makeParent(path);
  if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
  return fileSize(path);
}

size_t writeJpeg(cairo_surface_t* s, const std::string& path, int quality) {
  makeParent(path);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  // Pending drawing must reach the pixels before they are read directly.
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s);
  int h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  jpeg_compress_struct j;
  jpeg_error_mgr err;
  j.err = jpeg_std_error(&err);
  jpeg_create_compress(&j);
  jpeg_stdio_dest(&j, f);
  j.image_width = w;
  j.image_height = h;
  j.input_components = 3;
  j.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; quality and sampling
  // follow, since this call would overwrite them.
  jpeg_set_defaults(&j);
  jpeg_set_quality(&j, quality, TRUE);
  // Full-resolution colour: the pictures have fine coloured detail that chroma subsampling smears.
  j.comp_info[0].h_samp_factor = j.comp_info[0].v_samp_factor = 1;
  j.optimize_coding = TRUE;
  jpeg_start_compress(&j, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  // jpeg_write_scanlines advances next_scanline, which both ends the loop and picks the source
  // row. Rows are found by stride, as cairo may pad them.
  while (j.next_scanline < j.image_height) {
    // A pixel is one native 32-bit value with alpha on top: 0xff8040c0 gives red 128, green 64 and
    // blue 192.
    const uint32_t* px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(j.next_scanline) * stride);
    for (int i = 0; i < w; i++) {
      // Premultiplied pixels over black are exactly their stored values; a JPEG picture is opaque anyway.
      row[3 * i] = (px[i] >> 16) & 255;
      row[3 * i + 1] = (px[i] >> 8) & 255;
      row[3 * i + 2] = px[i] & 255;
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&j, &r, 1);
  }
  jpeg_finish_compress(&j);
  jpeg_destroy_compress(&j);
  // Finishing writes libjpeg's last bytes and closing flushes them to disk; measured earlier, the
  // size could come out short.
  std::fclose(f);
  return fileSize(path);
}

}  // namespace art
