/*
 * Converts the two stored records to ordered JSON and back, with both directions driven by the
 * shared field table of record_fields.h. Writing picks a ValueJson overload by each member's type.
 * Reading checks the outer object in ReadFields, finds the member by name and fills it through the
 * FieldReader overload for its type. One ListReader serves a whole record, so its sameAs paths and
 * entry budget carry over from field to field in the order of the JSON text. Failed checks throw
 * JsonError, which Guarded turns into an error text.
 */
#include "data/record_json.h"

#include <cstdint>
#include <limits>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "data/record_fields.h"

using Json = nlohmann::ordered_json;

namespace {

// ---------------------------------------------------------------- record -> JSON

template <typename T, typename Item>
Json ListJson(const RecordList<T>& list, Item item)
{
    // Items() of a null list is simply empty, so without this test null would be written as an
    // empty list object and read back as a created list.
    if (list.IsNull()) return Json(nullptr);
    Json items = Json::array();
    for (const T& entry : list.Items()) items.push_back(item(entry));
    Json out = Json::object();
    out["capacity"] = list.Capacity();
    out["size"] = list.Count();
    out["version"] = list.Version();
    out["items"] = std::move(items);
    return out;
}

Json IntListJson(const RecordList<int32_t>& list)
{
    return ListJson(list, [](int32_t v) { return Json(v); });
}

Json ListOfIntListsJson(const RecordList<std::optional<RecordList<int32_t>>>& list)
{
    return ListJson(list, [](const std::optional<RecordList<int32_t>>& inner) {
        // A missing entry and an inner list that is itself null both come out as null; reading
        // turns either into a missing entry.
        return inner ? IntListJson(*inner) : Json(nullptr);
    });
}

// --- a member's value by the member's type
Json ValueJson(int32_t v) { return v; }
Json ValueJson(bool v) { return v; }
// Enumerations are written as their number with no check, so a stored value that matches no
// enumerator survives the round trip.
Json ValueJson(WorldManager::Country v) { return static_cast<int32_t>(v); }
Json ValueJson(Enums::DifficultyState v) { return static_cast<int32_t>(v); }
Json ValueJson(const RecordList<int32_t>& list) { return IntListJson(list); }
Json ValueJson(const RecordList<std::optional<RecordList<int32_t>>>& list) { return ListOfIntListsJson(list); }
Json ValueJson(const RecordList<Enums::DifficultyState>& list)
{
    return ListJson(list, [](Enums::DifficultyState s) { return Json(static_cast<int32_t>(s)); });
}

// The record's own member names, so the JSON reads like the stream it stands for.
template <typename Record>
Json RecordToJson(const Record& record)
{
    Json fields = Json::object();
    ForEachRecordField<Record>(
        [&](const auto& field) { fields[std::string(field.name)] = ValueJson(record.*(field.pointer)); });
    Json out = Json::object();
    out["type"] = RecordFields<Record>::CLASS_NAME;
    out["fields"] = std::move(fields);
    return out;
}

// ---------------------------------------------------------------- JSON -> record

struct JsonError {
    std::string message;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw JsonError{where + ": " + what}; }

// JSON numbers are wider than the record's Int32: out of range is an error, not a silent wrap.
int32_t ReadInt(const Json& j, const std::string& where)
{
    if (!j.is_number_integer()) Fail(where, "not an integer");
    // Values beyond the int64 range must be compared as unsigned: 18446744073709551615 read as
    // int64 would become -1 and pass the check below.
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) Fail(where, "out of the Int32 range");
        return static_cast<int32_t>(v);
    }
    const auto v = j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        Fail(where, "out of the Int32 range");
    return static_cast<int32_t>(v);
}

bool ReadBool(const Json& j, const std::string& where)
{
    if (!j.is_boolean()) Fail(where, "not true or false");
    return j.get<bool>();
}

