#pragma once
// The instruments of the game's music and effects, each an additive/FM approximation of a real one.
#include "gen_assets/patch.h"

namespace gen_assets {

enum class Instrument {
    // plucked strings
    Koto,
    Guzheng,
    Gayageum,
    Qanun,
    Oud,
    Sitar,
    Tanpura,
    Harp,
    Guitar,
    // winds and reeds
    Ney,
    Dizi,
    Shakuhachi,
    Daegeum,
    Bansuri,
    Whistle,
    Accordion,
    BassReed,
    Trumpet,
    Horn,
    Tuba,
    // keys and mallets
    Glockenspiel,
    Celesta,
    Marimba,
    ElectricPiano,
    Bell,
    SynthBass,
    Pad,
    // drums
    DarbukaDoum,
    DarbukaTek,
    Riq,
    TablaNa,
    TablaGe,
    Taiko,
    Hyoshigi,
    Woodblock,
    JangguKung,
    JangguDeok,
    Kick,
    Snare,
    BassDrum,
    HiHat,
    Shaker,
    Brush,
    // effect sources
    Tick,
    Blip,
    Whoosh,
    Swish,
    Swell,
    Thump,
    Crack,
    Sweep,
};

class PatchLibrary {
public:
    static const Patch& Get(Instrument instrument);
};

}  // namespace gen_assets
