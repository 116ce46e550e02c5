#pragma once
// Sets an environment variable for the life of the object and restores the
// previous value (or its absence) afterwards.

#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value) : _name(std::move(name)) {
        if (const char* previous = std::getenv(_name.c_str())) _previous = previous;
        setenv(_name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (_previous)
            setenv(_name.c_str(), _previous->c_str(), 1);
        else
            unsetenv(_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string _name;
    std::optional<std::string> _previous;
};

}  // namespace testing_support
