/*
 * Drives QuillonManager and WebProtocolManager inside a headless engine against local HTTPS
 * servers and checks both ends of the exchange. A test sends a request, runs frames until an
 * answer or a request count shows up, then compares what the server recorded, what the callback
 * received and what the log says. Where a request must be refused there is no event to wait for,
 * so a fixed number of frames runs instead and the records must stay empty. Log and cookie map are
 * shared by the whole process, so the fixture resets them around each test. Answers can be held
 * back at the server, which keeps requests in flight for as long as a check needs.
 */
#include "net/quillon_manager.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/http_client.h"
#include "net/cookie.h"
#include "net/encoder.h"
#include "net/web_protocol_manager.h"
#include "support/headless_engine.h"
#include "support/scoped_setting.h"
#include "support/test_certificate.h"
#include "support/test_https_server.h"

namespace {

const std::string kGameKey = "GK-0123456789abc";  // 16 characters, like a real one
// The cipher takes a key of exactly 32 bytes and a vector of exactly 16. Change either length and
// the encrypted requests below are refused instead of sent.
const std::string kBodyKey = "0123456789abcdef0123456789abcdef";
const std::string kBodyIv = "fedcba9876543210";

// A request with a field, for the body paths that the server's own messages (no fields) never take.
class Echo : public WebProtocol::Request {
public:
    Echo(std::string name, WebProtocol::REQUEST_METHOD method) : name(std::move(name)), _method(method) {}
    std::string name;
    // Appended to the host text, so a host may carry a path prefix: a host ending in "/garbage"
    // makes the server see "/garbage/echo".
    std::string GetURI() const override { return "/echo"; }
    WebProtocol::REQUEST_METHOD GetMethod() const override { return _method; }
    std::string GetClassName() const override { return "Echo"; }
    // The inner pair becomes one object member, giving {"name":"..."}. Bytes that are not UTF-8
    // get through here unnoticed; they fail only when the JSON is dumped to text.
    nlohmann::json ToJson() const override { return {{"name", name}}; }

private:
    WebProtocol::REQUEST_METHOD _method;
};

// The API server in miniature: a health check behind the game key, an echo of the decoded "request" field.
void Serve(const httplib::Request& request, httplib::Response& response)
{
    // An absent header reads as an empty text, so a request without the key is turned away just
    // like one with a wrong key.
    if (request.get_header_value(QuillonManager::GAME_KEY_HEADER) != kGameKey) {
        response.status = 401;
        response.set_content(R"({"code": 401, "message": "bad key"})", "application/json");
        return;
    }
    // The parameter is looked up after URL decoding, in the query of a GET or the form body of a
    // POST alike. A request of %7B%7D therefore comes back as "saw {}".
    const nlohmann::json answer = {{"code", 0}, {"message", "saw " + request.get_param_value("request")}};
    response.set_content(answer.dump(), "application/json");
}

class QuillonManagerTest : public HeadlessEngine {
protected:
    void SetUp() override
    {
        // The engine starts first and the log is cleared after it, so lines written during
        // start-up cannot satisfy or spoil a test's log checks.
        HeadlessEngine::SetUp();
        engine::Log::Clear();
    }
    void TearDown() override
    {
        // The cookie map is a singleton that the engine's teardown is not relied on to empty. A
        // cookie left here would go out with the requests of the next test.
        Cookie::GetSharedInstance()->ClearCookie();
        HeadlessEngine::TearDown();
    }

    static size_t Managers()
    {
        size_t count = 0;
        // Counts the request managers that are still live. Objects already marked for destruction
        // may still be listed, and counting them would make a finished request look pending.
        for (const auto& object : engine::Engine::Instance().Objects()) {
            count += object->name() == WebProtocolManager::OBJECT_NAME && !object->IsMarkedForDestroy();
        }
        return count;
    }

    // Sends through a manager of its own and keeps every text handed back.
    WebProtocolManager* SendRaw(const std::string& host, std::shared_ptr<const WebProtocol::Request> request,
                                const WebProtocolManager::Header& header = {{QuillonManager::GAME_KEY_HEADER,
                                                                             kGameKey}},
                                bool encrypt = false)
    {
        // Each call makes a new manager, unlike QuillonManager::Instance(), which keeps returning
        // the same one. The encryption mode belongs to this manager and must be set before
        // SendRequest builds the body.
        WebProtocolManager* manager = WebProtocolManager::Instance();
        manager->SetIsEncrypt(encrypt);
        manager->SendRequest(
            host, std::move(request), [this](const std::string& text) { _answers.push_back(text); }, header);
        return manager;
    }

