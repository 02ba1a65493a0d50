/*
 * Samples each shape's distance at the pixel centres and blends the colour into premultiplied
 * float pixels. Bytes are made only on export, so repeated fills do not pile up 8-bit rounding.
 */
#include "gen_icons/icon_canvas.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

namespace icons {

// All pixels start fully clear. The size must be positive.
IconCanvas::IconCanvas(int size) : _size(size), _pixels(static_cast<size_t>(size * size)) {}

void IconCanvas::Fill(const Sdf& shape, Color color)
{
    const float unitsPerPixel = 100.0f / static_cast<float>(_size);
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            const Vec2 center{(static_cast<float>(x) + 0.5f) * unitsPerPixel,
                              (static_cast<float>(y) + 0.5f) * unitsPerPixel};
            const float distancePixels = shape(center) / unitsPerPixel;
            // A centre exactly on the edge gets 0.5; half a pixel inside gives 1 and half a pixel
            // outside gives 0.
            const float coverage = std::clamp(0.5f - distancePixels, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const float a = color.a * coverage;
            Premultiplied& p = _pixels[static_cast<size_t>(y * _size + x)];
            p.r = color.r * a + p.r * (1.0f - a);
            p.g = color.g * a + p.g * (1.0f - a);
            p.b = color.b * a + p.b * (1.0f - a);
            p.a = a + p.a * (1.0f - a);
        }
    }
}

std::vector<uint8_t> IconCanvas::Rgba() const
{
    std::vector<uint8_t> out;
    out.reserve(_pixels.size() * 4);
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const Premultiplied& p : _pixels) {
        // Turns premultiplied colour back to straight; a fully clear pixel has no colour to
        // recover and would divide by zero.
        const float inverse = p.a > 0.0f ? 1.0f / p.a : 0.0f;
        out.push_back(byte(p.r * inverse));
        out.push_back(byte(p.g * inverse));
        out.push_back(byte(p.b * inverse));
        out.push_back(byte(p.a));
    }
    return out;
}

bool IconCanvas::SavePng(const std::string& path, std::string& error) const
{
    // The surface borrows these bytes instead of copying them, so the vector must outlive it.
    std::vector<uint8_t> rgba = Rgba();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), _size, _size, 32, _size * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

}  // namespace icons
