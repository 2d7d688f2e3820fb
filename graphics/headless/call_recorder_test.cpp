/*
 * The first test puts the recorder in front of a headless window and checks both sides: the text
 * kept for each call, and the effects and answers that can only have come through the window. The
 * second gives it no target and checks the built-in answers instead.
 */
#include "graphics/headless/call_recorder.h"

#include <gtest/gtest.h>

#include "graphics/headless/headless_window.h"

namespace graphics {
namespace {

TEST(CallRecorder, KeepsEachCallWithItsArgumentsAndForwardsIt) {
  HeadlessWindow window;
  // This goes straight to the window, so it leaves no text in the recorder. The 300 that PointerX
  // gives later therefore proves forwarding, since a recorder alone would answer 0.
  window.MovePointer(300, 5);
  CallRecorder recorder(&window);
  std::int16_t driver = 3, mode = 6;
  ASSERT_TRUE(recorder.OpenGraphWindow(driver, mode, "CAPTION").opened);
  recorder.SetPenColour(kCyan);
  recorder.SetPenColour(PaletteColour{11});
  recorder.SetPenColour(NamedColour{1, 2, 3});
  recorder.SetFillPattern(1, kRed);
  recorder.SetDrawArea(0, 0, 300, 400, true);
  recorder.DrawTextAt(300, 293, "Rad=-0.78");
  EXPECT_EQ(recorder.PointerX(), 300);
  // This affects later queries only: "PointerX()" stays in the list, ScreenMaxX is still answered
  // but leaves no text, and FillBox is recorded because it is no query.
  recorder.RecordQueries(false);
  EXPECT_EQ(recorder.ScreenMaxX(), 799);
  recorder.FillBox(0, 0, 1, 1);
  EXPECT_EQ(recorder.Calls(), (std::vector<std::string>{
                                  "OpenGraphWindow(3, 6, \"CAPTION\")",
                                  "SetPenColour(cyan)",
                                  "SetPenColour(11)",
                                  "SetPenColour(rgb(1, 2, 3))",
                                  "SetFillPattern(1, red)",
                                  "SetDrawArea(0, 0, 300, 400, 1)",
                                  "DrawTextAt(300, 293, \"Rad=-0.78\")",
                                  "PointerX()",
                                  "FillBox(0, 0, 1, 1)",
                              }));
  EXPECT_EQ(window.Caption(), "CAPTION");
}

TEST(CallRecorder, AnswersAsAnOpenWindowWithoutInputWhenAlone) {
  CallRecorder recorder;
  std::int16_t driver = 3, mode = 6;
  EXPECT_TRUE(recorder.OpenGraphWindow(driver, mode, "X").opened);
  EXPECT_EQ(recorder.ScreenMaxX(), 799);
  EXPECT_EQ(recorder.ScreenMaxY(), 599);
  EXPECT_FALSE(recorder.KeyWaiting());
  EXPECT_EQ(recorder.NextKey(), 27);
}

}  // namespace
}  // namespace graphics
