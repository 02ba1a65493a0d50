#pragma once
// Tells the player on screen when progress cannot be loaded or saved: whenever the preference store stops
// being usable (read-only, locked, full, corrupt, not ours), the scene's popup shows the reason and the data
// folder, once per distinct fault. It lives for the whole run, across scene loads.
#include <string>

#include "engine/core/behaviour.h"

class SaveErrorNotice : public engine::Behaviour {
public:
    static SaveErrorNotice* _instance;

    // Creates the run's notice (once) for the data folder shown in the message.
    static SaveErrorNotice* Create(const std::string& dataFolder);

    void OnDestroy() override;
    void LateUpdate() override;  // after the scene's screens have had their frame

    const std::string& ShownError() const { return _shownError; }

private:
    std::string _dataFolder;
    std::string _shownError;  // the store fault the popup last showed; empty while the store is fine
};
