#pragma once
// A backend with no window and no devices: a fixed screen size, a frame counter and the last draw list it
// was given, for tests to read what would have been drawn. The list is the engine's, valid until its next frame.
// With no pixels, a captured picture is the right size filled with the frame's backdrop (the camera's background,
// else black), and its PNG is stored uncompressed: a real image that any reader decodes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(glm::ivec2 screen = {540, 960}) : _screen(screen) {}

    glm::ivec2 ScreenSize() const override { return _screen; }
    void SetScreenSize(glm::ivec2 screen) { _screen = screen; }
    void PollEvents() override {}
    void Render(const DrawList& list) override
    {
        _last = &list;
        ++_framesRendered;
    }
    bool QuitRequested() const override { return false; }
    bool IsHeadless() const override { return true; }
    uint64_t framesRendered() const { return _framesRendered; }
    const DrawList* lastList() const { return _last; }  // null before the first frame

    bool CapturePicture(Layer /*layer*/, glm::ivec2 origin, glm::ivec2 size, Picture& out) override
    {
        if (size.x <= 0 || size.y <= 0 || origin.x < 0 || origin.y < 0 || origin.x + size.x > _screen.x ||
            origin.y + size.y > _screen.y) {
            return false;
        }
        glm::vec4 fill{0.0f, 0.0f, 0.0f, 1.0f};
        if (_last && _last->view.present) fill = _last->view.background;
        const auto level = [](float c) { return static_cast<uint8_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
        const std::array<uint8_t, 4> pixel{level(fill.r), level(fill.g), level(fill.b), 255};
        out.size = size;
        out.rgba.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
        for (size_t i = 0; i < out.rgba.size(); i += 4) std::copy(pixel.begin(), pixel.end(), out.rgba.begin() + i);
        return true;
    }
    bool EncodePng(const Picture& picture, std::vector<uint8_t>& png) override;
    void SetSpritePicture(const std::string& sprite, const Picture& picture) override
    {
        _spritePictures[sprite] = picture.size;
    }
    bool SetClipboardText(const std::string& text) override
    {
        _clipboard = text;
        return true;
    }
    const std::map<std::string, glm::ivec2>& spritePictures() const { return _spritePictures; }
    const std::string& clipboardText() const { return _clipboard; }

private:
    glm::ivec2 _screen;
    uint64_t _framesRendered = 0;
    const DrawList* _last = nullptr;
    std::map<std::string, glm::ivec2> _spritePictures;  // the size last given for each name
    std::string _clipboard;
};

// An RGB PNG whose zlib stream holds stored (uncompressed) blocks: no compressor needed, readable everywhere.
inline bool HeadlessPlatform::EncodePng(const Picture& picture, std::vector<uint8_t>& png)
{
    const glm::ivec2 size = picture.size;
    if (size.x <= 0 || size.y <= 0 || picture.rgba.size() != static_cast<size_t>(size.x) * size.y * 4) return false;
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    const auto put32 = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    };
    const auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        put32(png, static_cast<uint32_t>(data.size()));
        const size_t start = png.size();
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        uint32_t crc = 0xFFFFFFFFu;
        for (size_t i = start; i < png.size(); ++i) crc = table[(crc ^ png[i]) & 0xFF] ^ (crc >> 8);
        put32(png, crc ^ 0xFFFFFFFFu);
    };
    std::vector<uint8_t> raw;  // each row: filter 0, then RGB
    raw.reserve(static_cast<size_t>(size.y) * (1 + static_cast<size_t>(size.x) * 3));
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        if (i % (static_cast<size_t>(size.x) * 4) == 0) raw.push_back(0);
        raw.insert(raw.end(), picture.rgba.begin() + static_cast<ptrdiff_t>(i),
                   picture.rgba.begin() + static_cast<ptrdiff_t>(i) + 3);
    }
    std::vector<uint8_t> zlib{0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    for (size_t at = 0; at < raw.size(); at += 65535) {
        const size_t length = std::min<size_t>(65535, raw.size() - at);
        zlib.push_back(at + length >= raw.size() ? 1 : 0);
        zlib.push_back(static_cast<uint8_t>(length));
        zlib.push_back(static_cast<uint8_t>(length >> 8));
        zlib.push_back(static_cast<uint8_t>(~length));
        zlib.push_back(static_cast<uint8_t>(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<ptrdiff_t>(at),
                    raw.begin() + static_cast<ptrdiff_t>(at + length));
    }
    put32(zlib, (b << 16) | a);
    png.assign({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(size.x));
    put32(header, static_cast<uint32_t>(size.y));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, no interlace
    chunk("IHDR", header);
    chunk("IDAT", zlib);
    chunk("IEND", {});
    return true;
}

}  // namespace engine
