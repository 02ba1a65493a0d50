#include "gen_assets/effect_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gen_assets/mastering.h"
#include "gen_assets/reverb.h"
#include "gen_assets/voice.h"

namespace gen_assets {
namespace {

using I = Instrument;

constexpr double ROOM_TAIL_SECONDS = 1.5;
constexpr ReverbSettings EFFECT_ROOM{.roomSize = 0.5, .damping = 0.5, .preDelay = 0.01};

// MIDI note numbers of the pitches the effects use.
constexpr double F3 = 53, G3 = 55, A3 = 57, C4 = 60, E4 = 64, F4 = 65, G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76,
                 G5 = 79, B5 = 83, C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, C7 = 96, E7 = 100;
constexpr double C3 = 48, G2 = 43;

// A rising run of one instrument, `step` seconds apart.
std::vector<EffectNote> Run(I instrument, double start, double step, double duration, std::vector<double> pitches,
                            double velocity)
{
    std::vector<EffectNote> notes;
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        notes.push_back({instrument, start + step * static_cast<double>(i), duration, pitches[i], velocity});
    }
    return notes;
}

std::vector<EffectNote> Join(std::vector<std::vector<EffectNote>> groups)
{
    std::vector<EffectNote> all;
    for (auto& g : groups) {
        all.insert(all.end(), g.begin(), g.end());
    }
    return all;
}

std::vector<Effect> Build()
{
    return {
        // A soft, short tick: every button press, so it must never tire the ear.
        {"UI_button", {{I::Tick, 0.0, 0.02, D6, 1.0}, {I::Blip, 0.0, 0.015, D5, 0.25}}, 0.12},
        {"UI_popup", {{I::Blip, 0.0, 0.09, G5, 1.0, 0.6, 0.07}, {I::Celesta, 0.06, 0.2, G6, 0.35}}, 0.45, 0.1},
        // A block sliding off, settling with a light wooden knock.
        {"move", {{I::Whoosh, 0.0, 0.14, C4, 1.0}, {I::Marimba, 0.11, 0.08, G3, 0.3}}, 0.35},
        // A swipe that moved nothing: a dull, muffled knock of wood on wood, short and low.
        {"block_bump", {{I::Thump, 0.0, 0.06, C3, 0.8}, {I::Woodblock, 0.0, 0.03, G2, 0.35}}, 0.22},
        {"match",
         {{I::Blip, 0.0, 0.06, E5, 0.8, 0.5, 0.05},
          {I::Marimba, 0.03, 0.15, C6, 0.8},
          {I::Celesta, 0.09, 0.3, G6, 0.7},
          {I::Glockenspiel, 0.09, 0.3, C7, 0.25}},
         0.7,
         0.15},
        // Time running backwards: a falling tape-like whine over a reversed swell, then the board pops back.
        {"item_rewind",
         Join({{{I::Swell, 0.0, 0.35, C4, 0.5}, {I::Sweep, 0.0, 0.35, C6, 0.45, 2.0, 0.35}},
               Run(I::Celesta, 0.0, 0.07, 0.1, {G6, E6, C6, G5}, 0.5),
               {{I::Blip, 0.38, 0.08, C5, 0.9, 0.7, 0.05}}}),
         0.8, 0.15},
        {"item_broom",
         {{I::Swish, 0.0, 0.16, C4, 1.0},
          {I::Swish, 0.19, 0.2, C4, 0.9},
          {I::Glockenspiel, 0.42, 0.2, C7, 0.4},
          {I::Celesta, 0.47, 0.2, E7, 0.3}},
         0.8,
         0.1},
        // A heavy blow, the block cracking, a few bits falling.
        {"item_hammer",
         {{I::Thump, 0.0, 0.05, G2, 0.7},
          {I::Woodblock, 0.0, 0.05, C4, 0.6},
          {I::Crack, 0.004, 0.05, C4, 1.0},
          {I::Tick, 0.09, 0.02, A6, 0.3},
          {I::Tick, 0.13, 0.02, E6, 0.25},
          {I::Tick, 0.2, 0.02, G6, 0.2},
          {I::Tick, 0.26, 0.02, C6, 0.12}},
         0.6,
         0.1},
        {"item_stick",
         Join({{{I::Sweep, 0.0, 0.3, C6, 0.35, 0.5, 0.3}},
               Run(I::Glockenspiel, 0.0, 0.06, 0.2, {C6, E6, G6, C7}, 0.7),
               {{I::Bell, 0.26, 0.5, C6, 0.6}, {I::Bell, 0.26, 0.5, G6, 0.4}, {I::Celesta, 0.3, 0.3, E7, 0.3}}}),
         1.0, 0.3},
        // The landmark fanfare: a brass call over a rising chord, drums and bells on the arrival.
        {"block_wonder",
         Join({{{I::Trumpet, 0.0, 0.11, G4, 0.8},
                {I::Trumpet, 0.14, 0.11, G4, 0.8},
                {I::Trumpet, 0.28, 0.11, G4, 0.85},
                {I::Trumpet, 0.42, 0.45, C5, 1.0},
                {I::Trumpet, 0.92, 0.18, E5, 0.9},
                {I::Trumpet, 1.12, 1.0, G5, 1.0}},
               Run(I::Horn, 0.42, 0.0, 0.45, {C4, E4, G4}, 0.6),
               Run(I::Horn, 1.12, 0.0, 1.0, {C4, E4, G4, C5}, 0.7),
               {{I::Tuba, 0.42, 0.45, C3, 0.8},
                {I::Tuba, 1.12, 1.0, C3, 0.8},
                {I::Taiko, 0.42, 0.1, C3, 0.9},
                {I::Taiko, 1.12, 0.1, C3, 1.0},
                {I::Bell, 1.12, 0.5, C5, 0.5}},
               Run(I::Glockenspiel, 1.12, 0.05, 0.3, {C6, E6, G6, C7}, 0.5)}),
         2.6, 0.35},
        // "Uh-oh": a falling third, muted brass doubled by wood.
        {"block_warning",
         {{I::Horn, 0.0, 0.16, A4, 0.9},
          {I::Horn, 0.2, 0.35, F4, 0.9},
          {I::Marimba, 0.0, 0.1, A3, 0.5},
          {I::Marimba, 0.2, 0.1, F3, 0.5}},
         0.8,
         0.15},
        {"Game_Result",
         Join({Run(I::Marimba, 0.0, 0.1, 0.2, {C5, E5, G5, C6}, 0.8),
               Run(I::Horn, 0.3, 0.0, 0.8, {C4, E4, G4}, 0.5),
               {{I::Bell, 0.45, 0.6, C6, 0.6}},
               Run(I::Celesta, 0.5, 0.05, 0.3, {E6, G6}, 0.4)}),
         1.8, 0.3},
        {"mission_clear",
         Join({Run(I::Glockenspiel, 0.0, 0.07, 0.3, {G5, C6, E6, G6}, 0.7),
               Run(I::Marimba, 0.21, 0.0, 0.3, {C5, E5, G5}, 0.6),
               {{I::Celesta, 0.28, 0.3, C7, 0.35}}}),
         1.2, 0.25},
        // A coin-like pair of bells.
        {"mission_getitem",
         {{I::Bell, 0.0, 0.08, B5, 0.8}, {I::Bell, 0.08, 0.4, E6, 1.0}, {I::Glockenspiel, 0.08, 0.2, E6, 0.4}},
         0.7,
         0.15},
        // The globe turning to the next country.
        {"Bld_move",
         {{I::Whoosh, 0.0, 0.25, C4, 1.0}, {I::Marimba, 0.22, 0.1, G4, 0.5}, {I::Marimba, 0.22, 0.1, D5, 0.3}},
         0.6,
         0.15},
        {"UI_unlockcountry",
         Join({{{I::Taiko, 0.0, 0.1, C3, 0.8},
                {I::Crack, 0.0, 0.05, C4, 0.5},
                {I::Sweep, 0.0, 0.25, C6, 0.3, 0.5, 0.25}},
               Run(I::Glockenspiel, 0.05, 0.05, 0.3, {C6, E6, G6, C7, E7}, 0.6),
               {{I::Bell, 0.3, 0.8, C6, 0.7}, {I::Bell, 0.3, 0.8, G6, 0.5}, {I::Celesta, 0.35, 0.3, C7, 0.4}}}),
         1.6, 0.35},
        // The landmark rising out of the globe: a swelling rush and a climbing run that lands on a bell chord.
        {"UI_bldup",
         Join({{{I::Swell, 0.0, 0.6, C4, 0.4}},
               Run(I::Marimba, 0.0, 0.1, 0.15, {C4, E4, G4, C5, E5, G5}, 0.65),
               {{I::Bell, 0.62, 0.8, C5, 0.8},
                {I::Bell, 0.62, 0.8, G5, 0.5},
                {I::Taiko, 0.62, 0.1, C3, 0.6},
                {I::Glockenspiel, 0.66, 0.3, C7, 0.3}}}),
         1.6, 0.3},
    };
}

// FNV-1a: a stable seed from the effect's name, so effects do not share noise.
std::uint64_t SeedOf(const std::string& name)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (char c : name) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return h;
}

}  // namespace

