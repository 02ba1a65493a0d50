#pragma once
// The stored members of the two records, by name in declaration order: the one list that the binary stream and
// its JSON form both read and write. Each form overloads its reads and writes on a member's C++ type, so a member
// added here is carried by both or fails to compile in the one that cannot hold it.
#include <string_view>
#include <tuple>

#include "data/player_statistics.h"
#include "data/prev_data.h"

template <typename Record, typename Member>
struct RecordField {
    std::string_view name;
    Member Record::*pointer;
};

template <typename Record, typename Member>
constexpr RecordField<Record, Member> Stored(std::string_view name, Member Record::*pointer)
{
    return {name, pointer};
}

template <typename Record>
struct RecordFields;

template <>
struct RecordFields<PlayerStatistics> {
    static constexpr std::string_view CLASS_NAME = "PlayerStatistics";
    static constexpr auto FIELDS =
        std::make_tuple(Stored("_countryDifficulty", &PlayerStatistics::_countryDifficulty),
                        Stored("_countryFoundTier", &PlayerStatistics::_countryFoundTier),
                        Stored("_countryFoundTierReward", &PlayerStatistics::_countryFoundTierReward),
                        Stored("_selectedCountry", &PlayerStatistics::_selectedCountry),
                        Stored("_selectedDifficulty", &PlayerStatistics::_selectedDifficulty),
                        Stored("_undoItemCount", &PlayerStatistics::_undoItemCount),
                        Stored("_cleanerItemCount", &PlayerStatistics::_cleanerItemCount),
                        Stored("_clearLowTierItemCount", &PlayerStatistics::_clearLowTierItemCount),
                        Stored("_magicStickItemCount", &PlayerStatistics::_magicStickItemCount),
                        Stored("_isShowSortAd", &PlayerStatistics::_isShowSortAd));
};

template <>
struct RecordFields<PrevData> {
    static constexpr std::string_view CLASS_NAME = "PrevData";
    static constexpr auto FIELDS = std::make_tuple(Stored("_prevSelectedCountry", &PrevData::_prevSelectedCountry),
                                                   Stored("_prevCountryDifficulty", &PrevData::_prevCountryDifficulty),
                                                   Stored("_prevRideIndexList", &PrevData::_prevRideIndexList),
                                                   Stored("_prevScoreList", &PrevData::_prevScoreList));
};

// Calls visit(field) for each stored member of Record, in declaration order.
template <typename Record, typename Visit>
constexpr void ForEachRecordField(Visit&& visit)
{
    std::apply([&visit](const auto&... field) { (visit(field), ...); }, RecordFields<Record>::FIELDS);
}

// Calls visit(field) for the stored member called name; its position, or -1 for a name the record does not store.
template <typename Record, typename Visit>
int VisitRecordField(std::string_view name, Visit&& visit)
{
    int found = -1, position = 0;
    ForEachRecordField<Record>([&](const auto& field) {
        if (found < 0 && field.name == name) {
            visit(field);
            found = position;
        }
        ++position;
    });
    return found;
}
