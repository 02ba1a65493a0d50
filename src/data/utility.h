#pragma once
// Text, colour and number helpers shared by the store and the screens.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/date_time.h"

class Utility {
public:
    static constexpr const char* DATE_PATTERN = "yyyy/MM/dd HH:mm:ss";

    static std::string DateTimeToString(const engine::DateTime& date);
    // Empty text reads as today's midnight minus 10 days; text that is not a date reads the same, logged once per text.
    static engine::DateTime StringToDateTime(const std::string& text);
    static std::string GetLeadingZerosNumber(int64_t n);  // at least two digits
    // Every "from" replaced by "to", left to right; a replacement is never searched again.
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
    static std::string GetFloat2String(double x);        // at most two decimals
    static std::string GetDecimalMarkNumber(int64_t n);  // thousands separators
    static glm::vec4 GetColor255(float r, float g, float b, float a);
    static glm::vec2 ConvertMousePointToUIPoint(glm::vec2 p);

    // a + b held to the Int32 range: counts that come from storage may sit at its ends. Inline, so that the
    // record code it serves links without the rest of this class.
    static constexpr int32_t AddSaturated(int32_t a, int32_t b)
    {
        const int64_t sum = static_cast<int64_t>(a) + b;
        return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
};
