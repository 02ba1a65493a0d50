#include "ui/open_panel_list.h"

#include <algorithm>

#include "engine/core/game_object.h"

std::vector<const engine::Component*>& OpenPanelList::Panels()
{
    static std::vector<const engine::Component*> panels;
    return panels;
}

// The open panels in opening order, for the state dump and tests.
void OpenPanelList::SetShown(const engine::Component* panel, bool shown)
{
    std::vector<const engine::Component*>& panels = Panels();
    std::erase(panels, panel);
    if (shown) panels.push_back(panel);  // opened again: now on top
}

bool OpenPanelList::IsShown(const engine::Component* panel)
{
    const std::vector<const engine::Component*>& panels = Panels();
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

bool OpenPanelList::AnyShown() { return !Panels().empty(); }

std::vector<std::string> OpenPanelList::Names()
{
    std::vector<std::string> names;
    for (const engine::Component* panel : Panels()) names.push_back(panel->gameObject()->name());
    return names;
}
