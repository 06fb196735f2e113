#pragma once

namespace engine {

// What the keyboard and the gamepad ask of the open popup: move the focus (Tab / Shift+Tab, the arrows or
// the D-pad), press the focused button (Enter, Space, A) or go back (Escape, B).
enum class Navigation { Next, Previous, Up, Down, Left, Right, Submit, Cancel };

}  // namespace engine
