#pragma once
// A returning player's store whose saved Egypt Normal board is one move from its landmark: two tier-7 blocks side
// by side (tiles 0 and 4), the tutorial done. Whole-game replays start from it.
#include <string>

void StoreNearClearBoard(const std::string& prefsFile);
