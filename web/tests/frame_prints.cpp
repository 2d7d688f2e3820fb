// Prints a fingerprint of every picture the programs show for a fixed run of input, one line per
// picture, so that the desktop build and the WebAssembly build (run by Node) can be compared line
// by line: any pixel that the two builds' arithmetic or glyphs draw differently changes a line.
//   frame_prints scenes          lifegame, trigstudy, funcplot, formula slides and every glyph,
//                                frame by frame
//   frame_prints lifegame        lifegame under the commands on standard input (see RunScript)
//   frame_prints speed           frames per second of lifegame and trigstudy, headless
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "funcplot/formula_slide.h"
#include "funcplot/funcplot_screen.h"
#include "graphics/core/embedded_font.h"
#include "graphics/core/glyph_source.h"
#include "graphics/core/key_codes.h"
#include "graphics/headless/headless_window.h"
#include "lifegame/cell_geometry.h"
#include "lifegame/lifegame_screen.h"
#include "trigstudy/trigstudy_screen.h"
#include "web/tests/picture_hash.h"

namespace {

using graphics::HeadlessWindow;
namespace keys = graphics::keys;

std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | c >> 6);
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | c >> 12);
    out += char(0x80 | (c >> 6 & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | c >> 18);
    out += char(0x80 | (c >> 12 & 0x3F));
    out += char(0x80 | (c >> 6 & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
  return out;
}

void Print(const std::string& scene, int index, const HeadlessWindow& window) {
  std::printf("%s %d %08x\n", scene.c_str(), index, web::PictureHash(window.ShownPicture()));
}

// Clicks, a drag, Shift and Ctrl clicks, steps by space and by the right button, a two-code key;
// one input per frame, as a person's hand gives them at these frame rates.
void LifegameScene() {
  HeadlessWindow window;
  std::vector<std::function<void(HeadlessWindow&)>> frames;
  const auto at = [](int column, int row, std::uint16_t buttons) {
    return [=](HeadlessWindow& w) {
      w.MovePointer(lifegame::CellMiddle(column), lifegame::CellMiddle(row));
      w.SetButtons(buttons);
    };
  };
  const auto none = [](HeadlessWindow&) {};
  frames = {none, none};
  for (auto [column, row] : std::vector<std::pair<int, int>>{{11, 10}, {12, 11}, {10, 12}}) {
    frames.push_back(at(column, row, graphics::kLeftButton));
    frames.push_back(at(column, row, 0));
  }
  for (int column = 10; column <= 14; ++column) frames.push_back(at(column, 12, 1));  // a drag
  frames.push_back(at(14, 12, 0));
  frames.push_back(at(30, 20, graphics::kLeftButton | graphics::kShiftHeld));
  frames.push_back(at(30, 20, 0));
  frames.push_back(at(31, 20, graphics::kLeftButton | graphics::kCtrlHeld));
  frames.push_back(at(32, 20, graphics::kLeftButton | graphics::kCtrlHeld));  // the same press
  frames.push_back(at(32, 20, 0));
  for (int step = 0; step < 3; ++step) {
    frames.push_back([](HeadlessWindow& w) { w.PressKey(keys::kSpace); });
    frames.push_back(none);
  }
  for (int step = 0; step < 5; ++step) frames.push_back(at(0, 0, graphics::kRightButton));
  frames.push_back(at(0, 0, 0));
  frames.push_back([](HeadlessWindow& w) { w.PressTwoCodeKey(keys::kUp); });
  frames.push_back(none);
  frames.push_back(none);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    window.AtShownPage(int(i) + 1, [&, i](HeadlessWindow& w) {
      Print("lifegame", int(i) + 1, w);
      frames[i](w);
    });
  }
  window.AtShownPage(int(frames.size()) + 1, [](HeadlessWindow& w) {
    Print("lifegame", -1, w);
    w.PressKey(keys::kEscape);
  });
  lifegame::RunLifeGame(window);
}

// The pointer at every column of the surface, one per frame.
void TrigstudyScene() {
  HeadlessWindow window;
  window.MovePointer(0, 300);
  for (int x = 0; x <= 800; ++x) {
    window.AtShownPage(x + 2, [x](HeadlessWindow& w) {
      // The page shown now was drawn in the previous frame, with the pointer at x - 1.
      if (x > 0) Print("trigstudy", x - 1, w);
      if (x < 800) w.MovePointer(x, 300 + x % 7);
      if (x == 800) w.PressKey('q');
    });
  }
  trigstudy::RunTrigStudy(window);
}

// The six slides, first one key each, then with a two-code key (which counts twice) first.
void FuncplotScene(const std::string& scene, bool twoCodeFirst) {
  HeadlessWindow window;
  for (int slide = 1; slide <= 7; ++slide) {
    window.AtNextKey(slide, [&, slide](HeadlessWindow& w) {
      Print(scene, slide, w);
      if (slide == 1 && twoCodeFirst) {
        w.PressTwoCodeKey(keys::kRight);
      } else if (!w.Keys().Waiting()) {
        w.PressKey('a');
      }
    });
  }
  funcplot::RunFuncPlot(window);
}

// Slides of the user's formulas, in the written-out and the pupils' notation: the reader and its
// values are the same code in both builds.
void FormulaScene() {
  using funcplot::PlotRange;
  constexpr double pi = std::numbers::pi;
  struct Case {
    const char* text;
    PlotRange x;
    std::optional<PlotRange> y;
  };
  const Case cases[] = {
      {"sin(x)/x", funcplot::kDefaultXRange, std::nullopt},
      {"tan(x)", {-2 * pi, 2 * pi}, PlotRange{-3, 3}},
      {"x^3 - 2*x", {-2, 2}, std::nullopt},
      {"x\u00B3 - 2x", {-2, 2}, std::nullopt},
      {"\u221A(x+1) + |x| - 2", funcplot::kDefaultXRange, std::nullopt},
      {"sin(4\u03C0x) e^-x\u00B2", {-2, 2}, std::nullopt},
      {"log(x) + 1/((x-2)(x+3))", {-5, 5}, PlotRange{-4, 4}},
      {"rint(x) + sign(x)/2 + max(x, 1, -x)^0.5", funcplot::kDefaultXRange, std::nullopt},
  };
  std::vector<funcplot::FormulaSlide> slides;
  for (const Case& c : cases) {
    auto formula = funcplot::Formula::Parse(c.text);
    if (!std::holds_alternative<funcplot::Formula>(formula)) {
      std::printf("formulas cannot read %s\n", c.text);
      return;
    }
    slides.push_back({c.text, std::get<funcplot::Formula>(formula), c.x, c.y,
                      funcplot::FormulaColour(slides.size())});
  }
  std::vector<funcplot::SlideDrawing> drawings;
  for (const funcplot::FormulaSlide& slide : slides) {
    drawings.push_back([&slide](graphics::Platform& p) { funcplot::PlotFormulaSlide(p, slide); });
  }
  HeadlessWindow window;
  for (std::size_t n = 1; n <= slides.size(); ++n) {
    window.AtNextKey(int(n), [n](HeadlessWindow& w) {
      Print("formulas", int(n), w);
      w.PressKey(' ');
    });
  }
  funcplot::SlideShow(drawings).Run(window);
}

// Every character of the font and a few it lacks, at every size, in both directions, page by page.
class GlyphPages {
 public:
  explicit GlyphPages(graphics::Platform& p) : platform_(p) {}

  int Run() {
    std::int16_t driver = graphics::kDriver256Colours, mode = graphics::kMode800x600;
    if (!platform_.OpenGraphWindow(driver, mode, "glyphs").opened) return 1;
    std::vector<char32_t> characters =
        graphics::MakeGlyphSource(graphics::EmbeddedFont())->Characters();
    characters.insert(characters.end(), {U'\u0001', U'\u4E00', U'\U0001F600'});
    for (int direction = 0; direction <= 1; ++direction) {
      for (int size = 1; size <= 10; ++size) {
        platform_.SetTextFont(3, std::int16_t(direction), std::int16_t(size));
        std::size_t next = 0;
        while (next < characters.size()) next = DrawPage(characters, next, direction, size);
      }
    }
    platform_.CloseGraphWindow();
    return 0;
  }

 private:
  // Lines of 16 characters from `first`, until the page is full; returns the next character.
  std::size_t DrawPage(const std::vector<char32_t>& characters, std::size_t first, int direction,
                       int size) {
    platform_.ClearScreen();
    const int line = 8 * size + 2;
    std::size_t next = first;
    for (int across = 0; across + line <= (direction == 0 ? 600 : 800) && next < characters.size();
         across += line) {
      std::string text;
      for (int k = 0; k < 16 && next < characters.size(); ++k, ++next)
        text += EncodeUtf8(characters[next]);
      if (direction == 0) {
        platform_.DrawTextAt(2, std::int16_t(across), text);
      } else {
        platform_.DrawTextAt(std::int16_t(across), 598, text);
      }
    }
    platform_.SetShownPage(0);
    return next;
  }

  graphics::Platform& platform_;
};

void GlyphScene() {
  HeadlessWindow window;
  for (int n = 1; n <= 1000; ++n)
    window.AtShownPage(n, [n](HeadlessWindow& w) { Print("glyphs", n, w); });
  GlyphPages pages(window);
  pages.Run();
}

double FramesPerSecond(const std::function<int(graphics::Platform&)>& program, int frames,
                       std::uint8_t endKey) {
  HeadlessWindow window;
  window.MovePointer(400, 300);
  using Clock = std::chrono::steady_clock;
  Clock::time_point start;
  window.AtShownPage(10, [&](HeadlessWindow&) { start = Clock::now(); });
  window.AtShownPage(10 + frames, [&](HeadlessWindow& w) { w.PressKey(endKey); });
  program(window);
  return frames / std::chrono::duration<double>(Clock::now() - start).count();
}

// Commands, one per line, each followed by `settle` frames: "move x y buttons" (surface pixels,
// button bits), "key code", "twokey code", "picture" (prints the shown picture), "pictures n"
// (prints each of the next n frames' pictures).
void RunScript(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  HeadlessWindow window;
  constexpr int kSettle = 3;
  int frame = 1 + kSettle;  // the first picture drawn, as a page that has just shown one
  for (const std::string& l : lines) {
    std::istringstream words(l);
    std::string command;
    words >> command;
    if (command == "move") {
      int x = 0, y = 0, buttons = 0;
      words >> x >> y >> buttons;
      window.AtShownPage(frame, [=](HeadlessWindow& w) {
        w.MovePointer(x, y);
        w.SetButtons(std::uint16_t(buttons));
      });
    } else if (command == "key" || command == "twokey") {
      int code = 0;
      words >> code;
      const bool two = command == "twokey";
      window.AtShownPage(frame, [=](HeadlessWindow& w) {
        if (two)
          w.PressTwoCodeKey(std::uint8_t(code));
        else
          w.PressKey(std::uint8_t(code));
      });
    } else if (command == "picture") {
      window.AtShownPage(frame, [](HeadlessWindow& w) { Print("picture", 0, w); });
    } else if (command == "pictures") {
      int n = 0;
      words >> n;
      for (int k = 1; k <= n; ++k)
        window.AtShownPage(frame + k, [k](HeadlessWindow& w) { Print("after", k, w); });
      frame += n;
    }
    frame += kSettle;
  }
  window.AtShownPage(frame, [](HeadlessWindow& w) { w.PressKey(keys::kEscape); });
  lifegame::RunLifeGame(window);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "scenes") {
    LifegameScene();
    TrigstudyScene();
    FuncplotScene("funcplot", false);
    FuncplotScene("funcplot-two-code", true);
    FormulaScene();
    GlyphScene();
  } else if (mode == "lifegame") {
    RunScript(std::cin);
  } else if (mode == "speed") {
    std::printf("lifegame %.0f frames/s\n",
                FramesPerSecond(lifegame::RunLifeGame, 3000, keys::kEscape));
    std::printf("trigstudy %.0f frames/s\n", FramesPerSecond(trigstudy::RunTrigStudy, 6000, 'q'));
  } else {
    std::fprintf(stderr, "usage: frame_prints scenes|lifegame|speed\n");
    return 2;
  }
  return 0;
}
