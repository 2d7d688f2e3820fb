/*
 * Draws lines, boxes and circles on small palette-indexed pages and compares the result with
 * pictures, with slower pixel-by-pixel references, or with the same shape drawn another way.
 * Expected pictures and actual pages are both turned into text rows, so a failure prints the two
 * drawings. Later tests repeat the shapes under partial, empty and one-column clip rectangles and
 * with coordinates tens of thousands of pixels away, where the visible part must not change. The
 * last groups check the conversion from indices to ARGB words, once for each processor path that
 * can run, and the dash patterns of the line styles.
 */
#include "graphics/core/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "graphics/core/raster_argb.h"
#include "graphics/core/raster_box.h"

namespace graphics {
namespace {

// Must stay 15 or change together with the pictures: AsciiArt turns exactly this index into '#'.
constexpr std::uint8_t kInk = 15;
// A background other than 0, so that a pixel left alone ('1') can be told from one wrongly cleared
// to 0 ('.').
constexpr std::uint8_t kBeneath = 1;
// The pen's fields are colour, 16-bit pattern and thickness. All pattern bits set means a line
// without gaps.
const Pen kThin{kInk, 0xFFFF, 1};
// Three pixels thick: the thin line's pixel and one more on each side of it.
const Pen kThick{kInk, 0xFFFF, 3};

// The expected pictures rely on a new page being all zeros, which AsciiArt shows as dots.
Page TinyPage(int width = 12, int height = 8) { return Page{width, height}; }

// Clip rectangles include their far edges, hence the - 1: a 12 by 8 page gives {0, 0, 11, 7}.
ClipRect WholePage(const Page& page) { return {0, 0, page.width - 1, page.height - 1}; }

// One character per pixel: '.' for 0, '#' for the ink, the hex digit of any other colour.
std::string AsciiArt(const Page& page) {
  std::string text;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const int v = page.At(x, y);
      // Colours are shown modulo 16, so 2 and 18 look alike, and 255 shows as 'F'. Tests that
      // compare these texts should use colours below 16 to tell them apart.
      text += v == 0 ? '.' : v == kInk ? '#' : "0123456789ABCDEF"[v % 16];
    }
    text += '\n';
  }
  return text;
}

// Ends each row with a newline, the last one too, because AsciiArt does the same and the texts are
// compared whole.
std::string Rows(std::initializer_list<const char*> rows) {
  std::string text;
  for (const char* row : rows) text += std::string(row) + '\n';
  return text;
}

// Assigns as many pixels as the page already has, so its dimensions and its storage stay in step.
void Fill(Page& page, std::uint8_t colour) { page.pixels.assign(page.pixels.size(), colour); }

struct LineCase {
  const char* name;
  Pen pen;
  int x1, y1, x2, y2;
  std::string expected;
};

