/*
 * Drives the stream reader with good, damaged and hand-built input, and checks that bad input is
 * refused with a fitting message. Input comes from three sources: real fixtures that are cut or
 * patched, byte sequences put together with a small chaining builder, and object graphs made from
 * records, edited in memory and then written out. Some tests stop at the object graph, others go
 * on to map it to a record, because some damage leaves the stream well-formed and shows only in
 * the mapping. Further tests set the reader's limits and pin what unknown, absent and null members
 * turn into.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/nrbf/nrbf_fixtures.h"
#include "data/nrbf/nrbf_reader.h"
#include "data/nrbf/nrbf_writer.h"
#include "data/nrbf/record_codec.h"

using nrbf::NrbfReader;
using nrbf::RecordCodec;
using namespace nrbf_test;

namespace {

// Builds streams by hand.
class Stream {
public:
    // Returns the stream itself, as the other builder methods do, so that a whole record reads as
    // one chain of calls.
    Stream& U8(uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    // Copies the integer in the host's byte order; the format is little-endian, so the built
    // streams are right only on a little-endian machine.
    Stream& I32(int32_t v)
    {
        uint8_t b[4];
        std::memcpy(b, &v, 4);
        bytes.insert(bytes.end(), b, b + 4);
        return *this;
    }
    // Writes the length in 7-bit groups, lowest first, with the top bit set on all but the last. A
    // length of 200 becomes 0xC8 0x01: the low seven bits, 72, plus 0x80, then 200 >> 7 = 1.
    Stream& Str(std::string_view s)
    {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Seventeen bytes: record type 0, root id, header id -1, then major version 1 and minor
    // version 0. The first record after it therefore starts at offset 0x11.
    Stream& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    // Class records name their library by this id, so the library goes before the first class that
    // uses it.
    Stream& Library(int32_t id = 2) { return U8(12).I32(id).Str("Lib"); }
    Stream& End() { return U8(11); }

    std::vector<uint8_t> bytes;
};

// Overwrites four bytes in place and checks no bounds: offset + 4 must not pass the end of the
// vector.
void PutI32(std::vector<uint8_t>& bytes, size_t offset, int32_t v) { std::memcpy(bytes.data() + offset, &v, 4); }

// Gives "" for a stream that was read. A refusal without a message would look the same, so a test
// that expects a non-empty result demands both the refusal and its message.
std::string ReadError(const std::vector<uint8_t>& bytes)
{
    std::string error;
    auto graph = NrbfReader().Read(bytes, &error);
    return graph ? "" : error;
}

// Goes one stage further than ReadError: the bytes must form a graph and the graph must also map
// to a PlayerStatistics. Damage that only the mapping notices shows here alone.
std::string PlayerError(const std::vector<uint8_t>& bytes)
{
    std::string error;
    auto record = RecordCodec::DecodePlayerStatistics(bytes, &error);
    return record ? "" : error;
}

}  // namespace

TEST(NrbfReader, EveryTruncationOfARealStreamIsRefused)
{
    for (const char* name : {"player_progress", "prev_full", "player_null_inner", "extra_null_runs"}) {
        const auto bytes = FixtureBytes(name);
        // Runs from the empty prefix to one byte short of the whole, so the complete stream, which
        // would be accepted, is left out.
        for (size_t length = 0; length < bytes.size(); ++length) {
            const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(length));
            EXPECT_NE(ReadError(part), "") << name << " cut at " << length;
        }
    }
}

TEST(NrbfReader, EveryByteFlipOfARealStreamIsReadOrRefusedCleanly)
{
    // Not a check of any one outcome: no crash, no hang, and under the sanitizer build no bad access.
    const auto bytes = FixtureBytes("player_new");
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The three masks change the lowest bit, the highest bit and all eight bits of the byte,
        // for instance 0x09 to 0x08, 0x89 and 0xF6.
        for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}, uint8_t{0xFF}}) {
            auto copy = bytes;
            copy[i] ^= flip;
            std::string error;
            (void)RecordCodec::DecodePlayerStatistics(copy, &error);
        }
    }
}

// Patches of player_new at the offsets of its annotated dump.
struct Patch {
    const char* what;
    // Counted from the start of the stream. The offsets hold only for the exact bytes of
    // player_new; if that fixture is written anew, the table must be worked out again.
    size_t offset;
    int32_t value;
    // True replaces a single byte, such as a record or type code; false replaces a whole four-byte
    // integer, such as an id or a length.
    bool byte;
    // An empty fragment is found in any message, so such a row asks only that there be some
    // message.
    const char* expected;  // a fragment of the message
    bool graphOk;          // the stream is well-formed; only the record mapping refuses it
};

TEST(NrbfReader, CorruptedRealStreamsAreRefusedWithAMessage)
{
    // The header fixes the first offsets: root id at 0x01, header id at 0x05, major version at
    // 0x09, minor version at 0x0d. Rows at 0x566 and 0x56a hit neighbouring integers of one list,
    // the id its _items refers to and its _size. Those rows keep the stream readable, so graphOk
    // is true and the refusal must come from the mapping.
    const Patch patches[] = {
        {"library record type becomes MethodCall", 0x11, 21, true, "not allowed at top level", false},
        {"unknown record type", 0x3f0, 0x63, true, "record type 99", false},
        {"member reference becomes MessageEnd", 0x36f, 11, true, "not allowed as a value", false},
        {"header is no header", 0x00, 7, true, "SerializedStreamHeader", false},
        {"format version 1.1", 0x0d, 1, false, "version", false},
        {"root id missing", 0x01, 77, false, "root object 77", false},
        {"reference to a missing object", 0x370, 99, false, "missing object 99", false},
        {"reference to object id 0", 0x370, 0, false, "id 0", false},
        {"duplicate object id", 0x4c2, 3, false, "duplicate object id 3", false},
        {"object id 0", 0x4c2, 0, false, "object id 0", false},
        {"class of an unknown library", 0x36b, 5, false, "unknown library id 5", false},
        {"ClassWithId of unknown metadata", 0x745, -99, false, "unknown class metadata", false},
        {"ClassWithId whose metadata is an array", 0x88d, 9, false, "unknown class metadata", false},
        {"huge primitive array", 0x7ad, 0x7FFFFFFF, false, "longer than the stream", false},
        {"negative array length", 0x7ad, -1, false, "negative array length", false},
        {"huge BinaryArray", 0x721, 0x7FFFFFFF, false, "", false},
        {"huge member count", 0x73, 0x7FFFFFFF, false, "stream ends", false},
        {"bad member type", 0x134, 9, true, "bad binary type", false},
        {"bad primitive type", 0x366, 4, true, "bad primitive type", false},
        {"bad BinaryArray rank", 0x71d, 3, false, "bad array rank", false},
        {"bad BinaryArray type", 0x71c, 9, true, "bad BinaryArray type", false},
        {"string length beyond the stream", 0x62, 0x7F, true, "", false},
        {"_size beyond the capacity", 0x56a, 9, false, "exceeds the capacity", true},
        {"negative _size", 0x56a, -1, false, "negative", true},
        {"list that is its own backing array (cycle)", 0x566, 4, false, "not an array", true},
        {"inner list that is the outer list (cycle)", 0x861, 5, false, "not an Int32 array", true},
        {"inner list that is the array holding it (cycle)", 0x861, 10, false, "not a class object", true},
        {"enum list whose array holds int lists", 0x4b5, 10, false, "", true},
        {"count list whose items are enums", 0x566, 8, false, "not an Int32 array", true},
        {"enum value of the wrong enumeration", 0x3b4, 'X', true, "is not Enums+DifficultyState", true},
    };
    const auto original = FixtureBytes("player_new");
    for (const Patch& p : patches) {
        // Each patch starts from a fresh copy, so a failure belongs to one change alone.
        auto bytes = original;
        if (p.byte)
            bytes[p.offset] = static_cast<uint8_t>(p.value);
        else
            PutI32(bytes, p.offset, p.value);
        const std::string graphError = ReadError(bytes);
        const std::string recordError = PlayerError(bytes);
        EXPECT_NE(recordError, "") << p.what;
        EXPECT_NE(recordError.find(p.expected), std::string::npos) << p.what << ": " << recordError;
        // Shows which stage refused: an empty graph error means that the reader accepted the
        // stream and the mapping turned it down.
        EXPECT_EQ(graphError.empty(), p.graphOk) << p.what << ": " << graphError;
    }
}

TEST(NrbfReader, BytesAfterMessageEndAreRefused)
{
    auto bytes = FixtureBytes("prev_game");
    bytes.push_back(0);
    EXPECT_NE(ReadError(bytes).find("after MessageEnd"), std::string::npos);
}

TEST(NrbfReader, HandMadeMalformedStreamsAreRefused)
{
    struct Case {
        const char* what;
        Stream stream;
        const char* expected;
    };
    // A class "C" (library 2) of one member "m" typed Object, root 1.
    auto classC = [](Stream s, int32_t id = 1) { return s.U8(5).I32(id).Str("C").I32(1).Str("m").U8(2).I32(2); };
    std::vector<Case> cases;
    cases.push_back({"empty", Stream(), "stream ends"});
    cases.push_back({"no MessageEnd", Stream().Header().Library(), "stream ends"});
    cases.push_back({"duplicate library", Stream().Header().Library().Library().End(), "duplicate library id 2"});
    // classC stops where the value of "m" is due, so the next record becomes that value. A run of
    // two nulls there would fill more than the one member.
    cases.push_back({"null run in a class member", classC(Stream().Header().Library()).U8(13).U8(2).End(),
                     "null run outside an array"});
    // The array has 3 elements and the run claims 4; taking it at its word would write past the
    // array's end.
    cases.push_back({"null run longer than the array", Stream().Header().U8(16).I32(1).I32(3).U8(13).U8(4).End(),
                     "null run longer"});
    cases.push_back({"empty null run", Stream().Header().U8(16).I32(1).I32(3).U8(13).U8(0).End(), "empty null run"});
    // A run of nulls needs no bytes per element, so the stream's length cannot bound this array:
    // 14 bytes of records claim 2^31 - 1 elements. Only the limit on elements stops it.
    cases.push_back({"2^31 - 1 nulls", Stream().Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End(),
                     "too many array elements"});
    cases.push_back(
        {"rectangular array of 2^62 elements",
         Stream().Header().U8(7).I32(1).U8(2).I32(2).I32(0x7FFFFFFF).I32(0x7FFFFFFF).U8(2).U8(14).I32(0x7FFFFFFF).End(),
         "array too large"});
    // Five groups of seven set bits make 2^35 - 1, more than an Int32 length can hold. The refusal
    // comes from the prefix itself, so no text or end record follows.
    cases.push_back({"string length of 2^35",
                     Stream().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F), "bad string length"});
    // The prefix FF FF 03 is a valid length, 127 + 127 * 128 + 3 * 16384 = 65535, but only the end
    // record follows it.
    cases.push_back({"string longer than the stream", Stream().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0x03).End(),
                     "stream ends"});
    cases.push_back({"method call", Stream().Header().U8(21), "not allowed at top level"});
    cases.push_back(
        {"primitive array of Decimal", Stream().Header().U8(15).I32(1).I32(1).U8(5).U8(1).U8('1').End(), "Decimal"});
    cases.push_back({"primitive member typed String",
                     Stream().Header().Library().U8(5).I32(1).Str("C").I32(1).Str("m").U8(0).U8(18).I32(2).End(),
                     "bad primitive type"});
    cases.push_back(
        {"bad UTF-8 Char", classC(Stream().Header().Library()).U8(8).U8(3).U8(0xFF).End(), "bad UTF-8 Char"});
    // Record type 3 lists member names without their types. With no resolver to supply them, the
    // reader cannot tell how many bytes the value of "m" takes.
    cases.push_back({"untyped class without resolver",
                     Stream().Header().Library().U8(3).I32(1).Str("C").I32(1).Str("m").I32(2).U8(10).End(), "untyped"});
    cases.push_back({"MemberReference at top level", Stream().Header().U8(9).I32(1).End(), "not allowed at top level"});
    {
        // 1000 class records, each written inside the one before.
        Stream s = Stream().Header().Library();
        // The value of "m" is still open after each call, so the next class record lands inside
        // it. The ids run from 1 to 1000, which keeps the duplicate check from firing first.
        for (int i = 0; i < 1000; ++i) s = classC(std::move(s), i + 1);
        // A null closes the innermost member; the outer ones already have their value, so the
        // stream is complete and depth is its only fault.
        cases.push_back({"nesting 1000 deep", s.U8(10).End(), "nested too deeply"});
    }
    for (Case& c : cases) {
        const std::string error = ReadError(c.stream.bytes);
        EXPECT_NE(error, "") << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

TEST(NrbfReader, ReadsTheRecordKindsTheFixturesDoNotShow)
{
    // Root 1 of class C (library 2) with members: s String, o Object, a ObjectArray, t StringArray, d Int64,
    // c Char, m Decimal, b SystemClass (a forward reference to a rectangular BinaryArray with offsets).
    Stream s = Stream().Header().Library();
    s.U8(5).I32(1).Str("C").I32(8);
    for (const char* name : {"s", "o", "a", "t", "d", "c", "m", "b"}) s.Str(name);
    // One type code per member, in the order of the names. The details that some codes need follow
    // together after all eight codes, not next to each code.
    s.U8(1).U8(2).U8(5).U8(6).U8(0).U8(0).U8(0).U8(3);
    // Details for the last four members only: Int64, Char and Decimal for the primitives and the
    // class name for "b". String, Object, ObjectArray and StringArray have none. The closing 2 is
    // the library id.
    s.U8(9).U8(3).U8(5).Str("Grid").I32(2);
    s.U8(6).I32(3).Str("hello");                                          // s: inline string
    s.U8(8).U8(8).I32(-42);                                               // o: boxed Int32
    s.U8(9).I32(4);                                                       // a: forward reference
    s.U8(9).I32(5);                                                       // t: forward reference
    s.I32(-1).I32(-1);                                                    // d = -1 (Int64)
    // Members declared as primitives carry no record type in front, so the two bytes of the
    // character follow the eight of "d" directly.
    s.U8(0xC3).U8(0xA9);                                                  // c = 'é'
    s.Str("3.25");                                                        // m
    s.U8(9).I32(6);                                                       // b
    s.U8(16).I32(4).I32(4).U8(9).I32(3).U8(8).U8(1).U8(1).U8(10).U8(10);  // a: [ref 3, true, null, null]
    s.U8(17).I32(5).I32(3).U8(6).I32(7).Str("x").U8(13).U8(2);            // t: ["x", null, null]
    s.U8(7).I32(6).U8(5).I32(2).I32(2).I32(2).I32(1).I32(-1).U8(0).U8(8).I32(1).I32(2).I32(3).I32(
        4);  // 2x2 Int32 from [1,-1]
    s.End();

    std::string error;
    auto graph = NrbfReader().Read(s.bytes, &error);
    ASSERT_TRUE(graph) << error;
    const nrbf::Object& root = graph->objects[graph->root];
    ASSERT_EQ(root.members.size(), 8u);
    EXPECT_EQ(graph->Deref(*root.Member("s"))->text, "hello");
    EXPECT_TRUE(root.Member("o")->IsPrimitive(nrbf::PrimitiveType::Int32));
    EXPECT_EQ(root.Member("o")->AsInt32(), -42);
    const nrbf::Object* a = graph->Deref(*root.Member("a"));
    ASSERT_TRUE(a);
    ASSERT_EQ(a->elements.size(), 4u);
    // Compares addresses, not texts: both references must lead to one and the same object of the
    // graph.
    EXPECT_EQ(graph->Deref(a->elements[0]), graph->Deref(*root.Member("s")));  // a backward reference
    EXPECT_TRUE(a->elements[1].IsPrimitive(nrbf::PrimitiveType::Boolean));
    EXPECT_TRUE(a->elements[3].IsNull());
    EXPECT_EQ(graph->Deref(graph->Deref(*root.Member("t"))->elements[0])->text, "x");
    EXPECT_EQ(static_cast<int64_t>(root.Member("d")->bits), -1);
    // A Char is kept as its UTF-8 bytes, the first one lowest: C3 A9 gives 0xA9C3, not the code
    // point 0xE9.
    EXPECT_EQ(root.Member("c")->bits, 0xA9C3u);
    // A Decimal has no fixed size, so its text lies in a table beside the objects and the value's
    // bits are the key to it.
    EXPECT_EQ(graph->decimals.at(root.Member("m")->bits), "3.25");
    const nrbf::Object* grid = graph->Deref(*root.Member("b"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->ElementCount(), 4u);
    // Elements of a rectangular array are numbered flat from 0 whatever the lower bounds are, so
    // index 3 is the last of 2 * 2.
    EXPECT_EQ(grid->Int32At(3), 4);
    EXPECT_EQ(grid->lowerBounds, (std::vector<int32_t>{1, -1}));

    // The writer lays it out the runtime's way (strings inline, arrays later): reading that back gives the same.
    auto written = nrbf::NrbfWriter::Write(*graph, &error);
    ASSERT_TRUE(written) << error;
    auto again = NrbfReader().Read(*written, &error);
    ASSERT_TRUE(again) << error;
    auto rewritten = nrbf::NrbfWriter::Write(*again, &error);
    ASSERT_TRUE(rewritten);
    // Compares the second writing with the first rather than with s.bytes, whose order of records
    // was chosen by hand.
    EXPECT_EQ(*rewritten, *written);
}

TEST(NrbfReader, UntypedClassRecordsAreReadWithTheRecordsOwnTypes)
{
    // PrevData written with the untyped records: the codec supplies the member types it knows.
    Stream s = Stream().Header().Library();
    s.U8(3).I32(1).Str("PrevData").I32(2).Str("_prevSelectedCountry").Str("_prevScoreList").I32(2);
    // The enumeration is an object with one Int32 member, value__. It is written in place with a
    // negative id, and its 6 reads back as France below.
    s.U8(3).I32(-3).Str("WorldManager+Country").I32(1).Str("value__").I32(2).I32(6);
    s.U8(9).I32(4);
    s.U8(2)
        .I32(4)
        .Str("System.Collections.Generic.List`1[[System.Int32]]")
        .I32(3)
        .Str("_items")
        .Str("_size")
        .Str("_version");
    // _items refers to array 6, _size is 2 and _version is 7. The array written next has room for
    // 4, so only 10 and 20 are entries and the two zeros are spare capacity.
    s.U8(9).I32(6).I32(2).I32(7);
    s.U8(15).I32(6).I32(4).U8(8).I32(10).I32(20).I32(0).I32(0);
    s.End();

    std::string error;
    auto record = RecordCodec::DecodePrevData(s.bytes, &error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->_prevSelectedCountry, WorldManager::Country::France);
    EXPECT_EQ(record->_prevCountryDifficulty, Enums::DifficultyState::Normal);  // not in the stream: constructed value
    EXPECT_EQ(record->_prevScoreList, RecordList<int32_t>({10, 20}, 4, 7));
    EXPECT_TRUE(record->_prevRideIndexList.Empty());
    // The same bytes fail without the codec, so the member types used above came from it and not
    // from the stream.
    EXPECT_NE(ReadError(s.bytes), "");  // a reader without the codec's types refuses them
}

TEST(NrbfReader, UnknownMembersAreSkippedAndMissingOnesKeepTheirValues)
{
    PlayerStatistics player;
    player._undoItemCount = 5;
    player._countryFoundTier.Add(9);
    nrbf::NrbfGraph graph = RecordCodec::ToGraph(player);
    nrbf::Object& root = graph.objects[graph.root];
    // Works on a copy of the class description, which replaces the root's own once names, types
    // and values all agree.
    auto info = std::make_shared<nrbf::ClassInfo>(*root.classInfo);
    // Keep _countryFoundTier and _undoItemCount, drop the rest, add two members of our future.
    std::vector<std::string> names;
    std::vector<nrbf::TypeInfo> types;
    std::vector<nrbf::Value> values;
    for (size_t i = 0; i < info->memberNames.size(); ++i) {
        if (info->memberNames[i] != "_countryFoundTier" && info->memberNames[i] != "_undoItemCount") continue;
        names.push_back(info->memberNames[i]);
        types.push_back(info->memberTypes[i]);
        values.push_back(root.members[i]);
    }
    // Names, types and values are parallel by index, so each insertion must be made in all three.
    // The result is _future, _countryFoundTier, _undoItemCount, _futureList.
    names.insert(names.begin(), "_future");
    types.insert(types.begin(), nrbf::TypeInfo{nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int64, {}, {}});
    values.insert(values.begin(), nrbf::Value{nrbf::ValueKind::Primitive, nrbf::PrimitiveType::Int64, 0, 77});
    names.push_back("_futureList");
    types.push_back(info->memberTypes[1]);
    values.push_back(root.members[1]);  // the same list object once more
    info->memberNames = names;
    info->memberTypes = types;
    root.classInfo = info;
    root.members = values;

    std::string error;
    auto bytes = nrbf::NrbfWriter::Write(graph, &error);
    ASSERT_TRUE(bytes) << error;
    auto record = RecordCodec::DecodePlayerStatistics(*bytes, &error);
    ASSERT_TRUE(record) << error;
    PlayerStatistics expected;
    expected._undoItemCount = 5;
    expected._countryFoundTier.Add(9);
    EXPECT_EQ(*record, expected);

    // A known member of the wrong type, and a known member twice, are refused.
    info->memberTypes[2].primitive = nrbf::PrimitiveType::Int64;
    // info is the description the root now holds, so changes through it reach the graph. Index 2
    // is _undoItemCount; the declared type and the type in the value are changed together to keep
    // them in agreement.
    root.members[2].type = nrbf::PrimitiveType::Int64;
    EXPECT_NE(PlayerError(*nrbf::NrbfWriter::Write(graph)).find("not an Int32"), std::string::npos);
    // Puts the Int32 back first, so that the next refusal can come only from the repeated name.
    info->memberTypes[2].primitive = nrbf::PrimitiveType::Int32;
    root.members[2].type = nrbf::PrimitiveType::Int32;
    info->memberNames[0] = "_undoItemCount";
    info->memberTypes[0].primitive = nrbf::PrimitiveType::Int32;
    root.members[0] = nrbf::Value::Int32(1);
    EXPECT_NE(PlayerError(*nrbf::NrbfWriter::Write(graph)).find("duplicate member"), std::string::npos);
}

TEST(NrbfReader, EnumerationValueThatIsItselfIsRefused)
{
    // _selectedCountry's object holds, as value__, a reference to itself.
    nrbf::NrbfGraph graph = RecordCodec::ToGraph(PlayerStatistics{});
    nrbf::Object& root = graph.objects[graph.root];
    const uint32_t country = root.members[3].object;
    nrbf::Object& box = graph.objects[country];
    auto info = std::make_shared<nrbf::ClassInfo>(*box.classInfo);
    info->memberTypes[0] = nrbf::TypeInfo{};
    box.classInfo = info;
    // Without the value-type mark the object is written as a record of its own and referred to by
    // id, which lets a reference to itself be written at all.
    box.valueType = false;
    box.members[0] = nrbf::Value::Object(country);
    std::string error;
    auto bytes = nrbf::NrbfWriter::Write(graph, &error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_NE(PlayerError(*bytes).find("_selectedCountry.value__: not an Int32"), std::string::npos)
        << PlayerError(*bytes);

    // As a boxed value it cannot even be written: it would hold itself inline for ever.
    box.valueType = true;
    EXPECT_FALSE(nrbf::NrbfWriter::Write(graph, &error));
    EXPECT_NE(error.find("boxed values"), std::string::npos) << error;
}

TEST(NrbfReader, NullListsReadAsNullListsOrAsNullInnerLists)
{
    auto record = RecordCodec::DecodePlayerStatistics(FixtureBytes("player_null_inner"));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->_countryFoundTierReward[2].has_value());
    EXPECT_TRUE(record->_countryFoundTierReward[3].has_value());

    nrbf::NrbfGraph graph = RecordCodec::ToGraph(PlayerStatistics{});
    // Members 0 and 2 are made null while member 1 stays an empty list, so the checks below tell
    // the two states apart. A null list also answers true to Empty(), and so IsNull() is needed to
    // see the difference.
    graph.objects[graph.root].members[0] = nrbf::Value::Null();
    graph.objects[graph.root].members[2] = nrbf::Value::Null();
    auto decoded = RecordCodec::DecodePlayerStatistics(*nrbf::NrbfWriter::Write(graph));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->_countryDifficulty.IsNull());
    EXPECT_FALSE(decoded->_countryFoundTier.IsNull());
    EXPECT_TRUE(decoded->_countryFoundTierReward.IsNull());
    EXPECT_TRUE(decoded->_countryFoundTierReward.Empty());
    // Written back, a null list is null again: the same bytes.
    EXPECT_EQ(RecordCodec::EncodePlayerStatistics(*decoded), *nrbf::NrbfWriter::Write(graph));
}

TEST(NrbfReader, LimitsAreOptions)
{
    nrbf::ReaderOptions options;
    options.maxElements = 7;
    EXPECT_FALSE(NrbfReader(options).Read(FixtureBytes("player_new")));
    // Raised before the depth is tested, so that the second refusal can be due to maxDepth alone.
    // The last read, with 1000 and 1, shows that both values suffice for this fixture.
    options.maxElements = 1000;
    options.maxDepth = 0;
    EXPECT_FALSE(NrbfReader(options).Read(FixtureBytes("player_new")));
    options.maxDepth = 1;
    EXPECT_TRUE(NrbfReader(options).Read(FixtureBytes("player_new")));
}

TEST(NrbfReader, AListReferencedManyTimesCannotMakeAHugeRecord)
{
    // 100 snapshots that are all the same list of 50000 entries: a 200 KB stream, a record of 5 million entries.
    PrevData prev;
    RecordList<int32_t> board(std::vector<int32_t>(50000, 7), 50000, 1);
    prev._prevRideIndexList.Add(board);
    nrbf::NrbfGraph graph = RecordCodec::ToGraph(prev);
    // Follows the ids by hand: member 2 of the root is the outer list, and its member 0 is the
    // array behind it.
    nrbf::Object& outer = graph.objects[graph.objects[graph.root].members[2].object];
    nrbf::Object& array = graph.objects[outer.members[0].object];
    // Taken by value, because assign overwrites the element it would otherwise refer to.
    const nrbf::Value shared = array.elements[0];
    array.elements.assign(100, shared);
    // The array's length and the list's _size must follow the new number of elements; a mismatch
    // would spoil the stream for another reason than its size.
    array.lengths = {100};
    outer.members[1] = nrbf::Value::Int32(100);
    auto bytes = nrbf::NrbfWriter::Write(graph);
    ASSERT_TRUE(bytes);
    // The one board takes 50000 * 4 = 200000 bytes and each further mention only a five-byte
    // reference, which is why stream size says little about record size.
    EXPECT_LT(bytes->size(), 250000u);
    std::string error;
    EXPECT_FALSE(RecordCodec::DecodePrevData(*bytes, &error));
    EXPECT_NE(error.find("record too large"), std::string::npos) << error;

    // 80 * 50000 = 4000000 entries are accepted where 100 * 50000 = 5000000 were refused, so the
    // limit lies between the two.
    array.elements.resize(80);  // 4 million entries: still fine
    array.lengths = {80};
    outer.members[1] = nrbf::Value::Int32(80);
    auto fits = RecordCodec::DecodePrevData(*nrbf::NrbfWriter::Write(graph), &error);
    ASSERT_TRUE(fits) << error;
    EXPECT_EQ(fits->_prevRideIndexList.Count(), 80);
}