// Reads lists and resolves {"sameAs": path} against the int lists met before.
class ListReader {
public:
    // A list object's shape and entries; item(entry, path) converts one entry.
    template <typename T, typename Item>
    RecordList<T> Read(const Json& j, const std::string& where, Item item)
    {
        if (!j.is_object()) Fail(where, "not a list object");
        for (const auto& [key, value] : j.items()) {
            if (key != "capacity" && key != "size" && key != "version" && key != "items" && key != "tail")
                Fail(where, "unknown key \"" + key + "\"");
        }
        auto items = j.find("items");
        if (items == j.end() || !items->is_array()) Fail(where, "no \"items\" array");
        // Half the Int32 range keeps the doubling below from overflowing: 1073741823 items stop at
        // a capacity of 1073741824.
        if (items->size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 2)) Fail(where, "too many items");
        const auto count = static_cast<int32_t>(items->size());
        if (auto size = j.find("size"); size != j.end() && ReadInt(*size, where + ".size") != count)
            Fail(where + ".size", "does not match the number of items");
        int32_t capacity = 0;
        if (auto c = j.find("capacity"); c != j.end()) {
            capacity = ReadInt(*c, where + ".capacity");
            if (capacity < count) Fail(where + ".capacity", "smaller than the size");
        } else {
            while (capacity < count) capacity = capacity == 0 ? 4 : capacity * 2;  // growth by appending
        }
        // A given version may be any Int32, even below the count, because the counter wraps.
        int32_t version = count;
        if (auto v = j.find("version"); v != j.end()) version = ReadInt(*v, where + ".version");
        if (auto tail = j.find("tail"); tail != j.end()) {
            if (!tail->is_array() || tail->size() != static_cast<size_t>(capacity - count))
                Fail(where + ".tail", "not an array of capacity - size entries");
            for (size_t i = 0; i < tail->size(); ++i) ReadInt((*tail)[i], where + ".tail[" + std::to_string(i) + "]");
        }
        // Charged before the reserve and the entries, so a list over the budget is refused before
        // memory is set aside for it.
        Spend(static_cast<size_t>(count), where);
        std::vector<T> entries;
        entries.reserve(static_cast<size_t>(count));
        // The path built for an entry, such as "_prevRideIndexList[2]", is both the place in an
        // error text and the name a later sameAs uses.
        for (int32_t i = 0; i < count; ++i)
            entries.push_back(item((*items)[static_cast<size_t>(i)], where + "[" + std::to_string(i) + "]"));
        return RecordList<T>(std::move(entries), capacity, version);
    }

    // A list of Int32 at `path`; nullopt when null and `nullable`.
    std::optional<RecordList<int32_t>> IntList(const Json& j, const std::string& path, bool nullable)
    {
        if (j.is_null()) {
            if (!nullable) Fail(path, "null");
            return std::nullopt;
        }
        if (j.is_object() && j.contains("sameAs")) {
            if (j.size() != 1 || !j["sameAs"].is_string()) Fail(path, "bad sameAs");
            const std::string target = j["sameAs"].get<std::string>();
            // Only lists finished earlier are in the map, so a forward reference, a reference to
            // itself or one to a null entry fails.
            auto it = _intLists.find(target);
            if (it == _intLists.end()) Fail(path, "sameAs \"" + target + "\" is not an int list met before");
            // A copy costs as much as the list it repeats: ten references to a list of 16 take 160
            // from the budget.
            Spend(static_cast<size_t>(it->second.Count()), path);
            RecordList<int32_t> copy = it->second;
            // The copy is recorded under its own path too, so a later sameAs may name it instead
            // of the first list.
            _intLists.emplace(path, copy);
            return copy;
        }
        auto list = Read<int32_t>(j, path, [](const Json& e, const std::string& where) { return ReadInt(e, where); });
        _intLists.emplace(path, list);
        return list;
    }

    RecordList<Enums::DifficultyState> DifficultyList(const Json& j, const std::string& path)
    {
        // These lists are not recorded for sameAs, and an object holding sameAs in their place
        // fails in Read as an unknown key.
        if (j.is_null()) return RecordList<Enums::DifficultyState>::Null();
        return Read<Enums::DifficultyState>(j, path, [](const Json& e, const std::string& where) {
            return static_cast<Enums::DifficultyState>(ReadInt(e, where));
        });
    }

    RecordList<std::optional<RecordList<int32_t>>> ListOfIntLists(const Json& j, const std::string& path)
    {
        // Null here means the whole list was never created; a null entry inside it is handled by
        // IntList and becomes nullopt.
        if (j.is_null()) return RecordList<std::optional<RecordList<int32_t>>>::Null();
        return Read<std::optional<RecordList<int32_t>>>(
            j, path, [this](const Json& e, const std::string& where) { return IntList(e, where, true); });
    }

private:
    // Bounds the entries of a record: each "sameAs" is a copy, so a small text could otherwise ask for a huge one.
    void Spend(size_t entries, const std::string& where)
    {
        // Compared before subtracting, since the unsigned remainder would wrap to a huge budget.
        if (entries > _entriesLeft) Fail(where, "record too large (more than 4194304 list entries in all)");
        _entriesLeft -= entries;
    }

    std::map<std::string, RecordList<int32_t>> _intLists;
    // 1 << 22 is the 4194304 named in Spend's message, so the two must change together.
    size_t _entriesLeft = size_t{1} << 22;
};

