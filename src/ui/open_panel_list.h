#pragma once
// The screens shown right now, of both panel bases, in the order they were opened (the last is on top).
// The state dump lists them under "panels". The list also sets the shown panels' backdrops: every panel opened
// over another shown one takes the deep backdrop, the bottom one its own.
#include <string>
#include <vector>

namespace engine {
class Component;
}
class PanelBackdrop;

class OpenPanelList {
public:
    // A panel reports itself shown from its SetOnPanel until its ClosePanel (and not shown once destroyed).
    static void SetShown(const engine::Component* panel, bool shown, PanelBackdrop* backdrop = nullptr);

    static std::vector<std::string> Names();  // the names of the panels' objects
    static bool IsShown(const engine::Component* panel);
    static bool AnyShown();

private:
    struct Entry {
        const engine::Component* panel;
        PanelBackdrop* backdrop;
    };
    static std::vector<Entry>& Panels();
};
