#include "ui/open_panel_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "ui/panel_backdrop.h"

std::vector<OpenPanelList::Entry>& OpenPanelList::Panels()
{
    static std::vector<Entry> panels;
    return panels;
}

// The open panels in opening order, for the state dump and tests. Depths are set again on every change, so a
// pop-up whose screen closes under it (the item count after the shop's video) goes back to its own backdrop.
void OpenPanelList::SetShown(const engine::Component* panel, bool shown, PanelBackdrop* backdrop)
{
    std::vector<Entry>& panels = Panels();
    std::erase_if(panels, [panel](const Entry& e) { return e.panel == panel; });
    if (shown) panels.push_back({panel, backdrop});  // opened again: now on top
    for (size_t i = 0; i < panels.size(); ++i) {
        if (panels[i].backdrop) panels[i].backdrop->Apply(panels[i].panel, i > 0);
    }
}

bool OpenPanelList::IsShown(const engine::Component* panel)
{
    const std::vector<Entry>& panels = Panels();
    return std::any_of(panels.begin(), panels.end(), [panel](const Entry& e) { return e.panel == panel; });
}

bool OpenPanelList::AnyShown() { return !Panels().empty(); }

std::vector<std::string> OpenPanelList::Names()
{
    std::vector<std::string> names;
    for (const Entry& e : Panels()) names.push_back(e.panel->gameObject()->name());
    return names;
}
