/*
 * Holds the music as tables: scales as semitone lists, tunes as step strings, and one Song per
 * track that ties them to instruments, levels and a room. Tunes are written in scale degrees, so
 * one string can serve several parts at different octaves and takes its pitches from the song's
 * scale and rootMidi. Nothing is parsed here. Sequencer does that when it renders a song, and it
 * throws on an empty pattern, on a step that does not fit its part's kind, and on a pattern whose
 * length does not divide bars * beatsPerBar * stepsPerBeat. Build runs once, on the first call to
 * All.
 */
#include "gen_assets/song_book.h"

namespace gen_assets {
namespace {

using Kind = Part::Kind;
using I = Instrument;

// Every scale starts at 0, ascends and stays below 12, because ScaleSemitones adds 12 each time a
// degree runs past the end. Here degree 8 is index 7, which wraps to 0 + 12, the same pitch as 1'.
const std::vector<int> MAJOR{0, 2, 4, 5, 7, 9, 11};
// Chords take every other note, so chord 1 is 0, 4, 7 and chord 7 is 10, 13, 17, a minor triad.
const std::vector<int> HIJAZ{0, 1, 4, 5, 7, 8, 10};   // maqam Hijaz: the augmented second over the root
// With five notes, taking every other one no longer gives thirds: chord 1 is 0, 4, 9.
const std::vector<int> GONG{0, 2, 4, 7, 9};           // Chinese gong mode
// Degree 2 lies only one semitone above the root. Chord 1 is 0, 5, 8.
const std::vector<int> IN_SCALE{0, 1, 5, 7, 8};       // Japanese in (miyako-bushi)
// Chord 1 is 0, 5, 9.
const std::vector<int> PYEONGJO{0, 2, 5, 7, 9};       // Korean pentatonic on sol
// Differs from MAJOR only in its seventh, 10 instead of 11.
const std::vector<int> KHAMAJ{0, 2, 4, 5, 7, 9, 10};  // raga Khamaj

// Melodies, eight steps (eighth notes) to the bar unless said otherwise.
constexpr const char* EGYPT_TUNE =
    "5 - - 6 5 4 3 - | 2 - 3 - 1 - - . | 7, - 1 2 3 - 2 1 | 1 - - - . . 3 4 | "
    "5 - 6 - 7 - 6 5 | 6 - 5 4 5 - 4 3 | 4 3 2 - 3 2 1 - | 1 - - - - - . . | "
    "1' - 7 6 5 - 6 7 | 1' - 6 - 5 - 4 - | 7 - 6 5 4 - 3 4 | 5 - - - 2 - 3 - | "
    "5 4 3 4 5 6 5 4 | 3 - 4 - 5 - - 6 | 5 4 3 2 3 - 2 - | 1 - - - - - . .";

// A closing "5 - - - - - . ." sounds for six steps; the rests after it also break the slide, so
// the next note starts straight on its own pitch even in a part with glide.
constexpr const char* USA_TUNE =
    "1 - 3 - 5 - 6 5 | 3 - 1 - 2 - - . | 2 - 4 - 6 - 1' 6 | 5 - - - - - . . | "
    "1 - 3 - 5 - 6 5 | 1' - 7 - 6 - 5 - | 4 - 3 - 2 - 5, - | 1 - - - - - . . | "
    "6 - 6 1' 6 5 3 - | 5 - 5 6 5 3 1 - | 2 - 2 3 4 - 6 - | 5 - - - - - . . | "
    "6 - 1' - 6 5 3 5 | 6 - 5 - 3 - 1 - | 2 - 3 - 4 - 7, - | 1 - - - - - . .";

// For a five-note scale, so 1' is the note right after 5. A 6 would be accepted too and give the
// same pitch, 12 semitones above the root.
constexpr const char* CHINA_TUNE =
    "1' - 5 4 5 - - . | 4 - 3 2 3 - - . | 2 3 4 - 5 4 3 2 | 1 - - - - - . . | "
    "3 - 4 5 1' - 5 4 | 5 - 4 3 4 - - . | 3 2 1 2 3 - 4 3 | 2 - - - - - . . | "
    "4 - 5 - 1' - 2' - | 3' - 2' 1' 2' - - . | 1' 5 4 5 1' - 5 4 | 3 - - - - - . . | "
    "5 - 4 3 2 - 3 4 | 5 - 1' - 5 4 3 - | 2 - 3 2 1 - 5, - | 1 - - - - - . .";

// The opening 5, is 7 - 12, five semitones below the root.
constexpr const char* LONDON_TUNE =
    "5, - 1 - 3 - 5 - | 5 - 6 5 4 - 3 - | 2 - 3 4 5 - 4 3 | 2 - - - 5, - - . | "
    "5, - 1 - 3 - 5 - | 1' - 7 6 5 - 3 - | 4 - 3 - 2 - 7, - | 1 - - - 1 . . . | "
    "3 - 3 4 5 - 5 - | 6 - 5 4 3 - - . | 4 - 4 5 6 - 6 - | 5 - - - - - . . | "
    "1' - 7 6 5 - 4 3 | 2 - 3 4 5 - 6 7 | 1' - 5 - 3 - 2 - | 1 - - - - - . .";

// In KHAMAJ the 7, near the end is 10 - 12, two semitones below the root; in MAJOR it would be
// one.
constexpr const char* INDIA_TUNE =
    "1 - - 2 3 - 4 3 | 2 - - - 1 - - . | 3 4 5 - 6 - 5 4 | 3 - - - - - . . | "
    "5 6 7 - 1' - - 7 | 6 - 5 - 4 - 3 - | 4 3 2 - 3 - 1 - | 1 - - - - - . . | "
    "1' - 2' 1' 7 - 6 5 | 6 - 7 - 1' - - . | 3' 2' 1' 7 6 - 5 - | 5 - - - - - . . | "
    "5 - 6 5 4 - 3 4 | 5 - 4 3 2 - 3 - | 4 - 3 2 1 - 7, - | 1 - - - - - . .";

// Another five-note tune: the opening 4 is 7 semitones above the root, not the fourth of a
// seven-note scale.
constexpr const char* JAPAN_TUNE =
    "4 - - - 5 - 4 - | 3 - - - - - . . | 1' - - 5 4 - 3 - | 4 - - - - - . . | "
    "3 4 5 - 4 - 3 - | 2 - 1 - - - . . | 1 - 2 - 3 - 4 - | 3 - - - - - . . | "
    "5 - 1' - 2' - 1' - | 5 - - - 4 - - . | 4 5 4 3 2 - 3 - | 4 - - - - - . . | "
    "1' - 5 - 4 - 3 - | 2 - 3 - 4 - - . | 3 - 2 - 1 - 2 - | 1 - - - - - . .";

// A waltz: six steps to the bar.
constexpr const char* FRANCE_TUNE =
    "5 - - - 4 3 | 2 - - - 1 7, | 2 - 3 4 5 6 | 5 - - - - - | "
    "6 - - - 5 4 | 4 - 3 - - - | 2 - 3 4 3 2 | 1 - - - - - | "
    "3 - 5 - 1' - | 7 - 6 - 5 - | 6 - 1' - 6 - | 5 - - - 4 3 | "
    "4 - 6 - 5 4 | 3 - 5 - 4 3 | 2 - 4 - 3 2 | 1 - - - . .";

// Twelve-eight: twelve steps to the bar.
constexpr const char* KOREA_TUNE =
    "4 - - - - 5 4 - 3 2 - - | 3 - - 4 - - 1 - - - - - | 2 - 3 4 - 5 1' - - 5 4 - | 4 - - - - - - - - . . . | "
    "5 - - 1' - - 2' - 1' 5 - - | 4 - 5 4 - 3 2 - - - - - | 3 - 2 1 - 2 3 - 4 5 - - | 1 - - - - - - - - . . . | "
    "1' - - 2' 1' 5 4 - - 5 - - | 3' - - 2' - 1' 5 - - - - - | 4 - 5 1' - 5 4 - 3 2 - 3 | 1 - - - - - - - - . . .";

// Many bars group their eight steps as 3 + 3 + 2, as in "3 - - 5 - - 1' -". The tune ends on a low
// 5 and not on 1 like the others, which leads back into the loop.
constexpr const char* LOBBY_TUNE =
    "3 - - 5 - - 1' - | 7 - - 5 - - 2 - | 1 - - 3 - - 6 - | 6 - - 5 4 - - . | "
    "3 - - 5 - - 1' - | 2' - - 1' 7 - 5 - | 6 - - 5 4 - 3 - | 3 - - - - - . . | "
    "6 - - 1' - - 3' - | 2' - - 1' - - 5 - | 4 - - 6 - - 1' - | 5 - - - - - . . | "
    "3 - 4 5 - - 1' - | 7 - 1' 2' - - 5 - | 6 - 5 4 - - 3 - | 2 - - - 5, - - .";

// Bar mask that is silent for bars 1 to 8 and plays 9 to 16. It repeats every 16 bars, so it
// halves only a 16-bar song; in one of 32 bars it would also fall silent again at bar 17. A hold
// in the first step of bar 9 would stay silent until the next note, so the tunes used with it
// start that bar with a tone.
constexpr const char* SECOND_HALF = "........xxxxxxxx";

// clang-format off: instrument and song tables read best as laid out by hand
std::vector<Song> Build()
{
    // The order of the entries is the order All returns. Designated initialisers must follow the
    // field order of Song and Part, and omitted fields keep the defaults set there. The parts of a
    // song draw their timing and velocity offsets in turn from one generator, so adding, removing
    // or moving a part, or changing how many notes it plays, shifts the offsets of the parts
    // listed after it.
    std::vector<Song> songs;

    // The 16 bars hold 128 steps at two per beat and 256 at four, and each pattern must divide its
    // total. The Qanun doubles the Ney's tune an octave higher from bar 9. The Pad is a Melody
    // part on degree 1, so it drones on the root whatever the bar's chord: 16 steps of 0.3125 s at
    // a gate of 0.9 last 4.5 s. Level and pan belong to a part, so the soft DarbukaTek strokes are
    // a second part that sits lower and further right than the main ones.
    songs.push_back({
        .name = "egypt_bgm",
        .bpm = 96,
        .beatsPerBar = 4,
        .bars = 16,
        .rootMidi = 62,
        .scale = HIJAZ,
        .chords = "1 1 7 1 1 4 2 1 4 4 7 2 1 4 2 1",
        .parts =
            {
                {.instrument = I::Ney,
                 .kind = Kind::Melody,
                 .pattern = EGYPT_TUNE,
                 .level = 0,
                 .pan = 0.1,
                 .reverbSend = 0.3,
                 .glide = 0.05},
                {.instrument = I::Qanun,
                 .kind = Kind::Melody,
                 .pattern = EGYPT_TUNE,
                 .octave = 1,
                 .level = -5,
                 .pan = -0.35,
                 .reverbSend = 0.3,
                 .bars = SECOND_HALF},
                {.instrument = I::Oud,
                 .kind = Kind::Chord,
                 .pattern = "0 . . 0 2 . 1 0",
                 .octave = -1,
                 .level = -6,
                 .pan = -0.2,
                 .reverbSend = 0.15},
                {.instrument = I::Pad,
                 .kind = Kind::Melody,
                 .pattern = "1 - - - - - - - - - - - - - - -",
                 .octave = -1,
                 .level = -12,
                 .reverbSend = 0.3},
                {.instrument = I::DarbukaDoum,
                 .kind = Kind::Drum,
                 .pattern = "X . . . . . . . X . . . . . . .",
                 .stepsPerBeat = 4,
                 .level = -9,
                 .reverbSend = 0.1},
                {.instrument = I::DarbukaTek,
                 .kind = Kind::Drum,
                 .pattern = ". . X . . . x . . . . . X . . .",
                 .stepsPerBeat = 4,
                 .level = -10,
                 .pan = 0.15,
                 .reverbSend = 0.1},
                {.instrument = I::DarbukaTek,
                 .kind = Kind::Drum,
                 .pattern = ". o . . o . . o . o . o . . o .",
                 .stepsPerBeat = 4,
                 .level = -16,
                 .pan = 0.25,
                 .reverbSend = 0.1},
                {.instrument = I::Riq,
                 .kind = Kind::Drum,
                 .pattern = "x . o . x . o . x . o . x . o .",
                 .stepsPerBeat = 4,
                 .level = -14,
                 .pan = 0.4,
                 .reverbSend = 0.15},
            },
        .reverb = {.roomSize = 0.6, .damping = 0.5},
        .seed = 101,
    });

    // The Whistle and the Marimba share one tune through complementary masks: the Marimba has bars
    // 9 to 12, the Whistle the rest. Their octave, level, pan and send match, so the melody
    // changes instrument in place; change both masks together, or a bar gets two leads or none.
    // The bass plays chord tones from MIDI 41 up: over chord 1 its four notes are 41, 53, 48 and
    // 45. Each c of the ElectricPiano is a whole chord, three tones started 12 ms apart.
    songs.push_back({
        .name = "usa_bgm",
        .bpm = 116,
        .beatsPerBar = 4,
        .bars = 16,
        .rootMidi = 65,
        .scale = MAJOR,
        .chords = "1 6 2 5 1 4 5 1 4 1 2 5 4 1 5 1",
        .parts =
            {
                {.instrument = I::Whistle,
                 .kind = Kind::Melody,
                 .pattern = USA_TUNE,
                 .octave = 1,
                 .level = 0,
                 .pan = 0.1,
                 .reverbSend = 0.25,
                 .bars = "xxxxxxxx....xxxx",
                 .glide = 0.03},
                {.instrument = I::Marimba,
                 .kind = Kind::Melody,
                 .pattern = USA_TUNE,
                 .octave = 1,
                 .level = 0,
                 .pan = 0.1,
                 .reverbSend = 0.25,
                 .bars = "........xxxx...."},
                {.instrument = I::SynthBass,
                 .kind = Kind::Chord,
                 .pattern = "0 . 0' . 2 . 1 .",
                 .octave = -2,
                 .level = -5,
                 .reverbSend = 0.05,
                 .gate = 0.8},
                {.instrument = I::ElectricPiano,
                 .kind = Kind::Chord,
                 .pattern = ". . c . . c - .",
                 .level = -8,
                 .pan = -0.25,
                 .reverbSend = 0.2},
                {.instrument = I::Guitar,
                 .kind = Kind::Chord,
                 .pattern = "0 . 1 . 2 . 1 . 0' . 2 . 1 . 2 .",
                 .stepsPerBeat = 4,
                 .level = -11,
                 .pan = 0.35,
                 .reverbSend = 0.2},
                {.instrument = I::Kick,
                 .kind = Kind::Drum,
                 .pattern = "X . . . . . x . X . . . . . . .",
                 .stepsPerBeat = 4,
                 .level = -7,
                 .reverbSend = 0.0},
                {.instrument = I::Snare,
                 .kind = Kind::Drum,
                 .pattern = ". . . . X . . . . . . . X . . .",
                 .stepsPerBeat = 4,
                 .level = -9,
                 .reverbSend = 0.15},
                {.instrument = I::HiHat,
                 .kind = Kind::Drum,
                 .pattern = "x . o . x . o . x . o . x . o o",
                 .stepsPerBeat = 4,
                 .level = -14,
                 .pan = 0.2,
                 .reverbSend = 0.05},
                {.instrument = I::Shaker,
                 .kind = Kind::Drum,
                 .pattern = "o o x o o o x o o o x o o o x o",
                 .stepsPerBeat = 4,
                 .level = -16,
                 .pan = -0.3,
                 .reverbSend = 0.05},
            },
        .reverb = {.roomSize = 0.45, .damping = 0.6},
        .seed = 202,
    });

    // The first Guzheng part doubles the Dizi in unison from bar 9, while the second plays broken
    // chords throughout. They cannot be merged, because a part has one kind and the kind sets how
    // numbers are read: a Melody counts degrees from 1, a Chord counts tones from 0. Over chord 1
    // the pattern's 0 2 1 gives MIDI 55, 64, 59. Chord degrees stop at 5 here, as a 6 would be
    // chord 1 an octave higher.
    songs.push_back({
        .name = "china_bgm",
        .bpm = 92,
        .beatsPerBar = 4,
        .bars = 16,
        .rootMidi = 55,
        .scale = GONG,
        .chords = "1 4 2 1 3 4 2 5 4 5 1 3 4 1 2 1",
        .parts =
            {
                {.instrument = I::Dizi,
                 .kind = Kind::Melody,
                 .pattern = CHINA_TUNE,
                 .octave = 1,
                 .level = 0,
                 .pan = 0.1,
                 .reverbSend = 0.3,
                 .glide = 0.03},
                {.instrument = I::Guzheng,
                 .kind = Kind::Melody,
                 .pattern = CHINA_TUNE,
                 .octave = 1,
                 .level = -4,
                 .pan = -0.3,
                 .reverbSend = 0.3,
                 .bars = SECOND_HALF},
                {.instrument = I::Guzheng,
                 .kind = Kind::Chord,
                 .pattern = "0 2 1 2 0' 2 1 2",
                 .level = -6,
                 .pan = -0.25,
                 .reverbSend = 0.3},
                {.instrument = I::Woodblock,
                 .kind = Kind::Drum,
                 .pattern = "x . . . x . x .",
                 .level = -13,
                 .pan = 0.35,
                 .reverbSend = 0.15},
                {.instrument = I::Taiko,
                 .kind = Kind::Drum,
                 .pattern = "X . . . . . x .",
                 .level = -11,
                 .reverbSend = 0.15},
            },
        .reverb = {.roomSize = 0.7, .damping = 0.5},
        .seed = 303,
    });

    // Tuba and Horn share the accompaniment: the Tuba plays on beats 1 and 3 and the Horn's chords
    // fall on the second half of each beat. The Horn's gate of 0.6 keeps them short, 0.161 s out
    // of a 0.268 s step. The Tuba's 2, is the chord's top tone dropped an octave, so over chord 1
    // it goes from MIDI 46 down to 41. The Glockenspiel joins at bar 9, an octave above the
    // Trumpet.
    songs.push_back({
        .name = "london_bgm",
        .bpm = 112,
        .beatsPerBar = 4,
        .bars = 16,
        .rootMidi = 58,
        .scale = MAJOR,
        .chords = "1 1 5 5 1 4 5 1 1 4 2 5 4 1 5 1",
        .parts =
            {
                {.instrument = I::Trumpet,
                 .kind = Kind::Melody,
                 .pattern = LONDON_TUNE,
                 .octave = 1,
                 .level = 0,
                 .pan = 0.05,
                 .reverbSend = 0.25,
                 .gate = 0.85},
                {.instrument = I::Glockenspiel,
                 .kind = Kind::Melody,
                 .pattern = LONDON_TUNE,
                 .octave = 2,
                 .level = -7,
                 .pan = 0.3,
                 .reverbSend = 0.3,
                 .bars = SECOND_HALF},
                {.instrument = I::Horn,
                 .kind = Kind::Chord,
                 .pattern = ". c . c . c . c",
                 .level = -7,
                 .pan = -0.3,
                 .reverbSend = 0.25,
                 .gate = 0.6},
                {.instrument = I::Tuba,
                 .kind = Kind::Chord,
                 .pattern = "0 . . . 2, . . .",
                 .octave = -1,
                 .level = -5,
                 .reverbSend = 0.1},
                {.instrument = I::Snare,
                 .kind = Kind::Drum,
                 .pattern = "X . o . x . o x X . o . x o x o",
                 .stepsPerBeat = 4,
                 .level = -9,
                 .pan = 0.15,
                 .reverbSend = 0.15},
                {.instrument = I::BassDrum,
                 .kind = Kind::Drum,
                 .pattern = "X . . . . . . . X . . . . . . .",
                 .stepsPerBeat = 4,
                 .level = -9,
                 .reverbSend = 0.1},
            },
        .reverb = {.roomSize = 0.55, .damping = 0.5},
        .seed = 404,
    });

    // No chords are given, so ParseChords falls back to chord 1 for every bar, and no part here
    // uses them. The harmony is the Tanpura's drone, one note per beat: 5, 1 1 1, comes out as
    // MIDI 44, 49, 49, 37. Both tabla patterns are four bars long, 32 steps, and go round four
    // times. TablaGe drops out for the third bar and returns on beat 2 of the fourth, so keep the
    // two patterns the same length or that gap will drift against TablaNa.
    songs.push_back({
        .name = "BGM_INDIA",
        .bpm = 88,
        .beatsPerBar = 4,
        .bars = 16,
        .rootMidi = 61,
        .scale = KHAMAJ,
        .parts =
            {
                {.instrument = I::Tanpura,
                 .kind = Kind::Melody,
                 .pattern = "5, 1 1 1,",
                 .stepsPerBeat = 1,
                 .octave = -1,
                 .level = -9,
                 .pan = -0.3,
                 .reverbSend = 0.3},
                {.instrument = I::Sitar,
                 .kind = Kind::Melody,
                 .pattern = INDIA_TUNE,
                 .level = 0,
                 .pan = 0.15,
                 .reverbSend = 0.3,
                 .glide = 0.07},
                {.instrument = I::Bansuri,
                 .kind = Kind::Melody,
                 .pattern = INDIA_TUNE,
                 .octave = 1,
                 .level = -5,
                 .pan = -0.1,
                 .reverbSend = 0.35,
                 .bars = SECOND_HALF,
                 .glide = 0.06},
                {.instrument = I::TablaNa,
                 .kind = Kind::Drum,
                 .pattern = "X . x o x . X o | X . x o x . X o | X . x o x . x o | x . x o x . X o",
                 .level = -7,
                 .pan = -0.15,
                 .reverbSend = 0.15},
                {.instrument = I::TablaGe,
                 .kind = Kind::Drum,
                 .pattern = "X . x . x . X . | X . x . x . X . | . . . . . . . . | . . x . x . X .",
                 .level = -9,
                 .pan = -0.15,
                 .reverbSend = 0.15},
            },
        .reverb = {.roomSize = 0.7, .damping = 0.45},
        .seed = 505,
    });

    // The two Koto parts sit on opposite sides: broken chords on the left throughout, and from bar
    // 9 the tune on the right, an octave above the Shakuhachi. Taiko and Hyoshigi patterns span
    // two bars, 16 steps, since the bar mark is not a step. The Taiko hits beat 1 of the first bar
    // and beat 3 of the second; the Hyoshigi hits beat 3 of both and adds beat 4 in the second. A
    // roomSize of 0.8 gives a comb feedback of 0.924.
    songs.push_back({
        .name = "BGM_JAPAN",
        .bpm = 84,
        .beatsPerBar = 4,
        .bars = 16,
        .rootMidi = 64,
        .scale = IN_SCALE,
        .chords = "1 1 3 4 1 3 4 1 3 3 1 4 3 4 1 1",
        .parts =
            {
                {.instrument = I::Shakuhachi,
                 .kind = Kind::Melody,
                 .pattern = JAPAN_TUNE,
                 .level = 0,
                 .pan = 0.1,
                 .reverbSend = 0.35,
                 .glide = 0.08},
                {.instrument = I::Koto,
                 .kind = Kind::Chord,
                 .pattern = "0 2 1 . 0' 2 1 .",
                 .level = -5,
                 .pan = -0.25,
                 .reverbSend = 0.3},
                {.instrument = I::Koto,
                 .kind = Kind::Melody,
                 .pattern = JAPAN_TUNE,
                 .octave = 1,
                 .level = -5,
                 .pan = 0.3,
                 .reverbSend = 0.3,
                 .bars = SECOND_HALF},
                {.instrument = I::Taiko,
                 .kind = Kind::Drum,
                 .pattern = "X . . . . . . . | . . . . x . . .",
                 .level = -10,
                 .reverbSend = 0.2},
                {.instrument = I::Hyoshigi,
                 .kind = Kind::Drum,
                 .pattern = ". . . . x . . . | . . . . x . x .",
                 .level = -15,
                 .pan = 0.3,
                 .reverbSend = 0.25},
            },
        .reverb = {.roomSize = 0.8, .damping = 0.45},
        .seed = 606,
    });

    // Three beats of two steps make six steps to the bar. The tune and the chord list are 16 bars
    // long and go round twice in 32, and the Celesta joins for the second round. That is why its
    // mask is written out: SECOND_HALF would let it in at bars 9 and 25. The first BassReed part
    // alternates a chord's root and its low top tone bar by bar, MIDI 43 over chord 1 and then 45
    // over chord 5. The second plays short chords on beats 2 and 3.
    songs.push_back({
        .name = "BGM_FRANCE",
        .bpm = 144,
        .beatsPerBar = 3,
        .bars = 32,
        .rootMidi = 55,
        .scale = MAJOR,
        .chords = "1 5 5 1 4 1 5 1 1 5 4 1 2 1 5 1",
        .parts =
            {
                {.instrument = I::Accordion,
                 .kind = Kind::Melody,
                 .pattern = FRANCE_TUNE,
                 .octave = 1,
                 .level = 0,
                 .pan = 0.1,
                 .reverbSend = 0.2,
                 .gate = 0.95},
                {.instrument = I::Celesta,
                 .kind = Kind::Melody,
                 .pattern = FRANCE_TUNE,
                 .octave = 2,
                 .level = -8,
                 .pan = 0.35,
                 .reverbSend = 0.3,
                 .bars = "................xxxxxxxxxxxxxxxx"},
                {.instrument = I::BassReed,
                 .kind = Kind::Chord,
                 .pattern = "0 - . . . . | 2, - . . . .",
                 .octave = -1,
                 .level = -6,
                 .reverbSend = 0.1},
                {.instrument = I::BassReed,
                 .kind = Kind::Chord,
                 .pattern = ". . c . c .",
                 .level = -8,
                 .pan = -0.2,
                 .reverbSend = 0.15,
                 .gate = 0.5},
                {.instrument = I::Brush,
                 .kind = Kind::Drum,
                 .pattern = ". . x . x .",
                 .level = -15,
                 .pan = 0.3,
                 .reverbSend = 0.1},
            },
        .reverb = {.roomSize = 0.5, .damping = 0.5},
        .seed = 707,
    });

    // Each part must set stepsPerBeat to 3 to get 12 steps to the bar. With the default of 2 the
    // song would have 96 steps: the 144-step tune would throw, but the 12-step patterns would
    // divide evenly and play out of line with the bars without an error. The song has 12 bars, so
    // the second Gayageum part has its own mask that starts at bar 7. The two Janggu parts strike
    // together on step 1; after that the Kung plays step 7 and the Deok steps 5, 6, 10 and 12.
    songs.push_back({
        .name = "BGM_KOREA",
        .bpm = 72,
        .beatsPerBar = 4,
        .bars = 12,
        .rootMidi = 57,
        .scale = PYEONGJO,
        .chords = "1 3 2 4 1 4 3 1 1 3 4 1",
        .parts =
            {
                {.instrument = I::Daegeum,
                 .kind = Kind::Melody,
                 .pattern = KOREA_TUNE,
                 .stepsPerBeat = 3,
                 .octave = 1,
                 .level = 0,
                 .pan = 0.1,
                 .reverbSend = 0.35,
                 .glide = 0.07},
                {.instrument = I::Gayageum,
                 .kind = Kind::Chord,
                 .pattern = "0 . . 2 . 1 0' . 2 1 . .",
                 .stepsPerBeat = 3,
                 .level = -5,
                 .pan = -0.25,
                 .reverbSend = 0.3},
                {.instrument = I::Gayageum,
                 .kind = Kind::Melody,
                 .pattern = KOREA_TUNE,
                 .stepsPerBeat = 3,
                 .octave = 1,
                 .level = -5,
                 .pan = 0.3,
                 .reverbSend = 0.3,
                 .bars = "......xxxxxx"},
                {.instrument = I::JangguKung,
                 .kind = Kind::Drum,
                 .pattern = "X . . . . . x . . . . .",
                 .stepsPerBeat = 3,
                 .level = -9,
                 .reverbSend = 0.15},
                {.instrument = I::JangguDeok,
                 .kind = Kind::Drum,
                 .pattern = "X . . . o x . . . x . o",
                 .stepsPerBeat = 3,
                 .level = -11,
                 .pan = 0.2,
                 .reverbSend = 0.15},
            },
        .reverb = {.roomSize = 0.75, .damping = 0.45},
        .seed = 808,
    });

    // The Pad holds one chord through each bar: eight steps at a gate of 0.9 sound for about 2.57
    // s of the bar's 2.86 s, and the room fills the gap. The Marimba leads, and the Bell doubles
    // it in unison from bar 9. The Harp marks beats 1 and 3 with the chord's root and top tone,
    // both an octave down. The last bar is chord 5, under the tune's low 5, so the music resolves
    // only when the loop returns to chord 1.
    songs.push_back({
        .name = "lobby_bgm",
        .bpm = 84,
        .beatsPerBar = 4,
        .bars = 16,
        .rootMidi = 60,
        .scale = MAJOR,
        .chords = "1 5 6 4 1 5 4 1 6 5 4 1 1 5 4 5",
        .parts =
            {
                {.instrument = I::Pad,
                 .kind = Kind::Chord,
                 .pattern = "c - - - - - - -",
                 .octave = -1,
                 .level = -8,
                 .reverbSend = 0.4},
                {.instrument = I::Celesta,
                 .kind = Kind::Chord,
                 .pattern = "0 1 2 1 0' 2 1 2",
                 .level = -6,
                 .pan = -0.3,
                 .reverbSend = 0.35},
                {.instrument = I::Marimba,
                 .kind = Kind::Melody,
                 .pattern = LOBBY_TUNE,
                 .octave = 1,
                 .level = 0,
                 .pan = 0.15,
                 .reverbSend = 0.35},
                {.instrument = I::Bell,
                 .kind = Kind::Melody,
                 .pattern = LOBBY_TUNE,
                 .octave = 1,
                 .level = -6,
                 .pan = 0.3,
                 .reverbSend = 0.4,
                 .bars = SECOND_HALF},
                {.instrument = I::Harp,
                 .kind = Kind::Chord,
                 .pattern = "0, . . . 2, . . .",
                 .level = -7,
                 .reverbSend = 0.3},
                {.instrument = I::Shaker,
                 .kind = Kind::Drum,
                 .pattern = "o . x . o . x . o . x . o . x .",
                 .stepsPerBeat = 4,
                 .level = -16,
                 .pan = 0.3,
                 .reverbSend = 0.1},
            },
        .reverb = {.roomSize = 0.8, .damping = 0.5},
        .seed = 909,
    });

    return songs;
}
// clang-format on

}  // namespace

// Returns the same list on every call. Mistakes in a pattern do not show here but when that song
// is rendered.
const std::vector<Song>& SongBook::All()
{
    // Built on the first call, and only once even if threads race for it. The scales are filled
    // during start-up, so that first call must come after this file's own globals are initialised.
    static const std::vector<Song> songs = Build();
    return songs;
}

}  // namespace gen_assets
