// The cost of one committed save of the player record: a SetString of a 3 KB value on the SQLite store,
// durable when it returns. Set TMPDIR to a folder on the disk that holds the data folder to measure that disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/sqlite_prefs_store.h"

namespace {

void BM_SqlitePrefsStoreSetString3KB(benchmark::State& state)
{
    std::string dir = (std::filesystem::temp_directory_path() / "brickmere-prefs-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary directory");
        return;
    }
    {
        engine::SqlitePrefsStore store(dir + "/prefs.sqlite3");
        if (!store.Ok()) state.SkipWithError(store.Error().c_str());
        std::string record(3 * 1024, 'A');  // Base64 text of a player record
        size_t round = 0;
        for (auto _ : state) {
            record[round++ % record.size()] ^= 1;  // every save differs, as the real ones do
            store.Set("GameData", record);
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * record.size()));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqlitePrefsStoreSetString3KB)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
