/*
 * Checks the Base64 codec both ways: known pairs, round trips of binary data, texts that must be
 * refused, and the stored fixture texts. A refused decode gives an empty result and fills the
 * error string if one is passed. The fixture texts must hold no line break, since the strict
 * decoder refuses one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/nrbf/base64.h"
#include "data/nrbf/nrbf_fixtures.h"

using nrbf::Base64;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

TEST(Base64, EncodesTheRfc4648TestVectors)
{
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, Bytes(plain));
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryLengthModulo3)
{
    std::vector<uint8_t> bytes;
    // 7 is odd, so 256 successive values of i give 256 different bytes; the full 770 bytes leave
    // remainder 2 modulo 3.
    for (int i = 0; i < 256 * 3 + 2; ++i) bytes.push_back(static_cast<uint8_t>(i * 7 + 3));
    for (size_t length :
         {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{255}, size_t{256}, size_t{257}, bytes.size()}) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(length));
        const std::string text = Base64::Encode(part);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(Base64::Decode(text), part) << length;
    }
    // The bits regroup as 62, 63, 62, 63, so both symbols that are neither letter nor digit
    // appear.
    EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{0xFB, 0xFF, 0xBF}), "+/+/");
}

TEST(Base64, RefusesWhatIsNotStrictBase64)
{
    // "Zh==" and "Zm9=" are well padded but set bits that belong to no byte: h is 100001, and only
    // its top two bits are data. Accepting them would give one byte string two spellings.
    const char* bad[] = {"Zg",    "Zg=",  "Zm9",  "Z===",     "====", "Zg==Zg==", "Zm=v", "Zm9v\n",           " Zm9v",
                         "Zm9v ", "Zm-v", "Zm_v", "Zm9v\r\n", "Zh==", "Zm9=",     "Zm8*", "\xC3\xA9\xC3\xA9", "Zg=a"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(Base64::Decode(text, &error)) << "accepted \"" << text << "\"";
        EXPECT_NE(error.find("Base64"), std::string::npos);
    }
    // std::string keeps its length, so the NUL stays inside the text; a const char* would end
    // there.
    std::string withNul("Zm9v", 4);
    withNul[2] = '\0';
    EXPECT_FALSE(Base64::Decode(withNul));
}

TEST(Base64, FixtureTextsDecodeAndEncodeBackIdentically)
{
    for (const auto* list : {&nrbf_test::kPlayerFixtures, &nrbf_test::kPrevFixtures}) {
        for (const std::string& name : *list) {
            const std::string text = nrbf_test::ReadText(nrbf_test::FixturePath(name, ".b64"));
            auto bytes = Base64::Decode(text);
            ASSERT_TRUE(bytes) << name;
            EXPECT_EQ(Base64::Encode(*bytes), text) << name;
        }
    }
}
