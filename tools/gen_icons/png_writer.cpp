/*
 * Builds a PNG in memory and then writes it in one go. Encode puts a filter byte before each pixel
 * row, wraps the rows in a zlib stream and packs that into chunks, each with its own checksum. The
 * zlib stream carries a second checksum, taken over the unwrapped rows.
 */
#include "gen_icons/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace icons {

namespace {
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data)
{
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    // Kept as an index because the inserts below may move the vector's memory. The checksum covers
    // the type and the data but not the length, hence the start here and the extra 4 bytes.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, PngWriter::Crc32(out.data() + typeAt, data.size() + 4));
}

// A zlib stream of stored (uncompressed) deflate blocks of at most 65535 bytes each.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw)
{
    constexpr size_t MAX_BLOCK = 65535;
    std::vector<uint8_t> out{0x78, 0x01};
    size_t at = 0;
    // Runs at least once, so empty input still yields the final block a stream needs. A 128 x 128
    // icon has 128 * 513 = 65664 raw bytes and takes two blocks, of 65535 and 129 bytes.
    do {
        const size_t length = std::min(MAX_BLOCK, raw.size() - at);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length & 0xFF));
        out.push_back(static_cast<uint8_t>(length >> 8));
        // The length is repeated with its bits inverted, as the format demands for stored blocks.
        out.push_back(static_cast<uint8_t>(~length & 0xFF));
        out.push_back(static_cast<uint8_t>((~length >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    PutBigEndian(out, PngWriter::Adler32(raw));
    return out;
}
}  // namespace

uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc)
{
    // Holds the effect of each possible byte, worked out once, so the loop below takes one step
    // per byte instead of eight.
    static const std::array<uint32_t, 256> TABLE = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    // Inverting on entry and again on exit lets a caller pass an earlier result as crc and
    // continue over the next piece of data.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = TABLE[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t PngWriter::Adler32(const std::vector<uint8_t>& data)
{
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        // Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> PngWriter::Encode(int width, int height, const std::vector<uint8_t>& rgba)
{
    std::vector<uint8_t> raw;
    const size_t stride = static_cast<size_t>(width) * 4;
    raw.reserve((stride + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        // Rows are copied without a size check, so rgba must hold at least stride * height bytes.
        const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(stride));
    }

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba)
{
    const std::vector<uint8_t> png = Encode(width, height, rgba);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // If the file could not be opened, the stream is already in a failed state, this write does
    // nothing and the result is false.
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

}  // namespace icons
