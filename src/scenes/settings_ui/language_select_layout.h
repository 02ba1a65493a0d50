#pragma once
// The language list opened from the settings screen: each offered language's button shows the language's own
// name in a font that has its letters. Built hidden, over the settings screen.
class LanguageSelectUIController;

class LanguageSelectLayout {
public:
    static LanguageSelectUIController* Build();
};
