// The backup protocol against the real server, the same cases on each storage backend.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

#include "postgres_cluster.h"
#include "support/server_under_test.h"
#include "support/test_certificate.h"
#include "temp_folder.h"

namespace {

enum class Backend { Sqlite, Postgres };

// Builds a request body. Without data the member is left out, while an empty string sends an empty
// member, so the two bad uploads below stay different. The text must be valid UTF-8, as dump()
// throws on anything else.
std::string Body(const std::string& appKey, const std::string& userName, int order,
                 const std::optional<std::string>& data = std::nullopt)
{
    nlohmann::json body = {{"appkey", appKey}, {"username", userName}, {"order", order}};
    if (data) body["data"] = *data;
    return body.dump();
}

// A record as the game sends it: Base64 of arbitrary bytes, with "+", "/" and padding in it.
std::string Record(size_t bytes, unsigned seed)
{
    std::vector<unsigned char> raw(bytes);
    // The standard fixes mt19937's output, so the same size and seed give the same record again
    // and a test can rebuild one instead of keeping it.
    std::mt19937 random(seed);
    for (unsigned char& byte : raw) byte = static_cast<unsigned char>(random());
    // Four characters for each started group of three bytes: 3001 bytes make (3001 + 2) / 3 = 1001
    // groups and 4004 characters, the last two of them "=" since one byte is left over.
    std::string text(4 * ((bytes + 2) / 3), '\0');
    // EVP_EncodeBlock also writes a terminating null, which lands on the string's own terminator.
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), raw.data(), static_cast<int>(raw.size()));
    return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Runs the cases against one shared server per backend. Folder, certificate, cluster and servers
// are static: the first SetUp that needs one makes it and later cases reuse it. The cases of a
// backend therefore share a store that is not emptied between them, so each uses user names of its
// own, and a new case must do the same.
class BackupProtocol : public testing::TestWithParam<Backend> {
protected:
    static void TearDownTestSuite()
    {
        // The servers go first, as they were started on the cluster, the certificate and the
        // folder.
        _servers.clear();
        _cluster.reset();
        _certificate.reset();
        _folder.reset();
    }

    void SetUp() override
    {
        if (!_folder) {
            _folder = std::make_unique<TempFolder>();
            _certificate = std::make_unique<TestCertificate>();
        }
        if (GetParam() == Backend::Postgres) {
            // A cluster that failed to start is kept, so later cases skip at once instead of
            // trying again. The skip comes before a server is made and keeps the test body from
            // running.
            if (!_cluster) _cluster = std::make_unique<PostgresCluster>();
            if (!_cluster->Started()) GTEST_SKIP() << "PostgreSQL cases skipped: " << _cluster->Failure();
        }
        // The first use makes an empty slot. A server that did not start stays in it, and the
        // assertion then fails each later case of that backend.
        std::unique_ptr<ServerUnderTest>& server = _servers[GetParam()];
        if (!server) server = StartServer();
        ASSERT_TRUE(server->Started()) << server->Failure();
    }

    // A further server gets the same cluster or SQLite file as the shared one, and so the same
    // backups. Both app keys are named because --app-key replaces the default set.
    std::unique_ptr<ServerUnderTest> StartServer(const std::optional<std::string>& gameKey = std::nullopt) const
    {
        const std::string storage = GetParam() == Backend::Postgres ? "postgres:" + _cluster->Conninfo()
                                                                    : "sqlite:" + _folder->File("backup.sqlite3");
        return std::make_unique<ServerUnderTest>(
            _folder->Path(), *_certificate, storage, gameKey,
            std::vector<std::string>{"--app-key", "brickworld", "--app-key", "otherworld"});
    }

    ServerUnderTest& Server() const { return *_servers.at(GetParam()); }

    // The answer's body for a 200, or the status as text, so that a failure shows what came back.
    static std::string Answer(const httplib::Result& result)
    {
        if (!result) return "no answer: " + httplib::to_string(result.error());
        if (result->status != 200) return std::to_string(result->status) + " " + result->body;
        return result->body;
    }

