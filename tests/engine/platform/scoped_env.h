#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace test {

// Sets (or, with nullopt, unsets) an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::optional<std::string>& value) : variable(std::move(name)) {
        if (const char* old = std::getenv(variable.c_str())) previous = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(previous); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(variable.c_str(), value->c_str(), 1);
        else
            unsetenv(variable.c_str());
    }

    std::string variable;
    std::optional<std::string> previous;
};

}  // namespace test