    QuillonManager* Ready(const TestHttpsServer& server)
    {
        // Init must come before SetConnectURL, because it overwrites the address with the one
        // configured for the environment. In the other order the request would go to the QA
        // address and not to the test server.
        QuillonManager* quillon = QuillonManager::Instance();
        quillon->Init(kGameKey, QuillonManager::ENVIROMENT::QA);
        quillon->SetConnectURL(server.Url(""));
        return quillon;
    }

    // The order of these two members matters: the setting's initialiser reads the certificate's
    // path, and members are built in order of declaration. On destruction the setting goes first,
    // while the certificate still exists.
    TestCertificate _cert;
    ScopedSetting _trust{engine::HttpClient::EXTRA_CA_FILE_SETTING, _cert.CertFile()};
    std::vector<std::string> _answers;
};

}  // namespace

// The health check: a GET whose query a decoding server reads as request={}, the game key in its header, the
// answer turned into a health response, and the manager gone once it has delivered.
TEST_F(QuillonManagerTest, HealthSendsTheEscapedEmptyRequestWithTheGameKeyAndDeliversOnce)
{
    TestHttpsServer server(_cert.CertFile(), _cert.KeyFile(), Serve);
    QuillonManager* quillon = Ready(server);
    // Keeps a null response apart from no call at all: a null adds an empty optional, no call adds
    // nothing. The response is copied, so the checks below do not depend on how long the pointer
    // stays valid.
    std::vector<std::optional<WebProtocol::ToClient::Health>> answers;
    quillon->Health({}, [&](const WebProtocol::ToClient::Health* health) {
        answers.push_back(health ? std::optional(*health) : std::nullopt);
    });
    // The manager exists as soon as Health returns, before a frame has run. This has to be an
    // ASSERT, since the next line dereferences the object it finds by name.
    ASSERT_EQ(Managers(), 1u);
    const auto* manager = engine::GameObject::Find(WebProtocolManager::OBJECT_NAME)->GetComponent<WebProtocolManager>();
    EXPECT_EQ(manager->GetTimeout(), 30.0f);

    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    // A few more frames give a second delivery the chance to show itself, and let the finished
    // manager go away before it is counted.
    Step(3);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->code, 0);
    EXPECT_EQ(answers[0]->message, "saw {}");
    EXPECT_EQ(Managers(), 0u);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The target is the raw request line, so this checks the escaping itself; the "saw {}" above
    // only shows that it decodes properly.
    EXPECT_EQ(requests[0].target, "/health?request=%7B%7D");
    EXPECT_TRUE(engine::Log::Contains("[[SendRequest]] ( Health ) send! : {}"));
    EXPECT_TRUE(engine::Log::Contains("[[AsyncProtocol]] " + server.Url("/health") + " Request end : duration : "));
    EXPECT_TRUE(engine::Log::Contains("[[ProcessResponse]] received! : "));
    EXPECT_FALSE(engine::Log::Contains(kGameKey));

    // Without a callback the check still goes out, and its answer is dropped without a fault.
    quillon->Health({}, nullptr);
    // With no callback to wait for, the end is seen from outside: the server has its second
    // request, counting the one above, and no manager is left.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 2 && Managers() == 0; }));
    Step(3);
}

// One manager is initialised repeatedly with the address of each environment set to a different
// value, so a mix-up between them would show. Before the first Init it already reports QA and has
// an empty game key.
TEST_F(QuillonManagerTest, InitTakesTheEnvironmentsAddressAndLeavesItForAValueOutsideTheThree)
{
    const ScopedSetting dev("QuillonDevUrl", "https://192.168.0.10:8443");
    const ScopedSetting qa("QuillonQaUrl", "https://qa.example.com/");
    const ScopedSetting live("QuillonLiveUrl", "https://api.example.com");
    QuillonManager* quillon = QuillonManager::Instance();
    EXPECT_EQ(QuillonManager::Instance(), quillon);
    EXPECT_EQ(quillon->GetEnviroment(), QuillonManager::ENVIROMENT::QA);
    EXPECT_EQ(quillon->GameKey, "");

    // The order of the rows matters. The last two values match no environment, so they must leave
    // the address that the LIVE row has just set.
    const struct {
        QuillonManager::ENVIROMENT enviroment;
        const char* url;
    } cases[] = {
        {QuillonManager::ENVIROMENT::DEV, "https://192.168.0.10:8443"},
        {QuillonManager::ENVIROMENT::QA, "https://qa.example.com"},  // the trailing slash would double the URI's
        {QuillonManager::ENVIROMENT::LIVE, "https://api.example.com"},
        {static_cast<QuillonManager::ENVIROMENT>(3), "https://api.example.com"},
        {static_cast<QuillonManager::ENVIROMENT>(-1), "https://api.example.com"},
    };
    for (const auto& c : cases) {
        quillon->Init(kGameKey, c.enviroment);
        EXPECT_EQ(quillon->ConnectUrl, c.url) << static_cast<int>(c.enviroment);
        EXPECT_EQ(quillon->GameKey, kGameKey);
    }
    EXPECT_EQ(engine::GameObject::Find(QuillonManager::OBJECT_NAME)->GetComponent<QuillonManager>(), quillon);
}

