#include "app/save_tool.h"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <variant>

#include "app/game_app.h"
#include "data/nrbf/base64.h"
#include "data/nrbf/record_codec.h"
#include "data/record_json.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"

using nlohmann::ordered_json;

namespace {
constexpr const char* USAGE =
    "usage: brickmere-save decode|encode  (stdin to stdout)\n"
    "       brickmere-save [--data-dir DIR] prefs list | prefs get KEY | prefs set KEY VALUE [int|float|string] | prefs delete KEY\n"
    "       brickmere-save [--data-dir DIR] export | import  (JSON on stdout / stdin)\n";

const char* RECORD_KEYS[] = {"GameData", "PrevData"};

std::string ReadAll(std::istream& in) { return std::string(std::istreambuf_iterator<char>(in), {}); }

std::string Trim(std::string text)
{
    const size_t start = text.find_first_not_of(" \t\r\n");
    const size_t end = text.find_last_not_of(" \t\r\n");
    return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

// A stored record (Base64) as JSON; null with a message when it is not one of ours.
std::optional<ordered_json> RecordToJson(const std::string& base64, std::string& error)
{
    auto bytes = nrbf::Base64::Decode(Trim(base64), &error);
    if (!bytes) return std::nullopt;
    std::string playerError, prevError;
    if (auto player = nrbf::RecordCodec::DecodePlayerStatistics(*bytes, &playerError)) return RecordJson::ToJson(*player);
    if (auto prev = nrbf::RecordCodec::DecodePrevData(*bytes, &prevError)) return RecordJson::ToJson(*prev);
    error = "not a player record (" + playerError + ") nor a snapshot record (" + prevError + ")";
    return std::nullopt;
}

std::optional<std::string> JsonToRecord(const ordered_json& json, std::string& error)
{
    const std::string type = json.is_object() && json.contains("type") && json["type"].is_string() ? json["type"].get<std::string>() : "";
    if (type == "PlayerStatistics") {
        if (auto r = RecordJson::FromJson<PlayerStatistics>(json, &error)) return nrbf::Base64::Encode(nrbf::RecordCodec::EncodePlayerStatistics(*r));
    } else if (type == "PrevData") {
        if (auto r = RecordJson::FromJson<PrevData>(json, &error)) return nrbf::Base64::Encode(nrbf::RecordCodec::EncodePrevData(*r));
    } else {
        error = "\"type\" must be \"PlayerStatistics\" or \"PrevData\"";
    }
    return std::nullopt;
}

ordered_json ValueToJson(const engine::PrefValue& value)
{
    return std::visit([](const auto& v) { return ordered_json(v); }, value);
}
}  // namespace

int SaveTool::Run(const std::vector<std::string>& argsIn, std::istream& in, std::ostream& out, std::ostream& err)
{
    engine::Log::SetEcho(false);
    std::vector<std::string> args = argsIn;
    std::string dataDir;
    if (args.size() >= 2 && args[0] == "--data-dir") {
        dataDir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        err << USAGE;
        return 2;
    }
    const std::string& command = args[0];
    if (command == "decode") return Decode(in, out, err);
    if (command == "encode") return Encode(in, out, err);
    if (command != "prefs" && command != "export" && command != "import") {
        err << USAGE;
        return 2;
    }
    if (!OpenDataDir(dataDir.empty() ? GameApp::DefaultDataDir() : dataDir, err)) return 1;
    if (command == "prefs") return Prefs({args.begin() + 1, args.end()}, out, err);
    if (command == "export") return Export(out);
    return Import(in, err);
}

bool SaveTool::OpenDataDir(const std::string& dir, std::ostream& err)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path path = std::filesystem::path(dir) / "prefs.sqlite3";
    auto store = std::make_unique<engine::SqlitePrefsStore>(path.string());
    if (!store->Ok()) {
        // Never write to a database we could not open properly: the store would only keep it in memory.
        err << "cannot use " << path.string() << ": " << store->Error() << "\n";
        return false;
    }
    engine::PlayerPrefs::UseStore(std::move(store));
    return true;
}

int SaveTool::Decode(std::istream& in, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto json = RecordToJson(ReadAll(in), error);
    if (!json) {
        err << "decode: " << error << "\n";
        return 1;
    }
    out << json->dump(2) << "\n";
    return 0;
}

