/*
 * Pixels pass between vectors of Rgb and PNG files through libpng's simplified interface. A failed
 * write throws, while a failed read returns nothing, so a caller can treat an absent picture as an
 * ordinary case.
 */
#include "graphics/headless/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "graphics/headless/headless_window.h"

namespace graphics {

static_assert(sizeof(Rgb) == 3, "pixels are handed to libpng as packed RGB");

namespace {
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

void WritePng(const std::string& path, int width, int height, const std::vector<Rgb>& pixels) {
  // libpng receives only a pointer and a row length, so a shorter vector would be read past its
  // end. Widening the width first keeps the product from overflowing int.
  if (pixels.size() != std::size_t(width) * height) throw std::runtime_error("picture size");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_RGB;
  // The row length is three bytes a pixel, 2400 for a width of 800.
  if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), width * 3, nullptr)) {
    throw std::runtime_error("cannot write " + path + ": " + image.message);
  }
}

std::optional<RgbImage> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Set between the two read calls, this makes libpng convert grey or palette files to RGB, which
  // the buffer size below relies on.
  image.format = PNG_FORMAT_RGB;
  RgbImage picture{int(image.width), int(image.height), {}};
  picture.pixels.resize(std::size_t(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

// Here rather than with the rest of the headless window, so that a build without libpng (the
// browser's) can use the window.
void HeadlessWindow::SaveShownPng(const std::string& path) const {
  WritePng(path, kSurfaceWidth, kSurfaceHeight, ShownPicture());
}

}  // namespace graphics
