/*
 * Turns label strings into textures and caches them. Get looks a request up by its text and
 * layout; on a miss it finds and opens the main and fallback fonts, has the text wrapped and drawn
 * line by line in white, and uploads the resulting surface. Measuring for the wrap and drawing
 * split a line into the same font pieces, so line breaks agree with what is drawn. Get and Trim
 * share a list of keys with the latest used in front: Get adds and reorders, and Trim drops from
 * the back.
 */
#include "engine/platform/sdl/text_renderer.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {
constexpr const char* FACES_RESOURCE = "Fonts/FontFaces";
constexpr const char* BUILT_IN_FONT = "Arial";
constexpr const char* FALLBACK_FONT = "Fonts/Roboto-Regular_0";

// From the Debian font packages, in order of preference, for when the asset folder has no font.
const char* const SYSTEM_FONTS[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

constexpr SDL_Color WHITE{255, 255, 255, 255};
constexpr Uint32 TRANSPARENT_WHITE = 0x00FFFFFF;  // keeps filtered edges from darkening

// Script and direction stay set on a font, and cached fonts are shared between texts, so this runs
// before each piece is measured or drawn.
void SetScript(TTF_Font* font, TextLayout::Script script)
{
    TTF_SetFontScriptName(font, TextLayout::Tag(script));
    TTF_SetFontDirection(font, TextLayout::RightToLeft(script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

SDL_Surface* NewCanvas(int width, int height)
{
    // An empty line has width 0; at least one pixel each way still gives it a real surface.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, TRANSPARENT_WHITE);
    return s;
}

// The line's pieces, each with the font that draws it; without a separate fallback font, all in the main one.
std::vector<std::pair<TextLayout::Run, TTF_Font*>> Pieces(TTF_Font* main, TTF_Font* fallback, std::string_view line)
{
    const bool canFallBack = fallback && fallback != main;
    // With no second font every glyph is reported as present, so there is nothing to send to a
    // null fallback.
    const auto has = [main, canFallBack](char32_t c) {
        return !canFallBack || TTF_GlyphIsProvided32(main, static_cast<Uint32>(c)) != 0;
    };
    std::vector<std::pair<TextLayout::Run, TTF_Font*>> pieces;
    for (const TextLayout::Run& run : TextLayout::Split(line, has))
        pieces.emplace_back(run, run.fallback ? fallback : main);
    return pieces;
}

// Copies pixels as they are, alpha included.
void Place(SDL_Surface* part, SDL_Surface* canvas, int x, int y)
{
    // This changes the part's own blend mode, which is harmless as callers free the part straight
    // afterwards.
    SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
    SDL_Rect at{x, y, part->w, part->h};
    SDL_BlitSurface(part, nullptr, canvas, &at);
}
}  // namespace

size_t TextRenderer::KeyHash::operator()(const Key& k) const
{
    size_t h = std::hash<std::string>{}(k.text);
    for (size_t part : {std::hash<std::string>{}(k.font), static_cast<size_t>(k.pixelSize),
                        static_cast<size_t>(k.wrapWidth), static_cast<size_t>(k.alignment)}) {
        // The shifts make the order of the fields count, so size 20 with wrap 30 does not simply
        // cancel against size 30 with wrap 20.
        h ^= part + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    }
    return h;
}

// Must run before TTF_Quit, since closing a font needs the library still up.
TextRenderer::~TextRenderer() { CloseFonts(); }

// Every pointer OpenFont gave out dies here, so Get calls this before it opens a font, not between
// the two. Remembered failures (null entries) go as well and are tried again. Finished textures do
// not depend on the fonts.
void TextRenderer::CloseFonts()
{
    for (auto& [name, font] : _fonts) {
        if (font) TTF_CloseFont(font);
    }
    _fonts.clear();
}

// Each resource name is searched for once. A failure is stored too, with an empty path that Get
// takes as no font, so its message is logged once per name.
const TextRenderer::FontFile& TextRenderer::Resolve(const std::string& resource)
{
    if (auto it = _fontFiles.find(resource); it != _fontFiles.end()) return it->second;
    if (!_faces) {
        // With exceptions off, malformed JSON yields a discarded value, which is no object and
        // takes the warning path below; a missing resource reads as an empty object and gives no
        // warning.
        _faces = nlohmann::json::parse(Resources::LoadText(FACES_RESOURCE).value_or("{}"), nullptr, false);
        if (!_faces->is_object()) {
            Log::Warning(std::string(FACES_RESOURCE) + " is not a JSON object: collections open their first face");
            _faces = nlohmann::json::object();
        }
    }
    FontFile file;
    if (const auto path = Resources::Locate(resource, {".ttf", ".ttc", ".otf"})) {
        file.path = *path;
        if (const auto face = _faces->find(resource); face != _faces->end() && face->is_number_integer()) {
            file.face = face->get<long>();
        }
    } else {
        // The face number is left at its default here, as the one listed belongs to the font that
        // was not found.
        if (const auto builtIn = Resources::Locate(BUILT_IN_FONT, {".ttf"})) file.path = *builtIn;
        std::error_code ec;
        for (const char* system : SYSTEM_FONTS) {
            if (!file.path.empty()) break;
            if (std::filesystem::is_regular_file(system, ec)) file.path = system;
        }
        if (file.path.empty()) {
            Log::Error("Font " + resource + " is not in " + Resources::Root() +
                       " and there is no fallback: text not drawn");
        } else {
            Log::Warning("Font " + resource + " is not in " + Resources::Root() + ": using " + file.path);
        }
    }
    return _fontFiles.emplace(resource, file).first->second;
}

TTF_Font* TextRenderer::OpenFont(const FontFile& file, int pixelSize)
{
    // A font is opened for one face at one size, so both are in the key: face 1 of a.ttc at 24
    // becomes "a.ttc#1@24".
    const std::string key = file.path + "#" + std::to_string(file.face) + "@" + std::to_string(pixelSize);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    // SDL_ttf takes points at 72 DPI, where a point equals a pixel, so the pixel size passes
    // unconverted.
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.face);
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else {
        Log::Error("Font " + file.path + " (face " + std::to_string(file.face) +
                   ") cannot be opened: " + TTF_GetError());
    }
    _fonts.emplace(key, font);  // a failure too, so that it is reported once
    return font;
}

// Adds up the widths of the pieces RenderLine would draw; one that cannot be measured counts as
// nothing.
int TextRenderer::MeasureLine(const Fonts& fonts, std::string_view line)
{
    int width = 0;
    for (const auto& [run, font] : Pieces(fonts.main, fonts.fallback, line)) {
        // SDL_ttf needs a terminated string, which a slice of the line is not.
        const std::string part(line.substr(run.begin, run.length));
        SetScript(font, run.script);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, part.c_str(), &w, &h) == 0) width += w;
    }
    return width;
}

