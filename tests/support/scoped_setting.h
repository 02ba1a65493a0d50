#pragma once
// A build setting for one test, through its environment variable, restored afterwards.
#include <string>

#include "engine/core/build_settings.h"
#include "support/scoped_environment.h"

class ScopedSetting : public ScopedEnvironment {
public:
    ScopedSetting(const std::string& name, const std::string& value)
        : ScopedEnvironment(engine::BuildSettings::EnvironmentName(name), value)
    {
    }
};
