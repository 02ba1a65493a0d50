#include "data/player_statistics.h"

#include "data/utility.h"

// One switch from item to counter, so no caller keeps its own copy of the mapping.
int32_t* PlayerStatistics::ItemField(Enums::ItemType type)
{
    switch (type) {
        case Enums::ItemType::Undo:
            return &_undoItemCount;
        case Enums::ItemType::Cleaner:
            return &_cleanerItemCount;
        case Enums::ItemType::ClearLowTier:
            return &_clearLowTierItemCount;
        case Enums::ItemType::TierUp:
            return &_magicStickItemCount;
    }
    return nullptr;  // a value outside the enumeration
}

// Every screen of the play scene asks this; a record short of countries must not read past its list.
int32_t PlayerStatistics::SelectedFoundTier() const
{
    const auto c = static_cast<int32_t>(_selectedCountry);
    return c >= 0 && c < _countryFoundTier.Count() ? _countryFoundTier[c] : 0;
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