// One field of a record being read, read by the type of the member it fills.
struct FieldReader {
    const Json& value;
    const std::string& name;
    ListReader& lists;

    void Read(int32_t& out) const { out = ReadInt(value, name); }
    void Read(bool& out) const { out = ReadBool(value, name); }
    void Read(WorldManager::Country& out) const { out = static_cast<WorldManager::Country>(ReadInt(value, name)); }
    void Read(Enums::DifficultyState& out) const { out = static_cast<Enums::DifficultyState>(ReadInt(value, name)); }
    void Read(RecordList<int32_t>& out) const
    {
        // A null field becomes a null list rather than an empty one, so it is written back as
        // null.
        out = lists.IntList(value, name, true).value_or(RecordList<int32_t>::Null());
    }
    void Read(RecordList<Enums::DifficultyState>& out) const { out = lists.DifficultyList(value, name); }
    void Read(RecordList<std::optional<RecordList<int32_t>>>& out) const { out = lists.ListOfIntLists(value, name); }
};

// The "fields" object of a record of type `type`; read(name, value) returns false for a name it does not know.
template <typename Read>
void ReadFields(const Json& json, std::string_view type, Read read)
{
    if (!json.is_object()) Fail("record", "not a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (key != "type" && key != "fields") Fail("record", "unknown key \"" + key + "\"");
    }
    auto t = json.find("type");
    if (t == json.end() || !t->is_string()) Fail("type", "missing");
    if (t->get<std::string>() != type)
        Fail("type", "\"" + t->get<std::string>() + "\" is not \"" + std::string(type) + "\"");
    auto fields = json.find("fields");
    if (fields == json.end() || !fields->is_object()) Fail("fields", "missing");
    // Goes in the order of the JSON text, not of the declaration, so a sameAs can only name a list
    // that stands earlier in the text.
    for (const auto& [name, value] : fields->items()) {
        if (!read(name, value)) Fail(name, "unknown field");
    }
}

// A malformed file from the save tool becomes an error text with its place, never an exception out of the tool.
template <typename Record, typename Body>
std::optional<Record> Guarded(Body body, std::string* error)
{
    try {
        // The body builds its own record and returns it only when complete, so a failure half-way
        // hands the caller nothing.
        return body();
    } catch (const JsonError& e) {
        if (error) *error = "JSON record: " + e.message;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = std::string("JSON record: ") + e.what();
    } catch (const std::bad_alloc&) {
        if (error) *error = "JSON record: out of memory";
    }
    return std::nullopt;
}

// Fields are read by name; one the record does not store is refused.
template <typename Record>
std::optional<Record> RecordFromJson(const Json& json, std::string* error)
{
    return Guarded<Record>(
        [&json] {
            Record out;
            ListReader lists;
            ReadFields(json, RecordFields<Record>::CLASS_NAME, [&](const std::string& name, const Json& v) {
                const FieldReader field{v, name, lists};
                // The visitor is compiled for every member type but runs only for the one whose
                // name matches. The first field has position 0, so the test is >= 0, with -1 for
                // an unknown name.
                return VisitRecordField<Record>(name, [&](const auto& f) { field.Read(out.*(f.pointer)); }) >= 0;
            });
            return out;
        },
        error);
}

}  // namespace

Json RecordJson::ToJson(const PlayerStatistics& record) { return RecordToJson(record); }

// The saved board; snapshots stay lists of 16 tiers.
Json RecordJson::ToJson(const PrevData& record) { return RecordToJson(record); }

// The header declares FromJson without a general body, so a further record type needs its own
// specialization here and its declaration there.
template <>
std::optional<PlayerStatistics> RecordJson::FromJson<PlayerStatistics>(const Json& json, std::string* error)
{
    return RecordFromJson<PlayerStatistics>(json, error);
}

template <>
std::optional<PrevData> RecordJson::FromJson<PrevData>(const Json& json, std::string* error)
{
    return RecordFromJson<PrevData>(json, error);
}

// Parsing without exceptions: a hand-edited file that is not JSON is reported as such.
std::optional<Json> RecordJson::Parse(std::string_view text, std::string* error)
{
    // The nullptr is the unused parser callback. With exceptions off, bad text gives a discarded
    // value, which the next line tests; the text null is valid JSON and is refused later, by
    // ReadFields.
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        if (error) *error = "JSON record: not valid JSON text";
        return std::nullopt;
    }
    return json;
}