// A thick line widens each pixel of the thin one across the minor axis: in the thick shallow case
// the pixel (1, 2) becomes rows 1 to 3 of column 1, and in the thick steep case (5, 1) becomes
// columns 4 to 6 of row 1. The shallow case runs right to left, yet its picture is that of the
// line walked from x = 1.
TEST(PlotLine, DrawsBresenhamPixelsWithBothEndPoints) {
  const LineCase cases[] = {
      {"horizontal", kThin, 2, 1, 9, 1,
       Rows({"............", "..########..", "............", "............", "............",
             "............", "............", "............"})},
      {"shallow, ends given right to left", kThin, 10, 6, 1, 2,
       Rows({"............", "............", ".##.........", "...##.......", ".....##.....",
             ".......##...", ".........##.", "............"})},
      {"steep", kThin, 3, 0, 5, 7,
       Rows({"...#........", "...#........", "....#.......", "....#.......", "....#.......",
             "....#.......", ".....#......", ".....#......"})},
      {"diagonal", kThin, 0, 7, 7, 0,
       Rows({".......#....", "......#.....", ".....#......", "....#.......", "...#........",
             "..#.........", ".#..........", "#..........."})},
      {"a single point", kThin, 4, 3, 4, 3,
       Rows({"............", "............", "............", "....#.......", "............",
             "............", "............", "............"})},
      {"thick shallow: vertical spans", kThick, 1, 2, 10, 4,
       Rows({"............", ".###........", ".#######....", ".##########.", "....#######.",
             "........###.", "............", "............"})},
      {"thick steep: horizontal spans", kThick, 5, 1, 6, 6,
       Rows({"............", "....###.....", "....###.....", "....###.....", ".....###....",
             ".....###....", ".....###....", "............"})},
  };
  for (const LineCase& c : cases) {
    // A fresh page for each case, as drawings would otherwise pile up and later pictures would not
    // match.
    Page page = TinyPage();
    PlotLine(page, WholePage(page), c.pen, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(AsciiArt(page), c.expected) << c.name;
  }
}

// The thin solid line against its contract, pixel by pixel, for every pair of end points on a
// grid that reaches past the page on all sides: walked from the lower major coordinate, pixel i
// at minor offset floor((2 i minorLength + length) / (2 length)), only the visible ones set.
TEST(PlotLine, ThinSolidLinesOnAndAcrossThePageSetExactlyTheirVisibleBresenhamPixels) {
  const auto reference = [](Page& page, int x1, int y1, int x2, int y2) {
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    int major1 = xMajor ? x1 : y1, minor1 = xMajor ? y1 : x1;
    int major2 = xMajor ? x2 : y2, minor2 = xMajor ? y2 : x2;
    // Walking from the lower major coordinate makes the result independent of the order of the
    // ends. The minor coordinates are swapped too, so each stays with its own end.
    if (major2 < major1) {
      std::swap(major1, major2);
      std::swap(minor1, minor2);
    }
    const int length = major2 - major1, minorLength = std::abs(minor2 - minor1);
    const int sign = minor2 < minor1 ? -1 : 1;
    for (int i = 0; i <= length; ++i) {
      // Rounds i * minorLength / length to the nearest integer, halves upwards. For (1, 2) to (10,
      // 6) the length is 9 and minorLength 4: i = 1 gives 17 / 18 = 0 and i = 2 gives 25 / 18 = 1,
      // so the line steps down at x = 3. A single point has length 0 and would divide by zero; the
      // grid below does contain such pairs, (5, 5) to (5, 5) among them.
      const int offset = length == 0 ? 0 : (2 * i * minorLength + length) / (2 * length);
      const int x = xMajor ? major1 + i : minor1 + sign * offset;
      const int y = xMajor ? minor1 + sign * offset : major1 + i;
      if (x >= 0 && x < page.width && y >= 0 && y < page.height) page.At(x, y) = kInk;
    }
  };
  // The ends run over x from -5 to 15 and y from -4 to 11 around the 12 by 8 page, so lines enter
  // and leave it on every side, and some miss it altogether. The uneven steps give many slopes
  // with only 3234 lines.
  for (int x1 = -4; x1 <= 15; x1 += 3)
    for (int y1 = -3; y1 <= 10; y1 += 2)
      for (int x2 = -5; x2 <= 16; x2 += 2)
        for (int y2 = -4; y2 <= 11; y2 += 3) {
          Page drawn = TinyPage(), expected = TinyPage();
          PlotLine(drawn, WholePage(drawn), kThin, x1, y1, x2, y2);
          reference(expected, x1, y1, x2, y2);
          ASSERT_EQ(AsciiArt(drawn), AsciiArt(expected))
              << x1 << "," << y1 << " to " << x2 << "," << y2;
        }
}

TEST(PlotLine, GivesTheSamePixelsWhicheverEndComesFirst) {
  // The line (0, 0) to (2, 1) has an exact tie: its middle pixel lies halfway between two rows.
  // Rounding from whichever end came first would give (1, 1) one way and (1, 0) the other.
  const int lines[][4] = {{0, 0, 11, 7}, {0, 0, 2, 1}, {1, 7, 10, 2}, {3, 0, 8, 7}, {0, 5, 11, 0}};
  for (const auto& l : lines) {
    Page forward = TinyPage(), backward = TinyPage();
    PlotLine(forward, WholePage(forward), kThin, l[0], l[1], l[2], l[3]);
    PlotLine(backward, WholePage(backward), kThin, l[2], l[3], l[0], l[1]);
    EXPECT_EQ(AsciiArt(forward), AsciiArt(backward))
        << l[0] << "," << l[1] << " " << l[2] << "," << l[3];
  }
}

// The highest bit of the pattern belongs to the first end given, so here, unlike with solid lines,
// the order of the ends shows: the second line is the mirror image of the first. Of its 20 pixels,
// 16 to 19 reuse the first four bits, 1110, which gives "###1" at the end of row 0.
TEST(PlotLine, PatternStartsAtTheFirstEndAndItsGapsLeaveThePixelsBeneath) {
  Page page = TinyPage(20, 4);
  Fill(page, kBeneath);
  const Pen dashed{kInk, 0xE0C0, 1};                     // 3 on, 5 off, 2 on, 6 off
  PlotLine(page, WholePage(page), dashed, 0, 0, 19, 0);  // repeats after 16 pixels
  PlotLine(page, WholePage(page), dashed, 19, 1, 0, 1);  // starts from the right
  // Pattern 0x8000 has just its first bit set. The line is vertical, so its spans are horizontal:
  // row 2 gets all three pixels, and row 3 falls on a gap and gets none.
  PlotLine(page, WholePage(page), {kInk, 0x8000, 3}, 1, 2, 1,
           3);  // thick: whole span follows the bit
  EXPECT_EQ(AsciiArt(page), Rows({"###11111##111111###1", "1###111111##11111###",
                                  "###11111111111111111", "11111111111111111111"}));
}

TEST(PlotBoxOutline, DrawsFourSidesThroughBothCornersAndLeavesTheInside) {
  // The same box given from each of its four corners; all must yield one picture.
  const int corners[][4] = {{2, 1, 8, 5}, {8, 5, 2, 1}, {2, 5, 8, 1}, {8, 1, 2, 5}};
  for (const auto& c : corners) {
    Page page = TinyPage();
    Fill(page, kBeneath);
    PlotBoxOutline(page, WholePage(page), kThin, c[0], c[1], c[2], c[3]);
    EXPECT_EQ(AsciiArt(page),
              Rows({"111111111111", "11#######111", "11#11111#111", "11#11111#111", "11#11111#111",
                    "11#######111", "111111111111", "111111111111"}))
        << c[0] << "," << c[1] << " " << c[2] << "," << c[3];
  }
}

// With a thickness of 3, the box from (2, 1) to (7, 5) grows by one pixel on each side, to columns
// 1 to 8 and rows 0 to 6, with its corners filled. Only columns 4 and 5 of row 3 stay open. The
// other two boxes collapse to a column and to a single pixel.
TEST(PlotBoxOutline, ThickCornersAreSquareAndFlatBoxesAreLines) {
  Page page = TinyPage();
  PlotBoxOutline(page, WholePage(page), kThick, 2, 1, 7, 5);
  PlotBoxOutline(page, WholePage(page), kThin, 10, 1, 10, 6);
  PlotBoxOutline(page, WholePage(page), kThin, 11, 7, 11, 7);
  EXPECT_EQ(AsciiArt(page), Rows({".########...", ".########.#.", ".########.#.", ".###..###.#.",
                                  ".########.#.", ".########.#.", ".########.#.", "...........#"}));
}

TEST(PlotFilledBox, FillsInclusiveBoxWithCornersInAnyOrder) {
  Page page = TinyPage();
  PlotFilledBox(page, WholePage(page), kInk, 5, 4, 2, 1);
  // Both corners are the same point, and since they are inclusive one pixel is set.
  PlotFilledBox(page, WholePage(page), 2, 9, 6, 9, 6);
  EXPECT_EQ(AsciiArt(page), Rows({"............", "..####......", "..####......", "..####......",
                                  "..####......", "............", ".........2..", "............"}));
}

// A thick circle is the union of the rings of radius - 1, radius and radius + 1. Radius 0 has no
// inner ring, so it is the centre plus the four pixels of radius 1, and radius 2 unites rings 1 to
// 3, which leaves just the centre open.
TEST(PlotCircle, SmallCirclesHaveExactExtents) {
  struct CircleCase {
    int radius;
    Pen pen;
    std::string expected;
  };
  const CircleCase cases[] = {
      {0, kThin,
       Rows({".......", ".......", ".......", "...#...", ".......", ".......", "......."})},
      {1, kThin,
       Rows({".......", ".......", "...#...", "..#.#..", "...#...", ".......", "......."})},
      {3, kThin,
       Rows({"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."})},
      {0, kThick,
       Rows({".......", ".......", "...#...", "..###..", "...#...", ".......", "......."})},
      {2, kThick,
       Rows({"..###..", ".#####.", "#######", "###.###", "#######", ".#####.", "..###.."})},
  };
  for (const CircleCase& c : cases) {
    Page page = TinyPage(7, 7);
    PlotCircle(page, WholePage(page), c.pen, 3, 3, c.radius);
    EXPECT_EQ(AsciiArt(page), c.expected)
        << "radius " << c.radius << " thickness " << c.pen.thickness;
  }
}

// Marks every unlit pixel reachable from (x, y) through unlit side neighbours.
void FloodUnlit(const Page& page, std::vector<bool>& reached, int x, int y) {
  // The pending pixels are kept in a vector, not on the call stack, as the largest page here has
  // 259 by 259 pixels. A pixel may be queued several times; the check on `reached` drops the
  // repeats and makes the loop end.
  std::vector<std::pair<int, int>> todo{{x, y}};
  while (!todo.empty()) {
    auto [px, py] = todo.back();
    todo.pop_back();
    // Has to come before the index is computed: neighbours are queued without a check, and x = -1
    // would otherwise turn into the last pixel of the row above.
    if (px < 0 || py < 0 || px >= page.width || py >= page.height) continue;
    const std::size_t i = std::size_t(py) * page.width + px;
    if (reached[i] || page.pixels[i] != 0) continue;
    reached[i] = true;
    // Diagonal steps are left out on purpose: a thin circle's pixels often touch just at their
    // corners, and a flood that moved diagonally would slip through a ring that counts as closed.
    todo.insert(todo.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
  }
}

TEST(PlotCircle, LargerCirclesAreSymmetricClosedAndReachExactlyTheirRadius) {
  for (int radius : {5, 17, 50, 127}) {
    for (const Pen& pen : {kThin, kThick}) {
      // Leaves a border of at least one unlit pixel around the widest ring: with thickness 3 the
      // reach is radius + 1 and the centre radius + 2, so the leftmost pixel is at x = 1. The
      // flood from (0, 0) can therefore run all the way round the circle.
      const int size = 2 * radius + 5, c = radius + 2;
      Page page = TinyPage(size, size);
      PlotCircle(page, WholePage(page), pen, c, c, radius);
      const std::string where =
          "radius " + std::to_string(radius) + " thickness " + std::to_string(pen.thickness);
      const int reach = radius + pen.thickness / 2;
      int left = size, right = -1, top = size, bottom = -1;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          if (!page.At(x, y)) continue;
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
          // Mirroring left to right, top to bottom and across the diagonal together give all eight
          // symmetries of a circle. Swapping x and y works without an offset because the page is
          // square and the centre has equal coordinates.
          ASSERT_TRUE(page.At(2 * c - x, y) && page.At(x, 2 * c - y) && page.At(y, x)) << where;
        }
      EXPECT_EQ(left, c - reach) << where;
      EXPECT_EQ(right, c + reach) << where;
      EXPECT_EQ(top, c - reach) << where;
      EXPECT_EQ(bottom, c + reach) << where;
      // The extremes above could be met by pixels anywhere on the box around the circle; this puts
      // them on the axes through the centre.
      EXPECT_TRUE(page.At(c - reach, c) && page.At(c, c + reach)) << where;

      // No gap lets the outside in, and no unlit pixel is enclosed between the rings.
      std::vector<bool> outside(page.pixels.size()), inside(page.pixels.size());
      // Both floods must start from unlit pixels, or they reach nothing. The smallest radius is 5,
      // whose thick circle begins at ring 4, so the centre is open.
      FloodUnlit(page, outside, 0, 0);
      FloodUnlit(page, inside, c, c);
      for (std::size_t i = 0; i < page.pixels.size(); ++i) {
        ASSERT_FALSE(outside[i] && inside[i]) << where;
        // An unlit pixel that neither flood reached is shut in by lit ones, as happens where
        // neighbouring rings of a thick circle fail to meet.
        ASSERT_TRUE(page.pixels[i] != 0 || outside[i] || inside[i]) << where << " hole at " << i;
      }
    }
  }
}

TEST(PlotCircle, ThickCircleCoversTheThreeThinRings) {
  for (int radius : {1, 4, 30, 127}) {
    const int size = 2 * radius + 5, c = radius + 2;
    Page thick = TinyPage(size, size);
    PlotCircle(thick, WholePage(thick), kThick, c, c, radius);
    // Checks one direction only: the thick circle may light more pixels than the three rings,
    // which is how it closes the holes between them. Radius 1 includes ring 0, a single point.
    for (int ring = radius - 1; ring <= radius + 1; ++ring) {
      Page thin = TinyPage(size, size);
      PlotCircle(thin, WholePage(thin), kThin, c, c, ring);
      for (std::size_t i = 0; i < thin.pixels.size(); ++i)
        ASSERT_TRUE(!thin.pixels[i] || thick.pixels[i]) << "radius " << radius << " ring " << ring;
    }
  }
}

using Drawing = std::function<void(Page&, const ClipRect&)>;

// The clip rectangle is an argument of `draw`, so that one drawing can be repeated under different
// clips and compared.
struct NamedDrawing {
  const char* name;
  Drawing draw;
};

// Each primitive, drawn partly across the clip rectangle or far beyond the page.
const std::vector<NamedDrawing>& SampleDrawings() {
  static const std::vector<NamedDrawing> drawings = {
      {"thin line", [](Page& p, const ClipRect& c) { PlotLine(p, c, kThin, -3, 9, 14, -2); }},
      {"thick dashed line",
       [](Page& p, const ClipRect& c) {
         PlotLine(p, c, {kInk, 0xF0F0, 3}, 13, 1, -1, 7);
       }},
      {"steep line", [](Page& p, const ClipRect& c) { PlotLine(p, c, kThin, 2, -5, 9, 12); }},
      {"outline", [](Page& p, const ClipRect& c) { PlotBoxOutline(p, c, kThick, 1, 1, 8, 9); }},
      {"filled box", [](Page& p, const ClipRect& c) { PlotFilledBox(p, c, kInk, -4, 3, 7, 40); }},
      {"circle", [](Page& p, const ClipRect& c) { PlotCircle(p, c, kThick, 6, 4, 5); }},
  };
  return drawings;
}

TEST(Clipping, DrawsExactlyTheUnclippedPixelsInsideTheClipRectangle) {
  // Lies wholly inside the 12 by 8 page, so the page drawn without further clipping holds the
  // right answer for every pixel in it.
  const ClipRect clip{3, 2, 8, 5};
  for (const NamedDrawing& d : SampleDrawings()) {
    Page full = TinyPage(), clipped = TinyPage();
    Fill(clipped, kBeneath);
    Fill(full, kBeneath);
    d.draw(full, WholePage(full));
    d.draw(clipped, clip);
    for (int y = 0; y < full.height; ++y)
      for (int x = 0; x < full.width; ++x) {
        const bool inside = x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2;
        // Outside the clip the background must survive; inside, the pixel must be the same as
        // without the clip, so clipping may not shift a line's rounding or its dashes.
        ASSERT_EQ(clipped.At(x, y), inside ? full.At(x, y) : kBeneath)
            << d.name << " at " << x << "," << y << "\n"
            << AsciiArt(clipped);
      }
  }
}

TEST(Clipping, AnEmptyClipRectangleDrawsNothing) {
  // The first has x1 > x2 and the second y1 > y2. The third is well formed but lies right of the
  // page: cut to the page's 12 columns, it becomes x from 20 to 11, which is empty as well.
  for (const ClipRect& empty :
       {ClipRect{5, 2, 4, 6}, ClipRect{2, 5, 9, 4}, ClipRect{20, 0, 30, 7}}) {
    for (const NamedDrawing& d : SampleDrawings()) {
      Page page = TinyPage();
      d.draw(page, empty);
      EXPECT_EQ(AsciiArt(page), AsciiArt(TinyPage())) << d.name;
    }
  }
}

// A line drawn with far-away coordinates must show exactly the part of the whole line that a page
// big enough to hold all of it would show, dash phase included.
TEST(Clipping, FarAwayLinesShowExactlyTheirVisiblePart) {
  // A pattern without a short period, so that a dash phase that is off by a few pixels shows in
  // the picture. For the line from x = 40000 leftwards, the pixel at x = 11 is number 39989 and
  // takes bit 39989 % 16 = 5, counted from the top.
  const Pen dashed{kInk, 0xF3C1, 1};
  struct FarLine {
    int x1, y1, x2, y2;
  };
  const FarLine lines[] = {{-40000, 2, 40000, 6}, {40000, 7, -40000, 0}, {-70000, 3, 11, 4},
                           {3, -40000, 9, 40000}, {8, 40000, 2, -40000}, {5, -70000, 6, 7}};
  for (const FarLine& l : lines) {
    // Moves the line so that its lowest coordinates become 0, while the original page stays
    // covered too. For the first line `left` is -40000 and `top` 0, so `whole` is 80001 by 8 and
    // the small page's (0, 0) is found at (40000, 0). A shift by whole pixels changes neither
    // slope nor phase.
    const int left = std::min({l.x1, l.x2, 0}), top = std::min({l.y1, l.y2, 0});
    Page whole =
        TinyPage(std::max({l.x1, l.x2, 11}) - left + 1, std::max({l.y1, l.y2, 7}) - top + 1);
    PlotLine(whole, WholePage(whole), dashed, l.x1 - left, l.y1 - top, l.x2 - left, l.y2 - top);
    Page page = TinyPage();
    PlotLine(page, WholePage(page), dashed, l.x1, l.y1, l.x2, l.y2);
    Page expected = TinyPage();
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 12; ++x) expected.At(x, y) = whole.At(x - left, y - top);
    EXPECT_EQ(AsciiArt(page), AsciiArt(expected))
        << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
  }
}

