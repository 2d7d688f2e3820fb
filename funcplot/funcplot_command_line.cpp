/*
 * Turns funcplot's arguments into a FuncPlotRequest, and the request into drawings. The option
 * callbacks fill the request while the arguments are read, each returning an empty string for
 * success or the reason for a failure. The finish callback then parses the formulas, which has to
 * wait because --x and --y may come after the formulas they apply to. The callbacks hold the
 * request by reference, so it must outlive the command line returned.
 */
#include "funcplot/funcplot_command_line.h"

#include <algorithm>
#include <variant>

#include "app/files.h"
#include "funcplot/slide_table.h"

namespace funcplot {

namespace {


// Both outputs change only once the value has parsed, so a bad range leaves them as they were. The
// typed text is kept beside the numbers because ShareQuery repeats it in a link, as in -2*pi:2*pi.
std::string TakeRange(std::optional<PlotRange>& range, std::string& text,
                      std::string_view value) {
  auto parsed = ParseRange(value);
  if (const auto* why = std::get_if<std::string>(&parsed)) return *why;
  range = std::get<PlotRange>(parsed);
  text = value;
  return "";
}

std::string TakeSlide(FuncPlotRequest& request, std::string_view value) {
  std::size_t number = 0;
  for (const char c : value) {
    // The limit is tested before the next digit is added, so number is at most 1000 when
    // multiplied and never passes 10009: a long row of digits is refused before it can overflow.
    if (c < '0' || c > '9' || number > 1000) return "'" + app::ShowPath(value) + "' is not a slide's number";
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  if (value.empty() || number == 0) return "'" + app::ShowPath(value) + "' is not a slide's number";
  // Zero was refused above, so the step from counting from 1 to counting from 0 cannot wrap
  // around.
  request.firstSlide = number - 1;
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
    // The range of y stays empty when --y was not given, which means that it is fitted to the
    // curve. The colour depends on the formula's place in the order typed.
    request.slides.push_back({text, std::get<Formula>(std::move(parsed)),
                              request.x.value_or(kDefaultXRange), request.y, FormulaColour(n)});
  }
  // The slide number is checked here and not in TakeSlide, since --slide may come before the
  // formulas it counts.
  const std::size_t slides = request.slides.empty() ? Slides().size() : request.slides.size();
  if (request.firstSlide >= slides) {
    return "--slide " + std::to_string(request.firstSlide + 1) + ": there are " +
           std::to_string(slides) + " slides";
  }
  const std::string& pngPath = request.pictures.pngPath;
  if (!pngPath.empty()) {
    const std::size_t number = pngPath.find(kSlideNumber);
    // SlidePicturePath replaces the first %d alone, so a second one would stay in the file names.
    if (number != std::string::npos &&
        pngPath.find(kSlideNumber, number + 1) != std::string::npos) {
      return "--png " + app::ShowPath(pngPath) + ": one %d at most";
    }
    // Tried before anything is drawn, with slide 1 standing for the whole set; without %d this is
    // the path itself.
    if (std::string why = app::WhyNotWritable(SlidePicturePath(pngPath, 1)); !why.empty()) {
      return why;
    }
  }
  return "";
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
       [&request](std::string_view value) { return TakeRange(request.x, request.xText, value); }},
      {"y", "FROM:TO", "the formulas' y range (default: from the lowest to the highest value)",
       [&request](std::string_view value) { return TakeRange(request.y, request.yText, value); }},
      {"slide", "N", "start at the N-th slide, counting from 1",
       [&request](std::string_view value) { return TakeSlide(request, value); }},
  };
  // These options write into request.pictures, the same object that commandLine.pictures points to
  // below.
  for (app::Option& option : app::PictureOptions(
           request.pictures,
           {.png = "write the slides to FILE as one sheet (or one file each with %d in FILE)",
           .gif = "write the slides to FILE as a GIF, each shown 2 s (or --delay)"})) {
    commandLine.options.push_back(std::move(option));
  }
  commandLine.argumentsName = "[FORMULA]...";
  // Takes any text: a formula that does not parse is reported by finish, after all arguments are
  // read.
  commandLine.takeArgument = [&request](std::string_view argument) -> std::string {
    request.formulas.emplace_back(argument);
    return "";
  };
  commandLine.finish = [&request] { return ReadFormulas(request); };
  commandLine.pictures = &request.pictures;
  return commandLine;
}

std::vector<SlideDrawing> SlideDrawingsOf(const FuncPlotRequest& request) {
  if (request.slides.empty()) return FixedSlideDrawings();
  std::vector<SlideDrawing> drawings;
  for (const FormulaSlide& slide : request.slides) {
    // The drawing refers to the slide inside the request and does not copy it, so the request must
    // outlive the drawings and its slides must stay unchanged meanwhile.
    drawings.push_back(
        [&slide](graphics::Platform& platform) { PlotFormulaSlide(platform, slide); });
  }
  return drawings;
}

std::string SlidePicturePath(const std::string& path, int n) {
  const std::size_t number = path.find(kSlideNumber);
  if (number == std::string::npos) return path;
  // "slide-%d.png" with n = 2 becomes "slide-2.png".
  return path.substr(0, number) + std::to_string(n) + path.substr(number + kSlideNumber.size());
}

}  // namespace funcplot
