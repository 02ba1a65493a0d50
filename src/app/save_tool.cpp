#include "app/save_tool.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <span>
#include <variant>

#include "app/data_folder_lock.h"
#include "app/game_app.h"
#include "data/nrbf/base64.h"
#include "data/nrbf/record_codec.h"
#include "data/record_json.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/ui/utf8.h"

using engine::PlayerPrefs;
using engine::PrefEntry;
using engine::PrefValue;
using nlohmann::ordered_json;

namespace {
constexpr int USAGE_FAILURE = 2;  // the command line is wrong
constexpr int DATA_FAILURE = 1;   // the input, a record or the store is

constexpr const char* USAGE =
    "usage: brickmere-save decode|encode  (stdin to stdout)\n"
    "       brickmere-save [--data-dir DIR] prefs list | prefs get KEY | prefs set KEY VALUE [int|float|string] | "
    "prefs delete KEY\n"
    "       brickmere-save [--data-dir DIR] export | import  (JSON on stdout / stdin)\n";

constexpr const char* INT_RANGE = "out of range -2147483648..2147483647";

// The keys that hold a stored record, with the record type each one takes.
struct RecordKey {
    const char* key;
    const char* type;
};
constexpr RecordKey RECORD_KEYS[] = {{"GameData", "PlayerStatistics"}, {"PrevData", "PrevData"}};

const char* RecordTypeOf(std::string_view key)
{
    for (const RecordKey& record : RECORD_KEYS) {
        if (key == record.key) return record.type;
    }
    return nullptr;
}

int Usage(std::ostream& err, const std::string& problem)
{
    err << "brickmere-save: " << problem << "\n" << USAGE;
    return USAGE_FAILURE;
}

std::string ReadAll(std::istream& in) { return std::string(std::istreambuf_iterator<char>(in), {}); }

std::string Trim(std::string text)
{
    const size_t start = text.find_first_not_of(" \t\r\n");
    const size_t end = text.find_last_not_of(" \t\r\n");
    return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

// Stored strings may hold any bytes; JSON text must be UTF-8, and nlohmann's plain dump throws on anything else.
std::string Dump(const ordered_json& json, int indent = -1)
{
    return json.dump(indent, ' ', false, ordered_json::error_handler_t::replace);
}

// A key or value as it appears in a message: quoted and escaped, so that no byte of it can garble the line.
std::string Quote(std::string_view text) { return Dump(ordered_json(std::string(text))); }

// The whole text as an Int32: an optional sign and decimal digits, nothing else.
std::optional<int32_t> ParseInt(std::string_view text, std::string& error)
{
    int32_t value = 0;
    switch (engine::NumberText::ParseWhole(text, std::numeric_limits<int32_t>::min(),
                                           std::numeric_limits<int32_t>::max(), value)) {
        case engine::NumberText::Result::Ok:
            return value;
        case engine::NumberText::Result::NotANumber:
            error = Quote(text) + " is not a whole number";
            break;
        case engine::NumberText::Result::OutOfRange:
            error = Quote(text) + " is " + INT_RANGE;
            break;
    }
    return std::nullopt;
}

// The whole text as a finite float in decimal or exponent form.
std::optional<float> ParseFloat(std::string_view text, std::string& error)
{
    float value = 0.0f;
    switch (engine::NumberText::ParseFloat(text, value)) {
        case engine::NumberText::Result::Ok:
            return value;
        case engine::NumberText::Result::NotANumber:
            error = Quote(text) + " is not a finite number";
            break;
        case engine::NumberText::Result::OutOfRange:
            error = Quote(text) + " is out of the float range";
            break;
    }
    return std::nullopt;
}

// JSON has no number for these; export writes and import reads the names, so that such a stored float survives.
std::optional<std::string> NonFiniteName(float value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

std::string FloatText(float value) { return NonFiniteName(value).value_or(Dump(ordered_json(value))); }

std::string ValueText(const PrefValue& value)
{
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const auto* real = std::get_if<float>(&value)) return FloatText(*real);
    return Quote(std::get<std::string>(value));
}

// Decoded bytes of a record of `type` as JSON; nullopt with a message when they are not one.
std::optional<ordered_json> RecordBytesToJson(std::span<const uint8_t> bytes, std::string_view type, std::string& error)
{
    if (type == "PlayerStatistics") {
        if (auto record = nrbf::RecordCodec::DecodePlayerStatistics(bytes, &error)) return RecordJson::ToJson(*record);
    } else if (auto record = nrbf::RecordCodec::DecodePrevData(bytes, &error)) {
        return RecordJson::ToJson(*record);
    }
    return std::nullopt;
}

// Stored text (exactly as the game reads it: strict Base64, no white space) of a record of `type` as JSON.
std::optional<ordered_json> StoredRecordToJson(std::string_view text, std::string_view type, std::string& error)
{
    const auto bytes = nrbf::Base64::Decode(text, &error);
    if (!bytes) return std::nullopt;
    return RecordBytesToJson(*bytes, type, error);
}

// Whether text may be stored under a record key: empty (the key's "nothing stored yet") or a record of its type.
bool CheckRecordText(std::string_view key, const std::string& text, std::string& error)
{
    const char* type = RecordTypeOf(key);
    if (type == nullptr || text.empty() || StoredRecordToJson(text, type, error)) return true;
    error = Quote(key) + " takes a " + type + " record (" + error + ")";
    return false;
}

// A record's JSON to its stored text; expectedType (when set) is the only type accepted.
std::optional<std::string> JsonToRecord(const ordered_json& json, const char* expectedType, std::string& error)
{
    const std::string type =
        json.is_object() && json.contains("type") && json["type"].is_string() ? json["type"].get<std::string>() : "";
    if (expectedType != nullptr && (type == "PlayerStatistics" || type == "PrevData") && type != expectedType) {
        error = "a " + type + " record where a " + expectedType + " record belongs";
    } else if (type == "PlayerStatistics") {
        if (auto r = RecordJson::FromJson<PlayerStatistics>(json, &error))
            return nrbf::Base64::Encode(nrbf::RecordCodec::EncodePlayerStatistics(*r));
    } else if (type == "PrevData") {
        if (auto r = RecordJson::FromJson<PrevData>(json, &error))
            return nrbf::Base64::Encode(nrbf::RecordCodec::EncodePrevData(*r));
    } else {
        error = "\"type\" must be \"PlayerStatistics\" or \"PrevData\"";
    }
    return std::nullopt;
}

// The VALUE of `prefs set KEY VALUE KIND`. A record key takes only the stored text of its own record type, white
// space around it dropped (the game's reader allows none).
std::optional<PrefValue> ParseSetValue(const std::string& key, const std::string& text, const std::string& kind,
                                       std::string& error)
{
    const char* recordType = RecordTypeOf(key);
    if (kind != "int" && kind != "float" && kind != "string") {
        error = "kind must be int, float or string, not " + Quote(kind);
    } else if (recordType != nullptr && kind != "string") {
        error = Quote(key) + " holds a " + recordType + " record (a string), not an " + kind;
    } else if (kind == "int") {
        if (auto number = ParseInt(text, error)) return *number;
    } else if (kind == "float") {
        if (auto real = ParseFloat(text, error)) return *real;
    } else if (recordType == nullptr) {
        return text;
    } else if (std::string record = Trim(text); CheckRecordText(key, record, error)) {
        return record;
    }
    return std::nullopt;
}

// One preference as an export entry, {"kind", "value"}; the two records decoded under kind "record". What JSON
// cannot hold exactly is carried so that import gives it back unchanged: a float that is not finite by name, a text
// that is not UTF-8 by its bytes in "bytes" (Base64), beside a "value" that shows it with U+FFFD.
ordered_json ExportEntry(const PrefEntry& e, std::ostream& err)
{
    ordered_json entry = {{"kind", std::string(engine::KindName(engine::KindOf(e.value)))}};
    if (const auto* number = std::get_if<int32_t>(&e.value)) {
        entry["value"] = *number;
    } else if (const auto* real = std::get_if<float>(&e.value)) {
        const auto name = NonFiniteName(*real);
        entry["value"] = name ? ordered_json(*name) : ordered_json(*real);
    } else {
        const std::string& text = std::get<std::string>(e.value);
        if (const char* type = RecordTypeOf(e.key); type != nullptr && !text.empty()) {
            std::string error;
            if (auto record = StoredRecordToJson(text, type, error))
                return {{"kind", "record"}, {"value", std::move(*record)}};
            err << "warning: export: " << Quote(e.key) << " is not a readable " << type << " record (" << error
                << "): exported as its stored text, which import refuses\n";
        }
        entry["value"] = text;
        if (!engine::Utf8::IsValid(text)) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
            entry["bytes"] = nrbf::Base64::Encode(std::span<const uint8_t>(bytes, text.size()));
            err << "warning: export: " << Quote(e.key)
                << " is not valid UTF-8: \"value\" shows it with U+FFFD, \"bytes\" keeps it exactly\n";
        }
    }
    return entry;
}

std::optional<int32_t> ImportInt(const ordered_json& value, std::string& error)
{
    if (!value.is_number_integer()) {
        error = "value " + Dump(value) + " is not a whole number";
        return std::nullopt;
    }
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                          : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) {
        error = "value " + Dump(value) + " is " + INT_RANGE;
        return std::nullopt;
    }
    return static_cast<int32_t>(value.get<int64_t>());
}

