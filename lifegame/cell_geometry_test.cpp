#include "lifegame/cell_geometry.h"

#include <gtest/gtest.h>

namespace lifegame {
namespace {

// The edge table stands for BoxOfCell exactly, on the real surface and on sizes where the edges
// fall elsewhere: the same pixels for every cell, and the same answer to every pointer position
// on and around the edges.
TEST(CellEdges, AgreeWithEveryCellsBoxAndPointerTest) {
  for (const std::int16_t maxX : {799, 639, 320, 99, 50, 1}) {
    const double size = CellSize(maxX);
    const CellEdges edges = EdgesOf(size);
    for (std::int32_t c = 0; c < kBoardSize; ++c) {
      for (std::int32_t r = 0; r < kBoardSize; ++r) {
        const CellBox box = BoxOfCell(size, c, r);
        const PixelBox pixels = PixelsOf(box);
        ASSERT_EQ(pixels.x1, edges.first[c]) << maxX << " " << c;
        ASSERT_EQ(pixels.y1, edges.first[r]) << maxX << " " << r;
        ASSERT_EQ(pixels.x2, edges.last[c]) << maxX << " " << c;
        ASSERT_EQ(pixels.y2, edges.last[r]) << maxX << " " << r;
      }
    }
    for (std::int32_t x = -1; x <= maxX + 1; ++x) {
      const std::int32_t y = (x * 7) % (maxX + 2) - 1;
      const auto columns = CellsHolding(edges, x);
      const auto rows = CellsHolding(edges, y);
      for (std::int32_t c = 0; c < kBoardSize; ++c)
        for (std::int32_t r = 0; r < kBoardSize; ++r)
          ASSERT_EQ(Contains(BoxOfCell(size, c, r), x, y), columns[c] && rows[r])
              << maxX << ": (" << x << ", " << y << ") in (" << c << ", " << r << ")";
    }
  }
}

}  // namespace
}  // namespace lifegame