TEST(Clipping, FarAwayDiagonalsAndShapesTouchOnlyThePage) {
  Page page = TinyPage();
  PlotLine(page, WholePage(page), kThin, -40000, -40000, 40000, 40000);
  PlotLine(page, WholePage(page), kThin, 40000, -39990, -40000, 40010);    // x + y = 10
  PlotLine(page, WholePage(page), kThick, -40000, -40000, 40000, -40000);  // never visible
  // The order matters from here on: the box overwrites the diagonals in rows 6 and 7, then the
  // circle overwrites column 0. The outline between them has all four sides off the page and adds
  // nothing.
  PlotFilledBox(page, WholePage(page), 2, -40000, 6, 40000, 40000);
  PlotBoxOutline(page, WholePage(page), kThin, -40000, -40000, 40000, 40000);
  // Four rows from the centre's row, a circle of radius 30000 has moved in by less than a
  // thousandth of a pixel, so column 0 is lit in all eight rows.
  PlotCircle(page, WholePage(page), kThin, -30000, 3, 30000);  // its rightmost pixels at x = 0
  EXPECT_EQ(AsciiArt(page), Rows({"#.........#.", "##.......#..", "#.#.....#...", "#..#...#....",
                                  "#...#.#.....", "#....#......", "#22222222222", "#22222222222"}));
}

