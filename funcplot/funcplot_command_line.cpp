#include "funcplot/funcplot_command_line.h"

#include <algorithm>
#include <variant>

#include "app/animation_file.h"
#include "app/files.h"
#include "graphics/core/page.h"
#include "graphics/headless/png_file.h"

namespace funcplot {

namespace {

constexpr std::string_view kSlideNumber = "%d";
constexpr int kSheetColumns = 3;
constexpr int kSheetGap = 4;
constexpr graphics::Rgb kSheetGapColour{84, 84, 84};  // the palette's dark grey

std::string TakeRange(std::optional<PlotRange>& range, std::string_view value) {
  auto parsed = ParseRange(value);
  if (const auto* why = std::get_if<std::string>(&parsed)) return *why;
  range = std::get<PlotRange>(parsed);
  return "";
}

std::string ReadFormulas(FuncPlotRequest& request) {
  if (request.formulas.empty() && (request.x || request.y)) {
    return "--x and --y set the ranges of formulas: name a FORMULA too";
  }
  for (std::size_t n = 0; n < request.formulas.size(); ++n) {
    const std::string& text = request.formulas[n];
    auto parsed = Formula::Parse(text);
    if (const auto* error = std::get_if<FormulaError>(&parsed)) {
      return "formula " + DescribeFormulaError(text, *error);
    }
    request.slides.push_back({text, std::get<Formula>(std::move(parsed)),
                              request.x.value_or(kDefaultXRange), request.y, FormulaColour(n)});
  }
  const std::string& pngPath = request.pictures.pngPath;
  if (!pngPath.empty()) {
    const std::size_t number = pngPath.find(kSlideNumber);
    if (number != std::string::npos &&
        pngPath.find(kSlideNumber, number + 1) != std::string::npos) {
      return "--png " + app::ShowPath(pngPath) + ": one %d at most";
    }
    if (std::string why = app::WhyNotWritable(SlidePicturePath(pngPath, 1)); !why.empty()) {
      return why;
    }
  }
  return "";
}

// The pictures side by side, kSheetColumns across, in the gap colour between them.
graphics::Picture SheetOf(const std::vector<std::vector<graphics::Rgb>>& pictures) {
  constexpr int kWidth = graphics::kSurfaceWidth;
  constexpr int kHeight = graphics::kSurfaceHeight;
  const int count = static_cast<int>(pictures.size());
  const int columns = std::min(count, kSheetColumns);
  const int rows = (count + kSheetColumns - 1) / kSheetColumns;
  graphics::Picture sheet;
  sheet.width = columns * kWidth + (columns - 1) * kSheetGap;
  sheet.height = rows * kHeight + (rows - 1) * kSheetGap;
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, kSheetGapColour);
  for (int n = 0; n < count; ++n) {
    const int left = (n % kSheetColumns) * (kWidth + kSheetGap);
    const int top = (n / kSheetColumns) * (kHeight + kSheetGap);
    for (int y = 0; y < kHeight; ++y) {
      const auto row = pictures[n].begin() + static_cast<std::ptrdiff_t>(y) * kWidth;
      std::copy(row, row + kWidth,
                sheet.pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * sheet.width + left);
    }
  }
  return sheet;
}

}  // namespace

