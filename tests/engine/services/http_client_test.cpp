/*
 * Sends real requests to local test servers and checks what the client reports for answers,
 * refusals, broken connections and silence. SetUp puts the path of a test certificate into an
 * environment variable that the client reads as an extra source of trust; without it the TLS
 * servers here would be turned down. Send hands back an exchange, Finish polls until it is done,
 * and the response then tells a transport failure (networkError) from a status of 400 or more
 * (httpError). TearDown shuts the client down so that no request stays in flight for the next
 * test.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/build_settings.h"
#include "engine/core/log.h"
#include "engine/services/http_client.h"
#include "support/silent_listener.h"
#include "support/test_certificate.h"
#include "support/test_https_server.h"

using engine::HttpClient;
using engine::HttpExchange;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {
using Clock = std::chrono::steady_clock;

// SetUp, TearDown and the trust test must all use this same variable, or one test's certificate
// would stay set for the next.
const std::string CA_ENV = engine::BuildSettings::EnvironmentName(HttpClient::EXTRA_CA_FILE_SETTING);

// The engine's frame loop in miniature: poll until the exchange is done, for at most 10 real seconds.
void Finish(HttpExchange& exchange)
{
    // Real time and not engine time, because the answer comes over an actual socket. The limit
    // turns a hang into a failed test.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!exchange.IsDone() && Clock::now() < deadline) {
        HttpClient::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // ASSERT_TRUE leaves only this function, so after a timeout the calling test still runs on to
    // its own checks.
    ASSERT_TRUE(exchange.IsDone()) << "no outcome within 10 s";
}

// Leaves the method alone, since a request is a POST unless told otherwise; the first test
// confirms this from the server's side.
HttpRequest Post(const std::string& url, std::string body = "ping")
{
    HttpRequest request;
    request.url = url;
    request.body = std::move(body);
    return request;
}

// An answer of `bytes` bytes, with its length announced or chunked.
void Answer(httplib::Response& response, size_t bytes, bool announced)
{
    // The providers below run after the handler has returned, so they share ownership of the
    // block. Sending one 64 KiB block repeatedly avoids building a 50 MB answer in memory.
    const auto block = std::make_shared<std::string>(64 * 1024, 'x');
    if (announced) {
        response.set_content_provider(bytes, "text/plain",
                                      [block](size_t offset, size_t length, httplib::DataSink& sink) {
                                          (void)offset;
                                          // length is what is still owed, so the last write
                                          // shrinks to fit: 8 MiB + 1 byte takes 128 full blocks
                                          // and then a single byte. The offset does not matter, as
                                          // the bytes are all the same.
                                          return sink.write(block->data(), std::min(length, block->size()));
                                      });
        return;
    }
    response.set_chunked_content_provider("text/plain", [block, bytes](size_t offset, httplib::DataSink& sink) {
        // Without an announced length the provider itself has to end the answer. done() closes the
        // chunked stream, and returning true reports that nothing went wrong.
        if (offset >= bytes) {
            sink.done();
            return true;
        }
        // The subtraction cannot wrap around, because offsets from bytes upwards have already
        // returned.
        return sink.write(block->data(), std::min(bytes - offset, block->size()));
    });
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        // Several tests expect an empty log or an exact number of lines, so nothing may be left
        // from before.
        engine::Log::Clear();
        ::setenv(CA_ENV.c_str(), _cert.CertFile().c_str(), 1);
    }
    void TearDown() override
    {
        // Later tests in the same process send again, so the client has to be usable after a
        // Shutdown.
        HttpClient::Shutdown();
        ::unsetenv(CA_ENV.c_str());
    }
    // Built before SetUp and destroyed after TearDown, so the variable does not name its file
    // before or after its lifetime.
    TestCertificate _cert;
};
}  // namespace

TEST_F(HttpClientTest, PostAndGetCarryTheirBodyAndHeadersAndNothingIsLogged)
{
    TestHttpsServer server(_cert.CertFile(), _cert.KeyFile(),
                           [](const httplib::Request& request, httplib::Response& response) {
                               response.set_content("answer:" + request.body, "text/plain");
                           });
    auto post = HttpClient::Send(Post(server.Url("/save?dnl=7"), "secret-record"));
    // Nothing has polled yet, so the exchange must still be open and counted as in flight.
    EXPECT_FALSE(post->IsDone());
    EXPECT_EQ(HttpClient::InFlightCount(), 1);
    Finish(*post);
    EXPECT_EQ(post->Response().status, 200);
    EXPECT_EQ(post->Response().body, "answer:secret-record");
    EXPECT_EQ(post->Response().error, "");
    EXPECT_FALSE(post->Response().networkError || post->Response().httpError);
    EXPECT_EQ(HttpClient::InFlightCount(), 0);

    HttpRequest get;
    get.method = HttpRequest::Method::Get;
    get.url = server.Url("/health");
    get.headers = {{"X-Game-Key", "secret-key"}};
    auto answer = HttpClient::Send(get);
    Finish(*answer);
    // A GET carries no body, so the echo is only the prefix.
    EXPECT_EQ(answer->Response().body, "answer:");

    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/save?dnl=7");
    EXPECT_EQ(received[0].body, "secret-record");
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");  // curl's default for a raw body
    EXPECT_EQ(received[1].method, "GET");
    const auto key = received[1].headers.find("X-Game-Key");
    ASSERT_NE(key, received[1].headers.end());
    EXPECT_EQ(key->second, "secret-key");
    // A successful exchange writes no log line at all, which also means that the body and the key
    // sent above did not end up in the log.
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(HttpClientTest, AStatusFromFourHundredUpIsAnHttpErrorWithItsStatusLine)
{
    struct Case {
        int status;
        const char* error;
    };
    // 399 and 400 stand on either side of the boundary: 399 leaves error empty, while 400 gives
    // "HTTP 400" and sets httpError.
    for (const Case c : {Case{200, ""}, Case{399, ""}, Case{400, "HTTP 400"}, Case{500, "HTTP 500"}}) {
        TestHttpsServer server(_cert.CertFile(), _cert.KeyFile(),
                               [&](const httplib::Request&, httplib::Response& response) {
                                   response.status = c.status;
                                   response.set_content("why", "text/plain");
                               });
        auto exchange = HttpClient::Send(Post(server.Url()));
        Finish(*exchange);
        const HttpResponse& r = exchange->Response();
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.error, c.error) << c.status;
        EXPECT_EQ(r.httpError, c.status >= 400) << c.status;
        EXPECT_FALSE(r.networkError) << c.status;
        // An error status does not cost the caller the body, so the server's explanation can still
        // be read.
        EXPECT_EQ(r.body, "why") << c.status;
    }
}

TEST_F(HttpClientTest, AnAnswerOverTheLimitIsAnErrorAndIsNotKept)
{
    struct Case {
        size_t bytes;
        bool announced;
        bool ok;
    };
    const size_t max = HttpClient::MAX_RESPONSE_BYTES;
    // An answer of exactly the limit passes and one byte more fails, whichever way it is sent.
    // Both ways are tried because a chunked answer gives no length in advance: its size shows only
    // as the bytes come in.
    const Case cases[] = {
        {max, true, true},       {max + 1, true, false},    {max, false, true},
        {max + 1, false, false}, {50u << 20, false, false},  // 50 MB streamed: dropped after the limit
    };
    for (const Case& c : cases) {
        TestHttpsServer server(
            _cert.CertFile(), _cert.KeyFile(),
            [&](const httplib::Request&, httplib::Response& response) { Answer(response, c.bytes, c.announced); });
        auto exchange = HttpClient::Send(Post(server.Url()));
        Finish(*exchange);
        const HttpResponse& r = exchange->Response();
        const std::string which = std::to_string(c.bytes) + (c.announced ? " announced" : " chunked");
        if (c.ok) {
            EXPECT_EQ(r.error, "") << which;
            EXPECT_EQ(r.body.size(), c.bytes) << which;
        } else {
            EXPECT_TRUE(r.networkError) << which;
            EXPECT_EQ(r.error, "the answer is larger than 8 MiB") << which;
            EXPECT_TRUE(r.body.empty()) << which;
            // Clearing a string may keep its buffer, so the capacity is compared with that of a
            // new string.
            EXPECT_EQ(r.body.capacity(), std::string().capacity()) << which;  // its memory given back
        }
    }
}

TEST_F(HttpClientTest, AnAnswerCutOffOrNotTlsIsANetworkError)
{
    TestHttpsServer cut(_cert.CertFile(), _cert.KeyFile(), [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("0123456789", 10);
            return false;  // the connection drops with 990 bytes still owed
        });
    });
    httplib::Server plain;  // answers the TLS hello with plain HTTP
    plain.Post(".*",
               [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });
    // The system picks a free port. Binding comes first so that the number is known before
    // listen_after_bind, which blocks and therefore gets its own thread.
    const int plainPort = plain.bind_to_any_port("127.0.0.1");
    std::thread plainThread([&] { plain.listen_after_bind(); });
    while (!plain.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    for (const std::string& url : {cut.Url(), "https://127.0.0.1:" + std::to_string(plainPort) + "/"}) {
        auto exchange = HttpClient::Send(Post(url));
        Finish(*exchange);
        EXPECT_TRUE(exchange->Response().networkError) << url;
        EXPECT_FALSE(exchange->Response().error.empty()) << url;
        // The first server did deliver ten bytes, but a failed exchange hands out no partial body.
        EXPECT_TRUE(exchange->Response().body.empty()) << url;
    }
    // stop() makes listen_after_bind return, so it must come before join, which would otherwise
    // wait forever. The join cannot be left out either: destroying a joinable std::thread ends the
    // program.
    plain.stop();
    plainThread.join();
}

TEST_F(HttpClientTest, OnlyAServerTheStoreAndTheExtraFileVouchForIsTalkedTo)
{
    TestCertificate stranger;                        // a certificate nobody trusts
    TestCertificate wrongName({"example.invalid"});  // trusted below, but for another host
    TestHttpsServer trusted(
        _cert.CertFile(), _cert.KeyFile(),
        [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });
    TestHttpsServer untrusted(stranger.CertFile(), stranger.KeyFile(),
                              [](const httplib::Request&, httplib::Response&) {});
    TestHttpsServer misnamed(wrongName.CertFile(), wrongName.KeyFile(),
                             [](const httplib::Request&, httplib::Response&) {});
    // Holds both certificates, so the misnamed server is trusted as far as its certificate goes
    // and can be refused only for its host name.
    const std::string both = (_cert.Folder() / "both.pem").string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the client opens it.
    std::ofstream(both) << std::ifstream(_cert.CertFile()).rdbuf() << std::ifstream(wrongName.CertFile()).rdbuf();
    const std::string garbage = (_cert.Folder() / "garbage.pem").string();
    std::ofstream(garbage) << "not a certificate";

    struct Case {
        std::string caFile;
        std::string url;
        bool ok;
        const char* logLine;  // the one line about the CA file, if any
    };
    const Case cases[] = {
        {both, trusted.Url(), true, nullptr},
        {both, untrusted.Url(), false, nullptr},
        {both, misnamed.Url(), false, nullptr},
        {"", trusted.Url(), false, nullptr},  // the system's store alone does not know the test's CA
        {(_cert.Folder() / "missing.pem").string(), trusted.Url(), false, "is not a readable file"},
        {garbage, trusted.Url(), false, "without a PEM certificate"},
    };
    // The variable changes between sends with no Shutdown in between, so the client has to take up
    // the new value for the next exchange.
    for (const Case& c : cases) {
        ::setenv(CA_ENV.c_str(), c.caFile.c_str(), 1);
        engine::Log::Clear();
        auto exchange = HttpClient::Send(Post(c.url));
        Finish(*exchange);
        const std::string which = c.caFile + " " + c.url;
        EXPECT_EQ(exchange->Response().error.empty(), c.ok) << which << ": " << exchange->Response().error;
        // A server that is not trusted shows up as a transport failure and not as an HTTP status.
        EXPECT_EQ(exchange->Response().networkError, !c.ok) << which;
        if (c.logLine) {
            // Asserted and not just expected, since the next two checks read element 0.
            ASSERT_EQ(engine::Log::Lines().size(), 1u) << which;
            EXPECT_NE(engine::Log::Lines()[0].text.find(c.logLine), std::string::npos) << which;
            // A file that cannot be used does not stop the client: it falls back to the system's
            // store and says so in that same line.
            EXPECT_NE(engine::Log::Lines()[0].text.find("system's store alone"), std::string::npos) << which;
        } else {
            EXPECT_TRUE(engine::Log::Lines().empty()) << which;
        }
    }
}

TEST_F(HttpClientTest, AnythingButHttpsIsRefusedBeforeItIsSent)
{
    // The handler refers to server while server is still being constructed. This works because it
    // runs only when a request arrives, and the first one is sent after the constructor has
    // finished.
    TestHttpsServer server(_cert.CertFile(), _cert.KeyFile(),
                           [&](const httplib::Request& request, httplib::Response& response) {
                               if (request.target == "/to-http")
                                   response.set_redirect("http://127.0.0.1:" + std::to_string(server.Port()) + "/");
                               if (request.target == "/to-https") response.set_redirect(server.Url("/landed"));
                               if (request.target == "/landed") response.set_content("landed", "text/plain");
                           });
    const std::string httpUrl = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
    for (const std::string& url : {httpUrl, std::string("ftp://127.0.0.1/"), std::string("file:///etc/passwd"),
                                   std::string(""), std::string("not an address"), std::string("https://")}) {
        EXPECT_FALSE(HttpClient::IsAllowedUrl(url)) << url;
        auto exchange = HttpClient::Send(Post(url));
        // The refusal happens inside Send: the exchange is done without a Poll and is never
        // counted as in flight.
        EXPECT_TRUE(exchange->IsDone()) << url;
        EXPECT_TRUE(exchange->Response().networkError) << url;
        EXPECT_EQ(exchange->Response().error, "refused: only https addresses are sent") << url;
        EXPECT_EQ(HttpClient::InFlightCount(), 0) << url;
    }
    // The scheme is matched without regard to upper or lower case.
    EXPECT_TRUE(HttpClient::IsAllowedUrl("HTTPS://127.0.0.1:9/save"));
    // The port stays, while user name, password, path and query are left out, so the result holds
    // none of the secrets in the address.
    EXPECT_EQ(HttpClient::HostOf("https://user:pw@127.0.0.1:9/save?key=secret"), "127.0.0.1:9");
    EXPECT_EQ(HttpClient::HostOf("https://example.invalid/save"), "example.invalid");
    HttpRequest smuggling = Post(server.Url());
    // Sent as it stands, the line break would end X-Game-Key and turn the rest of the value into a
    // second header, X-Admin.
    smuggling.headers = {{"X-Game-Key", "k\r\nX-Admin: 1"}};
    auto refused = HttpClient::Send(smuggling);
    EXPECT_TRUE(refused->IsDone());
    EXPECT_EQ(refused->Response().error, "refused: a header breaks a line");
    EXPECT_TRUE(server.Requests().empty());

    auto followed = HttpClient::Send(Post(server.Url("/to-https")));
    Finish(*followed);
    EXPECT_EQ(followed->Response().body, "landed");
    auto downgraded = HttpClient::Send(Post(server.Url("/to-http")));
    Finish(*downgraded);
    EXPECT_TRUE(downgraded->Response().networkError);
    // Following the https redirect took two requests, /to-https and /landed, and the downgrade
    // took one, /to-http.
    EXPECT_EQ(server.Requests().size(), 3u);  // the plain address was never asked
}

TEST_F(HttpClientTest, AServerThatNeverAnswersNeitherBlocksAPollNorTheShutdown)
{
    SilentListener silent;
    auto waiting = HttpClient::Send(Post(silent.Url()));
    HttpRequest shortRequest = Post(silent.Url());
    // Runs out halfway through the 400 ms of polling below, while waiting keeps the default limit
    // and must still be open at the end.
    shortRequest.timeoutSeconds = 0.2f;
    auto timed = HttpClient::Send(shortRequest);

    // The braces set it to zero; without them the first max would read an undefined value.
    Clock::duration longestPoll{};
    const auto end = Clock::now() + std::chrono::milliseconds(400);
    while (Clock::now() < end) {
        const auto before = Clock::now();
        HttpClient::Poll();
        longestPoll = std::max(longestPoll, Clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A poll that waited for the network would hang until the transport gave up; the bound is generous for a loaded
    // machine.
    EXPECT_LT(longestPoll, std::chrono::seconds(1));
    EXPECT_FALSE(waiting->IsDone());
    ASSERT_TRUE(timed->IsDone());  // the transport's own limit
    EXPECT_TRUE(timed->Response().networkError);
    // The timed-out exchange has left the count, so only waiting remains.
    EXPECT_EQ(HttpClient::InFlightCount(), 1);

    const auto before = Clock::now();
    HttpClient::Shutdown();
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(1));
    // Shutdown does not wait for the server. It finishes open exchanges itself with an error, so a
    // caller that still holds one sees an outcome and not an endless wait.
    EXPECT_TRUE(waiting->IsDone());
    EXPECT_EQ(waiting->Response().error, "cancelled: the game is closing");
    EXPECT_EQ(HttpClient::InFlightCount(), 0);
    waiting.reset();  // destroying a cancelled exchange touches nothing that is gone
}

TEST_F(HttpClientTest, DestroyingAnExchangeCancelsIt)
{
    SilentListener silent;
    auto exchange = HttpClient::Send(Post(silent.Url()));
    HttpClient::Poll();
    EXPECT_EQ(HttpClient::InFlightCount(), 1);
    // The caller owns the exchange, so letting go of it is what cancels the request. The count is
    // read with no Poll in between, which means the removal must be immediate.
    exchange.reset();
    EXPECT_EQ(HttpClient::InFlightCount(), 0);
    HttpClient::Poll();  // nothing left that points at it
}
