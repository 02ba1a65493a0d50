#pragma once
// Outside text (server answers, ciphertexts) of up to megabytes in a log line: a valid, short start of it.
#include <cstddef>
#include <string>
#include <string_view>

class LogExcerpt {
public:
    static constexpr size_t MAX_BYTES = 1024;

    // The text with broken bytes replaced, cut at a character boundary, and its full size named when cut.
    static std::string Of(std::string_view text);
};
