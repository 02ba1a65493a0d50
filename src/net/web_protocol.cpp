#include "net/web_protocol.h"

#include <cstdint>

// Strict on types: a code that is text, fractional or beyond 32 bits is a wrong answer, not something to coerce.
bool WebProtocol::Response::FromJson(const nlohmann::json& json)
{
    int32_t newCode = 0;
    std::string newMessage;
    if (const auto it = json.find("code"); it != json.end()) {
        const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= INT32_MAX
                                                   : it->is_number_integer() && it->get<int64_t>() >= INT32_MIN &&
                                                         it->get<int64_t>() <= INT32_MAX;
        if (!fits) return false;
        newCode = static_cast<int32_t>(it->get<int64_t>());
    }
    if (const auto it = json.find("message"); it != json.end()) {
        if (!it->is_string()) return false;
        newMessage = it->get<std::string>();
    }
    code = newCode;
    message = std::move(newMessage);
    return true;
}

nlohmann::json WebProtocol::Response::ToJson() const { return {{"code", code}, {"message", message}}; }
