#include "net/web_protocol_manager.h"

#include <cstdio>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/percent_encoding.h"
#include "net/cookie.h"
#include "net/encoder.h"
#include "net/log_excerpt.h"

namespace {

// A cookie may come from a server's answer: a line break in it would smuggle in headers of its own.
void AddHeader(engine::HttpRequest& http, const std::pair<const std::string, std::string>& entry)
{
    constexpr std::string_view BREAKS("\r\n\0", 3);
    if (entry.first.empty() || entry.first.find_first_of(BREAKS) != std::string::npos ||
        entry.first.find(':') != std::string::npos || entry.second.find_first_of(BREAKS) != std::string::npos) {
        engine::Log::Error("[[AsyncProtocol]] header left out: its name or value breaks the header line");
        return;
    }
    http.headers.emplace_back(entry.first, entry.second);
}

}  // namespace

// Each request gets its own object, kept across scene loads until its answer has been delivered.
WebProtocolManager* WebProtocolManager::Instance()
{
    return engine::GameObject::CreatePersistent<WebProtocolManager>(OBJECT_NAME);
}

// Serialise, optionally encrypt, then run the exchange over frames. A request that cannot be put into a body is
// refused with one line and no callback, and its manager goes away rather than lingering for the whole run.
void WebProtocolManager::SendRequest(const std::string& hostAddress,
                                     std::shared_ptr<const WebProtocol::Request> request,
                                     ResponseDelegate responseDelegate, const Header& header)
{
    _responseDelegate = std::move(responseDelegate);
    _request = std::move(request);
    if (!_request) {
        engine::Log::Error("[[SendRequest]] json serialize error : no request");
        Close();
        return;
    }
    std::string json;
    try {
        json = _request->ToJson().dump();  // strict: a field that is not valid UTF-8 is an error, not replaced
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[[SendRequest]] json serialize error : ") + e.what());
        Close();
        return;
    }
    std::string logged = json;
    if (!json.empty() && _isEncrypt) {
        json = Encoder::EncryptAES(json);
        // An encryption that failed (its settings are wrong) must not go out as a request without its body.
        if (json.empty()) {
            engine::Log::Error("[[SendRequest]] ( " + _request->GetClassName() + " ) not sent: encryption failed");
            Close();
            return;
        }
        logged = "<encrypted, " + std::to_string(logged.size()) + " bytes of JSON>";
    }
    const std::string address = hostAddress + _request->GetURI();
    StartRoutine(AsyncProtocol(address, std::move(json), header));
    engine::Log::Info("[[SendRequest]] ( " + _request->GetClassName() + " ) send! : " + logged);
}

// The exchange: GET carries the JSON in the query, POST as a form field; the cookie headers go first.
engine::Routine WebProtocolManager::AsyncProtocol(std::string address, std::string json, Header header)
{
    engine::HttpRequest http;
    http.url = address;
    http.timeoutSeconds = _timeout;
    if (_request->GetMethod() == WebProtocol::REQUEST_METHOD::GET) {
        http.method = engine::HttpRequest::Method::Get;
        if (!json.empty()) http.url += std::string("?") + FIELD_NAME + "=" + EscapeUrl(json);
    } else {
        http.method = engine::HttpRequest::Method::Post;
        if (!json.empty()) {
            http.body = std::string(FIELD_NAME) + "=" + EscapeUrl(json);
            http.contentType = "application/x-www-form-urlencoded";
        }
    }
    for (const auto& entry : Cookie::GetSharedInstance()->GetCookie()) AddHeader(http, entry);
    for (const auto& entry : header) AddHeader(http, entry);

    const std::unique_ptr<engine::HttpExchange> exchange = engine::HttpClient::Send(std::move(http));
    const engine::HttpExchange* pending = exchange.get();
    co_await engine::WaitUntil{[pending] { return pending->IsDone(); }};

    char duration[32];
    std::snprintf(duration, sizeof duration, "%.3f", exchange->ElapsedSeconds());
    engine::Log::Info("[[AsyncProtocol]] " + address + " Request end : duration : " + duration + "s");
    // Closed first: the object goes at the end of the frame either way, and a callback that throws cannot keep
    // it alive.
    Close();
    if (_responseDelegate) _responseDelegate(PreProcessResponse(exchange->Response()));
}

// A failure becomes a response of its own with the transport's reason, never the server's error page.
std::string WebProtocolManager::PreProcessResponse(const engine::HttpResponse& response) const
{
    if (response.networkError || response.httpError) {
        engine::Log::Error("[[AsyncProtocol]] ERROR " + LogExcerpt::Of(response.error) + " | " +
                           (response.networkError ? "true" : "false") + " | " +
                           (response.httpError ? "true" : "false"));
        WebProtocol::Response failure;
        failure.code = -1;
        failure.message = response.error;
        // The reason may quote a status line from the server: broken bytes are replaced rather than thrown on.
        return failure.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    std::string text = response.body;
    if (_isEncrypt) text = Encoder::DecryptAES(text);
    engine::Log::Info("[[ProcessResponse]] received! : " + LogExcerpt::Of(text));
    return text;
}

void WebProtocolManager::Close() { engine::GameObject::Destroy(gameObject()); }

std::string WebProtocolManager::EscapeUrl(std::string_view text)
{
    return engine::PercentEncoding::Encode(text, engine::PercentEncoding::UNRESERVED);
}
