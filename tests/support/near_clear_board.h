#pragma once
// A returning player's store with a saved Egypt Normal board, the tutorial done. StoreNearClearBoard's board is one
// move from its landmark: two tier-7 blocks side by side (tiles 0 and 4). Whole-game replays start from it.
#include <array>
#include <cstdint>
#include <string>

// tiers indexed x * 4 + z, as the state dump's "board"
void StoreSavedEgyptBoard(const std::string& prefsFile, const std::array<int32_t, 16>& tiers);
void StoreNearClearBoard(const std::string& prefsFile);
