#include "engine/prefs/prefs_store.h"

namespace engine {

PrefKind KindOf(const PrefValue& value) { return static_cast<PrefKind>(value.index()); }

std::string_view KindName(PrefKind kind)
{
    switch (kind) {
        case PrefKind::Int: return "int";
        case PrefKind::Float: return "float";
        case PrefKind::String: return "string";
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

}  // namespace engine
