/*
 * Checks PlotGraph mainly by the exact list of calls it makes on a recorder, and MapToPixel by the
 * pixels it returns. A test changes a few fields of PlotCase, plots it and compares the whole list
 * or a slice of it, so the expected strings depend on the default ranges and rectangle.
 * Coordinates in the line and pen calls are relative to the rectangle's corner. One test draws in
 * a headless window instead and compares the page with lines rasterised directly.
 */
#include "funcplot/graph_plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "graphics/core/raster.h"
#include "graphics/headless/call_recorder.h"
#include "graphics/headless/headless_window.h"

namespace funcplot {
namespace {

using Calls = std::vector<std::string>;

// The arguments of one plot; the defaults are a small graph of y = x over -1 ... 2 with
// y range -1 ... 1 in a 101 x 51 rectangle at (10, 20).
struct PlotCase {
  RealFunction func = [](double x) { return x; };
  // The rectangle is 100 wide and 50 high between its edges, so a unit of x is 33.3 columns and a
  // unit of y is 25 rows. Three segments put the samples at -1, 0, 1 and 2.
  GraphOptions graph = {.xMin = -1,
                        .xMax = 2,
                        .yMin = -1,
                        .yMax = 1,
                        .area = {10, 20, 110, 70},
                        .segments = 3,
                        .showGrid = true,
                        .showAxes = true,
                        .curveColour = 12};
};

void Plot(graphics::Platform& platform, const PlotCase& c) { PlotGraph(platform, c.func, c.graph); }

// The recorder has no window behind it, so nothing is drawn and the list is the whole result.
Calls RecordedPlot(const PlotCase& c) {
  graphics::CallRecorder recorder;
  recorder.RecordQueries(false);
  Plot(recorder, c);
  return recorder.Calls();
}

Calls Join(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const Calls kStart = {"SetDrawArea(10, 20, 110, 70, 1)", "ClearDrawArea()", "SetPenColour(11)"};
// y = 0 lies on row (1 - 0) * 50 / 2 = 25 and x = 0 on column (0 + 1) * 100 / 3 = 33.3, rounded to
// 33. The vertical axis runs from yMin to yMax, hence from row 50 up to row 0.
const Calls kAxes = {"SetPenStyle(0, 0, 3)", "DrawLine(0, 25, 100, 25)", "DrawLine(33, 50, 33, 0)"};
// Four vertical lines for x = -1 ... 2, then three horizontal ones for y = -1 ... 1. The rows come
// in falling order because y grows upwards.
const Calls kGrid = {
    "SetPenStyle(3, 0, 1)",     "SetPenColour(7)",          "DrawLine(0, 50, 0, 0)",
    "DrawLine(33, 50, 33, 0)",  "DrawLine(67, 50, 67, 0)",  "DrawLine(100, 50, 100, 0)",
    "DrawLine(0, 50, 100, 50)", "DrawLine(0, 25, 100, 25)", "DrawLine(0, 0, 100, 0)"};
const Calls kCurvePen = {"SetPenStyle(0, 0, 1)", "SetPenColour(12)"};
// The last sample, y = 2, is above the y range and lands on row (1 - 2) * 25 = -25. It is handed
// over as it is: the plotter clips only at the far wider safe box and leaves the rectangle's edge
// to the platform.
const Calls kCurve = {"MovePen(0, 50)", "LineToPoint(33, 25)", "LineToPoint(67, 0)",
                      "LineToPoint(100, -25)"};

TEST(PlotGraph, IssuesAxesThenGridThenCurveEachOnlyWhenSwitchedOn) {
  struct Case {
    bool showGrid, showAxes;
    Calls expected;
  };
  const Case cases[] = {
      {true, true, Join({kStart, kAxes, kGrid, kCurvePen, kCurve})},
      {false, true, Join({kStart, kAxes, kCurvePen, kCurve})},
      {true, false, Join({kStart, kGrid, kCurvePen, kCurve})},
      {false, false, Join({kStart, kCurvePen, kCurve})},
  };
  for (const Case& c : cases) {
    PlotCase plot;
    plot.graph.showGrid = c.showGrid;
    plot.graph.showAxes = c.showAxes;
    EXPECT_EQ(RecordedPlot(plot), c.expected) << "grid " << c.showGrid << " axes " << c.showAxes;
  }
}

// The sampling loop runs once for i = 0 whatever the segment count, and SamplePoint returns xMin
// there before it would divide by that count. A single sample gives the pen a place but no line.
TEST(PlotGraph, WithoutSegmentsCallsTheFunctionOnceAndOnlyMovesThePen) {
  for (std::int32_t segments : {0, -5}) {
    std::vector<double> asked;
    PlotCase plot;
    plot.func = [&](double x) {
      asked.push_back(x);
      return x;
    };
    plot.graph.segments = segments;
    EXPECT_EQ(RecordedPlot(plot), Join({kStart, kAxes, kGrid, kCurvePen, {"MovePen(0, 50)"}}));
    EXPECT_EQ(asked, std::vector<double>{-1});
  }
}

// FindYRange takes the first pass over the samples and DrawCurve the second, which is why the
// function has to be pure.
TEST(PlotGraph, AutoscalingSamplesTwiceAtTheSamePointsAndPutsTheExtremesOnTheEdges) {
  std::vector<double> asked;
  PlotCase plot;
  plot.func = [&](double x) {
    asked.push_back(x);
    return x * x;
  };
  plot.graph.fitYToSamples = true;
  plot.graph.yMin = -100;  // no effect: the samples decide
  plot.graph.showGrid = plot.graph.showAxes = false;
  const Calls calls = RecordedPlot(plot);
  EXPECT_EQ(asked, (std::vector<double>{-1, 0, 1, 2, -1, 0, 1, 2}));
  // Samples 1, 0, 1, 4: the largest on row 0, the smallest on row 50.
  EXPECT_EQ(Calls(calls.end() - 4, calls.end()),
            (Calls{"MovePen(0, 38)", "LineToPoint(33, 50)", "LineToPoint(67, 38)",
                   "LineToPoint(100, 0)"}));
}

// Adding or taking away 65536 leaves the low 16 bits alone: -65536 becomes 0, 65836 becomes 300
// and 400 - 65536 becomes 400.
TEST(PlotGraph, HandsThePlatformTheLow16BitsOfTheRectangle) {
  PlotCase plot;
  plot.graph.area.x1 = -65536;
  plot.graph.area.x2 = 65536 + 300;
  plot.graph.area.y2 = 400 - 65536;
  EXPECT_EQ(RecordedPlot(plot).front(), "SetDrawArea(0, 20, 300, 400, 1)");
}

TEST(MapToPixel, RoundsHalvesToEven) {
  const PlotFrame frame{-10, 10, -1, 1, 300, 400};
  struct Case {
    double x;
    std::int32_t column;
  };
  // A unit is 15 columns, so -9.5 falls on 7.5 and goes up to 8, while -8.5 falls on 22.5 and goes
  // down to 22: both halves end on the even neighbour.
  for (Case c : {Case{-10, 0}, Case{-9.5, 8}, Case{-8.5, 22}, Case{0, 150}, Case{10, 300}}) {
    EXPECT_EQ(MapToPixel(frame, c.x, 0), (PixelPoint{c.column, 200})) << c.x;
  }
  EXPECT_EQ(MapToPixel(frame, 0, 1), (PixelPoint{150, 0}));
  EXPECT_EQ(MapToPixel(frame, 0, -1), (PixelPoint{150, 400}));
}

TEST(MapToPixel, PutsAFlatRangeInTheMiddleOfItsSide) {
  EXPECT_EQ(MapToPixel({-1, 1, 3, 3, 100, 51}, 1, 3), (PixelPoint{100, 26}));  // 25.5 to even
  // Here the x range is flat: the column is 100 / 2 = 50, while y is still scaled as usual.
  EXPECT_EQ(MapToPixel({2, 2, -1, 1, 100, 50}, 2, 1), (PixelPoint{50, 0}));
}

// The width of 31 over a range of 3.1 makes a unit 10 columns. The lower bound -0.6 rounds outward
// to -1, whose line is at column -4, left of the rectangle; it is still issued and the platform
// cuts it off.
TEST(PlotGraph, GridRunsBetweenTheRoundedBounds) {
  PlotCase plot;
  plot.graph.xMin = -0.6;
  plot.graph.xMax = 2.5;  // rounds to 2, halves to even
  plot.graph.area.x2 = plot.graph.area.x1 + 31;
  plot.graph.showAxes = false;
  const Calls calls = RecordedPlot(plot);
  // Three opening calls and two for the grid's pen come before the first grid line.
  const Calls vertical(calls.begin() + 5, calls.begin() + 9);
  EXPECT_EQ(vertical, (Calls{"DrawLine(-4, 50, -4, 0)", "DrawLine(6, 50, 6, 0)",
                             "DrawLine(16, 50, 16, 0)", "DrawLine(26, 50, 26, 0)"}));
  EXPECT_EQ(calls[9], "DrawLine(0, 50, 31, 50)");
}

// A grid line per integer would take minutes over these ranges; lines closer than a pixel are
// one line, and integers whose lines cannot show cost nothing.
TEST(PlotGraph, AGridOverBillionsOfIntegersDrawsEachPlaceOnce) {
  const double inf = std::numeric_limits<double>::infinity();
  Calls everyColumn;
  for (int x = 0; x <= 100; ++x) {
    everyColumn.push_back("DrawLine(" + std::to_string(x) + ", 50, " + std::to_string(x) + ", 0)");
  }
  const Calls rows = {"DrawLine(0, 50, 100, 50)", "DrawLine(0, 25, 100, 25)",
                      "DrawLine(0, 0, 100, 0)"};
  struct Case {
    double xMin, xMax;
    Calls gridLines;
  };
  // In the first case about 20 million integers share a column, and a binary search jumps from one
  // column to the next. In the last, the position of every integer is NaN, which ends the vertical
  // lines at once.
  const std::vector<Case> cases = {
      {-1e9, 1e9, Join({everyColumn, rows})},
      {0, inf, {"DrawLine(0, 50, 0, 0)"}},  // every integer at column 0, no row has an end
      {-inf, inf, {}},
  };
  for (const Case& c : cases) {
    PlotCase plot;
    plot.graph.xMin = c.xMin;
    plot.graph.xMax = c.xMax;
    plot.graph.showAxes = false;
    const Calls calls = RecordedPlot(plot);
    // The curve's pen style marks the end of the grid lines, however many there are.
    const auto curvePen = std::find(calls.begin(), calls.end(), "SetPenStyle(0, 0, 1)");
    EXPECT_EQ(Calls(calls.begin() + 5, curvePen), c.gridLines) << c.xMin << " ... " << c.xMax;
  }
}

// All samples equal 7, so the fitted range has no height; the row is then 50 / 2 = 25 instead of a
// division by zero.
TEST(PlotGraph, DrawsAFlatAutoscaledCurveAtMidHeight) {
  PlotCase plot;
  plot.func = [](double) { return 7; };
  plot.graph.fitYToSamples = true;
  plot.graph.showGrid = plot.graph.showAxes = false;
  const Calls calls = RecordedPlot(plot);
  EXPECT_EQ(Calls(calls.end() - 4, calls.end()),
            (Calls{"MovePen(0, 25)", "LineToPoint(33, 25)", "LineToPoint(67, 25)",
                   "LineToPoint(100, 25)"}));
}

TEST(PlotGraph, AFlatXRangeDrawsAtMidWidthInsteadOfDividingByZero) {
  PlotCase plot;
  plot.graph.xMin = plot.graph.xMax = 0.5;
  plot.graph.segments = 2;
  const Calls calls = RecordedPlot(plot);
  // With both ends at mid-width the horizontal axis shrinks to a single point; the vertical one
  // keeps its full length.
  EXPECT_EQ(Calls(calls.begin() + 3, calls.begin() + 6),
            (Calls{"SetPenStyle(0, 0, 3)", "DrawLine(50, 25, 50, 25)", "DrawLine(50, 50, 50, 0)"}));
  // The three samples are all at x = 0.5, on row 0.5 * 25 = 12.5, rounded to 12. Lines of no
  // length are issued all the same.
  EXPECT_EQ(Calls(calls.end() - 3, calls.end()),
            (Calls{"MovePen(50, 12)", "LineToPoint(50, 12)", "LineToPoint(50, 12)"}));
}

TEST(PlotGraph, BreaksTheCurveAtSamplesWithoutAFiniteValue) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  PlotCase plot;
  plot.graph.xMin = -3;
  plot.graph.xMax = 3;
  plot.graph.segments = 6;
  plot.graph.fitYToSamples = true;
  plot.graph.showGrid = plot.graph.showAxes = false;
  // Samples -3 ... 3; the finite ones are -2, -1, 2 and 3, so the range is -2 ... 3.
  plot.func = [&](double x) {
    if (x == -3 || x == 0) return nan;
    if (x == 1) return inf;
    return x;
  };
  const Calls calls = RecordedPlot(plot);
  // The range of 5 gives 10 rows a unit. The pen first moves at -2, since the sample before it has
  // no value, and again at 2, after the gap at 0 and 1; nothing is drawn across the gap.
  EXPECT_EQ(
      Calls(calls.begin() + 5, calls.end()),
      (Calls{"MovePen(17, 50)", "LineToPoint(33, 40)", "MovePen(83, 10)", "LineToPoint(100, 0)"}));
}

// The picture that coordinates of any size would give: each segment drawn straight from its
// rounded ends, clipped to the rectangle.
graphics::Page ReferencePicture(const std::vector<PixelPoint>& points, const PlotCase& c) {
  graphics::Page page;
  const graphics::ClipRect clip{c.graph.area.x1, c.graph.area.y1, c.graph.area.x2, c.graph.area.y2};
  graphics::Pen pen;
  pen.colour = c.graph.curveColour;
  for (std::size_t i = 1; i < points.size(); ++i) {
    graphics::PlotLine(page, clip, pen, points[i - 1].x + c.graph.area.x1,
                       points[i - 1].y + c.graph.area.y1, points[i].x + c.graph.area.x1,
                       points[i].y + c.graph.area.y1);
  }
  return page;
}

// A bare curve through the five samples 0 ... 4, with spikes far outside the y range.
PlotCase SpikeCase(RealFunction func) {
  PlotCase plot;
  plot.func = std::move(func);
  plot.graph.xMin = 0;
  plot.graph.xMax = 4;
  plot.graph.segments = 4;
  plot.graph.showGrid = plot.graph.showAxes = false;
  return plot;
}

TEST(PlotGraph, PointsBeyondThe16BitRangeGiveTheSameVisiblePixelsAsUnlimitedCoordinates) {
  // Rows about -1.5 million and +1.5 million: wrapped to 16 bits they would land anywhere.
  PlotCase plot = SpikeCase([](double x) { return x == 1 ? 1e4 : x == 3 ? -1e4 : 0.25 * x; });
  plot.graph.area.x1 = 100;
  plot.graph.area.y1 = 50;
  plot.graph.area.x2 = 400;
  plot.graph.area.y2 = 350;
  // Must repeat the ranges of SpikeCase and the size of the rectangle set above, or the reference
  // would be scaled differently from the plot.
  const PlotFrame frame{0, 4, -1, 1, 300, 300};
  std::vector<PixelPoint> points;
  for (double x : {0.0, 1.0, 2.0, 3.0, 4.0}) points.push_back(MapToPixel(frame, x, plot.func(x)));

  graphics::HeadlessWindow window;
  std::int16_t driver = 3, mode = 6;
  ASSERT_TRUE(window.OpenGraphWindow(driver, mode, "plot").opened);
  Plot(window, plot);
  const graphics::Page expected = ReferencePicture(points, plot);
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole pages.
  EXPECT_TRUE(window.CopyOfPage(0).pixels == expected.pixels);
  // Two blank pages would be equal too, so the reference must hold some pixels of the curve's
  // colour, 12.
  EXPECT_NE(std::count(expected.pixels.begin(), expected.pixels.end(), 12), 0);
}

// The spike at x = 2 lies some 250 million rows up. The segment towards it is cut at row -16384,
// where it has hardly left column 25, and the one coming back enters at column 75. The pen has to
// be moved there, as it still stands at column 25; the other segments keep their own ends.
TEST(PlotGraph, ClipsOnlySegmentsThatLeaveTheSafeRange) {
  const Calls calls = RecordedPlot(SpikeCase([](double x) { return x == 2 ? 1e7 : 0; }));
  EXPECT_EQ(Calls(calls.end() - 6, calls.end()),
            (Calls{"MovePen(0, 25)", "LineToPoint(25, 25)", "LineToPoint(25, -16384)",
                   "MovePen(75, -16384)", "LineToPoint(75, 25)", "LineToPoint(100, 25)"}));
}

}  // namespace
}  // namespace funcplot
