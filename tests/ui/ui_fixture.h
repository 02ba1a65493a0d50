#pragma once
// The UI kit on the headless engine: a scene built through the engine as the game builds its scenes (so that
// behaviours wake once it is complete), the English table and in-memory preferences; time, touches and sounds
// through the engine fixture's helpers.
#include <functional>

#include "support/headless_engine.h"

class UiTest : public HeadlessEngine {
protected:
    void SetUp() override;

    void BuildScene(std::function<void()> builder);  // and runs its first frame
    void PressBack() { Key(engine::Key::Escape); }
};
