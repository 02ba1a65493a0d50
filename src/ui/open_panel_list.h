#pragma once
// The screens shown right now, of both panel bases, in the order they were opened (the last is on top).
// The state dump lists them under "panels".
#include <string>
#include <vector>

namespace engine {
class Component;
}

class OpenPanelList {
public:
    // A panel reports itself shown from its SetOnPanel until its ClosePanel (and not shown once destroyed).
    static void SetShown(const engine::Component* panel, bool shown);

    static std::vector<std::string> Names();  // the names of the panels' objects
    static bool IsShown(const engine::Component* panel);
    static bool AnyShown();

private:
    static std::vector<const engine::Component*>& Panels();
};
