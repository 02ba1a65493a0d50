#include "backup_service.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "base64_text.h"
#include "server_log.h"

namespace {

HttpAnswer Refuse(int status, const std::string& reason) { return {status, nlohmann::json{{"error", reason}}.dump()}; }

// A required text member: missing or of another type is a clear refusal, not a default.
const std::string* TextMember(const nlohmann::json& body, const char* name, std::string& reason)
{
    const auto member = body.find(name);
    if (member == body.end()) {
        reason = std::string("\"") + name + "\" is missing";
        return nullptr;
    }
    if (!member->is_string()) {
        reason = std::string("\"") + name + "\" must be a string";
        return nullptr;
    }
    return member->get_ptr<const std::string*>();
}

bool HasControlCharacter(const std::string& text)
{
    for (const unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) return true;
    }
    return false;
}

}  // namespace

BackupService::BackupService(BackupStore& store, std::set<std::string> appKeys, BackupLimits limits)
    : _store(store), _appKeys(std::move(appKeys)), _limits(limits)
{
}

// Every check runs before the store is touched, so a refused request stores nothing. The body is read raw:
// whatever content type the game's transport put on it does not matter.
HttpAnswer BackupService::Handle(std::string_view text, std::optional<size_t>& userNameLength)
{
    const nlohmann::json body = nlohmann::json::parse(text, nullptr, false);  // also refuses invalid UTF-8
    if (body.is_discarded()) return Refuse(400, "body is not valid JSON");
    if (!body.is_object()) return Refuse(400, "body must be a JSON object");

    std::string reason;
    const std::string* appKey = TextMember(body, "appkey", reason);
    if (!appKey) return Refuse(400, reason);
    const std::string* userName = TextMember(body, "username", reason);
    if (!userName) return Refuse(400, reason);
    userNameLength = userName->size();
    if (userName->empty()) return Refuse(400, "\"username\" is empty");
    if (userName->size() > _limits.maxUserName) {
        return Refuse(400, "\"username\" is longer than " + std::to_string(_limits.maxUserName) + " bytes");
    }
    // A NUL cannot be stored in PostgreSQL's text, and a line break has no place in an identity.
    if (HasControlCharacter(*userName)) return Refuse(400, "\"username\" contains control characters");

    const auto order = body.find("order");
    if (order == body.end()) return Refuse(400, "\"order\" is missing");
    if (!order->is_number()) return Refuse(400, "\"order\" must be a number");
    const double orderValue = order->get<double>();
    if (orderValue != 0.0 && orderValue != 1.0) return Refuse(400, "\"order\" must be 0 (upload) or 1 (download)");

    const std::string* data = nullptr;
    if (orderValue == 0.0) {
        data = TextMember(body, "data", reason);
        if (!data) return Refuse(400, reason);
        if (data->size() > _limits.maxData) {
            return Refuse(413, "\"data\" is longer than " + std::to_string(_limits.maxData) + " bytes");
        }
        // An empty record would later "restore" a player to nothing.
        if (data->empty()) return Refuse(400, "\"data\" is empty");
        if (!IsBase64Text(*data)) return Refuse(400, "\"data\" is not Base64 text");
    }
    if (!_appKeys.contains(*appKey)) return Refuse(403, "unknown app key");

    try {
        if (data) {
            _store.Put(*appKey, *userName, *data);
            return {200, nlohmann::json("ok").dump()};
        }
        const std::optional<std::string> stored = _store.Get(*appKey, *userName);
        return {200, nlohmann::json(stored ? *stored : std::string("error")).dump()};
    } catch (const std::runtime_error& error) {
        LogLine(std::string("storage error: ") + error.what());
        return Refuse(500, "storage unavailable");
    }
}