const std::vector<Effect>& EffectTable::All()
{
    static const std::vector<Effect> effects = Build();
    return effects;
}

AudioBuffer EffectTable::Render(const Effect& effect)
{
    Voice voice(SeedOf(effect.name));
    AudioBuffer dry(1, 0);
    for (const EffectNote& n : effect.notes) {
        const Note note{.frequency = MidiToHz(n.midi),
                        .duration = n.duration,
                        .velocity = n.velocity,
                        .glideFrom = n.glideFrom,
                        .glideTime = n.glideTime};
        const auto first = static_cast<std::size_t>(std::lround(n.start * AudioBuffer::SAMPLE_RATE));
        dry.AddAt(first, voice.Render(PatchLibrary::Get(n.instrument), note));
    }
    if (effect.room > 0.0) {
        dry.Resize(dry.Frames() + static_cast<std::size_t>(ROOM_TAIL_SECONDS * AudioBuffer::SAMPLE_RATE));
        const AudioBuffer wet = Reverb(EFFECT_ROOM).Process(dry, 1);
        for (std::size_t i = 0; i < dry.Frames(); ++i) {
            dry.At(i, 0) += wet.At(i, 0) * static_cast<float>(effect.room);
        }
    }
    Mastering::FinishEffect(dry, effect.maxSeconds);
    return dry;
}

}  // namespace gen_assets