    std::string Upload(const ServerUnderTest& server, const std::string& user, const std::string& data,
                       const std::string& appKey = "brickworld") const
    {
        // Order 0 stores and order 1 reads. The cases also upload with dnl=0 and download without
        // dnl, and expect the same answers.
        return Answer(server.Post("/?dnl=7", Body(appKey, user, 0, data)));
    }

    std::string Download(const ServerUnderTest& server, const std::string& user,
                         const std::string& appKey = "brickworld") const
    {
        return Answer(server.Post("/?dnl=59", Body(appKey, user, 1)));
    }

    static std::unique_ptr<TempFolder> _folder;
    static std::unique_ptr<TestCertificate> _certificate;
    static std::unique_ptr<PostgresCluster> _cluster;
    static std::map<Backend, std::unique_ptr<ServerUnderTest>> _servers;
};

std::unique_ptr<TempFolder> BackupProtocol::_folder;
std::unique_ptr<TestCertificate> BackupProtocol::_certificate;
std::unique_ptr<PostgresCluster> BackupProtocol::_cluster;
std::map<Backend, std::unique_ptr<ServerUnderTest>> BackupProtocol::_servers;

TEST_P(BackupProtocol, UploadThenDownloadGivesTheTextBackUnchanged)
{
    const std::string record = Record(3001, 1);
    ASSERT_EQ(Upload(Server(), "player-one", record), Quoted("ok"));
    EXPECT_EQ(Download(Server(), "player-one"), Quoted(record));

    // The same exchange on "/backup", as a JSON body and with the members in another order.
    const std::string second = Record(40, 2);
    const std::string reordered =
        nlohmann::json::parse(R"({"data":")" + second + R"(","order":0,"username":"player-two","appkey":"brickworld"})")
            .dump();
    ASSERT_EQ(Answer(Server().Post("/backup?dnl=0", reordered, "application/json")), Quoted("ok"));
    EXPECT_EQ(Answer(Server().Post("/backup", Body("brickworld", "player-two", 1))), Quoted(second));

    // A user name is any UTF-8 text, and each app key keeps its own backups.
    ASSERT_EQ(Upload(Server(), "joueur-é-玩家", record), Quoted("ok"));
    EXPECT_EQ(Download(Server(), "joueur-é-玩家"), Quoted(record));
    // The key otherworld is accepted, so this is a plain miss: Answer returns a bare body for a
    // 200 only, and a refusal would start with its status, such as 403.
    EXPECT_EQ(Download(Server(), "player-one", "otherworld"), Quoted("error"));
}

TEST_P(BackupProtocol, UploadReplacesWhatWasStored)
{
    ASSERT_EQ(Upload(Server(), "replaced", Record(300, 3)), Quoted("ok"));
    ASSERT_EQ(Upload(Server(), "bystander", Record(300, 4)), Quoted("ok"));
    // 28 characters after 400, so a tail left over from the longer record would show.
    const std::string newer = Record(20, 5);
    ASSERT_EQ(Upload(Server(), "replaced", newer), Quoted("ok"));
    EXPECT_EQ(Download(Server(), "replaced"), Quoted(newer));
    EXPECT_EQ(Download(Server(), "bystander"), Quoted(Record(300, 4)));
}

TEST_P(BackupProtocol, DownloadForAUserWithoutABackupAnswersError)
{
    EXPECT_EQ(Download(Server(), "nobody-uploaded-this"), Quoted("error"));
    // The user name is compared exactly: no case folding, no trimming.
    ASSERT_EQ(Upload(Server(), "Exact", Record(30, 6)), Quoted("ok"));
    EXPECT_EQ(Download(Server(), "exact"), Quoted("error"));
    EXPECT_EQ(Download(Server(), "Exact "), Quoted("error"));
}

TEST_P(BackupProtocol, SizesAtTheLimitsAreAccepted)
{
    const std::string longestName(128, 'n');
    // 524288 characters, a multiple of four and all in the Base64 alphabet, so only the size is at
    // stake. The refused cases below go just past both limits, with 129 name bytes and 524292 data
    // characters.
    const std::string largestData(512 * 1024, 'A');
    ASSERT_EQ(Upload(Server(), longestName, largestData), Quoted("ok"));
    EXPECT_EQ(Download(Server(), longestName), Quoted(largestData));
}