// The address is set and only Init is left out, so the missing game key is the one reason for
// refusing. Both the typed call and the plain Send have to refuse, and neither may leave a manager
// behind.
TEST_F(QuillonManagerTest, WithoutAGameKeyNothingIsSentAndNothingIsCalledBack)
{
    TestHttpsServer server(_cert.CertFile(), _cert.KeyFile(), Serve);
    QuillonManager* quillon = QuillonManager::Instance();
    quillon->SetConnectURL(server.Url(""));
    bool called = false;
    quillon->Health({}, [&](const WebProtocol::ToClient::Health*) { called = true; });
    quillon->Send(std::make_shared<WebProtocol::ToServer::Test>(), [&](const std::string&) { called = true; });
    EXPECT_EQ(Managers(), 0u);
    // Nothing will signal the end of a request that was never sent, so enough frames run for a
    // stray one to reach the server or the callback.
    Step(30);
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(engine::Log::Contains("game key is not init"));
}

// A failure reaches the callback as a response of its own with the transport's reason, never the server's page.
TEST_F(QuillonManagerTest, FailedExchangesGiveCodeMinusOneWithTheTransportsReason)
{
    TestCertificate stranger;  // a certificate the game does not trust
    const std::string page = "stack trace of the server";
    TestHttpsServer failing(_cert.CertFile(), _cert.KeyFile(),
                            [&](const httplib::Request& request, httplib::Response& response) {
                                // The health URI is added to the host's path. The plain host asks
                                // for /health and gets 500, while the host ending in /missing asks
                                // for /missing/health and gets 404.
                                response.status = request.path == "/health" ? 500 : 404;
                                response.set_content(page, "text/plain");
                            });
    TestHttpsServer untrusted(stranger.CertFile(), stranger.KeyFile(), Serve);
    std::string closed;
    {
        // The server lives only for this block. Its address is kept, and once the destructor has
        // run nothing listens there, which gives a connection failure without any HTTP status.
        TestHttpsServer gone(_cert.CertFile(), _cert.KeyFile(), Serve);
        closed = gone.Url("");
    }
    const struct {
        std::string host;
        const char* message;  // empty: any transport text
    } cases[] = {
        {failing.Url(""), "500"},
        {failing.Url("/missing"), "404"},
        {untrusted.Url(""), ""},
        {closed, ""},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so that the first answer read below belongs to this host and not
        // to the one before.
        _answers.clear();
        engine::Log::Clear();
        SendRaw(c.host, std::make_shared<WebProtocol::ToServer::Health>());
        ASSERT_TRUE(StepUntil([&] { return !_answers.empty(); })) << c.host;
        const nlohmann::json answer = nlohmann::json::parse(_answers[0]);
        EXPECT_EQ(answer.at("code"), -1) << c.host;
        const std::string message = answer.at("message");
        // Tests the first character, so an empty text selects the looser check. The wording of TLS
        // and connection errors is the transport's own, and only its presence is required.
        if (*c.message) {
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        } else {
            EXPECT_FALSE(message.empty()) << c.host;
        }
        EXPECT_EQ(_answers[0].find(page), std::string::npos);
        EXPECT_TRUE(engine::Log::Contains("[[AsyncProtocol]] ERROR " + message + " | ")) << c.host;
    }

    // Through the typed call too: the health callback sees the failure, not a default success.
    QuillonManager* quillon = Ready(failing);
    std::optional<WebProtocol::ToClient::Health> health;
    quillon->Health({}, [&](const WebProtocol::ToClient::Health* h) { health = *h; });
    ASSERT_TRUE(StepUntil([&] { return health.has_value(); }));
    // A default response has code 0, so -1 proves that the failure was carried through the typed
    // conversion and not replaced by default values.
    EXPECT_EQ(health->code, -1);
    EXPECT_NE(health->message.find("500"), std::string::npos);
}

