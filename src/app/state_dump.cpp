#include "app/state_dump.h"

#include <fstream>
#include <variant>

#include "board/block_controller.h"
#include "board/play_board_controller.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "data/record_json.h"
#include "engine/audio/audio_log.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/services/analytics.h"
#include "play/play_scene_manager.h"

using nlohmann::ordered_json;

namespace {
ordered_json Board()
{
    ordered_json board = ordered_json::array();
    const PlayBoardController* controller = PlayBoardController::_instance;
    if (!controller) return board;
    for (const auto& column : controller->GetTileList()) {
        for (const TileController* tile : column) board.push_back(tile->GetBlock() ? tile->GetBlock()->GetTier() : 0);
    }
    return board;
}

ordered_json Prefs()
{
    ordered_json prefs = ordered_json::object();
    for (const engine::PrefEntry& entry : engine::PlayerPrefs::All()) {
        std::visit([&](const auto& value) { prefs[entry.key] = value; }, entry.value);
    }
    return prefs;
}

// Effects and the tracks that started, by resource path, in the order they were asked for.
ordered_json Sounds()
{
    ordered_json sounds = ordered_json::array();
    for (const engine::AudioLog::Entry& e : engine::AudioLog::Entries()) {
        if (e.kind != engine::AudioLog::Entry::Kind::TrackStop) sounds.push_back(e.resourcePath);
    }
    return sounds;
}

ordered_json AnalyticsEvents()
{
    ordered_json events = ordered_json::array();
    for (const engine::Analytics::Event& e : engine::Analytics::Events()) events.push_back({{"event", e.name}, {"parameters", e.parameters}});
    return events;
}

ordered_json LogLines()
{
    ordered_json lines = ordered_json::array();
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        lines.push_back(std::string("[") + engine::Log::LevelName(line.level) + "] " + line.text);
    }
    return lines;
}
}  // namespace

ordered_json StateDump::Build()
{
    ordered_json dump;
    dump["scene"] = engine::Engine::Instance().ActiveSceneName();
    dump["board"] = Board();
    dump["playerStat"] = GameData::_playerStat ? RecordJson::ToJson(*GameData::_playerStat)["fields"] : ordered_json();
    dump["prevData"] = GameData::_prevData ? RecordJson::ToJson(*GameData::_prevData)["fields"] : ordered_json();
    dump["prefs"] = Prefs();
    dump["inputEnabled"] = PlaySceneManager::_instance ? PlaySceneManager::_instance->_isInputEnable : false;
    dump["sounds"] = Sounds();
    dump["analytics"] = AnalyticsEvents();
    dump["log"] = LogLines();
    return dump;
}

bool StateDump::Write(const std::string& path)
{
    std::ofstream file(path);
    if (file) file << Build().dump(2) << '\n';
    if (!file) {
        engine::Log::Error("Cannot write the state dump to " + path);
        return false;
    }
    return true;
}
