#pragma once
// Percent-encoding of text for addresses: every byte but letters, digits and the given punctuation becomes
// "%XX". The rules that callers follow differ only in that punctuation (a query's unreserved "-._~", a form's
// "-_.*", whose space is then written "%20" as here).
#include <string>
#include <string_view>

namespace engine {

class PercentEncoding {
public:
    static constexpr std::string_view UNRESERVED = "-._~";  // RFC 3986
    static constexpr std::string_view FORM = "-_.*";        // HTML form encoding, a space as "%20"

    static std::string Encode(std::string_view text, std::string_view keptPunctuation);
};

}  // namespace engine
