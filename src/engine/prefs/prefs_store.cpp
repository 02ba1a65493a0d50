/*
 * Converts preference values to kind names and text and back to kinds; GetRow builds on whatever
 * Get a store supplies.
 */
#include "engine/prefs/prefs_store.h"

#include <cstdio>

namespace engine {

// The variant's index is the kind, so reordering either list alone would mislabel values.
PrefKind KindOf(const PrefValue& value) { return static_cast<PrefKind>(value.index()); }

std::string_view KindName(PrefKind kind)
{
    switch (kind) {
        case PrefKind::Int:
            return "int";
        case PrefKind::Float:
            return "float";
        case PrefKind::String:
            return "string";
    }
    return "string";
}

std::optional<PrefKind> ParseKind(std::string_view name)
{
    for (PrefKind kind : {PrefKind::Int, PrefKind::Float, PrefKind::String}) {
        if (KindName(kind) == name) return kind;
    }
    return std::nullopt;
}

// The stored text and kind, as the save tool shows and edits them.
std::optional<PrefRow> PrefsStore::GetRow(std::string_view key)
{
    // A value Get cannot read yields no row here; a store that can hold one has to override this.
    std::optional<PrefValue> value = Get(key);
    if (!value) return std::nullopt;
    PrefRow row{std::string(KindName(KindOf(*value))), {}};
    if (const auto* number = std::get_if<int32_t>(&*value)) {
        row.text = std::to_string(*number);
    } else if (const auto* real = std::get_if<float>(&*value)) {
        char buffer[32];
        // Nine significant digits bring any finite float back exactly: 0.1f becomes 0.100000001.
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(*real));
        row.text = buffer;
    } else {
        row.text = std::get<std::string>(std::move(*value));
    }
    return row;
}

}  // namespace engine