std::optional<float> ImportFloat(const ordered_json& value, std::string& error)
{
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        constexpr float INF = std::numeric_limits<float>::infinity();
        if (name == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (name == "Infinity") return INF;
        if (name == "-Infinity") return -INF;
    } else if (value.is_number()) {
        // Checked before the conversion: a double beyond the float range does not convert.
        const double number = value.get<double>();
        if (std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))
            return static_cast<float>(number);
        error = "value " + Dump(value) + " is out of the float range";
        return std::nullopt;
    }
    error = "value " + Dump(value) + " is not a number (nor \"NaN\", \"Infinity\", \"-Infinity\")";
    return std::nullopt;
}

// One entry of an import document as the value to store; nullopt with a message when it does not fit its key.
std::optional<PrefValue> ImportValue(const std::string& key, const ordered_json& entry, std::string& error)
{
    if (!entry.is_object()) {
        error = "not an entry {\"kind\": ..., \"value\": ...}";
        return std::nullopt;
    }
    for (const auto& [member, unused] : entry.items()) {
        if (member != "kind" && member != "value" && member != "bytes") {
            error = "unknown member " + Quote(member);
            return std::nullopt;
        }
    }
    const std::string kind =
        entry.contains("kind") && entry["kind"].is_string() ? entry["kind"].get<std::string>() : "";
    const ordered_json value = entry.contains("value") ? entry["value"] : ordered_json();
    const char* recordType = RecordTypeOf(key);
    if (kind != "record" && kind != "int" && kind != "float" && kind != "string") {
        error = "\"kind\" must be \"record\", \"int\", \"float\" or \"string\"";
    } else if (recordType != nullptr && kind != "record" && kind != "string") {
        error = "holds a " + std::string(recordType) + " record, not an " + kind;
    } else if (entry.contains("bytes") && kind != "string") {
        error = "\"bytes\" belongs to a string entry";
    } else if (kind == "record") {
        if (auto text = JsonToRecord(value, recordType, error)) return *text;
    } else if (kind == "int") {
        if (auto number = ImportInt(value, error)) return *number;
    } else if (kind == "float") {
        if (auto real = ImportFloat(value, error)) return *real;
    } else if (!value.is_string()) {
        error = "value " + Dump(value) + " is not a string";
    } else if (!entry.contains("bytes")) {
        if (CheckRecordText(key, value.get<std::string>(), error)) return value.get<std::string>();
    } else {
        const ordered_json& bytes = entry["bytes"];
        std::optional<std::vector<uint8_t>> decoded;
        if (bytes.is_string()) decoded = nrbf::Base64::Decode(bytes.get<std::string>(), &error);
        if (!decoded) {
            error = "\"bytes\" is not Base64" + (error.empty() ? "" : " (" + error + ")");
            return std::nullopt;
        }
        std::string text(decoded->begin(), decoded->end());
        if (CheckRecordText(key, text, error)) return text;
    }
    return std::nullopt;
}