int SaveTool::Encode(std::istream& in, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto json = RecordJson::Parse(ReadAll(in), &error);
    std::optional<std::string> base64;
    if (json) base64 = JsonToRecord(*json, error);
    if (!base64) {
        err << "encode: " << error << "\n";
        return 1;
    }
    out << *base64 << "\n";
    return 0;
}

int SaveTool::Prefs(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    using engine::PlayerPrefs;
    const std::string verb = args.empty() ? "" : args[0];
    if (verb == "list" && args.size() == 1) {
        for (const engine::PrefEntry& e : PlayerPrefs::All()) {
            out << e.key << "\t" << engine::KindName(engine::KindOf(e.value)) << "\t" << ValueToJson(e.value).dump() << "\n";
        }
        return 0;
    }
    if (verb == "get" && args.size() == 2) {
        const auto value = PlayerPrefs::Store().Get(args[1]);
        if (!value) {
            err << "no preference " << args[1] << "\n";
            return 1;
        }
        if (const auto* text = std::get_if<std::string>(&*value)) {
            out << *text << "\n";
        } else {
            out << ValueToJson(*value).dump() << "\n";
        }
        return 0;
    }
    if (verb == "set" && (args.size() == 3 || args.size() == 4)) {
        const std::string kind = args.size() == 4 ? args[3] : "string";
        try {
            if (kind == "int") {
                PlayerPrefs::SetInt(args[1], std::stoi(args[2]));
            } else if (kind == "float") {
                PlayerPrefs::SetFloat(args[1], std::stof(args[2]));
            } else if (kind == "string") {
                PlayerPrefs::SetString(args[1], args[2]);
            } else {
                err << "kind must be int, float or string\n";
                return 2;
            }
        } catch (const std::exception&) {
            err << "\"" << args[2] << "\" is not a " << kind << "\n";
            return 2;
        }
        return PlayerPrefs::Store().Ok() ? 0 : 1;
    }
    if (verb == "delete" && args.size() == 2) {
        PlayerPrefs::DeleteKey(args[1]);
        return 0;
    }
    err << USAGE;
    return 2;
}

int SaveTool::Export(std::ostream& out)
{
    ordered_json prefs = ordered_json::object();
    for (const engine::PrefEntry& e : engine::PlayerPrefs::All()) {
        ordered_json entry = {{"kind", engine::KindName(engine::KindOf(e.value))}, {"value", ValueToJson(e.value)}};
        for (const char* key : RECORD_KEYS) {
            std::string error;
            if (e.key != key) continue;
            if (auto record = RecordToJson(std::get<std::string>(e.value), error)) entry = {{"kind", "record"}, {"value", *record}};
        }
        prefs[e.key] = entry;
    }
    out << ordered_json{{"prefs", prefs}}.dump(2) << "\n";
    return 0;
}

int SaveTool::Import(std::istream& in, std::ostream& err)
{
    std::string error;
    const auto json = RecordJson::Parse(ReadAll(in), &error);
    if (!json || !json->is_object() || !json->contains("prefs") || !(*json)["prefs"].is_object()) {
        err << "import: expected {\"prefs\": {KEY: {\"kind\": ..., \"value\": ...}}}" << (json ? "" : " (" + error + ")") << "\n";
        return 1;
    }
    // Check everything first so that a bad entry changes nothing.
    std::vector<engine::PrefEntry> entries;
    for (const auto& [key, entry] : (*json)["prefs"].items()) {
        const std::string kind = entry.is_object() && entry.contains("kind") && entry["kind"].is_string() ? entry["kind"].get<std::string>() : "";
        const ordered_json value = entry.is_object() && entry.contains("value") ? entry["value"] : ordered_json();
        if (kind == "record") {
            auto base64 = JsonToRecord(value, error);
            if (!base64) {
                err << "import: " << key << ": " << error << "\n";
                return 1;
            }
            entries.push_back({key, *base64});
        } else if (kind == "int" && value.is_number_integer()) {
            entries.push_back({key, value.get<int32_t>()});
        } else if (kind == "float" && value.is_number()) {
            entries.push_back({key, value.get<float>()});
        } else if (kind == "string" && value.is_string()) {
            entries.push_back({key, value.get<std::string>()});
        } else {
            err << "import: " << key << ": kind and value do not fit\n";
            return 1;
        }
    }
    for (const engine::PrefEntry& e : entries) engine::PlayerPrefs::Store().Set(e.key, e.value);
    return engine::PlayerPrefs::Store().Ok() ? 0 : 1;
}
