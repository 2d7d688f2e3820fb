/*
 * Draws slides into a CallRecorder and compares the recorded calls as text, so no window is
 * needed. The helpers cut a recording into grid, axes and curve by looking for the pen calls
 * around each part, which ties these tests to the order and spelling of the calls. Other tests
 * call the plotted functions and FindYRange directly.
 */
#include "funcplot/slide_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "funcplot/graph_plotter.h"
#include "funcplot/plotted_functions.h"
#include "graphics/headless/call_recorder.h"

namespace funcplot {
namespace {

using Calls = std::vector<std::string>;

// Slides count from 1 here, and n must be 1 ... 6 because the array access is not checked.
const Slide& SlideNumber(int n) { return Slides()[n - 1]; }

Calls RecordedSlide(int n, bool withQueries = false) {
  graphics::CallRecorder recorder;
  recorder.RecordQueries(withQueries);
  PlotSlide(recorder, SlideNumber(n));
  return recorder.Calls();
}

struct Line {
  int x1, y1, x2, y2;
};

// The DrawLine calls between the first call `from` and the next call `to`.
std::vector<Line> LinesBetween(const Calls& calls, const std::string& from, const std::string& to) {
  std::vector<Line> lines;
  auto it = std::find(calls.begin(), calls.end(), from);
  // A missing `from` gives no lines, while a missing `to` lets the search run to the last call.
  if (it == calls.end()) return lines;
  for (++it; it != calls.end() && *it != to; ++it) {
    Line line;
    // Only a DrawLine call fills all four numbers; other calls between the markers are passed
    // over.
    if (std::sscanf(it->c_str(), "DrawLine(%d, %d, %d, %d)", &line.x1, &line.y1, &line.x2,
                    &line.y2) == 4) {
      lines.push_back(line);
    }
  }
  return lines;
}

// The curve's calls: the MovePen and everything after it.
Calls Curve(const Calls& calls) {
  auto move = std::find_if(calls.begin(), calls.end(),
                           [](const std::string& call) { return call.starts_with("MovePen"); });
  return Calls(move, calls.end());
}

std::vector<Line> GridLines(const Calls& calls) {
  return LinesBetween(calls, "SetPenColour(7)", "SetPenStyle(0, 0, 1)");
}

TEST(PlottedFunctions, LogWaveAnswersZeroWhereTheLogarithmHasNoValue) {
  // Slide 1 samples x = 0 exactly: sample 100 of 200 over -10 ... 10.
  EXPECT_EQ(SamplePoint(-10, 10, 100, 200), 0.0);
  EXPECT_EQ(LogWave(0.0), 0.0);
  EXPECT_EQ(LogWave(-0.0), 0.0);
  // At 1 and -1 the logarithm is 0 and its sine vanishes, which leaves cos 2 plus or minus cos 1.
  EXPECT_NEAR(LogWave(1), std::cos(2.0) + std::cos(1.0), 1e-15);
  EXPECT_NEAR(LogWave(-1), std::cos(2.0) - std::cos(1.0), 1e-15);
}

TEST(PlottedFunctions, ExactValuesOfThePolynomialAndTheExponential) {
  // The terms are whole numbers, so equality is exact: -5000 - 300 + 40 - 100 = -5360.
  EXPECT_EQ(Cubic(-10), -5360.0);
  EXPECT_EQ(Cubic(2), -80.0);
  EXPECT_EQ(Exponential(0), 1.0);
  EXPECT_EQ(Sine(0), 0.0);
}

TEST(Slides, AutoscaledRangesAreTheSampledExtremes) {
  struct Case {
    int slide;
    double yMin, yMax, tolerance;
  };
  // Each tolerance is half a unit of the last digit given for the extremes.
  for (Case c :
       {Case{1, -9.28, 9.68, 0.005}, Case{2, -1.76, 0.25, 0.005}, Case{5, -81.6, 81.6, 0.05}}) {
    const Slide& s = SlideNumber(c.slide);
    const YRange range = FindYRange(s.func, s.graph.xMin, s.graph.xMax, s.graph.segments,
                                    {s.graph.yMin, s.graph.yMax});
    EXPECT_NEAR(range.yMin, c.yMin, c.tolerance) << "slide " << c.slide;
    EXPECT_NEAR(range.yMax, c.yMax, c.tolerance) << "slide " << c.slide;
  }
  // The sine's samples miss its peaks: the extremes are the sines of -4.7 and 4.7.
  const Slide& sine = SlideNumber(4);
  const YRange range =
      FindYRange(sine.func, sine.graph.xMin, sine.graph.xMax, sine.graph.segments, {0, 0});
  // The samples lie 0.1 apart, so none hits pi/2 or 3pi/2 exactly and the range stays just short
  // of 1.
  EXPECT_EQ(range.yMax, Sine(-4.7));
  EXPECT_EQ(range.yMin, Sine(4.7));
  EXPECT_LT(range.yMax, 1.0);
  EXPECT_GT(range.yMax, 0.999);
}

TEST(Slides, TheWholeSurfaceSlideAsksTheScreenEdgesInOrder) {
  const Calls calls = RecordedSlide(3, true);
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(Calls(calls.begin(), calls.begin() + 3),
            (Calls{"ScreenMaxX()", "ScreenMaxY()", "SetDrawArea(0, 0, 799, 599, 1)"}));
}

TEST(Slides, AxesFallOnTheRoundedHalves) {
  struct Case {
    int slide;
    Calls axes;
  };
  // Slide 3 has its axes at 799 / 2 = 399.5 and 599 / 2 = 299.5, which round to 400 and 300. The
  // function of slide 5 is odd, so its fitted range is symmetric and zero falls at half of 200.
  const Case cases[] = {
      {3, {"DrawLine(0, 300, 799, 300)", "DrawLine(400, 599, 400, 0)"}},
      {5, {"DrawLine(0, 100, 639, 100)", "DrawLine(320, 200, 320, 0)"}},
  };
  for (const Case& c : cases) {
    const Calls calls = RecordedSlide(c.slide);
    // Neither slide shows a grid, so the two axes come right after the first four calls.
    EXPECT_EQ(Calls(calls.begin() + 4, calls.begin() + 6), c.axes) << "slide " << c.slide;
  }
  EXPECT_TRUE(LinesBetween(RecordedSlide(6), "SetPenColour(11)", "SetPenStyle(0, 0, 1)").empty());
}

TEST(Slides, LogWavePassesThroughTheCrossingOfTheAxes) {
  const Calls calls = RecordedSlide(1);
  const std::vector<Line> axes =
      LinesBetween(calls, "SetPenStyle(0, 0, 3)", "SetPenStyle(3, 0, 1)");
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[1].x1, 150);
  const Calls curve = Curve(calls);
  ASSERT_EQ(curve.size(), 201u);
  // Entry 0 is the MovePen, so the index equals the sample number. Sample 100 is x = 0, where
  // LogWave gives 0, and must land on the crossing.
  EXPECT_EQ(curve[100], "LineToPoint(150, " + std::to_string(axes[0].y1) + ")");
  // Samples -9.5 and -8.5 fall on the halves 7.5 and 22.5.
  EXPECT_TRUE(curve[5].starts_with("LineToPoint(8, ")) << curve[5];
  EXPECT_TRUE(curve[15].starts_with("LineToPoint(22, ")) << curve[15];
}

TEST(Slides, FarPointsAreHandedOnUnchanged) {
  // The cubic starts far below the surface and the exponential ends far above it; both stay
  // well inside the platform's coordinate range, so the plain calls are kept.
  EXPECT_EQ(Curve(RecordedSlide(3)).front(), "MovePen(0, 1905)");
  const Calls exponential = Curve(RecordedSlide(6));
  ASSERT_EQ(exponential.size(), 101u);
  // e^-10 lies slightly above 0, which puts the start just under 239.5, so it rounds down to 239.
  EXPECT_EQ(exponential.front(), "MovePen(0, 239)");
  EXPECT_EQ(exponential.back(), "LineToPoint(639, -10311)");
}

std::vector<int> Steps(int first, int step, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(first + i * step);
  return values;
}

TEST(Slides, GridLinesLieAtTheIntegers) {
  struct Case {
    int slide;
    std::vector<int> columns;
    std::size_t rowCount;
    std::vector<int> someRows;  // rows that must be among the horizontal lines
  };
  // Column spacing is width over range: 300 / 20 = 15, 300 / 6 = 50 and 400 / 10 = 40. Rows may
  // lie just outside the area: on slide 1 the row for 10 is at -7, above the fitted maximum of
  // about 9.68, and on slide 2 the row for -2 is at 448, below the bottom edge at 400.
  const Case cases[] = {
      {1, Steps(0, 15, 21), 20, {-7}},
      {2, Steps(0, 50, 7), 3, {448}},
      {4, Steps(0, 40, 11), 3, {400, 200, 0}},
      {3, {}, 0, {}},
      {5, {}, 0, {}},
      {6, {}, 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> columns, rows;
    for (const Line& line : GridLines(RecordedSlide(c.slide))) {
      if (line.x1 == line.x2) {
        EXPECT_TRUE(rows.empty()) << "vertical lines come first";
        columns.push_back(line.x1);
      } else {
        EXPECT_EQ(line.y1, line.y2);
        rows.push_back(line.y1);
      }
    }
    EXPECT_EQ(columns, c.columns) << "slide " << c.slide;
    EXPECT_EQ(rows.size(), c.rowCount) << "slide " << c.slide;
    for (int row : c.someRows) {
      EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << "slide " << c.slide;
    }
  }
}

}  // namespace
}  // namespace funcplot
