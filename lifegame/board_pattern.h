#pragma once

#include "lifegame/life_board.h"
#include "lifegame/pattern.h"
#include "lifegame/pattern_placement.h"

namespace lifegame {

// A reset board with the pattern's live cells, its top-left corner at the place. The pattern
// must fit there (WhyNotFitting gives ""); cells that would fall off the board are left out.
void StartBoardWith(LifeBoard& board, const Pattern& pattern, BoardPlace place);

// The whole board as a 50 by 50 pattern: centred by default, it goes back to column 0, row 0,
// so reading it back without --at gives the same board.
Pattern PatternOfBoard(const LifeBoard& board);

}  // namespace lifegame