app::CommandLine FuncPlotCommandLine(FuncPlotRequest& request) {
  app::CommandLine commandLine;
  commandLine.program = {
      .name = "funcplot",
      .summary =
          "Six function graphs, one after another, one per key; or the graph of each\n"
          "FORMULA of x, such as 'sin(x)/x' or 'x³ - 2x': numbers, x, pi, e, π, + - * /,\n"
          "^ and ² ³ for powers, brackets, |x|, √, and the functions sin cos tan asin acos\n"
          "atan sinh cosh tanh asinh acosh atanh exp ln log log2 log10 sqrt abs sign rint\n"
          "min max sum avg. A product needs no star where nothing else is meant: 2x,\n"
          "3(x+1), (x+1)(x-1), 2pi, x sin(x); but 1/(2x) and e^(2x) need their brackets.\n"
          "Start a formula with a minus after --.",
      .controls =
          "  any key             the next graph; the key after the last quits\n"
          "                      (a key without a character counts twice)\n"};
  commandLine.options = {
      {"x", "FROM:TO", "the formulas' x range (default -10:10); numbers or, e.g., -2*pi:2*pi",
       [&request](std::string_view value) { return TakeRange(request.x, value); }},
      {"y", "FROM:TO", "the formulas' y range (default: from the lowest to the highest value)",
       [&request](std::string_view value) { return TakeRange(request.y, value); }},
  };
  for (app::Option& option : app::PictureOptions(
           request.pictures,
           {.png = "write the slides to FILE as one sheet (or one file each with %d in FILE)",
           .gif = "write the slides to FILE as a GIF, each shown 2 s (or --delay)"})) {
    commandLine.options.push_back(std::move(option));
  }
  commandLine.argumentsName = "[FORMULA]...";
  commandLine.takeArgument = [&request](std::string_view argument) -> std::string {
    request.formulas.emplace_back(argument);
    return "";
  };
  commandLine.finish = [&request] { return ReadFormulas(request); };
  commandLine.pictures = &request.pictures;
  commandLine.writePng = [&request](graphics::HeadlessWindow& window) {
    return WriteSlidePictures(window, request);
  };
  commandLine.writeGif = [&request](graphics::HeadlessWindow& window) {
    return WriteSlideAnimation(window, request);
  };
  return commandLine;
}

std::vector<SlideDrawing> SlideDrawingsOf(const FuncPlotRequest& request) {
  if (request.slides.empty()) return FixedSlideDrawings();
  std::vector<SlideDrawing> drawings;
  for (const FormulaSlide& slide : request.slides) {
    drawings.push_back(
        [&slide](graphics::Platform& platform) { PlotFormulaSlide(platform, slide); });
  }
  return drawings;
}

std::string SlidePicturePath(const std::string& path, int n) {
  const std::size_t number = path.find(kSlideNumber);
  if (number == std::string::npos) return path;
  return path.substr(0, number) + std::to_string(n) + path.substr(number + kSlideNumber.size());
}

int WriteSlidePictures(graphics::HeadlessWindow& window, const FuncPlotRequest& request) {
  const std::vector<SlideDrawing> slides = SlideDrawingsOf(request);
  std::vector<std::vector<graphics::Rgb>> pictures;
  for (std::size_t n = 1; n <= slides.size(); ++n) {
    window.AtNextKey(static_cast<int>(n), [&pictures](graphics::HeadlessWindow& w) {
      pictures.push_back(w.ShownPicture());
      w.PressKey(' ');
    });
  }
  if (const int status = SlideShow(slides).Run(window); status != 0) return status;
  const std::string& pngPath = request.pictures.pngPath;
  if (pngPath.find(kSlideNumber) == std::string::npos) {
    return app::WritePicture("funcplot", pngPath, SheetOf(pictures));
  }
  for (std::size_t n = 0; n < pictures.size(); ++n) {
    const graphics::Picture picture{graphics::kSurfaceWidth, graphics::kSurfaceHeight, pictures[n]};
    const std::string path = SlidePicturePath(pngPath, static_cast<int>(n + 1));
    if (app::WritePicture("funcplot", path, picture) != 0) return 1;
  }
  return 0;
}

int WriteSlideAnimation(graphics::HeadlessWindow& window, const FuncPlotRequest& request) {
  const std::vector<SlideDrawing> slides = SlideDrawingsOf(request);
  app::AnimationFile animation(request.pictures, kSlideMs);
  for (std::size_t n = 1; n <= slides.size(); ++n) {
    window.AtNextKey(static_cast<int>(n), [&animation](graphics::HeadlessWindow& w) {
      animation.AddShownPage(w);
      w.PressKey(' ');
    });
  }
  if (const int status = SlideShow(slides).Run(window); status != 0) return status;
  return animation.Write("funcplot");
}

}  // namespace funcplot
