// Puts the programs' installed icons side by side for docs/icons.png, one program a row on a grey
// ground, from the PNG files their generators wrote (so that it links none of the designs):
//   make_icon_sheet <folder> <id prefix> <program>...   writes <folder>/icons.png
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphics/headless/png_file.h"

namespace {

// The sheet's columns from left to right. kLargest must equal the largest entry, since it sets the
// height of a row and the base line its icons stand on.
constexpr int kSheetSizes[] = {16, 24, 32, 48, 64};
constexpr int kLargest = 64;
constexpr int kGap = 12;

// Insists on a picture of exactly size x size, because main copies that many pixels without
// checking the dimensions again.
graphics::RgbImage ReadIcon(const std::filesystem::path& folder, const std::string& idPrefix,
                            const std::string& program, int size) {
  const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
  const std::filesystem::path path =
      folder / "hicolor" / sizeName / "apps" / (idPrefix + "." + program + ".png");
  std::optional<graphics::RgbImage> icon = graphics::ReadPng(path.string());
  if (!icon || icon->width != size || icon->height != size) {
    throw std::runtime_error("no " + sizeName + " icon at " + path.string());
  }
  // The optional is not itself the return type, so without the move its pixels would be copied.
  return std::move(*icon);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_icon_sheet <folder> <id prefix> <program>...\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    const std::vector<std::string> programs(argv + 3, argv + argc);
    int width = kGap;
    // One gap comes first and another follows each icon: 12 + 184 + 5 * 12 = 256 pixels.
    for (int size : kSheetSizes) width += size + kGap;
    const int height = kGap + int(programs.size()) * (kLargest + kGap);
    std::vector<graphics::Rgb> sheet(std::size_t(width) * height, graphics::Rgb{96, 96, 112});
    int top = kGap;
    for (const std::string& program : programs) {
      int left = kGap;
      for (int size : kSheetSizes) {
        const graphics::RgbImage icon = ReadIcon(folder, argv[2], program, size);
        for (int y = 0; y < size; ++y) {
          for (int x = 0; x < size; ++x) {
            // Icons are aligned at the bottom of their row: a 16-pixel icon starts 48 pixels below
            // the top, a 64-pixel one at the top.
            sheet[std::size_t(top + kLargest - size + y) * width + left + x] =
                icon.pixels[std::size_t(y) * size + x];
          }
        }
        left += size + kGap;
      }
      top += kLargest + kGap;
    }
    // Written only after every icon has been read, so a failed read leaves an existing icons.png
    // as it was.
    graphics::WritePng((folder / "icons.png").string(), width, height, sheet);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_icon_sheet: %s\n", error.what());
    return 1;
  }
  return 0;
}
