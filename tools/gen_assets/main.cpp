// brickmere-gen-assets OUTDIR: synthesizes every sound effect and music track of the game into
// OUTDIR/Sounds/SFX/<name>.wav and OUTDIR/Sounds/BGM/<name>.wav. Runs at build time; the output is the same
// on every run.
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <vector>

#include "gen_assets/effect_table.h"
#include "gen_assets/sequencer.h"
#include "gen_assets/song_book.h"
#include "gen_assets/wav_writer.h"

namespace {

void WriteEffects(const std::filesystem::path& folder)
{
    for (const gen_assets::Effect& effect : gen_assets::EffectTable::All()) {
        gen_assets::WavWriter::Write(folder / (effect.name + ".wav"), gen_assets::EffectTable::Render(effect));
    }
}

void WriteSong(const std::filesystem::path& folder, const gen_assets::Song& song)
{
    gen_assets::WavWriter::Write(folder / (song.name + ".wav"), gen_assets::Sequencer::Render(song));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: brickmere-gen-assets OUTDIR\n";
        return 2;
    }
    const std::filesystem::path sounds = std::filesystem::path(argv[1]) / "Sounds";
    try {
        // Each track renders on its own, so they can share the machine's cores; each keeps its own seed.
        std::vector<std::future<void>> jobs;
        jobs.push_back(std::async(std::launch::async, WriteEffects, sounds / "SFX"));
        for (const gen_assets::Song& song : gen_assets::SongBook::All()) {
            jobs.push_back(std::async(std::launch::async, WriteSong, sounds / "BGM", std::cref(song)));
        }
        for (auto& job : jobs) {
            job.get();
        }
    } catch (const std::exception& e) {
        std::cerr << "brickmere-gen-assets: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
