#pragma once
// The step notation of the song book. Tokens are separated by spaces, one token per step; "|" marks bars for
// the reader and is skipped.
//   5  5'  5,  4#  3b   a tone: scale degree (melodies, from 1) or chord tone (chords, from 0), each ' an octave
//                        up, each , an octave down, # and b a semitone up or down
//   c  c'  c,            the bar's chord (chord parts)
//   X  x  o              a drum hit: accent, normal, soft
//   -                    hold the previous note one more step
//   .                    rest
#include <string_view>
#include <vector>

namespace gen_assets {

struct Step {
    enum class Kind { Rest, Hold, Tone, Chord, Hit };
    Kind kind = Kind::Rest;
    int number = 0;  // degree or chord tone
    int octave = 0;
    int semitones = 0;  // accidentals
    double velocity = 1.0;
};

class Pattern {
public:
    // Throws std::invalid_argument on a token that is none of the above.
    static std::vector<Step> Parse(std::string_view text);
};

}  // namespace gen_assets
