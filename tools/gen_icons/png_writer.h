#pragma once
// Writes 8-bit RGBA pictures as PNG files, compressed with stored deflate blocks: no library needed, and
// every PNG reader takes them. Icons are small, so the missing compression costs little.
#include <cstdint>
#include <string>
#include <vector>

namespace icons {

class PngWriter {
public:
    // The whole file; rgba holds width * height * 4 bytes, rows from the top.
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgba);
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
    static uint32_t Adler32(const std::vector<uint8_t>& data);
};

}  // namespace icons
