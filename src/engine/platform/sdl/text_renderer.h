#pragma once
// Label text as textures, through SDL_ttf. A font is the resource "<font>" with .ttf, .ttc or .otf
// (the face of a collection from "Fonts/FontFaces.json"), else the built-in "Arial", else a system
// font. Characters the font lacks (a Thai font has no Latin figures) come from the Latin fallback
// font. Every script run is shaped with its own script name (HarfBuzz), lines wrap at the label's
// width, and the text is drawn white: the label's colour, and any fade of it, tints the same texture
// when drawn. Textures live in a bounded cache that drops the least recently used at Trim, so that every
// texture handed out stays valid until the frame's batched draws are issued. Broken UTF-8 is drawn as
// U+FFFD.
#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include "engine/platform/sdl/gl_texture.h"
#include "engine/render/draw_list.h"

namespace engine {

class TextRenderer {
public:
    static constexpr size_t MAX_TEXTS = 384;
    static constexpr size_t MAX_TEXT_BYTES = 48u << 20;
    static constexpr size_t MAX_OPEN_FONTS = 32;
    // Shaping costs about 2.5 ms per KiB: a longer text is drawn cut, with a warning, instead of stalling a frame.
    static constexpr size_t MAX_DRAWN_TEXT_BYTES = 16u << 10;

    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Null for empty text or when no font can be opened. wrapWidth <= 0: lines break only at '\n'.
    const GlTexture* Get(const std::string& text, const std::string& font, int pixelSize, int wrapWidth,
                         DrawList::Align alignment);
    // Drops the least recently used texts beyond the bounds; once a frame, after its draws.
    void Trim();

private:
    struct Key {
        std::string text;
        std::string font;
        int pixelSize;
        int wrapWidth;
        DrawList::Align alignment;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Cached {
        GlTexture texture;
        std::list<Key>::iterator age;
    };

    struct FontFile {
        std::string path;  // empty when neither the asset nor a fallback exists
        long face = 0;
    };
    struct Fonts {
        TTF_Font* main;
        TTF_Font* fallback;  // may be null or the main font itself
    };

    // --- fonts
    const FontFile& Resolve(const std::string& resource);
    TTF_Font* OpenFont(const FontFile& file, int pixelSize);
    void CloseFonts();

    // --- drawing
    SDL_Surface* RenderText(const Fonts& fonts, const std::string& text, int wrapWidth, DrawList::Align alignment);
    SDL_Surface* RenderLine(const Fonts& fonts, std::string_view line);
    int MeasureLine(const Fonts& fonts, std::string_view line);

    std::unordered_map<std::string, FontFile> _fontFiles;  // by resource
    std::optional<nlohmann::json> _faces;
    std::unordered_map<std::string, TTF_Font*> _fonts;  // "file#face@size"
    std::unordered_map<Key, Cached, KeyHash> _texts;
    std::list<Key> _ages;  // most recently used first
    size_t _bytes = 0;
};

}  // namespace engine
