// "/health" and "/test": the game key in "X-QUILLON-GAME-KEY" decides the answer.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "support/server_under_test.h"
#include "support/test_certificate.h"
#include "temp_folder.h"

namespace {

const std::string GAME_KEY = "0123456789abcdef";

// The folder and certificate are made once for the suite and shared by its tests through static
// members, which saves making them per test.
class GameKeyCheck : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        _folder = std::make_unique<TempFolder>();
        _certificate = std::make_unique<TestCertificate>();
    }
    static void TearDownTestSuite()
    {
        _certificate.reset();
        _folder.reset();
    }

    // Each server of the suite opens the same database file, so a test stops one before it starts
    // the next.
    static std::unique_ptr<ServerUnderTest> StartServer(const std::optional<std::string>& gameKey)
    {
        return std::make_unique<ServerUnderTest>(_folder->Path(), *_certificate,
                                                 "sqlite:" + _folder->File("backup.sqlite3"), gameKey);
    }

    static std::unique_ptr<TempFolder> _folder;
    static std::unique_ptr<TestCertificate> _certificate;
};

std::unique_ptr<TempFolder> GameKeyCheck::_folder;
std::unique_ptr<TestCertificate> GameKeyCheck::_certificate;

struct KeyCase {
    const char* name;
    // nullopt sends no header, while an empty string sends the header with an empty value.
    std::optional<std::string> header;
    int status;
};

// A failed ASSERT leaves only this helper, not the test, so the caller goes on with its next case.
// The HTTP status and the code in the body are given apart, as success is status 200 with code 0.
void ExpectAnswer(const httplib::Result& result, int status, int code, const std::string& message)
{
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, status);
    // Parsing with exceptions off turns a body that is not JSON into a discarded value, which
    // fails the comparison instead of throwing. Comparing parsed values ignores key order and
    // white space but not an extra member.
    EXPECT_EQ(nlohmann::json::parse(result->body, nullptr, false),
              (nlohmann::json{{"code", code}, {"message", message}}))
        << result->body;
}

TEST_F(GameKeyCheck, OnlyTheConfiguredKeyIsAccepted)
{
    std::unique_ptr<ServerUnderTest> server = StartServer(GAME_KEY);
    ASSERT_TRUE(server->Started()) << server->Failure();
    // The near misses catch a comparison that is too loose: the first 15 of the 16 characters, one
    // character too many, and the same hex digits in capitals.
    const std::vector<KeyCase> cases = {
        {"right key", GAME_KEY, 200},
        {"wrong key", "fedcba9876543210", 401},
        {"missing header", std::nullopt, 401},
        {"empty key", "", 401},
        {"a prefix of the key", GAME_KEY.substr(0, 15), 401},
        {"the key and more", GAME_KEY + "0", 401},
        {"the key in another case", "0123456789ABCDEF", 401},
    };
    for (const char* path : {"/health", "/test"}) {
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(std::string(path) + ", " + c.name);
            httplib::Headers headers;
            if (c.header) headers.emplace("X-QUILLON-GAME-KEY", *c.header);
            // The query the protocol client sends, escaped, and none at all.
            for (const std::string query : {"?request=%7B%7D", ""}) {
                const httplib::Result result = server->Get(path + query, headers);
                if (c.status == 200) {
                    // Only the message differs between the two paths on success; a refusal reads
                    // the same on both.
                    ExpectAnswer(result, 200, 0, std::string(path) == "/test" ? "test" : "ok");
                } else {
                    ExpectAnswer(result, 401, 401, "unknown game key");
                }
            }
        }
    }
    EXPECT_EQ(server->Stop(), 0);
}

// With no key configured nothing can pass, a guess included (an empty variable counts as none).
TEST_F(GameKeyCheck, WithoutAConfiguredKeyBothAnswerUnavailable)
{
    for (const std::optional<std::string>& configured :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        std::unique_ptr<ServerUnderTest> server = StartServer(configured);
        ASSERT_TRUE(server->Started()) << server->Failure();
        for (const char* path : {"/health", "/test"}) {
            SCOPED_TRACE(path);
            ExpectAnswer(server->Get(path), 503, 503, "no game key configured");
            // An empty header would equal an empty configured key in a plain comparison, so this
            // request shows that an empty key does not let it through.
            ExpectAnswer(server->Get(path, {{"X-QUILLON-GAME-KEY", ""}}), 503, 503, "no game key configured");
            ExpectAnswer(server->Get(path, {{"X-QUILLON-GAME-KEY", GAME_KEY}}), 503, 503, "no game key configured");
        }
        EXPECT_EQ(server->Stop(), 0);
    }
}

// Addresses that are not part of the protocol still answer in JSON.
TEST_F(GameKeyCheck, OtherAddressesAnswerNotFoundInJson)
{
    std::unique_ptr<ServerUnderTest> server = StartServer(GAME_KEY);
    ASSERT_TRUE(server->Started()) << server->Failure();
    // The right key goes along, so the 404 comes from the address and not from a refused key.
    const httplib::Result result = server->Get("/backup", {{"X-QUILLON-GAME-KEY", GAME_KEY}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 404);
    EXPECT_EQ(result->body, R"({"error":"not found"})");
    EXPECT_EQ(server->Stop(), 0);
}

}  // namespace
