#pragma once
// One reward on its way between the reward screens, the data store and the item-count pop-up.
#include <cstdint>

#include "data/enums.h"

struct RewardItem {
    Enums::ItemType _itemType = Enums::ItemType::Undo;
    int32_t _count = 0;
};
