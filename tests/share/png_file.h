/*
 * Turns a PNG on disk into one flat pixel array, or into a reason why it could not. Read walks the
 * chunks to gather the header values and the image data, inflates that data into filtered rows,
 * then rebuilds the rows from top to bottom. A step that fails returns at once through Fail, so a
 * caller has to look at error before it uses pixels.
 */
#pragma once
// Reads a PNG the way any viewer would, independently of the encoders under test: chunk CRCs checked, the zlib
// stream inflated by zlib, the row filters undone. Only 8-bit RGB and RGBA, which is all the game writes.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct PngFile {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<uint8_t> pixels;  // rows from the top, channels bytes a pixel
    std::string error;            // empty when it decoded

    static PngFile Read(const std::string& path)
    {
        PngFile png;
        std::ifstream file(path, std::ios::binary);
        const std::vector<uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto be32 = [&data](size_t at) {
            return (uint32_t{data[at]} << 24) | (uint32_t{data[at + 1]} << 16) | (uint32_t{data[at + 2]} << 8) |
                   data[at + 3];
        };
        static const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (data.size() < 8 || !std::equal(SIGNATURE, SIGNATURE + 8, data.begin())) return png.Fail("no signature");
        std::vector<uint8_t> idat;
        bool ended = false;
        // Twelve bytes make the smallest chunk: four each for length, type and CRC around an empty
        // body. The condition guarantees them, so be32 needs no bounds check for the length.
        for (size_t at = 8; at + 12 <= data.size() && !ended;) {
            const uint32_t length = be32(at);
            if (at + 12 + length > data.size()) return png.Fail("a chunk runs past the end");
            const std::string type(data.begin() + static_cast<ptrdiff_t>(at + 4),
                                   data.begin() + static_cast<ptrdiff_t>(at + 8));
            // The CRC covers the type and the body but not the length field.
            const uint32_t crc = static_cast<uint32_t>(crc32(0, &data[at + 4], length + 4));
            if (crc != be32(at + 8 + length)) return png.Fail("bad CRC in " + type);
            const uint8_t* body = &data[at + 8];
            if (type == "IHDR") {
                png.width = static_cast<int>(be32(at + 8));
                png.height = static_cast<int>(be32(at + 12));
                if (body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[12] != 0) return png.Fail("format");
                png.channels = body[9] == 2 ? 3 : 4;
            } else if (type == "IDAT") {
                // The zlib stream may be split over several IDAT chunks, so the bodies are joined
                // before inflating.
                idat.insert(idat.end(), body, body + length);
            } else if (type == "IEND") {
                ended = true;
            }
            at += 12 + length;
        }
        if (!ended || png.width <= 0 || png.height <= 0) return png.Fail("no IHDR or IEND");
        const size_t stride = static_cast<size_t>(png.width) * static_cast<size_t>(png.channels);
        // Each row has a filter byte before its pixels: 10 by 4 in RGB gives a stride of 30 and 4
        // * 31 = 124 bytes.
        std::vector<uint8_t> raw((stride + 1) * static_cast<size_t>(png.height));
        uLongf rawSize = raw.size();
        // rawSize goes in as the capacity and comes back as the size written: the comparison
        // catches data that is too short, uncompress data that is too long.
        if (uncompress(raw.data(), &rawSize, idat.data(), idat.size()) != Z_OK || rawSize != raw.size())
            return png.Fail("the image data does not inflate to the image's size");
        png.pixels.resize(stride * static_cast<size_t>(png.height));
        const size_t bpp = static_cast<size_t>(png.channels);
        for (size_t y = 0; y < static_cast<size_t>(png.height); ++y) {
            const uint8_t filter = raw[y * (stride + 1)];
            const uint8_t* in = &raw[y * (stride + 1) + 1];
            uint8_t* out = &png.pixels[y * stride];
            const uint8_t* up = y > 0 ? out - stride : nullptr;
            for (size_t i = 0; i < stride; ++i) {
                // Neighbours are read from the rebuilt output, not from the filtered input; those
                // outside the image count as 0.
                const int a = i >= bpp ? out[i - bpp] : 0, b = up ? up[i] : 0, c = up && i >= bpp ? up[i - bpp] : 0;
                int predictor = 0;
                if (filter == 1) predictor = a;
                if (filter == 2) predictor = b;
                if (filter == 3) predictor = (a + b) / 2;
                if (filter == 4) {
                    // With a = 10, b = 20, c = 12, p is 18 and the distances are 8, 2 and 6, so b
                    // is taken. Ties go to a, then b.
                    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                }
                if (filter > 4) return png.Fail("unknown row filter");
                // The sum wraps at 256: 200 + 100 gives 44.
                out[i] = static_cast<uint8_t>(in[i] + predictor);
            }
        }
        return png;
    }

private:
    PngFile& Fail(const std::string& why)
    {
        error = why;
        return *this;
    }
};
