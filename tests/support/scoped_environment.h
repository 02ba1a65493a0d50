/*
 * Swaps an environment variable in the constructor and puts the old state back in the destructor,
 * so scopes on the same variable must end in reverse order.
 */
#pragma once
// An environment variable set for one test (and the programs it starts), restored afterwards.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

class ScopedEnvironment {
public:
    ScopedEnvironment(std::string variable, const std::string& value) : _variable(std::move(variable))
    {
        // The old value is copied because setenv may invalidate the pointer from getenv.
        if (const char* old = std::getenv(_variable.c_str())) _old = old;
        ::setenv(_variable.c_str(), value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (_old) {
            ::setenv(_variable.c_str(), _old->c_str(), 1);
        } else {
            ::unsetenv(_variable.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string _variable;
    // Empty means the variable was not set at all, which differs from an empty value; the
    // destructor then unsets it.
    std::optional<std::string> _old;
};
