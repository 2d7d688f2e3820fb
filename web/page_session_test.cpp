/*
 * Drives PageSession as the page does, with a headless window in place of a real one. One test
 * opens faulty links and checks the message, the status and that the waiting program survives; the
 * other runs links to their end and compares the link, sentence and JSON read afterwards. The
 * expected messages are compared in full, so a change of wording in a program's command line shows
 * up here.
 */
#include "web/page_session.h"

#include <gtest/gtest.h>

#include "graphics/core/key_codes.h"
#include "graphics/headless/headless_window.h"

namespace web {
namespace {

using graphics::HeadlessWindow;

TEST(PageSession, ABadLinkGivesTheCommandLinesFirstLineAndLeavesTheNextProgramAsItWas) {
  const std::pair<std::string, std::string> cases[] = {
      {"?lifegame&generations=x",
       "lifegame: option '--generations': 'x' is not a whole number from 0 to 100000"},
      {"?lifegame&rle=bo$2bo$3o", "lifegame: --rle: line 1: the pattern ends before its closing "
                                  "'!' (is the file cut short?)"},
      {"?lifegame&pattern=glider&at=48,0", "lifegame: glider: the pattern (3 by 3 cells) placed "
                                           "at 48,0 runs past the board's last column, 49"},
      {"?lifegame&speed=3", "lifegame: unknown option '--speed'"},
      {"?trigstudy&angle=200",
       "trigstudy: option '--angle': '200' is not a number of degrees from -180 to 180"},
      {"?trigstudy&angle=1&pointer-x=2", "trigstudy: choose --angle or --pointer-x, not both"},
      {"?trigstudy&fullscreen=1", "trigstudy: option '--fullscreen' takes no value"},
      {"?funcplot&f=sin(x", "funcplot: formula 'sin(x' fails at the end: missing ')'"},
      {"?funcplot&slide=9", "funcplot: --slide 9: there are 6 slides"},
      {"?lifegame&png=a.png",
       "lifegame: option '--png' writes a file: in a page, use the Save picture button"},
  };
  PageSession session;
  ASSERT_TRUE(session.Open("?trigstudy&angle=60").ready);
  // The pointer itself is compared below, so swapping in an equal program would fail too. One
  // session serves all the cases, which means a trace left by one bad link would show in the next.
  const PageProgram* next = session.Next();
  for (const auto& [query, message] : cases) {
    const PageOpening opening = session.Open(query);
    EXPECT_FALSE(opening.ready) << query;
    EXPECT_EQ(opening.status, 2) << query;
    EXPECT_EQ(opening.text, message);
    EXPECT_EQ(session.Next(), next) << query << ": nothing half-opened";
  }
  // Help also counts as not ready, but with status 0 and its whole text. The --fullscreen line in
  // it comes from OpenPage, not from lifegame's own options.
  const PageOpening help = session.Open("?lifegame&help");
  EXPECT_FALSE(help.ready);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.text.find("--generation-count N"), std::string::npos) << help.text;
  EXPECT_NE(help.text.find("--fullscreen"), std::string::npos) << help.text;
}

// A program run from a link, then read as the page reads it.
struct Ran {
  // These are copies of the texts, because the session and its program are gone when RunLink
  // returns.
  std::string share, status, state;
};
Ran RunLink(const std::string& query, const std::function<void(HeadlessWindow&)>& atFrame2) {
  PageSession session;
  const PageOpening opening = session.Open(query);
  EXPECT_TRUE(opening.ready) << query << ": " << opening.text;
  HeadlessWindow window;
  window.AtShownPage(2, atFrame2);
  // Escape is arranged in two ways, at the third shown page and through AtNextKey. The trigstudy
  // loop reads no key and only polls for a waiting one, so the press at page 3 ends it, one frame
  // after atFrame2 has acted.
  window.AtShownPage(3, [](HeadlessWindow& w) { w.PressKey(graphics::keys::kEscape); });
  window.AtNextKey(1, [](HeadlessWindow& w) { w.PressKey(graphics::keys::kEscape); });
  EXPECT_EQ(session.Run(window), 0);
  EXPECT_EQ(session.Next(), nullptr);
  const PageProgram* ran = session.Running();
  return {ran->ShareQuery(), ran->StatusText(), ran->StateJson()};
}

TEST(PageSession, AProgramReadsAsItRan) {
  const Ran life = RunLink("?lifegame&rle=3o!&at=0,0&generation-count=4&fullscreen",
                           [](HeadlessWindow&) {});
  // The link comes back without fullscreen, since ShareQuery is made from the board alone.
  EXPECT_EQ(life.share, "lifegame&rle=3o!&at=0,0&generation-count=4");
  EXPECT_EQ(life.status, "Generation 4, 3 live cells");
  EXPECT_EQ(life.state, R"({"program":"lifegame","generation":4,"live":[[0,0],[1,0],[2,0]]})");

  // The move takes the pointer away from where it was at opening, so the start x chosen by the
  // angle is dropped and the pointer's own 1 is reported.
  const Ran moved = RunLink("?trigstudy&angle=60", [](HeadlessWindow& w) { w.MovePointer(1, 1); });
  EXPECT_EQ(moved.share, "trigstudy&pointer-x=1");
  // With the pointer left alone the start x holds. The nearest column to 60 degrees is 533, whose
  // own angle is 60.15, so the link names the column and the sentence gives that column's angle.
  const Ran still = RunLink("?trigstudy&angle=60", [](HeadlessWindow&) {});
  EXPECT_EQ(still.share, "trigstudy&pointer-x=533");
  EXPECT_EQ(still.status, "Angle 60.15 degrees, 1.05 radians, cosine 0.50, sine 0.87.");
  EXPECT_EQ(still.state, R"({"program":"trigstudy","pointerX":533,"degrees":"60.15","radians":"1.05"})");

  const Ran plot = RunLink("?funcplot&f=x*2&y=-1:1&slide=1", [](HeadlessWindow&) {});
  // One formula makes one slide, not the built-in six, and the x range that was not given stays an
  // empty string.
  EXPECT_EQ(plot.state,
            R"({"program":"funcplot","slide":1,"slides":1,"formulas":["x*2"],"x":"","y":"-1:1"})");
  // The expected text joins a raw literal, which keeps the backslashes as typed, to an ordinary
  // one, which is needed to write the two UTF-8 bytes by their codes.
  EXPECT_EQ(JsonString("a\"b\\c\n\xC3\xA9"), R"("a\"b\\c\u000a)" "\xC3\xA9\"");
}

}  // namespace
}  // namespace web