// Held while a command writes: the game would overwrite the edit with its next save, so it must not be running.
std::unique_ptr<DataFolderLock> g_writeLock;

// A command on a store that could not keep what it was given fails with the store's own account.
int StoreFailed(const std::string& what, std::ostream& err)
{
    err << what << ": " << PlayerPrefs::Store().Error() << "\n";
    return DATA_FAILURE;
}

// The tool keeps the store's warnings (rows it cannot read, which list and export then leave out) off the log
// echo; they are passed on to stderr, where the user of the tool sees them.
void PassOnWarnings(size_t firstLine, std::ostream& err)
{
    const auto& lines = engine::Log::Lines();
    for (size_t i = firstLine; i < lines.size(); ++i) {
        if (lines[i].level == engine::Log::Level::Warning) err << "warning: " << lines[i].text << "\n";
    }
}
}  // namespace

int SaveTool::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    engine::Log::SetEcho(false);
    const size_t firstLogLine = engine::Log::Lines().size();
    int code = DATA_FAILURE;
    try {
        code = Dispatch(args, in, out, err);
    } catch (const std::exception& e) {
        err << "brickmere-save: " << e.what() << "\n";
    }
    PassOnWarnings(firstLogLine, err);
    PlayerPrefs::UseStore(nullptr);  // the database is held no longer than the command
    g_writeLock.reset();
    return code;
}

