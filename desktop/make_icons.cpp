// Draws one program's icon in the headless window and writes what installing and its window need.
// Built once for each program, linked with that program's design alone (icon_design.h):
//   make_<program>_icon <folder> <id prefix>
//     <folder>/hicolor/<S>x<S>/apps/<id prefix>.<program>.png  S = 16, 22, 24, 32, 48, 64, 128, 256
//     <folder>/<program>_window_icon.cpp                       the 64-pixel icon as a pixel array
// Up to 64 pixels each size is drawn at that size; 128 and 256 are the 64-pixel drawing enlarged
// two and four times, each pixel a square block as in a scaled window.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/window_icon.h"
#include "desktop/icon_design.h"
#include "graphics/headless/headless_window.h"
#include "graphics/headless/png_file.h"

namespace {

using desktop::kIconDesign;

struct IconSize {
  int size;
  int drawnAt;
};
constexpr IconSize kSizes[] = {{16, 16}, {22, 22}, {24, 24},  {32, 32},
                               {48, 48}, {64, 64}, {128, 64}, {256, 64}};

// The icon drawn at `drawn` pixels and enlarged to `size`.
std::vector<graphics::Rgb> IconPixels(int drawn, int size) {
  graphics::HeadlessWindow window;
  std::int16_t driver = graphics::kDriver256Colours, mode = graphics::kMode800x600;
  window.OpenGraphWindow(driver, mode, kIconDesign.program);
  kIconDesign.draw(window, drawn);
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

void WriteWindowIcon(const std::filesystem::path& path) {
  std::ofstream out(path);
  out << "// Made by make_" << kIconDesign.program << "_icon from desktop/" << kIconDesign.program
      << "_icon.cpp; do not edit.\n"
         "#include \"app/window_icon.h\"\n\n"
         "namespace app {\nnamespace {\n\n"
         "const std::uint32_t kIcon[] = {";
  int column = 0;
  for (const graphics::Rgb& c : IconPixels(app::kWindowIconSize, app::kWindowIconSize)) {
    char word[16];
    std::snprintf(word, sizeof word, "0x%08x,",
                  0xff000000u | unsigned(c.red) << 16 | unsigned(c.green) << 8 | unsigned(c.blue));
    out << (column++ % 8 == 0 ? "\n    " : " ") << word;
  }
  out << "\n};\n\n"
         "}  // namespace\n\n"
         "std::span<const std::uint32_t> WindowIcon() { return kIcon; }\n\n"
         "}  // namespace app\n";
  if (!out) throw std::runtime_error("could not write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program(kIconDesign.program);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_%s_icon <folder> <id prefix>\n", program.c_str());
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    for (const IconSize& s : kSizes) {
      const std::string sizeName = std::to_string(s.size) + "x" + std::to_string(s.size);
      const std::filesystem::path apps = folder / "hicolor" / sizeName / "apps";
      std::filesystem::create_directories(apps);
      graphics::WritePng((apps / (std::string(argv[2]) + "." + program + ".png")), s.size, s.size,
                         IconPixels(s.drawnAt, s.size));
    }
    WriteWindowIcon(folder / (program + "_window_icon.cpp"));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_%s_icon: %s\n", program.c_str(), error.what());
    return 1;
  }
  return 0;
}
