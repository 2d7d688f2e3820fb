/*
 * Tests the link and the status sentence on requests made from a page's address. Opened takes a
 * query through ReadPageAddress and the command line's parser, and the resulting request goes to
 * ShareQuery or StatusText. The link test goes full circle: the query it gets is opened again and
 * must give the same formulas, ranges and slide.
 */
#include "funcplot/funcplot_link.h"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

#include "app/page_address.h"

namespace funcplot {
namespace {

// The request the page's address starts funcplot with.
FuncPlotRequest Opened(const std::string& query) {
  auto command = app::ReadPageAddress(query);
  EXPECT_TRUE(std::holds_alternative<app::PageCommand>(command)) << query;
  // std::get throws if the address was refused, so the test ends here. The words are copied
  // because the parser gets pointers into them.
  std::vector<std::string> words = std::get<app::PageCommand>(command).arguments;
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  FuncPlotRequest request;
  std::ostringstream out, err;
  EXPECT_TRUE(app::ParseCommandLine(FuncPlotCommandLine(request), pointers, out, err).run)
      << query << ": " << err.str();
  return request;
}

TEST(FuncPlotShareQuery, KeepsFormulasReadableAndReopensTheSameSlides) {
  // The slide shown is given apart from the query, as a viewer may have moved on: the third query
  // names no slide, but shown = 1 adds slide=2. In the last case a plus stands for a blank and is
  // written back as %20, while a real plus sign must stay %2B.
  const struct {
    std::string query;
    std::size_t shown;
    std::string share;
  } cases[] = {
      {"funcplot", 0, "funcplot"},
      {"funcplot&slide=4", 3, "funcplot&slide=4"},
      {"funcplot&f=sin(x)/x&f=tan(x)&x=-2*pi:2*pi&y=-3:3", 1,
       "funcplot&f=sin(x)/x&f=tan(x)&x=-2*pi:2*pi&y=-3:3&slide=2"},
      {"funcplot&f=-x%5E2%20%2B%201&f=x+*+2", 0, "funcplot&f=-x^2%20%2B%201&f=x%20*%202"},
  };
  for (const auto& c : cases) {
    const FuncPlotRequest request = Opened(c.query);
    const std::string share = ShareQuery(request, c.shown);
    EXPECT_EQ(share, c.share);
    const FuncPlotRequest again = Opened(share);
    EXPECT_EQ(again.formulas, request.formulas);
    EXPECT_EQ(again.x, request.x);
    EXPECT_EQ(again.y, request.y);
    EXPECT_EQ(again.firstSlide, c.shown);
  }
}

TEST(FuncPlotStatusText, NamesTheGraphItsFormulaOrCurveAndItsRanges) {
  EXPECT_EQ(StatusText(Opened("funcplot"), 2),
            "Graph 3 of 6: a cubic, 5x^3 - 3x^2 - 4x - 100, over the whole window, x from -10 to "
            "10, y from -1000 to 1000");
  EXPECT_EQ(StatusText(Opened("funcplot"), 0),
            "Graph 1 of 6: a log wave, cos(2x) - sin(ln|x|) + x cos(x), x from -10 to 10, y "
            "fitted to the curve");
  // The link holds 2*pi as typed, but the sentence gives its value, 6.283.
  EXPECT_EQ(StatusText(Opened("funcplot&f=sin(x)/x&f=tan(x)&x=-2*pi:2*pi&y=-3:3"), 1),
            "Graph 2 of 2: y = tan(x), x from -6.283 to 6.283, y from -3 to 3");
  EXPECT_EQ(StatusText(Opened("funcplot&f=x^2"), 0),
            "Graph 1 of 1: y = x^2, x from -10 to 10, y fitted to the curve");
}

}  // namespace
}  // namespace funcplot
