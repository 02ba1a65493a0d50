/*
 * Turns a line of step notation into a flat list of Steps. Parse cuts the text at whitespace,
 * drops the bar marks and hands every other token to ParseToken, which matches the one-character
 * steps first and reads the rest as a number or a chord followed by suffixes. Bar lengths are not
 * checked here, and a token that fits nothing throws std::invalid_argument.
 */
#include "gen_assets/pattern.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace gen_assets {
namespace {

constexpr double ACCENT = 1.0;
constexpr double NORMAL = 0.75;
constexpr double SOFT = 0.45;

// Expects at least one character, since token[0] is read below; Parse only passes non-empty
// tokens.
Step ParseToken(std::string_view token)
{
    if (token == ".") {
        return {};
    }
    if (token == "-") {
        return {.kind = Step::Kind::Hold};
    }
    if (token == "X" || token == "x" || token == "o") {
        return {.kind = Step::Kind::Hit, .velocity = token == "X" ? ACCENT : token == "x" ? NORMAL : SOFT};
    }

    // Only a tone or a chord is left. Suffixes add up in any order: 4#' gives number 4, semitones
    // 1 and octave 1.
    Step step;
    std::size_t i = 0;
    if (token[0] == 'c') {
        step.kind = Step::Kind::Chord;
        i = 1;
    } else {
        step.kind = Step::Kind::Tone;
        while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) {
            step.number = step.number * 10 + (token[i] - '0');
            ++i;
        }
        if (i == 0) {
            throw std::invalid_argument("bad step \"" + std::string(token) + "\"");
        }
    }
    for (; i < token.size(); ++i) {
        switch (token[i]) {
            case '\'':
                ++step.octave;
                break;
            case ',':
                --step.octave;
                break;
            case '#':
                ++step.semitones;
                break;
            case 'b':
                --step.semitones;
                break;
            default:
                throw std::invalid_argument("bad step \"" + std::string(token) + "\"");
        }
    }
    return step;
}

}  // namespace

std::vector<Step> Pattern::Parse(std::string_view text)
{
    std::vector<Step> steps;
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        const std::string_view token = text.substr(i, end - i);
        if (token != "|") {
            steps.push_back(ParseToken(token));
        }
        i = end;
    }
    return steps;
}

}  // namespace gen_assets
