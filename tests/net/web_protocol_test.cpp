/*
 * Checks the text handling on the client's side of an exchange without a server: answer text
 * becomes response objects, requests become JSON, and text becomes its URL-escaped form. A request
 * hands out the factory for its own response class, and GenerateResponse takes such a factory with
 * the answer text, which is how an answer gets the right type.
 */
#include "net/web_protocol.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "net/quillon_manager.h"
#include "net/web_protocol_manager.h"

using WebProtocolHealth = WebProtocol::ToClient::Health;

// Server answers are outside input: whatever does not read as the class is its default instance, never a
// half-filled one, and never an exception.
TEST(WebProtocol, GenerateResponseReadsGoodAnswersAndDefaultsEverythingElse)
{
    engine::Log::SetEcho(false);
    // The lowest 32-bit value, -2147483648, is kept, while 2147483648 is one past the highest and
    // gives code 0. With code 3 and message 5 the good code is dropped as well, because one bad
    // field rejects the whole answer.
    const struct {
        const char* what;
        std::string text;
        int32_t code;
        const char* message;
        bool logged;
    } cases[] = {
        {"empty", "", 0, "", false},
        {"both fields", R"({"code": 7, "message": "ok"})", 7, "ok", false},
        {"code only, extra field", R"({"code": -1, "extra": [1, 2]})", -1, "", false},
        {"smallest code", R"({"code": -2147483648})", INT32_MIN, "", false},
        {"not JSON", "<html>502 Bad Gateway</html>", 0, "", true},
        {"an array", "[1, 2]", 0, "", true},
        {"code as text", R"({"code": "7"})", 0, "", true},
        {"fractional code", R"({"code": 1.5})", 0, "", true},
        {"code past 32 bits", R"({"code": 2147483648})", 0, "", true},
        {"null code", R"({"code": null})", 0, "", true},
        {"message as number, good code", R"({"code": 3, "message": 5})", 0, "", true},
        {"broken UTF-8", "{\"code\": 1, \"message\": \"\xff\xfe\"}", 0, "", true},
        {"cut off", R"({"code": 1, "mess)", 0, "", true},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so the count below is that row's own.
        engine::Log::Clear();
        std::unique_ptr<WebProtocol::Response> response;
        ASSERT_NO_THROW(response = QuillonManager::GenerateResponse(&WebProtocol::Make<WebProtocolHealth>, c.text))
            << c.what;
        ASSERT_NE(dynamic_cast<WebProtocolHealth*>(response.get()), nullptr) << c.what;
        EXPECT_EQ(response->code, c.code) << c.what;
        EXPECT_EQ(response->message, c.message) << c.what;
        EXPECT_EQ(engine::Log::Lines().size(), c.logged ? 1u : 0u) << c.what;
    }
}

TEST(WebProtocol, RequestsNameTheirResponseClassAndSerialiseWithoutFieldsToAnEmptyObject)
{
    const WebProtocol::ToServer::Health health;
    const WebProtocol::ToServer::Test test;
    EXPECT_EQ(health.ToJson().dump(), "{}");
    // The first call returns the factory and the second runs it. The temporary pointer lives to
    // the end of the statement, long enough for the cast.
    EXPECT_NE(dynamic_cast<WebProtocol::ToClient::Health*>(health.GetReponseType()().get()), nullptr);
    EXPECT_NE(dynamic_cast<WebProtocol::ToClient::Test*>(test.GetReponseType()().get()), nullptr);
    EXPECT_EQ(dynamic_cast<WebProtocol::ToClient::Test*>(health.GetReponseType()().get()), nullptr);
}

// Every byte outside the unreserved set is escaped, so a decoding server sees the JSON exactly.
TEST(WebProtocol, EscapeUrlPercentEncodesEverythingButUnreservedCharacters)
{
    // In UTF-8 é is two bytes, hence %C3%A9. The row with a zero byte passes its length of 2,
    // since the string would otherwise end at that byte and be empty.
    const struct {
        std::string text;
        const char* escaped;
    } cases[] = {
        {"{}", "%7B%7D"},
        {"AZaz09-._~", "AZaz09-._~"},
        {R"({"a":"b c&d=e+f%/?#"})", "%7B%22a%22%3A%22b%20c%26d%3De%2Bf%25%2F%3F%23%22%7D"},
        {"é\n", "%C3%A9%0A"},
        {std::string("\0\xff", 2), "%00%FF"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WebProtocolManager::EscapeUrl(c.text), c.escaped) << c.text;
}
