/*
 * Plays the slides in a headless window and saves what it shows, as PNG files or as a GIF. Both
 * writers work alike: they register a callback for each slide's key wait, which keeps the page and
 * presses a key to go on, and then run the show. If the show ends with a status other than 0, that
 * status is returned and the final write is skipped.
 */
#include "funcplot/funcplot_pictures.h"

#include <algorithm>

#include "app/animation_file.h"
#include "app/files.h"
#include "graphics/core/page.h"
#include "graphics/headless/png_file.h"

namespace funcplot {

namespace {

constexpr int kSheetColumns = 3;
constexpr int kSheetGap = 4;
constexpr graphics::Rgb kSheetGapColour{84, 84, 84};  // the palette's dark grey

// The pictures side by side, kSheetColumns across, in the gap colour between them.
graphics::RgbImage SheetOf(const std::vector<std::vector<graphics::Rgb>>& pictures) {
  constexpr int kWidth = graphics::kSurfaceWidth;
  constexpr int kHeight = graphics::kSurfaceHeight;
  const int count = static_cast<int>(pictures.size());
  // Fewer than three pictures make a narrower sheet without blank columns. There must be at least
  // one, or the width would come out negative.
  const int columns = std::min(count, kSheetColumns);
  // Rounds up: four pictures give (4 + 2) / 3 = 2 rows, and the unused places of the last row keep
  // the gap colour.
  const int rows = (count + kSheetColumns - 1) / kSheetColumns;
  graphics::RgbImage sheet;
  sheet.width = columns * kWidth + (columns - 1) * kSheetGap;
  sheet.height = rows * kHeight + (rows - 1) * kSheetGap;
  // The cast comes before the product, so the number of pixels is not computed in int.
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, kSheetGapColour);
  for (int n = 0; n < count; ++n) {
    const int left = (n % kSheetColumns) * (kWidth + kSheetGap);
    const int top = (n / kSheetColumns) * (kHeight + kSheetGap);
    for (int y = 0; y < kHeight; ++y) {
      // Copied row by row, since a row of the sheet may be longer than a picture's.
      const auto row = pictures[n].begin() + static_cast<std::ptrdiff_t>(y) * kWidth;
      std::copy(row, row + kWidth,
                sheet.pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * sheet.width + left);
    }
  }
  return sheet;
}

}  // namespace

app::CommandLine FuncPlotCommandLineWithPictures(FuncPlotRequest& request) {
  app::CommandLine commandLine = FuncPlotCommandLine(request);
  // The request is read when the callback runs, after the arguments have filled it, and so must
  // still exist then.
  commandLine.writePng = [&request](graphics::HeadlessWindow& window) {
    return WriteSlidePictures(window, request);
  };
  commandLine.writeGif = [&request](graphics::HeadlessWindow& window) {
    return WriteSlideAnimation(window, request);
  };
  return commandLine;
}

int WriteSlidePictures(graphics::HeadlessWindow& window, const FuncPlotRequest& request) {
  const std::vector<SlideDrawing> slides = SlideDrawingsOf(request);
  std::vector<std::vector<graphics::Rgb>> pictures;
  for (std::size_t n = 1; n <= slides.size(); ++n) {
    // Waits count from 1 and come in slide order, so pictures[0] is slide 1.
    window.AtNextKey(static_cast<int>(n), [&pictures](graphics::HeadlessWindow& w) {
      pictures.push_back(w.ShownPicture());
      w.PressKey(' ');
    });
  }
  // request.firstSlide is not handed to the show, so --slide does not affect which pictures are
  // written.
  if (const int status = SlideShow(slides).Run(window); status != 0) return status;
  const std::string& pngPath = request.pictures.pngPath;
  if (pngPath.find(kSlideNumber) == std::string::npos) {
    return app::WritePicture("funcplot", pngPath, SheetOf(pictures));
  }
  for (std::size_t n = 0; n < pictures.size(); ++n) {
    const graphics::RgbImage picture{graphics::kSurfaceWidth, graphics::kSurfaceHeight,
                                     pictures[n]};
    const std::string path = SlidePicturePath(pngPath, static_cast<int>(n + 1));
    // The first file that fails ends the loop; files written before it stay.
    if (app::WritePicture("funcplot", path, picture) != 0) return 1;
  }
  return 0;
}

int WriteSlideAnimation(graphics::HeadlessWindow& window, const FuncPlotRequest& request) {
  const std::vector<SlideDrawing> slides = SlideDrawingsOf(request);
  // The slide time given here applies when no --delay was set in request.pictures.
  app::AnimationFile animation(request.pictures, kSlideMs);
  for (std::size_t n = 1; n <= slides.size(); ++n) {
    // The page is added before the key is pressed, because the key brings up the next slide.
    window.AtNextKey(static_cast<int>(n), [&animation](graphics::HeadlessWindow& w) {
      animation.AddShownPage(w);
      w.PressKey(' ');
    });
  }
  if (const int status = SlideShow(slides).Run(window); status != 0) return status;
  return animation.Write("funcplot");
}

}  // namespace funcplot
