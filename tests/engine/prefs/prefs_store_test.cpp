// The contract every preference backend keeps. The SQLite backend is closed and reopened before each read,
// so the same cases also prove that what it writes comes back from the file.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"

namespace {

using engine::PrefEntry;
using engine::PrefValue;

// One backend to run the contract against. open makes a store for a path, which the memory backend
// ignores, and persistent tells whether a store opened again on the same path still holds its
// data.
struct Backend {
    const char* name;
    bool persistent;
    std::function<std::unique_ptr<engine::PrefsStore>(const std::string& path)> open;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter, which
// would otherwise appear as raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class PrefsStoreContract : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        _store = GetParam().open(_path);
    }
    // The echo setting is shared by the whole process, so it is turned back on for the tests that
    // follow.
    void TearDown() override { engine::Log::SetEcho(true); }

    engine::PrefsStore& Store() { return *_store; }

    // Reads after this come from the file for a persistent backend.
    engine::PrefsStore& Reopened()
    {
        // The memory store keeps its values in the object itself, so opening it again would lose
        // them.
        if (GetParam().persistent) {
            // The old store is closed before the new one opens. Assignment alone would open the
            // second while the first still held the file. References taken from Store() or
            // Reopened() earlier are dangling after this.
            _store.reset();
            _store = GetParam().open(_path);
        }
        return *_store;
    }

    // The order of these members matters. _path is built from _dir, and as members are destroyed
    // in reverse, the store is closed before the directory object goes.
    TempDir _dir;
    std::string _path = _dir.File("prefs.sqlite3");
    std::unique_ptr<engine::PrefsStore> _store;
};

// Floats compare by bits so that -0 and NaN are checked exactly.
bool SameValue(const PrefValue& a, const PrefValue& b)
{
    // Values of different kinds are never the same, and this check also keeps std::get<float>(b)
    // from throwing.
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<float>(&a)) {
        const float y = std::get<float>(b);
        // With ==, NaN would not equal itself and -0 would equal 0. As bits, -0 is 0x80000000 and
        // 0 is 0. Two NaNs match whatever their bits are.
        return std::isnan(*x) ? std::isnan(y) : std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(y);
    }
    return a == b;
}

TEST_P(PrefsStoreContract, KeepsEachKindExactly)
{
    // The ends of each range, where a detour through text or a wider type could lose something:
    // 0.1f has no exact decimal form of that length, and denorm_min is the smallest float above
    // zero.
    const std::vector<PrefValue> values = {
        int32_t{0},
        int32_t{-1},
        std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int32_t>::max(),
        0.1f,
        -0.0f,
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
        std::string(),
        std::string("Normal"),
        std::string(3000, 'Q'),
    };
    for (size_t i = 0; i < values.size(); ++i) Store().Set("key" + std::to_string(i), values[i]);

    engine::PrefsStore& store = Reopened();
    EXPECT_TRUE(store.Ok());
    EXPECT_EQ(store.Error(), "");
    for (size_t i = 0; i < values.size(); ++i) {
        std::optional<PrefValue> read = store.Get("key" + std::to_string(i));
        // The empty string is among the values, so a stored empty value must be told apart from an
        // absent key.
        ASSERT_TRUE(read.has_value()) << "key" << i;
        EXPECT_TRUE(SameValue(*read, values[i])) << "key" << i;
    }
    EXPECT_FALSE(store.Get("never written").has_value());
}

TEST_P(PrefsStoreContract, AWriteReplacesWhateverKindTheKeyHeld)
{
    Store().Set("LocalizationIndex", int32_t{3});
    Store().Set("LocalizationIndex", std::string("ko"));
    EXPECT_EQ(Reopened().Get("LocalizationIndex"), PrefValue(std::string("ko")));
    Store().Set("LocalizationIndex", 2.5f);
    EXPECT_EQ(Reopened().Get("LocalizationIndex"), PrefValue(2.5f));
    // Three writes to one key leave one entry, not one for each kind.
    EXPECT_EQ(Store().All().size(), 1u);
}