// Draws the pieces side by side, left to right in the order Split gives them. The caller frees the
// result, which is null only when the canvas cannot be made.
SDL_Surface* TextRenderer::RenderLine(const Fonts& fonts, std::string_view line)
{
    struct Part {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Part> parts;
    int width = 0;
    // Every piece sits on one baseline, low enough for the tallest font in the line.
    int baseline = TTF_FontAscent(fonts.main);
    for (const auto& [run, font] : Pieces(fonts.main, fonts.fallback, line)) {
        const std::string part(line.substr(run.begin, run.length));
        SetScript(font, run.script);
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, part.c_str(), WHITE)) {
            parts.push_back({s, TTF_FontAscent(font)});
            width += s->w;
            baseline = std::max(baseline, TTF_FontAscent(font));
        }
    }
    // With a main font of ascent 20 and height 25 and a fallback of ascent 24, the baseline is 24
    // and the height starts at 24 - 20 + 25 = 29; a fallback surface 30 high raises it to 30, and
    // main pieces sit at y = 4.
    int height = baseline - TTF_FontAscent(fonts.main) + TTF_FontHeight(fonts.main);
    for (const Part& p : parts) height = std::max(height, baseline - p.ascent + p.surface->h);  // Thai marks stack high
    SDL_Surface* canvas = NewCanvas(width, height);
    int x = 0;
    for (const Part& p : parts) {
        // Parts are freed below even without a canvas, so a failed allocation leaks none of them.
        if (canvas) Place(p.surface, canvas, x, baseline - p.ascent);
        x += p.surface->w;
        SDL_FreeSurface(p.surface);
    }
    return canvas;
}