TEST(ConvertToArgb, MapsEveryPixelThroughThePaletteAndKeepsThePitch) {
  Page page = TinyPage(3, 2);
  page.At(0, 0) = 9;
  page.At(2, 1) = 255;
  Palette palette = DefaultPalette();
  // Three different channel values, so that swapped channels show: red goes to the third byte,
  // giving 0xFF010203.
  palette[255] = {1, 2, 3};
  const std::uint32_t untouched = 0x12345678;
  // The pitch of 5 exceeds the width of 3, so the last two words of each row must keep this value.
  std::vector<std::uint32_t> out(5 * 2, untouched);
  ConvertToArgb(page, palette, out.data(), 5);
  EXPECT_EQ(out,
            (std::vector<std::uint32_t>{0xFF8484FC, 0xFF000000, 0xFF000000, untouched, untouched,
                                        0xFF000000, 0xFF000000, 0xFF010203, untouched, untouched}));
}

// Boxes and solid outlines of every span length from 1 to 40, at every offset mod 16, clipped on
// each side or not, against a pixel-by-pixel reference: the wide stores of a span must cover it
// exactly and leave the pixels beside it.
TEST(Clipping, BoxesAndSolidOutlinesOfAnyWidthTouchExactlyTheirPixels) {
  struct Box {
    int left, top, right, bottom;
  };
  // The whole page, a part of it, and a single column that cuts any box down to a width of at most
  // one.
  const ClipRect clips[] = {{0, 0, 47, 13}, {5, 2, 30, 9}, {17, 0, 17, 13}};
  auto inside = [](const ClipRect& c, int x, int y) {
    return x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
  };
  for (const ClipRect& clip : clips) {
    for (int width = 1; width <= 40; ++width) {
      // The first box starts at width % 16 - 3, which runs through 16 neighbouring columns from -3
      // to 12. The second always ends one column before the page's right edge, and the third
      // passes the page at top and bottom.
      for (const Box box : {Box{width % 16 - 3, 3, width % 16 - 4 + width, 9},
                            Box{47 - width, 1, 46, 12}, Box{2, -2, 1 + width, 15}}) {
        for (const Pen& pen : {kThin, kThick}) {
          Page actual = TinyPage(48, 14), expected = TinyPage(48, 14);
          Fill(actual, kBeneath);
          Fill(expected, kBeneath);
          PlotFilledBox(actual, clip, 2, box.right, box.bottom, box.left, box.top);
          // A box one column wide is a line, drawn by the line's own rule.
          const bool outlined = width > 1;
          if (outlined) PlotBoxOutline(actual, clip, pen, box.left, box.top, box.right, box.bottom);
          const int r = pen.thickness / 2;
          for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 48; ++x) {
              // Skipped pixels keep the background in `expected`, so any store that spills past
              // the clip makes the pictures differ.
              if (!inside(clip, x, y)) continue;
              const bool inBox = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
              // The horizontal sides also reach r columns past the box, which makes thick corners
              // square; the vertical sides need to cover no more than the rows from top to bottom.
              const bool onRows = (std::abs(y - box.top) <= r || std::abs(y - box.bottom) <= r) &&
                                  x >= box.left - r && x <= box.right + r;
              const bool onColumns =
                  (std::abs(x - box.left) <= r || std::abs(x - box.right) <= r) && y >= box.top &&
                  y <= box.bottom;
              // The outline is tested first because it was drawn over the filled box.
              if (outlined && (onRows || onColumns))
                expected.At(x, y) = kInk;
              else if (inBox)
                expected.At(x, y) = 2;
            }
          ASSERT_EQ(AsciiArt(actual), AsciiArt(expected))
              << "width " << width << " box " << box.left << ", " << box.top << " thickness "
              << pen.thickness << " clip x " << clip.x1 << " to " << clip.x2;
        }
      }
    }
  }
}

