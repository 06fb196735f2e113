#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// One named value of an analytics event: text, a 64-bit integer or a double.
struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

using EventParameters = std::vector<EventParameter>;

}  // namespace sdk