int SaveTool::Dispatch(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    std::string dataDir;
    if (!args.empty() && args[0] == "--data-dir") {
        if (args.size() < 2 || args[1].empty()) return Usage(err, "--data-dir needs a folder");
        dataDir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (dataDir.empty()) dataDir = GameApp::DefaultDataDir();
    if (args.empty()) return Usage(err, "no command");
    const std::string command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "prefs") return Prefs(rest, dataDir, out, err);
    if (command != "decode" && command != "encode" && command != "export" && command != "import") {
        return Usage(err, "unknown command " + Quote(command));
    }
    if (!rest.empty()) return Usage(err, command + " takes no arguments, not " + Quote(rest[0]));
    if (command == "decode") return Decode(in, out, err);
    if (command == "encode") return Encode(in, out, err);
    if (command == "export") return Export(dataDir, out, err);
    return Import(in, dataDir, err);
}

bool SaveTool::OpenDataDir(const std::string& command, const std::string& dir, bool create, std::ostream& err)
{
    const std::filesystem::path path = std::filesystem::path(dir) / "prefs.sqlite3";
    std::error_code ec;
    if (!create && !std::filesystem::exists(path, ec)) {
        // Reading must not leave a new, empty store behind in a mistyped folder.
        err << command << ": no preferences file " << Quote(path.string()) << (ec ? " (" + ec.message() + ")" : "")
            << "\n";
        return false;
    }
    if (create && (std::filesystem::create_directories(dir, ec), ec)) {
        err << command << ": cannot create the data folder " << Quote(dir) << " (" << ec.message() << ")\n";
        return false;
    }
    if (create) {
        g_writeLock = std::make_unique<DataFolderLock>();
        if (std::string error; !g_writeLock->Acquire(dir, error)) {
            err << command << ": " << error << "\n";
            return false;
        }
    }
    auto store = std::make_unique<engine::SqlitePrefsStore>(path.string());
    if (!store->Ok()) {
        // Never write to a database we could not open properly: the store would only keep it in memory.
        err << command << ": " << store->Error() << "\n";
        return false;
    }
    PlayerPrefs::UseStore(std::move(store));
    return true;
}

int SaveTool::Decode(std::istream& in, std::ostream& out, std::ostream& err)
{
    std::string error, playerError, prevError;
    const auto bytes = nrbf::Base64::Decode(Trim(ReadAll(in)), &error);
    std::optional<ordered_json> json;
    if (bytes) {
        json = RecordBytesToJson(*bytes, "PlayerStatistics", playerError);
        if (!json) json = RecordBytesToJson(*bytes, "PrevData", prevError);
        error = "not a player record (" + playerError + ") nor a snapshot record (" + prevError + ")";
    }
    if (!json) {
        err << "decode: " << error << "\n";
        return DATA_FAILURE;
    }
    out << Dump(*json, 2) << "\n";
    return 0;
}

int SaveTool::Encode(std::istream& in, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto json = RecordJson::Parse(ReadAll(in), &error);
    std::optional<std::string> base64;
    if (json) base64 = JsonToRecord(*json, nullptr, error);
    if (!base64) {
        err << "encode: " << error << "\n";
        return DATA_FAILURE;
    }
    out << *base64 << "\n";
    return 0;
}

