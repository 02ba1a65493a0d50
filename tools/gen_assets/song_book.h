#pragma once
// The nine music tracks: one per country in country order, then the world map's lobby theme.
#include <vector>

#include "gen_assets/song.h"

namespace gen_assets {

class SongBook {
public:
    static const std::vector<Song>& All();
};

}  // namespace gen_assets
