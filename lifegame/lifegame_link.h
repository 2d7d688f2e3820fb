#pragma once

#include <string>

#include "lifegame/life_board.h"

// What a page needs of a game in progress: a link that opens it again and a sentence for
// screen readers.
namespace lifegame {

// The page address's query that starts lifegame on this board, generation counter included:
// "lifegame&rle=RUNS&at=COLUMN,ROW&generation-count=N", the runs those of the smallest box
// around the live cells, or "lifegame" alone for an empty board at generation 0.
std::string ShareQuery(const LifeBoard& board);

// "Generation 12, 34 live cells".
std::string StatusText(const LifeBoard& board);

}  // namespace lifegame
