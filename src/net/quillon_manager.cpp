#include "net/quillon_manager.h"

#include "engine/core/build_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "net/log_excerpt.h"

QuillonManager* QuillonManager::instance = nullptr;

// Made on first use and kept for the run: the key and address stay set across scenes.
QuillonManager* QuillonManager::Instance()
{
    // Stored here too: while a scene is being built the engine calls Awake only afterwards.
    if (!instance) instance = engine::GameObject::CreatePersistent<QuillonManager>(OBJECT_NAME);
    return instance;
}

void QuillonManager::Awake() { instance = this; }

void QuillonManager::OnDestroy()
{
    if (instance == this) instance = nullptr;
}

void QuillonManager::Init(const std::string& gameKey, ENVIROMENT enviroment)
{
    GameKey = gameKey;
    const char* setting = nullptr;
    switch (enviroment) {
        case ENVIROMENT::DEV:
            setting = "QuillonDevUrl";
            break;
        case ENVIROMENT::QA:
            setting = "QuillonQaUrl";
            break;
        case ENVIROMENT::LIVE:
            setting = "QuillonLiveUrl";
            break;
    }
    if (!setting) return;
    ConnectUrl = engine::BuildSettings::Get(setting);
    // URIs start with "/": a base written with a trailing slash would give "//health".
    while (!ConnectUrl.empty() && ConnectUrl.back() == '/') ConnectUrl.pop_back();
}

void QuillonManager::Health(const WebProtocol::ToServer::Health& request,
                            std::function<void(const WebProtocol::ToClient::Health*)> response)
{
    WebProtocolManager::ResponseDelegate delegate;
    if (response) {
        const WebProtocol::ResponseClass responseClass = request.GetReponseType();
        delegate = [response, responseClass](const std::string& text) {
            const std::unique_ptr<WebProtocol::Response> result = GenerateResponse(responseClass, text);
            response(dynamic_cast<const WebProtocol::ToClient::Health*>(result.get()));
        };
    }
    Send(std::make_shared<WebProtocol::ToServer::Health>(request), std::move(delegate));
}

// Without a key the server would refuse every request: stop here, loudly, and call nothing back.
void QuillonManager::Send(std::shared_ptr<const WebProtocol::Request> request,
                          WebProtocolManager::ResponseDelegate response)
{
    if (GameKey.empty()) {
        engine::Log::Error("game key is not init");
        return;
    }
    WebProtocolManager* manager = WebProtocolManager::Instance();
    const WebProtocolManager::Header headers{{GAME_KEY_HEADER, GameKey}};
    manager->SendRequest(ConnectUrl, std::move(request), std::move(response), headers);
}

// Answers are outside input: anything that does not read as the class gives its default instance.
std::unique_ptr<WebProtocol::Response> QuillonManager::GenerateResponse(WebProtocol::ResponseClass responseClass,
                                                                        std::string_view text)
{
    std::unique_ptr<WebProtocol::Response> result = responseClass();
    if (text.empty()) return result;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("[[GenerateResponse]] not a JSON object : " + LogExcerpt::Of(text));
        return result;
    }
    if (!result->FromJson(json)) {
        engine::Log::Error("[[GenerateResponse]] a field has the wrong type : " + LogExcerpt::Of(text));
        return responseClass();
    }
    return result;
}
