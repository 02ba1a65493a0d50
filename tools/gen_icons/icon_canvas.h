#pragma once
// A square RGBA picture painted with signed-distance shapes: each pixel is covered by the share of it inside
// the shape (a one-pixel anti-aliased edge), and paint goes over what is there.
#include <cstdint>
#include <string>
#include <vector>

#include "gen_icons/shapes.h"

namespace icons {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

class IconCanvas {
public:
    explicit IconCanvas(int size);

    int size() const { return _size; }
    void Fill(const Sdf& shape, Color color);

    // Straight-alpha RGBA bytes, rows from the top.
    std::vector<uint8_t> Rgba() const;
    // Writes Rgba() as a PNG file through SDL2_image (no window or video init needed); on failure, error says why.
    bool SavePng(const std::string& path, std::string& error) const;
    float AlphaAt(int x, int y) const { return _pixels[static_cast<size_t>(y * _size + x)].a; }

private:
    struct Premultiplied {
        float r = 0, g = 0, b = 0, a = 0;
    };
    int _size;
    std::vector<Premultiplied> _pixels;
};

}  // namespace icons
