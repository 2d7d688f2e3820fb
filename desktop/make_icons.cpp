// Draws each program's icon in the headless window and writes what installing and the window
// need: make_icons <folder> <id prefix>
//   <folder>/hicolor/<S>x<S>/apps/<id prefix>.<program>.png   S = 16, 22, 24, 32, 48, 64, 128, 256
//   <folder>/window_icons.cpp                                 the 64-pixel icons as pixel arrays
//   <folder>/icons.png                                        the sheet of docs/icons.png
// Up to 64 pixels each size is drawn at that size; 128 and 256 are the 64-pixel drawing enlarged
// two and four times, each pixel a square block as in a scaled window.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/window_icon.h"
#include "desktop/icon_designs.h"
#include "graphics/headless/headless_window.h"
#include "graphics/headless/png_file.h"

namespace {

struct IconSize {
  int size;
  int drawnAt;
};
constexpr IconSize kSizes[] = {{16, 16}, {22, 22}, {24, 24},  {32, 32},
                               {48, 48}, {64, 64}, {128, 64}, {256, 64}};

// The icon drawn at `drawn` pixels and enlarged to `size`.
std::vector<graphics::Rgb> IconPicture(std::string_view program, int drawn, int size) {
  graphics::HeadlessWindow window;
  std::int16_t driver = graphics::kDriver256Colours, mode = graphics::kMode800x600;
  window.OpenGraphWindow(driver, mode, program);
  desktop::DrawIcon(window, program, drawn);
  const std::vector<graphics::Rgb> surface = window.ShownPicture();
  const int factor = size / drawn;
  std::vector<graphics::Rgb> icon;
  icon.reserve(std::size_t(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      icon.push_back(surface[std::size_t(y / factor) * graphics::kSurfaceWidth + x / factor]);
    }
  }
  return icon;
}

void WriteWindowIcons(const std::filesystem::path& path) {
  std::ofstream out(path);
  out << "// Made by make_icons from desktop/icon_designs.cpp; do not edit.\n"
         "#include \"app/window_icon.h\"\n\n"
         "namespace app {\nnamespace {\n\n";
  for (std::string_view program : desktop::kIconPrograms) {
    out << "const std::uint32_t k_" << program << "[] = {";
    int column = 0;
    for (const graphics::Rgb& c :
         IconPicture(program, app::kWindowIconSize, app::kWindowIconSize)) {
      char word[16];
      std::snprintf(
          word, sizeof word, "0x%08x,",
          0xff000000u | unsigned(c.red) << 16 | unsigned(c.green) << 8 | unsigned(c.blue));
      out << (column++ % 8 == 0 ? "\n    " : " ") << word;
    }
    out << "\n};\n\n";
  }
  out << "}  // namespace\n\n"
         "std::span<const std::uint32_t> WindowIcon(std::string_view program) {\n";
  for (std::string_view program : desktop::kIconPrograms) {
    out << "  if (program == \"" << program << "\") return k_" << program << ";\n";
  }
  out << "  return {};\n}\n\n}  // namespace app\n";
  if (!out) throw std::runtime_error("could not write " + path.string());
}

// Each program's icons side by side on a grey ground, one program a row.
void WriteSheet(const std::filesystem::path& path) {
  constexpr int kSheetSizes[] = {16, 24, 32, 48, 64};
  constexpr int kGap = 12;
  int width = kGap;
  for (int size : kSheetSizes) width += size + kGap;
  const int height = kGap + int(std::size(desktop::kIconPrograms)) * (64 + kGap);
  std::vector<graphics::Rgb> sheet(std::size_t(width) * height, graphics::Rgb{96, 96, 112});
  int top = kGap;
  for (std::string_view program : desktop::kIconPrograms) {
    int left = kGap;
    for (int size : kSheetSizes) {
      const std::vector<graphics::Rgb> icon = IconPicture(program, size, size);
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          sheet[std::size_t(top + 64 - size + y) * width + left + x] =
              icon[std::size_t(y) * size + x];
        }
      }
      left += size + kGap;
    }
    top += 64 + kGap;
  }
  graphics::WritePng(path.string(), width, height, sheet);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icons <folder> <id prefix>\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    for (std::string_view program : desktop::kIconPrograms) {
      for (const IconSize& s : kSizes) {
        const std::string sizeName = std::to_string(s.size) + "x" + std::to_string(s.size);
        const std::filesystem::path apps = folder / "hicolor" / sizeName / "apps";
        std::filesystem::create_directories(apps);
        graphics::WritePng((apps / (std::string(argv[2]) + "." + std::string(program) + ".png")),
                           s.size, s.size, IconPicture(program, s.drawnAt, s.size));
      }
    }
    WriteWindowIcons(folder / "window_icons.cpp");
    WriteSheet(folder / "icons.png");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_icons: %s\n", error.what());
    return 1;
  }
  return 0;
}