// The exchange itself succeeds here and only the body is unusable: HTML with bytes that are not
// UTF-8. That is why the code is the default 0 and not the -1 of a transport failure, and the
// callback still gets a response.
TEST_F(QuillonManagerTest, AGarbageAnswerGivesADefaultResponseAndOneLine)
{
    TestHttpsServer server(_cert.CertFile(), _cert.KeyFile(), [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html><body>\xff\xfe maintenance</body></html>", "text/html");
    });
    QuillonManager* quillon = Ready(server);
    std::optional<WebProtocol::ToClient::Health> health;
    quillon->Health({}, [&](const WebProtocol::ToClient::Health* h) { health = *h; });
    ASSERT_TRUE(StepUntil([&] { return health.has_value(); }));
    EXPECT_EQ(health->code, 0);
    EXPECT_EQ(health->message, "");
    EXPECT_TRUE(engine::Log::Contains("[[GenerateResponse]] not a JSON object : <html>"));
}

// The cookie map goes out before the given headers; a value with a line break cannot add headers of its own.
TEST_F(QuillonManagerTest, CookieHeadersGoFirstAndALineBreakCannotInjectAHeader)
{
    TestHttpsServer server(_cert.CertFile(), _cert.KeyFile(), Serve);
    Cookie::GetSharedInstance()->SetCookie("session=first");
    EXPECT_TRUE(Cookie::GetSharedInstance()->IsSetCookie());
    SendRaw(server.Url(""), std::make_shared<WebProtocol::ToServer::Test>(),
            {{"Cookie", "given=second"}, {QuillonManager::GAME_KEY_HEADER, kGameKey}});
    // The first request is answered before the second is sent, which fixes their order in the
    // server's record for the index checks below.
    ASSERT_TRUE(StepUntil([&] { return _answers.size() == 1; }));

    Cookie::GetSharedInstance()->SetCookie("session=x\r\nX-Injected: yes");
    SendRaw(server.Url(""), std::make_shared<WebProtocol::ToServer::Test>());
    ASSERT_TRUE(StepUntil([&] { return _answers.size() == 2; }));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const auto [first, last] = requests[0].headers.equal_range("Cookie");
    std::vector<std::string> cookies;
    for (auto it = first; it != last; ++it) cookies.push_back(it->second);
    EXPECT_EQ(cookies, (std::vector<std::string>{"session=first", "given=second"}));
    EXPECT_EQ(requests[1].headers.count("X-Injected"), 0u);
    // The header with the line break is dropped whole. It is not cut at the break, or "session=x"
    // would still arrive as a cookie.
    EXPECT_EQ(requests[1].headers.count("Cookie"), 0u);
    EXPECT_EQ(requests[1].target, "/test?request=%7B%7D");  // still sent, with the game key
    EXPECT_TRUE(engine::Log::Contains("header left out"));

    Cookie::GetSharedInstance()->ClearCookie();
    EXPECT_FALSE(Cookie::GetSharedInstance()->IsSetCookie());
}

// Three answers held back by the server: all three requests must reach it at once, each on its own manager.
TEST_F(QuillonManagerTest, SeveralRequestsAreInFlightAtOnceEachWithItsOwnManager)
{
    TestHttpsServer server(_cert.CertFile(), _cert.KeyFile(), Serve);
    // Must come before the first send, or an early answer could finish one request before the
    // others have started.
    server.Hold();
    QuillonManager* quillon = Ready(server);
    int healthAnswers = 0;
    // Counts only a non-null response with code 0, so a failed or missing answer leaves the total
    // at 0 and the wait below cannot succeed.
    quillon->Health({}, [&](const WebProtocol::ToClient::Health* h) { healthAnswers += h && h->code == 0; });
    quillon->Send(std::make_shared<WebProtocol::ToServer::Test>(),
                  [this](const std::string& t) { _answers.push_back(t); });
    SendRaw(server.Url(""), std::make_shared<Echo>("third", WebProtocol::REQUEST_METHOD::POST));
    EXPECT_EQ(Managers(), 3u);
    // While no answer is released, a sender that worked through its requests one by one would stop
    // at the first, and this count would never reach 3.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 3; }));
    EXPECT_EQ(Managers(), 3u);
    EXPECT_TRUE(_answers.empty());

    server.Release();
    // The health answer is counted separately, so only the texts from Send and SendRaw land in
    // _answers, which makes two of them.
    ASSERT_TRUE(StepUntil([&] { return healthAnswers == 1 && _answers.size() == 2; }));
    Step(3);
    EXPECT_EQ(healthAnswers, 1);
    EXPECT_EQ(_answers.size(), 2u);
    EXPECT_EQ(Managers(), 0u);
}

