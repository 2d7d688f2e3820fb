/*
 * Checks text drawing by filling a page with one paper colour, drawing on it and examining which
 * pixels changed. The fixture's helpers give each draw a fresh page, so a test sees the ink of its
 * own text; the ink's bounding box is then compared with the anchor point, the character cell and
 * the measured width. Tests of turning, clipping and repeated drawing compare whole pages pixel by
 * pixel instead. The renderer, with its glyph cache, lasts for a whole test, so later draws may
 * reuse glyphs from earlier ones.
 */
#include "graphics/core/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace graphics {
namespace {

// Paper and ink must differ from each other and from the colours 3 and 9 that one test adds, or
// its pixel counts would mix them up.
constexpr std::uint8_t kPaper = 7;
constexpr std::uint8_t kInk = 14;

// Starts inside out, so the first ink pixel sets all four sides through min and max. x and y are
// always updated together, which is why Empty() need only look at x.
struct Box {
  int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
  bool Empty() const { return x1 > x2; }
};

// The smallest rectangle holding every pixel that is not paper.
Box InkBox(const Page& page) {
  Box box;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x)
      if (page.At(x, y) != kPaper) {
        box.x1 = std::min(box.x1, x), box.x2 = std::max(box.x2, x);
        box.y1 = std::min(box.y1, y), box.y2 = std::max(box.y2, y);
      }
  return box;
}

Page Paper() {
  Page page;
  std::fill(page.pixels.begin(), page.pixels.end(), kPaper);
  return page;
}

// GoogleTest builds a new fixture for every test, so no glyph cached by one test reaches another.
class TextOnPaper : public ::testing::Test {
 protected:
  Page DrawOnPaper(const TextStyle& style, int x, int y, std::string_view text,
                   const ClipRect& clip = {}) {
    Page page = Paper();
    renderer.Draw(page, clip, kInk, style, x, y, text);
    return page;
  }
  Box Ink(const TextStyle& style, int x, int y, std::string_view text) {
    return InkBox(DrawOnPaper(style, x, y, text));
  }

  TextRenderer renderer;
};

// The bounds are relative to x. The lower one is also where the advance box starts, so adding the
// width gives the column just after the box: with anchor 2 that is -width + width = 0, and ink
// must end at x - 1 or earlier.
TEST_F(TextOnPaper, HorizontalAnchorsPlaceTheAdvanceBoxAtLeftCentreOrRight) {
  const std::string text = "GENERATIE = 0";
  const int width = renderer.Width({}, text);
  struct Case {
    int horizontal, x;
    int firstInkAtLeast, firstInkAtMost;  // relative to x
  };
  // Integer division truncates towards zero, so -width / 2 equals the renderer's -(width / 2) for
  // odd widths too: a width of 95 gives -47 both ways.
  const Case cases[] = {
      {0, 0, 0, 2},                          // left end: ink starts just after x
      {1, 400, -width / 2, -width / 2 + 2},  // centre
      {2, 799, -width, -width + 2},          // right end: advances end before x
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("horizontal anchor " + std::to_string(c.horizontal));
    TextStyle style;
    style.horizontal = c.horizontal;
    const Box ink = Ink(style, c.x, 0, text);
    EXPECT_GE(ink.x1 - c.x, c.firstInkAtLeast);
    EXPECT_LE(ink.x1 - c.x, c.firstInkAtMost);
    EXPECT_LT(ink.x2 - c.x, c.firstInkAtLeast + width);
    EXPECT_GE(ink.x2 - c.x, c.firstInkAtLeast + width - 3);
    EXPECT_GE(ink.y1, 0);  // the top anchor keeps the text in the 16-row cell
    EXPECT_LE(ink.y2, 15);
  }
  TextStyle centred;
  centred.horizontal = 1;
  const Box ink = Ink(centred, 400, 300, text);
  // Compares the sum of both ink edges with twice the anchor to avoid halving; a difference of 3
  // means the ink's centre is 1.5 pixels off.
  EXPECT_LE(std::abs(ink.x1 + ink.x2 - 2 * 400), 3) << "ink centred on x";
}

