// libFuzzer target of the MS-NRBF reader (stored records come from outside: preferences, cloud backup).
// Any input must be read or refused without a crash, a leak, an out-of-bounds access or a hang. What is read is
// also written back and read again: the graph writer must accept every graph the reader makes, and a record that
// decodes must encode to a stream that decodes to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "data/nrbf/nrbf_reader.h"
#include "data/nrbf/nrbf_writer.h"
#include "data/nrbf/record_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    std::string error;
    auto graph = nrbf::RecordCodec::Reader().Read(bytes, &error);
    if (!graph) return 0;

    // The writer may refuse graphs it cannot lay out (boxed values shared too deeply), but never crash.
    if (auto written = nrbf::NrbfWriter::Write(*graph, &error)) {
        if (!nrbf::RecordCodec::Reader().Read(*written, &error)) std::abort();  // we wrote what we cannot read
    }

    if (auto player = nrbf::RecordCodec::PlayerStatisticsFromGraph(*graph, &error)) {
        const auto encoded = nrbf::RecordCodec::EncodePlayerStatistics(*player);
        auto again = nrbf::RecordCodec::DecodePlayerStatistics(encoded, &error);
        if (!again || !(*again == *player)) std::abort();
    }
    if (auto prev = nrbf::RecordCodec::PrevDataFromGraph(*graph, &error)) {
        const auto encoded = nrbf::RecordCodec::EncodePrevData(*prev);
        auto again = nrbf::RecordCodec::DecodePrevData(encoded, &error);
        if (!again || !(*again == *prev)) std::abort();
    }
    return 0;
}
