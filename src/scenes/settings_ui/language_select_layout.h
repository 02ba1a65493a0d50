#pragma once
// The language list opened from the settings screen: each offered language's button shows the language's own
// name in a font that has its letters. Built hidden, over the settings screen.
#include <cstdint>
#include <span>

class LanguageSelectUIController;

class LanguageSelectLayout {
public:
    // A language's own name and a font with its letters.
    struct Face {
        int32_t language;
        const char* name;
        const char* font;
    };

    static std::span<const Face> Faces();         // one per offered language
    static const Face& FaceOf(int32_t language);  // English's for a language not offered
    static LanguageSelectUIController* Build();
};
