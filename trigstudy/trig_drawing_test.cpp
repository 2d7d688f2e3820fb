/*
 * Draws whole frames into a call recorder and checks the recorded calls as text, so no pixels are
 * compared. CallsOfFrame gives the calls of one frame; ValueDrawn and ArcCalls then pick the value
 * texts and the angle arc out of them. Both helpers depend on how the recorder spells a call, and
 * ArcCalls also on the arc and the angle's name being drawn last.
 */
#include "trigstudy/trig_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/headless/call_recorder.h"

namespace trigstudy {
namespace {

std::vector<std::string> CallsOfFrame(std::int16_t maxX, std::int16_t maxY,
                                      std::uint16_t pointerX) {
  graphics::CallRecorder recorder;
  DrawTrigFrame(recorder, MakeTrigScene(maxX, maxY, pointerX), maxX, maxY);
  return recorder.Calls();
}

// The text of the value with this label, e.g. "-0.78" for "Rad=".
std::string ValueDrawn(const std::vector<std::string>& calls, const std::string& label) {
  // The leading quote makes the label match only at the start of a drawn text.
  const std::string opening = "\"" + label;
  for (const std::string& call : calls) {
    const std::size_t at = call.find(opening);
    if (call.starts_with("DrawTextAt(") && at != std::string::npos) {
      // Keeps what follows the label and leaves off the call's last two characters, the closing
      // quote and parenthesis.
      return call.substr(at + opening.size(), call.size() - 2 - at - opening.size());
    }
  }
  return "(not drawn)";
}

// At x = 200 the angle is 200 / 799 * 360 - 180 = -89.89 degrees. A small negative value keeps its
// sign when rounded, hence "-0.00" at 399.
TEST(DrawTrigFrame, ValueTextsAcrossTheWidth) {
  const struct {
    std::uint16_t pointerX;
    const char *radians, *degrees, *cosine, *sine;
  } cases[] = {
      {0, "-3.14", "-180.00", "-1.00", "-0.00"}, {1, "-3.13", "-179.55", "-1.00", "-0.01"},
      {200, "-1.57", "-89.89", "0.00", "-1.00"}, {399, "-0.00", "-0.23", "1.00", "-0.00"},
      {400, "0.00", "0.23", "1.00", "0.00"},     {599, "1.57", "89.89", "0.00", "1.00"},
      {600, "1.58", "90.34", "-0.01", "1.00"},   {799, "3.14", "180.00", "-1.00", "0.00"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> calls = CallsOfFrame(799, 599, c.pointerX);
    EXPECT_EQ(ValueDrawn(calls, "Rad="), c.radians) << "pointerX " << c.pointerX;
    EXPECT_EQ(ValueDrawn(calls, "Gra="), c.degrees) << "pointerX " << c.pointerX;
    EXPECT_EQ(ValueDrawn(calls, "Cos="), c.cosine) << "pointerX " << c.pointerX;
    EXPECT_EQ(ValueDrawn(calls, "Sin="), c.sine) << "pointerX " << c.pointerX;
  }
}

// The arc's calls: from the last change to yellow up to the angle's name.
std::vector<std::string> ArcCalls(const std::vector<std::string>& calls) {
  // The base of a reverse iterator is the element after the one found, so the range starts behind
  // the colour change itself.
  const auto yellow = std::find(calls.rbegin(), calls.rend(), "SetPenColour(yellow)").base();
  return {yellow, calls.end() - 1};
}

TEST(DrawTrigFrame, LeftEdgeArcIsTheLowerHalfCircle) {
  const std::vector<std::string> arc = ArcCalls(CallsOfFrame(799, 599, 0));
  // One pen move, 31 lines for the other arc parameters and one closing line to angle 0.
  ASSERT_EQ(arc.size(), 33u);
  EXPECT_EQ(arc.front(), "MovePen(376, 300)");
  EXPECT_EQ(arc.back(), "LineToPoint(424, 300)");
  for (const std::string& call : arc) {
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(call.c_str() + call.find('(') + 1, "%d, %d", &x, &y), 2) << call;
    EXPECT_GE(y, 300) << call;
    // Rounding shifts each coordinate by up to half a pixel, about 0.71 in distance, so a
    // tolerance of 1 is enough.
    EXPECT_NEAR(std::hypot(x - 399.5, y - 299.5), 24, 1) << call;
  }
}

// Only an even width can put the pointer at angle 0: then there is no arc to draw and no line
// from the last text's position to the arc's closing point.
TEST(DrawTrigFrame, ZeroAngleDrawsNoArc) {
  const std::vector<std::string> calls = CallsOfFrame(800, 600, 400);
  const auto cosLabel = std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
    return c.find("\"Cos(O)\"") != std::string::npos;
  });
  ASSERT_NE(cosLabel, calls.end());
  const std::vector<std::string> after(cosLabel + 1, calls.end());
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], "SetPenColour(yellow)");
  EXPECT_TRUE(after[1].starts_with("DrawTextAt(")) << after[1];
}

}  // namespace
}  // namespace trigstudy
