#pragma once
// Every interface picture of the game, drawn in code: the item icons, the common buttons' glyphs, the direction
// pad's arrows and the mission badge. Written to "Sprites/<name>.png" in the asset folder.
//  - Stickers (full colour: items, flag, gift, bag, check, hourglass) have one navy outline and a soft shadow.
//  - Glyphs (settings, share, close, back, pause, question, the number toggle, arrows) are white with a soft
//    shadow, so that an image's colour can tint them.
#include <functional>
#include <string>
#include <vector>

#include "gen_icons/icon_canvas.h"

namespace icons {

struct IconSpec {
    std::string name;
    int size;  // pixels, square
    std::function<void(IconCanvas&)> draw;
};

const std::vector<IconSpec>& IconBook();

// The program's own icon for the desktop (menus, task bar, window), painted at each size of the desktop's icon
// theme; written to "Icons/hicolor/<N>x<N>/apps/<name>.png" in the asset folder.
const std::vector<IconSpec>& AppIcons();

}  // namespace icons
