#pragma once

namespace engine {

// Which point of a line of text sits on its object's origin horizontally: its left end, middle or right end.
// Lines are always centred vertically on the origin.
enum class TextAlignment { Left, Center, Right };

}  // namespace engine
