#pragma once
// Carries one protocol request over HTTP and hands the response text back. One manager per request, on its own
// persistent object that lives until the response is delivered; the exchange is a routine on that object, so a
// slow server never holds up a frame and several requests can be in flight at once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/services/http_client.h"
#include "net/web_protocol.h"

class WebProtocolManager : public engine::Behaviour {
public:
    using ResponseDelegate = std::function<void(const std::string&)>;
    using Header = std::map<std::string, std::string>;

    static constexpr const char* OBJECT_NAME = "WebProtocolManager";
    static constexpr const char* FIELD_NAME = "request";  // the body's field, plain or encrypted

    // A new manager on a new object, every call.
    static WebProtocolManager* Instance();

    void SendRequest(const std::string& hostAddress, std::shared_ptr<const WebProtocol::Request> request,
                     ResponseDelegate responseDelegate, const Header& header);
    // The text for the callback: the body, or the JSON of a code -1 response on a transport or HTTP failure.
    std::string PreProcessResponse(const engine::HttpResponse& response) const;
    void Close();  // destroys the manager's object

    // Percent-encoding of every byte outside the unreserved set (RFC 3986), for queries and form bodies alike.
    static std::string EscapeUrl(std::string_view text);

    // --- accessors
    bool IsEncrypt() const { return _isEncrypt; }
    void SetIsEncrypt(bool isEncrypt) { _isEncrypt = isEncrypt; }
    const ResponseDelegate& GetResponseDelegate() const { return _responseDelegate; }
    void SetResponseDelegate(ResponseDelegate responseDelegate) { _responseDelegate = std::move(responseDelegate); }
    const std::shared_ptr<const WebProtocol::Request>& GetRequest() const { return _request; }
    void SetRequest(std::shared_ptr<const WebProtocol::Request> request) { _request = std::move(request); }
    float GetTimeout() const { return _timeout; }

private:
    engine::Routine AsyncProtocol(std::string address, std::string json, Header header);

    float _timeout = 30.0f;
    ResponseDelegate _responseDelegate;
    std::shared_ptr<const WebProtocol::Request> _request;
    bool _isEncrypt = false;
};
