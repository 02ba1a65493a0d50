// Stored-record codec: encode + decode round trips of the two records at their real sizes
// (player_progress: 2953 bytes, prev_full: 4130 bytes). BENCHMARK_MAIN comes from benchmark_main.
#include <benchmark/benchmark.h>

#include "data/nrbf/record_codec.h"

namespace {

// The content of fixture player_progress.
PlayerStatistics ProgressPlayer()
{
    PlayerStatistics p;
    const int32_t tiers[] = {13, 14, 15, 16, 16, 16, 16, 16};
    // The eight countries get default entries first, because Set below replaces entries that are
    // already there. The reward lists hold 13 to 16 entries, 122 in total, and the first three of
    // each are 1.
    for (int c = 0; c < 8; ++c) {
        p._countryDifficulty.Add(c == 0 ? Enums::DifficultyState::Normal : Enums::DifficultyState::None);
        p._countryFoundTier.Add(0);
        RecordList<int32_t> reward;
        for (int j = 0; j < tiers[c]; ++j) reward.Add(j < 3 ? 1 : 0);
        p._countryFoundTierReward.Add(reward);
    }
    const Enums::DifficultyState progress[] = {Enums::DifficultyState::AllClear, Enums::DifficultyState::Master,
                                               Enums::DifficultyState::Expert};
    // The difficulties end as AllClear, Master, Expert, Normal and four times None; the Normal
    // first given to country 0 is overwritten.
    for (int c = 0; c < 3; ++c) p._countryDifficulty.Set(c, progress[c]);
    p._countryDifficulty.Set(3, Enums::DifficultyState::Normal);
    const int32_t found[] = {13, 12, 10, 6};
    for (int c = 0; c < 4; ++c) p._countryFoundTier.Set(c, found[c]);
    p._selectedCountry = WorldManager::Country::USA;
    p._selectedDifficulty = Enums::DifficultyState::Expert;
    p._cleanerItemCount = 17;
    p._clearLowTierItemCount = 2;
    p._magicStickItemCount = -1;
    p._isShowSortAd = true;
    return p;
}

// 25 snapshots of 4 x 4 boards and 25 scores, as fixture prev_full.
PrevData FullPrev()
{
    PrevData prev;
    prev._prevSelectedCountry = WorldManager::Country::Korea;
    prev._prevCountryDifficulty = Enums::DifficultyState::Expert;
    for (int s = 0; s < 25; ++s) {
        RecordList<int32_t> board;
        // Spreads the values 0 to 14 over the board in a fixed pattern, so each run encodes the
        // same data: snapshot 2, cell 5 holds (14 + 15) % 15 = 14. The scores run from 1000 to
        // 27400.
        for (int t = 0; t < 16; ++t) board.Add((s * 7 + t * 3) % 15);
        prev._prevRideIndexList.Add(board);
        prev._prevScoreList.Add(1000 + s * 1100);
    }
    return prev;
}

// The record is built before the loop, so only the codec is timed. The throughput counts the
// encoded size once for each round trip, though the bytes are both written and read.
void BM_NrbfPlayerRoundTrip(benchmark::State& state)
{
    const PlayerStatistics player = ProgressPlayer();
    size_t bytes = 0;
    for (auto _ : state) {
        const auto encoded = nrbf::RecordCodec::EncodePlayerStatistics(player);
        auto decoded = nrbf::RecordCodec::DecodePlayerStatistics(encoded);
        if (!decoded) state.SkipWithError("decode failed");
        bytes = encoded.size();
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["stream_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_NrbfPlayerRoundTrip);

// The same measurement for the nested lists: 25 boards of 16 numbers, each board a list of its
// own.
void BM_NrbfPrevRoundTrip(benchmark::State& state)
{
    const PrevData prev = FullPrev();
    size_t bytes = 0;
    for (auto _ : state) {
        const auto encoded = nrbf::RecordCodec::EncodePrevData(prev);
        auto decoded = nrbf::RecordCodec::DecodePrevData(encoded);
        if (!decoded) state.SkipWithError("decode failed");
        bytes = encoded.size();
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["stream_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_NrbfPrevRoundTrip);

// Encoding alone, to show which half of the round trip a change in its time comes from.
void BM_NrbfPlayerEncode(benchmark::State& state)
{
    const PlayerStatistics player = ProgressPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(nrbf::RecordCodec::EncodePlayerStatistics(player));
}
BENCHMARK(BM_NrbfPlayerEncode);

void BM_NrbfPlayerDecode(benchmark::State& state)
{
    // Encoded once before the loop, so the loop times decoding alone, including the release of
    // each decoded record.
    const auto encoded = nrbf::RecordCodec::EncodePlayerStatistics(ProgressPlayer());
    for (auto _ : state) benchmark::DoNotOptimize(nrbf::RecordCodec::DecodePlayerStatistics(encoded));
}
BENCHMARK(BM_NrbfPlayerDecode);

}  // namespace
