/*
 * Tests mirroring the player record to a backup server and fetching it back, against a real HTTPS
 * server on this machine. Requests run beside the frame loop: a call starts a routine, later
 * frames pick up the result, and one success or failure callback follows. Two kinds of time
 * matter: answers arrive in real time, while the limits of 5 and 10 seconds count game time. Tests
 * therefore wait for the server with frames of no game time, and reach a limit by stepping frames
 * of 1/60 s. In every outcome tested the record stored locally has to survive.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/nrbf/base64.h"
#include "data/world_constans.h"
#include "engine/core/application.h"
#include "engine/core/build_settings.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/services/device.h"
#include "engine/services/game_service.h"
#include "engine/services/http_client.h"
#include "support/headless_engine.h"
#include "support/silent_listener.h"
#include "support/test_certificate.h"
#include "support/test_https_server.h"

using engine::PlayerPrefs;

namespace {
using Clock = std::chrono::steady_clock;

// The environment variable through which the HTTP client is told of an additional certificate
// authority; without it the test server's own certificate would be refused.
const std::string CA_ENV = engine::BuildSettings::EnvironmentName(engine::HttpClient::EXTRA_CA_FILE_SETTING);

size_t LinesWith(std::string_view fragment)
{
    size_t count = 0;
    // Adds one for each line that contains the fragment, however often it occurs in that line.
    for (const auto& line : engine::Log::Lines()) count += line.text.find(fragment) != std::string::npos;
    return count;
}

// A signed-in desktop player with a record of their own, a store object, and a backup server of the test's.
class CloudBackup : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        engine::Log::Clear();
        PlayerPrefs::UseStore(nullptr);
        // The constants are static and outlive a test, so they are filled only once per process.
        if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
        // Both records are static too. Dropping them makes LoadData build them anew and not carry
        // over what an earlier test changed.
        GameData::_playerStat.reset();
        GameData::_prevData.reset();
        GameData::LoadData();
        GameData::_playerStat->_undoItemCount = 42;  // a record that is not the new player's
        // Saves locally only, so that the stored text and the live record agree when a test
        // begins.
        GameData::SaveData(false);
        // The seconds of this clock end up in the request address, so an unmoved clock gives
        // dnl=5.
        engine::Clock::SetFixedStart(engine::DateTime(2026, 12, 23, 15, 30, 5));
        // Requests need this object: once it is gone, an upload fails without sending.
        engine::GameObject::Create("GameData")->AddComponent<GameData>();
        GameData::SetLogInType(Enums::LogInType::SocialLogIn);
        ::setenv(CA_ENV.c_str(), _cert.CertFile().c_str(), 1);
        // Cleared again because tests count lines exactly, and setting up may have written some.
        engine::Log::Clear();
    }
    void TearDown() override
    {
        HeadlessEngine::TearDown();
        ::unsetenv(CA_ENV.c_str());
        // The address, the clock and the platform are settings of the whole process; left as they
        // are, they would leak into the next test.
        World_Constans::_gameDataServerUrl.clear();
        engine::Clock::SetFixedStart(std::nullopt);
        engine::Application::SetPlatform(engine::Application::RuntimePlatform::Desktop);
    }

    // Starts the backup server of this test; its address becomes the build's endpoint.
    TestHttpsServer& Serve(TestHttpsServer::Handler handler, const TestCertificate* cert = nullptr)
    {
        const TestCertificate& c = cert ? *cert : _cert;
        // The new server is running before the assignment destroys the old one. A reference
        // returned by an earlier call is dangling from then on.
        _server = std::make_unique<TestHttpsServer>(c.CertFile(), c.KeyFile(), std::move(handler));
        World_Constans::_gameDataServerUrl = _server->Url("/gamedata");
        return *_server;
    }
    TestHttpsServer& Answering(std::string text)
    {
        // The text is captured by value, because the handler runs long after this function has
        // returned.
        return Serve([text](const httplib::Request&, httplib::Response& response) {
            response.set_content(text, "application/json");
        });
    }

    // Frames of no game time until `done`, so that a real answer can arrive without any limit running out.
    void StepUntilDone(const std::function<bool()>& done)
    {
        // A failed ASSERT leaves only this helper, so the calling test goes on and its later
        // checks may fail as well.
        ASSERT_TRUE(StepUntil(done, 0)) << "nothing happened within 10 s";
    }
    void StepUntilSettled()
    {
        // No running routine means that the outcome has been delivered. A second callback by
        // mistake would have been counted by then too.
        StepUntilDone([] { return engine::Engine::Instance().RunningRoutineCount() == 0; });
    }

    // A download of record whose answer the server holds; returns when the request is 9.98 s old, just inside the
    // ten seconds a download may take.
    TestHttpsServer& DownloadHeldJustUnderTheLimit(const std::string& record)
    {
        TestHttpsServer& server = Answering("\"" + record + "\"");
        // Held before the request is made, so that a quick answer cannot slip through.
        server.Hold();
        Download();
        // Waits without game time, so the age of the request is still zero when the counted frames
        // begin.
        StepUntilDone([&] { return server.Requests().size() == 1; });
        // 599 / 60 = 9.983 s. Two more frames would make 10.017 s and cross the limit.
        Step(599);  // 9.98 s
        return server;
    }

    void Download()
    {
        // Address and key are passed as they are at this moment, so a server has to be set before
        // the call.
        GameData::LoadGameDataFromServer(
            World_Constans::_gameDataServerUrl, World_Constans::_gameDataServerAppKey,
            [this](std::vector<uint8_t> bytes) {
                ++_successes;
                _bytes = std::move(bytes);
            },
            [this] { ++_failures; });
    }
    void Upload(const std::string& endpoint)
    {
        // Takes its address from the caller and not from the build's setting, so that a test can
        // hand in a wrong one.
        GameData::PostGameData(
            endpoint, World_Constans::_gameDataServerAppKey, "player-1", "AAAA", [this] { ++_successes; },
            [this] { ++_failures; });
    }

    std::string StoredRecord() const { return PlayerPrefs::GetString("GameData"); }
    // Serialises the record in memory in the same way as a save does, so it equals StoredRecord
    // unless something changed since the last save.
    std::string LiveRecord() const { return nrbf::Base64::Encode(GameData::ObjectToByteArray(*GameData::_playerStat)); }

    // Members are destroyed in reverse order: the server goes first, while the certificate it was
    // started with still exists.
    TestCertificate _cert;
    std::unique_ptr<TestHttpsServer> _server;
    // Counters and not flags, so that a callback called twice is noticed.
    int _successes = 0;
    int _failures = 0;
    std::vector<uint8_t> _bytes;
};
}  // namespace

TEST_F(CloudBackup, SavingWithoutASignedInPlayerSendsNothing)
{
    // A working server is in place, so silence can only come from the decision not to send.
    TestHttpsServer& server = Answering("ok");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool isCloud;
    };
    const Case cases[] = {
        {"a guest", [] { GameData::SetLogInType(Enums::LogInType::Guest); }, true},
        {"a local save", [] {}, false},
        {"a phone without a game-service user",
         [] { engine::Application::SetPlatform(engine::Application::RuntimePlatform::Android); }, true},
    };
    for (const Case& c : cases) {
        // Each case spoils one condition, so the state that would allow an upload is restored
        // first.
        GameData::SetLogInType(Enums::LogInType::SocialLogIn);
        engine::Application::SetPlatform(engine::Application::RuntimePlatform::Desktop);
        c.arrange();
        GameData::SaveData(c.isCloud);
        // Checked straight after the save: not even a routine may have been started.
        EXPECT_EQ(engine::Engine::Instance().RunningRoutineCount(), 0u) << c.name;
        EXPECT_EQ(engine::HttpClient::InFlightCount(), 0) << c.name;
    }
    // A few frames more, in case a request is only made later.
    Step(5);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(CloudBackup, ASaveUploadsTheStoredTextAsTheBodyTheServiceExpects)
{
    TestHttpsServer& server = Answering("ok");
    // Differs from the 42 saved in SetUp, so an upload of the older text would show.
    GameData::_playerStat->_undoItemCount = 43;
    GameData::SaveData(true);
    // The request arriving is only half of it; the success line is written after the answer has
    // come back, hence the second wait.
    StepUntilDone([&] { return server.Requests().size() == 1; });
    StepUntilSettled();

    const TestHttpsServer::Received sent = server.Requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/gamedata?dnl=5");  // the seconds of the clock, no leading zero
    // Compared as one string, so the names, their order and the lack of spaces all count. Here
    // order is 0 for an upload; a download sends 1 and no data.
    EXPECT_EQ(sent.body, R"({"appkey":"brickworld","username":")" + engine::Device::UniqueIdentifier() +
                             R"(","order":0,"data":")" + StoredRecord() + R"("})");
    EXPECT_EQ(StoredRecord(), LiveRecord());  // saved locally first, and what was sent
    EXPECT_EQ(LinesWith("GameData AsyncProtocol: backed up to 127.0.0.1:"), 1u);
}

TEST_F(CloudBackup, TwoSavesInOneSecondSendTwoRequestsWithTheSameAddress)
{
    TestHttpsServer& server = Answering("ok");
    // No frame passes between the two saves, so both see second 5.
    GameData::SaveData(true);
    GameData::AddItem(Enums::ItemType::Undo, 1);  // saves with cloud mirroring too
    StepUntilDone([&] { return server.Requests().size() == 2; });
    // 60 frames are one second of game time: 5 becomes 6.
    Step(60);  // a second later the address changes
    GameData::SaveData(true);
    StepUntilDone([&] { return server.Requests().size() == 3; });
    const auto sent = server.Requests();
    EXPECT_EQ(sent[0].target, "/gamedata?dnl=5");
    EXPECT_EQ(sent[1].target, "/gamedata?dnl=5");
    EXPECT_EQ(sent[2].target, "/gamedata?dnl=6");
    // Only tests that the bodies differ, which holds in whichever order the two requests arrive.
    EXPECT_NE(sent[0].body, sent[1].body);  // the second carries the extra item
}

TEST_F(CloudBackup, AnUploadThatCannotBeMadeReportsFailureOnceAndKeepsTheRecord)
{
    const std::string stored = StoredRecord();
    TestHttpsServer& server =
        Serve([](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    const std::string http = "http://127.0.0.1:" + std::to_string(server.Port()) + "/gamedata";
    struct Case {
        std::string endpoint;
        bool withStoreObject;
        const char* line;
    };
    // The case without the store object must stay last, because the object is destroyed and not
    // created again.
    const Case cases[] = {
        {server.Url("/gamedata"), true, "failed (HTTP 500); kept locally"},
        {http, true, "is not an https address; nothing sent"},
        {"", true, "no backup server is set (GameDataServerUrl); nothing sent"},
        {server.Url("/gamedata"), false, "the store's object is gone; nothing sent"},
    };
    for (const Case& c : cases) {
        if (!c.withStoreObject) {
            engine::GameObject::Destroy(GameData::_instance->gameObject());
            // Destruction takes effect with the next frame, so one has to pass before the upload.
            Step();
        }
        engine::Log::Clear();
        _successes = _failures = 0;
        Upload(c.endpoint);
        StepUntilDone([&] { return _failures + _successes > 0; });
        // Runs on after the first callback, so that a second one or another log line would still
        // be counted.
        StepUntilSettled();
        EXPECT_EQ(_failures, 1) << c.endpoint;
        EXPECT_EQ(_successes, 0) << c.endpoint;
        EXPECT_EQ(engine::Log::Lines().size(), 1u) << c.endpoint;
        EXPECT_EQ(LinesWith(c.line), 1u) << c.endpoint;
        EXPECT_EQ(StoredRecord(), stored) << c.endpoint;
    }
    EXPECT_EQ(server.Requests().size(), 1u);  // only the proper address was asked
}

TEST_F(CloudBackup, AnUploadGivesUpAfterFiveSecondsAndAFrameNeverWaitsForTheServer)
{
    SilentListener silent;
    // The listener never answers, so the time limit alone can end this request.
    GameData::PostGameData(
        silent.Url("/gamedata"), World_Constans::_gameDataServerAppKey, "player-1", "AAAA", [this] { ++_successes; },
        [this] { ++_failures; });
    Clock::duration longestTick{};
    // 299 / 60 = 4.983 s, just inside the limit of five seconds.
    for (int frame = 0; frame < 299; ++frame) {  // 4.98 s
        const auto before = Clock::now();
        Step();
        longestTick = std::max(longestTick, Clock::now() - before);
    }
    // A frame that waited on the network would hang until a limit ran out; the bound only allows for a busy machine.
    EXPECT_LT(longestTick, std::chrono::seconds(1));
    EXPECT_EQ(_failures, 0);
    EXPECT_EQ(engine::HttpClient::InFlightCount(), 1);
    // 301 frames make 5.017 s. The limit lies between the two checks, with a frame of room on
    // either side against rounding.
    Step(2);  // 5.02 s
    EXPECT_EQ(_failures, 1);
    EXPECT_EQ(_successes, 0);
    EXPECT_EQ(engine::HttpClient::InFlightCount(), 0);  // the request went with its routine
    EXPECT_EQ(LinesWith("failed (no answer within 5 s)"), 1u);
}

TEST_F(CloudBackup, ADownloadDeliversTheRecordOnlyForAnAnswerThatIsOne)
{
    const std::string record = LiveRecord();
    struct Case {
        std::string answer;
        // A null pointer marks a case that must succeed.
        const char* line;  // of the failure; none: success
    };
    // The record counts with or without quotes around it, and so does the error answer. The odd
    // bytes are not valid UTF-8 and must be refused without upsetting anything. The last case is
    // proper Base64 and still no record, so decoding alone is not enough.
    const Case cases[] = {
        {"\"" + record + "\"", nullptr},
        {record, nullptr},
        {record + "\r\n", nullptr},  // white space, as the runtime's decoder skips it
        {"\"error\"", "the server holds no backup for this player"},
        {"error", "the server holds no backup for this player"},
        {"\"not base64!\"", "the answer is not Base64"},
        {std::string("\x01\xff\"\xc3(", 5), "the answer is not Base64"},
        {"", "the answer is no player record"},
        {"\"AAAA\"", "the answer is no player record"},
    };
    for (const Case& c : cases) {
        // A new server for each case, so its list of requests starts empty and must hold exactly
        // one at the end.
        TestHttpsServer& server = Answering(c.answer);
        engine::Log::Clear();
        _successes = _failures = 0;
        _bytes.clear();
        Download();
        StepUntilSettled();
        EXPECT_EQ(_successes + _failures, 1) << c.answer;
        EXPECT_EQ(engine::Log::Lines().size(), 1u) << c.answer;
        if (c.line) {
            EXPECT_EQ(_failures, 1) << c.answer;
            EXPECT_EQ(LinesWith(c.line), 1u) << c.answer;
        } else {
            EXPECT_EQ(_successes, 1) << c.answer;
            // Encoding the bytes again gives the plain text, without the quotes or the line end
            // that came with the answer.
            EXPECT_EQ(nrbf::Base64::Encode(_bytes), record) << c.answer;
        }
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].target, "/gamedata?dnl=5");
        EXPECT_EQ(server.Requests()[0].body,
                  R"({"appkey":"brickworld","username":")" + engine::Device::UniqueIdentifier() + R"(","order":1})");
        // Holds after a success too: a download hands the bytes to its callback and does not
        // overwrite the stored record.
        EXPECT_EQ(StoredRecord(), record) << c.answer;
    }
}

TEST_F(CloudBackup, ADownloadFromABrokenServerFailsOnceWithOneLine)
{
    // A second certificate that the client has not been told about, so the connection itself must
    // fail.
    TestCertificate stranger;
    const std::string record = StoredRecord();
    struct Case {
        const char* name;
        TestHttpsServer::Handler handler;
        const TestCertificate* cert;
        const char* line;
    };
    // The last two name only the beginning of the line, up to the host, because the rest depends
    // on how the connection broke.
    const Case cases[] = {
        {"HTTP 500", [](const httplib::Request&, httplib::Response& r) { r.status = 500; }, nullptr, "(HTTP 500)"},
        {"50 MB",
         [](const httplib::Request&, httplib::Response& r) {
             // 50 << 20 is 52,428,800 bytes, far above the 8,388,608 of the limit.
             r.set_content_provider(50u << 20, "text/plain", [](size_t, size_t length, httplib::DataSink& sink) {
                 static const std::string block(64 * 1024, 'A');
                 // Writes 64 KiB at a time, or less at the end. Static, the block outlives the
                 // handler, which returns before the content is sent.
                 return sink.write(block.data(), std::min(length, block.size()));
             });
         },
         nullptr, "(the answer is larger than 8 MiB)"},
        {"cut off",
         [](const httplib::Request&, httplib::Response& r) {
             // Announces 1000 bytes, sends 5 and stops, so the client sees a body shorter than
             // promised.
             r.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                 sink.write("\"AAAA", 5);
                 return false;
             });
         },
         nullptr, "LoadAsyncProtocol: the download from 127.0.0.1:"},
        {"untrusted certificate",
         [](const httplib::Request&, httplib::Response& r) { r.set_content("\"AAAA\"", "text/plain"); }, &stranger,
         "LoadAsyncProtocol: the download from 127.0.0.1:"},
    };
    for (const Case& c : cases) {
        // Cases without a certificate of their own fall back to the trusted one.
        Serve(c.handler, c.cert);
        engine::Log::Clear();
        _successes = _failures = 0;
        Download();
        StepUntilSettled();
        EXPECT_EQ(_failures, 1) << c.name;
        EXPECT_EQ(_successes, 0) << c.name;
        EXPECT_EQ(engine::Log::Lines().size(), 1u) << c.name;
        EXPECT_EQ(LinesWith(c.line), 1u) << c.name;
        EXPECT_EQ(LinesWith("the local record stays"), 1u) << c.name;
        EXPECT_EQ(StoredRecord(), record) << c.name;
    }
}

TEST_F(CloudBackup, ADownloadGivesUpAfterTenSecondsAndALateAnswerIsIgnored)
{
    const std::string record = LiveRecord();
    TestHttpsServer& server = DownloadHeldJustUnderTheLimit(record);
    EXPECT_EQ(_failures, 0);
    // 601 frames, 10.017 s: the limit has passed while the server still holds its answer.
    Step(2);  // 10.02 s
    EXPECT_EQ(_failures, 1);
    EXPECT_EQ(engine::HttpClient::InFlightCount(), 0);
    EXPECT_EQ(LinesWith("failed (no answer within 10 s)"), 1u);

    server.Release();  // the answer comes, and has nowhere to go
    // Half a second of frames gives a late answer the chance to be delivered by mistake.
    Step(30);
    EXPECT_EQ(_failures, 1);
    EXPECT_EQ(_successes, 0);
    EXPECT_EQ(StoredRecord(), record);
}

TEST_F(CloudBackup, AnAnswerJustBeforeTheTenSecondsStillCounts)
{
    const std::string record = LiveRecord();
    TestHttpsServer& server = DownloadHeldJustUnderTheLimit(record);
    server.Release();
    // Waits without game time, so the request stays at 9.98 s however long the answer really
    // takes.
    StepUntilSettled();
    EXPECT_EQ(_successes, 1);
    EXPECT_EQ(_failures, 0);
    EXPECT_EQ(nrbf::Base64::Encode(_bytes), record);
}

TEST_F(CloudBackup, QuittingDuringADownloadEndsItAtOnceWithoutACallback)
{
    SilentListener silent;
    World_Constans::_gameDataServerUrl = silent.Url("/gamedata");
    Download();
    // A few frames, far from the limit of ten seconds, so the request is still open when the
    // engine shuts down.
    Step(3);
    const auto before = Clock::now();
    engine::Engine::Instance().Shutdown();
    // Measured in real time: shutting down must cut the connection and not wait for an answer that
    // will not come.
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(1));
    EXPECT_EQ(engine::HttpClient::InFlightCount(), 0);
    // Neither callback may run, since what it would touch may already be gone while quitting.
    EXPECT_EQ(_successes + _failures, 0);
}
