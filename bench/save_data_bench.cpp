// One committed save of the player record as the game does it: encode, Base64, write to the SQLite store.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"

namespace {

void BM_GameDataSaveData(benchmark::State& state)
{
    std::string dir = (std::filesystem::temp_directory_path() / "brickmere-save-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary directory");
        return;
    }
    engine::Log::SetEcho(false);
    engine::PlayerPrefs::UseStore(std::make_unique<engine::SqlitePrefsStore>(dir + "/prefs.sqlite3"));
    if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
    GameData::_playerStat.reset();
    GameData::LoadData();
    int32_t round = 0;
    for (auto _ : state) {
        GameData::_playerStat->_undoItemCount = ++round;  // every save differs, as the real ones do
        GameData::SaveData(false);
    }
    engine::PlayerPrefs::UseStore(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameDataSaveData)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