// The plain boxes, which the platform takes without Draw, draw exactly the box's four sides, drawn
// as lines, or its filled pixels when they take a box, and leave the page alone when they do not:
// corners in any order, boxes inside, on and across the clip's edges, one row or one column, thick
// and dashed pens.
TEST(PlotPlainBox, DrawsTheBoxsPixelsOrNothing) {
  struct Box {
    int x1, y1, x2, y2;
  };
  const ClipRect visibles[] = {{0, 0, 47, 13}, {5, 2, 30, 9}};
  // Inside, the clip itself, reversed, across one edge at a time, one column, one row, the page.
  const Box boxes[] = {{6, 3, 29, 8}, {5, 2, 30, 9},  {30, 9, 5, 2},  {8, 5, 7, 4},
                       {4, 3, 20, 8}, {10, 1, 20, 8}, {10, 3, 31, 8}, {10, 3, 20, 10},
                       {6, 3, 6, 8},  {6, 3, 20, 3},  {0, 0, 47, 13}, {10, 1, 40, 12}};
  const Pen dashed{kInk, 0xF0F0, 1};
  int outlinesTaken = 0, fillsTaken = 0;
  for (const ClipRect& visible : visibles) {
    for (const Box& b : boxes) {
      for (const Pen& pen : {kThin, kThick, dashed}) {
        Page plain = TinyPage(48, 14), expected = TinyPage(48, 14);
        Fill(plain, kBeneath);
        Fill(expected, kBeneath);
        // When the call declines, `expected` keeps its plain background, so the comparison below
        // also proves that nothing was drawn before returning false.
        if (PlotPlainBoxOutline(plain, visible, pen, b.x1, b.y1, b.x2, b.y2)) {
          PlotLine(expected, visible, pen, b.x1, b.y1, b.x2, b.y1);
          PlotLine(expected, visible, pen, b.x1, b.y2, b.x2, b.y2);
          PlotLine(expected, visible, pen, b.x1, b.y1, b.x1, b.y2);
          PlotLine(expected, visible, pen, b.x2, b.y1, b.x2, b.y2);
          ++outlinesTaken;
        }
        ASSERT_EQ(AsciiArt(plain), AsciiArt(expected))
            << "outline " << b.x1 << ", " << b.y1 << " to " << b.x2 << ", " << b.y2 << " thickness "
            << pen.thickness << " pattern " << pen.pattern << " clip x " << visible.x1;
      }
      Page plain = TinyPage(48, 14), expected = TinyPage(48, 14);
      if (PlotPlainFilledBox(plain, visible, 2, b.x1, b.y1, b.x2, b.y2)) {
        // This reference is not clipped, so a box that was taken but drawn only in part would not
        // match. All corners in the table lie on the 48 by 14 page, which keeps At in range.
        for (int y = std::min(b.y1, b.y2); y <= std::max(b.y1, b.y2); ++y)
          for (int x = std::min(b.x1, b.x2); x <= std::max(b.x1, b.x2); ++x) expected.At(x, y) = 2;
        ++fillsTaken;
      }
      ASSERT_EQ(AsciiArt(plain), AsciiArt(expected))
          << "fill " << b.x1 << ", " << b.y1 << " to " << b.x2 << ", " << b.y2 << " clip x "
          << visible.x1;
    }
  }
  // If every box were declined, all comparisons above would hold between untouched pages; the
  // counts rule that out.
  EXPECT_GT(outlinesTaken, 0);
  EXPECT_GT(fillsTaken, 0);
}

