#pragma once

namespace game {

// The drawings of the tutorial: the guide's speech box "tutorial_speech" (a cream bubble with a gold rim
// whose tail points down to the left, at the guide), the glow "tutorial_glow" that rings the control the
// guide is teaching, and the touch sign "tutorial_touch" (a fingertip with two ripples) on the intro.
class TutorialArt {
public:
    TutorialArt() = delete;

    static void Register();
};

}  // namespace game
