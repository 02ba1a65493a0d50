#pragma once
// The client of the maker's game API server: holds the game key and the server's base address and sends typed
// requests, each through a WebProtocolManager of its own. The addresses come from the settings "QuillonDevUrl",
// "QuillonQaUrl" and "QuillonLiveUrl"; the game key (setting "QuillonGameKey") is handed to Init and never logged.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "net/web_protocol.h"
#include "net/web_protocol_manager.h"

class QuillonManager : public engine::Behaviour {
public:
    enum class ENVIROMENT : int32_t { DEV = 0, QA = 1, LIVE = 2 };

    static constexpr const char* OBJECT_NAME = "QuillonManager";
    static constexpr const char* GAME_KEY_HEADER = "X-QUILLON-GAME-KEY";

    static QuillonManager* instance;
    static QuillonManager* Instance();  // created on a persistent object on first use

    std::string GameKey;     // empty until Init
    std::string ConnectUrl;  // without a trailing slash

    void Awake() override;
    void OnDestroy() override;

    // The game key and the address of that environment; a value outside the three leaves ConnectUrl as it was.
    void Init(const std::string& gameKey, ENVIROMENT enviroment);
    void SetConnectURL(const std::string& url) { ConnectUrl = url; }

    // The health check; the callback gets the answer, or null when it is not a health answer. No callback: none.
    void Health(const WebProtocol::ToServer::Health& request,
                std::function<void(const WebProtocol::ToClient::Health*)> response);
    void Send(std::shared_ptr<const WebProtocol::Request> request, WebProtocolManager::ResponseDelegate response);

    // An empty text gives a default instance of the class; so does a text that is not a JSON object or has a
    // field of the wrong type, with one log line.
    static std::unique_ptr<WebProtocol::Response> GenerateResponse(WebProtocol::ResponseClass responseClass,
                                                                   std::string_view text);

    ENVIROMENT GetEnviroment() const { return _enviroment; }
    void SetEnviroment(ENVIROMENT enviroment) { _enviroment = enviroment; }

private:
    ENVIROMENT _enviroment = ENVIROMENT::QA;
};