// Rows made to take every way through the conversion: runs longer than a block, one colour, two
// colours, indices within one group of 16 entries, indices from anywhere, and a width that leaves
// a remainder; each path must equal the plain table, and a path this processor cannot take is
// reported as skipped.
class ConvertToArgbPath : public testing::TestWithParam<raster_detail::ArgbPath> {};

TEST_P(ConvertToArgbPath, EveryKindOfRowMatchesThePlainTable) {
  const raster_detail::ArgbPath path = GetParam();
  if (!raster_detail::ArgbPathAvailable(path)) GTEST_SKIP() << "this processor lacks the path";
  Palette palette;
  // Red equals the index, so no two entries are alike and a wrong lookup always shows. Blue wraps
  // modulo 256: entry 40 is 40, 215, 24.
  for (int i = 0; i < 256; ++i)
    palette[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)};
  // Wide enough for two blocks of 64, one of 16 and a few single pixels.
  const int width = 150, pitch = 160;
  // Colour 47 comes once in 16 pixels, among alternating 15 and 0, so a row needs entries from two
  // different groups of 16.
  const auto threeColours = [](int x) -> std::uint8_t {
    return x % 16 == 15 ? 47 : x % 2 ? 0 : 15;
  };
  // The order of the rows counts, since some are meant to be read against the row above. The row
  // that is the same in places differs at x = 70, in the second block of 64, and at x = 140, in
  // the block of 16 after it.
  const std::function<std::uint8_t(int)> rows[] = {
      [](int) { return 40; },                       // one colour
      [](int x) { return x % 17 == 0 ? 12 : 40; },  // two colours far apart
      [](int x) { return 32 + x * 5 % 16; },        // one group of 16
      [](int x) { return x * 37 % 256; },           // anything
      [](int x) { return x < 33   ? 0
                         : x < 50 ? 255
                                  : 15; },  // runs across block edges
      threeColours,
      threeColours,  // the same as the row above
      [&](int x) { return x == 70 || x == 140 ? 200 : threeColours(x); },  // the same in places
      [](int) { return 40; }};  // one colour under another
  Page page = TinyPage(width, int(std::size(rows)));
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < width; ++x) page.At(x, y) = rows[y](x);
  std::vector<std::uint32_t> expected(std::size_t(pitch) * page.height, 0x12345678);
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgb c = palette[page.At(x, y)];
      expected[std::size_t(y) * pitch + x] =
          0xFF000000u | std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue;
    }
  std::vector<std::uint32_t> out(expected.size(), 0x12345678);
  raster_detail::ConvertToArgbWith(path, page, palette, out.data(), pitch);
  // Compares the full pitch of 160, so the ten words after each row's 150 pixels must be untouched
  // too.
  for (int y = 0; y < page.height; ++y)
    EXPECT_TRUE(std::equal(out.begin() + y * pitch, out.begin() + (y + 1) * pitch,
                           expected.begin() + y * pitch))
        << "row " << y;
}

