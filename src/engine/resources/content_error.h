#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Content that the game requires is missing or malformed; the message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