// POST sends the JSON as the form field "request", GET escapes it into the query; a server that decodes either
// sees the JSON exactly. A request that cannot be serialised is refused before anything goes out.
TEST_F(QuillonManagerTest, BodiesCarryTheJsonEscapedAndAnUnserialisableRequestIsRefused)
{
    TestHttpsServer server(_cert.CertFile(), _cert.KeyFile(), Serve);
    // Every awkward character would change the field if sent bare: & ends it, + decodes to a
    // space, % starts an escape. The é checks that text beyond ASCII is escaped byte by byte.
    const std::string awkward = "a b&c=d+e%f/é";
    const std::string json = nlohmann::json{{"name", awkward}}.dump();
    SendRaw(server.Url(""), std::make_shared<Echo>(awkward, WebProtocol::REQUEST_METHOD::POST));
    SendRaw(server.Url(""), std::make_shared<Echo>(awkward, WebProtocol::REQUEST_METHOD::GET));
    ASSERT_TRUE(StepUntil([&] { return _answers.size() == 2; }));
    // Both answers must carry the same JSON, so the order in which they arrive does not matter.
    for (const std::string& answer : _answers) EXPECT_EQ(nlohmann::json::parse(answer).at("message"), "saw " + json);

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Both requests are in flight together and may reach the server in either order. After the
    // swap index 0 is the POST and index 1 the GET.
    if (requests[0].method != "POST") std::swap(requests[0], requests[1]);
    EXPECT_EQ(requests[0].body, "request=" + WebProtocolManager::EscapeUrl(json));
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[1].target, "/echo?request=" + WebProtocolManager::EscapeUrl(json));
    EXPECT_EQ(requests[1].body, "");

    // Without fields the body is the empty object, as in the health check's query.
    _answers.clear();
    auto bare = std::make_shared<WebProtocol::Request>();
    SendRaw(server.Url("/bare"), bare);
    ASSERT_TRUE(StepUntil([&] { return _answers.size() == 1; }));
    EXPECT_EQ(server.Requests().back().body, "request=%7B%7D");

    _answers.clear();
    engine::Log::Clear();
    // The byte FF can never occur in UTF-8, so dumping the JSON throws. The log line is checked
    // before any frame runs, because the refusal happens inside SendRequest.
    SendRaw(server.Url(""), std::make_shared<Echo>("broken \xff text", WebProtocol::REQUEST_METHOD::POST));
    EXPECT_TRUE(engine::Log::Contains("[[SendRequest]] json serialize error : "));
    Step(30);
    EXPECT_TRUE(_answers.empty());
    // The count stays at the three sent before: the POST, the GET and the bare request.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(Managers(), 0u);  // refused managers do not linger for the whole run
}

