#pragma once
// A build setting for one test, through its environment variable, restored afterwards.
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/build_settings.h"

class ScopedSetting {
public:
    ScopedSetting(const std::string& name, const std::string& value)
        : _variable(engine::BuildSettings::EnvironmentName(name))
    {
        if (const char* old = std::getenv(_variable.c_str())) _old = old;
        ::setenv(_variable.c_str(), value.c_str(), 1);
    }
    ~ScopedSetting()
    {
        if (_old) {
            ::setenv(_variable.c_str(), _old->c_str(), 1);
        } else {
            ::unsetenv(_variable.c_str());
        }
    }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    std::string _variable;
    std::optional<std::string> _old;
};
