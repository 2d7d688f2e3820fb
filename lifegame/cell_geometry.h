#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "graphics/core/page.h"
#include "graphics/core/pixel_round.h"
#include "lifegame/life_board.h"

// Where the board's cells lie on the surface. Cells are squares whose side is the surface's last
// column over the board's size (799 / 50 = 15.98 on the 800-pixel surface); each real edge is
// rounded to a pixel on its own, so neighbouring cells share their edge pixels.
namespace lifegame {

// The real box of a cell, in surface pixels; neighbouring cells share their edge values.
struct CellBox {
  long double left, right, top, bottom;
};

struct PixelBox {
  std::int16_t x1, y1, x2, y2;
};

// The side of a cell, kept as a 64-bit real, for a surface whose last column is maxX.
inline double CellSize(std::int16_t maxX) { return static_cast<long double>(maxX) / kBoardSize; }

inline CellBox BoxOfCell(double cellSize, std::int32_t column, std::int32_t row) {
  const long double size = cellSize;
  const long double left = column * size;
  const long double top = row * size;
  return {left, left + size, top, top + size};
}

// The pixels of the box's corners, each rounded from its real edge.
inline PixelBox PixelsOf(const CellBox& box) {
  const auto pixel = [](long double edge) {
    return static_cast<std::int16_t>(graphics::PixelRound(edge));
  };
  return {pixel(box.left), pixel(box.top), pixel(box.right), pixel(box.bottom)};
}

// The pointer is compared with the real box, both bounds included, before any rounding.
inline bool Contains(const CellBox& box, std::int32_t x, std::int32_t y) {
  return box.left <= x && x <= box.right && box.top <= y && y <= box.bottom;
}

// The cells' edges along one direction, from the boxes of the cells (k, k): since cells are
// square they serve columns and rows alike. They depend only on the cell size, so a frame loop
// makes them once per surface instead of working out 2,500 boxes a frame.
struct CellEdges {
  double cellSize = std::numeric_limits<double>::quiet_NaN();  // made for; NaN matches no size
  std::array<long double, kBoardSize> low{}, high{};     // the box's left and right, unrounded
  std::array<std::int16_t, kBoardSize> first{}, last{};  // and their pixels
};

inline CellEdges EdgesOf(double cellSize) {
  CellEdges edges;
  edges.cellSize = cellSize;
  for (std::int32_t k = 0; k < kBoardSize; ++k) {
    const CellBox box = BoxOfCell(cellSize, k, k);
    const PixelBox pixels = PixelsOf(box);
    edges.low[k] = box.left;
    edges.high[k] = box.right;
    edges.first[k] = pixels.x1;
    edges.last[k] = pixels.x2;
  }
  return edges;
}

// Whether each cell's real edges along one direction hold the position, both included:
// Contains(BoxOfCell(size, c, r), x, y) is CellsHolding(edges, x)[c] && CellsHolding(edges, y)[r].
inline std::array<bool, kBoardSize> CellsHolding(const CellEdges& edges, std::int32_t position) {
  std::array<bool, kBoardSize> holding{};
  for (std::int32_t k = 0; k < kBoardSize; ++k)
    holding[k] = edges.low[k] <= position && position <= edges.high[k];
  return holding;
}

// The last column of the 800 x 600 surface that the window serves: ScreenMaxX's answer.
inline constexpr std::int16_t kLastColumn = graphics::kSurfaceWidth - 1;
// The rows that the 600-pixel-high surface shows whole: 0 to 36 (row 37 only in part).
inline constexpr std::int32_t kWholeRowsShown = 37;

// The column (or row) whose box holds the pointer's x (or y), for 0 <= position <= maxX. No whole
// pixel lies on an edge that two boxes share, so each position has exactly one cell.
inline std::int32_t CellAt(std::int32_t position, std::int16_t maxX = kLastColumn) {
  return position * kBoardSize / maxX - (position == maxX);
}

// The pixel nearest the middle of the column's (or row's) box: a place to click the cell.
inline std::int32_t CellMiddle(std::int32_t index, std::int16_t maxX = kLastColumn) {
  const CellBox box = BoxOfCell(CellSize(maxX), index, index);
  return static_cast<std::int32_t>(graphics::PixelRound((box.left + box.right) / 2));
}

}  // namespace lifegame