TEST_F(TextOnPaper, VerticalAnchorsPutTheCellTopCellBottomOrBaselineOnY) {
  // At size 2 the cell has 16 rows, "H" is 10 rows high and stands on the cell's 13th row, and
  // the descender of "g" reaches into the 3 rows below.
  struct Case {
    int vertical;
    int hTop, hBottom;  // rows of "H" relative to y
  };
  // With the baseline 13 rows below the cell top, "H" covers cell rows 3 to 12. Anchor 1 puts the
  // cell top at y - 15, giving -12 and -3; anchor 2 puts it at y - 12, giving -9 and 0.
  const Case cases[] = {{0, 3, 12}, {1, -12, -3}, {2, -9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("vertical anchor " + std::to_string(c.vertical));
    TextStyle style;
    style.vertical = c.vertical;
    const Box h = Ink(style, 100, 300, "H");
    EXPECT_EQ(h.y1 - 300, c.hTop);
    EXPECT_EQ(h.y2 - 300, c.hBottom);
    const Box g = Ink(style, 100, 300, "Hgjy(|)");
    // Works back from the top of "H", which is cell row 3, to the cell's top: for anchor 1, 300 -
    // 12 - 3 = 285, so the cell ends at 285 + 15 = 300, the anchor row itself.
    const int cellTop = 300 + c.hTop - 3;
    EXPECT_GE(g.y1, cellTop);
    EXPECT_GT(g.y2, h.y2);
    EXPECT_LE(g.y2, cellTop + 15);
  }
  TextStyle bottom;
  bottom.vertical = 1;
  EXPECT_LE(Ink(bottom, 400, 293, "Rad=-0.78").y2, 293);
}

TEST_F(TextOnPaper, UpwardTextIsTheHorizontalPictureTurnedAQuarterTurnAnticlockwise) {
  const std::string text = "Sin(O) gj";
  const int x = 400, y = 300;
  for (int horizontal = 0; horizontal <= 2; ++horizontal) {
    for (int vertical = 0; vertical <= 2; ++vertical) {
      SCOPED_TRACE(::testing::Message() << "anchor " << horizontal << ", " << vertical);
      TextStyle style;
      style.horizontal = horizontal, style.vertical = vertical;
      const Page flat = DrawOnPaper(style, x, y, text);
      style.direction = 1;
      const Page upward = DrawOnPaper(style, x, y, text);
      int inked = 0, mismatches = 0;
      for (int py = 0; py < flat.height; ++py)
        for (int px = 0; px < flat.width; ++px) {
          // A pixel u to the right of the anchor and v below it lands v to the right and u above:
          // (410, 303) goes to (403, 290). Corners of the flat page can land outside, as (0, 0)
          // goes to (100, 700), and are skipped.
          const int tx = x + (py - y), ty = y - (px - x);
          if (tx < 0 || ty < 0 || tx >= flat.width || ty >= flat.height) continue;
          inked += flat.At(px, py) == kInk;
          mismatches += flat.At(px, py) != upward.At(tx, ty);
        }
      // Without this, two blank pages would pass as a perfect match.
      EXPECT_GT(inked, 50);
      EXPECT_EQ(mismatches, 0);
      EXPECT_EQ(InkBox(upward).y2 - InkBox(upward).y1, InkBox(flat).x2 - InkBox(flat).x1);
    }
  }
}

TEST_F(TextOnPaper, OnlyGlyphPixelsChangeAndOnlyToTheColour) {
  Page page = Paper();
  page.At(20, 8) = 3;  // inside the "O": there is no background box to cover it
  renderer.Draw(page, {}, kInk, {}, 10, 0, "O");
  renderer.Draw(page, {}, 9, {}, 10, 0, "-");  // a second text keeps the first's pixels around it
  int ink = 0, dash = 0;
  for (std::uint8_t pixel : page.pixels) {
    // The assertion stops at the first wrong pixel; an expectation could report a failure for each
    // of the page's 480000.
    ASSERT_TRUE(pixel == kPaper || pixel == kInk || pixel == 9 || pixel == 3) << int(pixel);
    ink += pixel == kInk, dash += pixel == 9;
  }
  EXPECT_GT(ink, 20);
  EXPECT_GT(dash, 2);
  EXPECT_EQ(page.At(20, 8), 3);
}

TEST_F(TextOnPaper, ClippingKeepsExactlyTheGlyphPixelsInsideTheRectangle) {
  const std::string text = "GENERATIE = 1234";
  for (int direction = 0; direction <= 1; ++direction) {
    TextStyle style;
    style.direction = direction;
    // The cell's bottom row sits on the anchor, so the cell covers 285 to 300 across the text, in
    // rows for direction 0 and in columns for direction 1. Both windows keep 290 to 297 of that.
    style.vertical = 1;
    const Page whole = DrawOnPaper(style, 300, 300, text);
    // A window across the middle of the text, cutting through glyphs on all four sides.
    const ClipRect clip =
        direction == 0 ? ClipRect{304, 290, 340, 297} : ClipRect{290, 250, 297, 290};
    const Page clipped = DrawOnPaper(style, 300, 300, text, clip);
    int inside = 0;
    for (int y = 0; y < whole.height; ++y)
      for (int x = 0; x < whole.width; ++x) {
        // Both ends of the clip rectangle belong to it, hence <= on the far sides.
        const bool in = x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2;
        ASSERT_EQ(clipped.At(x, y), in ? whole.At(x, y) : kPaper) << x << ", " << y;
        inside += in && whole.At(x, y) == kInk;
      }
    EXPECT_GT(inside, 5) << "direction " << direction;
  }
}

TEST_F(TextOnPaper, FarAwayAnchorPointsDrawNothingAndNeverWriteOutsideThePage) {
  // The extremes would overflow int as soon as an anchor offset were added, so the layout has to
  // be done in 64 bits. At -30 the text can run past the page edge along its direction, but with
  // the cell-top anchor its 16-pixel cell covers only -30 to -15 across it.
  const int points[] = {INT_MIN, -70000, -30, 70000, INT_MAX};
  for (int direction = 0; direction <= 1; ++direction)
    for (int anchor = 0; anchor <= 2; ++anchor)
      for (int x : points)
        for (int y : points) {
          TextStyle style;
          style.direction = direction, style.horizontal = anchor, style.vertical = anchor;
          EXPECT_TRUE(Ink(style, x, y, "GENERATIE = 0").Empty())
              << "direction " << direction << " anchor " << anchor << " at " << x << ", " << y;
        }
  // Long texts from far away that cross the page, and text across every edge at once.
  const std::string longText(6000, 'W');
  // The text ends just before x = 70000, so it must be at least 69201 pixels long to reach column
  // 799; 6000 glyphs of 12 pixels would already give 72000.
  TextStyle fromRight;
  fromRight.horizontal = 2;
  EXPECT_FALSE(Ink(fromRight, 70000, 300, longText).Empty());
  TextStyle upwardFromBelow;
  upwardFromBelow.direction = 1;
  EXPECT_FALSE(Ink(upwardFromBelow, 300, 70000, longText).Empty());
  TextStyle huge;
  huge.size = 10;
  // The cell is 80 rows high here and starts at row -30, so the glyphs are cut at the top as well
  // as at the left and right.
  const Box edges = Ink(huge, -20, -30, "WWWWWWWWWWWWWW");
  EXPECT_EQ(edges.x1, 0);
  EXPECT_EQ(edges.y1, 0);
  EXPECT_EQ(edges.x2, 799);
}

TEST_F(TextOnPaper, WidthIsTheSumOfAdvancesAndSpansTheInk) {
  const std::string texts[] = {"GENERATIE = 0", "Rad=-0.78", "Gra=-180.00", "Sin(O)", "1", "O"};
  for (const std::string& text : texts) {
    const int width = renderer.Width({}, text);
    const Box ink = Ink({}, 0, 0, text);
    EXPECT_LE(ink.x2 + 1, width) << text;
    EXPECT_GE(ink.x2 + 1 - ink.x1, width - 4) << text;
  }
  EXPECT_EQ(renderer.Width({}, ""), 0);
  // "AV" is a pair that fonts commonly kern, so equality shows that advances are simply added up.
  EXPECT_EQ(renderer.Width({}, "AV"), renderer.Width({}, "A") + renderer.Width({}, "V"));
  TextStyle upward;
  upward.direction = 1, upward.horizontal = 2, upward.vertical = 2;
  EXPECT_EQ(renderer.Width(upward, "Cos=0.00"), renderer.Width({}, "Cos=0.00"));
  TextStyle big;
  big.size = 4;
  EXPECT_NEAR(renderer.Width(big, "GENERATIE = 0"), 2 * renderer.Width({}, "GENERATIE = 0"), 8);
}

TEST_F(TextOnPaper, EverySizeKeepsItsTextInACellOfEightPixelsPerSize) {
  for (int size = 1; size <= 10; ++size) {
    TextStyle style;
    style.size = size;
    // At large sizes this text is wider than the page and loses its right end, which does not
    // matter because only rows are checked.
    const Box ink = Ink(style, 0, 0, "GENERATIE = 0 Hgjy(|)");
    EXPECT_GE(ink.y1, 0) << "size " << size;
    EXPECT_LE(ink.y2, 8 * size - 1) << "size " << size;
    EXPECT_GE(ink.y2 - ink.y1 + 1, 5 * size) << "size " << size;
  }
  TextStyle zero, one, fifty, ten;
  // Sizes outside 1 to 10 must act as the nearest end of the range: 0 draws like 1, and 50 like
  // 10.
  zero.size = 0, one.size = 1, fifty.size = 50, ten.size = 10;
  EXPECT_EQ(DrawOnPaper(zero, 5, 5, "Ab").pixels, DrawOnPaper(one, 5, 5, "Ab").pixels);
  EXPECT_EQ(DrawOnPaper(fifty, 5, 5, "Ab").pixels, DrawOnPaper(ten, 5, 5, "Ab").pixels);
}

TEST_F(TextOnPaper, ARepeatedDrawGivesTheSamePixelsAfterOtherSizesAndCharacters) {
  // The draws in between use another size, an additional character and another order, so a glyph
  // cached under the wrong size or character would show up in the final comparison.
  const Page first = DrawOnPaper({}, 50, 50, "Ag\xC3\xA9");
  TextStyle big;
  big.size = 5;
  DrawOnPaper(big, 50, 50, "Ag\xC3\xA9\xE2\x82\xAC");
  DrawOnPaper({}, 50, 50, "\xE2\x82\xAC gA");
  EXPECT_EQ(DrawOnPaper({}, 50, 50, "Ag\xC3\xA9").pixels, first.pixels);
}

TEST_F(TextOnPaper, OddBytesAndMissingGlyphsDrawSomethingOrNothingButNeverFail) {
  // A Latin-1 byte is the same character as its UTF-8 form.
  EXPECT_EQ(DrawOnPaper({}, 5, 5, "caf\xE9").pixels, DrawOnPaper({}, 5, 5, "caf\xC3\xA9").pixels);
  // The first text needs its explicit length of 4, because a string built from the bare literal
  // would end at the leading NUL. The third is malformed and reads as three Latin-1 characters;
  // the second and fourth are well formed, U+1F600 and U+FFFF.
  const std::string odd[] = {std::string("\0\x01\n\t", 4), "\xF0\x9F\x98\x80", "\xFF\xFE\x80",
                             "\xEF\xBF\xBF"};
  for (const std::string& text : odd) {
    const Box ink = Ink({}, 5, 5, text);
    // Some of these characters may leave no ink, but any ink has to stay in the 16-row cell, rows
    // 5 to 20.
    EXPECT_TRUE(ink.Empty() || (ink.y1 >= 5 && ink.y2 <= 20));
    EXPECT_GE(renderer.Width({}, text), 0);
  }
  EXPECT_TRUE(Ink({}, 5, 5, "").Empty());
}

TEST(TextRenderer, AFontFreeTypeCannotReadDrawsNothingAndMeasuresZero) {
  // Declared before the renderer and so destroyed after it, as the font bytes must outlive the
  // renderer that reads them.
  const unsigned char notAFont[] = "this is not a TrueType file";
  TextRenderer renderer(notAFont);
  Page page = Paper();
  renderer.Draw(page, {}, kInk, {}, 10, 10, "GENERATIE = 0");
  EXPECT_TRUE(InkBox(page).Empty());
  EXPECT_EQ(renderer.Width({}, "GENERATIE = 0"), 0);
}

}  // namespace
}  // namespace graphics