// Encrypted mode: the same field carries the Base64 ciphertext, the answer is decrypted before the callback, and
// the log names sizes, not the JSON or the key. An answer that does not decrypt is an empty text.
TEST_F(QuillonManagerTest, EncryptedBodiesTravelInTheRequestFieldAndAnswersAreDecrypted)
{
    // The client takes its key and vector from these settings, while the server below uses the
    // same constants directly. They must agree for either side to read the other.
    const ScopedSetting key("EncoderKey", kBodyKey);
    const ScopedSetting iv("EncoderIv", kBodyIv);
    TestHttpsServer server(
        _cert.CertFile(), _cert.KeyFile(), [](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/garbage/echo") {
                response.set_content("not a ciphertext", "text/plain");
                return;
            }
            const std::string plain = Encoder::DecryptAES(request.get_param_value("request"), kBodyKey, kBodyIv);
            const nlohmann::json answer = {{"code", 5}, {"message", "saw " + plain}};
            response.set_content(Encoder::EncryptAES(answer.dump(), kBodyKey, kBodyIv), "text/plain");
        });
    const std::string json = R"({"name":"private words"})";
    // No headers are given, so the game key is absent; this server's handler does not ask for it.
    SendRaw(server.Url(""), std::make_shared<Echo>("private words", WebProtocol::REQUEST_METHOD::POST), {}, true);
    ASSERT_TRUE(StepUntil([&] { return _answers.size() == 1; }));
    EXPECT_EQ(nlohmann::json::parse(_answers[0]), (nlohmann::json{{"code", 5}, {"message", "saw " + json}}));
    // With a fixed key and vector the cipher gives the same output for the same text, so the
    // expected body can be worked out here and compared exactly.
    EXPECT_EQ(server.Requests()[0].body,
              "request=" + WebProtocolManager::EscapeUrl(Encoder::EncryptAES(json, kBodyKey, kBodyIv)));
    // The size logged is that of the plain JSON, 24 bytes for {"name":"private words"}, and not
    // the length of the padded and Base64-coded ciphertext.
    EXPECT_TRUE(engine::Log::Contains("( Echo ) send! : <encrypted, " + std::to_string(json.size()) + " bytes"));
    EXPECT_FALSE(engine::Log::Contains("\"name\":\"private words\""));
    EXPECT_FALSE(engine::Log::Contains(kBodyKey));

    SendRaw(server.Url("/garbage"), std::make_shared<Echo>("x", WebProtocol::REQUEST_METHOD::POST), {}, true);
    ASSERT_TRUE(StepUntil([&] { return _answers.size() == 2; }));
    // The callback still runs when decryption fails, so the caller is not left waiting. The empty
    // text then converts to a default response with code 0, as the last check shows.
    EXPECT_EQ(_answers[1], "");
    EXPECT_TRUE(engine::Log::Contains("AES_decrypt not a ciphertext"));
    EXPECT_EQ(QuillonManager::GenerateResponse(&WebProtocol::Make<WebProtocol::Response>, _answers[1])->code, 0);
}

// A body key of the wrong length must not turn into a request sent without its body.
TEST_F(QuillonManagerTest, AnEncryptedRequestUnderABadKeySettingIsNotSent)
{
    // Nine bytes where 32 are needed, so encryption yields an empty text. The request has to stop
    // there, and the words of this key must not turn up in the log.
    const ScopedSetting key("EncoderKey", "too short");
    const ScopedSetting iv("EncoderIv", kBodyIv);
    TestHttpsServer server(_cert.CertFile(), _cert.KeyFile(), Serve);
    SendRaw(server.Url(""), std::make_shared<Echo>("x", WebProtocol::REQUEST_METHOD::GET), {}, true);
    Step(30);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(_answers.empty());
    EXPECT_EQ(Managers(), 0u);
    EXPECT_TRUE(engine::Log::Contains("( Echo ) not sent: encryption failed"));
    EXPECT_FALSE(engine::Log::Contains("too short"));
}

// Both managers outlive a scene change; one still waiting when the game closes is dropped without a callback.
TEST_F(QuillonManagerTest, ManagersSurviveASceneLoadAndAPendingOneEndsQuietlyAtShutdown)
{
    TestHttpsServer server(_cert.CertFile(), _cert.KeyFile(), Serve);
    server.Hold();
    engine::Engine::Instance().RegisterScene("Next", [] { engine::GameObject::Create("scenery"); });
    QuillonManager* quillon = Ready(server);
    quillon->Send(std::make_shared<WebProtocol::ToServer::Test>(),
                  [this](const std::string& t) { _answers.push_back(t); });
    // Makes sure the request is waiting at the server before the scene changes; otherwise the load
    // could finish before there was anything in flight to survive it.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 1; }));
    engine::Engine::Instance().LoadSceneAsync("Next");
    Step(2);
    ASSERT_EQ(engine::Engine::Instance().ActiveSceneName(), "Next");
    EXPECT_EQ(QuillonManager::Instance(), quillon);
    server.Release();
    ASSERT_TRUE(StepUntil([&] { return _answers.size() == 1; }));
    EXPECT_EQ(nlohmann::json::parse(_answers[0]).at("code"), 0);

    // Release let the earlier answer go, so the server has to be held again for the second request
    // to be still waiting at shutdown.
    server.Hold();
    quillon->Send(std::make_shared<WebProtocol::ToServer::Test>(),
                  [this](const std::string& t) { _answers.push_back(t); });
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 2; }));
    engine::Engine::Instance().Shutdown();
    // The static pointer must be reset when its object goes, or the next Instance() call could
    // hand out a destroyed manager. The local quillon pointer is not used after this.
    EXPECT_EQ(QuillonManager::instance, nullptr);
    // The one answer is from the first request. A second would mean that the pending callback had
    // run during shutdown.
    EXPECT_EQ(_answers.size(), 1u);
}