// Every bad request gets its 4xx with a JSON reason, stores nothing, and the server goes on serving.
TEST_P(BackupProtocol, BadRequestsAreRefusedAndStoreNothing)
{
    const std::string good = Record(30, 7);
    struct Case {
        const char* name;
        std::string body;
        int status;
        std::string type = "application/x-www-form-urlencoded";
    };
    // Body builds the rows whose JSON is sound and whose types fit; the others are written by
    // hand, as dump() could not produce a cut-off text or the byte 0xff. The data rows keep the
    // other rules intact: "QU-D", "Q===" and "QQ==QUJD" have lengths divisible by four, and 512 *
    // 1024 + 4 is the first such length over the limit. A data text of 1 MiB passes that size as a
    // body once the JSON around it is added.
    const std::vector<Case> cases = {
        {"malformed JSON", R"({"appkey":"brickworld","username":"victim","order":0,"data":")" + good, 400},
        {"empty body", "", 400},
        {"not an object", R"(["brickworld","victim",0])", 400},
        {"nested half a million deep", std::string(500000, '['), 400},
        {"invalid UTF-8",
         "{\"appkey\":\"brickworld\",\"username\":\"vic\xfftim\",\"order\":0,\"data\":\"" + good + "\"}", 400},
        {"appkey missing", R"({"username":"victim","order":0,"data":")" + good + "\"}", 400},
        {"appkey a number", R"({"appkey":7,"username":"victim","order":0,"data":")" + good + "\"}", 400},
        {"username missing", R"({"appkey":"brickworld","order":0,"data":")" + good + "\"}", 400},
        {"username a number", R"({"appkey":"brickworld","username":17,"order":0,"data":")" + good + "\"}", 400},
        {"username empty", Body("brickworld", "", 0, good), 400},
        {"username with a line break", Body("brickworld", "vic\ntim", 0, good), 400},
        {"username over 128 bytes", Body("brickworld", std::string(129, 'n'), 0, good), 400},
        {"order missing", R"({"appkey":"brickworld","username":"victim","data":")" + good + "\"}", 400},
        {"order a string", R"({"appkey":"brickworld","username":"victim","order":"0","data":")" + good + "\"}", 400},
        {"order 2", Body("brickworld", "victim", 2, good), 400},
        {"order -1", Body("brickworld", "victim", -1, good), 400},
        {"order 0.5", R"({"appkey":"brickworld","username":"victim","order":0.5,"data":")" + good + "\"}", 400},
        {"upload without data", Body("brickworld", "victim", 0), 400},
        {"data a number", R"({"appkey":"brickworld","username":"victim","order":0,"data":12})", 400},
        {"data empty", Body("brickworld", "victim", 0, ""), 400},
        {"data not a multiple of four",
         Body("brickworld", "victim", 0,
              "QUJD"
              "RA"),
         400},
        {"data outside the alphabet", Body("brickworld", "victim", 0, "QU-D"), 400},
        {"data padding inside", Body("brickworld", "victim", 0, "QQ==QUJD"), 400},
        {"data three pads", Body("brickworld", "victim", 0, "Q==="), 400},
        {"data over 512 KiB", Body("brickworld", "victim", 0, std::string(512 * 1024 + 4, 'A')), 413},
        {"body over 1 MiB", Body("brickworld", "victim", 0, std::string(1024 * 1024, 'A')), 413},
        {"unknown app key", Body("stranger", "victim", 0, good), 403},
        {"a multipart form",
         "--b\r\nContent-Disposition: form-data; name=\"x\"\r\n\r\n" + Body("brickworld", "victim", 0, good) +
             "\r\n--b--\r\n",
         400, "multipart/form-data; boundary=b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const httplib::Result result = Server().Post("/", c.body, c.type);
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, c.status) << result->body;
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
        // With exceptions off, a body that is not JSON gives a discarded value, which is no
        // object, so the assertion below fails and prints it. There contains() has to come before
        // [], which on a const value needs the key to exist.
        const nlohmann::json answer = nlohmann::json::parse(result->body, nullptr, false);
        ASSERT_TRUE(answer.is_object() && answer.contains("error") && answer["error"].is_string()) << result->body;
        EXPECT_FALSE(answer["error"].get<std::string>().empty());
        // Asked after each row, so that the trace names the request that stored something. No case
        // may upload for "victim" with success.
        EXPECT_EQ(Download(Server(), "victim"), Quoted("error"));
    }
    // A download refuses the same way (an unknown app key cannot probe for backups) and the server still works.
    EXPECT_EQ(Server().Post("/", Body("stranger", "victim", 1))->status, 403);
    EXPECT_EQ(Server().Post("/", Body("brickworld", "", 1))->status, 400);
    ASSERT_EQ(Upload(Server(), "after-the-refusals", good), Quoted("ok"));
    EXPECT_EQ(Download(Server(), "after-the-refusals"), Quoted(good));
}