TEST_P(PrefsStoreContract, DeletesOneKeyOrAll)
{
    Store().Set("a", int32_t{1});
    Store().Set("b", int32_t{2});
    Store().Set("c", int32_t{3});
    Store().Delete("b");
    // Deleting a key that was never set changes nothing.
    Store().Delete("absent");
    EXPECT_EQ(Reopened().All(), (std::vector<PrefEntry>{{"a", int32_t{1}}, {"c", int32_t{3}}}));
    Store().DeleteAll();
    EXPECT_TRUE(Reopened().All().empty());
    // An emptied store must still take new writes.
    Store().Set("a", int32_t{4});
    EXPECT_EQ(Reopened().Get("a"), PrefValue(int32_t{4}));
}

TEST_P(PrefsStoreContract, ListsEveryKeySortedByBytes)
{
    // Bytes are compared one by one, so "MissionType10" comes before "MissionType2" because '1' is
    // less than '2', and capitals come before small letters. The byte 0xc3 must count as 195 to
    // sort last; as a signed char it would be negative.
    for (const char* key : {"MissionType2", "b", "MissionType10", "\xc3\xa4", "MissionType1", "B", ""}) {
        Store().Set(key, std::string(key) + "!");
    }
    std::vector<std::string> keys;
    for (const PrefEntry& entry : Reopened().All()) {
        // Each value is made from its own key, so a value listed under the wrong key shows up
        // here.
        EXPECT_EQ(entry.value, PrefValue(entry.key + "!"));
        keys.push_back(entry.key);
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"", "B", "MissionType1", "MissionType10", "MissionType2", "b", "\xc3\xa4"}));
}

TEST_P(PrefsStoreContract, OddKeysAndValuesStayIntact)
{
    // Each text serves as a key and as part of a value. The one with a zero byte gives its length
    // of 10, since a string built from the bare literal would end after "nul".
    const std::vector<std::string> texts = {
        "it's \"quoted\"",
        "'); DROP TABLE prefs; --",
        "?1 :key @v $x %_",
        "line\nbreak\ttab\r",
        std::string("nul\0inside", 10),
        "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4 \xe0\xb9\x84\xe0\xb8\x97\xe0\xb8\xa2 \xe0\xa4\xb9\xe0\xa4\xbf",
        "\xff\xfe not UTF-8",
        "",
    };
    for (const std::string& text : texts) Store().Set(text, "value of " + text);

    engine::PrefsStore& store = Reopened();
    // A key cut short or altered on the way could merge with another, and the count would drop.
    EXPECT_EQ(store.All().size(), texts.size());
    for (const std::string& text : texts) {
        EXPECT_EQ(store.Get(text), PrefValue("value of " + text)) << text;
    }

    // The loop above already wrote the key "", so this must replace that value and not add a
    // second entry.
    store.Set(std::string_view(), std::string("from an empty view"));  // a null data pointer, not SQL NULL
    EXPECT_EQ(Reopened().Get(""), PrefValue(std::string("from an empty view")));
}

TEST_P(PrefsStoreContract, GivesTheRowOfAKeyAsKindAndText)
{
    // GetRow gives the kind as a word and numbers as text, so the int -7 reads "-7" and the float
    // 0.5 reads "0.5".
    Store().Set("i", int32_t{-7});
    Store().Set("f", 0.5f);
    Store().Set("s", std::string("AAEAAAD/////"));
    engine::PrefsStore& store = Reopened();
    EXPECT_EQ(store.GetRow("i"), (engine::PrefRow{"int", "-7"}));
    EXPECT_EQ(store.GetRow("f"), (engine::PrefRow{"float", "0.5"}));
    EXPECT_EQ(store.GetRow("s"), (engine::PrefRow{"string", "AAEAAAD/////"}));
    EXPECT_FALSE(store.GetRow("absent"));
}

// Runs each TEST_P above once for each backend. The last lambda ends the test names with the
// backend's name, as in KeepsEachKindExactly/Sqlite; GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, PrefsStoreContract,
                         ::testing::Values(Backend{"Memory", false,
                                                   [](const std::string&) {
                                                       return std::make_unique<engine::MemoryPrefsStore>();
                                                   }},
                                           Backend{"Sqlite", true,
                                                   [](const std::string& path) {
                                                       return std::make_unique<engine::SqlitePrefsStore>(path);
                                                   }}),
                         [](const ::testing::TestParamInfo<Backend>& info) { return info.param.name; });

}  // namespace
