#include "data/player_statistics.h"

#include "data/utility.h"

int32_t* PlayerStatistics::ItemField(Enums::ItemType type)
{
    switch (type) {
        case Enums::ItemType::Undo: return &_undoItemCount;
        case Enums::ItemType::Cleaner: return &_cleanerItemCount;
        case Enums::ItemType::ClearLowTier: return &_clearLowTierItemCount;
        case Enums::ItemType::TierUp: return &_magicStickItemCount;
    }
    return nullptr;  // a value outside the enumeration
}

int32_t PlayerStatistics::GetItemCount(Enums::ItemType type) const
{
    const int32_t* field = const_cast<PlayerStatistics*>(this)->ItemField(type);
    return field ? *field : 0;
}

void PlayerStatistics::AddItem(Enums::ItemType type, int32_t count)
{
    if (int32_t* field = ItemField(type)) *field = Utility::AddSaturated(*field, count);
}

void PlayerStatistics::UseItem(Enums::ItemType type)
{
    if (int32_t* field = ItemField(type)) *field = Utility::AddSaturated(*field, -1);
}
