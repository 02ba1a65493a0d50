// The protocol client against our own server program: its health and test answers behind the game key.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/temp_dir.h"
#include "engine/services/http_client.h"
#include "net/quillon_manager.h"
#include "support/headless_engine.h"
#include "support/scoped_setting.h"
#include "support/server_under_test.h"
#include "support/test_certificate.h"

namespace {
const std::string GAME_KEY = "GK-fedcba987654";

class QuillonServer : public HeadlessEngine {
protected:
    // Reconfigures the one shared manager, so a later call with another key replaces the earlier
    // key while the server stays the same. The port is taken from the running server at each call.
    QuillonManager* Ready(const std::string& gameKey)
    {
        QuillonManager* quillon = QuillonManager::Instance();
        quillon->Init(gameKey, QuillonManager::ENVIROMENT::LIVE);
        quillon->SetConnectURL("https://127.0.0.1:" + std::to_string(_server.Port()));
        return quillon;
    }

    // The order of these members matters: the setting needs the certificate's file, and the server
    // needs the directory and the certificate, so those are built first. Destruction runs in
    // reverse, so the server goes before the things it was given.
    TempDir _dir;
    TestCertificate _cert;
    ScopedSetting _trust{engine::HttpClient::EXTRA_CA_FILE_SETTING, _cert.CertFile()};
    ServerUnderTest _server{_dir.Path().string(), _cert, "sqlite:" + _dir.File("backup.sqlite3"), GAME_KEY};
};

TEST_F(QuillonServer, HealthAndTestAnswerTheRightKeyAndRefuseAnother)
{
    ASSERT_TRUE(_server.Started()) << _server.Failure();
    std::unique_ptr<WebProtocol::ToClient::Health> health;
    Ready(GAME_KEY)->Health({}, [&](const WebProtocol::ToClient::Health* answer) {
        health = std::make_unique<WebProtocol::ToClient::Health>(*answer);
    });
    std::string test;
    QuillonManager::Instance()->Send(std::make_shared<WebProtocol::ToServer::Test>(),
                                     [&](const std::string& text) { test = text; });
    // Waits for both answers, in whichever order they arrive.
    ASSERT_TRUE(StepUntil([&] { return health && !test.empty(); }));
    EXPECT_EQ(health->code, 0);
    EXPECT_EQ(health->message, "ok");
    EXPECT_EQ(nlohmann::json::parse(test)["message"], "test");

    // Another key: the server refuses it, which the client hands on as a failed exchange.
    health.reset();
    Ready("GK-not-the-key!!")->Health({}, [&](const WebProtocol::ToClient::Health* answer) {
        health = std::make_unique<WebProtocol::ToClient::Health>(*answer);
    });
    // This wait depends on the reset above: the first answer, left in place, would end it at once
    // and the checks would read the old code 0.
    ASSERT_TRUE(StepUntil([&] { return health != nullptr; }));
    EXPECT_EQ(health->code, -1);
    EXPECT_EQ(health->message, "HTTP 401");
}
}  // namespace