std::string PathName(const testing::TestParamInfo<raster_detail::ArgbPath>& info) {
  // Indexed by the enum's value, so the names must follow the order of ArgbPath, and a new path
  // needs its name here before it is added to the suite.
  constexpr const char* kNames[] = {"Portable", "Avx2", "Avx512"};
  return kNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachPath, ConvertToArgbPath,
                         testing::Values(raster_detail::ArgbPath::kPortable,
                                         raster_detail::ArgbPath::kAvx2,
                                         raster_detail::ArgbPath::kAvx512),
                         PathName);

TEST(PatternOfStyle, SolidAndUserPatternsAndVisibleDashes) {
  // Style 0 ignores the user pattern and is solid; style 4 returns it unchanged.
  EXPECT_EQ(PatternOfStyle(0, 0x1234), 0xFFFF);
  EXPECT_EQ(PatternOfStyle(4, 0x1234), 0x1234);
  // Dotted, centre and dashed lines start with a pixel and have gaps, each its own.
  const std::uint16_t dotted = PatternOfStyle(1, 0), centre = PatternOfStyle(2, 0),
                      dashed = PatternOfStyle(3, 0);
  for (std::uint16_t pattern : {dotted, centre, dashed}) {
    // The top bit is the line's first pixel, so a styled line shows at its first end.
    EXPECT_TRUE(pattern & 0x8000) << pattern;
    EXPECT_NE(pattern, 0xFFFF);
  }
  EXPECT_TRUE(dotted != centre && centre != dashed && dotted != dashed);
}

}  // namespace
}  // namespace graphics