// The canvas is as wide as the widest line drawn. The caller frees it; null means that no line
// could be drawn.
SDL_Surface* TextRenderer::RenderText(const Fonts& fonts, const std::string& text, int wrapWidth,
                                      DrawList::Align alignment)
{
    TTF_Font* font = fonts.main;
    const auto measure = [&](std::string_view s) { return static_cast<float>(MeasureLine(fonts, s)); };
    std::vector<SDL_Surface*> lines;
    int width = 0;
    for (std::string_view line : TextLayout::Wrap(text, static_cast<float>(wrapWidth), measure)) {
        SDL_Surface* s = RenderLine(fonts, line);
        if (!s) continue;
        lines.push_back(s);
        width = std::max(width, s->w);
    }
    if (lines.empty()) return nullptr;
    const int skip = TTF_FontLineSkip(font);
    // Lines start one skip apart and the last needs its full height: three lines with skip 25 and
    // a last one 29 high take 25 * 2 + 29 = 79.
    SDL_Surface* canvas = NewCanvas(width, skip * static_cast<int>(lines.size() - 1) + lines.back()->h);
    for (size_t i = 0; i < lines.size(); ++i) {
        // In a canvas 100 wide, a line of 61 leaves 39: x is 0 for left, 39 for right and 19 for
        // centred.
        const int free = width - lines[i]->w;
        const int x = alignment == DrawList::Align::Left ? 0 : alignment == DrawList::Align::Right ? free : free / 2;
        if (canvas) Place(lines[i], canvas, x, skip * static_cast<int>(i));
        SDL_FreeSurface(lines[i]);
    }
    return canvas;
}

// Null means nothing to draw: empty text, no usable font or a failed texture. The cache owns the
// texture, and Trim may destroy it.
const GlTexture* TextRenderer::Get(const std::string& text, const std::string& font, int pixelSize, int wrapWidth,
                                   DrawList::Align alignment)
{
    if (text.empty() || pixelSize <= 0) return nullptr;
    // Negative widths become 0, so they share one entry.
    Key key{text, font, pixelSize, std::max(wrapWidth, 0), alignment};
    if (auto it = _texts.find(key); it != _texts.end()) {
        // Splicing moves the node without invalidating the iterator the entry holds.
        _ages.splice(_ages.begin(), _ages, it->second.age);
        return it->second.texture.valid() ? &it->second.texture : nullptr;
    }
    // Rare (sizes come from the layout), so starting over is simpler than tracking use; room for two
    // keeps the first font open while the fallback opens.
    if (_fonts.size() + 2 > MAX_OPEN_FONTS) CloseFonts();
    const FontFile& file = Resolve(font);
    TTF_Font* ttf = file.path.empty() ? nullptr : OpenFont(file, pixelSize);
    if (!ttf) return nullptr;
    const FontFile& fallbackFile = Resolve(FALLBACK_FONT);
    TTF_Font* fallback = fallbackFile.path.empty() ? nullptr : OpenFont(fallbackFile, pixelSize);

    // The key keeps the full text, so a cut label is found again without repeating the warning
    // while it stays cached.
    const std::string_view drawn = Utf8::Truncate(text, MAX_DRAWN_TEXT_BYTES);
    if (drawn.size() < text.size()) {
        Log::Warning("A label text of " + std::to_string(text.size()) + " bytes is drawn cut to " +
                     std::to_string(drawn.size()) + " bytes");
    }
    SDL_Surface* surface = RenderText({ttf, fallback}, Utf8::Sanitize(drawn), key.wrapWidth, alignment);
    GlTexture texture = GlTexture::FromSurface(surface);
    if (surface) SDL_FreeSurface(surface);
    _bytes += texture.ByteSize();
    // The key is copied into the list before it is moved into the map; the other way round the
    // list would get a moved-from key.
    _ages.push_front(key);
    auto& cached = _texts[std::move(key)];
    cached.texture = std::move(texture);
    cached.age = _ages.begin();
    return cached.texture.valid() ? &cached.texture : nullptr;
}

// Drops the least recently used texts until both the count and the byte limit hold. Textures go
// with them, so pointers from earlier Get calls must no longer be in use.
void TextRenderer::Trim()
{
    while (!_ages.empty() && (_texts.size() > MAX_TEXTS || _bytes > MAX_TEXT_BYTES)) {
        auto it = _texts.find(_ages.back());
        // Taken off before the erase, while the texture can still tell its size.
        _bytes -= it->second.texture.ByteSize();
        _texts.erase(it);
        _ages.pop_back();
    }
}

}  // namespace engine
