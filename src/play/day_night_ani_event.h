#pragma once
// Switches the lit windows of every block, from the day-night clip's events and the scenery's start.
#include "engine/core/behaviour.h"

class DayNightAniEvent : public engine::Behaviour {
public:
    void SetOnBlockLight();
    void SetOffBlockLight();

private:
    static void SetLights(bool isOn);
};
