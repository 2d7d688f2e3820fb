#include "funcplot/funcplot_screen.h"

#include "funcplot/slide_table.h"

namespace funcplot {

int RunFuncPlot(graphics::Platform& platform) {
  return SlideShow(FixedSlideDrawings()).Run(platform);
}

std::vector<SlideDrawing> FixedSlideDrawings() {
  std::vector<SlideDrawing> drawings;
  for (const Slide& slide : Slides()) {
    drawings.push_back([&slide](graphics::Platform& platform) { PlotSlide(platform, slide); });
  }
  return drawings;
}

int SlideShow::Run(graphics::Platform& platform) {
  std::int16_t driver = graphics::kDriver256Colours;
  std::int16_t mode = graphics::kMode800x600;
  if (!graphics::OpenGraphWindowOrReport(platform, driver, mode, kCaption)) return 1;

  for (; shown_ < slides_.size(); ++shown_) {
    slides_[shown_](platform);
    platform.NextKey();
    // The drawing area is still the slide's rectangle, and the slide drew nothing outside it.
    platform.ClearDrawArea();
  }

  // The last slide stays the one on show.
  if (!slides_.empty()) shown_ = slides_.size() - 1;
  platform.CloseGraphWindow();
  return 0;
}

}  // namespace funcplot
