#pragma once

namespace engine {

// How a looping tween begins its next pass: from its start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

}  // namespace engine