// Stateless servers over one store (the load-balanced deployment): what one stores, the other answers.
TEST_P(BackupProtocol, SecondServerOnTheSameStoreSeesTheSameBackups)
{
    std::unique_ptr<ServerUnderTest> second = StartServer();
    ASSERT_TRUE(second->Started()) << second->Failure();
    const std::string first = Record(500, 8);
    ASSERT_EQ(Upload(Server(), "roaming", first), Quoted("ok"));
    EXPECT_EQ(Download(*second, "roaming"), Quoted(first));
    // A different record sent the other way shows that the shared server reads the store again
    // instead of answering with the record it handled before.
    const std::string later = Record(600, 9);
    ASSERT_EQ(Upload(*second, "roaming", later), Quoted("ok"));
    EXPECT_EQ(Download(Server(), "roaming"), Quoted(later));
    EXPECT_EQ(second->Stop(), 0);
}

// One line per request with sizes and the user name's length; never the data, the name or the game key.
TEST_P(BackupProtocol, LogShowsRequestsWithoutDataNamesOrTheGameKey)
{
    const std::string gameKey = "k3y-that-must-never-leak";
    // A server of its own, so that the log holds this case's requests alone and the server can be
    // stopped before the log is read; other cases still need the shared one.
    std::unique_ptr<ServerUnderTest> server = StartServer(gameKey);
    ASSERT_TRUE(server->Started()) << server->Failure();
    const std::string name = "Secret Player Name";
    const std::string record = Record(900, 10);
    ASSERT_EQ(Upload(*server, name, record), Quoted("ok"));
    ASSERT_EQ(Download(*server, name), Quoted(record));
    // Order 9 is refused with the name and the record in the body, so the log of a refusal is held
    // to the same silence.
    EXPECT_EQ(server->Post("/", Body("brickworld", name, 9, record))->status, 400);
    // The query is an encoded {}; the log line looked for below goes from the path straight to the
    // status, without it.
    EXPECT_EQ(server->Get("/health?request=%7B%7D", {{"X-QUILLON-GAME-KEY", gameKey}})->status, 200);
    EXPECT_EQ(server->Stop(), 0);

    const std::string log = server->Log();
    EXPECT_NE(log.find("POST / 200 in="), std::string::npos) << log;
    // "Secret Player Name" has 6 + 1 + 6 + 1 + 4 = 18 bytes.
    EXPECT_NE(log.find("user_len=18"), std::string::npos) << log;
    EXPECT_NE(log.find("POST / 400 in="), std::string::npos) << log;
    EXPECT_NE(log.find("GET /health 200"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped"), std::string::npos) << log;
    EXPECT_EQ(log.find(name), std::string::npos) << log;
    // A slice from inside the 1200 characters, so a log that cut the record short after 124 or
    // more of them is caught too.
    EXPECT_EQ(log.find(record.substr(100, 24)), std::string::npos) << log;
    EXPECT_EQ(log.find(gameKey), std::string::npos) << log;
}

// Runs each case once per backend, under names such as
// Backends/BackupProtocol.UploadReplacesWhatWasStored/Sqlite; without the lambda the last part
// would be an index.
INSTANTIATE_TEST_SUITE_P(Backends, BackupProtocol, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) {
                             return info.param == Backend::Postgres ? "Postgres" : "Sqlite";
                         });

}  // namespace