int SaveTool::Prefs(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                    std::ostream& err)
{
    const std::string verb = args.empty() ? "" : args[0];
    const size_t count = args.size();
    if (verb != "list" && verb != "get" && verb != "set" && verb != "delete") {
        return Usage(err,
                     verb.empty() ? "prefs needs list, get, set or delete" : "unknown prefs command " + Quote(verb));
    }
    const std::string command = "prefs " + verb;
    const bool fits = verb == "list" ? count == 1 : verb == "set" ? count == 3 || count == 4 : count == 2;
    if (!fits) return Usage(err, command + ": wrong number of arguments");
    if (verb != "list" && args[1].empty()) return Usage(err, command + ": the key is empty");
    const std::string key = verb == "list" ? "" : args[1];

    // The value is checked before the store is touched: a refused value leaves no trace.
    std::optional<PrefValue> value;
    if (verb == "set") {
        std::string error;
        value = ParseSetValue(key, args[2], count == 4 ? args[3] : "string", error);
        if (!value) {
            err << command << ": " << error << "\n";
            return USAGE_FAILURE;
        }
    }
    if (!OpenDataDir(command, dataDir, verb == "set" || verb == "delete", err)) return DATA_FAILURE;
    engine::PrefsStore& store = PlayerPrefs::Store();

    if (verb == "list") {
        const std::vector<PrefEntry> entries = store.All();
        if (!store.Ok()) return StoreFailed(command, err);
        for (const PrefEntry& e : entries) {
            out << e.key << "\t" << engine::KindName(engine::KindOf(e.value)) << "\t" << ValueText(e.value) << "\n";
            const auto* text = std::get_if<std::string>(&e.value);
            if (text != nullptr && !engine::Utf8::IsValid(*text)) {
                err << "warning: " << command << ": " << Quote(e.key)
                    << " is not valid UTF-8: shown with U+FFFD (prefs get prints its bytes)\n";
            }
        }
        return 0;
    }
    if (verb == "get") {
        const auto stored = store.Get(key);
        if (!store.Ok()) return StoreFailed(command, err);
        if (!stored) {
            err << command << ": no preference " << Quote(key) << "\n";
            return DATA_FAILURE;
        }
        // A string as its exact bytes, so that `prefs get GameData | brickmere-save decode` works.
        const auto* text = std::get_if<std::string>(&*stored);
        out << (text != nullptr ? *text : ValueText(*stored)) << "\n";
        return 0;
    }
    if (verb == "set") {
        store.Set(key, *value);
    } else {
        store.Delete(key);
    }
    // A store that could not commit keeps the change only in memory, which ends with this process.
    if (!store.Ok())
        return StoreFailed(command + ": " + Quote(key) + " was not " + (verb == "set" ? "stored" : "deleted"), err);
    return 0;
}

int SaveTool::Export(const std::string& dataDir, std::ostream& out, std::ostream& err)
{
    if (!OpenDataDir("export", dataDir, false, err)) return DATA_FAILURE;
    const std::vector<PrefEntry> entries = PlayerPrefs::Store().All();
    if (!PlayerPrefs::Store().Ok()) return StoreFailed("export", err);
    ordered_json prefs = ordered_json::object();
    for (const PrefEntry& e : entries) {
        if (!engine::Utf8::IsValid(e.key)) {
            err << "warning: export: a key is not valid UTF-8: exported as " << Quote(e.key) << ", with U+FFFD\n";
        }
        prefs[e.key] = ExportEntry(e, err);
    }
    out << Dump(ordered_json{{"prefs", prefs}}, 2) << "\n";
    return 0;
}

int SaveTool::Import(std::istream& in, const std::string& dataDir, std::ostream& err)
{
    std::string error;
    const auto json = RecordJson::Parse(ReadAll(in), &error);
    if (!json || !json->is_object() || !json->contains("prefs") || !(*json)["prefs"].is_object()) {
        err << "import: expected {\"prefs\": {KEY: {\"kind\": ..., \"value\": ...}}}"
            << (json ? "" : " (" + error + ")") << "\n";
        return DATA_FAILURE;
    }
    // Check everything first so that a bad entry changes nothing.
    std::vector<PrefEntry> entries;
    for (const auto& [key, entry] : (*json)["prefs"].items()) {
        if (key.empty()) error = "the key is empty";
        auto value = key.empty() ? std::optional<PrefValue>() : ImportValue(key, entry, error);
        if (!value) {
            err << "import: " << Quote(key) << ": " << error << "\n";
            return DATA_FAILURE;
        }
        entries.push_back({key, std::move(*value)});
    }
    if (!OpenDataDir("import", dataDir, true, err)) return DATA_FAILURE;
    for (size_t i = 0; i < entries.size(); ++i) {
        PlayerPrefs::Store().Set(entries[i].key, entries[i].value);
        if (!PlayerPrefs::Store().Ok()) {
            return StoreFailed("import: stopped at " + Quote(entries[i].key) + " with " + std::to_string(i) + " of " +
                                   std::to_string(entries.size()) + " entries stored",
                               err);
        }
    }
    return 0;
}
