#include "net/encoder.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/scoped_setting.h"

namespace {

std::vector<uint8_t> FromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::span<const uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// ASCII key and vector: usable through the text forms, where the vector's key is not.
const std::string kKey = "0123456789abcdef0123456789abcdef";
const std::string kIv = "fedcba9876543210";

class EncoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
};

}  // namespace

// NIST SP 800-38A F.2.5 (CBC-AES256.Encrypt); PKCS#7 adds a whole block after the four of the vector.
TEST_F(EncoderTest, CipherMatchesNistCbcAes256AndAddsOnePaddingBlock)
{
    const auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const auto plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172a"
        "ae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52ef"
        "f69f2445df4f9b17ad2b417be66c3710");
    const auto expected = FromHex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd6"
        "9cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461"
        "b2eb05e2c39be9fcda6c19078c6a9d1b");
    const auto cipher = Encoder::EncryptBytes(plain, key, iv);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 80u);
    EXPECT_EQ(std::vector<uint8_t>(cipher->begin(), cipher->begin() + 64), expected);
    EXPECT_EQ(Encoder::DecryptBytes(*cipher, key, iv), plain);
    // Without the padding block the text is not a valid PKCS#7 message.
    EXPECT_FALSE(Encoder::DecryptBytes(expected, key, iv));
}

// RFC 1321 A.5, for the text, the bytes and the stream forms.
TEST_F(EncoderTest, Md5MatchesTheRfc1321SuiteInAllThreeForms)
{
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encoder::EncodingMd5(c.text), c.digest) << '"' << c.text << '"';
        EXPECT_EQ(Encoder::EncodingMd5Bytes(Bytes(c.text)), c.digest) << '"' << c.text << '"';
        std::istringstream stream(c.text);
        EXPECT_EQ(Encoder::EncodingMd5File(stream), c.digest) << '"' << c.text << '"';
    }
}

// A stream is read in blocks: one that spans several must digest like the whole text, and a stream that
// fails gives no digest rather than the digest of what it had read.
TEST_F(EncoderTest, Md5OfAStreamSpansBlocksAndRefusesAFailedStream)
{
    std::string large(200'003, '\0');
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 131 % 251);
    std::istringstream stream(large);
    EXPECT_EQ(Encoder::EncodingMd5File(stream), Encoder::EncodingMd5(large));

    std::istringstream broken("abc");
    broken.setstate(std::ios::badbit);
    EXPECT_EQ(Encoder::EncodingMd5File(broken), "");
    EXPECT_TRUE(engine::Log::Contains("EncodingMd5File"));
}

// The key and vector texts are their bytes; the result is Base64. Values from `openssl enc -aes-256-cbc`.
TEST_F(EncoderTest, TextFormsGiveBase64OfTheCipherAndRoundTrip)
{
    EXPECT_EQ(Encoder::EncryptAES(R"({"code":0,"message":"ok"})", kKey, kIv),
              "Z/8en3uXfoxqVAfli7GhVY0HZ5AwqfTC+FWvJ0+Zoyc=");
    EXPECT_EQ(Encoder::EncryptAES("", kKey, kIv), "BJiXSBVu/WANms7iJn3Mww==");

    const ScopedSetting key("EncoderKey", kKey);
    const ScopedSetting iv("EncoderIv", kIv);
    for (const std::string plain : {"", "{}", "exactly16 bytes!", "Grüße, 世界 — {\"a\":[1,2,3]}"}) {
        const std::string cipher = Encoder::EncryptAES(plain);
        EXPECT_EQ(cipher, Encoder::EncryptAES(plain, kKey, kIv)) << plain;
        EXPECT_EQ(Encoder::DecryptAES(cipher), plain) << plain;
    }
    EXPECT_TRUE(engine::Log::Lines().empty());
}

// Outside text that is no ciphertext of ours: one short line naming it, an empty answer, no exception.
TEST_F(EncoderTest, DecryptingABadTextLogsOneLineAndGivesAnEmptyText)
{
    const std::string wrongPadding = Encoder::EncryptAES("a message under another key", std::string(32, 'z'), kIv);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not Base64", "not base64!"},
        {"not whole blocks", "AAAAAAA="},
        {"wrong padding", wrongPadding},
        {"a megabyte of garbage", std::string(1 << 20, '#')},
    };
    for (const auto& c : cases) {
        engine::Log::Clear();
        EXPECT_EQ(Encoder::DecryptAES(c.text, kKey, kIv), "") << c.what;
        ASSERT_EQ(engine::Log::Lines().size(), 1u) << c.what;
        EXPECT_EQ(engine::Log::Lines()[0].text.rfind("AES_decrypt ", 0), 0u) << c.what;
        EXPECT_LT(engine::Log::Lines()[0].text.size(), 2048u) << c.what;
    }
}

// A key or vector of the wrong length is refused both ways with a line that gives lengths, never the key.
TEST_F(EncoderTest, AKeyOrVectorOfTheWrongLengthGivesAnEmptyTextAndKeepsTheKeyOutOfTheLog)
{
    const std::string cipher = Encoder::EncryptAES("{}", kKey, kIv);
    const struct {
        std::string key;
        std::string iv;
    } cases[] = {
        {kKey.substr(0, 31), kIv}, {kKey + "0", kIv}, {kKey, kIv.substr(0, 15)}, {kKey, kIv + "0"}, {"", ""},
    };
    for (const auto& c : cases) {
        engine::Log::Clear();
        EXPECT_EQ(Encoder::EncryptAES("{}", c.key, c.iv), "") << c.key.size() << "/" << c.iv.size();
        EXPECT_EQ(Encoder::DecryptAES(cipher, c.key, c.iv), "") << c.key.size() << "/" << c.iv.size();
        EXPECT_TRUE(engine::Log::Contains("the key must be 32 bytes and the vector 16 bytes"));
        if (c.key.size() > 8) {
            EXPECT_FALSE(engine::Log::Contains(c.key.substr(0, 8)));
        }
    }
    // The settings are not set here: the stored-key forms refuse in the same way.
    engine::Log::Clear();
    EXPECT_EQ(Encoder::EncryptAES("{}"), "");
    EXPECT_TRUE(engine::Log::Contains("EncryptAES: the key must be"));
}

// DecryptString has keys of its own and, unlike the first version of it, never lets an error escape.
TEST_F(EncoderTest, DecryptStringReadsItsOwnKeysAndGivesAnEmptyTextOnGarbage)
{
    const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    const std::string iv = "0123456789ABCDEF";
    const ScopedSetting keySetting("DecryptStringKey", key);
    const ScopedSetting ivSetting("DecryptStringIv", iv);
    EXPECT_EQ(Encoder::DecryptString(Encoder::EncryptAES("user@example.com", key, iv)), "user@example.com");
    // The body key does not open it.
    EXPECT_EQ(Encoder::DecryptString(Encoder::EncryptAES("user@example.com", kKey, kIv)), "");

    for (const std::string garbage : {"", "@@@@", "AAAA", "\xff\xfe\x00garbage"}) {
        engine::Log::Clear();
        EXPECT_NO_THROW(EXPECT_EQ(Encoder::DecryptString(garbage), ""));
        EXPECT_TRUE(engine::Log::Contains("DecryptString ")) << garbage;
    }
}
