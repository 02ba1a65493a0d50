/*
 * Holds the table of instrument sounds and hands out entries by enum value. Make describes each
 * instrument as a Patch, with Plucked, Harmonics and Flute working out the partials or shared
 * settings of related families and literal lists serving the rest. Get builds the whole table on
 * its first call and then returns references into it. The patches are plain data: fields left out
 * of an entry keep the defaults in patch.h, which leave noise, modulation, glide, vibrato and
 * detuning off.
 */
#include "gen_assets/patch_library.h"

#include <array>
#include <cmath>
#include <numbers>

namespace gen_assets {
namespace {

// Sweep has to stay the last enumerator, and the values have to run on from zero without gaps; one
// added after Sweep falls outside the array and makes Get throw.
constexpr std::size_t INSTRUMENT_COUNT = static_cast<std::size_t>(Instrument::Sweep) + 1;

// A plucked string: the pluck point shapes the spectrum, upper partials die first, a stiff string runs sharp.
std::vector<Partial> Plucked(int count, double position, double brightness, double stiffness)
{
    std::vector<Partial> partials;
    for (int n = 1; n <= count; ++n) {
        // A partial with a node at the pluck point drops out: at position 0.25 the sine is
        // practically zero for partials 4 and 8. The power of 1.3 then weakens the higher ones.
        const double gain = std::fabs(std::sin(std::numbers::pi * n * position)) / std::pow(n, 1.3);
        // The fundamental gets 0, so it lasts as long as the envelope. For n = 2 the formula gives
        // `brightness` itself, in seconds; with 1.2, partial 10 dies in 0.4 s.
        const double t60 = n == 1 ? 0.0 : brightness * 4.0 / (n + 2);
        // Stiffness stretches the series more the higher it goes: at 0.0004, partial 10 sounds at
        // 10.198 times the pitch instead of 10.
        partials.push_back({n * std::sqrt(1.0 + stiffness * n * n), gain, t60});
    }
    return partials;
}

// A harmonic series falling off by `tilt`, with a resonance around partial `formant` (reeds, buzzing bridges).
std::vector<Partial> Harmonics(int count, double tilt, double formant, double formantGain, double topT60)
{
    std::vector<Partial> partials;
    for (int n = 1; n <= count; ++n) {
        // A bell curve over the partial number: with formant 7 and formantGain 0.8, partial 7 is
        // raised 1.8 times, and one 2.5 partials away about 1.29 times.
        const double bump = formantGain * std::exp(-std::pow((n - formant) / 2.5, 2.0));
        // A topT60 of 0 lets every partial last as long as the envelope, which suits held sounds.
        // Otherwise topT60 is the decay of partial 2: with 2.5, partial 16 dies in about 0.56 s.
        const double t60 = n == 1 || topT60 <= 0.0 ? 0.0 : topT60 * 4.0 / (n + 2);
        partials.push_back({static_cast<double>(n), (1.0 + bump) / std::pow(n, tilt), t60});
    }
    return partials;
}

// Flutes: a few soft harmonics and breath noise around the pitch.
Patch Flute(std::vector<Partial> partials, double breath, double breathCentre, double attack, double vibratoHz,
            double vibratoCents)
{
    // The breath noise sets no t60, so it follows the amplitude envelope and lasts as long as the
    // note. Its centre is a multiple of the pitch and moves with the melody.
    return {.partials = std::move(partials),
            .noise = {.gain = breath, .centreHz = breathCentre, .relative = true, .q = 1.2},
            .amp = {.attack = attack, .decay = 0.5, .sustain = 0.8, .release = 0.15},
            .vibratoHz = vibratoHz,
            .vibratoCents = vibratoCents,
            .vibratoDelay = 0.25,
            .gain = 0.55};
}

// clang-format off: instrument and song tables read best as laid out by hand
Patch Make(Instrument instrument)
{
    // Sustain is 0 unless an entry sets it, so those entries die away even while the note is held.
    // Designated initializers must keep the order of the fields in patch.h, or the table does not
    // compile.
    switch (instrument) {
        // The pitch starts about 10 cents sharp and settles within 40 ms; the 20 ms noise burst is
        // the click of the pluck.
        case Instrument::Koto:
            return {.partials = Plucked(10, 0.18, 1.2, 0.0004),
                    .noise = {.gain = 0.25, .centreHz = 2500, .q = 1.5, .attack = 0.0005, .t60 = 0.02},
                    .amp = {.attack = 0.002, .decay = 2.2, .release = 2.2},
                    .glideFrom = 1.006,
                    .glideTime = 0.04,
                    .gain = 0.5};
        // Decay and release are equal, so the string keeps ringing at the same rate after the note
        // is let go. Vibrato waits 0.3 s and so misses short notes.
        case Instrument::Guzheng:
            return {.partials = Plucked(12, 0.14, 1.6, 0.0003),
                    .noise = {.gain = 0.2, .centreHz = 3000, .q = 1.5, .attack = 0.0005, .t60 = 0.015},
                    .amp = {.attack = 0.002, .decay = 3.0, .release = 3.0},
                    .vibratoHz = 5.5,
                    .vibratoCents = 10,
                    .vibratoDelay = 0.3,
                    .gain = 0.5};
        // Slides up from about 26 cents flat over 80 ms, then adds a wide, slow vibrato. The pluck
        // point at a quarter of the string removes partials 4 and 8.
        case Instrument::Gayageum:
            return {.partials = Plucked(8, 0.25, 0.8, 0.0002),
                    .noise = {.gain = 0.15, .centreHz = 1800, .q = 1.2, .attack = 0.0005, .t60 = 0.02},
                    .amp = {.attack = 0.003, .decay = 1.8, .release = 1.8},
                    .glideFrom = 0.985,
                    .glideTime = 0.08,
                    .vibratoHz = 4.5,
                    .vibratoCents = 28,
                    .vibratoDelay = 0.25,
                    .gain = 0.55};
        // Plucked close to the end of the string, which spreads the energy over more of the upper
        // partials than a point nearer the middle.
        case Instrument::Qanun:
            return {.partials = Plucked(12, 0.12, 1.0, 0.0003),
                    .noise = {.gain = 0.2, .centreHz = 3500, .q = 1.5, .attack = 0.0005, .t60 = 0.012},
                    .amp = {.attack = 0.001, .decay = 1.6, .release = 1.6},
                    .gain = 0.5};
        // A brightness of 0.5 makes it dull quickly: partial 2 is gone in 0.5 s and partial 9 in
        // about 0.18 s, while the fundamental rings for 1.1 s.
        case Instrument::Oud:
            return {.partials = Plucked(9, 0.22, 0.5, 0.0002),
                    .noise = {.gain = 0.25, .centreHz = 1500, .q = 1.0, .attack = 0.0005, .t60 = 0.02},
                    .amp = {.attack = 0.002, .decay = 1.1, .release = 1.0},
                    .glideFrom = 1.01,
                    .glideTime = 0.03,
                    .gain = 0.55};
        // The buzz comes from the resonance around partial 7 together with phase modulation, whose
        // index settles at 0.6 instead of 0 and so keeps colouring the ring.
        case Instrument::Sitar:
            return {.partials = Harmonics(16, 0.9, 7, 0.8, 2.5),
                    .noise = {.gain = 0.2, .centreHz = 2500, .q = 1.5, .attack = 0.0005, .t60 = 0.02},
                    .amp = {.attack = 0.002, .decay = 2.6, .release = 2.0},
                    .fmRatio = 1.0,
                    .fmIndex = 1.2,
                    .fmSustainIndex = 0.6,
                    .fmT60 = 1.0,
                    .vibratoHz = 5.5,
                    .vibratoCents = 8,
                    .vibratoDelay = 0.35,
                    .gain = 0.3};
        // The resonance lifts partial 10 from 0.1 to 0.22. The second copy, 3 cents away, beats
        // slowly: at 200 Hz about once every three seconds.
        case Instrument::Tanpura:
            return {.partials = Harmonics(14, 1.0, 10, 1.2, 3.0),
                    .amp = {.attack = 0.02, .decay = 6.0, .release = 4.0},
                    .detuneCents = 3,
                    .gain = 0.25};
        // Has no pluck noise and almost no stiffness, so the partials stay close to whole
        // multiples and the onset is soft.
        case Instrument::Harp:
            return {.partials = Plucked(8, 0.3, 1.5, 0.0001),
                    .amp = {.attack = 0.003, .decay = 2.5, .release = 2.5},
                    .gain = 0.5};
        // Release is much shorter than decay, so letting go damps the string and note lengths are
        // heard. The pluck point at a fifth of the string removes partials 5 and 10.
        case Instrument::Guitar:
            return {.partials = Plucked(10, 0.2, 0.9, 0.0002),
                    .noise = {.gain = 0.2, .centreHz = 3000, .q = 1.5, .attack = 0.0005, .t60 = 0.01},
                    .amp = {.attack = 0.002, .decay = 1.8, .release = 0.4},
                    .gain = 0.45};
        // Partials in these lists are ratio and gain; without a third number they last as long as
        // the envelope. The breath sits at 1.5 times the pitch.
        case Instrument::Ney:
            return Flute({{1, 1.0}, {2, 0.12}, {3, 0.05}}, 0.25, 1.5, 0.09, 4.5, 10);
        // More upper harmonics, less breath and a quicker attack than the Ney give a brighter,
        // firmer tone.
        case Instrument::Dizi:
            return Flute({{1, 1.0}, {2, 0.35}, {3, 0.2}, {4, 0.12}, {5, 0.08}, {6, 0.05}}, 0.1, 3.0, 0.04, 5.5, 12);
        case Instrument::Shakuhachi:
            return Flute({{1, 1.0}, {2, 0.2}, {3, 0.06}}, 0.35, 1.2, 0.12, 4.0, 14);
        // The list goes from partial 5 straight to 7, so do not take a ratio from its position in
        // the list.
        case Instrument::Daegeum:
            return Flute({{1, 1.0}, {2, 0.3}, {3, 0.15}, {4, 0.1}, {5, 0.06}, {7, 0.04}}, 0.2, 2.0, 0.08, 4.5, 22);
        case Instrument::Bansuri:
            return Flute({{1, 1.0}, {2, 0.15}, {3, 0.05}}, 0.2, 1.8, 0.07, 5.0, 10);
        // Nearly a pure sine, with one faint harmonic and little breath.
        case Instrument::Whistle:
            return Flute({{1, 1.0}, {2, 0.05}}, 0.05, 1.0, 0.03, 5.5, 15);
        // The partials have no decay of their own, so the tone stays even while held. The copy 14
        // cents away beats about 3.6 times a second at 440 Hz.
        case Instrument::Accordion:
            return {.partials = Harmonics(14, 1.0, 4, 0.6, 0.0),
                    .amp = {.attack = 0.03, .decay = 0.3, .sustain = 0.9, .release = 0.08},
                    .detuneCents = 14,
                    .gain = 0.28};
        // Left without a second copy, so low notes stay steady instead of beating.
        case Instrument::BassReed:
            return {.partials = Harmonics(10, 1.2, 3, 0.4, 0.0),
                    .amp = {.attack = 0.02, .decay = 0.3, .sustain = 0.85, .release = 0.06},
                    .gain = 0.35};
        // One partial is enough because the modulation makes the rest: at fmRatio 1.0 the
        // sidebands fall on whole multiples of the pitch. The index drops from 3.2 to 2.0, so the
        // onset is the brightest part.
        case Instrument::Trumpet:
            return {.partials = {{1, 1.0}},
                    .noise = {.gain = 0.03, .centreHz = 2.0, .relative = true, .q = 1.0},
                    .amp = {.attack = 0.035, .decay = 0.6, .sustain = 0.75, .release = 0.1},
                    .fmRatio = 1.0,
                    .fmIndex = 3.2,
                    .fmSustainIndex = 2.0,
                    .fmT60 = 0.4,
                    .glideFrom = 0.985,
                    .glideTime = 0.04,
                    .vibratoHz = 5.2,
                    .vibratoCents = 7,
                    .vibratoDelay = 0.35,
                    .gain = 0.45};
        // Built like the Trumpet, but half the modulation index and a slower attack make it
        // rounder.
        case Instrument::Horn:
            return {.partials = {{1, 1.0}, {2, 0.2}},
                    .amp = {.attack = 0.05, .decay = 0.8, .sustain = 0.7, .release = 0.15},
                    .fmRatio = 1.0,
                    .fmIndex = 1.6,
                    .fmSustainIndex = 1.0,
                    .fmT60 = 0.5,
                    .gain = 0.35};
        case Instrument::Tuba:
            return {.partials = {{1, 1.0}},
                    .amp = {.attack = 0.03, .decay = 0.5, .sustain = 0.7, .release = 0.08},
                    .fmRatio = 1.0,
                    .fmIndex = 1.8,
                    .fmSustainIndex = 1.2,
                    .fmT60 = 0.3,
                    .gain = 0.6};
        // The third number is a partial's own decay in seconds. Ratios such as 2.76 and 5.40 are
        // not whole multiples, which gives the metallic strike; they fade fast and leave the
        // fundamental.
        case Instrument::Glockenspiel:
            return {.partials = {{1, 1.0}, {2.76, 0.35, 0.8}, {5.40, 0.15, 0.35}, {8.93, 0.06, 0.2}},
                    .noise = {.gain = 0.1, .centreHz = 6000, .q = 2.0, .attack = 0.0005, .t60 = 0.005},
                    .amp = {.attack = 0.001, .decay = 2.2, .release = 2.2},
                    .gain = 0.35};
        case Instrument::Celesta:
            return {.partials = {{1, 1.0}, {2, 0.25, 0.6}, {3, 0.1, 0.3}, {4.2, 0.05, 0.15}},
                    .amp = {.attack = 0.002, .decay = 1.8, .release = 1.8},
                    .gain = 0.45};
        // The second partial lies just under two octaves above the first and dies in 0.25 s, so
        // the strike is woody and the rest nearly a sine.
        case Instrument::Marimba:
            return {.partials = {{1, 1.0}, {3.98, 0.3, 0.25}, {9.2, 0.08, 0.08}},
                    .noise = {.gain = 0.05, .centreHz = 1500, .q = 1.0, .attack = 0.0005, .t60 = 0.01},
                    .amp = {.attack = 0.002, .decay = 1.0, .release = 1.0},
                    .gain = 0.6};
        // The modulation index falls from 1.6 to 0.2 in 1.2 s, so a note starts bright and
        // mellows. The short release damps it when let go.
        case Instrument::ElectricPiano:
            return {.partials = {{1, 1.0}, {7, 0.05, 0.2}},
                    .amp = {.attack = 0.002, .decay = 3.0, .release = 0.5},
                    .fmRatio = 1.0,
                    .fmIndex = 1.6,
                    .fmSustainIndex = 0.2,
                    .fmT60 = 1.2,
                    .gain = 0.4};
        // The higher a partial, the sooner it dies, from 1.8 s down to 0.3 s, so the clang thins
        // out to the fundamental.
        case Instrument::Bell:
            return {.partials = {{1, 1.0},
                                 {2.0, 0.5, 1.8},
                                 {3.0, 0.25, 1.2},
                                 {4.16, 0.2, 0.8},
                                 {5.43, 0.12, 0.5},
                                 {6.8, 0.06, 0.3}},
                    .amp = {.attack = 0.001, .decay = 3.0, .release = 3.0},
                    .gain = 0.3};
        // Half the level stays while the note is held, and the modulation falls within 0.25 s,
        // which puts the bite at the onset.
        case Instrument::SynthBass:
            return {.partials = {{1, 1.0}, {2, 0.3}, {3, 0.12}},
                    .amp = {.attack = 0.004, .decay = 1.5, .sustain = 0.5, .release = 0.08},
                    .fmRatio = 1.0,
                    .fmIndex = 1.5,
                    .fmSustainIndex = 0.5,
                    .fmT60 = 0.25,
                    .gain = 0.6};
        // The attack takes 0.5 s, so shorter notes do not reach full level, and the 1.5 s release
        // blends one chord into the next.
        case Instrument::Pad:
            return {.partials = Harmonics(8, 1.6, 3, 0.3, 0.0),
                    .amp = {.attack = 0.5, .decay = 2.0, .sustain = 0.8, .release = 1.5},
                    .detuneCents = 10,
                    .gain = 0.25};
        // A fixed 105 Hz replaces the note's pitch. The glide starts 1.45 times higher, at about
        // 152 Hz, and drops within 40 ms, which is heard as the skin's strike.
        case Instrument::DarbukaDoum:
            return {.partials = {{1, 1.0}, {1.59, 0.25, 0.12}, {2.14, 0.1, 0.06}},
                    .noise = {.gain = 0.25, .centreHz = 400, .q = 0.8, .attack = 0.0005, .t60 = 0.02},
                    .amp = {.attack = 0.001, .decay = 0.45, .release = 0.45},
                    .fixedHz = 105,
                    .glideFrom = 1.45,
                    .glideTime = 0.04,
                    .gain = 0.9};
        // Mostly noise over weak partials, so it reads as a slap rather than a pitch.
        case Instrument::DarbukaTek:
            return {.partials = {{1, 0.5}, {1.52, 0.3}, {2.3, 0.2}},
                    .noise = {.gain = 0.9, .centreHz = 3500, .q = 1.0, .attack = 0.0005, .t60 = 0.06},
                    .amp = {.attack = 0.0005, .decay = 0.09, .release = 0.09},
                    .fixedHz = 640,
                    .gain = 0.5};
        case Instrument::Riq:
            return {.partials = {{1, 0.15}, {1.37, 0.1}, {1.83, 0.08}},
                    .noise = {.gain = 1.0, .centreHz = 6500, .q = 1.5, .attack = 0.001, .t60 = 0.14},
                    .amp = {.attack = 0.001, .decay = 0.12, .release = 0.12},
                    .fixedHz = 5200,
                    .gain = 0.25};
        // Sets no fixedHz, so unlike TablaGe it follows the note and has to be written at the
        // intended pitch. Its whole-number partials make that pitch clear.
        case Instrument::TablaNa:
            return {.partials = {{1, 1.0}, {2, 0.55, 0.45}, {3, 0.4, 0.3}, {4, 0.22, 0.2}, {5, 0.12, 0.12}},
                    .noise = {.gain = 0.35, .centreHz = 2500, .q = 1.2, .attack = 0.0005, .t60 = 0.025},
                    .amp = {.attack = 0.0008, .decay = 0.7, .release = 0.7},
                    .glideFrom = 1.01,
                    .glideTime = 0.02,
                    .gain = 0.5};
        // The glide runs upward here, from about 80 Hz to 98 Hz over 0.18 s, slow enough to be
        // heard as a bend.
        case Instrument::TablaGe:
            return {.partials = {{1, 1.0}, {2, 0.15, 0.2}},
                    .noise = {.gain = 0.2, .centreHz = 300, .q = 0.8, .attack = 0.0005, .t60 = 0.03},
                    .amp = {.attack = 0.002, .decay = 0.9, .release = 0.9},
                    .fixedHz = 98,
                    .glideFrom = 0.82,
                    .glideTime = 0.18,
                    .gain = 0.9};
        // Drops from 85 Hz to 68 Hz in 60 ms; the upper partials are gone within 0.25 s while the
        // fundamental booms for over a second.
        case Instrument::Taiko:
            return {.partials = {{1, 1.0}, {1.48, 0.35, 0.25}, {2.05, 0.15, 0.15}, {2.9, 0.08, 0.08}},
                    .noise = {.gain = 0.35, .centreHz = 250, .q = 0.7, .attack = 0.0005, .t60 = 0.08},
                    .amp = {.attack = 0.002, .decay = 1.1, .release = 1.1},
                    .fixedHz = 68,
                    .glideFrom = 1.25,
                    .glideTime = 0.06,
                    .gain = 0.9};
        // Everything is over in about 60 ms, so the sound is a dry clack with no audible ring.
        case Instrument::Hyoshigi:
            return {.partials = {{1, 1.0}, {2.4, 0.4, 0.03}},
                    .noise = {.gain = 0.5, .centreHz = 3000, .q = 2.0, .attack = 0.0005, .t60 = 0.01},
                    .amp = {.attack = 0.0005, .decay = 0.06, .release = 0.06},
                    .fixedHz = 1900,
                    .gain = 0.4};
        case Instrument::Woodblock:
            return {.partials = {{1, 1.0}, {2.63, 0.3, 0.03}},
                    .noise = {.gain = 0.2, .centreHz = 2500, .q = 2.0, .attack = 0.0005, .t60 = 0.01},
                    .amp = {.attack = 0.0005, .decay = 0.08, .release = 0.08},
                    .fixedHz = 1100,
                    .gain = 0.45};
        // The deep stroke: it falls from about 153 Hz to 118 Hz and rings longer than JangguDeok,
        // which is mainly noise.
        case Instrument::JangguKung:
            return {.partials = {{1, 1.0}, {1.6, 0.3, 0.15}, {2.3, 0.1, 0.08}},
                    .noise = {.gain = 0.2, .centreHz = 500, .q = 0.8, .attack = 0.0005, .t60 = 0.03},
                    .amp = {.attack = 0.001, .decay = 0.55, .release = 0.55},
                    .fixedHz = 118,
                    .glideFrom = 1.3,
                    .glideTime = 0.05,
                    .gain = 0.85};
        case Instrument::JangguDeok:
            return {.partials = {{1, 0.5}, {1.7, 0.3}},
                    .noise = {.gain = 0.8, .centreHz = 2200, .q = 1.0, .attack = 0.0005, .t60 = 0.04},
                    .amp = {.attack = 0.0005, .decay = 0.12, .release = 0.12},
                    .fixedHz = 420,
                    .gain = 0.5};
        // Starts at about 135 Hz and falls to 52 Hz in 50 ms; the fall supplies the punch and the
        // 8 ms noise the click.
        case Instrument::Kick:
            return {.partials = {{1, 1.0}},
                    .noise = {.gain = 0.12, .centreHz = 1200, .q = 0.7, .attack = 0.0005, .t60 = 0.008},
                    .amp = {.attack = 0.001, .decay = 0.45, .release = 0.45},
                    .fixedHz = 52,
                    .glideFrom = 2.6,
                    .glideTime = 0.05,
                    .gain = 1.0};
        // Both partials die before the noise does, in 0.12 s and 0.08 s against 0.2 s, so the drum
        // tone gives way to a rattle.
        case Instrument::Snare:
            return {.partials = {{1, 0.6, 0.12}, {1.55, 0.3, 0.08}},
                    .noise = {.gain = 1.0, .centreHz = 2200, .q = 0.6, .attack = 0.0005, .t60 = 0.2},
                    .amp = {.attack = 0.001, .decay = 0.25, .release = 0.25},
                    .fixedHz = 190,
                    .gain = 0.5};
        case Instrument::BassDrum:
            return {.partials = {{1, 1.0}, {1.5, 0.2, 0.2}},
                    .noise = {.gain = 0.3, .centreHz = 300, .q = 0.7, .attack = 0.0005, .t60 = 0.05},
                    .amp = {.attack = 0.001, .decay = 0.7, .release = 0.7},
                    .fixedHz = 60,
                    .glideFrom = 1.4,
                    .glideTime = 0.05,
                    .gain = 0.9};
        // No partials and a noise centre in plain hertz, so the note's pitch has no effect. The
        // same goes for Shaker and Brush.
        case Instrument::HiHat:
            return {.noise = {.gain = 1.0, .centreHz = 8000, .q = 1.2, .attack = 0.0005, .t60 = 0.045},
                    .amp = {.attack = 0.001, .decay = 0.05, .release = 0.05},
                    .gain = 0.25};
        // The noise takes 12 ms to rise, against 0.5 ms for HiHat, which softens the onset.
        case Instrument::Shaker:
            return {.noise = {.gain = 1.0, .centreHz = 5500, .q = 1.0, .attack = 0.012, .t60 = 0.07},
                    .amp = {.attack = 0.001, .decay = 0.05, .release = 0.05},
                    .gain = 0.25};
        case Instrument::Brush:
            return {.noise = {.gain = 1.0, .centreHz = 3500, .q = 0.7, .attack = 0.02, .t60 = 0.15},
                    .amp = {.attack = 0.001, .decay = 0.05, .release = 0.05},
                    .gain = 0.2};
        // From here down no patch sets gain, so each plays at the default 1.0, while the entries
        // above range from 0.2 to 1.0.
        case Instrument::Tick:
            return {.partials = {{1, 1.0}, {2.4, 0.3, 0.02}},
                    .noise = {.gain = 0.3, .centreHz = 4000, .q = 1.5, .attack = 0.0005, .t60 = 0.006},
                    .amp = {.attack = 0.0005, .decay = 0.05, .release = 0.05},
                    .glideFrom = 1.3,
                    .glideTime = 0.008};
        case Instrument::Blip:
            return {.partials = {{1, 1.0}, {2, 0.2}, {3, 0.05}},
                    .amp = {.attack = 0.003, .decay = 0.25, .release = 0.25}};
        // The noise centre climbs from 600 Hz to 1800 Hz over the note, so a longer note makes a
        // slower sweep. Having no t60, the noise follows the envelope.
        case Instrument::Whoosh:
            return {.noise = {.gain = 1.0, .centreHz = 600, .q = 1.2, .sweep = 3.0},
                    .amp = {.attack = 0.06, .decay = 0.4, .sustain = 0.6, .release = 0.08}};
        // Moves the other way from Whoosh, from 1800 Hz down to 900 Hz.
        case Instrument::Swish:
            return {.noise = {.gain = 1.0, .centreHz = 1800, .q = 0.8, .sweep = 0.5},
                    .amp = {.attack = 0.03, .decay = 0.3, .sustain = 0.7, .release = 0.06}};
        // Rises for 0.3 s to full level, holds it, and stops within 40 ms of the note's end, so
        // the note's length decides where the swell breaks off.
        case Instrument::Swell:
            return {.noise = {.gain = 1.0, .centreHz = 500, .q = 1.0, .sweep = 2.5},
                    .amp = {.attack = 0.3, .decay = 1.0, .sustain = 1.0, .release = 0.04}};
        // Follows the note's pitch, unlike the drums with fixedHz, and falls a whole octave onto
        // it in 60 ms.
        case Instrument::Thump:
            return {.partials = {{1, 1.0}, {1.5, 0.3, 0.1}},
                    .noise = {.gain = 0.5, .centreHz = 500, .q = 0.8, .attack = 0.0005, .t60 = 0.06},
                    .amp = {.attack = 0.001, .decay = 0.35, .release = 0.35},
                    .glideFrom = 2.0,
                    .glideTime = 0.06};
        case Instrument::Crack:
            return {.noise = {.gain = 1.0, .centreHz = 2500, .q = 0.9, .attack = 0.0005, .t60 = 0.08, .sweep = 0.6},
                    .amp = {.attack = 0.0005, .decay = 0.09, .release = 0.09}};
        // The index starts at its sustain value, so fmT60 changes nothing here. The patch holds no
        // glide of its own.
        case Instrument::Sweep:
            return {.partials = {{1, 1.0}, {2, 0.3}, {3, 0.1}},
                    .amp = {.attack = 0.01, .decay = 0.5, .sustain = 0.7, .release = 0.08},
                    .fmRatio = 2.0,
                    .fmIndex = 0.4,
                    .fmSustainIndex = 0.4};
    }
    // Reached for a value without a case. The empty Patch has no partials and no noise, so an
    // instrument added without an entry is silent rather than an error.
    return {};
}
// clang-format on

}  // namespace

const Patch& PatchLibrary::Get(Instrument instrument)
{
    // Built once, by whichever thread calls first, while others wait; main renders songs in
    // parallel, so this matters. The table is never changed afterwards, and the returned
    // references stay valid until the program ends.
    static const std::array<Patch, INSTRUMENT_COUNT> patches = [] {
        std::array<Patch, INSTRUMENT_COUNT> all;
        for (std::size_t i = 0; i < INSTRUMENT_COUNT; ++i) {
            // Turns each index back into an enum value, so an entry's place in the array matches
            // its enumerator whatever the order of the cases in Make.
            all[i] = Make(static_cast<Instrument>(i));
        }
        return all;
    }();
    // The checked access throws std::out_of_range for a value past Sweep instead of reading beyond
    // the table.
    return patches.at(static_cast<std::size_t>(instrument));
}

}  // namespace gen_assets
